/*
 * Draws the profile sheet by repeating each figure for the screen canvas, the printer canvas and
 * the DXF writer, with a separate conversion from sheet centimetres for each. Lines funnel into
 * Odcinek and texts into TekstWszedzie, while filled shapes talk to the canvases themselves.
 * Primitives with ZmiennyPP in the name first lower the figure by the shift of the ListaZmiennyPP
 * entry that covers its x. Those shifts and PoziomPP are cached, so PrzeliczPoziomPP has to run
 * after a change of scale, start station or level and before drawing. DXF layer and colour travel
 * through the globals WarstwaDXF and KolorDXF, set before the figure is drawn.
 */
#include "tarvo2/profile/ekran_n.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/fonts/stroke_text.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/profile/niweleta_geom.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2 {

// The static is created on the first call, so the record can be used from other initialisers
// whatever their order.
TWyjsciaN& WyjsciaN() {
  static TWyjsciaN w;
  return w;
}

namespace {

// Null means either that the output is switched off or that no canvas is set, so callers need just
// one pointer test.
plat::Canvas* Ekran() { return WyjscieEkran() ? WyjsciaN().Ekran : nullptr; }
plat::Canvas* Drukarka() { return WyjscieDrukarka() ? WyjsciaN().Drukarka : nullptr; }

// Screen segments wholly beyond the paint box (with a margin for pen widths) are not sent.
bool PozaEkranem(int32_t xa, int32_t xb) {
  // A width of zero or less means it is not known yet, and then nothing is dropped. With a width
  // of 1000, a segment from column -500 to -201 is skipped, but one from -500 to 300 is kept
  // because its ends are not on the same side. Rows are not tested.
  const int32_t szer = WidokN.SzerokoscPodgladu;
  if (szer <= 0) return false;
  constexpr int32_t kMargines = 200;
  return (xa < -kMargines && xb < -kMargines) || (xa > szer + kMargines && xb > szer + kMargines);
}

// One segment to every enabled output (no shift).
void Odcinek(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc) {
  if (plat::Canvas* c = Ekran()) {
    const int32_t xa = EkranX(x1), xb = EkranX(x2);
    if (!PozaEkranem(xa, xb)) {
      c->pen.color = kolor;
      c->pen.width = GruboscPioraEkran(grubosc);
      c->MoveTo(xa, EkranY(y1));
      c->LineTo(xb, EkranY(y2));
    }
  }
  if (plat::Canvas* c = Drukarka()) {
    // Pen colour and width are set for each segment, so no figure depends on the pen left by the
    // previous one.
    c->pen.color = kolor;
    c->pen.width = GruboscPioraDrukarka(grubosc);
    c->MoveTo(DrukarkaX(static_cast<float>(x1)), DrukarkaY(static_cast<float>(y1)));
    c->LineTo(DrukarkaX(static_cast<float>(x2)), DrukarkaY(static_cast<float>(y2)));
  }
  // The DXF line gets unrounded sheet centimetres; neither kolor nor grubosc is passed on.
  if (WyjscieDXF()) DXFLinia(x1, y1, x2, y2);
}

double PrzesuniecieWpisu(int32_t k) {
  // IndeksZmiennyPP gives -1 to the left of the first entry, and that stretch is drawn without a
  // shift.
  if (k < 0 || k >= static_cast<int32_t>(ListaZmiennyPP.size())) return 0.0;
  return ListaZmiennyPP[static_cast<size_t>(k)].Przesuniecie;
}

}  // namespace

// ---- transforms -----------------------------------------------------------------------------

