/*
 * Gives the program one set of helpers for number and station texts, reading typed values, slopes,
 * areas, arcs and line crossings. Many methods pass their work to the txt and geo routines and
 * repack the answer in this module's records; the others add their own tolerances and limits. The
 * methods keep nothing between calls, but station and coordinate texts read global settings, so
 * the same value can print differently after a settings change. Crossing and arc results carry a
 * found flag or a negative radius for failure, which has to be read before the coordinates.
 */
#include "tarvo2/core/funkcje.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plaska.h"
#include "common/text/numbers.h"
#include "common/text/teksty.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/stale.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

TFunkcje Funkcje;

namespace {

constexpr char kMaskaLiczby[] = "############0.00";

// A text that converts as it stands: only the system decimal separator may appear in it.
bool LiczbaBezPoprawki(std::string_view s, double& v) {
  const char sep = txt::DecimalSeparator();
  for (char c : s) {
    if ((c == '.' || c == ',') && c != sep) return false;
  }
  return txt::TryStrToFloat(s, v);
}

// The common core of the line intersections (steps 2 to 5), tolerance e, parallel limit
// 0.01 * e. Returns false when the lines do not meet (w filled as the routine says).
bool PrzecieciePodstawowe(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double e, TWynikPrzeciecia& w) {
  // Each line comes as two points and is treated as endless; callers limit the result to a segment
  // themselves. The form y = k * x + b needs a run in x, so upright lines are taken out first.
  const double dx1 = x1 - x2;
  const double dx2 = x3 - x4;
  w.Znaleziono = 0;
  if (std::fabs(dx1) < e && std::fabs(dx2) < e) {
    w.x = 1e9;
    w.y = 1e8;
    return false;
  }
  if (std::fabs(dx1) <= e && std::fabs(dx2) <= e) {
    // Both lines within the tolerance of the y axis (one exactly at it): parallel.
    w.x = 1e9;
    w.y = 1e8;
    return false;
  }
  if (std::fabs(dx1) <= e) {
    // Only the first line is upright here, since the tests above removed the case of two, so dx2
    // is large enough to divide by. The first line gives x, the second gives y at that x.
    const double k2 = (y3 - y4) / dx2;
    const double b2 = y3 - k2 * x3;
    w.x = x1;
    w.y = k2 * x1 + b2;
    w.Znaleziono = 1;
    return true;
  }
  if (std::fabs(dx2) <= e) {
    const double k1 = (y1 - y2) / dx1;
    const double b1 = y1 - k1 * x1;
    w.x = x3;
    w.y = k1 * x3 + b1;
    w.Znaleziono = 1;
    return true;
  }
  // Both runs now exceed e, so both slopes are finite. Example: (0,0)-(2,2) and (0,2)-(2,0) give
  // k1 = 1, b1 = 0, k2 = -1, b2 = 2, hence x = (2 - 0) / (1 + 1) = 1 and y = -1 * 1 + 2 = 1.
  const double k1 = (y1 - y2) / dx1;
  const double k2 = (y3 - y4) / dx2;
  const double b1 = y1 - k1 * x1;
  const double b2 = y3 - k2 * x3;
  // On this exit w.x and w.y keep what the caller passed in, unlike the case of two upright lines.
  if (k1 == k2) return false;  // exactly parallel: no point to compute
  w.x = (b2 - b1) / (k1 - k2);
  w.y = k2 * w.x + b2;
  // Nearly parallel lines keep the computed point but not the flag. The limit on the slope
  // difference is 0.00001 for e = 0.001 and 0.0002 for e = 0.02.
  if (std::fabs(k1 - k2) < 0.01 * e) return false;
  w.Znaleziono = 1;
  return true;
}

bool WPudle(double px, double py, double x1, double y1, double x2, double y2, double margines) {
  // The corners may come in either order and the edges count as inside. The margin lets a crossing
  // at a segment's end pass when rounding puts it slightly outside.
  return px >= std::min(x1, x2) - margines && px <= std::max(x1, x2) + margines &&
         py >= std::min(y1, y2) - margines && py <= std::max(y1, y2) + margines;
}

}  // namespace

// ============================== number texts ==================================================

std::string TFunkcje::LiczbaNaTekst(double v) const { return txt::LiczbaNaTekst(v); }

std::string TFunkcje::LiczbaNaTekstZwiezle(double v) const { return txt::LiczbaNaTekstZwiezle(v); }

std::string TFunkcje::LiczbaNaTekst4(double v) const { return txt::LiczbaNaTekst4(v); }

std::string TFunkcje::PikietazNaTekst(double pik) const {
  return PikietazNaTekst(pik, ZapisDrogowyN, ZapisDrogowyUklad, wlNiw.Dokladnosc);
}

