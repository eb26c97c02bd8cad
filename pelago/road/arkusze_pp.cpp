/*
 * Places the road cross-sections on paper sheets and draws them on the screen bitmap, into a DXF
 * file, or both. RozmiescPrzekroje gives each section a sheet number and an origin in sheet
 * centimetres, with y pointing up, and then spreads its labels. To draw a section, its origin and
 * reference values are copied into the global transformation, and everything then goes through
 * LiniaArkusz, ProstokatArkusz and TekstArkusz, which serve both outputs. The current sheet, the
 * view and the DXF layer are globals too, so they must be set before the drawing calls that read
 * them.
 */
#include "pelago/road/arkusze_pp.h"

#include <algorithm>
#include <cmath>

#include "common/dxf/tekst_dxf.h"
#include "common/platform/widok.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/przekroje.h"

namespace pelago {

float ArkuszB = 21.0f, ArkuszH = 29.7f;
// Sheets are numbered from 0 here and from 1 in the texts shown to the user; a last sheet of -1
// means there are none.
int32_t ArkuszBiezacy = 0;
int32_t ArkuszOstatni = -1;
double EkranSrodekX = 0.0, EkranSrodekY = 0.0;
float SkalaTekstu = 1.0f;
uint8_t EksportDXFPrzekrojow = 0;
float OdstepArkuszyDXF = 2.0f;

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// Built from the globals at each call, so a changed scale or centre acts from the next conversion
// on.
plat::Przeksztalcenie Widok() {
  return plat::Przeksztalcenie{plat::Widok{WidokSkala, WidokX0, WidokY0}, EkranSrodekX,
                               EkranSrodekY};
}

// Stacks the sheets downwards in the one DXF drawing. With height 29.7 and gap 2, sheet 0 is
// shifted by 31.7 and covers y from -31.7 to -2.0, and sheet 1 by 63.4, covering -63.4 to -33.7.
double PrzesuniecieDXF() {
  return (static_cast<double>(ArkuszH) + OdstepArkuszyDXF) * (ArkuszBiezacy + 1);
}

plat::Canvas* Bitmapa() { return Ekran().bitmapa; }

// DXF layer "PP_" + name of the table entry with its colour index.
void Warstwa(size_t k) {
  const auto& w = WarstwyPRZEKROJE.W;
  // An index past the table leaves the previous layer and colour in force.
  if (k >= w.size()) return;
  WarstwaDXF = WarstwyPRZEKROJE.Prefiks + w[k].Nazwa;
  KolorDXF = w[k].Kolor;
}
// Indexes into WarstwyPRZEKROJE.W. RysujLinie is given the first of a group of three and adds 1
// and 2 for the others, so each group must stay together and in this order.
enum : size_t { kISTN_linie, kISTN_pomoc, kISTN_naw, kPROJ_linie, kPROJ_pomoc, kPROJ_naw, kTabelka };

// Needs a fitted WidokSkala, as it divides by it. At scale 1000 a pixel is 1 cm, so 1 cm spans
// 1000 / WidokSkala pixels, and the text factor is a hundredth of that.
void SrodekEkranu() {
  EkranSrodekX = Ekran().szerokosc / 2.0;
  EkranSrodekY = Ekran().wysokosc / 2.0;
  SkalaTekstu = static_cast<float>(10.0 / WidokSkala);
}

// From here on OdcNaXArkusz and RzednaNaYArkusz work for this section only: its smallest offset
// falls on PolX and its reference level on PolY.
void UstawTransformacje(const PrzekrojPoprzeczny& p) {
  PrzekrojX0 = p.PolX;
  PrzekrojY0 = p.PolY;
  PrzekrojRzOdn = static_cast<float>(p.Poziom);
  PrzekrojOdc0 = p.OdlMin;
}

// The stroke text on the bitmap: angle 0 and 90 directly, any other angle turned about the
// insertion point.
void TekstNaBitmapie(const std::string& tekst, double x, double y, double wys, double szer,
                     double kat) {
  plat::Canvas* c = Bitmapa();
  const fonts::TabelaLiter* l = Ekran().litery;
  if (!c || !l) return;
  const double X = ArkuszNaEkranX(x), Y = ArkuszNaEkranY(y);
  // Only the insertion column is tested: a text that starts more than 10 pixels left of the area,
  // or beyond its right edge, is skipped whole.
  if (!(X > -10 && X < Ekran().szerokosc + 1)) return;
  const double h = SkalaTekstu * wys, w = SkalaTekstu * szer;
  const double a = kat * 0.017453292522;
  const double ca = std::cos(a), sa = std::sin(a);
  // The clamp keeps the value within int32, since converting a larger double would be undefined.
  auto piksel = [](double v) {
    return static_cast<int32_t>(txt::Trunc(std::clamp(v, -1e9, 1e9)));
  };
  double kursor = 0.0;  // along the text, in pixels
  // The glyph table is indexed by a single byte, so the text is first turned into CP1250; a letter
  // such as Ł takes two bytes in UTF-8 and would pick two wrong glyphs.
  for (unsigned char ch : txt::Utf8ToCp1250(tekst)) {
    const fonts::LiteraWektorowa& g = (*l)[ch];
    for (int32_t k = 0; k < g.LiczbaKresek(); ++k) {
      // Local stroke ends: u along the text, v up (pixels).
      const double u1 = kursor + w * g.x1[k], v1 = h * g.y1[k];
      const double u2 = kursor + w * g.x2[k], v2 = h * g.y2[k];
      if (kat == 0.0) {
        c->MoveTo(piksel(X + u1), piksel(Y - v1));
        c->LineTo(piksel(X + u2), piksel(Y - v2));
      } else if (kat == 90.0) {
        // The general formula below with cosine 0 and sine 1, written out: the text runs up the
        // screen and its height points left, with no rounding from the cosine.
        c->MoveTo(piksel(X - v1), piksel(Y - u1));
        c->LineTo(piksel(X - v2), piksel(Y - u2));
      } else {
        // Counterclockwise turn about the insertion point; the vertical part is subtracted because
        // screen rows grow downwards.
        c->MoveTo(piksel(X + u1 * ca - v1 * sa), piksel(Y - (u1 * sa + v1 * ca)));
        c->LineTo(piksel(X + u2 * ca - v2 * sa), piksel(Y - (u2 * sa + v2 * ca)));
      }
    }
    kursor += w * g.width;
  }
}

// Draws the line itself, then a vertical from each point down to the reference level, then the
// layer thickness under each segment, each group on its own DXF layer. A line with fewer than two
// points gives no segments.
void RysujLinie(const TLiniaPP& l, plat::TColor kolor, plat::TColor pomoc, size_t warstwa) {
  Warstwa(warstwa);
  for (int32_t k = 0; k + 1 < l.Ilosc; ++k)
    LiniaArkusz(kolor, OdcNaXArkusz(l.P[U(k)].Odl), RzednaNaYArkusz(l.P[U(k)].Rze),
                OdcNaXArkusz(l.P[U(k + 1)].Odl), RzednaNaYArkusz(l.P[U(k + 1)].Rze));
  Warstwa(warstwa + 1);
  for (int32_t k = 0; k < l.Ilosc; ++k) {
    const double x = OdcNaXArkusz(l.P[U(k)].Odl);
    LiniaArkusz(pomoc, x, RzednaNaYArkusz(l.P[U(k)].Rze), x, RzednaNaYArkusz(PrzekrojRzOdn));
  }
  Warstwa(warstwa + 2);
  for (int32_t k = 0; k + 1 < l.Ilosc; ++k) {
    const TPunktPP &a = l.P[U(k)], &b = l.P[U(k + 1)];
    // The left point's type decides the thickness and colour of the whole segment. With a level of
    // 100.00 and a thickness of 0.25 the bottom runs at 99.75; two sides and the bottom are drawn,
    // as the top is the line itself.
    const float t = a.Typ.Wartosc;
    if (!(t > 0.001f)) continue;  // the stored Single against the same Single
    const plat::TColor kw = KolorWarstwyPrzekroju(a.Typ.Litera);
    const double xa = OdcNaXArkusz(a.Odl), xb = OdcNaXArkusz(b.Odl);
    LiniaArkusz(kw, xa, RzednaNaYArkusz(a.Rze), xa, RzednaNaYArkusz(a.Rze - t));
    LiniaArkusz(kw, xa, RzednaNaYArkusz(a.Rze - t), xb, RzednaNaYArkusz(b.Rze - t));
    LiniaArkusz(kw, xb, RzednaNaYArkusz(b.Rze), xb, RzednaNaYArkusz(b.Rze - t));
  }
}

// The table hangs down from PrzekrojY0, with its left edge Wartosc31 to the left of PrzekrojX0,
// and the three captions stand above it. RozmiescPrzekroje relies on both of these distances.
void RysujTabele(const PrzekrojPoprzeczny& p, plat::TColor kolor) {
  Warstwa(kTabelka);
  const double L = PrzekrojX0 - wlPP.Wartosc31, W = p.Szerokosc, y0 = PrzekrojY0;
  const double hw = wlPP.Wspolczynnik;
  const int32_t wiersze = static_cast<int32_t>(txt::Trunc(wlPP.Baza));
  // One line more than there are rows, to close the table at the bottom.
  for (int32_t k = 0; k <= wiersze; ++k) LiniaArkusz(kolor, L, y0 - k * hw, L + W, y0 - k * hw);
  for (double x : {L, L + W, PrzekrojX0 - 0.3}) LiniaArkusz(kolor, x, y0, x, y0 - wlPP.BazaRazy);
  TekstArkusz("P.P. = " + txt::FormatFloat("######0.00", PrzekrojRzOdn), kolor, L, y0 + 0.1,
              wlPP.OpisH, wlPP.OpisW, 0);
  TekstArkusz("Skala 1:" + txt::FloatToStrF(wlPP.SkalaH, txt::FloatFormat::Fixed, 15, 0) + "/" +
                  txt::FloatToStrF(wlPP.SkalaV, txt::FloatFormat::Fixed, 15, 0),
              kolor, L, y0 + wlPP.Wartosc40, wlPP.OpisH, wlPP.OpisW, 0);
  TekstArkusz("PIK: " + Funkcje.PikietazNaTekst(p.Pik), kolor, L, y0 + wlPP.Wartosc40 - 0.7,
              1.2 * wlPP.OpisH, wlPP.OpisW, 0);
  const plat::TColor zielony = plat::RGB(0, 128, 0), czarny = plat::RGB(0, 0, 0);
  double w = y0;
  struct Wiersz {
    const char* t1;
    const char* t2;
    const TLiniaPP* l;
    bool rzedne;
  };
  // The array order is the order of the rows from the top.
  const Wiersz rz[4] = {{"RZEDNE", "TERENU", &p.Teren, true},
                        {"RZEDNE", "PROJ.", &p.Proj, true},
                        {"ODLEGŁOŚCI", "TEREN", &p.Teren, false},
                        {"ODLEGŁOŚCI", "PROJ.", &p.Proj, false}};
  for (int r = 0; r < 4; ++r) {
    const TLiniaPP& l = *rz[r].l;
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      const double x = OdcNaXArkusz(l.P[U(k)].Odl);
      if (r == 0)
        LiniaArkusz(zielony, x, y0 - 0.1, x, y0);
      else if (r == 1)
        LiniaArkusz(zielony, x, w - 0.1, x, w);
      else
        LiniaArkusz(zielony, x, y0 - 1.1, x, y0 - 1.0);
    }
    w -= hw;
    TekstArkusz(rz[r].t1, czarny, L + 0.1, w + 0.5, wlPP.WartH, wlPP.WartW, 0);
    TekstArkusz(rz[r].t2, czarny, L + 0.1, w + 0.05, wlPP.WartH, wlPP.WartW, 0);
    for (int32_t k = 0; k < l.Ilosc; ++k) {
      const double v = rz[r].rzedne ? l.P[U(k)].Rze : l.P[U(k)].Odl;
      // Labels stand at the spread positions made by RozsunLinie, not above their points, so that
      // must have run after the last placement. Opisy is indexed from 1 and the points from 0,
      // hence k + 1.
      TekstArkusz(txt::FormatFloat("######0.00", v), zielony, l.Opisy[U(k + 1)], w + 0.1,
                  wlPP.WartH, wlPP.WartW, 90);
    }
  }
}

