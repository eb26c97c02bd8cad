// Widths, widenings and list cross-falls at a chainage; the user transition length.
#include <algorithm>
#include <cmath>

#include "common/geometry/jezdnia.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/trasa_zapytania_indeks.h"

namespace tarvo2 {

TOblRAM OblRAM;

namespace {

// Inside a curve the width is held at the curve's start.
double ChainageSzerokosci(double s) {
  size_t od = 0;
  size_t do_ = 0;
  indeks::ZalomyWokol(s, od, do_);
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    // Both comparisons are strict, so a chainage moved to PikPK1 is not caught by a curve ending
    // exactly there. For a curve from 100 to 160, s = 130 becomes 100, and the vertices after it
    // are tested against 100.
    if (z.PikPK1 < s && s < z.PikKK2) s = z.PikPK1;
  }
  return s;
}

// Interpolates linearly between the two rows around the held chainage: with rows (0, 3.0) and
// (100, 4.0), chainage 25 outside a curve gives 3.25. An empty list or a chainage before the first
// row gives the default; from the last row on, its offset holds. Rows must be in chainage order
// for the search.
float OdKrawNaPik(const std::vector<TOdKrawWpis>& lista, float domyslna, float pik) {
  if (lista.empty()) return domyslna;
  const double s = ChainageSzerokosci(pik);
  if (s >= lista.back().Pik) return lista.back().Odleglosc;
  const size_t j = indeks::PierwszyWiekszy(lista, s, [](const TOdKrawWpis& e) { return e.Pik; });
  if (j == 0 || j >= lista.size()) return domyslna;
  const TOdKrawWpis& a = lista[j - 1];
  const TOdKrawWpis& b = lista[j];
  // Besides confirming the bracket, this keeps the divisor below above zero, since b.Pik must
  // exceed a.Pik.
  if (!(a.Pik <= s && s < b.Pik)) return domyslna;
  return static_cast<float>(a.Odleglosc + (static_cast<double>(b.Odleglosc) - a.Odleglosc) *
                                              (s - a.Pik) / (static_cast<double>(b.Pik) - a.Pik));
}

// Works on the chainage as asked, not the one held at the curve's start, because the widening
// itself varies along the curve. Where no vertex contributes, the result is 0.
float PoszerzenieNaPik(float pik, bool lewe) {
  const double s = pik;
  size_t od = 0;
  size_t do_ = 0;
  indeks::ZalomyWokol(s, od, do_);
  double w = 0.0;
  for (size_t i = od; i < do_; ++i) {
    const TZalomTrasy& z = ZalomyTrasy[i];
    geo::PoszerzenieNaKrzywej(s, z.PikPK1, z.PikKK1, z.PikPK2, z.PikKK2,
                              lewe ? z.PoszerzenieL : z.PoszerzenieP, z.DlugoscLuku > 0.01, w);
  }
  return static_cast<float>(w);
}

// iDop, the admissible relative slope of a ramp edge, by the design speed (shared with Pelago).
float DopuszczalnePochylenie(float V) { return geo::PochylenieDopuszczalne(V); }

}  // namespace

float TOblRAM::OdKrawLNaPik(float pik) const {
  return OdKrawNaPik(KrawLT, DaneUstawieniaTrasy.aL, pik);
}

float TOblRAM::OdKrawPNaPik(float pik) const {
  return OdKrawNaPik(KrawPT, DaneUstawieniaTrasy.aP, pik);
}

float TOblRAM::PoszerzenieLNaPik(float pik) const { return PoszerzenieNaPik(pik, true); }
float TOblRAM::PoszerzeniePNaPik(float pik) const { return PoszerzenieNaPik(pik, false); }

// Inside a curve the first term is frozen at the curve's start, so a change of the total there
// comes from the widening alone.
float TOblRAM::SzerokoscCalkowitaL(float pik) const {
  return OdKrawLNaPik(pik) + PoszerzenieLNaPik(pik);
}

float TOblRAM::SzerokoscCalkowitaP(float pik) const {
  return OdKrawPNaPik(pik) + PoszerzeniePNaPik(pik);
}

TSpadkiWiersz SpadekDomyslny(float pik, float zrodlo) {
  TSpadkiWiersz w;
  w.Przejscie = 0;
  w.Pik = pik;
  w.SpadekL = DaneUstawieniaTrasy.SpL;
  w.SpadekP = DaneUstawieniaTrasy.SpP;
  w.Lmin = zrodlo;
  w.L = -100.0f;
  w.LZadana = -1.0f;
  return w;
}

