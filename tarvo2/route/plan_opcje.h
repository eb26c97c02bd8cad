// The plan display options as a table of fields: which control edits which field of kTrasa,
// wlTGNiw, wlWAR and WlasnosciNMT, how a control is filled from its field and how its text is
// read back (default and minimum), the "default colours" command, the +/- size buttons and the
// contour bounds. The dialog TOpcjeT builds its controls from this table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

enum class RodzajPolaOpcji {
  Kolor,        // colour shape
  Przelacznik,  // check box of a bool
  PrzelacznikB, // check box of a byte switch (terrain model)
  Liczba,       // number with default and minimum ("#######0.00")
  LiczbaBezMin, // number with a default only
  Tekst,        // edit text cut to a length
  Calkowita,    // integer with a default
};

struct PoleOpcji {
  int32_t strona;            // tab: 0 route, 1 profile objects, 2 labels, 3 contours
  std::string kontrolka;     // control name
  std::string opis;          // caption shown beside it
  RodzajPolaOpcji rodzaj;
  void* pole;                // the field (plat::TColor*, bool*, uint8_t*, float*, std::string*, int32_t*)
  float domyslna = 0.0f;     // Liczba, LiczbaBezMin, Calkowita
  float minimum = 0.0f;      // Liczba
  int32_t dlugosc = 0;       // Tekst: maximum characters
  std::string format = "#######0.00";
};

// The captions of the five tabs.
const std::vector<std::string>& StronyOpcjiT();
// Every field the dialog edits through a plain control, in tab order.
const std::vector<PoleOpcji>& PolaOpcjiT();

// Control text of a field (numbers in its format, texts as they are; colours and switches
// are not texts: use the field directly).
std::string TekstPola(const PoleOpcji& p);
// Reads a control text into its field by the field's rule; a number beyond what the project file
// holds (kMaksLiczbaUstawien) is none and gives the field's default.
void CzytajTekstPola(const PoleOpcji& p, std::string_view tekst);
void UstawPrzelacznik(const PoleOpcji& p, bool wartosc);
bool Przelacznik(const PoleOpcji& p);
plat::TColor KolorPola(const PoleOpcji& p);
void UstawKolorPola(const PoleOpcji& p, plat::TColor k);

// Fields with their own rules.
// Start and end of works chainages: the edit text (empty unless inside the shown range) and back.
std::string TekstPikPoczOpra();
std::string TekstPikKoncOpra();
void CzytajPikPoczOpra(std::string_view tekst);
void CzytajPikKoncOpra(std::string_view tekst);
// Contour bounds: both edits empty when both bounds are 0.
void TekstyGranicWarstwic(std::string& hmin, std::string& hmax);
// Reads the bounds against the profile's lowest and highest level (lo, hi).
void CzytajGraniceWarstwic(std::string_view hmin, std::string_view hmax, double lo, double hi);
// After an apply: the DXF colour of the contour colour.
void PoZapisieOpcji();

// The "Kolory domyślne" command: the colours of the route layers (kStyczne .. kOpisNiw) back to
// their new-project values, into the given shape colours (same order as KoloryDomyslneNazwy()).
const std::vector<std::string>& KoloryDomyslneNazwy();
std::vector<plat::TColor> KoloryDomyslne();

// The +/- buttons: the controls whose values the button scales.
const std::vector<std::string>& RozmiaryPrzycisku(std::string_view przycisk);
// Scales a control text by the factor and gives it back in "#######0.00" (a text that is not a
// number scales its field's default), the result kept within what the project file holds.
std::string SkalujTekst(std::string_view tekst, float domyslna, double czynnik);

}  // namespace tarvo2