double PikNaX(double pik) {
  // If the start station were 1000, WspPoziomy() 0.1 and PoczatekRysunkuX 5, station 1200 would
  // land at x = 25.
  return (pik - wlNiw.PikPoczatkowy) * WspPoziomy() + WidokN.PoczatekRysunkuX;
}
double RzednaNaY(double rze) {
  // The reference level PoziomPP lands exactly on kGNiw_yo, the bottom line from which heights are
  // measured.
  return (rze - WidokN.PoziomPP) * WspPionowy() + kGNiw.kGNiw_yo;
}
int32_t EkranX(double x) {
  // One sheet centimetre takes 1000 / SkalaWidokuN pixels, so at scale 500 a point 3 cm right of
  // the view centre is 6 columns right of the middle. SkalaWidokuN must not be zero.
  return txt::ClampTruncToInt((x - WidokN.SrodekWidokuXN) * 1000.0 / WidokN.SkalaWidokuN +
                              WidokN.PolSzerokosciEkranu);
}
int32_t EkranY(double y) {
  // The sheet's y grows upwards and rows grow downwards, hence the subtraction from the middle
  // row.
  return txt::ClampTruncToInt(WidokN.PolWysokosciEkranu -
                              (y - WidokN.SrodekWidokuYN) * 1000.0 / WidokN.SkalaWidokuN);
}
double EkranNaX(int32_t kolumna) {
  // Inverse of EkranX, exact only to the pixel because EkranX drops the fraction.
  return (kolumna - WidokN.PolSzerokosciEkranu) * WidokN.SkalaWidokuN / 1000.0 +
         WidokN.SrodekWidokuXN;
}
double EkranNaY(int32_t wiersz) {
  return (WidokN.PolWysokosciEkranu - wiersz) * WidokN.SkalaWidokuN / 1000.0 +
         WidokN.SrodekWidokuYN;
}
double EkranNaYZmiennyPP(int32_t wiersz, int32_t kolumna) {
  // Drawing subtracts the shift, so reading a position back from the screen has to add it again,
  // taken at the x of the same column.
  return EkranNaY(wiersz) + PrzesuniecieZmiennyPP(EkranNaX(kolumna));
}
double EkranNaPik(int32_t kolumna) {
  const double wsp = WspPoziomy();
  // A zero scale cannot be inverted; the start station is returned instead of dividing by zero.
  if (wsp == 0.0f) return wlNiw.PikPoczatkowy;
  return (EkranNaX(kolumna) - WidokN.PoczatekRysunkuX) / wsp + wlNiw.PikPoczatkowy;
}
double EkranNaRzedna(int32_t wiersz, int32_t kolumna) {
  const double wsp = WspPionowy();
  if (wsp == 0.0f) return WidokN.PoziomPP;
  // The shift is already added back here, so the level is right in sections with a changed
  // reference level too.
  return (EkranNaYZmiennyPP(wiersz, kolumna) - kGNiw.kGNiw_yo) / wsp + WidokN.PoziomPP;
}
int32_t DrukarkaX(float x) {
  return txt::ClampTruncToInt(static_cast<double>(x) * WidokN.DrukarkaPikseliNaCmX);
}
int32_t DrukarkaY(float y) {
  return txt::ClampTruncToInt(
      (WidokN.ArkuszDol + WidokN.ArkuszWysokosc - static_cast<double>(y)) *
      WidokN.DrukarkaPikseliNaCmY);
}
int32_t GruboscPioraEkran(float grubosc) {
  // With thickness switched off on screen each pen is one pixel wide, except in sheet mode, which
  // shows the real widths.
  if (BezGrubosciEkran() && !WidokN.TrybArkuszaN) return 1;
  // The factor 0.1 turns millimetres into centimetres: 0.5 mm at scale 10 is 0.05 cm times 100
  // pixels, so 5 pixels. Thin lines at large scales truncate to 0.
  return txt::ClampTruncToInt(1000.0 / WidokN.SkalaWidokuN * (grubosc * 0.1));
}
int32_t GruboscPioraDrukarka(float grubosc) {
  // Dividing by 2.54 turns dots per inch into dots per centimetre: 0.5 mm at 300 dpi is 5.9,
  // truncated to 5.
  return txt::ClampTruncToInt(WidokN.DrukarkaDpiX * grubosc * 0.1 / 2.54);
}

