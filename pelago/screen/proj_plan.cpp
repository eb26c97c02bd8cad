/*
 * Draws the design surface on the plan and builds the status texts about the surfaces and active
 * modes. PodlaczWarstwyPROJ connects the functions to the plan through WarstwyPlanu and
 * RysunkiGeneratorow; after that RysujObiektyPROJ paints the parts in a fixed order. It refreshes
 * KoloryRysPROJ first, because the line and label functions read their colours from there.
 * WarstwaPROJ sets the global DXF layer and colour for the drawing calls that follow, while pen
 * and brush changes apply only when there is a bitmap.
 */
#include "pelago/screen/proj_plan.h"

#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/indeks_rysunku.h"
#include "pelago/surfaces/rysunki_generatorow.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {

// Filled by UstawKoloryPROJ at the start of each RysujObiektyPROJ; a drawing function called on
// its own uses the colours of the last fill.
TKoloryRysowania KoloryRysPROJ;

// Drawing slots for the generators. PodlaczWarstwyPROJ fills three of them, and RysujObiektyPROJ
// skips a slot that is empty.
TRysunkiGeneratorow& RysunkiGeneratorow() {
  static TRysunkiGeneratorow r;
  return r;
}

// Shared record of the active modes, read here by OpisAktywnychTrybow for the status text.
TStanTrybow& StanTrybow() {
  static TStanTrybow s;
  return s;
}

namespace {

// Can be null, so callers test it before touching pen, brush or font.
plat::Canvas* Bitmapa() { return Ekran().bitmapa; }

void Pioro(plat::TColor k) {
  if (Bitmapa()) Bitmapa()->pen.color = k;
}

// The design surface layer: prefix "NMT_PROJ_" + name + suffix, the name's colour index.
void WarstwaPROJ(const char* nazwa, const std::string& przyrostek = {}) {
  // The suffix becomes part of the layer name but not of the colour lookup: "pkt" with "_dom"
  // draws on a layer ending in "pkt_dom" with the colour of "pkt".
  WarstwaDXF = WarstwyTERENY.PrefiksPROJ + nazwa + przyrostek;
  // The order must match KoloryPROJ, since the position in this list is the colour index:
  // "linieuser" takes entry 2.
  static const char* const kSzesc[6] = {"linie", "granice", "linieuser", "pkt", "pktopis", "nrpkt"};
  for (size_t i = 0; i < 6; ++i)
    if (std::string(kSzesc[i]) == nazwa) {
      KolorDXF = WarstwyTERENY.KoloryPROJ[i];
      return;
    }
  // Reached by names outside the six. Without a match KolorDXF keeps its previous value.
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) KolorDXF = w.Kolor;
}

// The line, triangle and plan-scaled label functions take their set from here, so they switch
// together. An index must be built for the same set that is drawn.
const TZbiorNMT& ZbiorRysowany() { return wlpro.genWSP ? WspW : WspP; }

// The usable count is the smaller of the stated number and the real size, and never negative: 10
// stated with 8 stored gives 8. This keeps the loops from reading past the end.
template <class V>
int32_t Ile(const V& v, int32_t n) {
  return std::max(0, std::min(n, static_cast<int32_t>(v.size())));
}

// Numbers shown to the user start at 1, indexes at 0.
std::string Numer(int32_t i) { return std::to_string(i + 1); }

// The elevation label of a design point: "P(n)  = value" for a main level, else "Z=... nr=...".
std::string OpisRzednej(const TRzednaWpis& r, double z, int32_t i) {
  // Index -1 means an elevation typed as a number. Index 2 is shown as "P(3)", followed by the
  // value of that main level.
  if (r.Indeks != -1)
    return "P(" + std::to_string(r.Indeks + 1) + ")  = " + Funkcje.LiczbaNaTekstZwiezle(WartoscRzednej(r.Indeks));
  return "Z=" + txt::FormatFloat("#######0.00", z) + " nr=" + Numer(i);
}

}  // namespace

