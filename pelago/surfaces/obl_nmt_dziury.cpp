// The closing of holes after generation: every ring of lines that carry a triangle on one side
// only and that runs clockwise with its triangles on its left (a hole inside the model, not an
// outer boundary) is filled by triangles of its own points, ear by ear, as far as generation's
// own triangles could reach: a new side no longer than the search distance, and no side
// longer than the triangle search reaches (TOblNMT::kZasiegTrojkatow, 1.45 times it), so that
// a larger unsurveyed area stays open. The points that lie in no triangle inside a hole join
// its ring, each by a side out to it from the ring, or split the new triangle around them; no
// triangle holds a point inside it or on its sides. What the
// ears of a ring cannot close (a ring folded back along itself) is triangulated whole, leaving
// open only slivers too thin for a triangle the model keeps. A ring may take in a triangle
// beyond it that the same generation made, never an older one; the lines it removes are lines
// without a triangle, not the user's, inside the ring. The closing runs again until a run
// closes nothing more, so that a second generation finds nothing to close.
//
// The work is over the model's boundary: one pass over the lines finds the boundary lines (one
// side marker on), the lines without triangles and the points in no triangle; the rings are
// walked from the boundary lines, and each ear is tested only against the boundary points,
// the points in no triangle and the lines near it, found through a grid of those few.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <tuple>
#include <utility>
#include <vector>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// A boundary line walked with its triangle on the left.
struct KrawedzBrzegu {
  int32_t od, do_, linia;
};

// A grid of small boxes (points or segments) for the searches near an ear; items are numbers the
// caller gives, each listed in every cell its box touches.
class SiatkaPudelek {
 public:
  void Ustaw(double x0, double y0, double krok) {
    x0_ = x0;
    y0_ = y0;
    krok_ = krok;
  }
  void Dodaj(double xa, double ya, double xb, double yb, int32_t nr) {
    Komorki(xa, ya, xb, yb, [&](int64_t k) { kom_[k].push_back(nr); });
    wszystkie_.push_back(nr);
  }
  // Calls f(nr) for each item whose cells touch the box, possibly more than once (every item,
  // where the box covers more cells than there are items).
  template <class F>
  void Przejdz(double xa, double ya, double xb, double yb, F&& f) const {
    const double komorek = (static_cast<double>(Nr(std::max(xa, xb), x0_) - Nr(std::min(xa, xb), x0_)) + 1) *
                           (static_cast<double>(Nr(std::max(ya, yb), y0_) - Nr(std::min(ya, yb), y0_)) + 1);
    if (komorek > static_cast<double>(wszystkie_.size())) {
      for (int32_t nr : wszystkie_) f(nr);
      return;
    }
    Komorki(xa, ya, xb, yb, [&](int64_t k) {
      const auto it = kom_.find(k);
      if (it == kom_.end()) return;
      for (int32_t nr : it->second) f(nr);
    });
  }

 private:
  int64_t Nr(double v, double v0) const {
    const double c = std::floor((v - v0) / krok_);
    return static_cast<int64_t>(std::clamp(c, -1e9, 1e9));
  }
  template <class F>
  void Komorki(double xa, double ya, double xb, double yb, F&& f) const {
    const int64_t i0 = Nr(std::min(xa, xb), x0_), i1 = Nr(std::max(xa, xb), x0_);
    const int64_t j0 = Nr(std::min(ya, yb), y0_), j1 = Nr(std::max(ya, yb), y0_);
    for (int64_t i = i0; i <= i1; ++i) {
      for (int64_t j = j0; j <= j1; ++j) f(i * 2000000011LL + j);
    }
  }
  double x0_ = 0, y0_ = 0, krok_ = 1;
  std::vector<int32_t> wszystkie_;
  std::unordered_map<int64_t, std::vector<int32_t>> kom_;
};

class Zamykanie {
 public:
  Zamykanie(TZbiorNMT& z, float r, int32_t wlasneOd)
      : z_(z), c_(std::as_const(z)), R_(r), wlasneOd_(std::max(wlasneOd, 0)) {}

  int32_t Zamknij() {
    if (!z_.Spojny() || c_.IloscTrojkatow == 0 || c_.IloscPunktow < 3) return 0;
    if (!Brzeg()) return 0;
    std::vector<std::vector<int32_t>> pierscienie;
    Pierscienie(pierscienie);
    int32_t dodane = 0;
    for (const std::vector<int32_t>& p : pierscienie) dodane += Wypelnij(p);
    UsunZbedne();
    return dodane;
  }

 private:
  static uint64_t Klucz(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  }
  const TPunktNMT& P(int32_t i) const { return c_.Punkty[U(i)]; }

  // The boundary lines, directed with their triangle on the left, the lines without a triangle
  // and the points in no triangle; false when there is no boundary line.
  bool Brzeg() {
    const int32_t n = c_.IloscPunktow;
    std::vector<uint8_t> wTrojkacie(U(n), 0);
    for (int32_t l = 0; l < c_.IloscLinii; ++l) {
      const TLiniaNMT& m = c_.Linie[U(l)];
      const int32_t a = m.PunktA, b = m.PunktB;
      if (a < 0 || a >= n || b < 0 || b >= n || a == b) continue;
      const int strony = (m.StronaUjemna ? 1 : 0) + (m.StronaDodatnia ? 2 : 0);
      if (strony != 0) wTrojkacie[U(a)] = wTrojkacie[U(b)] = 1;
      if (strony == 3) continue;
      linieBrzegu_.emplace(Klucz(a, b), l);
      if (strony == 0) {
        wolne_.push_back(l);
        continue;
      }
      // The positive side lies towards growing X (growing Y for a line parallel to the X axis):
      // the left of A-B when B lies below A (for such a line, when B lies east of A).
      const TKonceNMT k = c_.Konce(m);
      const bool dodatniaPoLewej = k.YB != k.YA ? k.YB < k.YA : k.XB > k.XA;
      const bool odA = (strony == 2) == dodatniaPoLewej;
      krawedzie_.push_back(odA ? KrawedzBrzegu{a, b, l} : KrawedzBrzegu{b, a, l});
    }
    if (krawedzie_.empty()) return false;
    for (int32_t i = 0; i < n; ++i) {
      if (!wTrojkacie[U(i)]) bezTrojkata_.push_back(i);
    }
    // The grid: the boundary points and the points in no triangle, the boundary lines and
    // those without a triangle; cells of about the mean boundary line.
    double x0 = P(krawedzie_[0].od).X, y0 = P(krawedzie_[0].od).Y, dl = 0;
    for (const KrawedzBrzegu& k : krawedzie_) {
      x0 = std::min(x0, P(k.od).X);
      y0 = std::min(y0, P(k.od).Y);
      dl += nmtgeo::Odleglosc(P(k.od).X, P(k.od).Y, P(k.do_).X, P(k.do_).Y);
    }
    for (int32_t p : bezTrojkata_) {
      x0 = std::min(x0, P(p).X);
      y0 = std::min(y0, P(p).Y);
    }
    const double krok = std::clamp(dl / static_cast<double>(krawedzie_.size()), 0.5, 50.0);
    punktyBrzegu_.Ustaw(x0, y0, krok);
    punktyWolne_.Ustaw(x0, y0, krok);
    odcinki_.Ustaw(x0, y0, krok);
    std::sort(krawedzie_.begin(), krawedzie_.end(),
              [](const KrawedzBrzegu& a, const KrawedzBrzegu& b) { return a.od < b.od; });
    for (size_t e = 0; e < krawedzie_.size(); ++e) {
      const KrawedzBrzegu& k = krawedzie_[e];
      if (e == 0 || krawedzie_[e - 1].od != k.od) punktyBrzegu_.Dodaj(P(k.od).X, P(k.od).Y, P(k.od).X, P(k.od).Y, k.od);
      DodajOdcinek(k.linia);
    }
    for (int32_t l : wolne_) DodajOdcinek(l);
    // A point in no triangle at the place of another can go into no triangle (it would lie on
    // a corner): it stands in the ears' way as a boundary point does. The others go into the
    // new triangles around them.
    std::vector<int32_t> wgMiejsca = bezTrojkata_;
    std::sort(wgMiejsca.begin(), wgMiejsca.end(), [&](int32_t a, int32_t b) {
      return P(a).X != P(b).X ? P(a).X < P(b).X : P(a).Y < P(b).Y;
    });
    for (size_t i = 0; i < wgMiejsca.size(); ++i) {
      const int32_t p = wgMiejsca[i];
      const auto tu = [&](size_t j) { return P(wgMiejsca[j]).X == P(p).X && P(wgMiejsca[j]).Y == P(p).Y; };
      if ((i > 0 && tu(i - 1)) || (i + 1 < wgMiejsca.size() && tu(i + 1))) {
        punktyBrzegu_.Dodaj(P(p).X, P(p).Y, P(p).X, P(p).Y, p);
      } else {
        punktyWolne_.Dodaj(P(p).X, P(p).Y, P(p).X, P(p).Y, p);
      }
    }
    return true;
  }

