// The circular roundabout: its geometry from the entered values, its mesh into the design
// surface, the stored list with its picks, and its drawing on the plan and as a preview. The
// form TfGenRondo (ui/gen_rondo_form.h) is a shell over these; `GenRondo` is the one instance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"
#include "pelago/core/generatory_typy.h"
#include "pelago/core/lista.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

// The stored roundabouts (index + 1 is the number the user sees) and the one being edited.
extern TLista<TRondo>& ListaRond;
extern TRondo& RondoEdytowane;
// The ring levels of the roundabout computed last, sorted by angle (degrees), empty rows
// dropped.
extern std::vector<TRzednaObwodu> RzedneObwodu;

class TGenRondo {
 public:
  // ---- record and geometry --------------------------------------------------------------------
  // The defaults of a new roundabout; its name from the clock. Ob and Opaska stay as they are.
  void UstawDomyslne(TRondo& r) const;
  // A copy of `we` with every derived field filled (all five entry slots); rebuilds
  // RzedneObwodu from the ring levels of `we`.
  void ObliczRondo(const TRondo& we, TRondo& wy) const;
  // The corner arc on the clockwise / counter-clockwise side of an entry of direction k and
  // skew o (radians); radius 0 when no arc fits (the entry wider than the ring allows).
  TLukWlotu ObliczLukLewy(float R, float szer, float k, float o, float Rz, double cx, double cy) const;
  TLukWlotu ObliczLukPrawy(float R, float szer, float k, float o, float Rz, double cx, double cy) const;

  // ---- mesh of RondoEdytowane ---------------------------------------------------------------
  // "Obl. trójkąty" after the form was read into RondoEdytowane: the working set emptied, the
  // ring and the entries meshed, the design surface replaced; the number of triangles added.
  int32_t ObliczTrojkaty() const;
  // The ring level (outer edge) at an angle in degrees; -1 without ring levels.
  double RzednaObwodu(double katStopnie) const;
  // A ring node at `odsuniecie` from the middle circle (positive outwards) and an arc length
  // `pozycja` on it, with its level on the carriageway or on the apron.
  TPunktXYZ PunktJezdni(double odsuniecie, float pozycja) const;
  TPunktXYZ PunktOpaski(double odsuniecie, float pozycja) const;
  void DodajPozycje(float pozycja) const;
  void UsunPozycje(float pozycja) const;
  int32_t TrojkatyPierscienia(float dpPromien, float dpObwod) const;
  int32_t TrojkatyWlotu(int32_t i) const;  // i from 1
  // One half of an entry throat (corners M0 and Pring on the axis, T and U on the edge side).
  int32_t SiatkaWlotuLewa(int32_t n, int32_t w, const TTypNawierzchni& typ, const TPunktXYZ& T,
                          const TPunktXYZ& U, const TPunktXYZ& M0, const TPunktXYZ& Pring) const;
  int32_t SiatkaWlotuPrawa(int32_t n, int32_t w, const TTypNawierzchni& typ, const TPunktXYZ& T,
                           const TPunktXYZ& U, const TPunktXYZ& M0, const TPunktXYZ& Pring) const;
  // One corner zone between a corner arc, the ring and the throat; h the ring level at the
  // arc's ring end.
  int32_t TrojkatyLukuLewego(int32_t n, const TPunktXYZ& T, const TPunktXYZ& U,
                             const TTypNawierzchni& typ, const TLukWlotu& luk, double h) const;
  int32_t TrojkatyLukuPrawego(int32_t n, const TPunktXYZ& T, const TPunktXYZ& U,
                              const TTypNawierzchni& typ, const TLukWlotu& luk, double h) const;

  // ---- the list ---------------------------------------------------------------------------------
  void DodajRondo() const;
  void ZmienRondo(int32_t indeks) const;
  // The question, then the deletion; an index outside the list does nothing.
  void UsunRondo(int32_t indeks, std::string& komunikat) const;
  // The roundabout whose middle circle passes within 50 px of the screen point, or -1.
  int32_t WskazRondo(int32_t x, int32_t y) const;
  void NajblizszySrodek(int32_t x, int32_t y, TPunktWskazany& p) const;

  // ---- drawing ----------------------------------------------------------------------------------
  // Every stored roundabout on the plan (and into the DXF file while its output is on).
  void RysujRonda() const;
  // The preview of a computed roundabout on the drawing area's overlay.
  void RysujPodglad(const TRondo& r, plat::TColor kolor) const;
  // The cell marks of the form on the overlay: an entry's value (column 1..6 of the entry
  // grid) with the cell's text, an entry level (column 1 ZL, 2 axis, 3 ZP), a ring level.
  void ZnakDanychWlotu(const TRondo& r, int32_t wiersz, int32_t kolumna, const std::string& tekst) const;
  void ZnakRzednejWlotu(const TRondo& r, int32_t wiersz, int32_t kolumna, const std::string& tekst) const;
  void ZnakRzednejObwodu(const TRondo& r, int32_t wiersz) const;
};

extern TGenRondo GenRondo;

}  // namespace pelago