// Starts each label at its point plus 0.75 h, then pushes apart neighbours closer than h. With h
// 0.22, labels at 5.00 and 5.10 move about their middle, 5.05, to 4.9378 and 5.1622. Moving one
// pair may crowd the next, so passes repeat.
void RozsunLinie(TLiniaPP& l, double h) {
  for (int32_t k = 0; k < l.Ilosc; ++k)
    l.Opisy[U(k + 1)] = static_cast<float>(OdcNaXArkusz(l.P[U(k)].Odl) + 0.75 * h);
  // Passes until nothing moves; bounded, so crowded labels cannot hold the window.
  for (int32_t przebieg = 0; przebieg < 10000; ++przebieg) {
    bool ruch = false;
    for (int32_t k = 0; k + 1 < l.Ilosc; ++k) {
      float& a = l.Opisy[U(k + 1)];
      float& b = l.Opisy[U(k + 2)];
      if (!(b - a < h)) continue;
      const double s = (static_cast<double>(a) + b) / 2;
      // Twice 0.51 leaves the pair slightly more than h apart, so rounding to float does not make
      // it count as too close again in the next pass.
      a = static_cast<float>(s - 0.51 * h);
      b = static_cast<float>(s + 0.51 * h);
      ruch = true;
    }
    if (!ruch) break;
  }
}

}  // namespace