  void DodajOdcinek(int32_t l) {
    const TKonceNMT k = c_.Konce(l);
    odcinki_.Dodaj(k.XA, k.YA, k.XB, k.YB, l);
  }

  // The rings of the boundary lines, each boundary line in one. At a point where several leave,
  // the walk takes the first one turning counter-clockwise from the way back, so that each ring
  // bounds one empty region; a ring that does not close is left.
  void Pierscienie(std::vector<std::vector<int32_t>>& w) {
    const size_t ile = krawedzie_.size();
    std::vector<uint8_t> przebyta(ile, 0);
    auto wychodzace = [&](int32_t v) {
      const auto od = std::lower_bound(krawedzie_.begin(), krawedzie_.end(), v,
                                       [](const KrawedzBrzegu& k, int32_t x) { return k.od < x; });
      auto doK = od;
      while (doK != krawedzie_.end() && doK->od == v) ++doK;
      return std::pair{static_cast<size_t>(od - krawedzie_.begin()), static_cast<size_t>(doK - krawedzie_.begin())};
    };
    for (size_t s = 0; s < ile; ++s) {
      if (przebyta[s]) continue;
      std::vector<size_t> droga{s};
      przebyta[s] = 1;
      bool zamkniety = false;
      size_t e = s;
      while (true) {
        const int32_t u = krawedzie_[e].od, v = krawedzie_[e].do_;
        const auto [od, doK] = wychodzace(v);
        if (od == doK) break;
        size_t nast = od;
        if (doK - od > 1) {
          // the smallest counter-clockwise turn from the direction back to u
          const double kw = std::atan2(P(u).Y - P(v).Y, P(u).X - P(v).X);
          double najm = 10.0;
          for (size_t k = od; k < doK; ++k) {
            const int32_t q = krawedzie_[k].do_;
            double d = std::atan2(P(q).Y - P(v).Y, P(q).X - P(v).X) - kw;
            while (d <= 0) d += 2 * 3.141592653589793;
            while (d > 2 * 3.141592653589793) d -= 2 * 3.141592653589793;
            if (d < najm) {
              najm = d;
              nast = k;
            }
          }
        }
        if (nast == s) {
          zamkniety = true;
          break;
        }
        if (przebyta[nast]) break;
        przebyta[nast] = 1;
        droga.push_back(nast);
        e = nast;
      }
      if (!zamkniety || droga.size() < 3) continue;
      // a ring that passes a point twice is cut there into simple rings, but a loop that turns
      // counter-clockwise: the boundary of triangles standing in the ring and touching it at that
      // point only (an island in a hole), which stays in the ring that goes round it
      std::vector<int32_t> stos;  // edges
      std::unordered_map<int32_t, size_t> gdzie;  // point -> place in stos of the edge leaving it
      for (size_t e2 : droga) {
        const int32_t v = krawedzie_[e2].od;
        const auto it = gdzie.find(v);
        if (it != gdzie.end()) {
          const size_t od = it->second;
          double pole2 = 0;
          const TPunktNMT& p0 = P(v);
          for (size_t k = od; k < stos.size(); ++k) {
            const TPunktNMT &a = P(krawedzie_[U(stos[k])].od), &b = P(krawedzie_[U(stos[k])].do_);
            pole2 += (a.X - p0.X) * (b.Y - p0.Y) - (b.X - p0.X) * (a.Y - p0.Y);
          }
          if (pole2 > 0) {
            it->second = stos.size();
            stos.push_back(static_cast<int32_t>(e2));
            continue;
          }
          w.emplace_back(stos.begin() + static_cast<std::ptrdiff_t>(od), stos.end());
          for (size_t k = od; k < stos.size(); ++k) gdzie.erase(krawedzie_[U(stos[k])].od);
          stos.resize(od);
        }
        gdzie[v] = stos.size();
        stos.push_back(static_cast<int32_t>(e2));
      }
      if (!stos.empty()) w.push_back(std::move(stos));
    }
  }

  // The side of corner c against line l, as a triangle's marker takes it: +1, -1, 0 none.
  int Strona(int32_t l, int32_t c) const {
    const TKonceNMT k = c_.Konce(l);
    const auto s = static_cast<float>(StronaPunktu(P(c).X, P(c).Y, k.XA, k.YA, k.XB, k.YB));
    return s > 0 ? 1 : (s < 0 ? -1 : 0);
  }
  bool StronaWolna(int32_t l, int32_t c) const {
    const int s = Strona(l, c);
    const TLiniaNMT& m = c_.Linie[U(l)];
    return s > 0 ? !m.StronaDodatnia : (s < 0 ? !m.StronaUjemna : false);
  }

  // The triangle of corners p, b, a whose lines are a-b, p-a and p-b, as generation makes it
  // (its record at index `miejsce`, or appended when -1), taking the sides of its lines.
  int32_t Trojkat(int32_t lab, int32_t lpa, int32_t lpb, int32_t p, int32_t b, int32_t a, int32_t miejsce) {
    const TTrojkatNMT t = TrojkatGenerowany(c_, lab, lpa, lpb, p, b, a);
    const int32_t lin[3] = {lab, lpa, lpb};
    const int32_t nar[3] = {p, b, a};
    int strony[3];
    for (int k = 0; k < 3; ++k) strony[k] = Strona(lin[k], nar[k]);
    if (miejsce < 0) {
      miejsce = z_.DodajTrojkat(t);
    } else {
      z_.Trojkaty[U(miejsce)] = t;
    }
    for (int k = 0; k < 3; ++k) {
      TLiniaNMT& m = z_.Linie[U(lin[k])];
      if (strony[k] > 0) m.StronaDodatnia = 1;
      if (strony[k] < 0) m.StronaUjemna = 1;
    }
    return miejsce;
  }

