/*
 * Runs the dialog for editing the pavement and kerb catalogues, with one page for each and a
 * scheme picture shared by both. Typed texts go from the widgets into plain field records and a
 * StringTable, the edytornaw functions turn them into NawierzchniaRobocza or KraweznikRoboczy, and
 * only the add buttons carry them on into the catalogues. The visibility of ST_PlikNieZapisany
 * serves as the unsaved flag of both pages. The window title is state too: saving reads it back as
 * the path of the library file, so it has to follow the page.
 */
#include "tarvo2/sections/ui/naw_forma.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPixmap>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/ui/naw_mat_forma.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }
const char* kFiltrNaw = "Pliki nawierzchni |*.naw|Wszystkie|*.*";
const char* kFiltrKraOtworz = "Pliki kraweżniki|*.kra|Wszystkie|*.*";
const char* kFiltrKraZapisz = "Pliki krawężniki|*.kra|Wszystkie|*.*";
// The position in this list pairs each name with a member in three pointer arrays: in the
// constructor, in PolaKraw and in UstawPolaKrawZ. A field added or moved here must be added or
// moved in all three, or values end up in the wrong boxes.
const char* const kPolaKraw[] = {"ks1", "ks2", "kh1", "kh2", "ph1", "ls1", "ls2",
                                 "lh11", "lh12", "lh2", "ss1", "sh1", "sph1"};
}  // namespace

