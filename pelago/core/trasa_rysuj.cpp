/*
 * Draws in plan coordinates, sending lines and texts either to the DXF callbacks or, converted to
 * pixels, to the bitmap; the choice is made anew at each call, and primitives built from others
 * inherit it. The two paint-box functions bypass that choice and write to the podglad canvas.
 * RysujTrase sits on top: it brings the route up to date, then runs the callbacks held in
 * WarstwyTrasy, many of them picked by rT switches. Absent canvases, glyph tables and callbacks
 * are passed over silently, so an empty drawing raises no error.
 */
#include "pelago/core/trasa_rysuj.h"

#include <cmath>
#include <cstdint>

#include "common/fonts/stroke_canvas.h"
#include "common/fonts/stroke_text.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

constexpr double kPiT = 3.141592654;

int32_t T(double v) { return txt::ClampTruncToInt(v); }

bool Dxf() { return ZapisDXFWlaczony(); }

// The anchor of a text lies inside the bitmap.
bool KotwicaWidoczna(int32_t c, int32_t r) {
  return -1 < c && c < Ekran().szerokosc && -1 < r && r < Ekran().wysokosc;
}

// DXF text sizes: scale/800 times the size, raised to 0.1.
void RozmiarDXF(float w, float h, double& ws, double& hs) {
  ws = SkalaWidoku / 800.0 * w;
  hs = SkalaWidoku / 800.0 * h;
  // The floor also keeps hs away from zero, by which TekstDXF divides. With SkalaWidoku 500 a size
  // of 10 gives 6.25; with 5 it gives 0.0625 and is raised.
  if (ws < 0.1) ws = 0.1;
  if (hs < 0.1) hs = 0.1;
}

// Takes hs before ws, the reverse of RozmiarDXF. The width is passed on as a ratio to the height,
// so equal sizes give 0.8.
void TekstDXF(std::string_view tekst, double x, double y, double hs, double ws, double kat) {
  if (DXFEkranu().DXFTekstGlob) {
    DXFEkranu().DXFTekstGlob(std::string(tekst), x, y, 0.7 * hs, 0.8 * ws / hs, kat);
  }
}

}  // namespace

int32_t EkranXT(double x) { return EkranX(x); }
int32_t EkranYT(double y) { return EkranY(y); }
double EkranNaXT(int32_t kolumna) { return EkranNaX(kolumna); }
double EkranNaYT(int32_t wiersz) { return EkranNaY(wiersz); }

void RysujLinieT(double x1, double y1, double x2, double y2) {
  if (Dxf()) {
    if (DXFEkranu().DXFLiniaGlob) DXFEkranu().DXFLiniaGlob(x1, y1, x2, y2);
    // Returns even when no sink is installed: the line is then dropped, not drawn on the bitmap.
    return;
  }
  plat::Canvas* c = Ekran().bitmapa;
  if (!c) return;
  c->MoveTo(EkranXT(x1), EkranYT(y1));
  c->LineTo(EkranXT(x2), EkranYT(y2));
}

void ProstokatT(double x1, double y1, double x2, double y2) {
  RysujLinieT(x2, y1, x2, y2);
  RysujLinieT(x1, y1, x2, y1);
  RysujLinieT(x1, y2, x1, y1);
  RysujLinieT(x2, y2, x1, y2);
}

void RysujTekstPoziomyT(std::string_view tekst, double x, double y, float w, float h) {
  if (Dxf()) {
    double ws, hs;
    RozmiarDXF(w, h, ws, hs);
    TekstDXF(tekst, x, y + 0.5 * hs, hs, ws, 0.0);
    return;
  }
  plat::Canvas* c = Ekran().bitmapa;
  const fonts::TabelaLiter* litery = Ekran().litery;
  if (!c || !litery) return;
  const int32_t k = EkranXT(x), r = EkranYT(y);
  // A text whose anchor is off the bitmap is dropped whole, even if its letters would reach in.
  // The DXF branch has returned by now, so exported texts are not cut to the view.
  if (!KotwicaWidoczna(k, r)) return;
  fonts::RysujTekstPoziomyPiksele(*c, *litery, tekst, k, r, w / 50.0, h / 50.0);
}

void RysujTekstT(std::string_view tekst, double x, double y, float w, float h, float a) {
  if (Dxf()) {
    double ws, hs;
    RozmiarDXF(w, h, ws, hs);
    const double ar = a * kPiT / 180.0;
    // The same half-height shift as in the horizontal text, turned with it: a = 0 moves the anchor
    // up by 0.5 hs, a = 90 moves it left by that much.
    TekstDXF(tekst, x - 0.5 * hs * std::sin(ar), y + 0.5 * hs * std::cos(ar), hs, ws, a);
    return;
  }
  plat::Canvas* c = Ekran().bitmapa;
  const fonts::TabelaLiter* litery = Ekran().litery;
  if (!c || !litery) return;
  const int32_t k = EkranXT(x), r = EkranYT(y);
  if (!KotwicaWidoczna(k, r)) return;
  const double sx = w / 50.0, sy = h / 50.0;
  const double K = (a + 90.0) * 3.14159 / 180.0;
  // The upright point (px', py') turned about the anchor by the principal value of
  // atan(dy / dx); a point in the anchor's column takes that value's limit from the right
  // (dx -> 0-), so it is turned like its neighbours instead of dividing by zero.
  const auto obrot = [&](double px, double py) {
    const double dx = k - px, dy = r - py;
    const double d = std::sqrt(dx * dx + dy * dy);
    double th = std::atan2(dy, dx);
    // atan of dy/dx takes its principal value: for dx < 0 that is atan2 minus pi.
    if (dx < 0.0) th -= kPiT;
    else if (dx == 0.0) th = dy > 0.0 ? -kPiT / 2.0 : (dy < 0.0 ? kPiT / 2.0 : 0.0);
    // At a = 0 a stroke end 3 right of and 4 below the anchor has th = atan(4/3) and lands 3 right
    // and 4 above, so a larger glyph y comes out higher on the screen.
    return plat::Point{T(k + d * std::sin(K + th)), T(r + d * std::cos(K + th))};
  };
  double p = k;
  // The conversion makes each letter a single byte, which serves directly as the index into the
  // glyph table.
  for (unsigned char z : txt::Utf8ToCp1250(tekst)) {
    const fonts::LiteraWektorowa& g = (*litery)[z];
    for (int32_t i = 0; i < g.LiczbaKresek(); ++i) {
      const plat::Point a1 = obrot(p + sx * g.x1[i], r + sy * (g.y1[i] - fonts::kLiniaBazowa));
      const plat::Point a2 = obrot(p + sx * g.x2[i], r + sy * (g.y2[i] - fonts::kLiniaBazowa));
      c->MoveTo(a1.x, a1.y);
      c->LineTo(a2.x, a2.y);
    }
    // The pen moves along the unturned line, since obrot turns each stroke end afterwards.
    // SzerokoscTekstuT truncates per letter in the same way, and the two must stay in step: widths
    // of 7.5 pixels advance 7 each, so three letters take 21, not 22.
    p += T(sx * g.width);
  }
}

