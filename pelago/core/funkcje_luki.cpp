#include "pelago/core/funkcje_luki.h"

#include <cmath>

#include "pelago/core/funkcje.h"

namespace pelago {

TFunkcjeLUKI FunkcjeLUKI;

namespace {

// The plain arc of the vertex layout copied into the fillet record; false when no case holds.
bool Luk(TLukStyczny& luk, TOblKlotka::Wariant w, double x1, double y1, double x2, double y2,
         double x3, double y3, double R) {
  TZalomTrasy z;
  switch (w) {
    case TOblKlotka::Wariant::Pion1:
      OblKlotka.LukZKlotoidami1Pion(z, x1, y1, x2, y2, x3, y3, R, 0.0, 0.0);
      break;
    case TOblKlotka::Wariant::Pion2:
      OblKlotka.LukZKlotoidami2Pion(z, x1, y1, x2, y2, x3, y3, R, 0.0, 0.0);
      break;
    case TOblKlotka::Wariant::Ogolny:
      OblKlotka.LukZKlotoidamiOgolny(z, x1, y1, x2, y2, x3, y3, R, 0.0, 0.0);
      break;
  }
  if (z.Etykieta.empty()) return false;
  luk.Etykieta = z.Etykieta;
  luk.PunktPLK = z.PunktPLK;
  luk.PunktKLK = z.PunktKLK;
  luk.PunktSLK = z.PunktSLK;
  luk.Cwiartka = z.Cwiartka;
  luk.XS = z.XS;
  luk.YS = z.YS;
  luk.B = z.B;
  luk.T = z.T;
  luk.L = z.L;
  luk.Gamma = z.Gamma;
  luk.R = R;
  luk.KatPoczatkowy = z.KatPoczatkowy;
  luk.KatKoncowy = z.KatKoncowy;
  luk.ZwrotPrawy = z.ZwrotPrawy;
  return true;
}

double KatLustrzany(const TLukStyczny& l, const TPunktXY& p) {
  double t = std::atan2(-(p.X - l.XS), p.Y - l.YS);
  if (t < 0.0) t += k2PI;
  return t;
}

// Moves the three values by whole 10000s into the band around 10000.
double Pasmo(double& a, double& b, double& c) {
  double s = 0.0;
  while (a > 9999.0 && b > 9999.0 && c > 9999.0) {
    a -= 10000.0;
    b -= 10000.0;
    c -= 10000.0;
    s -= 10000.0;
  }
  while (a < 9999.0 && b < 9999.0 && c < 9999.0) {
    a += 10000.0;
    b += 10000.0;
    c += 10000.0;
    s += 10000.0;
  }
  return s;
}

}  // namespace

void TFunkcjeLUKI::LukStyczny1Pion(TLukStyczny& luk, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double R) const {
  Luk(luk, TOblKlotka::Wariant::Pion1, x1, y1, x2, y2, x3, y3, R);
}

void TFunkcjeLUKI::LukStycznyOgolny(TLukStyczny& luk, double x1, double y1, double x2, double y2,
                                    double x3, double y3, double R) const {
  Luk(luk, TOblKlotka::Wariant::Ogolny, x1, y1, x2, y2, x3, y3, R);
}

void TFunkcjeLUKI::LukStyczny2Pion(TLukStyczny& luk, double x1, double y1, double x2, double y2,
                                   double x3, double y3, double R) const {
  if (!Luk(luk, TOblKlotka::Wariant::Pion2, x1, y1, x2, y2, x3, y3, R)) return;
  if (luk.ZwrotPrawy != 0) {
    // A clockwise turn in the mirrored convention, traversed from its end.
    luk.ZwrotPrawy = 0;
    luk.KatPoczatkowy = KatLustrzany(luk, luk.PunktKLK);
    luk.KatKoncowy = KatLustrzany(luk, luk.PunktPLK);
    if (luk.KatKoncowy < luk.KatPoczatkowy) luk.KatKoncowy += k2PI;
    const double t = (luk.KatPoczatkowy + luk.KatKoncowy) / 2.0;
    luk.PunktSLK = OblKlotka.PunktNaOkregu(luk.XS, luk.YS, R, t);
    luk.L = R * (luk.KatKoncowy - luk.KatPoczatkowy);
  }
}

void TFunkcjeLUKI::LukStyczny(TLukStyczny& luk, double x1, double y1, double x2, double y2,
                              double x3, double y3, double R) const {
  const double sX = Pasmo(x1, x3, x2);
  const double sY = Pasmo(y1, y3, y2);
  const std::string przed = luk.Etykieta;
  luk.Etykieta.clear();
  if (std::fabs(x1 - x2) < 0.01)
    LukStyczny1Pion(luk, x1, y1, x2, y2, x3, y3, R);
  else if (std::fabs(x2 - x3) >= 0.01)
    LukStycznyOgolny(luk, x1, y1, x2, y2, x3, y3, R);
  else
    LukStyczny2Pion(luk, x1, y1, x2, y2, x3, y3, R);
  if (luk.Etykieta.empty()) {  // no case: the record stays as it was
    luk.Etykieta = przed;
    return;
  }
  for (TPunktXY* p : {&luk.PunktPLK, &luk.PunktKLK, &luk.PunktSLK}) {
    p->X -= sX;
    p->Y -= sY;
  }
  luk.XS -= sX;
  luk.YS -= sY;
  if (luk.KatKoncowy < 0.0) {
    luk.KatPoczatkowy += k2PI;
    luk.KatKoncowy += k2PI;
  }
}

}  // namespace pelago
