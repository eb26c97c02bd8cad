/*
 * Runs a dialog that edits one cross-section at a time by one of three methods, half-sections,
 * surface tables or normal halves, with a tab for each. The constructor builds the widgets and
 * wires them to short handlers, which pass field text and the global index NrBiezacegoPP to the
 * pproj functions, refresh the widgets from the result and usually ask for a redraw. The sections
 * (TabelaPP) and the method switches (wlPP) are globals shared with the rest of the program.
 * WczytajPolowki has to fill the lists before PokazPolowki can select in them. Surface work goes
 * through optional callbacks, tested before each call.
 */
#include "tarvo2/sections/ui/pproj_forma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/pproj_edytor.h"
#include "tarvo2/sections/pproj_polowki.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {
// The view need not end in a zero byte, so its length is passed along. Text is UTF-8 on the
// std::string side, and S is the way back.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Refilling drops the selection as well, so a caller has to select the section's half again
// afterwards; WczytajPolowki does it through PokazPolowki.
void Wypelnij(QListWidget* l, const std::vector<std::string>& pozycje) {
  l->clear();
  for (const std::string& s : pozycje) l->addItem(Q(s));
}
// A new item list keeps the typed text of an editable box: filling the list chooses nothing.
void Wypelnij(QComboBox* c, const std::vector<std::string>& pozycje) {
  // Read before clear(), because clearing empties the edit text and the first item added to an
  // empty box becomes current. Change signals still fire while the box is filled, so boxes whose
  // text is written into a section need a QSignalBlocker around this call.
  const QString tekst = c->currentText();
  c->clear();
  for (const std::string& s : pozycje) c->addItem(Q(s));
  if (c->isEditable()) c->setEditText(tekst);
}
// A label naming a half: as wide as a name of about 30 characters (its list beneath as well); a
// longer one shows as much as the page's width lets it, and never widens the window past the screen.
void NazwaBezPoszerzania(QLabel* l) {
  // Ignored takes the text's own width out of the layout, which leaves the minimum set next as the
  // lower bound.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 30);
}
// Selects every item that is the name as a section holds it (cut; the last one stays current).
void Zaznacz(QListWidget* l, const std::string& nazwa) {
  l->clearSelection();
  // The current row outlives clearSelection(), so it is reset on its own. An empty name then
  // leaves the list with nothing selected. The lists insert a half on itemClicked, which selecting
  // from code does not raise, so showing a section never changes it.
  l->setCurrentRow(-1, QItemSelectionModel::Clear);
  if (nazwa.empty()) return;
  for (int i = 0; i < l->count(); ++i)
    if (txt::TaSamaNazwaPoCieciu(nazwa, S(l->item(i)->text()), MaxDlugoscNazwyPolowki)) l->setCurrentRow(i);
}
// Without a redraw port this does nothing, so handlers may call it unconditionally.
void Redraw() {
  if (PortyPP().PrzerysujPP) PortyPP().PrzerysujPP();
}
// Gives null when the index is negative or past the end, for example index 0 with an empty table.
// The pointer leads into TabelaPP itself: a write through it changes the section, and it should
// not be kept across a change of the table.
DanePrzekroju* Biezacy() {
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size())) return nullptr;
  return &TabelaPP[static_cast<size_t>(NrBiezacegoPP)];
}
}  // namespace

