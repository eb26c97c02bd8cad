// The three-decimal form in which the model file holds the coordinates and levels of its points
// (and of its existing-ground lines and triangle centres), and the value a reader gets back from
// it. What enters the model (a survey, a typed point, a generated surface) is rounded to it, so
// that the model in memory is the model its file holds: a save and a reopen change no point and
// no volume.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelago {

// FloatToStrF(v, Fixed, 15, 3) in the program's decimal separator.
std::string F3Pliku(double v);
// The same written into out (room for 64 characters): its length.
size_t F3Pliku(double v, char* out);
// The number F3Pliku(v) reads back as.
double WartoscF3(double v);
// The number a field written by the picture `maska` (FormatFloat) reads back as.
double WartoscMaski(std::string_view maska, double v);
// The same for a field of at most two decimals ("############0.##", an arc band's radius).
double WartoscR2(double v);
// An angle a model record holds as a float32, as the file gives it back: the float of the
// eight-decimal text ("############0.########") of the float of v. The file writes such an angle
// again with the same text, and a reader taking the angle through this gets the same float; the
// angles of a float32 of 0.125 and more are kept as they are.
double KatFloatPliku(double v);
// A model coordinate as the file holds it: the file carries it with the model offset added.
inline double WspolrzednaF3(double v, double przesuniecie) {
  return WartoscF3(v + przesuniecie) - przesuniecie;
}

}  // namespace pelago
