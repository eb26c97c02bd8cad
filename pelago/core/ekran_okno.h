// The services of the terrain editor's main window that the libraries call, and the plan layers
// the libraries draw. Hooks: the main window installs them at start; without a window they do
// nothing (what the tests of the libraries use).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/platform/canvas.h"

namespace pelago {

struct TOknoGlowne {
    // Messages: to the top of the message pane and the log; to the log only.
    std::function<void(const std::string&)> Komunikat;
    std::function<void(const std::string&)> KomunikatLog;
    // Redraw of the drawing area; copy of the bitmap to the screen.
    std::function<void()> Przerysuj;
    std::function<void()> PokazBitmape;
    // Texts on the drawing: at the next text row; info line (only with the info switch on);
    // legend entry.
    std::function<void(const std::string&)> PiszNaRysunku;
    std::function<void(const std::string&)> PiszInfo;
    std::function<void(const std::string&, plat::BrushStyle, plat::TColor)> PiszLegende;
    // Active surface ("PROJ" or anything else for TEREN); the status text comes back.
    std::function<std::string(const std::string&)> UstawAktywnyTeren;
    std::function<void()> UstawDostepnosc;
    std::function<void()> AnulujOperacje;
    std::function<void()> PokazWszystko;
    std::function<void()> RysujWarstwice;
    std::function<void()> RysujTrojkatyPostep;
    // The caption (model file path, ".." after New) and its reading.
    std::function<void(const std::string&)> UstawTytul;
    std::function<std::string()> Tytul;
    // The six display buttons follow the display switches (after New and load).
    std::function<void()> UstawPrzyciskiWarstw;
    // A model file at the top of the recent-file entries.
    std::function<void(const std::string&)> DodajOstatniPlik;
};
TOknoGlowne& OknoGlowne();

// The layers of the plan repaint, each drawn by the library that owns it. A layer answers a
// text for the info line (empty: nothing to say).
struct TWarstwyPlanu {
    std::function<void()> TrojkatyPROJ;              // filled PROJ triangles
    std::function<std::string()> Mapa;               // underlay map
    std::function<std::string()> TEREN;              // TEREN layers
    std::function<std::string()> PROJ;               // design objects and PROJ layers
    std::function<std::string()> Trasa;              // the route
    std::function<bool()> Troj2ZObliczone;           // calculation triangles computed (count > 0)
    std::function<void()> WykopNasyp;                // cut and fill areas
    std::function<void()> Troj2ZLinie;               // their edges
    std::function<void()> TerenNiwelety;             // terrain-line points of the profile
    std::function<void()> ZnacznikPunktu;            // the point edit marker (panel shown)
    // The contour legend at (x, y): step, top and bottom level; gives the y below its box
    // (y when nothing is drawn).
    std::function<int32_t(int32_t, int32_t, double, double, double)> RysujLegende;
    std::function<std::vector<std::string>()> Statystyki;  // the diagnostic lines
    // The sheet drawing of the cross-sections: draw the current sheet; zoom to all of it.
    std::function<void()> RysujArkusz;
    std::function<void()> UstawWidokArkusza;
    std::function<bool(std::string&)> ObliczPrzekroje;  // false: "Brak przekrojów."
    // The sheets: their texts for the sheet list, the current index and its change; the sheet
    // settings window shown modally.
    std::function<std::vector<std::string>()> ListaArkuszy;
    std::function<int32_t()> BiezacyArkusz;
    std::function<void(int32_t)> UstawArkusz;
    std::function<void()> UstawieniaArkusza;
};
TWarstwyPlanu& WarstwyPlanu();

}  // namespace pelago