// The half editor may be null and is not owned; each use tests it. Widgets created without a
// parent get one when their page's layout or the tab widget takes them in, so Qt deletes them with
// the dialog. No section data is loaded here: that waits for FormShow.
TfPProj::TfPProj(TfPPolowki* polowki, QWidget* parent) : QDialog(parent), polowki_(polowki) {
  setObjectName("fPProj");
  resize(1018, 338);
  auto* glowny = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  auto przycisk = [this](const char* tekst, QBoxLayout* l) {
    auto* b = new QPushButton(Q(tekst), this);
    // Buttons inside a QDialog are auto-default, so without this Enter typed in a field could
    // press one of these.
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
  };
  BB_Prev = przycisk("Poprzedni", gora);
  CB_Pik = new QComboBox(this);
  CB_Pik->setEditable(true);
  gora->addWidget(CB_Pik);
  BB_Next = przycisk("Następny", gora);
  CB_Filtry = new QCheckBox(Q("filtry"), this);
  gora->addWidget(CB_Filtry);
  CB_Pocz_LPol = new QCheckBox(Q("pocz."), this);
  gora->addWidget(CB_Pocz_LPol);
  CB_Filtr_LPol = new QComboBox(this);
  CB_Filtr_LPol->setEditable(true);
  gora->addWidget(CB_Filtr_LPol);
  CB_Pocz_PPol = new QCheckBox(Q("pocz."), this);
  gora->addWidget(CB_Pocz_PPol);
  CB_Filtr_PPol = new QComboBox(this);
  CB_Filtr_PPol->setEditable(true);
  gora->addWidget(CB_Filtr_PPol);
  B_Filtruj = przycisk("Filtruj", gora);
  B_DefPolowek = przycisk("Def. połówek", gora);
  B_WczytajPlikPolowek = przycisk("Wczytaj plik poł.", gora);
  B_PrzerysPOW = przycisk("Przerys", gora);
  B_PrzerysPOW->setToolTip(Q("Sprawdzenie oraz przerysowanie przekroju"));
  B_Zamknij = przycisk("Zamknij", gora);
  glowny->addLayout(gora);
  // The filter fields start hidden, in step with the unticked filter box; CB_FiltryClick shows and
  // hides the same five widgets, so a widget added to one list belongs in the other.
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Pocz_LPol, CB_Filtr_LPol, CB_Pocz_PPol,
                                                    CB_Filtr_PPol, B_Filtruj})
    w->setVisible(false);

  PC_WyborMetody = new QTabWidget(this);
  glowny->addWidget(PC_WyborMetody);
  SB_Kom = new QStatusBar(this);
  glowny->addWidget(SB_Kom);

  // Half-section page.
  auto* polowki_strona = new QWidget;
  {
    auto* g = new QGridLayout(polowki_strona);
    L_Lewa = new QLabel(Q("LEWA POŁÓWKA"));
    L_Prawa = new QLabel(Q("PRAWA POŁÓWKA"));
    L_PolLewa = new QListWidget;
    L_PolPrawa = new QListWidget;
    B_UsunLewa = new QPushButton(Q("Usuń"));
    B_UsunLewa->setToolTip(Q("Usuwa LEWĄ połówkę z przekroju"));
    B_UsunPrawa = new QPushButton(Q("Usuń"));
    B_UsunPrawa->setToolTip(Q("Usuwa PRAWĄ połówką z przekroju"));
    for (QLabel* l : {L_Lewa, L_Prawa}) NazwaBezPoszerzania(l);
    g->addWidget(L_Lewa, 0, 0);
    g->addWidget(B_UsunLewa, 0, 1);
    g->addWidget(L_Prawa, 0, 2);
    g->addWidget(B_UsunPrawa, 0, 3);
    // Each list spans two columns, under its label and its remove button, while the column of
    // tools on the right spans both rows.
    g->addWidget(L_PolLewa, 1, 0, 1, 2);
    g->addWidget(L_PolPrawa, 1, 2, 1, 2);
    auto* p = new QVBoxLayout;
    AktualizacjaPol = new QPushButton(Q("Aktualizacja połówek"));
    CBAWszystkie = new QCheckBox(Q("Aktualizacja wszystkich"));
    p->addWidget(AktualizacjaPol);
    p->addWidget(CBAWszystkie);
    p->addWidget(new QLabel(Q("Pik. od")));
    CB_PikStart = new QComboBox;
    CB_PikStart->setEditable(true);
    p->addWidget(CB_PikStart);
    p->addWidget(new QLabel(Q("do")));
    CB_PikKoniec = new QComboBox;
    CB_PikKoniec->setEditable(true);
    p->addWidget(CB_PikKoniec);
    p->addWidget(new QLabel(Q("Aktualny wpis")));
    CB_NazwaAktualna = new QComboBox;
    CB_NazwaAktualna->setEditable(true);
    p->addWidget(CB_NazwaAktualna);
    p->addWidget(new QLabel(Q("Zamień na")));
    CB_NazwaNowa = new QComboBox;
    CB_NazwaNowa->setEditable(true);
    p->addWidget(CB_NazwaNowa);
    B_WstawLewe = new QPushButton(Q("Wstaw lewe połówki"));
    B_WstawPrawe = new QPushButton(Q("Wstaw prawe połówki"));
    p->addWidget(B_WstawLewe);
    p->addWidget(B_WstawPrawe);
    p->addWidget(new QLabel(Q("Odsunięcie od osi[m]......")));
    E_dxPol = new QLineEdit(Q("0,00"));
    p->addWidget(E_dxPol);
    g->addLayout(p, 0, 4, 2, 1);
  }
  // The order of the addTab calls matters: the tab index (0 half-sections, 1 surface, 2 normal) is
  // the page number exchanged with pproj::StronaMetody and pproj::WybierzStrone. Moving a tab
  // would switch the project to another method.
  PC_WyborMetody->addTab(polowki_strona, Q("METODA POŁÓWKOWA"));

  // Surface page.
  auto* pow = new QWidget;
  {
    auto* v = new QVBoxLayout(pow);
    SG_Pow = new plat::StringGrid;
    SG_Pow->setObjectName("SG_Pow");
    v->addWidget(SG_Pow);
    GB_Teren = new QGroupBox(Q("TEREN ISTNIEJĄCY (tylko do odczytu)"));
    auto* gt = new QVBoxLayout(GB_Teren);
    SG_Ter = new plat::StringGrid;
    SG_Ter->setObjectName("SG_Ter");
    SG_Ter->SetColCount(MaxPktPrzekroju);  // one column per terrain point, all 100
    SG_Ter->SetRowCount(3);
    SG_Ter->SetFixedCols(0);
    SG_Ter->SetFixedRows(0);
    SG_Ter->SetEditing(false);
    gt->addWidget(SG_Ter);
    v->addWidget(GB_Teren);
    auto* h = new QHBoxLayout;
    CB_PokazTerenIst = new QCheckBox(Q("Pokaż teren istn."));
    CB_PokazTerenIst->setChecked(true);
    B_Nawierzchnie = new QPushButton(Q("Nawierzchnie"));
    B_Wprowadz = new QPushButton(Q("Wprowadź"));
    B_Wprowadz->setVisible(false);
    h->addWidget(CB_PokazTerenIst);
    h->addWidget(B_Nawierzchnie);
    h->addWidget(B_Wprowadz);
    v->addLayout(h);
  }
  PC_WyborMetody->addTab(pow, Q("METODA POWIERZCHNIOWA"));

  // Normal page.
  auto* nor = new QWidget;
  {
    auto* g = new QGridLayout(nor);
    L_NORL = new QLabel(Q("LEWA POŁÓWKA "));
    L_NORP = new QLabel(Q("PRAWA POŁÓWKA "));
    L_NORLewa = new QListWidget;
    L_NORPrawa = new QListWidget;
    B_Usun_NORLewa = new QPushButton(Q("Usuń"));
    B_Usun_NORPrawa = new QPushButton(Q("Usuń"));
    for (QLabel* l : {L_NORL, L_NORP}) NazwaBezPoszerzania(l);
    g->addWidget(L_NORL, 0, 0);
    g->addWidget(B_Usun_NORLewa, 0, 1);
    g->addWidget(L_NORP, 0, 2);
    g->addWidget(B_Usun_NORPrawa, 0, 3);
    g->addWidget(L_NORLewa, 1, 0, 1, 2);
    g->addWidget(L_NORPrawa, 1, 2, 1, 2);
    auto* p = new QVBoxLayout;
    B_AktualizacjaNORMALNA = new QPushButton(Q("Aktualizacja "));
    CB_AktualizacjaNORMALNAALL = new QCheckBox(Q("Aktualizacja wszystkich"));
    p->addWidget(B_AktualizacjaNORMALNA);
    p->addWidget(CB_AktualizacjaNORMALNAALL);
    CB_PikMakroS = new QComboBox;
    CB_PikMakroK = new QComboBox;
    CB_MakroAktualna = new QComboBox;
    CB_MakroNowa = new QComboBox;
    // The same range and names as on the half-section page, under the same labels.
    const std::pair<const char*, QComboBox*> pola[] = {{"Pik. od", CB_PikMakroS},
                                                       {"do", CB_PikMakroK},
                                                       {"Aktualny wpis", CB_MakroAktualna},
                                                       {"Zamień na", CB_MakroNowa}};
    for (const auto& [etykieta, c] : pola) {
      c->setEditable(true);
      auto* l = new QLabel(Q(etykieta));
      l->setBuddy(c);
      p->addWidget(l);
      p->addWidget(c);
    }
    B_WstawMakroLEWE = new QPushButton(Q("Wstaw lewe połówki"));
    B_WstawMakroPRAWE = new QPushButton(Q("Wstaw prawe połówki"));
    p->addWidget(B_WstawMakroLEWE);
    p->addWidget(B_WstawMakroPRAWE);
    CB_wlPPMakroniwelacja = new QCheckBox(Q("Włącz Makroniwelację"));
    CB_wlPPMakroniwelacja->setVisible(false);
    p->addWidget(CB_wlPPMakroniwelacja);
    P_Makro = new QWidget;
    auto* m = new QHBoxLayout(P_Makro);
    m->addWidget(new QLabel(Q("Lewa")));
    CB_MakroLewa = new QComboBox;
    CB_MakroLewa->setEditable(true);
    m->addWidget(CB_MakroLewa);
    m->addWidget(new QLabel(Q("Prawa")));
    CB_MakroPrawa = new QComboBox;
    CB_MakroPrawa->setEditable(true);
    m->addWidget(CB_MakroPrawa);
    m->addWidget(new QLabel(Q("dh=")));
    CB_Makro_dh = new QComboBox;
    CB_Makro_dh->setEditable(true);
    // Filled before the signal is connected further down, so the first item becoming current
    // writes no height difference into a section.
    for (const char* s : {"0", "0.01", "0.02", "0.05", "0.1", "0.2", "0.3", "0.4", "0.5"})
      CB_Makro_dh->addItem(Q(s));
    m->addWidget(CB_Makro_dh);
    B_MakroNiwelacja = new QPushButton(Q("Poł. Makro."));
    m->addWidget(B_MakroNiwelacja);
    p->addWidget(P_Makro);
    g->addLayout(p, 0, 4, 2, 1);
  }
  PC_WyborMetody->addTab(nor, Q("METODA NORMALNA"));

  // The range and name fields are retyped whole: entering one (by click or Tab, also after a
  // refused command's message) selects its text, so what is typed replaces it.
  for (QComboBox* c : {CB_PikStart, CB_PikKoniec, CB_NazwaAktualna, CB_NazwaNowa, CB_PikMakroS,
                       CB_PikMakroK, CB_MakroAktualna, CB_MakroNowa})
    c->installEventFilter(this);  // the box takes the focus for its text field
  connect(BB_Prev, &QPushButton::clicked, this, [this] { BB_PrevClick(); });
  connect(BB_Next, &QPushButton::clicked, this, [this] { BB_NextClick(); });
  // The activated signal reports a choice by the user and not a text set by code, so Przesun and
  // FormShow can write the station here without starting another move.
  connect(CB_Pik, qOverload<int>(&QComboBox::activated), this, [this] { CB_PikSelect(); });
  connect(CB_Filtry, &QCheckBox::clicked, this, [this] { CB_FiltryClick(); });
  connect(B_Filtruj, &QPushButton::clicked, this, [this] { B_FiltrujClick(); });
  // Ticking either box filters again at once, with no need to press the filter button.
  connect(CB_Pocz_LPol, &QCheckBox::clicked, this, [this] { B_FiltrujClick(); });
  connect(CB_Pocz_PPol, &QCheckBox::clicked, this, [this] { B_FiltrujClick(); });
  connect(B_DefPolowek, &QPushButton::clicked, this, [this] { B_DefPolowekClick(); });
  connect(B_WczytajPlikPolowek, &QPushButton::clicked, this, [this] {
    std::string k;
    // a file refused says why; the other messages stay with the command line
    if (!OtworzPlikPolowek(k)) plat::Questions().ShowMessage(k);
  });
  connect(B_PrzerysPOW, &QPushButton::clicked, this, [this] { B_PrzerysPOWClick(); });
  connect(B_Zamknij, &QPushButton::clicked, this, [this] { B_ZamknijClick(); });
  // currentChanged also fires when code changes the page. The flag lets FormShow show the stored
  // method without that counting as a choice by the user.
  connect(PC_WyborMetody, &QTabWidget::currentChanged, this, [this] {
    if (!zmianaStrony_) PC_WyborMetodyChange();
  });
  // One handler serves the lists of both the half-section and the normal page; the insert method
  // looks at wlPP.Normalna to pick the label. A click on the half already selected inserts it
  // again, and the message returned is dropped here.
  auto lewa = [this](QListWidgetItem* it) { WstawLewaPolowke(S(it->text())); };
  auto prawa = [this](QListWidgetItem* it) { WstawPrawaPolowke(S(it->text())); };
  connect(L_PolLewa, &QListWidget::itemClicked, this, lewa);
  connect(L_NORLewa, &QListWidget::itemClicked, this, lewa);
  connect(L_PolPrawa, &QListWidget::itemClicked, this, prawa);
  connect(L_NORPrawa, &QListWidget::itemClicked, this, prawa);
  // The first flag is the side (true for right), the second the page (true for normal). The range
  // inserts below take their flags in the same order.
  connect(B_UsunLewa, &QPushButton::clicked, this, [this] { Usun(false, false); });
  connect(B_UsunPrawa, &QPushButton::clicked, this, [this] { Usun(true, false); });
  connect(B_Usun_NORLewa, &QPushButton::clicked, this, [this] { Usun(false, true); });
  connect(B_Usun_NORPrawa, &QPushButton::clicked, this, [this] { Usun(true, true); });
  connect(B_WstawLewe, &QPushButton::clicked, this, [this] { B_WstawZakres(false, false); });
  connect(B_WstawPrawe, &QPushButton::clicked, this, [this] { B_WstawZakres(true, false); });
  connect(B_WstawMakroLEWE, &QPushButton::clicked, this, [this] { B_WstawZakres(false, true); });
  connect(B_WstawMakroPRAWE, &QPushButton::clicked, this, [this] { B_WstawZakres(true, true); });
  connect(AktualizacjaPol, &QPushButton::clicked, this, [this] { Aktualizuj(false); });
  connect(B_AktualizacjaNORMALNA, &QPushButton::clicked, this, [this] { Aktualizuj(true); });
  connect(CB_PokazTerenIst, &QCheckBox::clicked, this, [this] { CB_PokazTerenIstClick(); });
  // The hook is tested at the click and not when connecting, so it may be set after the dialog has
  // been built.
  connect(B_Nawierzchnie, &QPushButton::clicked, this, [this] {
    if (OtworzNawierzchnie) OtworzNawierzchnie();
  });
  connect(B_MakroNiwelacja, &QPushButton::clicked, this, [this] {
    if (OtworzMakro) OtworzMakro();
  });
  // Each change of the text, down to a single typed character, goes straight into the current
  // section. Code that sets these boxes therefore has to block their signals, or showing one
  // section would overwrite names in another.
  connect(CB_MakroLewa, &QComboBox::currentTextChanged, this, [](const QString& t) {
    pproj::UstawMakroNazwe(NrBiezacegoPP, pproj::Strona::Lewa, S(t));
  });
  connect(CB_MakroPrawa, &QComboBox::currentTextChanged, this, [](const QString& t) {
    pproj::UstawMakroNazwe(NrBiezacegoPP, pproj::Strona::Prawa, S(t));
  });
  connect(CB_Makro_dh, &QComboBox::currentTextChanged, this,
          [](const QString& t) { pproj::UstawMakroDh(NrBiezacegoPP, S(t)); });
  // clicked comes from the user alone, so the setChecked in FormShow does not pass through here
  // and the panel's visibility has to be set there separately.
  connect(CB_wlPPMakroniwelacja, &QCheckBox::clicked, this, [this](bool on) {
    wlPP.Makroniwelacja = on ? 1 : 0;
    P_Makro->setVisible(on);
  });
  connect(SG_Ter, &QTableWidget::cellClicked, this, [this] { SG_TerClick(); });
  // 0x1B is the code of the Escape key: releasing it in the terrain table moves the focus to the
  // close button.
  SG_Ter->onKeyUp = [this](uint16_t& key, plat::ShiftState) {
    if (key == 0x1B) B_Zamknij->setFocus();
  };
}

