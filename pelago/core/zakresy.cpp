/*
 * Computes the bounding boxes of the ground, the design and the underlay map, joins them into the
 * box of the drawing, and moves the stored plan coordinates towards the origin. It works directly
 * on the global lists and records of zmienne. ObliczZakresRysunku refreshes the partial boxes
 * first and then combines those that have data. PrzesunUkladWspolrzednych turns the centre of that
 * result into steps of 10000 and hands them to PrzesunDane, which changes the shift by the
 * opposite amount, so internal plus shift stays the same. Levels are never moved.
 */
#include "pelago/core/zakresy.h"

#include <algorithm>
#include <cmath>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// A box that grows point by point from its first point.
struct Pudlo {
  TZakres z;
  // While this is false, z holds no measured point and must not be copied out as a result.
  bool jest = false;
  void Dodaj(double x, double y, double zz) {
    if (!jest) {
      // The first point becomes both maximum and minimum, so the origin does not slip into the
      // box: a first point at (500, 700) gives a box of zero size there, not one reaching back to
      // 0.
      z = TZakres{x, y, x, y, zz, zz};
      jest = true;
      return;
    }
    z.Xmax = std::max(z.Xmax, x);
    z.Ymax = std::max(z.Ymax, y);
    z.Xmin = std::min(z.Xmin, x);
    z.Ymin = std::min(z.Ymin, y);
    z.Zmax = std::max(z.Zmax, zz);
    z.Zmin = std::min(z.Zmin, zz);
  }
  void Dodaj(const TPunktXYZ& p) { Dodaj(p.X, p.Y, p.Z); }
};

bool SaGeneratory() {
  return GenSiatki.Ilosc > 0 || GenLuki.Ilosc > 0 || GenLinie.Ilosc > 0 || GenCentra.Ilosc > 0;
}

// Together with SaRonda this is true in the same cases in which ZakresPROJ finds a starting point.
// Keep the two in step when adding a kind of data, or ObliczZakresRysunku could use a ZakresProj
// left from an earlier call.
bool SaDaneProj() { return PktDom.Ilosc > 0 || PktWsp.Ilosc > 0 || WspP.IloscPunktow > 0 || SaGeneratory(); }

// Only the first entry of RondaW is tested, because ZakresPROJ starts from its Zalomy[0], which
// needs iZ of at least 1.
bool SaRonda() { return Ronda.Ilosc > 0 || (RondaW.Ilosc > 0 && RondaW[0].iZ > 0); }

// What a roundabout covers on the plan, from its typed values only (the derived points may not
// be computed yet): the outer circle or the ring's vertices, widened on every side by its
// longest arm with the arm's half width and corner radius.
void DodajRondo(Pudlo& s, const TRondo& r, double z) {
  // The arms start at the outer radius, so their length is added to Rz. With Rz 15 and an arm of L
  // 30, Szer 7, Rl 10 and Rp 8, ramie is 30 + 3.5 + 10 = 43.5 and the box reaches 58.5 from the
  // centre on each side.
  double zasieg = std::max({r.Rz, r.Rw, r.Ro, 0.0f});
  for (int32_t i = 0; i < std::clamp(r.iWW, 0, 5); ++i) {
    const size_t k = static_cast<size_t>(i);
    const double ramie = std::max(r.L[k], 0.0f) + std::max(r.Szer[k], 0.0f) / 2 + std::max({r.Rl[k], r.Rp[k], 0.0f});
    // An arm with a NaN or infinite value is skipped alone, so the rest of the roundabout still
    // counts.
    if (std::isfinite(ramie)) zasieg = std::max(zasieg, std::max(r.Rz, 0.0f) + ramie);
  }
  if (!std::isfinite(zasieg)) return;
  s.Dodaj(r.SrodekX - zasieg, r.SrodekY - zasieg, z);
  s.Dodaj(r.SrodekX + zasieg, r.SrodekY + zasieg, z);
}

