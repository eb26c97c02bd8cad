// The command interpreter of the cross-section page: every line typed into the page's command
// box (and the fixed words of a few menu items) goes through WykonajPolecenie, which runs all its
// word tests in order, writes one reply line under the command and redraws the view. What needs
// windows (forms, the report window, the station box, the page switch) goes through the hooks of
// PolaczeniaPolecenPP(), installed by the main window at start.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvo2::poleceniapp {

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
