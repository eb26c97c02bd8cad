// Grade-line computation: elements with vertical curves (true circular arcs tangent to both
// grades), extents of every line, and the level queries at a chainage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// One entry of the XYRO editor's own message list (station and level -10000 for no place).
struct KomunikatNiwelety {
  float Pik = 0.0f;
  float Rze = 0.0f;
  std::string Tekst;  // up to 255 characters
  uint8_t Flaga = 0;
};
extern std::vector<KomunikatNiwelety> KomunikatyXYRO;

// Extents of the whole profile drawing.
struct TZakresRysunkuNiwelety {
  double PikKoncowy = 0.0;
  double RzednaMax = 0.0;
  double PikPoczatkowy = 0.0;
  double RzednaMin = 0.0;
};
extern TZakresRysunkuNiwelety ZakresRysunku;

// ---- element computation ----------------------------------------------------------------

// The element of vertex (x1, y1) between (x0, y0) and (x2, y2) with radius R (0 for none).
void ObliczLukPionowy(ElementNiwelety& e, double x0, double y0, double x1, double y1, double x2,
                      double y2, double R);
// Station, level and radius of a typed row as numbers (a text that is no number gives 0).
void PunktGNiwZTekstu(const WierszNiwelety& w, PunktNiwelety& p);
double TekstNaLiczbeNiw(const std::string& s);

void ZakresNiweletyGlownej();
void ZakresTerenuNiwelety();
// Element list of the main grade line from its rows (sets wlNiw.Poprawna / OpisBledu).
void ObliczNiweleteGlowna();
// Element list of XYRO profile i of the project list, only while its DoPrzeliczenia is set.
void ObliczNiweleteXYRONr(int32_t i);
// Element list of the XYRO profile open in its editor (NiweletaXYROBiezaca).
void ObliczElementyXYRO(bool kasujKomunikaty);
// Element list of the working copy NiweletaRobocza, then its label lists when valid.
void ObliczNiweleteRobocza();
void DodajKomunikatXYRO(const std::string& tekst, uint8_t flaga, float pik, float rze);
void ZakresNiweletyXYNr(int32_t i);
void ZakresRysunkuNiwelety();
// Rebuilds PunktyTerenuN from the terrain rows; the terrain line is defined with >= 1 point.
void ObliczTerenNiwelety();

// ---- levels at a chainage ---------------------------------------------------------------

void RzednaNiweletyGlownej(WynikRzednej& w, double pik);
void RzednaTerenuNiwelety(WynikRzednej& w, double pik);
void RzednaNiweletyNr(int32_t i, WynikRzednej& w, double pik);
void RzednaNiweletyXYNr(int32_t i, WynikRzednej& w, double pik);
void RzednaNiweletyRoboczej(WynikRzednej& w, double pik);
void RzednaWielobokuNiwelety(WynikRzednej& w, double pik);
void RzednaNiweletyXYROBiezacej(WynikRzednej& w, double pik);
void RzednaTerenuEdytora(WynikRzednej& w, double pik);

// Status-bar descriptions of the main grade line / the open XYRO profile at a chainage.
void InfoNiweletyPik(std::string& tekst, double pik);
void InfoNiweletyXYRO(std::string& tekst, double pik);

// Makes the profile of that name (last match, exact) the one open in its editor.
void WybierzNiweleteXYRO(const std::string& nazwa);
void WybierzNiweleteXY(const std::string& nazwa);

// Level on an element list at a chainage strictly inside it (binary search on chainage).
double RzednaNaElementach(const ElementNiwelety* e, int32_t n, double pik);

}  // namespace tarvo2
