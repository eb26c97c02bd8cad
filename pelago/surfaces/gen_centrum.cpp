// Centre nodes (TfGCen): a fan of design surface between an edge (an arc about P0 or the straight
// P1-P2) and the node point P3; the list operations, the node layout with its triangles and PROJ
// points, and the centre list's part of the common edit interface.
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_pomoc.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"
#include "pelago/surfaces/proj.h"

namespace pelago::gcen {

namespace {

// One full turn in radians to nine decimals, which is finer than the float32 angles it is added
// to.
constexpr double k2Pi = 6.283185308;

// Chooses the kind of edge everywhere below. Nonzero means an arc about Punkty[0] with R, A1 and
// A2; zero means the straight edge, for which those three values are not read.
bool Luk(const TGenCentrum& g) { return g.Przelacznik != 0; }
double R(const TGenCentrum& g) { return g.Wartosc2; }
double A1(const TGenCentrum& g) { return g.Para[0]; }
double A2(const TGenCentrum& g) { return g.Para[1]; }

// Passed to NazwaUnikalna as its test, so a new node's name is checked against the nodes already
// in the list.
bool NazwaZajeta(const std::string& n) {
  for (const TGenCentrum& g : GenCentra)
    if (g.Nazwa == n) return true;
  return false;
}

// alfa2 below alfa1 goes one turn up, held as float32
void PoprawKaty(TGenCentrum& g) {
  // Wezly steps evenly from the first angle to the second, so the second must not be the smaller.
  // With 5.5 and 0.5 the second becomes about 6.7832 and the arc passes through the zero direction
  // instead of running back over the long way. Equal angles stay equal.
  if (g.Para[1] < g.Para[0]) g.Para[1] = static_cast<float>(static_cast<float>(g.Para[1]) + k2Pi);
}

// The node as the model file holds it: points to the file's four decimals (with the model
// offset), the value and the radius to two, the angles as float32 of eight decimals; a saved
// and reopened node is then this one, and so are the triangles laid from it.
void JakWPliku(TGenCentrum& g) {
  // The offset goes on before the rounding and comes off after it, because the file's decimals are
  // those of the shifted coordinate. Rounding p.X alone could end on a different last digit. Z has
  // no offset.
  const double ox = DaneUstawieniaTrasy.PrzesX2, oy = DaneUstawieniaTrasy.PrzesY2;
  constexpr const char* kMaska = "############0.00##";
  for (TPunktXYZ& p : g.Punkty) {
    p.X = WartoscMaski(kMaska, p.X + ox) - ox;
    p.Y = WartoscMaski(kMaska, p.Y + oy) - oy;
    p.Z = WartoscMaski(kMaska, p.Z);
  }
  g.Wartosc = static_cast<float>(WartoscR2(g.Wartosc));
  g.Wartosc2 = WartoscR2(g.Wartosc2);
  for (double& a : g.Para) a = KatFloatPliku(a);
}

// Takes the point at distance R from P0 along +X and turns it about P0 by the angle. The edge
// ends, the nodes and the middle snap all come from here, so they lie on the same arc.
TPunktXY PunktLuku(const TGenCentrum& g, double kat) {
  const TPunktXYZ& p0 = g.Punkty[0];
  return Funkcje.ObrocPunkt(p0.X + R(g), p0.Y, p0.X, p0.Y, kat);
}

// The indexes of the selected records, last first: every add and delete invalidates the
// derived results, and the window's cancel clears the flags the loop still has to read.
std::vector<int32_t> Zaznaczone() {
  // Descending order also keeps the remaining indexes valid while deleting: with records 1 and 4
  // selected, erasing 4 first leaves 1 where it was.
  std::vector<int32_t> w;
  for (int32_t i = GenCentra.Ilosc - 1; i >= 0; --i)
    if (GenCentra[i].Zaznaczony) w.push_back(i);
  return w;
}

}  // namespace

// One shared working node, overwritten by every move and copy. A reference taken from here shows
// the last record handled, so don't keep it across those calls.
TGenCentrum& Edytowana() {
  static TGenCentrum g;
  return g;
}

// Brings the two pairs of edge points into agreement. For an arc, points 1 and 2 are computed from
// the centre, radius and angles, then copied to 4 and 5. For a straight edge, 4 and 5 are the
// source and 1 and 2 the result. Only X and Y are written, so the levels of points 1 and 2 must be
// set by the caller.
void ObliczGeometrie(TGenCentrum& g) {
  JakWPliku(g);  // the edge is computed from the typed values as the file gives them back
  auto& p = g.Punkty;
  if (Luk(g)) {
    const TPunktXY e1 = PunktLuku(g, A1(g));
    const TPunktXY e2 = PunktLuku(g, A2(g));
    p[1].X = e1.X;
    p[1].Y = e1.Y;
    p[2].X = e2.X;
    p[2].Y = e2.Y;
    p[4].X = p[1].X;
    p[4].Y = p[1].Y;
    p[5].X = p[2].X;
    p[5].Y = p[2].Y;
  } else {
    p[1].X = p[4].X;
    p[1].Y = p[4].Y;
    p[2].X = p[5].X;
    p[2].Y = p[5].Y;
  }
  PoprawKaty(g);
  // The computed ends and a raised angle carry more decimals than the file keeps, so the node is
  // rounded a second time.
  JakWPliku(g);
}

// Works on its own copy, so the caller's node keeps its name and unrounded values. The name is
// always made anew, which lets a copied node be passed in with the name of its source.
void DodajGCen(const TGenCentrum& g, TWynikWpisu& w) {
  TGenCentrum n = g;
  PoprawKaty(n);
  n.Nazwa = NazwaUnikalna(NazwaZCzasu(), NazwaZajeta);
  ObliczGeometrie(n);
  GenCentra.Dodaj(n);
  w.Ok = 1;
  w.Komunikat = "Dodano siatkę węzeł (centrum).";
  ZerowanieDanychNMT('P', "TfGCen.DodajGCen");
}

// The index is zero-based while the message counts from one. A bad index leaves Ok at its default
// and changes neither the list nor the derived results.
void UsunGCen(int32_t i, TWynikWpisu& w) {
  w = TWynikWpisu{};
  if (i < 0 || i >= GenCentra.Ilosc) {
    w.Komunikat = " Nie ma obiektu o numerze " + txt::IntToStr(i + 1) + " !";
    return;
  }
  GenCentra.Dane.erase(GenCentra.Dane.begin() + i);
  // Ilosc is held beside the vector and must follow each erase by hand, since the loops and range
  // tests here rely on it.
  --GenCentra.Ilosc;
  w.Ok = 1;
  ZerowanieDanychNMT('P', "TfGCen.UsunGCen");
}

void DodajWezelLiniaZWartosci(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
                              const std::array<TRzednaWpis, 3>& rzedne, TWynikWpisu& w) {
  // Writes into the shared edited node, so whatever is not set here, such as Typ, Ilosci and
  // Przelacznik2, is taken from it as it stands.
  TGenCentrum& g = EdGenCentrum;
  g.Punkty[4] = p1;
  g.Punkty[5] = p2;
  g.Punkty[3] = p3;
  // Only the levels are given here; ObliczGeometrie, called from DodajGCen, fills in X and Y from
  // points 4 and 5.
  g.Punkty[1].Z = p1.Z;
  g.Punkty[2].Z = p2.Z;
  g.Rzedne = rzedne;
  g.Para = {0.0, 0.0};
  g.Wartosc2 = 0;
  g.Przelacznik = 0;
  g.Grupa = "..";
  w = TWynikWpisu{};
  DodajGCen(g, w);
}

void DodajWezelLukZWartosci(const TPunktXYZ& p0, double z1, double z2, double r, double kat,
                            double kat2, const TPunktXYZ& p3,
                            const std::array<TRzednaWpis, 3>& rzedne, TWynikWpisu& w) {
  // The arc counterpart of DodajWezelLiniaZWartosci, on the same shared node. Points 4 and 5 need
  // no values, as they follow from the centre, radius and angles.
  TGenCentrum& g = EdGenCentrum;
  g.Punkty[0] = p0;
  g.Punkty[3] = p3;
  g.Punkty[1].Z = z1;
  g.Punkty[2].Z = z2;
  g.Rzedne = rzedne;
  g.Wartosc2 = static_cast<float>(r);
  g.Para = {static_cast<float>(kat), static_cast<float>(kat2)};
  g.Przelacznik = 1;
  g.Grupa = "..";
  w = TWynikWpisu{};
  DodajGCen(g, w);
}

// Returns one row per division point of the edge, each running from the edge to P3. Ilosci of 4
// and 3 give 5 rows of 4 points. A count below 1 gives an empty result, which both callers test
// for.
std::vector<std::vector<TPunktXYZ>> Wezly(const TGenCentrum& g, bool p3zFunkcji) {
  const int32_t ile = g.Ilosci[0], ile2 = g.Ilosci[1];
  std::vector<std::vector<TPunktXYZ>> w;
  if (ile < 1 || ile2 < 1) return w;
  const bool fk = g.Przelacznik2 != 0;
  const TPunktXYZ& p1 = g.Punkty[1];
  const TPunktXYZ& p2 = g.Punkty[2];
  const TPunktXYZ& p3 = g.Punkty[3];
  w.assign(static_cast<size_t>(ile + 1), std::vector<TPunktXYZ>(static_cast<size_t>(ile2 + 1)));
  for (int32_t i = 0; i <= ile; ++i) {
    TPunktXYZ e;
    if (Luk(g)) {
      // With angles 0 and 1.2 and four divisions the rows stand at 0, 0.3, 0.6, 0.9 and 1.2. The
      // level is interpolated over the same angle, so it changes evenly along the arc.
      const double kat = A1(g) + i * (A2(g) - A1(g)) / ile;
      const TPunktXY q = PunktLuku(g, kat);
      e = {q.X, q.Y, Funkcje.InterpolujLiniowo(A1(g), p1.Z, A2(g), p2.Z, kat)};
    } else {
      const TPunktXY q = Funkcje.PunktPodzialuOdcinka(i, ile, TOdcinek{p1.X, p1.Y, p2.X, p2.Y});
      e = {q.X, q.Y,
           Funkcje.InterpolujLiniowo(0.0, p1.Z, Funkcje.Odleglosc(p1.X, p1.Y, p2.X, p2.Y), p2.Z,
                                     Funkcje.Odleglosc(p1.X, p1.Y, q.X, q.Y))};
    }
    auto& wiersz = w[static_cast<size_t>(i)];
    wiersz[0] = e;
    const double l = Funkcje.Odleglosc(e.X, e.Y, p3.X, p3.Y);
    for (int32_t j = 1; j < ile2; ++j) {
      const TPunktXY q = Funkcje.PunktPodzialuOdcinka(j, ile2, TOdcinek{e.X, e.Y, p3.X, p3.Y});
      wiersz[static_cast<size_t>(j)] = {
          q.X, q.Y, Funkcje.InterpolujLiniowo(0.0, e.Z, l, p3.Z, Funkcje.Odleglosc(e.X, e.Y, q.X, q.Y))};
    }
    // P3 is assigned, not computed by division, so the last point of every row is exactly the
    // same.
    wiersz[static_cast<size_t>(ile2)] = p3;
    if (fk) {
      for (int32_t j = 0; j <= ile2; ++j) {
        // With p3zFunkcji false, P3 keeps its own level while the other nodes take theirs from the
        // shape functions. GenerujTrojkaty asks for this form, DodajPunktyPROJ for the other.
        if (j == ile2 && !p3zFunkcji) continue;
        TPunktXYZ& q = wiersz[static_cast<size_t>(j)];
        q.Z = Funkcje.RzednaFunkcjiKsztaltu('P', q.X, q.Y);
      }
    }
  }
  return w;
}

int32_t GenerujTrojkaty(const TGenCentrum& g) {
  auto w = Wezly(g, false);
  // Leaves before SiatkaWezlow is touched, so the previous grid stays in it when there is nothing
  // to lay.
  if (w.empty()) return 0;
  SiatkaWezlow.Wiersze = g.Ilosci[0] + 1;
  SiatkaWezlow.Kolumny = g.Ilosci[1] + 1;
  SiatkaWezlow.W = std::move(w);
  return OblNMT.DodajTrojkatySiatki("0" + std::string(1, txt::DecimalSeparator()) + "00",
                                    KolorTypuNawierzchni(g.Typ));
}

void DodajPunktyPROJ(const TGenCentrum& g, std::string& komunikat) {
  const auto w = Wezly(g, true);
  int32_t n = 0;
  auto dodaj = [&](const TPunktXYZ& p) {
    TWynikWpisu r;
    dPROJ.DodajPunktPROJ(txt::FormatFloat("#######0.00", p.Z), g.Nazwa, p.X, p.Y, false, false,
                         false, r);
    if (r.Ok) ++n;
  };
  // The last point is left out of each row because it is P3 every time; it is added once after the
  // loop. Five rows of four points give 5 * 3 + 1 = 16 calls.
  for (const auto& wiersz : w)
    for (size_t j = 0; j + 1 < wiersz.size(); ++j) dodaj(wiersz[j]);
  if (!w.empty()) dodaj(w[0].back());
  komunikat = "Dodano " + txt::IntToStr(n) + " punktów projektowanych.";
}

// ---- the common edit interface --------------------------------------------------------------

int32_t ZaznaczOknem(int32_t n, bool wnetrze) {
  // All flags are cleared first, so the selection depends on this window alone. The count n is
  // carried on from the caller, not started at zero.
  for (TGenCentrum& g : GenCentra) g.Zaznaczony = 0;
  for (TGenCentrum& g : GenCentra) {
    const auto& p = g.Punkty;
    bool jest = false;
    if (wnetrze) {
      // In this mode both edge ends must lie in the window; P3 is not asked about. The other mode
      // accepts either end, a crossed side or a crossed edge.
      jest = gen::WOknie(p[1]) && gen::WOknie(p[2]);
    } else {
      jest = gen::WOknie(p[1]) || gen::WOknie(p[2]) || gen::OdcinekPrzecina(p[1], p[3]) ||
             gen::OdcinekPrzecina(p[2], p[3]);
      if (!jest)
        jest = Luk(g) ? gen::LukPrzecina(p[0].X, p[0].Y, R(g), A1(g), A2(g))
                      : gen::OdcinekPrzecina(p[1], p[2]);
    }
    if (jest) {
      g.Zaznaczony = 1;
      ++n;
    }
  }
  return n;
}

int32_t PrzesunZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i = GenCentra.Ilosc - 1; i >= 0; --i) {
    if (!GenCentra[i].Zaznaczony) continue;
    TGenCentrum& g = Edytowana();
    g = GenCentra[i];
    // The centre moves with the other points, so radius and angles stay true and only the rounding
    // has to be repeated.
    for (TPunktXYZ& p : g.Punkty) gen::Przesun(p, dx, dy);
    JakWPliku(g);
    GenCentra[i] = g;
    ++n;
  }
  return n;
}

