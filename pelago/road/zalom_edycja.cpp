/*
 * Binds the shared vertex editor to the route tables of the terrain editor. ZalomDialogu gives the
 * shared code access to the typed and computed vertices, while TEdycjaZalomu previews, stores and
 * reports one vertex. A preview works on ZalomEdytowany and ZalomPodglad and leaves the tables
 * alone; ZapiszZalom copies the edited record into ZalomyDane and recomputes the route. One index
 * n addresses the same vertex in ZalomyDane, ZalomyTrasy and Rampy, whose lengths may differ, so
 * the ranges are checked against the tables being read.
 */
#include "pelago/road/zalom_edycja.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <numbers>

#include "common/platform/canvas.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/klotka.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_tabela.h"

namespace pelago {

namespace {

// Takes the smallest of the three counts, so that an index below it is valid in both tables. With
// 10 vertices declared, 10 typed and 8 computed the result is 8.
int32_t Liczba() {
  return std::min<int32_t>(DaneUstawieniaTrasy.IloscZalomow,
                           std::min<int32_t>(static_cast<int32_t>(ZalomyDane.size()), ZalomyTrasy.Ilosc));
}

trasa::TCechyEdycjiZalomu Cechy() {
  trasa::TCechyEdycjiZalomu c;
  // a widening below -999 is the default; a negative fall too
  c.Poszerzenie = {-0.001f, false};
  c.Spadek = {-0.0001f, false};
  c.Rampa = {-0.0001f, false};
  // The values for an empty box lie inside the default ranges: -1000 is below the -999 limit of a
  // widening, and -1 is a negative fall.
  c.BrakPoszerzenia = -1000.0f;
  c.BrakSpadku = -1.0f;
  c.BrakRampy = -1000.0f;
  c.PustyBezSpacji = false;
  return c;
}

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);

void Pioro(plat::TColor k) {
  if (plat::Canvas* c = Ekran().podglad) {
    c->pen.color = k;
    c->pen.width = 1;
    c->pen.style = plat::PenStyle::Solid;
  }
}

// The arc of a computed vertex in chords of at most 2 degrees (ZwrotPrawy 1: a point at t is
// (XS + R sin t, YS + R cos t); 0: at 2pi - t).
void LukPodgladu(const TZalomTrasy& z) {
  // Written as a negation so that a NaN radius is rejected together with zero and negative ones.
  if (!(z.R > 0.0)) return;
  double a0 = z.KatPoczatkowy, a1 = z.KatKoncowy;
  // An arc that passes the zero direction has its end angle below its start. From 350 to 10
  // degrees the end becomes 370, a sweep of 20 degrees.
  if (a1 < a0) a1 += 2 * std::numbers::pi;
  // pi/90 is 2 degrees. A sweep of 45 degrees gives 22 + 1 = 23 chords of about 1.96 degrees; even
  // a zero sweep gets one chord.
  const int32_t n = std::clamp(static_cast<int32_t>((a1 - a0) / (std::numbers::pi / 90)) + 1, 1, 720);
  auto punkt = [&z](double t) {
    if (!z.ZwrotPrawy) t = 2 * std::numbers::pi - t;
    return TPunktXY{z.XS + z.R * std::sin(t), z.YS + z.R * std::cos(t)};
  };
  TPunktXY p = punkt(a0);
  for (int32_t i = 1; i <= n; ++i) {
    const TPunktXY q = punkt(a0 + (a1 - a0) * i / n);
    RysujLinieEkranT(p.X, p.Y, q.X, q.Y);
    p = q;
  }
}

}  // namespace

std::vector<TZalomDane>& ZalomDialogu::Lista() { return ZalomyDane; }
int32_t ZalomDialogu::LiczbaZalomow() { return Liczba(); }
// The radius comes from the computed vertex, which can differ from the one typed in ZalomyDane.
decltype(TZalomTrasy::R) ZalomDialogu::Promien(int32_t n) { return ZalomyTrasy[n].R; }
const trasa::TTrasaKryteriowA& ZalomDialogu::TrasaKryteriow() { return TrasaKryteriowA(); }

