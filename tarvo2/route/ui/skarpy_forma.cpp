/*
 * Builds and runs a modal dialog that defines slopes, stores them, previews one on the plan and
 * counts their hatch lines. Field texts travel as a TPolaSkarpy and the grid as a plain table;
 * functions of the skarpy namespace turn them into the working definition SkarpaEdytowana and
 * back. PokazSkarpe fills the widgets and keeps a snapshot in pokazana_, which is handed back when
 * the widgets are read again. Stored slopes live in the global SkarpyT and are looked up by name;
 * adding, changing or deleting one there sets ProjektZmieniony.
 */
#include "tarvo2/route/ui/skarpy_forma.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The edit text is set after the items because adding the first item to an empty combo makes it
// current and would replace the text. The text need not be among the items, so callers read
// currentText() and not the index.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const char* tekst,
                 std::initializer_list<const char*> pozycje) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(nazwa);
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  c->setEditText(QString::fromUtf8(tekst));
  return c;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  // Inside a QDialog, push buttons are auto-default; without this, Enter in a text field could
  // press one of them.
  b->setAutoDefault(false);
  return b;
}

QRadioButton* Radio(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* r = new QRadioButton(QString::fromUtf8(tekst), rodzic);
  r->setObjectName(nazwa);
  return r;
}

QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const char* tekst, bool zaznaczone) {
  auto* c = new QCheckBox(QString::fromUtf8(tekst), rodzic);
  c->setObjectName(nazwa);
  c->setChecked(zaznaczone);
  return c;
}

// A grid's logic on its plain table, the grid refilled from it.
template <typename F>
auto NaTabeli(plat::StringGrid* g, F f) {
  plat::StringTable t = g->ToTable();
  // A void result cannot be held in a variable, hence the two branches. In both, the grid is
  // refilled whatever f reports, so its edits to the table reach the grid even when the result is
  // a failure.
  if constexpr (std::is_void_v<decltype(f(t))>) {
    f(t);
    g->FromTable(t);
  } else {
    auto w = f(t);
    g->FromTable(t);
    return w;
  }
}

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }

}  // namespace

