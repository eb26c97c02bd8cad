/*
 * Edits the definitions of cross-section halves and keeps them in .pol files. A definition passes
 * through three places: the grid and name field hold the typed text, EdytowanaPolowka the last
 * converted or loaded definition that the sketch draws, and Polowki the list of the model.
 * WprowadzPolowke moves data from the grid to the list after Sprawdz has passed it; L_PolowkiClick
 * goes the other way. PolowkaWprowadzona tells whether typed rows still wait to be entered, and
 * Istniejaca whether the name is already listed; the status line shows both, and the questions
 * before discarding use the first.
 */
#include "pelago/road/ui/polowki_form.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/platform/kopie_danych.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/plik_pol.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_edytor.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

const char* kFiltr = "Pliki polowek |*.pol|Wszystkie|*.*";

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }

}  // namespace

TfPol2::TfPol2(QWidget* parent) : QDialog(parent) {
  setObjectName("fPol2");
  setWindowTitle(QStringLiteral("Połówki"));
  // Default report output. The port is looked up at each call, so it may be set after this window
  // is created, and without one the report is dropped.
  PokazRaport = [](const std::vector<std::string>& l) {
    if (PortyNMT().PokazRaport) PortyNMT().PokazRaport(l);
  };
  auto* g = new QHBoxLayout(this);
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(new QLabel(QStringLiteral("Nazwa połówki:")));
  E_Nazwa = new QLineEdit;
  lewa->addWidget(E_Nazwa);
  L_Polowki = new QListWidget;
  // The sorted rows do not match the order of Polowki, so the handlers find a definition by name
  // through IndeksPolowki and not by row.
  L_Polowki->setSortingEnabled(true);
  L_Polowki->setToolTip(QStringLiteral("Wskaż połówkę\r\ndo edycji."));
  L_Polowki->setContextMenuPolicy(Qt::CustomContextMenu);
  lewa->addWidget(L_Polowki);
  L_Status = new QLabel("..");
  lewa->addWidget(L_Status);
  B_NOWY = new QPushButton(QStringLiteral("Nowy plik"));
  B_Otworz = new QPushButton(QStringLiteral("Otwórz"));
  B_Zapisz = new QPushButton(QStringLiteral("Zapisz"));
  B_ZapiszJAKO = new QPushButton(QStringLiteral("Zapisz jako .."));
  // no button of this dialog is a default one: Enter typed into the grid or the name never
  // presses a file command
  for (QPushButton* b : {B_NOWY, B_Otworz, B_Zapisz, B_ZapiszJAKO}) {
    b->setAutoDefault(false);
    lewa->addWidget(b);
  }
  g->addLayout(lewa);

  auto* prawa = new QVBoxLayout;
  auto* grupa = new QGroupBox(QStringLiteral("DEFINICJA POŁÓWKI PRZEKROJU POPRZECZNEGO"));
  auto* gl = new QHBoxLayout(grupa);
  // the titles sit in a column of their own, each placed beside its row (UlozEtykiety)
  auto* etykiety = new QWidget;
  for (const char* t : {"DŁUGOŚĆ:", "SPADEK:", "WARSTWA:", "DŁ. konc:", "SP. konc:"}) {
    auto* l = new QLabel(QString::fromUtf8(t), etykiety);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EtykietyWierszy.push_back(l);
  }
  // The titles are placed by hand and not by a layout, so their column has no width of its own and
  // takes that of the widest title.
  int szer = 0;
  for (QLabel* l : EtykietyWierszy) szer = std::max(szer, l->sizeHint().width());
  etykiety->setFixedWidth(szer + 4);
  gl->addWidget(etykiety);
  SG_Pol = new plat::StringGrid;
  SG_Pol->SetEditing(true);
  SG_Pol->setContextMenuPolicy(Qt::CustomContextMenu);
  gl->addWidget(SG_Pol, 1);
  prawa->addWidget(grupa);
  Schemat = new plat::PaintBox;
  Schemat->setMinimumSize(10, 10);
  prawa->addWidget(Schemat, 1);
  auto* przyciski = new QHBoxLayout;
  Wprowadz = new QPushButton(QStringLiteral(" Wprowadź   ->"));
  B_Nowa = new QPushButton(QStringLiteral("Nowa połówka"));
  B_Przerys = new QPushButton(QStringLiteral("Przerys (F4)"));
  B_Zamknij = new QPushButton(QStringLiteral("Powrót i wprowadz"));
  B_Rezygnuj = new QPushButton(QStringLiteral("Rezygnuj"));
  for (QPushButton* b : {Wprowadz, B_Nowa, B_Przerys, B_Zamknij, B_Rezygnuj}) {
    b->setAutoDefault(false);
    przyciski->addWidget(b);
  }
  prawa->addLayout(przyciski);
  g->addLayout(prawa, 1);

  PMPolowki = new QMenu(this);
  Wstawkolumn1 = PMPolowki->addAction(QStringLiteral("Wstaw kolumnę"));
  Wstawkolumn1->setShortcut(QKeySequence("Ctrl+W"));
  Usukolumn1 = PMPolowki->addAction(QStringLiteral("Usuń kolumnę"));
  Usukolumn1->setShortcut(QKeySequence("Ctrl+Q"));
  Wprowadz1 = PMPolowki->addAction(QStringLiteral("Wprowadź"));
  Wprowadz1->setShortcut(QKeySequence("Ctrl+Z"));
  Polwkadotxt1 = PMPolowki->addAction(QStringLiteral("Polówka do txt"));
  Polwkadotxt1->setShortcut(QKeySequence("Ctrl+A"));
  Pomniejsz2 = PMPolowki->addAction(QStringLiteral("Pomniejsz"));
  Pomniejsz2->setShortcut(QKeySequence("Ctrl+O"));
  Powieksz1 = PMPolowki->addAction(QStringLiteral("Powiększ"));
  Powieksz1->setShortcut(QKeySequence("Ctrl+P"));
  for (QAction* a : PMPolowki->actions()) {
    // The shortcuts work just while the grid or its cell editor has the focus; in the name field
    // Ctrl+Z and Ctrl+A keep their usual editing meaning.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SG_Pol->addAction(a);
  }
  PM_ListaPolowki = new QMenu(this);
  Zmienazw1 = PM_ListaPolowki->addAction(QStringLiteral("Zmień nazwę"));
  Usu1 = PM_ListaPolowki->addAction(QStringLiteral("Usuń"));

  // Turns a member function into a slot run through plat::Chron. The slot drops the signal's
  // arguments, so L_PolowkiClick, for one, asks the list for its current item.
  auto chron = [this](auto f) {
    return [this, f] { plat::Chron([this, f] { (this->*f)(); }, Komunikat); };
  };
  connect(Wprowadz, &QPushButton::clicked, this, chron(&TfPol2::WprowadzClick));
  connect(Wprowadz1, &QAction::triggered, this, chron(&TfPol2::WprowadzClick));
  connect(B_Zamknij, &QPushButton::clicked, this, chron(&TfPol2::B_ZamknijClick));
  connect(B_Rezygnuj, &QPushButton::clicked, this, [this] { reject(); });
  connect(B_Przerys, &QPushButton::clicked, this, chron(&TfPol2::B_PrzerysClick));
  connect(B_Nowa, &QPushButton::clicked, this, chron(&TfPol2::B_NowaClick));
  connect(B_NOWY, &QPushButton::clicked, this, chron(&TfPol2::B_NOWYClick));
  connect(B_Otworz, &QPushButton::clicked, this, chron(&TfPol2::B_OtworzClick));
  connect(B_Zapisz, &QPushButton::clicked, this, chron(&TfPol2::B_ZapiszClick));
  connect(B_ZapiszJAKO, &QPushButton::clicked, this, chron(&TfPol2::B_ZapiszJAKOClick));
  connect(Wstawkolumn1, &QAction::triggered, this, chron(&TfPol2::Wstawkolumn1Click));
  connect(Usukolumn1, &QAction::triggered, this, chron(&TfPol2::Usukolumn1Click));
  connect(Polwkadotxt1, &QAction::triggered, this, chron(&TfPol2::Polwkadotxt1Click));
  connect(Pomniejsz2, &QAction::triggered, this, [this] { Skala *= 1.2; RysujSchemat(); });
  connect(Powieksz1, &QAction::triggered, this, [this] { Skala *= 0.8; RysujSchemat(); });
  connect(Zmienazw1, &QAction::triggered, this, chron(&TfPol2::Zmienazw1Click));
  connect(Usu1, &QAction::triggered, this, chron(&TfPol2::Usu1Click));
  connect(L_Polowki, &QListWidget::itemClicked, this, chron(&TfPol2::L_PolowkiClick));
  connect(L_Polowki, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_ListaPolowki->popup(L_Polowki->mapToGlobal(p)); });
  connect(SG_Pol, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PMPolowki->popup(SG_Pol->mapToGlobal(p)); });
  // textEdited reports typing alone, so the setText calls in this class do not change Istniejaca.
  connect(E_Nazwa, &QLineEdit::textEdited, this, chron(&TfPol2::E_NazwaKeyUp));
  SG_Pol->onSelectCell = [](int32_t, int32_t, bool&) {};
  connect(SG_Pol, &QTableWidget::cellClicked, this, chron(&TfPol2::SG_PolClick));
  SG_Pol->onKeyUp = [this](uint16_t& key, plat::ShiftState) {
    const uint16_t k = key;
    plat::Chron([this, k] { SG_PolKeyUp(k); }, Komunikat);
  };
  Schemat->onResize = [this] { RysujSchemat(); };
  // The filter on the list catches Delete, the one on the grid Enter; those on the grid, its
  // viewport and the title column also report moves and resizes for UlozEtykiety.
  L_Polowki->installEventFilter(this);
  SG_Pol->installEventFilter(this);
  SG_Pol->viewport()->installEventFilter(this);
  EtykietyWierszy.front()->parentWidget()->installEventFilter(this);
  connect(SG_Pol->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UlozEtykiety(); });
  connect(SG_Pol->verticalHeader(), &QHeaderView::sectionResized, this, [this] { UlozEtykiety(); });
  plat::StringTable t;
  UstawSiatkePolowki(t);
  SG_Pol->FromTable(t);
  PolowkaWprowadzona = true;
  resize(900, 520);
}

