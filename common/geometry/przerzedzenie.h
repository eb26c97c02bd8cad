// Thinning of a terrain line (positions ascending: chainages or offsets, each with its level) by
// the elimination of points that lie near the line joining their neighbours, and the fitting of
// a line to a limit of points by that elimination with a tolerance found by halving (one that
// fits where a millimetre less does not). Pelago's terrain line and its hand-over to Tarvo2,
// Pelago's section lines and Tarvo2's terrain taken from a terrain model all thin so.
#pragma once

#include <cstdint>
#include <vector>

namespace geo {

// The elimination's test of one point (x1, z1) between its two neighbours: it stays when both
// gaps reach lmax; otherwise it may go when its level lies nearer than the tolerance
// 0.6 hdop + 0.4 hdop g / lmax (g the smaller gap) to the line joining the neighbours (their
// first level where the neighbours stand less than a millimetre apart). `tol` gets that
// tolerance (0 when the gaps keep the point).
bool PunktDoEliminacji(double x0, double z0, double x1, double z1, double x2, double z2, float hdop,
                       float lmax, double& tol);

// A line thinned to fit a limit: the indexes kept (ascending), the tolerance and the distance
// limit it was thinned with (Hdop 0: the line fitted as it was).
struct TPrzerzedzenie {
  std::vector<int32_t> Zostaja;
  double Hdop = 0.0;
  double Lmax = 0.0;
};

// The line (x, z) thinned to at most `limit` points by passes of the elimination (see
// PrzerzedzZTolerancja) with an hdop in whole millimetres found by halving: the line fits with
// it and not with one millimetre less. The count of points kept does not always fall as the
// tolerance grows (which points go in a pass changes what the next may take), so a smaller
// hdop may fit as well, seldom and by a few millimetres on terrain lines: the halving does not
// look for it, which would take a trial of every millimetre below. Every level of the whole
// line lies less than the Hdop returned from the thinned line. The first point and the last
// two always stay.
//
// `rodzaje` (empty, or one value a point): a point may go only when its kind equals the kind of
// the kept point before it (a section's surface text, which describes the surface starting at
// the point: a change of surface then stays where it is). When the changes of kind alone are
// more than `limit`, no tolerance fits: the answer keeps what the largest tolerance keeps, more
// than `limit` points.
TPrzerzedzenie PrzerzedzDoLimitu(const std::vector<double>& x, const std::vector<double>& z,
                                 int32_t limit, const std::vector<int32_t>& rodzaje = {});

// One trial of the fitting: the indexes kept (ascending) by passes of the elimination with
// tolerance hdop until the line has at most `limit` points or a pass removes nothing. lmax the
// line's span, so that every point is tested; one more rule than the single pass has: a point
// goes only when every point of the whole line between its neighbours lies within the
// tolerance too, so every level of the whole line lies less than hdop from the thinned line.
// `rodzaje` as above.
std::vector<int32_t> PrzerzedzZTolerancja(const std::vector<double>& x, const std::vector<double>& z,
                                          float hdop, float lmax, int32_t limit,
                                          const std::vector<int32_t>& rodzaje = {});

}  // namespace geo
