// Line and arc bands of the design surface: turning every band of the two lists into triangles
// of the design-point model (PROJ).
#pragma once

#include <string>

namespace pelago {

// Every line band's triangles added to PROJ; komunikat gets what the user is told.
void GenerujTrojkatyLinii(std::string& komunikat);
// Every arc band's triangles added to PROJ; komunikat gets what the user is told.
void GenerujTrojkatyLukow(std::string& komunikat);

}  // namespace pelago