void RysujTekstDoPunktuT(std::string_view tekst, double x, double y, float w, float h, float a) {
  // Converts the pixel width to plan units and steps back along the text direction, so that the
  // text ends at the point. A width of 40 at SkalaWidoku 500 gives 20, and with a = 90 the text
  // starts at (x, y - 20).
  const double W = SzerokoscTekstuT(tekst, w) * SkalaWidoku / 1000.0;
  const double ar = a * kPiT / 180.0;
  RysujTekstT(tekst, x - W * std::cos(ar), y - W * std::sin(ar), w, h, a);
}

int32_t SzerokoscTekstuT(std::string_view tekst, float w) {
  const fonts::TabelaLiter* litery = Ekran().litery;
  if (!litery) return 0;
  int64_t suma = 0;
  for (unsigned char z : txt::Utf8ToCp1250(tekst)) suma += T(w / 50.0 * (*litery)[z].width);
  return T(static_cast<double>(suma));
}

void RysujTekstEkranT(int32_t kolumna, int32_t wiersz, std::string_view tekst, plat::TColor tlo) {
  plat::Canvas* c = Ekran().podglad;
  if (!c) return;
  c->brush.color = tlo;
  c->TextOut(kolumna, wiersz, tekst);
}

void RysujLinieEkranT(double x1, double y1, double x2, double y2) {
  plat::Canvas* c = Ekran().podglad;
  if (!c) return;
  c->MoveTo(EkranXT(x1), EkranYT(y1));
  c->LineTo(EkranXT(x2), EkranYT(y2));
}

TWarstwyTrasy& WarstwyTrasy() {
  static TWarstwyTrasy w;
  return w;
}

void RysujTrase(std::string& komunikat) {
  komunikat.clear();
  const TWarstwyTrasy& w = WarstwyTrasy();
  // Calling an empty std::function would throw, so layers not installed are skipped here.
  const auto rysuj = [](const std::function<void()>& f) {
    if (f) f();
  };
  TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  if (d.IloscZalomow <= 0 || ZalomyDane.empty()) {
    komunikat = "TRASA : Brak danych trasy.";
    return;
  }
  // Must come before any layer runs. d is a reference, so the extents and TrasaPoprawna read below
  // are the values after the recomputation.
  if (!d.TrasaAktualna) OblTrasa.ObliczTrase();
  rysuj(w.RysujStyczne);
  if (Pomoce.Siatka && w.RysujSiatkaT) {
    const double krok = Pomoce.KrokSiatki;
    w.RysujSiatkaT(d.Xmin, d.Ymin, d.Xmax, d.Ymax, krok, krok / 20.0);
  }
  if (rT.rWierzcholki) rysuj(w.RysujOpisWierzcholki);
  // The tangents, grid and vertex labels above are drawn even for a faulty route, which lets the
  // user see the vertices to correct; the layers below run only on a valid one.
  if (!d.TrasaPoprawna) {
    komunikat = "TRASA : Dane trasy błędne.";
    return;
  }
  if (rT.rHekto) rysuj(w.RysujOpisHekto);
  rysuj(w.RysujOs);
  if (rT.rPikCharakt) rysuj(w.RysujOpisPik);
  if (rT.rLukiKonce) rysuj(w.RysujOpisPunktyGlowne);
  if (rT.rSchemPP && wlpro.DomiarTrasa) rysuj(w.RysujSchemPP);
  if (rT.rLukiOpis) rysuj(w.RysujOpisLukiKlotki);
  if (rT.rKrawezniki) {
    rysuj(w.RysujKrawezniki);
    rysuj(w.RysujKraweznikiKonce);
  }
  if (rT.rSpadki) rysuj(w.RysujSpadki);
  if (rT.rPolowki) rysuj(w.RysujOpisyPolowek);
  if (rT.rOpisyPikiet) rysuj(w.RysujOpisyPikiet);
  if (rT.rRzeTerPP) rysuj(w.RysujRzeTerPP);
  if (rT.rRzeProjPP) rysuj(w.RysujRzeProjPP);
  if (rT.rSpadkiOpis) rysuj(w.RysujSpadkiOpis);
  // These two layers have no rT switch here, so on a valid route they run whenever installed.
  rysuj(w.RysujOpisySzerokosci);
  rysuj(w.RysujGranicaRobot);
}

}  // namespace pelago
