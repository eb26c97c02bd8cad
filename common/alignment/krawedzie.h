// The carriageway edges both programs lay beside the route axis: the edge at a curved vertex (the
// axis arc moved sideways, the clothoid ends moved with it), the kerb return at a route end, and
// the edge line along a straight whose offset changes at given chainages, each change a corner
// rounded by its own radius. Each program finds the points on its own axis, calls these and
// copies the plain results into its own records; what the two do differently is a field of
// TCechyKrawedzi.
#pragma once

#include <vector>

#include "common/alignment/luk_styczny.h"
#include "common/geometry/plaska.h"

namespace tras {

struct TCechyKrawedzi {
  // The radius of an edge arc: rounded to a Single and the arc laid with the rounded radius, and
  // an inner offset that leaves no radius above 0 giving the corner of the moved legs instead of
  // an arc (Pelago); or kept in Double and the arc laid whatever it is (Tarvo2).
  bool PromienPojedynczy = false;
  // A leg of no length has direction 0 (Tarvo2) or that of the shared azimuth, 3pi/2 (Pelago),
  // when it is moved sideways.
  bool KierunekZeroBezDlugosci = false;
  // The guide line of a kerb return's rounding: the leg moved by the edge offset and the radius
  // plus a metre at once (Tarvo2), or the kerb line itself moved by the radius plus a metre
  // (Pelago). The two differ by rounding only.
  bool ProwadnicaOdOsi = false;
};

// The segment (a, b) moved sideways by d, to the right of its direction for d > 0.
void OdcinekRownolegly(const TCechyKrawedzi& c, const geo::Punkt& a, const geo::Punkt& b,
                       double d, geo::Punkt& a2, geo::Punkt& b2);

// What the edge of a vertex needs of the route's vertex.
struct ZalomOsi {
  geo::Punkt W;                    // the vertex
  bool JestLuk = false, JestKlotoida = false, Prawy = false;
  double R = 0.0, T = 0.0, B = 0.0;
  geo::Punkt Srodek;               // the arc's centre
  double KatPoczatku = 0.0, KatKonca = 0.0;
  geo::Punkt PK1, KK1, PK2, KK2;   // the clothoids' ends
};

struct KrawedzPrzyZalomie {
  bool JestLuk = false, JestKlotoida = false;
  // the edge arc (when JestLuk): radius, start, middle and end points, tangent, external
  // distance and length
  double R = 0.0;
  geo::Punkt PLK, SLK, KLK;
  double T = 0.0, B = 0.0, DlugoscLuku = 0.0;
  geo::Punkt Wejscie, Wyjscie;     // where the edge enters and leaves the vertex
  // with clothoids: how far the edge arc's ends lie from the clothoid ends moved sideways
  double DX1 = 0.0, DY1 = 0.0, DX2 = 0.0, DY2 = 0.0;
};

// The edge at vertex z: szer the edge's offset (negative to the left), e the offset of its arc
// (with the widening), naroznik the corner of the legs moved by szer (the caller's own
// intersection, used without an arc).
KrawedzPrzyZalomie KrawedzZalomu(const TCechyKrawedzi& c, const ZalomOsi& z, double szer,
                                 double e, const geo::Punkt& naroznik);

// The kerb return at a route end: the leg from `start` towards `cel` moved by w (to the right for
// w > 0); with a radius r of 0.01 or more, the rounding between the guide line on the side
// `strona` (+1 or -1) and the kerb line. Koniec is where the kerb meets the edge line.
struct PowrotKraweznika {
  bool JestLuk = false;
  bool Ulozony = false;  // the rounding was laid (Luk holds it)
  LukStyczny Luk;
  geo::Punkt Koniec;
};
PowrotKraweznika PowrotKraweznikaNaKoncu(const TCechyKrawedzi& c, const TCechyLukuStycznego& f,
                                         const geo::Punkt& start, const geo::Punkt& cel,
                                         double w, double strona, double r);

// One change of the edge offset along a straight: its corner on the new offset, the point the
// edge heads for after it (the next change's chainage on the same offset, or the straight's end)
// and the rounding radius.
struct ZmianaKrawedzi {
  geo::Punkt Naroznik, Dalej;
  double R = 0.0;
};
struct OdcinekKrawedzi {
  geo::Punkt A, B;
};
struct LukKrawedzi {
  geo::Punkt Srodek;
  double R = 0.0;
  double KatPoczatku = 0.0, KatKonca = 0.0;  // counter-clockwise, the start below the end
};
// The edge line from S to E through the changes in order: a corner whose legs are longer than
// the rounding's tangent (one of them) is rounded with the program's fillet f; a corner on a
// straight line, of a radius below a metre, or that no fillet fits, stays sharp. Appends to the
// two lists.
void LiniaKrawedzi(const TCechyLukuStycznego& f, const geo::Punkt& S, const geo::Punkt& E,
                   const std::vector<ZmianaKrawedzi>& zmiany, std::vector<OdcinekKrawedzi>& odcinki,
                   std::vector<LukKrawedzi>& luki);

}  // namespace tras
