// The terrain-model file of Pelago as Tarvo2 reads it: the existing ground (points, break lines,
// triangles) and its thinning settings of the current layout ("mtp") and of the older one
// ("nmt"), and the route either layout carries. The model is read whole into a fresh model that
// replaces the loaded one only when the file went through; a damaged file (a bad number, a count
// beyond the records that follow, a point number outside the point table) leaves the loaded
// model and the route as they were, and the message names the file and the line.
//
// Stored plan coordinates are relative to the route's offset (DaneUstawieniaTrasy.PrzesuniecieX
// for the first coordinate, the easting; PrzesuniecieY for the second).
#pragma once

#include <string>
#include <vector>

#include "tarvo2/core/nmt_stan.h"

namespace tarvo2::nmtplik {

// What a terrain read found besides the model: the thinning options of the file.
struct OpcjeNMT {
  bool Jest = false;        // the file holds the options
  bool Eliminacja = false;
  float hdop = 0.0f;
  float lmax = 0.0f;
};

struct Wynik {
  bool Ok = false;
  std::string Blad;  // the file and line of a failure
  OpcjeNMT Opcje;
};

// "MTP" or "NMT" by the last three characters of the name (any case), else empty.
std::string RodzajPliku(const std::string& sciezka);

// The terrain of the current or of the older layout, from a file or from its bytes. On success
// the model is in place (reset of the model and its settings first), JestNMT is set when at least
// 5 points were read, the coordinates are shifted by the route offsets, X0/Y0 set, and the file's
// thinning options are in WlasnosciNMT (and in Wynik::Opcje).
Wynik WczytajTerenMTP(const std::string& sciezka);
Wynik WczytajTerenNMT(const std::string& sciezka);
Wynik WczytajTerenZTekstu(const std::string& bajty, const std::string& nazwa, bool starszy);

// The route of the current layout (the TRASA_2020 block) or of the older one ("TrasaWspolrzedne").
// On success the route tables are replaced, the route computed and the model re-based; a file
// without a route, or a damaged one, leaves the route as it was.
Wynik WczytajTraseMTP(const std::string& sciezka);
Wynik WczytajTraseNMT(const std::string& sciezka);
Wynik WczytajTraseZTekstu(const std::string& bajty, const std::string& nazwa, bool starszy);

// Re-bases the stored coordinates from X0/Y0 to the current route offsets.
void PrzeliczWspolrzedneNMT();

// ---- the information panes of the dialog ----
struct DaneNMT {
  std::vector<std::string> Punkty;  // "Lista  punktów NMT:", its first txt::kWierszeListy lines
  size_t PunktyPominiete = 0;       // the points beyond them
  std::string LabMinX = "-", LabMaxX = "-", LabMinY = "-", LabMaxY = "-", LabMinZ = "-",
              LabMaxZ = "-";
  std::string IloscPunktow = "-", IloscLinii = "-", IloscTrojkatow = "-";
  std::vector<std::string> Trasa;   // "Lista załomy trasa:"
  std::string TMinX = "-", TMaxX = "-", TMinY = "-", TMaxY = "-";
  std::string OpisWspol;
  plat::TColor KolorOpisu = 0;
  std::string Sciezka;
};
// Also sets the extents XMin .. ZMax of WlasnosciNMT.
DaneNMT PokazDaneNMT();

}  // namespace tarvo2::nmtplik