// Here the arms are measured from the ring's vertices, so the reach is the larger of ring width
// and longest arm, not their sum. With SzerJezdni 6, SzerOpaski 1 and an arm giving 31, each
// vertex is widened by 31, not 38.
void DodajRondo(Pudlo& s, const TRondoW& r, double z) {
  double ramie = std::max(r.SzerJezdni, 0.0f) + std::max(r.SzerOpaski, 0.0f);
  for (int32_t i = 0; i < std::clamp(r.iWW, 0, 5); ++i) {
    const size_t k = static_cast<size_t>(i);
    const double a = std::max(r.L[k], 0.0f) + std::max(r.Szer[k], 0.0f) / 2 + std::max({r.Rl[k], r.Rp[k], 0.0f});
    if (std::isfinite(a)) ramie = std::max(ramie, a);
  }
  if (!std::isfinite(ramie)) return;
  // The clamp bounds the index whatever count is stored; with iZ at 0 or below nothing is added.
  for (int32_t i = 0; i < std::clamp(r.iZ, 0, 8); ++i) {
    const TZalomRondaW& w = r.Zalomy[static_cast<size_t>(i)];
    s.Dodaj(w.PlanX - ramie, w.PlanY - ramie, z);
    s.Dodaj(w.PlanX + ramie, w.PlanY + ramie, z);
  }
}

TZakres ZakresTrasy() {
  const TDaneUstawieniaTrasy& t = DaneUstawieniaTrasy;
  return Funkcje.ZakresBezPoziomow(t.Xmax, t.Ymax, t.Xmin, t.Ymin);
}

// The references bind only to double members, so passing a float coordinate does not compile
// instead of moving a temporary copy.
void Przesun(double& x, double& y, double dx, double dy) {
  x += dx;
  y += dy;
}
void Przesun(TPunktXYZ& p, double dx, double dy) { Przesun(p.X, p.Y, dx, dy); }
void Przesun(TZakres& z, double dx, double dy) {
  z.Xmax += dx;
  z.Xmin += dx;
  z.Ymax += dy;
  z.Ymin += dy;
}

void PrzesunZbior(TZbiorNMT& s, double dx, double dy) {
  for (TPunktNMT& p : s.Punkty) Przesun(p.X, p.Y, dx, dy);
  // the lines' ends and the triangles' corners follow their points; those kept apart move
  // with them (also where they differ from the points)
  for (TKonceNMT& k : s.KonceWlasne) {
    Przesun(k.XA, k.YA, dx, dy);
    Przesun(k.XB, k.YB, dx, dy);
  }
  for (TRogiNMT& r : s.RogiWlasne) {
    Przesun(r.X1, r.Y1, dx, dy);
    Przesun(r.X2, r.Y2, dx, dy);
    Przesun(r.X3, r.Y3, dx, dy);
  }
}

void PrzesunOdcinki(TLista<TOdcinek3D>& l, double dx, double dy) {
  for (TOdcinek3D& o : l) {
    Przesun(o.X1, o.Y1, dx, dy);
    Przesun(o.X2, o.Y2, dx, dy);
  }
}

