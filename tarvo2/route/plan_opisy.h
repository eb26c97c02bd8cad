// The descriptive plan layers: labels of the curve points, arc and transition tables, coordinates
// of curve points and vertices, start and end of the worked section, chainage marks, the
// cross-section scheme, cross-fall wedges with their width dimensions, superelevation ramps, the
// grades, vertical curves and levels of the main profile, the levels of the cross-section points,
// gratings and driveways, the raster scans, the coordinate grid and the DXF underlay map.
//
// Everything goes through TEkranT, so the layers also reach the plan DXF file while WyjscieDXF_T
// is set; what is painted straight on the bitmap (filled wedges, mark discs, scans) has its own
// DXF form or none.
//
// Label geometry: theta is the route direction at the label's chainage, n = (-sin, cos) the left
// normal, t = (cos, sin) the tangent, k = 25 / SkalaEkranuT; a text of width factor w and height
// factor h is written W = w * 125 * k wide and H = h * 125 * k high, at the angle
// theta * 180 / pi + 270 degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/platform/color.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// ---- label routines (positions in plan metres) ----
void OpisDwaPoPrawejT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                      float w, float h, double d, double e, bool odnosnik, plat::TColor kolor);
void OpisPunktuKlotoidyT(const std::string& tekst, const std::string& param1,
                         const std::string& param2, TPunktXY P, double teta, float w, float h,
                         float w1, float h1, double d, double d1, bool odnosnik,
                         plat::TColor kolor);
void OpisPrawyT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                bool odnosnik, plat::TColor kolor);
void OpisLewyT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
               bool odnosnik, plat::TColor kolor);
void OpisLewyDwaT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                  float w, float h, double d, bool odnosnik, plat::TColor kolor);
void OpisLewyTrzyT(const std::string& tekst1, const std::string& tekst2, const std::string& tekst3,
                   TPunktXY P, double teta, float w, float h, double d, bool odnosnik,
                   plat::TColor kolor);
void OpisPoczatkuT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                   bool odnosnik, plat::TColor kolor);
void OpisKoncaT(const std::string& tekst, TPunktXY P, double teta, float w, float h, double d,
                plat::TColor kolor);
// Two-line ramp label of fixed size (W = 50 k, H = 80 k), leader always drawn.
void OpisRampyT(const std::string& tekst1, const std::string& tekst2, TPunktXY P, double teta,
                double dlugosc, plat::TColor kolor);
// A circle marker: a DXF CIRCLE while exporting, else an unfilled ellipse on the bitmap.
void ZnacznikKoloT(TPunktXY P, double r);
// A boxed table: heading (entry 0) and up to ten lines; empty lines are skipped.
void TabelaOpisuT(const std::array<std::string, 11>& linie, TPunktXY P, float w, float h);

// ---- cross-fall wedges and width dimensions ----
void KlinSpadkuT(double v, TPunktXY P, double teta, double wL, double wR, double b, double c,
                 plat::TColor kolor);
void KlinSpadkuLewyT(double v, TPunktXY P, double teta, double c, double d, double w,
                     plat::TColor kolor);
void KlinSpadkuPrawyT(double v, TPunktXY P, double teta, double c, double d, double w,
                      plat::TColor kolor);
void WymiarSzerokosciT(TPunktXY P, const std::string& tekst, double teta, double b, double wR,
                       double wL);
void WymiarSzerokosciLT(TPunktXY P, const std::string& tekst, double teta, double b, double wL);
void WymiarSzerokosciPT(TPunktXY P, const std::string& tekst, double teta, double b, double wR);
void RysujSpadkiRampy(const TRampa& rampa, const TZalomTrasy& zalom, plat::TColor kolor);
void OpisRampyZalomu(const TRampa& rampa, const TZalomTrasy& zalom);

// ---- road object helpers ----
void KreskaPrawaT(plat::TColor kolor, double teta, double b, double c, TPunktXY P);
void KreskaLewaT(plat::TColor kolor, double teta, double b, double c, TPunktXY P);
void RysujKratke(double teta, TPunktXY C);

// ---- layers ----
void RysujPikietazePunktow();
void RysujOpisyLukow();
void RysujWspolrzedneLukow();
void RysujWspolrzedneZalomow();
void RysujGraniceOpracowania();
void RysujHektometraz();
void RysujSchematPrzekrojow();
void RysujSpadkiPoprzeczne();
void RysujPikietazeRamp();
void RysujOpisyNiwelety();
void RysujRzedneNiwelety();
void RysujRzedneTerenuPP();
void RysujRzedneProjPP();
void RysujKratki();
void RysujZjazdy();
void RysujSkany();
void RysujSiatke(double x1, double y1, double x2, double y2, double krok, double ramie);
void RysujPodklad();

// Width and length of a driveway or junction as the plan reads them from a profile object
// (0 or less: the defaults of wlTGNiw apply).
float SzerokoscZjazdu(const ObiektNiwelety& o);
float DlugoscZjazdu(const ObiektNiwelety& o);

// Installs the layers above into WarstwyPlanu (the terrain-model layers are not touched).
void ZainstalujWarstwyOpisowPlanu();

}  // namespace tarvo2