int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy) {
  // counted: every node point examined, moved or not
  for (int32_t i = GenCentra.Ilosc - 1; i >= 0; --i) {
    TGenCentrum& g = GenCentra[i];
    // The window decides here, not the Zaznaczony flag. On an arc, ObliczGeometrie computes points
    // 4 and 5 again from radius and angles, so only a shift of P3 lasts.
    for (size_t k : {3u, 4u, 5u}) {
      ++n;
      if (!gen::WOknie(g.Punkty[k])) continue;
      gen::Przesun(g.Punkty[k], dx, dy);
      ObliczGeometrie(g);
    }
  }
  return n;
}

int32_t KopiujZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i : Zaznaczone()) {
    TGenCentrum& g = Edytowana();
    // A copy is shifted, so the source record stays in place; DodajGCen then gives the new node
    // its own name.
    g = GenCentra[i];
    for (TPunktXYZ& p : g.Punkty) gen::Przesun(p, dx, dy);
    TWynikWpisu w;
    DodajGCen(g, w);
    ++n;
  }
  return n;
}

int32_t UsunZaznaczone(int32_t n) {
  for (int32_t i : Zaznaczone()) {
    TWynikWpisu w;
    UsunGCen(i, w);
    ++n;
  }
  return n;
}

void RysujPodgladEdycji(const std::string& polecenie) {
  for (const TGenCentrum& g : GenCentra) {
    if (!g.Zaznaczony) continue;
    const auto& p = g.Punkty;
    // Copying and moving show just the edge, without the sides to P3.
    if (polecenie == "COPY" || polecenie == "MOVE") {
      if (Luk(g))
        gen::LukPodgladu(p[0].X, p[0].Y, R(g), A1(g), A2(g));
      else
        gen::LiniaPodgladu(p[1], p[2]);
    } else if (polecenie == "STRETCH") {
      const bool w1 = gen::WOknie(p[1]), w2 = gen::WOknie(p[2]);
      const gen::Px a = gen::PunktRozciagany(p[1]), b = gen::PunktRozciagany(p[2]);
      // An end in the window takes precedence and the edge is drawn; the two sides are drawn only
      // when P3 alone is caught.
      if (w1 || w2) {
        LiniaEkranPx(a.x, a.y, b.x, b.y);
      } else if (gen::WOknie(p[3])) {
        const gen::Px c = gen::PunktRozciagany(p[3]);
        LiniaEkranPx(a.x, a.y, c.x, c.y);
        LiniaEkranPx(b.x, b.y, c.x, c.y);
      }
    }
  }
}