// The design surface has its own colours only while it is the active one (AktywnyTeren 2);
// otherwise it is drawn in greys. Both lists are filled by position and must keep the order lines,
// borders, user lines, points, descriptions, numbers.
void UstawKoloryPROJ() {
  TKoloryRysowania& k = KoloryRysPROJ;
  if (wlpro.AktywnyTeren == 2) {
    k = {wlP.KolorLinii, wlP.KolorGranic, wlP.KolorLiniiUzytk, wlP.KolorPunktow, wlP.KolorOpisow,
         wlP.KolorNumerow};
  } else {
    k = {plat::RGB(185, 185, 185), plat::RGB(160, 160, 160), plat::RGB(170, 170, 200),
         plat::RGB(150, 150, 150), plat::RGB(150, 150, 150), plat::RGB(150, 150, 150)};
  }
}

void RysujLiniePROJ() {
  WarstwaPROJ("linie");
  const TZbiorNMT& z = ZbiorRysowany();
  const TKoloryRysowania& k = KoloryRysPROJ;
  // Only lines near the visible area are visited. The index narrows the choice, and Ile limits it
  // to lines that exist.
  DlaWidocznych(IndeksLinii(z, IndeksyPlanu().LiniePROJ), Ile(z.Linie, z.IloscLinii), 2.0, [&](int32_t i) {
    const TLiniaNMT& l = z.Linie[static_cast<size_t>(i)];
    // The first matching test decides: a user line marked for removal still gets the user colour.
    // A line with a neighbour on one side or on none falls through to the border colour.
    if (l.Uzytkownika)
      Pioro(k.LinieUser);
    else if (l.DoUsuniecia)
      Pioro(plat::RGB(255, 0, 0));
    else if (l.StronaUjemna && l.StronaDodatnia)
      Pioro(k.Linie);
    else
      Pioro(k.Granica);
    const TKonceNMT e = z.Konce(l);
    Linia(e.XA, e.YA, e.XB, e.YB);
  });
}

