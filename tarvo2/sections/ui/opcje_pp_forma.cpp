/*
 * Builds the settings dialog for the cross-section view from three tables (switches, numbers,
 * colours), in which each row pairs a control's name with the address of the global setting it
 * edits. FormShow copies the settings into the controls, and ZastosujOpcje copies all of them
 * back, marks the current section for recomputing and redraws. Controls are found by name through
 * kontrolki_, and colours wait in kolory_ until the next apply. FormShow has to run before
 * ZastosujOpcje, because an apply writes every control and colour, not just the one that changed.
 */
#include "tarvo2/sections/ui/opcje_pp_forma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

#include "common/platform/dialogs.h"
#include "common/platform/qt/probka_koloru.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/sections/ekran_pp.h"
#include "tarvo2/sections/opcje_pp.h"
#include "tarvo2/sections/polecenia_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

// Both helpers convert through UTF-8, the encoding Qt assumes for std::string, so Polish letters
// pass unchanged between the settings and the controls.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The values index the vector strony in the constructor, so their order must match the order of
// the tab titles there. kTabelka is 1 and the second title is "Tabelka"; swapping one without the
// other would put rows on the wrong page.
enum Strona { kPokazuj, kTabelka, kElementy, kKolory };

// A switch of the settings edited by one check box; grupa: a fill box of "Grafiki dodatkowe".
struct Przelacznik {
  // The control's object name and its key in kontrolki_. Handlers and the colour table refer to it
  // as text, so a rename has to be made in all these places; the compiler will not catch a
  // mismatch.
  const char* nazwa;
  const char* opis;
  // Returns the address of the setting each time it is called. A lambda without captures converts
  // to this plain function pointer, so a row can reach fields of different global structures in
  // the same way.
  uint8_t* (*pole)();
  Strona strona;
  // True puts the box among those that WlaczGrupe enables and disables with CB_Grafiki, and makes
  // its click refresh the fill swatches as well as apply the settings.
  bool grupa = false;
};

// The order of rows here is the order of the check boxes on each page. The table-row switches
// point into rTabWiersze by a fixed index that differs from the display order: the construction
// row is index 3 but is listed before the milling row, index 1. Moving a line here is harmless to
// the data, while changing an index ties the box to another row.
const std::vector<Przelacznik>& Przelaczniki() {
  static const std::vector<Przelacznik> t = {
      {"CB_Teren", "Teren", [] { return &WidokPP.RysujTeren; }, kPokazuj},
      {"CB_Proj", "Elementy projektowane", [] { return &WidokPP.RysujProj; }, kPokazuj},
      {"CB_LPomoc", "Linie pomocnicze", [] { return &WidokPP.LPomoc; }, kPokazuj},
      {"CB_rLPomocSPOD", "do spodu warstwy", [] { return &WidokPP.rLPomocSPOD; }, kPokazuj},
      {"CB_Tab", "Tabelka", [] { return &WidokPP.Tab; }, kPokazuj},
      {"CB_rPP", "PP( i linia)", [] { return &WidokPP.rPP; }, kPokazuj},
      {"CB_rWarstwyNaw", "Warstwy nawierzchni", [] { return &wlPP.rWarstwyNaw; }, kPokazuj},
      {"CB_rKodyNaw", "Kod nawierzchni", [] { return &wlPP.rKodyNaw; }, kPokazuj},
      {"CB_rWarstwyWart", "Wartości", [] { return &wlPP.rWarstwyWart; }, kPokazuj},
      {"CB_Grafiki", "Grafiki dodatkowe", [] { return &WidokPP.Grafiki; }, kPokazuj},
      {"CB_WykopNasyp", "Wykop i nasyp", [] { return &WidokPP.WykopNasyp; }, kPokazuj, true},
      {"CB_NasDow", "Nasyp dowóz", [] { return &wlPP.NasDow; }, kPokazuj, true},
      {"CB_HumusIstn", "Humus istniejący", [] { return &WidokPP.HumusIstn; }, kPokazuj, true},
      {"CB_HumusProj", "Humus projektowany", [] { return &WidokPP.HumusProj; }, kPokazuj, true},
      {"CB_Gruz", "Gruz", [] { return &WidokPP.Gruz; }, kPokazuj, true},
      {"CB_INaw", "Nawierzchnie istniejące", [] { return &WidokPP.INaw; }, kPokazuj, true},
      {"CB_rNPrj", "Naw. proj.  asf-bet  ", [] { return &WidokPP.rNPrj; }, kPokazuj, true},
      {"CB_Frez", "Frezowania", [] { return &WidokPP.Frez; }, kPokazuj, true},
      {"CB_Podb", "Podbudowa", [] { return &WidokPP.rPodb; }, kPokazuj, true},
      {"CB_Nakladki", "Nakładki ", [] { return &wlPP.Nakladki; }, kPokazuj, true},
      {"CB_rBet", "Naw. proj. beton", [] { return &WidokPP.rBet; }, kPokazuj, true},
      {"CB_rCho", "Chodnik", [] { return &WidokPP.rCho; }, kPokazuj, true},
      {"CB_rSek", "Ściek", [] { return &WidokPP.rSek; }, kPokazuj, true},
      {"CB_rKrw", "Naw. proj. kraw", [] { return &WidokPP.rKrw; }, kPokazuj, true},
      {"CB_rObz", "Obrzeże", [] { return &WidokPP.rObz; }, kPokazuj, true},
      {"CB_IBet", "Beton", [] { return &WidokPP.IBet; }, kPokazuj, true},
      {"CB_INeU", "Nieulepszona", [] { return &WidokPP.INeU; }, kPokazuj, true},
      {"CB_ICho", "Chodnik", [] { return &WidokPP.ICho; }, kPokazuj, true},
      {"CB_IKrw", "Naw. istn. kraw", [] { return &WidokPP.IKrw; }, kPokazuj, true},
      {"CB_IObz", "Obrzeże", [] { return &WidokPP.IObz; }, kPokazuj, true},
      {"CB_LegendaArk", "Opisz na Arkuszu", [] { return &WidokPP.LegendaArk; }, kPokazuj},
      {"CB_Poprzed", "Poprzedni przekrój", [] { return &WidokPP.Poprzed; }, kPokazuj},
      {"CB_Nastep", "Następny przekrój", [] { return &WidokPP.Nastep; }, kPokazuj},
      {"CB_Nastep2", "Następny przekrój nr 2", [] { return &WidokPP.Nastep2; }, kPokazuj},
      {"CB_rRoznicaTeren0", "Ostrzeżenie o różnicy [m]", [] { return &WidokPP.rRoznicaTeren0; },
       kPokazuj},
      {"CB_rSkale", "Opisz skalę", [] { return &WidokPP.rSkale; }, kTabelka},
      {"CB_rPik", "Opisz pikietaż", [] { return &WidokPP.rPik; }, kTabelka},
      {"CB_rNr", "Opisz numer", [] { return &WidokPP.rNr; }, kTabelka},
      {"CB_rTabRzePROJ", "Rzędne projektowane", [] { return &wlPP.rTabWiersze[0]; }, kTabelka},
      {"CB_rWyniesProj", "wynieś", [] { return &WidokPP.rWyniesProj; }, kTabelka},
      {"CB_rTabRzeKONS", "Rzedne konstrukcji", [] { return &wlPP.rTabWiersze[3]; }, kTabelka},
      {"CB_rWyniesKons", "wynieś ", [] { return &WidokPP.rWyniesKons; }, kTabelka},
      {"CB_rTabRzeFrez", "Rzedne frezowania", [] { return &wlPP.rTabWiersze[1]; }, kTabelka},
      {"CB_rWyniesFrez", "wynieś ", [] { return &WidokPP.rWyniesFrez; }, kTabelka},
      {"CB_rWyniesGrFrez", "grubość frezowania", [] { return &WidokPP.rWyniesGrFrez; }, kTabelka},
      {"CB_rTabRzePODB", "Rzedne podbudowy", [] { return &wlPP.rTabWiersze[2]; }, kTabelka},
      {"CB_rTabRzeTere", "Rzedne teren", [] { return &wlPP.rTabWiersze[4]; }, kTabelka},
      {"CB_rTabOdleglo", "Odległości", [] { return &wlPP.rTabWiersze[5]; }, kTabelka},
      {"CB_RoznicePT", "Pokaż różnice rzednych", [] { return &WidokPP.RoznicePT; }, kTabelka},
      {"CB_Spadki", "Opisz spadki nawierzchni jeżeli szer. większa niż [m]",
       [] { return &WidokPP.Spadki; }, kElementy},
      {"CB_rSpadkiSkarpy", "Opisz skarpy min. szer. [m]", [] { return &WidokPP.rSpadkiSkarpy; },
       kElementy},
      {"CB_TrasaElement", "Opisz trasę", [] { return &WidokPP.TrasaElement; }, kElementy},
      {"CB_TrasaSpadSzer", "Opisz spadki i szerokości z trasy",
       [] { return &WidokPP.TrasaSpadSzer; }, kElementy},
      {"CB_RysujGranice", "Pokaż granice rysunkowe przekroju",
       [] { return &WidokPP.RysujGranice; }, kElementy},
      {"CB_rBloki", "Rysuj bloki", [] { return &wlPP.rBloki; }, kElementy},
      {"CB_PoziomyDN", "Rysuj rzędne niwelet dodatkowych", [] { return &WidokPP.PoziomyDN; },
       kElementy},
      {"CB_PoziomyDN_Lewa", "po lewej stronie", [] { return &WidokPP.rPoziomyDN_Lewa; }, kElementy},
      {"CB_rRzednaGNiw", "Rysuj rzedną niwelety", [] { return &WidokPP.rRzednaGNiw; }, kElementy},
      {"CB_rRzedneRowy", "Opisz rzędne rowów", [] { return &WidokPP.rRzedneRowy; }, kElementy},
      {"CB_rSpodNawProj", "Rysowanie linii spodu nawierzchni projektowanej",
       [] { return &WidokPP.rSpodNawProj; }, kElementy},
      {"CB_rPrMapa", "Pokaż przecięcia z liniami  mapy               zakresy  (odc. terenu)",
       [] { return &WidokPP.rPrMapa; }, kElementy},
      {"CB_rPrOdcieta", "Pisz odciętą", [] { return &WidokPP.rPrOdcieta; }, kElementy},
      {"CB_rArkusz", "Rysuj arkusz", [] { return &WidokPP.rArkusz; }, kElementy},
      {"CB_BezGrubosciEKRAN", "Bez grubosci ", [] { return &WidokPP.BezGrubosciEKRAN; }, kKolory},
  };
  return t;
}