// Everything is reloaded at each showing, so a dialog that was hidden while the project changed
// does not come back with old lists.
void TfPProj::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Refills every list and box that offers half names, then shows the current section's choice
// again. The message is written only when the file exists and filtering is on; otherwise the
// argument is left as it was, so callers pass an empty string.
void TfPProj::WczytajPolowki(std::string& komunikat) {
  setWindowTitle(Q(wlPP.NazwaPlikuPolowek));
  if (polowki_) polowki_->UstawTytul();
  const pproj::ListyPolowek l = pproj::WczytajPolowki(
      CB_Filtry->isChecked(), S(CB_Filtr_LPol->currentText()), CB_Pocz_LPol->isChecked(),
      S(CB_Filtr_PPol->currentText()), CB_Pocz_PPol->isChecked());
  Wypelnij(L_PolLewa, l.Lewe);
  Wypelnij(L_PolPrawa, l.Prawe);
  if (polowki_) polowki_->UstawNazwyPolowek(l.Nazwy);
  if (l.PlikIstnieje) {
    if (CB_Filtry->isChecked()) {
      SB_Kom->showMessage(Q(l.Status));
      komunikat = l.Komunikat;
    }
  }
  // the range replacement's names are those of the file in use: none but "____Brak____" without
  // one, never the names of the project before
  std::vector<std::string> zBrakiem{std::string(pproj::kBrakNazwy)};
  // With left halves A and B the current-entry boxes offer the placeholder, A and B, and the
  // new-name boxes just A and B: a missing half can be picked as the thing to replace, but not as
  // the replacement.
  zBrakiem.insert(zBrakiem.end(), l.Lewe.begin(), l.Lewe.end());
  Wypelnij(CB_NazwaAktualna, zBrakiem);
  Wypelnij(CB_NazwaNowa, l.Lewe);
  Wypelnij(CB_MakroAktualna, zBrakiem);
  Wypelnij(CB_MakroNowa, l.Lewe);
  Wypelnij(L_NORLewa, l.Lewe);
  Wypelnij(L_NORPrawa, l.Prawe);
  // the labels name the current section's halves also when the project has no half file (a
  // project just opened keeps no label of the one before)
  PokazPolowki(NrBiezacegoPP);
  if (ListyGlowne) ListyGlowne(l.Lewe, l.Prawe);
  const std::vector<std::string> makra = NazwyMakro ? NazwyMakro() : std::vector<std::string>{};
  {
    // Filling the boxes would otherwise send passing texts through currentTextChanged into the
    // current section. PokazMakro afterwards puts the section's own names back in the fields.
    const QSignalBlocker b1(CB_MakroLewa), b2(CB_MakroPrawa);
    Wypelnij(CB_MakroLewa, makra);
    Wypelnij(CB_MakroPrawa, makra);
  }
  PokazMakro();
}

