/*
 * Runs the dialog that edits the terrain points of the current cross-section in a grid with one
 * column per point. An operation usually copies the grid to a plain table, lets the terenpp
 * functions check or change the copy, loads it back with FromTable and redraws the view. Typed
 * values live only in the grid until a commit stores them under NrBiezacegoPP. The section table
 * TabelaPP and that index are shared with code outside the dialog, so the grid is refilled after
 * commands that may change them. The main window joins in through optional hooks.
 */
#include "tarvo2/sections/ui/przekroje_teren.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/sections/ui/przekroje_lista.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/nmt_probkowanie.h"
#include "tarvo2/sections/ui/nmt_forma.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The widgets come first, then the menu, the default input dialogs and the signal handlers,
// because the later parts capture or filter widgets made earlier. PytanieWartosci and
// PytanieZamiany get working defaults here, which a caller may replace after construction.
TfPTeren::TfPTeren(QWidget* parent) : QDialog(parent) {
  setObjectName("fPTeren");
  setWindowTitle("Teren istniejący");
  auto* glowny = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout();
  CB_Pik = new QComboBox(this);
  CB_Pik->setEditable(true);
  CB_DomyslHumus = new QCheckBox("Dsl. war.", this);
  E_DslWarstwa = new QLineEdit(Q(std::string(terenpp::kDomyslnaWarstwa)), this);
  E_DslWarstwa->setEnabled(false);
  BB_Prev = new QPushButton("Poprzedni", this);
  BB_Next = new QPushButton("Następny", this);
  B_Przerys = new QPushButton("Przerys", this);
  B_Wprowadz = new QPushButton("Wprowadź", this);
  // Hidden until ZatwierdzTabele learns from the table check that the button is wanted; a commit
  // hides it again.
  B_Wprowadz->setVisible(false);
  PrzekrojeIstnPowrot = new QPushButton("Zamknij", this);
  B_DaneZNMT = new QPushButton("Dane z NMT", this);
  B_DaneZNMT->setObjectName("B_DaneZNMT");
  B_UstawNMT = new QPushButton("Ustawienia NMT", this);
  B_UstawNMT->setObjectName("B_UstawNMT");
  for (QWidget* w : {static_cast<QWidget*>(CB_Pik), static_cast<QWidget*>(BB_Prev),
                     static_cast<QWidget*>(BB_Next), static_cast<QWidget*>(CB_DomyslHumus),
                     static_cast<QWidget*>(E_DslWarstwa), static_cast<QWidget*>(B_Przerys),
                     static_cast<QWidget*>(B_Wprowadz), static_cast<QWidget*>(B_DaneZNMT),
                     static_cast<QWidget*>(B_UstawNMT),
                     static_cast<QWidget*>(PrzekrojeIstnPowrot)}) {
    gora->addWidget(w);
  }
  glowny->addLayout(gora);
  P_Siatka = new QWidget(this);
  L_Odc = new QLabel("ODC.", P_Siatka);
  L_Rze = new QLabel("RZĘ.", P_Siatka);
  L_War = new QLabel("WAR.", P_Siatka);
  SG_Ter = new plat::StringGrid(P_Siatka);
  SG_Ter->setObjectName("SG_Ter");
  // The table has to be loaded before UstawCzcionke runs, because that method finds the columns to
  // size through ColCount.
  SG_Ter->FromTable(terenpp::NowaSiatka());
  SG_Ter->SetEditing(true);
  glowny->addWidget(P_Siatka);
  L_OpisRzedne = new QLabel(this);
  glowny->addWidget(L_OpisRzedne);
  SB_Kom = new QLabel(this);
  SB_Kom->setObjectName("SB_Kom");
  glowny->addWidget(SB_Kom);
  resize(800, 300);
  UstawCzcionke(13);

  PM_Teren = new QMenu(this);
  // Adds one menu item and returns its action. An item with a shortcut is also added to SG_Ter:
  // with this shortcut context the keys work while the grid or one of its children, such as a cell
  // editor, has the focus. Without that step the keys would depend on the pop-up menu alone.
  auto pozycja = [this](const char* t, const char* skrot, auto f) {
    QAction* a = PM_Teren->addAction(t);
    if (skrot != nullptr) {
      a->setShortcut(QKeySequence(skrot));
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      SG_Ter->addAction(a);
    }
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  pozycja("Wstaw kolumnę", "Ctrl+W", [this] { WstawKolumne(); });
  pozycja("Usuń kolumnę", "Ctrl+Q", [this] { UsunKolumne(); });
  // The clipboard is read when the item is triggered, and WklejSchowek takes plain text, so it can
  // also be called with text from another source.
  pozycja("Wstaw schowek (wiersz)", "Ctrl+V", [this] { WklejSchowek(plat::ClipboardText()); });
  pozycja("Przepisz dane do tekstu", "Ctrl+T", [this] { PrzepiszDoTekstu(); });
  pozycja("Wstaw poprzedni", "Ctrl+P", [this] { WstawPoprzedni(); });
  pozycja("Kopiuj przekrój teren", nullptr, [this] { Polecenie("cPP"); });
  pozycja("Wstaw przekrój teren", "Ctrl+A", [this] { Polecenie("vTT"); });
  pozycja("Przesuń odciete", "Ctrl+O", [this] { PrzesunOdciete(); });
  pozycja("Zmień rzedne (+/-)", "Ctrl+R", [this] { ZmienRzedne(); });
  pozycja("Zmień wpisy z ... na ... ", "Ctrl+Z", [this] { ZmienWpisy(); });
  pozycja("Generuj teren", "Ctrl+G", [this] { GenerujTeren(); });
  pozycja("Dane z Pomiaru", nullptr, [this] { DaneZPomiaruClick(); });
  pozycja("Lista Przekrojów", "Ctrl+L", [this] { ListaPrzekrojowClick(); });
  // The zoom hooks are tested at the moment of the click, so the main window can set them after
  // the dialog is built, and an unset hook makes the item do nothing.
  pozycja("Zoom wszystko", "Ctrl+Alt+A", [this] {
    if (ZoomWszystko) ZoomWszystko();
  });
  pozycja("Powiększ", "Ctrl+Alt+Z", [this] {
    if (Powieksz) Powieksz();
  });
  pozycja("Pomniejsz", "Ctrl+Alt+X", [this] {
    if (Pomniejsz) Pomniejsz();
  });
  pozycja("Sprawdź poprawność wpisy", "Ctrl+S", [this] { SprawdzPoprawnosc(); });
  connect(SG_Ter, &QTableWidget::cellClicked, this, [this] { SG_TerClick(); });
  connect(B_DaneZNMT, &QPushButton::clicked, this, [this] { DaneZNMTClick(); });
  connect(B_UstawNMT, &QPushButton::clicked, this, [this] { UstawNMTClick(); });
  // On cancel the function returns false and leaves the caller's text as it was; only an accepted
  // input overwrites it.
  PytanieWartosci = [this](const std::string& pytanie, std::string& tekst) {
    bool ok = false;
    const QString t =
        QInputDialog::getText(this, windowTitle(), Q(pytanie), QLineEdit::Normal, Q(tekst), &ok);
    if (ok) tekst = t.toStdString();
    return ok;
  };
  PytanieZamiany = [this](const std::vector<std::string>& pozycje, std::string& aktualny,
                          std::string& nowy) {
    QDialog d(this);
    auto* l = new QGridLayout(&d);
    l->addWidget(new QLabel("Zmiana wpisów w tabeli.", &d), 0, 0, 1, 2);
    l->addWidget(new QLabel("Zapis aktualny ................", &d), 1, 0);
    l->addWidget(new QLabel("Zamień na .....................", &d), 2, 0);
    auto* cb1 = new QComboBox(&d);
    auto* cb2 = new QComboBox(&d);
    for (QComboBox* cb : {cb1, cb2}) {
      cb->setEditable(true);
      for (const std::string& p : pozycje) cb->addItem(Q(p));
    }
    // Filling a combo box makes its first item current, so both texts are set after the items are
    // in: the first to the entry being replaced, the second to blank.
    cb1->setEditText(Q(aktualny));
    cb2->setEditText("");
    l->addWidget(cb1, 1, 1);
    l->addWidget(cb2, 2, 1);
    auto* b = new QPushButton("Wprowadź", &d);
    l->addWidget(b, 3, 1);
    connect(b, &QPushButton::clicked, &d, &QDialog::accept);
    // Closing the box in another way than with its button returns false before either output
    // string is touched.
    if (d.exec() != QDialog::Accepted) return false;
    aktualny = cb1->currentText().toStdString();
    nowy = cb2->currentText().toStdString();
    return true;
  };
  SG_Ter->installEventFilter(this);
  for (QWidget* w : {static_cast<QWidget*>(CB_Pik), static_cast<QWidget*>(BB_Prev),
                     static_cast<QWidget*>(BB_Next), static_cast<QWidget*>(CB_DomyslHumus),
                     static_cast<QWidget*>(E_DslWarstwa), static_cast<QWidget*>(B_Przerys),
                     static_cast<QWidget*>(B_Wprowadz),
                     static_cast<QWidget*>(PrzekrojeIstnPowrot)}) {
    w->installEventFilter(this);
  }
  SG_Ter->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SG_Ter, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Teren->popup(SG_Ter->viewport()->mapToGlobal(p)); });

  // Marks the column header as soon as a key is typed. Only the header cell is written back, not
  // the whole table, so the cell being edited is not reloaded under the user. The two fields
  // record the pending edit for onSelectCell.
  SG_Ter->onKeyPress = [this](char32_t&) {
    auto t = SG_Ter->ToTable();
    terenpp::OznaczKolumne(t, SG_Ter->Col());
    SG_Ter->SetCells(SG_Ter->Col(), 0, t.Cells(SG_Ter->Col(), 0));
    edytowano_ = true;
    kolumnaEdytowana_ = SG_Ter->Col();
  };
  SG_Ter->onSetEditText = [this](int32_t col, int32_t, const std::string&) {
    // The test keeps the header at a single star however many characters are typed: "3" becomes
    // "3*" and then stays so.
    if (!terenpp::KolumnaOznaczona(SG_Ter->ToTable(), col)) {
      SG_Ter->SetCells(col, 0, SG_Ter->Cells(col, 0) + "*");
    }
    edytowano_ = true;
    kolumnaEdytowana_ = col;
  };
  // Commits a pending edit when the selection moves to another column. After an edit in column 3,
  // going from row 1 to row 2 of that column does nothing, while going to column 4 commits. The
  // move is not refused when the check fails: the grid keeps the entries and the status line tells
  // why.
  SG_Ter->onSelectCell = [this](int32_t col, int32_t, bool&) {
    if (edytowano_ && col != kolumnaEdytowana_) {
      // Cleared before the commit, so a selection change raised while the table is reloaded finds
      // no pending edit and cannot start a second commit.
      edytowano_ = false;
      ZatwierdzTabele();
    }
    kolumnaEdytowana_ = col;
  };
  // Enter checks the entries and, if they pass, commits and redraws. The copy returns to the grid
  // in both cases, so whatever the check did to it is visible, and the message goes to the status
  // line instead of a box that would interrupt typing.
  SG_Ter->onKeyDown = [this](uint16_t& key, plat::ShiftState) {
    if (key == plat::VK_RETURN) {
      auto t = SG_Ter->ToTable();
      terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
      if (w.Ok) {
        terenpp::WprowadzTabele(NrBiezacegoPP, t);
        Przerysuj();
      }
      SG_Ter->FromTable(t);
      SB_Kom->setText(Q(w.Komunikat));
    } else if (key == plat::VK_ESCAPE) {
      PrzekrojeIstnPowrot->setFocus();
      key = 0;
    }
  };
  connect(CB_DomyslHumus, &QCheckBox::toggled, E_DslWarstwa, &QWidget::setEnabled);
  connect(B_Przerys, &QPushButton::clicked, this, [this] { PrzerysClick(); });
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { PrzerysClick(); });
  connect(BB_Next, &QPushButton::clicked, this, [this] { Nastepny(1); });
  connect(BB_Prev, &QPushButton::clicked, this, [this] { Nastepny(-1); });
  // The question is asked only when the commit fails. Answering yes closes the dialog and drops
  // what is in the grid; otherwise the dialog stays open for correction.
  connect(PrzekrojeIstnPowrot, &QPushButton::clicked, this, [this] {
    if (ZatwierdzTabele() ||
        plat::IsYes(plat::Questions().AskYesNo("Nieprawidłowe dane, pominąć wprowadzone zmiany?",
                                               ""))) {
      accept();
    }
  });
  // Goes to the section whose station is nearest to the chosen or typed one. The comparison is
  // strict, so the earlier section wins a tie: with stations 0, 100 and 200, typing 150 gives
  // distances 150, 50 and 50 and selects index 1. The activated signal comes from the user only,
  // so the setCurrentIndex call in Nastepny does not lead back here.
  connect(CB_Pik, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    double pik = 0.0;
    if (!txt::TryStrToFloat(terenpp::PoprawSeparator(CB_Pik->currentText().toStdString()), pik)) {
      return;
    }
    int32_t najblizszy = -1;
    double odl = 10000000.0;
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      const double d = std::fabs(TabelaPP[i].Pikietaz - pik);
      if (d < odl) {
        odl = d;
        najblizszy = static_cast<int32_t>(i);
      }
    }
    if (najblizszy < 0) return;
    // Nastepny takes a step and not an index, hence the difference: from section 4 to section 1
    // the step is -3. Going through it also checks and commits the section being left.
    Nastepny(najblizszy - NrBiezacegoPP);
  });
}

