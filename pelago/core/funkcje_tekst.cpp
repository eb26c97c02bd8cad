// Number, coordinate, chainage, date and time texts of Pelago and their parsers.
#include <cmath>
#include <stdexcept>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

TFunkcje Funkcje;

namespace {

constexpr char kMaska4[] = "############0.00##";

// Kilometres and metres of an absolute chainage: rounded to the shown hundredths first, then
// whole thousands taken off in Single, so 999.996 reads 1 + 000,00 (never 0 + 1000,00).
void KmIMetry(float pik, int64_t& km, float& metry) {
  // Only the size of the chainage is split; a caller that needs the sign tests pik itself. NaN and
  // infinities count as 0, so the cast to an integer below never meets them.
  double a = std::fabs(static_cast<double>(pik));
  if (!std::isfinite(a)) a = 0.0;
  double r = a;
  // The value is written out and read back so that the split works on the digits that will be
  // shown. If the reading fails, a stays unrounded.
  if (txt::TryStrToFloat(txt::FormatFloat("0.00", a), r)) a = r;
  float m = static_cast<float>(a);
  km = 0;
  if (m >= 1000.0f) {
    // Whole thousands at once for long chainages, then step as the loop would.
    km = static_cast<int64_t>(std::floor(m / 1000.0f)) - 1;
    if (km < 0) km = 0;
    m -= static_cast<float>(km) * 1000.0f;
    // The estimate above is one thousand short, which leaves room for a quotient rounded up:
    // 2345.68 arrives here as km 1 and m 1345.68, and one pass gives 2 and 345.68.
    while (m >= 1000.0f) {
      m -= 1000.0f;
      ++km;
    }
  }
  metry = m;
}

// "hh", "nn" ... digits only, or the reader fails with "'text' nie jest prawidłową ...".
int CzescLiczbowa(std::string_view tekst, int od, int ile, const char* czym) {
  // Positions count from 1. A text that ends early gives a shorter piece and fails the length
  // test; signs and spaces fail the digit test, so std::stoi gets bare digits. The month of
  // "2024-5-01" is read as "5-" and throws.
  const std::string s = txt::Copy(tekst, od, ile);
  bool ok = static_cast<int>(s.size()) == ile;
  for (char c : s) ok = ok && c >= '0' && c <= '9';
  if (!ok) throw std::invalid_argument("'" + txt::Excerpt(tekst) + "' nie jest " + czym);
  return std::stoi(s);
}

constexpr char kData[] = "prawidłową datą";
constexpr char kCzas[] = "prawidłowym czasem";

}  // namespace

std::string TFunkcje::LiczbaNaTekst(double v) const { return txt::LiczbaNaTekst(v); }
std::string TFunkcje::LiczbaNaTekstZwiezle(double v) const { return txt::LiczbaNaTekstZwiezle(v); }
std::string TFunkcje::LiczbaNaTekst4(double v) const { return txt::LiczbaNaTekst4(v); }

std::string TFunkcje::LiczbaNaTekstKropka(double v) const {
  std::string s;
  {
    txt::DecimalSeparatorGuard kropka('.');
    s = txt::FormatFloat(kMaska4, v);
  }
  // The guard has ended with its block, so this comma is the last word: a normal return leaves it
  // as the separator, whatever was set before the call.
  txt::SetDecimalSeparator(',');
  return s;
}

std::string TFunkcje::KatNaTekst(double rad) const {
  return txt::FormatFloat(kMaska4, rad * 180.0 / kPI);
}

// Brings angles above one turn down to at most a full one: 540 degrees shows as 180, while exactly
// k2PI stays 360 and negative angles are left alone.
std::string TFunkcje::AzymutNaTekst(double rad) const {
  // An infinity would stay above k2PI for ever in the loop below, so non-finite values go straight
  // to the formatting.
  if (!std::isfinite(rad)) return KatNaTekst(rad);
  // Whole turns at once for very large values, then one turn at a time as the rule says.
  if (rad > 1000.0 * k2PI) rad -= (std::trunc(rad / k2PI) - 1.0) * k2PI;
  while (rad > k2PI) rad -= k2PI;
  return KatNaTekst(rad);
}

