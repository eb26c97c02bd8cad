// The superelevation ramps of the route's curved vertices, the end row of a user ramp and the
// ramp report.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/alignment/rampa.h"
#include "common/geometry/jezdnia.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// Pelago's ramps: lengths and rates in Singles, the edge rise as the fall times the width, a rate
// over a length that is not finite as the quotient gives it.
const tras::TCechyRampy kCechyRampy{.PrzyrostPrzezUlamek = false, .TempoNieskonczoneZero = false};

float Min01(float w) { return std::fabs(w) < 0.1f ? (w < 0.0f ? -0.1f : 0.1f) : w; }

// The geometry and the data of the vertices are separate tables. Taking the shorter count keeps
// one index valid in both.
int32_t IloscZalomow() {
  return std::min(ZalomyTrasy.Ilosc, static_cast<int32_t>(ZalomyDane.size()));
}

// Collapses both ramps of a vertex to a single chainage, which gives them zero length.
void Szesc(TRampa& r, float pik) { r.RS1 = r.RR1 = r.RK1 = r.RS2 = r.RR2 = r.RK2 = pik; }

}  // namespace

float TOblRAM::SpadekWzglednyDopuszczalny(float V) { return geo::PochylenieDopuszczalne(V); }

// The parameter a is the signed fall on the arc. Index 1 in the result is the run-in before the
// arc, index 2 the run-out behind it; the lengths come from the shared ramp routine, and this
// method adds the case without a ramp and copies the values over.
TRampa TOblRAM::ObliczRampeZalomu(const TZalomTrasy& z, float szerL, float szerP, float spL1,
                                  float spP1, float a, float spL2, float spP2, float V) const {
  TRampa r;
  r.Ok1 = r.Ok2 = 1;
  r.SzerL = szerL;
  r.SzerP = szerP;
  r.SpL1 = spL1;
  r.SpP1 = spP1;
  r.SpLuk = a;
  r.SpL2 = spL2;
  r.SpP2 = spP2;
  // An arc fall of 2 still gets a ramp, one of 1.5 does not. In that case the falls behind the
  // curve repeat those before it and all six chainages sit at PikSLK.
  if (std::fabs(a) <= 1.99f) {
    r.JestRampa = 0;
    r.SpL2 = spL1;
    r.SpP2 = spP1;
    Szesc(r, static_cast<float>(z.PikSLK));
    r.Ok1 = r.Ok2 = 0;
    return r;
  }
  const tras::RampaLuku w = tras::UlozRampeLuku<float>(
      kCechyRampy, static_cast<float>(z.PikPLK), static_cast<float>(z.PikKLK), szerL, szerP, spL1,
      spP1, a, spL2, spP2, V);
  r.JestRampa = 1;
  r.iDop = w.iDop;
  r.iMinL = w.iMinL;
  r.iMinP = w.iMinP;
  const tras::KoniecRampy& n = w.Najazd;
  r.PrzyrostP1 = n.hP;
  r.PrzyrostL1 = n.hL;
  r.LminP1 = n.LminP;
  r.LmaxP1 = n.LmaxP;
  r.LminL1 = n.LminL;
  r.LmaxL1 = n.LmaxL;
  r.L1 = n.L;
  r.RS1 = n.RS;
  r.RR1 = n.RR;
  r.RK1 = n.RK;
  const tras::KoniecRampy& x = w.Zjazd;
  r.PrzyrostP2 = x.hP;
  r.PrzyrostL2 = x.hL;
  r.LminP2 = x.LminP;
  r.LmaxP2 = x.LmaxP;
  r.LminL2 = x.LminL;
  r.LmaxL2 = x.LmaxL;
  r.L2 = x.L;
  r.RS2 = x.RS;
  r.RR2 = x.RR;
  r.RK2 = x.RK;
  return r;
}