bool TfPTeren::domyslHumus() const { return CB_DomyslHumus->isChecked(); }
std::string TfPTeren::dslWarstwa() const { return E_DslWarstwa->text().toStdString(); }

void TfPTeren::Przerysuj() {
  if (PrzerysujPP) PrzerysujPP();
}

// Lays out the grid and its row labels for font height h. The height may be negative, as its
// absolute value is used for the font, and 0 becomes 1 because Qt requires a pixel size above
// zero. The value is kept so that resizeEvent can compute the same layout for a new width.
void TfPTeren::UstawCzcionke(int32_t h) {
  wysokoscCzcionki_ = h;
  const terenpp::UkladSiatki u = terenpp::Uklad(h, width());
  SG_Ter->SetDefaultRowHeight(u.WysokoscWiersza);
  for (int32_t c = 0; c < SG_Ter->ColCount(); ++c) SG_Ter->SetColWidths(c, u.SzerokoscKolumny);
  for (QWidget* w : {static_cast<QWidget*>(SG_Ter), static_cast<QWidget*>(L_Odc),
                     static_cast<QWidget*>(L_Rze), static_cast<QWidget*>(L_War)}) {
    QFont f = w->font();
    f.setPixelSize(h != 0 ? std::abs(h) : 1);
    w->setFont(f);
  }
  // LewaSiatki is measured from the form's edge while the grid is placed inside P_Siatka, so the
  // panel's own offset is taken off. With LewaSiatki at 50 and the panel at x = 9 the grid starts
  // at 41 and the labels get a width of 39.
  const int32_t lewa = u.LewaSiatki - P_Siatka->x();
  SG_Ter->setGeometry(lewa, 0, std::max(u.SzerokoscSiatki, 10), u.WysokoscSiatki);
  QLabel* etykiety[3] = {L_Odc, L_Rze, L_War};
  for (int i = 0; i < 3; ++i) {
    etykiety[i]->setGeometry(0, u.GoryEtykiet[static_cast<size_t>(i)], std::max(lewa - 2, 1),
                             u.WysokoscWiersza);
  }
  P_Siatka->setFixedHeight(u.WysokoscSiatki);
  resize(width(), u.WysokoscFormy);
}