TfNaw::TfNaw(QWidget* parent) : QDialog(parent) {
  setObjectName("fNaw");
  setWindowTitle("");
  resize(1143, 696);
  auto* glowny = new QVBoxLayout(this);
  M_Nawierzchnie = new QMenuBar(this);
  glowny->setMenuBar(M_Nawierzchnie);
  QMenu* pliki = M_Nawierzchnie->addMenu(Q("Pliki"));
  m_loadNaw = pliki->addAction(Q("Otwórz Nawierzchnie"));
  m_saveNaw = pliki->addAction(Q("Zapisz Nawierzchnie"));
  m_saveasNaw = pliki->addAction(Q("Zapisz jako Nawierzchnie"));
  pliki->addSeparator();
  m_DodajPodatawoweKra = pliki->addAction(Q("Krawężniki podstawowe"));
  m_loadKra = pliki->addAction(Q("Otwórz Krawężniki"));
  m_saveKra = pliki->addAction(Q("Zapisz Krawężniki"));
  m_saveasKra = pliki->addAction(Q("Zapisz jako Krawężniki"));
  // The pavement file actions start disabled and are switched by PC_TypChange, which enables the
  // set that belongs to the current page.
  for (QAction* a : {m_loadNaw, m_saveNaw, m_saveasNaw}) a->setEnabled(false);

  auto* gora = new QHBoxLayout;
  glowny->addLayout(gora, 1);
  PC_Typ = new QTabWidget(this);
  PC_Typ->setObjectName("PC_Typ");
  gora->addWidget(PC_Typ, 3);
  auto* prawa = new QVBoxLayout;
  gora->addLayout(prawa, 2);
  Schemat = new QLabel(this);
  Schemat->setObjectName("Schemat");
  Schemat->setMinimumSize(360, 400);
  // With this policy Qt builds the menu from the label's own actions, so no separate menu object
  // is needed for zooming.
  Schemat->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* powieksz = new QAction(Q("Powiększ"), Schemat);
  auto* pomniejsz = new QAction(Q("Pomniejsz"), Schemat);
  Schemat->addAction(powieksz);
  Schemat->addAction(pomniejsz);
  prawa->addWidget(Schemat, 1);
  auto* przyciski = new QHBoxLayout;
  B_Materialy = new QPushButton(Q("Materiały"), this);
  B_Materialy->setObjectName("B_Materialy");
  B_ListaMatrialow = new QPushButton(Q("Lista materiałów"), this);
  B_Przerys = new QPushButton(Q("Przerys F4"), this);
  Button1 = new QPushButton(Q("Zamknij"), this);
  for (QPushButton* b : {B_Materialy, B_ListaMatrialow, B_Przerys, Button1}) przyciski->addWidget(b);
  prawa->addLayout(przyciski);
  ST_PlikNieZapisany = new QLabel(Q("Plik niezapisany"), this);
  ST_PlikNieZapisany->setVisible(false);
  prawa->addWidget(ST_PlikNieZapisany);
  sBar = new QLabel(this);
  sBar->setObjectName("sBar");
  glowny->addWidget(sBar);

  // ---- pavement page ----
  auto* s1 = new QWidget;
  PC_Typ->addTab(s1, Q("Nawierzchnie"));
  auto* l1 = new QGridLayout(s1);
  L_Naw = new QListWidget(s1);
  L_Naw->setObjectName("L_Naw");
  l1->addWidget(new QLabel(Q("Lista nawierzchni:"), s1), 0, 0);
  l1->addWidget(L_Naw, 1, 0, 6, 1);
  auto* pola = new QFormLayout;
  CB_typ = new QComboBox(s1);
  CB_typ->setObjectName("CB_typ");
  // Being editable, the box accepts a type outside the list, so code that reads it cannot assume
  // one of the seven letters.
  CB_typ->setEditable(true);
  for (const char* t : {"N", "C", "B", "K", "O", "H", "S"}) CB_typ->addItem(t);
  CB_typ->setEditText("N");
  E_nr = new QLineEdit(s1);
  E_nr->setObjectName("E_nr");
  E_Nazwa = new QLineEdit(s1);
  E_Nazwa->setObjectName("E_Nazwa");
  E_Nazwa->setMaxLength(static_cast<int>(MaxDlugoscOpisuNawierzchni));
  CB_Schodkowanie = new QCheckBox(Q("Schodkowanie"), s1);
  CB_Schodkowanie->setObjectName("CB_Schodkowanie");
  pola->addRow(Q("Typ:"), CB_typ);
  pola->addRow(Q("Numer"), E_nr);
  pola->addRow(Q("Opis (max. 100zn.)"), E_Nazwa);
  pola->addRow(CB_Schodkowanie);
  l1->addLayout(pola, 0, 1, 2, 1);
  SG_Naw = new plat::StringGrid(s1);
  SG_Naw->setObjectName("SG_Naw");
  SG_Naw->SetEditing(true);
  l1->addWidget(SG_Naw, 2, 1, 3, 1);
  L_Materialy = new QListWidget(s1);
  L_Materialy->setObjectName("L_Materialy");
  L_MaterialyOds = new QListWidget(s1);
  L_MaterialyOds->setObjectName("L_MaterialyOds");
  l1->addWidget(L_Materialy, 5, 1);
  l1->addWidget(L_MaterialyOds, 6, 1);
  auto* pn = new QHBoxLayout;
  B_NowaNaw = new QPushButton(Q("Nowa nawierzchnia"), s1);
  B_NawDoOpis = new QPushButton(Q("Naw do txt"), s1);
  B_DodajNawierzchnie = new QPushButton(Q("Dodaj (zmień) nawierzchnię"), s1);
  B_DodajNawierzchnie->setObjectName("B_DodajNawierzchnie");
  for (QPushButton* b : {B_NowaNaw, B_NawDoOpis, B_DodajNawierzchnie}) pn->addWidget(b);
  l1->addLayout(pn, 7, 0, 1, 2);
  PM_Naw = new QMenu(this);
  // An empty text in the list stands for a separator.
  for (const char* t : {"Wstaw pozycję", "Usuń pozycję", "", "Sprawdź wpisy", "", "Przesuń do góry",
                        "Przesuń do dołu", "", "Wstaw materiał", "Zmień materiał"}) {
    if (!*t) {
      PM_Naw->addSeparator();
      continue;
    }
    // The visible text is also the key that OperacjaSiatki compares, so rewording a menu item here
    // without changing it there turns off its operation. It is captured by value because each
    // action needs its own copy.
    const std::string n = t;
    PM_Naw->addAction(Q(n), [this, n] { OperacjaSiatki(n); });
  }
  SG_Naw->setContextMenuPolicy(Qt::CustomContextMenu);
  // Scroll-area widgets report the click in viewport coordinates, hence the mapping through the
  // viewport and not through the grid itself, which would shift the menu by the headers.
  connect(SG_Naw, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PM_Naw->popup(SG_Naw->viewport()->mapToGlobal(p)); });
  PM_LNaw = new QMenu(this);
  PM_LNaw->addAction(Q("Usuń nawierzchnię"), [this] { UsunNawierzchnie(); });
  PM_LNaw->addAction(Q("Usuń wszystkie nawierzchnie"), [this] { UsunWszystkieNawierzchnie(); });
  PM_LNaw->addSeparator();
  PM_LNaw->addAction(Q("Zmień typ nawierzchni"), [this] { ZmienTypNawierzchni(); });
  PM_LNaw->addAction(Q("Zmień numer nawierzchni"), [this] { ZmienNumerNawierzchni(); });
  PM_LNaw->addSeparator();
  PM_LNaw->addAction(Q("Zawartość pliku do TXT"), [this] { ZawartoscPliku(); });
  PM_LNaw->addAction(Q("Dodaj wskazaną nawierzchnię ... "), [this] { DodajWskazanaNawierzchnie(); });
  PM_LNaw->addAction(Q("Dodaj nawierzchnie z pliku ALL"), [this] { DodajNawierzchnieALL(); });
  L_Naw->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(L_Naw, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PM_LNaw->popup(L_Naw->viewport()->mapToGlobal(p)); });

  // ---- kerb page ----
  auto* s2 = new QWidget;
  PC_Typ->addTab(s2, Q("Krawężniki i obrzeża"));
  auto* l2 = new QGridLayout(s2);
  L_Kra = new QListWidget(s2);
  L_Kra->setObjectName("L_Kra");
  l2->addWidget(new QLabel(Q("Lista kawężniki, obrzeża:"), s2), 0, 0);
  l2->addWidget(L_Kra, 1, 0, 6, 1);
  auto* pk = new QFormLayout;
  CB_TypKO = new QComboBox(s2);
  CB_TypKO->setObjectName("CB_TypKO");
  for (const char* t : {"K", "O", ""}) CB_TypKO->addItem(t);
  E_nrKO = new QLineEdit("1", s2);
  E_nrKO->setObjectName("E_nrKO");
  E_NazwaKO = new QLineEdit(s2);
  E_NazwaKO->setObjectName("E_NazwaKO");
  E_NazwaKO->setMaxLength(static_cast<int>(MaxDlugoscOpisuNawierzchni));
  E_dy = new QLineEdit("18", s2);
  E_dy->setObjectName("E_dy");
  CB_KrawSciek = new QCheckBox(Q("ze ściekiem"), s2);
  CB_KrawSciek->setChecked(true);
  CB_KrawPlask = new QCheckBox(Q("na płask"), s2);
  pk->addRow(Q("Typ:"), CB_TypKO);
  pk->addRow(Q("Numer"), E_nrKO);
  pk->addRow(Q("Opis (max. 100zn.)"), E_NazwaKO);
  pk->addRow(Q("dy [cm]"), E_dy);
  pk->addRow(CB_KrawSciek);
  pk->addRow(CB_KrawPlask);
  l2->addLayout(pk, 0, 1, 2, 1);
  // A freshly constructed record supplies the starting texts of the kerb dimension boxes.
  const edytornaw::PolaKraweznika domyslne;
  const std::string* wartosci[] = {&domyslne.ks1, &domyslne.ks2, &domyslne.kh1, &domyslne.kh2,
                                   &domyslne.ph1, &domyslne.ls1, &domyslne.ls2, &domyslne.lh11,
                                   &domyslne.lh12, &domyslne.lh2, &domyslne.ss1, &domyslne.sh1,
                                   &domyslne.sph1};
  auto* panele = new QGridLayout;
  int i = 0;
  for (const char* n : kPolaKraw) {
    auto* e = new QLineEdit(Q(*wartosci[i]), s2);
    e->setObjectName(Q(std::string("E_") + n));
    E_Kraw[n] = e;
    // Four label and box pairs go in each row. The sixth name, ls1, has i = 5, which puts its
    // label in row 1, column 2 and its box in column 3.
    panele->addWidget(new QLabel(Q(std::string(n) + "="), s2), i / 4, (i % 4) * 2);
    panele->addWidget(e, i / 4, (i % 4) * 2 + 1);
    ++i;
  }
  l2->addLayout(panele, 2, 1);
  auto* pkb = new QHBoxLayout;
  B_NowyKraw = new QPushButton(Q("Nowa Kraw.(Obrzeże)"), s2);
  B_domyslny_Kra = new QPushButton(Q("Domyslne wartości"), s2);
  B_DodajKraw = new QPushButton(Q("Dodaj (zmień) Kraw.(Obrzeże)"), s2);
  B_DodajKraw->setObjectName("B_DodajKraw");
  for (QPushButton* b : {B_NowyKraw, B_domyslny_Kra, B_DodajKraw}) pkb->addWidget(b);
  l2->addLayout(pkb, 3, 1);
  PM_LKra = new QMenu(this);
  PM_LKra->addAction(Q("Usuń krawężnik"), [this] { UsunKraweznik(); });
  PM_LKra->addAction(Q("Usuń wszystkie krawężniki"), [this] { UsunWszystkieKrawezniki(); });
  L_Kra->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(L_Kra, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PM_LKra->popup(L_Kra->viewport()->mapToGlobal(p)); });

  // ---- connections ----
  connect(L_Naw, &QListWidget::itemClicked, [this] { L_NawClick(); });
  connect(L_Kra, &QListWidget::itemClicked, [this] { L_KraClick(); });
  connect(B_NowaNaw, &QPushButton::clicked, [this] { B_NowaNawClick(); });
  connect(B_DodajNawierzchnie, &QPushButton::clicked, [this] { B_DodajNawierzchnieClick(); });
  connect(B_NawDoOpis, &QPushButton::clicked, [this] { B_NawDoOpisClick(); });
  connect(B_ListaMatrialow, &QPushButton::clicked, [this] { B_ListaMatrialowClick(); });
  connect(B_Przerys, &QPushButton::clicked, [this] { Przerysuj(); });
  connect(Button1, &QPushButton::clicked, [this] { accept(); });  // asks first: see done()
  // Fires for changes made in code as well as for clicks, which is why UstawPola blocks the signal
  // while it fills the fields.
  connect(CB_Schodkowanie, &QCheckBox::toggled, [this](bool on) {
    UstawSiatke(on);
    Przerysuj();
  });
  // Emitted for typing only, not for setText, so methods that fill the number field call
  // UstawPrzyciskDodaj themselves.
  connect(E_nr, &QLineEdit::textEdited, [this] { UstawPrzyciskDodaj(); });
  connect(CB_typ, &QComboBox::currentTextChanged, [this] { UstawPrzyciskDodaj(); });
  connect(L_Materialy, &QListWidget::itemDoubleClicked, [this] {
    const int r = L_Materialy->currentRow();
    // OdswiezMaterialy fills the list in the order of Materialy, so the row is also the material's
    // index. The check covers a table that has become shorter since the list was filled.
    if (r >= 0 && r < static_cast<int>(Materialy.size())) {
      plat::StringTable t = SG_Naw->ToTable();
      edytornaw::MaterialDoPierwszegoWolnego(t, false, Materialy[static_cast<size_t>(r)]);
      SG_Naw->FromTable(t);
    }
    Przerysuj();
  });
  connect(L_MaterialyOds, &QListWidget::itemDoubleClicked, [this] {
    const int r = L_MaterialyOds->currentRow();
    if (r >= 0 && r < static_cast<int>(Materialy.size())) {
      plat::StringTable t = SG_Naw->ToTable();
      // The true sends the material to the second set of columns, the ones shown only with
      // stepping on; the other list passes false.
      edytornaw::MaterialDoPierwszegoWolnego(t, true, Materialy[static_cast<size_t>(r)]);
      SG_Naw->FromTable(t);
    }
    Przerysuj();
  });
  connect(B_NowyKraw, &QPushButton::clicked, [this] { B_NowyKrawClick(); });
  connect(B_domyslny_Kra, &QPushButton::clicked, [this] { B_domyslny_KraClick(); });
  connect(B_DodajKraw, &QPushButton::clicked, [this] { B_DodajKrawClick(); });
  // Uses clicked and not toggled, so setChecked in UstawPolaKrawZ does not come back here and
  // alter KraweznikRoboczy while a kerb is being shown.
  connect(CB_KrawSciek, &QCheckBox::clicked, [this](bool on) {
    KraweznikRoboczy.ZeSciekiem = on;
    UstawPolaKraw();
    RysujSchematKraw();
  });
  connect(PC_Typ, &QTabWidget::currentChanged, [this] { PC_TypChange(); });
  connect(m_loadNaw, &QAction::triggered, [this] { OtworzNawierzchnie(); });
  connect(m_saveNaw, &QAction::triggered, [this] { ZapiszPlikNawierzchni(); });
  connect(m_saveasNaw, &QAction::triggered, [this] { ZapiszJakoNawierzchnie(); });
  connect(m_DodajPodatawoweKra, &QAction::triggered, [this] { KraweznikiPodstawowe(); });
  connect(m_loadKra, &QAction::triggered, [this] { OtworzKrawezniki(); });
  connect(m_saveKra, &QAction::triggered, [this] { ZapiszPlikKraweznikow(); });
  connect(m_saveasKra, &QAction::triggered, [this] { ZapiszJakoKrawezniki(); });
  connect(powieksz, &QAction::triggered, [this] {
    schemat_.Skala *= 1.2;
    Przerysuj();
  });
  connect(pomniejsz, &QAction::triggered, [this] {
    schemat_.Skala /= 1.2;
    Przerysuj();
  });

  // The second argument carries the suggested answer in and the typed one out. After a cancel it
  // keeps the suggestion, so callers must go by the returned flag.
  Wprowadz = [this](const std::string& pytanie, std::string& odp) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, Q("Tarvo2"), Q(pytanie), QLineEdit::Normal,
                                            Q(odp), &ok);
    if (ok) odp = S(t);
    return ok;
  };
  fNawMat = new TfNawMat(this);
  fWstawMat = new TFWstawMat(this);
  // Returns -2 when the choice was abandoned and -1, Qt's value for no current row, when it was
  // confirmed with nothing selected. OperacjaSiatki treats the two differently.
  WybierzMaterial = [this] {
    const int r = fWstawMat->exec();
    if (!plat::IsYes(r)) return -2;
    return static_cast<int32_t>(fWstawMat->L_Mat->currentRow());
  };
  connect(B_Materialy, &QPushButton::clicked, [this] {
    fNawMat->exec();
    // Both material lists are refilled as soon as the materials dialog closes, since their rows
    // are used as indexes into Materialy.
    OdswiezMaterialy();
  });

  // creation
  plat::StringTable t;
  edytornaw::UstawSiatke(t);
  SG_Naw->FromTable(t);
  UstawSiatke(false);
  obraz_ = std::make_unique<plat::QtImageCanvas>(Schemat->minimumWidth(), Schemat->minimumHeight());
  // A borrowed pointer: obraz_ owns the canvas and must stay alive as long as schemat_ draws on
  // it.
  schemat_.Plotno = obraz_.get();
  schemat_.Rozmiar(obraz_->Width(), obraz_->Height());
  schemat_.Domyslne();
  schemat_.Wyczysc();
  PokazSchemat();
  naw::WyczyscNawierzchnie(NawierzchniaRobocza);
  OdswiezListeKraweznikow();
  OdswiezListeNawierzchni();
}

