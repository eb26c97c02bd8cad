// The logic of the generation form: copies between the model sets, generation of the active
// surface, the model check with repair, removal of lines and triangles, the surface type of a
// window, and the settings as the form's controls give them. The form TGenNMT (ui/) is a shell
// over these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pelago {

// The generation settings as the form shows them.
struct TUstawieniaFormyNMT {
  bool Zaawansowane = false;  // the tab "Zaawansowane" is shown, else "Standard"
  // The selected button of the standard tab: 0 "Metoda podstawowa", 1 "Metoda 2", ...,
  // 4 "Metoda 5".
  int32_t Metoda = 0;
  std::array<std::string, 4> L{"0,10", "0,25", "0,50", "0,75"};  // CB_L1 .. CB_L4
  std::string Odleglosc = "80";  // caption of OdlegloscPrzeszukiwania
  std::array<bool, 4> Przejscia{true, true, true, true};  // CB_WSzukaj1 .. CB_WSzukaj4
};

class TGenNMTLogika {
 public:
  // Copies between the sets, each with its line in the hidden log.
  void ISTN_Do_NMT() const;
  // After an import: the working set shares the ground's lists where it has no room of its own
  // for them (the first change of either then makes the copy), and copies into its room otherwise.
  void ISTN_Do_NMT_Po_Imporcie() const;
  void NMT_Do_ISTN() const;
  void PROJ_Do_NMT() const;
  void NMT_Do_PROJ() const;
  void WspW_Do_WspP() const;
  void AKTYWNY_Do_NMT() const;
  void NMT_Do_AKTYWNY() const;
  // Makes "TEREN" or "PROJ" the active surface and loads it into the working set.
  void UstawAktywnyTeren(const std::string& teren) const;

  // Writes the form's settings into wlNMT.
  void CzytajUstawienia(const TUstawieniaFormyNMT& u) const;
  // Generates lines and triangles of 'T', 'P' or 'A' (the active surface); the message.
  std::string GenerujAKTYWNY(char litera, const TUstawieniaFormyNMT& u) const;
  // The model check of 'T' or 'P' with optional repair; the report goes to the report window
  // and is returned. The message is "Sprawdzenie TEREN" or "Sprawdzenie PROJ".
  std::vector<std::string> SprawdzenieNMT(char litera, bool napraw, std::string& komunikat) const;
  // "Usuń linie i trójkąty": with user lines (after the question) everything, else all
  // triangles and the lines but the user lines; then back to TEREN or the design surface.
  void UsunLinieTrojNMT(bool liniiUzytkownika, bool projektowany) const;
  // The current surface type of the active surface to every NMT triangle centred inside the
  // window.
  void WprowadzNAW_NMTTroj(double x1, double y1, double x2, double y2) const;
  // Deletes every NMT triangle under 0.01 m2, then copies back to the active surface.
  void UsunMaleTrojkaty() const;
  // "Pokaż podział": a redraw, then on the drawing area every cell of generation's division
  // that holds points, outlined in red with its numbers and counts; the bitmap shown.
  void PokazPodzial() const;
};

extern TGenNMTLogika GenNMT;

}  // namespace pelago