// Only the grid's width follows the window. Its left edge stays where UstawCzcionke put it, so the
// row labels need no new placement.
void TfPTeren::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const terenpp::UkladSiatki u = terenpp::Uklad(wysokoscCzcionki_, width());
  SG_Ter->setGeometry(SG_Ter->x(), 0, std::max(u.SzerokoscSiatki, 10), u.WysokoscSiatki);
}

// Watches the grid for loss of focus and the other controls for keys. Focus lost to a pop-up, such
// as the context menu, or passed to a cell editor inside the grid does not count as leaving;
// otherwise opening the menu would commit a half-made edit. The event is still passed on to the
// grid.
bool TfPTeren::eventFilter(QObject* o, QEvent* e) {
  if (o == SG_Ter && e->type() == QEvent::FocusOut) {
    const auto* f = static_cast<QFocusEvent*>(e);
    if (f->reason() != Qt::PopupFocusReason) {
      QWidget* nowy = QApplication::focusWidget();
      if (nowy == nullptr || !SG_Ter->isAncestorOf(nowy)) SG_TerExit();
    }
    return false;
  }
  if (o != SG_Ter && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Escape on these controls rejects the dialog without a check or a commit. In the grid the
    // same key only moves the focus to the closing button, so leaving from there by keyboard takes
    // a second press.
    if (k == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
      // Page Up steps to the higher index and Page Down to the lower one.
      Nastepny(k == Qt::Key_PageUp ? 1 : -1);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The label must match exactly, including the blank at the end of "Zmień wpisy z ... na ... ".
QAction* TfPTeren::Pozycja(const std::string& tekst) const {
  for (QAction* a : PM_Teren->actions()) {
    if (a->text().toStdString() == tekst) return a;
  }
  return nullptr;
}

// Loads section nr into the grid, replacing uncommitted entries, and clears the old status
// message. It does not redraw the view, so callers do that themselves where it is needed.
void TfPTeren::WypelnijTabele(int32_t nr) {
  auto t = SG_Ter->ToTable();
  terenpp::WypelnijTabele(nr, t);
  SG_Ter->FromTable(t);
  SB_Kom->clear();
  OpisRzednych(nr);
}

// Shows the two elevations at the station of section nr. Each has its own validity flag, so one
// can be given while the other shows "---". An index outside TabelaPP clears the label.
void TfPTeren::OpisRzednych(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) {
    L_OpisRzedne->clear();
    return;
  }
  const double pik = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
  const std::string f = terenpp::FormatProjektu();
  WynikRzednej n, t;
  PortyPP().RzednaNiweletyGlownej(n, pik);
  PortyPP().RzednaTerenuNiwelety(t, pik);
  L_OpisRzedne->setText(Q("Rzędne: Niweleta =" +
                          (n.Poprawna ? " " + txt::FormatFloat(f, n.Rzedna) : " ---") +
                          "; Teren =" +
                          (t.Poprawna ? " " + txt::FormatFloat(f, t.Rzedna) : " ---")));
}

bool TfPTeren::PrzerysClick() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
  if (w.Ok) {
    // The result of the commit replaces that of the check, so the message and the return value
    // below also cover a commit that fails.
    w = terenpp::WprowadzTabele(NrBiezacegoPP, t);
    B_Wprowadz->setVisible(false);
    Przerysuj();
  }
  SG_Ter->FromTable(t);
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  return w.Ok;
}

bool TfPTeren::ZatwierdzTabele() {
  auto t = SG_Ter->ToTable();
  bool pokaz = false;
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa(), &pokaz);
  // The check can ask for the button whether or not it passes. Showing it comes before the commit,
  // which hides it again, so it stays visible only after a failed check.
  if (pokaz) B_Wprowadz->setVisible(true);
  if (w.Ok) {
    w = terenpp::WprowadzTabele(NrBiezacegoPP, t);
    B_Wprowadz->setVisible(false);
    Przerysuj();
  }
  SG_Ter->FromTable(t);
  SB_Kom->setText(Q(w.Komunikat));
  return w.Ok;
}