  // A line a-b as generation makes it: in the record of a line freed by this ring's closing
  // when there is one, else appended.
  int32_t Linia(int32_t a, int32_t b) {
    TLiniaNMT n;
    n.Numer = 0;
    n.PunktA = a;
    n.PunktB = b;
    z_.KonceZPunktow(n);
    int32_t l;
    if (!zwolnioneLinie_.empty()) {
      l = zwolnioneLinie_.back();
      zwolnioneLinie_.pop_back();
      usuniete_.erase(l);
      z_.Linie[U(l)] = n;
    } else {
      l = z_.DodajLinie(n);
    }
    linieBrzegu_[Klucz(a, b)] = l;
    return l;
  }

  // P inside or on the triangle a, b, c (at the place of a corner too, as generation counts it).
  bool Wewnatrz(double px, double py, int32_t a, int32_t b, int32_t c) const {
    return nmtgeo::PunktWTrojkacieXY(px, py, P(a).X, P(a).Y, P(b).X, P(b).Y, P(c).X, P(c).Y);
  }

  // Whether side of line l towards corner c is free: lines of the absorbed triangles count as
  // free on that triangle's side.
  bool StronaWolnaWPlanie(int32_t l, int32_t c) const {
    if (l == kNowa) return true;  // (a side made by an earlier ear: free on this side)
    if (std::find(wchloniete_.begin(), wchloniete_.end(), l) != wchloniete_.end()) return Strona(l, c) != 0;
    return StronaWolna(l, c);
  }

  // The existing line joining a and b among the boundary, free and new lines; -1 none.
  int32_t Istniejaca(int32_t a, int32_t b) const {
    const auto it = linieBrzegu_.find(Klucz(a, b));
    return it == linieBrzegu_.end() ? -1 : it->second;
  }

  // A line with no triangle on either side that generation made (not the user's), between
  // points of the ring being closed (its own, those in no triangle inside it, the corners of
  // the triangles it takes in): inside the hole it only stands in the closing's way, and the
  // closing drops it where a new side crosses it.
  bool Zbedna(int32_t l) const {
    const TLiniaNMT& m = c_.Linie[U(l)];
    if (m.StronaDodatnia || m.StronaUjemna || m.Uzytkownika) return false;
    auto wPierscieniu = [&](int32_t p) {
      return punktyPierscienia_.count(p) ||
             std::find(wchlonietePunkty_.begin(), wchlonietePunkty_.end(), p) != wchlonietePunkty_.end();
    };
    return wPierscieniu(m.PunktA) && wPierscieniu(m.PunktB);
  }

  // The lines without a triangle that new side a-b crosses go (their records to the closing's
  // next new lines, the others dropped at the end).
  void UsunPrzeciete(int32_t a, int32_t b) {
    const TPunktNMT &pa = P(a), &pb = P(b);
    odcinki_.Przejdz(std::min(pa.X, pb.X), std::min(pa.Y, pb.Y), std::max(pa.X, pb.X), std::max(pa.Y, pb.Y),
                     [&](int32_t l) {
                       if (!Zbedna(l) || usuniete_.count(l)) return;
                       const TLiniaNMT& m = c_.Linie[U(l)];
                       if (m.PunktA == a || m.PunktA == b || m.PunktB == a || m.PunktB == b) return;
                       const TKonceNMT k = c_.Konce(l);
                       if (!nmtgeo::OdcinkiPrzecinajaSie(pa.X, pa.Y, pb.X, pb.Y, k.XA, k.YA, k.XB, k.YB)) return;
                       const auto it = linieBrzegu_.find(Klucz(m.PunktA, m.PunktB));
                       if (it != linieBrzegu_.end() && it->second == l) linieBrzegu_.erase(it);
                       usuniete_[l] = 1;
                       zwolnioneLinie_.push_back(l);
                     });
  }

  // Drops the lines without a triangle that new sides crossed and no new line took over.
  void UsunZbedne() {
    std::vector<int32_t> nowyNr(U(c_.IloscLinii), -1);
    int32_t n = 0;
    bool sa = false;
    for (int32_t l = 0; l < c_.IloscLinii; ++l) {
      const auto it = usuniete_.find(l);
      if (it != usuniete_.end() && it->second) {
        sa = true;
        continue;
      }
      nowyNr[U(l)] = n++;
    }
    if (!sa) return;
    for (int32_t l = 0; l < c_.IloscLinii; ++l) {
      if (nowyNr[U(l)] >= 0 && nowyNr[U(l)] != l) z_.Linie[U(nowyNr[U(l)])] = c_.Linie[U(l)];
    }
    z_.Linie.resize(U(n));
    z_.IloscLinii = n;
    for (TTrojkatNMT& t : z_.Trojkaty) {
      for (int32_t* m : {&t.Linia1, &t.Linia2, &t.Linia3}) {
        if (*m >= 0 && *m < static_cast<int32_t>(nowyNr.size())) *m = nowyNr[U(*m)];
      }
    }
  }

  // Whether the ear a, v, b of a ring (turning counter-clockwise) may close: a left
  // turn of a triangle not so small that the model loader would delete it, no point of the ring
  // or of the model's boundary in it or on it, no line across its new side a-b (but the lines
  // this closing frees), and the sides it takes free. Its sides are those generation's triangle
  // search could take: a new one no longer than generation makes a line (the search distance),
  // a line within the triangle search's reach (TOblNMT::kZasiegTrojkatow) of the third corner.
  bool Ucho(int32_t a, int32_t v, int32_t b, int32_t lav, int32_t lvb, int32_t lab) const {
    const TPunktNMT &pa = P(a), &pv = P(v), &pb = P(b);
    const double krzyz = (pv.X - pa.X) * (pb.Y - pv.Y) - (pv.Y - pa.Y) * (pb.X - pv.X);
    if (!(krzyz > 0)) return false;
    if (nmtgeo::MalyTrojkat(pv.X, pv.Y, pb.X, pb.Y, pa.X, pa.Y)) return false;
    if (!StronaWolnaWPlanie(lav, b) || !StronaWolnaWPlanie(lvb, a)) return false;
    if (lab >= 0 && !StronaWolnaWPlanie(lab, v)) return false;
    // (the ring's own points are boundary points, but the corner of a triangle taken in)
    for (int32_t q : wchlonietePunkty_) {
      if (q != a && q != v && q != b && Wewnatrz(P(q).X, P(q).Y, a, v, b)) return false;
    }
    const double xa = std::min({pa.X, pv.X, pb.X}), xb = std::max({pa.X, pv.X, pb.X});
    const double ya = std::min({pa.Y, pv.Y, pb.Y}), yb = std::max({pa.Y, pv.Y, pb.Y});
    bool wolne = true;
    punktyBrzegu_.Przejdz(xa, ya, xb, yb, [&](int32_t q) {
      if (wolne && q != a && q != v && q != b && Wewnatrz(P(q).X, P(q).Y, a, v, b)) wolne = false;
    });
    // (a point in no triangle inside the ear goes into it afterwards, the ear split about it:
    // one such point at most, and so far inside that none of the three triangles about it is
    // too small; a point on the ear's side or at the place of a corner would stay on it)
    int32_t wolny = -1;
    punktyWolne_.Przejdz(xa, ya, xb, yb, [&](int32_t q) {
      if (!wolne || q == a || q == v || q == b || q == wolny || wstawione_.count(q)) return;
      if (!Wewnatrz(P(q).X, P(q).Y, a, v, b)) return;
      // (a point that joined a ring is one of its points)
      if (wolny >= 0 || wlaczone_.count(q) || !DoWstawienia(q, a, v, b)) wolne = false;
      wolny = q;
    });
    if (!wolne) return false;
    // (each side with the ear's corner opposite it)
    for (const auto& [c, d, o, l] : {std::tuple{a, b, v, lab}, std::tuple{a, v, b, lav}, std::tuple{v, b, a, lvb}}) {
      if (l < 0 && (!NowyBok(c, d) || Przy(c, d, o))) return false;
      if (l >= 0 && !(TOblNMT::kZasiegTrojkatow * static_cast<double>(R_) >= nmtgeo::Odleglosc(P(c).X, P(c).Y, P(d).X, P(d).Y))) return false;
    }
    return lab >= 0 || !Przecina(a, b);
  }

