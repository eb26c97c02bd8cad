/*
 * Builds and runs the options dialog of the longitudinal profile drawing. Static tables tie
 * control names to accessors of the global settings; the constructor creates the controls from
 * them, and name-keyed maps let the other methods reach each control. Showing the dialog copies
 * the settings into the controls, and Zastosuj copies them back in one pass, marks the profile
 * changed and calls the redraw hook. Colours wait in Probki until that pass, while the reference
 * level table has its own pair of show and accept methods, which must run before Zastosuj if the
 * redraw is to use the edited rows. The two profile choosers write their settings at once.
 */
#include "tarvo2/profile/ui/opcje_n_dialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2 {

namespace {

// fromStdString and toStdString both work in UTF-8, so the Polish captions in this file depend on
// its literals being UTF-8 too.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A number field: the setting, its default and minimum (S when there is no minimum), whether
// the control is a drop-down list and its choices.
struct PoleLiczby {
  // Serves both as the Qt object name and as the key in pola_. Krok, the page layout and the reset
  // handlers repeat these names as literals, so a renamed row has to be renamed there as well.
  const char* nazwa;
  // Returns a reference to the setting, so one pointer serves both FormShow, which reads through
  // it, and Zastosuj, which assigns through it.
  float& (*wartosc)();
  // Handed to the text conversion in Zastosuj as the default value; it is not written to the
  // control when the dialog opens.
  float d;
  // Used just when zMinimum is true; rows without a minimum carry 0 here, and that 0 is not a
  // limit.
  float m;
  bool zMinimum;
  // Format for showing the value. Two digits are kept after the separator, and Zastosuj reads the
  // shown text back, so finer digits of a setting do not survive an apply.
  const char* maska;
  // A non-empty list makes the constructor create an editable combo box, an empty one a plain line
  // edit.
  std::vector<const char*> lista;
};

// These lists are suggestions, not limits: the boxes are editable and accept other values.
const std::vector<const char*> kWysokosci = {"0,2", "0,25", "0,3", "0,35", "0,4",
                                             "0,45", "0,5", "0,55", "0,6", "0,75"};
const std::vector<const char*> kWiersze = {"0,75", "0,8", "0,9", "1,0", "1,1", "1,2",
                                           "1,3", "1,4", "1,5", "1,6", "1,75"};
const std::vector<const char*> kTytuly = {"0,35", "0,4", "0,45", "0,5", "0,55",
                                          "0,6", "0,75", "0,8", "0,9", "1,0"};
const std::vector<const char*> kSzerTytulow = {"0,3", "0,35", "0,4", "0,45",
                                               "0,5", "0,55", "0,6", "0,75"};

// The unary plus turns the captureless lambda into a plain function pointer. The expression is
// evaluated at each call, so the table stays valid when a setting changes and holds no copy of it.
#define POLE(wyr) +[]() -> float& { return wyr; }
// The table is built once, at the first call, and walked by the constructor, FormShow and
// Zastosuj. The rows CB_LTab and CB_hTabWierzcholek must keep a non-empty list, because the
// constructor casts their controls to QComboBox unchecked. Rows whose names start with
// CB_wlOpisyTab_ are the ones refreshed by Button1, so the prefix has a meaning.
const std::vector<PoleLiczby>& PolaLiczb() {
  static const std::vector<PoleLiczby> p = {
      {"E_gNiw", POLE(kGNiw.gNiw), 0.5f, 0.1f, true, "#######0.00", {}},
      {"E_gSty", POLE(kGNiw.gSty), 0.2f, 0.05f, true, "#######0.00", {}},
      {"E_gTer", POLE(kGNiw.gTer), 0.5f, 0.1f, true, "#######0.00", {}},
      {"E_gPom", POLE(kGNiw.gPom), 0.1f, 0.05f, true, "#######0.00", {}},
      {"E_gKra", POLE(kGNiw.gKra), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gZja", POLE(kGNiw.gZja), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gSkr", POLE(kGNiw.gSkr), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gBud", POLE(kGNiw.gBud), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gMos", POLE(kGNiw.gMos), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gIne", POLE(kGNiw.gIne), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gPrz", POLE(kGNiw.gPrz), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gPoP", POLE(kGNiw.gPoP), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_gTra", POLE(kGNiw.gTra), 0.2f, 0.1f, true, "#######0.00", {}},
      {"E_kGNiw_xo", POLE(kGNiw.kGNiw_xo), 5, 0, false, "#####0.00", {}},
      {"E_kGNiw_yo", POLE(kGNiw.kGNiw_yo), 5, 0, false, "#####0.00", {}},
      {"CB_hTabWierzcholek", POLE(kGNiw.hTabWierzcholek), 6, 0, false, "#####0.00",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
      {"CB_LTab", POLE(kGNiw.LTab), 4, 0, false, "#####0.00",
       {"1,5", "2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0", "6,0", "7,0", "8,0", "9,0", "10,0"}},
      {"E_ArkuszX_User", POLE(kGNiw.ArkuszX_User), 21, kMinArkuszN, true, "#####0.00", {}},
      {"E_ArkuszY_User", POLE(kGNiw.ArkuszY_User), 29.7f, kMinArkuszN, true, "#####0.00", {}},
      {"CB_wlOpisyTab_h", POLE(wlOpisyTab.h), 0.45f, 0.1f, true, "#######0.00", kWysokosci},
      {"CB_wlOpisyTab_w", POLE(wlOpisyTab.w), 0.35f, 0.1f, true, "#######0.00", kWysokosci},
      {"CB_wlOpisyTab_hw", POLE(wlOpisyTab.hw), 1, 0.5f, true, "#######0.00", kWiersze},
      {"CB_wlOpisyTab_he", POLE(wlOpisyTab.he), 0.45f, 0.1f, true, "#######0.00", kWysokosci},
      {"CB_wlOpisyTab_we", POLE(wlOpisyTab.we), 0.35f, 0.1f, true, "#######0.00", kWysokosci},
      {"CB_wlOpisyTab_hwe", POLE(wlOpisyTab.hwe), 1, 0.5f, true, "#######0.00", kWiersze},
      {"CB_wlOpisyTab_hz", POLE(wlOpisyTab.hz), 0.45f, 0.1f, true, "#######0.00", kTytuly},
      {"CB_wlOpisyTab_wz", POLE(wlOpisyTab.wz), 0.3f, 0.1f, true, "#######0.00", kSzerTytulow},
      {"CB_wlOpisyTab_ht", POLE(wlOpisyTab.ht), 0.45f, 0.1f, true, "#######0.00", kTytuly},
      {"CB_wlOpisyTab_wt", POLE(wlOpisyTab.wt), 0.3f, 0.1f, true, "#######0.00", kSzerTytulow},
      {"CB_wlOpisyTab_ho", POLE(wlOpisyTab.ho), 0.35f, 0.1f, true, "#######0.00", kWysokosci},
      {"CB_wlOpisyTab_wo", POLE(wlOpisyTab.wo), 0.25f, 0.1f, true, "#######0.00", kWysokosci},
      {"E_Mas_xo", POLE(wlMas.Mas_xo), 5, 0, false, "#####0.00", {}},
      {"E_Mas_yo", POLE(wlMas.Mas_yo), 30, 0, false, "#####0.00", {}},
      {"E_hmax_Slupki", POLE(wlMas.hmax_Slupki), 3, 0, false, "#####0.00", {}},
      {"E_hmax_Bilans", POLE(wlMas.hmax_Bilans), 8, 0, false, "#####0.00", {}},
      {"E_FrW_xo", POLE(wlMas.FrW_xo), 5, 0, false, "#####0.00", {}},
      {"E_FrW_yo", POLE(wlMas.FrW_yo), 50, 0, false, "#####0.00", {}},
      {"E_FrWhmax_Slupki", POLE(wlMas.FrWhmax_Slupki), 8, 0, false, "#####0.00", {}},
      {"E_FrWhmax_Bilans", POLE(wlMas.FrWhmax_Bilans), 3, 0, false, "#####0.00", {}},
  };
  return p;
}
#undef POLE

// Check boxes of the band switches: name, caption, switch.
struct PolePasa {
  const char* nazwa;
  const char* podpis;
  // The switch itself, read with Pas and written with UstawPas.
  PasN pas;
};
// A new row gets its check box, loading, storing and click handler from the loops over this table,
// but still has to be placed on a page by name in the constructor. The switch pArkuszUser is
// absent here because a pair of radio buttons represents it; FormShow and Zastosuj treat it
// separately.
const std::vector<PolePasa>& PolaPasow() {
  static const std::vector<PolePasa> p = {
      {"CB_rNiwD", "Niwelety dodatkowe", pNiwD}, {"CB_Krat", "Kratki", pKrat},
      {"CB_Zjaz", "Zjazdy", pZjaz}, {"CB_Skrz", "Skrzyżowania", pSkrz},
      {"CB_Budn", "Budynki", pBudn}, {"CB_Most", "Mosty", pMost}, {"CB_Inne", "Inne", pInne},
      {"CB_Prze", "Przepusty", pPrze}, {"CB_rLinie", "Rysuj linie użytkownika", pLinie},
      {"CB_rOpisy", "Rysuj opisy użytkownika", pOpisy}, {"CB_rBloki", "Rysuj bloki", pBloki},
      {"CB_TabWierzcholka", "Tabliczkę wierzchołka  wynieś cm.", pTabWierzcholka},
      {"CB_LukiPik", "Pik. PLP,SLP,KLP łuków pionowych", pLukiPik},
      {"CB_LukiKoleczka", "Zaznacz PLP,SLP,KLP (kółeczko)", pLukiKoleczka},
      {"CB_HektoRzedne", "Rzędne na hektometrach", pHektoRzedne},
      {"CB_SchemPP", "Schemat przekrojów poprzecznych", pSchemPP},
      {"CB_rPoziomy", "Linie pom. (poziomy)", pPoziomy},
      {"CB_rRoznicaNT", "Różnicę rzednych niwelety i terenu", pRoznicaNT},
      {"CB_rdDowol", "Różnicę rzednych niwelet: ", pdDowol},
      {"CB_rPoziomyEkran", "Opisz na ekranie", pPoziomyEkran},
      {"CB_rArkusz", "Rysuj arkusze", pArkusz}, {"CB_rRamka", "Rysuj ramkę", pRamka},
      {"CB_rRzednePP", "Rzędne na pik. przekroje", pRzednePP},
      {"CB_rTabRzePROJ", "Rzędne niweleta", pTabRzePROJ},
      {"CB_rTabRzeTERE", "Rzedne teren", pTabRzeTERE},
      {"CB_rTabElemGNiw", "Elementy niweleta", pTabElemGNiw},
      {"CB_rTabElemTRAS", "Elementy", pTabElemTRAS}, {"CB_rTabOdleg", "Odległości", pTabOdleg},
      {"CB_rTabKiloHekto", "Kilo i hektometraże", pTabKiloHekto},
      {"CB_rTabElemNiwD", "Elementy niwelet dodatkowych", pTabElemNiwD},
      {"CB_rTabNiwD_POD", "pod tabelą", pTabNiwD_POD},
  };
  return p;
}

// Further check boxes stored in single bytes.
struct PoleBajtu {
  const char* nazwa;
  const char* podpis;
  // Unlike the band switches these are reached directly as bytes: any non-zero value shows as
  // checked, and Zastosuj stores 1 or 0.
  uint8_t& (*wartosc)();
};
#define BAJT(wyr) +[]() -> uint8_t& { return wyr; }
// These boxes share the map przelaczniki_ with the band switches, so a name may not occur in both
// tables.
const std::vector<PoleBajtu>& PolaBajtow() {
  static const std::vector<PoleBajtu> p = {
      {"CB_rTabSpadkiGTrasa", "Sp. trasa", BAJT(kGNiw.rTabSpadkiGTrasa)},
      {"CB_razemTabSpadkiGTrasa", "razem", BAJT(kGNiw.razemTabSpadkiGTrasa)},
      {"CB_rWykresMas", "Wykres przemieszczeń mas ziemnych", BAJT(wlMas.rMas)},
      {"CB_rWykresFrW", "Wykres wyrównania i frezowania", BAJT(wlMas.rFrW)},
  };
  return p;
}
#undef BAJT

// Colour samples: name and setting.
struct PoleKoloru {
  const char* nazwa;
  // Reference to the stored colour. Clicking a sample does not touch it: the new colour lies in
  // Probki until Zastosuj assigns it here.
  plat::TColor& (*wartosc)();
};
#define KOLOR(wyr) +[]() -> plat::TColor& { return wyr; }
// Some entries name a field and others call a function such as kPrzek(); both fit the macro
// because either yields a reference that can be assigned.
const std::vector<PoleKoloru>& PolaKolorow() {
  static const std::vector<PoleKoloru> p = {
      {"S_kRaG", KOLOR(kGNiw.kRaG)}, {"S_kRaC", KOLOR(kGNiw.kRaC)},
      {"S_kTlo", KOLOR(kGNiw.kTlo)}, {"S_kNiw", KOLOR(kGNiw.kNiw)},
      {"S_kTer", KOLOR(kGNiw.kTer)}, {"S_kSty", KOLOR(kGNiw.kSty)},
      {"S_kPom", KOLOR(kGNiw.kPom)}, {"S_kMasBilans", KOLOR(kGNiw.kMasBilans)},
      {"S_kMasBilansPom", KOLOR(kGNiw.kMasBilansPom)}, {"sPrzek", KOLOR(kPrzek())},
      {"sKra", KOLOR(kKra())}, {"sZja", KOLOR(kZja())}, {"sSkr", KOLOR(kSkr())},
      {"sBud", KOLOR(kBud())}, {"sMos", KOLOR(kMos())}, {"sIne", KOLOR(kIne())},
      {"sPrz", KOLOR(kPrz())}, {"S_kDowol", KOLOR(kGNiw.kDowol)},
      {"Shape_RzeNiw", KOLOR(wlOpisyTab.KolorWyroznienia)},
  };
  return p;
}
#undef KOLOR

}  // namespace

// Creates the named controls first and lays them out afterwards, since the page code picks them
// from pola_ and przelaczniki_ by name. Signals are connected at the end, so the starting texts
// set here do not trigger a handler. The real values arrive with FormShow each time the dialog is
// shown.
TOpcjeN::TOpcjeN(QWidget* parent) : QDialog(parent) {
  setObjectName("TOpcjeN");
  setWindowTitle(Q("Opcje wyświetlania niweleta"));
  auto* glowny = new QVBoxLayout(this);
  PC_WlasciwosciRysNiw = new QTabWidget(this);
  PC_WlasciwosciRysNiw->setObjectName("PC_WlasciwosciRysNiw");
  glowny->addWidget(PC_WlasciwosciRysNiw);

  // One page: a scrolling grid of rows (caption, control, further controls).
  struct Strona {
    QWidget* tresc;
    QGridLayout* siatka;
    // The next free grid row; wiersz and tytul advance it, and widgets placed by hand must do the
    // same or the next row lands on top of them.
    int wiersz = 0;
  };
  // The returned Strona holds just pointers and a counter; the widgets belong to the tab widget
  // through their Qt parents. The layout is created on tresc before setWidget, the order
  // QScrollArea requires for the content to become visible.
  auto nowaStrona = [this](const char* nazwa, const char* podpis) {
    auto* obszar = new QScrollArea;
    obszar->setObjectName(Q(nazwa));
    auto* tresc = new QWidget(obszar);
    auto* siatka = new QGridLayout(tresc);
    obszar->setWidget(tresc);
    obszar->setWidgetResizable(true);
    PC_WlasciwosciRysNiw->addTab(obszar, Q(podpis));
    return Strona{tresc, siatka, 0};
  };
  Strona tabelka = nowaStrona("TS_Tabelka", "Tabelka");
  Strona elementy = nowaStrona("TS_Elementy", "Elementy");
  Strona opisy = nowaStrona("TS_Opisy", "Opisy (rozmiary)");
  Strona kolory = nowaStrona("TS_Kolory", "Kolory");

  // Puts the caption in column 0 and the controls in columns 1, 2, 3 and so on in list order. It
  // also gives each control its parent, which matters because the controls were created without
  // one. An empty caption leaves column 0 blank, so the controls still line up with the captioned
  // rows.
  auto wiersz = [](Strona& s, const QString& podpis, std::initializer_list<QWidget*> w) {
    if (!podpis.isEmpty()) s.siatka->addWidget(new QLabel(podpis, s.tresc), s.wiersz, 0);
    int k = 1;
    for (QWidget* x : w) {
      x->setParent(s.tresc);
      s.siatka->addWidget(x, s.wiersz, k++);
    }
    ++s.wiersz;
  };
  auto tytul = [](Strona& s, const QString& t) {
    auto* l = new QLabel("<b>" + t + "</b>", s.tresc);
    s.siatka->addWidget(l, s.wiersz++, 0, 1, 4);
  };
  // Being editable, the box takes any text through setCurrentText. A box that is not editable
  // would ignore a value missing from its list, for example a scale of 1:250.
  auto combo = [](const std::vector<const char*>& lista) {
    auto* c = new QComboBox;
    c->setEditable(true);
    for (const char* s : lista) c->addItem(Q(s));
    return c;
  };
  // Step buttons "+" and "-", each applying after writing the new value into its control.
  auto krok = [this](const char* plus, const char* minus) {
    // The two names become object names, keys of PrzyciskiKrokow and the argument of Krok. They
    // must match the table in Krok letter for letter, odd spellings included, or the click finds
    // no row and does nothing.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (const char* n : {plus, minus}) {
      // Comparing pointers is enough here, because n is a copy of one of the two pointers in the
      // list.
      auto* b = new QPushButton(Q(n == plus ? "+" : "-"), w);
      b->setObjectName(Q(n));
      b->setFixedWidth(28);
      PrzyciskiKrokow[n] = b;
      // The name is captured by value: the loop variable is gone by the time the button is
      // clicked.
      const std::string nazwa = n;
      connect(b, &QPushButton::clicked, this, [this, nazwa] { Krok(nazwa); });
      l->addWidget(b);
    }
    return w;
  };