// Stores the section being left, then shows the one krok places away. With invalid entries the
// user may drop them and move on; refusing leaves both the grid and the current section as they
// are.
void TfPTeren::Nastepny(int32_t krok) {
  if (TabelaPP.empty()) return;
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
  if (w.Ok) {
    terenpp::WprowadzTabele(NrBiezacegoPP, t);
  } else if (!plat::IsYes(plat::Questions().AskYesNo(
                 "Nieprawidłowe dane, pominąć wprowadzone zmiany?", ""))) {
    SG_Ter->FromTable(t);
    return;
  }
  int32_t nr = NrBiezacegoPP + krok;
  // Keeps the index inside the table: with 5 sections, a step of 1 from index 4 gives 5 and is cut
  // back to 4, and a step of -1 from 0 stays at 0. At either end the same section is reloaded.
  nr = std::max(0, std::min(nr, static_cast<int32_t>(TabelaPP.size()) - 1));
  // The shared index is set before the hook and the refill. Moving it above the commit would store
  // the old grid under the new section.
  NrBiezacegoPP = nr;
  if (UstawBiezacyPrzekroj) UstawBiezacyPrzekroj(nr);
  CB_Pik->setCurrentIndex(nr);
  WypelnijTabele(nr);
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  Przerysuj();
}

