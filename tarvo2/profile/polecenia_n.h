// The profile command line: TEkranN::WykonajPolecenie runs one typed word of the profile page.
// It sets a pick mode for the mouse, adds points, objects and lines from typed values, flips
// display switches, runs listings, height shifts and chainage operations, changes the view and
// writes one result line under the command. What belongs to windows or to other libraries
// (forms, the object panel, cross-sections, settings files) is reached through the hooks of
// PortyPolecenN(), installed by the program; an empty hook makes its word answer that it is
// not available.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

// The seventeen pick modes of the profile view (indexes into TrybyN.Tryb).
enum TrybN : int32_t {
  trybZmienObiektN, trybUsunObiektN, trybZmienBlokN, trybUsunBlokN, trybZmienWierzcholekN,
  trybZmienPromienN, trybZmienWierzcholekTerenuN, trybZmienPunktNPanel, trybDodajWierzcholekN,
  trybDodajWierzcholekSpadekN, trybUsunWierzcholekN, trybUsunPunktTerenuN,
  trybZmienPunktTerenuPanel, trybZmienLinieN, trybUsunLinieN, trybZmienOpisN, trybUsunOpisN,
  LiczbaTrybowN
};
bool JestTrybN(TrybN t);
void UstawTrybN(TrybN t, bool wlaczony = true);
// The mode that is on, -1 for none.
int32_t AktywnyTrybN();

// Answer of a word whose window or module is not part of this build.
std::string NiedostepnePolecenie(const std::string& slowo);

struct PortyPolecenN {
  // History pane of the profile page: the result line under the command (line 1), a note at
  // the top (TMaster.Komunikat).
  std::function<void(const std::string&)> WynikPolecenia;
  std::function<void(const std::string&)> Komunikat;
  // The profile page redrawn (recompute included).
  std::function<void()> Przerysuj;
  // Report window: lines, Courier New font, shown modally.
  std::function<void(const std::vector<std::string>&, bool courier)> Raport;
  // Object panel P_Edit: insert mode ("-1", "Wstaw"), type box, layout, shown or hidden.
  std::function<void()> PanelWstaw;
  std::function<void(const std::string& typ)> PanelTyp;
  std::function<void()> PanelUloz;
  std::function<void(bool)> PanelPokaz;
  // The object n opened in the panel (TMaster.PokazObiekt).
  std::function<void(int32_t nr, char rodzaj)> PokazObiekt;
  // Yes/no question.
  std::function<bool(const std::string&)> PytanieTakNie;
  // Line colour sample of the main window and its colour dialog.
  std::function<plat::TColor()> KolorLinii;
  std::function<void()> WybierzKolorLinii;
  // Forms shown modally, by name ("TOpcjeN" with its page, "TEdycjaObiekt", "TEdycjaNiweletXY",
  // "TEdycjaNiwXYROpis", "TfPrzekrojeLista", "TfNaw", "TWstawBlokN", "TfPObliczenia");
  // false when the form is not there.
  std::function<bool(const std::string& forma, int32_t strona)> Formularz;
  // Additional profiles: add (returns the result text) and the editors.
  std::function<std::string()> DodajNiweleteXYRO, DodajNiweleteXY;
  std::function<bool()> EdytujNiweleteXYRO, EdytujNiweleteXY;
  // Cross-sections: add at a station (ok and the message), delete by table position, compute
  // (ok), the terrain-level check, the list, the fill types, the section command line.
  std::function<bool(double pik, std::string& tekst)> DodajPrzekroj;
  std::function<void(int32_t nr)> UsunPrzekroj;
  std::function<bool(bool raport)> ObliczPrzekroje;
  std::function<void()> SprawdzRzedneTerenu;
  std::function<void()> ListaPrzekrojow;
  std::function<std::string()> TypyNasypuZDowozem;
  std::function<std::string(const std::string&)> PoleceniePP;
  // Settings files: the path of slot n (1..5) and the reader (profile, sections, plan).
  std::function<std::string(int32_t n)> PlikUstawien;
  std::function<std::string(const std::string& sciezka, bool niw, bool pp, bool trasa)>
      OdczytajUstawienia;
  // View: zoom to all, paint-box height, bitmap reset, the size lines of INFOSYS.
  std::function<void()> ZoomWszystko;
  std::function<int32_t()> WysokoscPodgladu;
  std::function<void()> ResetEkranu;
  std::function<std::vector<std::string>()> InfoSys;
  // Main page control: 0 route, 3 cross-sections.
  std::function<void(int32_t)> Strona;
  // Profile message list shown (PokazKomunikatyNiwelety).
  std::function<void()> PokazKomunikaty;
  // Examples folder: asks to save, opens a project.
  std::function<void()> Przyklady;
  // Blocks of the profile sheet: listings and the block-definition lines.
  std::function<std::vector<std::string>()> ListaBlokow, DefinicjeBlokow;
  std::function<void()> ListaBlokowZakres, ListaBlokowN;
  // Description templates listing.
  std::function<std::vector<std::string>()> ListaSzablonow;
};
PortyPolecenN& PortyPolecen();
void PrzywrocDomyslnePortyPolecen();

// Lines of the help of the profile command line.
const std::vector<std::string>& PomocPolecenN();

}  // namespace tarvo2