// Puts each title beside its grid row. The column and the viewport have different parents, so
// heights are mapped through the box that holds both. The positions are fixed ones, so this must
// run again after a scroll, resize or move.
void TfPol2::UlozEtykiety() {
  if (EtykietyWierszy.empty()) return;
  QWidget* kolumna = EtykietyWierszy.front()->parentWidget();
  QWidget* wspolny = kolumna->parentWidget();
  // a height in the grid's viewport, in the title column (through the box holding both)
  const auto WKolumnie = [&](int y) {
    return kolumna->mapFrom(wspolny, SG_Pol->viewport()->mapTo(wspolny, QPoint(0, y))).y();
  };
  for (int r = 0; r < static_cast<int>(EtykietyWierszy.size()); ++r) {
    QLabel* l = EtykietyWierszy[static_cast<size_t>(r)];
    if (r >= SG_Pol->rowCount()) {
      l->hide();
      continue;
    }
    const int y = WKolumnie(SG_Pol->rowViewportPosition(r));
    const int h = SG_Pol->rowHeight(r);
    l->setGeometry(0, y, kolumna->width(), h);
    // a row scrolled out of the grid's sight has no title either
    l->setVisible(y + h > WKolumnie(0) && y < WKolumnie(SG_Pol->viewport()->height()));
  }
}

