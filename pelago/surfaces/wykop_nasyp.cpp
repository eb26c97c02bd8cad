#include "pelago/surfaces/wykop_nasyp.h"

#include <memory>
#include <string>
#include <vector>

#include "common/geometry/kawalki.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

plat::Canvas* B() { return Ekran().bitmapa; }

TPunktXYZ W(const TPunkt2Z& p) { return {p.X, p.Y, p.ZP}; }

plat::Point E(double x, double y) { return EkranXY(x, y); }

// The level grids of the boundary-edge test, built on the first question of a pass.
struct Siatki {
  std::unique_ptr<TSiatkaTrojkatow> teren, proj;
};
Siatki siatki;

bool Spod(const TZbiorNMT& z, std::unique_ptr<TSiatkaTrojkatow>& s, double x, double y, double& rz) {
  if (!s) s = std::make_unique<TSiatkaTrojkatow>(z);
  const int32_t t = s->PierwszyTrojkat(x, y);
  if (t < 0) return false;
  rz = (&z == &TEREN ? RzednaTrojkataTEREN(t, x, y) : RzednaTrojkataPROJ(t, x, y)) -
       z.Trojkaty[static_cast<size_t>(t)].Typ.Wartosc;
  return true;
}

// The edge test: true when the edge bounds the area (the neighbour across it is not in cut
// for `wykop`, not in fill otherwise).
bool Krawedz(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry, bool wykop) {
  if (!TestKrawedziTroj2Z) return false;
  const double d = Funkcje.IloczynWektorowy(a.X, a.Y, b.X, b.Y, rx, ry) >= 0 ? -0.01 : 0.02;
  const TPunktXY p = Funkcje.PunktNaOdcinkuXY(a.X, a.Y, b.X, b.Y, 0.1, d);
  double zp = 0, zt = 0;
  if (!Spod(WspP, siatki.proj, p.X, p.Y, zp)) return true;
  if (!Spod(TEREN, siatki.teren, p.X, p.Y, zt)) return true;
  return wykop ? zt < zp : zt > zp;
}

// The outline segments of calculation triangles [od, do_) in their order.
void LiniePrzedzialu(bool wykop, int64_t od, int64_t do_, std::vector<TOdcinek3D>& wynik) {
  auto dodaj = [&wynik](const TPunktXYZ& a, const TPunktXYZ& b) {
    wynik.push_back({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
  };
  auto kraw = [&](const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
    if (Krawedz(a, b, rx, ry, wykop)) dodaj(a, b);
  };
  for (int64_t i = od; i < do_; ++i) {
    const TTroj2Z& t = Troj2Z[static_cast<int32_t>(i)];
    const int n = t.IloscNasyp, w = t.IloscWykop;
    const TPunktXYZ v1 = W(t.P[0]), v2 = W(t.P[1]), v3 = W(t.P[2]);
    // Our kind's count and the other kind's; vertex 1 holds the single vertex of a split
    // triangle (the volume step's order).
    const int ja = wykop ? w : n, inny = wykop ? n : w;
    if (ja == 3) {
      kraw(v1, v2, v3.X, v3.Y);
      kraw(v2, v3, v1.X, v1.Y);
      kraw(v1, v3, v2.X, v2.Y);
    } else if (n == 1 && w == 1) {
      dodaj(PunktZerowyTroj2Z(t, 2), v3);
    } else if (!wykop && ((n == 0 && w == 1) || (n == 1 && w == 0))) {
      dodaj(v2, v3);
    } else if ((ja == 1 && inny == 2) || (ja == 2 && inny == 1)) {
      const TPunktXYZ z12 = PunktZerowyTroj2Z(t, 2), z13 = PunktZerowyTroj2Z(t, 3);
      dodaj(z12, z13);
      if (ja == 1) {
        // Our part is the triangle at vertex 1.
        kraw(z12, v1, z13.X, z13.Y);
        kraw(z13, v1, z12.X, z12.Y);
      } else {
        // Our part is the quadrilateral beyond the zero line.
        kraw(z12, v2, z13.X, z13.Y);
        kraw(z13, v3, z12.X, z12.Y);
        kraw(v2, v3, wykop ? z12.X : z13.X, wykop ? z12.Y : z13.Y);
      }
    }
  }
}

// The level grids of the edge test, built once for the passes that follow.
void ZbudujSiatki() {
  siatki = Siatki{};
  if (TestKrawedziTroj2Z && Troj2Z.Ilosc > 0) {
    siatki.teren = std::make_unique<TSiatkaTrojkatow>(TEREN);
    siatki.proj = std::make_unique<TSiatkaTrojkatow>(WspP);
  }
}

// One pass over the calculation triangles in ordered pieces on worker threads; the level grids
// are only read by the pieces.
void LinieZSiatkami(bool wykop) {
  TLista<TOdcinek3D>& cel = wykop ? LinieWykopu : LinieNasypu;
  const int32_t kawalki = geo::IloscKawalkow(Troj2Z.Ilosc, 50000);
  std::vector<std::vector<TOdcinek3D>> czesci(static_cast<size_t>(kawalki));
  geo::WKawalkach(Troj2Z.Ilosc, kawalki, [&](int32_t k, int64_t od, int64_t do_) {
    LiniePrzedzialu(wykop, od, do_, czesci[static_cast<size_t>(k)]);
  });
  cel.Dane.resize(static_cast<size_t>(cel.Ilosc));
  for (const std::vector<TOdcinek3D>& c : czesci) cel.Dane.insert(cel.Dane.end(), c.begin(), c.end());
  cel.Ilosc = static_cast<int32_t>(cel.Dane.size());
}

void Linie(bool wykop) {
  ZbudujSiatki();
  LinieZSiatkami(wykop);
  siatki = Siatki{};
}

void Pioro(plat::TColor k, plat::PenStyle s) {
  if (!B()) return;
  B()->pen.color = k;
  B()->pen.style = s;
}

int32_t KolorWarstwy(const char* nazwa) {
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) return w.Kolor;
  return 7;
}

}  // namespace