  // These three boxes are not rows of PolaLiczb because their texts need their own conversion: the
  // scales turn into ratios and the height is a whole number. FormShow and Zastosuj therefore
  // handle them one by one.
  SkalaPion = combo({"10", "20", "25", "50", "100", "200", "500"});
  SkalaPoziom = combo({"50", "100", "200", "500", "1000", "2000"});
  CB_kGNiw_hYPP = combo({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  SkalaPion->setObjectName("SkalaPion");
  SkalaPoziom->setObjectName("SkalaPoziom");
  CB_kGNiw_hYPP->setObjectName("CB_kGNiw_hYPP");
  SkalaPion->setCurrentText("50");
  SkalaPoziom->setCurrentText("500");
  CB_kGNiw_hYPP->setCurrentText("6");
  // The controls start without a parent and receive one when wiersz places them, so each row of
  // the table also needs a place on some page; one left out would have no owner and would not
  // appear in the dialog.
  for (const PoleLiczby& p : PolaLiczb()) {
    QWidget* w = nullptr;
    if (!p.lista.empty())
      w = combo(p.lista);
    else
      w = new QLineEdit;
    w->setObjectName(Q(p.nazwa));
    pola_[p.nazwa] = w;
  }
  // The static casts hold because both table rows have choices, which makes combo the creator of
  // these controls.
  CB_LTab = static_cast<QComboBox*>(pola_["CB_LTab"]);
  CB_hTabWierzcholek = static_cast<QComboBox*>(pola_["CB_hTabWierzcholek"]);
  CB_LTab->setCurrentText("4,0");
  CB_hTabWierzcholek->setCurrentText("6");
  for (const PolePasa& p : PolaPasow()) {
    auto* c = new QCheckBox(Q(p.podpis));
    c->setObjectName(Q(p.nazwa));
    przelaczniki_[p.nazwa] = c;
  }
  for (const PoleBajtu& p : PolaBajtow()) {
    auto* c = new QCheckBox(Q(p.podpis));
    c->setObjectName(Q(p.nazwa));
    przelaczniki_[p.nazwa] = c;
  }
  // This switch is a plain field of wlNiw and in neither table, yet it is put in the same map so
  // that prz and Przelacznik find it. Its loading, storing and connection are written out
  // separately.
  auto* cbObl = new QCheckBox(Q("Roboty ziemne, frezowania i wyrów."));
  cbObl->setObjectName("CB_rObliczeniaPP");
  przelaczniki_["CB_rObliczeniaPP"] = cbObl;
  // Both helpers use at(), so a misspelt name throws while the dialog is being built instead of
  // silently adding a null control to the map.
  auto pole = [this](const char* n) { return pola_.at(n); };
  auto prz = [this](const char* n) -> QWidget* { return przelaczniki_.at(n); };

  // ---- "Tabelka": scales, placement, reference level, table rows, difference row -----------
  tytul(tabelka, Q("Skala"));
  wiersz(tabelka, Q("Pionowa  1:"), {SkalaPion});
  wiersz(tabelka, Q("Pozioma  1:"), {SkalaPoziom});
  tytul(tabelka, Q("Przesunięcie rysunku"));
  wiersz(tabelka, Q("Poziomo [cm]"), {pole("E_kGNiw_xo"), krok("B_powieksz_xo", "B_pomiejsz_xo")});
  wiersz(tabelka, Q("Pionowo [cm]"), {pole("E_kGNiw_yo"), krok("B_powieksz_yo", "B_pomiejsz_yo")});
  tytul(tabelka, Q("P.P."));
  // AUTO and typed exclude each other; the variable level is a switch of its own beside them
  // (the level before its first station stays the AUTO or the typed one)
  auto* grupaPP = new QWidget;
  // Controls of this block go into a grid of their own, as they need more columns than the page
  // rows and a common parent for the radio buttons.
  auto* lpp = new QGridLayout(grupaPP);
  lpp->setContentsMargins(0, 0, 0, 0);
  RB_PPAuto = new QRadioButton(Q("AUTO"), grupaPP);
  RB_PPAuto->setObjectName("RB_PPAuto");
  RB_PPRecznie = new QRadioButton(Q("Ręcznie"), grupaPP);
  RB_PPRecznie->setObjectName("RB_PPRecznie");
  RB_PPZmienny = new QRadioButton(Q("Zmienny PP"), grupaPP);
  RB_PPZmienny->setObjectName("RB_PPZmienny");
  // Qt makes radio buttons with the same parent exclude each other by default. Without this line,
  // checking RB_PPZmienny would clear the AUTO or typed choice, and the button could not be
  // unchecked by a click.
  RB_PPZmienny->setAutoExclusive(false);
  E_PPRecznie = new QLineEdit(grupaPP);
  E_PPRecznie->setObjectName("E_PPRecznie");
  L_PP = new QLabel(grupaPP);
  L_PP->setObjectName("L_PP");
  CB_kGNiw_hYPP->setParent(grupaPP);
  lpp->addWidget(RB_PPAuto, 0, 0);
  lpp->addWidget(new QLabel(Q("AUTO hmin[cm] ="), grupaPP), 0, 1);
  lpp->addWidget(CB_kGNiw_hYPP, 0, 2);
  QWidget* krokPP = krok("B_Powieksz_hYPP", "B_Pomniejsz_hYPP");
  krokPP->setParent(grupaPP);
  lpp->addWidget(krokPP, 0, 3);
  lpp->addWidget(L_PP, 0, 4);
  lpp->addWidget(RB_PPRecznie, 1, 0);
  lpp->addWidget(new QLabel(Q("Ręcznie [m]"), grupaPP), 1, 1);
  lpp->addWidget(E_PPRecznie, 1, 2);
  lpp->addWidget(RB_PPZmienny, 2, 0);
  // The row count is provisional: PokazTabelePP sets it from the stored table at each show.
  SG_PP = new QTableWidget(26, 3, grupaPP);
  SG_PP->setObjectName("SG_PP");
  SG_PP->setHorizontalHeaderLabels({Q("Lp"), Q(" PIK."), Q(" PP")});
  SG_PP->verticalHeader()->hide();
  SG_PP->setColumnWidth(0, 25);
  SG_PP->setColumnWidth(1, 80);
  SG_PP->setColumnWidth(2, 45);
  SG_PP->setFixedWidth(25 + 80 + 45 + 24);
  SG_PP->setMinimumHeight(200);
  B_WprowadzPP = new QPushButton(Q("Wprowadź"), grupaPP);
  B_WprowadzPP->setObjectName("B_WprowadzPP");
  lpp->addWidget(SG_PP, 3, 0, 1, 3);
  lpp->addWidget(B_WprowadzPP, 3, 3, Qt::AlignTop);
  // Placed directly instead of through wiersz so that it can span four columns; the counter is
  // advanced by hand for that reason.
  tabelka.siatka->addWidget(grupaPP, tabelka.wiersz++, 0, 1, 4);
  // The grid's pop-up menu.
  PopupMenuPP = new QMenu(SG_PP);
  PopupMenuPP->setObjectName("PopupMenuPP");
  Wstawwiersz1 = PopupMenuPP->addAction(Q("Wstaw wiersz"));
  Wstawwiersz1->setObjectName("Wstawwiersz1");
  Usuwiersz1 = PopupMenuPP->addAction(Q("Usuń wiersz"));
  Usuwiersz1->setObjectName("Usuwiersz1");
  SG_PP->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scrolling view the signal gives the point in viewport coordinates, so it is mapped from
  // the viewport. Mapping from the table itself would shift the menu by the header height.
  connect(SG_PP, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PopupMenuPP->popup(SG_PP->viewport()->mapToGlobal(p));
  });
  connect(Wstawwiersz1, &QAction::triggered, this, [this] { Wstawwiersz1Click(); });
  connect(Usuwiersz1, &QAction::triggered, this, [this] { Usuwiersz1Click(); });
  tytul(tabelka, Q("Tabelka"));
  wiersz(tabelka, Q("Szerokość tabelki  [cm]"), {CB_LTab});
  for (const char* n : {"CB_rTabRzePROJ", "CB_rTabRzeTERE", "CB_rTabElemGNiw", "CB_rTabOdleg",
                        "CB_rTabKiloHekto", "CB_rTabElemNiwD", "CB_rTabNiwD_POD", "CB_HektoRzedne",
                        "CB_rRzednePP", "CB_SchemPP", "CB_rRoznicaNT"})
    wiersz(tabelka, {}, {prz(n)});
  wiersz(tabelka, {}, {prz("CB_rTabElemTRAS"), prz("CB_rTabSpadkiGTrasa"),
                       prz("CB_razemTabSpadkiGTrasa")});
  // Unlike the boxes made by combo, this one and CB_Dow2 are not editable. The user can pick just
  // an existing entry, and setCurrentText changes nothing when the name is not in the list.
  CB_Dow1 = new QComboBox;
  CB_Dow1->setObjectName("CB_Dow1");
  CB_Dow2 = new QComboBox;
  CB_Dow2->setObjectName("CB_Dow2");
  L_Dow1 = new QLabel(Q(".."));
  L_Dow1->setObjectName("L_Dow1");
  L_Dow2 = new QLabel(Q(".."));
  L_Dow2->setObjectName("L_Dow2");
  CB_DowPik = new QCheckBox(Q("włącz pik. 2-iej niwelety"));
  CB_DowPik->setObjectName("CB_DowPik");
  wiersz(tabelka, {}, {prz("CB_rdDowol")});
  wiersz(tabelka, {}, {CB_Dow1, L_Dow1});
  wiersz(tabelka, {}, {CB_Dow2, L_Dow2});
  wiersz(tabelka, {}, {CB_DowPik});
  CB_BezGrubosciEkran = new QCheckBox(Q("Bez grubości na ekranie"));
  CB_BezGrubosciEkran->setObjectName("CB_BezGrubosciEkran");
  wiersz(tabelka, {}, {CB_BezGrubosciEkran});

  // ---- "Elementy": additional profiles, objects, user drawing, marks, sheets, charts ---------
  tytul(elementy, Q("Elementy"));
  for (const char* n : {"CB_rNiwD", "CB_Krat", "CB_Zjaz", "CB_Skrz", "CB_Budn", "CB_Most",
                        "CB_Inne", "CB_Prze", "CB_rLinie", "CB_rOpisy", "CB_rBloki"})
    wiersz(elementy, {}, {prz(n)});
  wiersz(elementy, {}, {prz("CB_TabWierzcholka"), CB_hTabWierzcholek});
  for (const char* n : {"CB_LukiPik", "CB_LukiKoleczka", "CB_rPoziomy", "CB_rPoziomyEkran"})
    wiersz(elementy, {}, {prz(n)});
  tytul(elementy, Q("Arkusz"));
  wiersz(elementy, {}, {prz("CB_rArkusz"), prz("CB_rRamka")});
  RB_ArkuszUser = new QRadioButton(Q("Rysuj arkusz (rozmiar użytkownika)"));
  RB_ArkuszAuto = new QRadioButton(Q("Rysuj arkusz (roz. arkusza aktywnej drukarki)"));
  RB_ArkuszUser->setObjectName("RB_ArkuszUser");
  RB_ArkuszAuto->setObjectName("RB_ArkuszAuto");
  // The common parent makes the two sheet buttons exclude each other and keeps them apart from
  // other radio buttons.
  auto* grupaArkusza = new QWidget;
  auto* la = new QVBoxLayout(grupaArkusza);
  la->setContentsMargins(0, 0, 0, 0);
  RB_ArkuszUser->setParent(grupaArkusza);
  RB_ArkuszAuto->setParent(grupaArkusza);
  la->addWidget(RB_ArkuszAuto);
  la->addWidget(RB_ArkuszUser);
  elementy.siatka->addWidget(grupaArkusza, elementy.wiersz++, 0, 1, 4);
  L_OpisArkuszAUTO = new QLabel;
  L_OpisArkuszAUTO->setObjectName("L_OpisArkuszAUTO");
  wiersz(elementy, {}, {L_OpisArkuszAUTO});
  wiersz(elementy, Q("b"), {pole("E_ArkuszX_User")});
  wiersz(elementy, Q("h"), {pole("E_ArkuszY_User")});
  tytul(elementy, Q("Wykresy"));
  wiersz(elementy, {}, {prz("CB_rObliczeniaPP")});
  wiersz(elementy, {}, {prz("CB_rWykresMas")});
  wiersz(elementy, Q("xo [cm]"), {pole("E_Mas_xo"), krok("B_PowiekszMas_xo", "B_PomniejszMas_xo")});
  wiersz(elementy, Q("yo [cm]"), {pole("E_Mas_yo"), krok("B_PowiekszMas_yo", "B_PomniejszMas_yo")});
  wiersz(elementy, Q("hmax słupki [cm]"), {pole("E_hmax_Slupki")});
  wiersz(elementy, Q("hmax bilans [cm]"), {pole("E_hmax_Bilans")});
  wiersz(elementy, {}, {prz("CB_rWykresFrW")});
  wiersz(elementy, Q("xo [cm]"), {pole("E_FrW_xo"), krok("B_PowiekszFrW_xo", "B_PomniejszFrW_xo")});
  wiersz(elementy, Q("yo [cm]"), {pole("E_FrW_yo"), krok("B_PowiekszFrW_yo", "B_PomniejszFrW_yo")});
  wiersz(elementy, Q("hmax słupki [cm]"), {pole("E_FrWhmax_Slupki")});
  wiersz(elementy, Q("hmax bilans [cm]"), {pole("E_FrWhmax_Bilans")});

  // ---- "Opisy (rozmiary)": text heights and widths with their step buttons ------------------
  opisy.siatka->addWidget(new QLabel(Q("h ="), opisy.tresc), 0, 1);
  opisy.siatka->addWidget(new QLabel(Q("s ="), opisy.tresc), 0, 2);
  opisy.siatka->addWidget(new QLabel(Q("h wiersz ="), opisy.tresc), 0, 3);
  // Row 0 holds the column headings written directly above, so wiersz has to start from 1.
  opisy.wiersz = 1;
  wiersz(opisy, Q("Rzędne i odległości w tabelce"),
         {pole("CB_wlOpisyTab_h"), pole("CB_wlOpisyTab_w"), pole("CB_wlOpisyTab_hw"),
          krok("B_PowiekszOpisy", "B_PomniejszOpisy")});
  wiersz(opisy, Q("Elementy niwelety i trasy"),
         {pole("CB_wlOpisyTab_he"), pole("CB_wlOpisyTab_we"), pole("CB_wlOpisyTab_hwe"),
          krok("B_PowiekszOpisuElem", "B_PomniejszOpisyElem")});
  // Empty widgets fill column 3 in the rows that have no row height, because wiersz numbers
  // columns by position. Without them the step buttons would move from column 4 to column 3.
  auto* pusty1 = new QWidget;
  auto* pusty2 = new QWidget;
  auto* pusty3 = new QWidget;
  wiersz(opisy, Q("Pikietaż, skale, tytuły wierszy"),
         {pole("CB_wlOpisyTab_ht"), pole("CB_wlOpisyTab_wt"), pusty1,
          krok("B_PowiekszTytul", "B_PomniejszTytul")});
  wiersz(opisy, Q("Załomy i tabliczki wierzchołków"),
         {pole("CB_wlOpisyTab_hz"), pole("CB_wlOpisyTab_wz"), pusty2,
          krok("B_PowiekszZalom", "B_PomniejszZalom")});
  wiersz(opisy, Q("Obiekty"),
         {pole("CB_wlOpisyTab_ho"), pole("CB_wlOpisyTab_wo"), pusty3,
          krok("B_PowiekszOpisObiekt", "B_PomniejszOpisObiekt")});
  Button1 = new QPushButton(Q("Wartości domyślne"));
  Button1->setObjectName("Button1");
  wiersz(opisy, {}, {Button1});

  // ---- "Kolory": colour samples and line widths ---------------------------------------------
  for (const PoleKoloru& p : PolaKolorow()) {
    // The sample is a button whose background shows the colour; PokazProbki paints it and
    // KliknijProbke opens the colour choice.
    auto* b = new QPushButton;
    b->setObjectName(Q(p.nazwa));
    b->setFixedWidth(40);
    PrzyciskiProbek[p.nazwa] = b;
    const std::string n = p.nazwa;
    connect(b, &QPushButton::clicked, this, [this, n] { KliknijProbke(n); });
  }
  struct WierszKoloru {
    const char* podpis;
    // Null when the row has no colour of its own, as for "Trasa".
    const char* probka;
    // Null when the row has no line width; otherwise a name from PolaLiczb.
    const char* grubosc;
  };
  static const WierszKoloru kWierszeKolorow[] = {
      {"tło", "S_kTlo", nullptr},
      {"Ramka gruba", "S_kRaG", nullptr},
      {"Ramka cienka", "S_kRaC", nullptr},
      {"Niweleta", "S_kNiw", "E_gNiw"},
      {"Niweleta (styczne)", "S_kSty", "E_gSty"},
      {"Teren", "S_kTer", "E_gTer"},
      {"Linie pomocnicze", "S_kPom", "E_gPom"},
      {"Trasa", nullptr, "E_gTra"},
      {"Przekroje", "sPrzek", "E_gPoP"},
      {"Kratki", "sKra", "E_gKra"},
      {"Zjazdy", "sZja", "E_gZja"},
      {"Skrzyżowania", "sSkr", "E_gSkr"},
      {"Budynki", "sBud", "E_gBud"},
      {"Mosty", "sMos", "E_gMos"},
      {"Inne obiekty", "sIne", "E_gIne"},
      {"Przepusty", "sPrz", "E_gPrz"},
      {"Bilans mas", "S_kMasBilans", nullptr},
      {"Bilans mas (linie pomocnicze)", "S_kMasBilansPom", nullptr},
      {"Różnica rzędnych niwelet", "S_kDowol", nullptr},
      {"Kolor zaznaczonych rzędnych niwelety", "Shape_RzeNiw", nullptr},
  };
  kolory.siatka->addWidget(new QLabel(Q("kolor"), kolory.tresc), 0, 1);
  kolory.siatka->addWidget(new QLabel(Q("grubość [mm]"), kolory.tresc), 0, 2);
  kolory.wiersz = 1;
  for (const WierszKoloru& w : kWierszeKolorow) {
    // An empty widget takes the place of a missing sample so that the width field stays in column
    // 2, under its heading. The at() call needs the sample buttons, so they are created before
    // this loop.
    QWidget* probka = w.probka ? static_cast<QWidget*>(PrzyciskiProbek.at(w.probka)) : new QWidget;
    if (w.grubosc)
      wiersz(kolory, Q(w.podpis), {probka, pole(w.grubosc)});
    else
      wiersz(kolory, Q(w.podpis), {probka});
  }
  ZmienKolorReset = new QPushButton(Q("Kolory domyślne"));
  ZmienKolorReset->setObjectName("ZmienKolorReset");
  UstawCzarne = new QPushButton(Q("Wszystkie czarne"));
  UstawCzarne->setObjectName("UstawCzarne");
  UstawCzarne->setToolTip(Q("Ustawia wszystkie kolory na czarny"));
  wiersz(kolory, {}, {ZmienKolorReset, UstawCzarne});
  // The stretch goes to the first unused row, which then absorbs spare height; without it the grid
  // would spread the rows over the page.
  for (Strona* s : {&tabelka, &elementy, &opisy, &kolory}) s->siatka->setRowStretch(s->wiersz, 1);

  // Kept as a replaceable member so that the colour choice can come from elsewhere than the Qt
  // dialog. A replacement must follow the same contract: true with the new colour in the argument,
  // or false with the argument left as it was.
  WybierzKolor = [this](int32_t& kolor) {
    const QColor c = QColorDialog::getColor(
        QColor(plat::GetRValue(kolor), plat::GetGValue(kolor), plat::GetBValue(kolor)), this);
    if (!c.isValid()) return false;
    kolor = plat::RGB(c.red(), c.green(), c.blue());
    return true;
  };

  auto* przyciski = new QHBoxLayout;
  B_Przerys = new QPushButton(Q("Przerys"), this);
  B_Przerys->setObjectName("B_Przerys");
  Powrot = new QPushButton(Q("Powrót"), this);
  Powrot->setObjectName("Powrot");
  przyciski->addStretch(1);
  przyciski->addWidget(B_Przerys);
  przyciski->addWidget(Powrot);
  glowny->addLayout(przyciski);

  // Also replaceable. FormShow calls it at each show, so a printer changed in the meantime is
  // noticed, and uses fallback measurements when the member is empty.
  Drukarka = [] { return plat::CurrentPrinterMetrics(); };
  // The level table is taken first, because Zastosuj ends with the redraw and would otherwise draw
  // with the previous rows. B_Przerys keeps the same order but leaves the dialog open.
  connect(Powrot, &QPushButton::clicked, this, [this] {
    PrzyjmijTabelePP();
    Zastosuj();
    accept();
  });
  connect(B_Przerys, &QPushButton::clicked, this, [this] {
    PrzyjmijTabelePP();
    Zastosuj();
  });
  connect(CB_LTab, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    PrzyjmijTabelePP();
    Zastosuj();
  });
  // Stores the level table alone; the other settings and the redraw wait for the next Zastosuj.
  connect(B_WprowadzPP, &QPushButton::clicked, this, [this] { PrzyjmijTabelePP(); });
  // The activated signal comes from the user's choice and not from setCurrentText. FormShow can
  // therefore fill the boxes one after another without Zastosuj running in between and writing
  // half-loaded controls over the settings.
  for (QComboBox* c : {SkalaPion, SkalaPoziom, CB_kGNiw_hYPP})
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Zastosuj(); });
  // This signal does fire on programmatic changes and on each typed character, so the level in
  // L_PP follows the text at once. That is harmless during loading, because PokazPP writes no
  // setting.
  connect(CB_kGNiw_hYPP, &QComboBox::currentTextChanged, this, [this] { PokazPP(); });
  connect(RB_PPZmienny, &QRadioButton::toggled, this, [this](bool on) {
    SG_PP->setVisible(on);
    B_WprowadzPP->setVisible(on);
  });
  // The clicked signal is used for the same reason as activated above: setChecked in FormShow does
  // not raise it. Controls with no connection of this kind, such as the line edits and the AUTO
  // and typed level buttons, are read at the next Zastosuj.
  for (const PolePasa& p : PolaPasow()) {
    const std::string n = p.nazwa;
    connect(przelaczniki_[n], &QCheckBox::clicked, this, [this] { Zastosuj(); });
  }
  for (const PoleBajtu& p : PolaBajtow())
    connect(przelaczniki_[p.nazwa], &QCheckBox::clicked, this, [this] { Zastosuj(); });
  connect(cbObl, &QCheckBox::clicked, this, [this] { Zastosuj(); });
  connect(CB_DowPik, &QCheckBox::clicked, this, [this] { Zastosuj(); });
  connect(CB_Dow1, &QComboBox::textActivated, this, [this] { CB_Dow1Change(); });
  connect(CB_Dow2, &QComboBox::textActivated, this, [this] { CB_Dow2Change(); });
  // The texts are refreshed from the settings before Zastosuj, because Zastosuj reads the controls
  // and would put the old sizes back. The rfind call with position 0 is a test for the prefix,
  // which limits the refresh to the text size fields.
  connect(Button1, &QPushButton::clicked, this, [this] {
    DomyslneOpisyTab();
    for (const PoleLiczby& p : PolaLiczb())
      if (std::string(p.nazwa).rfind("CB_wlOpisyTab_", 0) == 0)
        UstawTekst(p.nazwa, Q(txt::FormatFloat(p.maska, p.wartosc())));
    Zastosuj();
  });
  // Changes the samples and the width texts only; the settings follow at the next Zastosuj.
  // S_kDowol and Shape_RzeNiw are not in the list and keep their colours. The widths here are
  // independent of the defaults in PolaLiczb: E_gTer gets 0.2, while the default in its table row
  // is 0.5.
  connect(ZmienKolorReset, &QPushButton::clicked, this, [this] {
    Probki["S_kTlo"] = plat::RGB(230, 230, 230);
    Probki["S_kSty"] = plat::RGB(255, 0, 0);
    Probki["S_kTer"] = plat::RGB(128, 128, 128);
    Probki["S_kNiw"] = plat::RGB(0, 0, 128);
    Probki["S_kPom"] = plat::RGB(180, 180, 180);
    Probki["sPrzek"] = plat::RGB(240, 100, 100);
    Probki["sKra"] = plat::RGB(0, 128, 0);
    Probki["sZja"] = Probki["sMos"] = Probki["sSkr"] = Probki["sIne"] = 0;
    Probki["sBud"] = plat::RGB(128, 0, 128);
    Probki["sPrz"] = plat::RGB(128, 0, 0);
    Probki["S_kMasBilans"] = plat::RGB(255, 0, 0);
    Probki["S_kMasBilansPom"] = plat::RGB(200, 150, 150);
    Probki["S_kRaC"] = plat::RGB(128, 128, 128);
    Probki["S_kRaG"] = plat::RGB(255, 0, 0);
    PokazProbki();
    // The separator is taken from the text library so that the conversion in Zastosuj can read
    // these texts under the current number format.
    const std::string sep(1, txt::DecimalSeparator());
    UstawTekst("E_gTer", Q("0" + sep + "2"));
    UstawTekst("E_gNiw", Q("0" + sep + "5"));
    UstawTekst("E_gPom", Q("0" + sep + "10"));
    UstawTekst("E_gSty", Q("0" + sep + "10"));
    UstawTekst("E_gTra", Q("0" + sep + "20"));
    for (const char* n : {"E_gZja", "E_gSkr", "E_gKra", "E_gBud", "E_gIne", "E_gPrz", "E_gMos",
                          "E_gPoP"})
      UstawTekst(n, Q("0" + sep + "2"));
  });
  // The background S_kTlo is left out as well, so the blackened lines do not end up on a black
  // sheet. As with the default colours, nothing reaches the settings until Zastosuj.
  connect(UstawCzarne, &QPushButton::clicked, this, [this] {
    // The object colour samples keep their colours.
    for (const char* n : {"S_kSty", "S_kTer", "S_kNiw", "S_kPom", "S_kMasBilans",
                          "S_kMasBilansPom", "S_kRaC", "S_kRaG"})
      Probki[n] = plat::clBlack;
    PokazProbki();
  });
}