// Changes the sheet size only; sections keep their places until RozmiescPrzekroje runs again.
void UstawArkuszA4() {
  ArkuszB = 21.0f;
  ArkuszH = 29.7f;
}

namespace {
// Screen coordinates of the sheet stay within +-1e9 pixels: far off the screen, and the width or
// height of any rectangle between two of them still fits an int32.
int32_t NaEkranie(int32_t v) { return std::clamp(v, -1'000'000'000, 1'000'000'000); }
}  // namespace

int32_t ArkuszNaEkranX(double x) { return NaEkranie(Widok().Kolumna(x)); }
int32_t ArkuszNaEkranY(double y) { return NaEkranie(Widok().Wiersz(y)); }
double EkranNaXArkusz(int32_t k) { return Widok().X(k); }
double EkranNaYArkusz(int32_t w) { return Widok().Y(w); }
// With OdwrH 1, a section starting at offset -10 and PrzekrojX0 3, offset -4 lands at x = 9. The
// result means something only after UstawTransformacje.
double OdcNaXArkusz(double odl) { return (odl - PrzekrojOdc0) * wlPP.OdwrH + PrzekrojX0; }
double RzednaNaYArkusz(double rz) { return (rz - PrzekrojRzOdn) * wlPP.OdwrV + PrzekrojY0; }

