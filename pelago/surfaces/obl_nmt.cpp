// Editing primitives of the NMT working set.
#include "pelago/surfaces/obl_nmt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

TOblNMT OblNMT;

namespace {

using nmtgeo::PoleTrojkata;

size_t U(int32_t i) { return static_cast<size_t>(i); }

// Corner k (1 to 3) of a triangle's corners, in plan.
double XNaroznika(const TRogiNMT& r, int k) { return k == 1 ? r.X1 : k == 2 ? r.X2 : r.X3; }
double YNaroznika(const TRogiNMT& r, int k) { return k == 1 ? r.Y1 : k == 2 ? r.Y2 : r.Y3; }

// Sides of a triangle's lines: the side value of corner k against line k (a triangle of the
// working set, which may not be in its list yet).
float StronaNaroznika(const TTrojkatNMT& t, int k) {
  // Line k lies opposite corner k, so the sign tells which side of that line the triangle fills. A
  // line index outside the list gives 0, which also keeps DodajTrojkatLinie from indexing the list
  // with it.
  const TRogiNMT r = NMT.Rogi(t);
  const int32_t l = k == 1 ? t.Linia1 : k == 2 ? t.Linia2 : t.Linia3;
  if (l < 0 || l >= NMT.IloscLinii) return 0.0f;
  const TKonceNMT e = NMT.Konce(l);
  return static_cast<float>(StronaPunktu(XNaroznika(r, k), YNaroznika(r, k), e.XA, e.YA, e.XB, e.YB));
}

// Switches off, on line n whose ends are e, the marker of the side the corner (x, y) lies on.
void ZwolnijStrone(TLiniaNMT& n, const TKonceNMT& e, double x, double y) {
  // A corner exactly on the line (s = 0) switches off neither marker.
  const double s = StronaPunktu(x, y, e.XA, e.YA, e.XB, e.YB);
  if (s > 0) n.StronaDodatnia = 0;
  if (s < 0) n.StronaUjemna = 0;
}

// Switches off, on each of the lines of triangle t of the working set, the marker of the side
// its opposite corner lies on.
void ZwolnijStrony(const TTrojkatNMT& t) {
  const TRogiNMT r = NMT.Rogi(t);
  for (int k = 1; k <= 3; ++k) {
    const int32_t l = k == 1 ? t.Linia1 : k == 2 ? t.Linia2 : t.Linia3;
    if (l < 0 || l >= NMT.IloscLinii) continue;
    ZwolnijStrone(NMT.Linie[U(l)], NMT.Konce(l), XNaroznika(r, k), YNaroznika(r, k));
  }
}

// Line indexes of the triangles after removing the lines whose flag is set in `usuwane`:
// each index moves down by the number of removed lines at or below it.
void PrzenumerujLinieTrojkatow(const std::vector<uint8_t>& usuwane) {
  std::vector<int32_t> ile(usuwane.size() + 1, 0);
  for (size_t i = 0; i < usuwane.size(); ++i) ile[i + 1] = ile[i] + usuwane[i];
  auto nowy = [&](int32_t l) {
    if (l < 0) return l;
    const size_t k = std::min(U(l) + 1, usuwane.size());
    return l - ile[k];
  };
  for (TTrojkatNMT& t : NMT.Trojkaty) {
    t.Linia1 = nowy(t.Linia1);
    t.Linia2 = nowy(t.Linia2);
    t.Linia3 = nowy(t.Linia3);
  }
}

// The tolerance holds for each axis apart, not for the distance: points 0.008 m apart in both X
// and Y match although they lie about 0.011 m from each other. Levels are not compared.
bool TenSamPunktNMT(double x1, double y1, double x2, double y2) {
  return static_cast<float>(std::fabs(x1 - x2)) < 0.009f &&
         static_cast<float>(std::fabs(y1 - y2)) < 0.009f;
}

}  // namespace

float OdlegloscGenerowania() { return std::max(wlNMT.Odleglosc, 1.0f); }

