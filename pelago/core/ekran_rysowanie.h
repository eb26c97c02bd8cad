// The drawing primitives of the terrain editor's plan: lines, stroke-font texts, info boxes, the
// axis symbol, arcs as chords, arrows, crosses and marks, in world metres through the plan
// transform (ekran_widok.h). Three targets: the off-screen bitmap of the drawing area, the
// overlay surface drawn on directly (routines ending in Podglad), and the DXF output, which
// Linia writes beside the bitmap and Tekst instead of it while DXF output is on.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "common/fonts/stroke_font.h"
#include "common/platform/canvas.h"
#include "common/platform/widok.h"
#include "pelago/core/geometria_typy.h"

namespace pelago {

// Where the primitives draw. Set by the main window at start; tests point it at recording
// canvases.
inline constexpr int32_t kNajwiecejPasow = 64;
struct CeleEkranu {
    plat::Canvas* bitmapa = nullptr;  // the off-screen bitmap of the drawing area
    plat::Canvas* podglad = nullptr;  // the surface drawn on directly
    int32_t szerokosc = 0;            // width and height of the drawing area
    int32_t wysokosc = 0;
    const fonts::TabelaLiter* litery = nullptr;            // stroke font as read
    const fonts::TabelaLiter* literySkalowane = nullptr;   // working copy in pixels
    // Draws on the bitmap in horizontal bands of rows at once, on worker threads: calls
    // podzial(wiersze) on the calling thread with the bands' first rows and the end of the
    // last (rows of the drawing area, ascending; at most kNajwiecejPasow bands), then
    // pas(k, canvas) for each band k on the worker threads with a canvas over the bitmap's own
    // pixels clipped to the band's rows (the last band also every row of the bitmap below the
    // drawing area), the bitmap's pen, brush and font copied into it. False, nothing called,
    // where the bitmap cannot be split. Set by the window that owns the bitmap; empty: no bands.
    std::function<bool(const std::function<void(const std::vector<int32_t>& wiersze)>& podzial,
                       const std::function<void(int32_t k, plat::Canvas& c)>& pas)>
        wPasach;
    // Draws a loop over a long list in `ile` (2 .. kNajwiecejKawalkow) contiguous pieces at
    // once: calls kawalek(k, canvas) for each piece k, piece 0 on the calling thread with the
    // bitmap itself, each other on a worker thread with a picture of its own of the bitmap's
    // size and clip (the bitmap's pen, brush, font and pen position copied into it), whose
    // pixels are then laid over the bitmap's in piece order, so that each pixel shows what the
    // last piece that wrote it wrote: what drawing the pieces one after the other gives.
    // kawalek returns whether it drew anything; the bitmap is left with the pen, brush, font and
    // pen position of the last piece that did. False, nothing called, where the bitmap cannot be
    // drawn so (no image bitmap, a pen that mixes with what is under it). Set by the window that
    // owns the bitmap; empty: no pieces.
    std::function<bool(int32_t ile, const std::function<bool(int32_t k, plat::Canvas& c)>& kawalek)> wKawalkach;
};
inline constexpr int32_t kNajwiecejKawalkow = 8;
CeleEkranu& Ekran();

// The DXF output seen by the primitives; the DXF writer installs it. Empty: DXF output off.
struct WyjscieDXFEkranu {
    std::function<bool()> ZapisDXF;  // DXF output on
    std::function<void(double x1, double y1, double x2, double y2)> DXFLiniaGlob;
    // TEXT entity: insertion point (world), height, width factor, angle in degrees
    std::function<void(const std::string& tekst, double x, double y, double wysokosc,
                       double szerokosc, double kat)>
        DXFTekstGlob;
};
WyjscieDXFEkranu& DXFEkranu();
bool ZapisDXFWlaczony();

// ---- lines and texts
void Linia(double x1, double y1, double x2, double y2);
void LiniaPodglad(double x1, double y1, double x2, double y2);
void OdcinekPodglad(const TOdcinek& o);
// A world text of height h and width w (metres) at an angle (degrees).
void Tekst(std::string_view tekst, double x, double y, double h, double w, double kat);
void TekstPodglad(std::string_view tekst, int32_t x, int32_t y);
void TekstTloPodglad(std::string_view tekst, int32_t x, int32_t y);
// Stroke texts at a screen point with width and height factors.
void TekstLitery(std::string_view tekst, float W, float H, float X, float Y);
void TekstLiteryPionowo(std::string_view tekst, float W, float H, float X, float Y);
void TekstLiteryObrot(std::string_view tekst, float W, float H, float X, float Y, float kat);
void TekstSkalowany(std::string_view tekst, double x, double y);
void TekstLiterySkalowane(std::string_view tekst, float X, float Y);
// The same on a given canvas of the bitmap's pixels (a band of it), never to DXF; true when
// anything was drawn.
bool TekstSkalowanyNa(plat::Canvas& c, std::string_view tekst, double x, double y);
bool TekstLiterySkalowaneNa(plat::Canvas& c, std::string_view tekst, float X, float Y);
// A screen-font text of a world height h (metres).
void TekstSkala(std::string_view tekst, plat::TColor kolor, double x, double y, double h);

// ---- boxes and symbols
void RamkaInfo(int32_t X, int32_t Y, std::string_view s1, std::string_view s2 = {},
               std::string_view s3 = {}, std::string_view s4 = {});
void SymbolOsiXY();

// ---- arcs (angles in radians)
// From north, counter-clockwise: the point of angle a is (cx - r sin a, cy + r cos a).
void Luk(int32_t n, float cx, float cy, float r, float a1, float a2);
// Mathematical angles (from +x, counter-clockwise).
void LukAzymut(int32_t n, float cx, float cy, float r, float b1, float b2);
void LukZmiennyPromien(int32_t n, float cx, float cy, float r1, float r2, float b1, float b2);
void LukPodglad(int32_t n, float cx, float cy, float r, float a1, float a2);
void LukAzymutPodglad(int32_t n, float cx, float cy, float r, float b1, float b2);

// ---- arrows and marks
void StrzalkaRysunek(plat::TColor kolorPiora, plat::TColor kolorWypelnienia, double x, double y,
                     double sx, double sy, double kat, bool wypelniona);
void Strzalka(plat::TColor kolorPiora, plat::TColor kolorWypelnienia, double x, double y,
              double sx, double sy, double kat, bool wypelniona);
void GrotStrzalki(float x, float y, float dlugosc, float polSzerokosci, float kat);
void StrzalkaPionowa(double x, double y, double szerokosc, double dlugosc);
void StrzalkaPozioma(double x, double y, double dlugosc, double szerokosc);
void TrojkatWypelniony(plat::TColor kolor, double x1, double y1, double x2, double y2, double x3,
                       double y3);
void Krzyzyk(double x, double y, double polRozmiaru);
void ZnakTrojkat(int32_t a, int32_t b, double x, double y, plat::TColor kolor);
void ZnakTrojkatNa(plat::Canvas& c, int32_t a, int32_t b, double x, double y, plat::TColor kolor);

// ---- the pixels of a model set's points
struct TZbiorNMT;

// The pixel of each point of a set in a view, for the layers that draw most of a large set (at
// zoom all each point is a corner of about six triangles and an end of six lines): a corner read
// from this dense list instead of from the point's record costs a fraction of the memory traffic,
// and each point is turned into its pixel once. The list is by the points' places, the order
// the packed triangles and lines name them by (TrojkatyRysunku, LinieRysunku), in which near
// points lie near, not by their numbers in the set. Worked out for each call, or, while a
// TPikseleRysunku lives (one repaint, the model unchanged), once per set and view; valid until
// the next call. Worked out in `kawalki` pieces on the worker threads (the threads the caller
// may take).
const std::vector<plat::Point>& PikselePunktow(const TZbiorNMT& z, const plat::Przeksztalcenie& t, int32_t kawalki = 1);

// Asks the memory early for the pixel of point i (an item drawn a few items ahead): the points of
// consecutive items lie anywhere in the list, and reading them one after the other waits for
// each in turn.
inline void PikselWczesniej(const std::vector<plat::Point>& p, int32_t i) {
  if (static_cast<uint32_t>(i) < p.size()) __builtin_prefetch(p.data() + i);
}

// What a repaint of most of a large set reads of each triangle and line, packed: a fraction of
// the memory traffic of the records themselves (48 and 28 bytes), which at zoom all is most of
// what the loops over two million triangles and three million lines wait for. Kept from one
// repaint to the next while the set's list is the same (its Wersja), made again, in `kawalki`
// pieces on the worker threads, after any change; valid until the next call.
// The points are named by their places in the points' pixels (PikselePunktow) of the same set.
struct TTrojkatRysunku {
  int32_t Punkt1, Punkt2, Punkt3;  // Punkt1 -1: a triangle with corners of its own
  plat::TColor Kolor;              // red where it is marked for deletion
};
struct TLiniaRysunku {
  int32_t PunktA, PunktB;  // PunktA -1: a line with ends of its own
  uint8_t Uzytkownika;     // a break line given by the user
  uint8_t Brzegowa;        // a triangle on one side of it only: on the model's boundary
};
const std::vector<TTrojkatRysunku>& TrojkatyRysunku(const TZbiorNMT& z, int32_t kawalki = 1);
const std::vector<TLiniaRysunku>& LinieRysunku(const TZbiorNMT& z, int32_t kawalki = 1);
// The strokes `dlugosc` metres long right of the points of a set in view t (the levels' marks
// where their letters would be too small): for every point of the set's list, from its pixel
// (PikselePunktow) to the column of the point moved by `dlugosc`, each stroke of some length
// given to `dodaj`, in the order of the points' places, not the set's (strokes of one colour:
// their order changes no pixel).
void KreskiPunktow(const TZbiorNMT& z, const plat::Przeksztalcenie& t, double dlugosc, int32_t kawalki,
                   const std::function<void(const plat::Point (&)[2])>& dodaj);
// Gives back the memory of the packed lists and the points' pixels (a new model: "Nowy", or
// before a model is read).
void ZwolnijListyRysunku();

// The lines (Rogi 2, in the pen's colour) or triangles (Rogi 3, in the brush's colour) of a loop
// over a list, gathered and drawn a batch at a time (the canvas's Lines, Triangles), in the order given;
// what is gathered is drawn at the latest when the batch ends. The canvas is left as drawing
// them one by one leaves it.
template <int Rogi>
class TPaczkaKsztaltow {
 public:
  explicit TPaczkaKsztaltow(plat::Canvas& c) : c_(c) {}
  ~TPaczkaKsztaltow() { Rysuj(); }
  TPaczkaKsztaltow(const TPaczkaKsztaltow&) = delete;
  TPaczkaKsztaltow& operator=(const TPaczkaKsztaltow&) = delete;
  void Dodaj(const plat::Point* p, plat::TColor kolor) {
    for (int i = 0; i < Rogi; ++i) punkty_[static_cast<size_t>(n_ * Rogi + i)] = p[i];
    kolory_[static_cast<size_t>(n_)] = kolor;
    if (++n_ == kRozmiar) Rysuj();
  }
  void Rysuj();

 private:
  static constexpr int32_t kRozmiar = 256;
  plat::Canvas& c_;
  int32_t n_ = 0;
  std::array<plat::Point, static_cast<size_t>(kRozmiar * Rogi)> punkty_;
  std::array<plat::TColor, static_cast<size_t>(kRozmiar)> kolory_;
};
extern template class TPaczkaKsztaltow<2>;
extern template class TPaczkaKsztaltow<3>;
using TPaczkaLinii = TPaczkaKsztaltow<2>;
using TPaczkaTrojkatow = TPaczkaKsztaltow<3>;

// One repaint of the plan: the layers within it share the points' pixels of each set and view.
class TPikseleRysunku {
 public:
  TPikseleRysunku();
  ~TPikseleRysunku();
  TPikseleRysunku(const TPikseleRysunku&) = delete;
  TPikseleRysunku& operator=(const TPikseleRysunku&) = delete;
};

}  // namespace pelago