TfNaw::~TfNaw() = default;

// ---- fields ----

edytornaw::PolaNawierzchni TfNaw::Pola() {
  edytornaw::PolaNawierzchni p;
  p.Typ = S(CB_typ->currentText());
  p.Nr = S(E_nr->text());
  p.Nazwa = S(E_Nazwa->text());
  p.Schodkowanie = CB_Schodkowanie->isChecked();
  return p;
}

// Fills the fields without starting a redraw. The toggled handler would call Przerysuj, which
// reads the form back while it is being filled, so the signal is blocked and the column layout,
// which the handler would also have set, is applied explicitly at the end.
void TfNaw::UstawPola(const edytornaw::PolaNawierzchni& p) {
  CB_typ->setEditText(Q(p.Typ));
  E_nr->setText(Q(p.Nr));
  E_Nazwa->setText(Q(p.Nazwa));
  if (CB_Schodkowanie->isChecked() != p.Schodkowanie) {
    const QSignalBlocker b(CB_Schodkowanie);
    CB_Schodkowanie->setChecked(p.Schodkowanie);
  }
  UstawSiatke(p.Schodkowanie);
}

edytornaw::PolaKraweznika TfNaw::PolaKraw() {
  edytornaw::PolaKraweznika p;
  p.Typ = S(CB_TypKO->currentText());
  p.Nr = S(E_nrKO->text());
  p.Nazwa = S(E_NazwaKO->text());
  p.dy = S(E_dy->text());
  p.Sciek = CB_KrawSciek->isChecked();
  p.Plask = CB_KrawPlask->isChecked();
  // Same order as kPolaKraw; the loop below relies on the position alone.
  std::string* d[] = {&p.ks1, &p.ks2, &p.kh1, &p.kh2, &p.ph1, &p.ls1, &p.ls2,
                      &p.lh11, &p.lh12, &p.lh2, &p.ss1, &p.sh1, &p.sph1};
  int i = 0;
  for (const char* n : kPolaKraw) *d[i++] = S(E_Kraw[n]->text());
  return p;
}