int32_t IndeksZmiennyPP(float x) {
  int32_t wynik = -1;
  // The scan does not stop at the first miss, so the list must be in ascending X for the result to
  // be the section containing x. An entry applies from its own X onwards, and of two with equal X
  // the later one wins.
  for (size_t i = 0; i < ListaZmiennyPP.size(); ++i)
    if (ListaZmiennyPP[i].X <= x) wynik = static_cast<int32_t>(i);
  return wynik;
}
double PrzesuniecieZmiennyPP(double x) {
  if (!PPZmienny()) return 0.0;
  return PrzesuniecieWpisu(IndeksZmiennyPP(static_cast<float>(x)));
}
// The shift is the height of the entry's level above PoziomPP in sheet units; subtracting it puts
// that level where PoziomPP would be. With PoziomPP 100, an entry at 105 and WspPionowy() 1, the
// shift is 5 and level 108 is drawn at the height of 103.
void PrzeliczZmiennyPP() {
  for (WpisZmiennyPP& w : ListaZmiennyPP) {
    w.Przesuniecie = (w.Rzedna - static_cast<float>(WidokN.PoziomPP)) * WspPionowy();
    w.X = PikNaX(w.Pik);
  }
}
// The level is cut to a whole number, for example 123.7 to 123. It has to be stored before
// PrzeliczZmiennyPP runs, because the shifts are measured from it.
void PrzeliczPoziomPP() {
  if (PPAuto())
    WidokN.PoziomPP = txt::ClampTruncToInt(AutomatycznyPoziomPP(wlNiw.RzednaMin, hYPP(), WspPionowy()));
  else
    WidokN.PoziomPP = txt::ClampTruncToInt(kGNiw.PPRecznie);
  PrzeliczZmiennyPP();
}

// ---- DXF layers -----------------------------------------------------------------------------

void UzupelnijWarstwyN() {
  // The order must match the WarstwaN enum, since a slot number indexes both this table and
  // NazwyWarstwyDXF.Nazwy.
  static const char* const kNazwy[31] = {
      "rRamkaGrubo", "rRamkaCienko", "TEREN", "NIWELETA", "nPomoc", "nTabela", "nTabelaH",
      "nTabliczki", "nStyczne", "nPoziomy", "oKratki", "oZjazdy", "oSkrzyżowania", "oBudynki",
      "oMosty", "oInne", "oPrzepusty", "oOpis", "nOpisLuki", "nSchematPP", "wTabela", "wNasyp",
      "wNasypDowoz", "wWykop", "wBilans", "wSchematPP", "wWyrownawcza", "wFrezwania", "nLinie",
      "nOpisy", "nBloki"};
  // An empty prefix is replaced only if the first name is empty as well, so a filled table without
  // a prefix keeps it that way. The test must come before the loop, which fills the first name and
  // would make it fail.
  if (NazwyWarstwyDXF.Prefiks.empty() && NazwyWarstwyDXF.Nazwy[0].empty())
    NazwyWarstwyDXF.Prefiks = "NN_";
  for (size_t i = 0; i < 31; ++i)
    if (NazwyWarstwyDXF.Nazwy[i].empty()) NazwyWarstwyDXF.Nazwy[i] = kNazwy[i];
}

void UstawWarstweN(int32_t nazwa, int32_t kolor) {
  // The two guards are independent: a slot out of range leaves the current layer or colour as it
  // was, so a caller can change one without the other.
  if (nazwa >= 0 && nazwa < 31)
    WarstwaDXF = NazwyWarstwyDXF.Prefiks + NazwyWarstwyDXF.Nazwy[static_cast<size_t>(nazwa)];
  if (kolor >= 0 && kolor < 27) KolorDXF = NazwyWarstwyDXF.Kolory[static_cast<size_t>(kolor)];
}