// A line already joining a and b, in either direction, only gets its user flag, and no triangle is
// touched. Otherwise the lines the new one crosses go first with their triangles, then the new
// line is appended. Both indexes must name existing points.
uint8_t TOblNMT::DodajLinieNMT(int32_t a, int32_t b, bool przebuduj, bool przerysuj) const {
  for (TPunktNMT& p : NMT.Punkty) p.Znacznik = 0;
  bool byla = false;
  for (TLiniaNMT& l : NMT.Linie) {
    if ((l.PunktA == a && l.PunktB == b) || (l.PunktA == b && l.PunktB == a)) {
      l.Uzytkownika = 1;
      byla = true;
    }
  }
  if (byla) {
    if (przerysuj) PortyNMT().Przerysuj();
    return 0;
  }
  const TPunktNMT pa = NMT.Punkty[U(a)];
  const TPunktNMT pb = NMT.Punkty[U(b)];
  // Runs from the last line down because each deletion shifts the higher indexes by one; the lines
  // still to be tested keep theirs.
  for (int32_t i = NMT.IloscLinii - 1; i >= 0; --i) {
    const TKonceNMT e = NMT.Konce(i);
    if (nmtgeo::PrzeciecieOdcinkowNMT(pa.X, pa.Y, pb.X, pb.Y, e.XA, e.YA, e.XB, e.YB)) {
      UsunNMTTrojLINIA(i);
    }
  }
  TLiniaNMT n;
  n.PunktA = a;
  n.PunktB = b;
  NMT.KonceZPunktow(n);
  n.Uzytkownika = 1;
  n.Numer = NMT.IloscLinii;
  NMT.DodajLinie(n);
  // The deletions above have marked the corners of the triangles they removed; the two ends join
  // them, so that PrzebudujLokalnie also works around a line that crossed nothing.
  NMT.Punkty[U(a)].Znacznik = 1;
  NMT.Punkty[U(b)].Znacznik = 1;
  wlpro.ZapisacDoPliku = 1;
  if (przebuduj && NMT.IloscTrojkatow > 0) PrzebudujLokalnie();
  if (przerysuj) PortyNMT().Przerysuj();
  return 1;
}

void TOblNMT::UsunLinieNMT(int32_t linia, bool przebuduj) const {
  // Old marks are cleared first, so that the rebuild sees only the corners marked by this
  // deletion.
  for (TPunktNMT& p : NMT.Punkty) p.Znacznik = 0;
  UsunNMTTrojLINIA(linia);
  if (przebuduj) PrzebudujLokalnie();
}

// Removes one line and the triangles on it, and marks their corners for a local rebuild. The side
// markers are freed before the indexes move, while each triangle still names the right line
// records. The other lines of those triangles stay, even when no triangle is left on them.
void TOblNMT::UsunNMTTrojLINIA(int32_t linia) const {
  if (linia < 0 || linia >= NMT.IloscLinii) return;
  for (TTrojkatNMT& t : NMT.Trojkaty) {
    if (t.Linia1 == linia || t.Linia2 == linia || t.Linia3 == linia) {
      ZwolnijStrony(t);
      t.DoUsuniecia = 1;
    }
  }
  for (TTrojkatNMT& t : NMT.Trojkaty) {
    if (t.Linia1 >= linia) --t.Linia1;
    if (t.Linia2 >= linia) --t.Linia2;
    if (t.Linia3 >= linia) --t.Linia3;
  }
  TListaTrojkatowNMT zostaja;
  zostaja.reserve(NMT.Trojkaty.size());
  for (const TTrojkatNMT& t : NMT.Trojkaty) {
    if (t.DoUsuniecia) {
      for (int32_t p : {t.Punkt1, t.Punkt2, t.Punkt3}) {
        if (p >= 0 && p < NMT.IloscPunktow) NMT.Punkty[U(p)].Znacznik = 1;
      }
    } else {
      zostaja.push_back(t);
    }
  }
  NMT.Trojkaty = std::move(zostaja);
  NMT.IloscTrojkatow = static_cast<int32_t>(NMT.Trojkaty.size());
  NMT.Linie.erase(NMT.Linie.begin() + linia);
  NMT.IloscLinii = static_cast<int32_t>(NMT.Linie.size());
  ZerowanieDanychNMT('A', "TOblNMT.UsunNMTTrojLINIA");
}