std::string TFunkcje::PikietazNaTekst(double pik, bool drogowy, int32_t uklad,
                                      int32_t dokladnosc) const {
  // Without the road style neither the layout nor the number of decimals is used: 1234.5 prints
  // with two decimals and no kilometre split.
  if (!drogowy) return txt::FormatFloat(kMaskaLiczby, pik);
  const int32_t d = std::clamp(dokladnosc, 1, 4);
  static const char* const kMaski[] = {"000.0", "000.00", "000.000", "000.0000"};
  static const char* const kZaokr[] = {"0.0", "0.00", "0.000", "0.0000"};
  // Round to the shown decimals first, then split kilometres from metres, so that 1999.996
  // with two decimals reads 2+000,00 (not 1+1000,00).
  double a = std::fabs(pik);
  // Rounding goes through the text so that it matches what the mask will print; a stays unrounded
  // if the text does not read back.
  if (std::isfinite(a)) {
    double r = a;
    if (txt::TryStrToFloat(txt::FormatFloat(kZaokr[d - 1], a), r)) a = r;
  }
  // the sign of what is shown: -0 and a remainder that rounds to nothing (-0.001 at two
  // decimals) read 0+000,00, never 0-000,00
  const std::string znak = pik < 0 && a > 0.0 ? "-" : "+";
  // Splits the rounded length: 1234.5 gives km = 1 and m = 234.5. The corrections below bring m
  // back into range when the division has rounded across a whole kilometre.
  double km = std::isfinite(a) ? std::floor(a / 1000.0) : 0.0;
  double m = a - km * 1000.0;
  if (m >= 1000.0) {
    km += 1.0;
    m -= 1000.0;
  }
  if (m < 0.0) {
    km -= 1.0;
    m += 1000.0;
  }
  if (m < 0.0) m = 0.0;
  const std::string tkm = txt::FormatFloat("0", km);
  const std::string tm = txt::FormatFloat(kMaski[d - 1], m);
  // With km = 1, m = 234.5, two decimals and a point as separator, layout 2 reads 1+ 234.50,
  // layout 3 reads 1 +234.50, layout 4 reads 1 + 234.50 and any other value reads 1+234.50. A
  // negative station has the minus in place of the plus, as in 1-234.50.
  switch (uklad) {
    case 2: return tkm + znak + " " + tm;
    case 3: return tkm + " " + znak + tm;
    case 4: return tkm + " " + znak + " " + tm;
    default: return tkm + znak + tm;
  }
}

// The axes change names on the way out: the north coordinate labelled X is the drawing's y plus
// its offset, and YNaTekst does the same with x for the east.
std::string TFunkcje::XNaTekst(double y) const {
  return "X(N)=" + txt::FloatToStrF(y + DaneUstawieniaTrasy.PrzesuniecieY,
                                    txt::FloatFormat::Fixed, 12, 2);
}

std::string TFunkcje::YNaTekst(double x) const {
  return "Y(E)=" + txt::FloatToStrF(x + DaneUstawieniaTrasy.PrzesuniecieX,
                                    txt::FloatFormat::Fixed, 12, 2);
}

std::string TFunkcje::WspolrzedneNaTekst(double x, double y) const {
  return XNaTekst(y) + "; " + YNaTekst(x);
}

std::string TFunkcje::WartoscNaTekst(const TTypNawierzchni& t) const {
  std::string s;
  // A number of zero or more prints after the letter, as in K3; a negative one means that the
  // value is printed instead, with the letter behind it.
  if (t.Numer >= 0) {
    s.push_back(t.Litera);
    s += txt::IntToStr(t.Numer);
  } else {
    s = LiczbaNaTekst(t.Wartosc);
    s.push_back(t.Litera);
  }
  return s;
}

// Right-aligns the text so that its last character falls in column c, counted from 1, in a line of
// n characters. For n = 10, c = 6 and the five characters 12.50 the start is 6 - 5 + 1 = 2, so
// columns 2 to 6 are filled. A text longer than c starts at column 1 and runs past c; what reaches
// beyond n is cut.
std::string TFunkcje::TekstWKolumnie(std::string_view tekst, int32_t n, int32_t c) const {
  if (n <= 0) return "";
  const int32_t L = static_cast<int32_t>(txt::Length(tekst));
  int32_t poz = c - L + 1;
  if (poz < 1) poz = 1;
  std::string linia = txt::Insert(tekst, std::string(static_cast<size_t>(n), ' '), poz);
  return txt::Copy(linia, 1, n);
}

std::string TFunkcje::LiczbaWKolumnie(int32_t n, int32_t c, double v) const {
  return TekstWKolumnie(txt::FormatFloat("###########0.00", v), n, c);
}

std::string TFunkcje::Spacje(int32_t n) const {
  return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), ' ');
}

// ============================== text to number ================================================

double TFunkcje::TekstNaLiczbe(std::string_view tekst, double domyslna) const {
  return txt::TekstNaLiczbe(tekst, domyslna);
}

float TFunkcje::TekstNaLiczbeS(std::string_view tekst, float domyslna) const {
  return txt::TekstNaLiczbeS(tekst, domyslna);
}

float TFunkcje::TekstNaLiczbeMin(std::string_view tekst, float domyslna, float minimum) const {
  float v = TekstNaLiczbeS(tekst, domyslna);
  // The limit applies to the default as well, so a default below the minimum is not returned.
  if (v < minimum) v = minimum;
  return v;
}