void UstawKoloryDXF() {
  // Copies the display colours into index form, so it has to be repeated after one of them
  // changes. Layer names are completed at the same time.
  UzupelnijWarstwyN();
  auto& k = NazwyWarstwyDXF.Kolory;
  k[kRamkaGrubo] = KolorRGBNaACI(kGNiw.kRaG);
  k[kRamkaCienko] = KolorRGBNaACI(kGNiw.kRaC);
  k[kTEREN] = KolorRGBNaACI(kGNiw.kTer);
  // The colour 0x800000 is given index 5 directly instead of the result of KolorRGBNaACI.
  k[kNIWELETA] = kGNiw.kNiw == 0x800000 ? 5 : KolorRGBNaACI(kGNiw.kNiw);
  k[kPomoc] = KolorRGBNaACI(kGNiw.kPom);
  k[kPoziomy] = KolorRGBNaACI(0x9696B4);
  // This slot, like kTabliczki, kOpis and kOpisLuki below, has a fixed index that does not follow
  // the display colours.
  k[kTabela] = 250;
  k[kTabelaH] = KolorRGBNaACI(kGNiw.kDowol);
  k[kTabliczki] = 250;
  k[kStyczne] = KolorRGBNaACI(kGNiw.kSty);
  k[kKratki] = KolorRGBNaACI(kKra());
  k[kZjazdy] = KolorRGBNaACI(kZja());
  k[kSkrzyzowania] = KolorRGBNaACI(kSkr());
  k[kBudynki] = KolorRGBNaACI(kBud());
  k[kMosty] = KolorRGBNaACI(kMos());
  k[kInne] = KolorRGBNaACI(kIne());
  k[kPrzepusty] = KolorRGBNaACI(kPrz());
  k[kOpis] = 250;
  k[kOpisLuki] = 250;
  k[kSchematPP] = KolorRGBNaACI(kPrzek());
  k[kRzedneWyroznione] = KolorRGBNaACI(wlOpisyTab.KolorWyroznienia);
  // The route colour goes to a different table, NazwyWarstwyDXF_TT, so it does not use a
  // KolorWarstwyN slot.
  NazwyWarstwyDXF_TT.Kolory[kSlotTrasyTT] = KolorRGBNaACI(kTrasa.kProste);
  for (NiweletaXY& n : NiweletyXY) n.IndeksKoloru = KolorRGBNaACI(n.Kolor);
  for (NiweletaXYRO& n : NiweletyXYRO) {
    n.IndeksKoloru = KolorRGBNaACI(n.Kolor);
    n.IndeksKoloru2 = KolorRGBNaACI(n.Kolor2);
  }
}

// ---- line primitives ------------------------------------------------------------------------

void LiniaN(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc) {
  Odcinek(kolor, x1, y1, x2, y2, grubosc);
}

// Cuts the line at the X of each entry it crosses and lowers each piece by its own shift, leaving
// a vertical step at the cut. With entries at X 10 and 20 and shifts 2 and 5, the line
// (5,0)-(25,20) becomes (5,0)-(10,5), (10,3)-(20,13) and (20,10)-(25,15).
void LiniaZmiennyPP(plat::TColor kolor, double x1, double y1, double x2, double y2,
                    float grubosc) {
  if (!PPZmienny()) {
    Odcinek(kolor, x1, y1, x2, y2, grubosc);
    return;
  }
  int32_t k1 = IndeksZmiennyPP(static_cast<float>(x1));
  int32_t k2 = IndeksZmiennyPP(static_cast<float>(x2));
  // Both ends in one section need one shift. A vertical line ends here too, so the interpolation
  // below never gets x1 equal to x2.
  if (k1 == k2) {
    const double s = PrzesuniecieWpisu(k1);
    Odcinek(kolor, x1, y1 - s, x2, y2 - s, grubosc);
    return;
  }
  // The loop runs from the left section to the right one, so the ends and their indexes have to be
  // swapped together.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(k1, k2);
  }
  for (int32_t k = k1; k <= k2; ++k) {
    // The index -1 can occur only as k1, where x1 is used instead of the list, and k + 1 is read
    // only while k is below k2, so both lookups stay inside the list.
    const double xa = k == k1 ? x1 : ListaZmiennyPP[static_cast<size_t>(k)].X;
    const double xb = k == k2 ? x2 : ListaZmiennyPP[static_cast<size_t>(k + 1)].X;
    const double ya = k == k1 ? y1 : niw::Interpolacja(x1, y1, x2, y2, xa);
    const double yb = k == k2 ? y2 : niw::Interpolacja(x1, y1, x2, y2, xb);
    const double s = PrzesuniecieWpisu(k);
    Odcinek(kolor, xa, ya - s, xb, yb - s, grubosc);
  }
}

// Only the first end is shifted; the second is taken as a final sheet position, which suits a line
// from the profile to a fixed place.
void Linia1ZmiennyPP(plat::TColor kolor, double x1, double y1, double x2, double y2,
                     float grubosc) {
  Odcinek(kolor, x1, y1 - PrzesuniecieZmiennyPP(x1), x2, y2, grubosc);
}

namespace {
// Sets the pen and brush for the next closed figure; the Clear brush leaves the inside unpainted
// and draws just the outline.
void Wielokat(plat::Canvas& c, plat::TColor pioro, plat::TColor pedzel, bool wypelniony,
              int32_t gr) {
  c.brush.color = pedzel;
  c.brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
  c.pen.color = pioro;
  c.pen.width = gr;
}
}  // namespace

