// The command interpreter of the cross-section page: every line typed into the page's command
// box (and the fixed words of a few menu items) goes through WykonajPolecenie, which runs all its
// word tests in order, writes one reply line under the command and redraws the view. What needs
// windows (forms, the report window, the station box, the page switch) goes through the hooks of
// PolaczeniaPolecenPP(), installed by the main window at start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo2::poleceniapp {

// A change of the half-section filters of the design-section editor: only the set fields change.
struct ZmianaFiltrowPolowek {
  std::optional<bool> Wlaczone;
  std::optional<std::string> Lewy, Prawy;
  std::optional<bool> OdPoczatkuL, OdPoczatkuP;
};

struct TPolaczeniaPolecenPP {
  // The reply, inserted as line 1 of the page's command history.
  std::function<void(const std::string&)> Odpowiedz;
  // Redraw of the cross-section view.
  std::function<void()> Przerysuj;
  // Zoom to the extents of the view.
  std::function<void()> ZoomWszystko;
  // The station box of the main window shows this text.
  std::function<void(const std::string&)> PokazPikietaz;
  // The station list of the main window refilled from the section table.
  std::function<void()> OdswiezListe;
  // The report window cleared, filled with these lines and shown modally.
  std::function<void(const std::vector<std::string>&)> PokazOpis;
  // A form of the cross-section subsystem shown modally: "OP", "PPL", "TE", "PR", "NAW", "MA".
  // false when the program has no such form.
  std::function<bool(const std::string& slowo)> PokazFormularz;
  // Humus and overlay tables of the quantity form (one-line layout with true).
  std::function<void(bool)> TabelaHumusu, TabelaNakladki;
  // The main window switches to its plan (0) or profile (1) page.
  std::function<void(int)> ZmienStrone;
  // The notes window filled with the lines and shown modally; true when answered OK.
  std::function<bool(const std::vector<std::string>&)> PokazNotki;
  // The one-line input dialog (question, the text to edit); false when cancelled.
  std::function<bool(const std::string& pytanie, std::string& tekst)> Wprowadz;
  // The settings file of slot 1..5 and the reading of its cross-section settings (all views
  // with wszystko); the reading returns its report.
  std::function<std::string(int32_t nr)> PlikUstawien;
  std::function<std::string(int32_t nr, bool wszystko)> OdczytajUstawienia;
  // Section nr written in the project-file layout.
  std::function<std::vector<std::string>(int32_t nr)> ZapisPrzekroju;
  // The side panel of the cross-section page shown or hidden (half lists reloaded when shown).
  std::function<void()> PrzelaczPanel;
  // The design-section editor: its method page (0 half-section, 1 surface method), the half
  // filters (returns the reload message), the half-section file and the template form.
  std::function<void(int32_t strona)> StronaMetody;
  std::function<std::string(const ZmianaFiltrowPolowek&)> FiltryPolowek;
  std::function<std::string()> OtworzPlikPolowek;
  std::function<void()> DefiniujPolowki;
};
TPolaczeniaPolecenPP& PolaczeniaPolecenPP();

inline constexpr const char* kNieznane = "Nieznane polecenie";
// Reply of a known word whose work the program does not do yet.
std::string NiedostepnePolecenie(const std::string& slowo);

// Carries out one command line and returns the reply written under it.
std::string WykonajPolecenie(const std::string& polecenie);

// The command list shown by "?", "LISTA" and "POMOC" (186 lines).
std::vector<std::string> ListaPolecen();
// The list of the hidden switches ("SECRET").
std::vector<std::string> ListaPolecenSecret();

}  // namespace tarvo2::poleceniapp
