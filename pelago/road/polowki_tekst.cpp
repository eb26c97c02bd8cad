#include "pelago/road/polowki_tekst.h"

#include <stdexcept>

#include "common/text/numbers.h"

namespace pelago {

namespace {

double Liczba(std::string_view s) {
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(s), v))
    throw std::invalid_argument("'" + std::string(s) + "' nie jest prawidłową wartością zmiennoprzecinkową");
  return v;
}

std::string BezPierwszego(std::string_view s, char c) {
  std::string r(s);
  const size_t p = r.find(c);
  if (p != std::string::npos) r.erase(p, 1);
  return r;
}

bool Zawiera(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

}  // namespace

std::string OdlNaTekst(const TKomorkaPolowki& k) {
  if (k.Rodzaj == 'G') return "odlTG";
  if (k.Rodzaj == ' ') return txt::FormatFloat("#####0.00", k.Wartosc);
  return std::string(1, k.Rodzaj);
}

std::string SpadekNaTekst(const TKomorkaPolowki& k) {
  switch (k.Rodzaj) {
    case ' ': return txt::FormatFloat("####0.0###", k.Wartosc);
    case '%': return txt::FormatFloat("####0.0###", static_cast<double>(k.Wartosc) * 100.0) + "%";
    case ':': return "1:" + txt::FormatFloat("####0.####", 1.0 / static_cast<double>(k.Wartosc));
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
    const size_t p = s.find(':');
    const double a = Liczba(s.substr(0, p)), b = Liczba(s.substr(p + 1));
    // "a:0" has no ratio: refused like a text that is no number.
    if (b == 0.0) throw std::invalid_argument("'" + std::string(s) + "' nie jest prawidłowym spadkiem");
    return {static_cast<float>(a / b), ':'};
  }
  for (char c : {'N', 'D'})
    if (Zawiera(s, c))
      return {static_cast<float>(txt::Trunc(Liczba(BezPierwszego(s, c)))), c};
  return {static_cast<float>(Liczba(s)), ' '};
}

}  // namespace pelago
