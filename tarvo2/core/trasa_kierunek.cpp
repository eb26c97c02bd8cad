#include "tarvo2/core/trasa_kierunek.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvo2 {

void ZmienPikietazeKrawedzi(const std::function<float(float)>& f) {
  for (auto* l : {&KrawLT, &KrawPT})
    for (auto& k : *l) k.Pik = f(k.Pik);
}

void ZmienPikietazeTabel(const std::function<float(float)>& f) {
  for (auto& s : SpadT) s.Pik = f(s.Pik);
  for (size_t i = 1; i < TabPdk.size(); ++i) TabPdk[i].Pik = f(TabPdk[i].Pik);
  for (auto& s : SkarpyT) {
    s.PikOd = f(s.PikOd);
    s.PikDo = f(s.PikDo);
    for (auto& w : s.Tabela) w.Pik = f(w.Pik);
  }
}

float SpadekOdwrocony(float spadek) { return spadek < -998.0f ? spadek : -spadek; }

namespace {

// Left and right cross-falls as the other direction sees them.
void OdwrocPare(float& lewy, float& prawy) {
  const float l = lewy;
  lewy = SpadekOdwrocony(prawy);
  prawy = SpadekOdwrocony(l);
}

// A value that changed just before a row (a step) changes, reversed, just after it. The tables
// hold from a row on, so such a step is laid this far after the row: a step of the forms'
// chainages (two decimals), so that the two rows show different chainages there.
constexpr float kPoSkoku = 0.01f;
// How close two chainages must lie to be the two rows of such a step.
constexpr float kTolSkoku = kPoSkoku + 0.002f;
constexpr float kTolWartosci = 1e-5f;

bool Rowne(float a, float b) { return std::fabs(a - b) <= kTolWartosci; }

// One side's edge offsets, their chainages already mirrored. The offsets are interpolated
// between the rows; before the first row the side's default holds, after the last row the last
// offset. Reversed, the last offset becomes the default and the old default (where it differs
// from the first row's offset) returns a step after the old first row.
void OdwrocStroneKrawedzi(std::vector<TOdKrawWpis>& l, float& domyslna) {
  if (l.empty()) return;
  const float przed = domyslna;
  const float pierwsza = l.front().Odleglosc;
  domyslna = l.back().Odleglosc;
  std::reverse(l.begin(), l.end());
  // the step row of an earlier reversal goes again (the default holds up to the row after it)
  if (l.size() >= 2 && Rowne(l[0].Odleglosc, domyslna) && l[0].Promien == 0.0f &&
      l[1].Pik - l[0].Pik <= kTolSkoku)
    l.erase(l.begin());
  if (!Rowne(przed, pierwsza)) l.push_back({l.back().Pik + kPoSkoku, przed, 0.0f});
}

// The edge offsets of the two sides exchanged and mirrored, with the defaults of the widths and
// widenings and the kerb returns at the two ends of the route.
void OdwrocKrawedzie() {
  auto& d = DaneUstawieniaTrasy;
  std::swap(KrawLT, KrawPT);
  std::swap(d.aL, d.aP);
  OdwrocStroneKrawedzi(KrawLT, d.aL);
  OdwrocStroneKrawedzi(KrawPT, d.aP);
  std::swap(d.PoszerzenieLDomyslne, d.PoszerzeniePDomyslne);
  // the new start is the old end, its left side the old right side
  std::swap(d.OdsunP, d.OdsunK);
  std::swap(d.RLp, d.RPk);
  std::swap(d.RPp, d.RLk);
}

struct TSpadki {
  float L = 0.0f, P = 0.0f;
};

TSpadki Odwrocone(TSpadki s) {
  OdwrocPare(s.L, s.P);
  return s;
}

bool Rowne(TSpadki a, TSpadki b) { return Rowne(a.L, b.L) && Rowne(a.P, b.P); }

TSpadki Spadki(const TSpadkiWiersz& w) { return {w.SpadekL, w.SpadekP}; }

void UstawSpadki(TSpadkiWiersz& w, TSpadki s) {
  w.SpadekL = s.L;
  w.SpadekP = s.P;
}

// The length fields of a transition row, for a part of the transition (udzial of its length).
void CzescPrzejscia(TSpadkiWiersz& w, const TSpadkiWiersz& z, double udzial) {
  w.Przejscie = 1;
  w.L = static_cast<float>(z.L * udzial);
  w.Lmax = static_cast<float>(z.Lmax * udzial);
  w.Lmin = static_cast<float>(z.Lmin * udzial);
  w.LZadana = z.LZadana < 0.0f ? z.LZadana : static_cast<float>(z.LZadana * udzial);
}

void BezPrzejscia(TSpadkiWiersz& w) {
  w.Przejscie = 0;
  w.L = w.Lmax = w.Lmin = w.LZadana = 0.0f;
}

// A transition from a to b in which one side changes more than the other moves the other side
// at the same rate until it arrives, then holds it (SpadekZeSpadkowNaPik). Run backwards, that
// side first holds and then moves: the transition is laid as two, the hold of the smaller
// change and then both sides at the one rate. Returns the share of the transition's length
// before the row between them, 0 when no row is needed.
double PodzialPrzejscia(TSpadki a, TSpadki b, double dlugosc) {
  const double dL = std::fabs(static_cast<double>(b.L) - a.L);
  const double dP = std::fabs(static_cast<double>(b.P) - a.P);
  const double wieksza = std::max(dL, dP), mniejsza = std::min(dL, dP);
  if (mniejsza <= kTolWartosci || wieksza - mniejsza <= kTolWartosci) return 0.0;
  // run backwards, the smaller change waits (wieksza - mniejsza) / wieksza of the length
  const double udzial = (wieksza - mniejsza) / wieksza;
  if (udzial * dlugosc < kPoSkoku || (1.0 - udzial) * dlugosc < kPoSkoku) return 0.0;
  return udzial;
}

// Two transitions in a row that are one: both sides at one rate, then one side alone at that
// rate in the same sense (a transition of unequal changes, as SpadekZeSpadkowNaPik runs it).
bool JednoPrzejscie(const TSpadkiWiersz& a, const TSpadkiWiersz& b, const TSpadkiWiersz& c) {
  if (b.Przejscie == 0 || c.Przejscie == 0) return false;
  const double l1 = static_cast<double>(b.Pik) - a.Pik, l2 = static_cast<double>(c.Pik) - b.Pik;
  if (!(l1 > 0.0 && l2 > 0.0)) return false;
  const double dL1 = static_cast<double>(b.SpadekL) - a.SpadekL;
  const double dP1 = static_cast<double>(b.SpadekP) - a.SpadekP;
  const double dL2 = static_cast<double>(c.SpadekL) - b.SpadekL;
  const double dP2 = static_cast<double>(c.SpadekP) - b.SpadekP;
  if (std::fabs(dL1) <= kTolWartosci || std::fabs(std::fabs(dL1) - std::fabs(dP1)) > kTolWartosci)
    return false;
  const bool samL = std::fabs(dP2) <= kTolWartosci && std::fabs(dL2) > kTolWartosci;
  const bool samP = std::fabs(dL2) <= kTolWartosci && std::fabs(dP2) > kTolWartosci;
  if (!samL && !samP) return false;
  const double d1 = samL ? dL1 : dP1, d2 = samL ? dL2 : dP2;
  if (d1 * d2 <= 0.0) return false;
  const double r1 = std::fabs(d1) / l1, r2 = std::fabs(d2) / l2;
  return std::fabs(r1 - r2) <= 1e-3 * std::max(r1, r2);
}

// Cross-fall rows (SpadekZeSpadkowNaPik): before the first row the defaults; from a row on its
// values, up to the next row, or the next row's values reached by a transition when that row is
// one; after the last row its values. Reversed (the chainages already mirrored), each stretch
// between two rows is run the other way with the sides exchanged: a row now ends the transition
// that ended at the row after it, or starts the one that ended at it, or starts the stretch that
// lay before it, and the last row's values become the defaults. A step just before a transition
// (or before the first row) comes a step after the transition's end.
void OdwrocSpadki() {
  auto& d = DaneUstawieniaTrasy;
  const size_t n = SpadT.size();
  if (n == 0) {
    OdwrocPare(d.SpL, d.SpP);
    return;
  }
  const std::vector<TSpadkiWiersz> o = SpadT;
  auto przejscie = [&o, n](size_t j) { return j >= 1 && j < n && o[j].Przejscie != 0; };
  // the values before row j
  const TSpadki domyslnePrzed{d.SpL, d.SpP};
  auto przed = [&o, domyslnePrzed](size_t j) { return j == 0 ? domyslnePrzed : Spadki(o[j - 1]); };
  std::vector<TSpadkiWiersz> w;
  for (size_t j = n; j-- > 0;) {
    const bool konczy = przejscie(j + 1);  // the transition to row j + 1, run backwards
    const bool zaczyna = przejscie(j);     // the transition to row j, run backwards
    TSpadkiWiersz r = o[j];
    if (konczy) {
      const TSpadkiWiersz& z = o[j + 1];
      const double dlugosc = static_cast<double>(r.Pik) - z.Pik;
      const double udzial = PodzialPrzejscia(Spadki(o[j]), Spadki(z), dlugosc);
      if (udzial > 0.0) {
        // the row where the side of the smaller change starts to move
        TSpadkiWiersz s = z;
        s.Pik = static_cast<float>(z.Pik + udzial * dlugosc);
        const TSpadki a = Spadki(o[j]), b = Spadki(z);
        const bool lewaWieksza = std::fabs(b.L - a.L) > std::fabs(b.P - a.P);
        const double x = 1.0 - udzial;  // where the old run reached it, from row j
        TSpadki v = b;
        if (lewaWieksza)
          v.L = static_cast<float>(a.L + (static_cast<double>(b.L) - a.L) * x);
        else
          v.P = static_cast<float>(a.P + (static_cast<double>(b.P) - a.P) * x);
        UstawSpadki(s, Odwrocone(v));
        CzescPrzejscia(s, z, udzial);
        w.push_back(s);
        CzescPrzejscia(r, z, 1.0 - udzial);
      } else {
        CzescPrzejscia(r, z, 1.0);
      }
      UstawSpadki(r, Odwrocone(Spadki(o[j])));
      w.push_back(r);
      const TSpadki dalej = Odwrocone(przed(j));
      if (!zaczyna && !Rowne(dalej, Spadki(r))) {
        TSpadkiWiersz k = r;
        k.Pik = r.Pik + kPoSkoku;
        BezPrzejscia(k);
        UstawSpadki(k, dalej);
        if (j == 0 || k.Pik < o[j - 1].Pik - kPoSkoku / 2) w.push_back(k);
      }
      continue;
    }
    if (o[j].Przejscie != 0) BezPrzejscia(r);
    UstawSpadki(r, Odwrocone(zaczyna ? Spadki(o[j]) : przed(j)));
    w.push_back(r);
  }
  // a step that an earlier reversal laid after a row goes back before it
  for (size_t k = 0; k + 1 < w.size();) {
    const TSpadkiWiersz& a = w[k];
    const TSpadkiWiersz& b = w[k + 1];
    if (a.Przejscie == 0 && b.Przejscie == 0 && b.Pik - a.Pik <= kTolSkoku &&
        Rowne(Spadki(a), Spadki(b))) {
      w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    ++k;
  }
  // a transition that an earlier reversal laid as two is one again
  for (size_t k = 1; k + 1 < w.size();) {
    if (JednoPrzejscie(w[k - 1], w[k], w[k + 1])) {
      const TSpadkiWiersz b = w[k];
      TSpadkiWiersz& c = w[k + 1];
      c.L += b.L;
      c.Lmax += b.Lmax;
      c.Lmin += b.Lmin;
      if (c.LZadana >= 0.0f || b.LZadana >= 0.0f)
        c.LZadana = std::max(0.0f, c.LZadana) + std::max(0.0f, b.LZadana);
      w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    ++k;
  }
  SpadT = std::move(w);
  const TSpadki domyslne = Odwrocone(Spadki(o[n - 1]));
  d.SpL = domyslne.L;
  d.SpP = domyslne.P;
}

// Rows 1.. hold from their chainage on, row 0 before the first of them. Mirrored, the row now at
// L - Pik(j) holds the parameters of row j - 1 and the default row those of the last row.
void OdwrocParametry() {
  const size_t n = TabPdk.size();
  if (n < 2) return;
  const std::vector<TParametryProjWiersz> o = TabPdk;
  auto wartosci = [](TParametryProjWiersz w, float pik) {
    w.Pik = pik;
    return w;
  };
  TabPdk[0] = wartosci(o[n - 1], o[0].Pik);
  for (size_t j = 1; j < n; ++j) TabPdk[n - j] = wartosci(o[j - 1], o[j].Pik);
}

void OdwrocSkarpy() {
  for (auto& s : SkarpyT) {
    std::swap(s.PikOd, s.PikDo);
    const size_t k = static_cast<size_t>(std::clamp(s.IloscWierszy, 0, static_cast<int32_t>(s.Tabela.size())));
    std::reverse(s.Tabela.begin(), s.Tabela.begin() + static_cast<std::ptrdiff_t>(k));
    for (size_t i = 0; i < k; ++i) {
      s.Tabela[i].Odl = -s.Tabela[i].Odl;
      s.Tabela[i].Szer = -s.Tabela[i].Szer;
    }
    const float odlPocz = s.OdlPocz, szerPocz = s.SzerPocz;
    s.OdlPocz = -s.OdlKon;
    s.SzerPocz = -s.SzerKon;
    s.OdlKon = -odlPocz;
    s.SzerKon = -szerPocz;
    s.OdsuniecieStart = -s.OdsuniecieStart;  // the search in the sections starts on the other side
    std::swap(s.LskPocz, s.LskKon);
    std::swap(s.WydluzGoraPocz, s.WydluzGoraKon);
    std::swap(s.WydluzDolPocz, s.WydluzDolKon);
    std::swap(s.SkrocGoraPocz, s.SkrocGoraKon);
    std::swap(s.SkrocDolPocz, s.SkrocDolKon);
  }
}

}  // namespace

void OdwrocZalomy(std::vector<TZalomDane>& zalomy) {
  std::reverse(zalomy.begin(), zalomy.end());
  for (TZalomDane& z : zalomy) {
    std::swap(z.A1, z.A2);
    std::swap(z.Rampa1, z.Rampa2);
    std::swap(z.WydluzDoKlotoidy1, z.WydluzDoKlotoidy2);
    std::swap(z.PoszerzenieL, z.PoszerzenieP);
    // the exit becomes the entry, and each side the other
    std::swap(z.SpadekNajazdL, z.SpadekZjazdL);
    std::swap(z.SpadekNajazdP, z.SpadekZjazdP);
    OdwrocPare(z.SpadekNajazdL, z.SpadekNajazdP);
    OdwrocPare(z.SpadekZjazdL, z.SpadekZjazdP);
  }
}

void OdwrocTabeleTrasy(float L) {
  const auto odwroc = [L](float s) { return L - s; };
  ZmienPikietazeKrawedzi(odwroc);
  ZmienPikietazeTabel(odwroc);
  OdwrocKrawedzie();
  OdwrocSpadki();
  OdwrocParametry();
  OdwrocSkarpy();
}

}  // namespace tarvo2