bool TFunkcje::CzyLiczba(std::string_view tekst) const { return txt::CzyLiczba(tekst); }

int32_t TFunkcje::TekstNaCalkowita(std::string_view tekst, int32_t domyslna) const {
  return txt::TekstNaCalkowita(tekst, domyslna);
}

int32_t TFunkcje::TekstNaCalkowitaMin(std::string_view tekst, int32_t domyslna,
                                      int32_t minimum) const {
  int32_t v = TekstNaCalkowita(tekst, domyslna);
  if (v < minimum) v = minimum;
  return v;
}

int32_t TFunkcje::TekstNaCalkowitaZakres(std::string_view tekst, int32_t domyslna,
                                         int32_t minimum, int32_t maksimum) const {
  int32_t v = TekstNaCalkowita(tekst, domyslna);
  // The upper limit is applied last and wins if the two limits are crossed. With limits 1 and 4, a
  // typed 9 returns 4 and a typed 0 returns 1.
  if (v < minimum) v = minimum;
  if (v > maksimum) v = maksimum;
  return v;
}

bool TFunkcje::TekstNaDate(std::string_view tekst, txt::TDateTime& wynik) const {
  int32_t r = 0, m = 0, d = 0;
  auto cyfry = [](const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  // The parts are read from fixed columns: year 1 to 4, month 6 to 7, day 9 to 10. Columns 5 and 8
  // are not looked at, so any one-character separator fits, but a month without its leading zero
  // fails because the separator falls into its columns. The caller's value is written only after
  // every check has passed.
  const std::string sr = txt::Copy(tekst, 1, 4), sm = txt::Copy(tekst, 6, 2),
                    sd = txt::Copy(tekst, 9, 2);
  if (!cyfry(sr) || !cyfry(sm) || !cyfry(sd)) return false;
  if (!txt::TryStrToInt(sr, r) || !txt::TryStrToInt(sm, m) || !txt::TryStrToInt(sd, d)) {
    return false;
  }
  txt::TDateTime dt = 0.0;
  if (!txt::TryEncodeDate(r, m, d, dt)) return false;
  wynik = dt;
  return true;
}

bool TFunkcje::TekstNaCzas(std::string_view tekst, txt::TDateTime& wynik) const {
  auto cyfry = [](const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  const std::string sh = txt::Copy(tekst, 1, 2), sn = txt::Copy(tekst, 4, 2),
                    ss = txt::Copy(tekst, 7, 2);
  if (!cyfry(sh) || !cyfry(sn)) return false;
  int32_t h = 0, n = 0, s = 0;
  if (!txt::TryStrToInt(sh, h) || !txt::TryStrToInt(sn, n)) return false;
  // Seconds are optional: 08:15 has none and a malformed pair counts as zero, while bad hours or
  // minutes have already failed the read.
  if (!cyfry(ss) || !txt::TryStrToInt(ss, s)) s = 0;
  txt::TDateTime t = 0.0;
  if (!txt::TryEncodeTime(h, n, s, 0, t)) return false;
  wynik = t;
  return true;
}

std::string TFunkcje::LiczbaPoSlowie(std::string_view tekst, std::string_view slowo) const {
  return txt::LiczbaPoSlowie(tekst, slowo);
}

// ============================== slopes ========================================================

TSpadekOpis TFunkcje::TekstNaSpadek(std::string_view tekst) const {
  TSpadekOpis w;
  // Upper case lets a typed k match the K test. The marks are tried in the order K, %, : and what
  // follows K or % is not read. A percentage and a ratio are both stored as a fraction, 2% as 0.02
  // and 1:4 as 0.25. If a number does not convert, w goes back with its initial values.
  const std::string s = txt::UpperCase(PoprawSeparator(tekst));
  double a = 0.0, b = 0.0;
  int p = 0;
  if ((p = txt::Pos("K", s)) > 0) {
    if (txt::TryStrToFloat(txt::Copy(s, 1, p - 1), a)) {
      w.Wartosc = a;
      w.Rodzaj = 'K';
    }
  } else if ((p = txt::Pos("%", s)) > 0) {
    if (txt::TryStrToFloat(txt::Copy(s, 1, p - 1), a)) {
      w.Wartosc = a * 0.01;
      w.Rodzaj = '%';
    }
  } else if ((p = txt::Pos(":", s)) > 0) {
    if (txt::TryStrToFloat(txt::Copy(s, 1, p - 1), a) &&
        txt::TryStrToFloat(txt::Copy(s, p + 1, static_cast<int>(txt::Length(s))), b) &&
        b != 0.0) {
      w.Wartosc = a / b;
      w.Rodzaj = ':';
    }
  } else {
    if (txt::TryStrToFloat(s, a)) {
      w.Wartosc = a;
      w.Rodzaj = ' ';
    }
  }
  return w;
}

std::string TFunkcje::SpadekNaTekst(const TSpadekOpis& s) const {
  constexpr char kMaska[] = "###0.##";
  switch (s.Rodzaj) {
    case '%': return txt::FormatFloat(kMaska, s.Wartosc * 100.0) + "%";
    case ':':
      if (s.Wartosc == 0.0) return "";  // 1:n of a zero fall has no n
      // The stored fraction does not keep the typed pair: 3:2 is held as 1.5 and comes back as
      // 1:0.67.
      return "1:" + txt::FormatFloat(kMaska, 1.0 / s.Wartosc);
    case 'K': return txt::FormatFloat(kMaska, s.Wartosc) + "K";
    default: return "";
  }
}

TWynikWpisu TFunkcje::SprawdzOpisSpadku(std::string_view tekst) const {
  TWynikWpisu w;
  std::string kom;
  double a = 0.0, b = 0.0;
  if (tekst.empty()) {
    kom = "Brak opisu spadku.";
  } else {
    // As in TekstNaSpadek, % is tested before : and the text behind % is not checked. Unlike
    // there, separators are not corrected first, so a wrong one leads to a message.
    const int pp = txt::Pos("%", tekst);
    const int pd = txt::Pos(":", tekst);
    if (pp > 0) {
      if (!LiczbaBezPoprawki(txt::Copy(tekst, 1, pp - 1), a)) kom = "Nieprawidłowy spadek [%].";
    } else if (pd > 0) {
      const bool ok = LiczbaBezPoprawki(txt::Copy(tekst, 1, pd - 1), a) &&
                      LiczbaBezPoprawki(
                          txt::Copy(tekst, pd + 1, static_cast<int>(txt::Length(tekst))), b) &&
                      b != 0.0;
      if (!ok) kom = "Nieprawidłowy spadek [:].";
    } else {
      if (!LiczbaBezPoprawki(tekst, a)) kom = "Nieprawidłowy spadek.";
    }
  }
  // An accepted text has set no message, so a length up to 2 stands for an empty one.
  w.Ok = txt::Length(kom) <= 2 ? 1 : 0;
  w.Komunikat = txt::Cut(kom, 255);
  return w;
}

// ============================== text cleaners =================================================

std::string TFunkcje::PoprawSeparator(std::string_view tekst) const {
  return txt::PoprawSeparator(tekst);
}

std::string TFunkcje::UsunSpacje(std::string_view tekst) const { return txt::UsunSpacje(tekst); }

std::string TFunkcje::UsunSpacjeDoNawiasu(std::string_view tekst) const {
  // Only the part before the first closing bracket goes through UsunSpacje; the bracket and what
  // follows are copied unchanged.
  const size_t p = tekst.find(')');
  if (p == std::string_view::npos) return std::string(tekst);
  return UsunSpacje(tekst.substr(0, p)) + std::string(tekst.substr(p));
}

std::string TFunkcje::UsunSpacjePozaCudzyslowem(std::string_view tekst) const {
  std::string s;
  bool wCudzyslowie = false;
  for (char c : tekst) {
    // The flag turns before the blank is tested, and the apostrophes themselves are kept: a b 'c
    // d' e becomes ab'c d'e. An unclosed quotation keeps its blanks to the end.
    if (c == '\'') wCudzyslowie = !wCudzyslowie;
    if (c == ' ' && !wCudzyslowie) continue;
    s += c;
  }
  return s;
}

std::string TFunkcje::UsunSpacjeKoncowe(std::string_view tekst) const {
  return txt::UsunSpacjeKoncowe(tekst);
}

std::string TFunkcje::UsunGwiazdki(std::string_view tekst) const {
  return txt::UsunGwiazdki(tekst);
}

std::string TFunkcje::TylkoLiteryCyfry(std::string_view tekst) const {
  std::string s;
  for (char c : tekst) {
    const bool litera = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool cyfra = c >= '0' && c <= '9';
    if (litera || cyfra) s += c;  // bytes of other letters (UTF-8) never qualify
  }
  return s;
}

bool TFunkcje::CzyLiteraWarstwy(char c) const {
  const char d = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return d != '\0' && std::string_view("NBCKOSDH").find(d) != std::string_view::npos;
}

// ============================== builders ======================================================

TOdcinek TFunkcje::UtworzOdcinek(double x1, double y1, double x2, double y2) const {
  return TOdcinek{x1, y1, x2, y2};
}

TOdcinekOpis TFunkcje::UtworzOdcinekOpis(uint8_t kod, int32_t znacznik, double x1, double y1,
                                         double x2, double y2, float wartosc) const {
  TOdcinekOpis o;
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
  o.Wartosc = wartosc;
  o.Kod = kod;
  o.Znacznik = znacznik;
  return o;
}

TTrojkatOpis TFunkcje::UtworzTrojkatOpis(uint8_t kod, int32_t znacznik, double x1, double y1,
                                         double x2, double y2, double x3, double y3,
                                         float wartosc, uint8_t flagaA, uint8_t flagaB) const {
  TTrojkatOpis t;
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.x3 = x3;
  t.y3 = y3;
  t.Wartosc = wartosc;
  t.Kod = kod;
  t.Znacznik = znacznik;
  t.FlagaA = flagaA;
  t.FlagaB = flagaB;
  return t;
}

TOdcinekOpis TFunkcje::OdcinekZOpisem(const TOdcinek& o, uint8_t kod, float wartosc,
                                      int32_t znacznik) const {
  return UtworzOdcinekOpis(kod, znacznik, o.x1, o.y1, o.x2, o.y2, wartosc);
}

TOdcinek TFunkcje::OdwrocOdcinek(const TOdcinek& o) const {
  return TOdcinek{o.x2, o.y2, o.x1, o.y1};
}

TPunktXY TFunkcje::PunktZWyniku(const TWynikPrzeciecia& w) const { return TPunktXY{w.x, w.y}; }

float TFunkcje::MaxS(float a, float b) const { return a > b ? a : b; }
float TFunkcje::MinS(float a, float b) const { return a < b ? a : b; }
double TFunkcje::Max3(double a, double b, double c) const { return std::max(a, std::max(b, c)); }
double TFunkcje::Min3(double a, double b, double c) const { return std::min(a, std::min(b, c)); }

bool TFunkcje::ZakresyNachodza(double a1, double a2, double b1, double b2) const {
  const float lo = static_cast<float>(std::min(b1, b2));
  const float hi = static_cast<float>(std::max(b1, b2));
  return (a1 >= lo && a1 <= hi) || (a2 >= lo && a2 <= hi);
}

// ============================== distances, angles =============================================

double TFunkcje::Odleglosc(double x1, double y1, double x2, double y2) const {
  return geo::Odleglosc(x1, y1, x2, y2);
}

double TFunkcje::OdlegloscPunktow(const TPunktXY& a, const TPunktXY& b) const {
  return Odleglosc(a.x, a.y, b.x, b.y);
}

double TFunkcje::OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px,
                                    double py) const {
  return geo::OdlegloscOdOdcinka(x1, y1, x2, y2, px, py);
}

double TFunkcje::Azymut(double x1, double y1, double x2, double y2) const {
  // Coincident points have no direction: 0 here (the shared routine gives 3pi/2).
  if (std::fabs(x2 - x1) < 0.0001 && y2 == y1) return 0.0;
  return geo::Azymut(x1, y1, x2, y2);
}

double TFunkcje::AzymutPunktow(double x1, double y1, double x2, double y2) const {
  return geo::AzymutPunktow(x1, y1, x2, y2);
}

double TFunkcje::KatProstej(double x1, double y1, double x2, double y2) const {
  // Coincident points have no direction: 0 here (the shared routine gives 3pi/2).
  if (std::fabs(y2 - y1) < 0.01 && x2 == x1) return 0.0;
  return geo::KatProstej(x1, y1, x2, y2);
}

double TFunkcje::KatProstejEkran(double x1, double y1, double x2, double y2) const {
  // The end point is mirrored about x1, which turns the sense of the x axis: from (10, 0) to (14,
  // 3) the angle is taken to (6, 3).
  return KatProstej(x1, y1, x1 - (x2 - x1), y2);
}

double TFunkcje::SpadekProcent(float x1, float h1, float x2, float h2) const {
  if (std::fabs(x2 - x1) < 1e-7f) return 0.0;
  return static_cast<double>(h2 - h1) / static_cast<double>(x2 - x1) * 100.0;
}

bool TFunkcje::ProstaPrzez2Punkty(double x1, double y1, double x2, double y2, double& k,
                                  double& b) const {
  // Only exactly equal x values are refused; a nearly upright line passes with a very large k.
  // After false, the zeros in k and b do not describe a line.
  if (x1 == x2) {
    k = 0.0;
    b = 0.0;
    return false;
  }
  k = (y1 - y2) / (x1 - x2);
  b = y1 - k * x1;
  return true;
}

TPunktXY TFunkcje::RzutPunktuNaProsta(double k, double b, double px, double py) const {
  TPunktXY p;
  // Foot of the perpendicular from the point to y = k * x + b. For k = 1, b = 0 and the point (2,
  // 0), x = (2 + 0) / 2 = 1 and y = 1. An upright line has no k; RzutPunktuNaProsta2P takes two
  // points instead.
  p.x = (px + k * (py - b)) / (1 + k * k);
  p.y = b + k * p.x;
  return p;
}

TPunktXY TFunkcje::RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px,
                                        double py) const {
  const geo::Punkt p = geo::RzutPunktuNaProsta2P(x1, y1, x2, y2, px, py);
  return TPunktXY{p.x, p.y};
}