void TfPTeren::WklejSchowek(const std::string& tekst) {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w =
      terenpp::WklejSchowek(NrBiezacegoPP, t, tekst, domyslHumus(), dslWarstwa());
  SG_Ter->FromTable(t);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
  } else {
    Przerysuj();
  }
}

// Changes the grid only: no section number is passed, so the section itself gets the new column's
// point with a later commit.
void TfPTeren::WstawKolumne() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::WstawKolumne(t, SG_Ter->Col());
  SG_Ter->FromTable(t);
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
}

// Works in two ways, depending on the header of the selected column. A column without a number is
// just dropped from the grid. A numbered one stands for a stored point, so the whole table must be
// valid and the user must confirm before the point is removed from the section and the grid
// refilled.
void TfPTeren::UsunKolumne() {
  auto t = SG_Ter->ToTable();
  const int32_t k = SG_Ter->Col();
  int32_t n = 0;
  const std::string nr = t.Cells(k, 0);
  std::string bez;
  // The edit mark is stripped so that an edited point is still recognised: "3*" becomes "3".
  for (char c : nr) {
    if (c != '*') bez += c;
  }
  if (bez.empty() || !txt::TryStrToInt(bez, n)) {
    terenpp::UsunKolumneSiatki(t, k);
    SG_Ter->FromTable(t);
    return;
  }
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa());
  if (!w.Ok) {
    plat::Questions().ShowMessage("Aby usunąć wpisy muszą być prawidłowe.  " + w.Komunikat);
    return;
  }
  if (plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie  odc.=" + t.Cells(k, 1) + " rze.=" + t.Cells(k, 2), ""))) {
    // Headers count from 1 and points from 0, so column "3" removes point 2.
    terenpp::UsunPunkt(NrBiezacegoPP, n - 1);
    WypelnijTabele(NrBiezacegoPP);
    Przerysuj();
  }
}