// Changes only the widgets and leaves KraweznikRoboczy alone. The type box is not editable, so a
// type missing from its list leaves the previous selection in place.
void TfNaw::UstawPolaKrawZ(const edytornaw::PolaKraweznika& p) {
  CB_TypKO->setCurrentText(Q(p.Typ));
  E_nrKO->setText(Q(p.Nr));
  E_NazwaKO->setText(Q(p.Nazwa));
  E_dy->setText(Q(p.dy));
  CB_KrawSciek->setChecked(p.Sciek);
  CB_KrawPlask->setChecked(p.Plask);
  const std::string* d[] = {&p.ks1, &p.ks2, &p.kh1, &p.kh2, &p.ph1, &p.ls1, &p.ls2,
                            &p.lh11, &p.lh12, &p.lh2, &p.ss1, &p.sh1, &p.sph1};
  int i = 0;
  for (const char* n : kPolaKraw) E_Kraw[n]->setText(Q(*d[i++]));
}

// ---- operations ----

void TfNaw::Status(const std::string& s) { sBar->setText(Q(s)); }
void TfNaw::PokazNiezapisany(bool tak) { ST_PlikNieZapisany->setVisible(tak); }

void TfNaw::ProjektZastapiony() {
  // a pavement or kerb typed and not added belonged to the catalogue of the project before;
  // "Dodaj" must not put it into this one, nor "Zapisz" this catalogue into its library file
  B_NowaNawClick();
  B_NowyKrawClick();
  // This holds a copy of a kerb from the earlier catalogue, which B_DodajKrawClick would otherwise
  // still hand over as the kerb on display.
  krawPokazany_.reset();
  Status("");
  PokazNiezapisany(false);
  // Puts the current library path of the page back into the title, from which saving takes its
  // target.
  PC_TypChange();
}

void TfNaw::CzytajSiatke() {
  edytornaw::PolaNawierzchni p = Pola();
  edytornaw::CzytajSiatke(SG_Naw->ToTable(), p);
  // Of the text fields only the type is written back after the grid has been read.
  CB_typ->setEditText(Q(p.Typ));
}

// The reverse of CzytajSiatke: it puts NawierzchniaRobocza into the grid and the fields. The
// current table is the starting point, so PokazNawierzchnie works on a copy of what the grid holds
// now.
void TfNaw::PokazNawierzchnie() {
  plat::StringTable t = SG_Naw->ToTable();
  edytornaw::PolaNawierzchni p;
  edytornaw::PokazNawierzchnie(NawierzchniaRobocza, t, p);
  SG_Naw->FromTable(t);
  UstawPola(p);
  UstawPrzyciskDodaj();
}

void TfNaw::OdswiezListeNawierzchni() {
  L_Naw->clear();
  for (const auto& l : edytornaw::ListaNawierzchni()) L_Naw->addItem(Q(l));
}

void TfNaw::OdswiezListeKraweznikow() {
  L_Kra->clear();
  for (const auto& l : edytornaw::ListaKraweznikow()) L_Kra->addItem(Q(l));
}

// Both lists take the rows of Materialy in the same order and without gaps; the double-click
// handlers depend on that.
void TfNaw::OdswiezMaterialy() {
  L_Materialy->clear();
  L_MaterialyOds->clear();
  for (const DaneMaterialu& m : Materialy) {
    L_Materialy->addItem(Q(nawmat::LiniaListy(m)));
    L_MaterialyOds->addItem(Q(nawmat::LiniaListy(m)));
  }
}

