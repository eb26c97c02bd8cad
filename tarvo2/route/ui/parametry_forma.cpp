/*
 * Builds the modal route parameters dialog with its three pages and carries edits between the
 * grids and the route's global tables. Handlers work through NaTabeli, which copies a grid into a
 * plain table, runs a check, store or fill on it and writes the table back. In the edge and slope
 * grids an edit stars its row, and moving to another row, pressing Enter or leaving the grid tries
 * to store the list if its check passes. Showing the dialog refills the grids; each way of ending
 * it passes through done, which stores roundings, edges and ramps and recomputes the route.
 */
#include "tarvo2/route/ui/parametry_forma.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/parametry_trasy.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2 {

namespace {

std::string S(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The items are only suggestions, since the box is editable and takes other text. The shown text
// is set last: adding the first item to an empty box selects it, so CB_delta_p would otherwise
// start with "0,006" instead of "0,009".
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const char* tekst,
                 std::initializer_list<const char*> pozycje) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(nazwa);
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  c->setEditText(QString::fromUtf8(tekst));
  return c;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(nazwa);
  e->setText(QString::fromUtf8(tekst));
  return e;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  // Buttons in a QDialog are auto-default, so Enter pressed in a field could click one of them.
  // Enter is also the key that stores a list grid.
  b->setAutoDefault(false);
  return b;
}

// Row 0 holds the headings and column 0 the row marks, which leaves 29 of the 30 rows for entries.
// The headings must not outnumber the columns.
plat::StringGrid* Siatka(QWidget* rodzic, const char* nazwa, int32_t kolumny,
                         std::initializer_list<const char*> naglowki) {
  auto* g = new plat::StringGrid(rodzic);
  g->setObjectName(nazwa);
  g->SetColCount(kolumny);
  g->SetRowCount(30);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  g->SetEditing(true);
  int32_t c = 0;
  for (const char* n : naglowki) g->SetCells(c++, 0, n);
  return g;
}

// A grid's logic on its plain table, the grid refilled from it.
template <typename F>
auto NaTabeli(plat::StringGrid* g, F f) {
  // The function sees only this copy, so what it changes reaches the grid through FromTable alone.
  // A result is held until the grid is refilled and then returned; the void case needs its own
  // branch because a void result cannot be held in a variable.
  plat::StringTable t = g->ToTable();
  if constexpr (std::is_void_v<decltype(f(t))>) {
    f(t);
    g->FromTable(t);
  } else {
    auto w = f(t);
    g->FromTable(t);
    return w;
  }
}

}  // namespace