void TfPTeren::SprawdzPoprawnosc() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa());
  SG_Ter->FromTable(t);
  plat::Questions().ShowMessage(w.Ok ? std::string("Dane terenu prawidłowe.") : w.Komunikat);
}

// Rebuilds everything that depends on the section table, so it runs at each show and again after
// the section list was open. The current index is corrected by PoprawBiezacy before it is used to
// select a station and fill the grid.
void TfPTeren::Otwarcie() {
  CB_Pik->clear();
  for (const DanePrzekroju& p : TabelaPP) {
    CB_Pik->addItem(Q(txt::FormatFloat("############0.00", p.Pikietaz)));
  }
  listapp::PoprawBiezacy();
  if (!TabelaPP.empty()) {
    CB_Pik->setCurrentIndex(NrBiezacegoPP);
    WypelnijTabele(NrBiezacegoPP);
  }
  // Sampling needs both a terrain model and a valid route, so the two buttons are hidden unless
  // both are present.
  const bool nmt = TrojkatyNMT.size() >= 2 && DaneUstawieniaTrasy.TrasaPoprawna != 0;
  B_DaneZNMT->setVisible(nmt);
  B_UstawNMT->setVisible(nmt);
  Przerysuj();
}

void TfPTeren::showEvent(QShowEvent* e) {
  Otwarcie();
  QDialog::showEvent(e);
}