void TfNaw::UstawSiatke(bool schodkowanie) {
  // The first set of widths is the plain layout and the second the stepped one. The zero widths
  // belong to the four columns hidden just below, and the header's length is read only after the
  // hiding, so that it covers just the visible ones.
  const int w[2][7] = {{20, 355, 30, 0, 0, 0, 0}, {18, 133, 30, 30, 30, 133, 30}};
  for (int c = 0; c < 7; ++c) SG_Naw->SetColWidths(c, w[schodkowanie ? 1 : 0][c]);
  for (int c = 3; c < 7; ++c) SG_Naw->setColumnHidden(c, !schodkowanie);
  // Every shown column in sight (the header's length counts the columns as the style sizes
  // them): the thickness column must never sit beyond the grid's right edge, where a pavement
  // would be typed without its thicknesses.
  SG_Naw->setMinimumWidth(SG_Naw->horizontalHeader()->length() + 2 * SG_Naw->frameWidth() +
                          SG_Naw->verticalScrollBar()->sizeHint().width() + 2);
  L_MaterialyOds->setVisible(schodkowanie);
}

void TfNaw::UstawPrzyciskDodaj() {
  B_DodajNawierzchnie->setText(Q(edytornaw::NapisPrzyciskuDodaj(Pola())));
}

// Goes by KraweznikRoboczy and not by the type box, so the working kerb must be set first. Type K
// with a gutter shows every box; K without one hides ss1, sh1, sph1 and lh11; any other type shows
// lh11 but hides ks2, kh2 and the three gutter boxes.
void TfNaw::UstawPolaKraw() {
  const bool k = KraweznikRoboczy.Typ == 'K';
  for (const char* n : {"ks2", "kh2"}) E_Kraw[n]->setVisible(k);
  CB_KrawPlask->setVisible(k);
  CB_KrawSciek->setVisible(k);
  const bool sciek = k && KraweznikRoboczy.ZeSciekiem;
  for (const char* n : {"ss1", "sh1", "sph1"}) E_Kraw[n]->setVisible(sciek);
  E_Kraw["lh11"]->setVisible(!k || sciek);
}

// The label keeps its own pixmap made from the image, so whatever is drawn on the canvas stays
// invisible until this runs.
void TfNaw::PokazSchemat() { Schemat->setPixmap(QPixmap::fromImage(obraz_->Image())); }

void TfNaw::RysujSchematNawierzchni() {
  // The namespace prefix is needed: without it the name would find this member function, which
  // hides the free function of the same name.
  tarvo2::RysujSchematNawierzchni(schemat_, NawierzchniaRobocza);
  PokazSchemat();
}

void TfNaw::RysujSchematKraw() {
  tarvo2::RysujSchematKraw(schemat_, KraweznikRoboczy);
  PokazSchemat();
}

// Rereads the form of the current page before drawing, so the picture shows what is typed and not
// what the catalogue holds.
void TfNaw::Przerysuj() {
  if (PC_Typ->currentIndex() != 0) {
    edytornaw::CzytajKraweznik(PolaKraw());
    RysujSchematKraw();
    return;
  }
  CzytajSiatke();
  plat::StringTable t = SG_Naw->ToTable();
  // The check works on a copy of the grid that is written back whatever the result. When it fails,
  // its lines of text take the place of the scheme in the picture.
  const edytornaw::WynikSiatki w = edytornaw::SprawdzSiatke(t, CB_Schodkowanie->isChecked());
  SG_Naw->FromTable(t);
  if (w.Ok) {
    RysujSchematNawierzchni();
  } else {
    schemat_.TekstOpisu(w.Linie);
    PokazSchemat();
  }
}

// ---- pavement page ----

void TfNaw::L_NawClick() {
  const int i = L_Naw->currentRow();
  if (i < 0 || i >= static_cast<int>(KatalogNawierzchni.size())) return;
  // The row is the index in the catalogue because the list is refilled after changes. The entry is
  // copied, so edits do not reach the catalogue until the add button is used.
  NawierzchniaRobocza = KatalogNawierzchni[static_cast<size_t>(i)];
  PokazNawierzchnie();
  RysujSchematNawierzchni();
}

// Empties the form and the working pavement but leaves the catalogue untouched. Both must be
// cleared, since the scheme is drawn from the working pavement and not from the grid.
void TfNaw::B_NowaNawClick() {
  plat::StringTable t = SG_Naw->ToTable();
  edytornaw::PolaNawierzchni p = Pola();
  edytornaw::WyczyscSiatke(t, p);
  SG_Naw->FromTable(t);
  UstawPola(p);
  naw::WyczyscNawierzchnie(NawierzchniaRobocza);
  RysujSchematNawierzchni();
  UstawPrzyciskDodaj();
}

void TfNaw::B_DodajNawierzchnieClick() {
  // Kept for the comparison below: adding a pavement that leaves the catalogue equal to this copy
  // does not raise the unsaved mark.
  const std::vector<DaneNawierzchni> przed = KatalogNawierzchni;
  edytornaw::PolaNawierzchni p = Pola();
  std::string status, uwaga;
  plat::StringTable t = SG_Naw->ToTable();
  // A returned text is an error and ends the method with the grid as typed. The remark in uwaga is
  // different: it is shown, but the pavement has been accepted.
  const std::string b = edytornaw::DodajZSiatki(t, p, status, uwaga);
  if (!b.empty()) {
    Komunikat(b);
    return;
  }
  SG_Naw->FromTable(t);  // the names as the catalogue keeps them
  if (!uwaga.empty()) Komunikat(uwaga);
  Przerysuj();
  Status(status);
  if (!naw::TakieSameNawierzchnie(przed, KatalogNawierzchni)) PokazNiezapisany(true);
  OdswiezListeNawierzchni();
  UstawPrzyciskDodaj();
}

// Uses NawierzchniaRobocza as it goes along, so afterwards it holds the last pavement of the
// catalogue and no longer the one in the form.
void TfNaw::OpisWszystkichNawierzchni() {
  std::vector<std::string> l;
  for (const DaneNawierzchni& n : KatalogNawierzchni) {
    NawierzchniaRobocza = n;
    const auto o = edytornaw::OpisNawierzchni(n);
    l.insert(l.end(), o.begin(), o.end());
  }
  if (Raport) Raport(l);
}

plat::Bitmap TfNaw::ObrazSchematu() const { return obraz_->ToBitmap(); }

void TfNaw::B_NawDoOpisClick() {
  OpisWszystkichNawierzchni();
  // Brings the working pavement back in line with the form after the loop over the catalogue has
  // overwritten it.
  CzytajSiatke();
}

void TfNaw::B_ListaMatrialowClick() {
  if (Raport) Raport(edytornaw::ListaMaterialow());
}