// False means a file that was refused, with the reason in the message. Cancelling returns true
// with a message of its own, so the button, which shows a box on false, stays quiet after a
// cancel.
bool TfPProj::OtworzPlikPolowek(std::string& komunikat) {
  plat::FileRequest r;
  r.filter = "Pliki definicji połówek|*.pol";
  r.defaultExt = "pol";
  r.initialDir = FolderDialogu(wlPP.NazwaPlikuPolowek);
  std::string sciezka;
  if (!plat::Questions().AskOpenFile(r, sciezka)) {
    komunikat = "Anulowano wczytanie pliku połówek";
    return true;
  }
  // the file is read first: a file that is none keeps the project's file and lists
  const polowki::WynikPliku w = polowki::SprawdzPlikPolowek(sciezka);
  if (!w.Ok) {
    komunikat = w.Komunikat;
    return false;
  }
  // The path has to be set before the reload, since WczytajPolowki takes no path. The filter
  // message collected in k is dropped in favour of the one naming the loaded file.
  polowki::UstawPlikPolowek(sciezka);
  std::string k;
  WczytajPolowki(k);
  komunikat = "Wczytano plik " + sciezka;
  return true;
}

// Selects and labels the halves of section nr in the lists of both pages. An index outside the
// table falls back to a default section, so selections and labels of an earlier section do not
// linger. Otherwise p refers to the table entry itself, without a copy.
void TfPProj::PokazPolowki(int32_t nr) {
  DanePrzekroju pusty;
  const DanePrzekroju& p =
      (nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size())) ? TabelaPP[static_cast<size_t>(nr)]
                                                               : pusty;
  Zaznacz(L_PolLewa, p.NazwaPolowkiL);
  Zaznacz(L_PolPrawa, p.NazwaPolowkiP);
  Zaznacz(L_NORLewa, p.NazwaNormalnaL);
  Zaznacz(L_NORPrawa, p.NazwaNormalnaP);
  const pproj::EtykietyPolowek e = pproj::Etykiety(p);
  L_Lewa->setText(Q(e.Lewa));
  L_Prawa->setText(Q(e.Prawa));
  L_NORL->setText(Q(e.NorL));
  L_NORP->setText(Q(e.NorP));
  if (polowki_) polowki_->ZaznaczBiezaca();
  // Without the blockers setting the text would store the names under NrBiezacegoPP, which need
  // not be the nr shown here. The boxes are editable, so a name missing from their list is still
  // displayed.
  const QSignalBlocker b1(CB_MakroLewa), b2(CB_MakroPrawa);
  CB_MakroLewa->setCurrentText(Q(p.NazwaMakroL));
  CB_MakroPrawa->setCurrentText(Q(p.NazwaMakroP));
}

