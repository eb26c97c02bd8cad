// The route block: the route vertices, kerb lists, cross-fall rows, design-parameter table,
// route settings and the plan colours and switches of the route, written into the model file
// and into the export for Tarvo2, and read back by the model loader and the route import.
#pragma once

#include <string>

#include "pelago/files/czytnik.h"
#include "pelago/files/pola.h"

namespace pelago::pliki {

// Writes the whole block.
void ZapiszBlokTrasy(PisarzLinii& w);

// Section readers, each called right after its marker line was read.
void WczytajTrasa2020(CzytnikNMT& c);
void WczytajTrasa2000(CzytnikNMT& c, bool zOgonem);
void WczytajTabPdk(CzytnikNMT& c);
void WczytajUstawT(CzytnikNMT& c);
void WczytajKoloryTrasy(CzytnikNMT& c);
void WczytajPrzelacznikiTrasy(CzytnikNMT& c);
void WczytajPikietazePP(CzytnikNMT& c);

// The older route sections of the previous generation ("TrasaWspolrzedne", ...) at the current
// line; false when the line is none of them. `wModelu`: as the model loader reads them.
bool CzytajSekcjeTrasy1XXX(CzytnikNMT& c, bool wModelu);

// Whether the last route section read had the 2000 layout (chooses the import message).
extern bool OstatniaTrasa2000;

// Route import from a project file of Tarvo2 / from a file of the previous generation: the
// summary message, or the damage message (file and line) with the route as it was. A file that
// holds none of the route sections the reader takes (empty, UTF-16, binary, a file of another
// kind) is refused so too, and so is a project whose route ends with no vertex (Tarvo2 writes
// its route only with vertices; the line of that count); a file of the previous generation with
// a section of no vertices is read.
bool WczytajTraseTVR(const std::string& sciezka, std::string& komunikat);
bool WczytajTrase1XXX(const std::string& sciezka, std::string& komunikat);
// By the last three characters of the path: "NIW" or "TVR" (any case); any other does nothing
// and says nothing (returns false with an empty message). The summary of a file read goes to the
// message pane; a refusal only to `komunikat`, for the caller to report once.
bool WczytajTrasaZPliku(const std::string& sciezka, std::string& komunikat);
// The route import of the route form and of LOADTRASA: the route and its display settings reset
// to their defaults and the file read into them by its extension. A refused file (damaged, or of
// no route file's extension) leaves the model as it was and says why in `komunikat` (not in the
// message pane); nothing is recomputed.
bool ZastapTraseZPliku(const std::string& sciezka, std::string& komunikat);

}  // namespace pelago::pliki