// Gives null for an unknown name. Using find here rather than [] keeps a lookup from adding an
// empty entry to the map.
QWidget* TOpcjeN::Pole(const std::string& nazwa) const {
  auto it = pola_.find(nazwa);
  return it == pola_.end() ? nullptr : it->second;
}
// Hides whether a field is a combo box or a line edit, so Zastosuj and Krok can treat both alike.
// An unknown name gives an empty text, since qobject_cast of null is null.
QString TOpcjeN::Tekst(const std::string& nazwa) const {
  QWidget* w = Pole(nazwa);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  return {};
}
// Writes into whichever kind of control the name has; an unknown name is ignored. Setting the text
// does not apply it, so callers that want a redraw call Zastosuj afterwards.
void TOpcjeN::UstawTekst(const std::string& nazwa, const QString& t) {
  QWidget* w = Pole(nazwa);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(t);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
}
QCheckBox* TOpcjeN::Przelacznik(const std::string& nazwa) const {
  auto it = przelaczniki_.find(nazwa);
  return it == przelaczniki_.end() ? nullptr : it->second;
}

// Works on a copy and stores it after a confirmed choice, so cancelling leaves the sample alone.
// The setting itself changes in Zastosuj.
void TOpcjeN::KliknijProbke(const std::string& nazwa) {
  int32_t kolor = Probki[nazwa];
  if (WybierzKolor && WybierzKolor(kolor)) {
    Probki[nazwa] = kolor;
    PokazProbki();
  }
}