// Creates the widgets in three columns, then connects the signals, then sets the visibility. That
// last step needs wiersz_, odleglosci_ and przekroje_ complete: a widget left out of these lists
// stays visible in every mode. Widgets get a Qt parent, which deletes them.
TfSkarpy::TfSkarpy(QWidget* parent) : QDialog(parent) {
  setObjectName("fSkarpy");
  setWindowTitle("Skarpy");
  setModal(true);
  resize(777, 447);
  auto* glowny = new QHBoxLayout(this);

  // ---- the list
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(new QLabel("Lista skarp", this));
  LB_ListaSkarp = new QListWidget(this);
  LB_ListaSkarp->setObjectName("LB_ListaSkarp");
  // Sorting makes the row order differ from the order of SkarpyT, so a list row must never be used
  // as an index into it; the handlers search by name instead.
  LB_ListaSkarp->setSortingEnabled(true);
  LB_ListaSkarp->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* usun = new QAction(QString::fromUtf8("Usuń skarpę"), LB_ListaSkarp);
  usun->setObjectName("Ususkarp1");
  LB_ListaSkarp->addAction(usun);
  lewa->addWidget(LB_ListaSkarp, 1);
  B_nowa = Przycisk(this, "B_nowa", "Nowa skarpa");
  lewa->addWidget(B_nowa);
  glowny->addLayout(lewa);

  // ---- the definition
  auto* srodek = new QVBoxLayout;
  auto* ln = new QHBoxLayout;
  ln->addWidget(new QLabel("Nazwa:", this));
  E_NazwaSkarpy = new QLineEdit(this);
  E_NazwaSkarpy->setObjectName("E_NazwaSkarpy");
  E_NazwaSkarpy->setMaxLength(static_cast<int>(MaxDlugoscNazwySkarpy));  // characters, as the file holds them
  ln->addWidget(E_NazwaSkarpy, 1);
  B_WstawOpis = Przycisk(this, "B_WstawOpis", "Wstaw opis");
  ln->addWidget(B_WstawOpis);
  srodek->addLayout(ln);

  // The exclusive group keeps one of the three modes checked, which lets WybranyTryb treat the
  // first one as the fallback.
  auto* tryby = new QButtonGroup(this);
  RB_PoczKonc = Radio(this, "RB_PoczKonc", "Odległości:  początkowa i końcowa ");
  RB_Tabela = Radio(this, "RB_Tabela", "Tabela");
  RB_Przekroje = Radio(this, "RB_Przekroje", "Odległości na podstawie przekrojów");
  RB_PoczKonc->setChecked(true);
  auto* lt = new QHBoxLayout;
  for (QRadioButton* r : {RB_PoczKonc, RB_Tabela, RB_Przekroje}) {
    tryby->addButton(r);
    lt->addWidget(r);
  }
  srodek->addLayout(lt);

  auto* siatka = new QGridLayout;
  auto* st1 = new QLabel(QString::fromUtf8("Pikietaż skarpy  od"), this);
  st1->setObjectName("ST_Pik1");
  auto* st2 = new QLabel("do", this);
  st2->setObjectName("ST_Pik2");
  CB_PikStart = Lista(this, "CB_PikStart", "0", {});
  CB_PikKoniec = Lista(this, "CB_PikKoniec", "0", {});
  B_PikMaxy = Przycisk(this, "B_PikMaxy", "Wstaw maxy");
  siatka->addWidget(st1, 0, 0);
  siatka->addWidget(CB_PikStart, 0, 1);
  siatka->addWidget(st2, 0, 2);
  siatka->addWidget(CB_PikKoniec, 0, 3);
  siatka->addWidget(B_PikMaxy, 0, 4);
  // The chainage row, shown in both modes that do not use the grid.
  wiersz_ = {st1, st2, CB_PikStart, CB_PikKoniec, B_PikMaxy};

  // The choices are texts, some with a decimal comma, and this form passes them on without parsing
  // them.
  const std::initializer_list<const char*> odl = {"-10", "-8", "-6", "-5", "-4", "-3",
                                                  "-2",  "-1", "1",  "2",  "3",  "4",
                                                  "5",   "6",  "7",  "8",  "9",  "10"};
  const std::initializer_list<const char*> szer = {
      "-10", "-9", "-7,5", "-5", "-4", "-3", "-2", "-1", "-0,75", "-0,5", "0,5",
      "0,75", "1", "2",    "3",  "4",  "5",  "6",  "7",  "8",     "9",    "10"};
  CB_OdlSkarpaP = Lista(this, "CB_OdlSkarpaP", "5", odl);
  CB_SzerSkarpaP = Lista(this, "CB_SzerSkarpaP", "2", szer);
  CB_OdlSkarpaK = Lista(this, "CB_OdlSkarpaK", "5", odl);
  CB_SzerSkarpaK = Lista(this, "CB_SzerSkarpaK", "2", szer);
  // Row 0 holds the chainages, so the pairs start at row 1. The label and its combo share w, which
  // advances only after the combo is placed: the first pair goes to (1,0) and (1,1), the last to
  // (4,0) and (4,1).
  int w = 1;
  for (auto [t, c] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"odl. pocz od osi[m]", CB_OdlSkarpaP},
           {"szer.  pocz.  skarpy[m]", CB_SzerSkarpaP},
           {"odl. konc od osi[m]", CB_OdlSkarpaK},
           {"szer. konc.  skarpy[m]", CB_SzerSkarpaK}}) {
    auto* l = new QLabel(QString::fromUtf8(t), this);
    siatka->addWidget(l, w, 0);
    siatka->addWidget(c, w++, 1);
    odleglosci_ << l << c;
  }
  CB_MinSzerSkarpa = Lista(this, "CB_MinSzerSkarpa", "0,05",
                           {"0,05", "0,1", "0,2", "0,25", "0,5", "0,75", "1,0"});
  CB_MinSpadSkarpa = Lista(this, "CB_MinSpadSkarpa", "10",
                           {"5", "10", "15", "20", "30", "40", "45", "50", "60", "70"});
  CB_DopPrzesuniecie =
      Lista(this, "CB_DopPrzesuniecie", "2",
            {"0,5", "0,75", "1", "1,25", "1,5", "2", "2,5", "3", "4", "5", "6", "7", "8", "9", "10"});
  CB_OdcPocz = Lista(this, "CB_OdcPocz", "0",
                     {"-20", "-15", "-14", "-12", "-11", "-10", "-9", "-7,5", "-5", "-4",
                      "-3",  "-2",  "-1",  "0",   "1",   "2",   "3",  "4",    "5",  "7,5",
                      "9",   "10",  "11",  "12",  "14",  "15",  "20"});
  // Counting restarts at 1 because these fields stand beside the distance fields, in columns 2 and
  // 3. After four pairs w is 5, the row taken by the check box and the button below.
  // UstawWidocznosc never shows both sets together.
  w = 1;
  for (auto [t, c] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"Min. szerokość [m]", CB_MinSzerSkarpa},
           {"Min. spadek [%]", CB_MinSpadSkarpa},
           {"Dopuszczalne przesunięcie między przekrojami", CB_DopPrzesuniecie},
           {"Odcięta początkowa", CB_OdcPocz}}) {
    auto* l = new QLabel(QString::fromUtf8(t), this);
    siatka->addWidget(l, w, 2);
    siatka->addWidget(c, w++, 3);
    przekroje_ << l << c;
  }
  // A check box in spite of its prefix, so it belongs to no radio group. When checked,
  // B_OpisPrzekrojeClick may write a starting offset into CB_OdcPocz.
  RB_OdcPocz = Pole(this, "RB_OdcPocz", "Wstaw odciętą początkową", true);
  B_OpisPrzekroje = Przycisk(this, "B_OpisPrzekroje", "Pokaż opis skarpy");
  siatka->addWidget(RB_OdcPocz, w, 2);
  siatka->addWidget(B_OpisPrzekroje, w, 3);
  przekroje_ << RB_OdcPocz << B_OpisPrzekroje;
  srodek->addLayout(siatka);

  SG_Skarpa = new plat::StringGrid(this);
  SG_Skarpa->setObjectName("SG_Skarpa");
  SG_Skarpa->FromTable(skarpy::NowaTabela());
  SG_Skarpa->SetEditing(true);
  // The minimum width is the four column widths plus 24 to spare: 24 + 30 + 100 + 70 + 70 = 294.
  int szerokosc = 24;
  for (auto [c, s] : {std::pair{0, 30}, {1, 100}, {2, 70}, {3, 70}}) {
    SG_Skarpa->SetColWidths(c, s);
    szerokosc += s;
  }
  SG_Skarpa->setMinimumWidth(szerokosc);
  SG_Skarpa->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* wstawW = new QAction("Wstaw wiersz", SG_Skarpa);
  wstawW->setObjectName("Wstawwiersz1");
  auto* usunW = new QAction(QString::fromUtf8("Usuń wiersz"), SG_Skarpa);
  usunW->setObjectName("Usuwiersz1");
  auto* wpisz = new QAction("Wpisz ostatni opis przekroi", SG_Skarpa);
  wpisz->setObjectName("Wpiszostatniopisprzekroi1");
  SG_Skarpa->addActions({wstawW, usunW, wpisz});
  srodek->addWidget(SG_Skarpa, 1);
  glowny->addLayout(srodek, 1);

  // ---- hatch, end pieces and commands
  auto* prawa = new QVBoxLayout;
  auto* gk = new QGroupBox("Kreskowanie", this);
  auto* lk = new QGridLayout(gk);
  RB_ReczKresk = Radio(gk, "RB_ReczKresk", "Stała   odległość kreskowania");
  RB_ReczKresk->setChecked(true);
  CB_Odl_Kresk = Lista(gk, "CB_Odl_Kresk", "2", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  RB_AutoKresk = Radio(gk, "RB_AutoKresk", "Zmienna  odległość kreskowania");
  CB_Wsp_Kresk = Lista(gk, "CB_Wsp_Kresk", "1,0",
                       {"0,25", "0,5", "0,75", "0,8", "0,9", "1,0", "1,1", "1,2", "1,5", "2,0",
                        "3,0"});
  lk->addWidget(RB_ReczKresk, 0, 0);
  lk->addWidget(CB_Odl_Kresk, 0, 1);
  lk->addWidget(new QLabel("[m]", gk), 0, 2);
  lk->addWidget(RB_AutoKresk, 1, 0);
  lk->addWidget(CB_Wsp_Kresk, 1, 1);
  lk->addWidget(new QLabel("aktualnej szer.", gk), 1, 2);
  prawa->addWidget(gk);

  const std::initializer_list<const char*> ls = {"0,5", "1",  "2",  "3",  "4",  "5",  "7,5",
                                                 "9",   "10", "11", "12", "14", "15", "20"};
  // The position in this array is the value that Opcje returns and PokazSkarpe uses as an index,
  // with 0 for "Brak". Reordering the texts without the two name arrays, or inserting one, would
  // change what the values mean.
  const char* konce[5] = {"Brak", "Wydłuż góra", "Wydluż dół", "Skróć góra", "Skróć dół"};
  const char* nazwyP[5] = {"RadioButton1", "RB_WGora_S", "RB_WDol_S", "RB_SGora_S", "RB_Sdol_S"};
  const char* nazwyK[5] = {"RadioButton2", "RB_WGora_K", "RB_WDol_K", "RB_SGora_K", "RB_Sdol_K"};
  auto* lkon = new QHBoxLayout;
  for (int k = 0; k < 2; ++k) {
    auto* g = new QGroupBox(k == 0 ? QString::fromUtf8("Początek") : QString::fromUtf8("Koniec"),
                            this);
    auto* l = new QVBoxLayout(g);
    // One group for each box, so the choices for the start and the end are independent.
    auto* grupa = new QButtonGroup(g);
    // Points at the member array of this side, so the loop below fills KoniecPocz on the first
    // pass and KoniecKon on the second.
    QRadioButton** r = k == 0 ? KoniecPocz : KoniecKon;
    for (int i = 0; i < 5; ++i) {
      r[i] = Radio(g, k == 0 ? nazwyP[i] : nazwyK[i], konce[i]);
      grupa->addButton(r[i]);
      l->addWidget(r[i]);
    }
    r[1]->setChecked(true);
    // A reference to the member pointer, so the assignment sets CB_LsPocz or CB_LsKonc itself and
    // not a local copy.
    QComboBox*& c = k == 0 ? CB_LsPocz : CB_LsKonc;
    c = Lista(g, k == 0 ? "CB_LsPocz" : "CB_LsKonc", "3", ls);
    l->addWidget(new QLabel(k == 0 ? "Lsk. pocz [m]=" : "Lsk. konc. [m]=", g));
    l->addWidget(c);
    lkon->addWidget(g);
  }
  prawa->addLayout(lkon);
  B_DodajSkarpe = Przycisk(this, "B_DodajSkarpe", "Dodaj skarpę");
  QFont f = B_DodajSkarpe->font();
  f.setBold(true);
  B_DodajSkarpe->setFont(f);
  prawa->addWidget(B_DodajSkarpe);
  auto* lp = new QHBoxLayout;
  B_PokazPodglad = Przycisk(this, "B_PokazPodglad", "Pokaż podgląd");
  CB_UstawZoom = Pole(this, "CB_UstawZoom", "Ustaw zoom", true);
  lp->addWidget(B_PokazPodglad);
  lp->addWidget(CB_UstawZoom);
  prawa->addLayout(lp);
  auto* lo = new QHBoxLayout;
  CB_RysSkarpy = Pole(this, "CB_RysSkarpy", "Rys. skarpy", false);
  B_ObliczSkarpyALL = Przycisk(this, "B_ObliczSkarpyALL", "Oblicz skarpy");
  lo->addWidget(CB_RysSkarpy);
  lo->addWidget(B_ObliczSkarpyALL);
  prawa->addLayout(lo);
  auto* li = new QHBoxLayout;
  li->addWidget(new QLabel("Ilość kresek skarp ", this));
  l_IloscKresekSkarp = new QLabel("0", this);
  l_IloscKresekSkarp->setObjectName("l_IloscKresekSkarp");
  li->addWidget(l_IloscKresekSkarp);
  prawa->addLayout(li);
  prawa->addStretch();
  B_Powrot = Przycisk(this, "B_Powrot", "Powrót");
  prawa->addWidget(B_Powrot);
  glowny->addLayout(prawa);

  connect(B_DodajSkarpe, &QPushButton::clicked, this, [this] { B_DodajSkarpeClick(); });
  connect(B_nowa, &QPushButton::clicked, this, [this] { B_nowaClick(); });
  connect(LB_ListaSkarp, &QListWidget::itemDoubleClicked, this,
          [this] { LB_ListaSkarpDblClick(); });
  connect(usun, &QAction::triggered, this, [this] { Ususkarp1Click(); });
  connect(wstawW, &QAction::triggered, this, [this] { Wstawwiersz1Click(); });
  connect(usunW, &QAction::triggered, this, [this] { Usuwiersz1Click(); });
  connect(wpisz, &QAction::triggered, this, [this] { Wpiszostatniopisprzekroi1Click(); });
  connect(B_WstawOpis, &QPushButton::clicked, this, [this] { B_WstawOpisClick(); });
  connect(B_PikMaxy, &QPushButton::clicked, this, [this] { B_PikMaxyClick(); });
  connect(B_OpisPrzekroje, &QPushButton::clicked, this, [this] { B_OpisPrzekrojeClick(); });
  connect(B_PokazPodglad, &QPushButton::clicked, this, [this] { B_PokazPodgladClick(); });
  connect(B_ObliczSkarpyALL, &QPushButton::clicked, this, [this] { B_ObliczSkarpyALLClick(); });
  // clicked is emitted for the user's clicks but not by setChecked, so FormShow can set the box
  // without running this handler. The same holds for the mode buttons below, which is why
  // PokazSkarpe has to call UstawWidocznosc itself.
  connect(CB_RysSkarpy, &QCheckBox::clicked, this, [this] { CB_RysSkarpyClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { B_PowrotClick(); });
  for (QRadioButton* r : {RB_PoczKonc, RB_Tabela, RB_Przekroje})
    connect(r, &QRadioButton::clicked, this, [this] { UstawWidocznosc(); });
  UstawWidocznosc();
}

skarpy::Tryb TfSkarpy::WybranyTryb() const {
  if (RB_Tabela->isChecked()) return skarpy::Tryb::Tabela;
  if (RB_Przekroje->isChecked()) return skarpy::Tryb::Przekroje;
  return skarpy::Tryb::Odleglosci;
}

// Collects the raw combo texts, unchecked. The name, the mode, the radio options and the grid are
// not part of TPolaSkarpy and are read separately.
skarpy::TPolaSkarpy TfSkarpy::Pola() const {
  skarpy::TPolaSkarpy p;
  p.PikStart = S(CB_PikStart->currentText());
  p.PikKoniec = S(CB_PikKoniec->currentText());
  p.OdlP = S(CB_OdlSkarpaP->currentText());
  p.SzerP = S(CB_SzerSkarpaP->currentText());
  p.OdlK = S(CB_OdlSkarpaK->currentText());
  p.SzerK = S(CB_SzerSkarpaK->currentText());
  p.MinSzer = S(CB_MinSzerSkarpa->currentText());
  p.MinSpad = S(CB_MinSpadSkarpa->currentText());
  p.DopPrzes = S(CB_DopPrzesuniecie->currentText());
  p.OdcPocz = S(CB_OdcPocz->currentText());
  p.LsPocz = S(CB_LsPocz->currentText());
  p.LsKonc = S(CB_LsKonc->currentText());
  p.WspKresk = S(CB_Wsp_Kresk->currentText());
  p.OdlKresk = S(CB_Odl_Kresk->currentText());
  return p;
}

// The mirror of Pola: the same 14 fields, so a new field has to be added to both or its text is
// lost on the way back. Only the edit texts change; the drop-down items stay.
void TfSkarpy::UstawPola(const skarpy::TPolaSkarpy& p) {
  for (auto [c, t] : std::initializer_list<std::pair<QComboBox*, const std::string*>>{
           {CB_PikStart, &p.PikStart},     {CB_PikKoniec, &p.PikKoniec},
           {CB_OdlSkarpaP, &p.OdlP},       {CB_SzerSkarpaP, &p.SzerP},
           {CB_OdlSkarpaK, &p.OdlK},       {CB_SzerSkarpaK, &p.SzerK},
           {CB_MinSzerSkarpa, &p.MinSzer}, {CB_MinSpadSkarpa, &p.MinSpad},
           {CB_DopPrzesuniecie, &p.DopPrzes}, {CB_OdcPocz, &p.OdcPocz},
           {CB_LsPocz, &p.LsPocz},         {CB_LsKonc, &p.LsKonc},
           {CB_Wsp_Kresk, &p.WspKresk},    {CB_Odl_Kresk, &p.OdlKresk}})
    c->setEditText(Q(*t));
}

skarpy::TOpcjeSkarpy TfSkarpy::Opcje() const {
  skarpy::TOpcjeSkarpy o;
  o.ZmiennaOdleglosc = RB_AutoKresk->isChecked();
  // Zero stands if no button is checked. With RB_SGora_S checked, the loop stops nowhere but
  // matches at i = 3, giving KoniecPocz = 3.
  o.KoniecPocz = o.KoniecKon = 0;
  for (int i = 0; i < 5; ++i) {
    if (KoniecPocz[i]->isChecked()) o.KoniecPocz = i;
    if (KoniecKon[i]->isChecked()) o.KoniecKon = i;
  }
  return o;
}

// Shows the widgets of the chosen mode: chainages with the distances, chainages with the
// cross-section fields, or the grid alone. Hidden widgets keep their texts, so switching modes
// loses no input.
void TfSkarpy::UstawWidocznosc() {
  const skarpy::Tryb t = WybranyTryb();
  for (QWidget* w : wiersz_) w->setVisible(t != skarpy::Tryb::Tabela);
  for (QWidget* w : odleglosci_) w->setVisible(t == skarpy::Tryb::Odleglosci);
  for (QWidget* w : przekroje_) w->setVisible(t == skarpy::Tryb::Przekroje);
  SG_Skarpa->setVisible(t == skarpy::Tryb::Tabela);
}

void TfSkarpy::PrzeliczKreskiSkarp() {
  const int32_t n = skarpy::PrzeliczKreskiSkarp();
  l_IloscKresekSkarp->setText(QString::number(n));
}

void TfSkarpy::NowaSkarpa() { skarpy::NowaSkarpa(SkarpaEdytowana); }

// Only reads d, which may be SkarpaEdytowana itself, as in B_nowaClick. The snapshot must be taken
// after UstawPola, since Pola reads the combos.
void TfSkarpy::PokazSkarpe(const DefinicjaSkarpy& d) {
  E_NazwaSkarpy->setText(Q(d.Nazwa));
  switch (skarpy::TrybDefinicji(d)) {
    case skarpy::Tryb::Tabela: RB_Tabela->setChecked(true); break;
    case skarpy::Tryb::Przekroje: RB_Przekroje->setChecked(true); break;
    case skarpy::Tryb::Odleglosci: RB_PoczKonc->setChecked(true); break;
  }
  skarpy::TPolaSkarpy p;
  // One call fills both the field texts p and the table. The table is copied to the snapshot
  // inside the callback, before NaTabeli refills the grid from it.
  NaTabeli(SG_Skarpa, [&](plat::StringTable& t) {
    skarpy::PokazSkarpe(d, p, t);
    pokazana_.Tabela = t;
  });
  UstawPola(p);
  // what the fields show of d, taken back as d holds it while they show it (the combos as they
  // took the texts)
  pokazana_.Pola = Pola();
  pokazana_.Skarpa = d;
  // From here on reading the widgets passes the snapshot along; until the first PokazSkarpe a null
  // pointer is passed instead.
  jestPokazana_ = true;
  const skarpy::TOpcjeSkarpy o = skarpy::OpcjeDefinicji(d);
  (o.ZmiennaOdleglosc ? RB_AutoKresk : RB_ReczKresk)->setChecked(true);
  // The option values index the five radio buttons directly, so they must lie in 0 to 4.
  KoniecPocz[o.KoniecPocz]->setChecked(true);
  KoniecKon[o.KoniecKon]->setChecked(true);
  UstawWidocznosc();
}

// Reads the widgets into SkarpaEdytowana and returns the outcome of the checks. The working
// definition is written to directly, so callers must look at Ok before storing it. The field texts
// and the table are put back into the widgets even on failure, so changes made to them while
// reading are shown.
TWynikWpisu TfSkarpy::CzytajSkarpe() {
  SkarpaEdytowana.Nazwa = txt::Cut(S(E_NazwaSkarpy->text()), MaxDlugoscNazwySkarpy);
  skarpy::TPolaSkarpy p = Pola();
  const TWynikWpisu w = NaTabeli(SG_Skarpa, [&](plat::StringTable& t) {
    return skarpy::CzytajSkarpe(WybranyTryb(), p, t, Opcje(), SkarpaEdytowana,
                                jestPokazana_ ? &pokazana_ : nullptr);
  });
  UstawPola(p);
  return w;
}

// Clearing the list also drops its current item, so after a refresh the user has to pick a slope
// again before deleting one.
void TfSkarpy::PokazListe() {
  LB_ListaSkarp->clear();
  for (const DefinicjaSkarpy& d : SkarpyT) LB_ListaSkarp->addItem(Q(d.Nazwa));
}

void TfSkarpy::B_DodajSkarpeClick() {
  const std::string nazwa = S(E_NazwaSkarpy->text());
  bool ok = true;
  // The length is taken from a QString because std::string counts UTF-8 bytes: "Łó" has 4 bytes
  // but size 2 here, and is refused.
  if (QString::fromStdString(nazwa).size() < 3) {
    Komunikat("Brak nazwa skarpy!");
    ok = false;
  }
  // Runs even when the name was too short, so the user may get both messages in one go. Nothing is
  // stored unless both checks pass.
  const TWynikWpisu w = CzytajSkarpe();
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    ok = false;
  }
  if (ok) {
    // Compares with the name as CzytajSkarpe cut it, not with the raw field text. The loop runs to
    // the end, so among equal names the last one is taken, and -1 means the slope is new.
    int32_t znaleziona = -1;
    for (size_t i = 0; i < SkarpyT.size(); ++i)
      if (SkarpyT[i].Nazwa == SkarpaEdytowana.Nazwa) znaleziona = static_cast<int32_t>(i);
    if (znaleziona >= 0) {
      if (plat::IsYes(plat::Questions().AskYesNo(
              "Skarpa o nazwie: " + SkarpaEdytowana.Nazwa + "  już istnieje. Nadpisać?", ""))) {
        // overwritten with what it already is: the project stays as saved
        DefinicjaSkarpy& jest = SkarpyT[static_cast<size_t>(znaleziona)];
        // The comparison has to come before the assignment, after which the two would be equal and
        // the change would go unmarked.
        if (!(jest == SkarpaEdytowana)) ProjektZmieniony = 1;
        jest = SkarpaEdytowana;
      }
    } else {
      SkarpyT.push_back(SkarpaEdytowana);
      ProjektZmieniony = 1;
    }
  }
  // Done on every path, even after refused input or a declined overwrite.
  PokazListe();
  PrzeliczKreskiSkarp();
}