// The lists derived in internal coordinates, moved with the data so that none stays in the
// old frame; the route itself is recomputed from its global vertices at the next redraw.
void PrzesunPochodne(double dx, double dy) {
  for (TPunktDomiar& p : PktDom) Przesun(p.X, p.Y, dx, dy);
  for (TZalomTrasy& z : ZalomyTrasy) Przesun(z.X, z.Y, dx, dy);
  for (TPikTrasy& p : PikiTrasy) Przesun(p.X, p.Y, dx, dy);
  for (TPikTrasy& p : PikiTrasyRob) Przesun(p.X, p.Y, dx, dy);
  // The loop runs over addresses because a braced list of the vectors themselves would hold
  // copies, and the move would be lost.
  for (auto* kr : {&KrawedzL, &KrawedzP}) {
    for (TKrawedzZalomu& k : *kr) {
      Przesun(k.X, k.Y, dx, dy);
      Przesun(k.PunktWej.X, k.PunktWej.Y, dx, dy);
      Przesun(k.PunktWyj.X, k.PunktWyj.Y, dx, dy);
      for (TPunktXY* p : {&k.Luk.PunktPLK, &k.Luk.PunktKLK, &k.Luk.PunktSLK}) {
        Przesun(p->X, p->Y, dx, dy);
      }
      Przesun(k.Luk.XS, k.Luk.YS, dx, dy);
    }
  }
  for (TOdcinekKrawedzi& o : OdcinkiKrawedzi) {
    Przesun(o.X1, o.Y1, dx, dy);
    Przesun(o.X2, o.Y2, dx, dy);
  }
  for (TLukKrawedzi& l : LukiKrawedzi) Przesun(l.XS, l.YS, dx, dy);
  for (TElementTrasyPom& e : TrasaPom) Przesun(e.X, e.Y, dx, dy);
  PrzesunOdcinki(GranicaRobot, dx, dy);
  for (TPasSkarpy& s : PasySkarp) {
    for (TPunktXYZ& p : s.P) Przesun(p, dx, dy);
  }
  for (TTroj2Z& t : Troj2Z) {
    for (TPunkt2Z& p : t.P) Przesun(p.X, p.Y, dx, dy);
  }
  PrzesunOdcinki(LinieWykopu, dx, dy);
  PrzesunOdcinki(LinieNasypu, dx, dy);
  for (TOdcinekWarstwicy& w : Warstwice) {
    Przesun(w.X1, w.Y1, dx, dy);
    Przesun(w.X2, w.Y2, dx, dy);
  }
  PrzesunOdcinki(RondaWKrawedzie, dx, dy);
  for (TOpisRzednej& o : RondaWOpisy) Przesun(o.X, o.Y, dx, dy);
  TDaneUstawieniaTrasy& t = DaneUstawieniaTrasy;
  // These two records are not TZakres, so their plan limits are moved field by field; the level
  // limits of ZakresTroj2Z stay.
  t.Xmax += dx;
  t.Xmin += dx;
  t.Ymax += dy;
  t.Ymin += dy;
  ZakresTroj2Z.Xmax += dx;
  ZakresTroj2Z.Xmin += dx;
  ZakresTroj2Z.Ymax += dy;
  ZakresTroj2Z.Ymin += dy;
  Przesun(ZakresTerenu, dx, dy);
  Przesun(ZakresProj, dx, dy);
  Przesun(ZakresRysunku, dx, dy);
  Przesun(ZakresMapyR, dx, dy);
  // ZalomyTrasy had only X and Y of its vertices moved, not its arc centres and main points, so
  // the route has to be computed again.
  t.TrasaAktualna = 0;
}

// Whole steps of 10000 that bring c within 9999 of 0 (the while loops of the rule, counted).
double Krok10000(double c) {
  // An infinite centre would otherwise give an infinite step and ruin the coordinates; 0 means no
  // move.
  if (!std::isfinite(c)) return 0.0;
  double d = 0.0;
  if (c > 9999) {
    // For c = 25000, k = ceil(15001 / 10000) = 2, which leaves c = 5000 and returns d = -20000.
    // For c = 9999.5, k is 1 and c ends at -0.5.
    const double k = std::ceil((c - 9999) / 10000.0);
    c -= k * 10000.0;
    d -= k * 10000.0;
    // Catches a remainder that rounding in the division left just above the limit; normally it
    // does not run.
    while (c > 9999) {
      c -= 10000.0;
      d -= 10000.0;
    }
  } else if (c < -9999) {
    const double k = std::ceil((-9999 - c) / 10000.0);
    c += k * 10000.0;
    d += k * 10000.0;
    while (c < -9999) {
      c += 10000.0;
      d += 10000.0;
    }
  }
  return d;
}

}  // namespace

