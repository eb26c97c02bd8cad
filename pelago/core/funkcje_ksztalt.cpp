// Shape functions of the design-surface generators and the colour scale, in Single.
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {
// The profiles take and give Singles; the expression between them is evaluated wider and
// rounded once at the end, so 1 - u at u = 0.8 is 0.2 and not a hair below it.
constexpr double kPId = 3.141592654;
// Maps x to 0 at a and 1 at b without clamping, so the profiles test the range first. b must
// differ from a, otherwise x = a gives 0/0.
double U(float x, float a, float b) {
  return (static_cast<double>(x) - a) / (static_cast<double>(b) - a);
}
float S(double v) { return static_cast<float>(v); }
}  // namespace

// A NaN x fails both comparisons and comes back as NaN, which is why KolorSkali filters it
// beforehand.
float TFunkcje::ProfilCosMalejacy(float x, float a, float b) const {
  if (x < a) return 1.0f;
  if (x > b) return 0.0f;
  return S(std::cos(U(x, a, b) * kPId / 2.0));
}

float TFunkcje::ProfilSinRosnacy(float x, float a, float b) const {
  if (x < a) return 0.0f;
  if (x > b) return 1.0f;
  return S(std::sin(U(x, a, b) * kPId / 2.0));
}

float TFunkcje::ProfilSinus(float x, float a, float b) const {
  if (x < a || x > b) return 0.0f;
  return S(std::sin(U(x, a, b) * kPId));
}

float TFunkcje::ProfilLiniowyMalejacy(float x, float a, float b) const {
  if (x < a) return 1.0f;
  if (x > b) return 0.0f;
  return S(1.0 - U(x, a, b));
}

float TFunkcje::ProfilLiniowyRosnacy(float x, float a, float b) const {
  if (x < a) return 0.0f;
  if (x > b) return 1.0f;
  return S(U(x, a, b));
}

// Peaks at 1 in the midpoint m: over 0..1, x = 0.25 gives 0.25 / 0.5 = 0.5 and x = 0.75 gives 1 -
// 0.25 / 0.5 = 0.5.
float TFunkcje::ProfilTrojkatny(float x, float a, float b) const {
  if (x < a || x > b) return 0.0f;
  const double m = (static_cast<double>(a) + b) / 2.0;
  if (x < m) return S((static_cast<double>(x) - a) / ((static_cast<double>(b) - a) / 2.0));
  return S(1.0 - (x - m) / (b - m));
}

float TFunkcje::FunkcjaProfilu(int32_t nr, float x, float a, float b) const {
  switch (nr) {
    case 0: return ProfilCosMalejacy(x, a, b);
    case 1: return ProfilSinRosnacy(x, a, b);
    case 2: return ProfilSinus(x, a, b);
    case 3: return ProfilLiniowyMalejacy(x, a, b);
    case 4: return ProfilLiniowyRosnacy(x, a, b);
    case 5: return ProfilTrojkatny(x, a, b);
    default: return 0.0f;
  }
}

// typ has its own numbering, separate from the profile numbers of FunkcjaProfilu: 1 is the linear
// fall, 2 the cosine fall, 3 the triangle.
float TFunkcje::WartoscFunkcjiKsztaltu(int32_t typ, double x, double a, double b) const {
  const float xs = static_cast<float>(x), as = static_cast<float>(a), bs = static_cast<float>(b);
  switch (typ) {
    case 1: return FunkcjaProfilu(3, xs, as, bs);
    case 2: return FunkcjaProfilu(0, xs, as, bs);
    case 3: return FunkcjaProfilu(5, xs, as, bs);
    default: return 0.0f;
  }
}

// A bad index or another rodzaj yields 0, so RzednaFunkcjiKsztaltu can add the result without
// filtering first.
float TFunkcje::WartoscFunkcjiCentralnej(int32_t i, char rodzaj, double x, double a,
                                         double b) const {
  if (i < 0 || i >= FunkcjeCentralne.Ilosc) return 0.0f;
  const TFunkcjaKsztaltuCentralna& f = FunkcjeCentralne[i];
  if (f.Rodzaj != rodzaj) return 0.0f;
  return WartoscFunkcjiKsztaltu(f.Typ, x, a, b);
}

double TFunkcje::RzednaFunkcjiKsztaltu(char rodzaj, double x, double y) const {
  float suma = 0.0f;
  for (int32_t i = 0; i < FunkcjeCentralne.Ilosc; ++i) {
    const TFunkcjaKsztaltuCentralna& f = FunkcjeCentralne[i];
    // A function without a radius reaches nowhere (and would divide by zero).
    if (!(f.r > 0.0f)) continue;
    // Distance is scaled by the radius and the profile runs over 0..1: h = 2, r = 10, d = 5 with
    // typ 1 adds 2 * 0.5 = 1, and beyond r nothing is added.
    const float d = static_cast<float>(Odleglosc(x, y, f.X, f.Y));
    suma += f.h * WartoscFunkcjiCentralnej(i, rodzaj, d / f.r, 0.0, 1.0);
  }
  return static_cast<double>(suma) + RzednaFunkcjiLiniowych(x, y);
}

// Each function in reach overwrites w, so the last one in list order decides, and with none in
// reach the result is 0.
double TFunkcje::RzednaFunkcjiLiniowych(double x, double y) const {
  double w = 0.0;
  for (const TFunkcjaKsztaltuLiniowa& f : FunkcjeLiniowe) {
    if (Odleglosc(x, y, f.X, f.Y) > f.Zasieg + 0.01) continue;
    const double p = (x - f.X - f.dx) * std::cos(f.alfa) + (y - f.Y - f.dy) * std::sin(f.alfa);
    // p is the signed distance along alfa from the shifted point. An spL below -999 makes spP
    // serve both sides: spP = 0.02 at p = -5 gives -0.1, while an ordinary spL = 0.02 gives +0.1
    // there.
    if (f.spL < -999.0 || p > 0) {
      w = f.spP * p;
    } else {
      w = -f.spL * p;
    }
  }
  return w;
}

int32_t TFunkcje::KolorSkali(double v, double lo, double hi) const {
  float t = 0.0f;
  // A span under 0.001 falls back to t = 0 instead of dividing. t needs no clamping, as the
  // profiles hold their end values outside the range.
  if (std::fabs(hi - lo) >= 0.001) t = static_cast<float>((v - lo) / (hi - lo));
  if (std::isnan(t)) t = 0.0f;
  const int64_t r = txt::Trunc(255.0 * ProfilSinRosnacy(t, 0.3f, 0.6f));
  const int64_t g = txt::Trunc(255.0 * ProfilTrojkatny(t, 0.0f, 1.0f));
  const int64_t b = txt::Trunc(255.0 * ProfilLiniowyMalejacy(t, 0.05f, 0.3f));
  // Red sits in the low byte and blue in the third: t = 0 gives 255 * 65536 = 16711680, t = 1
  // gives 255.
  return static_cast<int32_t>((r & 0xFF) + (g & 0xFF) * 256 + (b & 0xFF) * 65536);
}

}  // namespace pelago