// Goes through the working definition, so that SkarpaEdytowana and the fields start from the same
// slope.
void TfSkarpy::B_nowaClick() {
  NowaSkarpa();
  PokazSkarpe(SkarpaEdytowana);
}

void TfSkarpy::LB_ListaSkarpDblClick() {
  QListWidgetItem* it = LB_ListaSkarp->currentItem();
  if (!it) return;
  const std::string nazwa = S(it->text());
  for (const DefinicjaSkarpy& d : SkarpyT)
    if (d.Nazwa == nazwa) {
      // A copy: edits do not reach SkarpyT until B_DodajSkarpeClick stores them.
      SkarpaEdytowana = d;
      PokazSkarpe(d);
    }
}

void TfSkarpy::Ususkarp1Click() {
  QListWidgetItem* it = LB_ListaSkarp->currentItem();
  // There is no current item in an empty or freshly refilled list.
  if (!it) return;
  const std::string nazwa = S(it->text());
  if (!plat::IsYes(plat::Questions().AskYesNo("Potwierdź usuwanie skarpy " + nazwa + ".", "")))
    return;
  const auto i = std::find_if(SkarpyT.begin(), SkarpyT.end(),
                              [&](const DefinicjaSkarpy& d) { return d.Nazwa == nazwa; });
  if (i != SkarpyT.end()) {
    // The fields and SkarpaEdytowana are left alone, so a slope deleted while it is shown can be
    // stored again with B_DodajSkarpe.
    SkarpyT.erase(i);
    ProjektZmieniony = 1;
  }
  PokazListe();
}