// The two outputs are independent, and without a bitmap only the DXF part runs. The colour serves
// the bitmap alone; the DXF layer and colour come from WarstwaDXF and KolorDXF, set beforehand.
// The DXF gets unrounded centimetres.
void LiniaArkusz(plat::TColor kolor, double x1, double y1, double x2, double y2) {
  if (plat::Canvas* c = Bitmapa()) {
    c->pen.color = kolor;
    c->MoveTo(ArkuszNaEkranX(x1), ArkuszNaEkranY(y1));
    c->LineTo(ArkuszNaEkranX(x2), ArkuszNaEkranY(y2));
  }
  if (EksportDXFPrzekrojow) {
    const double d = PrzesuniecieDXF();
    DXFLinia(x1, y1 - d, x2, y2 - d);
  }
}

void ProstokatArkusz(plat::TColor wypelnienie, plat::TColor pioro, double x1, double y1,
                     double x2, double y2, bool wypelniony) {
  if (plat::Canvas* c = Bitmapa()) {
    c->pen.color = pioro;
    c->brush.color = wypelnienie;
    c->brush.style = wypelniony ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
    c->Rectangle(ArkuszNaEkranX(x1), ArkuszNaEkranY(y1), ArkuszNaEkranX(x2), ArkuszNaEkranY(y2));
    // Leaves the brush solid, so an unfilled frame does not make later rectangles hollow.
    c->brush.style = plat::BrushStyle::Solid;
  }
  if (EksportDXFPrzekrojow) {
    const double d = PrzesuniecieDXF();
    // The DXF gets only the four edges; the fill is not exported.
    DXFLinia(x1, y1 - d, x2, y1 - d);
    DXFLinia(x2, y1 - d, x2, y2 - d);
    DXFLinia(x2, y2 - d, x1, y2 - d);
    DXFLinia(x1, y2 - d, x1, y1 - d);
  }
}