TProstaABC TFunkcje::SymetralnaOdcinka(double x1, double y1, double x2, double y2) const {
  const geo::ProstaABC p = geo::SymetralnaOdcinka(x1, y1, x2, y2);
  return TProstaABC{p.a, p.b, p.c};
}

// Goes through polar form: kat, in radians, is added to the angle seen from the centre. Radius and
// angle are held as float, so the result has float precision even for kat = 0.
TPunktXY TFunkcje::ObrocPunkt(double cx, double cy, double px, double py, float kat) const {
  const double dx = px - cx, dy = py - cy;
  const float r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  float t = 0.0f;
  if (dx > 0) {
    // atan covers only the right half-plane; points on the left get half a turn added, and dx = 0
    // is set apart because dy / dx would divide by zero.
    t = static_cast<float>(std::atan(dy / dx));
  } else if (dx < 0) {
    t = static_cast<float>(std::atan(dy / dx) + PI_L);
  } else {
    t = static_cast<float>(dy >= 0 ? PI_POL : -PI_POL);
  }
  const double a = static_cast<double>(t) + static_cast<double>(kat);
  return TPunktXY{cx + r * std::cos(a), cy + r * std::sin(a)};
}

TPunktXY TFunkcje::PunktZDomiaru(double wzdluz, double odsuniecie, double ax, double ay,
                                 double bx, double by) const {
  const double Dx = bx - ax, Dy = by - ay;
  if (std::fabs(Dx) < 0.001 && std::fabs(Dy) < 0.001) return TPunktXY{ax, ay};
  const double L = std::sqrt(Dx * Dx + Dy * Dy);
  // wzdluz runs from A towards B, and a positive odsuniecie lies to the right of that direction
  // when y points up. With A (0, 0), B (10, 0), 4 along and 2 aside, the point is (4, -2).
  return TPunktXY{ax + wzdluz * Dx / L + odsuniecie * Dy / L,
                  ay + wzdluz * Dy / L - odsuniecie * Dx / L};
}

