// The surface-point grid SG_Pow of the designed-section editor: its checks and take on the
// editor's hooks, the grid events (marking edited columns, taking the grid when the edit moves
// to another column, on Enter and on leaving the grid), "Wprowadź" and the pop-up menu
// MenuPowierzch.
#pragma once

#include <functional>
#include <string>

class QMenu;

namespace tarvo2 {

class TfPProj;

struct PolaczeniaSiatkiPow {
  // A line to the main window's message pane.
  std::function<void(const std::string&)> Komunikat;
  // A cross-section command run as if typed ("cPP", "vPP").
  std::function<void(const std::string&)> Polecenie;
};

// Connects the grid of f; returns the pop-up menu (owned by the form).
QMenu* PodlaczSiatkePowierzchniowa(TfPProj& f, const PolaczeniaSiatkiPow& p);

}  // namespace tarvo2
