// Picking the computed route on the plan: the nearest vertex, and the nearest axis element
// (straight, arc, clothoid) with the chainage of the picked point. Both take a pixel of the
// drawing area and turn it into a plan point with the inverse plan transform.
#pragma once

#include <cstdint>

namespace pelago {

struct TWskazanieTrasy {
  double X = 0.0;
  double Y = 0.0;
  // 'Z' vertex, 'P' straight, 'A' arc, 'K' clothoid, 'L' mirrored clothoid, ' ' nothing
  char Rodzaj = ' ';
  int32_t Nr = 0;
  double Odl = 0.0;
  double Pik = 0.0;
  double Dlugosc = 0.0;
  double DlugoscElementu = 0.0;
};

void WskazWierzcholekTrasy(int32_t kolumna, int32_t wiersz, TWskazanieTrasy& w);
void WskazElementTrasy(int32_t kolumna, int32_t wiersz, TWskazanieTrasy& w);
// The last step of the element pick: of the three candidates (straight, arc, clothoid, each
// with its distance) the one strictly nearest; the clothoid's distance is first increased by
// 0.1 m, and equal distances pick nothing.
TWskazanieTrasy RozstrzygnijWskazanie(const TWskazanieTrasy& prosta, const TWskazanieTrasy& luk,
                                      TWskazanieTrasy klot);
// The same for a plan point.
void WskazWierzcholekTrasyXY(double x, double y, TWskazanieTrasy& w);
void WskazElementTrasyXY(double x, double y, TWskazanieTrasy& w);

}  // namespace pelago
