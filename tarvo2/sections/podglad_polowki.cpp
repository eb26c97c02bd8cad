/*
 * Turns the text rows of a half-section template into a schematic drawing on a canvas.
 * RysujPolowke walks the rows from the axis outward: it converts each row's distance and slope
 * texts into a step in metres, has RysujWarstwe paint the layer under that step, and collects the
 * end points. The outline, the profile marks, the highlighted row and the scale bar are painted
 * afterwards, so they lie over the bands. The drawing methods share the metre-to-pixel mapping of
 * XEkranu and YEkranu, which depends on SkalaPodgladu and on the height h_ that RysujPolowke
 * stores first.
 */
#include "tarvo2/sections/podglad_polowki.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"

namespace tarvo2 {

namespace {

const plat::TColor kGranat = plat::RGB(0, 0, 128);
const plat::TColor kCzerwony = plat::RGB(255, 0, 0);
const plat::TColor kSzary = plat::RGB(128, 128, 128);
const plat::TColor kSzaryTeren = plat::RGB(100, 100, 100);
const plat::TColor kCiemny = plat::RGB(50, 50, 50);
const plat::TColor kTlo = plat::RGB(227, 227, 227);  // light 3D elements

void Pioro(plat::Canvas& c, plat::TColor k, plat::PenStyle s = plat::PenStyle::Solid) {
  c.pen.color = k;
  c.pen.style = s;
  c.pen.width = 1;
}

void Linia(plat::Canvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

double Liczba(std::string_view t) { return Funkcje.TekstNaLiczbeMin(t, 0.0f, 0.0f); }

// The whole number after the letter at position p ("N3" -> 3), 0 when none.
int32_t NumerPo(const std::string& t, size_t p) {
  // A letter with no digits after it gives 0, which the callers turn into -1, the mark for no
  // profile: "N" -> 0 -> -1, while "N3" -> 3 -> index 2.
  int32_t n = 0;
  for (size_t i = p + 1; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
    n = n * 10 + (t[i] - '0');
  return n;
}

// The number written right before position p ("0.4N" -> 0.4 for the N).
double LiczbaPrzed(const std::string& t, size_t p) {
  // Walks back over digits, separators and minus signs, so in "0.2N0.3K" the K at index 7 stops at
  // the N and yields 0.3 alone.
  size_t a = p;
  while (a > 0 && (std::isdigit(static_cast<unsigned char>(t[a - 1])) || t[a - 1] == '.' ||
                   t[a - 1] == ',' || t[a - 1] == '-'))
    --a;
  return Funkcje.TekstNaLiczbe(t.substr(a, p - a), 0.0);
}

// Letter and number of a catalogue text ("N12", "K3lp": side marks dropped).
void KluczKatalogu(const std::string& t, char& litera, double& numer) {
  litera = t.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  std::string reszta = t.size() > 1 ? t.substr(1) : std::string();
  while (!reszta.empty() && (reszta.back() == 'l' || reszta.back() == 'p' || reszta.back() == 'L' ||
                             reszta.back() == 'P'))
    reszta.pop_back();
  // The default of -1.0 lets the callers treat a text without a usable number as not found in the
  // catalogue.
  numer = Funkcje.TekstNaLiczbe(reszta, -1.0);
}

}  // namespace

// The axis lies 10 pixels from the left edge: at 25 mm per pixel an offset of 2.0 m lands on 80 +
// 10 = 90.
int32_t TPodgladPolowki::XEkranu(double x) const {
  return static_cast<int32_t>(std::trunc(x * 1000.0 / SkalaPodgladu + 10.0));
}

// Elevation 0 sits at half the height and higher points go up the canvas: with h_ = 300 and 25 mm
// per pixel, y = 0.5 m gives 150 - 20 = 130.
int32_t TPodgladPolowki::YEkranu(double y) const {
  return static_cast<int32_t>(std::trunc(h_ / 2.0 - y * 1000.0 / SkalaPodgladu));
}

// Expects an upper-case letter; a lower-case one ends in black like an unknown letter.
plat::TColor TPodgladPolowki::KolorWarstwy(char l) {
  switch (l) {
    case 'N':
    case 'D':
      return kPP.wPNaw;
    case 'B':
      return kPP.wNBet;
    case 'C':
      return WidokPP.wNCho;
    case 'S':
      return WidokPP.wNSek;
    case 'K':
      return WidokPP.wNKrw;
    case 'O':
      return WidokPP.wNObz;
    case 'H':
      return kPP.wHPrj;
    case 'P':
      return kPP.wPodb;
    default:
      return plat::clBlack;
  }
}

// Both lower corners drop straight down by t, so the thickness is vertical, not square to a
// sloping segment.
void TPodgladPolowki::RysujPas(plat::Canvas& c, double t, double x2, double y2, double x1,
                               double y1) const {
  const plat::Point p[] = {{XEkranu(x1), YEkranu(y1)},
                           {XEkranu(x1), YEkranu(y1 - t)},
                           {XEkranu(x2), YEkranu(y2 - t)},
                           {XEkranu(x2), YEkranu(y2)}};
  c.Polygon(p);
}

// The first letter decides how the text is read: H, N, D, B, C, S and P mean a catalogue pavement,
// K and O a kerb or edging, and a text starting otherwise is searched for thicknesses written
// before the letters. The result is a width that the caller puts in place of the row's length; 0
// leaves the length alone.
double TPodgladPolowki::RysujWarstwe(plat::Canvas& c, const std::string& w, double x2, double y2,
                                     double x1, double y1) const {
  if (w.empty()) return 0.0;
  const char pierwsza = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
  auto pas = [&](plat::TColor k, double t, double xk, double yk) {
    Pioro(c, k);
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = k;
    RysujPas(c, t, xk, yk, x1, y1);
  };
  if (std::string_view("HNDBCSP").find(pierwsza) != std::string_view::npos) {
    char litera = ' ';
    double numer = -1.0;
    KluczKatalogu(w, litera, numer);
    const int32_t i = numer >= 0.0 ? naw::ZnajdzNawierzchnie(static_cast<int32_t>(numer), litera) : -1;
    if (i < 0) {
      // A number missing from the catalogue still shows, as a red band 0.4 m deep.
      pas(kCzerwony, 0.4, x2, y2);
      return 0.0;
    }
    const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(i)];
    pas(KolorWarstwy(litera), n.H * 0.01, x2, y2);
    Pioro(c, kSzary);
    double g = 0.0;
    for (int32_t k = 0; k + 1 < n.IloscWarstw && k < 10; ++k) {
      g += n.Warstwy[static_cast<size_t>(k)].Grubosc * 0.01;
      Linia(c, XEkranu(x1), YEkranu(y1 - g), XEkranu(x2), YEkranu(y2 - g));
    }
    return 0.0;
  }
  if (pierwsza == 'K' || pierwsza == 'O') {
    char litera = ' ';
    double numer = -1.0;
    KluczKatalogu(w, litera, numer);
    const int32_t i =
        numer > -1.0 ? naw::ZnajdzKraweznik(static_cast<int32_t>(std::trunc(std::fabs(numer))), litera)
                     : -1;
    if (i < 0) {
      pas(kCzerwony, 0.35, x2, y2);
      return 0.0;
    }
    // The band ends 0.3 m from the segment's start whatever x2 is, to agree with the 0.3 returned
    // as the row's width.
    pas(kGranat, 0.35, x1 + 0.3, y2);
    return 0.3;
  }
  const std::string duze = txt::UpperCase(w);
  // Each band starts at the surface, so a later letter of this fixed order paints over an earlier
  // one: "0.3N0.1K" gives N 0.3 m deep, then K over its upper 0.1 m. Just the first occurrence of
  // a letter counts.
  for (char l : std::string_view("HNDBCSPKO")) {
    const size_t p = duze.find(l);
    if (p == std::string::npos) continue;
    const double t = LiczbaPrzed(duze, p);
    if (t > 0.0) pas(KolorWarstwy(l), t, x2, y2);
  }
  return 0.0;
}

// Shows both outcomes of meeting the terrain: the outline goes to y + dy, the dashed line here to
// the mirrored y - dy, and each end gets a ground mark 3 m wide. With dy = -0.5 the dashed line
// ends 0.5 m above the start and the outline 0.5 m below it.
void TPodgladPolowki::RysujZnakiTerenu(plat::Canvas& c, double dy, double dx, double x,
                                       double y) const {
  Pioro(c, kGranat, plat::PenStyle::Dash);
  Linia(c, XEkranu(x), YEkranu(y), XEkranu(x + dx), YEkranu(y - dy));
  Pioro(c, kSzaryTeren, plat::PenStyle::Dash);
  Linia(c, XEkranu(x + dx - 1.5), YEkranu(y - dy - 0.05), XEkranu(x + dx + 1.5),
        YEkranu(y - dy + 0.05));
  Pioro(c, kSzaryTeren);
  Linia(c, XEkranu(x + dx - 1.5), YEkranu(y + dy + 0.05), XEkranu(x + dx + 1.5),
        YEkranu(y + dy - 0.05));
  Pioro(c, kGranat);
  c.MoveTo(XEkranu(x), YEkranu(y));
}

// i is 0-based and the label shows i + 1. XYRO profiles get a circle, XY profiles a square.
void TPodgladPolowki::ZnakNiwelety(plat::Canvas& c, int32_t i, const PunktPodgladu& p,
                                   bool xyro) const {
  const int32_t px = XEkranu(p.x), py = YEkranu(p.y);
  const int32_t ile = xyro ? IloscNiwXYRO() : IloscNiwXY();
  auto znak = [&](int32_t r) {
    if (xyro)
      c.Ellipse(px - r, py - r, px + r, py + r);
    else
      c.Rectangle(px - r, py - r, px + r, py + r);
  };
  const int32_t r = xyro ? 5 : 4;
  // A number beyond the existing profiles is drawn as a grey outline labelled like "7?"; the early
  // return keeps the colour lookup below from indexing outside the profile table.
  if (i < 0 || i >= ile) {
    Pioro(c, kSzary);
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(px - 8, py - 20, std::to_string(i + 1) + "?");
    znak(r);
    return;
  }
  const plat::TColor k = xyro ? NiweletyXYRO[static_cast<size_t>(i)].Kolor
                              : NiweletyXY[static_cast<size_t>(i)].Kolor;
  c.brush.style = plat::BrushStyle::Clear;
  c.TextOut(px - 4, py - 20, std::to_string(i + 1));
  Pioro(c, kCiemny);
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = k;
  znak(r);
  Pioro(c, k);
  Linia(c, px - 30, py + 30, px + 30, py - 30);
}

void TPodgladPolowki::RysujSkale(plat::Canvas& c) const {
  Pioro(c, kCiemny);
  const int32_t y1 = h_ - 9, y2 = h_ - 4;
  Linia(c, XEkranu(0), y1, XEkranu(10), y1);
  Linia(c, XEkranu(0), y2, XEkranu(10), y2);
  Linia(c, XEkranu(0), y1, XEkranu(0), y2);
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = kCiemny;
  // Fills every second metre, 1-2, 3-4 and so on to 9-10; at 25 mm per pixel a box is 40 pixels
  // wide.
  for (int m = 1; m < 10; m += 2) c.Rectangle(XEkranu(m), y1, XEkranu(m + 1), y2 + 1);
  c.brush.style = plat::BrushStyle::Clear;
  for (int n = 0; n <= 9; ++n) c.TextOut(XEkranu(n + 0.1), h_ - 25, std::to_string(n));
  c.TextOut(XEkranu(10.1), h_ - 25, "10.0m");
}

std::vector<PunktPodgladu> TPodgladPolowki::RysujPolowke(
    plat::Canvas& c, int32_t h, const std::vector<polowki::WierszPolowki>& wiersze, int32_t k) {
  h_ = h;
  c.brush.style = plat::BrushStyle::Solid;
  c.brush.color = kTlo;
  c.FillRect(c.ClipRect());
  // The list starts with the axis point (0, 0), so it holds one point more than there are rows,
  // and row k runs from pkt[k] to pkt[k + 1].
  std::vector<PunktPodgladu> pkt{PunktPodgladu{}};
  Pioro(c, kGranat);
  for (const polowki::WierszPolowki& w : wiersze) {
    const PunktPodgladu a = pkt.back();
    PunktPodgladu b;
    const std::string d = w.Dlugosc, s = w.Spadek;
    const std::string D = txt::UpperCase(d), Sd = txt::UpperCase(s);
    double dx = 0.0, dy = 0.0;
    // The order of the tests matters: ODLTG contains a D and would otherwise be read as a
    // reference to an XY profile. T and R count in upper case only, the other words in either
    // case.
    if (D == "ODLTG") {
      dx = 3.0;
    } else if (d == "T") {
      dx = 1.5;
    } else if (d == "R") {
      dx = 1.0;
    } else if (const size_t p = D.find('N'); p != std::string::npos) {
      dx = 1.0;
      b.xyro = NumerPo(D, p) - 1;
    } else if (const size_t q = D.find('D'); q != std::string::npos) {
      dx = 1.0;
      b.xy = NumerPo(D, q) - 1;
    } else {
      dx = Liczba(d);
    }
    // SPTG contains a T, so it must come before the T test. It falls by 2 % of the length: 3.0 m
    // gives -0.06 m.
    if (Sd == "SPTG") {
      dy = -0.02 * dx;
    } else if (Sd.find('K') != std::string::npos) {
      // The last character is cut off and the rest is a height step, not a slope: "0.12k" raises
      // the line by 0.12 m whatever dx is.
      dy = Funkcje.TekstNaLiczbe(s.substr(0, s.size() - 1), 0.0);
    } else if (const size_t p = Sd.find('D'); p != std::string::npos) {
      b.xy = NumerPo(Sd, p) - 1;
    } else if (const size_t q = Sd.find('N'); q != std::string::npos) {
      // A profile number in the slope replaces one of the same kind from the distance: distance
      // "N3" with slope "N5" leaves xyro = 4. dy stays 0.
      b.xyro = NumerPo(Sd, q) - 1;
    } else if (Sd.find('T') != std::string::npos) {
      dy = -0.5;
    } else if (s == "R") {
      dy = -0.75;
    } else {
      dy = OblPP.SpadekZTekstu(s) * dx;
      if (d == "R") dy = -dy;
    }
    const double wsz = RysujWarstwe(c, w.Warstwa, a.x + dx, a.y + dy, a.x, a.y);
    // A kerb found in the catalogue sets the length to 0.3, while dy keeps the value worked out
    // from the row's own length.
    if (wsz > 0.01) dx = wsz;
    b.x = a.x + dx;
    b.y = a.y + dy;
    pkt.push_back(b);
    if (d == "T" || s == "T") RysujZnakiTerenu(c, dy, dx, a.x, a.y);
  }
  Pioro(c, kGranat);
  std::vector<plat::Point> linia;
  for (const PunktPodgladu& p : pkt) linia.push_back({XEkranu(p.x), YEkranu(p.y)});
  c.Polyline(linia);
  for (const PunktPodgladu& p : pkt)
    if (p.xy >= 0 || (p.xy < -1)) ZnakNiwelety(c, p.xy, p, false);
  for (const PunktPodgladu& p : pkt)
    if (p.xyro >= 0 || (p.xyro < -1)) ZnakNiwelety(c, p.xyro, p, true);
  // k is checked against the rows; linia is one longer, so k + 1 is still a valid index.
  if (PokazKlik && k >= 0 && static_cast<size_t>(k) < wiersze.size()) {
    const plat::Point a = linia[static_cast<size_t>(k)], b = linia[static_cast<size_t>(k) + 1];
    Pioro(c, kCzerwony, plat::PenStyle::Dot);
    Linia(c, a.x, a.y, b.x, b.y);
    Pioro(c, kCzerwony);
    c.brush.style = plat::BrushStyle::Clear;
    for (const plat::Point& p : {a, b}) c.Rectangle(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    const polowki::WierszPolowki& w = wiersze[static_cast<size_t>(k)];
    c.TextOut(a.x, a.y - 80, "L=" + w.Dlugosc);
    c.TextOut(a.x, a.y - 65, "sp=" + w.Spadek);
    c.TextOut(a.x, a.y - 50, "wa=" + w.Warstwa);
  }
  RysujSkale(c);
  return pkt;
}

// The far limits are position plus size: lewo = 10 and rw = 500 give xmax = 510.
std::vector<std::string> RaportPodgladu(int32_t bh, int32_t bw, int32_t rh, int32_t rw,
                                        float skala, bool widoczny, int32_t lewo, int32_t gora) {
  return {"bitmapa :",
          "wysokosc   = " + std::to_string(bh),
          "szerokosc   = " + std::to_string(bw),
          "",
          "rysunek :",
          "wysokosc   = " + std::to_string(rh),
          "szerokosc   = " + std::to_string(rw),
          "wsp. skali   = " + txt::FormatFloat("#########0.000", skala),
          widoczny ? "schemat.Visible  = TAK" : "schemat.Visible  = NIE",
          "",
          "lokalizacja:",
          "xmin  = " + std::to_string(lewo),
          "xmax = " + std::to_string(lewo + rw),
          "ymin  = " + std::to_string(gora),
          "ymax = " + std::to_string(gora + rh),
          ""};
}

}  // namespace tarvo2