bool TfPol2::eventFilter(QObject* o, QEvent* e) {
  if ((o == SG_Pol->viewport() || o == SG_Pol || (!EtykietyWierszy.empty() && o == EtykietyWierszy.front()->parentWidget())) &&
      (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show))
    UlozEtykiety();
  // Delete in the name list deletes the selected definition after the question.
  if (o == L_Polowki && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    plat::Chron([this] { Usu1Click(); }, Komunikat);
    return true;
  }
  // Enter in the grid (the one after the edit is closed) stays in the grid: it never reaches
  // the dialog, which would press one of its buttons.
  if (o == SG_Pol && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      e->accept();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// An empty path means no file yet: the title shows two dots and B_ZapiszClick asks for a name.
void TfPol2::UstawSciezke(const std::string& s) {
  sciezka_ = s;
  setWindowTitle(QString::fromStdString(s.empty() ? std::string("..") : s));
}

// FormShow runs at each showing, so the list picks up changes made to Polowki while the window was
// hidden.
void TfPol2::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  plat::Chron([this] { FormShow(); }, Komunikat);
}

void TfPol2::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  RysujSchemat();
}

void TfPol2::FormShow() {
  plat::StringTable t = SG_Pol->ToTable();
  t.SetFixedCols(0);
  t.SetFixedRows(0);
  t.SetColCount(KolumnySiatkiPolowki);
  t.SetRowCount(WierszeSiatkiPolowki);
  SG_Pol->FromTable(t);
  // Room for five rows with their grid lines: a row height of 24 gives (24 + 1) * 5 + 20 = 145
  // pixels. The titles are laid out after this, since they follow the rows.
  SG_Pol->setFixedHeight((SG_Pol->DefaultRowHeight() + 1) * 5 + 20);
  UlozEtykiety();
  OdswiezListe();
  RysujSchemat();
}