void TekstArkusz(const std::string& tekst, plat::TColor kolor, double x, double y, double wys,
                 double szer, double kat) {
  if (EksportDXFPrzekrojow) {
    // Only the height is raised to 0.1 here (Tarvo2's sheets raise the width too).
    const double h = std::max(wys, 0.1);
    const dxf::TekstDXF t = dxf::TekstArkuszaDXF(x, y - PrzesuniecieDXF(), h, szer, kat);
    DXFTekst(tekst, t.X, t.Y, kat, t.WspSzerokosci, t.Wysokosc);
  }
  if (plat::Canvas* c = Bitmapa()) {
    // The bitmap takes the height as given, without the minimum used for the DXF.
    c->pen.color = kolor;
    TekstNaBitmapie(tekst, x, y, wys, szer, kat);
  }
}

plat::TColor KolorWarstwyPrzekroju(char litera) {
  switch (litera) {
    case 'N': return plat::RGB(120, 120, 240);
    case 'H': return plat::RGB(70, 150, 70);
    case 'G': return plat::RGB(240, 160, 160);
    default: return plat::RGB(190, 190, 190);
  }
}

// An index out of range is ignored. The sheet number is not checked here, so callers pick the
// sections of the sheet they draw. The design line comes after the terrain and covers it where
// they meet.
void RysujPrzekroj(int32_t i) {
  if (i < 0 || i >= Przekroje.Ilosc) return;
  const PrzekrojPoprzeczny& p = Przekroje[i];
  UstawTransformacje(p);
  RysujLinie(p.Teren, wlPP.KolorTeren, wlPP.KolorPomoc, kISTN_linie);
  RysujLinie(p.Proj, wlPP.KolorProj, wlPP.KolorPomoc, kPROJ_linie);
  RysujTabele(p, plat::RGB(0, 0, 0));
}

void RozsunOpisyPrzekroju(int32_t i, double h) {
  if (i < 0 || i >= Przekroje.Ilosc) return;
  PrzekrojPoprzeczny& p = Przekroje[i];
  // Labels start from sheet positions, so the section's origin must be final by now; moving the
  // section later calls for another spread.
  UstawTransformacje(p);
  RozsunLinie(p.Teren, h);
  RozsunLinie(p.Proj, h);
}