// Repaints all samples from Probki, so code that changes several colours needs a single call at
// the end. Probki must already hold an entry for each button: a missing one would be created as 0,
// which is black.
void TOpcjeN::PokazProbki() {
  for (auto& [n, b] : PrzyciskiProbek) {
    const int32_t k = Probki[n];
    b->setStyleSheet(QString("background-color: rgb(%1,%2,%3)")
                         .arg(plat::GetRValue(k))
                         .arg(plat::GetGValue(k))
                         .arg(plat::GetBValue(k)));
  }
}

// Previews the automatic level for the height typed in the box, whether or not it has been
// applied. The vertical scale comes from the setting instead of its box, so a newly typed scale
// counts only after Zastosuj; Krok calls this again after applying for that reason.
void TOpcjeN::PokazPP() {
  const int32_t h = TekstNaCalkowitaMin(S(CB_kGNiw_hYPP->currentText()), 5, 0);
  L_PP->setText(Q(txt::FormatFloat("#########0.00",
                                   AutomatycznyPoziomPP(wlNiw.RzednaMin, float(h), WspPionowy()))));
}

// Loads the controls from the settings and drops edits left unapplied from an earlier showing. It
// also refreshes the sheet size in WidokN, so it has an effect outside the dialog.
void TOpcjeN::FormShow() {
  SkalaPion->setCurrentText(Q(WspNaSkala(WspPionowy())));
  SkalaPoziom->setCurrentText(Q(WspNaSkala(WspPoziomy())));
  // Just the whole part is shown, and Zastosuj reads it back: a stored 6.5 appears as 6 and
  // becomes 6 at the next apply. The typed level E_PPRecznie below behaves the same way.
  CB_kGNiw_hYPP->setCurrentText(Q(txt::IntToStr(txt::Trunc(hYPP()))));
  for (const PoleLiczby& p : PolaLiczb()) UstawTekst(p.nazwa, Q(txt::FormatFloat(p.maska, p.wartosc())));
  E_PPRecznie->setText(Q(txt::IntToStr(txt::Trunc(kGNiw.PPRecznie))));
  // The two buttons get opposite values because Qt will not uncheck the checked button of an
  // exclusive group; checking the other one is what clears it. The sheet buttons below are set in
  // the same way.
  RB_PPAuto->setChecked(PPAuto());
  RB_PPRecznie->setChecked(!PPAuto());
  RB_PPZmienny->setChecked(PPZmienny());
  // Visibility is set explicitly, because toggled does not fire when the state stays the same. At
  // a first show with the variable level off, the table would otherwise remain visible.
  SG_PP->setVisible(PPZmienny());
  B_WprowadzPP->setVisible(PPZmienny());
  CB_BezGrubosciEkran->setChecked(BezGrubosciEkran());
  // The setting holds 2 when the second profile's chainages are on and 1 when they are off, not 1
  // and 0.
  CB_DowPik->setChecked(DowPik() == 2);
  RB_ArkuszUser->setChecked(Pas(pArkuszUser));
  RB_ArkuszAuto->setChecked(!Pas(pArkuszUser));
  for (const PolePasa& p : PolaPasow()) przelaczniki_[p.nazwa]->setChecked(Pas(p.pas));
  for (const PoleBajtu& p : PolaBajtow()) przelaczniki_[p.nazwa]->setChecked(p.wartosc() != 0);
  przelaczniki_["CB_rObliczeniaPP"]->setChecked(wlNiw.rObliczeniaPP);
  for (const PoleKoloru& p : PolaKolorow()) Probki[p.nazwa] = p.wartosc();
  PokazProbki();
  PokazPP();
  PokazTabelePP();
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  // Both resolutions must be positive, as they are divisors below.
  if (m.fromPrinter && m.dpiX > 0 && m.dpiY > 0) {
    WidokN.DrukarkaDpiX = m.dpiX;
    WidokN.DrukarkaDpiY = m.dpiY;
    // Dividing dots per inch by 2.54 gives dots per centimetre, so the sheet comes out in
    // centimetres: 4960 dots at 600 dpi are 4960 / 236.22, about 21.0.
    WidokN.ArkuszSzerokosc = m.pageWidth / (m.dpiX / 2.54);
    WidokN.ArkuszWysokosc = m.pageHeight / (m.dpiY / 2.54);
    L_OpisArkuszAUTO->setText(Q(std::string(m.pdf ? "Brak drukarki, przyjmuję h = " : "h = ") +
                                txt::FormatFloat("#####0.00", WidokN.ArkuszWysokosc) + "; b = " +
                                txt::FormatFloat("#####0.00", WidokN.ArkuszSzerokosc)));
  } else {
    // Without usable printer data the sheet is A4 upright, in centimetres; the resolution kept in
    // WidokN is left as it was.
    WidokN.ArkuszSzerokosc = 21;
    WidokN.ArkuszWysokosc = 29.7;
    L_OpisArkuszAUTO->setText(Q("Brak drukarki, przyjmuję h = " + txt::FormatFloat("#####0.00", 29.7) +
                                "; b = " + txt::FormatFloat("#####0.00", 21.0)));
  }
  // The lists are rebuilt at each show, because profiles may have been added, renamed or deleted
  // since. Both start with the two fixed entries, followed by the XY and then the XYRO profiles.
  CB_Dow1->clear();
  CB_Dow2->clear();
  for (QComboBox* c : {CB_Dow1, CB_Dow2}) {
    c->addItem(Q("Niweleta"));
    c->addItem(Q("Teren"));
    for (const NiweletaXY& n : NiweletyXY) c->addItem(Q(n.Nazwa));
    for (const NiweletaXYRO& n : NiweletyXYRO) c->addItem(Q(n.Nazwa));
  }
  // The labels are reset before the choice is shown, because PokazDowol leaves them alone when the
  // stored number no longer has a profile. In that case the label stays ".." and the box stays on
  // its first entry.
  L_Dow1->setText(Q(".."));
  L_Dow2->setText(Q(".."));
  PokazDowol1();
  PokazDowol2();
}

