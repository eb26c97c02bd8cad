// The older project layout (extension "niw" of the previous generation of the program), read
// only. A key is a line holding only its word ("Niweleta", "PPTeren", ...); its values follow one
// a line, with no end marker. Each block reader scans the whole file for its own keys.
//
// The file is read whole into a staging model first: a bad number, a count beyond a list's
// capacity or a block running past the end of the file refuses the file with its key and line,
// and the open project stays as it was. Only a complete read resets the project and puts the
// model in place, followed by the same recomputation as the current layout.
//
// Every block of the older layout is read: the main profile, the terrain line, the scales and the
// profile display settings, the variable reference level, the profile objects, the two ditch
// profiles, the additional profiles, the cross-sections (stations, terrain and design points,
// half-sections and their names, the section method, the repair table), the cross-section
// display settings "PUstawieniaWys1277" (switches, scales, sizes, colours and widths; its lines
// the current settings have no place for are passed over), the route (edges, kerbs, cross-falls,
// clothoid criteria, widths and falls, design parameters, vertices), the slopes, the profile's
// texts and lines, and the placed blocks of the profile and of the cross-sections with their
// block definitions. Data the file does not give keep the new-project state.
#pragma once

#include <string>

#include "tarvo2/project/projekt.h"

namespace tarvo2::projekt {

WynikOdczytu OdczytajProjekt1XXX(const std::string& sciezka);
WynikOdczytu OdczytajProjekt1XXXZTekstu(const std::string& bajty, const std::string& nazwa);

}  // namespace tarvo2::projekt
