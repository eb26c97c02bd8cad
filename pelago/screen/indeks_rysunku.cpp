/*
 * Finds which items of the plan's long lists a repaint has to visit and, where the screen target
 * offers it, spreads their drawing over threads. Each index getter compares a fresh signature of
 * its list with the stored one and rebuilds the boxes only when they differ, marking the index for
 * UlozSiatkiWTle. The drawing functions turn the view into a world box, ask the index for the
 * items that meet it, and return false when the caller has to draw without the split or the
 * selection. The indexes and switches are function-local statics handed out by reference, so all
 * callers share one state.
 */
#include "pelago/screen/indeks_rysunku.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {

namespace {

size_t U(int64_t i) { return static_cast<size_t>(i); }

// Works on the bit pattern of v, so 0.0 and -0.0 give different results; the order of the calls
// matters as well.
uint64_t Miesz(uint64_t h, double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  h ^= b + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

TIndeksyPlanu& IndeksyPlanu() {
  static TIndeksyPlanu i;
  return i;
}

const TIndeksRysunku& IndeksTrojkatow(const TZbiorNMT& z, TIndeksListy& l) {
  const TPodpisListy p = PodpisTrojkatow(z);
  if (!(p == l.Podpis)) {
    // The smaller of the stated count and the vector's size bounds i, so z.Rogi(i) is asked only
    // for entries that both admit.
    const int32_t n = std::min<int32_t>(z.IloscTrojkatow, static_cast<int32_t>(z.Trojkaty.size()));
    l.Indeks.Buduj(n, [&](int32_t i, double& a, double& b, double& c, double& d) {
      const TRogiNMT r = z.Rogi(i);
      a = std::min({r.X1, r.X2, r.X3});
      b = std::min({r.Y1, r.Y2, r.Y3});
      c = std::max({r.X1, r.X2, r.X3});
      d = std::max({r.Y1, r.Y2, r.Y3});
    });
    l.Podpis = p;
    l.SiatkaWTle = true;
  }
  return l.Indeks;
}

const TIndeksRysunku& IndeksLinii(const TZbiorNMT& z, TIndeksListy& l) {
  const TPodpisListy p = PodpisLinii(z);
  if (!(p == l.Podpis)) {
    const int32_t n = std::min<int32_t>(z.IloscLinii, static_cast<int32_t>(z.Linie.size()));
    l.Indeks.Buduj(n, [&](int32_t i, double& a, double& b, double& c, double& d) {
      const TKonceNMT o = z.Konce(i);
      a = std::min(o.XA, o.XB);
      b = std::min(o.YA, o.YB);
      c = std::max(o.XA, o.XB);
      d = std::max(o.YA, o.YB);
    });
    l.Podpis = p;
    l.SiatkaWTle = true;
  }
  return l.Indeks;
}

const TIndeksRysunku& IndeksPunktow(const TZbiorNMT& z, TIndeksListy& l) {
  // Counted before the signature, so that the signature and the index cover the same points.
  const int32_t n = std::min<int32_t>(z.IloscPunktow, static_cast<int32_t>(z.Punkty.size()));
  const TPodpisListy p = PodpisPunktow(z.Punkty.Odczyt(), n);
  if (!(p == l.Podpis)) {
    l.Indeks.Buduj(n, [&](int32_t i, double& a, double& b, double& c, double& d) {
      a = c = z.Punkty[U(i)].X;
      b = d = z.Punkty[U(i)].Y;
    });
    l.Podpis = p;
    l.SiatkaWTle = true;
  }
  return l.Indeks;
}

const TIndeksRysunku& IndeksWarstwic() {
  TIndeksListy& l = IndeksyPlanu().Warstwice;
  const int32_t n = std::min<int32_t>(Warstwice.Ilosc, static_cast<int32_t>(Warstwice.Dane.size()));
  TPodpisListy p;
  p.Dane = Warstwice.Dane.data();
  p.Ilosc = n;
  p.Licznik = LicznikZmianDanych;
  uint64_t h = 1469598103934665603ULL;
  // Samples the list instead of hashing it whole: 1000 segments give a step of 16 and 63 samples,
  // while fewer than 122 are all read. A change between samples has to show in the other fields of
  // the signature.
  const int32_t krok = std::max(1, n / 61);
  for (int32_t i = 0; i < n; i += krok) {
    const TOdcinekWarstwicy& o = Warstwice.Dane[U(i)];
    h = Miesz(Miesz(Miesz(Miesz(h, o.X1), o.Y1), o.X2), o.Y2);
  }
  p.Probka = h;
  if (!(p == l.Podpis)) {
    l.Indeks.Buduj(n, [&](int32_t i, double& a, double& b, double& c, double& d) {
      const TOdcinekWarstwicy& o = Warstwice.Dane[U(i)];
      a = std::min(o.X1, o.X2);
      b = std::min(o.Y1, o.Y2);
      c = std::max(o.X1, o.X2);
      d = std::max(o.Y1, o.Y2);
    });
    l.Podpis = p;
    l.SiatkaWTle = true;
  }
  return l.Indeks;
}

void UlozSiatkiWTle() {
  TIndeksyPlanu& ix = IndeksyPlanu();
  for (TIndeksListy* l : {&ix.TrojkatyTEREN, &ix.LinieTEREN, &ix.PunktyTEREN, &ix.TrojkatyPROJ, &ix.LiniePROJ, &ix.Warstwice}) {
    if (!l->SiatkaWTle) continue;
    // Cleared before the start, so an index is handed over once for each rebuild.
    l->SiatkaWTle = false;
    l->Indeks.UlozWTle();
  }
}

bool& PlanTylkoWidok() {
  static bool b = true;
  return b;
}

TOknoSwiata OknoWidoku(double margines) {
  // Pixels to world units: a margin of 10 at SkalaWidoku 500 is 5.
  const double m = margines * SkalaWidoku / 1000.0;
  const double xa = EkranNaX(0), xb = EkranNaX(Ekran().szerokosc);
  const double ya = EkranNaY(Ekran().wysokosc), yb = EkranNaY(0);
  return {std::min(xa, xb) - m, std::min(ya, yb) - m, std::max(xa, xb) + m, std::max(ya, yb) + m};
}

bool& PlanWPasach() {
  static bool b = true;
  return b;
}

int32_t& PlanIloscPasow() {
  static int32_t n = 0;
  return n;
}

bool DlaWidocznychWPasach(const TIndeksRysunku& ind, int32_t n, double margines,
                          const std::function<bool(plat::Canvas&, int32_t, int32_t)>& f) {
  plat::Canvas* bitmapa = Ekran().bitmapa;
  if (!bitmapa || !PlanWPasach() || !PlanTylkoWidok() || ZapisDXFWlaczony() || !Ekran().wPasach) return false;
  const TOknoSwiata o = OknoWidoku(margines);
  const double m = margines * SkalaWidoku / 1000.0;
  // the items in the view (found once), then on worker threads, piece by piece of them, the
  // items of each band: those whose boxes meet the band's part of the view; a band takes the
  // pieces' lists in order, so it visits its items in ascending order
  std::vector<int32_t> widoczne;
  bool czesc = false;
  int32_t ile = 0;
  std::vector<std::vector<std::vector<int32_t>>> pasyKawalkow;  // [piece][band]
  auto podzial = [&](const std::vector<int32_t>& wiersze) {
    // The rows are band borders, one more than the bands: 0, 300, 600 make two bands.
    ile = static_cast<int32_t>(wiersze.size()) - 1;
    czesc = ind.WWidoku(o.x0, o.y0, o.x1, o.y1, widoczne);
    std::vector<std::pair<double, double>> pasy(U(ile));
    for (int32_t k = 0; k < ile; ++k) {
      const double ya = EkranNaY(wiersze[U(k)]), yb = EkranNaY(wiersze[U(k) + 1]);
      // The margin lets an item just outside a band's rows be drawn there too; an item across a
      // border goes to both bands.
      pasy[U(k)] = {std::min(ya, yb) - m, std::max(ya, yb) + m};
    }
    const int64_t ilosc = czesc ? static_cast<int64_t>(widoczne.size()) : n;
    const int32_t kawalki = rt::IloscKawalkow(ilosc, 65536);
    pasyKawalkow.assign(U(kawalki), std::vector<std::vector<int32_t>>(U(ile)));
    rt::WKawalkach(ilosc, kawalki, [&](int32_t kaw, int64_t od, int64_t do_) {
      // Each piece fills only its own lists, so the threads need no lock.
      auto& wynik = pasyKawalkow[U(kaw)];
      // An even share, a quarter more and 16: 1000 places over 4 bands reserve 250 + 62 + 16 =
      // 328.
      for (auto& w : wynik) w.reserve(U((do_ - od) / ile + (do_ - od) / (4 * ile) + 16));
      for (int64_t j = od; j < do_; ++j) {
        const int32_t i = czesc ? widoczne[U(j)] : static_cast<int32_t>(j);
        if (i >= n || i >= ind.Ilosc()) continue;
        float y0, y1;
        ind.ZakresY(i, y0, y1);
        for (int32_t k = 0; k < ile; ++k)
          if (!(y1 < pasy[U(k)].first || y0 > pasy[U(k)].second)) wynik[U(k)].push_back(i);
      }
    });
  };
  // what each band drew last, and what it drew with
  struct Stan {
    int32_t ostatni = -1;
    TStanKanwy kanwa;
  };
  // Sized before the bands start, so no thread's write can meet a reallocation.
  std::vector<Stan> stany(kNajwiecejPasow);
  const bool podzielony = Ekran().wPasach(podzial, [&](int32_t k, plat::Canvas& c) {
    int32_t ostatni = -1;
    for (const auto& kawalek : pasyKawalkow)
      for (int32_t i : kawalek[U(k)])
        if (f(c, k, i)) ostatni = i;
    stany[U(k)] = {ostatni, TStanKanwy::Z(c)};
  });
  if (!podzielony) return false;
  // The band with the highest last item wins: last items 40, 75 and -1 pick the second band. On a
  // tie the earlier band stays.
  const Stan* s = nullptr;
  for (const Stan& z : stany)
    if (z.ostatni >= 0 && (!s || z.ostatni > s->ostatni)) s = &z;
  if (s) s->kanwa.Nadaj(*bitmapa);
  return true;
}

int32_t IloscKawalkowListy(int64_t n) {
  if (!Ekran().bitmapa || !Ekran().wKawalkach || !PlanWPasach() || !PlanTylkoWidok() || ZapisDXFWlaczony()) return 1;
  // A set PlanIloscPasow skips the minimum piece size. Otherwise, with 8 idle threads, 350000
  // places give 3 pieces, and 90000 give 0, which the clamp raises to 1.
  const int64_t ile = PlanIloscPasow() > 0 ? PlanIloscPasow() : std::min<int64_t>(rt::WolneWatki(), n / kNajmniejWKawalku);
  return static_cast<int32_t>(std::clamp<int64_t>(ile, 1, kNajwiecejKawalkow));
}

bool WKawalkachListy(int64_t n, const std::function<bool(plat::Canvas&, int32_t, int64_t, int64_t)>& f) {
  const int32_t k = IloscKawalkowListy(n);
  if (k < 2) return false;
  return Ekran().wKawalkach(k, [&](int32_t kaw, plat::Canvas& c) {
    int64_t od = 0, do_ = 0;
    rt::ZakresKawalka(n, k, kaw, od, do_);
    return f(c, kaw, od, do_);
  });
}

bool WidoczneElementy(const TIndeksRysunku& ind, double margines, std::vector<int32_t>& wynik) {
  // Emptied first, so a false return never leaves the caller an older selection.
  wynik.clear();
  // the DXF output takes every item, wherever the view is
  if (!PlanTylkoWidok() || ZapisDXFWlaczony()) return false;
  const TOknoSwiata o = OknoWidoku(margines);
  return ind.WWidoku(o.x0, o.y0, o.x1, o.y1, wynik);
}

}  // namespace pelago