TOdcinek TFunkcje::OdcinekRownolegly(const TOdcinek& o, double d) const {
  return OdcinekOdsuniety2(o, d, d);
}

TOdcinek TFunkcje::OdcinekOdsuniety2(const TOdcinek& o, double d1, double d2) const {
  // Each end moves by its own distance along one common direction. Coincident ends have the angle
  // 0, so they move by -d1 and -d2 in y only.
  const double a = Azymut(o.x1, o.y1, o.x2, o.y2);
  const double s = std::sin(a), c = std::cos(a);
  return TOdcinek{o.x1 + d1 * s, o.y1 - d1 * c, o.x2 + d2 * s, o.y2 - d2 * c};
}

double TFunkcje::Interpolacja(double x1, double y1, double x2, double y2, double x) const {
  // Points nearly above each other would divide by almost zero, so the mean is used. An x outside
  // the two points is extrapolated: (0, 10) and (20, 14) give 11 at x = 5 and 15 at x = 25.
  if (std::fabs(x2 - x1) < 0.001) return (y1 + y2) / 2;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double TFunkcje::InterpolacjaR(const TPunktXY& p1, const TPunktXY& p2, double x) const {
  return Interpolacja(p1.x, p1.y, p2.x, p2.y, x);
}

bool TFunkcje::PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3,
                                  double y3) const {
  return geo::PunktyWspolliniowe(x1, y1, x2, y2, x3, y3);
}