// Each operation changes a copy of the grid. If it returns an error text, the copy is dropped and
// the grid stays as it was; otherwise the copy is written back and the scheme redrawn.
void TfNaw::OperacjaSiatki(const std::string& n) {
  plat::StringTable t = SG_Naw->ToTable();
  std::string blad;
  if (n == "Wstaw pozycję") blad = edytornaw::WstawPozycje(t);
  else if (n == "Usuń pozycję") edytornaw::UsunPozycje(t);
  else if (n == "Przesuń do góry") edytornaw::PrzesunWGore(t);
  else if (n == "Przesuń do dołu") edytornaw::PrzesunWDol(t);
  else if (n == "Sprawdź wpisy") {
    // A check on request ends here in both cases: success is only reported in the status line, and
    // the picture changes only when there are errors to show.
    const edytornaw::WynikSiatki w = edytornaw::SprawdzSiatke(t, CB_Schodkowanie->isChecked());
    SG_Naw->FromTable(t);
    if (w.Ok) {
      Status("Opis warstw nawierzchni - Ok");
    } else {
      schemat_.TekstOpisu(w.Linie);
      PokazSchemat();
    }
    return;
  } else if (n == "Wstaw materiał" || n == "Zmień materiał") {
    // An unset chooser counts as a cancelled one.
    const int32_t m = WybierzMaterial ? WybierzMaterial() : -2;
    if (m == -2) {
      if (n == "Zmień materiał") Komunikat("REZYGNACJA");
      return;
    }
    // Catches -1, a confirmed dialog with no row selected, as well as an index past the end of the
    // table.
    if (m < 0 || m >= static_cast<int32_t>(Materialy.size())) {
      Komunikat("Nie wskazano materiału ");
      return;
    }
    if (n == "Wstaw materiał") blad = edytornaw::WstawMaterial(t, Materialy[static_cast<size_t>(m)]);
    else edytornaw::ZmienMaterial(t, Materialy[static_cast<size_t>(m)]);
  }
  if (!blad.empty()) {
    Komunikat(blad);
    return;
  }
  SG_Naw->FromTable(t);
  Przerysuj();
}

void TfNaw::UsunNawierzchnie() {
  const int i = L_Naw->currentRow();
  if (i < 0) {
    Komunikat("Nie wskazano nawierzchni do usunięcia.");
    return;
  }
  Status(naw::UsunNawierzchnie(i));
  // Later pavements move up by one index, so the list must be refilled before a row can be used
  // again.
  OdswiezListeNawierzchni();
  ProjektZmieniony = 1;
}

void TfNaw::UsunWszystkieNawierzchnie() {
  if (KatalogNawierzchni.empty()) return;
  if (!plat::IsYes(plat::Questions().AskYesNoCancel("Potwierdź usunięcie wszystkich nawierzchni.", "")))
    return;
  // The offer to save comes before the clearing because saving writes the catalogue as it stands;
  // afterwards there would be nothing left to write. Cancel at this point leaves everything in
  // place.
  if (ST_PlikNieZapisany->isVisible()) {
    const int r = plat::Questions().AskYesNoCancel("Plik nawierzchni niezapisany. Zapisać?", "");
    if (r == plat::mrCancel) return;
    if (plat::IsYes(r)) ZapiszPlikNawierzchni();
  }
  edytornaw::WyczyscKatalogNawierzchni();
  plat::StringTable t = SG_Naw->ToTable();
  edytornaw::PolaNawierzchni p = Pola();
  edytornaw::WyczyscSiatke(t, p);
  SG_Naw->FromTable(t);
  UstawPola(p);
  OdswiezListeNawierzchni();
  UstawPrzyciskDodaj();
  Status("");
  setWindowTitle("..");
  nawmat::RodzajeStandardowe();
  schemat_.Wyczysc();
  PokazSchemat();
}

void TfNaw::ZmienTypNawierzchni() {
  const int i = L_Naw->currentRow();
  if (i < 0) {
    Komunikat("Nie wskazano nawierzchni do zmiany.");
    return;
  }
  std::string odp(1, KatalogNawierzchni[static_cast<size_t>(i)].Typ);
  // A missing input hook counts as a cancel. The flag is passed on inverted, so
  // ZmienTypNawierzchni provides the status text for a cancelled question too.
  const bool ok = Wprowadz && Wprowadz(edytornaw::PytanieTypu(i), odp);
  Status(edytornaw::ZmienTypNawierzchni(i, odp, !ok));
  OdswiezListeNawierzchni();
  ProjektZmieniony = 1;
}

void TfNaw::ZmienNumerNawierzchni() {
  const int i = L_Naw->currentRow();
  if (i < 0) {
    Komunikat("Nie wskazano nawierzchni do zmiany.");
    return;
  }
  // The current number is offered as the suggested answer.
  std::string odp = txt::IntToStr(KatalogNawierzchni[static_cast<size_t>(i)].Numer);
  const bool ok = Wprowadz && Wprowadz(edytornaw::PytanieNumeru(i), odp);
  Status(edytornaw::ZmienNumerNawierzchni(i, odp, !ok));
  OdswiezListeNawierzchni();
  ProjektZmieniony = 1;
}

// ---- kerb page ----

void TfNaw::L_KraClick() {
  const int i = L_Kra->currentRow();
  if (i < 0 || i >= static_cast<int>(KatalogKraweznikow.size())) return;
  KraweznikRoboczy = KatalogKraweznikow[static_cast<size_t>(i)];
  edytornaw::PolaKraweznika p = PolaKraw();
  edytornaw::PokazKraweznik(KraweznikRoboczy, p);
  UstawPolaKrawZ(p);
  // Has to follow the assignment of KraweznikRoboczy, from which it decides what to show.
  UstawPolaKraw();
  // Remembers the kerb together with the texts read back from the widgets, not those sent to them,
  // so a later comparison sees exactly what the boxes hold. DodajKrawZPol receives it when the
  // kerb is added.
  krawPokazany_ = edytornaw::PokazanyKraweznik{KraweznikRoboczy, PolaKraw()};
  RysujSchematKraw();
}

// Clears only the boxes; KraweznikRoboczy keeps its last contents until the next read of the form.
void TfNaw::B_NowyKrawClick() {
  edytornaw::PolaKraweznika p = PolaKraw();
  edytornaw::WyczyscPolaKraw(p);
  UstawPolaKrawZ(p);
}

