// The route reports: message list, element lists, curve tables, coordinates at a step, of the
// vertices and of the main points; the ramp report.
#include "tarvo2/core/raporty_trasy.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/alignment/raport_elementow.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/wiadomosci.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

TNaglowekRaportu NaglowekRaportu;

namespace {

// Returns the static pointer by reference so that UstawOknoRaportu can assign through it. Null
// means no window is installed and OknoRaportu() falls back to the default collector.
TOknoRaportu*& ZainstalowaneOkno() {
  static TOknoRaportu* okno = nullptr;
  return okno;
}

// Coordinate: fixed, 3 decimals, at most 13 significant digits.
std::string W3(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 13, 3); }
std::string Pik(double v) { return Funkcje.PikietazNaTekst(v); }

// The route's y is printed as X(N) and its x as Y(E). The offsets from the settings are added on
// output only; the stored coordinates stay reduced.
std::string Polnoc(double y) { return W3(y + DaneUstawieniaTrasy.PrzesuniecieY); }
std::string Wschod(double x) { return W3(x + DaneUstawieniaTrasy.PrzesuniecieX); }

// The reports index both vertex tables with the same number, so the shorter one sets the limit.
size_t LiczbaZalomowRaportu() { return std::min(ZalomyDane.size(), ZalomyTrasy.size()); }

void Dodaj(const std::string& s) { OknoRaportu().Dodaj(s); }

// Line sink handed to the tras:: report functions. Through Dodaj it asks for the current window at
// each line, so the output goes wherever UstawOknoRaportu last pointed.
void Linia(const std::string& s) { Dodaj(s); }


tras::KlotoidaRaportu KlotoidaR(const TElementyKlotoidy& k) {
  // Filled by position: the order has to match the fields of tras::KlotoidaRaportu, and as these
  // are plain numbers the compiler would not notice a swap.
  return {k.R, k.A, k.L, k.tau, k.Xs, k.Ys, k.T, k.Tk, k.Td, k.N, k.U, k.V, k.H};
}

tras::ZalomRaportu ZalomR(const TZalomTrasy& z) {
  tras::ZalomRaportu r;
  r.Luk = z.JestLuk != 0;
  r.Klotoida = z.JestKlotoida != 0;
  r.PK1 = z.PikPK1;
  r.KK1 = z.PikKK1;
  r.PK2 = z.PikPK2;
  r.KK2 = z.PikKK2;
  r.R = z.R;
  r.T = z.T;
  r.B = z.B;
  r.DlugoscLuku = z.DlugoscLuku;
  r.Gamma = z.KatZwrotu;
  r.K1 = KlotoidaR(z.Klotoida1);
  r.K2 = KlotoidaR(z.Klotoida2);
  // Z is taken from the entry clothoid alone, in line with ZWKlotoidzie2 = false in
  // CechyRaportu().
  r.Z = z.Klotoida1.Z;
  return r;
}

// A line of the main-point report: label at a column, the point's coordinates ending at 43, 59.
void LiniaPunktu(std::string_view opis, std::string_view etykieta, int32_t kolumna,
                 const TPunktXY& p, bool bezSpacji = false) {
  TLiniaRaportu l(57);
  // An empty description or label leaves its columns blank, so the coordinates stay aligned under
  // each other in lines of different kinds.
  if (!opis.empty()) l.DoKolumny(opis, 6);
  if (!etykieta.empty()) l.OdKolumny(etykieta, kolumna);
  l.DoKolumny(Polnoc(p.y), 43);
  l.DoKolumny(Wschod(p.x), 59);
  Dodaj(bezSpacji ? l.TekstBezSpacjiKoncowych() : l.Tekst());
}

void LiniaEtykiety(std::string_view etykieta, int32_t kolumna) {
  TLiniaRaportu l(57);
  l.OdKolumny(etykieta, kolumna);
  Dodaj(l.Tekst());
}

}  // namespace

