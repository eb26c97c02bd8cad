// The clothoid both programs' routes are laid with: its series, the element table of a clothoid
// running into an arc, and the clothoid parameter limits W1 to W8. Plain functions of their
// arguments; each program's TOblKlotka calls them and copies the results into its own records,
// and takes the limits as members from TGraniceA. Where the programs differ, the difference is a
// field of TCechyZakresuA.
#pragma once

#include <cstdint>

namespace tras {

// ---- series --------------------------------------------------------------------------------

// Local point at length s of the clothoid with parameter A (x along the start direction, y to
// its left). x takes the series' first `wyrazyX` terms (3 or 4; the fourth then joins only
// while it still counts), y its first three, then both go on while the next term counts (above
// 1e-12 of the value), so that the long clothoids of sharp bends stay on the curve.
void SzeregKlotoidy(double A, double s, int wyrazyX, double& x, double& y);
// The same series with its coefficients tabled (a pick's search calls it many times).
void PunktWlasnyKlotoidy(double A, double s, double& x, double& y);

// The elements of a clothoid of parameter A running into an arc of radius R: length, end
// tangent angle, end point, shift, the arc centre in the clothoid's frame and the tangents.
// R or A zero gives a table of zeros beside R and A.
struct ElementyKlotoidy {
  double R = 0.0, A = 0.0, L = 0.0, tau = 0.0;
  double X = 0.0, Y = 0.0;  // end point
  double H = 0.0;           // shift of the arc
  double Xs = 0.0, Ys = 0.0;
  double T = 0.0, Td = 0.0, Tk = 0.0, N = 0.0, U = 0.0, V = 0.0;
};
ElementyKlotoidy TablicaKlotoidy(double R, double A);

// ---- nearest point ----------------------------------------------------------------------------

// How one program searches a clothoid for the point nearest to a given one.
struct TCechySzukania {
  // Pelago: the result starts from sentinels (distance 9999999, length 222.1111, or 111.1111 on
  // the mirrored clothoid, its copy -111.111, length 0) and keeps them, with the best chord
  // measure as its distance, unless that measure is below 20. Tarvo2: the foot is always given.
  bool Wartownicy = false;
  // Tarvo2: the foot on the best chord is moved onto the clothoid itself (the length along
  // follows the offset along the tangent until it stays), and a foot beyond an end keeps its
  // length outside 0..L. Pelago: the foot on the chord.
  bool NaKrzywej = false;
};

struct PunktNaKlotoidzie {
  double x = 0.0, y = 0.0;
  double Odleglosc = 0.0;  // from the given point to the foot
  double Dlugosc = 0.0;    // along the clothoid to the foot
  double Dlugosc2 = 0.0;   // the same again
  double L = 0.0;          // the clothoid's length
};

// The clothoid of parameter A into radius R from (x0, y0) in direction az, bending left (or right
// when odwr), sampled in n chords (at least 1); the chord whose ends are nearest together to
// (px, py) holds the foot.
PunktNaKlotoidzie NajblizszyPunktKlotoidy(const TCechySzukania& c, bool odwr, int32_t n,
                                          double px, double py, double x0, double y0, double az,
                                          double R, double A);

// ---- parameter limits ----------------------------------------------------------------------

// How one program evaluates the criteria. Each criterion is worked out in double and rounded to
// a Single (a long double gives the same Single but for a value within 1e-17 of a rounding
// midpoint).
struct TCechyZakresuA {
  // A criterion that has no value (k or p not above 0, a negative radicand): true - a lower
  // bound then gives 100000 so that no clothoid fits, a root of a negative value gives 0
  // (Tarvo2); false - the criterion is left out of the range (Pelago).
  bool BrakWartosciBlokuje = true;
};

// Which of the switched criteria apply (W1, W2 and W7 always do).
struct TPrzelacznikiA {
  bool W3 = false, W4 = false, W5 = false, W6 = false, W8 = false;
};

struct ZakresParametruA {
  float Amin = 0.0f;
  float Amax = 0.0f;
};

float AminDynamiki(const TCechyZakresuA& c, float V, float k);                  // W1
float AminRampy(const TCechyZakresuA& c, float R, float p, float b, float i);   // W2
float AminEstetyki(const TCechyZakresuA& c, float R);                           // W3
float AminOdsuniecia(const TCechyZakresuA& c, float R, float Hmin);             // W4
float AminProporcji(const TCechyZakresuA& c, float R, float Luk);               // W5
float AmaxOdsuniecia(const TCechyZakresuA& c, float R, float Hmax);             // W6
float AmaxGeometrii(const TCechyZakresuA& c, float R, float gamma);             // W7
float AmaxProporcji(const TCechyZakresuA& c, float R, float Luk);               // W8
// Amin the largest lower bound (from 0), Amax the smallest upper one (from 100000); Amin may
// exceed Amax, and the caller decides what follows.
ZakresParametruA ZakresA(const TCechyZakresuA& c, const TPrzelacznikiA& w, float V, float R,
                         float k, float p, float b, float i, float Hmin, float Hmax, float gamma,
                         float Luk);

// The limits W1 to W8 as members of a program's clothoid object, which derives from this with its
// traits record TCechy:
//   static constexpr TCechyZakresuA Zakres;     - how the program evaluates the criteria;
//   static TPrzelacznikiA Przelaczniki();       - its switches of W3..W8, read at each call.
template <typename TCechy>
class TGraniceA {
 public:
  float AminDynamiki(float V, float k) const {  // W1
    return tras::AminDynamiki(TCechy::Zakres, V, k);
  }
  float AminRampy(float R, float p, float b, float i) const {  // W2
    return tras::AminRampy(TCechy::Zakres, R, p, b, i);
  }
  float AminEstetyki(float R) const { return tras::AminEstetyki(TCechy::Zakres, R); }  // W3
  float AminOdsuniecia(float R, float Hmin) const {  // W4
    return tras::AminOdsuniecia(TCechy::Zakres, R, Hmin);
  }
  float AminProporcji(float R, float Luk) const {  // W5
    return tras::AminProporcji(TCechy::Zakres, R, Luk);
  }
  float AmaxOdsuniecia(float R, float Hmax) const {  // W6
    return tras::AmaxOdsuniecia(TCechy::Zakres, R, Hmax);
  }
  float AmaxGeometrii(float R, float gamma) const {  // W7
    return tras::AmaxGeometrii(TCechy::Zakres, R, gamma);
  }
  float AmaxProporcji(float R, float Luk) const {  // W8
    return tras::AmaxProporcji(TCechy::Zakres, R, Luk);
  }
  // The range under the program's switches as they are now.
  ZakresParametruA ZakresA(float V, float R, float k, float p, float b, float i, float Hmin,
                           float Hmax, float gamma, float Luk) const {
    return tras::ZakresA(TCechy::Zakres, TCechy::Przelaczniki(), V, R, k, p, b, i, Hmin, Hmax,
                         gamma, Luk);
  }
};

}  // namespace tras
