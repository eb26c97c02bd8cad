// Blocks placed on the longitudinal profile: adding, changing and deleting them with undo steps
// ("BlokNDodaj", "BlokNZmien", "BlokNUsun"), the profile's block-library text DefinicjeBlokowN,
// the drawing of the placed blocks in the two passes of the profile sheet, their extents and the
// levels of blocks that follow the terrain ('T') or the grade line ('P').
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/profile/mysz_n.h"

namespace tarvo2::blokin {

// Level codes of a block placed on the terrain line and on the grade line.
inline constexpr double kRzednaTeren = -1000.0;
inline constexpr double kRzednaNiweleta = -2000.0;

// The record of a placement: level -1000 gives kind 'T', -2000 'P', any other ' ' (the code
// stays in the level until the next recompute); tryb -1 draws in the early pass.
BlokN UtworzBlokN(const std::string& nazwa, double pik, double rze, double sx, double sy,
                  double tryb);

// Places a block: the definition is brought up to date from the block file (az.PlikBlokN)
// first; on a failure nothing changes and the message (naming the file) is returned. Then the
// block is appended and the step "BlokNDodaj" registered.
std::string DodajBlokN(const std::string& nazwa, double pik, double rze, double sx, double sy,
                       double tryb);
std::string DodajBlokNRek(const BlokN& b);
// Replaces block i with the step "BlokNZmien" (the definition is not refreshed). False for an
// index outside the list.
bool ZmienBlokN(int32_t i, const std::string& nazwa, double pik, double rze, double sx, double sy,
                double tryb);
bool ZmienBlokNRek(int32_t i, const BlokN& b);
// Deletes block i with the step "BlokNUsun". False for an index outside the list.
bool UsunBlokN(int32_t i);
// A block of the older project layout: appended as it is, without a step or a refresh.
void DodajWpisBlokN(const bloki::DaneBlok& d);
// Undo (cofnij) and redo of the three block steps, straight on BlokiN.
void CofkaBloku(const KrokCofki& k, bool cofnij);

// The two drawing passes: blocks of the early pass (NadRysunkiem false) and of the late pass.
void RysujBlokiN();
void RysujBlokiN2();

// Extent of block i's definition in block units (empty when it is missing).
bloki::ZakresBloku ZakresBlokuN(int32_t i);
// Extent of all placed blocks on the profile sheet.
bloki::ZakresBloku ZakresBlokowN();
// The recompute's steps: the extents into the profile view, the 'T' and 'P' levels.
void PrzeliczZakresBlokowN();
void UstawRzedneBlokowN();

// Report texts: the library text's blocks with their dates ("LISTABLOKI"), the placed blocks
// ("BLOKI"), their extents ("BLOKI2"; empty without blocks).
std::vector<std::string> ListaBlokowN();
std::vector<std::string> ListaBlokowUmieszczonych();
std::vector<std::string> ListaBlokowZakres();

// The placed blocks as the profile picks see them.
std::vector<BlokNaProfilu> BlokiNaProfilu();

// Form texts: every line of the library text with its number, and the check and removal of a
// definition chosen by name ("nie wskazano bloku" without one).
std::vector<std::string> LinieDefinicji();
std::string SprawdzWpisBloku(const std::string& nazwa);
std::string UsunDefinicjeBloku(const std::string& nazwa);

}  // namespace tarvo2::blokin