void ZakresTEREN() {
  Pudlo b;
  for (const TPunktNMT& p : std::as_const(TEREN).Punkty) b.Dodaj(p.X, p.Y, p.Z);
  if (b.jest) ZakresTerenu = b.z;
}

void ZakresPROJ() {
  // The box starts at one point of the last present kind in the order grids, line bands,
  // centres, arc bands, first-kind roundabouts, second-kind roundabouts, PktWsp, PktDom, WspP
  // points, and grows from there; roundabouts give nothing else.
  Pudlo s;
  const bool rondoW =
      RondaW.Ilosc > 0 && RondaW[0].iZ > 0;
  // The tests run in the reverse of that order, so the first match is the last present kind. The
  // choice matters for levels: a roundabout starts them at 0, the other kinds at the level of
  // their own point.
  if (WspP.IloscPunktow > 0) {
    s.Dodaj(std::as_const(WspP).Punkty[0].X, std::as_const(WspP).Punkty[0].Y, std::as_const(WspP).Punkty[0].Z);
  } else if (PktDom.Ilosc > 0) {
    s.Dodaj(PktDom[0].X, PktDom[0].Y, PktDom[0].Z);
  } else if (PktWsp.Ilosc > 0) {
    s.Dodaj(PktWsp[0].X, PktWsp[0].Y, PktWsp[0].Z);
  } else if (rondoW) {
    s.Dodaj(RondaW[0].Zalomy[0].PlanX, RondaW[0].Zalomy[0].PlanY, 0.0);
  } else if (Ronda.Ilosc > 0) {
    s.Dodaj(Ronda[0].SrodekX, Ronda[0].SrodekY, 0.0);
  } else if (GenLuki.Ilosc > 0) {
    s.Dodaj(GenLuki[0].Punkty[0]);
  } else if (GenCentra.Ilosc > 0) {
    s.Dodaj(GenCentra[0].Punkty[1]);
  } else if (GenLinie.Ilosc > 0) {
    s.Dodaj(GenLinie[0].Punkty[1]);
  } else if (GenSiatki.Ilosc > 0) {
    s.Dodaj(GenSiatki[0].Narozniki[0]);
  } else {
    return;
  }
  for (const TPunktNMT& p : std::as_const(WspP).Punkty) s.Dodaj(p.X, p.Y, p.Z);
  for (const TPunktPROJ& p : PktWsp) s.Dodaj(p.X, p.Y, p.Z);
  for (const TPunktDomiar& p : PktDom) s.Dodaj(p.X, p.Y, p.Z);
  // From here on the current Zmin is passed as the level, so these objects widen the plan only.
  // With WspP levels from 100 to 120, a grid corner at 50 leaves Zmin at 100.
  for (const TGenSiatka& g : GenSiatki) {
    for (const TPunktXYZ& p : g.Narozniki) s.Dodaj(p.X, p.Y, s.z.Zmin);
  }
  for (const TGenLinia& g : GenLinie) {
    s.Dodaj(g.Punkty[1].X, g.Punkty[1].Y, s.z.Zmin);
    s.Dodaj(g.Punkty[2].X, g.Punkty[2].Y, s.z.Zmin);
  }
  for (const TGenCentrum& g : GenCentra) {
    for (size_t i = 1; i < g.Punkty.size(); ++i) s.Dodaj(g.Punkty[i].X, g.Punkty[i].Y, s.z.Zmin);
  }
  for (const TGenLuk& g : GenLuki) {
    for (const TPunktXYZ& p : g.Punkty) s.Dodaj(p.X, p.Y, s.z.Zmin);
  }
  // the roundabouts whole, so that "Wszystko" frames them
  for (const TRondo& r : Ronda) DodajRondo(s, r, s.z.Zmin);
  for (const TRondoW& r : RondaW) DodajRondo(s, r, s.z.Zmin);
  ZakresProj = s.z;
}

