// Raster scans under the plan: the image of the current scan, the placement arithmetic of its
// world frame (initial placement, width and height about the insertion point, moves, percentage
// scaling, typed corners and insertion point) and the list of scans (add, make current, delete,
// change file). No windows here: the image is decoded by a hook of the plan page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// The image of the current scan (0 x 0 when none is loaded); SzerokoscBitmapySkanu and
// WysokoscBitmapySkanu follow it.
extern plat::Bitmap BitmapaSkanu;

struct TPortySkanow {
  // Decodes an image file into the bitmap; false when the platform cannot decode it.
  std::function<bool(const std::string& plik, plat::Bitmap& obraz)> WczytajObraz;
};
TPortySkanow& PortySkanow();

// Loads the current scan image: only a local file that exists and that the hook decodes; on
// failure the bitmap is left empty (0 x 0) and false is returned.
bool ZaladujObrazSkanu(const std::string& plik);
// Loads the current scan's image when the bitmap holds another file's (after a project was read);
// a file that failed is not tried again until another one becomes current.
void ZapewnijObrazSkanu();

// Initial placement of the current image: over the route's northing extent at its smallest
// easting, or 100 m high at (0, 0) without a route or when the route's extent has no height.
void UstawSkanDomyslnie();
// Copies the current placement into the current entry of Skany (the path is not copied).
void ZapamietajSkan();
// Makes Skany[indeks] current and loads its image.
TWynikWpisu WybierzSkanT(int32_t indeks);
// Deletes Skany[indeks]; the first remaining scan becomes current.
TWynikWpisu UsunSkanT(int32_t indeks);
// Adds a scan from an image file; false when the image cannot be loaded.
bool DodajSkanT(const std::string& plik);
// A new image file for Skany[indeks] (it becomes the current image).
TWynikWpisu ZmienPlikSkanuT(int32_t indeks, const std::string& plik);
// The frame moved by (dx, dy); the insertion point stays.
void PrzesunSkanT(double dx, double dy);
// Every frame edge moved away from (powieksz) or towards the insertion point by p percent
// (p within 0.1 .. 90).
void SkalujSkanT(double p, bool powieksz);
// The frame and the insertion point moved so that the lower-left (or upper-right) corner lands
// on the typed geodetic point X(N), Y(E).
void PrzesunNarozSkanuT(bool lewyDolny, double X, double Y);
// The insertion point at the typed geodetic point X(N), Y(E); the frame stays.
void UstawPunktWstawieniaT(double X, double Y);
// Lines of the scan list: "1. path", ...
std::vector<std::string> ListaSkanowT();

}  // namespace tarvo2
