/*
 * Ties each plan option to the address of a live global and moves its value to and from a dialog
 * control as text, colour or switch. The rows are built once and shared, so writing through a row
 * changes kTrasa, wlTGNiw, wlWAR or WlasnosciNMT at once, with no apply step in between. The kind
 * stored in a row decides how its untyped pointer is cast, and an accessor given a kind it does
 * not serve changes nothing or returns a neutral value. The chainages of the works and the contour
 * bounds have their own pairs of functions, where extreme numbers or two zeros stand for empty
 * edits.
 */
#include "tarvo2/route/plan_opcje.h"

#include <algorithm>
#include <map>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/dxf/aci.h"

namespace tarvo2 {

namespace {

using R = RodzajPolaOpcji;

// The builders take typed pointers so that the stored kind and the real type of the field agree.
// Once the address sits in the void pointer pole the compiler can no longer check it, and a wrong
// kind would make the accessors read the wrong type.
PoleOpcji K(int32_t s, const char* k, const char* o, plat::TColor* p) {
  return {s, k, o, R::Kolor, p};
}
PoleOpcji P(int32_t s, const char* k, const char* o, bool* p) {
  return {s, k, o, R::Przelacznik, p};
}
// Byte switches have a kind of their own because a uint8_t must not be read or written through a
// bool pointer.
PoleOpcji PB(int32_t s, const char* k, const char* o, uint8_t* p) {
  return {s, k, o, R::PrzelacznikB, p};
}
// d is the value used when the text is no number and m is the lowest value accepted. A row ending
// in 0.4f, 0.1f therefore falls back to 0.4 and is held at 0.1 or more. The format stays the
// two-decimal default of PoleOpcji.
PoleOpcji L(int32_t s, const char* k, const char* o, float* p, float d, float m) {
  return {s, k, o, R::Liczba, p, d, m};
}

// Stores addresses of the globals, not copies of their values, so the rows stay right when a
// project is loaded into the same objects. They would dangle if one of these objects were replaced
// by another at a new address.
std::vector<PoleOpcji> Zbuduj() {
  KoloryTrasa& t = kTrasa;
  WlasnosciTGNiw& n = wlTGNiw;
  WlasnosciWAR& w = wlWAR;
  TWlasnosciNMT& m = WlasnosciNMT;
  // The control names work as keys: RozmiaryPrzycisku and KoloryDomyslneNazwy repeat some of them
  // as plain strings, so a renamed control has to be renamed there too. Rows in bare braces are
  // the kinds without a builder; in the text rows the two zeros fill the number fields so that 100
  // or 10 lands in dlugosc.
  std::vector<PoleOpcji> v = {
      K(0, "S_kStyczne", "Styczne", &t.kStyczne),
      K(0, "S_kProste", "Proste", &t.kProste),
      K(0, "S_kLuki", "Łuki", &t.kLuki),
      K(0, "S_kKlotki", "Klotoidy", &t.kKlotki),
      K(0, "S_kWspZalam", "Współrzędne załamań", &t.kWspZalam),
      K(0, "S_kWspLuki", "Współrzędne PŁK, KŁK", &t.kWspLuki),
      K(0, "S_kOpisyLuki", "Opisy łuków", &t.kOpisyLuki),
      K(0, "S_kPik", "Pikietaż punktów", &t.kPik),
      K(0, "S_kMetraz", "Hektometraż", &t.kMetraz),
      K(0, "S_kGrRobot", "Granica robót", &t.kGrRobot),
      K(0, "S_kKraw", "Krawężniki", &t.kKraw),
      K(0, "S_kSchemPP", "Schemat przekrojów", &t.kSchemPP),
      K(0, "S_kSpRampy", "Spadki i rampy", &t.kSpRampy),
      K(0, "S_kPikRampy", "Pikietaż ramp", &t.kPikRampy),
      K(0, "S_kSkarpy", "Skarpy", &t.kSkarpy),
      K(0, "S_kRzePPTer", "Rzędne terenu PP", &t.kRzePPTer),
      K(0, "S_kRzePProj", "Rzędne projektu PP", &t.kRzePProj),
      K(0, "S_kRzeNiw", "Rzędne niwelety", &t.kRzeNiw),
      K(0, "S_kOpisNiw", "Opisy niwelety", &t.kOpisNiw),
      K(0, "S_kPodklad", "Podkład", &t.kPodklad),
      P(0, "CB_rWspZalom", "Współrzędne załamań", &t.rWspZalom),
      P(0, "CB_rWspLuki", "Współrzędne PŁK, KŁK", &t.rWspLuki),
      P(0, "CB_rOpisyLuki", "Opisy łuków", &t.rOpisyLuki),
      P(0, "CB_rPik", "Pikietaż punktów", &t.rPik),
      P(0, "CB_rMetraz", "Hektometraż", &t.rMetraz),
      P(0, "CB_rPodklad", "Podkład", &t.rPodklad),
      P(0, "CB_kTrasa_rSiatka", "Siatka", &t.rSiatka),
      P(0, "CB_rGrRobot", "Granica robót", &t.rGrRobot),
      P(0, "CB_rKraw", "Krawężniki", &t.rKraw),
      P(0, "CB_rSchemPP", "Schemat przekrojów", &t.rSchemPP),
      P(0, "CB_rSpRampy", "Spadki i rampy", &t.rSpRampy),
      P(0, "CB_rPikRampy", "Pikietaż ramp", &t.rPikRampy),
      P(0, "CB_rSkarpy", "Skarpy", &t.rSkarpy),
      P(0, "CB_rRzePPTer", "Rzędne terenu PP", &t.rRzePPTer),
      P(0, "CB_rRzePProj", "Rzędne projektu PP", &t.rRzePProj),
      P(0, "CB_rRzeNiw", "Rzędne niwelety", &t.rRzeNiw),
      P(0, "CB_rOpisNiw", "Opisy niwelety", &t.rOpisNiw),
      P(0, "CB_rNMT", "NMT", &t.rNMT),
      PB(0, "CB_wlNMT_rRze", "NMT: rzędne punktów", &m.rRze),
      PB(0, "CB_wlNMT_rROp", "NMT: opisy punktów", &m.rROp),
      PB(0, "CB_wlNMT_rRNr", "NMT: numery punktów", &m.rRNr),
      PB(0, "CB_wlNMT_rLin", "NMT: linie nieciągłości", &m.rLin),
      PB(0, "CB_wlNMT_rTro", "NMT: trójkąty", &m.rTro),
      PB(0, "CB_wlNMT_TrueType", "NMT: stała wielkość opisów", &m.TrueType),
      // profile objects
      P(1, "CB_rZjaz", "Zjazdy", &n.rZjaz),
      P(1, "CB_rZjazPik", "Zjazdy: pikietaż", &n.rZjazPik),
      P(1, "CB_rZjazRze", "Zjazdy: rzędna", &n.rZjazRze),
      P(1, "CB_rZjazPrzed", "Zjazdy: tekst przed", &n.rZjazPrzed),
      P(1, "CB_rZjazOpis", "Zjazdy: opis", &n.rZjazOpis),
      P(1, "CB_rKrat", "Kratki", &n.rKrat),
      P(1, "CB_rKratPik", "Kratki: pikietaż", &n.rKratPik),
      P(1, "CB_rKratRze", "Kratki: rzędna", &n.rKratRze),
      P(1, "CB_rKratPrzed", "Kratki: tekst przed", &n.rKratPrzed),
      P(1, "CB_rKratOpis", "Kratki: opis", &n.rKratOpis),
      {1, "E_ZjazPrzed", "Tekst przed zjazdem", R::Tekst, &n.ZjazPrzed, 0, 0, 100},
      {1, "E_KratPrzed", "Tekst przed kratką", R::Tekst, &n.KratPrzed, 0, 0, 100},
      L(1, "E_Zjaz_dsl_L", "Długość zjazdu [m]", &n.Zjaz_dsl_L, 10, 0),
      L(1, "E_Zjaz_dsl_szer", "Szerokość zjazdu [m]", &n.Zjaz_dsl_szer, 6, 0),
      L(1, "E_Zjaz_Od", "Od początku [m]", &n.Zjaz_Od, 0, 0),
      L(1, "E_Zjaz_Do", "Od końca [m]", &n.Zjaz_Do, 0, 0),
      K(1, "s_kZjaz", "Zjazdy", &n.kZjaz),
      K(1, "s_kKrat", "Kratki", &n.kKrat),
      K(1, "s_kZjazOpis", "Opisy zjazdów", &n.kZjazOpis),
      K(1, "s_kKratOpis", "Opisy kratek", &n.kKratOpis),
      // labels
      L(2, "CB_kTrasa_h_wsp", "Współrzędne: wysokość", &t.h_wsp, 0.4f, 0.1f),
      L(2, "CB_kTrasa_w_wsp", "Współrzędne: szerokość", &t.w_wsp, 0.3f, 0.1f),
      L(2, "CB_kTrasa_h_wspL", "PŁK, KŁK: wysokość", &t.h_wspL, 0.4f, 0.1f),
      L(2, "CB_kTrasa_w_wspL", "PŁK, KŁK: szerokość", &t.w_wspL, 0.3f, 0.1f),
      L(2, "CB_kTrasa_h_Pik", "Pikietaż: wysokość", &t.h_Pik, 0.4f, 0.1f),
      L(2, "CB_kTrasa_w_Pik", "Pikietaż: szerokość", &t.w_Pik, 0.3f, 0.1f),
      L(2, "CB_kTrasa_h1_Pik", "Klotoidy: wysokość", &t.h1_Pik, 0.4f, 0.1f),
      L(2, "CB_kTrasa_w1_Pik", "Klotoidy: szerokość", &t.w1_Pik, 0.3f, 0.1f),
      L(2, "CB_kTrasa_h_klo", "Parametry klotoid: wysokość", &t.h_klo, 0.5f, 0.1f),
      L(2, "CB_kTrasa_w_klo", "Parametry klotoid: szerokość", &t.w_klo, 0.4f, 0.1f),
      L(2, "CB_kTrasa_h_luk", "Parametry łuków: wysokość", &t.h_luk, 0.5f, 0.1f),
      L(2, "CB_kTrasa_w_luk", "Parametry łuków: szerokość", &t.w_luk, 0.4f, 0.1f),
      L(2, "CB_kTrasa_h_PPt", "Rzędne terenu PP: wysokość", &t.h_PPt, 0.3f, 0.02f),
      L(2, "CB_kTrasa_w_PPt", "Rzędne terenu PP: szerokość", &t.w_PPt, 0.3f, 0.02f),
      L(2, "CB_kTrasa_h_PPp", "Rzędne projektu PP: wysokość", &t.h_PPp, 0.3f, 0.02f),
      L(2, "CB_kTrasa_w_PPp", "Rzędne projektu PP: szerokość", &t.w_PPp, 0.3f, 0.02f),
      L(2, "CB_kTrasa_h_Niw", "Rzędne niwelety: wysokość", &t.h_Niw, 0.3f, 0.02f),
      L(2, "CB_kTrasa_w_Niw", "Rzędne niwelety: szerokość", &t.w_Niw, 0.2f, 0.02f),
      L(2, "CB_kTrasa_OdsPik", "Odsunięcie pikietażu [m]", &t.OdsPik, 7, 0.1f),
      L(2, "CB_kTrasa_krokSiatka", "Krok siatki [m]", &t.krokSiatka, 50, 10),
      L(2, "CB_kTrasa_OdsPikKlotka", "Odsunięcie opisów klotoid [m]", &t.OdsPikKlotka, 2, 0.1f),
      L(2, "CB_kTrasa_LOdnosnikPik", "Długość odnośnika [m]", &t.LOdnosnikPik, 2, 0.1f),
      P(2, "CB_KTrasa_rOdnosnikPik", "Odnośniki", &t.rOdnosnikPik),
      P(2, "CB_kTrasa_rTab_rd", "Tabele łuków: kąt w radianach", &t.rTab_rd),
      P(2, "CB_kTrasa_rTab_Wsp", "Tabele łuków: współrzędne", &t.rTab_Wsp),
      P(2, "CB_kTrasa_rTab_BTL", "Tabele łuków: B, T, L", &t.rTab_BTL),
      P(2, "CB_kTrasa_rTab_Sp", "Tabele łuków: spadek > 2 %", &t.rTab_Sp),
      L(2, "CB_kTrasa_wspr_hk", "Wielkość znaczników km i hm", &t.wspr_hk, 1, 0.1f),
      P(2, "CB_rPoczOpracowania", "Początek opracowania", &t.rPoczOpracowania),
      P(2, "CB_rKoncOpracowania", "Koniec opracowania", &t.rKoncOpracowania),
      P(2, "CB_PoczOpraUSER", "Początek w pikietażu", &t.PoczOpraUSER),
      P(2, "CB_KoncOpraUSER", "Koniec w pikietażu", &t.KoncOpraUSER),
      {2, "E_PoczOpraTEXT", "Tekst początku", R::Tekst, &t.PoczOpraTEXT, 0, 0, 100},
      {2, "E_koncOpraTEXT", "Tekst końca", R::Tekst, &t.koncOpraTEXT, 0, 0, 100},
      P(2, "CB_wspZalomProstopadle", "Współrzędne załamań z odnośnikiem", &t.wspZalomProstopadle),
      P(2, "CB_WspLukiProstopadle", "Współrzędne PŁK, KŁK z odnośnikiem", &t.WspLukiProstopadle),
      P(2, "CB_wspZalomOPIS", "Opisy załamań", &t.wspZalomOPIS),
      P(2, "CB_metraz1000", "Co 1000 m", &t.metraz1000),
      P(2, "CB_metraz100", "Co 100 m", &t.metraz100),
      P(2, "CB_metraz10", "Co 10 m", &t.metraz10),
      P(2, "CB_metrazOpisProstopadle", "Hektometraż z odnośnikiem", &t.metrazOpisProstopadle),
      P(2, "CB_rPikZnacznik", "Znacznik punktów", &t.rPikZnacznik),
      {2, "E_metrazlOdnosnik10", "Odsunięcie opisów co 10 m [m]", R::LiczbaBezMin,
       &t.metrazlOdnosnik10, 10, 0, 0, "####0.00"},
      {2, "E_metrazlOdnosnik100", "Odsunięcie opisów co 100 m [m]", R::LiczbaBezMin,
       &t.metrazlOdnosnik100, 20, 0, 0, "####0.00"},
      P(2, "CB_wspZalomKM", "Opis załamania w km gdy R = 0", &t.wspZalomKM),
      {2, "E_wspNrOd", "Numer pierwszego załamania", R::Calkowita, &t.wspNrOd, 1},
      {2, "E_wspOznUSER", "Prefiks opisu", R::Tekst, &t.wspOznUSER, 0, 0, 10},
      P(2, "CB_rRampPrz", "Schemat ramp", &t.rRampPrz),
      // contours
      P(3, "CB_rTroWAR", "Trójkąty", &w.rTroWAR),
      P(3, "CB_rWAR", "Warstwice", &w.rWAR),
      L(3, "CB_dPikLuki", "Krok na łukach [m]", &w.dPikLuki, 2, 0.5f),
      L(3, "CB_dPikProste", "Krok na prostych [m]", &w.dPikProste, 50, 0.5f),
      L(3, "CB_dh", "Cięcie warstwic [m]", &w.dh, 0.5f, 0.01f),
      L(3, "E_dPikStart", "Od początku [m]", &w.dPikStart, 0, 0),
      L(3, "E_dPikKoniec", "Od końca [m]", &w.dPikKoniec, 0, 0),
      K(3, "S_WARKolor", "Kolor warstwic", &w.WARKolor),
      P(3, "CB_AutoAktualizacja", "Aktualizacja automatyczna", &w.AutoAktualizacja),
  };
  return v;
}

}  // namespace

// The position in this list is the tab number held in PoleOpcji::strona. The rows use 0 to 3, so
// the fifth tab gets no control from the table. Inserting a caption anywhere but at the end shifts
// the tabs of the rows behind it.
const std::vector<std::string>& StronyOpcjiT() {
  static const std::vector<std::string> s = {"Elementy, kolory TRASA", "Elementy Niw.", "Opisy",
                                             "Plan warstwicowy", "Bitmapy"};
  return s;
}

// The table is built on the first call and the same vector is handed out afterwards, so references
// to its rows stay valid until the program ends.
const std::vector<PoleOpcji>& PolaOpcjiT() {
  static const std::vector<PoleOpcji> pola = Zbuduj();
  return pola;
}

// Gives the text of numbers and strings. A colour or switch row comes back as an empty string,
// which must not be taken for an empty value of the field.
std::string TekstPola(const PoleOpcji& p) {
  switch (p.rodzaj) {
    case R::Liczba:
    case R::LiczbaBezMin:
      return txt::FormatFloat(p.format, *static_cast<float*>(p.pole));
    case R::Tekst:
      return *static_cast<std::string*>(p.pole);
    case R::Calkowita:
      return txt::IntToStr(*static_cast<int32_t*>(p.pole));
    default:
      return {};
  }
}

// Counterpart of TekstPola. Text that cannot be read as a number does not leave the old value in
// place: the field gets the default of its row.
void CzytajTekstPola(const PoleOpcji& p, std::string_view tekst) {
  switch (p.rodzaj) {
    case R::Liczba:
      *static_cast<float*>(p.pole) = LiczbaUstawienMin(tekst, p.domyslna, p.minimum);
      break;
    // The same reading without a lower bound. The two label offsets that use this kind may thus be
    // negative, which moves their labels to the other side of the route.
    case R::LiczbaBezMin:
      *static_cast<float*>(p.pole) = LiczbaUstawien(tekst, p.domyslna);
      break;
    case R::Tekst:
      *static_cast<std::string*>(p.pole) = txt::Cut(tekst, static_cast<size_t>(p.dlugosc));
      break;
    // The default is kept as a float in the row and cast back, which is exact for small whole
    // numbers such as the 1 of E_wspNrOd.
    case R::Calkowita:
      *static_cast<int32_t*>(p.pole) =
          Funkcje.TekstNaCalkowita(tekst, static_cast<int32_t>(p.domyslna));
      break;
    default:
      break;
  }
}

// Tests the kind before casting, so a call with a colour or text row leaves the field untouched.
// Byte switches are stored as exactly 0 or 1.
void UstawPrzelacznik(const PoleOpcji& p, bool wartosc) {
  if (p.rodzaj == R::Przelacznik) *static_cast<bool*>(p.pole) = wartosc;
  if (p.rodzaj == R::PrzelacznikB) *static_cast<uint8_t*>(p.pole) = wartosc ? 1 : 0;
}

// A byte field counts as on for any value but 0, while UstawPrzelacznik writes back 1; a stored 5
// reads as true and becomes 1 after the next write.
bool Przelacznik(const PoleOpcji& p) {
  if (p.rodzaj == R::Przelacznik) return *static_cast<bool*>(p.pole);
  if (p.rodzaj == R::PrzelacznikB) return *static_cast<uint8_t*>(p.pole) != 0;
  return false;
}

// clNone marks a row that is not a colour.
plat::TColor KolorPola(const PoleOpcji& p) {
  return p.rodzaj == R::Kolor ? *static_cast<plat::TColor*>(p.pole) : plat::clNone;
}

void UstawKolorPola(const PoleOpcji& p, plat::TColor k) {
  if (p.rodzaj == R::Kolor) *static_cast<plat::TColor*>(p.pole) = k;
}

// An unset start is held as -1000000, below the limit tested here, so it shows as an empty edit.
// The pair keeps this round trip: an empty text read by CzytajPikPoczOpra gives -1000000, and that
// value gives an empty text again. Both numbers fit a float exactly.
std::string TekstPikPoczOpra() {
  return kTrasa.PikPoczOpra >= -999999.0f ? txt::FormatFloat("####0.00", kTrasa.PikPoczOpra)
                                          : std::string();
}

// Mirror of the start: the unset end is +1000000, so the test runs the other way.
std::string TekstPikKoncOpra() {
  return kTrasa.PikKoncOpra <= 999999.0f ? txt::FormatFloat("####0.00", kTrasa.PikKoncOpra)
                                         : std::string();
}

// Unreadable text is treated like an empty one and unsets the start. RysujGraniceOpracowania
// raises a start before the route to the route's own start, so the extreme value needs no special
// case there.
void CzytajPikPoczOpra(std::string_view tekst) {
  kTrasa.PikPoczOpra = tekst.empty() ? -1000000.0f : LiczbaUstawien(tekst, -1000000.0f);
}

// The unset end lies far beyond the route for the same reason and is lowered to the route's end
// when it is drawn.
void CzytajPikKoncOpra(std::string_view tekst) {
  kTrasa.PikKoncOpra = tekst.empty() ? 1000000.0f : LiczbaUstawien(tekst, 1000000.0f);
}

// Two zeros mean that no bounds were set. One bound of 0 beside another value is a real level, for
// example 0 and 12.5 show as 0.00 and 12.50.
void TekstyGranicWarstwic(std::string& hmin, std::string& hmax) {
  if (wlWAR.hmin == 0.0f && wlWAR.hmax == 0.0f) {
    hmin.clear();
    hmax.clear();
  } else {
    hmin = txt::FormatFloat("#######0.00", wlWAR.hmin);
    hmax = txt::FormatFloat("#######0.00", wlWAR.hmax);
  }
}

// Empty edits take whole metres around the profile: with lo = 101.7 and hi = 118.2 they give 101
// and 119. The same whole metres serve as defaults when a text is there but is no number.
void CzytajGraniceWarstwic(std::string_view hmin, std::string_view hmax, double lo, double hi) {
  const float dolna = static_cast<float>(txt::Trunc(lo));
  if (hmin.empty()) {
    wlWAR.hmin = dolna;
  } else {
    wlWAR.hmin = LiczbaUstawien(hmin, dolna);
    // Keeps a typed lower bound from running far under the profile. With lo = 101.7 a typed 95
    // becomes 99.7, while 100 stays as it is.
    if (wlWAR.hmin < lo - 2) wlWAR.hmin = static_cast<float>(lo - 2);
  }
  // Adding 1 after the cut keeps the bound above the highest level even when that level is whole:
  // 118.0 gives 119.
  const float gorna = static_cast<float>(txt::Trunc(hi) + 1);
  if (hmax.empty()) {
    wlWAR.hmax = gorna;
  } else {
    wlWAR.hmax = LiczbaUstawien(hmax, gorna);
    if (wlWAR.hmax < hi + 2) wlWAR.hmax = static_cast<float>(hi + 2);
  }
}

// WARKolorDXF is derived from WARKolor and nothing in the table updates it. Call this after the
// colour has been written, or the drawing on screen and the DXF output part ways.
void PoZapisieOpcji() { wlWAR.WARKolorDXF = KolorRGBNaACI(wlWAR.WARKolor); }

// Parallel to KoloryDomyslne: the name at an index belongs to the colour at the same index there.
// Both hold 19 entries and both leave out S_kPodklad, so a new colour has to go into the two lists
// at the same place.
const std::vector<std::string>& KoloryDomyslneNazwy() {
  static const std::vector<std::string> n = {
      "S_kStyczne", "S_kProste",   "S_kLuki",    "S_kKlotki",   "S_kWspZalam", "S_kWspLuki",
      "S_kOpisyLuki", "S_kPik",    "S_kMetraz",  "S_kGrRobot",  "S_kKraw",     "S_kSchemPP",
      "S_kSpRampy", "S_kPikRampy", "S_kSkarpy",  "S_kRzePPTer", "S_kRzePProj", "S_kRzeNiw",
      "S_kOpisNiw"};
  return n;
}

// Reads the values from a freshly constructed KoloryTrasa, so they follow the initial values of
// that type. kTrasa itself is not changed; the caller gets just the colours to show.
std::vector<plat::TColor> KoloryDomyslne() {
  const KoloryTrasa d;
  return {d.kStyczne, d.kProste,   d.kLuki,   d.kKlotki,  d.kWspZalam, d.kWspLuki, d.kOpisyLuki,
          d.kPik,     d.kMetraz,   d.kGrRobot, d.kKraw,   d.kSchemPP,  d.kSpRampy, d.kPikRampy,
          d.kSkarpy,  d.kRzePPTer, d.kRzePProj, d.kRzeNiw, d.kOpisNiw};
}

// Both buttons of a pair map to the same controls, because the direction comes from the factor
// passed to SkalujTekst. The result refers to static data and stays valid.
const std::vector<std::string>& RozmiaryPrzycisku(std::string_view przycisk) {
  // The transparent std::less<> lets find take the string_view directly, without building a
  // std::string for the lookup.
  static const std::map<std::string, std::vector<std::string>, std::less<>> m = [] {
    std::map<std::string, std::vector<std::string>, std::less<>> t;
    auto dodaj = [&t](const char* plus, const char* minus, std::vector<std::string> pola) {
      t[plus] = pola;
      t[minus] = pola;
    };
    dodaj("B_PowiekszWsp", "B_PomniejszWsp", {"CB_kTrasa_h_wsp", "CB_kTrasa_w_wsp"});
    dodaj("B_PowiekszPLK", "B_PomniejszPLK", {"CB_kTrasa_h_wspL", "CB_kTrasa_w_wspL"});
    // The chainage buttons scale the offsets and the leader length along with the letters, so the
    // labels keep their proportions.
    dodaj("B_PowiekszPik", "B_PomniejszPik",
          {"CB_kTrasa_h_Pik", "CB_kTrasa_w_Pik", "CB_kTrasa_h1_Pik", "CB_kTrasa_w1_Pik",
           "CB_kTrasa_OdsPik", "CB_kTrasa_OdsPikKlotka", "CB_kTrasa_LOdnosnikPik"});
    dodaj("B_PowikszKlo", "B_PomniejszKlo", {"CB_kTrasa_h_klo", "CB_kTrasa_w_klo"});
    dodaj("B_PowiekszLuk", "B_PomniejszLuk", {"CB_kTrasa_h_luk", "CB_kTrasa_w_luk"});
    dodaj("B_PowiekszWspNiw", "B_PomniejszWspNiw", {"CB_kTrasa_h_Niw", "CB_kTrasa_w_Niw"});
    dodaj("B_PowiekszWspPPp", "B_PomniejszWspPPp", {"CB_kTrasa_h_PPp", "CB_kTrasa_w_PPp"});
    dodaj("B_PowiekszWspPPt", "B_PomniejszWspPPt", {"CB_kTrasa_h_PPt", "CB_kTrasa_w_PPt"});
    dodaj("B_PowiekszWspr", "B_PomniejszWspr", {"CB_kTrasa_wspr_hk"});
    return t;
  }();
  // An unknown button name gets this shared empty list, so the caller can loop over the result
  // without a test. The keys must match the control names letter by letter.
  static const std::vector<std::string> brak;
  auto it = m.find(przycisk);
  return it == m.end() ? brak : it->second;
}

// Works on the control's text and not on the field: 0.40 with a factor of 1.5 gives 0.60. The
// lower limit of the row is not applied here but when the text is read back through
// CzytajTekstPola.
std::string SkalujTekst(std::string_view tekst, float domyslna, double czynnik) {
  const double v = Funkcje.TekstNaLiczbe(tekst, domyslna);
  // a step stops at the file's limit
  return txt::FormatFloat("#######0.00",
                          std::clamp(v * czynnik, -kMaksLiczbaUstawien, kMaksLiczbaUstawien));
}

}  // namespace tarvo2