std::string TFunkcje::LiczbaNaNazwe(double v) const {
  return txt::FormatFloat("00000", std::fabs(v * 100.0));
}

// In these texts X is the northing and Y the easting, so X(N) is built from the internal y and
// Y(E) from the internal x.
std::string TFunkcje::XNaTekst(double y) const { return "X(N)=" + XNaTekstDokl(y); }
std::string TFunkcje::YNaTekst(double x) const { return "Y(E)=" + YNaTekstDokl(x); }

std::string TFunkcje::WspolrzedneNaTekst(double x, double y) const {
  return YNaTekst(x) + "; " + XNaTekst(y);
}

std::string TFunkcje::XNaTekstDokl(double y) const {
  // The text is in the shifted system; TekstNaX takes the same PrzesY2 off again, so the two have
  // to change together.
  return txt::FloatToStrF(y + DaneUstawieniaTrasy.PrzesY2, txt::FloatFormat::Fixed, 12, 2);
}

std::string TFunkcje::YNaTekstDokl(double x) const {
  return txt::FloatToStrF(x + DaneUstawieniaTrasy.PrzesX2, txt::FloatFormat::Fixed, 12, 2);
}

double TFunkcje::TekstNaX(std::string_view tekst, double domyslna) const {
  double v = 0.0;
  // The default comes back without the shift, so callers pass it in internal coordinates, not as
  // shown in the texts.
  if (!txt::TryStrToFloat(PoprawSeparator(tekst), v)) return domyslna;
  return v - DaneUstawieniaTrasy.PrzesY2;
}

double TFunkcje::TekstNaY(std::string_view tekst, double domyslna) const {
  double v = 0.0;
  if (!txt::TryStrToFloat(PoprawSeparator(tekst), v)) return domyslna;
  return v - DaneUstawieniaTrasy.PrzesX2;
}

std::string TFunkcje::PikietazNaTekst(float pik) const {
  // The kilometre form carries no sign: with a decimal comma -1234.5 gives 1 + 234,50 here and 1 -
  // 234,50 from PikietazNaTekstZnak.
  if (!PikietazWKm) return txt::LiczbaNaTekst(pik);
  int64_t km = 0;
  float m = 0.0f;
  KmIMetry(pik, km, m);
  return txt::IntToStr(km) + " + " + txt::FormatFloat("000.00", m);
}

std::string TFunkcje::PikietazNaTekstZnak(float pik) const {
  int64_t km = 0;
  float m = 0.0f;
  KmIMetry(pik, km, m);
  return txt::IntToStr(km) + " " + (pik >= 0.0f ? "+" : "-") + " " +
         txt::FormatFloat("000.00", m);
}

double TFunkcje::TekstNaLiczbe(std::string_view tekst, double domyslna) const {
  return txt::TekstNaLiczbe(tekst, domyslna);
}

float TFunkcje::TekstNaLiczbeS(std::string_view tekst, float domyslna) const {
  return txt::TekstNaLiczbeS(tekst, domyslna);
}

float TFunkcje::TekstNaLiczbeMin(std::string_view tekst, float minimum, float domyslna) const {
  float v = TekstNaLiczbeS(tekst, domyslna);
  if (v < minimum) v = minimum;
  return v;
}

// The argument order differs from TekstNaCalkowitaZakres, which takes the default before the
// limits. Numbers convert silently, so a mixed-up call still compiles.
float TFunkcje::TekstNaLiczbeZakres(std::string_view tekst, float maksimum, float minimum,
                                    float domyslna) const {
  float v = TekstNaLiczbeS(tekst, domyslna);
  if (v < minimum) v = minimum;
  // The default is limited just like a value that was read. The upper limit comes last, so it wins
  // if minimum is above maksimum.
  if (v > maksimum) v = maksimum;
  return v;
}

double TFunkcje::TekstNaKat(std::string_view tekst, double domyslna) const {
  double v = 0.0;
  if (!txt::TryStrToFloat(PoprawSeparator(tekst), v)) return domyslna;
  // Only a text that was read is turned from degrees into radians; domyslna has to be in radians
  // already.
  return v * kPI / 180.0;
}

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
                                         int32_t maksimum, int32_t minimum) const {
  int32_t v = TekstNaCalkowita(tekst, domyslna);
  if (v < minimum) v = minimum;
  if (v > maksimum) v = maksimum;
  return v;
}

