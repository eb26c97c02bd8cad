/*
 * Ties the shared vertex editor to the global route tables: it hands out the vertex list,
 * describes a vertex, stores the edited record and draws its preview on the plan. CzytajPola
 * brings the fields into ZalomEdytowany, which ZapiszZalom writes to ZalomyDane. RysujPodglad
 * computes its curve into ZalomPodglad, so the stored route in ZalomyTrasy stays unchanged while
 * the user types. The records hold full coordinates with the axes swapped against the plan, whose
 * x is WspY less an offset.
 */
#include "tarvo2/route/zalom_edycja.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/klotka.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/trasa_tabela.h"

namespace tarvo2 {

namespace {

// The smallest of the stored count and the two list sizes, so an index below it is valid in both
// lists. A count of 5 with lists of 5 and 4 gives 4.
int32_t Liczba() {
  return std::min<int32_t>(DaneUstawieniaTrasy.LiczbaZalomow,
                           static_cast<int32_t>(std::min(ZalomyDane.size(), ZalomyTrasy.size())));
}

trasa::TCechyEdycjiZalomu Cechy() {
  trasa::TCechyEdycjiZalomu c;
  // a widening is a signed value: only the "not given" mark shows an empty box
  c.Poszerzenie = {-999.0f, true};
  c.Spadek = {0.0f, true};
  c.Rampa = {-0.1f, false};
  c.BrakPoszerzenia = c.BrakSpadku = c.BrakRampy = NieZadano;
  c.PustyBezSpacji = true;
  c.NajwiekszaLiczba = kMaksLiczbaUstawien;  // what the project file holds
  return c;
}

constexpr plat::TColor kZolty = plat::RGB(255, 255, 0);
constexpr plat::TColor kCzerwony = plat::RGB(255, 0, 0);

}  // namespace

std::vector<TZalomDane>& ZalomDialogu::Lista() { return ZalomyDane; }
int32_t ZalomDialogu::LiczbaZalomow() { return Liczba(); }
// The return type follows the field R. The index is not checked, so n must be from 0 to below
// LiczbaZalomow().
decltype(TZalomTrasy::R) ZalomDialogu::Promien(int32_t n) { return ZalomyTrasy[n].R; }
const trasa::TTrasaKryteriowA& ZalomDialogu::TrasaKryteriow() { return TrasaKryteriowA(); }

TEdycjaZalomu::TEdycjaZalomu() : TEdycjaZalomuRekordu(Cechy()) {}

// The caller must pass an n valid in both vertex lists; neither access is checked.
trasa::TInfoZalomu TEdycjaZalomu::InfoZalomu(int32_t n) const {
  const TZalomDane& d = ZalomyDane[n];
  const TZalomTrasy& z = ZalomyTrasy[n];
  const TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  trasa::TInfoZalomu i;
  i.Tytul = "Załom " + d.Opis + "  " + Funkcje.WspolrzedneNaTekst(z.x, z.y);
  i.SpDomysl = u.SpDomysl;
  i.PoLDomysl = u.PoszerzenieLDomyslne;
  i.PoPDomysl = u.PoszerzeniePDomyslne;
  // the offsets of the carriageway edges from the axis
  i.SzerL = OblRAM.OdKrawLNaPik(static_cast<float>(z.PikPLK));
  i.SzerP = OblRAM.OdKrawPNaPik(static_cast<float>(z.PikPLK));
  // RampyT may be shorter than the vertex lists; a vertex without a ramp keeps the defaults of the
  // info record.
  if (n < static_cast<int32_t>(RampyT.size())) trasa::UstawRampe(i, RampyT[n]);
  i.JestKlotoida = z.JestKlotoida != 0;
  i.ZakresA = ZakresATekst(n);
  return i;
}

void TEdycjaZalomu::ZapiszZalom(int32_t n, bool zmieniony) {
  // The route is marked as out of date and the record stored even when zmieniony is false; that
  // flag decides only about the project's changed mark.
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  if (zmieniony) ProjektZmieniony = 1;
  ZalomyDane[n] = ZalomEdytowany;
  PrzerysujPlan();
  // The ramps are computed after the record is stored, and the second redraw follows so that the
  // plan is drawn with the new ramps.
  OblRAM.ObliczRampy();
  PrzerysujPlan();
}

void TEdycjaZalomu::RysujPodglad(int32_t n, bool opisy) {
  // Comes before the index check, so the plan is refreshed even when there is no vertex to
  // preview.
  OdswiezPlan();
  const int32_t ile = Liczba();
  if (n < 0 || n >= ile) return;
  CzytajPola(n);
  // From record to plan coordinates: WspY gives x and WspX gives y. A WspY of 1500 with an offset
  // of 1000 gives ex = 500.
  const double ex = ZalomEdytowany.WspY - DaneUstawieniaTrasy.PrzesuniecieX;
  const double ey = ZalomEdytowany.WspX - DaneUstawieniaTrasy.PrzesuniecieY;
  // A curve needs a neighbour on both sides; the first and last vertex get just the line to their
  // one neighbour and the cross.
  const bool wewnetrzny = n > 0 && n < ile - 1;
  if (wewnetrzny) {
    // The shift goes into a copy, because ZalomEdytowany is what ZapiszZalom stores and must keep
    // its full coordinates.
    TZalomDane lokalny = ZalomEdytowany;
    lokalny.WspY = ex;
    lokalny.WspX = ey;
    const TZalomTrasy& a = ZalomyTrasy[n - 1];
    const TZalomTrasy& b = ZalomyTrasy[n + 1];
    OblTrasa.ObliczZalomPodglad(lokalny, TPunktXY{a.x, a.y}, TPunktXY{b.x, b.y}, ZalomPodglad);
  }
  plat::Canvas* c = PlotnoEkranuT;
  if (c) {
    c->pen.color = kZolty;
    c->pen.width = 1;
  }
  if (n > 0) EkranT.LiniaEkranT(ZalomyTrasy[n - 1].x, ZalomyTrasy[n - 1].y, ex, ey);
  if (n < ile - 1) EkranT.LiniaEkranT(ex, ey, ZalomyTrasy[n + 1].x, ZalomyTrasy[n + 1].y);
  if (c) c->pen.color = kCzerwony;
  // The arms of the cross are 10 plan units long, so they scale with the plan.
  EkranT.LiniaEkranT(ex - 10, ey, ex + 10, ey);
  EkranT.LiniaEkranT(ex, ey - 10, ex, ey + 10);
  const TZalomTrasy& z = ZalomPodglad;
  if (wewnetrzny) {
    // The first clothoid is drawn from PK1 and the second, below, from KK2. Each has its own flag
    // for the reversed kind.
    if (z.JestKlotoida) {
      if (z.Klotoida1Odwr)
        RysujKlotoideOdwrT(50, true, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                           z.Klotoida1.A);
      else
        RysujKlotoideT(50, true, z.PunktPK1.x, z.PunktPK1.y, z.KierunekPK1, z.Klotoida1.R,
                       z.Klotoida1.A);
    }
    if (z.JestLuk) {
      if (z.ZakretWPrawo)
        RysujLukPrawyT(true, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
      else
        RysujLukLewyT(true, z.Srodek.x, z.Srodek.y, z.R, z.KatPoczatku, z.KatKonca);
    }
    if (z.JestKlotoida) {
      if (z.Klotoida2Odwr)
        RysujKlotoideOdwrT(50, true, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                           z.Klotoida2.A);
      else
        RysujKlotoideT(50, true, z.PunktKK2.x, z.PunktKK2.y, z.KierunekKK2, z.Klotoida2.R,
                       z.Klotoida2.A);
    }
    const TZalomTrasy& p = ZalomyTrasy[n - 1];
    // z refers to ZalomPodglad itself, so the result is built in a separate record and copied over
    // once z is no longer needed as input.
    TZalomTrasy zPik;
    // Chainage continues from the previous vertex's KK2 in the stored route.
    OblTrasa.PikietazeZalomu(z, zPik, static_cast<float>(p.PikKK2), p.PunktKK2);
    ZalomPodglad = zPik;
  }
  if (opisy) {
    // Read after the chainages were copied in above; the labels would lack them otherwise.
    const TZalomTrasy& w = ZalomPodglad;
    auto tekst = [&](double x, double y, const std::string& t, int32_t dx, int32_t dy) {
      // The offsets are added after the conversion to the screen, so the 50 and 50 of the
      // coordinate label keep the same distance at any zoom.
      EkranT.TekstTloEkranT(EkranT.EkranXT(x) + dx, EkranT.EkranYT(y) + dy, kZolty, t);
    };
    tekst(ex, ey, Funkcje.WspolrzedneNaTekst(ex, ey), 50, 50);
    if (wewnetrzny && w.JestLuk) {
      tekst(w.PunktPLK.x, w.PunktPLK.y, " PLK = " + Funkcje.PikietazNaTekst(w.PikPLK), 0, 0);
      tekst(w.PunktSLK.x, w.PunktSLK.y, " SLK = " + Funkcje.PikietazNaTekst(w.PikSLK), 0, 0);
      tekst(w.PunktKLK.x, w.PunktKLK.y, " KLK = " + Funkcje.PikietazNaTekst(w.PikKLK), 0, 0);
    }
    if (wewnetrzny && w.JestKlotoida) {
      tekst(w.PunktPK1.x, w.PunktPK1.y, " PK1 = " + Funkcje.PikietazNaTekst(w.PikPK1), 0, 0);
      tekst(w.PunktKK2.x, w.PunktKK2.y, " KK2 = " + Funkcje.PikietazNaTekst(w.PikKK2), 0, 0);
    }
    if (c) c->brush.style = plat::BrushStyle::Clear;
  }
  // The difference between the edited position and the one in ZalomyTrasy, both in plan
  // coordinates.
  PokazPrzesuniecie(ex - ZalomyTrasy[n].x, ey - ZalomyTrasy[n].y);
}

void TEdycjaZalomu::Wycentruj(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(ZalomyTrasy.size())) return;
  SrodekEkranuXT = ZalomyTrasy[n].x;
  SrodekEkranuYT = ZalomyTrasy[n].y;
  PrzerysujPlan();
}

void TEdycjaZalomu::InfoRampa(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(std::min(RampyT.size(), ZalomyTrasy.size()))) return;
  // The parameters are set for this vertex's SLK chainage before Vp is passed to the report.
  OblTrasa.UstawParametryProjNaPik(ZalomyTrasy[n].PikSLK);
  OblRAM.RaportRampy(RampyT[n], Vp);
}

void TEdycjaZalomu::InfoLukKlotka(int32_t n) {
  TOknoRaportu& o = OknoRaportu();
  trasa::NaglowekParametrowZalomu(o);
  OblTrasa.RaportParametryZalomu(n);
  o.Pokaz();
}

}  // namespace tarvo2
