// The cross-section view redraw and its print and DXF jobs.
#include "tarvo2/sections/ekran_pp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/makro_obl.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// Draws either the current cross-section or the sections of one sheet, and reuses that drawing for
// printing and DXF export. PrzerysujPP is the common path: the two jobs set an output flag in
// WidokPP, call it per sheet, then clear the flag and call it again. Neighbouring sections are
// slanted along a chainage axis, the next ones drawn before the current section and the previous
// one after it. State is shared through TabelaPP, WidokPP, RysPrzekroje and the callbacks held in
// the single static object here, so sheet numbers, flags and the layout base must be set before
// drawing and put back afterwards.
TEkranPPPorty& EkranPPPorty() {
  static TEkranPPPorty p;
  return p;
}

namespace {

// False for an empty table and for a negative index. The size is cast to a signed type so that -1
// is not compared as a huge unsigned number.
bool JestBiezacy() {
  return NrBiezacegoPP >= 0 && NrBiezacegoPP < static_cast<int32_t>(TabelaPP.size());
}

// A section brought up to date for the view; its lines belong to the computation proper.
void Oblicz(int32_t nr) {
  // A non-zero mark means the stored result is reused; the caller must pass a valid index.
  if (TabelaPP[static_cast<size_t>(nr)].Obliczony != 0) return;
  const makro::BezLogu cisza;
  OblPP.ObliczPrzekroj(nr);
}

// Indexes the table unchecked, so call it only after JestBiezacy has returned true.
void UkladNaBiezacy() {
  const DanePrzekroju& s = TabelaPP[static_cast<size_t>(NrBiezacegoPP)];
  RysPrzekroje.XBazowy = s.ArkuszX;
  RysPrzekroje.YBazowy = s.ArkuszY;
  RysPrzekroje.OdcPocz = static_cast<float>(s.ZakresMinOdc);
  RysPrzekroje.PoziomPorownawczy = s.PoziomPorownawczy;
}

// x of a header or footer line by its alignment.
double XWyrownania(int32_t wyrownanie, int32_t w) {
  // The text width in sheet units is taken as w / 32, so centring subtracts half of it, w / 64.
  // With W = 21 and w = 64 the text is 2 wide: centred it starts at 9.5, right-aligned at 18,
  // ending 1 short of the edge.
  const double W = WidokPP.SzerokoscArkusza;
  if (wyrownanie == 1) return 1.0;
  if (wyrownanie == 2) return W * 0.5 - w / 64.0;
  return W - 1.0 - w / 32.0;
}

plat::Font Czcionka(const std::string& nazwa, int32_t h) {
  plat::Font f;
  f.name = nazwa;
  f.height = h;
  return f;
}

}  // namespace

// Replaces only the first "#nr#"; text without it is returned unchanged. Sheet numbers count from
// 0, so sheet 0 with a correction of 1 prints as 1. The sum is made in 64 bits and cannot
// overflow.
std::string TekstNumeruArkusza() {
  std::string s = WidokPP.Stop[2];
  const size_t p = s.find("#nr#");
  if (p != std::string::npos) {
    const int64_t nr = WidokPP.NrArkuszaPP + static_cast<int64_t>(wlPPWidok.PoprawkaNR);
    s.replace(p, 4, txt::IntToStr(nr));
  }
  return s;
}

void OpisArkusza() {
  const TWidokPrzekrojow& v = WidokPP;
  // Font heights may be negative, so the absolute value is used for spacing.
  const double s = std::abs(v.HFontNagl);
  const plat::Font f = Czcionka(v.NazwaFontNagl, v.HFontNagl);
  for (int32_t n = 1; n <= 3; ++n) {
    const std::string& t = v.Nagl[static_cast<size_t>(n - 1)];
    const int32_t w = PPRysowanie.SzerokoscTekstuCzcionka(t, f);
    // Lines run down from the top edge. With height 12 and a sheet 29.7 high, they lie at 29.0,
    // 28.3 and 27.6.
    PPRysowanie.TekstCzcionka(t, f, XWyrownania(v.WyrownanieNagl, w),
                              v.WysokoscArkusza - 0.2 * n - n * s / 24.0, s / 24.0);
  }
}

void NumerArkusza() {
  const TWidokPrzekrojow& v = WidokPP;
  const double s = std::abs(v.HFontStop);
  const plat::Font f = Czcionka(v.NazwaFontStop, v.HFontStop);
  // Counted up from the bottom edge, first line highest: height 12 gives 1.6, 0.9 and 0.2.
  const double ys[3] = {2.0 * s / 24.0 + 0.6, s / 24.0 + 0.4, 0.2};
  for (size_t n = 0; n < 3; ++n) {
    const std::string& t = v.Stop[n];
    const int32_t w = PPRysowanie.SzerokoscTekstuCzcionka(t, f);
    PPRysowanie.TekstCzcionka(n == 2 ? TekstNumeruArkusza() : t, f,
                              XWyrownania(v.WyrownanieStop, w), ys[n], s / 24.0);
  }
}

