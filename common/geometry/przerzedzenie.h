// Thinning of a terrain line (positions ascending: chainages or offsets, each with its level) by
// the elimination of points that lie near the line joining their neighbours, and the fitting of
// a line to a limit of points by that elimination with the least tolerance that fits. Pelago's
// terrain line and its hand-over to Tarvo2, Pelago's section lines and Tarvo2's terrain taken
// from a terrain model all thin so.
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

// The line (x, z) thinned to at most `limit` points by passes of the elimination with the least
// hdop (whole millimetres) that fits, lmax the line's span so that every point is tested, and
// with one more rule than the single pass has: a point goes only when every point of the whole
// line between its neighbours lies within the tolerance too. So every level of the whole line
// lies less than Hdop from the thinned line. The first point and the last two always stay.
//
// `rodzaje` (empty, or one value a point): a point may go only when its kind equals the kind of
// the kept point before it (a section's surface text, which describes the surface starting at
// the point: a change of surface then stays where it is). When the changes of kind alone are
// more than `limit`, no tolerance fits: the answer keeps what the largest tolerance keeps, more
// than `limit` points.
TPrzerzedzenie PrzerzedzDoLimitu(const std::vector<double>& x, const std::vector<double>& z,
                                 int32_t limit, const std::vector<int32_t>& rodzaje = {});

}  // namespace geo