void DodajLinieWykop(const TPunktXYZ& a, const TPunktXYZ& b) {
  LinieWykopu.Dodaj({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
}

void DodajLinieNasyp(const TPunktXYZ& a, const TPunktXYZ& b) {
  LinieNasypu.Dodaj({a.X, a.Y, a.Z, b.X, b.Y, b.Z});
}

void DodajKrawedzWykop(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
  if (Krawedz(a, b, rx, ry, true)) DodajLinieWykop(a, b);
}

void DodajKrawedzNasyp(const TPunktXYZ& a, const TPunktXYZ& b, double rx, double ry) {
  if (Krawedz(a, b, rx, ry, false)) DodajLinieNasyp(a, b);
}

// Cut lines: (fill, cut) = (2, 1) and (1, 2) the zero line and the edges of the cut part,
// (1, 1) the zero line, (any, 3) the three edges after the test.
void ObliczLinieWykop() { Linie(true); }
void ObliczLinieNasyp() { Linie(false); }
void ObliczLinieWykopNasyp() {
  ZbudujSiatki();
  LinieZSiatkami(true);
  LinieZSiatkami(false);
  siatki = Siatki{};
}

void PokazPostepTroj2Z(float ulamek) {
  plat::Canvas* c = B();
  if (!c) return;
  int32_t& od = NarysowaneTroj2Z();
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Dot);
  for (int32_t i = od; i < Troj2Z.Ilosc; ++i) {
    const TTroj2Z& t = Troj2Z[i];
    const plat::Point p[4] = {E(t.P[0].X, t.P[0].Y), E(t.P[1].X, t.P[1].Y), E(t.P[2].X, t.P[2].Y),
                              E(t.P[0].X, t.P[0].Y)};
    c->Polyline(p);
  }
  od = Troj2Z.Ilosc;
  Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
  c->brush.color = 13816530;
  c->brush.style = plat::BrushStyle::Solid;
  c->font.height = 15;
  const int32_t w = c->TextWidth("Generowanie trojkatów  - Proszę czekać!");
  c->Rectangle(5, 5, w + 20, 70);
  c->font.color = plat::RGB(255, 0, 0);
  c->TextOut(10, 10, "Generowanie trójkątów - Proszę czekać!");
  c->TextOut(10, 30, "Procent zaawansowania - " + txt::FormatFloat("##0.0", ulamek * 100.0) + "%");
  c->TextOut(10, 50, "Trójkątów:= " + txt::IntToStr(Troj2Z.Ilosc));
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

void RysujWykopNasyp(bool nasyp, bool wykop) {
  plat::Canvas* c = B();
  auto wielokat = [&](std::initializer_list<TPunktXYZ> pkt) {
    if (!c) return;
    std::vector<plat::Point> p;
    for (const TPunktXYZ& q : pkt) p.push_back(E(q.X, q.Y));
    c->Polygon(p);
  };
  auto legenda = [](const std::string& t, plat::TColor k) {
    if (OknoGlowne().PiszLegende) OknoGlowne().PiszLegende(t, plat::BrushStyle::DiagCross, k);
  };
  if (c) {
    c->pen.style = plat::PenStyle::Clear;
    c->brush.style = plat::BrushStyle::DiagCross;
  }
  for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
    const bool jestNasyp = rodzaj == 0;
    if (jestNasyp ? !nasyp : !wykop) continue;
    const plat::TColor kolor = jestNasyp ? wlP.Kolor1 : wlP.Kolor2;
    if (c) {
      c->pen.color = kolor;
      c->brush.color = kolor;
      c->brush.style = plat::BrushStyle::DiagCross;
    }
    for (const TTroj2Z& t : Troj2Z) {
      if (t.TypT.Litera == 'N') continue;
      const int n = t.IloscNasyp, w = t.IloscWykop;
      const TPunktXYZ v1 = W(t.P[0]), v2 = W(t.P[1]), v3 = W(t.P[2]);
      const int ja = jestNasyp ? n : w, inny = jestNasyp ? w : n;
      if (ja >= 1 && inny == 0) {
        wielokat({v1, v2, v3});
      } else if (ja == 1 && inny == 2) {
        wielokat({v1, PunktZerowyTroj2Z(t, 2), PunktZerowyTroj2Z(t, 3)});
      } else if (ja == 2 && inny == 1) {
        wielokat({v2, PunktZerowyTroj2Z(t, 2), PunktZerowyTroj2Z(t, 3), v3});
      } else if (ja == 1 && inny == 1) {
        wielokat({jestNasyp ? v1 : v2, PunktZerowyTroj2Z(t, 2), v3});
      }
    }
    if (jestNasyp)
      legenda("NASYP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjNasyp) + "m3.  (A = " +
                  Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleNasyp) + "m2.)",
              kolor);
    else
      legenda("WYKOP   V = " + Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.ObjWykop) + "m3  (A = " +
                  Funkcje.LiczbaNaTekstZwiezle(SumyTroj2Z.PoleWykop) + "m2.)",
              kolor);
  }
  if (c) c->pen.style = plat::PenStyle::Solid;
}

void RysujTroj2ZLinie() {
  const std::string poprzednia = DXFWarstwa;
  const int32_t poprzedniKolor = DXFKolor;
  if (wlP.Przelaczniki[4]) {
    DXFWarstwa = WarstwyTERENY.PrefiksOBL + "wykop";
    DXFKolor = KolorWarstwy("wykop");
    Pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
    for (const TOdcinek3D& o : LinieWykopu) Linia(o.X1, o.Y1, o.X2, o.Y2);
  }
  if (wlP.Przelaczniki[3]) {
    DXFWarstwa = WarstwyTERENY.PrefiksOBL + "nasyp";
    DXFKolor = KolorWarstwy("nasyp");
    Pioro(plat::RGB(255, 255, 0), plat::PenStyle::Solid);
    for (const TOdcinek3D& o : LinieNasypu) Linia(o.X1, o.Y1, o.X2, o.Y2);
  }
  DXFWarstwa = poprzednia;
  DXFKolor = poprzedniKolor;
}

void RysujWarstweObliczen() {
  RysujWykopNasyp(wlP.Przelaczniki[3] != 0, wlP.Przelaczniki[4] != 0);
  RysujTroj2ZLinie();
}

}  // namespace pelago