// The type and the two check boxes are copied into the working kerb first, because the defaults
// are filled into that record. The number and the description are then taken from the earlier
// fields, so they survive the reset of the dimensions.
void TfNaw::B_domyslny_KraClick() {
  const edytornaw::PolaKraweznika p0 = PolaKraw();
  DaneKraweznika& k = KraweznikRoboczy;
  k.Typ = p0.Typ.empty() ? ' ' : p0.Typ[0];
  k.NaPlask = p0.Plask;
  k.ZeSciekiem = p0.Sciek;
  edytornaw::DomyslnyKraweznik(k);
  edytornaw::PolaKraweznika p = p0;
  edytornaw::PokazKraweznik(k, p);
  p.Nr = p0.Nr;
  p.Nazwa = p0.Nazwa;
  UstawPolaKrawZ(p);
  Przerysuj();
}

void TfNaw::B_DodajKrawClick() {
  const std::vector<DaneKraweznika> przed = KatalogKraweznikow;
  std::string status;
  const std::string b =
      edytornaw::DodajKrawZPol(PolaKraw(), status, krawPokazany_ ? &*krawPokazany_ : nullptr);
  if (!b.empty()) {
    Komunikat(b);
    return;
  }
  Status(status);
  if (!naw::TakieSameKrawezniki(przed, KatalogKraweznikow)) PokazNiezapisany(true);
  RysujSchematKraw();
  OdswiezListeKraweznikow();
}

void TfNaw::UsunKraweznik() {
  const int i = L_Kra->currentRow();
  if (i < 0) {
    Komunikat("Nie wskazano krawężnika do usunięcia.");
    return;
  }
  if (i < static_cast<int>(KatalogKraweznikow.size())) {
    const DaneKraweznika& k = KatalogKraweznikow[static_cast<size_t>(i)];
    // The text is built before the erase because k refers to the element itself, and after the
    // erase the reference is no longer valid.
    Status("Usunięto krawężnik   " + std::string(1, k.Typ) + txt::IntToStr(k.Numer) + "  " +
           k.Opis + " .");
    KatalogKraweznikow.erase(KatalogKraweznikow.begin() + i);
    // The separate counter must follow the size of the vector after each removal.
    IloscKraweznikow = static_cast<int32_t>(KatalogKraweznikow.size());
  } else {
    Status("Nie ma krawężnika tym numerze (nr=" + txt::IntToStr(i) + ").");
  }
  OdswiezListeKraweznikow();
  ProjektZmieniony = 1;
}

void TfNaw::UsunWszystkieKrawezniki() {
  if (KatalogKraweznikow.empty()) return;
  if (!plat::IsYes(plat::Questions().AskYesNoCancel("Potwierdź usunięcie wszystkich krawężników.", "")))
    return;
  if (ST_PlikNieZapisany->isVisible()) {
    const int r = plat::Questions().AskYesNoCancel("Plik nawierzchni niezapisany. Zapisać?", "");
    if (r == plat::mrCancel) return;
    if (plat::IsYes(r)) ZapiszPlikKraweznikow();
  }
  edytornaw::UsunWszystkieKrawezniki();
  plat::StringTable t = SG_Naw->ToTable();
  edytornaw::PolaNawierzchni p = Pola();
  edytornaw::WyczyscSiatke(t, p);
  SG_Naw->FromTable(t);
  UstawPola(p);
  OdswiezListeKraweznikow();
  schemat_.Wyczysc();
  PokazSchemat();
}

void TfNaw::KraweznikiPodstawowe() {
  const std::string b = edytornaw::DodajKraweznikiPodstawowe();
  if (!b.empty()) Komunikat(b);
  OdswiezListeKraweznikow();
}

// ---- library files ----

bool TfNaw::PlikDoOdczytu(bool kra, std::string& plik) {
  plat::FileRequest r;
  r.defaultExt = kra ? "kra" : "naw";
  r.filter = kra ? kFiltrKraOtworz : kFiltrNaw;
  // The title normally holds the path of the open library, so the dialog starts from the folder
  // that FolderDialogu derives from it.
  r.initialDir = FolderDialogu(S(windowTitle()));
  return plat::Questions().AskOpenFile(r, plik);
}

void TfNaw::OtworzNawierzchnie() {
  // Asked before a file is chosen, because loading replaces the catalogue. This question has no
  // cancel: "no" goes on to the file dialog, where the opening can still be abandoned.
  if (ST_PlikNieZapisany->isVisible() &&
      plat::IsYes(plat::Questions().AskYesNo("Plik niezapisany. Zapisać?", "")))
    ZapiszPlikNawierzchni();
  std::string plik, kom;
  if (!PlikDoOdczytu(false, plik)) return;
  // the file is read whole first: a file refused leaves the catalogue as it was
  if (!projekt::OtworzBibliotekeNaw(plik, kom)) {
    Komunikat(kom);
    return;
  }
  // From here on the plain save command writes to this file.
  setWindowTitle(Q(plik));
  OdswiezListeNawierzchni();
  PokazNawierzchnie();
  RysujSchematNawierzchni();
  OdswiezMaterialy();
  PokazNiezapisany(false);
}

void TfNaw::OtworzKrawezniki() {
  if (ST_PlikNieZapisany->isVisible() &&
      plat::IsYes(plat::Questions().AskYesNo("Plik niezapisany. Zapisać?", "")))
    ZapiszPlikKraweznikow();
  std::string plik, kom;
  if (!PlikDoOdczytu(true, plik)) return;
  if (!projekt::WczytajBibliotekeKraw(plik, kom)) {
    Komunikat(kom);
    return;
  }
  setWindowTitle(Q(plik));
  OdswiezListeKraweznikow();
  PokazNiezapisany(false);
}

void TfNaw::ZapiszPlikNawierzchni() { ZapiszPlikBiblioteki(false); }

void TfNaw::ZapiszPlikKraweznikow() { ZapiszPlikBiblioteki(true); }

void TfNaw::ZapiszJakoNawierzchnie() { ZapiszJakoBiblioteke(false); }

void TfNaw::ZapiszJakoKrawezniki() { ZapiszJakoBiblioteke(true); }

namespace {

// What the pavement and the kerb library files differ in when saved.
struct BibliotekaDoZapisu {
  const char* rozszerzenie;
  const char* filtr;
  bool (*zapisz)(const std::string& plik, std::string& kom);
  std::string* plik;  // the file the library was last saved as
};

// Supplies the parts that differ, so one save routine serves both libraries. The last member
// points at the global path itself, so storing through it changes PlikKraweznikow or
// PlikNawierzchni.
BibliotekaDoZapisu Biblioteka(bool kra) {
  if (kra) return {"kra", kFiltrKraZapisz, projekt::ZapiszBibliotekeKraw, &PlikKraweznikow};
  return {"naw", kFiltrNaw, projekt::ZapiszBibliotekeNaw, &PlikNawierzchni};
}

}  // namespace

