// The auxiliary route (TrasaPom): a chain of vertices with optional fillets at the inner ones,
// turned into straights and plain arcs with running stations, then asked for points,
// directions and cross segments. The roundabout generator lays a ring with it: the ring's
// vertices, then the first and the second once more; the computation closes the ring at the
// midpoint of its first and last vertex.
#pragma once

#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/trasa_typy.h"

namespace pelago {

// Appends a vertex with its fillet radius (every other field 0).
void TrasaPomDodajOdcinek(double x, double y, double R);
TWynikWpisu TrasaPomOblicz();
TWynikWpisu TrasaPomSprawdz();
void TrasaPomLuki();
void TrasaPomPikietaz();
TWynikWpisu TrasaPomSprawdzPiki();
// (-999, -999) on an empty route; stations are held inside 0 .. length - 0.001; a straight of
// zero length answers its start.
TPunktXY TrasaPomPunktNaPik(double s);
double TrasaPomAzymutNaPik(double s);
// Positive offsets lie to the right of increasing stations.
TPunktXY TrasaPomPunktOdsuniety(double s, double o);
// The cross segment at s: the point at offset o2, then the point at offset o1.
void TrasaPomOdcinekPoprzeczny(double s, double o1, double o2, TPunktXY& p1, TPunktXY& p2);

}  // namespace pelago