void RysujTrojkatyPROJ() {
  if (Bitmapa()) {
    Bitmapa()->pen.width = 1;
    Bitmapa()->brush.style = plat::BrushStyle::Solid;
  }
  const TZbiorNMT& z = ZbiorRysowany();
  const int32_t n = Ile(z.Trojkaty, z.IloscTrojkatow);
  // One index serves both passes below, the filled triangles and the crosses.
  const TIndeksRysunku& indeks = IndeksTrojkatow(z, IndeksyPlanu().TrojkatyPROJ);
  DlaWidocznych(indeks, n, 2.0, [&](int32_t i) {
    const TTrojkatNMT& t = z.Trojkaty[static_cast<size_t>(i)];
    const TRogiNMT r = z.Rogi(t);
    TrojkatWypelniony(t.Kolor, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
  });
  // The crosses go over all the fills, so they need a second pass. At a view scale of 100 its
  // margin is 3 + 5 = 8, against 2 for the fills.
  Pioro(plat::RGB(50, 50, 50));
  // the crosses reach half a metre past the triangles' boxes
  if (TrybyRysowania().WyborTrojkatow)
    DlaWidocznych(indeks, n, 3.0 + 500.0 / SkalaWidoku, [&](int32_t i) {
      const TRogiNMT r = z.Rogi(i);
      Krzyzyk(r.XS(), r.YS(), 0.5);
    });
}

// The mark is a bar ending at the point from the left, with an upright stroke through the point.
// With a text height of 0.4, `s` is 0.2, so the bar and the stroke are each 0.4 long. Labels are
// drawn in a second loop, after all the marks.
void RysujPunktyDomiar() {
  WarstwaPROJ("pkt", "_dom");
  const double s = wlP.WysokoscTekstu * 0.5;
  if (Bitmapa()) Bitmapa()->pen.width = 1;
  Pioro(plat::RGB(0, 0, 255));
  for (int32_t i = 0; i < PktDom.Ilosc; ++i) {
    const TPunktDomiar& p = PktDom.Dane[static_cast<size_t>(i)];
    Linia(p.X - 2 * s, p.Y, p.X, p.Y);
    Linia(p.X, p.Y - s, p.X, p.Y + s);
  }
  for (int32_t i = 0; i < PktDom.Ilosc; ++i) {
    const TPunktDomiar& p = PktDom.Dane[static_cast<size_t>(i)];
    Tekst(Numer(i) + "   " + p.Opis, p.X + 0.5, p.Y + 5 * s, s, 0.6 * s, 0.0);
    Tekst(OpisRzednej(p.Rzedna, p.Z, i), p.X + 0.5, p.Y - 6 * s, s, 0.6 * s, 0.0);
  }
}

// Marks are plus signs, which tells these points from the one-sided marks of RysujPunktyDomiar.
// The label gives the elevation only, without the description.
void RysujPunktyWsp() {
  WarstwaPROJ("pkt", "_wsp");
  const double s = wlP.WysokoscTekstu * 0.5;
  if (Bitmapa()) Bitmapa()->pen.width = 1;
  Pioro(plat::RGB(0, 0, 255));
  for (int32_t i = 0; i < PktWsp.Ilosc; ++i) {
    const TPunktPROJ& p = PktWsp.Dane[static_cast<size_t>(i)];
    Linia(p.X - s, p.Y, p.X + s, p.Y);
    Linia(p.X, p.Y - s, p.X, p.Y + s);
  }
  for (int32_t i = 0; i < PktWsp.Ilosc; ++i) {
    const TPunktPROJ& p = PktWsp.Dane[static_cast<size_t>(i)];
    Tekst(OpisRzednej(p.Rzedna, p.Z, i), p.X - 0.5 * s, p.Y - 6 * s, s, 0.6 * s, 0.0);
  }
}

// Labels in the screen font keep their pixel size at any zoom. They are read from WspP directly,
// not through ZbiorRysowany.
void RysujOpisyPunktowPROJEkran() {
  if (ZapisDXFWlaczony() || !Bitmapa()) return;  // screen-font labels never reach a DXF
  plat::Canvas& c = *Bitmapa();
  const TKoloryRysowania& k = KoloryRysPROJ;
  // A font height may be negative, so the spacing uses its absolute value.
  const int32_t h = std::abs(c.font.height);
  c.brush.style = plat::BrushStyle::Clear;
  const int32_t n = Ile(WspP.Punkty, WspP.IloscPunktow);
  // Draws one kind of label for all points; `dy` separates the kinds. For a font height of 12 the
  // shifts are -12 for elevations, -3 for numbers and -21 for descriptions, so the texts stand one
  // above another.
  auto pass = [&](bool wl, plat::TColor kolor, int32_t dy, auto tekst) {
    if (!wl) return;
    c.font.color = kolor;
    for (int32_t i = 0; i < n; ++i) {
      const TPunktNMT& p = std::as_const(WspP).Punkty[static_cast<size_t>(i)];
      c.TextOut(EkranX(p.X) + 5, EkranY(p.Y) + dy, tekst(p, i));
    }
  };
  pass(wlP.rRzedne, k.Punktu, -h, [](const TPunktNMT& p, int32_t) { return txt::FormatFloat("#######0.00", p.Z); });
  pass(wlP.rNumery, k.NrPunktu, static_cast<int32_t>(txt::Trunc(-0.25 * h)),
       [](const TPunktNMT&, int32_t i) { return Numer(i); });
  pass(wlP.rOpisy, k.OpisPunktu, static_cast<int32_t>(txt::Trunc(-1.75 * h)),
       [](const TPunktNMT& p, int32_t) { return p.Opis; });
  c.pen.color = k.Punktu;
  for (int32_t i = 0; i < n; ++i) ZnakTrojkat(3, 5, std::as_const(WspP).Punkty[static_cast<size_t>(i)].X, std::as_const(WspP).Punkty[static_cast<size_t>(i)].Y, k.Punktu);
  // The clear brush was needed to leave the drawing visible behind the texts; later fills need the
  // solid one back.
  c.brush.style = plat::BrushStyle::Solid;
}

// Labels here have a size in plan units and scale with the view. The DXF branch puts each kind on
// its own layer and returns early; the screen branch changes pens instead of layers.
void RysujOpisyPunktowPROJ() {
  const TKoloryRysowania& k = KoloryRysPROJ;
  const TZbiorNMT& z = ZbiorRysowany();
  const int32_t n = Ile(z.Punkty, z.IloscPunktow);
  const double roz = wlP.WysokoscTekstu;
  if (ZapisDXFWlaczony()) {
    // In a DXF the letters are a fifteenth of the set height: 0.3 gives 0.02, with a width of
    // 0.014.
    const double h = roz / 15.0, w = 0.7 * h;
    if (wlP.rRzedne) {
      WarstwaPROJ("pkt");
      for (int32_t i = 0; i < n; ++i) {
        const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
        DXFZnakGlob(p.X, p.Y, 0.25 * h);
        Tekst(txt::FormatFloat("#####0.00", p.Z), p.X, p.Y, h, w, 0.0);
      }
    }
    if (wlP.rNumery) {
      WarstwaPROJ("nrpkt");
      for (int32_t i = 0; i < n; ++i) Tekst(Numer(i), z.Punkty[static_cast<size_t>(i)].X, z.Punkty[static_cast<size_t>(i)].Y - h, h, w, 0.0);
    }
    if (wlP.rOpisy) {
      WarstwaPROJ("pktopis");
      for (int32_t i = 0; i < n; ++i) {
        const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
        Tekst(p.Opis, p.X, p.Y - 2 * h, h, w, 0.0);
      }
    }
    return;
  }
  const double h = roz, w = 0.7 * h;
  Pioro(k.Punktu);
  // TekstSkalowany takes no size of its own, so the letters have to be scaled before the elevation
  // loop.
  Funkcje.SkalujLitery(static_cast<float>(w * CzynnikLiter), static_cast<float>(h * CzynnikLiter));
  // Turns the text height into a mark size in pixels: 0.3 at a view scale of 100 gives 3, and `b`
  // becomes 4 after cutting 4.5.
  const int32_t a = txt::ClampTruncToInt(roz * 1000.0 / SkalaWidoku);
  const int32_t b = txt::ClampTruncToInt(1.5 * a);
  // When the view is so far out that the size is cut to 0, the marks are left out, while the texts
  // are still drawn.
  if (b > 0.9)
    for (int32_t i = 0; i < n; ++i) ZnakTrojkat(a, b, z.Punkty[static_cast<size_t>(i)].X, z.Punkty[static_cast<size_t>(i)].Y, k.Punktu);
  if (wlP.rRzedne)
    for (int32_t i = 0; i < n; ++i) {
      const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
      TekstSkalowany(txt::FormatFloat("#####0.00", p.Z), p.X, p.Y);
    }
  if (wlP.rNumery) {
    Pioro(k.NrPunktu);
    for (int32_t i = 0; i < n; ++i) Tekst(Numer(i), z.Punkty[static_cast<size_t>(i)].X, z.Punkty[static_cast<size_t>(i)].Y - h, h, w, 0.0);
  }
  if (wlP.rOpisy) {
    Pioro(k.OpisPunktu);
    for (int32_t i = 0; i < n; ++i) {
      const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
      Tekst(p.Opis, p.X, p.Y - 2 * h, h, w, 0.0);
    }
  }
}

// Draws the base from A to B with a tick each 10 units and one at its end. Angles go to Tekst in
// degrees; the tick labels are turned by 90 from the base.
void RysujBazeDomiarowa() {
  WarstwaPROJ("BazaDomiarowa");
  if (Bitmapa()) Bitmapa()->pen.width = 1;
  Pioro(plat::RGB(255, 0, 0));
  const TPunktXY B1 = wlpro.BazaA, B2 = wlpro.BazaB;
  const double az = Funkcje.AzymutPunktow(B1.X, B1.Y, B2.X, B2.Y);
  const double azd = az * 180.0 / 3.14159265358979323846;
  const float L = static_cast<float>(std::hypot(B2.X - B1.X, B2.Y - B1.Y));
  Linia(B1.X, B1.Y, B2.X, B2.Y);
  Tekst("Baza DOMIAROWA", B1.X, B1.Y, 1.0, 1.0, azd);
  const TOdcinek o{B1.X, B1.Y, B2.X, B2.Y};
  // Draws the tick at distance `s` from A: a stroke from the base to an offset of 2, labelled with
  // the distance.
  auto znacznik = [&](double s) {
    const TPunktXY P0 = Funkcje.PunktNaOdcinku(o, s, 0.0);
    const TPunktXY P2 = Funkcje.PunktNaOdcinku(o, s, 2.0);
    Linia(P0.X, P0.Y, P2.X, P2.Y);
    Tekst(txt::FormatFloat("#######0.00", s), P0.X, P0.Y, 0.45, 0.35, azd - 90.0);
  };
  if (!(L > 0.0f)) {  // coincident points: one tick at 0
    Linia(B1.X, B1.Y, B1.X, B1.Y);
    Tekst(txt::FormatFloat("#######0.00", 0.0), B1.X, B1.Y, 0.45, 0.35, azd - 90.0);
    return;
  }
  // The strict comparison avoids a double tick at the end: a base of 30 gets 0, 10 and 20 here,
  // and 30 from the call below. A base of 25 gets 0, 10, 20 and 25.
  for (int64_t i = 0; i * 10.0 < L; ++i) znacznik(i * 10.0);
  znacznik(L);
}

void RysujPrzekrojeBaza() {
  Pioro(plat::RGB(255, 0, 0));
  // Layer and colour come from entry 12; with a shorter list both globals keep their earlier
  // values.
  if (WarstwyTT.W.size() > 12) {
    WarstwaDXF = WarstwyTT.Prefiks + WarstwyTT.W[12].Nazwa;
    KolorDXF = WarstwyTT.W[12].Kolor;
  }
  const TPunktXY B1 = wlpro.BazaA, B2 = wlpro.BazaB;
  const double kat = Funkcje.Azymut(B1.X, B1.Y, B2.X, B2.Y) * 57.2957795 - 90.0;
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
    const PrzekrojPoprzeczny& p = Przekroje.Dane[static_cast<size_t>(i)];
    // A width below -9999 means that the section has none of its own and takes the common one from
    // wlPP. Each side is decided separately, so one may be its own and the other common.
    const double l = p.SzerL < -9999.0f ? wlPP.SzerL : p.SzerL;
    const double r = p.SzerP < -9999.0f ? wlPP.SzerP : p.SzerP;
    const TPunktXY a = Funkcje.PunktZDomiaru(B1.X, B1.Y, B2.X, B2.Y, p.Pik, l);
    const TPunktXY b = Funkcje.PunktZDomiaru(B1.X, B1.Y, B2.X, B2.Y, p.Pik, r);
    Linia(a.X, a.Y, b.X, b.Y);
    const TPunktXY o = Funkcje.PunktZDomiaru(B1.X, B1.Y, B2.X, B2.Y, p.Pik, 0.0);
    Tekst(Funkcje.PikietazNaTekstZnak(p.Pik), o.X, o.Y, 0.6, 0.4, kat);
  }
}