// A number of the settings edited by a box: lower limit, fallback, display mask, list.
struct PoleLiczby {
  const char* nazwa;
  const char* opis;
  // Address of the float the box edits. FormShow reads it through the mask and ZastosujOpcje
  // writes the parsed text back.
  float* (*pole)();
  // Passed to opcjepp::Liczba together with the text of the box at every apply, so the limits are
  // enforced when settings are stored and not while the user types.
  float minimum, domyslna;
  // The mask also decides the precision that survives, since an apply reads back the displayed
  // text. With two decimals a stored 0.123 is shown as 0.12 and stored as 0.12 at the next apply.
  const char* maska;
  Strona strona;
  // Values offered in the drop-down. An empty list together with a name starting with "E_" makes
  // the control a plain line edit; in other cases it is an editable combo box, even when there is
  // nothing to drop down.
  std::vector<const char*> lista = {};
};

// CB_DopRoznica0 has a mask with up to four decimals because its list starts at 0.001, which a
// two-decimal mask would show as 0.00 and so lose at the next apply. The fallbacks of the five
// CB_kPP_ sizes are repeated in RozmiaryDomyslne and have to be changed together with it.
const std::vector<PoleLiczby>& PolaLiczb() {
  static const std::vector<PoleLiczby> t = {
      {"CB_DopRoznica0", "Różnica [m]", [] { return &wlPPWidok.DopRoznica0; }, kMinDopRoznica0, 0.01f,
       "#######0.00##", kPokazuj, {"0.001", "0.002", "0.01", "0.02", "0.05"}},
      {"CB_hYPP", "Wysokość linii pomocniczych przekroju [cm]", [] { return &wlPPWidok.hYPP; }, 0.0f,
       4.0f, "#######0.00", kTabelka,
       {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"}},
      {"CB_kPP_h", "Rzedne, odległości: h", [] { return &wlPPWidok.kPP_h; }, 0.1f, 0.35f,
       "#######0.00", kTabelka},
      {"CB_kPP_w", "w =", [] { return &wlPPWidok.kPP_w; }, 0.1f, 0.2f, "#######0.00", kTabelka},
      {"CB_kPP_hw", "h wiersz =", [] { return &wlPPWidok.kPP_hw; }, 0.25f, 1.0f, "#######0.00",
       kTabelka, {"0.75", "1.00", "1.25", "1.50", "1.75"}},
      {"CB_kPP_ht", "Pik, skala, tytuły wierszy: h", [] { return &wlPPWidok.kPP_ht; }, 0.1f, 0.5f,
       "#######0.00", kTabelka},
      {"CB_kPP_wt", "s=", [] { return &wlPPWidok.kPP_wt; }, 0.1f, 0.35f, "#######0.00", kTabelka},
      {"CB_LTab", "Szerokość tabelki  [cm]", [] { return &wlPPWidok.LTab; }, 1.0f, 3.0f,
       "#######0.00", kTabelka, {"1.5", "2.0", "3.0", "4.0", "5.0", "6.0", "8.0", "10.0"}},
      {"CB_dxTabL", "ods.L", [] { return &wlPPWidok.dxTabL; }, 0.1f, 0.5f, "#######0.00", kTabelka,
       {"0.1", "0.2", "0.5", "1.0", "2.0", "5.0", "10.0"}},
      {"CB_dxTabP", "ods.P", [] { return &wlPPWidok.dxTabP; }, 0.1f, 0.5f, "#######0.00", kTabelka,
       {"0.1", "0.2", "0.5", "1.0", "2.0", "5.0", "10.0"}},
      {"E_minLSp", "min. szer. [m]", [] { return &wlPPWidok.minLSp; }, 0.1f, 1.5f, "#######0.00",
       kElementy},
      {"CB_minLSpSkarpa", "Skarpy min. szer. [m]", [] { return &wlPPWidok.minLSpSkarpa; }, 0.05f,
       0.3f, "#######0.0#", kElementy, {"0.05", "0.1", "0.2", "0.3", "0.5", "1.0"}},
      {"CB_minPrSpSkarpa", " sp [%]", [] { return &wlPPWidok.minPrSpSkarpa; }, 2.0f, 30.0f,
       "#######0.##", kElementy, {"5", "10", "20", "30", "50", "70"}},
      {"E_HArkusz", "h=", [] { return &WidokPP.HArkusz; }, 10.0f, 29.7f, "#######0.00", kElementy},
      {"E_BArkusz", ";b=", [] { return &WidokPP.BArkusz; }, 10.0f, 21.0f, "#######0.00",
       kElementy},
      // line widths, mm
      {"E_gPrj", "Projekt (linia powierzchni) ......", [] { return &kPP.gPrj; }, 0.1f, 0.4f,
       "#######0.00", kKolory},
      {"E_gTer", "Teren (linia powierzchni) ........", [] { return &WidokPP.gTer; }, 0.1f, 0.25f,
       "#######0.00", kKolory},
      {"E_gPom", "Linie pomocnicze ..................", [] { return &kPP.gPom; }, 0.1f, 0.1f,
       "#######0.00", kKolory},
      {"E_gRaC", "Ramka (cienko) ........", [] { return &kPP.gRaC; }, 0.1f, 0.1f, "#######0.00",
       kKolory},
      {"E_gRaG", "Ramka  (grubo) ........", [] { return &kPP.gRaG; }, 0.1f, 0.4f, "#######0.00",
       kKolory},
      // layers, designed then existing
      {"E_gPNaw", "Nawierzchnia proj.", [] { return &kPP.gPNaw; }, 0.1f, 0.2f, "#######0.00",
       kKolory},
      {"E_gPBet", "Beton proj.", [] { return &kPP.gPBet; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gPCho", "Chodnik proj.", [] { return &kPP.gPCho; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gPSek", "Ściek proj.", [] { return &kPP.gPSek; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gPKrw", "Krawężnik proj.", [] { return &kPP.gPKrw; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gPObz", "Obrzeże proj.", [] { return &kPP.gPObz; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gPHum", "Humus proj.", [] { return &kPP.gPHum; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gINaw", "Nawierzchnia istn.", [] { return &kPP.gINaw; }, 0.1f, 0.2f, "#######0.00",
       kKolory},
      {"E_gIBet", "Beton istn.", [] { return &kPP.gIBet; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gICho", "Chodnik istn.", [] { return &kPP.gICho; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gIGru", "Gruz istn.", [] { return &kPP.gIGru; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gIKrw", "Krawężnik istn.", [] { return &kPP.gIKrw; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gIObz", "Obrzeże istn.", [] { return &kPP.gIObz; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gIHum", "Humus istn.", [] { return &kPP.gIHum; }, 0.1f, 0.2f, "#######0.00", kKolory},
      {"E_gINeU", "Nieulepszona istn.", [] { return &kPP.gINeU; }, 0.1f, 0.2f, "#######0.00",
       kKolory},
  };
  return t;
}

// A colour swatch; linia: a line colour (applied at once), else a fill (taken at the next
// apply); the check box whose tick shows a fill swatch; the default of a line colour.
struct PoleKoloru {
  const char* nazwa;
  const char* opis;
  plat::TColor* (*pole)();
  bool linia;
  // Name of a check box from Przelaczniki, or null. A name puts the swatch on the first page and
  // ties its visibility to that box; PokazWypelnienia uses the found control without a null test,
  // so the name must exist there.
  const char* widocznyZ = nullptr;
  // clNone means the colour has no default here, and both UstawCzarneClick and
  // ZmienKolorResetClick then leave it alone. Black is a real default, as for S_PRze, and is not
  // the same as clNone.
  plat::TColor domyslny = plat::clNone;
};

// Several swatches may hang on one check box: CB_Nakladki shows or hides S_wScie, S_wWiaz and
// S_wWyrn together. Being a fill does not by itself decide the page: S_kIGru is a fill without a
// check box, so it sits with the line colours and stays visible.
const std::vector<PoleKoloru>& PolaKolorow() {
  using plat::RGB;
  static const std::vector<PoleKoloru> t = {
      {"S_kTlo", "tło", [] { return &kPP.kTlo; }, true},
      {"S_kPrj", "Projekt", [] { return &WidokPP.kPrj; }, true, nullptr, RGB(0, 0, 128)},
      {"S_kTer", "Teren", [] { return &kPP.kTer; }, true, nullptr, RGB(50, 50, 50)},
      {"S_kPom", "Linie pomocnicze", [] { return &kPP.kPom; }, true, nullptr, RGB(180, 180, 180)},
      {"S_PRze", "Rzędne projektowane", [] { return &kPP.PRze; }, true, nullptr, RGB(0, 0, 0)},
      {"S_kRaC", "Ramka (cienko)", [] { return &kPP.kRaC; }, true},
      {"S_kRaG", "Ramka (grubo)", [] { return &kPP.kRaG; }, true},
      {"S_kINaw", "Nawierzchnia istn.", [] { return &kPP.kINaw; }, true, nullptr, RGB(50, 50, 100)},
      {"S_kIGru", "Gruz istn.", [] { return &WidokPP.kIGru; }, false, nullptr, RGB(150, 50, 50)},
      {"S_kIKrw", "Krawężnik istn.", [] { return &kPP.kIKrw; }, true, nullptr, RGB(170, 170, 220)},
      {"S_kIObz", "Obrzeże istn.", [] { return &kPP.kIObz; }, true, nullptr, RGB(180, 150, 220)},
      {"S_kIBet", "Beton istn.", [] { return &kPP.kIBet; }, true, nullptr, RGB(180, 180, 190)},
      {"S_kINeU", "Nieulepszona istn.", [] { return &kPP.kINeU; }, true, nullptr, RGB(130, 150, 130)},
      {"S_kICho", "Chodnik istn.", [] { return &kPP.kICho; }, true, nullptr, RGB(180, 180, 200)},
      {"S_kIHum", "Humus istn.", [] { return &kPP.kIHum; }, true, nullptr, RGB(100, 120, 100)},
      {"S_kPNaw", "Nawierzchnia proj.", [] { return &kPP.kPNaw; }, true, nullptr, RGB(120, 120, 230)},
      {"S_kPBet", "Beton proj.", [] { return &kPP.kPBet; }, true, nullptr, RGB(150, 150, 160)},
      {"S_kPCho", "Chodnik proj.", [] { return &WidokPP.kPCho; }, true, nullptr, RGB(150, 180, 180)},
      {"S_kPSek", "Ściek proj.", [] { return &kPP.kPSek; }, true, nullptr, RGB(200, 150, 150)},
      {"S_kPKrw", "Krawężnik proj.", [] { return &kPP.kPKrw; }, true, nullptr, RGB(150, 150, 200)},
      {"S_kPObz", "Obrzeże proj.", [] { return &kPP.kPObz; }, true, nullptr, RGB(150, 120, 200)},
      {"S_kPHum", "Humus proj.", [] { return &kPP.kPHum; }, true, nullptr, RGB(50, 150, 50)},
      {"S_wWyk", "Wykop", [] { return &kPP.wWyk; }, false, "CB_WykopNasyp"},
      {"S_wNap", "Nasyp", [] { return &kPP.wNap; }, false, "CB_WykopNasyp"},
      {"S_wNasDow", "Nasyp dowóz", [] { return &kPP.wNasDow; }, false, "CB_WykopNasyp"},
      {"S_wScie", "Ścieralna", [] { return &kPP.wScie; }, false, "CB_Nakladki"},
      {"S_wWiaz", "Wiążąca", [] { return &kPP.wWiaz; }, false, "CB_Nakladki"},
      {"S_wWyrn", "Wyrównawcza", [] { return &kPP.wWyrn; }, false, "CB_Nakladki"},
      {"S_wINaw", "Nawierzchnie istniejące", [] { return &kPP.wINaw; }, false, "CB_INaw"},
      {"S_wGruz", "Gruz", [] { return &WidokPP.wGruz; }, false, "CB_Gruz"},
      {"S_wFrez", "Frezowania", [] { return &kPP.wFrez; }, false, "CB_Frez"},
      {"S_wPodb", "Podbudowa", [] { return &kPP.wPodb; }, false, "CB_Podb"},
      {"S_wHIst", "Humus istniejący", [] { return &kPP.wHIst; }, false, "CB_HumusIstn"},
      {"S_wHPrj", "Humus projektowany", [] { return &kPP.wHPrj; }, false, "CB_HumusProj"},
      {"S_wPNaw", "Naw. proj. asf-bet", [] { return &kPP.wPNaw; }, false, "CB_rNPrj"},
      {"S_wNBet", "Naw. proj. beton", [] { return &kPP.wNBet; }, false, "CB_rBet"},
      {"S_wNCho", "Chodnik proj.", [] { return &WidokPP.wNCho; }, false, "CB_rCho"},
      {"S_wNSek", "Ściek proj.", [] { return &WidokPP.wNSek; }, false, "CB_rSek"},
      {"S_wNKrw", "Krawężnik proj.", [] { return &WidokPP.wNKrw; }, false, "CB_rKrw"},
      {"S_wNObz", "Obrzeże proj.", [] { return &WidokPP.wNObz; }, false, "CB_rObz"},
      {"S_wIKrw", "Krawężnik istn.", [] { return &WidokPP.wIKrw; }, false, "CB_IKrw"},
      {"S_wIObz", "Obrzeże istn.", [] { return &WidokPP.wIObz; }, false, "CB_IObz"},
      {"S_wICho", "Chodnik istn.", [] { return &WidokPP.wICho; }, false, "CB_ICho"},
      {"S_wINeU", "Nieulepszona istn.", [] { return &WidokPP.wINeU; }, false, "CB_INeU"},
      {"S_wIBet", "Beton istn.", [] { return &WidokPP.wIBet; }, false, "CB_IBet"},
  };
  return t;
}

// Denominators offered for both scales, so "50" stands for 1:50. The combo boxes are editable, so
// these are suggestions and not the only values ZastosujOpcje may meet.
const char* const kSkale[] = {"10", "20", "25", "50", "100", "200", "250", "500"};

}  // namespace

// Creates and connects the controls but loads no settings; the values arrive with FormShow when
// the dialog is shown. The blocks depend on their order: the switches must exist before the group
// is completed, and the number boxes before the sheet-size boxes are looked up by name.
TOpcjeWyswietlaniaPrzekrojow::TOpcjeWyswietlaniaPrzekrojow(QWidget* parent) : QDialog(parent) {
  setObjectName("TOpcjeWyswietlaniaPrzekrojow");
  setWindowTitle(QString::fromUtf8("Opcje wyświetlania przekrojów."));
  auto* glowny = new QVBoxLayout(this);
  PC_Opcje = new QTabWidget(this);
  glowny->addWidget(PC_Opcje);
  std::vector<QFormLayout*> strony;
  for (const char* s : {"Pokazuj", "Tabelka", "Elementy ", "Kolory i grubości"}) {
    // Each page is a scroll area around an inner widget that carries the form layout. The inner
    // widget has no parent at first; setWidget hands it over to the scroll area, which then owns
    // it.
    auto* obszar = new QScrollArea(PC_Opcje);
    auto* w = new QWidget;
    strony.push_back(new QFormLayout(w));
    obszar->setWidget(w);
    obszar->setWidgetResizable(true);
    PC_Opcje->addTab(obszar, QString::fromUtf8(s));
  }
  // Gives the inner widget of a page as the parent for new controls. This matters for the radio
  // buttons, which Qt makes mutually exclusive among siblings: the humus, difference and sheet
  // choices live on three different pages and so form three independent groups.
  auto rodzic = [&](Strona s) { return strony[static_cast<size_t>(s)]->parentWidget(); };
  // Registers a control under its name so that Kontrolka can find it. The map holds plain
  // pointers; the widgets belong to their Qt parents inside this dialog.
  auto zapisz = [this](QWidget* k, const char* nazwa) {
    k->setObjectName(nazwa);
    kontrolki_[nazwa] = k;
  };
  for (const Przelacznik& p : Przelaczniki()) {
    auto* c = new QCheckBox(QString::fromUtf8(p.opis), rodzic(p.strona));
    zapisz(c, p.nazwa);
    strony[static_cast<size_t>(p.strona)]->addRow(c);
    const std::string n = p.nazwa;
    // The handlers use clicked, not toggled, because setChecked in FormShow also emits toggled. An
    // apply started while the form is half filled would write stale controls over the settings.
    if (p.grupa) {
      wypelnieniaGrupy_.push_back(c);
      connect(c, &QCheckBox::clicked, this, [this, n] {
        // Cleared before ZastosujOpcje, so the redraw at the end of the apply already sees the
        // flag at zero.
        if (n == "CB_NasDow") wlPP.PrzekrojeObliczone = 0;
        ZastosujOpcje();
        PokazWypelnienia();
      });
    } else if (n == "CB_Grafiki") {
      // The four names excluded below get no handler of their own; their ticks are stored with the
      // next apply that something else starts, such as another switch or closing the dialog.
      connect(c, &QCheckBox::clicked, this, [this] { GrafikiClick(); });
    } else if (n != "CB_LegendaArk" && n != "CB_rRoznicaTeren0" && n != "CB_rPrOdcieta" &&
               n != "CB_BezGrubosciEKRAN") {
      connect(c, &QCheckBox::clicked, this, [this] { ZastosujOpcje(); });
    }
  }
  // These two boxes follow CB_Grafiki like the fills, but no swatch depends on them, so they are
  // not marked as grupa and their click only applies the settings. The lookups use operator[],
  // which would add a null pointer for a missing name, so they have to come after the loop that
  // creates the boxes.
  wypelnieniaGrupy_.push_back(kontrolki_["CB_rWarstwyWart"]);
  wypelnieniaGrupy_.push_back(kontrolki_["CB_rWarstwyNaw"]);
  // imported fill types, humus unit, neighbour spacing
  QFormLayout* pokazuj = strony[kPokazuj];
  L_wlPP_typNasDow = new QPushButton(rodzic(kPokazuj));
  L_wlPP_typNasDow->setFlat(true);
  zapisz(L_wlPP_typNasDow, "L_wlPP_typNasDow");
  // The caption is read again after the command returns, so letters changed by the command show at
  // once without reopening the dialog.
  connect(L_wlPP_typNasDow, &QPushButton::clicked, this, [this] {
    poleceniapp::WykonajPolecenie("TNN");
    L_wlPP_typNasDow->setText(Q("Naw: " + wlPP.NasDowLitery));
  });
  pokazuj->addRow(L_wlPP_typNasDow);
  RB_Humus_m3 = new QRadioButton(" m3", rodzic(kPokazuj));
  RB_Humus_m2 = new QRadioButton("m2  humus", rodzic(kPokazuj));
  zapisz(RB_Humus_m3, "RB_Humus_m3");
  zapisz(RB_Humus_m2, "RB_Humus_m2");
  for (QRadioButton* r : {RB_Humus_m3, RB_Humus_m2}) {
    pokazuj->addRow(r);
    connect(r, &QRadioButton::clicked, this, [this] {
      ZastosujOpcje();
      PokazWypelnienia();
    });
  }
  L_WspAkso = new QLabel(rodzic(kPokazuj));
  SB_WspAkso = new QScrollBar(Qt::Horizontal, rodzic(kPokazuj));
  // The bar holds a position and not the factor itself; opcjepp::WspAksoZPozycji and
  // PozycjaZWspAkso convert between the two. A change of this range has to agree with both
  // conversions.
  SB_WspAkso->setRange(-19, 20);
  zapisz(SB_WspAkso, "SB_WspAkso");
  // Only refreshes the caption. Because setValue in FormShow emits this signal as well, applying
  // the settings from here would overwrite them before the rest of the form is filled.
  connect(SB_WspAkso, &QScrollBar::valueChanged, this, [this](int p) {
    L_WspAkso->setText(Q("Współczynnik (odległość) = " +
                         txt::FormatFloat("0.00", opcjepp::WspAksoZPozycji(p))));
  });
  connect(SB_WspAkso, &QScrollBar::actionTriggered, this, [this](int) { ZastosujOpcje(); });
  pokazuj->addRow(L_WspAkso);
  pokazuj->addRow(SB_WspAkso);
  // scales
  QFormLayout* tabelka = strony[kTabelka];
  SkalaPoziom = new QComboBox(rodzic(kTabelka));
  SkalaPion = new QComboBox(rodzic(kTabelka));
  zapisz(SkalaPoziom, "SkalaPoziom");
  zapisz(SkalaPion, "SkalaPion");
  for (QComboBox* c : {SkalaPoziom, SkalaPion}) {
    c->setEditable(true);
    for (const char* s : kSkale) c->addItem(s);
    // Sent when the user picks an entry, not when code sets the text, so FormShow and the
    // restoring of a refused scale can call setEditText without starting an apply.
    connect(c, &QComboBox::activated, this, [this](int) { B_PrzerysClick(); });
  }
  tabelka->addRow(QString::fromUtf8("Pozioma    1:"), SkalaPoziom);
  tabelka->addRow(QString::fromUtf8("Pionowa   1:"), SkalaPion);
  // numbers
  for (const PoleLiczby& p : PolaLiczb()) {
    QWidget* k = nullptr;
    // Other code relies on this choice of widget through static_cast: E_HArkusz and E_BArkusz must
    // come out as line edits, and the CB_kPP_ sizes as combo boxes. Giving a sheet size a list, or
    // a CB_ size an "E_" name, would make those casts invalid.
    if (p.lista.empty() && std::string(p.nazwa).starts_with("E_")) {
      k = new QLineEdit(rodzic(p.strona));
    } else {
      auto* c = new QComboBox(rodzic(p.strona));
      c->setEditable(true);
      for (const char* s : p.lista) c->addItem(s);
      connect(c, &QComboBox::activated, this, [this](int) { B_PrzerysClick(); });
      k = c;
    }
    zapisz(k, p.nazwa);
    strony[static_cast<size_t>(p.strona)]->addRow(QString::fromUtf8(p.opis), k);
  }
  // size buttons
  auto* rozmiary = new QWidget(rodzic(kTabelka));
  auto* lr = new QHBoxLayout(rozmiary);
  struct Przycisk {
    const char* nazwa;
    const char* tekst;
    std::function<void()> f;
  };
  // The arguments of KrokRozmiarow are "titles" and "larger": the first pair of buttons steps the
  // sizes of elevations and distances up and down, the second pair those of the titles.
  for (const Przycisk& p : std::vector<Przycisk>{
           {"B_PowiekszOpisy", "+", [this] { KrokRozmiarow(false, true); }},
           {"B_PomniejszOpisy", "-", [this] { KrokRozmiarow(false, false); }},
           {"B_PowiekszTytul", "+", [this] { KrokRozmiarow(true, true); }},
           {"B_PomniejszTytul", "-", [this] { KrokRozmiarow(true, false); }},
           {"B_RozmiarOpisDomyslny", "Wartości domyślne", [this] { RozmiaryDomyslne(); }}}) {
    auto* b = new QPushButton(QString::fromUtf8(p.tekst), rozmiary);
    zapisz(b, p.nazwa);
    connect(b, &QPushButton::clicked, this, p.f);
    lr->addWidget(b);
  }
  tabelka->addRow(rozmiary);
  // The first button has no setting of its own; it stands for both difference flags being zero.
  RB_TerProj = new QRadioButton("teren - proj", rodzic(kTabelka));
  RB_RoznicaWykNas = new QRadioButton("wyk.-nas.", rodzic(kTabelka));
  RB_RoznicaNawPROJ = new QRadioButton(" naw. proj.", rodzic(kTabelka));
  zapisz(RB_TerProj, "RB_TerProj");
  zapisz(RB_RoznicaWykNas, "RB_RoznicaWykNas");
  zapisz(RB_RoznicaNawPROJ, "RB_RoznicaNawPROJ");
  for (QRadioButton* r : {RB_TerProj, RB_RoznicaWykNas, RB_RoznicaNawPROJ}) tabelka->addRow(r);
  // sheet and map texts
  QFormLayout* elementy = strony[kElementy];
  E_PrOpis = new QLineEdit(rodzic(kElementy));
  // Limits typing only; ZastosujOpcje cuts the text again with the same constant before storing
  // it.
  E_PrOpis->setMaxLength(static_cast<int>(kMaksTekstCaly));
  zapisz(E_PrOpis, "E_PrOpis");
  elementy->addRow("Opis", E_PrOpis);
  for (const char* n : {"E_PrZakresMin", "E_PrZakresMax"}) {
    auto* e = new QLineEdit(rodzic(kElementy));
    zapisz(e, n);
    elementy->addRow(n[11] == 'M' && n[12] == 'i' ? "od" : "do", e);
  }
  // Stays empty until PokazArkuszDrukarki writes the sheet size into it.
  L_OpisArkuszAUTO = new QLabel(rodzic(kElementy));
  RB_rArkuszAuto =
      new QRadioButton(QString::fromUtf8("Rysuj arkusz (rozmiar arkusza aktywnej drukarki)"),
                       rodzic(kElementy));
  RB_rArkuszUser = new QRadioButton(QString::fromUtf8("Rysuj arkusz (rozmiar użytkownika)"),
                                    rodzic(kElementy));
  zapisz(RB_rArkuszAuto, "RB_rArkuszAuto");
  zapisz(RB_rArkuszUser, "RB_rArkuszUser");
  elementy->addRow(RB_rArkuszAuto);
  elementy->addRow(L_OpisArkuszAUTO);
  elementy->addRow(RB_rArkuszUser);
  // Typing a sheet size selects the user's sheet by itself. textEdited is sent for the user's
  // typing but not for setText, so filling the boxes in FormShow does not switch the choice away
  // from the printer's sheet.
  for (const char* n : {"E_HArkusz", "E_BArkusz"})
    connect(static_cast<QLineEdit*>(kontrolki_[n]), &QLineEdit::textEdited, this,
            [this] { RB_rArkuszUser->setChecked(true); });
  // colours
  QFormLayout* kolory = strony[kKolory];
  for (const PoleKoloru& p : PolaKolorow()) {
    // Swatches tied to a check box go on the page that holds the fill switches, the others on the
    // colours page.
    QFormLayout* f = p.widocznyZ ? pokazuj : kolory;
    auto* b = new QPushButton(f->parentWidget());
    b->setFlat(true);
    b->setAutoFillBackground(true);
    b->setFixedSize(40, 16);
    zapisz(b, p.nazwa);
    // The handler keeps its own copy of the name and passes it to KliknijKolor, which finds both
    // the colour and the table row by it.
    const std::string n = p.nazwa;
    connect(b, &QPushButton::clicked, this, [this, n] { KliknijKolor(n); });
    f->addRow(QString::fromUtf8(p.opis), b);
  }
  auto* czarne = new QPushButton(QString::fromUtf8("Wszystkie "), rodzic(kKolory));
  czarne->setToolTip(QString::fromUtf8("Ustawia wszystkie kolory na czarny"));
  zapisz(czarne, "UstawCzarne");
  connect(czarne, &QPushButton::clicked, this, [this] { UstawCzarneClick(); });
  auto* reset = new QPushButton(QString::fromUtf8("Kolory domyślne"), rodzic(kKolory));
  zapisz(reset, "ZmienKolorReset");
  connect(reset, &QPushButton::clicked, this, [this] { ZmienKolorResetClick(); });
  kolory->addRow(czarne);
  kolory->addRow(reset);
  // buttons
  auto* dol = new QHBoxLayout;
  B_Przerys = new QPushButton("Przerys", this);
  B_Zamknij = new QPushButton("Zamknij", this);
  zapisz(B_Przerys, "B_Przerys");
  zapisz(B_Zamknij, "B_Zamknij");
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  connect(B_Zamknij, &QPushButton::clicked, this, [this] { accept(); });
  dol->addStretch();
  dol->addWidget(B_Przerys);
  dol->addWidget(B_Zamknij);
  glowny->addLayout(dol);
  // Default hooks for reading the printer and redrawing the view. Both are tested before use: an
  // empty Drukarka gives the fallback metrics, an empty Przerysuj skips the redraw.
  Drukarka = [] { return plat::CurrentPrinterMetrics(); };
  Przerysuj = [] { PrzerysujPP(); };
}

// Returns null for an unknown name and adds nothing to the map. Many callers cast and use the
// result directly, so names passed to it should come from the tables or from zapisz calls in the
// constructor.
QWidget* TOpcjeWyswietlaniaPrzekrojow::Kontrolka(const std::string& nazwa) const {
  const auto i = kontrolki_.find(nazwa);
  return i == kontrolki_.end() ? nullptr : i->second;
}

// Returns the colour held by the dialog, which may be newer than the stored setting. Before
// FormShow has filled kolory_ the answer is clNone, and an apply at that point would write clNone
// into every colour setting.
plat::TColor TOpcjeWyswietlaniaPrzekrojow::KolorPola(const std::string& nazwa) const {
  const auto i = kolory_.find(nazwa);
  return i == kolory_.end() ? plat::clNone : i->second;
}

// Changes only the dialog's copy and the look of the swatch. The drawing keeps the old colour
// until ZastosujOpcje copies kolory_ into the settings.
void TOpcjeWyswietlaniaPrzekrojow::UstawKolor(const std::string& nazwa, plat::TColor k) {
  kolory_[nazwa] = k;
  if (QWidget* w = Kontrolka(nazwa)) w->setStyleSheet(plat::StylProbkiKoloru(k));
}

// The controls are refilled from the settings on every show, so changes made elsewhere while the
// dialog was closed appear, and an apply does not bring old values back.
void TOpcjeWyswietlaniaPrzekrojow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Qt sends both accept and reject through done, so the Zamknij button and the Escape key alike
// store the settings. There is no way to leave the dialog that discards the edits.
void TOpcjeWyswietlaniaPrzekrojow::done(int r) {
  ZastosujOpcje();
  QDialog::done(r);
}

// Stores the automatic sheet size in the settings and describes it in the label, in centimetres.
// When no usable printer metrics arrive it assumes 21.0 by 29.7 and leaves the stored printer
// resolution as it was.
void TOpcjeWyswietlaniaPrzekrojow::PokazArkuszDrukarki() {
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  const auto F = [](double v) { return txt::FormatFloat("#####0.00", v); };
  // The resolutions are divisors in effect, so zero or negative values go to the fixed sheet
  // instead.
  if (m.fromPrinter && m.dpiX > 0 && m.dpiY > 0) {
    WidokPP.DpiDrukarkiX = m.dpiX;
    WidokPP.DpiDrukarkiY = m.dpiY;
    // Dividing dots per inch by 2.54 gives dots per centimetre. At 600 dpi that is about 236.2, so
    // a page 4960 dots wide comes to about 21.00 cm.
    WidokPP.SzerokoscArkusza = m.pageWidth / (m.dpiX / 2.54);
    WidokPP.WysokoscArkusza = m.pageHeight / (m.dpiY / 2.54);
    // A PDF device has real page metrics, which are used, but the text still tells the user that
    // no printer was found.
    L_OpisArkuszAUTO->setText(Q((m.pdf ? "Brak drukarki, przyjmuję h = " : "h = ") +
                                F(WidokPP.WysokoscArkusza) + "; b = " + F(WidokPP.SzerokoscArkusza)));
  } else {
    WidokPP.SzerokoscArkusza = 21.0;
    WidokPP.WysokoscArkusza = 29.7;
    L_OpisArkuszAUTO->setText(Q("Brak drukarki, przyjmuję h = " + F(29.7) + "; b = " + F(21.0)));
  }
}

// Loads all settings into the controls. It relies on the handlers being connected to signals that
// only user actions send (clicked, activated, textEdited), so no apply runs until everything is
// filled.
void TOpcjeWyswietlaniaPrzekrojow::FormShow() {
  PokazArkuszDrukarki();
  for (const PoleKoloru& p : PolaKolorow()) UstawKolor(p.nazwa, *p.pole());
  for (const PoleLiczby& p : PolaLiczb()) {
    const QString t = Q(txt::FormatFloat(p.maska, *p.pole()));
    // The table does not record which widget was built, so the type is tested here; qobject_cast
    // gives null for the wrong kind.
    if (auto* c = qobject_cast<QComboBox*>(Kontrolka(p.nazwa)))
      c->setEditText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(Kontrolka(p.nazwa)))
      e->setText(t);
  }
  for (const Przelacznik& p : Przelaczniki())
    static_cast<QCheckBox*>(Kontrolka(p.nazwa))->setChecked(*p.pole() != 0);
  SkalaPoziom->setEditText(Q(opcjepp::TekstSkali(WidokPP.SkalaPoziom)));
  SkalaPion->setEditText(Q(opcjepp::TekstSkali(WidokPP.SkalaPion)));
  // The bar clamps the position to its range and sends valueChanged only if the position differs
  // from the present one. The caption is therefore written separately below, from the position the
  // bar really took; otherwise it would stay empty when the bar already stood there.
  SB_WspAkso->setValue(opcjepp::PozycjaZWspAkso(WidokPP.WspAkso));
  L_WspAkso->setText(Q("Współczynnik (odległość) = " +
                       txt::FormatFloat("0.00", opcjepp::WspAksoZPozycji(SB_WspAkso->value()))));
  L_wlPP_typNasDow->setText(Q("Naw: " + wlPP.NasDowLitery));
  E_PrOpis->setText(Q(WidokPP.PrOpis));
  static_cast<QLineEdit*>(Kontrolka("E_PrZakresMin"))
      ->setText(Q(opcjepp::TekstRozmiaru(wlPPWidok.PrZakresMin)));
  static_cast<QLineEdit*>(Kontrolka("E_PrZakresMax"))
      ->setText(Q(opcjepp::TekstRozmiaru(wlPPWidok.PrZakresMax)));
  (WidokPP.rArkuszUser ? RB_rArkuszUser : RB_rArkuszAuto)->setChecked(true);
  (wlPP.RoznicaWykNas ? RB_RoznicaWykNas : wlPP.RoznicaNawPROJ ? RB_RoznicaNawPROJ : RB_TerProj)
      ->setChecked(true);
  (wlPP.HumusM2 ? RB_Humus_m2 : RB_Humus_m3)->setChecked(true);
  // Has to follow the loading of the switches, since it reads the tick of CB_Grafiki and then
  // those of the fill boxes.
  WlaczGrupe();
}

// Shows a fill swatch only while its check box is both ticked and enabled. With CB_Gruz ticked but
// CB_Grafiki off, the box is disabled and S_wGruz is hidden; its colour stays in kolory_ and is
// still stored.
void TOpcjeWyswietlaniaPrzekrojow::PokazWypelnienia() {
  for (const PoleKoloru& p : PolaKolorow()) {
    if (!p.widocznyZ) continue;
    const auto* cb = static_cast<QCheckBox*>(Kontrolka(p.widocznyZ));
    Kontrolka(p.nazwa)->setVisible(cb->isChecked() && cb->isEnabled());
  }
}

// Disabling the boxes leaves their ticks alone, and ZastosujOpcje stores ticks without asking
// whether a box is enabled. Turning the group off and on again therefore brings back the same
// selection. The swatches are refreshed afterwards because their visibility depends on the enabled
// state set here.
void TOpcjeWyswietlaniaPrzekrojow::WlaczGrupe() {
  const bool wl = static_cast<QCheckBox*>(Kontrolka("CB_Grafiki"))->isChecked();
  for (QWidget* w : wypelnieniaGrupy_) w->setEnabled(wl);
  PokazWypelnienia();
}

void TOpcjeWyswietlaniaPrzekrojow::GrafikiClick() {
  WlaczGrupe();
  ZastosujOpcje();
}

// Writes the whole dialog into the global settings, whichever control started it. A fill colour
// picked earlier and not yet applied is therefore stored by any later apply. The steps run from
// plain values to values derived from them, and the redraw comes last so that it sees a complete
// set.
void TOpcjeWyswietlaniaPrzekrojow::ZastosujOpcje() {
  // 1. colours; 2, 3, 6, 7. numbers with their limits and fallbacks
  for (const PoleKoloru& p : PolaKolorow()) *p.pole() = KolorPola(p.nazwa);
  for (const PoleLiczby& p : PolaLiczb()) {
    QString t;
    if (auto* c = qobject_cast<QComboBox*>(Kontrolka(p.nazwa)))
      t = c->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(Kontrolka(p.nazwa)))
      t = e->text();
    *p.pole() = opcjepp::Liczba(S(t), p.domyslna, p.minimum);
  }
  // 4, 7. switches
  for (const Przelacznik& p : Przelaczniki())
    *p.pole() = static_cast<QCheckBox*>(Kontrolka(p.nazwa))->isChecked() ? 1 : 0;
  wlPP.HumusM2 = RB_Humus_m2->isChecked() ? 1 : 0;
  // The three radio buttons exclude each other, so at most one of these two flags becomes 1, and
  // "teren - proj" leaves both at 0. When loading, FormShow tests RoznicaWykNas first, so that one
  // would win if both were set.
  wlPP.RoznicaWykNas = RB_RoznicaWykNas->isChecked() ? 1 : 0;
  wlPP.RoznicaNawPROJ = RB_RoznicaNawPROJ->isChecked() ? 1 : 0;
  WidokPP.rArkuszUser = RB_rArkuszUser->isChecked() ? 1 : 0;
  // 5. the table rows under the section
  wlPP.IloscWierszyTabeli = LiczbaWierszyTabeliPP();
  wlPP.WysTabeli = WysokoscTabeliPP();
  // 6. scales; one beyond what the project file holds keeps the scale it had, and says so
  std::string bledy;
  // Each tuple joins a combo box, the setting it edits and the name used in the message. The two
  // scales are checked separately, so a refused horizontal scale does not stop a good vertical one
  // from being stored.
  for (auto [c, wsp, pole] : {std::tuple{SkalaPoziom, &WidokPP.SkalaPoziom, "Skala pozioma"},
                              std::tuple{SkalaPion, &WidokPP.SkalaPion, "Skala pionowa"}}) {
    // An empty result means the scale can be stored; otherwise it is the message for the user.
    const std::string k = opcjepp::SkalaPozaZakresemPP(S(c->currentText()), pole);
    if (k.empty()) {
      *wsp = opcjepp::SkalaZTekstu(S(c->currentText()));
    } else {
      // Messages are gathered with a line break between them, so two refused scales produce one
      // message box instead of two.
      bledy += (bledy.empty() ? "" : "\n") + k;
      // Puts the kept scale back into the box. Without this the refused text would stay and raise
      // the same message at every later apply, including the one on closing.
      c->setEditText(Q(opcjepp::TekstSkali(*wsp)));
    }
  }
  // 7. the rest
  WidokPP.WspAkso = opcjepp::WspAksoZPozycji(SB_WspAkso->value());
  WidokPP.PrOpis = txt::Cut(S(E_PrOpis->text()), kMaksTekstCaly);
  // Unlike the numbers in PolaLiczb these two are not in the table and pass no lower limit here; 0
  // is the fallback handed to the conversion.
  wlPPWidok.PrZakresMin =
      LiczbaUstawien(S(static_cast<QLineEdit*>(Kontrolka("E_PrZakresMin"))->text()), 0.0f);
  wlPPWidok.PrZakresMax =
      LiczbaUstawien(S(static_cast<QLineEdit*>(Kontrolka("E_PrZakresMax"))->text()), 0.0f);
  // Shown only after all the fields are stored, so the settings are complete while the user reads
  // the message; the redraw follows once it returns.
  if (!bledy.empty()) plat::Questions().ShowMessage(bledy);
  // 8. the current section anew, the view redrawn
  if (NrBiezacegoPP >= 0 && static_cast<size_t>(NrBiezacegoPP) < TabelaPP.size())
    TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;
  if (Przerysuj) Przerysuj();
}

// Common handler of the Przerys button and of picking an entry in the scale and number lists.
void TOpcjeWyswietlaniaPrzekrojow::B_PrzerysClick() {
  ZastosujOpcje();
  if (Przerysuj) Przerysuj();
}

// Steps a set of sizes together so that their proportions stay close: height, width and row height
// for the descriptions, or height and width for the titles. The step starts from the stored value,
// not from the text in the box, so a number typed there and not yet applied is replaced.
void TOpcjeWyswietlaniaPrzekrojow::KrokRozmiarow(bool tytuly, bool wiekszy) {
  const std::vector<std::pair<const char*, float*>> pola =
      tytuly ? std::vector<std::pair<const char*, float*>>{{"CB_kPP_ht", &wlPPWidok.kPP_ht},
                                                           {"CB_kPP_wt", &wlPPWidok.kPP_wt}}
             : std::vector<std::pair<const char*, float*>>{{"CB_kPP_h", &wlPPWidok.kPP_h},
                                                           {"CB_kPP_w", &wlPPWidok.kPP_w},
                                                           {"CB_kPP_hw", &wlPPWidok.kPP_hw}};
  // Only the text of the box is changed here. The setting itself follows in ZastosujOpcje, so a
  // stepped size passes the same lower limit as a typed one; for CB_kPP_hw that limit is 0.25.
  for (const auto& [nazwa, pole] : pola)
    static_cast<QComboBox*>(Kontrolka(nazwa))
        ->setEditText(Q(opcjepp::TekstRozmiaru(opcjepp::KrokRozmiaru(*pole, wiekszy))));
  ZastosujOpcje();
  B_PrzerysClick();
}

// Restores the five text sizes of the table and nothing else, by filling the boxes and letting the
// apply store them. The values equal the fallbacks in PolaLiczb.
void TOpcjeWyswietlaniaPrzekrojow::RozmiaryDomyslne() {
  for (const auto& [nazwa, v] : std::vector<std::pair<const char*, double>>{
           {"CB_kPP_h", 0.35}, {"CB_kPP_w", 0.2}, {"CB_kPP_hw", 1.0}, {"CB_kPP_ht", 0.5},
           {"CB_kPP_wt", 0.35}})
    static_cast<QComboBox*>(Kontrolka(nazwa))->setEditText(Q(opcjepp::TekstRozmiaru(v)));
  ZastosujOpcje();
  B_PrzerysClick();
}

// The chooser starts from the dialog's present colour, and cancelling it changes nothing. A line
// colour is applied at once, which redraws the view; a fill only recolours its swatch and waits,
// so several fills can be picked before one redraw.
void TOpcjeWyswietlaniaPrzekrojow::KliknijKolor(const std::string& nazwa) {
  plat::TColor k = KolorPola(nazwa);
  if (!plat::Questions().AskColor(k)) return;
  UstawKolor(nazwa, k);
  for (const PoleKoloru& p : PolaKolorow())
    if (nazwa == p.nazwa && p.linia) ZastosujOpcje();
}

// Black is just the colour the chooser opens with; whatever the user picks goes to every colour
// that has a default. The background, both frame colours and the fills shown by check boxes have
// none and keep theirs. Cancelling skips the recolouring, but the settings are still applied.
void TOpcjeWyswietlaniaPrzekrojow::UstawCzarneClick() {
  plat::TColor k = plat::clBlack;
  if (plat::Questions().AskColor(k)) {
    for (const PoleKoloru& p : PolaKolorow())
      if (p.domyslny != plat::clNone) UstawKolor(p.nazwa, k);
  }
  ZastosujOpcje();
}

// Resets the same set of colours that UstawCzarneClick changes, so it undoes that command only for
// colours that stood at their defaults before. Colours without a default are left as they are.
void TOpcjeWyswietlaniaPrzekrojow::ZmienKolorResetClick() {
  for (const PoleKoloru& p : PolaKolorow())
    if (p.domyslny != plat::clNone) UstawKolor(p.nazwa, p.domyslny);
  ZastosujOpcje();
}

}  // namespace tarvo2