// Tarvo2's element reports: its plain chainage text, a straight's length as the chainages give
// it, the exit clothoid's table without Z.
const tras::TCechyRaportu& CechyRaportu() {
  // Built on the first call and kept, so the returned reference stays valid for the callers.
  static const tras::TCechyRaportu c{
      .Pik = [](double v) { return Funkcje.PikietazNaTekst(v); },
      .DlugoscProstejPojedyncza = false,
      .ZWKlotoidzie2 = false};
  return c;
}

// ---- the report window ------------------------------------------------------------------

TRaportWLiniach& RaportDomyslny() {
  static TRaportWLiniach r;
  return r;
}

// Returns the previous window so that the caller can put it back afterwards. Just the pointer is
// kept, so the window must stay alive until another one, or null, is installed.
TOknoRaportu* UstawOknoRaportu(TOknoRaportu* okno) {
  TOknoRaportu* poprzednie = ZainstalowaneOkno();
  ZainstalowaneOkno() = okno;
  return poprzednie;
}

TOknoRaportu& OknoRaportu() {
  TOknoRaportu* o = ZainstalowaneOkno();
  return o != nullptr ? *o : RaportDomyslny();
}

// ---- reports ------------------------------------------------------------------------------

void TOblTrasa::NaglowekRaportu(const std::string& tytul, const std::string& kolumny) const {
  // The tarvo2:: prefix is needed because inside this method the plain name means the method
  // itself. An empty Czas falls back to the system clock. The time is read once, so date and hour
  // come from the same moment even around midnight.
  const txt::TDateTime teraz =
      tarvo2::NaglowekRaportu.Czas ? tarvo2::NaglowekRaportu.Czas() : txt::Now();
  // Without a TytulOkna function the file line is still printed, with nothing after its label.
  const std::string plik =
      tarvo2::NaglowekRaportu.TytulOkna ? tarvo2::NaglowekRaportu.TytulOkna() : std::string();
  tras::NaglowekRaportu(tytul,
                        {"Projekt   :" + NazwaProjektu, "Plik      :" + plik,
                         "Utworzony : data: " + txt::DateToStr(teraz) + " godz. " +
                             txt::TimeToStr(teraz)},
                        kolumny, Linia);
}

void TOblTrasa::RaportBledowTrasy() const {
  TOknoRaportu& okno = OknoRaportu();
  okno.Wyczysc();
  // With no messages the window has already been cleared, a notice is given instead and the window
  // is not brought up by Pokaz().
  if (KomunikatyTrasy.empty()) {
    PokazWiadomosc("Brak komunikatów (błędów).");
    return;
  }
  const std::string kreska(63, '-');
  okno.Dodaj(kreska);
  okno.Dodaj("       Lista komunikatów (błędów)  TRASA");
  okno.Dodaj(kreska);
  okno.Dodaj(" Lp.     Opis ");
  okno.Dodaj(kreska);
  okno.Dodaj("");
  for (size_t k = 0; k < KomunikatyTrasy.size(); ++k) {
    TLiniaRaportu l(44);
    l.DoKolumny(txt::IntToStr(static_cast<int64_t>(k) + 1), 3);
    l.OdKolumny(KomunikatyTrasy[k].Tekst, 6);
    okno.Dodaj(l.TekstBezSpacjiKoncowych());
  }
  okno.Pokaz();
}

// Clearing comes first and showing last; the header and the elements append to the same window in
// between. The full version below differs in its title and in the skrocony flag.
void TOblTrasa::RaportElementyTrasySkrocony(uint8_t zWspolrzednymi) const {
  OknoRaportu().Wyczysc();
  NaglowekRaportu("   Elementy trasy (wersja skrócona) ", tras::kKolumnyElementow);
  RaportElementow(true, zWspolrzednymi);
  OknoRaportu().Pokaz();
}

void TOblTrasa::RaportElementyTrasy(uint8_t zWspolrzednymi) const {
  OknoRaportu().Wyczysc();
  NaglowekRaportu("   Elementy trasy ", tras::kKolumnyElementow);
  RaportElementow(false, zWspolrzednymi);
  OknoRaportu().Pokaz();
}

