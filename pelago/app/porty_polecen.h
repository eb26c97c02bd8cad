// The operations of other subsystems that the command words reach: forms to open, imports and
// computations. Each hook is installed at program start by the subsystem that owns the
// operation (a small file of its own in pelago/app, called from one line at window creation).
// A word whose hook is empty is a feature not built yet: the interpreter does not know it, so
// its menu item and tool button stay visible and disabled, and the typed word is answered as
// not recognised.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pelago::app {

struct TPortyPolecen {
    // ---- data (reading and generating points)
    // "LXYZT", "LWT", "LXYZP", "LWP": the point import of text and DXF files into the active
    // surface (the word has made TEREN or PROJ active first). Cancelled: "Anulowano wczytanie
    // współrzędnych.".
    std::function<void(std::string& komunikat)> WczytajDane;
    // "LNIW(", "LNIW": the main profile of a chosen main-program file added as an XYRO profile;
    // `nazwa` is the text between the brackets as typed (empty for the bare word): the routine
    // derives the name when it is under three characters and makes it unique.
    std::function<void(const std::string& nazwa, std::string& komunikat)> WczytajGNiwTARVO;
    // "LNXYRO", "LNXY": the XYRO or XY profiles of a chosen main-program file, one picked.
    std::function<void(std::string& komunikat)> WczytajNXYROTARVO;
    std::function<void(std::string& komunikat)> WczytajNXYTARVO;
    // "WPRO", "WPRO(": a grid of PROJ points over the existing terrain at `poziom` (below
    // -10000 the routine asks the base level and step); "WTER", "WTER(": TEREN points over the
    // design surface.
    std::function<void(double poziom, std::string& komunikat)> GenerujPROJ;
    std::function<void(double poziom, std::string& komunikat)> GenerujTEREN;

    // ---- design objects (roundabouts, shape functions, the side panel)
    // "ERON(n)", "ERON": roundabout n (from 1, already checked against the list) opened for
    // editing; the message "Edycja rondo nr " n comes back.
    std::function<void(int32_t nr, std::string& komunikat)> EdytujRondo;
    // "URON(n)", "URON": the deletion question and the deletion of roundabout n (from 1): the
    // message "Usunięto rondo nr " n, declined "Nie ma ronda o wskazanym numerze", a number
    // outside the list leaves no message.
    std::function<void(int32_t nr, std::string& komunikat)> UsunRondo;
    // The same for polygon roundabouts ("EROW", "EROW(", "UROW", "UROW(").
    std::function<void(int32_t nr, std::string& komunikat)> EdytujRondoW;
    std::function<void(int32_t nr, std::string& komunikat)> UsunRondoW;
    // "DROW": the defaults of the new polygon roundabout with its number of vertices (4..8).
    std::function<void(int32_t wierzcholki)> NoweRondoW;
    // "EFC(n)", "EFL(n)": the shape-function form shown modally on function n (from 1; the
    // current function already holds a copy of it) with the central or linear kind selected.
    std::function<void(bool centralna, int32_t nr)> EdytujFunkcjeKsztaltu;
    // "FKT": random shape functions along the route.
    std::function<void(std::string& komunikat)> FunkcjeKsztaltuTrasy;
    // "DPF", "DPF(": TEREN points along the route at the level.
    std::function<void(double poziom, std::string& komunikat)> GenerujTerenTrasy;
    // "DSL", "DSI", "DSA", "DWA", "DWL", "DPD", "DPW", "DPT": the side input panel opened for a
    // new object of the kind ("Siatka oś", "Siatka", "Siatka łuk", "Siatka węzeł łuk",
    // "Siatka węzeł linia", "Punkt proj. domiar", "Punkt proj.", "Punkt teren").
    std::function<void(const std::string& rodzaj)> OtworzPanelEdycji;

    // ---- computations
    // "OBL": calculation triangles of both surfaces with cut and fill; the two run times in
    // seconds (triangles, whole computation) come back for the log.
    std::function<void(std::string& komunikat, double& czasTroj, double& czasCaly)> ObliczTroj2Z;
    // "GT": the form of the design surface from route, half-sections and profile, modal.
    std::function<void()> PokazGenerowaniePROJzTrasy;
    // "GPT" (0), "GPTS" (1, with slopes): the design surface from the route.
    std::function<void(int32_t skarpy, std::string& komunikat)> GenerujPROJzTrasy;
    // "OBLPP", "OBLPPT", "OBLPPP" and the same with "L": the cross-sections of TEREN and/or PROJ,
    // with the list shown or not.
    std::function<void(bool teren, bool proj, bool lista, std::string& komunikat)> ObliczPrzekroje;
    // "PTRA", "PNIW": the generation stretches along the route and along the profile asked;
    // cancelled "Anulowano.".
    std::function<void(std::string& komunikat)> WprowadzPodzialTrasy;
    std::function<void(std::string& komunikat)> WprowadzPodzialNiwelety;
    // "RPIKPO": the route stations divided anew.
    std::function<void()> GenerujPikiTrasy;

    // ---- surfaces
    // Surface-type code typed while the change mode is on: the answer text ("Zmiana typu
    // nawierzchni TEREN : " and the code, or the error text); `teren` false for PROJ.
    std::function<std::string(bool teren, const std::string& kod)> ZmienTypNawierzchni;
    // "EKSP_PP": the cross-section sheets written to DXF (the sheet view is on).
    std::function<void(std::string& komunikat)> EksportPrzekrojeDXF;

    // ---- route, profiles and half-sections
    // "TRA", "TRASA": the route manager, modal.
    std::function<void()> PokazMenadzerTrasy;
    // "POL": the half-section editor, modal.
    std::function<void()> PokazEdytorPolowek;
    // "LPOL": the half-section editor's open dialog.
    std::function<void(std::string& komunikat)> OtworzPlikPOL;
    // "LPP": the cross-section list, modal.
    std::function<void()> PokazListePrzekrojow;
    // "EDN", "EDN(", "DNN", "DNC(": the XYRO profile editor filled with the current profile and
    // shown modally; "EDX", "EDX(", "DNX", "DNX(": the XY one (its preview prepared).
    std::function<void()> PokazEdytorXYRO;
    std::function<void()> PokazEdytorXY;
    // "DNN", "DNC(", "DNX", "DNX(": an empty profile added under the proposed name (at most one
    // character: the routine asks the name); false when not added.
    std::function<bool(const std::string& nazwa)> DodajNiweleteXYRO;
    std::function<bool(const std::string& nazwa)> DodajNiweleteXY;
};

// The hooks in use (one set for the program).
TPortyPolecen& PortyPolecen();

}  // namespace pelago::app