// The order of calls is the order of painting, so later parts cover earlier ones. `komunikat` is
// written only when WspP has no points; otherwise the caller's text stays.
void RysujObiektyPROJ(std::string& komunikat) {
  UstawKoloryPROJ();
  if (wlP.rLinie) RysujLiniePROJ();
  const TRysunkiGeneratorow& g = RysunkiGeneratorow();
  // An unset slot is skipped, as calling an empty std::function would throw.
  auto wywolaj = [](const std::function<void()>& f) {
    if (f) f();
  };
  if (wlpro.rGeneratory) {
    if (wlpro.rFunkcjeKsztaltu) wywolaj(g.FunkcjeKsztaltu);
    if (wlpro.rGenCentra) wywolaj(g.Centra);
    if (wlpro.rGenLinie) wywolaj(g.Linie);
    if (wlpro.rGenLuki) wywolaj(g.Luki);
    if (wlpro.rGenSiatki) wywolaj(g.Siatki);
    if (wlpro.rGenTrojkaty) wywolaj(g.Trojkaty);
  }
  // Drawn regardless of rGeneratory, unlike the group above.
  wywolaj(g.Ronda);
  if (wlP.Przelaczniki[1]) RysujPunktyDomiar();
  if (wlP.Przelaczniki[0]) RysujPunktyWsp();
  if (wlP.rGranice) {
    Pioro(KoloryRysPROJ.Granica);
    for (int32_t i = 0; i < Ile(WspP.Linie, WspP.IloscLinii); ++i) {
      const TLiniaNMT& l = std::as_const(WspP).Linie[static_cast<size_t>(i)];
      // A border has a neighbour on exactly one side. A line with none is not drawn here, although
      // RysujLiniePROJ gives it the border colour.
      if ((l.StronaUjemna != 0) != (l.StronaDodatnia != 0)) {
        const TKonceNMT e = WspP.Konce(l);
        Linia(e.XA, e.YA, e.XB, e.YB);
      }
    }
  }
  // Labels are left out while the plan is being dragged, and when none of the three label switches
  // is on.
  if (WspP.IloscPunktow > 0 && !TrybyRysowania().Przesuwanie && (wlP.rRzedne || wlP.rNumery || wlP.rOpisy)) {
    if (wlP.rStalyTekst)
      RysujOpisyPunktowPROJEkran();
    else
      RysujOpisyPunktowPROJ();
  }
  if (wlpro.rBaza) RysujBazeDomiarowa();
  // The sections are placed by chainage along the offset base, so they are drawn only when
  // DomiarTrasa is off.
  if (!wlpro.DomiarTrasa && rT.rSchemPP) RysujPrzekrojeBaza();
  if (wlP.rWarstwice && OknoGlowne().RysujWarstwice) OknoGlowne().RysujWarstwice();
  if (WspP.IloscPunktow <= 0) komunikat = "PROJ : Brak";
}

