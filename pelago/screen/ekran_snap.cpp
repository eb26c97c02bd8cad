// Snapping, the world point of a click, and the point sequences that build design objects
// and the route from clicks.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/mapa.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"

namespace pelago {

namespace {

// Turns mouse positions into world points and sequences of clicks into design objects, route
// vertices and roundabout outlines. SzukajSnapu leaves the best snap in StanMyszy, and
// PunktKlikniecia prefers it to the grid, the ortho line and the raw cursor. The Klik functions
// store such points in PunktySekwencji and advance a counter in TrybyEkranu, where a negative
// value means that no sequence runs. When enough points are in, an adder or the click function
// itself fills an edit record or passes the points to a PortyEkranu hook. The snap search has to
// run for the current cursor position before the click is taken.
constexpr double k2Pi = 6.283185308;
constexpr double kPi = 3.141592654;

// Runs one search into a fresh p, so a failed search cannot disturb the best result. An empty
// function is skipped, which lets callers pass unset hooks. Only a strictly smaller distance
// replaces best, so on a tie the search called earlier wins and the call order in SzukajSnapu acts
// as a priority.
void Kandydat(TPunktWskazany& best, const std::function<void(int32_t, int32_t, TPunktWskazany&)>& f,
              int32_t x, int32_t y) {
  if (!f) return;
  TPunktWskazany p;
  f(x, y, p);
  if (p.Znaleziony && p.Odleglosc < best.Odleglosc) best = p;
}

TListaGeneratora& Lista(ListaGen l) { return PortyEkranu().Listy[static_cast<size_t>(l)]; }

std::string Wsp(const TPunktXYZ& p) { return Funkcje.WspolrzedneNaTekst(p.X, p.Y); }

TPunktJest Ref(const TPunktXYZ& p) {
  TPunktJest r;
  ZmienneProg.UstawPktXYZ(r, p);
  return r;
}
TPunktJest BezRef() { return TPunktJest{}; }

}  // namespace

void SzukajSnapu(int32_t x, int32_t y) {
  TPunktWskazany& best = StanMyszy().PunktWskazanyBiezacy;
  // Only the flag and the distance are reset; the coordinates of the last snap stay, so readers
  // must test Znaleziony first. The 10000 is also a limit: a candidate at that distance or beyond
  // is not taken.
  best.Znaleziony = 0;
  best.Odleglosc = 10000;
  const TPomoceRysowania& s = Pomoce;
  using F = std::function<void(int32_t, int32_t, TPunktWskazany&)>;
  // The map, the generators, the project points and the terrain points each depend on their own
  // layer switch as well as on the snap switches, so a hidden layer does not attract the cursor.
  if (wlpro.rMapa) {
    if (s.SnapCentrum) Kandydat(best, F(NajblizszySrodekLuku), x, y);
    if (s.SnapKoniec) Kandydat(best, F(NajblizszyKoniec), x, y);
    if (s.SnapSrodek) Kandydat(best, F(NajblizszySrodekBoku), x, y);
  }
  if (wlpro.rPROJ && wlpro.rGeneratory) {
    if (s.SnapSrodek)
      for (ListaGen l : {ListaGen::Linie, ListaGen::Siatki, ListaGen::Luki, ListaGen::Centra})
        Kandydat(best, Lista(l).NajblizszySrodekBoku, x, y);
    if (s.SnapKoniec)
      for (ListaGen l : {ListaGen::Siatki, ListaGen::Linie, ListaGen::Luki, ListaGen::Centra,
                         ListaGen::Trojkaty})
        Kandydat(best, Lista(l).NajblizszyWierzcholek, x, y);
    if (s.SnapCentrum) {
      for (ListaGen l : {ListaGen::Luki, ListaGen::Centra}) Kandydat(best, Lista(l).NajblizszySrodek, x, y);
      Kandydat(best, PortyEkranu().NajblizszySrodekRonda, x, y);
    }
  }
  if (wlpro.rPROJ) {
    if (s.SnapPktWspP) Kandydat(best, [](int32_t a, int32_t b, TPunktWskazany& p) { EkranEdit.SnapPunktWsp(a, b, p); }, x, y);
    if (s.SnapWspP) Kandydat(best, [](int32_t a, int32_t b, TPunktWskazany& p) { EkranEdit.SnapPunktPROJ(a, b, p); }, x, y);
    if (s.SnapPktDom) Kandydat(best, [](int32_t a, int32_t b, TPunktWskazany& p) { EkranEdit.SnapPunktDomiar(a, b, p); }, x, y);
  }
  if (wlpro.rTEREN && s.SnapPktWspT)
    Kandydat(best, [](int32_t a, int32_t b, TPunktWskazany& p) { EkranEdit.SnapPunktTEREN(a, b, p); }, x, y);
  // The marker is drawn once, after all candidates have competed, so only the winner shows.
  if (best.Znaleziony) ZnacznikSnapu(best.Rodzaj, best.X, best.Y);
}

// Rounds each coordinate to the nearest multiple of KrokSiatki, which must not be zero. With a
// step of 5, x = 12.6 gives 2.52, rounded to 3, so 15. In the default rounding mode a half goes to
// the even multiple: 12.5 gives 2.5, rounded to 2, so 10.
TPunktXY PunktSiatki(int32_t x, int32_t y) {
  const double s = Pomoce.KrokSiatki;
  return {s * std::nearbyint(EkranNaX(x) / s), s * std::nearbyint(EkranNaY(y) / s)};
}

// Keeps the axis along which the cursor is farther from the reference and takes the other
// coordinate from the reference. From (10, 10) with the cursor at (25, 14), 15 > 4 gives (25, 10).
// Equal distances fall to the second return, which keeps refX.
TPunktXY PunktOrto(int32_t x, int32_t y, double refX, double refY) {
  const double wx = EkranNaX(x), wy = EkranNaY(y);
  if (std::fabs(refX - wx) > std::fabs(refY - wy)) return {wx, refY};
  return {refX, wy};
}

// The first rule that applies wins: snap, grid, ortho, raw position. A found snap is returned
// without looking at x and y, and it is the only case that brings a height; the others give Z = 0.
// Ortho needs a reference, so the first point of a sequence, called with BezRef, is not
// constrained by it.
TPunktXYZ PunktKlikniecia(int32_t x, int32_t y, const TPunktJest& ref) {
  const TPunktWskazany& s = StanMyszy().PunktWskazanyBiezacy;
  if (s.Znaleziony) return {s.X, s.Y, s.Z};
  if (Pomoce.Siatka) {
    const TPunktXY p = PunktSiatki(x, y);
    return {p.X, p.Y, 0.0};
  }
  if (Pomoce.Orto && ref.Jest) {
    const TPunktXY p = PunktOrto(x, y, ref.X, ref.Y);
    return {p.X, p.Y, 0.0};
  }
  return {EkranNaX(x), EkranNaY(y), 0.0};
}

// ---- sequences --------------------------------------------------------------------------------

namespace {

// One click of a sequence of `ile` points counted by `licznik`: the point is taken, each after
// the first referred to the one before it. True when it was the last one (the count then ends
// at -1); a count outside the sequence takes nothing.
bool PunktSekwencji(int32_t& licznik, int32_t ile, int32_t x, int32_t y) {
  auto& p = StanMyszy().PunktySekwencji;
  const int32_t n = licznik;
  // A count of -1 means that the sequence is not running, so stray clicks change nothing. The
  // upper bound also keeps the index inside the sequence.
  if (n < 0 || n > ile - 1) return false;
  p[static_cast<size_t>(n)] = PunktKlikniecia(x, y, n == 0 ? BezRef() : Ref(p[static_cast<size_t>(n - 1)]));
  if (n < ile - 1) {
    licznik = n + 1;
    return false;
  }
  // The count is closed before the caller adds the object, so a further click cannot add it twice.
  licznik = -1;
  return true;
}

// After a point of a line or an arc: without a message and not finished, the count goes on to
// the next point; otherwise the element's word and the count end and the screen is redrawn.
void DalejLubKoniec(int32_t& licznik, const std::string& komunikat, bool koniec) {
  // A message shorter than two characters counts as none. The koniec flag is needed because a
  // successful add may return no message and would otherwise look like a request for the next
  // point.
  if (komunikat.size() < 2 && !koniec) {
    // A count already set to -1 stays there instead of being raised to 0, which would start a
    // sequence.
    if (licznik >= 0) ++licznik;
    return;
  }
  TrybyEkranu().SlowoElementu.clear();
  licznik = -1;
  PrzerysujEkran();
}

// The two angles of an arc as Singles: (a, b) when it runs from a to b, else (b, a).
std::array<float, 2> KatyLuku(bool odA, double a, double b) {
  return odA ? std::array<float, 2>{static_cast<float>(a), static_cast<float>(b)}
             : std::array<float, 2>{static_cast<float>(b), static_cast<float>(a)};
}

}  // namespace

// Waits for four clicks, counted 0 to 3. The first three only store a point; the fourth hands the
// whole sequence to the hook. The result in w is not reported here.
void KlikSiatka(int32_t x, int32_t y) {
  if (!PunktSekwencji(TrybyEkranu().LicznikWGS, 4, x, y)) return;
  TWynikWpisu w;
  if (PortyEkranu().DodajGSiaZPunktow) PortyEkranu().DodajGSiaZPunktow(StanMyszy().PunktySekwencji, w);
  PrzerysujEkran();
}

// Three clicks give the corners, and the triangle gets the default type held in wlP. As with the
// grid, the redraw follows only the completing click.
void KlikTrojkatGen(int32_t x, int32_t y) {
  if (!PunktSekwencji(TrybyEkranu().LicznikWGT, 3, x, y)) return;
  const auto& p = StanMyszy().PunktySekwencji;
  TWynikWpisu w;
  if (PortyEkranu().DodajGTro) PortyEkranu().DodajGTro(p[0], p[1], p[2], wlP.TypDomyslny, w);
  PrzerysujEkran();
}

// The three clicks are the start, a point on the way and the end of the arc, in that order,
// because DodajLuk3Punkty uses the middle one to choose the direction.
void KlikLuk3(int32_t x, int32_t y) {
  if (!PunktSekwencji(TrybyEkranu().LicznikWA3, 3, x, y)) return;
  TWynikWpisu w;
  DodajLuk3Punkty(w);
  if (!w.Ok && !w.Komunikat.empty()) KomunikatEkranu(w.Komunikat);
  PrzerysujEkran();
}

// Called after each point from the second on. It acts only when the element word and the count
// match; otherwise the message stays empty and DalejLubKoniec raises the count. So GCNL at count 2
// falls through to 3 and waits for its node point, while GLIN, ODL and BAZA end at 2.
void ZakonczLinie(std::string& komunikat) {
  TTrybyOperacji& t = TrybyEkranu();
  TStanMyszy& s = StanMyszy();
  const std::string& r = t.SlowoElementu;
  komunikat.clear();
  bool koniec = false;
  if (r == "GCNL" && t.LicznikWGL == 4) {
    // A zero radius makes DodajCentrumZPunktow build the straight form, which takes points 1 to 3
    // as clicked. A radius left from an earlier arc would turn it into an arc.
    s.Promien = 0;
    TWynikWpisu w;
    DodajCentrumZPunktow(w);
    komunikat = w.Komunikat;
    koniec = true;
  } else if (r == "GLIN" && t.LicznikWGL == 2) {
    EdGenLinia.Punkty[1] = s.PunktySekwencji[1];
    EdGenLinia.Punkty[2] = s.PunktySekwencji[2];
    TWynikWpisu w;
    if (PortyEkranu().DodajGLin) PortyEkranu().DodajGLin(EdGenLinia, w);
    komunikat = w.Komunikat;
    koniec = true;
  } else if (r == "ODL" && t.LicznikWGL == 2) {
    const TPunktXYZ& a = s.PunktySekwencji[1];
    const TPunktXYZ& b = s.PunktySekwencji[2];
    komunikat = "L = " + Funkcje.LiczbaNaTekstZwiezle(Funkcje.Odleglosc(a.X, a.Y, b.X, b.Y)) +
                "   Lx = " + Funkcje.LiczbaNaTekstZwiezle(std::fabs(a.X - b.X)) +
                "   Ly = " + Funkcje.LiczbaNaTekstZwiezle(std::fabs(a.Y - b.Y));
    // The lengths are put into the message before the cancel. The message is not empty, so
    // DalejLubKoniec then closes the count whatever the cancel left in it.
    AnulujOperacjeEkranu();
  } else if (r == "BAZA" && t.LicznikWGL == 2) {
    if (PortyEkranu().PokazBazeDomiarowa)
      PortyEkranu().PokazBazeDomiarowa(s.PunktySekwencji[1], s.PunktySekwencji[2]);
    komunikat = "Baza domiarowa";
  }
  DalejLubKoniec(t.LicznikWGL, komunikat, koniec);
}

// The count names the point expected, starting at 1. A two-point element runs 1, 2, -1; GCNL runs
// 1, 2, 3, 4, -1. Ortho refers each point to the one before it.
void KlikLinia(int32_t x, int32_t y) {
  TTrybyOperacji& t = TrybyEkranu();
  auto& p = StanMyszy().PunktySekwencji;
  std::string k;
  switch (t.LicznikWGL) {
    case 1:
      t.LicznikWGL = 2;
      p[1] = PunktKlikniecia(x, y, BezRef());
      KomunikatEkranu("Współrzędne początkowe : " + Wsp(p[1]));
      break;
    case 2:
      // The count is left at 2 here because ZakonczLinie tests for 2 and itself decides whether to
      // end or go on.
      p[2] = PunktKlikniecia(x, y, Ref(p[1]));
      KomunikatEkranu("Współrzędne koncowe : " + Wsp(p[2]));
      ZakonczLinie(k);
      if (!k.empty()) KomunikatEkranu(k);
      break;
    case 3:
      // Raised before the call, since ZakonczLinie completes GCNL only at 4.
      t.LicznikWGL = 4;
      p[3] = PunktKlikniecia(x, y, Ref(p[2]));
      KomunikatEkranu("Współrzędne węzeł : " + Wsp(p[3]));
      ZakonczLinie(k);
      if (!k.empty()) KomunikatEkranu(k);
      break;
    default: break;
  }
}

// GLUK is complete at count 3 and GCEN at 4. For GCEN at 3 neither branch runs, w stays empty and
// DalejLubKoniec moves the count to 4, so the next click supplies the node.
void ZakonczLukCentrum(std::string& komunikat) {
  TTrybyOperacji& t = TrybyEkranu();
  komunikat.clear();
  bool koniec = false;
  TWynikWpisu w;
  if (t.SlowoElementu == "GLUK" && t.LicznikWGA == 3) {
    DodajLukZPunktow(w);
    koniec = true;
  } else if (t.SlowoElementu == "GCEN" && t.LicznikWGA == 4) {
    DodajCentrumZPunktow(w);
    koniec = true;
  }
  komunikat = w.Komunikat;
  DalejLubKoniec(t.LicznikWGA, komunikat, koniec);
}

// Click order is centre, radius, start angle, end angle and, for GCEN, the node. The three points
// after the centre all use p[0] as ortho reference, not the preceding click, because radius and
// angles are measured from the centre.
void KlikLuk(int32_t x, int32_t y) {
  TTrybyOperacji& t = TrybyEkranu();
  TStanMyszy& s = StanMyszy();
  auto& p = s.PunktySekwencji;
  std::string k;
  switch (t.LicznikWGA) {
    case 0:
      t.LicznikWGA = 1;
      p[0] = PunktKlikniecia(x, y, BezRef());
      KomunikatEkranu("Wsp. środka okręgu (łuku) : " + Funkcje.XNaTekst(p[0].Y) + " ; " +
                      Funkcje.YNaTekst(p[0].X));
      break;
    case 1:
      t.LicznikWGA = 2;
      p[1] = PunktKlikniecia(x, y, Ref(p[0]));
      s.Promien = Funkcje.Odleglosc(p[0].X, p[0].Y, p[1].X, p[1].Y);
      break;
    case 2:
      t.LicznikWGA = 3;
      p[2] = PunktKlikniecia(x, y, Ref(p[0]));
      s.KatPoczatkowy = Funkcje.AzymutPunktow(p[0].X, p[0].Y, p[2].X, p[2].Y);
      break;
    case 3:
      p[3] = PunktKlikniecia(x, y, Ref(p[0]));
      s.KatKoncowy = Funkcje.AzymutPunktow(p[0].X, p[0].Y, p[3].X, p[3].Y);
      // Marks the angles as measured from clicks, so DodajLukZPunktow unwraps them past a full
      // turn instead of reading the direction from their order.
      s.KatyWpisane = 0;
      ZakonczLukCentrum(k);
      if (!k.empty()) KomunikatEkranu(k);
      break;
    case 4:
      s.Wezel = PunktKlikniecia(x, y, Ref(p[3]));
      ZakonczLukCentrum(k);
      if (!k.empty()) KomunikatEkranu(k);
      break;
    default: break;
  }
}

// p[1] holds the last vertex and p[0] the one before it, while LicznikWTR holds the number of
// vertices entered. The route has no last click here: the count grows until something else makes
// it negative.
void KlikTrasa(int32_t x, int32_t y) {
  TTrybyOperacji& t = TrybyEkranu();
  TStanMyszy& s = StanMyszy();
  auto& p = s.PunktySekwencji;
  const int32_t n = t.LicznikWTR;
  if (n < 0) return;
  // The route offset is added only on the way to the hook; PunktySekwencji keeps the unshifted
  // point, so ortho and the distance test work in cursor coordinates.
  auto dodaj = [&](int32_t nr, const TPunktXYZ& q) {
    if (PortyEkranu().DodajWierzcholek)
      PortyEkranu().DodajWierzcholek(std::string("W").append(std::to_string(nr)), q.X + DaneUstawieniaTrasy.PrzesX2,
                                     q.Y + DaneUstawieniaTrasy.PrzesY2);
  };
  if (n == 0) {
    s.Promien = 0;  // a radius left from an earlier route input does not carry over
    p[0] = PunktKlikniecia(x, y, BezRef());
    p[1] = p[0];
    dodaj(1, p[0]);
    t.LicznikWTR = 1;
  } else {
    p[0] = p[1];
    p[1] = PunktKlikniecia(x, y, Ref(p[0]));
    // A click within 0.01 of the last vertex, such as the second half of a double click, adds
    // nothing, leaves the count alone and skips the recalculation.
    if (Funkcje.Odleglosc(p[0].X, p[0].Y, p[1].X, p[1].Y) <= 0.01) return;
    dodaj(n + 1, p[1]);
    // The radius belongs to a vertex already entered, so it is sent with n - 1 after the new one
    // is added. On the third click n = 2: W3 is added and the radius goes with index 1. It is then
    // zeroed, so it serves one vertex only.
    if (s.Promien > 0 && PortyEkranu().UstawPromienWierzcholka)
      PortyEkranu().UstawPromienWierzcholka(n - 1, static_cast<float>(s.Promien));
    t.LicznikWTR = n + 1;
    s.Promien = 0;
  }
  if (PortyEkranu().PrzeliczTrase) PortyEkranu().PrzeliczTrase();
}

void KlikRondoW(int32_t x, int32_t y) {
  TStanMyszy& s = StanMyszy();
  TTrybyOperacji& t = TrybyEkranu();
  auto& p = s.PunktySekwencji;
  if (t.LicznikRondaW < 0) return;
  // Counts 0 and 1 both mean the first vertex. With iZ = 4 the count runs 0, 2, 3, 4, -1 over four
  // clicks.
  const int32_t n = std::max(t.LicznikRondaW, 1);  // the vertex entered now, from 1
  p[1] = PunktKlikniecia(x, y, n == 1 ? BezRef() : Ref(p[0]));
  TRondoW& r = EdRondoW;
  if (n <= static_cast<int32_t>(r.Zalomy.size())) {
    TZalomRondaW& z = r.Zalomy[static_cast<size_t>(n - 1)];
    z.PlanX = p[1].X;
    z.PlanY = p[1].Y;
    z.R = 6.0;
  }
  p[0] = p[1];
  // The smaller of iZ and the array size ends the outline, so an iZ larger than the array cannot
  // leave the sequence waiting for vertices that have no place.
  if (n >= std::min<int32_t>(EdRondoW.iZ, static_cast<int32_t>(r.Zalomy.size()))) {
    t.LicznikRondaW = -1;
    if (PortyEkranu().NoweRondoW) PortyEkranu().NoweRondoW();
  } else {
    t.LicznikRondaW = n + 1;
  }
}

// ---- adders -------------------------------------------------------------------------------------

void DodajLukZPunktow(TWynikWpisu& w) {
  TStanMyszy& s = StanMyszy();
  w = TWynikWpisu{};
  TGenLuk& g = EdGenLuk;
  const TPunktXYZ& c = s.PunktySekwencji[0];
  g.Punkty[0].X = c.X;
  g.Punkty[0].Y = c.Y;
  double a = s.KatPoczatkowy, b = s.KatKoncowy;
  uint8_t orient = 0;
  // Typed angles keep their values and their order gives the direction: a rising pair sets orient
  // to 1.
  if (s.KatyWpisane) {
    orient = b > a ? 1 : 0;
  } else {
    // Clicked angles are unwrapped so that b lies beyond a, and orient is 1 if the span is at most
    // half a turn. For a = 5.0, b = 1.0, b becomes 7.283 and 8.142 >= 7.283 gives orient 1 with
    // the pair (5.0, 7.283). For a = 1.0, b = 5.0, 4.142 < 5.0 gives orient 0 and the pair (5.0,
    // 1.0).
    if (b <= a) b += k2Pi;
    orient = a + kPi >= b ? 1 : 0;
  }
  const auto [p1, p2] = KatyLuku(orient != 0, a, b);
  g.ParaLuku = {p1, p2};
  const float r = static_cast<float>(s.Promien);
  g.WartoscLuku = r;
  // The end points are turned from the stored Single angles, not from the doubles, so they agree
  // with the record.
  const TPunktXY e1 = Funkcje.ObrocPunkt(c.X + r, c.Y, c.X, c.Y, p1);
  const TPunktXY e2 = Funkcje.ObrocPunkt(c.X + r, c.Y, c.X, c.Y, p2);
  g.Punkty[1].X = e1.X;
  g.Punkty[1].Y = e1.Y;
  g.Punkty[2].X = e2.X;
  g.Punkty[2].Y = e2.Y;
  // Tested after EdGenLuk is filled, so a rejected arc still leaves its values in the edit record.
  if (r < 0.01f) {
    w.Komunikat = "Promień musi być większy od zera.";
    w.Ok = 0;
  } else if (PortyEkranu().DodajGLuk) {
    PortyEkranu().DodajGLuk(g, orient, w);
  }
  wlpro.rGenLuki = 1;
}

// The centre is where the perpendicular bisectors of p0-p1 and p1-p2 meet. Both failure exits
// leave EdGenLuk and the layer switch untouched.
void DodajLuk3Punkty(TWynikWpisu& w) {
  TStanMyszy& s = StanMyszy();
  w = TWynikWpisu{};
  const auto& p = s.PunktySekwencji;
  if (Funkcje.PunktyWspolliniowe(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y)) {
    w.Komunikat = "Punkty leżą na jednej prostej.";
    return;
  }
  const TWynikPrzeciecia c = Funkcje.PrzeciecieProstychABC(
      Funkcje.SymetralnaOdcinka(p[0].X, p[0].Y, p[1].X, p[1].Y),
      Funkcje.SymetralnaOdcinka(p[1].X, p[1].Y, p[2].X, p[2].Y));
  if (!c.Znaleziony) {
    w.Komunikat = "Punkty leżą na jednej prostej.";
    return;
  }
  double a1 = Funkcje.AzymutPunktow(c.X, c.Y, p[0].X, p[0].Y);
  double a2 = Funkcje.AzymutPunktow(c.X, c.Y, p[2].X, p[2].Y);
  // Unwraps the end angle so that a1 to a2 is a rising span, even across east.
  if (a2 < a1) a2 += k2Pi;
  const double r = Funkcje.Odleglosc(c.X, c.Y, p[0].X, p[0].Y);
  const double m = Funkcje.AzymutPunktow(c.X, c.Y, p[1].X, p[1].Y);
  uint8_t orient = 0;
  // Tests whether the middle point lies on that span. With a1 = 6.0, an end at 0.5 and m = 0.1, a2
  // is 6.783, so the second form applies: 0.1 <= 0.5 gives orient 1. If the middle point is
  // outside, the arc runs the other way and the angles are swapped.
  if (a2 <= k2Pi)
    orient = a1 < m && m < a2 ? 1 : 0;
  else
    orient = m >= a1 || m <= a2 - k2Pi ? 1 : 0;
  if (!orient) std::swap(a1, a2);
  TGenLuk& g = EdGenLuk;
  g.Punkty[0].X = c.X;
  g.Punkty[0].Y = c.Y;
  g.ParaLuku = {static_cast<float>(a1), static_cast<float>(a2)};
  g.WartoscLuku = static_cast<float>(r);
  if (PortyEkranu().DodajGLuk) PortyEkranu().DodajGLuk(g, orient, w);
  wlpro.rGenLuki = 1;
}

void DodajCentrumZPunktow(TWynikWpisu& w) {
  TStanMyszy& s = StanMyszy();
  w = TWynikWpisu{};
  TGenCentrum& g = EdGenCentrum;
  const auto& p = s.PunktySekwencji;
  g.Punkty[0] = p[0];
  double a = s.KatPoczatkowy, b = s.KatKoncowy;
  // Equal angles are left equal, unlike in DodajLukZPunktow, so that the check further down can
  // reject them.
  if (b < a) b += k2Pi;
  const auto [f1, f2] = KatyLuku(a + kPi >= b, a, b);
  g.Para = {f1, f2};
  const float r = static_cast<float>(s.Promien);
  g.Wartosc2 = r;
  // From a radius of 0.1 the record is an arc, below it a straight line, and this choice decides
  // which points are stored.
  const bool luk = r >= 0.1f;
  g.Przelacznik = luk ? 1 : 0;
  // Slots 4 and 5 keep the clicked points, since in the arc form slots 1 and 2 receive computed
  // ends at the exact radius. Those ends take only their heights from the clicks.
  g.Punkty[4] = p[1];
  g.Punkty[5] = p[2];
  if (luk) {
    const TPunktXY e1 = Funkcje.ObrocPunkt(p[0].X + r, p[0].Y, p[0].X, p[0].Y, f1);
    const TPunktXY e2 = Funkcje.ObrocPunkt(p[0].X + r, p[0].Y, p[0].X, p[0].Y, f2);
    g.Punkty[1] = {e1.X, e1.Y, p[1].Z};
    g.Punkty[2] = {e2.X, e2.Y, p[2].Z};
    g.Punkty[3] = s.Wezel;
  } else {
    g.Punkty[1] = p[1];
    g.Punkty[2] = p[2];
    g.Punkty[3] = p[3];
  }
  const txt::TDateTime teraz = txt::Now();
  g.Nazwa = txt::Copy(Funkcje.DataNaTekstKrotki(teraz) + Funkcje.CzasNaTekstKrotki(teraz), 1, 20);
  // Only the arc form is checked; the straight form does not use its angles, which may be left
  // from earlier work.
  if (luk && std::fabs(f1 - f2) < 0.01f) {
    w.Komunikat = "Kąt początkowy i koncowy musi być rózny.";
    w.Ok = 0;
  } else if (PortyEkranu().DodajGCen) {
    PortyEkranu().DodajGCen(g, w);
  }
  wlpro.rGenCentra = 1;
  // Ends the arc count even when the add was refused or when the call came from ZakonczLinie,
  // which uses the other counter.
  TrybyEkranu().LicznikWGA = -1;
}

}  // namespace pelago
