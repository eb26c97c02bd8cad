// Blocks placed on cross-sections and the sheet title table: placing and editing them from the
// block dialog's fields, deleting, their extents on one section (which widen the section's
// drawing), the drawing of a section's blocks in its two passes and of the title table on every
// sheet. The library text is DefinicjeBlokowPP; the title table is its block
// "###TabelkaArkusz###".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/dxf/bloki.h"

namespace tarvo2::blokipp {

// The block's extent in block units (kept in the record's reach fields).
bloki::ZakresBloku ZakresZapisany(const BlokPP& b);
void ZapiszZakres(BlokPP& b, const bloki::ZakresBloku& z);

// Places a block: the definition is brought up to date from the block file (az.PlikBlokPP)
// first and the block takes the extent read from the file; on a failure nothing changes and the
// message (naming the file) is returned.
std::string DodajBlokPPRek(const BlokPP& b);
// A block of the older project layout: ignored unless its section exists; the station is the
// section's.
void DodajBlokPP(const BlokPP& b);
// Deletes block i: its section is computed again, the project marked changed. False outside.
bool UsunBlokPP(int32_t i);

// Extents reached by the blocks of section nr (m): 10000 / -10000 without blocks.
float MinOdcietaBlokow(int32_t nr);
float MaxOdcietaBlokow(int32_t nr);
float MinRzednaBlokow(int32_t nr);
float MaxRzednaBlokow(int32_t nr);
// All four; false when the section has no block.
bool ZakresBlokow(int32_t nr, float& minOdc, float& maxOdc, float& minRze, float& maxRze);
// Extent of block i's definition, also stored in the block (zeros when unusable).
bloki::ZakresBloku ZakresBlokuPP(int32_t i);
// "USTAWBLOKI": every block's extent again.
void UstawZakresyBlokow();
// Levels of the 'T' and 'P' blocks of section nr from the terrain and design queries.
void UstawRzedneBlokow(int32_t nr, const std::function<double(float)>& teren,
                       const std::function<double(float)>& proj);

// The two drawing passes of section nr (under and on top of the drawing).
void RysujBlokiPrzekroju(int32_t nr);
void RysujBlokiNaRysunku(int32_t nr);
// The title table on the sheet being drawn (when it is placed): corners 'G'/'D' and 'L'/'P'
// put it 0.1 cm inside the sheet's edge; scales below 0.1 become 1.
void RysujTabelkeArkusza();
// Appends the file's block under the title table's name; "" or the message naming the file.
std::string WczytajTabelkeArkusza(const std::string& plik, const std::string& nazwa);

// "Wstaw" of the sheet settings: the block name, the file, the X field ("L", "P" or a number),
// the Y field ("D", "G" or a number) and the two scales. Returns "" when placed, else the
// message ("Nieprawidłowe dane!" for an empty name or file, the file's message); an invalid
// placement changes nothing and gives "Nieprawidłowe dane!" too.
std::string WstawTabelkeArkusza(const std::string& plik, const std::string& nazwa,
                                std::string odc, std::string rzed, std::string wspX,
                                std::string wspY);

// The fields of the block dialog (texts as typed) and its "Wstaw blok".
struct PolaBlokuPP {
  std::string Nazwa = "..";  // L_NazwaBlok, ".." when none is chosen
  std::string Odc, Rze, Sx = "1,00", Sy = "1,00";
  bool NadRysunkiem = true;
  int32_t NrBloku = -1;  // L_nrBlok: -1 for a new block
};
struct WynikBlokuPP {
  bool Ok = false;
  std::string Komunikat;  // the last failing check's message
};
// Checks the fields (each failing check overwrites the message), then adds a new block or
// changes block NrBloku on the current section; the level field is written back stripped and
// upper-cased. The current section is computed again in both cases.
WynikBlokuPP WstawBlokPP(PolaBlokuPP& p);
// The fields shown for block i (a new block when i is -1).
PolaBlokuPP PolaBloku(int32_t i);

// The block names and groups of a block file for the dialog's list. False with the message
// naming the file when it is missing or no library (it holds no block): the list then keeps
// what it showed.
bool BlokiPlikuPP(const std::string& plik, std::vector<bloki::WpisPlikuBlokow>& wpisy, std::string& blad);

}  // namespace tarvo2::blokipp