TfTrasaParametry::TfTrasaParametry(QWidget* parent) : QDialog(parent) {
  setObjectName("fTrasaParametry");
  setWindowTitle("Parametry trasa");
  setModal(true);
  auto* glowny = new QVBoxLayout(this);
  Pages = new QTabWidget(this);
  Pages->setObjectName("Pages");
  glowny->addWidget(Pages);

  // ---- "Oś"
  auto* os = new QWidget;
  auto* lo = new QHBoxLayout(os);
  SG_Tab = Siatka(os, "SG_Tab", 8, {});
  // Undoes three settings of Siatka: this grid is a read-only list picked by whole rows, and its
  // entries change through DodajWpis and Usun.
  SG_Tab->SetFixedCols(0);
  SG_Tab->SetEditing(false);
  SG_Tab->setSelectionBehavior(QAbstractItemView::SelectRows);
  lo->addWidget(SG_Tab, 1);
  auto* gp = new QGroupBox("Parametry projektowe dla  A", os);
  auto* lp = new QGridLayout(gp);
  E_Pik = Pole(gp, "E_Pik", "0,00");
  CB_VProj = Lista(gp, "CB_VProj", "50", {"50", "60", "70", "80", "100"});
  CB_delta_p = Lista(gp, "CB_delta_p", "0,009", {"0,006", "0,007", "0,008", "0,009"});
  CB_param_k = Lista(gp, "CB_param_k", "0,5", {"0,3", "0,5", "0,6"});
  CB_param_b = Lista(gp, "CB_param_b", "3,00",
                     {"2,00", "2,25", "2,50", "2,75", "3,00", "3,25", "3,50", "3,75", "4,00", "5,00",
                      "6,00", "7,00", "8,00"});
  CB_Param_i = Lista(gp, "CB_Param_i", "0,05", {});
  CB_Odsun_Hmin = Lista(gp, "CB_Odsun_Hmin", "0,5", {});
  CB_Odsun_Hmax = Lista(gp, "CB_Odsun_Hmax", "2,5", {});
  // Counts in tenths to avoid floating point and the locale's decimal sign: 5 gives "0,5", 17
  // gives "1,7", 25 gives "2,5".
  for (int i = 5; i <= 25; ++i) {
    const QString t = QString::number(i / 10) + "," + QString::number(i % 10);
    CB_Odsun_Hmin->addItem(t);
    CB_Odsun_Hmax->addItem(t);
  }
  // The first addItem above put "0,5" into both boxes, so the starting texts are set again; Hmax
  // would otherwise show its lower end.
  CB_Odsun_Hmin->setEditText("0,5");
  CB_Odsun_Hmax->setEditText("2,5");
  int w = 0;
  for (auto [l, c] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"Pik. od .........", E_Pik},
           {"Pręd. proj...........", CB_VProj},
           {"delta p", CB_delta_p},
           {"k", CB_param_k},
           {"b", CB_param_b},
           {"i", CB_Param_i},
           {"Hmin >0.5.........", CB_Odsun_Hmin},
           {"Hmax<2.5 ........", CB_Odsun_Hmax}}) {
    lp->addWidget(new QLabel(QString::fromUtf8(l), gp), w, 0);
    lp->addWidget(c, w++, 1);
  }
  DodajWpis = Przycisk(gp, "DodajWpis", "Dodaj");
  lp->addWidget(DodajWpis, w++, 0, 1, 2);
  Domyslne = Przycisk(os, "Domyslne", "Wstaw domyślne");
  Usun = Przycisk(os, "Usun", "Usuń");
  auto* prawa = new QVBoxLayout;
  prawa->addWidget(gp);
  prawa->addWidget(Domyslne);
  prawa->addWidget(Usun);
  prawa->addStretch();
  lo->addLayout(prawa);
  Pages->addTab(os, QString::fromUtf8("Oś"));

  // ---- "Krawędzie (krawężniki)"
  auto* kr = new QWidget;
  auto* lk = new QHBoxLayout(kr);
  SG_KrawL = Siatka(kr, "SG_KrawL", 4, {"Lp", "   PIK.", " odl.[m]=", " R[m]="});
  SG_KrawP = Siatka(kr, "SG_KrawP", 4, {"Lp", "   PIK.", " odl.[m]=", " R.[m]="});
  for (auto* g : {SG_KrawL, SG_KrawP}) {
    g->SetColWidths(0, 30);
    g->SetColWidths(1, 100);
  }
  lk->addWidget(SG_KrawL);
  lk->addWidget(SG_KrawP);
  auto* gw = new QGroupBox(QString::fromUtf8("Parametry wyokrągleń na"), kr);
  auto* lw = new QGridLayout(gw);
  E_OdsunP = Pole(gw, "E_OdsunP", "3,5");
  E_RLp = Pole(gw, "E_RLp", "9,0");
  E_RPp = Pole(gw, "E_RPp", "9,0");
  E_OdsunK = Pole(gw, "E_OdsunK", "3,5");
  E_RLk = Pole(gw, "E_RLk", "9,0");
  E_RPk = Pole(gw, "E_RPk", "9,0");
  lw->addWidget(new QLabel(QString::fromUtf8("początku"), gw), 0, 1);
  lw->addWidget(new QLabel(QString::fromUtf8("końcu"), gw), 0, 2);
  lw->addWidget(new QLabel(QString::fromUtf8("Odsunięcie [m] ="), gw), 1, 0);
  lw->addWidget(new QLabel("RL [m]=", gw), 2, 0);
  lw->addWidget(new QLabel("RP [m]=", gw), 3, 0);
  lw->addWidget(E_OdsunP, 1, 1);
  lw->addWidget(E_RLp, 2, 1);
  lw->addWidget(E_RPp, 3, 1);
  lw->addWidget(E_OdsunK, 1, 2);
  lw->addWidget(E_RLk, 2, 2);
  lw->addWidget(E_RPk, 3, 2);
  lk->addWidget(gw);
  Pages->addTab(kr, QString::fromUtf8("Krawędzie (krawężniki)"));

  // ---- "Spadki poprzeczne i rampy"
  auto* sp = new QWidget;
  auto* ls = new QHBoxLayout(sp);
  auto* gs = new QGroupBox("Spadki poprzeczne i rampy", sp);
  auto* lgs = new QVBoxLayout(gs);
  SG_Spadki = Siatka(gs, "SG_Spadki", 4, {"Lp", " PIK.", " spL.[%]=", " spP.[%]="});
  SG_Spadki->SetColWidths(0, 25);
  SG_Spadki->SetColWidths(1, 80);
  lgs->addWidget(SG_Spadki);
  B_WprowadzSpadki = Przycisk(gs, "B_WprowadzSpadki", "Wprowadź spadki");
  // Shown only after an automatic store of the slopes fails its check; it then offers a retry that
  // reports what is wrong.
  B_WprowadzSpadki->hide();
  lgs->addWidget(B_WprowadzSpadki);
  ls->addWidget(gs);
  auto* gr = new QGroupBox(QString::fromUtf8("Rampy na łukach "), sp);
  auto* lgr = new QVBoxLayout(gr);
  SG_Rampy = Siatka(gr, "SG_Rampy", 6,
                    {"Lp", " ZALOM", " Rampa1 (min,max)", " Rampa2 (min,max)", " LR1=", " LR2="});
  // Four fixed columns leave only LR1 and LR2 open to editing; the bend and the permitted ranges
  // are for reading.
  SG_Rampy->SetFixedCols(4);
  const int szer[6] = {20, 70, 140, 140, 60, 60};
  for (int c = 0; c < 6; ++c) SG_Rampy->SetColWidths(c, szer[c]);
  lgr->addWidget(SG_Rampy);
  auto* lrb = new QHBoxLayout;
  B_WprowadzRampy = Przycisk(gr, "B_WprowadzRampy", "Wprowadź rampy");
  Button5 = Przycisk(gr, "Button5", "Pokaż szczegóły rampy");
  lrb->addWidget(B_WprowadzRampy);
  lrb->addWidget(Button5);
  lgr->addLayout(lrb);
  ls->addWidget(gr, 1);
  Pages->addTab(sp, "Spadki poprzeczne i rampy");

  auto* dol = new QHBoxLayout;
  Button6 = Przycisk(this, "Button6", "Pokaż opis trasy");
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys");
  Button7 = Przycisk(this, "Button7", "Zamknij");
  dol->addWidget(Button6);
  dol->addStretch();
  dol->addWidget(B_Przerys);
  dol->addWidget(Button7);
  glowny->addLayout(dol);

  connect(DodajWpis, &QPushButton::clicked, this, [this] { DodajWpisClick(); });
  connect(Domyslne, &QPushButton::clicked, this, [this] { DomyslneClick(); });
  connect(Usun, &QPushButton::clicked, this, [this] { UsunClick(); });
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  // accept() leads to done(), so this button stores the data just as the other ways of closing do.
  connect(Button7, &QPushButton::clicked, this, [this] { accept(); });
  connect(B_WprowadzSpadki, &QPushButton::clicked, this, [this] { B_WprowadzSpadkiClick(); });
  connect(B_WprowadzRampy, &QPushButton::clicked, this, [this] { B_WprowadzRampyClick(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

  // The last function runs when the user moves off an edited row. It checks the order only and
  // stays silent: on failure KrawLT keeps its old content and the stars remain as the check left
  // them.
  PodlaczSiatke(SG_KrawL, stanL_, false, [this] { EnterKrawL(); }, [this] {
    NaTabeli(SG_KrawL, [](plat::StringTable& t) {
      if (parametry::SprawdzKolejnoscKraw(t).Ok) parametry::ZapiszKraw(t, KrawLT);
    });
  });
  PodlaczSiatke(SG_KrawP, stanP_, false, [this] { EnterKrawP(); }, [this] {
    NaTabeli(SG_KrawP, [](plat::StringTable& t) {
      if (parametry::SprawdzKolejnoscKraw(t).Ok) parametry::ZapiszKraw(t, KrawPT);
    });
  });
  // The true flag makes an edit star the ramp rows below as well. A failed check on a row change
  // shows the retry button instead of a message.
  PodlaczSiatke(SG_Spadki, stanS_, true, [this] { EnterSpadki(); }, [this] {
    const bool ok = NaTabeli(SG_Spadki, [](plat::StringTable& t) {
      const bool o = parametry::SprawdzKolejnoscSpadkow(t).Ok;
      if (o) parametry::ZapiszSpadki(t);
      return o;
    });
    B_WprowadzSpadki->setVisible(!ok);
  });
  // selecting a design-parameter row puts its values into the entry fields of "Dodaj"
  // (a click on the row already current too)
  auto wybierz = [this](int32_t row) {
    // Grid row and TabPdk index are the same number. Row 0 is the heading and entry 0 the default
    // row, so neither is picked here: row 1 shows TabPdk[1].
    if (row >= 1 && row < static_cast<int32_t>(TabPdk.size()))
      PokazWpis(TabPdk[static_cast<size_t>(row)], true);
  };
  SG_Tab->onSelectCell = [wybierz](int32_t, int32_t row, bool&) { wybierz(row); };
  connect(SG_Tab, &QTableWidget::cellClicked, this, [wybierz](int row, int) { wybierz(row); });
  // leaving a list grid applies it when its check passes
  SG_KrawL->onExit = [this] { OpuscKrawL(); };
  SG_KrawP->onExit = [this] { OpuscKrawP(); };
  SG_Spadki->onExit = [this] { OpuscSpadki(); };

  // pop-up menus of the list grids
  auto menu = [this](plat::StringGrid* g, std::vector<std::pair<const char*, std::function<void()>>> p) {
    // With this policy Qt builds the pop-up menu from the grid's own actions, so adding them is
    // enough.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (auto& [tekst, f] : p) {
      auto* a = new QAction(QString::fromUtf8(tekst), g);
      connect(a, &QAction::triggered, this, f);
      g->addAction(a);
    }
  };
  auto wstaw = [](plat::StringGrid* g) {
    plat::StringTable t = g->ToTable();
    // Keeps the heading out of reach when it is the current row.
    const int32_t r = std::max(1, t.Row());
    // Runs from the bottom up so that each row is copied before it is overwritten. With 30 rows
    // and r = 3, row 29 takes row 28 and so on until row 4 takes row 3, which is then cleared. The
    // row count stays the same, so the old last row drops out. Column 0 moves too, keeping each
    // mark with its data.
    for (int32_t i = t.RowCount() - 1; i > r; --i)
      for (int32_t c = 0; c < t.ColCount(); ++c) t.SetCells(c, i, t.Cells(c, i - 1));
    for (int32_t c = 0; c < t.ColCount(); ++c) t.SetCells(c, r, "");
    g->FromTable(t);
  };
  // The lista pointer selects the data: an edge list, or nullptr for the slopes.
  auto usun = [](plat::StringGrid* g, std::vector<TOdKrawWpis>* lista) {
    plat::StringTable t = g->ToTable();
    const int32_t r = std::max(1, t.Row());
    // The mark in column 0 leads back to the stored entry. A negative index means the row was
    // never stored, so it is removed from the grid alone, without a check or a question.
    const int32_t n = parametry::IndeksZnacznika(t.Cells(0, r));
    if (n < 0) {
      // Goes top down, the reverse of inserting: each row takes the one below, and the last row is
      // cleared because nothing follows it.
      for (int32_t i = r; i + 1 < t.RowCount(); ++i)
        for (int32_t c = 0; c < t.ColCount(); ++c) t.SetCells(c, i, t.Cells(c, i + 1));
      for (int32_t c = 0; c < t.ColCount(); ++c) t.SetCells(c, t.RowCount() - 1, "");
      g->FromTable(t);
      return;
    }
    // A stored entry is deleted only from a table that passes its check, since the refill after
    // the deletion replaces all the grid's texts. The table is written back even on failure, so
    // any change the check made to it shows.
    const TWynikWpisu k = lista ? parametry::SprawdzKolejnoscKraw(t) : parametry::SprawdzSpadki(t);
    g->FromTable(t);
    if (!k.Ok) {
      plat::Questions().ShowMessage(lista ? "Aby usunąć punkt wpisy w tabeli muszą być prawidłowe"
                                          : k.Komunikat);
      return;
    }
    const std::string pytanie = "Potwierdź usunięcie  pik.=" + t.Cells(1, r) + " a=" + t.Cells(2, r) +
                                " R=" + t.Cells(3, r);
    if (!plat::IsYes(plat::Questions().AskYesNo(pytanie, ""))) return;
    if (lista) {
      // The entry goes from the list first and the grid is then rebuilt from that list, which
      // renews the marks whose indexes have moved.
      parametry::UsunKraw(*lista, n);
      NaTabeli(g, [lista](plat::StringTable& tt) { parametry::WypelnijKraw(tt, *lista); });
    } else {
      TWynikWpisu w;
      spadki::UsunSpadek(n, w);
      NaTabeli(g, [](plat::StringTable& tt) { parametry::WypelnijSpadki(tt); });
    }
  };
  menu(SG_KrawL, {{"Wstaw wiersz", [this, wstaw] { wstaw(SG_KrawL); }},
                  {"Usuń wiersz", [this, usun] { usun(SG_KrawL, &KrawLT); }},
                  {"Sprawdz dane", [this] {
                     // Only checks and reports; KrawLT is not written from this menu item.
                     const TWynikWpisu w = NaTabeli(SG_KrawL, parametry::SprawdzKraw);
                     Komunikat(w.Ok ? "Dane krawędź lewa prawidłowe." : w.Komunikat);
                   }}});
  menu(SG_KrawP, {{"Wstaw wiersz", [this, wstaw] { wstaw(SG_KrawP); }},
                  {"Usuń wiersz", [this, usun] { usun(SG_KrawP, &KrawPT); }},
                  {"Sprawdź dane", [this] {
                     const TWynikWpisu w = NaTabeli(SG_KrawP, parametry::SprawdzKraw);
                     Komunikat(w.Ok ? "Dane krawędź prawa prawidłowe." : w.Komunikat);
                   }}});
  menu(SG_Spadki, {{"Wstaw wiersz", [this, wstaw] { wstaw(SG_Spadki); }},
                   {"Usuń wiersz", [this, usun] { usun(SG_Spadki, nullptr); }},
                   {"Tabela spadków", [this] {
                      // The hook may be unset, and then the menu item does nothing.
                      if (TabelaSpadkow) TabelaSpadkow();
                    }},
                   {"Sprawdź dane spadki.", [this] {
                      const TWynikWpisu w = NaTabeli(SG_Spadki, parametry::SprawdzKolejnoscSpadkow);
                      Komunikat(w.Ok ? "Dane spadki prawidłowe." : w.Komunikat);
                    }}});
}

void TfTrasaParametry::Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }

