// The terrain-model file of Pelago ("mtp"; the older "nmt" is read too): one whole model, its
// writer and its loader, and the triangle file ("T3D") that hands the existing-ground triangles
// to other programs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/text/datetime.h"
#include "pelago/files/pola.h"

namespace pelago::pliki {

// The clock of the save-date line (replaced by the tests).
std::function<txt::TDateTime()>& ZegarZapisu();

// Every line of the model file as the writer gives it.
void ZapiszModel(PisarzLinii& w);
// The design objects: shape functions, generators and roundabouts.
void ZapiszObiektyPROJ(PisarzLinii& w);
// The lines of the model file that no survey or route length makes long: the route, the offset
// base, the design objects, the half-section assignments, the main levels, the profiles, the
// half-sections, what the design surface was made from and the generation and TIN settings.
// The surfaces, the map, the design points, the cross-section list and the view are left out.
// The main window compares them before and after each of its handlers.
void ZapiszDaneProjektu(PisarzLinii& w);

// Writes the model to the path (a temporary file beside it, renamed over it when complete);
// then clears the change flag, sets the caption and the recent-file entry. On failure the file,
// caption, change flag and recent files stay as they were and the message says why.
bool ZapiszProjektNMT(const std::string& sciezka, std::string& komunikat);

// The lines that begin a section of the model file (its tags, the section lines and keys of the
// route block, the tags of the older layout): the loader's markers of the ends of its lists.
bool ZnacznikModelu(std::string_view linia);

// Loads the file into a fresh model that replaces the open one only when the file and its
// repair went through; a damaged file leaves the open model, caption and change flag as they
// were and the message names the file and the line.
bool WczytajProjektNMT(const std::string& sciezka, std::string& komunikat);

// The triangle file: 72 bytes per existing-ground triangle, nine little-endian doubles (the
// three vertices' x, y, z in model coordinates).
std::string BajtyPlikuTrojkatow();
bool ZapiszPlikTrojkatow(const std::string& sciezka, std::string& komunikat);

}  // namespace pelago::pliki
