// Pavement library blocks: material kinds "###___MatPod_v1", materials "###___Mat_v1", pavements
// "###___Naw_v1" and kerbs "###___Kra_v1". The same blocks close a project file and make up the
// library files ("naw": kinds, materials, pavements; "kra": kerbs).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/project/linie.h"

namespace tarvo2::projekt {

// The blocks as read, before they join the catalogue.
struct BlokiBiblioteki {
  std::vector<RodzajMaterialu> Rodzaje;
  std::vector<DaneMaterialu> Materialy;
  std::vector<DaneNawierzchni> Nawierzchnie;
  std::vector<DaneKraweznika> Krawezniki;
  bool JestRodzaje = false, JestMaterialy = false, JestNawierzchnie = false, JestKrawezniki = false;
};

void ZapiszMatPod(PisarzLinii& w);
void ZapiszMat(PisarzLinii& w);
void ZapiszNaw(PisarzLinii& w);
void ZapiszKra(PisarzLinii& w);

// Each reads the block after its marker line (already read). Counts that do not convert or lie
// beyond a capacity stop the read; other bad numbers take their defaults.
void WczytajMatPod(CzytnikLinii& c, BlokiBiblioteki& b);
void WczytajMat(CzytnikLinii& c, BlokiBiblioteki& b);
void WczytajNaw(CzytnikLinii& c, BlokiBiblioteki& b);
void WczytajKra(CzytnikLinii& c, BlokiBiblioteki& b);
// Tests the current line against the four markers and reads the block; false when none matched.
bool WczytajBlokBiblioteki(CzytnikLinii& c, BlokiBiblioteki& b);

// Adds the blocks to the catalogue: kinds kept when present, materials added or changed,
// pavements added (renumbered on a clash) or, with zastap, replacing the same type and number,
// kerbs likewise. Layers after those read get the material "xxx" and thickness 0. Returns the
// refusals of the catalogue.
std::vector<std::string> DodajDoKatalogu(const BlokiBiblioteki& b, bool zastap);

// The block a library file must hold to be one: a pavement library its pavements
// ("###___Naw_v1"), a kerb library its kerbs ("###___Kra_v1"); a file only listed any block.
enum class RodzajBiblioteki { Nawierzchnie, Krawezniki, Dowolna };

// All blocks of a library file from its bytes. A file that is no library of that kind (empty,
// binary, UTF-16, bare CR line ends, no block of its kind) or a damaged block refuses the file
// whole: false, komunikat naming the file, the line and the reason.
bool CzytajBiblioteke(std::string_view bajty, const std::string& nazwaPliku, RodzajBiblioteki rodzaj,
                      BlokiBiblioteki& b, std::string& komunikat);

// Library files: write through a temporary file; read all blocks before the catalogue changes.
bool ZapiszBibliotekeNaw(const std::string& sciezka, std::string& komunikat);
bool ZapiszBibliotekeKraw(const std::string& sciezka, std::string& komunikat);
// dodaj: pavements added (renumbered on a clash); else replacing by type and number.
bool WczytajBibliotekeNaw(const std::string& sciezka, bool dodaj, std::string& komunikat);
// The pavements of the catalogue replaced by those of the file (materials added or changed);
// a file refused leaves the catalogue as it was.
bool OtworzBibliotekeNaw(const std::string& sciezka, std::string& komunikat);
bool WczytajBibliotekeKraw(const std::string& sciezka, std::string& komunikat);

// The materials and pavements of a library file as the report window lists them (whether the
// project has each one); false (komunikat says why) when the file cannot be read.
bool ZawartoscBiblioteki(const std::string& sciezka, std::vector<std::string>& linie,
                         std::string& komunikat);
// Adds every pavement of that type and number in the file (renumbered on a clash, the layers
// beyond its count left empty); NawierzchniaRobocza holds the last one taken, or stays reset.
// False when the file cannot be read.
// The materials of a library file that the layers of NawierzchniaRobocza use, added or changed.
bool WczytajMaterialyNawierzchni(const std::string& sciezka, std::string& komunikat);
bool WczytajNawierzchnieNr(const std::string& sciezka, char litera, int32_t numer,
                           std::string& komunikat);

}  // namespace tarvo2::projekt