void TOblRAM::UstawDlugoscNajazdu(int32_t k, float L) const {
  // Written as a negation so that NaN is rejected along with zero and negative lengths.
  if (!(L > 0.0f) || k < 0 || k >= static_cast<int32_t>(Rampy.size()) || k >= ZalomyTrasy.Ilosc) {
    return;
  }
  TRampa& r = Rampy[static_cast<std::size_t>(k)];
  const float a = r.SpLuk;
  const float poczLuku = static_cast<float>(ZalomyTrasy[k].PikPLK);
  const float il = r.SpL1 * r.SpP1;
  if (il > 0.0f && a * r.SpL1 > 0.0f) {
    // Both sides already fall the same way as the arc, so there is no first phase and RR1
    // coincides with RS1.
    r.RS1 = r.RR1 = poczLuku - L;
  } else if (il > 0.0f && a * r.SpL1 < 0.0f) {
    r.RS1 = poczLuku - L;
    // Both sides must first turn to the opposite fall, at 0.1 % per metre. With SpL1 = 2 the
    // change is 4 %, so RR1 lies 40 m behind RS1.
    r.RR1 = r.RS1 + 2.0f * std::fabs(r.SpL1) / 0.1f;
  } else if (il < 0.0f) {
    // On a roof profile one side has to turn over; the sign of the arc fall decides which side's
    // fall sets the length of that phase.
    const float t = a < 0.0f ? 2.0f * std::fabs(r.SpP1) : (a > 0.0f ? 2.0f * std::fabs(r.SpL1) : 0.0f);
    r.RS1 = poczLuku - L;
    r.RR1 = r.RS1 + t / 0.1f;
  } else {
    // With a zero fall on either side, or a zero arc fall on a one-sided profile, the ramp keeps
    // its computed chainages and L1.
    return;
  }
  r.L1 = L;
}

// Mirror image of UstawDlugoscNajazdu: the ramp is laid from the arc end forwards, and the 0.1 %
// per metre phase is measured back from RK2, so it lies at the outer end again.
void TOblRAM::UstawDlugoscZjazdu(int32_t k, float L) const {
  if (!(L > 0.0f) || k < 0 || k >= static_cast<int32_t>(Rampy.size()) || k >= ZalomyTrasy.Ilosc) {
    return;
  }
  TRampa& r = Rampy[static_cast<std::size_t>(k)];
  const float a = r.SpLuk;
  const float konLuku = static_cast<float>(ZalomyTrasy[k].PikKLK);
  const float il = r.SpL2 * r.SpP2;
  if (il > 0.0f && a * r.SpL2 > 0.0f) {
    r.RK2 = r.RR2 = konLuku + L;
  } else if (il > 0.0f && a * r.SpL2 < 0.0f) {
    r.RK2 = konLuku + L;
    r.RR2 = r.RK2 - 2.0f * std::fabs(r.SpL2) / 0.1f;
  } else if (il < 0.0f) {
    const float t = a < 0.0f ? 2.0f * std::fabs(r.SpP2) : (a > 0.0f ? 2.0f * std::fabs(r.SpL2) : 0.0f);
    r.RK2 = konLuku + L;
    r.RR2 = r.RK2 - t / 0.1f;
  } else {
    return;
  }
  r.L2 = L;
}

TRampa TOblRAM::ObliczPrzyrostyRampy(const TRampa& wej, int32_t k) const {
  TRampa r = wej;
  r.iR11 = 0.0f;
  r.iR21 = 0.0f;
  tras::TempaKoncaRampy<float>(kCechyRampy, r.SpL1, r.SpP1, r.SpLuk, r.RR1 - r.RS1, r.RK1 - r.RR1,
                               r.iR11, r.iR12);
  // The phase lengths are passed from the outer end towards the arc, here RK2 - RR2 first, so iR21
  // belongs to the outer phase just as iR11 does on the run-in.
  tras::TempaKoncaRampy<float>(kCechyRampy, r.SpL2, r.SpP2, r.SpLuk, r.RK2 - r.RR2, r.RR2 - r.RS2,
                               r.iR21, r.iR22);
  // The rates are signed by the direction of the turn: a right turn negates the run-out, a left
  // turn the run-in. An index outside the table is treated as a left turn.
  const bool prawy = k >= 0 && k < ZalomyTrasy.Ilosc && ZalomyTrasy[k].ZwrotPrawy;
  if (prawy) {
    r.iR21 = -r.iR21;
    r.iR22 = -r.iR22;
  } else {
    r.iR11 = -r.iR11;
    r.iR12 = -r.iR12;
  }
  return r;
}

