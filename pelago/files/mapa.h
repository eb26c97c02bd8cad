// The DXF underlay map: its lines and arcs read from the ENTITIES section of a DXF drawing,
// filtered by layer, moved into model coordinates and kept with a table of layers (colour,
// visibility); the turning of map lines into break lines of the terrain model; the snaps the
// main view offers on the map. The form TWczytanieMap (pelago/files/ui) is a shell over these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/dxf/czytnik_par.h"
#include "common/platform/color.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"

namespace pelago {

// The map under the names of its reader (the model state keeps them, the model file stores them).
inline std::vector<TMapaLinia>& LiniaPodkladu = MapaLinie;
inline std::vector<TMapaLuk>& LukPodkladu = MapaLuki;
inline std::vector<TMapaWarstwa>& WarstwaPodkladu = MapaWarstwy;

// The four counters of a reading.
struct TLicznikiMapy {
  int32_t LinieListowane = 0;
  int32_t LukiListowane = 0;
  int32_t LinieDodane = 0;
  int32_t LukiDodane = 0;
};

// The index of the layer of that exact name, appended (visible) when there is none.
int32_t IndeksWarstwy(const std::string& nazwa, plat::TColor kolor);
// A line or arc in DXF coordinates; the model offset is subtracted. A repeat (ends within 0.01,
// either direction; arc centre and radius within 0.01) is not added: Ok 0, "Powtórka".
void DodajLinieMapy(double x1, double y1, double x2, double y2, int32_t warstwa, TWynikWpisu& w);
void DodajLukMapy(double xs, double ys, double r, double katPocz, double katKon, int32_t warstwa,
                  TWynikWpisu& w);

// The message of a path that is no readable file.
inline constexpr const char* kBladSciezkiMapy = "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.";

// Lists (into podglad) and, with `dodaj`, adds the LINE and ARC entities whose upper-cased layer
// contains the upper-cased filter; the ENTITIES search ends at the end of the file. False when
// the file is refused, with the reason in `blad`: kBladSciezkiMapy for a path that is no readable
// file, otherwise "Plik <path>, linia <n>: <reason>" (an empty, UTF-16 or binary file on its line
// 1, an unreadable group code or number on its line, a file that ends inside an entity on its
// last line), as the program's other readers word theirs.
// A refused file adds nothing: the map stays as it was. The repeats are found through cells of
// the stored lines and arcs, so a map of a hundred thousand lines reads in linear time. `postep`
// hears of the bytes read every few thousand pairs.
bool CzytajObiektyDXF(const std::string& sciezka, const std::string& filtr, bool dodaj,
                      TLicznikiMapy& liczniki, std::vector<std::string>& podglad, std::string& blad,
                      const dxf::PostepCzytania& postep = {});
// "Wprowadź dane": the same with adding, the map's lines and arcs taken away first with
// `usunAktualny` (the layers stay); a refused file leaves the map as it was.
bool WprowadzMapeDXF(const std::string& sciezka, const std::string& filtr, bool usunAktualny,
                     TLicznikiMapy& liczniki, std::vector<std::string>& podglad, std::string& blad,
                     const dxf::PostepCzytania& postep = {});
// The layer names of the entities (each once, in order of appearance). False as above.
bool ListaWarstwDXF(const std::string& sciezka, std::vector<std::string>& podglad, std::string& blad,
                    const dxf::PostepCzytania& postep = {});

// Map lines whose two ends lie within the tolerance of two different NMT points: previewed
// (LiniaPodglad) or, with `dodaj`, added as break lines; the message.
void MapaNaLinieNC(bool dodaj, std::string& komunikat);
// Asks the tolerance through the value port; clamped into 0.01 .. 2.
void UstawTolerancje(std::string& komunikat);
// Moves the whole map by (-dx, -dy) and records the shift.
void PrzesunMape(std::string& komunikat, double dx, double dy);

// Snaps at a screen point: ends ('K'), middles ('S'), arc centres ('C').
void NajblizszyKoniec(int32_t x, int32_t y, TPunktWskazany& p);
void NajblizszySrodekBoku(int32_t x, int32_t y, TPunktWskazany& p);
void NajblizszySrodekLuku(int32_t x, int32_t y, TPunktWskazany& p);

// The map on the plan (under the model), in its layers' colours; the info-line text.
std::string RysujMape();

}  // namespace pelago