void TfPProj::PokazRzedne(int32_t nr) { SB_Kom->showMessage(Q(pproj::TekstRzednych(nr))); }

void TfPProj::PokazTeren(int32_t nr) {
  // The logic works on a plain table and knows nothing of the widget: the grid is copied out,
  // filled for the section and copied back.
  plat::StringTable t = SG_Ter->ToTable();
  pproj::PokazTeren(nr, t);
  SG_Ter->FromTable(t);
}

void TfPProj::ZapamietajFiltry(const std::string& lewy, const std::string& prawy) {
  // pproj::ZapamietajFiltr decides on a copy of the items whether the text is worth keeping. If
  // the copy grew, say from two entries to three, the filter is appended to the box; if not, the
  // box is untouched. Appending spares a refill and leaves the typed text alone.
  for (auto [c, f] : {std::pair{CB_Filtr_LPol, lewy}, std::pair{CB_Filtr_PPol, prawy}}) {
    std::vector<std::string> pozycje;
    for (int i = 0; i < c->count(); ++i) pozycje.push_back(S(c->itemText(i)));
    const size_t przed = pozycje.size();
    pproj::ZapamietajFiltr(pozycje, f);
    if (pozycje.size() > przed) c->addItem(Q(f));
  }
}

// The offset field travels with the insert, so a value typed there is applied without a separate
// step. The label changes only if the section did, but the redraw is requested either way.
std::string TfPProj::WstawLewaPolowke(const std::string& nazwa) {
  const pproj::WynikOperacji w = pproj::WstawLewaPolowke(NrBiezacegoPP, nazwa, S(E_dxPol->text()));
  if (w.Zmieniono) (wlPP.Normalna ? L_NORL : L_Lewa)->setText(Q(w.Etykieta));
  Redraw();
  return w.Komunikat;
}