  // Whether a point in no triangle lies so near the new side a-b, beside it, that a triangle of
  // the side and that point would be too small: the point could then go into no triangle on
  // that side, nor into the ear (o, the ear's third corner, aside).
  bool Przy(int32_t a, int32_t b, int32_t o) const {
    const TPunktNMT &pa = P(a), &pb = P(b);
    const double dx = pb.X - pa.X, dy = pb.Y - pa.Y, d2 = dx * dx + dy * dy;
    if (!(d2 > 0)) return false;
    // (the height of the smallest triangle over the side, and a little more)
    const double w = std::min(2.0 * nmtgeo::kPoleMalegoTrojkata / std::sqrt(d2), 1.0) + 1e-6;
    bool przy = false;
    auto sprawdz = [&](int32_t q) {
      if (przy || q == a || q == b || q == o || wstawione_.count(q) || wlaczone_.count(q)) return;
      const TPunktNMT& pq = P(q);
      const double t = ((pq.X - pa.X) * dx + (pq.Y - pa.Y) * dy) / d2;
      if (t > 0 && t < 1 && nmtgeo::MalyTrojkat(pa.X, pa.Y, pq.X, pq.Y, pb.X, pb.Y)) przy = true;
    };
    const double xa = std::min(pa.X, pb.X) - w, xb = std::max(pa.X, pb.X) + w;
    const double ya = std::min(pa.Y, pb.Y) - w, yb = std::max(pa.Y, pb.Y) + w;
    punktyWolne_.Przejdz(xa, ya, xb, yb, sprawdz);
    return przy;
  }

  // Whether point q inside the triangle a, v, b splits it into three triangles none of which is
  // too small, its lines to the corners no longer than new sides may be.
  bool DoWstawienia(int32_t q, int32_t a, int32_t v, int32_t b) const {
    const TPunktNMT& pq = P(q);
    const int32_t rogi[3][2] = {{a, v}, {v, b}, {b, a}};
    for (const auto& [c, d] : rogi) {
      if (nmtgeo::MalyTrojkat(pq.X, pq.Y, P(c).X, P(c).Y, P(d).X, P(d).Y)) return false;
      if (Istniejaca(q, c) < 0 && !NowyBok(q, c)) return false;
    }
    return true;
  }

  // Whether a new side a-b would cross a line that stays (but those of the triangles taken in).
  bool Przecina(int32_t a, int32_t b) const {
    const TPunktNMT &pa = P(a), &pb = P(b);
    bool przecina = false;
    odcinki_.Przejdz(std::min(pa.X, pb.X), std::min(pa.Y, pb.Y), std::max(pa.X, pb.X), std::max(pa.Y, pb.Y),
                     [&](int32_t l) {
                       if (przecina || std::find(wchloniete_.begin(), wchloniete_.end(), l) != wchloniete_.end()) return;
                       if (Zbedna(l)) return;
                       const TKonceNMT k = c_.Konce(l);
                       if (nmtgeo::OdcinkiPrzecinajaSie(pa.X, pa.Y, pb.X, pb.Y, k.XA, k.YA, k.XB, k.YB)) przecina = true;
                     });
    return przecina;
  }

  struct Ucho3 {
    int32_t a, v, b;
  };

  // The ears that close the ring of points `pkt` (counter-clockwise) with lines `lin` (from each
  // point to the next); false when the ring cannot be closed whole.
  static constexpr int32_t kNowa = -2;  // a side made by an earlier ear of the plan
  // How many triangles beyond its lines a ring may take in to close.
  static constexpr int kWchlonieciaNaPierscien = 6;
  // The rings up to this many points choose among all their ears at each turn; what the ears
  // leave of a ring is triangulated whole up to this many points.
  static constexpr size_t kPierscienDoWyboru = 64;
  // Areas closer than this are one in choosing what a ring leaves open (m2).
  static constexpr double kPoleRowne = 1e-9;

  // The ears that close the ring of points `pkt` (counter-clockwise) with lines `lin` (from each
  // point to the next); false when the ring cannot be closed whole, with the ring that is left
  // in `reszta` (each point's place in pkt and its line to the next, kNowa for a new side).
  bool Planuj(const std::vector<int32_t>& pkt, std::vector<int32_t> lin, std::vector<Ucho3>& uszy,
              std::vector<std::pair<size_t, int32_t>>& reszta) const {
    // the fattest ears first where the ring is small enough to weigh them all, from a few
    // points on; else the first ear of each turn, from its first point
    const size_t starty = pkt.size() <= kPierscienDoWyboru ? std::min<size_t>(pkt.size(), 4) : 1;
    std::vector<Ucho3> najUszy;
    std::vector<std::pair<size_t, int32_t>> najReszta;
    for (size_t start = 0; start < starty; ++start) {
      if (PlanujOd(pkt, lin, start, uszy, reszta)) return true;
      if (start == 0 || reszta.size() < najReszta.size()) {
        najUszy = uszy;
        najReszta = reszta;
      }
    }
    uszy = std::move(najUszy);
    reszta = std::move(najReszta);
    return false;
  }

  // The fatness of a triangle: its area over the square of its longest side.
  double Pelnosc(int32_t a, int32_t v, int32_t b) const {
    const TPunktNMT &pa = P(a), &pv = P(v), &pb = P(b);
    const double pole = nmtgeo::PoleTrojkata(pv.X, pv.Y, pb.X, pb.Y, pa.X, pa.Y);
    const double d = std::max({nmtgeo::Odleglosc(pa.X, pa.Y, pv.X, pv.Y), nmtgeo::Odleglosc(pv.X, pv.Y, pb.X, pb.Y),
                               nmtgeo::Odleglosc(pa.X, pa.Y, pb.X, pb.Y)});
    return d > 0 ? pole / (d * d) : 0.0;
  }