void ZakresMapy() {
  Pudlo b;
  for (const TMapaLinia& l : MapaLinie) {
    b.Dodaj(l.X1, l.Y1, 0.0);
    b.Dodaj(l.X2, l.Y2, 0.0);
  }
  // Only the centre counts, so an arc may extend beyond the box by up to its radius.
  for (const TMapaLuk& l : MapaLuki) b.Dodaj(l.XS, l.YS, 0.0);
  if (b.jest) ZakresMapyR = Funkcje.ZakresBezPoziomow(b.z.Xmax, b.z.Ymax, b.z.Xmin, b.z.Ymin);
}

void ObliczZakresRysunku(bool wszystko) {
  // 1.
  ZakresPROJ();
  ZakresTEREN();
  ZakresMapy();
  const bool teren = (wszystko || wlpro.rTEREN) && TEREN.IloscPunktow > 0;
  const bool proj = (wszystko || wlpro.rPROJ) && (SaDaneProj() || SaRonda());
  const bool trasa = (wszystko || wlpro.rTrasa) && DaneUstawieniaTrasy.TrasaPoprawna;
  // 2.
  TZakres z = ZakresRysunku;
  // The sum starts from the box of a kind that is present, since starting from an empty one could
  // pull in the origin. With no kind present, the previous ZakresRysunku remains.
  if (!MapaLinie.empty() || !MapaLuki.empty()) {
    z = Funkcje.ZakresBezPoziomow(ZakresMapyR.Xmax, ZakresMapyR.Ymax, ZakresMapyR.Xmin,
                                  ZakresMapyR.Ymin);
  } else if (trasa) {
    z = ZakresTrasy();
  } else if (proj) {
    z = ZakresProj;
  } else if (teren) {
    z = ZakresTerenu;
  }
  // 3. - 5.
  if (teren) z = Funkcje.ZakresSuma(z, ZakresTerenu);
  if ((wszystko || wlpro.rPROJ) && (WspP.IloscPunktow > 0 || SaGeneratory() || SaRonda())) {
    z = Funkcje.ZakresSuma(z, ZakresProj);
  }
  if (trasa) z = Funkcje.ZakresSuma(z, ZakresTrasy());
  // 6.
  if (z.Xmax - z.Xmin < 0.1 || z.Ymax - z.Ymin < 0.1) {
    const double cx = (z.Xmax + z.Xmin) / 2, cy = (z.Ymax + z.Ymin) / 2;
    z.Xmax = cx + 105;
    z.Xmin = cx - 5;
    z.Ymax = cy + 105;
    z.Ymin = cy - 5;
  }
  ZakresRysunku = z;
}

