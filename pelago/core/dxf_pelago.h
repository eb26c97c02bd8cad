// Pelago's DXF output over the shared file writer (common/dxf): one file at a time, the current
// layer and colour index in WarstwaDXF and KolorDXF, the output switch ZapisDXF read by the
// drawing primitives, wrappers that add the model offset, the triangle marker, clothoids as
// chords, and the colour indexes of the three layer tables.
//
// How it differs from Tarvo2's writer (tarvo2/dxf/dxf_writer.h), on purpose: an empty text
// writes no TEXT entity; there is no CIRCLE; the *Glob wrappers add the model offset here, not
// in the callers; the plan layer table has 21 names (Tarvo2's 28).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/dxf/aci.h"
#include "common/dxf/dxf_plik.h"
#include "common/platform/canvas.h"
#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"

namespace pelago {

using dxf::DXFLiczba;
using dxf::KolorRGBNaACI;

// The one DXF file being written.
extern dxf::DxfPlik PlikDXF;
// The writer's state under its own names: the output switch of the plan export, the current
// layer (group 8 of every entity) and colour index (group 62 of LINE, TEXT and ARC).
inline uint8_t& ZapisDXF = DXFWlaczony;
inline std::string& WarstwaDXF = DXFWarstwa;
inline int32_t& KolorDXF = DXFKolor;

// Opens the file (through a temporary file beside it) and writes the head. False when it cannot
// be created; DXFBlad says why.
bool DXFNaglowek(const std::string& nazwaPliku);
// Writes the tail and puts the file in place; false (the target untouched) on any failure.
[[nodiscard]] bool DXFKoniec();
// Drops an unfinished file.
void DXFPorzuc();
const std::string& DXFBlad();

void DXFLinia(double x1, double y1, double x2, double y2);
// Nothing at all for an empty text. Angle in degrees.
void DXFTekst(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
              double wysokosc);
// Angles in degrees.
void DXFLuk(double xs, double ys, double r, double katPocz, double katKon);
void DXFPolilinia3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3);

// The same with the model offset (DaneUstawieniaTrasy.PrzesX2, PrzesY2) added to x and y.
void DXFLiniaGlob(double x1, double y1, double x2, double y2);
void DXFTekstGlob(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
                  double wysokosc);
void DXFLukGlob(double xs, double ys, double r, double katPocz, double katKon);
void DXFZnakGlob(double x, double y, double s);
// A triangle of three LINEs, apex at (x, y), base s above it, 0.8 s wide.
void DXFZnak(double x, double y, double s);

// A clothoid as n chords from its start (global coordinates) in direction d (radians), ending
// with radius R, parameter A; bending left or right. Nothing for n < 2.
void DXFKlotoidaLewa(int32_t n, double x0, double y0, double d, double R, double A);
void DXFKlotoidaPrawa(int32_t n, double x0, double y0, double d, double R, double A);

// The colour indexes of the layer tables from the display colours.
void UstawKoloryDXF_TT();
void UstawKoloryDXF_TERENY();
void UstawKoloryDXF_PRZEKROJE();

// One export from start to end: while it lives, a failure anywhere leaves no half file, the
// output switch off and the program's decimal separator as it was.
class EksportDXF {
 public:
  // `wlaczZapis` turns ZapisDXF on (the plan export); `kropka` writes numbers with '.' (3D
  // polylines).
  EksportDXF(bool wlaczZapis, bool kropka);
  ~EksportDXF();
  EksportDXF(const EksportDXF&) = delete;
  EksportDXF& operator=(const EksportDXF&) = delete;
  bool Otworz(const std::string& nazwa) { return DXFNaglowek(nazwa); }
  // Closes the file; false with DXFBlad when anything failed.
  bool Zamknij();

 private:
  txt::DecimalSeparatorGuard separator_;
};

// Points the drawing primitives' DXF output (DXFEkranu) at this writer.
void PodlaczDXFEkranu();

// The canvas of the plan export's drawing pass, in place of the window's bitmap: what the layers
// draw on it is dropped (the file takes the lines and texts, and the window keeps its picture);
// the sizes of texts and the drawable area are those of the canvas it stands in for, so the layers
// take the same steps as on the window's bitmap.
class PlotnoEksportu final : public plat::Canvas {
 public:
  explicit PlotnoEksportu(plat::Canvas& wzor);
  void LineTo(int32_t x, int32_t y) override { penPos_ = {x, y}; }
  void Polyline(std::span<const plat::Point>) override {}
  void Polygon(std::span<const plat::Point>) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void FillRect(const plat::Rect&) override {}
  void FrameRect(const plat::Rect&) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
  void Arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  void TextRect(const plat::Rect&, int32_t, int32_t, std::string_view) override {}
  int32_t TextWidth(std::string_view text) override;
  int32_t TextHeight(std::string_view text) override;
  void SetPixel(int32_t, int32_t, plat::TColor) override {}
  plat::TColor GetPixel(int32_t x, int32_t y) override { return wzor_.GetPixel(x, y); }
  void Draw(int32_t, int32_t, const plat::Bitmap&) override {}
  void StretchDraw(const plat::Rect&, const plat::Bitmap&) override {}
  void CopyRect(const plat::Rect&, const plat::Bitmap&, const plat::Rect&) override {}
  plat::Rect ClipRect() const override { return wzor_.ClipRect(); }
  void SetClipRect(const plat::Rect&) override {}
  void ResetClip() override {}
  int32_t PixelsPerInchX() const override { return wzor_.PixelsPerInchX(); }
  int32_t PixelsPerInchY() const override { return wzor_.PixelsPerInchY(); }

 private:
  plat::Canvas& wzor_;
};

// ---- the exports

// The plan: every primitive drawn by `przerysuj` (the full redraw of the drawing area) goes to
// the file while ZapisDXF is on. The message names the file, or the writer's reason.
bool EksportPlanuDXF(const std::string& sciezka, const std::function<void()>& przerysuj,
                     std::string& komunikat);

// The triangles of a surface as closed 3D polylines on layer "0" (colour 1), global coordinates,
// with the question and messages of the command.
enum class PowierzchniaDXF { TEREN, PROJ };
// `folderStartowy`: the dialog's folder. "Brak wygenerowanych trojkątów." without triangles.
void ZapiszTrojkatyDXF(PowierzchniaDXF p, const std::string& folderStartowy, std::string& komunikat);
// Writes the triangles to the path without questions; false with DXFBlad on failure.
bool ZapiszTrojkaty3D(const TZbiorNMT& zbior, const std::string& sciezka);

// The path of a DXF export: 'N' profile, 'P' cross-sections, 'T' plan, from the DXF settings
// (wldxf), the window caption and the program folder (fallback "Pokaz/").
std::string NazwaPlikuDXF(char widok, const std::string& tytul, const std::string& folderProgramu);
// The folder of a DXF dialog: the caption's folder with dirAuto, else DirDxf.
std::string FolderDXF(const std::string& tytul);

}  // namespace pelago