// ============================== areas =========================================================

double TFunkcje::PoleTrojkata(double x1, double y1, double x2, double y2, double x3,
                              double y3) const {
  return geo::PoleTrojkata(x1, y1, x2, y2, x3, y3);
}

double TFunkcje::PoleCzworokata(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4) const {
  // The triangles 1-2-3 and 2-3-4 share side 2-3, so the corners have to come in strip order with
  // 2-3 as a diagonal. Corners listed round the outline would make the triangles overlap.
  return PoleTrojkata(x1, y1, x2, y2, x3, y3) + PoleTrojkata(x2, y2, x3, y3, x4, y4);
}

double TFunkcje::PoleCzworokataR(const TCzworokatXY& c) const {
  return PoleCzworokata(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
}

double TFunkcje::PoleWielokata(const std::vector<TPunktXY>& p) const {
  const size_t n = p.size();
  if (n < 3) return 0.0;
  double s = 0.0;
  for (size_t i = 0; i < n; ++i) {
    // The polygon closes itself, so the first point need not be repeated. Adding n before
    // subtracting 1 keeps the unsigned index from wrapping at i = 0.
    const TPunktXY& poprz = p[(i + n - 1) % n];
    const TPunktXY& nast = p[(i + 1) % n];
    s += p[i].x * (poprz.y - nast.y);
  }
  // The sign tells the direction: (0,0), (1,0), (1,1), (0,1), counter-clockwise with y up, give
  // -1, and the reverse order gives 1.
  return s / 2;
}

bool TFunkcje::PunktWTrojkacie(const TTrojkatXY& t, double px, double py) const {
  const double xs[3] = {t.x1, t.x2, t.x3};
  const double ys[3] = {t.y1, t.y2, t.y3};
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double ex = xs[j] - xs[i], ey = ys[j] - ys[i];
    double nx = 1.0, ny = 0.0;
    if (ey == 0.0) {
      nx = 0.0;
      ny = 1.0;
    } else {
      ny = -ex / ey;
    }
    const double a = nx * (px - xs[i]) + ny * (py - ys[i]);
    const double b = nx * (xs[k] - xs[i]) + ny * (ys[k] - ys[i]);
    // The point fails when it and the third corner lie on different sides of an edge. Zero counts
    // as inside, so the edges belong to the triangle, and either order of corners works. Example:
    // in (0,0), (4,0), (0,4) the point (3,3) gives a = 2 and b = -4 at the second side.
    if ((a > 0 && b < 0) || (a < 0 && b > 0)) return false;
  }
  return true;
}