  bool PlanujOd(const std::vector<int32_t>& pkt, std::vector<int32_t> lin, size_t start, std::vector<Ucho3>& uszy,
                std::vector<std::pair<size_t, int32_t>>& reszta) const {
    const size_t n = pkt.size();
    uszy.clear();
    reszta.clear();
    std::vector<int32_t> nast(n), pop(n);
    for (size_t k = 0; k < n; ++k) {
      nast[k] = static_cast<int32_t>((k + 1) % n);
      pop[k] = static_cast<int32_t>((k + n - 1) % n);
    }
    const bool wybieraj = false;
    size_t zostalo = n;
    auto v = static_cast<int32_t>(start);
    while (zostalo >= 3) {
      // the ear at v, or the fattest of all
      int32_t wybrane = -1, labW = -1;
      double najlepsza = -1;
      int32_t w = v;
      for (size_t proba = 0; proba < zostalo; ++proba, w = nast[U(w)]) {
        const int32_t a = pop[U(w)], b = nast[U(w)];
        const int32_t lab = zostalo == 3 ? lin[U(b)] : Istniejaca(pkt[U(a)], pkt[U(b)]);
        if (!Ucho(pkt[U(a)], pkt[U(w)], pkt[U(b)], lin[U(a)], lin[U(w)], lab)) continue;
        const double p = wybieraj ? Pelnosc(pkt[U(a)], pkt[U(w)], pkt[U(b)]) : 0.0;
        if (wybrane < 0 || p > najlepsza) {
          wybrane = w;
          labW = lab;
          najlepsza = p;
        }
        if (!wybieraj) break;
      }
      if (wybrane < 0) {
        for (size_t i = 0; i < zostalo; ++i, v = nast[U(v)]) reszta.push_back({U(v), lin[U(v)]});
        return false;
      }
      const int32_t a = pop[U(wybrane)], b = nast[U(wybrane)];
      uszy.push_back({pkt[U(a)], pkt[U(wybrane)], pkt[U(b)]});
      lin[U(a)] = labW >= 0 ? labW : kNowa;
      nast[U(a)] = b;
      pop[U(b)] = a;
      --zostalo;
      v = a;
    }
    return true;
  }

  // Makes the ears: their lines (existing ones reused) and triangles (in the records of the
  // absorbed triangles first); the numbers of the triangles made into `nowe`.
  void Zatwierdz(const std::vector<Ucho3>& uszy, const std::vector<int32_t>& wchlonieteTrojkaty,
                 std::vector<int32_t>& nowe) {
    std::vector<int32_t> miejsca = wchlonieteTrojkaty;
    for (int32_t t : wchlonieteTrojkaty) {
      const TTrojkatNMT r = c_.Trojkaty[U(t)];
      const int32_t lin[3] = {r.Linia1, r.Linia2, r.Linia3};
      const int32_t nar[3] = {r.Punkt1, r.Punkt2, r.Punkt3};
      for (int k = 0; k < 3; ++k) {
        const int s = Strona(lin[k], nar[k]);
        TLiniaNMT& m = z_.Linie[U(lin[k])];
        if (s > 0) m.StronaDodatnia = 0;
        if (s < 0) m.StronaUjemna = 0;
      }
    }
    // the line an absorbed triangle shared with the ring goes to a new side, unless it is one;
    // freed once (a new side that crosses it then passes it over), and dropped at the end when
    // no new line took its record
    for (int32_t l : wchloniete_) {
      const TLiniaNMT m = c_.Linie[U(l)];
      if (m.StronaDodatnia || m.StronaUjemna || usuniete_.count(l)) continue;
      bool bokUcha = false;
      for (const Ucho3& u : uszy) {
        for (const uint64_t k : {Klucz(u.a, u.b), Klucz(u.a, u.v), Klucz(u.v, u.b)}) bokUcha |= k == Klucz(m.PunktA, m.PunktB);
      }
      if (bokUcha) continue;
      linieBrzegu_.erase(Klucz(m.PunktA, m.PunktB));
      usuniete_[l] = 1;
      zwolnioneLinie_.push_back(l);
    }
    // (an ear's sides a-v and v-b are there before it; a triangle of a whole ring's plan may
    // need any of its sides made)
    auto bok = [&](int32_t a, int32_t b) {
      int32_t l = Istniejaca(a, b);
      if (l < 0) {
        UsunPrzeciete(a, b);
        l = Linia(a, b);
      }
      return l;
    };
    for (const Ucho3& u : uszy) {
      const int32_t lab = bok(u.a, u.b);
      const int32_t lav = bok(u.a, u.v), lvb = bok(u.v, u.b);
      int32_t miejsce = -1;
      if (!miejsca.empty()) {
        miejsce = miejsca.back();
        miejsca.pop_back();
      }
      nowe.push_back(Trojkat(lab, lav, lvb, u.v, u.b, u.a, miejsce));
    }
  }

  // The points in no triangle inside the ring `pkt` (counter-clockwise, lines `lin`) join it,
  // each by a new side (kNowa) to the nearest point of the ring that the side may reach: no
  // longer than a new side may be, crossing no line that stays, no side of the ring and no
  // other such side. The ring runs out along that side to the point and back, so that the
  // ring's triangles take it as a corner.
  void WlaczPunkty(std::vector<int32_t>& pkt, std::vector<int32_t>& lin) {
    double xa = 1e300, ya = 1e300, xb = -1e300, yb = -1e300;
    for (int32_t p : pkt) {
      xa = std::min(xa, P(p).X);
      ya = std::min(ya, P(p).Y);
      xb = std::max(xb, P(p).X);
      yb = std::max(yb, P(p).Y);
    }
    std::vector<int32_t> kandydaci;
    punktyWolne_.Przejdz(xa, ya, xb, yb, [&](int32_t q) {
      if (!wstawione_.count(q) && !wlaczone_.count(q)) kandydaci.push_back(q);
    });
    if (kandydaci.empty()) return;
    std::sort(kandydaci.begin(), kandydaci.end());
    kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
    // inside the ring, off its sides: the winding number of the ring about the point
    auto wewnatrz = [&](int32_t q) {
      const TPunktNMT& pq = P(q);
      int obieg = 0;
      for (size_t i = 0; i < pkt.size(); ++i) {
        const TPunktNMT &a = P(pkt[i]), &b = P(pkt[(i + 1) % pkt.size()]);
        const double k = (b.X - a.X) * (pq.Y - a.Y) - (pq.X - a.X) * (b.Y - a.Y);
        if (k == 0 && std::min(a.X, b.X) <= pq.X && pq.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= pq.Y &&
            pq.Y <= std::max(a.Y, b.Y))
          return false;
        if (a.Y <= pq.Y) {
          if (b.Y > pq.Y && k > 0) ++obieg;
        } else if (b.Y <= pq.Y && k < 0) {
          --obieg;
        }
      }
      return obieg != 0;
    };
    std::vector<int32_t> wRingu;
    for (int32_t q : kandydaci) {
      if (!wewnatrz(q)) continue;
      wRingu.push_back(q);
      punktyPierscienia_.insert(q);
    }
    for (int32_t q : wRingu) {
      const TPunktNMT& pq = P(q);
      // the ring's points by their distance from q
      std::vector<std::pair<double, size_t>> blisko;
      for (size_t i = 0; i < pkt.size(); ++i) blisko.push_back({nmtgeo::Odleglosc(pq.X, pq.Y, P(pkt[i]).X, P(pkt[i]).Y), i});
      std::sort(blisko.begin(), blisko.end());
      for (size_t proba = 0; proba < std::min<size_t>(blisko.size(), 8); ++proba) {
        const size_t i = blisko[proba].second;
        const int32_t r = pkt[i];
        // (from a point the ring passes once: the side then leaves it into the ring's inside)
        if (wlaczone_.count(r) || std::count(pkt.begin(), pkt.end(), r) > 1 || !NowyBok(r, q) || Przecina(r, q)) continue;
        // (the ring's sides and the joining sides before; a point of the ring or one still to
        // join on the side would be on a triangle's side)
        bool wolny = true;
        const TPunktNMT& pr = P(r);
        for (size_t e = 0; e < pkt.size() && wolny; ++e) {
          const int32_t c = pkt[e], d = pkt[(e + 1) % pkt.size()];
          if (c == r || d == r) continue;
          const TPunktNMT &pc = P(c), &pd = P(d);
          if (nmtgeo::OdcinkiPrzecinajaSie(pr.X, pr.Y, pq.X, pq.Y, pc.X, pc.Y, pd.X, pd.Y)) wolny = false;
        }
        for (size_t e = 0; e < pkt.size() && wolny; ++e) {
          if (pkt[e] != r && NaOdcinku(pkt[e], r, q)) wolny = false;
        }
        for (int32_t o : wRingu) {
          if (o != q && NaOdcinku(o, r, q)) wolny = false;
        }
        if (!wolny) continue;
        // the ring from r out to q and back to r
        pkt.insert(pkt.begin() + static_cast<std::ptrdiff_t>(i) + 1, {q, r});
        const int32_t l = lin[i];
        lin[i] = kNowa;
        lin.insert(lin.begin() + static_cast<std::ptrdiff_t>(i) + 1, {kNowa, l});
        wlaczone_[q] = 1;
        break;
      }
    }
  }