namespace {
// The whole sheet in the drawing area; a sheet of no size gets 1 cm per pixel.
void DopasujWidok() {
  WidokX0 = ArkuszB / 2.0;
  WidokY0 = ArkuszH / 2.0;
  const double sz = std::max(Ekran().szerokosc - 10, 10);
  const double wy = std::max(Ekran().wysokosc - 15, 10);
  // The larger scale wins, so both dimensions fit. A 21 x 29.7 sheet in an area of 810 x 1005
  // pixels gives 26.25 by width and 30 by height; at 30 it takes 700 x 990 pixels.
  WidokSkala = std::max(ArkuszB * 1000.0 / sz, ArkuszH * 1000.0 / wy);
  if (!(WidokSkala > 0.0 && std::isfinite(WidokSkala))) WidokSkala = 1000.0;
}
}  // namespace

void RysujArkuszPrzekroje() {
  // A sheet view that was never fitted (a new model, no sections yet) has no scale: fit it first.
  if (!(WidokSkala > 0.0 && std::isfinite(WidokSkala))) DopasujWidok();
  // Must follow the fitting, as the text size is derived from the scale.
  SrodekEkranu();
  if (plat::Canvas* c = Bitmapa()) {
    c->pen.color = plat::RGB(0, 0, 0);
    c->brush.color = plat::RGB(220, 220, 220);
    c->brush.style = plat::BrushStyle::Solid;
    c->Rectangle(0, 0, Ekran().szerokosc, Ekran().wysokosc);
    c->pen.color = plat::RGB(180, 180, 180);
    c->brush.color = plat::RGB(240, 240, 240);
    // Sheet y points up, so the top left corner on the screen is (0, ArkuszH).
    c->Rectangle(ArkuszNaEkranX(0), ArkuszNaEkranY(ArkuszH), ArkuszNaEkranX(ArkuszB),
                 ArkuszNaEkranY(0));
  }
  for (int32_t i = 0; i < Przekroje.Ilosc; ++i)
    if (Przekroje[i].Arkusz == ArkuszBiezacy) RysujPrzekroj(i);
}

void UstawWidokPrzekroje() {
  DopasujWidok();
  RysujArkuszPrzekroje();
}

// Writes all sheets into one file by making each in turn the current one, because PrzesuniecieDXF
// reads ArkuszBiezacy; the user's sheet is put back afterwards. With no sheets the loop is skipped
// and the file is still closed normally. Either way `komunikat` receives the result or the DXF
// error.
bool EksportPrzekrojeDXF(const std::string& sciezka, std::string& komunikat) {
  SrodekEkranu();
  OdstepArkuszyDXF = 2.0f;
  EksportDXF eksport(false, false);
  if (!eksport.Otworz(sciezka)) {
    komunikat = DXFBlad();
    return false;
  }
  // Set only once the file is open, so a failed opening leaves the drawing functions on the bitmap
  // alone. It is cleared again before the file is closed.
  EksportDXFPrzekrojow = 1;
  UstawKoloryDXF_PRZEKROJE();
  const int32_t biezacy = ArkuszBiezacy;
  for (int32_t k = 0; k <= ArkuszOstatni; ++k) {
    ArkuszBiezacy = k;
    // Set anew for each sheet, since drawing the sections of the previous one changed the layer
    // and colour.
    WarstwaDXF = WarstwyPRZEKROJE.Prefiks + "Arkusz";
    KolorDXF = 1;
    ProstokatArkusz(plat::RGB(255, 0, 0), plat::RGB(255, 255, 255), 0, 0, ArkuszB, ArkuszH,
                    false);
    // The caption lies 0.7 below the sheet with a height of 0.5, so it fits in the 2 cm gap before
    // the next sheet.
    TekstArkusz("Arkusz nr " + std::to_string(k + 1) + "   (rozmiar w=" +
                    Funkcje.LiczbaNaTekst(ArkuszB) + "  h=" + Funkcje.LiczbaNaTekst(ArkuszH) + ")",
                plat::RGB(255, 0, 0), 1.0, -0.7, 0.5, 0.3, 0);
    for (int32_t i = 0; i < Przekroje.Ilosc; ++i)
      if (Przekroje[i].Arkusz == k) RysujPrzekroj(i);
  }
  EksportDXFPrzekrojow = 0;
  ArkuszBiezacy = biezacy;
  if (!eksport.Zamknij()) {
    komunikat = DXFBlad();
    return false;
  }
  komunikat = "Eksport przekroje do : " + sciezka;
  return true;
}