TEdycjaZalomu::TEdycjaZalomu() : TEdycjaZalomuRekordu(Cechy()) {}

trasa::TInfoZalomu TEdycjaZalomu::InfoZalomu(int32_t n) const {
  const TZalomDane& d = ZalomyDane[static_cast<size_t>(n)];
  const TZalomTrasy& z = ZalomyTrasy[n];
  const TDaneUstawieniaTrasy& u = DaneUstawieniaTrasy;
  trasa::TInfoZalomu i;
  // the description cut to 21 characters in the caption
  i.Tytul = "Załom " + txt::Cut(d.Opis, 21) + "  " + Funkcje.WspolrzedneNaTekst(z.X, z.Y);
  i.SpDomysl = u.Spad;
  i.PoLDomysl = u.PoszL;
  i.PoPDomysl = u.PoszP;
  // the full widths left and right
  i.SzerL = OblRAM.SzerokoscCalkowitaL(static_cast<float>(z.PikPLK));
  i.SzerP = OblRAM.SzerokoscCalkowitaP(static_cast<float>(z.PikPLK));
  // Rampy may be shorter than the vertex tables; the ramp values of i then stay as constructed.
  if (n < static_cast<int32_t>(Rampy.size())) trasa::UstawRampe(i, Rampy[static_cast<size_t>(n)]);
  i.JestKlotoida = z.JestKlotoida != 0;
  i.ZakresA = ZakresATekst(n);
  return i;
}