std::string TfPProj::WstawPrawaPolowke(const std::string& nazwa) {
  const pproj::WynikOperacji w =
      pproj::WstawPrawaPolowke(NrBiezacegoPP, nazwa, S(E_dxPol->text()));
  if (w.Zmieniono) (wlPP.Normalna ? L_NORP : L_Prawa)->setText(Q(w.Etykieta));
  Redraw();
  return w.Komunikat;
}

// Shows the current section's values with the signals of all three boxes blocked, so nothing is
// written back. With no current section the two name fields are emptied.
void TfPProj::PokazMakro() {
  const DanePrzekroju* p = Biezacy();
  const QSignalBlocker b0(CB_Makro_dh), b1(CB_MakroLewa), b2(CB_MakroPrawa);
  CB_Makro_dh->setCurrentText(Q(pproj::TekstMakroDh(NrBiezacegoPP)));
  CB_MakroLewa->setCurrentText(p ? Q(p->NazwaMakroL) : QString());
  CB_MakroPrawa->setCurrentText(p ? Q(p->NazwaMakroP) : QString());
}

void TfPProj::FormShow() {
  std::string k;
  WczytajPolowki(k);
  const std::vector<std::string> piki = pproj::TekstyPikietazy();
  // Wypelnij keeps the typed text, so it is cleared here on purpose: a range left from the last
  // showing must not apply to the sections of this one. The station box gets the current section's
  // value back just below.
  for (QComboBox* c : {CB_PikStart, CB_PikKoniec, CB_Pik, CB_PikMakroS, CB_PikMakroK}) {
    Wypelnij(c, piki);
    c->setCurrentText(QString());
  }
  if (const DanePrzekroju* p = Biezacy())
    CB_Pik->setCurrentText(Q(txt::FormatFloat("############0.00", p->Pikietaz)));
  // setCurrentIndex emits its signal before it returns, so the flag needs to be up for this one
  // call. Without it, opening the dialog would run PC_WyborMetodyChange, select the method anew
  // and announce it to the user.
  zmianaStrony_ = true;
  PC_WyborMetody->setCurrentIndex(pproj::StronaMetody());
  zmianaStrony_ = false;
  if (PokazPowierzchniowa) PokazPowierzchniowa();
  PokazTeren(NrBiezacegoPP);
  PokazRzedne(NrBiezacegoPP);
  PokazPolowki(NrBiezacegoPP);
  E_dxPol->setText(Q(pproj::TekstOdsuniecia(NrBiezacegoPP)));
  CB_wlPPMakroniwelacja->setChecked(wlPP.Makroniwelacja != 0);
  PokazMakro();
  P_Makro->setVisible(wlPP.Makroniwelacja != 0);
  B_Zamknij->setFocus();
}

// Runs for page changes made by the user; FormShow holds it off with zmianaStrony_.
void TfPProj::PC_WyborMetodyChange() {
  // The page is the method switch of the whole project: say so where the designer reads it.
  const int32_t strona = PC_WyborMetody->currentIndex();
  pproj::WybierzStrone(strona);
  if (Komunikat && strona >= 0)
    Komunikat("Projekt przekrojów: " + S(PC_WyborMetody->tabText(strona)) +
              " dla wszystkich przekrojów.");
  if (PokazPowierzchniowa) PokazPowierzchniowa();
  PokazPolowki(NrBiezacegoPP);
  E_dxPol->setText(Q(pproj::TekstOdsuniecia(NrBiezacegoPP)));
  SB_Kom->clearMessage();
}

// Tells whether the current section may be left. A missing check counts as passed. Tables that
// pass are entered into the section first; for tables that fail the user decides: yes leaves the
// section without entering them, no returns false and keeps it current.
bool TfPProj::PowierzchniaPrzyjeta() {
  std::string k;
  if (!SprawdzTabele || SprawdzTabele(k)) {
    if (WprowadzPowierzchniowa) WprowadzPowierzchniowa();
    return true;
  }
  return plat::IsYes(plat::Questions().AskYesNo(
      "Nieprawidłowe dane, pominąć wprowadzone zmiany?", ""));
}