namespace {
// Shows a stored choice given as a kind and a number. 'G' is the main profile and 'T' the terrain,
// both without a number; 'D' indexes NiweletyXY and 'N' indexes NiweletyXYRO. Labels count from
// one, so kind 'D' with number 2 reads "D3", while a bare "N" means the main profile.
void PokazDowol(QComboBox* box, QLabel* etykieta, char rodzaj, int32_t nr) {
  switch (rodzaj) {
    case 'G':
      box->setCurrentText(Q("Niweleta"));
      etykieta->setText(Q("N"));
      break;
    case 'T':
      box->setCurrentText(Q("Teren"));
      etykieta->setText(Q("T"));
      break;
    case 'D':
      // The number is checked against the current list, as a profile may have been deleted after
      // it was chosen.
      if (nr >= 0 && nr < IloscNiwXY()) {
        box->setCurrentText(Q(NiweletyXY[static_cast<size_t>(nr)].Nazwa));
        etykieta->setText(Q("D" + txt::IntToStr(nr + 1)));
      }
      break;
    case 'N':
      if (nr >= 0 && nr < IloscNiwXYRO()) {
        box->setCurrentText(Q(NiweletyXYRO[static_cast<size_t>(nr)].Nazwa));
        etykieta->setText(Q("N" + txt::IntToStr(nr + 1)));
      }
      break;
    default:
      break;
  }
}
// Turns the chosen name back into a kind and a number, the reverse of PokazDowol. Both loops run
// to the end, so the last match counts, and an XYRO profile overrides an XY profile or a fixed
// entry of the same name. If nothing matches, the kind stays and the number becomes -1, which
// PokazDowol does not display.
void WybierzDowol(const std::string& tekst, char& rodzaj, int32_t& nr) {
  if (tekst == "Niweleta") rodzaj = 'G';
  if (tekst == "Teren") rodzaj = 'T';
  nr = -1;
  for (int32_t i = 0; i < IloscNiwXY(); ++i)
    if (NiweletyXY[static_cast<size_t>(i)].Nazwa == tekst) {
      rodzaj = 'D';
      nr = i;
    }
  for (int32_t i = 0; i < IloscNiwXYRO(); ++i)
    if (NiweletyXYRO[static_cast<size_t>(i)].Nazwa == tekst) {
      rodzaj = 'N';
      nr = i;
    }
}
}  // namespace

