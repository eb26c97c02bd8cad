#include "pelago/surfaces/rondo_wloty.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/strings.h"

namespace pelago {

namespace {

// Places in the form keep two decimals: arms within a centimetre of the even spread lie on it.
constexpr double kDokladnosc = 0.01;

// The distance of two places along the ring, the shorter way round.
double Odstep(double a, double b, double obwod) {
  const double d = std::fabs(a - b);
  return std::min(d, obwod - d);
}

}  // namespace

double NaObwodzie(double miejsce, double obwod) {
  if (!(obwod > 0.0) || !std::isfinite(miejsce)) return 0.0;
  double s = std::fmod(miejsce, obwod);
  if (s < 0.0) s += obwod;
  return s < obwod ? s : 0.0;
}

bool MiejsceWlotuNaObwodzie(double miejsce, double obwod) {
  // half of the last decimal the forms show: the length shown is on the ring
  return obwod > 0.0 && std::isfinite(miejsce) && miejsce >= 0.0 && miejsce < obwod + 0.005;
}

std::string WlotPozaObwodem(int32_t nr, const std::string& co, const std::string& tekst,
                            const std::string& koniec) {
  return "Wlot nr " + std::to_string(nr) + ": " + co + " \"" + txt::Excerpt(txt::Trim(tekst)) +
         "\" leży poza obwodem ronda. Wpisz " + co + " od 0 do " + koniec + ".";
}

void RozmiescWloty(std::array<double, 5>& miejsca, const std::array<float, 5>& szer, int32_t dawna, int32_t nowa,
                   double obwod, bool nowe) {
  if (!(obwod > 0.0)) return;
  dawna = std::clamp(dawna, 1, 5);
  nowa = std::clamp(nowa, 1, 5);
  for (double& m : miejsca) m = NaObwodzie(m, obwod);
  if (nowe) {
    bool rowno = true;
    for (int32_t k = 1; k < dawna; ++k)
      rowno = rowno && Odstep(miejsca[static_cast<size_t>(k)], miejsca[0] + obwod * k / dawna, obwod) <= kDokladnosc;
    if (rowno) {
      for (int32_t k = 1; k < nowa; ++k) miejsca[static_cast<size_t>(k)] = NaObwodzie(miejsca[0] + obwod * k / nowa, obwod);
      return;
    }
  }
  for (int32_t k = dawna; k < nowa; ++k) {
    const size_t u = static_cast<size_t>(k);
    bool wspolne = false;
    for (size_t j = 0; j < u; ++j)
      wspolne = wspolne || Odstep(miejsca[u], miejsca[j], obwod) < 0.25 * std::max(szer[u], szer[j]);
    if (!wspolne) continue;
    std::vector<double> m(miejsca.begin(), miejsca.begin() + k);
    std::sort(m.begin(), m.end());
    double najszersza = -1.0, srodek = 0.0;
    for (size_t j = 0; j < m.size(); ++j) {
      const double od = m[j], do_ = j + 1 < m.size() ? m[j + 1] : m[0] + obwod;
      if (do_ - od > najszersza) {
        najszersza = do_ - od;
        srodek = NaObwodzie(0.5 * (od + do_), obwod);
      }
    }
    miejsca[u] = srodek;
  }
}

}  // namespace pelago
