// Whole-section editing behind the typed commands of the cross-section page: copies and pastes
// between sections and the section buffers (SchowekPP, PrzekrojRoboczy, KopiaBiezacegoPP), the
// section reports, the bulk level and layer changes and the end slope brought to the terrain,
// and the text reports over the whole section table. Nothing here has windows of its own: the
// report window is PortyPP().Raport, questions go through plat::Questions(), and the notes
// window (a list of lines answered OK or cancelled) is passed in by the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2 {
class UjscieTekstu;
}

namespace tarvo2::edycjapp {

// The notes window filled with the lines and shown modally; true when the user answered OK.
using OknoNotatek = std::function<bool(const std::vector<std::string>& linie)>;

// ---- copies and pastes ---------------------------------------------------------------------
// Terrain and design (with the datum level) of section zrodlo into section cel.
std::string KopiujPrzekroj(int32_t zrodlo, int32_t cel);
// The chosen parts of the clipboard (with the datum level) into section nr; the message is left
// as it was when neither part is chosen.
void WklejSchowek(int32_t nr, bool teren, std::string& kom, bool proj);
// The same from the working-file buffer, which keeps the target's datum level.
void WklejPrzekrojRoboczy(int32_t nr, bool teren, std::string& kom, bool proj);
// The working-file buffer into the section at the station, adding the section when none lies
// within 0.009 m.
void WstawZeSchowka(bool teren, bool proj, std::string& kom, double pik);
// The one-line summary of the working-file buffer (all parts, or only the chosen ones).
std::string OpisSchowka();
std::string OpisSchowkaCzesci(bool teren, bool proj);
// The contents of the working-file buffer as notes-window lines.
std::vector<std::string> SchowekNaEkran(bool teren, bool proj, std::string& kom);
// The backup copy of the current section as notes-window lines for the restore question.
std::vector<std::string> PokazKopieDoPrzywrocenia();
// The lines of the full report of one section.
std::vector<std::string> DanePrzekrojuLinie(const DanePrzekroju& p, const std::string& tytul);
// The full report of one section in the report window, shown modally.
void PokazDanePrzekroju(const DanePrzekroju& p, const std::string& tytul, std::string& kom);
// The clipboard in the report window; "Brak danych w schowku przekroju." when it is empty.
void PokazSchowek(std::string& kom);
// Rows of a half-section in use: up to the first row with an empty length text.
int32_t WierszeWUzyciu(const WierszeParametrow& w);
// Copies only the design part of a section (points, half-sections, offset of the halves).
void KopiujProjekt(DanePrzekroju& cel, const DanePrzekroju& zrodlo);

// ---- bulk edits ----------------------------------------------------------------------------
// The clipboard into section nr, asking first when data would be replaced.
std::string WstawSchowek(int32_t nr, bool teren, bool proj);
// Every surface-method design point (terrain point) of section nr raised by dh.
std::string ZmienRzedneProj(int32_t nr, double dh);
std::string ZmienRzedneTerenu(int32_t nr, double dh);
// "TWA(old,new)" / "ZWA(old,new)" on the current section; the command in upper case.
std::string ZmienWarstweTerenu(const std::string& polecenie);
std::string ZmienWarstweProj(const std::string& polecenie);
// The same in every section after a preview of the counts in the notes window.
std::string ZmienWarstweTerenuAll(const std::string& polecenie, const OknoNotatek& notki);
std::string ZmienWarstweProjAll(const std::string& polecenie, const OknoNotatek& notki);
// The outer design point of each chosen side moved along its end segment onto the terrain
// (searched 10 m outwards; with lustro also along the mirrored slope). test changes nothing.
std::string SkarpaDoTerenu(int32_t nr, bool lewa, bool prawa, bool lustro, bool test);

// ---- reports over the section table --------------------------------------------------------
void ListaPrzekrojow(UjscieTekstu& r);
void ListaPunktowProj(UjscieTekstu& r);
void ListaPunktowTerenu(UjscieTekstu& r);
void ListaPolowek(UjscieTekstu& r);

}  // namespace tarvo2::edycjapp
