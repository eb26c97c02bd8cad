// The underlay map read from a DXF file: the layer names a file uses, a preview of the LINE, ARC,
// LWPOLYLINE and POLYLINE entities of the layers that match a filter, and their import into the
// underlay lines, arcs and layers.
//
// An import works on a staging copy of the underlay and replaces the program's underlay only after
// the whole file was read; a file that cannot be read leaves the underlay as it was. Lines and arcs
// that repeat a stored one (all coordinates within 0.01) are skipped; the repeat search uses a
// grid of cells, so a map of hundreds of thousands of entities imports in linear time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/dxf/czytnik_par.h"
#include "common/geometry/indeks_punktow.h"
#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/projekt_dodatki_stan.h"

namespace tarvo2 {

// Colour of the layers an import adds.
inline constexpr plat::TColor KolorNowejWarstwyPodkladu = 0x808080;
// The message of a file that could not be read.
inline constexpr const char* BladCzytaniaPodkladu =
    "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.";

// Index of the layer of that name (case-sensitive, the last equal entry); a missing name is
// appended (cut to 255 characters, the given colour, visible).
int32_t IndeksWarstwyPodkladu(std::vector<WarstwaPodkladu>& warstwy, const std::string& nazwa,
                              plat::TColor kolor);

// An underlay being built: lines, arcs and layers with the repeat index.
class TImportPodkladu {
 public:
  // Starts from the given underlay; DXF coordinates are moved by the route offsets given.
  TImportPodkladu(std::vector<LiniaPodkladu> linie, std::vector<LukPodkladu> luki,
                  std::vector<WarstwaPodkladu> warstwy, double przesX, double przesY);

  int32_t IndeksWarstwy(const std::string& nazwa, plat::TColor kolor);
  // A line in DXF coordinates: stored (ok 1) unless it repeats a stored one (ok 0, "Powtórka").
  TWynikWpisu DodajLinieMapy(double x1, double y1, double x2, double y2, int32_t warstwa);
  // An arc (DXF centre, radius, angles in radians counter-clockwise from +x, kept as given).
  TWynikWpisu DodajLukMapy(double x, double y, double r, double katPocz, double katKon,
                           int32_t warstwa);
  // The arc a DXF bulge describes over the segment P1 -> P2. A bulge too small for an arc
  // (|b| <= 0.0001) stores the segment as a line; a segment of zero length stores nothing.
  TWynikWpisu DodajLukZWybrzuszenia(double x1, double y1, double x2, double y2, int32_t warstwa,
                                    double wybrzuszenie);

  std::vector<LiniaPodkladu> Linie;
  std::vector<LukPodkladu> Luki;
  std::vector<WarstwaPodkladu> Warstwy;

  // Why the last line or arc offered was not stored, when the project file could not hold it (a
  // coordinate, angle or radius beyond files::MaksWartosc once moved by the route offsets, or a
  // bulge arc of such a radius); empty otherwise. A reader refuses the whole file then.
  const std::string& PozaZakresem() const { return pozaZakresem_; }

 private:
  // Whether the project file holds these values; otherwise the reason is kept.
  bool WZakresie(std::initializer_list<double> wartosci);

  double przesX_, przesY_;
  std::string pozaZakresem_;
  // the lines by their starts, the arcs by their centres
  geo::TIndeksPunktow poczatkiLinii_, srodkiLukow_;
  std::unordered_map<std::string, int32_t> nazwy_;
};

// The six counters of a preview.
struct TLicznikiPodkladu {
  int32_t Linie = 0;
  int32_t Luki = 0;
  int32_t Polilinie = 0;
  int32_t SegmentyPolilinii = 0;
  int32_t LWPolilinie = 0;
  int32_t SegmentyLWPolilinii = 0;
};

struct TWynikCzytaniaPodkladu {
  bool Ok = true;
  // The file exists but could not be opened (reported as locked by the dialog).
  bool Zablokowany = false;
  std::string Blad;      // BladCzytaniaPodkladu when not Ok
  // What was wrong: a missing file, or "Plik <path>, linia <n>: <reason>" (an empty, UTF-16 or
  // binary file on its line 1, a bad code line or number, a file that ends inside an entity).
  std::string Przyczyna;
  std::vector<std::string> Lista;
  TLicznikiPodkladu Liczniki;
};

// The layer filter matches when its ASCII upper-case form occurs in the layer name's.
std::string DuzeLiteryASCII(std::string s);

// The readings below tell `postep` of the bytes read every few thousand pairs.
// The layer names of the file's entities, each once, in the order of first use.
TWynikCzytaniaPodkladu CzytajWarstwyDXF(const std::string& plik, const dxf::PostepCzytania& postep = {});
// Reads the matching entities; with `lista` their listing lines; with `import` they are stored
// into it (even when the reading fails half way: the caller drops the staging copy then).
TWynikCzytaniaPodkladu CzytajMapeDXF(const std::string& plik, const std::string& filtr,
                                     TImportPodkladu* import, bool lista,
                                     const dxf::PostepCzytania& postep = {});
// The preview's summary lines (to go before the listing).
std::vector<std::string> PodsumowaniePodgladu(const TLicznikiPodkladu& l);
// Imports the file into the program's underlay: replaces (usunAktualny) or adds to the lines and
// arcs only after a complete read; on failure nothing changes.
TWynikCzytaniaPodkladu WczytajPodkladDXF(const std::string& plik, const std::string& filtr,
                                         bool usunAktualny, const dxf::PostepCzytania& postep = {});

}  // namespace tarvo2
