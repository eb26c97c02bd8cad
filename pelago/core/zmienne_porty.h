// What the model-state operations of Pelago ask of the main window, as replaceable hooks: the
// caption, the active surface, the drawing-aid menu ticks, cancelling the drawing-area
// operation, the hidden log, the report window and the yes/no question. The defaults work
// without windows (the question goes to the question port, the active surface is set in wlpro,
// the rest does nothing); the main window installs the real ones at start.
#pragma once

#include <functional>
#include <string>

#include "pelago/core/zmienne.h"

namespace pelago {

struct PortyZmiennych {
  // Main window caption (".." for a model without a file).
  std::function<void(const std::string& tytul)> UstawTytul;
  // TForm1.UstawAktywnyTeren: "PROJ" (any case) makes the design surface active, anything
  // else the existing ground; the window also copies it into the working set.
  std::function<void(const std::string& nazwa)> UstawAktywnyTeren;
  // The drawing-aid menu items and check boxes take the values of `Pomoce`.
  std::function<void(const TPomoceRysowania& pomoce)> UstawPomoceRysowania;
  // TForm1.AnulujOperacje.
  std::function<void()> AnulujOperacje;
  // TForm1.KomunikatLog: a line of the hidden log.
  std::function<void(const std::string& tekst)> KomunikatLog;
  // A line of the report window (TOpis).
  std::function<void(const std::string& tekst)> DodajOpis;
  // TPytanieTakNie shown modally: true for yes (modal result 1 or 6).
  std::function<bool(const std::string& pytanie)> PytanieTakNie;
};

// The hooks in use (one set for the program).
PortyZmiennych& PortyZm();
// Restores the defaults.
void PrzywrocDomyslnePortyZm();

}  // namespace pelago