// The order matters: the triangle's side markers are freed first, so that UsunLinieBezTrojNMT can
// recognise the lines it leaves bare. That call renumbers the lines of all the triangles, and only
// then is the flagged record erased. User lines stay even without a triangle.
void TOblNMT::UsunNMTTroj(int32_t trojkat) const {
  if (trojkat < 0 || trojkat >= NMT.IloscTrojkatow) return;
  ZwolnijStrony(NMT.Trojkaty[U(trojkat)]);
  NMT.Trojkaty[U(trojkat)].DoUsuniecia = 1;
  UsunLinieBezTrojNMT(true);
  for (int32_t i = NMT.IloscTrojkatow - 1; i >= 0; --i) {
    if (NMT.Trojkaty[U(i)].DoUsuniecia) {
      NMT.Trojkaty.erase(NMT.Trojkaty.begin() + i);
      NMT.IloscTrojkatow = static_cast<int32_t>(NMT.Trojkaty.size());
      ZerowanieDanychNMT('A', "TOblNMT.UsunNMTTroj");
    }
  }
}

bool TOblNMT::UsunMaleTrojkatyWZbiorze(TZbiorNMT& z, int32_t& usuniete) const {
  usuniete = 0;
  if (z.Punkty.size() != U(z.IloscPunktow) || z.Linie.size() != U(z.IloscLinii) ||
      z.Trojkaty.size() != U(z.IloscTrojkatow))
    return false;
  // the small triangles from the last, as the working set's loop takes them
  std::vector<int32_t> male;
  for (int32_t i = z.IloscTrojkatow - 1; i >= 0; --i) {
    const TTrojkatNMT& t = z.Trojkaty[U(i)];
    if (t.DoUsuniecia) return false;
    const TRogiNMT r = z.Rogi(t);
    if (nmtgeo::MalyTrojkat(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3)) male.push_back(i);
  }
  if (male.empty()) return true;
  // The same condition as UsunLinieBezTrojNMT(true), which UsunNMTTroj calls; the two must stay
  // alike for this pass to give the same set.
  auto wolna = [](const TLiniaNMT& l) { return !l.StronaDodatnia && !l.StronaUjemna && !l.Uzytkownika; };
  // Their lines' side markers freed in that order on copies of the lines they lie on (z stays
  // as it is until it is certain that one pass does the same): the lines each deletion leaves
  // without a triangle, for the resets it makes.
  std::vector<std::pair<int32_t, TLiniaNMT>> kopie;  // few: three lines a small triangle
  // Returns the one copy of line l, made at first use, so that small triangles sharing a line see
  // each other's freed sides. The reference holds only until the next new copy, since the vector
  // may then move its elements.
  auto kopia = [&](int32_t l) -> TLiniaNMT& {
    for (auto& [k, n] : kopie)
      if (k == l) return n;
    return kopie.emplace_back(l, z.Linie[U(l)]).second;
  };
  // Lines bare before any deletion would go with the first triangle deleted through the working
  // set, so they are counted to its share.
  size_t wolneNaPoczatku = 0;
  for (const TLiniaNMT& l : z.Linie) wolneNaPoczatku += wolna(l) ? 1 : 0;
  std::vector<size_t> liniiUsunietych(male.size(), 0);
  for (size_t j = 0; j < male.size(); ++j) {
    const TTrojkatNMT& t = z.Trojkaty[U(male[j])];
    const int32_t lin[3] = {t.Linia1, t.Linia2, t.Linia3};
    const TRogiNMT r = z.Rogi(t);
    const double xy[3][2] = {{r.X1, r.Y1}, {r.X2, r.Y2}, {r.X3, r.Y3}};
    for (int32_t l : lin)
      if (l >= 0 && l < z.IloscLinii && wolna(kopia(l))) return false;  // a line already taken away
    for (int k = 0; k < 3; ++k)
      if (lin[k] >= 0 && lin[k] < z.IloscLinii) ZwolnijStrone(kopia(lin[k]), z.Konce(lin[k]), xy[k][0], xy[k][1]);
    size_t nowe = j == 0 ? wolneNaPoczatku : 0;
    for (int k = 0; k < 3; ++k) {
      const int32_t l = lin[k];
      // A line named twice by one triangle is counted once, as it can be removed only once.
      const bool powtorzona = (k > 0 && lin[0] == l) || (k > 1 && lin[1] == l);
      if (l >= 0 && l < z.IloscLinii && !powtorzona && wolna(kopia(l))) ++nowe;
    }
    liniiUsunietych[j] = nowe;
  }
  // the same now in z: markers, lines without triangles, the small triangles
  for (const auto& [l, n] : kopie) {
    z.Linie[U(l)].StronaDodatnia = n.StronaDodatnia;
    z.Linie[U(l)].StronaUjemna = n.StronaUjemna;
  }
  std::vector<int32_t> linie;  // the lines taken away, ascending
  for (size_t i = 0; i < z.Linie.size(); ++i)
    if (wolna(z.Linie[i])) linie.push_back(static_cast<int32_t>(i));
  if (!linie.empty()) {
    auto nowy = [&](int32_t l) {
      if (l < 0) return l;
      return l - static_cast<int32_t>(std::upper_bound(linie.begin(), linie.end(), l) - linie.begin());
    };
    for (TTrojkatNMT& t : z.Trojkaty) {
      t.Linia1 = nowy(t.Linia1);
      t.Linia2 = nowy(t.Linia2);
      t.Linia3 = nowy(t.Linia3);
    }
    size_t d = 0;
    for (size_t i = 0, u = 0; i < z.Linie.size(); ++i) {
      if (u < linie.size() && U(linie[u]) == i) {
        ++u;
        continue;
      }
      if (d != i) z.Linie[d] = std::move(z.Linie[i]);
      z.Linie[d++].DoUsuniecia = 0;
    }
    z.Linie.resize(d);
    z.IloscLinii = static_cast<int32_t>(d);
  }
  size_t d = 0;
  // `male` runs from the highest index to the lowest, so it is read from its back while the
  // triangles are walked upwards.
  for (size_t i = 0, u = male.size(); i < z.Trojkaty.size(); ++i) {
    if (u > 0 && U(male[u - 1]) == i) {
      --u;
      continue;
    }
    if (d != i) z.Trojkaty[d] = std::move(z.Trojkaty[i]);
    ++d;
  }
  z.Trojkaty.resize(d);
  z.IloscTrojkatow = static_cast<int32_t>(d);
  usuniete = static_cast<int32_t>(male.size());
  // Repeats the resets of the one-by-one way in its order: for each triangle, one for each line
  // that went with it, then its own.
  for (size_t j = 0; j < male.size(); ++j) {
    for (size_t i = 0; i < liniiUsunietych[j]; ++i) ZerowanieDanychNMT('A', "TOblNMT.UsunLinieBezTrojNMT");
    ZerowanieDanychNMT('A', "TOblNMT.UsunNMTTroj");
  }
  return true;
}