// The step is 1 or -1. Half and normal methods move at once. The surface method first has
// PowierzchniaPrzyjeta enter the tables, while the section being left is still current; after the
// move they would land in its neighbour. If the user declines, the index stays and the lines at
// the end refresh the same section.
void TfPProj::Przesun(int32_t krok) {
  PokazMakro();
  const bool polowkowe = wlPP.Polowkowa || wlPP.Normalna;
  if (polowkowe || PowierzchniaPrzyjeta()) {
    pproj::PrzesunPrzekroj(krok);
    if (polowkowe) {
      E_dxPol->setText(Q(pproj::TekstOdsuniecia(NrBiezacegoPP)));
      PokazPolowki(NrBiezacegoPP);
    } else if (PokazPowierzchniowa) {
      PokazPowierzchniowa();
    }
    PokazTeren(NrBiezacegoPP);
  }
  PokazRzedne(NrBiezacegoPP);
  if (const DanePrzekroju* p = Biezacy())
    CB_Pik->setCurrentText(Q(txt::FormatFloat("############0.00", p->Pikietaz)));
  if (UstawBiezacyPrzekroj) UstawBiezacyPrzekroj();
}

void TfPProj::BB_NextClick() { Przesun(1); }
void TfPProj::BB_PrevClick() { Przesun(-1); }

void TfPProj::CB_PikSelect() {
  PokazMakro();
  // A negative result is reported as text that is not a number, and the move is given up before
  // any surface edits are checked or entered.
  const int32_t cel = pproj::NajblizszyPrzekroj(S(CB_Pik->currentText()));
  if (cel < 0) {
    plat::Questions().ShowMessage("'" + txt::Excerpt(S(CB_Pik->currentText())) + "' nie jest liczbą",
                                  plat::MessageKind::Error);
    return;
  }
  const bool polowkowe = wlPP.Polowkowa || wlPP.Normalna;
  if (polowkowe || PowierzchniaPrzyjeta()) {
    pproj::UstawPrzekroj(cel);
    if (polowkowe) {
      E_dxPol->setText(Q(pproj::TekstOdsuniecia(cel)));
      PokazPolowki(cel);
    } else if (PokazPowierzchniowa) {
      PokazPowierzchniowa();
    }
    PokazTeren(cel);
  } else if (NrBiezacegoPP >= 0) {
    // The user chose to stay, so the box is set back to the current section. This relies on its
    // items standing in the order of TabelaPP. Setting the index from code does not raise
    // activated, so no second move starts.
    CB_Pik->setCurrentIndex(NrBiezacegoPP);
  }
  PokazRzedne(NrBiezacegoPP);
  if (UstawBiezacyPrzekroj) UstawBiezacyPrzekroj();
}

void TfPProj::B_ZamknijClick() {
  if (wlPP.Polowkowa) {
    // close() hides the dialog and returns, so the offset field can still be read on the next
    // line.
    close();
    pproj::UstawOdsuniecie(NrBiezacegoPP, S(E_dxPol->text()));
    Redraw();
    return;
  }
  std::string k;
  bool dalej = true;
  if (SprawdzPowierzchniowa && !SprawdzPowierzchniowa(k)) {
    dalej = plat::IsYes(plat::Questions().AskYesNo(
        "Nieprawidłowe dane, pominąć wprowadzone zmiany?", ""));
  } else if (WprowadzPowierzchniowa) {
    WprowadzPowierzchniowa();
  }
  if (dalej) {
    // Reset before the redraw is requested, so that the drawing code already finds the flag at
    // zero.
    if (DanePrzekroju* p = Biezacy()) p->Obliczony = 0;
    Redraw();
  }
  close();
}

// For halves the typed offset is stored first, so the redraw shows it. For the surface method the
// tables are checked and then entered; failing data is only reported, with the reason, and the
// edits stay in the tables to be corrected.
void TfPProj::B_PrzerysPOWClick() {
  if (wlPP.Polowkowa || wlPP.Normalna) {
    pproj::UstawOdsuniecie(NrBiezacegoPP, S(E_dxPol->text()));
    Redraw();
    return;
  }
  std::string k;
  if (!SprawdzTabele || SprawdzTabele(k)) {
    if (WprowadzPowierzchniowa) WprowadzPowierzchniowa();
  } else {
    plat::Questions().ShowMessage("Błędne dane! " + k);
  }
}

bool TfPProj::eventFilter(QObject* o, QEvent* e) {
  // Focus returning from the box's own drop-down list has the popup reason and is left out, so the
  // text is not selected again after picking an item.
  if (e->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    auto* c = qobject_cast<QComboBox*>(o);
    if (QLineEdit* l = c ? c->lineEdit() : nullptr) {
      // after the mouse press that brought the focus has placed the cursor
      QTimer::singleShot(0, l, [l] {
        if (l->hasFocus()) l->selectAll();
      });
    }
  }
  // The event is only watched, never consumed, so the box still handles its focus as usual.
  return QDialog::eventFilter(o, e);
}

// Enter released in a child that does not accept the event ends up here and applies the filters,
// as the filter button does. With filtering off this amounts to a reload of the lists.
void TfPProj::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    B_FiltrujClick();
    e->accept();
    return;
  }
  QDialog::keyReleaseEvent(e);
}