std::vector<std::string> ListaArkuszyPrzekrojow() {
  std::vector<std::string> l;
  for (int32_t n = 1; n <= ArkuszOstatni + 1; ++n) l.push_back("Arkusz " + std::to_string(n));
  return l;
}

// ---- placement ----------------------------------------------------------------------------

TUkladArkuszy CzytajMarginesy(TPolaUkladu& p) {
  std::string* pola[8] = {&p.Gora, &p.Dol, &p.Lewy, &p.Prawy, &p.Dx, &p.Dy, &p.H, &p.B};
  const char* domyslne[8] = {"0", "0", "0", "0", "0", "0", "28", "21"};
  double v[8] = {};
  for (int k = 0; k < 8; ++k) {
    *pola[k] = Funkcje.PoprawSeparator(*pola[k]);
    if (!txt::TryStrToFloat(*pola[k], v[k])) {
      *pola[k] = domyslne[k];
      txt::TryStrToFloat(*pola[k], v[k]);
    }
  }
  TUkladArkuszy u;
  // The sign is dropped: "-1.5" counts as 1.5, while the field keeps its text. The indexes follow
  // the order of `pola`.
  u.MargGora = static_cast<float>(std::fabs(v[0]));
  u.MargDol = static_cast<float>(std::fabs(v[1]));
  u.MargLewy = static_cast<float>(std::fabs(v[2]));
  u.MargPrawy = static_cast<float>(std::fabs(v[3]));
  u.OdstepDx = static_cast<float>(std::fabs(v[4]));
  u.OdstepDy = static_cast<float>(std::fabs(v[5]));
  return u;
}