void TOblTrasa::RaportElementow(bool skrocony, uint8_t zWspolrzednymi) const {
  // Stays empty unless the argument is exactly 1; an empty function passed on means no
  // coordinates. Otherwise the callback receives a vertex index and appends that vertex's line to
  // the report in progress.
  std::function<void(size_t)> wspolrzedne;
  if (zWspolrzednymi == 1) {
    wspolrzedne = [this](size_t i) { DopiszWspolrzedneZalomu(static_cast<int32_t>(i)); };
  }
  tras::RaportElementow(
      CechyRaportu(), skrocony, LiczbaZalomowRaportu(),
      [](size_t i) { return ZalomR(ZalomyTrasy[i]); }, wspolrzedne, Linia);
}

// Appends to the current window without clearing or showing it, which is left to the caller. An
// index out of range writes nothing.
void TOblTrasa::RaportParametryZalomu(int32_t n) const {
  if (n < 0 || static_cast<size_t>(n) >= ZalomyTrasy.size()) return;
  tras::ParametryZalomu(CechyRaportu(), ZalomR(ZalomyTrasy[n]), Linia);
}

void TOblTrasa::DopiszWspolrzedneZalomu(int32_t n) const {
  // Checked against the shorter table, because the description comes from ZalomyDane and the
  // coordinates from ZalomyTrasy.
  if (ZalomyTrasy.empty() || n < 0 || static_cast<size_t>(n) >= LiczbaZalomowRaportu()) return;
  const TZalomTrasy& z = ZalomyTrasy[n];
  Dodaj(tras::WierszWspolrzednych(ZalomyDane[n].Opis, z.y + DaneUstawieniaTrasy.PrzesuniecieY,
                                  z.x + DaneUstawieniaTrasy.PrzesuniecieX));
}

void TOblTrasa::RaportWspolrzedneKrok(float od, float do_, float krok) const {
  OknoRaportu().Wyczysc();
  NaglowekRaportu("   Współrzędne punktów głównych trasy ", "  Pik:             X(N)            Y(E)");
  // The limits may be given in either order; the report runs from the lower to the higher.
  const double s0 = Funkcje.MinS(od, do_);
  const double e = Funkcje.MaxS(od, do_);
  double h = std::fabs(krok);
  // The sign of the step is dropped, and a step below 0.01 becomes 1, which also keeps a zero step
  // from looping for ever.
  if (std::fabs(krok) < 0.01f) h = 1.0;
  // A whole counter: adding the step to a Single chainage stalls where the step falls below
  // the chainage's resolution.
  for (int64_t k = 0;; ++k) {
    const double s = s0 + static_cast<double>(k) * h;
    // The tolerance of a millionth of a step keeps the end point in spite of rounding: 0 to 100 by
    // 25 gives five lines. An end that is not a whole number of steps away is not printed: 0 to 90
    // by 25 stops at 75.
    if (s > e + h * 1e-6) break;
    const TPunktXY p = PunktTrasyNaPik(s);
    TLiniaRaportu l(26);
    l.DoKolumny(Pik(s), 11);
    // Uses the adjustable format FormatRzednych, whereas the vertex and main-point reports print
    // three fixed decimals through W3.
    l.DoKolumny(txt::FormatFloat(FormatRzednych, p.y + DaneUstawieniaTrasy.PrzesuniecieY), 27);
    l.DoKolumny(txt::FormatFloat(FormatRzednych, p.x + DaneUstawieniaTrasy.PrzesuniecieX), 44);
    Dodaj(l.Tekst());
  }
  OknoRaportu().Pokaz();
}

void TOblTrasa::RaportWspolrzedneZalomow() const {
  OknoRaportu().Wyczysc();
  NaglowekRaportu("   Współrzędne punktów trasy załomy", "  ZAŁOM             X(N)            Y(E)");
  for (size_t i = 0; i < LiczbaZalomowRaportu(); ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    TLiniaRaportu l(57);
    l.DoKolumny(ZalomyDane[i].Opis, 6);
    l.DoKolumny(Polnoc(z.y), 28);
    l.DoKolumny(Wschod(z.x), 44);
    Dodaj(l.TekstBezSpacjiKoncowych());
  }
  OknoRaportu().Pokaz();
}

