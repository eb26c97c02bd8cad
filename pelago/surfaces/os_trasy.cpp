/*
 * Breaks the computed route into a chain of straight chords, for callers that follow it piece by
 * piece. OsObliczonejTrasy walks the vertices in order and, for each, appends the straight leading
 * up to it and then the parts of its curve, all through Cieciwy. The vertices and OblTrasa must
 * therefore be computed beforehand.
 */
#include "pelago/surfaces/os_trasy.h"

#include <cmath>
#include <numbers>

#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// Chords between the chainages s0 and s1 in n equal steps, the points on the route.
void Cieciwy(TOsTrasy& os, double s0, double s1, int32_t n, TPunktXY p0, TPunktXY p1) {
  TPunktXY a = p0;
  for (int32_t i = 1; i <= n; ++i) {
    const double s = s0 + (s1 - s0) * i / n;
    // The last chord ends on the given p1 instead of a point worked out from the chainage, so the
    // piece closes exactly where the caller says it does.
    const TPunktXY b = i == n ? p1 : OblTrasa.PunktTrasyNaPik(s);
    os.Cieciwy.push_back({a.X, a.Y, b.X, b.Y, s0 + (s1 - s0) * (i - 1) / n, 1});
    a = b;
  }
}

}  // namespace

TOsTrasy OsObliczonejTrasy() {
  TOsTrasy os;
  if (!DaneUstawieniaTrasy.TrasaPoprawna || ZalomyTrasy.Ilosc < 2) return os;
  const TZalomTrasy& pierwszy = ZalomyTrasy[0];
  const TZalomTrasy& ostatni = ZalomyTrasy[ZalomyTrasy.Ilosc - 1];
  os.XPocz = pierwszy.X;
  os.YPocz = pierwszy.Y;
  os.PikPocz = DaneUstawieniaTrasy.PikPocz;
  os.XKon = ostatni.X;
  os.YKon = ostatni.Y;
  os.PikKon = DaneUstawieniaTrasy.PikKon;
  constexpr double krok = std::numbers::pi / 360.0;  // 0.5 degree
  for (int32_t i = 1; i < ZalomyTrasy.Ilosc; ++i) {
    const TZalomTrasy& p = ZalomyTrasy[i - 1];
    const TZalomTrasy& z = ZalomyTrasy[i];
    // the straight from the end of the previous curve (or vertex) to the start of this one
    const TPunktXY koniecPoprz = i == 1 ? TPunktXY{p.X, p.Y} : p.PunktKK2;
    const double pikPoprz = i == 1 ? os.PikPocz : p.PikKK2;
    const bool ostatniZalom = i == ZalomyTrasy.Ilosc - 1;
    if (ostatniZalom || (z.JestLuk == 0 && z.JestKlotoida == 0)) {
      // The last vertex ends the route at PikKon, whatever its curve flags say.
      Cieciwy(os, pikPoprz, ostatniZalom ? os.PikKon : z.PikW, 1, koniecPoprz, {z.X, z.Y});
      continue;
    }
    Cieciwy(os, pikPoprz, z.PikPK1, 1, koniecPoprz, z.PunktPK1);
    const double kat = std::fabs(z.KatKoncowy - z.KatPoczatkowy);
    // Subtracting 1e-9 stops rounding from adding a chord when the angle is a whole multiple of
    // krok: 10 degrees gives 20 chords, not 21.
    const int32_t nLuk = kat > 0 ? static_cast<int32_t>(std::ceil(kat / krok - 1e-9)) : 1;
    if (z.JestKlotoida != 0) {
      Cieciwy(os, z.PikPK1, z.PikKK1, 50, z.PunktPK1, z.PunktKK1);
      Cieciwy(os, z.PikKK1, z.PikPK2, std::max(nLuk, 1), z.PunktKK1,
              OblTrasa.PunktTrasyNaPik(z.PikPK2));
      Cieciwy(os, z.PikPK2, z.PikKK2, 50, OblTrasa.PunktTrasyNaPik(z.PikPK2), z.PunktKK2);
    } else {
      Cieciwy(os, z.PikPK1, z.PikPK2, std::max(nLuk, 1), z.PunktPK1, z.PunktKK2);
    }
  }
  return os;
}

}  // namespace pelago