// s is the sheet being filled and q the height used up on it from the top. PolY is the top of the
// table, which hangs down by wys, so H - q + wys puts the table's bottom at H - q. With H 29.7,
// top margin 1, section height 10, gap 0.5 and wys 4, q is 11.5, PolY 22.2 and the bottom 18.2.
void RozmiescPrzekroje(const TUkladArkuszy& u) {
  const double H = ArkuszH, B = ArkuszB, glowa = wlPP.Wartosc31, wys = wlPP.BazaRazy;
  // The table reaches glowa to the left of the origin, so this puts its left edge 0.1 inside the
  // left margin.
  const double X0 = u.MargLewy + glowa + 0.1;
  const int32_t n = Przekroje.Ilosc;
  int32_t s = -1;
  double q = 0.0;
  auto poloz = [&](PrzekrojPoprzeczny& p, double x, double y) {
    p.Arkusz = s;
    p.PolX = static_cast<float>(x);
    p.PolY = static_cast<float>(y);
  };
  switch (u.Tryb) {
    case TrybRozmieszczenia::JedenPrzekroj:
      for (int32_t i = 0; i < n; ++i) {
        PrzekrojPoprzeczny& p = Przekroje[i];
        s = i;
        q = u.MargGora + p.Wysokosc + u.OdstepDx;
        poloz(p, X0, H - q + wys);
      }
      break;
    case TrybRozmieszczenia::DwaPrzekroje:
      for (int32_t i = 0; i < n; ++i) {
        PrzekrojPoprzeczny& p = Przekroje[i];
        // Sections 0 and 1 share sheet 0, sections 2 and 3 sheet 1; the used height restarts with
        // each even one. Heights are not checked against the sheet.
        if (i % 2 == 0) {
          s = i / 2;
          q = u.MargGora;
        }
        q += p.Wysokosc + u.OdstepDx;
        poloz(p, X0, H - q + wys);
      }
      break;
    case TrybRozmieszczenia::MaxKolumna:
      s = 0;
      q = u.MargGora;
      for (int32_t i = 0; i < n; ++i) {
        PrzekrojPoprzeczny& p = Przekroje[i];
        q += p.Wysokosc + u.OdstepDx;
        // With H 29.7, top margin 1, gap 0.5 and three sections 12 high, q goes 13.5, 26, 38.5;
        // the third does not fit, so it opens the next sheet with q back at 13.5.
        if (q > H) {
          ++s;
          q = u.MargGora + p.Wysokosc + u.OdstepDx;
        }
        poloz(p, X0, H - q + wys);
      }
      break;
    case TrybRozmieszczenia::Max2Kolumny: {
      // Starting past the sheet's end in column 2 makes the first section overflow, which opens
      // sheet 0 in column 1 by the ordinary path.
      q = u.MargGora + H + 1;
      int kolumna = 2;
      double E = 0.0;
      for (int32_t i = 0; i < n; ++i) {
        PrzekrojPoprzeczny& p = Przekroje[i];
        q += p.Wysokosc + u.OdstepDx;
        if (q > H) {
          if (kolumna == 2) {
            ++s;
            kolumna = 1;
            E = u.MargLewy + p.Szerokosc;
          } else {
            kolumna = 2;
          }
          q = u.MargGora + p.Wysokosc + u.OdstepDx;
        }
        if (kolumna == 1) {
          // E is the right edge of the widest section in column 1. That column is complete before
          // column 2 starts, so the second column has one common x.
          E = std::max(E, static_cast<double>(u.MargLewy + p.Szerokosc));
          poloz(p, X0, H - q + wys);
        } else {
          poloz(p, E + 3.0 + u.OdstepDy, H - q + wys);
        }
      }
      break;
    }
    case TrybRozmieszczenia::Max: {
      q = u.MargGora + H + 1;
      // r is the left edge of the current column and c its widest section so far. r starts beyond
      // the sheet, so the first section opens sheet 0.
      double r = B + 1, c = 0.0;
      int32_t i = 0;
      while (i < n) {
        PrzekrojPoprzeczny& p = Przekroje[i];
        const double Hi = p.Wysokosc, Bi = p.Szerokosc;
        if (r + Bi > B - u.MargPrawy) {
          ++s;
          r = u.MargLewy;
          q = u.MargGora;
        }
        q += Hi + u.OdstepDy;
        // This mode alone keeps the bottom and right margins. A section that does not fit in a
        // column already holding others is not counted in i, so the next turn tries it again in a
        // new column.
        if (q <= H - u.MargDol) {
          c = std::max(c, Bi);
          poloz(p, r + glowa + 0.1, H - q + wys + u.OdstepDx);
          ++i;
          continue;
        }
        q = u.MargGora;
        // The column is still empty, so the section is taller than the room and is placed alone at
        // the top. Without this, a zero OdstepDy would leave r unchanged and the loop would never
        // end.
        if (c < 0.01) {
          c = Bi;
          poloz(p, r + glowa + 0.1, H - Hi - u.MargGora + wys);
          ++i;
        }
        r += c + u.OdstepDy;
        c = 0.0;
      }
      break;
    }
  }
  // Checked by the count, because MaxKolumna has s at 0 even when there are no sections.
  ArkuszOstatni = n > 0 ? s : -1;
  // Comes last, since the labels are computed from the origins just set.
  for (int32_t i = 0; i < n; ++i) RozsunOpisyPrzekroju(i, 0.22);
  ArkuszBiezacy = 0;
}

}  // namespace pelago