void ProstokatN(plat::TColor pioro, plat::TColor pedzel, double x1, double y1, double x2,
                double y2, bool wypelniony, float grubosc) {
  if (plat::Canvas* c = Drukarka()) {
    Wielokat(*c, pioro, pedzel, wypelniony, GruboscPioraDrukarka(grubosc));
    c->Rectangle(DrukarkaX(static_cast<float>(x1)), DrukarkaY(static_cast<float>(y1)),
                 DrukarkaX(static_cast<float>(x2)), DrukarkaY(static_cast<float>(y2)));
    // The printer brush is put back to Clear so that the fill does not carry over to figures drawn
    // later.
    c->brush.style = plat::BrushStyle::Clear;
  }
  if (plat::Canvas* c = Ekran()) {
    Wielokat(*c, pioro, pedzel, wypelniony, GruboscPioraEkran(grubosc));
    c->Rectangle(EkranX(x1), EkranY(y1), EkranX(x2), EkranY(y2));
  }
  // DXF gets the four edges as separate lines, so a filled rectangle is an outline there.
  if (WyjscieDXF()) {
    DXFLinia(x1, y1, x1, y2);
    DXFLinia(x2, y1, x2, y2);
    DXFLinia(x1, y1, x2, y1);
    DXFLinia(x1, y2, x2, y2);
  }
}

// Draws three sides and leaves the one at y1 open.
void KlamraN(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc) {
  LiniaN(kolor, x1, y1, x1, y2, grubosc);
  LiniaN(kolor, x1, y2, x2, y2, grubosc);
  LiniaN(kolor, x2, y2, x2, y1, grubosc);
}

void CzworokatN(plat::TColor pioro, plat::TColor pedzel, double x1, double y1, double x2,
                double y2, double x3, double y3, double x4, double y4, bool wypelniony,
                float grubosc) {
  // All four corners take the shift found at x1, so the shape is not distorted when it reaches
  // into the next section. The corners must be given in order around the outline.
  const double s = PrzesuniecieZmiennyPP(x1);
  y1 -= s;
  y2 -= s;
  y3 -= s;
  y4 -= s;
  if (plat::Canvas* c = Drukarka()) {
    Wielokat(*c, pioro, pedzel, wypelniony, GruboscPioraDrukarka(grubosc));
    auto p = [](double x, double y) {
      return plat::Point{DrukarkaX(static_cast<float>(x)), DrukarkaY(static_cast<float>(y))};
    };
    const plat::Point pkt[4] = {p(x1, y1), p(x2, y2), p(x3, y3), p(x4, y4)};
    c->Polygon(pkt);
    c->brush.style = plat::BrushStyle::Clear;
  }
  if (plat::Canvas* c = Ekran()) {
    Wielokat(*c, pioro, pedzel, wypelniony, GruboscPioraEkran(grubosc));
    const plat::Point pkt[4] = {{EkranX(x1), EkranY(y1)}, {EkranX(x2), EkranY(y2)},
                                {EkranX(x3), EkranY(y3)}, {EkranX(x4), EkranY(y4)}};
    c->Polygon(pkt);
  }
  if (WyjscieDXF()) {
    DXFLinia(x1, y1, x2, y2);
    DXFLinia(x2, y2, x3, y3);
    DXFLinia(x3, y3, x4, y4);
    DXFLinia(x4, y4, x1, y1);
  }
}

void ZnacznikZmiennyPP(plat::TColor kolor, double x, double y, double rozmiar, float grubosc) {
  // The triangle stands on its tip at (x, y). The shift is applied once here and the sides go
  // through LiniaN, because LiniaZmiennyPP would subtract it again.
  y -= PrzesuniecieZmiennyPP(x);
  LiniaN(kolor, x, y, x - rozmiar / 2, y + rozmiar, grubosc);
  LiniaN(kolor, x - rozmiar / 2, y + rozmiar, x + rozmiar / 2, y + rozmiar, grubosc);
  LiniaN(kolor, x + rozmiar / 2, y + rozmiar, x, y, grubosc);
}