  // Whether point o lies on the segment a-b (within rounding: the triangle of the three would
  // be too small, o between a and b).
  bool NaOdcinku(int32_t o, int32_t a, int32_t b) const {
    const TPunktNMT &pa = P(a), &pb = P(b), &po = P(o);
    const double dx = pb.X - pa.X, dy = pb.Y - pa.Y, d2 = dx * dx + dy * dy;
    if (!(d2 > 0)) return false;
    const double t = ((po.X - pa.X) * dx + (po.Y - pa.Y) * dy) / d2;
    return t > 0 && t < 1 && nmtgeo::MalyTrojkat(pa.X, pa.Y, po.X, po.Y, pb.X, pb.Y);
  }

  // Whether a new side a-b is no longer than generation's lines (the search distance, compared
  // as the last pass compares it).
  bool NowyBok(int32_t a, int32_t b) const {
    return static_cast<float>(nmtgeo::Odleglosc(P(a).X, P(a).Y, P(b).X, P(b).Y)) <= R_;
  }

  // The ring's edges as lines for the search of existing lines between its points.
  void ZnajLinie(const std::vector<int32_t>& pkt, const std::vector<int32_t>& lin) {
    for (size_t k = 0; k < pkt.size(); ++k) linieBrzegu_[Klucz(pkt[k], pkt[(k + 1) % pkt.size()])] = lin[k];
  }

  // A triangle on line l other than those in `pomin` that this generation made (from
  // `wlasneOd_` on: one made before it stays as it is); -1 none. The triangles of every line are
  // found once, when a ring first needs them.
  int32_t TrojkatPrzy(int32_t l, const std::vector<int32_t>& pomin) {
    if (trojkat1_.empty()) {
      trojkat1_.assign(U(c_.IloscLinii), -1);
      trojkat2_.assign(U(c_.IloscLinii), -1);
      for (int32_t t = 0; t < c_.IloscTrojkatow; ++t) {
        const TTrojkatNMT& r = c_.Trojkaty[U(t)];
        for (int32_t m : {r.Linia1, r.Linia2, r.Linia3}) {
          if (m < 0 || m >= static_cast<int32_t>(trojkat1_.size())) continue;
          (trojkat1_[U(m)] < 0 ? trojkat1_ : trojkat2_)[U(m)] = t;
        }
      }
    }
    if (l < 0 || l >= static_cast<int32_t>(trojkat1_.size())) return -1;
    for (int32_t t : {trojkat1_[U(l)], trojkat2_[U(l)]}) {
      if (t >= wlasneOd_ && std::find(pomin.begin(), pomin.end(), t) == pomin.end()) return t;
    }
    return -1;
  }

  // What the ears left of a ring (`reszta`: places in `pkt`; the ears' new sides made by now).
  // Where the ring runs back along itself, folded between long lines of nearly one direction
  // beside a string of shots, no ear of it may be made (each too small or holding a point of
  // the fold) though most of it can be closed: it is filled by the triangulation of all its
  // points that leaves the least of it open (only slivers no triangle of the least area fits).
  void ZamknijReszte(const std::vector<int32_t>& pkt, const std::vector<std::pair<size_t, int32_t>>& reszta,
                     std::vector<int32_t>& nowe) {
    const size_t n = reszta.size();
    if (n < 4 || n > kPierscienDoWyboru) return;
    std::vector<int32_t> pkt3(n), lin3(n);
    for (size_t i = 0; i < n; ++i) pkt3[i] = pkt[reszta[i].first];
    for (size_t i = 0; i < n; ++i) {
      // (a side out to a point that joined the ring is made with the first triangle on it)
      lin3[i] = Istniejaca(pkt3[i], pkt3[(i + 1) % n]);
      if (lin3[i] < 0 && !wlaczone_.count(pkt3[i]) && !wlaczone_.count(pkt3[(i + 1) % n])) return;
      if (lin3[i] < 0) lin3[i] = kNowa;
    }
    std::vector<Ucho3> uszy;
    if (PlanujCalosc(pkt3, lin3, uszy)) Zatwierdz(uszy, {}, nowe);
  }