void TOblTrasa::RaportWspolrzedneGlowne() const {
  OknoRaportu().Wyczysc();
  NaglowekRaportu("   Współrzędne punktów głównych trasy ",
                  "  ZAŁOM     TYP  WSPÓŁRZĘDNE:      X(N)            Y(E)");
  for (size_t i = 0; i < LiczbaZalomowRaportu(); ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    const std::string& opis = ZalomyDane[i].Opis;
    const TPunktXY v{z.x, z.y};
    // The clothoid is tested first, so that a vertex which has both a clothoid and an arc gets the
    // full list of points.
    if (z.JestKlotoida != 0) {
      LiniaPunktu(opis, {}, 0, v);
      LiniaEtykiety("Klotoida 1", 12);
      LiniaPunktu({}, "PK1", 20, z.PunktPK1);
      // The end of the entry clothoid is also the start of the arc, and the end of the arc is the
      // start of the exit clothoid. Each shared point is therefore printed once, under both names.
      LiniaPunktu({}, "KK1 (PŁK)", 20, z.PunktPLK);
      LiniaPunktu({}, "SŁK", 25, z.PunktSLK);
      LiniaEtykiety("Klotoida 2", 12);
      LiniaPunktu({}, "PK2 (KLK)", 20, z.PunktKLK);
      LiniaPunktu({}, "KK2", 20, z.PunktKK2);
    } else if (z.JestLuk != 0) {
      LiniaEtykiety("Łuk kołowy", 12);
      LiniaPunktu(opis, {}, 0, v);
      LiniaPunktu({}, "PŁK", 25, z.PunktPLK);
      LiniaPunktu({}, "SŁK", 25, z.PunktSLK);
      LiniaPunktu({}, "KŁK", 25, z.PunktKLK);
    } else {
      // A vertex with neither arc nor clothoid gives one line without a point type, trimmed of
      // trailing spaces.
      LiniaPunktu(opis, {}, 0, v, true);
    }
  }
  OknoRaportu().Pokaz();
}

// ---- the ramp report ------------------------------------------------------------------------