void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) {
  // The reset comes before the switch is tested, so with rGenCentra off the caller gets a cleared
  // point and not one left from an earlier search.
  gen::ResetSnapu(p, 'K');
  if (!wlpro.rGenCentra) return;
  gen::SzukanieSnapu s(x, y);
  for (const TGenCentrum& g : GenCentra)
    for (size_t k = 1; k <= 3; ++k) s.Kandydat(g.Punkty[k].X, g.Punkty[k].Y, g.Punkty[k].Z);
  s.Zakoncz(p);
}

void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p) {
  gen::ResetSnapu(p, 'S');
  if (!wlpro.rGenCentra) return;
  gen::SzukanieSnapu s(x, y);
  for (const TGenCentrum& g : GenCentra) {
    const auto& q = g.Punkty;
    const double z = (q[1].Z + q[2].Z) / 2;
    if (Luk(g)) {
      // The mean angle lies on the arc only because the second angle is never below the first. For
      // 5.5 and 6.78 it is 6.14; with the second left at 0.5 it would be 3.0, on the opposite
      // side.
      const TPunktXY m = PunktLuku(g, (A1(g) + A2(g)) / 2);
      s.Kandydat(m.X, m.Y, z);
    } else {
      s.Kandydat((q[1].X + q[2].X) / 2, (q[1].Y + q[2].Y) / 2, z);
    }
  }
  s.Zakoncz(p);
}

void NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p) {
  gen::ResetSnapu(p, 'C');
  if (!wlpro.rGenCentra) return;
  gen::SzukanieSnapu s(x, y);
  // Only arcs have a centre, so a straight node offers no candidate.
  for (const TGenCentrum& g : GenCentra)
    if (Luk(g)) s.Kandydat(g.Punkty[0].X, g.Punkty[0].Y, g.Punkty[0].Z);
  s.Zakoncz(p);
}

void RysujGCen(const TGenCentrum& g) {
  plat::Canvas* b = Ekran().bitmapa;
  auto pioro = [b](plat::TColor k, plat::PenStyle s) {
    // The bitmap may be null, so the pen and the brush are set only when there is one.
    if (!b) return;
    b->pen.color = k;
    b->pen.style = s;
  };
  const auto& p = g.Punkty;
  pioro(plat::RGB(255, 0, 0), plat::PenStyle::Solid);
  if (Luk(g))
    LukAzymut(72, static_cast<float>(p[0].X), static_cast<float>(p[0].Y), static_cast<float>(R(g)),
              static_cast<float>(A1(g)), static_cast<float>(A2(g)));
  else
    Linia(p[4].X, p[4].Y, p[5].X, p[5].Y);
  pioro(static_cast<plat::TColor>(KolorTypuNawierzchni(g.Typ)), plat::PenStyle::Dot);
  if (b) b->brush.style = plat::BrushStyle::Clear;
  Linia(p[1].X, p[1].Y, p[3].X, p[3].Y);
  Linia(p[2].X, p[2].Y, p[3].X, p[3].Y);
  pioro(plat::RGB(128, 128, 128), plat::PenStyle::Solid);
  const float h = static_cast<float>(wlP.WysokoscTekstu);
  for (size_t k : {1u, 2u, 3u})
    Tekst("Z=" + txt::FormatFloat("#########0.00", p[k].Z), p[k].X, p[k].Y, h, 0.6 * h, 0.0);
}

void RysujCentra() {
  for (const TGenCentrum& g : GenCentra) RysujGCen(g);
}

}  // namespace pelago::gcen