void TfPol2::Raport(const std::vector<std::string>& l) {
  if (PokazRaport) PokazRaport(l);
}

// The check works on a copy of the grid and the table is written back whatever the result, so
// changes made by SprawdzTabele show. pokaz = false is for clicks and redraws, where an unfinished
// table must not bring up a report.
bool TfPol2::Sprawdz(bool pokaz) {
  plat::StringTable t = SG_Pol->ToTable();
  std::vector<std::string> raport;
  const bool ok = SprawdzTabele(t, E_Nazwa->text().toStdString(), raport);
  SG_Pol->FromTable(t);
  if (!ok && pokaz) Raport(raport);
  return ok;
}

bool TfPol2::WprowadzPolowke() {
  if (!Sprawdz(true)) return false;
  EdytowanaPolowka = TabelaNaPolowke(SG_Pol->ToTable(), E_Nazwa->text().toStdString(), Teraz());
  // a half entered again unchanged stays as it is, with the date of its last change
  bool bezZmian = false;
  if (const int32_t i = IndeksPolowki(EdytowanaPolowka.Nazwa); i >= 0) {
    // The dates are made equal for the comparison, since Teraz() would make each entry look
    // changed. If all else matches, the stored date returns to EdytowanaPolowka and the list is
    // not written.
    DefinicjaPolowki zapisana = Polowki[i];
    zapisana.Data = EdytowanaPolowka.Data;
    bezZmian = zapisana == EdytowanaPolowka;
    if (bezZmian) EdytowanaPolowka.Data = Polowki[i].Data;
  }
  if (!bezZmian) ZapiszPolowkeNaLiscie(EdytowanaPolowka);
  Istniejaca = true;
  PolowkaWprowadzona = true;
  OdswiezListe();
  return true;
}

void TfPol2::WprowadzClick() {
  WprowadzPolowke();
  RysujSchemat();
}

void TfPol2::B_ZamknijClick() {
  // A failed check shows its report and keeps the form open with the edits.
  const bool wprowadzona = WprowadzPolowke();
  RysujSchemat();
  if (wprowadzona) accept();
}

// When the check fails, the sketch keeps showing the last good definition. The list and
// PolowkaWprowadzona are not touched, so this is a view of the input, not an entry.
void TfPol2::B_PrzerysClick() {
  if (Sprawdz(false))
    EdytowanaPolowka = TabelaNaPolowke(SG_Pol->ToTable(), E_Nazwa->text().toStdString(), Teraz());
  RysujSchemat();
}

void TfPol2::SG_PolClick() {
  if (!Sprawdz(false)) return;
  const int32_t c = SG_Pol->Col(), r = SG_Pol->Row();
  // A grid column is a segment of the definition. With 4 segments, a click in column 2 passes (2,
  // -1) for its first three rows and (-1, 2) for the end values in the rows below; column 5 lies
  // past the definition, so the sketch is drawn without naming a column.
  if (c >= EdytowanaPolowka.IloscWierszy)
    RysujSchemat();
  else if (r < 3)
    RysujSchemat(c, -1);
  else
    RysujSchemat(-1, c);
}

void TfPol2::SG_PolKeyUp(uint16_t key) {
  // Any key released in the grid marks the rows as not entered. VK_F1 + 3 is F4, the key named on
  // B_Przerys.
  PolowkaWprowadzona = false;
  if (key == plat::VK_F1 + 3) B_PrzerysClick();
  PokazStatus();
}

void TfPol2::E_NazwaKeyUp() {
  Istniejaca = IndeksPolowki(E_Nazwa->text().toStdString()) >= 0;
  PokazStatus();
}

void TfPol2::L_PolowkiClick() {
  QListWidgetItem* it = L_Polowki->currentItem();
  if (!it) return;
  const int32_t i = IndeksPolowki(it->text().toStdString());
  if (i < 0) return;
  // A copy is edited, so typing does not change the stored definition until WprowadzPolowke runs.
  EdytowanaPolowka = Polowki[i];
  PokazPolowke();
  Istniejaca = true;
  PolowkaWprowadzona = true;
  RysujSchemat();
}

void TfPol2::PokazPolowke() {
  E_Nazwa->setText(QString::fromStdString(EdytowanaPolowka.Nazwa));
  plat::StringTable t;
  // The qualifier is needed: without it the name would find this member function, not the free one
  // that fills the table.
  pelago::PokazPolowke(EdytowanaPolowka, t);
  SG_Pol->FromTable(t);
}