// Connects one list grid to its edit state. The state is captured by reference, so it must live as
// long as the grid's handlers; the callers pass members of the dialog. enter is the Enter key's
// store with messages, wybor the silent one on a change of row.
void TfTrasaParametry::PodlaczSiatke(plat::StringGrid* g, StanSiatki& s, bool spadki,
                                     std::function<void()> enter, std::function<void()> wybor) {
  g->onSetEditText = [g, &s, spadki](int32_t, int32_t row, const std::string&) {
    // The star goes in once per row, however many keys are typed.
    const std::string z = g->Cells(0, row);
    if (z.find('*') == std::string::npos) g->SetCells(0, row, z + "*");
    // a ramp row depends on the row above: the ramp rows below follow the change
    if (spadki)
      for (int32_t r = row + 1; r < g->RowCount(); ++r) {
        std::string k = g->Cells(1, r);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes of UTF-8 letters can be.
        for (auto& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Only an unbroken run of ramp rows follows the edit. If row 3 is edited, row 4 holds "LR"
        // in column 1 and row 5 a plain chainage, row 4 gets a star and the loop ends at row 5.
        if (k.find("LR") == std::string::npos) break;
        const std::string zr = g->Cells(0, r);
        if (zr.find('*') == std::string::npos) g->SetCells(0, r, zr + "*");
      }
    s.Zmieniony = true;
    s.Edytowany = row;
  };
  g->onSelectCell = [&s, wybor](int32_t, int32_t row, bool&) {
    // Edit row 2 and Edytowany is 2 with Zmieniony set; moving to another column of row 2 changes
    // nothing, and moving to row 5 triggers the store. With no edit pending, the newly selected
    // row is just noted.
    if (s.Edytowany >= 0 && s.Zmieniony && row != s.Edytowany) {
      // Cleared before wybor runs, because wybor rewrites the grid and a selection event raised by
      // that must not store the same edit again.
      s.Edytowany = -1;
      s.Zmieniony = false;
      wybor();
    } else {
      s.Edytowany = row;
    }
  };
  g->onKeyUp = [enter](uint16_t& key, plat::ShiftState) {
    // 13 is the Enter key.
    if (key == 13) enter();
  };
  // entering the grid starts with no edited row
  g->onEnter = [&s] { s = {}; };
}

// The order is a contract with CzytajWyokraglenia, which gets the texts by position: offset, RL
// and RP at the start, then the same three at the end.
std::array<std::string, 6> TfTrasaParametry::Wyokraglenia() const {
  return {S(E_OdsunP->text()), S(E_RLp->text()), S(E_RPp->text()),
          S(E_OdsunK->text()), S(E_RLk->text()), S(E_RPk->text())};
}

void TfTrasaParametry::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

// accept and reject both end here, so Escape and the window's close button store the data as well;
// the dialog has no way out that discards it.
void TfTrasaParametry::done(int r) {
  FormClose();
  QDialog::done(r);
}

// Refills the grids and rounding fields from the global state at each showing and clears the edit
// states, so nothing pending from an earlier session is stored.
void TfTrasaParametry::FormShow() {
  NaTabeli(SG_Rampy, parametry::WypelnijRampy);
  NaTabeli(SG_Spadki, parametry::WypelnijSpadki);
  NaTabeli(SG_KrawL, [](plat::StringTable& t) { parametry::WypelnijKraw(t, KrawLT); });
  NaTabeli(SG_KrawP, [](plat::StringTable& t) { parametry::WypelnijKraw(t, KrawPT); });
  NaTabeli(SG_Tab, parametry::WypelnijParametry);
  const TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  auto F = [](double v) { return QString::fromStdString(txt::FormatFloat("######0.00", v)); };
  E_OdsunP->setText(F(u.OdsunP));
  E_RLp->setText(F(u.RLp));
  E_RPp->setText(F(u.RPp));
  E_OdsunK->setText(F(u.OdsunK));
  E_RLk->setText(F(u.RLk));
  E_RPk->setText(F(u.RPk));
  B_WprowadzSpadki->hide();
  stanL_ = stanP_ = stanS_ = {};
  // The entry fields show the project's default row at the route's start when another project
  // came in (a new one: the defaults); within one project they keep what was typed.
  if (projektWpisu_ != NumerProjektu) {
    // A copy, so putting the route's start chainage into it leaves the default row in TabPdk as it
    // is. PokazWpis then records the project number, which keeps this block from running again for
    // the same project.
    TParametryProjWiersz w = TabPdk.empty() ? TParametryProjWiersz{} : TabPdk[0];
    w.Pik = DaneUstawieniaTrasy.PikPoczatkowy;
    PokazWpis(w, true);
  }
}

// Puts a design row into the entry fields and remembers both the shown texts and the row they came
// from, the pair DodajWpisClick passes on. With zPikiem false the chainage is left out: the typed
// text stays in E_Pik and the remembered chainage stays the earlier one.
void TfTrasaParametry::PokazWpis(const TParametryProjWiersz& w, bool zPikiem) {
  parametry::TPolaParametrow p = parametry::PolaWpisu(w);
  if (zPikiem) {
    E_Pik->setText(Q(p.Pik));
  } else {
    // Takes the remembered text rather than the one in E_Pik, so a chainage typed since then still
    // differs from it.
    p.Pik = pokazaneWpisu_.Pik;
  }
  UstawPolaWpisu(p);
  // Saved before zrodloWpisu_ is overwritten. If the old source row had chainage 100 and the
  // default row is loaded without it, the source keeps 100 and takes all other values from the
  // default row.
  const float pik = zrodloWpisu_.Pik;
  pokazaneWpisu_ = p;
  zrodloWpisu_ = w;
  if (!zPikiem) zrodloWpisu_.Pik = pik;
  projektWpisu_ = NumerProjektu;
}

// Leaves the chainage out, so each caller decides whether E_Pik changes.
void TfTrasaParametry::UstawPolaWpisu(const parametry::TPolaParametrow& p) {
  CB_VProj->setEditText(Q(p.VProj));
  CB_delta_p->setEditText(Q(p.DeltaP));
  CB_param_k->setEditText(Q(p.ParamK));
  CB_param_b->setEditText(Q(p.ParamB));
  CB_Param_i->setEditText(Q(p.ParamI));
  CB_Odsun_Hmax->setEditText(Q(p.Hmax));
  CB_Odsun_Hmin->setEditText(Q(p.Hmin));
}

// Stores what the dialog still holds and recomputes the route last, once all of it is in place. An
// edge grid that fails its check brings a message and leaves its list as it was, while the other
// grid and the ramps are still handled.
void TfTrasaParametry::FormClose() {
  parametry::CzytajWyokraglenia(Wyokraglenia());
  for (auto [g, lista, nazwa] : {std::tuple{SG_KrawL, &KrawLT, 0}, std::tuple{SG_KrawP, &KrawPT, 1}}) {
    (void)nazwa;
    // The capture is spelled out because lista is a structured binding, which a lambda could not
    // capture by its plain name before C++20.
    const TWynikWpisu w = NaTabeli(g, [lista = lista](plat::StringTable& t) {
      const TWynikWpisu k = parametry::SprawdzKraw(t);
      if (k.Ok) parametry::ZapiszKraw(t, *lista);
      return k;
    });
    if (!w.Ok) Komunikat(w.Komunikat);
  }
  NaTabeli(SG_Rampy, [](plat::StringTable& t) {
    TWynikWpisu w;
    parametry::ZapiszRampy(t, w);
  });
  OblTrasa.ObliczTrase();
}

void TfTrasaParametry::DodajWpisClick() {
  parametry::TPolaParametrow p;
  p.Pik = S(E_Pik->text());
  p.VProj = S(CB_VProj->currentText());
  p.DeltaP = S(CB_delta_p->currentText());
  p.ParamK = S(CB_param_k->currentText());
  p.ParamB = S(CB_param_b->currentText());
  p.ParamI = S(CB_Param_i->currentText());
  p.Hmax = S(CB_Odsun_Hmax->currentText());
  p.Hmin = S(CB_Odsun_Hmin->currentText());
  // The remembered texts and source row belong to the project they were shown for. After a change
  // of project they would mix in another project's values, so the entry is then added from the
  // texts alone.
  if (projektWpisu_ == NumerProjektu)
    parametry::DodajWpis(p, pokazaneWpisu_, zrodloWpisu_);
  else
    parametry::DodajWpis(p);
  NaTabeli(SG_Tab, parametry::WypelnijParametry);
}

// Uses the project's default row when there is one and the program's defaults otherwise. Both ways
// leave the chainage typed in E_Pik alone, and the second leaves the remembered pair alone too.
void TfTrasaParametry::DomyslneClick() {
  if (!TabPdk.empty()) return PokazWpis(TabPdk[0], false);
  const parametry::TPolaParametrow p = parametry::ParametryDomyslne();
  UstawPolaWpisu(p);
}

// The message and the refill are decided separately: w.Ok controls the one, the returned flag the
// other.
void TfTrasaParametry::UsunClick() {
  TWynikWpisu w;
  const bool usunieto = parametry::UsunWpis(SG_Tab->Row(), w);
  if (!w.Ok) Komunikat(w.Komunikat);
  if (usunieto) NaTabeli(SG_Tab, parametry::WypelnijParametry);
}

// Reads only the rounding fields; the grids have their own ways of storing. The recompute must
// come before the redraw, which shows its result.
void TfTrasaParametry::B_PrzerysClick() {
  parametry::CzytajWyokraglenia(Wyokraglenia());
  OblTrasa.ObliczTrase();
  PrzerysujPlan();
}

void TfTrasaParametry::Button6Click() { OblTrasa.RaportElementyTrasySkrocony(0); }

// The retry offered after a failed automatic store: it runs SprawdzSpadki, reports a failure, and
// hides the button once the slopes are stored.
void TfTrasaParametry::B_WprowadzSpadkiClick() {
  const TWynikWpisu w = NaTabeli(SG_Spadki, [](plat::StringTable& t) {
    const TWynikWpisu k = parametry::SprawdzSpadki(t);
    if (k.Ok) parametry::ZapiszSpadki(t);
    return k;
  });
  if (!w.Ok) Komunikat(w.Komunikat);
  else B_WprowadzSpadki->hide();
}

// ZapiszRampy gets the table and a result to fill in one call, so there is no separate check step
// as with the edges and slopes.
void TfTrasaParametry::B_WprowadzRampyClick() {
  const TWynikWpisu w = NaTabeli(SG_Rampy, [](plat::StringTable& t) {
    TWynikWpisu k;
    parametry::ZapiszRampy(t, k);
    return k;
  });
  if (!w.Ok) Komunikat(w.Komunikat);
}

void TfTrasaParametry::Button5Click() { spadki::RaportRamp(); }

// The Enter path for the left edge: full check, store, then recompute and redraw. A failed check
// shows its message and returns early, so route and plan stay as they were.
void TfTrasaParametry::EnterKrawL() {
  const TWynikWpisu w = NaTabeli(SG_KrawL, [](plat::StringTable& t) {
    const TWynikWpisu k = parametry::SprawdzKraw(t);
    if (k.Ok) parametry::ZapiszKraw(t, KrawLT);
    return k;
  });
  if (!w.Ok) return Komunikat(w.Komunikat);
  OblTrasa.ObliczTrase();
  PrzerysujPlan();
}

// Same steps as EnterKrawL, on the right edge and KrawPT.
void TfTrasaParametry::EnterKrawP() {
  const TWynikWpisu w = NaTabeli(SG_KrawP, [](plat::StringTable& t) {
    const TWynikWpisu k = parametry::SprawdzKraw(t);
    if (k.Ok) parametry::ZapiszKraw(t, KrawPT);
    return k;
  });
  if (!w.Ok) return Komunikat(w.Komunikat);
  OblTrasa.ObliczTrase();
  PrzerysujPlan();
}

// Unlike the edge grids, storing the slopes here is followed by a redraw only, with no route
// recompute.
void TfTrasaParametry::EnterSpadki() {
  const TWynikWpisu w = NaTabeli(SG_Spadki, [](plat::StringTable& t) {
    const TWynikWpisu k = parametry::SprawdzSpadki(t);
    if (k.Ok) parametry::ZapiszSpadki(t);
    return k;
  });
  if (!w.Ok) return Komunikat(w.Komunikat);
  PrzerysujPlan();
}

// The quiet form of EnterKrawL, run when focus leaves the grid: the same check, but a failure
// gives no message and leaves KrawLT unchanged. The route is not recomputed here; that comes with
// the redraw button or on closing.
void TfTrasaParametry::OpuscKrawL() {
  NaTabeli(SG_KrawL, [](plat::StringTable& t) {
    if (parametry::SprawdzKraw(t).Ok) parametry::ZapiszKraw(t, KrawLT);
  });
}

void TfTrasaParametry::OpuscKrawP() {
  NaTabeli(SG_KrawP, [](plat::StringTable& t) {
    if (parametry::SprawdzKraw(t).Ok) parametry::ZapiszKraw(t, KrawPT);
  });
}

// Applies the order check, as a change of row does, and shows the retry button when it fails. A
// later pass hides the button again.
void TfTrasaParametry::OpuscSpadki() {
  const bool ok = NaTabeli(SG_Spadki, [](plat::StringTable& t) {
    const bool o = parametry::SprawdzKolejnoscSpadkow(t).Ok;
    if (o) parametry::ZapiszSpadki(t);
    return o;
  });
  B_WprowadzSpadki->setVisible(!ok);
}

}  // namespace tarvo2