void TfSkarpy::Wstawwiersz1Click() {
  const int32_t r = SG_Skarpa->Row();
  NaTabeli(SG_Skarpa, [r](plat::StringTable& t) { skarpy::WstawWiersz(t, r); });
}

void TfSkarpy::Usuwiersz1Click() {
  const int32_t r = SG_Skarpa->Row();
  // Row 0 cannot be deleted, and neither can a negative row number.
  if (r < 1) return;
  const std::string a = SG_Skarpa->Cells(1, r), b = SG_Skarpa->Cells(2, r),
                    c = SG_Skarpa->Cells(3, r);
  // A row with its three value cells empty goes without a question. One filled cell is enough to
  // ask, and the question quotes all three, so they are read before the deletion.
  if (!(a.empty() && b.empty() && c.empty()) &&
      !plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie pik.=" + a + " odl.=" + b + " R=" + c, "")))
    return;
  NaTabeli(SG_Skarpa, [r](plat::StringTable& t) { skarpy::UsunWiersz(t, r); });
  ProjektZmieniony = 1;
}

void TfSkarpy::Wpiszostatniopisprzekroi1Click() {
  NaTabeli(SG_Skarpa, [](plat::StringTable& t) { skarpy::WpiszOstatniOpis(t); });
}

void TfSkarpy::B_WstawOpisClick() {
  const skarpy::TPolaSkarpy p = Pola();
  // The table is only read here, so the grid is not refilled as NaTabeli would do. The description
  // replaces whatever name was typed.
  const plat::StringTable t = SG_Skarpa->ToTable();
  E_NazwaSkarpy->setText(Q(skarpy::OpisNazwy(WybranyTryb(), p, t)));
}

void TfSkarpy::B_PikMaxyClick() {
  double od = 0.0, doPik = 0.0;
  skarpy::ZakresPrzekrojow(od, doPik);
  // The format gives two decimals and at least one digit before them, so 0.5 keeps its leading
  // zero. FormShow uses the same format for the drop-down items.
  CB_PikStart->setEditText(Q(txt::FormatFloat("############0.00", od)));
  CB_PikKoniec->setEditText(Q(txt::FormatFloat("############0.00", doPik)));
}

void TfSkarpy::B_OpisPrzekrojeClick() {
  skarpy::TPolaSkarpy p = Pola();
  const TWynikWpisu w = skarpy::SprawdzPrzekroje(p);
  // Put back before the result is looked at, so texts amended by the check are visible along with
  // the message.
  UstawPola(p);
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return;
  }
  double startowy = 0.0;
  bool jest = false;
  double* s = RB_OdcPocz->isChecked() ? &startowy : nullptr;
  const double wartownik = -1.0e300;
  // The sentinel tells whether OpisSkarpy wrote a starting offset. If it writes 3.5, startowy
  // differs and the combo takes that value; if it writes nothing, the combo keeps its text. With
  // the box unchecked s is null, so jest is false without the comparison. Exact comparison works
  // because the sentinel is stored, not calculated.
  startowy = wartownik;
  const std::vector<std::string> linie = skarpy::OpisSkarpy(p, s);
  jest = s && startowy != wartownik;
  if (jest) CB_OdcPocz->setEditText(Q(txt::FormatFloat("0.00", startowy)));
  TOknoRaportu& o = OknoRaportu();
  o.Wyczysc();
  for (const std::string& l : linie) o.Dodaj(l);
  o.Pokaz();
}

