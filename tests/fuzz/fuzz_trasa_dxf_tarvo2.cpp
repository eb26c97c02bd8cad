// Tarvo2's route vertices from a DXF drawing over any bytes, as the route form's two import
// buttons read them: the polylines of the layer counted and the one polyline read, and the vertex
// texts, each result written into the route table; what a read takes, the table and the project
// file hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "tarvo2/route/trasa_dxf.h"
#include "tarvo2/route/trasa_tabela.h"

namespace {
// What a read took, the route table and the project file hold.
void Miesci(const tarvo2::dxftrasa::TWynikDXF& w) {
  for (const tarvo2::dxftrasa::TPunktDXF& p : w.Punkty)
    for (const double v : {p.X, p.Y, p.R})
      if (!(std::fabs(v) <= files::MaksWartosc)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  using namespace tarvo2;
  std::vector<std::string> linie;
  files::LinieTekstu(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), linie);
  plat::StringTable t(kKolumnyTrasy, kWierszeTrasy);
  for (const char* warstwa : {"TT__TrasaOpis", "OS"}) {
    if (dxftrasa::LiczPolilinie(linie, warstwa) != 1) continue;
    const dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(linie, warstwa);
    if (w.Ok) dxftrasa::WpiszDoTabeli(t, w.Punkty, true);
    if (w.Ok) Miesci(w);
  }
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajZalomy(linie);
  if (w.Ok) dxftrasa::WpiszDoTabeli(t, w.Punkty, false);
  if (w.Ok) Miesci(w);
  return 0;
}