void PrzesunDane(double dx, double dy) {
  for (TZbiorNMT* s : {&TEREN, &WspP, &WspW, &NMT}) PrzesunZbior(*s, dx, dy);
  for (TPunktPROJ& p : PktWsp) Przesun(p.X, p.Y, dx, dy);
  Przesun(wlpro.BazaA.X, wlpro.BazaA.Y, dx, dy);
  Przesun(wlpro.BazaB.X, wlpro.BazaB.Y, dx, dy);
  // The line's equation depends on position, so it is derived again from the two moved points.
  wlpro.BazaProsta = Funkcje.ProstaKierunkowa(wlpro.BazaA.X, wlpro.BazaA.Y, wlpro.BazaB.X,
                                              wlpro.BazaB.Y);
  for (TGenSiatka& g : GenSiatki) {
    for (TPunktXYZ& p : g.Narozniki) Przesun(p, dx, dy);
  }
  for (TGenLinia& g : GenLinie) {
    for (size_t i = 1; i <= 6; ++i) Przesun(g.Punkty[i], dx, dy);
  }
  for (TGenLuk& g : GenLuki) {
    for (TPunktXYZ& p : g.Punkty) Przesun(p, dx, dy);
  }
  for (TGenCentrum& g : GenCentra) {
    for (TPunktXYZ& p : g.Punkty) Przesun(p, dx, dy);
  }
  for (TGenTrojkat& g : GenTrojkaty) {
    for (TPunktXYZ& p : g.Wierzcholki) Przesun(p, dx, dy);
  }
  for (TRondo& r : Ronda) {
    // the centre and the derived points, so the roundabout needs no recomputation
    Przesun(r.SrodekX, r.SrodekY, dx, dy);
    for (auto* t : {&r.OsPierscien, &r.OsKoniec, &r.KrawL, &r.KrawP, &r.KoniecL, &r.KoniecP})
      for (TPunktXY2& p : *t) Przesun(p.X, p.Y, dx, dy);
    for (auto* t : {&r.LukP, &r.LukL})
      for (TLukWlotu& l : *t) {
        Przesun(l.Sx, l.Sy, dx, dy);
        Przesun(l.P0.X, l.P0.Y, dx, dy);
        Przesun(l.P1.X, l.P1.Y, dx, dy);
      }
  }
  for (TRondoW& r : RondaW) {
    // Moves only the vertices in use, and a negative iZ counts as 0; cast directly to size_t it
    // would become a huge number and let the whole vector through.
    const size_t n = std::min(r.Zalomy.size(), static_cast<size_t>(std::max(r.iZ, 0)));
    for (size_t i = 0; i < n; ++i) Przesun(r.Zalomy[i].PlanX, r.Zalomy[i].PlanY, dx, dy);
  }
  for (TFunkcjaKsztaltuCentralna& f : FunkcjeCentralne) Przesun(f.X, f.Y, dx, dy);
  for (TFunkcjaKsztaltuLiniowa& f : FunkcjeLiniowe) Przesun(f.X, f.Y, dx, dy);
  for (TMapaLinia& l : MapaLinie) {
    Przesun(l.X1, l.Y1, dx, dy);
    Przesun(l.X2, l.Y2, dx, dy);
  }
  for (TMapaLuk& l : MapaLuki) Przesun(l.XS, l.YS, dx, dy);
  TDaneUstawieniaTrasy& t = DaneUstawieniaTrasy;
  // An internal X of 25000 with shift 0 and dx = -20000 becomes 5000 with shift 20000, still 25000
  // globally. The three pairs must stay equal, as different code reads each.
  t.PrzesX1 -= dx;
  t.PrzesY1 -= dy;
  t.PrzesX2 -= dx;
  t.PrzesY2 -= dy;
  t.PrzesX3 -= dx;
  t.PrzesY3 -= dy;
  // A zero move skips this step because it would clear TrasaAktualna and force a needless route
  // computation.
  if (dx != 0.0 || dy != 0.0) PrzesunPochodne(dx, dy);
}

void PrzesunUkladWspolrzednych(std::string& komunikat) {
  // 1.
  ObliczZakresRysunku(true);
  // 2.
  const bool nic = TEREN.IloscPunktow == 0 && WspP.IloscPunktow == 0 &&
                   !DaneUstawieniaTrasy.TrasaPoprawna && MapaLinie.size() <= 1 &&
                   MapaLuki.size() <= 1 && PktDom.Ilosc == 0 && PktWsp.Ilosc == 0 &&
                   !SaGeneratory();
  if (nic) {
    komunikat = "Brak danych do przesuwania";
    return;
  }
  // 3. - 4.
  const double cx = (ZakresRysunku.Xmax + ZakresRysunku.Xmin) / 2;
  const double cy = (ZakresRysunku.Ymax + ZakresRysunku.Ymin) / 2;
  const double dx = Krok10000(cx);
  const double dy = Krok10000(cy);
  // 5.
  PrzesunDane(dx, dy);
  // 6.
  komunikat = "Wektor przesunięcia dx=" + Funkcje.LiczbaNaTekstZwiezle(dx) +
              "  dy=" + Funkcje.LiczbaNaTekstZwiezle(dy);
}

}  // namespace pelago
