// The DXF underlay map: its lines and arcs read from the ENTITIES section of a DXF drawing,
// filtered by layer, moved into model coordinates and kept with a table of layers (colour,
// visibility); the turning of map lines into break lines of the terrain model; the snaps the
// main view offers on the map. The form TWczytanieMap (pelago/files/ui) is a shell over these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Lists (into podglad) and, with `dodaj`, adds the LINE and ARC entities whose upper-cased layer
// contains the upper-cased filter; with `zastap` as well, they take the place of the map's lines
// and arcs (its layers stay). False when the file cannot be read or holds an unreadable code or
// number: the map and the counters are then as they were, and `powod` says why (file, line and
// what). The ENTITIES search ends at the end of the file.
bool CzytajObiektyDXF(const std::string& sciezka, const std::string& filtr, bool dodaj,
                      TLicznikiMapy& liczniki, std::vector<std::string>& podglad, bool zastap = false,
                      std::string* powod = nullptr);
// The layer names of the entities (each once, in order of appearance). False as above.
bool ListaWarstwDXF(const std::string& sciezka, std::vector<std::string>& podglad);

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