namespace {

// The closing full stop has to stay the last character, because StatystykaPROJW removes one
// character from the end.
std::string Liczby(const TZbiorNMT& z) {
  return std::to_string(z.IloscPunktow) + " punktów, " + std::to_string(z.IloscLinii) + " linii, " +
         std::to_string(z.IloscTrojkatow) + " trójkatów.";
}

// The first flag set wins, so genWSP hides the other two; with none set the text is empty.
std::string Zrodlo() {
  if (wlpro.genWSP) return "     lista współrzędnych";
  if (wlpro.genOBIEKT) return "    lista obiekty";
  if (wlpro.genTRASAPOL) return "    trasa, przekroje i połówki";
  return "";
}

}  // namespace

std::string StatystykaTEREN() {
  return TEREN.IloscPunktow > 0 ? "TEREN .... : " + Liczby(TEREN) : "TEREN .... : Brak danych.";
}

// Without points only the heading is returned, so the status list keeps its number of lines.
std::string StatystykaPROJP() {
  std::string s = "PROJP .... :";
  if (WspP.IloscPunktow > 0) s += Liczby(WspP) + Zrodlo();
  return s;
}

// Counts are shown also when the set is still empty but coordinate or offset points have been
// entered.
std::string StatystykaPROJW() {
  std::string s = "PROJW .... :";
  if (WspW.IloscPunktow > 0 || PktWsp.Ilosc > 0 || PktDom.Ilosc > 0) {
    std::string l = Liczby(WspW);
    l.pop_back();  // " trójkatów." becomes " trójkatów.  (" ...
    s += l + ".  (" + std::to_string(PktWsp.Ilosc) + " pktWsp;  " + std::to_string(PktDom.Ilosc) +
         " pktDom)" + Zrodlo();
  }
  return s;
}