  // The triangles of the ring `pkt` (counter-clockwise, lines `lin`) among its own points, each
  // one that an ear may be (every new side crossing no line), that leave the least of the ring
  // open, and of those the one whose thinnest triangle is the fattest; false when no triangle
  // fits. The ring is split at the sides of its triangles: a part of it from corner i to corner
  // j (counter-clockwise) is closed by the chord j-i, and is either a triangle i, k, j with both
  // its parts closed so, or left open (where the part turns counter-clockwise). Triangles and
  // open parts that all turn counter-clockwise, none crossing the ring, cover what the ring
  // encloses once. The part open about the ring's first line differs with that first line:
  // each of the ring's lines is tried first.
  bool PlanujCalosc(const std::vector<int32_t>& pkt, const std::vector<int32_t>& lin, std::vector<Ucho3>& uszy) const {
    const size_t n = pkt.size();
    uszy.clear();
    const double x0 = P(pkt[0]).X, y0 = P(pkt[0]).Y;
    // whether the triangle of corners a < b < c (places in the ring) may be made: 0 not yet
    // known, 1 yes, 2 no
    std::vector<uint8_t> wolny(n * n * n, 0);
    auto trojkat = [&](size_t a, size_t b, size_t c) {
      uint8_t& w = wolny[(a * n + b) * n + c];
      if (w == 0) {
        auto bok = [&](size_t i, size_t j) -> int32_t {  // the ring's line, an existing one, or -1
          if (j == i + 1) return lin[i];
          if (i == 0 && j == n - 1) return lin[n - 1];
          return Istniejaca(pkt[i], pkt[j]);
        };
        // a new side crosses neither a line that stays nor the ring (whose lines made by the ears
        // are not among those the search knows)
        auto nowyWolny = [&](size_t i, size_t j) {
          if (Przecina(pkt[i], pkt[j])) return false;
          const TPunktNMT &pi = P(pkt[i]), &pj = P(pkt[j]);
          for (size_t e = 0; e < n; ++e) {
            const size_t f = (e + 1) % n;
            if (e == i || e == j || f == i || f == j) continue;
            const TPunktNMT &pe = P(pkt[e]), &pf = P(pkt[f]);
            if (nmtgeo::OdcinkiPrzecinajaSie(pi.X, pi.Y, pj.X, pj.Y, pe.X, pe.Y, pf.X, pf.Y)) return false;
          }
          return true;
        };
        const int32_t lab = bok(a, c), lav = bok(a, b), lvb = bok(b, c);
        const bool tak = Ucho(pkt[a], pkt[b], pkt[c], lav >= 0 ? lav : kNowa, lvb >= 0 ? lvb : kNowa, lab) &&
                         (lab >= 0 || nowyWolny(a, c)) && (lav >= 0 || nowyWolny(a, b)) && (lvb >= 0 || nowyWolny(b, c));
        w = tak ? 1 : 2;
      }
      return w == 1;
    };
    struct Czesc {
      double otwarte = 0, pelnosc = 2;  // the area left open, the thinnest triangle's fatness
      int32_t k = -1;                   // the triangle's third corner (place in the turned ring), -1 open
    };
    std::vector<Czesc> cz(n * n);
    std::vector<Ucho3> najUszy;
    double najOtwarte = 0;
    bool jest = false;
    for (size_t start = 0; start < n; ++start) {
      // places in the ring turned to begin at `start`
      auto p = [&](size_t i) { return (start + i) % n; };
      auto krzyz = [&](size_t i, size_t j) {
        const TPunktNMT &a = P(pkt[p(i)]), &b = P(pkt[p(j)]);
        return (a.X - x0) * (b.Y - y0) - (b.X - x0) * (a.Y - y0);
      };
      // twice the area of the part from i to j closed by the chord j-i
      std::vector<double> sumy(n, 0.0);
      for (size_t i = 1; i < n; ++i) sumy[i] = sumy[i - 1] + krzyz(i - 1, i);
      for (size_t d = 2; d < n; ++d) {
        for (size_t i = 0; i + d < n; ++i) {
          const size_t j = i + d;
          Czesc& c = cz[i * n + j];
          const double pole2 = sumy[j] - sumy[i] + krzyz(j, i);
          c = Czesc{pole2 >= 0 ? pole2 / 2 : 1e300, 2, -1};
          for (size_t k = i + 1; k < j; ++k) {
            const Czesc &l = cz[i * n + k], &r = cz[k * n + j];
            const double otwarte = (k == i + 1 ? 0 : l.otwarte) + (k + 1 == j ? 0 : r.otwarte);
            if (otwarte > c.otwarte + kPoleRowne) continue;
            size_t t[3] = {p(i), p(k), p(j)};
            std::sort(t, t + 3);
            if (!trojkat(t[0], t[1], t[2])) continue;
            const double pelnosc = std::min({k == i + 1 ? 2.0 : l.pelnosc, k + 1 == j ? 2.0 : r.pelnosc,
                                             Pelnosc(pkt[p(i)], pkt[p(k)], pkt[p(j)])});
            if (otwarte >= c.otwarte - kPoleRowne && pelnosc <= c.pelnosc) continue;
            c = Czesc{otwarte, pelnosc, static_cast<int32_t>(k)};
          }
        }
      }
      const Czesc& calosc = cz[n - 1];
      if (calosc.k < 0 || (jest && calosc.otwarte >= najOtwarte - kPoleRowne)) continue;
      jest = true;
      najOtwarte = calosc.otwarte;
      najUszy.clear();
      std::vector<std::pair<size_t, size_t>> stos{{0, n - 1}};
      while (!stos.empty()) {
        const auto [i, j] = stos.back();
        stos.pop_back();
        if (j < i + 2 || cz[i * n + j].k < 0) continue;
        const auto k = static_cast<size_t>(cz[i * n + j].k);
        najUszy.push_back({pkt[p(i)], pkt[p(k)], pkt[p(j)]});
        stos.push_back({i, k});
        stos.push_back({k, j});
      }
    }
    uszy = std::move(najUszy);
    return jest;
  }

  // Fills the ring of boundary edges `pierscien` when it is a hole (clockwise); the number of
  // triangles made. A ring that its own points cannot close (its ears too small or holding
  // points) takes in the triangle beyond one of its lines, the longest first, and closes with
  // that triangle's corner, the triangle's record and line given to the new ones; where that
  // fails too, what its ears leave is triangulated whole.
  int32_t Wypelnij(const std::vector<int32_t>& pierscien) {
    const size_t n = pierscien.size();
    if (n < 3) return 0;
    const double x0 = P(krawedzie_[U(pierscien[0])].od).X, y0 = P(krawedzie_[U(pierscien[0])].od).Y;
    double pole2 = 0;
    for (int32_t e : pierscien) {
      const TPunktNMT &a = P(krawedzie_[U(e)].od), &b = P(krawedzie_[U(e)].do_);
      pole2 += (a.X - x0) * (b.Y - y0) - (b.X - x0) * (a.Y - y0);
    }
    if (!(pole2 < 0)) return 0;  // an outer boundary (or nothing)
    // the ring turned counter-clockwise: point k, its line to the next point
    std::vector<int32_t> pkt(n), lin(n);
    for (size_t k = 0; k < n; ++k) {
      const KrawedzBrzegu& e = krawedzie_[U(pierscien[n - 1 - k])];
      pkt[k] = e.do_;
      lin[k] = e.linia;
    }
    ZnajLinie(pkt, lin);
    punktyPierscienia_.clear();
    punktyPierscienia_.insert(pkt.begin(), pkt.end());
    WlaczPunkty(pkt, lin);
    std::vector<Ucho3> uszy;
    std::vector<std::pair<size_t, int32_t>> reszta;
    std::vector<int32_t> nowe;
    if (Planuj(pkt, lin, uszy, reszta)) {
      Zatwierdz(uszy, {}, nowe);
    } else {
      const std::vector<Ucho3> czesc = uszy;
      const std::vector<std::pair<size_t, int32_t>> resztaCzesci = reszta;
      std::vector<int32_t> pkt2 = pkt, lin2 = lin, trojkaty, wspolne;
      std::vector<uint64_t> dodaneKlucze;
      bool udane = false;
      for (int krok = 0; krok < kWchlonieciaNaPierscien && !udane; ++krok) {
        // the lines of the ring left, the longest first, that a triangle beyond may give
        std::vector<size_t> kolej;
        for (size_t i = 0; i < reszta.size(); ++i) {
          const size_t k = reszta[i].first, kn = reszta[(i + 1) % reszta.size()].first;
          if (reszta[i].second >= 0 && kn == (k + 1) % pkt2.size()) kolej.push_back(k);
        }
        auto dl = [&](size_t k) {
          const TPunktNMT &a = P(pkt2[k]), &b = P(pkt2[(k + 1) % pkt2.size()]);
          return nmtgeo::Odleglosc(a.X, a.Y, b.X, b.Y);
        };
        std::stable_sort(kolej.begin(), kolej.end(), [&](size_t a, size_t b) { return dl(a) > dl(b); });
        bool wchloniety = false;
        for (size_t k : kolej) {
          const int32_t l = lin2[k];
          if (c_.Linie[U(l)].Uzytkownika) continue;
          const int32_t t = TrojkatPrzy(l, trojkaty);
          if (t < 0) continue;
          const TTrojkatNMT r = c_.Trojkaty[U(t)];
          const int32_t nar[3] = {r.Punkt1, r.Punkt2, r.Punkt3};
          const int32_t lr[3] = {r.Linia1, r.Linia2, r.Linia3};
          const int32_t u = pkt2[k], w = pkt2[(k + 1) % pkt2.size()];
          int32_t x = -1, lux = -1, lxw = -1;
          for (int j = 0; j < 3; ++j) {
            if (lr[j] == l) x = nar[j];
            if (nar[j] == w) lux = lr[j];  // (the line opposite w joins u and x)
            if (nar[j] == u) lxw = lr[j];
          }
          if (x < 0 || lux < 0 || lxw < 0 || std::find(pkt2.begin(), pkt2.end(), x) != pkt2.end()) continue;
          pkt2.insert(pkt2.begin() + static_cast<std::ptrdiff_t>(k) + 1, x);
          lin2[k] = lux;
          lin2.insert(lin2.begin() + static_cast<std::ptrdiff_t>(k) + 1, lxw);
          trojkaty.push_back(t);
          wspolne.push_back(l);
          for (int32_t m : {l, lux, lxw}) wchloniete_.push_back(m);
          wchlonietePunkty_.push_back(x);
          for (const auto& [a, b, m] : {std::tuple{u, x, lux}, std::tuple{x, w, lxw}}) {
            if (linieBrzegu_.emplace(Klucz(a, b), m).second) dodaneKlucze.push_back(Klucz(a, b));
          }
          wchloniety = true;
          break;
        }
        if (!wchloniety) break;
        udane = Planuj(pkt2, lin2, uszy, reszta);
      }
      if (udane) {
        wchloniete_ = wspolne;
        Zatwierdz(uszy, trojkaty, nowe);
      } else {
        for (uint64_t k : dodaneKlucze) linieBrzegu_.erase(k);
        wchloniete_.clear();
        wchlonietePunkty_.clear();
        Zatwierdz(czesc, {}, nowe);
        ZamknijReszte(pkt, resztaCzesci, nowe);
      }
    }
    wchloniete_.clear();
    wchlonietePunkty_.clear();
    WstawPunktyBezTrojkata(nowe);
    return static_cast<int32_t>(nowe.size());
  }