// The steps depend on each other: the falls feed the automatic ramps, the requested lengths move
// their chainages, and the rates and the overlap test need the final chainages. The vertex
// chainages must already be computed.
void TOblRAM::ObliczRampy() const {
  const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  const int32_t n = IloscZalomow();
  // 1. The falls before and after each vertex, written back into the vertex table.
  if (n > 0) {
    TZalomDane& z = ZalomyDane[0];
    z.SpL1 = z.SpL2 = d.SpadL;
    z.SpP1 = z.SpP2 = d.SpadP;
    z.KopiujSp1DoSp2 = 1;
  }
  for (int32_t j = 1; j < n; ++j) {
    TZalomDane& z = ZalomyDane[static_cast<std::size_t>(j)];
    if (std::fabs(z.R) < 0.1f) z.KopiujSp1DoSp2 = 1;
    // Read just before the arc start, because a row applies from its own chainage on. With the arc
    // start and a row both at 500, the lookup at 499.991 still finds the fall of the approach.
    const WynikSpadku w = SpadekZeSpadkow(static_cast<float>(ZalomyTrasy[j].PikPLK) - 0.009f);
    z.SpL1 = w.SpL;
    z.SpP1 = w.SpP;
    // Without the flag, the falls behind the curve stay as entered in the vertex table.
    if (z.KopiujSp1DoSp2) {
      z.SpL2 = z.SpL1;
      z.SpP2 = z.SpP1;
    }
  }
  // 2. The automatic ramp of every curved vertex.
  Rampy.resize(static_cast<std::size_t>(n));
  for (int32_t j = 0; j < n; ++j) {
    const TZalomTrasy& t = ZalomyTrasy[j];
    const TZalomDane& z = ZalomyDane[static_cast<std::size_t>(j)];
    TRampa& r = Rampy[static_cast<std::size_t>(j)];
    if (t.JestLuk || t.JestKlotoida) {
      // A negative arc fall in the table stands for the route's default. The sign then comes from
      // the turn: 4 on a right turn becomes -4, while -1 with a default of 3 on a left turn
      // becomes 3.
      float a = z.SpLuk >= 0.0f ? z.SpLuk : d.Spad;
      if (t.ZwrotPrawy) a = -a;
      const float ts = static_cast<float>(t.PikPK1);
      const float wl = Min01(SzerokoscJezdniL(ts));
      const float wp = Min01(SzerokoscJezdniP(ts));
      const float V = OblTrasa.ParametryProjNaPik(ts).V;
      r = ObliczRampeZalomu(t, wl, wp, z.SpL1, z.SpP1, a, z.SpL2, z.SpP2, V);
    } else {
      r.Ok1 = r.Ok2 = 0;
      Szesc(r, static_cast<float>(t.PikSLK));
    }
  }
  // 3. The route start and end hold no ramp.
  if (n > 1) {
    // Overrides whatever step 2 put into the first and last entry, even for a curved vertex.
    TRampa& p = Rampy.front();
    p.JestRampa = 0;
    Szesc(p, d.PikPocz);
    p.SpL1 = p.SpL2 = d.SpadL;
    p.SpP1 = p.SpP2 = d.SpadP;
    p.SpLuk = 0.0f;
    TRampa& k = Rampy.back();
    k.JestRampa = 0;
    Szesc(k, d.PikKon);
  }
  // 4. The lengths the user asked for.
  for (int32_t k = 1; k <= n - 2; ++k) {
    TRampa& r = Rampy[static_cast<std::size_t>(k)];
    if (!r.JestRampa) continue;
    const TZalomDane& z = ZalomyDane[static_cast<std::size_t>(k)];
    const TZalomTrasy& t = ZalomyTrasy[k];
    const float lmax1 = std::max(r.LmaxP1, r.LmaxL1);
    // Stretching to the clothoid takes precedence over a typed length.
    if (z.WydluzK1 && t.JestKlotoida) {
      UstawDlugoscNajazdu(k, static_cast<float>(t.Klotoida1.L));
    } else if (z.LR1 > -0.001f) {
      // A negative length means automatic and leaves the ramp of step 2 unchanged; the small
      // tolerance lets a typed 0 count as 0.
      if (std::fabs(z.LR1) < 0.001f) {
        r.Ok1 = 0;
        r.L1 = 0.0f;
        // A requested length of 0 shrinks the run-in to its end point, and Ok1 = 0 marks it as
        // unused.
        r.RS1 = r.RR1 = r.RK1;
      } else if (z.LR1 > lmax1) {
        UstawDlugoscNajazdu(k, z.LR1);
      } else if (std::fabs(r.RK1 - r.RS1) > 0.01f) {
        // Shortens the ramp towards RK1 and keeps the proportion of its phases. RS1 = 100, RR1 =
        // 140, RK1 = 200 and LR1 = 50 give s = 0.6, RS1 = 150 and RR1 = 170. The share must be
        // taken before RS1 is overwritten, and the test above prevents a division by zero.
        const float s = (r.RK1 - r.RR1) / (r.RK1 - r.RS1);
        r.L1 = z.LR1;
        r.RS1 = r.RK1 - z.LR1;
        r.RR1 = r.RK1 - z.LR1 * s;
      }
    }
    const float lmax2 = std::max(r.LmaxP2, r.LmaxL2);
    if (z.WydluzK2 && t.JestKlotoida) {
      UstawDlugoscZjazdu(k, static_cast<float>(t.Klotoida2.L));
    } else if (z.LR2 > -0.001f) {
      if (std::fabs(z.LR2) < 0.001f) {
        r.Ok2 = 0;
        r.L2 = 0.0f;
        r.RS2 = r.RR2 = r.RK2;
        // With no run-out there is nothing to turn the carriageway back, so the fall of the arc is
        // carried on behind the curve.
        r.SpL2 = r.SpP2 = r.SpLuk;
      } else if (z.LR2 > lmax2) {
        UstawDlugoscZjazdu(k, z.LR2);
      } else if (std::fabs(r.RK2 - r.RS2) > 0.01f) {
        const float s = (r.RR2 - r.RS2) / (r.RK2 - r.RS2);
        r.L2 = z.LR2;
        // Here RS2 is the fixed point and the outer end moves: RS2 = 300, RR2 = 360, RK2 = 400 and
        // LR2 = 50 give RR2 = 330 and RK2 = 350.
        r.RK2 = r.RS2 + z.LR2;
        r.RR2 = r.RS2 + z.LR2 * s;
      }
    }
  }
  // 5. Turning rates.
  for (int32_t k = 1; k <= n - 2; ++k) {
    TRampa& r = Rampy[static_cast<std::size_t>(k)];
    if (r.JestRampa) {
      r = ObliczPrzyrostyRampy(r, k);
    } else {
      r.iR11 = 0.0f;
      r.iR21 = 0.0f;
    }
  }
  // 6. Ramps that run into each other are not used.
  for (int32_t k = 1; k < n; ++k) {
    const TZalomTrasy& t = ZalomyTrasy[k];
    if ((t.JestLuk || t.JestKlotoida) &&
        Rampy[static_cast<std::size_t>(k - 1)].RK2 > Rampy[static_cast<std::size_t>(k)].RS1) {
      // Only the two ends that meet are switched off: a run-out to 520 and the next run-in from
      // 510 both lose their Ok flag, while the other end of each curve stays. Ramps that merely
      // touch are kept.
      Rampy[static_cast<std::size_t>(k - 1)].Ok2 = 0;
      Rampy[static_cast<std::size_t>(k)].Ok1 = 0;
    }
  }
}