// Takes the title as the target. An existing file is overwritten without a question; with an empty
// title or a file that is gone, the user is asked for a name instead.
void TfNaw::ZapiszPlikBiblioteki(bool kra) {
  const std::string plik = S(windowTitle());
  std::string kom;
  if (!plik.empty() && files::PlikIstnieje(plik)) {
    if (Biblioteka(kra).zapisz(plik, kom)) PokazNiezapisany(false);
    else Komunikat(kom);
  } else {
    ZapiszJakoBiblioteke(kra);
  }
}

void TfNaw::ZapiszJakoBiblioteke(bool kra) {
  const BibliotekaDoZapisu b = Biblioteka(kra);
  plat::FileRequest r;
  r.defaultExt = b.rozszerzenie;
  r.filter = b.filtr;
  r.initialDir = FolderDialogu(S(windowTitle()));
  std::string plik, kom;
  if (!plat::Questions().AskSaveFile(r, plik)) return;
  if (files::PlikIstnieje(plik) &&
      !plat::IsYes(plat::Questions().AskYesNo("Plik : " + plik + " istanieje. NADPISAĆ?", "")))
    return;
  // The stored path, the title and the unsaved mark change only after a successful write. A
  // failure therefore leaves the former file as the target of the next save.
  if (!b.zapisz(plik, kom)) {
    Komunikat(kom);
    return;
  }
  *b.plik = plik;
  PokazNiezapisany(false);
  Status(" Zapisano jako   ...  " + plik);
  setWindowTitle(Q(plik));
}

void TfNaw::ZawartoscPliku() {
  std::string plik, kom;
  if (!PlikDoOdczytu(false, plik)) return;
  std::vector<std::string> l;
  if (!projekt::ZawartoscBiblioteki(plik, l, kom)) {
    Komunikat(kom);
    return;
  }
  if (Raport) Raport(l);
}

void TfNaw::DodajWskazanaNawierzchnie() {
  std::string plik, kom;
  if (!PlikDoOdczytu(false, plik)) return;
  std::vector<std::string> l;
  if (!projekt::ZawartoscBiblioteki(plik, l, kom)) {
    Komunikat(kom);
    return;
  }
  // The contents are reported first, so the user can see which designations the file offers before
  // being asked for one.
  if (Raport) Raport(l);
  std::string odp;
  if (!Wprowadz || !Wprowadz("Wprowadź oznaczenie nawierzchni do wczytania (np. N1).", odp)) return;
  // The first character is the type and the rest the number: "N12" gives 'N' and 12. An answer
  // that is too short or has no valid number ends the operation without a message.
  if (odp.size() < 2) return;
  int32_t nr = 0;
  if (!txt::TryStrToInt(odp.substr(1), nr)) return;
  if (!projekt::WczytajNawierzchnieNr(plik, odp[0], nr, kom)) {
    Komunikat(kom);
    return;
  }
  OdswiezListeNawierzchni();
  PokazNawierzchnie();
  projekt::WczytajMaterialyNawierzchni(plik, kom);
  OdswiezMaterialy();
  RysujSchematNawierzchni();
  PokazNiezapisany(true);
}

void TfNaw::DodajNawierzchnieALL() {
  std::string plik, kom;
  if (!PlikDoOdczytu(false, plik)) return;
  if (!projekt::WczytajBibliotekeNaw(plik, true, kom)) Komunikat(kom);
  OdswiezListeNawierzchni();
}

void TfNaw::PC_TypChange() {
  const bool naw = PC_Typ->currentIndex() == 0;
  // More than decoration: ZapiszPlikBiblioteki reads the title, so a page left with the other
  // page's path would write its library into the wrong file.
  setWindowTitle(Q(naw ? PlikNawierzchni : PlikKraweznikow));
  for (QAction* a : {m_loadNaw, m_saveNaw, m_saveasNaw}) a->setEnabled(naw);
  for (QAction* a : {m_DodajPodatawoweKra, m_loadKra, m_saveKra, m_saveasKra}) a->setEnabled(!naw);
}

// ---- window ----

bool TfNaw::ZapytajONiezapisanym() {
  // Tests isHidden and not isVisible, because the latter is also false whenever the window itself
  // is not on screen. Returning true means that the window may close.
  if (ST_PlikNieZapisany->isHidden()) return true;
  const int odp = plat::Questions().AskYesNoCancel("Plik nawierzchni niezapisany. Zapisać?", "");
  if (odp == plat::mrCancel) return false;
  if (plat::IsYes(odp)) {
    // The page in front decides which library is written.
    if (PC_Typ->currentIndex() == 0) ZapiszPlikNawierzchni();
    else ZapiszPlikKraweznikow();
    return ST_PlikNieZapisany->isHidden();  // not when the save was cancelled or failed
  }
  return true;
}

void TfNaw::done(int r) {
  // Leaving the window (Zamknij, Esc, the window's close box) with a catalogue changed since it
  // was last opened or saved: save it, leave it unsaved, or stay in the window.
  if (!ZapytajONiezapisanym()) return;
  QDialog::done(r);
}

// The catalogues and materials are shared data that can change while the window is closed, so the
// lists are refilled at each showing, before their rows serve as indexes again.
void TfNaw::showEvent(QShowEvent* e) {
  Status("");
  OdswiezListeKraweznikow();
  OdswiezListeNawierzchni();
  OdswiezMaterialy();
  QDialog::showEvent(e);
}

void TfNaw::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Guards against a resize that arrives before the constructor has created the canvas.
  if (!obraz_) return;
  const int w = std::max(Schemat->width(), 50), h = std::max(Schemat->height(), 50);
  if (w == obraz_->Width() && h == obraz_->Height()) return;
  // Canvas and scheme must be given the same size. Nothing is drawn here, so the label keeps its
  // old picture until the next redraw.
  obraz_->SetSize(w, h);
  schemat_.Rozmiar(w, h);
  schemat_.Domyslne();
}

void TfNaw::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F4) {
    Przerysuj();
    return;
  }
  // The other keys must reach the base class, or Esc would no longer close the dialog.
  QDialog::keyPressEvent(e);
}

}  // namespace tarvo2