// Reads the widgets as CzytajSkarpe does but does not take the name field: the name the working
// definition had is saved and put back before the calculation. SkarpyT and ProjektZmieniony are
// not touched, so a preview stores nothing.
void TfSkarpy::B_PokazPodgladClick() {
  const std::string nazwa = SkarpaEdytowana.Nazwa;
  skarpy::TPolaSkarpy p = Pola();
  const TWynikWpisu w = NaTabeli(SG_Skarpa, [&](plat::StringTable& t) {
    return skarpy::CzytajSkarpe(WybranyTryb(), p, t, Opcje(), SkarpaEdytowana,
                                jestPokazana_ ? &pokazana_ : nullptr);
  });
  UstawPola(p);
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return;
  }
  SkarpaEdytowana.Nazwa = nazwa;
  skarpy::ObliczSkarpe(SkarpaEdytowana);
  // Needs the screen size that the PrzygotujBitmape hook of the plan records. When no preview can
  // be set up, the dialog stays open.
  if (!skarpy::UstawPodglad(CB_UstawZoom->isChecked(), SzerokoscEkranuT, WysokoscEkranuT))
    return;
  // Closes the dialog before the plan is redrawn, so the preview is not covered by it.
  accept();
  PrzerysujPlan();
}

void TfSkarpy::B_ObliczSkarpyALLClick() { PrzeliczKreskiSkarp(); }

// Only sets the flag; nothing is redrawn here.
void TfSkarpy::CB_RysSkarpyClick() { kTrasa.rSkarpy = CB_RysSkarpy->isChecked(); }

void TfSkarpy::B_PowrotClick() {
  // Leaving this way turns the preview off, whereas B_PokazPodgladClick closes the dialog without
  // clearing the flag.
  kTrasa.PodgladSkarp = false;
  accept();
}

void TfSkarpy::FormShow() {
  for (QComboBox* c : {CB_PikStart, CB_PikKoniec}) {
    // Clearing an editable combo also clears its text, and the first added item would then become
    // the text. The typed value is therefore saved and restored, even if it matches no
    // cross-section.
    const QString t = c->currentText();
    c->clear();
    for (const DanePrzekroju& s : TabelaPP)
      c->addItem(Q(txt::FormatFloat("############0.00", s.Pikietaz)));
    c->setEditText(t);
  }
  PokazListe();
  CB_RysSkarpy->setChecked(kTrasa.rSkarpy);
}

// Refilling on each show picks up cross-sections and slopes changed while the dialog was hidden.
// The other fields are not reset, so input survives a preview if the same dialog object is shown
// again.
void TfSkarpy::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

}  // namespace tarvo2