// Removes the lines with neither side marker on, sparing user lines when asked. The triangles are
// renumbered while the flags still match the old list. When nothing is to go, it returns without a
// reset; otherwise it makes one for each removed line.
void TOblNMT::UsunLinieBezTrojNMT(bool zostawUzytkownika) const {
  std::vector<uint8_t> usuwane(NMT.Linie.size(), 0);
  bool jest = false;
  for (size_t i = 0; i < NMT.Linie.size(); ++i) {
    const TLiniaNMT& l = NMT.Linie[i];
    if (!l.StronaDodatnia && !l.StronaUjemna && !(zostawUzytkownika && l.Uzytkownika)) {
      usuwane[i] = 1;
      jest = true;
    }
  }
  if (!jest) return;
  PrzenumerujLinieTrojkatow(usuwane);
  TListaLiniiNMT zostaja;
  zostaja.reserve(NMT.Linie.size());
  int32_t usunietych = 0;
  for (size_t i = 0; i < NMT.Linie.size(); ++i) {
    if (usuwane[i]) {
      ++usunietych;
    } else {
      zostaja.push_back(NMT.Linie[i]);
      zostaja.back().DoUsuniecia = 0;
    }
  }
  NMT.Linie = std::move(zostaja);
  NMT.IloscLinii = static_cast<int32_t>(NMT.Linie.size());
  for (int32_t i = 0; i < usunietych; ++i) {
    ZerowanieDanychNMT('A', "TOblNMT.UsunLinieBezTrojNMT");
  }
}

int32_t TOblNMT::DodajPunktNMT(const std::string& opis, double x, double y, double z) const {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Znacznik = 0;
  p.Ref = -1;
  p.Opis = opis.substr(0, 20);
  return NMT.DodajPunkt(p);
}

// The ends come as coordinates instead of being read from points a and b, because DodajTrojkatNMT
// may reuse a point slightly off the corner in plan and at another level. The side markers are
// left to DodajTrojkatLinie.
int32_t TOblNMT::DodajLinieWsp(int32_t a, int32_t b, double xa, double ya, double xb, double yb,
                               double za, double zb) const {
  TLiniaNMT l;
  l.Numer = 0;
  l.PunktA = a;
  l.PunktB = b;
  NMT.UstawKonce(l, {xa, ya, za, xb, yb, zb});
  return NMT.DodajLinie(l);
}

