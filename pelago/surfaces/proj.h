// TdPROJ: editing of the design points, by coordinates (PktWsp) and by chainage and offset along
// the offset base (PktDom), of the design-point model WspW (its points, lines and triangles), and
// the copies of the design points into that model. One global instance `dPROJ`.
//
// The references of the design points (the index of their copy among the WspW points) are kept
// valid when a WspW point is deleted: a reference to the deleted point becomes -1, later ones
// move down by one. Lines of WspW that end at a deleted point are deleted with it (the
// triangles on them are already gone), so no line is left pointing at another point.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pelago/core/nmt_typy.h"

namespace pelago {

// The last point picked on the drawing area (the point search of the mouse work writes it); the
// design-point deletions also delete the WspW points within 0.009 m of it.
extern TPunktWskazany WskazanyPunktPROJ;

// The triangle builders of the design-surface generators as the design-point model sees them:
// every generator's triangles added with the two step values; the number of triangles added
// (default: none).
struct TPortyGeneratorowPROJ {
  std::function<int32_t(float a, float b)> DodajTrojkaty;
};
TPortyGeneratorowPROJ& PortyGeneratorowPROJ();
void ResetujPortyGeneratorowPROJ();

class TdPROJ {
 public:
  void DodajPunktDOMIAR(const std::string& rzedna, const std::string& opis, double pik,
                        double domiar, bool kopiuj, TWynikWpisu& wynik) const;
  void ZmienPunktDOMIAR(int32_t i, const std::string& rzedna, const std::string& opis, double pik,
                        double domiar, bool aktualizuj, TWynikWpisu& wynik) const;
  void UsunPunktDOMIAR(int32_t i, TWynikWpisu& wynik) const;
  void DodajPunktPROJ(const std::string& rzedna, const std::string& opis, double x, double y,
                      bool dziel, bool zastap, bool kopiuj, TWynikWpisu& wynik) const;
  void WstawPunktPROJ(const std::string& rzedna, const std::string& opis, double x,
                      double y) const;
  void ZmienPunktPROJ(int32_t i, const std::string& rzedna, const std::string& opis, double x,
                      double y, bool aktualizuj, TWynikWpisu& wynik) const;
  void UsunPunktPROJ(int32_t i, TWynikWpisu& wynik) const;
  void UsunPunktyPROJOpis(const std::string& opis, TWynikWpisu& wynik) const;
  void UsunPunktWspW(int32_t n, TWynikWpisu& wynik) const;
  void UsunTrojW(int32_t t) const;
  void UsunTrojWwXY(double x, double y) const;
  void UsunLinieBezTrojW(bool zostawUzytkownika) const;
  void WpiszRzednaPROJ(int32_t i, const std::string& rzedna) const;
  void WpiszRzednaDOMIAR(int32_t i, const std::string& rzedna) const;
  void PrzepiszPktWspDoNMT(TWynikWpisu& wynik) const;
  void PrzepiszPktDomDoNMT(TWynikWpisu& wynik) const;
  void DodajTrojkatyGeneratorow(std::string& komunikat, float a, float b) const;
};

extern TdPROJ dPROJ;

}  // namespace pelago