// The result lies between 0 and k2PI with a margin of 0.001 at both ends, which keeps 360 degrees
// as a full turn instead of 0. So 370 degrees ends near 0.1745 and -90 near 4.7124.
double TFunkcje::StopnieNaRadiany(float stopnie) const {
  double v = static_cast<double>(stopnie) * kPI / 180.0;
  if (!std::isfinite(v)) return 0.0;  // no number of whole turns brings it into range
  // Whole turns at once for large angles; the last steps as the loop.
  if (std::fabs(v) > 1000.0 * k2PI) v -= std::trunc(v / k2PI) * k2PI;
  while (v > 6.284185308) v -= k2PI;
  while (v < -0.001) v += k2PI;
  return v;
}

TWynikWpisu TFunkcje::SprawdzLiczbe(std::string_view tekst) const {
  const std::string czysty = UsunSpacje(tekst);
  TWynikWpisu w;
  if (txt::CzyLiczba(czysty)) {
    w.Ok = 1;
    return w;
  }
  w.Ok = 0;
  w.Komunikat = txt::Cut("Wymagana dana liczbowa " + czysty, 255);
  return w;
}

std::string TFunkcje::PoprawSeparator(std::string_view tekst) const {
  return txt::PoprawSeparator(tekst);
}
std::string TFunkcje::UsunSpacje(std::string_view tekst) const { return txt::UsunSpacje(tekst); }
std::string TFunkcje::UsunSpacjeKoncowe(std::string_view tekst) const {
  return txt::UsunSpacjeKoncowe(tekst);
}
std::string TFunkcje::UsunGwiazdki(std::string_view tekst) const {
  return txt::UsunGwiazdki(tekst);
}
std::string TFunkcje::LiczbaPoSlowie(std::string_view tekst, std::string_view slowo) const {
  return txt::LiczbaPoSlowie(tekst, slowo);
}

std::string TFunkcje::TekstWNawiasie(std::string_view tekst) const {
  if (tekst.empty()) return "";
  const int p1 = txt::Pos("(", tekst);
  const int p2 = txt::Pos(")", tekst);
  // Only the first bracket of each kind counts: abc(12)d has them at 4 and 7 and gives 12. With no
  // opening bracket, all the text before the closing one is returned.
  if (p2 == 0) return "";
  if (p1 == 0) return txt::Copy(tekst, 1, p2 - 1);
  if (p2 < p1) return "";
  return txt::Copy(tekst, p1 + 1, p2 - p1 - 1);
}

std::string TFunkcje::RozszerzeniePliku(std::string_view tekst) const {
  const int n = static_cast<int>(txt::Length(tekst));
  return txt::Copy(tekst, n - 2, 3);
}

std::string TFunkcje::ZakresNaTekst(std::string_view l1, std::string_view l2,
                                    const TZakres& z) const {
  return "  " + std::string(l1) + "(min,max)=(" + LiczbaNaTekst(z.Xmin) + " ; " +
         LiczbaNaTekst(z.Xmax) + ")  " + std::string(l2) + "(min,max)=(" +
         LiczbaNaTekst(z.Ymin) + " ; " + LiczbaNaTekst(z.Ymax) + ")";
}

std::string TFunkcje::DataNaTekst(txt::TDateTime d) const {
  int r = 0, m = 0, dz = 0;
  txt::DecodeDate(d, r, m, dz);
  // The zero padding keeps year, month and day at positions 1, 6 and 9, where TekstNaDate reads
  // them.
  return txt::FormatFloat("0000", r) + "-" + txt::FormatFloat("00", m) + "-" +
         txt::FormatFloat("00", dz);
}

std::string TFunkcje::DataNaTekstKrotki(txt::TDateTime d) const {
  int r = 0, m = 0, dz = 0;
  txt::DecodeDate(d, r, m, dz);
  return txt::FormatFloat("00", r - 2000) + txt::FormatFloat("00", m) +
         txt::FormatFloat("00", dz);
}