bool TFunkcje::PunktPrzyOdcinku(double x1, double y1, double x2, double y2, double px, double py,
                                double tolerancja) const {
  // Tests the widened bounding box, not the distance to the segment: with tolerance 1, the point
  // (10, 0) counts as near (0,0)-(10,10).
  const float xmin = static_cast<float>(std::min(x1, x2) - tolerancja);
  const float xmax = static_cast<float>(std::max(x1, x2) + tolerancja);
  const float ymin = static_cast<float>(std::min(y1, y2) - tolerancja);
  const float ymax = static_cast<float>(std::max(y1, y2) + tolerancja);
  return px > xmin && px < xmax && py > ymin && py < ymax;
}

bool TFunkcje::PunktPrzyTrojkacie(const TTrojkatXY& t, double px, double py,
                                  double tolerancja) const {
  const float xmin = static_cast<float>(Min3(t.x1, t.x2, t.x3) - tolerancja);
  const float xmax = static_cast<float>(Max3(t.x1, t.x2, t.x3) + tolerancja);
  const float ymin = static_cast<float>(Min3(t.y1, t.y2, t.y3) - tolerancja);
  const float ymax = static_cast<float>(Max3(t.y1, t.y2, t.y3) + tolerancja);
  return px > xmin && px < xmax && py > ymin && py < ymax;
}

// ============================== circles =======================================================

TLukOkregu TFunkcje::LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3,
                                     double y3) const {
  const geo::Luk g = geo::LukPrzez3Punkty(x1, y1, x2, y2, x3, y3);
  TLukOkregu l;
  // Set before the test, so that a radius of -1 marks the failure for the caller.
  l.Promien = -1;
  if (g.r < 0) return l;  // collinear: the other fields stay unwritten
  l.SrodekX = g.xs;
  l.SrodekY = g.ys;
  l.Promien = g.r;
  l.KatPoczatku = g.katPocz;
  l.KatKonca = g.katKon;
  return l;
}

double TFunkcje::RzednaOkreguDolna(double cx, double cy, double r, double x) const {
  return geo::RzednaOkreguDolna(cx, cy, r, x);
}

double TFunkcje::RzednaOkreguGorna(double cx, double cy, double r, double x) const {
  return geo::RzednaOkreguGorna(cx, cy, r, x);
}

TPunktXY TFunkcje::SrodekLukuStycznego1(double k1, double k2, double b1, double b2,
                                        double r) const {
  const geo::Punkt p = geo::SrodekLukuStycznego1(k1, k2, b1, b2, r);
  return TPunktXY{p.x, p.y};
}

TPunktXY TFunkcje::SrodekLukuStycznego2(double k1, double k2, double b1, double b2,
                                        double r) const {
  const geo::Punkt p = geo::SrodekLukuStycznego2(k1, k2, b1, b2, r);
  return TPunktXY{p.x, p.y};
}

TWynikProstaLuk TFunkcje::PrzeciecieProstejZLukiemXY(double x1, double y1, double x2, double y2,
                                                     double cx, double cy, double r,
                                                     double katPocz, double katKon) const {
  TWynikProstaLuk w;
  if (std::fabs(x1 - x2) >= 0.001) {
    // Putting y = k * x + b into the circle gives a2 * x^2 + A * x + C = 0. For y = 3 and radius 5
    // about (0, 0): A = 0, C = 9 - 25 = -16, D = 64, so x1 = -4 and x2 = 4. Point 1 has the
    // smaller x; a tangent line fills point 1 only.
    const double k = (y1 - y2) / (x1 - x2);
    const double b = y1 - k * x1;
    const double A = -2 * cx + 2 * k * (b - cy);
    const double C = cx * cx + (b - cy) * (b - cy) - r * r;
    const double a2 = 1 + k * k;
    const double D = A * A - 4 * a2 * C;
    if (D > 0) {
      const double sd = std::sqrt(D);
      w.x1 = (-A - sd) / (2 * a2);
      w.x2 = (-A + sd) / (2 * a2);
      w.y1 = k * w.x1 + b;
      w.y2 = k * w.x2 + b;
      w.Znaleziono1 = 1;
      w.Znaleziono2 = 1;
    } else if (D == 0) {
      w.x1 = -A / (2 * a2);
      w.y1 = k * w.x1 + b;
      w.Znaleziono1 = 1;
    }
  } else if (cx - r < x1 && x1 < cx + r) {
    // The strict bounds above keep the value under the root from going negative. Point 1 is the
    // crossing with the larger y, point 2 the one with the smaller.
    const double ww = std::sqrt(r * r - (cx - x1) * (cx - x1));
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    if (cy + ww >= ymin && cy + ww <= ymax) {
      w.x1 = x1;
      w.y1 = cy + ww;
      w.Znaleziono1 = 1;
    }
    if (cy - ww >= ymin && cy - ww <= ymax) {
      w.x2 = x1;
      w.y2 = cy - ww;
      w.Znaleziono2 = 1;
    }
  }
  if (w.Znaleziono1) w.Kat1 = static_cast<float>(Azymut(cx, cy, w.x1, w.y1));
  if (w.Znaleziono2) w.Kat2 = static_cast<float>(Azymut(cx, cy, w.x2, w.y2));
  double kon = katKon;
  // An arc across the zero direction may be given with an end beyond a full turn; one turn is
  // taken off. Start 5.5 and end 7.0 give kon = 0.717, below the start, so naLuku uses its
  // two-part test: 6.0 and 0.3 lie on the arc, 3.0 does not.
  if (kon > PI_2) kon -= PI_2;
  auto naLuku = [&](double kat) {
    // Equal start and end angles also land here and accept the full turn from 0 to PI_2.
    if (katPocz >= kon) return (kat >= katPocz && kat <= PI_2) || (kat >= 0 && kat <= kon);
    return kat >= katPocz && kat <= kon;
  };
  w.NaLuku1 = (w.Znaleziono1 && naLuku(w.Kat1)) ? 1 : 0;
  w.NaLuku2 = (w.Znaleziono2 && naLuku(w.Kat2)) ? 1 : 0;
  return w;
}

