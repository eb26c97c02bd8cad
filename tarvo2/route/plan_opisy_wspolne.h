// What the descriptive plan layers share: the indexes of the plan DXF layer names and colour
// slots, and the small geometry helpers of the label family.
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// Indexes into NazwyWarstwyDXF_TT.Nazwy.
enum NazwaWarstwyPlanu : int32_t {
  nKraweznikiT = 0, nSiatka = 6, nSpadNiw = 8, nRzeNiw = 9, nRzeTerPP = 10, nRzeProjPP = 11,
  nZjazdKraw = 12, nZjazdOpis = 13, nKratkiOpis = 14, nKratki = 15, nSchemPP = 16, nSpadki = 17,
  nSpadkiOpis = 18, nOpisHekto = 19, nOpisLukiKlotki = 22, nGranicaOpracowania = 23,
  nOpisWierzcholki = 24, nOpisPik = 25, nPodklad = 27
};
// Indexes into NazwyWarstwyDXF_TT.Kolory.
enum SlotWarstwyPlanu : int32_t {
  sKraweznikiT = 0, sSiatka = 6, sSpadNiw = 8, sRzeNiw = 9, sRzeTerPP = 10, sRzeProjPP = 11,
  sSchemPP = 12, sSpadki = 13, sSpadkiOpis = 14, sOpisHekto = 15, sOpisLukiKlotki = 16,
  sOpisWierzcholki = 17, sOpisPik = 18, sPodklad = 20
};

namespace opisy {
double K();
TPunktXY Punkt(double pik);
double Kierunek(double pik);
TPunktXY N(double teta);
TPunktXY T(double teta);
TPunktXY Plus(TPunktXY a, TPunktXY b, double s);
void Pioro(plat::TColor kolor);
void Linia(TPunktXY a, TPunktXY b);
std::string F(const char* maska, double v);
}  // namespace opisy

}  // namespace tarvo2