TSpadkiWiersz TOblRAM::DlugoscRampy(float V, float zadana, float spPKon, float spLKon,
                                    float spPPocz, float spLPocz, float szerL, float szerP,
                                    float pikPocz) const {
  // An edge offset typed as 0 would make the admissible lengths 0 / 0: at least 0.1 m.
  szerL = std::max(std::fabs(szerL), 0.1f);
  szerP = std::max(std::fabs(szerP), 0.1f);
  const float i = SpadekWzglednyDopuszczalny(V);
  // The rise of the edge in centimetres: a change of 6 % over 3.5 m gives 21.
  const float przyrostP = std::fabs(spPKon - spPPocz) * 0.01f * szerL * 100.0f;
  const float lminP = 0.01f * przyrostP / i;
  // The width cancels out, which leaves 10 m per percent of change: 0.21 / 0.0035 = 60 m for a
  // change of 6 %.
  const float lmaxP = 0.01f * przyrostP / (0.001f * szerL);
  const float przyrostL = std::fabs(spLKon - spLPocz) * 0.01f * szerP * 100.0f;
  const float lminL = 0.01f * przyrostL / i;
  const float lmaxL = 0.01f * przyrostL / (0.001f * szerP);
  TSpadkiWiersz w;
  w.Lmax = std::max(lmaxP, lmaxL);
  w.Lmin = std::max(lminP, lminL);
  float L = zadana;
  // Automatic and too long requests both end at Lmax. With Lmax = 60, -1 and 80 give 60.
  if (zadana < 0.0f || zadana > w.Lmax) L = w.Lmax;
  else if (zadana < w.Lmin) L = w.Lmin;
  w.L = L;
  w.Pik = pikPocz + L;
  w.SpL = spLKon;
  w.SpP = spPKon;
  // Keeps the request itself, not the limited length, so that ZmienRampe can tell an automatic
  // ramp from a typed one.
  w.LZadana = zadana;
  // A change of 1 m or less is stored as a plain row, which the ramp search then passes over.
  w.Rampa = L > 1.0f ? 1 : 0;
  return w;
}

