// The route layers of the terrain editor's plan: tangents, axis (straights, clothoids as 50
// chords, arcs as one-degree polylines or one DXF arc), kerbs, edge-offset marks, generation
// stations, half-section assignment marks, slope strips, and the label layers (vertex labels,
// hectometre marks, element point stations and coordinates, arc and clothoid tables). Each
// routine reads the computed route and the display settings (kT, rT) and draws through the route
// primitives of trasa_rysuj.h, so a plan DXF export receives them too. ZainstalujWarstwyTrasy
// puts them into WarstwyTrasy() in the order RysujTrase calls them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pelago/core/geometria_typy.h"

namespace pelago {

// Sizes of texts: settings units to glyph units at the current view scale (size x 125 x 25 / s).
float RozmiarTekstuT(float rozmiar);

// The points of a clothoid of parameter A ending with radius R, from (x0, y0) in direction
// `kierunek` (radians counter-clockwise from east): n + 1 points at lengths L j / n; mirrored
// with the ordinate negated. The drift (dx, dy) is added times l / L.
std::vector<TPunktXY> PunktyKlotoidy(int32_t n, double x0, double y0, double kierunek, double R,
                                     double A, bool odwrotna, double dx = 0.0, double dy = 0.0);
// The points of an arc from angle t0 to t1 in one-degree steps, the last ending at t1; a point at
// angle t is the centre + r (sin t, cos t) (prawy) or + r (-sin t, cos t).
std::vector<TPunktXY> PunktyLuku(double xs, double ys, double r, double t0, double t1, bool prawy);
// The DXF start and end angles (degrees counter-clockwise from east) of such an arc.
void KatyLukuDXF(double t0, double t1, bool prawy, double& poczatek, double& koniec);

// Draws an arc (bitmap polyline, or one DXF arc while a plan export runs) and a clothoid.
void RysujLukTrasy(double xs, double ys, double r, double t0, double t1, bool prawy);
void RysujKlotoideTrasy(double x0, double y0, double kierunek, double R, double A, bool odwrotna,
                        double dx = 0.0, double dy = 0.0);

// Makes the named plan layer current in the DXF writer (prefix "TT_").
void UstawWarstweTT(const std::string& nazwa);

// ---- layers
void RysujStyczne();
// The drawing aids' grid over the route extent: a cross of arm `ramie` at every multiple of
// the step (layer "Siatka").
void RysujSiatkaT(double x1, double y1, double x2, double y2, double krok, double ramie);
// The works boundary segments kept with the model (layer "GranicaRobot").
void RysujGranicaRobot();
void RysujOs();
void RysujKrawezniki();
void RysujKraweznikiKonce();
void RysujOdKrawedzi();
void RysujPikietyGenerowania();
void RysujSchematPolowek();
void RysujPasySkarp(int32_t n);
void RysujOpisWierzcholki();
void RysujOpisHekto();
void RysujOpisPik();
void RysujOpisPunktyGlowne();
void RysujOpisLukiKlotki();

// The kilometre (dzielnik 1000) or hectometre (100) numbers between the chainages s0 and s1.
void ZakresZnakow(double s0, double s1, double dzielnik, int32_t& od, int32_t& do_);
// The hectometre label: h reduced by 10 while above 9.
int32_t EtykietaHekto(int32_t h);
// The lines of the arc or clothoid table of a vertex: title and lines (0 first clothoid, 1 the arc
// or the vertex without arc, 2 second clothoid).
void TabelaZalomu(int32_t i, int32_t ktora, std::string& tytul, std::vector<std::string>& linie);

void ZainstalujWarstwyTrasy();

}  // namespace pelago