void TOpcjeN::PokazDowol1() { PokazDowol(CB_Dow1, L_Dow1, Dow1Rodzaj(), Dow1Nr()); }
void TOpcjeN::PokazDowol2() { PokazDowol(CB_Dow2, L_Dow2, Dow2Rodzaj(), Dow2Nr()); }
// The accessors return references, so the choice goes straight into the settings without Zastosuj,
// and this handler does not call the redraw. The label is then shown from the stored values.
void TOpcjeN::CB_Dow1Change() {
  WybierzDowol(S(CB_Dow1->currentText()), Dow1Rodzaj(), Dow1Nr());
  PokazDowol1();
}
void TOpcjeN::CB_Dow2Change() {
  WybierzDowol(S(CB_Dow2->currentText()), Dow2Rodzaj(), Dow2Nr());
  PokazDowol2();
}

// Reads the whole dialog, not just the control that was changed, so one click on a check box also
// applies texts typed earlier. The level table is the exception: callers that want it included
// call PrzyjmijTabelePP first.
void TOpcjeN::Zastosuj() {
  for (const PoleLiczby& p : PolaLiczb()) {
    const std::string t = S(Tekst(p.nazwa));
    p.wartosc() = p.zMinimum ? TekstNaLiczbeMin(t, p.d, p.m) : TekstNaLiczbeS(t, p.d);
  }
  // a scale beyond what the project file holds keeps the scale it had, and says so
  std::string bledy;
  // Takes one scale box. An empty answer from SkalaPozaZakresem means the text is acceptable;
  // otherwise the ratio stays as it is, the box goes back to showing it, and the message is
  // collected so that two bad scales give one message box with two lines.
  auto skala = [&bledy](QComboBox* c, float& wsp, float fallback, const char* pole) {
    const std::string k = SkalaPozaZakresem(S(c->currentText()), pole);
    if (k.empty()) {
      wsp = SkalaNaWsp(S(c->currentText()), fallback);
      return;
    }
    bledy += (bledy.empty() ? "" : "\n") + k;
    c->setCurrentText(Q(WspNaSkala(wsp)));
  };
  // The scales are settled before the typed level below, whose default is computed from the
  // vertical ratio.
  skala(SkalaPion, WspPionowy(), 1.0f, "Skala pionowa");
  skala(SkalaPoziom, WspPoziomy(), 0.2f, "Skala pozioma");
  // The result is held at 0 or above: an entry read as -3 is stored as 0.
  hYPP() = static_cast<float>(std::max(CalkowitaUstawien(S(CB_kGNiw_hYPP->currentText()), 5), 0));
  // The default passed for the typed level lies below the lowest ordinate by 5 divided by the
  // vertical ratio, cut to a whole number. With RzednaMin 123.4 and a ratio of 2 it is 123.4 - 2.5
  // = 120.9, hence 120. A ratio of 0 is replaced by 1 to avoid dividing by zero.
  kGNiw.PPRecznie = static_cast<float>(CalkowitaUstawien(
      S(E_PPRecznie->text()),
      static_cast<int32_t>(txt::Trunc(wlNiw.RzednaMin - 5.0 / (WspPionowy() != 0 ? WspPionowy() : 1.0f)))));
  kGNiw.Przelacznik1 = RB_PPAuto->isChecked() ? 1 : 0;
  kGNiw.PPZmienny = RB_PPZmienny->isChecked() ? 1 : 0;
  kGNiw.Przelacznik2 = CB_BezGrubosciEkran->isChecked() ? 1 : 0;
  // The counterpart of the test for 2 in FormShow; the value for off is 1.
  DowPik() = CB_DowPik->isChecked() ? 2 : 1;
  UstawPas(pArkuszUser, RB_ArkuszUser->isChecked());
  for (const PolePasa& p : PolaPasow()) UstawPas(p.pas, przelaczniki_[p.nazwa]->isChecked());
  for (const PoleBajtu& p : PolaBajtow()) p.wartosc() = przelaczniki_[p.nazwa]->isChecked() ? 1 : 0;
  wlNiw.rObliczeniaPP = przelaczniki_["CB_rObliczeniaPP"]->isChecked();
  for (const PoleKoloru& p : PolaKolorow()) p.wartosc() = Probki[p.nazwa];
  // Set before the redraw hook, so the code behind it already finds the profile marked as changed.
  wlNiw.Zmieniona = true;
  // The message waits until all settings are written, so they are never half applied while the box
  // is open, and the redraw follows once it is closed.
  if (!bledy.empty()) plat::Questions().ShowMessage(bledy);
  if (PrzerysujNiwelete) PrzerysujNiwelete();
}