// ============================== intersections =================================================

TWynikPrzeciecia TFunkcje::PrzeciecieProstych(double x1, double y1, double x2, double y2,
                                              double x3, double y3, double x4,
                                              double y4) const {
  const geo::Przeciecie p = geo::PrzeciecieProstych(x1, y1, x2, y2, x3, y3, x4, y4);
  return TWynikPrzeciecia{p.znaleziono, p.x, p.y};
}

TWynikPrzeciecia TFunkcje::PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2,
                                                     double x3, double y3, double x4,
                                                     double y4) const {
  const geo::Przeciecie p = geo::PrzeciecieProstychPrzesun(x1, y1, x2, y2, x3, y3, x4, y4);
  return TWynikPrzeciecia{p.znaleziono, p.x, p.y};
}

TWynikPrzeciecia TFunkcje::PrzeciecieProstejZOdcinkiem(double x1, double y1, double x2,
                                                       double y2, double x3, double y3,
                                                       double x4, double y4) const {
  TWynikPrzeciecia w = PrzeciecieProstych(x1, y1, x2, y2, x3, y3, x4, y4);
  // Only the first pair of points is a segment; the line through the second pair stays endless.
  if (w.Znaleziono && !WPudle(w.x, w.y, x1, y1, x2, y2, 0.001)) w.Znaleziono = 0;
  return w;
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkow(double x1, double y1, double x2, double y2,
                                              double x3, double y3, double x4,
                                              double y4) const {
  TWynikPrzeciecia w;
  PrzecieciePodstawowe(x1, y1, x2, y2, x3, y3, x4, y4, 0.001, w);
  if (w.Znaleziono && (!WPudle(w.x, w.y, x1, y1, x2, y2, 0.001) ||
                       !WPudle(w.x, w.y, x3, y3, x4, y4, 0.001))) {
    // The crossing of the endless lines stays in w.x and w.y; only the flag says that the segments
    // miss it.
    w.Znaleziono = 0;
  }
  return w;
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkowR(const TPunktXY& p1, const TPunktXY& p2,
                                               const TPunktXY& p3, const TPunktXY& p4) const {
  return PrzeciecieOdcinkow(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdcinkaZProsta(const TOdcinek& o, double x3, double y3,
                                                    double x4, double y4) const {
  TWynikPrzeciecia w;
  PrzecieciePodstawowe(o.x1, o.y1, o.x2, o.y2, x3, y3, x4, y4, 0.02, w);
  if (w.Znaleziono) {
    bool ok = w.y >= std::min(o.y1, o.y2) && w.y <= std::max(o.y1, o.y2);
    // A segment with a run of 0.02 or less counts as upright and lends its own x to the crossing,
    // so a test of x would say nothing and y decides alone.
    if (std::fabs(o.x2 - o.x1) > 0.02) {
      ok = ok && w.x >= std::min(o.x1, o.x2) && w.x <= std::max(o.x1, o.x2);
    }
    if (!ok) w.Znaleziono = 0;
  }
  return w;
}

TWynikPrzeciecia TFunkcje::PrzeciecieOdsunietych(const TOdcinek& o1, const TOdcinek& o2,
                                                 double d) const {
  // Both segments move by the same signed distance and their endless lines are then crossed, so
  // the point may lie beyond the ends of the shifted segments.
  const TOdcinek a = OdcinekRownolegly(o1, d);
  const TOdcinek b = OdcinekRownolegly(o2, d);
  return PrzeciecieProstych(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
}

TWynikPrzeciecia TFunkcje::PrzeciecieProstychABC(const TProstaABC& p1,
                                                 const TProstaABC& p2) const {
  const geo::Przeciecie p = geo::PrzeciecieProstychABC(geo::ProstaABC{p1.a, p1.b, p1.c},
                                                       geo::ProstaABC{p2.a, p2.b, p2.c});
  return TWynikPrzeciecia{p.znaleziono, p.x, p.y};
}

}  // namespace tarvo2