void PrzekrojeSasiednie() {
  if (!JestBiezacy()) return;
  const int32_t c = NrBiezacegoPP;
  const int32_t n = static_cast<int32_t>(TabelaPP.size());
  const TWidokPrzekrojow& v = WidokPP;
  const bool pop = v.Poprzed && c > 0;
  const bool nast = v.Nastep && c < n - 1;
  const bool nast2 = v.Nastep2 && c < n - 2;
  // The current section and each neighbour in use are computed before their ranges are read below.
  Oblicz(c);
  if (pop) Oblicz(c - 1);
  if (nast) Oblicz(c + 1);
  if (nast2) Oblicz(c + 2);
  auto sek = [](int32_t i) -> const DanePrzekroju& { return TabelaPP[static_cast<size_t>(i)]; };
  double L = sek(c).ZakresMinOdc, R = sek(c).ZakresMaxOdc;
  // -1 stands for a neighbour that is switched off or does not exist, and is skipped.
  for (int32_t i : {pop ? c - 1 : -1, nast ? c + 1 : -1, nast2 ? c + 2 : -1}) {
    if (i < 0) continue;
    L = std::min(L, sek(i).ZakresMinOdc);
    R = std::max(R, sek(i).ZakresMaxOdc);
  }
  const double pc = sek(c).Pikietaz;
  // Differences are current minus neighbour. With chainages 80, 100 and 130, dP is 20 and dN is
  // -30; an absent neighbour leaves 0.
  const double dP = pop ? pc - sek(c - 1).Pikietaz : 0.0;
  const double dN = nast ? pc - sek(c + 1).Pikietaz : 0.0;
  const double dN2 = nast2 ? pc - sek(c + 2).Pikietaz : 0.0;
  // The far edge of the ground strip follows the most distant next section in use.
  const double dF = nast2 ? dN2 : dN;
  // Each distance d moves a point by -d * k in both x and y, a 45 degree slant. With WspAkso 0.1,
  // the section 30 ahead shifts about 2.12 right and up, and the one 20 behind about 1.41 left and
  // down.
  const double k = static_cast<double>(v.WspAkso) * 0.707;
  UkladNaBiezacy();
  const double xL = RysPrzekroje.OdcNaX(L), xR = RysPrzekroje.OdcNaX(R);
  const double y0 = RysPrzekroje.RzednaNaY(sek(c).PoziomPorownawczy);
  // The grey strip goes to the screen canvas only, and spans the widest offset range found above.
  if (plat::Canvas* e = WyjsciaPP().Ekran) {
    e->pen.color = plat::RGB(150, 150, 150);
    e->pen.width = 1;
    e->brush.color = plat::RGB(220, 220, 220);
    e->brush.style = plat::BrushStyle::Solid;
    const plat::Point p[4] = {
        {PPRysowanie.EkranX(xL - dP * k), PPRysowanie.EkranY(y0 - dP * k)},
        {PPRysowanie.EkranX(xL - dF * k), PPRysowanie.EkranY(y0 - dF * k)},
        {PPRysowanie.EkranX(xR - dF * k), PPRysowanie.EkranY(y0 - dF * k)},
        {PPRysowanie.EkranX(xR - dP * k), PPRysowanie.EkranY(y0 - dP * k)}};
    e->Polygon(p);
  }
  auto tekst = [](const std::string& t, double x, double y) {
    PPRysowanie.Tekst(t, plat::clBlack, x, y, 0.5, 0.35, 0.0, 0.2f);
  };
  if (nast) {
    tekst("Pik = " + Funkcje.PikietazNaTekst(sek(c + 1).Pikietaz), xR - dN * k + 1, y0 - dN * k);
    tekst("l = " + txt::FormatFloat("#####0.00", std::fabs(dN)), xR - dN * k / 2 + 1,
          y0 - dN * k / 2);
  }
  if (nast2) {
    tekst("Pik = " + Funkcje.PikietazNaTekst(sek(c + 2).Pikietaz), xR - dN2 * k + 1,
          y0 - dN2 * k);
    // The label sits midway between the two next sections: with dN = -30 and dN2 = -50, m is -40
    // and the printed distance is 20.00.
    const double m = (dN + dN2) / 2.0;
    tekst("l = " + txt::FormatFloat("#####0.00", std::fabs(dN2 - dN)), xR - m * k + 1,
          y0 - m * k);
  }
  if (pop) {
    tekst("Pik = " + Funkcje.PikietazNaTekst(sek(c - 1).Pikietaz), xR - dP * k + 1, y0 - dP * k);
    tekst("l = " + txt::FormatFloat("#####0.00", dP), xR - dP * k / 2 + 1, y0 - dP * k / 2);
  }
  if (nast) {
    const DanePrzekroju& b = sek(c);
    // The farther section is drawn first, so the nearer one lies over it.
    if (nast2) {
      RysPrzekroje.RysujPrzekrojSasiedni(c + 2, static_cast<float>(dN2),
                                         static_cast<float>(b.ZakresMinOdc), b.ArkuszY, b.ArkuszX);
    }
    RysPrzekroje.RysujPrzekrojSasiedni(c + 1, static_cast<float>(dN),
                                       static_cast<float>(b.ZakresMinOdc), b.ArkuszY, b.ArkuszX);
  }
}