// The tarvo2:: prefix is essential: the method has the same name as the free function, and an
// unqualified call would find the method itself.
void TOpcjeN::PokazTabelePP() {
  const SiatkaTabeliPP t = tarvo2::PokazTabelePP();
  SG_PP->setRowCount(t.LiczbaWierszy - 1);  // the header row is the table's own header
  // Removes the cells but keeps the column headings. Rows beyond the stored ones stay without
  // items, so code reading the grid must expect null cells.
  SG_PP->clearContents();
  for (size_t i = 0; i < t.Wiersze.size(); ++i) {
    const int r = static_cast<int>(i);
    // The table widget takes ownership of each item. The first column is just the running number
    // and is not read back.
    SG_PP->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    SG_PP->setItem(r, 1, new QTableWidgetItem(Q(t.Wiersze[i].Pik)));
    SG_PP->setItem(r, 2, new QTableWidgetItem(Q(t.Wiersze[i].Rze)));
  }
}

// Passes every grid row on, blank ones as two empty texts, and then shows the stored table again,
// so the grid displays what was kept and its numbering is renewed.
void TOpcjeN::PrzyjmijTabelePP() {
  std::vector<WierszTabeliPP> w;
  for (int r = 0; r < SG_PP->rowCount(); ++r) {
    // A cell that was never filled has no item, which counts as an empty text.
    auto tekst = [&](int k) { return SG_PP->item(r, k) ? S(SG_PP->item(r, k)->text()) : std::string(); };
    w.push_back({tekst(1), tekst(2)});
  }
  tarvo2::PrzyjmijTabelePP(w);
  PokazTabelePP();
}

