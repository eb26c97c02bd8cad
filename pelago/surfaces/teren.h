// TdTEREN: editing of the existing ground (the TEREN set; one global instance `dTEREN`):
// adding a point with the duplicate and containing-triangle tests, changing a level, moving
// and deleting a point with everything that carries it, deleting a line or the triangle at a
// point; and the point, triangle and level lookups on the existing ground.
#pragma once

#include <cstdint>
#include <string>

#include "pelago/core/nmt_typy.h"

namespace pelago {

class TdTEREN {
 public:
  void DodajPunktTEREN(const std::string& opis, bool dziel, double x, double y, double z,
                       bool zmianaZ, bool kopiuj, TWynikWpisu& wynik) const;
  void ZmianaZ(TWynikWpisu& wynik, double x, double y, double z) const;
  void WstawPunktTEREN(const std::string& opis, double x, double y, double z) const;
  void ZmienPunktTEREN(int32_t i, const std::string& opis, double x, double y, double z,
                       TWynikWpisu& wynik) const;
  // Asks through the question port, then deletes.
  void UsunPunktTEREN(int32_t i, TWynikWpisu& wynik) const;
  void UsunWspT(int32_t a, TWynikWpisu& wynik) const;
  void UsunLinieT(int32_t l, TWynikWpisu& wynik) const;
  void UsunTrojT_Wsp(double x, double y) const;
  void UsunLinieBezTrojT(bool zostawUzytkownika) const;
};

extern TdTEREN dTEREN;

// Every line end and triangle vertex of the set that refers to point i takes its new place.
void PrzeniesPunktWLiniachITrojkatach(TZbiorNMT& zbior, int32_t i, double x, double y, double z);

// Index of the last TEREN point within 0.009 m in X and Y (and, for XYZ, in Z); -1 none.
int32_t PunktTERENwXY(double x, double y);
int32_t PunktTERENwXYZ(double x, double y, double z);
// Index of the last TEREN triangle containing the point (edges included); -1 none.
int32_t TrojkatTERENwXY(double x, double y);
// Level of the containing triangle's plane; not found: flag 0 and -1000000.
void RzednaTERENwXY(double x, double y, uint8_t& jest, double& z);

}  // namespace pelago