void TfPol2::OdswiezListe() {
  L_Polowki->clear();
  for (const DefinicjaPolowki& d : Polowki) L_Polowki->addItem(QString::fromStdString(d.Nazwa));
  const auto l = L_Polowki->findItems(E_Nazwa->text(), Qt::MatchExactly);
  // Selecting in code does not fire itemClicked, so refreshing the list does not load the
  // definition again over the grid.
  if (!l.isEmpty()) L_Polowki->setCurrentItem(l.front());
  PokazStatus();
}

void TfPol2::PokazStatus() {
  if (EdytowanaPolowka.Nazwa.empty()) {
    L_Status->setText("..");
    return;
  }
  QString s = Istniejaca ? QStringLiteral("Edycja") : QStringLiteral("Nowa");
  if (!PolowkaWprowadzona) s += QStringLiteral("  NIEZAPISANA");
  L_Status->setText(s);
}

// Keys released in an empty grid also clear PolowkaWprowadzona, so a filled cell is required as
// well before the user is asked about losing rows.
bool TfPol2::WpisaneWiersze() const {
  if (PolowkaWprowadzona) return false;
  for (int32_t r = 0; r < SG_Pol->rowCount(); ++r)
    for (int32_t c = 0; c < SG_Pol->columnCount(); ++c)
      if (!SG_Pol->Cells(c, r).empty()) return true;
  return false;
}

// Returns false, with nothing changed, when the user keeps the typed rows; B_NOWYClick then leaves
// the file path alone too.
bool TfPol2::NowaPolowka(bool oproznijListe) {
  // rows typed and not entered go only when the user agrees
  if (WpisaneWiersze() &&
      !plat::IsYes(plat::Questions().AskYesNo(
          "Wpisane wiersze połówki " + E_Nazwa->text().toStdString() +
              " nie są wprowadzone i zostaną usunięte. Kontynuować?",
          "")))
    return false;
  E_Nazwa->clear();
  plat::StringTable t;
  UstawSiatkePolowki(t);
  SG_Pol->FromTable(t);
  if (oproznijListe) {
    Polowki.Oproznij();
    L_Polowki->clear();
  }
  EdytowanaPolowka = TabelaNaPolowke(t, "", Teraz());
  PolowkaWprowadzona = true;
  RysujSchemat();
  return true;
}

// True means the caller may go on. With rows waiting, the answer is left to plat::ZapytajOEdycji,
// whose callback enters the half and returns false when the check fails.
bool TfPol2::ZapytajONiewprowadzonej() {
  if (!WpisaneWiersze()) return true;
  const std::string nazwa = E_Nazwa->text().toStdString();
  return plat::ZapytajOEdycji(
      (nazwa.empty() ? std::string("Połówka bez nazwy") : "Połówka - " + txt::Excerpt(nazwa) + " -") +
          " nie została wprowadzona! WPROWADZIĆ?",
      "Pytanie?", [this] {
        const bool wprowadzona = WprowadzPolowke();
        RysujSchemat();
        return wprowadzona;
      });
}

// Resets the form without questions, for a model that has already been exchanged: Polowki itself
// is not emptied here, just listed again. The cleared path keeps the next save from going straight
// into the former file.
void TfPol2::ModelZastapiony() {
  E_Nazwa->clear();
  plat::StringTable t;
  UstawSiatkePolowki(t);
  SG_Pol->FromTable(t);
  ZerujPolowke();
  PolowkaWprowadzona = true;
  Istniejaca = false;
  UstawSciezke("");
  OdswiezListe();
  RysujSchemat();
}

void TfPol2::B_NowaClick() { NowaPolowka(false); }

// Up to two questions: one for the list, and one in NowaPolowka for typed rows. The path is
// cleared last, so a refusal at either keeps it.
void TfPol2::B_NOWYClick() {
  // The definitions of the model go only when the user agrees.
  if (!Polowki.Pusta() &&
      !plat::IsYes(plat::Questions().AskYesNo(
          "Nowy plik połówek usunie wszystkie definicje z listy (" +
              std::to_string(Polowki.Ilosc) + "). Kontynuować?",
          "")))
    return;
  if (!NowaPolowka(true)) return;
  UstawSciezke("");
}