int32_t TOblNMT::DodajTrojkatLinie(int32_t l1, int32_t l2, int32_t l3, int32_t p1, int32_t p2,
                                   int32_t p3, double z1, double z2, double z3, int32_t kolor,
                                   const std::string& typ) const {
  const TPunktNMT& a = NMT.Punkty[U(p1)];
  const TPunktNMT& b = NMT.Punkty[U(p2)];
  const TPunktNMT& c = NMT.Punkty[U(p3)];
  // Written as a negated "greater than", so that an area equal to the minimum is refused, and so
  // is a NaN.
  if (!(PoleTrojkata(a.X, a.Y, b.X, b.Y, c.X, c.Y) > wlpro.MinPoleTrojkata)) return 0;
  TTrojkatNMT t;
  t.Linia1 = l1;
  t.Linia2 = l2;
  t.Linia3 = l3;
  t.Punkt1 = p1;
  t.Punkt2 = p2;
  t.Punkt3 = p3;
  // (the corners in plan at the points, at the levels given)
  NMT.UstawRogi(t, {a.X, a.Y, z1, b.X, b.Y, z2, c.X, c.Y, z3});
  t.Typ = TekstNaTypNawierzchni(typ);
  t.DoUsuniecia = 0;
  t.Kolor = kolor;
  for (int k = 1; k <= 3; ++k) {
    const float s = StronaNaroznika(t, k);
    const int32_t l = k == 1 ? l1 : k == 2 ? l2 : l3;
    if (s > 0) NMT.Linie[U(l)].StronaDodatnia = 1;
    if (s < 0) NMT.Linie[U(l)].StronaUjemna = 1;
  }
  NMT.DodajTrojkat(t);
  return 1;
}

// Looks up the points and lines it can reuse, then makes its own tests, and only afterwards
// appends what is missing, so that a refusal by these tests leaves the set unchanged. Where
// several points or lines match, the last one is taken.
int32_t TOblNMT::DodajTrojkatNMT(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                                 int32_t kolor, const std::string& typ) const {
  if (!(PoleTrojkata(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y) > wlpro.MinPoleTrojkata)) return 0;
  const TPunktXYZ v[3] = {p1, p2, p3};
  int32_t pkt[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k) {
    for (int32_t i = 0; i < NMT.IloscPunktow; ++i) {
      const TPunktNMT& p = NMT.Punkty[U(i)];
      if (TenSamPunktNMT(p.X, p.Y, v[k].X, v[k].Y)) pkt[k] = i;
    }
  }
  // Edges P1-P2, P2-P3, P3-P1.
  const int kr[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  int32_t lin[3] = {-1, -1, -1};
  for (int k = 0; k < 3; ++k) {
    const TPunktXYZ& a = v[kr[k][0]];
    const TPunktXYZ& b = v[kr[k][1]];
    for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
      const TKonceNMT l = NMT.Konce(i);
      if ((TenSamPunktNMT(l.XA, l.YA, a.X, a.Y) && TenSamPunktNMT(l.XB, l.YB, b.X, b.Y)) ||
          (TenSamPunktNMT(l.XA, l.YA, b.X, b.Y) && TenSamPunktNMT(l.XB, l.YB, a.X, a.Y))) {
        lin[k] = i;
      }
    }
  }
  // Refusal: a point inside, or a line crossing an edge.
  for (int32_t i = 0; i < NMT.IloscPunktow; ++i) {
    if (i == pkt[0] || i == pkt[1] || i == pkt[2]) continue;
    const TPunktNMT& p = NMT.Punkty[U(i)];
    if (nmtgeo::PunktWewnatrzTrojkata(p.X, p.Y, p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y)) return 0;
  }
  const double xmax = std::max({p1.X, p2.X, p3.X}) + 1, xmin = std::min({p1.X, p2.X, p3.X}) - 1;
  const double ymax = std::max({p1.Y, p2.Y, p3.Y}) + 1, ymin = std::min({p1.Y, p2.Y, p3.Y}) - 1;
  for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
    const TKonceNMT l = NMT.Konce(i);
    if (!nmtgeo::ProstokatyNakladajaSie(l.XA, l.YA, l.XB, l.YB, xmax, ymax, xmin, ymin)) continue;
    for (int k = 0; k < 3; ++k) {
      // An edge that already exists as a line is reused, so that line is no obstacle to it.
      if (lin[k] == i) continue;
      const TPunktXYZ& a = v[kr[k][0]];
      const TPunktXYZ& b = v[kr[k][1]];
      if (nmtgeo::PrzeciecieOdcinkowNMT(a.X, a.Y, b.X, b.Y, l.XA, l.YA, l.XB, l.YB)) return 0;
    }
  }
  // The same triangle asked for twice: its three lines already carry a triangle on the sides
  // it would take. Storing it again would double its area, volumes and contours.
  if (lin[0] >= 0 && lin[1] >= 0 && lin[2] >= 0) {
    // All three sides must be taken for a refusal. One free side is enough to go on, as when the
    // new triangle fills a gap between neighbours.
    bool wszystkieZajete = true;
    for (int k = 0; k < 3; ++k) {
      const TPunktXYZ& naprzeciw = v[(kr[k][1] + 1) % 3];
      const TLiniaNMT& l = NMT.Linie[U(lin[k])];
      const TKonceNMT e = NMT.Konce(lin[k]);
      const float s =
          static_cast<float>(StronaPunktu(naprzeciw.X, naprzeciw.Y, e.XA, e.YA, e.XB, e.YB));
      const bool zajeta = (s > 0 && l.StronaDodatnia) || (s < 0 && l.StronaUjemna);
      if (!zajeta) wszystkieZajete = false;
    }
    if (wszystkieZajete) return 0;
  }
  for (int k = 0; k < 3; ++k) {
    if (pkt[k] < 0) pkt[k] = DodajPunktNMT("", v[k].X, v[k].Y, v[k].Z);
  }
  for (int k = 0; k < 3; ++k) {
    if (lin[k] >= 0) continue;
    const int a = kr[k][0], b = kr[k][1];
    lin[k] = DodajLinieWsp(pkt[a], pkt[b], v[a].X, v[a].Y, v[b].X, v[b].Y, v[a].Z, v[b].Z);
  }
  return DodajTrojkatLinie(lin[0], lin[1], lin[2], pkt[2], pkt[0], pkt[1], p3.Z, p1.Z, p2.Z,
                           kolor, typ);
}