void OkragN(plat::TColor kolor, int32_t segmenty, double cx, double cy, double r, float a1,
            float a2, float grubosc) {
  if (WyjscieDXF()) {
    DXFOkrag(cx, cy - PrzesuniecieZmiennyPP(cx), r);
    return;
  }
  // Guards the division below; without segments there is nothing to draw.
  if (segmenty <= 0) return;
  // An arc passing the zero angle gets a full turn added to its end: from 6 to 1 becomes 6 to
  // about 7.283, a sweep of 1.283 radians.
  if (a1 > a2) a2 = a2 + 6.283185308f;
  const float krok = (a2 - a1) / static_cast<float>(segmenty);
  for (int32_t i = 0; i < segmenty; ++i) {
    // Angles are computed from the index rather than summed, so rounding does not build up and
    // neighbouring chords meet. Angle 0 points up and angles grow clockwise, because x uses the
    // sine and y the cosine.
    const double ta = a1 + static_cast<float>(i) * krok;
    const double tb = a1 + static_cast<float>(i + 1) * krok;
    LiniaZmiennyPP(kolor, cx + r * std::sin(ta), cy + r * std::cos(ta), cx + r * std::sin(tb),
                   cy + r * std::cos(tb), grubosc);
  }
}

void LukBlokuN(plat::TColor kolor, double x, double y, double r, float sx, float sy, float a1,
               float a2, float grubosc) {
  // The constant is two and a half pi, which turns an angle counted anticlockwise from the x axis
  // into one for the sine and cosine below: a1 = 0 gives the point right of the centre and a
  // quarter turn the one above it. As the angle rises from a1 to a2, t falls from ts to te, so a2
  // below a1 yields a single chord.
  const float ts = 7.853981635f - a1;
  const float te = 7.853981635f - a2;
  const float krok = 0.17453292522f;
  auto px = [&](float t) { return x + std::sin(t) * r * sx; };
  auto py = [&](float t) { return y + std::cos(t) * r * sy; };
  float t = ts;
  // The chord count is bounded by the arc length in 10-degree steps (at most a few dozen for
  // sane angles); a guard keeps absurd angles from looping for ever.
  int32_t zapas = 100000;
  while (static_cast<double>(te) + krok < static_cast<double>(t) && zapas-- > 0) {
    LiniaZmiennyPP(kolor, px(t), py(t), px(t - krok), py(t - krok), grubosc);
    t = t - krok;
  }
  // The last chord covers the remainder and ends exactly at te: an arc of 25 degrees is drawn as
  // 10, 10 and 5.
  LiniaZmiennyPP(kolor, px(t), py(t), px(te), py(te), grubosc);
}

// ---- stroke-font texts ----------------------------------------------------------------------