// Opens an empty row at the current one by moving the later rows down. The row count stays fixed,
// so the bottom row drops out: with A, B, C, D and the second row current, the grid becomes A,
// blank, B, C. Only the grid changes; the stored table follows in PrzyjmijTabelePP.
void TOpcjeN::Wstawwiersz1Click() {
  const int r = SG_PP->currentRow();
  if (r < 0) return;
  // Runs from the bottom up, so each row is copied before it is overwritten; the other direction
  // would repeat the current row all the way down.
  for (int i = SG_PP->rowCount() - 1; i > r; --i)
    for (int k = 0; k < 3; ++k) {
      QTableWidgetItem* z = SG_PP->item(i - 1, k);
      // A new item is made for each cell because an item can belong to just one cell; setItem
      // deletes the one it replaces.
      SG_PP->setItem(i, k, new QTableWidgetItem(z ? z->text() : QString()));
    }
  for (int k = 0; k < 3; ++k) SG_PP->setItem(r, k, new QTableWidgetItem());
}

// The reverse of inserting: later rows move up, here from the top down so that nothing is
// overwritten before it is copied. A, B, C, D with the second row current becomes A, C, D, blank.
void TOpcjeN::Usuwiersz1Click() {
  const int r = SG_PP->currentRow();
  if (r < 0) return;
  for (int i = r; i + 1 < SG_PP->rowCount(); ++i)
    for (int k = 0; k < 3; ++k) {
      QTableWidgetItem* z = SG_PP->item(i + 1, k);
      SG_PP->setItem(i, k, new QTableWidgetItem(z ? z->text() : QString()));
    }
  // The last row has no successor to copy, so it is blanked; otherwise its contents would stand
  // twice.
  for (int k = 0; k < 3; ++k) SG_PP->setItem(SG_PP->rowCount() - 1, k, new QTableWidgetItem());
}

// Handles all step buttons by name. The step starts from the text in the control, so a value typed
// but not yet applied is the base, and one Zastosuj follows after all fields of the button are
// changed. A name that matches no row does nothing.
void TOpcjeN::Krok(const std::string& przycisk) {
  struct KrokPola {
    const char* plus;
    const char* minus;
    std::vector<const char*> pola;
    // Position fields use a fixed step, so 5.00 goes to 5.25 and back. Text sizes use factors that
    // are not inverse to each other: 1.00 goes up to 1.05, and a step down from there gives 1.05 *
    // 0.9 = 0.945.
    double dodaj;    // additive step (0: multiplicative)
    double razyPlus;
    double razyMinus;
  };
  static const std::vector<KrokPola> kroki = {
      {"B_powieksz_xo", "B_pomiejsz_xo", {"E_kGNiw_xo"}, 0.25, 0, 0},
      {"B_powieksz_yo", "B_pomiejsz_yo", {"E_kGNiw_yo"}, 0.25, 0, 0},
      {"B_PowiekszMas_xo", "B_PomniejszMas_xo", {"E_Mas_xo"}, 0.25, 0, 0},
      {"B_PowiekszMas_yo", "B_PomniejszMas_yo", {"E_Mas_yo"}, 0.25, 0, 0},
      {"B_PowiekszFrW_xo", "B_PomniejszFrW_xo", {"E_FrW_xo"}, 0.25, 0, 0},
      {"B_PowiekszFrW_yo", "B_PomniejszFrW_yo", {"E_FrW_yo"}, 0.25, 0, 0},
      {"B_PowiekszOpisy", "B_PomniejszOpisy", {"CB_wlOpisyTab_h", "CB_wlOpisyTab_w", "CB_wlOpisyTab_hw"}, 0, 1.05, 0.9},
      {"B_PowiekszOpisuElem", "B_PomniejszOpisyElem", {"CB_wlOpisyTab_he", "CB_wlOpisyTab_we", "CB_wlOpisyTab_hwe"}, 0, 1.1, 0.9},
      {"B_PowiekszTytul", "B_PomniejszTytul", {"CB_wlOpisyTab_ht", "CB_wlOpisyTab_wt"}, 0, 1.05, 0.9},
      {"B_PowiekszZalom", "B_PomniejszZalom", {"CB_wlOpisyTab_hz", "CB_wlOpisyTab_wz"}, 0, 1.05, 0.9},
      {"B_PowiekszOpisObiekt", "B_PomniejszOpisObiekt", {"CB_wlOpisyTab_ho", "CB_wlOpisyTab_wo"}, 0, 1.1, 0.9},
  };
  if (przycisk == "B_Powieksz_hYPP" || przycisk == "B_Pomniejsz_hYPP") {
    // a step stops at the file's limit
    const int64_t h = std::clamp<int64_t>(
        int64_t{CalkowitaUstawien(S(CB_kGNiw_hYPP->currentText()), 5)} + (przycisk == "B_Powieksz_hYPP" ? 1 : -1),
        -static_cast<int64_t>(kMaksLiczbaUstawien), static_cast<int64_t>(kMaksLiczbaUstawien));
    CB_kGNiw_hYPP->setCurrentText(Q(txt::IntToStr(h)));
    Zastosuj();
    // Changing the box text has already refreshed the level, but with the old vertical scale.
    // Zastosuj may have stored a new one, so the level is computed again.
    PokazPP();
    return;
  }
  for (const KrokPola& k : kroki) {
    const bool plus = przycisk == k.plus;
    if (!plus && przycisk != k.minus) continue;
    for (const char* n : k.pola) {
      // Text that gives no number is converted with 0 as the default, from which an additive step
      // still moves and a multiplicative one stays at 0.
      const double v = TekstNaLiczbeS(S(Tekst(n)), 0);
      const double nowa = std::clamp(k.dodaj != 0 ? v + (plus ? k.dodaj : -k.dodaj)
                                                  : v * (plus ? k.razyPlus : k.razyMinus),
                                     -kMaksLiczbaUstawien, kMaksLiczbaUstawien);
      // The rounded text is the result that counts: Zastosuj reads it back, applies the field's
      // minimum to the setting, and the next step starts from these two decimals.
      UstawTekst(n, Q(txt::FormatFloat("#######0.00", nowa)));
    }
    Zastosuj();
    return;
  }
}

// Opens the dialog on the given page and blocks until it is closed; the result is Accepted after
// Powrot. An index outside the pages is ignored and the current page stays.
int TOpcjeN::PokazNaStronie(int strona) {
  if (strona >= 0 && strona < PC_WlasciwosciRysNiw->count()) PC_WlasciwosciRysNiw->setCurrentIndex(strona);
  return exec();
}

// Filling happens before the base class handles the event, so the controls already hold the
// current settings when the dialog is first painted. Every way of showing the dialog passes
// through here, not just PokazNaStronie.
void TOpcjeN::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

}  // namespace tarvo2