void PrzekrojPoprzedni() {
  if (!JestBiezacy()) return;
  const int32_t c = NrBiezacegoPP;
  // Set again because other sections may have been drawn since the layout was last set.
  UkladNaBiezacy();
  const DanePrzekroju& b = TabelaPP[static_cast<size_t>(c)];
  PPRysowanie.LiniaKolor(plat::clBlack, RysPrzekroje.OdcNaX(b.ZakresMinOdc), RysPrzekroje.YBazowy,
                         RysPrzekroje.OdcNaX(b.ZakresMaxOdc), RysPrzekroje.YBazowy, 0.2);
  if (c > 0 && WidokPP.Poprzed) {
    const double d = b.Pikietaz - TabelaPP[static_cast<size_t>(c - 1)].Pikietaz;
    RysPrzekroje.RysujPrzekrojSasiedni(c - 1, static_cast<float>(d),
                                       static_cast<float>(b.ZakresMinOdc), b.ArkuszY, b.ArkuszX);
  }
}

void PrzerysujPP() {
  TWidokPrzekrojow& v = WidokPP;
  TEkranPPPorty& porty = EkranPPPorty();
  v.PolSzerokoscEkranu = porty.SzerokoscPola * 0.5;
  v.PolWysokoscEkranu = porty.WysokoscPola * 0.5;
  v.SzerokoscPodgladuPP = porty.SzerokoscPola;
  // The sheet size comes from the user's values or the printer's, and must be settled before any
  // sheet coordinate is used.
  v.SzerokoscArkusza = v.rArkuszUser ? v.BArkusz : v.BArkuszDrukarki;
  v.WysokoscArkusza = v.rArkuszUser ? v.HArkusz : v.HArkuszDrukarki;
  const double W = v.SzerokoscArkusza, H = v.WysokoscArkusza;
  plat::Canvas* e = WyjsciaPP().Ekran;
  if (e) {
    e->pen.color = plat::clBlack;
    e->pen.width = 1;
    e->brush.color = kPP.kTlo;
    e->brush.style = plat::BrushStyle::Solid;
    e->Rectangle(0, 0, porty.SzerokoscPola, porty.WysokoscPola);
  }
  if (v.rArkusz || v.TrybArkuszaPP) {
    if (e) {
      e->pen.width = 1;
      e->pen.color = plat::RGB(80, 80, 80);
      e->brush.color = plat::clWhite;
      e->brush.style = plat::BrushStyle::Solid;
      // Sheet coordinates start at the lower left corner of the area inside the margins, so the
      // paper itself reaches from minus the margins to W and H plus the margins.
      e->Rectangle(PPRysowanie.EkranX(-v.MarginesLewy), PPRysowanie.EkranY(-v.MarginesDolny),
                   PPRysowanie.EkranX(W + v.MarginesPrawy), PPRysowanie.EkranY(H + v.MarginesGorny));
      e->pen.color = plat::RGB(128, 128, 128);
      e->pen.style = plat::PenStyle::Dot;
      e->brush.style = plat::BrushStyle::Clear;
      e->Rectangle(PPRysowanie.EkranX(0), PPRysowanie.EkranY(0), PPRysowanie.EkranX(W),
                   PPRysowanie.EkranY(H));
      // Put back so that later drawing on this canvas is not dotted.
      e->pen.style = plat::PenStyle::Solid;
    }
    if (v.WyjscieDxfPP) {
      UstawWarstwePP(wprRamkaGrubo);
      PPRysowanie.Prostokat(plat::clWhite, plat::clWhite, 0, 0, W, H, false, 0.2);
    } else if (!v.WyjscieDrukPP) {
      // the size is written under the sheet: off the printed page, so not printed
      PPRysowanie.Tekst("Wymiary arkusza X = " + txt::FormatFloat("###0.00", W) + " ; Y = " +
                            txt::FormatFloat("##0.00", H),
                        plat::RGB(100, 100, 100), 0, -v.MarginesDolny - 0.5, 0.4, 0.3, 0.0,
                        0.01f);
    }
  }
  const bool sasiednie = v.Poprzed || v.Nastep || v.Nastep2;
  if (sasiednie) PrzekrojeSasiednie();
  if (v.TrybArkuszaPP) {
    for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) {
      if (TabelaPP[static_cast<size_t>(i)].NrArkusza != v.NrArkuszaPP) continue;
      // Zero is the value Oblicz treats as not computed, so a stored result is not relied on in
      // sheet mode.
      TabelaPP[static_cast<size_t>(i)].Obliczony = 0;
      RysPrzekroje.RysujPrzekroj(i);
    }
    OpisArkusza();
    NumerArkusza();
    if (v.RysujTab && porty.TabelkaArkusza) porty.TabelkaArkusza();
  } else {
    RysPrzekroje.RysujPrzekroj(NrBiezacegoPP);
  }
  if (sasiednie) PrzekrojPoprzedni();
  // Leaves the shared layout on the current section, whichever section was drawn last.
  if (JestBiezacy()) UkladNaBiezacy();
  // The callbacks are optional and run after each redraw, including every printed or exported
  // sheet.
  if (porty.FokusPolecenia) porty.FokusPolecenia();
  if (porty.KopiujNaEkran) porty.KopiujNaEkran();
  if (porty.AutoZapis) porty.AutoZapis();
}

