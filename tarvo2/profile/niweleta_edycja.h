// Single-point edits of the profile lines. Each keeps its list in station order, refuses a
// second point at one station where it must, registers one undo step and marks the data as
// changed; none recomputes or redraws. The functions return true when the edit was made.
#pragma once

#include <cstdint>
#include <string>

#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// Two stations are one when they differ by less than this (by wlNiw.Dokladnosc).
double TolerancjaPikietazu();

// Message refusing a vertex of the main grade line (or a terrain point) past MaxPunktowNiw.
std::string KomunikatMaksNiw(bool teren);

bool DodajPunktGNiw(const std::string& opis, double pik, double rze, double r);
bool DodajPunktGNiwRek(const PunktNiwelety& p);
bool ZmienPunktGNiw(int32_t k, const std::string& opis, double pik, double rze, double r);
bool ZmienPunktGNiwRek(int32_t k, const PunktNiwelety& p);
// Row k replaced by the texts of a row (a text not edited stays as it was read).
bool ZmienWierszGNiw(int32_t k, const WierszNiwelety& w);
bool UsunPunktGNiw(int32_t k, bool potwierdz);

bool DodajPunktGTer(double pik, double rze);
bool ZmienPunktGTer(int32_t k, float pik, float rze);
bool ZmienWierszGTer(int32_t k, const WierszTerenu& w);
bool UsunPunktGTer(int32_t k, bool potwierdz);

bool DodajPunktNiwXYRO(int32_t i, const std::string& opis, TWynikWpisu& wynik, double pik,
                       double rze, double r);
bool ZmienPunktNiwXYRO(int32_t i, int32_t k, const std::string& opis, double pik, double rze,
                       double r);
bool UsunPunktNiwXYRO(int32_t i, int32_t k);

bool DodajPunktNiwXY(int32_t i, TWynikWpisu& wynik, double pik, double rze);
bool ZmienPunktNiwXY(int32_t i, int32_t k, double pik, double rze);
bool UsunPunktNiwXY(int32_t i, int32_t k);

}  // namespace tarvo2