// Guards the bulk operations: it reports an invalid table and returns false. It checks a copy that
// is then dropped, so the grid is not altered and callers take a fresh copy for their own work.
bool TfPTeren::sprawdzTabeleCalosci(terenpp::TWynikTerenu& w) {
  auto t = SG_Ter->ToTable();
  w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa());
  if (!w.Ok) plat::Questions().ShowMessage(w.Komunikat);
  return w.Ok;
}

void TfPTeren::PrzepiszDoTekstu() {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  r.UstawCzcionke("Courier New", 8);
  // The text is made from the grid and not from the stored section, so entries not yet committed
  // are included.
  for (const std::string& l : terenpp::TekstDanych(SG_Ter->ToTable(),
                                                   CB_Pik->currentText().toStdString())) {
    r.Dodaj(l);
  }
  r.Pokaz();
}

void TfPTeren::WstawPoprzedni() {
  auto t = SG_Ter->ToTable();
  const terenpp::TWynikTerenu w = terenpp::WstawPoprzedni(NrBiezacegoPP, t);
  SG_Ter->FromTable(t);
  if (w.Ok) {
    SB_Kom->clear();
    OpisRzednych(NrBiezacegoPP);
    Przerysuj();
  } else if (!w.Komunikat.empty()) {
    plat::Questions().ShowMessage(w.Komunikat);
  }
}

void TfPTeren::Polecenie(const std::string& polecenie) {
  if (WykonajPolecenie) WykonajPolecenie(polecenie);
  // The command may have changed the current section: the grid shows it as it now stands.
  if (!TabelaPP.empty()) WypelnijTabele(NrBiezacegoPP);
}

// The input function is handed over to terenpp, which asks for the value itself. A message may
// come with success as well as failure, so it is shown whenever there is one.
void TfPTeren::PrzesunOdciete() {
  terenpp::TWynikTerenu w;
  if (!sprawdzTabeleCalosci(w)) return;
  auto t = SG_Ter->ToTable();
  w = terenpp::PrzesunOdcinki(NrBiezacegoPP, t, PytanieWartosci);
  SG_Ter->FromTable(t);
  if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  Przerysuj();
}

void TfPTeren::ZmienRzedne() {
  terenpp::TWynikTerenu w;
  if (!sprawdzTabeleCalosci(w)) return;
  auto t = SG_Ter->ToTable();
  w = terenpp::ZmienRzedne(NrBiezacegoPP, t, PytanieWartosci);
  SG_Ter->FromTable(t);
  if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  Przerysuj();
}