void TOblRAM::RaportRampy(const TRampa& r, float V) const {
  TOknoRaportu& okno = OknoRaportu();
  auto N = [](double v) { return Funkcje.LiczbaNaTekst(v); };
  auto D = [](double v) { return txt::FormatFloat("##########0.00", v); };
  auto R3 = [](double v) { return txt::FormatFloat("##########0.000", v); };
  auto P = [](double v) { return Funkcje.PikietazNaTekst(v); };
  const std::string kreska(75, '-');
  okno.Wyczysc();
  okno.Dodaj(kreska);
  okno.Dodaj(r.Ok != 0 ? "  Rampa : ok" : "Rampa:");
  okno.Dodaj(kreska);
  okno.Dodaj("");
  okno.Dodaj("Pochylenia poprzeczne:");
  okno.Dodaj("najazd  [%]   sL =" + N(r.SpadekNajazdL) + "  sP =" + N(r.SpadekNajazdP));
  okno.Dodaj("na łuku [%]      =" + N(r.SpadekLuk));
  okno.Dodaj("zjazd   [%]   sL =" + N(r.SpadekZjazdL) + "  sP =" + N(r.SpadekZjazdP));
  okno.Dodaj("");
  okno.Dodaj("Pik. charakterystyczne:");
  okno.Dodaj(r.OkNajazd != 0 ? "najazd: ok" : "najazd:");
  okno.Dodaj("PIK:   RS1 = " + P(r.RS1) + "  RR1 = " + P(r.RR1) + "   RK1 = " + P(r.RK1));
  okno.Dodaj(r.OkZjazd != 0 ? "zjazd: ok" : "zjazd:");
  okno.Dodaj("PIK:   RS2 = " + P(r.RS2) + "  RR2 = " + P(r.RR2) + "   RK2 = " + P(r.RK2));
  okno.Dodaj("");
  okno.Dodaj("Parametry:");
  const double wL = r.SzerL;
  const double wR = r.SzerP;
  auto szerokosci = [&](float i1, float i2, const char* n1, const char* n11, const char* n12,
                        const char* nL, const char* nP, const char* n11L, const char* n12L,
                        const char* n11P, const char* n12P) {
    // i1 is the rate of the outer part and i2 that of the part next to the curve. One figure, from
    // i2, is enough when there is no outer rate or the two differ by less than 0.01; 0.050 and
    // 0.055 are printed as one.
    const bool jedno = std::fabs(i1) < 0.001f || std::fabs(i1 - i2) < 0.01f;
    std::string s;
    // Carriageway widths within 1 cm of each other count as equal and the left one stands for
    // both; otherwise the rates are given for each side.
    if (std::fabs(wL - wR) < 0.01) {
      s = ";  szer [m] = " + D(wL);
      if (jedno) {
        s += std::string("  ") + n1 + " [%/m] = " + R3(std::fabs(i2 * wL));
      } else {
        // A rate of the fall times the width gives the rate at the edge: 0.1 over 3.5 m prints
        // 0.350. The sign that only marks the curve's direction is dropped.
        s += std::string("  ") + n11 + " [%/m] = " + R3(std::fabs(i1 * wL)) + "   " + n12 +
             " [%/m] = " + R3(std::fabs(i2 * wL));
      }
    } else {
      s = ";  szerL [m] = " + D(wL) + ";  szerP [m] = " + D(wR);
      if (jedno) {
        s += std::string("   ") + nL + " [%/m] = " + R3(std::fabs(i2 * wL)) + "   " + nP +
             " [%/m] = " + R3(std::fabs(i2 * wR));
      } else {
        s += std::string("  ") + n11L + " [%/m] = " + R3(std::fabs(i1 * wL)) + "   " + n12L +
             " [%/m] = " + R3(std::fabs(i2 * wL)) + "  " + n11P + " [%/m] = " +
             R3(std::fabs(i1 * wR)) + "   " + n12P + " [%/m] = " + R3(std::fabs(i2 * wR));
      }
    }
    return s;
  };
  // L1 is shown with its two parts, the outer one from RS1 to RR1 and the one from RR1 to the
  // curve.
  okno.Dodaj("  L1 = " + D(r.L1) + "m.     RR1-RS1 = " + D(static_cast<double>(r.RR1) - r.RS1) +
             "m.  KR1-RR1 = " + D(static_cast<double>(r.RK1) - r.RR1));
  // The limits of the left and right edge are merged by taking the larger value for the minimum
  // and the maximum alike; UwzglednijDlugosciRamp compares a typed length with the same maximum.
  okno.Dodaj("( min = " + D(std::max(r.LminL1, r.LminP1)) + "  -  max = " +
             D(std::max(r.LmaxL1, r.LmaxP1)) + "m. )" +
             szerokosci(r.iR11, r.iR12, "iR1", "iR11", "iR12", "iRL", "iRP", "iR11L", "iR12L",
                        "iR11P", "iR12P"));
  // The exit is listed along the chainage, so here the part next to the curve comes first and the
  // outer part second, the reverse of the entry. The rates passed below still start with the outer
  // one, iR21.
  okno.Dodaj("  L2 = " + D(r.L2) + "m.     RR2-RS2 = " + D(static_cast<double>(r.RR2) - r.RS2) +
             "m.  KR2-RR2 = " + D(static_cast<double>(r.RK2) - r.RR2));
  okno.Dodaj("( min = " + D(std::max(r.LminL2, r.LminP2)) + "  -  max = " +
             D(std::max(r.LmaxL2, r.LmaxP2)) + "m. )" +
             szerokosci(r.iR21, r.iR22, "iR2", "iR21", "iR22", "iRL", "iRP", "iR21L", "iR22L",
                        "iR21P", "iR22P"));
  okno.Dodaj("");
  okno.Dodaj("Parametry projektowe:");
  okno.Dodaj("  Vproj [km/h] = " + N(V));
  okno.Pokaz();
}

}  // namespace tarvo2