// Sizes the surface table for a font of h pixels. With h = 16 rows are 24 high and columns 76 wide
// (24 * 3.2 = 76.8, cut). Ten rows need 26 * 10 + 17 = 277, and 277 + 255 = 532 exceeds 368, so
// the window becomes 532 high; three rows give 95 + 255 = 350 and it keeps its height. The row and
// column counts must be set beforehand.
void TfPProj::UstawCzcionke(int32_t h) {
  const int32_t wiersz = h + 8;
  SG_Pow->SetDefaultRowHeight(wiersz);
  QFont f = SG_Pow->font();
  // Qt requires a pixel size above zero, so zero or a negative h becomes 1 here.
  f.setPixelSize(h > 0 ? h : 1);
  SG_Pow->setFont(f);
  for (int32_t c = 0; c < SG_Pow->ColCount(); ++c)
    SG_Pow->SetColWidths(c, static_cast<int32_t>((h + 8) * 3.2));
  const int32_t wysokosc = (h + 10) * SG_Pow->RowCount() + 17;
  SG_Pow->setMinimumHeight(wysokosc);
  if (wysokosc + 255 > 368) resize(width(), wysokosc + 255);
}

// Passes the clicked terrain point on as two numbers and the text of the third row. A column with
// an empty cell, such as one past the last point, is ignored without a message, and so is one
// whose first two rows do not both read as numbers after the separator is adjusted.
void TfPProj::SG_TerClick() {
  const int32_t c = SG_Ter->Col();
  const std::string odc = SG_Ter->Cells(c, 0), rze = SG_Ter->Cells(c, 1), war = SG_Ter->Cells(c, 2);
  if (odc.empty() || rze.empty() || war.empty()) return;
  double x = 0.0, z = 0.0;
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(odc), x) ||
      !txt::TryStrToFloat(Funkcje.PoprawSeparator(rze), z))
    return;
  if (ZaznaczPunktTerenu) ZaznaczPunktTerenu(x, z, war);
}

void TfPProj::CB_PokazTerenIstClick() { GB_Teren->setVisible(CB_PokazTerenIst->isChecked()); }

void TfPProj::B_DefPolowekClick() {
  // exec() returns when the editor is closed, so the reload below picks up halves saved or deleted
  // there, or another file chosen.
  if (polowki_) polowki_->exec();
  std::string k;
  WczytajPolowki(k);
}

// The click arrives after the box has changed, so the reload already works with the new filter
// state.
void TfPProj::CB_FiltryClick() {
  std::string k;
  WczytajPolowki(k);
  const bool on = CB_Filtry->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Pocz_LPol, CB_Filtr_LPol, CB_Pocz_PPol,
                                                    CB_Filtr_PPol, B_Filtruj})
    w->setVisible(on);
}

void TfPProj::B_FiltrujClick() {
  std::string k;
  WczytajPolowki(k);
  // k stays empty unless filtering is on and the half file exists, so an unfiltered reload sends
  // no message.
  if (!k.empty() && PortyPP().Komunikat) PortyPP().Komunikat(k);
  ZapamietajFiltry(S(CB_Filtr_LPol->currentText()), S(CB_Filtr_PPol->currentText()));
}

// Replaces one half name by another over a range of stations, with the fields of the page the
// button belongs to. The typed offset is passed along with the names.
void TfPProj::B_WstawZakres(bool prawa, bool normalna) {
  QComboBox* od = normalna ? CB_PikMakroS : CB_PikStart;
  QComboBox* doP = normalna ? CB_PikMakroK : CB_PikKoniec;
  QComboBox* akt = normalna ? CB_MakroAktualna : CB_NazwaAktualna;
  QComboBox* nowa = normalna ? CB_MakroNowa : CB_NazwaNowa;
  const pproj::WynikOperacji w = pproj::ZamienZakres(
      prawa ? pproj::Strona::Prawa : pproj::Strona::Lewa, normalna, S(od->currentText()),
      S(doP->currentText()), S(akt->currentText()), S(nowa->currentText()), S(E_dxPol->text()));
  if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  // rfind with position 0 tests for a prefix, and the leading space is part of it. A command that
  // changed nothing and gave a message without that prefix keeps the names for another try. A
  // change, an empty message or a text beginning with " Błąd" goes on to empty both names and
  // redraw.
  if (!w.Zmieniono && !w.Komunikat.empty() && w.Komunikat.rfind(" Błąd", 0) != 0) return;
  // Both names are emptied, so that the other side's insert takes no name chosen for this one;
  // the range stays as typed.
  akt->setCurrentText(QString());
  nowa->setCurrentText(QString());
  PokazPolowki(NrBiezacegoPP);
  Redraw();
}

void TfPProj::Aktualizuj(bool normalna) {
  QCheckBox* wszystkie = normalna ? CB_AktualizacjaNORMALNAALL : CBAWszystkie;
  pproj::Aktualizuj(wszystkie->isChecked(), normalna, NrBiezacegoPP, S(E_dxPol->text()));
  // The tick is good for one update: the next press concerns the current section alone unless the
  // box is ticked again.
  wszystkie->setChecked(false);
  Redraw();
}

void TfPProj::Usun(bool prawa, bool normalna) {
  const pproj::WynikOperacji w =
      pproj::UsunPolowke(NrBiezacegoPP, prawa ? pproj::Strona::Prawa : pproj::Strona::Lewa,
                         normalna);
  QListWidget* l = normalna ? (prawa ? L_NORPrawa : L_NORLewa) : (prawa ? L_PolPrawa : L_PolLewa);
  QLabel* e = normalna ? (prawa ? L_NORP : L_NORL) : (prawa ? L_Prawa : L_Lewa);
  // The selection goes even if there was nothing to remove, while the label is rewritten only
  // after a real change. Clearing it from code raises no itemClicked, so no half is inserted.
  l->clearSelection();
  if (w.Zmieniono) e->setText(Q(w.Etykieta));
  Redraw();
}

}  // namespace tarvo2