bool TfPol2::OtworzPlikPOL() {
  plat::FileRequest r;
  r.filter = kFiltr;
  r.defaultExt = "pol";
  std::string sciezka;
  if (!plat::Questions().AskOpenFile(r, sciezka)) return false;
  std::string blad;
  if (!WczytajPlikPOL(sciezka, blad)) {
    Komunikat(blad);
    return false;
  }
  OdswiezListe();
  UstawSciezke(sciezka);
  return true;
}

void TfPol2::B_OtworzClick() { OtworzPlikPOL(); }

void TfPol2::B_ZapiszClick() {
  // A file deleted or moved since it was opened is treated like a missing path, and the name is
  // asked for again.
  if (sciezka_.empty() || !files::PlikIstnieje(sciezka_)) {
    B_ZapiszJAKOClick();
    return;
  }
  std::string blad;
  if (!ZapiszPlikPOL(sciezka_, blad)) Komunikat(blad);
}

void TfPol2::B_ZapiszJAKOClick() {
  plat::FileRequest r;
  r.filter = kFiltr;
  r.defaultExt = "pol";
  std::string sciezka;
  if (!plat::Questions().AskSaveFile(r, sciezka)) return;
  if (files::PlikIstnieje(sciezka) &&
      !plat::IsYes(plat::Questions().AskYesNo("Plik : " + sciezka + " istaniej. NADPISAĆ?", "")))
    return;
  std::string blad;
  if (!ZapiszPlikPOL(sciezka, blad)) {
    Komunikat(blad);
    return;
  }
  // Adopted after a successful write, so a failed one leaves the former path for the next save.
  UstawSciezke(sciezka);
}

// Serves both the list menu and the Delete key. The grid is left alone, so a deleted half that is
// still shown there can be entered again.
void TfPol2::Usu1Click() {
  QListWidgetItem* it = L_Polowki->currentItem();
  if (!it) {
    Komunikat("Wskaż połówkę do usunięcia");
    return;
  }
  const std::string n = it->text().toStdString();
  if (IndeksPolowki(n) < 0) return;
  if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź usunięcie połówki " + n + " .", "")))
    return;
  UsunPolowke(n);
  OdswiezListe();
}

void TfPol2::Zmienazw1Click() {
  QListWidgetItem* it = L_Polowki->currentItem();
  if (!it) return;
  const std::string stara = it->text().toStdString();
  if (IndeksPolowki(stara) < 0) return;
  std::string nowa = stara;
  if (!Wartosci().ZapytajTekst("Zmiana nazwy połówki " + stara + " na ...", nowa)) return;
  if (!ZmienNazwePolowki(stara, nowa)) return;
  nowa = txt::Cut(nowa, MaksDlugoscNazwyPolowki);  // as the definition holds it
  // The field follows the rename when it showed the old name. OdswiezListe then finds and selects
  // the item by this text, so it must equal the stored name.
  if (E_Nazwa->text().toStdString() == stara) E_Nazwa->setText(QString::fromStdString(nowa));
  if (EdytowanaPolowka.Nazwa == stara) EdytowanaPolowka.Nazwa = nowa;
  OdswiezListe();
}

void TfPol2::Wstawkolumn1Click() {
  plat::StringTable t = SG_Pol->ToTable();
  WstawKolumne(t, SG_Pol->Col());
  SG_Pol->FromTable(t);
}

void TfPol2::Usukolumn1Click() {
  plat::StringTable t = SG_Pol->ToTable();
  const int32_t c = SG_Pol->Col();
  if (!(t.Cells(c, 0).empty() && t.Cells(c, 1).empty() && t.Cells(c, 2).empty()) &&
      !plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie odcinka długość=" + t.Cells(c, 0) + " spad.=" + t.Cells(c, 1) +
              " warstwa " + t.Cells(c, 2) + "?",
          "")))
    return;
  UsunKolumne(t, c);
  SG_Pol->FromTable(t);
}

void TfPol2::Polwkadotxt1Click() { Raport(PolowkaDoTekstu(EdytowanaPolowka)); }

// kolPocz and kolKon are the columns to mark, with -1 for none. Callers get the status line
// refreshed as well once the sketch is drawn.
void TfPol2::RysujSchemat(int32_t kolPocz, int32_t kolKon) {
  plat::QtImageCanvas& c = Schemat->BitmapCanvas();
  if (c.Width() <= 0 || c.Height() <= 0) return;
  pelago::RysujSchemat(c, c.Width(), c.Height(), Skala, EdytowanaPolowka, kolPocz, kolKon);
  Schemat->ShowBitmap();
  PokazStatus();
}

}  // namespace pelago
