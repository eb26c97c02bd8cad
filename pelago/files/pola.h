// The fields of Pelago's data files (its model file, the project file of Tarvo2 it exports and
// imports, the half-section export): one line each, written to the target given per call (a
// file's lines, or the lines of the report window) and parsed back. Coordinates of the point
// writers get the model offset added, so the files hold absolute coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/linie_danych.h"
#include "pelago/core/generatory_typy.h"

namespace pelago::pliki {

using files::PisarzLinii;
using files::PktOpisRRealSpr;

// The pictures of the data files.
inline constexpr const char* kR2 = "############0.##";
inline constexpr const char* kR00 = "############0.00";
inline constexpr const char* kR0004 = "############0.00##";
// Up to eight decimals, trailing zeros dropped: the fractions and radians of the design
// objects, which two decimals would change at every save.
inline constexpr const char* kR8 = "############0.########";
// Chainages, levels and coordinates of the route data.
inline constexpr const char* kMaskaRzednej = "##############0.000";

// The model offset added by the point writers (east, north).
double PrzesuniecieX();
double PrzesuniecieY();

// Number with a picture, in the program's decimal separator.
std::string F(std::string_view maska, double v);
// Fixed notation with exactly three decimals and at most 15 significant digits.
std::string F3(double v);

void PiszLinie(PisarzLinii& w, std::string_view tekst);
void PiszTN(PisarzLinii& w, bool b);
void PiszDwieLiczby(PisarzLinii& w, double a, double b);
// The same with up to eight decimals (the fractions and radians of the design objects).
void PiszDwieLiczbyDokl(PisarzLinii& w, double a, double b);
void PiszPunktXY(PisarzLinii& w, double x, double y);
void PiszTrzyLiczby(PisarzLinii& w, double a, double b, double c);
void PiszPunktXYZ(PisarzLinii& w, double x, double y, double z);
void PiszPunkt3D(PisarzLinii& w, const TPunktXYZ& p);
void PiszTrzyCalkowite(PisarzLinii& w, int32_t i, int32_t j, int32_t k);
void PiszCalkowitaIDwieLiczby(PisarzLinii& w, const TRzednaWpis& r);
void PiszPunktXYDokl(PisarzLinii& w, double x, double y);
struct TLiczbaIOpis {
  float Liczba = -9999.0f;
  std::string Opis;  // at most 150 characters
};
void PiszLiczbaIOpis(PisarzLinii& w, const TLiczbaIOpis& r);
// A colour: the name of a standard colour or "$" and eight hexadecimal digits.
void PiszKolor(PisarzLinii& w, int32_t kolor);
std::string KolorNaTekst(int32_t kolor);
// The reverse; false when the text is no colour.
bool TekstNaKolor(std::string_view tekst, int32_t& kolor);

// "T", or "TRUE" in any letter case, is true; anything else false.
bool TekstNaLogiczna(std::string_view s);
// "i;a;b" with the defaults -1, -999999, -999999 for the fields a bad number stops before (a
// number beyond files::MaksWartosc counts as bad). zlePole gets the field that stopped the parse
// when it names no finite number or lies beyond the limit (files::PoleLiczby::Zla).
TRzednaWpis TekstNaCalkowitaIDwieLiczby(std::string_view s, std::string* zlePole = nullptr);
// "a;text": false when the number does not convert or lies beyond files::MaksWartosc.
bool TekstNaLiczbaIOpis(std::string_view s, TLiczbaIOpis& r);

}  // namespace pelago::pliki