// Both triangles of a cell share the diagonal from (r - 1, c - 1) to (r, c), so the second can
// reuse the line made by the first. A grid of 3 by 4 nodes asks for 2 * 3 * 2 = 12 triangles;
// refused ones add 0, and a single row or column gives none.
int32_t TOblNMT::DodajTrojkatySiatki(const std::string& typ, int32_t kolor) const {
  int32_t n = 0;
  const auto& w = SiatkaWezlow.W;
  for (int32_t r = 1; r < SiatkaWezlow.Wiersze; ++r) {
    for (int32_t c = 1; c < SiatkaWezlow.Kolumny; ++c) {
      n += DodajTrojkatNMT(w[U(r - 1)][U(c - 1)], w[U(r)][U(c - 1)], w[U(r)][U(c)], kolor, typ);
      n += DodajTrojkatNMT(w[U(r - 1)][U(c - 1)], w[U(r - 1)][U(c)], w[U(r)][U(c)], kolor, typ);
    }
  }
  return n;
}

void NMTJakWPliku() {
  // Plan coordinates are rounded together with the route's offsets, while levels are rounded
  // alone.
  const double ox = DaneUstawieniaTrasy.PrzesX2, oy = DaneUstawieniaTrasy.PrzesY2;
  auto xy = [&](double& x, double& y) {
    x = WspolrzednaF3(x, ox);
    y = WspolrzednaF3(y, oy);
  };
  for (TPunktNMT& p : NMT.Punkty) {
    xy(p.X, p.Y);
    p.Z = WartoscF3(p.Z);
  }
  // the lines' ends and the triangles' corners follow their points; those kept apart are rounded
  // as they are, as the file writes them
  for (TKonceNMT& k : NMT.KonceWlasne) {
    xy(k.XA, k.YA);
    xy(k.XB, k.YB);
    k.ZA = WartoscF3(k.ZA);
    k.ZB = WartoscF3(k.ZB);
  }
  for (TRogiNMT& r : NMT.RogiWlasne) {
    xy(r.X1, r.Y1);
    xy(r.X2, r.Y2);
    xy(r.X3, r.Y3);
    r.Z1 = WartoscF3(r.Z1);
    r.Z2 = WartoscF3(r.Z2);
    r.Z3 = WartoscF3(r.Z3);
  }
}

}  // namespace pelago