void TfPTeren::ZmienWpisy() {
  terenpp::TWynikTerenu w;
  if (!sprawdzTabeleCalosci(w)) return;
  auto t = SG_Ter->ToTable();
  // Row 3 of the selected column is offered as the entry to replace, so the user normally types
  // only the new one.
  std::string aktualny = t.Cells(SG_Ter->Col(), 3), nowy;
  if (!PytanieZamiany || !PytanieZamiany(terenpp::WpisyWarstw(t), aktualny, nowy)) return;
  w = terenpp::ZmienWpisy(NrBiezacegoPP, t, aktualny, nowy);
  SG_Ter->FromTable(t);
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  // With an empty entry to replace, the view is not redrawn.
  if (!aktualny.empty()) Przerysuj();
}

// Works on the stored section and not on the grid, so after success the grid is refilled from it.
// A failure is reported twice, in the message history and in a box.
void TfPTeren::GenerujTeren() {
  terenpp::TWynikTerenu w;
  terenpp::GenerujTeren(NrBiezacegoPP, w);
  if (w.Ok) {
    WypelnijTabele(NrBiezacegoPP);
  } else if (!w.Komunikat.empty()) {
    if (DodajDoHistorii) DodajDoHistorii(w.Komunikat);
    plat::Questions().ShowMessage(w.Komunikat);
  }
  Przerysuj();
}

void TfPTeren::DaneZPomiaruClick() {
  if (DaneZPomiaru) DaneZPomiaru();
  if (!TabelaPP.empty()) WypelnijTabele(NrBiezacegoPP);
}

// Takes the current section's terrain from the model. The reading is kept inside the nmt module
// between the calls, which is why they pass no data and must run in this order: read, test, sort,
// thin out, show, write.
void TfPTeren::DaneZNMTClick() {
  const int32_t nr = NrBiezacegoPP;
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) return;
  const auto& w = WlasnosciNMT;
  nmt::OdczytajPrzekroj(nr, w.odcMin, w.odcMax);
  if (!nmt::JestOdczytPrzekroju()) {
    // beyond the route or off the model: the section keeps its terrain
    plat::Questions().ShowMessage(std::string(nmt::kBezOdczytuNMT) + ".");
    return;
  }
  nmt::SortujOdczyt();
  nmt::PrzerzedzOdczytPrzekroju();
  // The notes come before the write, so leaving them without continuing keeps the section as it
  // was. With no hook set the data is written at once.
  if (Notki && !Notki(nmt::NotkaDanychZNMT(nr))) return;
  nmt::OdczytDoPrzekroju(nr);
  WypelnijTabele(nr);
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  ProjektZmieniony = 1;
  Przerysuj();
}

void TfPTeren::UstawNMTClick() {
  TfUstawNMT d(this);
  d.UstawCzcionke(wysokoscCzcionki_);
  d.PokazUstawienia();
  d.exec();
}

// The list can change the sections or the current one, so the opening steps are repeated
// afterwards to rebuild the stations and the grid.
void TfPTeren::ListaPrzekrojowClick() {
  if (ListaPrzekrojow) {
    ListaPrzekrojow();
  } else {
    TfPrzekrojeLista lista(this);
    lista.exec();
  }
  Otwarcie();
}

void TfPTeren::SG_TerClick() {
  const int32_t c = SG_Ter->Col();
  const terenpp::ZnacznikTerenu m =
      terenpp::ZnacznikPunktu(SG_Ter->Cells(c, 1), SG_Ter->Cells(c, 2), SG_Ter->Cells(c, 3));
  if (ZaznaczPunkt) ZaznaczPunkt(m);
}

// Stays silent on invalid entries, because a message box on each loss of focus would get in the
// user's way. The entries remain in the grid, and a step to another section or the closing button
// checks them again.
void TfPTeren::SG_TerExit() {
  if (TabelaPP.empty()) return;
  auto t = SG_Ter->ToTable();
  if (!terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa()).Ok) return;
  terenpp::WprowadzTabele(NrBiezacegoPP, t);
  B_Wprowadz->setVisible(false);
  SG_Ter->FromTable(t);
  Przerysuj();
}

}  // namespace tarvo2
