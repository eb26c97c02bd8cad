#include "pelago/road/polowki_tekst.h"

#include <cmath>
#include <stdexcept>

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace pelago {

namespace {

double Liczba(std::string_view s) {
  double v = 0.0;
  if (!LiczbaKomorki(s, v))
    throw std::invalid_argument("'" + txt::Excerpt(s) + "' nie jest prawidłową wartością zmiennoprzecinkową");
  return v;
}

std::string BezPierwszego(std::string_view s, char c) {
  std::string r(s);
  const size_t p = r.find(c);
  if (p != std::string::npos) r.erase(p, 1);
  return r;
}

bool Zawiera(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// The n of a ratio's written form "1:n" (four decimals at most).
std::string MianownikSpadku(float v) { return txt::FormatFloat("####0.####", 1.0 / static_cast<double>(v)); }

}  // namespace

bool LiczbaKomorki(std::string_view s, double& v) {
  // a cell holds a Single: a number beyond its range would be written back as "INF"
  return txt::TryStrToFloat(txt::NormalizeSeparators(s), v) && txt::MiesciSieWSingle(v);
}

bool StosunekSpadku(std::string_view s, float& v) {
  const size_t p = s.find(':');
  if (p == std::string_view::npos) return false;
  double a = 0.0, b = 0.0;
  if (!LiczbaKomorki(s.substr(0, p), a) || !LiczbaKomorki(s.substr(p + 1), b) || b == 0.0) return false;
  v = static_cast<float>(a / b);
  // "0:1,5" (a slip for "1:1,5") is no ratio either: 1:n of a level slope has no n
  if (!(v != 0.0f && std::isfinite(v) && std::isfinite(1.0 / static_cast<double>(v)))) return false;
  // nor a wall so steep that its n is 0 at four decimals ("111111:2" would be written "1:0")
  double n = 0.0;
  return LiczbaKomorki(MianownikSpadku(v), n) && n != 0.0;
}

std::string OdlNaTekst(const TKomorkaPolowki& k) {
  if (k.Rodzaj == 'G') return "odlTG";
  if (k.Rodzaj == ' ') return txt::FormatFloat("#####0.00", std::isfinite(k.Wartosc) ? k.Wartosc : 0.0f);
  return std::string(1, k.Rodzaj);
}

std::string SpadekNaTekst(const TKomorkaPolowki& k) {
  // No cell the readers accept holds these; a file never gets "INF" or "NAN" for them: a level
  // slope written as a plain 0 reads back as the same slope.
  if (!std::isfinite(k.Wartosc) || (k.Rodzaj == ':' && k.Wartosc == 0.0f))
    return SpadekNaTekst({0.0f, k.Rodzaj == ':' || k.Rodzaj == '%' ? ' ' : k.Rodzaj});
  switch (k.Rodzaj) {
    case ' ': return txt::FormatFloat("####0.0###", k.Wartosc);
    case '%': return txt::FormatFloat("####0.0###", static_cast<double>(k.Wartosc) * 100.0) + "%";
    case ':': return "1:" + MianownikSpadku(k.Wartosc);
    case 'D':
    case 'N': return std::string(1, k.Rodzaj) + txt::IntToStr(txt::Trunc(k.Wartosc));
    case 'G': return "spTG";
    case 'K': return txt::FormatFloat("####0.00##", k.Wartosc) + "K";
    case 'R': return "R";
    case 'T': return "T";
    default: return {};
  }
}

TKomorkaPolowki TekstNaOdl(std::string_view s) {
  if (s == "odlTG") return {3.0f, 'G'};
  if (Zawiera(s, 'T')) return {0.0f, 'T'};
  if (Zawiera(s, 'R')) return {0.0f, 'R'};
  return {static_cast<float>(Liczba(s)), ' '};
}

TKomorkaPolowki TekstNaSpadek(std::string_view s) {
  if (s == "spTG") return {-0.02f, 'G'};
  if (Zawiera(s, 'T')) return {0.0f, 'T'};
  if (Zawiera(s, 'R')) return {0.0f, 'R'};
  if (Zawiera(s, 'K')) return {static_cast<float>(Liczba(BezPierwszego(s, 'K'))), 'K'};
  if (Zawiera(s, '%')) return {static_cast<float>(Liczba(BezPierwszego(s, '%')) * 0.01), '%'};
  if (Zawiera(s, ':')) {
    // "a:0" and "0:b" have no ratio: refused like a text that is no number.
    float v = 0.0f;
    if (!StosunekSpadku(s, v)) throw std::invalid_argument("'" + txt::Excerpt(s) + "' nie jest prawidłowym spadkiem");
    return {v, ':'};
  }
  for (char c : {'N', 'D'})
    if (Zawiera(s, c)) {
      const double n = static_cast<double>(txt::Trunc(Liczba(BezPierwszego(s, c))));
      if (std::fabs(n) > MaksNumeruNiwelety)
        throw std::invalid_argument("'" + std::string(s) + "' nie jest prawidłowym numerem niwelety");
      return {static_cast<float>(n), c};
    }
  return {static_cast<float>(Liczba(s)), ' '};
}

}  // namespace pelago