// The order matters: the record has to be in ZalomyDane before the route is computed from it, and
// the plan is redrawn last, from the new results. An unchanged vertex is also stored and
// recomputed, but does not raise the save flag.
void TEdycjaZalomu::ZapiszZalom(int32_t n, bool zmieniony) {
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  if (zmieniony) wlpro.ZapisacDoPliku = 1;
  ZalomyDane[static_cast<size_t>(n)] = ZalomEdytowany;
  // the route with its kerbs and ramps, then the plan
  OblTrasa.ObliczTrase();
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void TEdycjaZalomu::RysujPodglad(int32_t n, bool opisy) {
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  // Has to run before ZalomEdytowany is used below, so that the preview follows what is typed in
  // the dialog now.
  CzytajPola(n);
  // The edited record has global coordinates, the computed route has them less the PrzesX1,
  // PrzesY1 offset. With X = 5300 and an offset of 5000, ex is 300.
  const double ex = ZalomEdytowany.X - DaneUstawieniaTrasy.PrzesX1;
  const double ey = ZalomEdytowany.Y - DaneUstawieniaTrasy.PrzesY1;
  // The first and last vertex lack a neighbour on one side, so no arc or clothoid can be computed
  // for them.
  const bool wewnetrzny = n > 0 && n < ile - 1;
  if (wewnetrzny) {
    // A copy takes the reduced coordinates, so ZalomEdytowany keeps the global ones that
    // ZapiszZalom stores.
    TZalomDane lokalny = ZalomEdytowany;
    lokalny.X = ex;
    lokalny.Y = ey;
    const TZalomTrasy& a = ZalomyTrasy[n - 1];
    const TZalomTrasy& b = ZalomyTrasy[n + 1];
    OblTrasa.ObliczZalomPodglad(lokalny, ZalomPodglad, a.X, a.Y, b.X, b.Y);
  }
  Pioro(kZolty);
  if (n > 0) RysujLinieEkranT(ZalomyTrasy[n - 1].X, ZalomyTrasy[n - 1].Y, ex, ey);
  if (n < ile - 1) RysujLinieEkranT(ex, ey, ZalomyTrasy[n + 1].X, ZalomyTrasy[n + 1].Y);
  Pioro(kCzerwony);
  // The arms of the cross are 10 route units long, not pixels, so they go through the same
  // conversion as the route lines.
  RysujLinieEkranT(ex - 10, ey, ex + 10, ey);
  RysujLinieEkranT(ex, ey - 10, ex, ey + 10);
  const TZalomTrasy& z = ZalomPodglad;
  if (wewnetrzny) {
    // the clothoids as chords of their ends, the arc in short chords
    if (z.JestKlotoida) RysujLinieEkranT(z.PunktPK1.X, z.PunktPK1.Y, z.PunktKK1.X, z.PunktKK1.Y);
    if (z.JestLuk) LukPodgladu(z);
    if (z.JestKlotoida) RysujLinieEkranT(z.PunktPK2.X, z.PunktPK2.Y, z.PunktKK2.X, z.PunktKK2.Y);
    const TZalomTrasy& p = ZalomyTrasy[n - 1];
    TZalomTrasy zPik;
    // Stations run on from the end of the previous vertex, PikKK2 at PunktKK2. The result goes to
    // a separate record because z refers to ZalomPodglad itself, and it is copied back before the
    // labels read it.
    OblTrasa.PikietazeZalomu(z, zPik, static_cast<float>(p.PikKK2), p.PunktKK2.X, p.PunktKK2.Y);
    ZalomPodglad = zPik;
  }
  if (opisy) {
    const TZalomTrasy& w = ZalomPodglad;
    auto tekst = [](double x, double y, const std::string& t, int32_t dx, int32_t dy) {
      // dx and dy are added after the conversion to the screen, so they are screen distances and
      // do not depend on the zoom.
      RysujTekstEkranT(EkranXT(x) + dx, EkranYT(y) + dy, t, kZolty);
    };
    tekst(ex, ey, Funkcje.WspolrzedneNaTekst(ex, ey), 50, 50);
    // For an end vertex ZalomPodglad still holds an earlier preview, so wewnetrzny must be tested
    // before its flags.
    if (wewnetrzny && w.JestLuk) {
      tekst(w.PunktPLK.X, w.PunktPLK.Y, " PLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikPLK)), 0, 0);
      tekst(w.PunktSLK.X, w.PunktSLK.Y, " SLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikSLK)), 0, 0);
      tekst(w.PunktKLK.X, w.PunktKLK.Y, " KLK = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikKLK)), 0, 0);
    }
    if (wewnetrzny && w.JestKlotoida) {
      tekst(w.PunktPK1.X, w.PunktPK1.Y, " PK1 = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikPK1)), 0, 0);
      tekst(w.PunktKK2.X, w.PunktKK2.Y, " KK2 = " + Funkcje.PikietazNaTekst(static_cast<float>(w.PikKK2)), 0, 0);
    }
  }
  // Both positions are reduced by the offset, so the difference is the true shift from the last
  // computed position: 302.5 against 300 gives 2.5.
  PokazPrzesuniecie(ex - ZalomyTrasy[n].X, ey - ZalomyTrasy[n].Y);
}

void TEdycjaZalomu::Wycentruj(int32_t n) {
  if (n < 0 || n >= ZalomyTrasy.Ilosc) return;
  SrodekWidokuX = ZalomyTrasy[n].X;
  SrodekWidokuY = ZalomyTrasy[n].Y;
  if (OknoGlowne().Przerysuj) OknoGlowne().Przerysuj();
}

void TEdycjaZalomu::InfoRampa(int32_t n) {
  // Both Rampy and ZalomyTrasy are read below, so the shorter one sets the limit.
  if (n < 0 || n >= std::min<int32_t>(static_cast<int32_t>(Rampy.size()), ZalomyTrasy.Ilosc)) return;
  // Must precede the report, which is given the shared VProj and should describe the station
  // PikSLK of this vertex.
  OblTrasa.UstawParametryProjNaPik(ZalomyTrasy[n].PikSLK);
  OblRAM.RaportRampy(Rampy[static_cast<size_t>(n)], VProj);
}

// The heading is written first, then the values of vertex n, and the window is shown once the
// report is filled.
void TEdycjaZalomu::InfoLukKlotka(int32_t n) {
  txt::TOknoRaportu& o = OknoRaportu();
  trasa::NaglowekParametrowZalomu(o);
  OblTrasa.RaportParametryZalomu(n);
  o.Pokaz();
}

}  // namespace pelago