namespace {

std::string Kody(const std::string& tekst) {
  // Texts are at most 255 characters; glyphs are looked up by the windows-1250 byte.
  return txt::Utf8ToCp1250(txt::Cut(tekst, 255));
}

void TekstEkranPoziom(plat::Canvas& c, const std::string& kody, int32_t ca, int32_t ra,
                      double sx, double sy) {
  const fonts::TabelaLiter& tl = *WyjsciaN().Litery;
  double x0 = ca;
  const double y0 = ra;
  const int32_t b = fonts::kLiniaBazowa;
  // Taking each byte as unsigned keeps codes from 128 up, where windows-1250 has the Polish
  // letters, from becoming negative indexes.
  for (unsigned char ch : kody) {
    const fonts::LiteraWektorowa& l = tl[ch];
    for (int32_t k = 0; k < l.LiczbaKresek(); ++k) {
      c.MoveTo(txt::ClampTruncToInt(x0 + l.x1[k] * sx), txt::ClampTruncToInt(y0 - (l.y1[k] - b) * sy));
      c.LineTo(txt::ClampTruncToInt(x0 + l.x2[k] * sx), txt::ClampTruncToInt(y0 - (l.y2[k] - b) * sy));
    }
    // The pen position is kept as a double, so truncating the strokes to pixels does not add up
    // along the text.
    x0 += l.width * sx;
  }
}

void TekstEkranPion(plat::Canvas& c, const std::string& kody, int32_t ca, int32_t ra, double sx,
                    double sy) {
  const fonts::TabelaLiter& tl = *WyjsciaN().Litery;
  const double x0 = ca;
  double y0 = ra;
  const int32_t b = fonts::kLiniaBazowa;
  for (unsigned char ch : kody) {
    const fonts::LiteraWektorowa& l = tl[ch];
    for (int32_t k = 0; k < l.LiczbaKresek(); ++k) {
      // The same figure as TekstObrot gives at 90 degrees: glyph x runs up the screen and glyph
      // height runs to the left.
      c.MoveTo(txt::ClampTruncToInt(x0 - (l.y1[k] - b) * sy), txt::ClampTruncToInt(y0 - l.x1[k] * sx));
      c.LineTo(txt::ClampTruncToInt(x0 - (l.y2[k] - b) * sy), txt::ClampTruncToInt(y0 - l.x2[k] * sx));
    }
    y0 -= l.width * sx;
  }
}

// Any angle: glyph point (u along, v up) turned about the anchor (px, py); u0/v0 offsets.
void TekstObrot(plat::Canvas& c, const std::string& kody, int32_t px, int32_t py, double fx,
                double fy, double katStopnie, double u0, double v0) {
  const fonts::TabelaLiter& tl = *WyjsciaN().Litery;
  const double a = katStopnie * 0.0174532;
  const double ca = std::cos(a), sa = std::sin(a);
  const int32_t b = fonts::kLiniaBazowa;
  double posuw = 0.0;
  // The offsets u0 and v0 are in pixels along and across the text and turn with it. At 90 degrees
  // a point with u = 10 and v = 0 falls 10 rows above the anchor, since rows grow downwards.
  auto kol = [&](double u, double v) { return txt::ClampTruncToInt(px + u * ca - v * sa); };
  auto wie = [&](double u, double v) { return txt::ClampTruncToInt(py - (u * sa + v * ca)); };
  for (unsigned char ch : kody) {
    const fonts::LiteraWektorowa& l = tl[ch];
    for (int32_t k = 0; k < l.LiczbaKresek(); ++k) {
      const double u1 = u0 + posuw + l.x1[k] * fx, v1 = v0 + (l.y1[k] - b) * fy;
      const double u2 = u0 + posuw + l.x2[k] * fx, v2 = v0 + (l.y2[k] - b) * fy;
      c.MoveTo(kol(u1, v1), wie(u1, v1));
      c.LineTo(kol(u2, v2), wie(u2, v2));
    }
    posuw += l.width * fx;
  }
}

void TekstWszedzie(const std::string& tekst, plat::TColor kolor, double x, double y, double h,
                   double w, double kat, float grubosc) {
  // Without a stroke font both canvases are left out, but the DXF text below is still written.
  const bool litery = WyjsciaN().Litery != nullptr;
  std::string kody;
  if (litery && (Drukarka() || Ekran())) kody = Kody(tekst);
  if (plat::Canvas* c = Drukarka(); c && litery) {
    c->pen.width = GruboscPioraDrukarka(grubosc);
    c->pen.color = kolor;
    c->brush.style = plat::BrushStyle::Clear;
    // Sizes are cut to whole pixels before being turned into glyph scale, so printed text grows in
    // steps. At 300 dpi a width of 0.3 cm gives 35 pixels and a scale of about 0.415.
    const int32_t wpx = txt::ClampTruncToInt(WidokN.DrukarkaDpiY * w / 2.54);
    const int32_t hpx = txt::ClampTruncToInt(WidokN.DrukarkaDpiX * h / 2.54);
    const double fx = wpx * 2.54 / 300.0 * 1.4;
    const double fy = hpx * 2.54 / 300.0 * 1.4;
    TekstObrot(*c, kody, DrukarkaX(static_cast<float>(x)), DrukarkaY(static_cast<float>(y)), fx,
               fy, kat, 2.0, 1.0);
    c->pen.width = 1;
  }
  if (plat::Canvas* c = Ekran(); c && litery) {
    const int32_t ca = EkranX(x), ra = EkranY(y);
    const int32_t szer = WidokN.SzerokoscPodgladu;
    // Only the anchor column is tested, and the right limit is skipped while the preview width is
    // unknown.
    if (-10 < ca && (szer <= 0 || ca < szer + 1)) {
      c->pen.color = kolor;
      c->pen.width = GruboscPioraEkran(grubosc);
      // This is 0.012 cm per glyph unit times 1000 / SkalaWidokuN pixels per centimetre;
      // SzerokoscTekstuN uses the same 0.012, so the two must change together.
      const double sx = 12.0 / WidokN.SkalaWidokuN * w;
      const double sy = 12.0 / WidokN.SkalaWidokuN * h;
      if (kat == 90.0)
        TekstEkranPion(*c, kody, ca, ra, sx, sy);
      else if (kat == 0.0)
        TekstEkranPoziom(*c, kody, ca, ra, sx, sy);
      else
        TekstObrot(*c, kody, ca, ra, sx, sy, kat, 0.0, 0.0);
      c->pen.width = 1;
    }
  }
  if (WyjscieDXF()) {
    // The lower limit keeps the division by h below from meeting zero.
    if (h < 0.1) h = 0.1;
    if (w < 0.1) w = 0.1;
    const double t = kat * 0.017453292522;
    // The insertion point moves by 0.2 h across the text: up at 0 degrees, left at 90. For h = w =
    // 0.5 the move is 0.1 and the last two arguments are 0.8 and 0.35.
    DXFTekst(txt::Cut(tekst, 255), x - 0.2 * h * std::sin(t), y + 0.2 * h * std::cos(t), kat,
             0.8 * w / h, 0.7 * h);
  }
}

}  // namespace

