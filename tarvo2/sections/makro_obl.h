// Macro-levelling of a normal-method section: the macro line hung from the axis by the section's
// two half templates, the terrain with the line put in (TerenMakro) and the layer sums under it;
// the whole per-section sequence of the normal method; the cut and fill polygons of the macro
// line and of the normal design outline, milling and the levelling course; the element sums, the
// overlay courses and the extents of the element lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_szablony.h"

namespace tarvo2 {

// Polygons being built (each point within 0.01 m of the last one is dropped when appended).
extern std::vector<PunktMakro> WielokatWykop;
extern std::vector<PunktMakro> WielokatNasyp;
extern std::vector<PunktMakro> ObrysProjektu;

namespace makro {

// While one lives, the macro computation writes no lines into the computation log (the drawing
// rebuilds the work lists of a section already computed and logged).
class BezLogu {
 public:
  BezLogu();
  ~BezLogu();
  BezLogu(const BezLogu&) = delete;
  BezLogu& operator=(const BezLogu&) = delete;

 private:
  bool poprzednio_;
};

// The largest dh either way that the macro form takes and the project file holds (m): a value
// beyond it is no number to the form.
inline constexpr double kMaksDh = 1e8;
// The dh typed in the macro form: the default when the text is no number within kMaksDh.
float DhZTekstu(std::string_view tekst, float domyslna);

// ---- macro line and terrain ----
// dh of the section: its own above -900, else wlPP.DhMakro.
double DhPrzekroju(int32_t nr);
void ObliczLinieMakro(int32_t nr, double poziom);
void ObliczMakro(int32_t nr, double poziom);
PunktMakro RzednaTerenuMakroNaOdc(double x);
TTypNawierzchni TypTerenuMakroNaOdc(double x);

// ---- the per-section sequence of the normal method ----
void ObliczNormalna(int32_t nr);
// The design only (the checks of the driver): element lists emptied, macro line, both sides.
void ProjektNormalnej(int32_t nr);

// ---- element lists ----
void SumyElementow(int32_t nr);
void SumyNakladek(int32_t nr, bool rysuj);

// ---- cut, fill, milling ----
PunktMakro PunktNaOdcinku(const PunktMakro& p, const PunktMakro& q, double x);
void KawalekWykop(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c,
                  const PunktMakro& d, const TTypNawierzchni& typTerenu,
                  const TTypNawierzchni& typProj);
void KawalekNasyp(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c,
                  const PunktMakro& d, const TTypNawierzchni& typTerenu,
                  const TTypNawierzchni& typProj);
double FrezowanieKawalka(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c,
                         const PunktMakro& d, const TTypNawierzchni& typTerenu,
                         const TTypNawierzchni& typProj, double hb, bool rysuj, bool opisy);
double WyrownanieKawalka(const PunktMakro& a, const PunktMakro& b, const PunktMakro& c,
                         const PunktMakro& d, const TTypNawierzchni& typTerenu,
                         const TTypNawierzchni& typProj, double hb, bool rysuj);
void WypelnieniaMakro(int32_t nr, bool rysuj);
void WypelnieniaWykopNasyp(int32_t nr, bool rysuj);
void ObrysNasypu();
void ObliczFrezowanie(int32_t nr, bool rysujFrez, bool rysujWyr, bool opisy);

// Area of a closed point list: positive when walked clockwise with elevations growing upward.
double PoleListy(const std::vector<PunktMakro>& p);

// ---- drawing passes of a normal-method section ----
void RysujMakroPrzekroju(int32_t nr);
void RysujOpisyMakro(int32_t nr);

// Installs the whole-section sequence and the design for the checks on the section
// computation's hooks (after the normal method's own installation) and the two drawing passes on
// the section drawing's hooks.
void ZainstalujMakro();

}  // namespace makro
}  // namespace tarvo2
