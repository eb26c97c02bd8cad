// TOblSkarpy: slope edge lines along the route (top edge at a distance from the axis, bottom edge
// a width further out), their end treatment, the stations of the top line and the hatch strokes
// between the lines. Stateless; reached through the one global instance `OblSkarpy`.
//
// Source rows: PunktySkarpy (trasa_stan.h), one row a point of the slope description:
// Pik = chainage, Odsuniecie = distance l of the top edge from the axis, Strona = the signed width
// z (the bottom edge lies at l + z). The limit of earthworks passes -1 (left) or +1 (right) as z.
// Sideways distances are positive to the right of the route.
#pragma once

#include <cstdint>
#include <vector>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// The eight end switches of DomknijKonceLinii.
struct TKonceSkarpy {
  bool WydluzGoraPocz = false;
  bool WydluzGoraKon = false;
  bool WydluzDolPocz = false;
  bool WydluzDolKon = false;
  bool SkrocGoraPocz = false;
  bool SkrocGoraKon = false;
  bool SkrocDolPocz = false;
  bool SkrocDolKon = false;
};

class TOblSkarpy {
 public:
  void BudujLinieKrawedzi() const;
  void LiniaKrawedzi(double c, double l, double z) const;
  void LiniaKrawedziKrok(double c1, double c2, double krok, double l1, double l2, double z1,
                         double z2) const;
  void LiniaKrawedziProbki(double a, double b, double krok, double la, double lb, double za,
                           double zb) const;
  void DodajPunktGorny(const TOdcinek& cieciwa, double odsuniecie, double pikOsi) const;
  void DodajPunktDolny(const TOdcinek& cieciwa, double odsuniecie) const;
  void DomknijKonceLinii(const TKonceSkarpy& k, double lskPocz, double lskKon) const;
  void ElementyLinii() const;
  void PrzeliczDlugosciLinii() const;
  TPunktXY PunktLiniiNaStacji(double s) const;
  double KierunekLiniiNaStacji(double s) const;
  // Crossing of the infinite line through a and b with the polyline, nearest to a.
  bool PrzeciecieZLinia(const TPunktXY& a, const TPunktXY& b,
                        const std::vector<TElementTrasyPom>& linia, TPunktXY& wynik) const;
  // Hatch strokes into KreskiSkarpy: variable spacing (factor x width) or a constant spacing.
  void KreskujSkarpe(bool zmienny, double rozstaw, double wspolczynnik) const;
  void DodajOdcinkiSkarpy(const std::vector<TElementTrasyPom>& linia) const;
};

extern TOblSkarpy OblSkarpy;

}  // namespace tarvo2