std::string StatystykaNMT() {
  std::string s = "NMT ..... :";
  if (NMT.IloscPunktow > 0) s += Liczby(NMT);
  return s;
}

// Joins the labels of all active modes into one line; each label brings its own leading space.
// Part of the state comes from StanTrybow and the last six flags straight from wlpro.
std::string OpisAktywnychTrybow() {
  const TStanTrybow& t = StanTrybow();
  std::string s;
  auto jesli = [&](bool w, const char* etykieta) {
    if (w) s += etykieta;
  };
  jesli(t.NMTNaw, " w_NMTNaw");
  jesli(t.SzukajTroj2Z, " w_SzukajTroj2Z");
  jesli(t.NMTSzukajPunktu, " w_NMTSzukajPunktu");
  jesli(t.pktTeren, " w_pktTeren.jest");
  jesli(t.NMTSzukajRzednej, " w_NMTSzukajRzednej");
  jesli(t.NMTTroj, " w_NMTTroj");
  jesli(t.NMTLiniaUsun, " w_NMTLinia_Usun");
  jesli(t.NMTTrojUsun, " w_NMTTroj_Usun");
  jesli(t.NMTLinie, " w_NMTLinie");
  jesli(t.LiniaUser1, " w_NMTLiniaUser.szukaj1");
  jesli(t.LiniaUser2, " w_NMTLiniaUser.szukaj2");
  // Index fields use a negative value for none, so element 0 is shown too.
  if (t.KlikLuk >= 0) s += " W_Luk = " + std::to_string(t.KlikLuk);
  if (t.KlikLinia >= 0) s += " W_Lin = " + std::to_string(t.KlikLinia);
  jesli(t.Domiar, "  w_Domiar");
  jesli(t.DomiarSzukaj, " pDomiar.szukaj");
  jesli(t.KlikEdit, " KlikEdit.jest");
  jesli(t.PEdit, " P_Edit.Visible");
  jesli(t.WProst[0], " WProst.Szukaj1");
  jesli(t.WProst[1], " WProst.Szukaj2");
  jesli(t.WProst[2], " WProst.SzukajDxDy1");
  jesli(t.WProst[3], " WProst.SzukajDxDy2");
  jesli(t.NMTTrojSchowek, " w_NMTTrojSchowek");
  jesli(t.FunkXY, " Wskaz_FunkXY");
  jesli(t.FunkR, " Wskaz_FunkR");
  jesli(t.FunkH, " Wskaz_FunkH");
  if (t.Wskaz4 >= 0) s += " Wskaz4 = " + std::to_string(t.Wskaz4);
  if (!t.RodzajSekwencji.empty()) s += "  kod = " + t.RodzajSekwencji;
  jesli(wlpro.ZapisacDoPliku, " wlpro.ZapisacDoPliku");
  jesli(wlpro.genWSP, " wlpro.genWSP");
  jesli(wlpro.genOBIEKT, " wlpro.genOBIEKT");
  jesli(wlpro.genTRASAPOL, " wlpro.genTRASAPOL");
  jesli(wlpro.rBaza, " wlpro.rBaza");
  jesli(wlpro.DomiarTrasa, " wlpro.DomiarTrasa");
  return s;
}

