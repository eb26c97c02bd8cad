// Connects the main window to the drawing, file and view code of the other subsystems: the plan
// and profile redraws with their view state and transforms, the project file reader and writer.
// The program calls it once after creating the window; tests may leave the window unconnected.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvo2::app {

class TMaster;

void PolaczPodsystemy(TMaster& m);
// The blocks of the profile and of the sections (bloki_polaczenia.cpp).
void PolaczBloki(TMaster& m);
// The pavement and kerb catalogue editor (katalog_polaczenia.cpp).
void PolaczKatalog(TMaster& m);
// The macro-levelling form and the surface-point grid of the section editor (makro_polaczenia.cpp).
void PolaczMakro(TMaster& m);
// The normal method's element records and outlines behind the profile's readout over the
// cross-section view (obrysy_pp_polaczenia.cpp).
void PolaczObrysyPP();

// The timed backup in the three redraws and the working file of copied sections (its windows and
// its command words on the cross-section page). After the menus and the page interpreters.
void PolaczPlikiRobocze(TMaster& m);

// The terrain-model dialog (TB_NMT, M_NMT), the model's plan layers and the route's re-basing.
void PolaczNMT(TMaster& m);

// The working file's buffer and paste (the section list's) and the route's main points on the
// profile's station band (haki_polaczenia.cpp).
void PolaczHakiBezWlasciciela();
// Chainages of the computed route's main points that the station band labels: PK1, PLK, KLK and
// KK2 of a vertex with clothoids, PLK and KLK of one with an arc only, else KK2; none while the
// route is not computed.
std::vector<double> PikietazeGlownychPunktowTrasy();
// The profile's display options shown modally (on page strona, -1 the last one shown); each apply
// redraws the profile page. Answers the dialog's result.
int PokazOpcjeN(TMaster& m, int strona = -1);

// The default DXF path of a view ('N' profile, 'P' cross-sections, 'T' plan) from the DXF
// settings, the window caption (the project file or "..") and the program folder: the project's
// folder or the DXF folder (the program's "Przyklady/" when shorter than 3 characters), the
// project's file name with the view's ending, or "Test.dxf" for a project without a file.
std::string NazwaPlikuDXF(char litera, const std::string& tytul, const std::string& folderProgramu);
// The path a view's DXF export writes to: the view's path of the project settings when it holds
// 3 characters or more, else the default above. A project file may carry any path, so a stored
// one that lies outside the project's folder and the DXF folder is asked about first; on "no"
// the answer is empty and `komunikat` says that nothing was written.
std::string SciezkaEksportuDXF(char litera, const std::string& tytul,
                               const std::string& folderProgramu, std::string& komunikat);

// Shows the profile print settings modally (tests replace it); the sheet list it produces goes
// into the main window's sheet box.
extern std::function<void(TMaster&)> PokazUstawieniaDrukuN;

}  // namespace tarvo2::app