  // The points in no triangle that lie inside one of the new triangles `nowe` split it into
  // three, where none of the three would be too small.
  void WstawPunktyBezTrojkata(std::vector<int32_t>& nowe) {
    if (nowe.empty() || bezTrojkata_.empty()) return;
    double xa = 1e300, ya = 1e300, xb = -1e300, yb = -1e300;
    for (int32_t t : nowe) {
      const TTrojkatNMT& r = c_.Trojkaty[U(t)];
      for (int32_t q : {r.Punkt1, r.Punkt2, r.Punkt3}) {
        xa = std::min(xa, P(q).X);
        ya = std::min(ya, P(q).Y);
        xb = std::max(xb, P(q).X);
        yb = std::max(yb, P(q).Y);
      }
    }
    std::vector<int32_t> kandydaci;
    punktyWolne_.Przejdz(xa, ya, xb, yb, [&](int32_t q) { kandydaci.push_back(q); });
    std::sort(kandydaci.begin(), kandydaci.end());
    kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
    for (int32_t q : kandydaci) {
      if (wstawione_.count(q) || wlaczone_.count(q)) continue;
      const TPunktNMT& pq = P(q);
      for (size_t i = 0; i < nowe.size(); ++i) {
        const TTrojkatNMT r = c_.Trojkaty[U(nowe[i])];
        const int32_t p1 = r.Punkt1, p2 = r.Punkt2, p3 = r.Punkt3;
        if (!Wewnatrz(pq.X, pq.Y, p1, p2, p3)) continue;
        // three triangles about q, none too small, none holding another point
        const int32_t rogi[3][2] = {{p2, p3}, {p3, p1}, {p1, p2}};
        bool mozna = true;
        for (const auto& [b, c] : rogi) {
          if (nmtgeo::MalyTrojkat(pq.X, pq.Y, P(b).X, P(b).Y, P(c).X, P(c).Y)) mozna = false;
        }
        for (int32_t o : kandydaci) {
          if (!mozna) break;
          if (o == q || wstawione_.count(o)) continue;
          for (const auto& [b, c] : rogi) {
            if (Wewnatrz(P(o).X, P(o).Y, q, b, c)) mozna = false;
          }
        }
        if (!mozna) break;
        // (a line the passes made from q, which lies in no triangle, carries none: it is taken)
        auto linia = [&](int32_t p) {
          const int32_t l = Istniejaca(q, p);
          return l >= 0 ? l : Linia(q, p);
        };
        const int32_t l1 = linia(p1), l2 = linia(p2), l3 = linia(p3);
        // (lines 1 - 3 of the record lie opposite corners 1 - 3)
        Trojkat(r.Linia1, l2, l3, q, p3, p2, nowe[i]);
        nowe.push_back(Trojkat(r.Linia2, l3, l1, q, p1, p3, -1));
        nowe.push_back(Trojkat(r.Linia3, l1, l2, q, p2, p1, -1));
        wstawione_[q] = 1;
        break;
      }
    }
  }

  TZbiorNMT& z_;
  const TZbiorNMT& c_;
  const float R_;  // generation's search distance
  const int32_t wlasneOd_;  // the first triangle this generation made
  std::vector<KrawedzBrzegu> krawedzie_;  // by their first point
  std::vector<int32_t> wolne_;            // lines without a triangle
  std::vector<int32_t> bezTrojkata_;      // points in no triangle
  std::unordered_map<uint64_t, int32_t> linieBrzegu_;  // the boundary, free and new lines by their points
  std::unordered_map<int32_t, uint8_t> wstawione_;      // points in no triangle put into one
  std::unordered_map<int32_t, uint8_t> wlaczone_;       // points in no triangle that joined a ring
  std::unordered_set<int32_t> punktyPierscienia_;       // the ring's points and those in no triangle in it
  std::unordered_map<int32_t, uint8_t> usuniete_;       // lines without a triangle a new side crossed,
                                                        // and those a triangle taken in left so
  std::vector<int32_t> wchloniete_;       // the lines of the triangle a ring takes in, while planned
  std::vector<int32_t> wchlonietePunkty_;  // and their corners off the ring
  std::vector<int32_t> trojkat1_, trojkat2_;  // by line: the triangles on it (found when needed)
  std::vector<int32_t> zwolnioneLinie_;   // records of lines a closing freed, for its new lines
  SiatkaPudelek punktyBrzegu_, punktyWolne_, odcinki_;
};

}  // namespace

int32_t TOblNMT::ZamknijDziury(TZbiorNMT& z, int32_t wlasneOd) const {
  // A ring closed may let another close that could not before (taking in a triangle made by
  // the closing of its neighbour): the closing runs again until it closes nothing more, so that
  // what it leaves open it would leave open again. A run goes on only when it added a
  // triangle, and N points are the corners of at most 2N - 5 triangles of which none overlaps
  // another (Euler's formula; so are a model's where no triangle holds a point or has a line
  // across it, as generation and the closing keep them): the runs end within that bound, which
  // only a model read with overlapping triangles could reach.
  const int32_t przed = z.IloscTrojkatow;
  const int64_t przebiegi = std::max<int64_t>(0, 2 * int64_t{z.IloscPunktow} - 5 - przed) + 1;
  for (int64_t przebieg = 0; przebieg < przebiegi; ++przebieg) {
    const int32_t n = z.IloscTrojkatow;
    Zamykanie(z, OdlegloscGenerowania(), wlasneOd).Zamknij();
    if (z.IloscTrojkatow <= n) break;
  }
  const int32_t dodane = z.IloscTrojkatow - przed;
  if (dodane > 0) wlpro.ZapisacDoPliku = 1;
  return dodane;
}

}  // namespace pelago