// Has to run before the plan is drawn, otherwise these layers have no drawing function. The
// handlers capture nothing and read the global data when they are called, so later changes need no
// new connection, and a repeated call only sets the same handlers again.
void PodlaczWarstwyPROJ() {
  TRysunkiGeneratorow& g = RysunkiGeneratorow();
  // One slot covers both kinds of shape functions, so a single switch, rFunkcjeKsztaltu, shows or
  // hides them together.
  g.FunkcjeKsztaltu = [] {
    RysujFunkcjeKsztaltuCentralne();
    RysujFunkcjeKsztaltuLiniowe();
  };
  g.Siatki = [] {
    for (int32_t i = 0; i < GenSiatki.Ilosc; ++i)
      RysujSiatke(GenSiatki.Dane[static_cast<size_t>(i)], plat::RGB(128, 128, 128), plat::RGB(200, 150, 150));
  };
  g.Trojkaty = [] {
    for (int32_t i = 0; i < GenTrojkaty.Ilosc; ++i) RysujGTro(GenTrojkaty.Dane[static_cast<size_t>(i)]);
  };
  TWarstwyPlanu& L = WarstwyPlanu();
  // The message of RysujObiektyPROJ becomes the result of the layer; it stays empty when WspP has
  // points.
  L.PROJ = [] {
    std::string k;
    RysujObiektyPROJ(k);
    return k;
  };
  L.TrojkatyPROJ = [] { RysujTrojkatyPROJ(); };
  // The texts are built anew at each call, in a fixed order: four surfaces, then the modes.
  L.Statystyki = [] {
    return std::vector<std::string>{StatystykaTEREN(), StatystykaPROJP(), StatystykaPROJW(),
                                    StatystykaNMT(), OpisAktywnychTrybow()};
  };
}

}  // namespace pelago