TSpadkiWiersz TOblRAM::SpadekZeSpadkowNaPik(float pik) const {
  TSpadkiWiersz w = SpadekDomyslny(pik, -99.0f);
  const auto& t = SpadT;
  if (t.empty()) return w;
  const double s = pik;
  // Pairs (i, i+1) with Pik(i) <= s <= Pik(i+1), in list order.
  const size_t od = indeks::PierwszyNieMniejszy(t, s, [](const TSpadkiWiersz& e) { return e.Pik; });
  // Starting one row before the first row at or past s and stopping at the first row beyond it
  // takes in pairs that merely touch s. With rows at 0, 50, 50, 100 and s = 50, pairs 0, 1 and 2
  // are visited and the last one decides.
  const size_t doP = indeks::PierwszyWiekszy(t, s, [](const TSpadkiWiersz& e) { return e.Pik; });
  const size_t start = od > 0 ? od - 1 : 0;
  for (size_t i = start; i + 1 < t.size() && i < doP; ++i) {
    const TSpadkiWiersz& a = t[i];
    const TSpadkiWiersz& b = t[i + 1];
    if (!(a.Pik <= s && s <= b.Pik)) continue;
    // The flag on the second row describes the stretch leading up to it: 0 means the first row's
    // cross-falls hold over the whole stretch, with L the distance past that row.
    if (b.Przejscie == 0) {
      w.Przejscie = 0;
      w.SpadekL = a.SpadekL;
      w.SpadekP = a.SpadekP;
      w.LZadana = static_cast<float>(i);
      w.L = static_cast<float>(s - a.Pik);
      continue;
    }
    w.Przejscie = 1;
    w.LZadana = static_cast<float>(i + 1);
    w.L = -20.0f;
    const double dlugosc = static_cast<double>(b.Pik) - a.Pik;
    if (!(dlugosc > 0.0)) {
      // a transition of no length: its end values hold
      w.SpadekL = b.SpadekL;
      w.SpadekP = b.SpadekP;
      continue;
    }
    const double dL = std::fabs(static_cast<double>(b.SpadekL) - a.SpadekL);
    const double dP = std::fabs(static_cast<double>(b.SpadekP) - a.SpadekP);
    const double x = s - a.Pik;
    auto liniowo = [&](double va, double vb) { return va + (vb - va) * x / dlugosc; };
    auto zaStala = [&](double va, double vb, double tempo) {
      // moves from va toward vb at the given rate and stays at vb once it reaches it
      const double krok = tempo * x;
      if (vb >= va) return std::min(vb, va + krok);
      return std::max(vb, va - krok);
    };
    // The side with the larger change runs linearly over the full length and sets the rate; the
    // other moves at that rate and stops early at its target. Left 2 to -4 and right -2 to -4 over
    // 30 m give 0.2 % per metre: at 5 m they are 1 and -3, and from 10 m the right stays at -4.
    if (dL > dP) {
      const double r = dL / dlugosc;
      w.SpadekL = static_cast<float>(liniowo(a.SpadekL, b.SpadekL));
      w.SpadekP = static_cast<float>(zaStala(a.SpadekP, b.SpadekP, r));
    } else {
      const double r = dP / dlugosc;
      w.SpadekP = static_cast<float>(liniowo(a.SpadekP, b.SpadekP));
      w.SpadekL = static_cast<float>(zaStala(a.SpadekL, b.SpadekL, r));
    }
  }
  // Beyond the last row its cross-falls hold without end, whatever its own transition flag says.
  if (s > t.back().Pik) {
    w.Przejscie = 0;
    w.SpadekL = t.back().SpadekL;
    w.SpadekP = t.back().SpadekP;
    w.LZadana = static_cast<float>(t.size() - 1);
    w.L = static_cast<float>(s - t.back().Pik);
  }
  return w;
}

// Each edge's rise is its width times the cross-fall change. Dividing by iDop gives the shortest
// length, dividing by 0.001 of the width the longest, and the more demanding side counts in both.
// A width of 3.5 and a change from 2 to -4 give a rise of 0.21 m and a longest length of 60 m.
TSpadkiWiersz TOblRAM::DlugoscRampy(float pikStart, float szerP, float szerL, float spLPrzed,
                                    float spPPrzed, float spLPo, float spPPo, float dlugoscZadana,
                                    float V) const {
  // A width of 0 (a kerb entry at offset 0) would divide 0 by 0: widths below 0.1 count as 0.1.
  const double wL = std::fabs(szerL) < 0.1f ? 0.1 : std::fabs(static_cast<double>(szerL));
  const double wR = std::fabs(szerP) < 0.1f ? 0.1 : std::fabs(static_cast<double>(szerP));
  const double iDop = DopuszczalnePochylenie(V);
  const double rL = wL * std::fabs(static_cast<double>(spLPo) - spLPrzed) / 100.0;
  const double rP = wR * std::fabs(static_cast<double>(spPPo) - spPPrzed) / 100.0;
  const double lmax = std::max(rL / (0.001 * wL), rP / (0.001 * wR));
  const double lmin = std::max(rL / iDop, rP / iDop);
  double l = dlugoscZadana;
  // A request within the limits is kept, a negative or too long one becomes lmax, and a too short
  // one, 0 included, becomes lmin. With limits 21 and 60, a request of 40 stays, -1 and 100 give
  // 60, and 10 gives 21.
  if (dlugoscZadana >= lmin && dlugoscZadana <= lmax) {
    l = dlugoscZadana;
  } else if (dlugoscZadana < 0.0f || dlugoscZadana > lmax) {
    l = lmax;
  } else {
    l = lmin;
  }
  TSpadkiWiersz w;
  // A length of 1 m or less counts as a step, not a transition. Unchanged cross-falls make both
  // limits 0, so the row then lands at pikStart.
  w.Przejscie = l > 1.0 ? 1 : 0;
  w.Pik = static_cast<float>(pikStart + l);
  w.SpadekL = spLPo;
  w.SpadekP = spPPo;
  w.Lmax = static_cast<float>(lmax);
  w.Lmin = static_cast<float>(lmin);
  w.L = static_cast<float>(l);
  // Here LZadana keeps the length as requested and L the length used, unlike the lookup results,
  // where they carry a row index and a position.
  w.LZadana = dlugoscZadana;
  return w;
}

}  // namespace tarvo2