// Reads the finished ramp and changes nothing in it; V is merely printed. The shared report window
// is cleared first, so its earlier content is lost.
void TOblRAM::RaportRampy(const TRampa& r, float V) const {
  txt::TOknoRaportu& o = OknoRaportu();
  const auto N = [](double v) { return Funkcje.LiczbaNaTekst(v); };
  const auto P = [](float v) { return Funkcje.PikietazNaTekstZnak(v); };
  const auto F2 = [](double v) { return txt::FormatFloat("##########0.00", v); };
  const auto F3 = [](double v) { return txt::FormatFloat("##########0.000", v); };
  const std::string kreski(75, '-');
  o.Wyczysc();
  o.Dodaj(kreski);
  o.Dodaj(r.JestRampa ? "  Rampa : ok" : "Rampa:");
  o.Dodaj(kreski);
  o.Dodaj("");
  o.Dodaj("Pochylenia poprzeczne:");
  o.Dodaj("najazd  [%]   sL =" + N(r.SpL1) + "  sP =" + N(r.SpP1));
  o.Dodaj("na łuku [%]      =" + N(r.SpLuk));
  o.Dodaj("zjazd   [%]   sL =" + N(r.SpL2) + "  sP =" + N(r.SpP2));
  o.Dodaj("");
  o.Dodaj("Pik. charakterystyczne:");
  o.Dodaj(r.Ok1 ? "najazd: ok" : "najazd:");
  o.Dodaj("PIK:   RS1 = " + P(r.RS1) + "  RR1 = " + P(r.RR1) + "   RK1 = " + P(r.RK1));
  o.Dodaj(r.Ok2 ? "zjazd: ok" : "zjazd:");
  o.Dodaj("PIK:   RS2 = " + P(r.RS2) + "  RR2 = " + P(r.RR2) + "   RK2 = " + P(r.RK2));
  o.Dodaj("");
  o.Dodaj("Parametry:");
  const bool rowne = std::fabs(r.SzerL - r.SzerP) < 0.01f;
  // One ramp's two lines: lengths, then admissible lengths, widths and rates.
  const auto faza = [&](const char* l, const char* d1, const char* d2, float L, float faza1,
                        float faza2, float lmin, float lmax, float i1, float i2, const char* nr) {
    o.Dodaj(std::string(l) + F2(L) + d1 + N(faza1) + d2 + N(faza2));
    std::string s = "( min = " + N(lmin) + "  -  max = " + N(lmax) + "m. )";
    const std::string n = nr;
    // One rate is enough when there is no first phase or both phases turn almost equally fast; i2
    // is printed then. Multiplied by the width, a turning rate becomes the rate of the edge.
    const bool jedna = std::fabs(i1) < 0.001f || std::fabs(i1 - i2) < 0.01f;
    if (rowne) {
      s += ";  szer [m] = " + F2(r.SzerL);
      if (jedna) {
        s += "  iR" + n + " [%/m] = " + F3(std::fabs(i2 * r.SzerL));
      } else {
        s += "  iR" + n + "1 [%/m] = " + F3(std::fabs(i1 * r.SzerL)) + "   iR" + n +
             "2 [%/m] = " + F3(std::fabs(i2 * r.SzerL));
      }
    } else {
      s += ";  szerL [m] = " + F2(r.SzerL) + ";  szerP [m] = " + F2(r.SzerP);
      if (jedna) {
        s += "   iRL [%/m] = " + F3(std::fabs(i2 * r.SzerL)) + "   iRP [%/m] = " +
             F3(std::fabs(i2 * r.SzerP));
      } else {
        s += "  iR" + n + "1L [%/m] = " + F3(std::fabs(i1 * r.SzerL)) + "   iR" + n +
             "2L [%/m] = " + F3(std::fabs(i2 * r.SzerL)) + "  iR" + n + "1P [%/m] = " +
             F3(std::fabs(i1 * r.SzerP)) + "   iR" + n + "2P [%/m] = " +
             F3(std::fabs(i2 * r.SzerP));
      }
    }
    o.Dodaj(s);
  };
  // The limits shown are the larger of the two sides, the same maximum that ObliczRampy compares a
  // typed length with.
  faza("  L1 = ", "m.     RR1-RS1 = ", "m.  KR1-RR1 = ", r.L1, r.RR1 - r.RS1, r.RK1 - r.RR1,
       std::max(r.LminP1, r.LminL1), std::max(r.LmaxP1, r.LmaxL1), r.iR11, r.iR12, "1");
  faza("  L2 = ", "m.     RR2-RS2 = ", "m.  KR2-RR2 = ", r.L2, r.RR2 - r.RS2, r.RK2 - r.RR2,
       std::max(r.LminP2, r.LminL2), std::max(r.LmaxP2, r.LmaxL2), r.iR21, r.iR22, "2");
  o.Dodaj("");
  o.Dodaj("Parametry projektowe:");
  o.Dodaj("  Vproj [km/h] = " + F2(V));
  o.Pokaz();
}

}  // namespace pelago
