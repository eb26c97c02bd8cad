// Plane-geometry records shared by the text, geometry, clothoid and route routines.
// Coordinates are local plan metres: x the easting, y the northing.
#pragma once

#include <cstdint>
#include <string>

namespace tarvo2 {

struct TPunktXY {
  double x = 0.0;
  double y = 0.0;
};

// A segment from (x1, y1) to (x2, y2).
struct TOdcinek {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct TOdcinekOpis {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  float Wartosc = 0.0f;
  uint8_t Kod = 0;
  int32_t Znacznik = 0;
};

struct TTrojkatOpis {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
  float Wartosc = 0.0f;
  uint8_t Kod = 0;
  int32_t Znacznik = 0;
  uint8_t FlagaA = 0;
  uint8_t FlagaB = 0;
};

// Three corners of a triangle.
struct TTrojkatXY {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
};

// Four points of a quadrilateral (p1, p2, p4, p3 in ring order: cut along p2-p3).
struct TCzworokatXY {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0, y4 = 0.0;
};

// Line intersection: Znaleziono = 1 when a point was found. Both lines parallel to the y axis
// give (1e9, 1e8) with Znaleziono = 0.
struct TWynikPrzeciecia {
  uint8_t Znaleziono = 0;
  double x = 0.0;
  double y = 0.0;
};

// The line a*x + b*y + c = 0.
struct TProstaABC {
  double a = 0.0, b = 0.0, c = 0.0;
};

// A circle arc; Promien -1 when no circle exists (collinear points).
struct TLukOkregu {
  double SrodekX = 0.0;
  double SrodekY = 0.0;
  double Promien = 0.0;
  double KatPoczatku = 0.0;
  double KatKonca = 0.0;
};

// Line and arc: up to two points with their directions from the centre and on-arc flags.
struct TWynikProstaLuk {
  uint8_t Znaleziono1 = 0;
  uint8_t Znaleziono2 = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  float Kat1 = 0.0f;
  float Kat2 = 0.0f;
  uint8_t NaLuku1 = 0;
  uint8_t NaLuku2 = 0;
};

// Line in slope form y = k*x + b; k = 1e9, b = 0 marks a line parallel to the y axis.
struct TProstaKB {
  double k = 0.0;
  double b = 0.0;
};

// Clothoid element table (the 18 values in their order).
struct TElementyKlotoidy {
  double R = 0.0;
  double A = 0.0;
  double L = 0.0;
  double tau = 0.0;
  double xk = 0.0;
  double yk = 0.0;
  double H = 0.0;
  double Xs = 0.0;
  double Ys = 0.0;
  double T = 0.0;
  double Td = 0.0;
  double Tk = 0.0;
  double N = 0.0;
  double U = 0.0;
  double V = 0.0;
  double Rezerwa1 = 0.0;
  double Rezerwa2 = 0.0;
  double Z = 0.0;
};

// Fillet arc between two legs; the same fields as the arc part of a computed route vertex.
struct TLukZalomu {
  std::string Etykieta;  // up to 15 characters
  TPunktXY PunktPLK;
  TPunktXY PunktKLK;
  TPunktXY PunktSLK;
  char Kwadrant = ' ';
  TPunktXY Srodek;
  double B = 0.0;
  double T = 0.0;
  double DlugoscLuku = 0.0;
  double KatZwrotu = 0.0;
  double KatPoczatku = 0.0;
  double KatKonca = 0.0;
  float R = 0.0f;
  uint8_t ZakretWPrawo = 0;
};

// A slope value with its written form: Rodzaj ' ' plain, 'K' with suffix K, '%' percent,
// ':' the form 1:n. Wartosc is a ratio (0.02 for 2 %).
struct TSpadekOpis {
  double Wartosc = 0.0;
  char Rodzaj = ' ';
};

// Result of a check: Ok = 1 when valid; Komunikat (up to 255 characters) empty when valid.
struct TWynikWpisu {
  uint8_t Ok = 0;
  std::string Komunikat;
};

// Surface type of cross-section points, half-section rows and TIN triangles (9 bytes in files):
// a value, a type letter (' ' none) and an index (-1 none).
struct TTypNawierzchni {
  float Wartosc = 0.0f;
  char Litera = ' ';
  int32_t Numer = -1;
};

}  // namespace tarvo2