void TekstN(const std::string& tekst, plat::TColor kolor, double x, double y, double h, double w,
            double kat, float grubosc) {
  TekstWszedzie(tekst, kolor, x, y, h, w, kat, grubosc);
}

void TekstZmiennyPP(const std::string& tekst, plat::TColor kolor, double x, double y, double h,
                    double w, double kat, float grubosc) {
  // One shift, taken at the anchor, moves the whole text, so it is not split where a new section
  // begins.
  TekstWszedzie(tekst, kolor, x, y - PrzesuniecieZmiennyPP(x), h, w, kat, grubosc);
}

float SzerokoscTekstuN(const std::string& tekst, float rozmiar) {
  const fonts::TabelaLiter* tl = WyjsciaN().Litery;
  if (!tl) return 0.0f;
  float s = 0.0f;
  // Adds up glyph advances after the same conversion and cut as in drawing. Widths totalling 100
  // units at rozmiar 0.3 give 0.36 cm.
  for (unsigned char ch : Kody(tekst)) s += (*tl)[ch].width * rozmiar * 0.012f;
  return s;
}

// ---- screen-only boxes ----------------------------------------------------------------------

namespace {
void TekstNaTle(int32_t kolumna, int32_t wiersz, const std::string& tekst, plat::TColor tlo) {
  plat::Canvas* c = Ekran();
  if (!c) return;
  // The solid brush makes the text paint its own background, covering what was drawn beneath.
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = tlo;
  c->TextOut(kolumna, wiersz, tekst);
}
}  // namespace

void TekstTloN(int32_t kolumna, int32_t wiersz, const std::string& tekst) {
  TekstNaTle(kolumna, wiersz, tekst, kGNiw.kTlo);
}
void TekstWyroznionyN(int32_t kolumna, int32_t wiersz, const std::string& tekst) {
  TekstNaTle(kolumna, wiersz, tekst, plat::RGB(200, 100, 100));
}

void RamkaInfo(int32_t kolumna, int32_t wiersz, const std::string& s1, const std::string& s2,
               const std::string& s3, const std::string& s4) {
  plat::Canvas* c = Ekran();
  if (!c) return;
  c->pen.color = plat::clBlack;
  c->pen.width = 1;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = plat::RGB(255, 255, 0);
  // A font height may be negative by the platform's convention, so its size is taken without the
  // sign.
  const int32_t lh = std::abs(c->font.height);
  // Each text has a fixed row while the box grows by the count of non-empty ones, so s2 to s4
  // should be filled without gaps. With lh = 15 and two extra texts the box runs from wiersz - 18
  // to wiersz + 35.
  const int32_t n = (!s2.empty()) + (!s3.empty()) + (!s4.empty());
  const int32_t tw = std::max({c->TextWidth(s1), c->TextWidth(s2), c->TextWidth(s3), c->TextWidth(s4)});
  c->Rectangle(kolumna - 5, wiersz - lh - 3, kolumna + tw + 3, wiersz + n * lh + 5);
  c->TextOut(kolumna, wiersz - lh, s1);
  if (!s2.empty()) c->TextOut(kolumna, wiersz, s2);
  if (!s3.empty()) c->TextOut(kolumna, wiersz + lh, s3);
  if (!s4.empty()) c->TextOut(kolumna, wiersz + 2 * lh, s4);
}

}  // namespace tarvo2