std::string TFunkcje::CzasNaTekst(txt::TDateTime t) const {
  int h = 0, n = 0, s = 0, ms = 0;
  txt::DecodeTime(t, h, n, s, ms);
  return txt::FormatFloat("00", h) + ":" + txt::FormatFloat("00", n) + ":" +
         txt::FormatFloat("00", s);
}

std::string TFunkcje::CzasNaTekstKrotki(txt::TDateTime t) const {
  int h = 0, n = 0, s = 0, ms = 0;
  txt::DecodeTime(t, h, n, s, ms);
  return txt::FormatFloat("00", h) + txt::FormatFloat("00", n) + txt::FormatFloat("00", s);
}

txt::TDateTime TFunkcje::TekstNaDate(std::string_view tekst) const {
  const int r = CzescLiczbowa(tekst, 1, 4, kData);
  const int m = CzescLiczbowa(tekst, 6, 2, kData);
  const int d = CzescLiczbowa(tekst, 9, 2, kData);
  txt::TDateTime w = 0.0;
  // Digits alone do not make a date: 2023-02-30 passes the three readers and is refused here, with
  // the same message.
  if (!txt::TryEncodeDate(r, m, d, w)) {
    throw std::invalid_argument("'" + txt::Excerpt(tekst) + "' nie jest " + kData);
  }
  return w;
}

txt::TDateTime TFunkcje::TekstNaCzas(std::string_view tekst) const {
  const int h = CzescLiczbowa(tekst, 1, 2, kCzas);
  const int n = CzescLiczbowa(tekst, 4, 2, kCzas);
  const int s = CzescLiczbowa(tekst, 7, 2, kCzas);
  txt::TDateTime w = 0.0;
  if (!txt::TryEncodeTime(h, n, s, 0, w)) {
    throw std::invalid_argument("'" + txt::Excerpt(tekst) + "' nie jest " + kCzas);
  }
  return w;
}

txt::TDateTime TFunkcje::TekstNaDateCzas(std::string_view tekst) const {
  const int pd = txt::Pos("-", tekst);
  const int pc = txt::Pos(":", tekst);
  if (pd == 0 || pc == 0) {
    throw std::invalid_argument("'" + txt::Excerpt(tekst) + "' nie jest prawidłową datą i czasem");
  }
  // The date starts four characters before the first hyphen and the time two before the first
  // colon: in 2024-05-01 12:30:45 these stand at 5 and 14, so the pieces start at 1 and 12. The
  // sum is whole days plus a fraction of a day.
  return TekstNaDate(txt::Copy(tekst, pd - 4, 10)) + TekstNaCzas(txt::Copy(tekst, pc - 2, 8));
}

void TFunkcje::SkalujLitery(float szer, float wys) const {
  if (szer > 2.55f) szer = 2.55f;
  if (wys > 2.55f) wys = 2.55f;
  const float znacznik = static_cast<float>(txt::Trunc(static_cast<double>(szer) * 100.0));
  // Slot 0 of LiteryS holds no scaled letter but the width scale of the last run in hundredths; an
  // equal one ends the call without work.
  if (znacznik == LiteryS[0].width) return;
  auto skaluj = [](uint8_t b, float f) -> uint8_t {
    const double v = std::trunc(static_cast<double>(b) * static_cast<double>(f));
    // Put this way round, the test also catches NaN, which must not reach the cast. At the other
    // end, 200 scaled by 1.5 stops at 255.
    if (!(v > 0.0)) return 0;
    return v >= 255.0 ? 255 : static_cast<uint8_t>(v);
  };
  for (size_t g = 1; g < LiteryS.size(); ++g) {
    // The source is the unscaled Litery each time, so rounding does not build up from one scaling
    // to the next.
    const fonts::LiteraWektorowa& z = Litery[g];
    fonts::LiteraWektorowa& c = LiteryS[g];
    c.count = z.count;
    c.width = static_cast<float>(std::trunc(static_cast<double>(z.width) * szer));
    for (int i = 0; i < fonts::kMaksKresek; ++i) {
      c.x1[i] = skaluj(z.x1[i], szer);
      c.x2[i] = skaluj(z.x2[i], szer);
      c.y1[i] = skaluj(z.y1[i], wys);
      c.y2[i] = skaluj(z.y2[i], wys);
    }
  }
  LiteryS[0].width = znacznik;
}

}  // namespace pelago