// Highest sheet number plus one, and at least 1. Sections on sheets 0, 2 and 2 give 3, so the
// empty sheet 1 counts too.
int32_t PoliczArkuszePP() {
  int32_t n = 0;
  for (const DanePrzekroju& s : TabelaPP) n = std::max(n, s.NrArkusza + 1);
  return std::max(n, 1);
}

void UstawDrukarkePP(const plat::PrinterMetrics& m) {
  WidokPP.DpiDrukarkiX = m.dpiX;
  WidokPP.DpiDrukarkiY = m.dpiY;
  // The factor is 1 / 2.54, inches per centimetre: 300 dpi becomes about 118.11 pixels per cm.
  WidokPP.PikseleNaCmDrukarkiX = m.dpiX * 0.3937007874015748;
  WidokPP.PikseleNaCmDrukarkiY = m.dpiY * 0.3937007874015748;
}

void DrukujPP(plat::Canvas& drukarka, const plat::PrinterMetrics& m, bool wszystkie) {
  UstawDrukarkePP(m);
  TWyjsciaPP& w = WyjsciaPP();
  // The previous canvas is kept and put back at the end, so the pointer to the caller's canvas
  // does not outlive this call.
  plat::Canvas* poprzednia = w.Drukarka;
  w.Drukarka = &drukarka;
  WidokPP.WyjscieDrukPP = 1;
  if (wszystkie) {
    const int32_t pokazany = WidokPP.NrArkuszaPP;
    const int32_t n = PoliczArkuszePP();
    WidokPP.LiczbaArkuszyPP = n;
    for (int32_t a = 0; a < n; ++a) {
      // A new page is requested before each sheet but the first; a false answer ends the job
      // early, and the state below is still restored.
      if (a > 0 && EkranPPPorty().NowaStrona && !EkranPPPorty().NowaStrona()) break;
      WidokPP.NrArkuszaPP = a;
      PrzerysujPP();
    }
    WidokPP.NrArkuszaPP = pokazany;
  } else {
    PrzerysujPP();
  }
  WidokPP.WyjscieDrukPP = 0;
  w.Drukarka = poprzednia;
  // Redrawn with the print flag cleared and the shown sheet number restored.
  PrzerysujPP();
}

bool EksportDxfPP(const std::string& plik, std::string& blad) {
  blad.clear();
  PPRysowanie.UstawKoloryDXF();
  // On failure the DXF flag has not been set yet, so there is nothing to undo before the redraw.
  if (!DXFNaglowek(plik)) {
    blad = DXFBlad();
    PrzerysujPP();
    return false;
  }
  WidokPP.WyjscieDxfPP = 1;
  const int32_t pokazany = WidokPP.NrArkuszaPP;
  const int32_t n = PoliczArkuszePP();
  WidokPP.LiczbaArkuszyPP = n;
  for (int32_t a = 0; a < n; ++a) {
    WidokPP.NrArkuszaPP = a;
    PrzerysujPP();
  }
  // The file is closed before the flag is cleared; a failure here is reported through blad, but
  // the view is restored either way.
  const bool ok = DXFKoniec();
  if (!ok) blad = DXFBlad();
  WidokPP.WyjscieDxfPP = 0;
  WidokPP.NrArkuszaPP = pokazany;
  PrzerysujPP();
  return ok;
}

}  // namespace tarvo2
