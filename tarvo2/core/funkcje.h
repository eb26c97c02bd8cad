// TFunkcje: the stateless text and plane-geometry routines every part of Tarvo2 calls, reached
// through the one global instance `Funkcje`.
//
// Angle conventions (radians, [0, 2pi) unless stated):
//   Azymut, AzymutPunktow  - direction from +x towards +y;
//   KatProstej             - azimuth from +y towards +x;
//   KatProstejEkran        - from +y towards -x.
// Tolerances are absolute metres and differ per routine on purpose (see each routine).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/datetime.h"
#include "tarvo2/core/geometria_typy.h"

namespace tarvo2 {

// The class has no data members, so nothing carries over between calls. PikietazNaTekst(pik) and
// the coordinate texts still depend on project values held outside it, so the same arguments can
// give a different text after those values change.
class TFunkcje {
 public:
  // ---- number texts -----------------------------------------------------------------------
  std::string LiczbaNaTekst(double v) const;         // "############0.00"
  std::string LiczbaNaTekstZwiezle(double v) const;  // "############0.##"
  std::string LiczbaNaTekst4(double v) const;        // "############0.00##"
  // Chainage text by the project's road-notation settings (ZapisDrogowyN, ZapisDrogowyUklad,
  // decimals of the main profile).
  std::string PikietazNaTekst(double pik) const;
  // The same with explicit settings: road notation on/off, layout 1..4, decimals 1..4.
  std::string PikietazNaTekst(double pik, bool drogowy, int32_t uklad, int32_t dokladnosc) const;
  // The label's X is the northing, so this routine takes the plan y, and YNaTekst takes the plan
  // x. Both parameters are doubles, so swapping the two compiles and puts an easting under the
  // northing label.
  std::string XNaTekst(double y) const;  // "X(N)=" northing + PrzesuniecieY
  std::string YNaTekst(double x) const;  // "Y(E)=" easting + PrzesuniecieX
  std::string WspolrzedneNaTekst(double x, double y) const;
  std::string WartoscNaTekst(const TTypNawierzchni& t) const;
  std::string LiczbaWKolumnie(int32_t n, int32_t c, double v) const;
  std::string TekstWKolumnie(std::string_view tekst, int32_t n, int32_t c) const;
  std::string Spacje(int32_t n) const;

  // ---- text to number ---------------------------------------------------------------------
  double TekstNaLiczbe(std::string_view tekst, double domyslna) const;
  // A float keeps about seven significant digits. Near 123456.789 its steps are 1/128 m, so full
  // chainages and coordinates belong in TekstNaLiczbe, which returns a double.
  float TekstNaLiczbeS(std::string_view tekst, float domyslna) const;
  float TekstNaLiczbeMin(std::string_view tekst, float domyslna, float minimum) const;
  // The number readers return a bare value with no success flag, so a result equal to domyslna
  // does not show whether the text was read. A caller that must tell the two apart needs a
  // separate test of the text.
  bool CzyLiczba(std::string_view tekst) const;
  int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna) const;
  int32_t TekstNaCalkowitaMin(std::string_view tekst, int32_t domyslna, int32_t minimum) const;
  int32_t TekstNaCalkowitaZakres(std::string_view tekst, int32_t domyslna, int32_t minimum,
                                 int32_t maksimum) const;
  // "yyyy-mm-dd" -> date; false (wynik untouched) when it cannot be read.
  bool TekstNaDate(std::string_view tekst, txt::TDateTime& wynik) const;
  // "hh:nn:ss" or "hh:nn" -> time; false (wynik untouched) when it cannot be read.
  bool TekstNaCzas(std::string_view tekst, txt::TDateTime& wynik) const;
  std::string LiczbaPoSlowie(std::string_view tekst, std::string_view slowo) const;

  // ---- slopes -----------------------------------------------------------------------------
  TSpadekOpis TekstNaSpadek(std::string_view tekst) const;
  // Rodzaj carries the written form because the ratio alone cannot: 0.02 belongs to both 2 % and
  // 1:50. A caller that changes Wartosc must keep Rodzaj if the text is to stay in the form it was
  // entered in.
  std::string SpadekNaTekst(const TSpadekOpis& s) const;
  TWynikWpisu SprawdzOpisSpadku(std::string_view tekst) const;

  // ---- text cleaners ----------------------------------------------------------------------
  std::string PoprawSeparator(std::string_view tekst) const;
  std::string UsunSpacje(std::string_view tekst) const;
  std::string UsunSpacjeDoNawiasu(std::string_view tekst) const;
  std::string UsunSpacjePozaCudzyslowem(std::string_view tekst) const;
  std::string UsunSpacjeKoncowe(std::string_view tekst) const;
  std::string UsunGwiazdki(std::string_view tekst) const;
  std::string TylkoLiteryCyfry(std::string_view tekst) const;
  bool CzyLiteraWarstwy(char c) const;

  // ---- builders and small values ----------------------------------------------------------
  TOdcinek UtworzOdcinek(double x1, double y1, double x2, double y2) const;
  TOdcinekOpis UtworzOdcinekOpis(uint8_t kod, int32_t znacznik, double x1, double y1, double x2,
                                 double y2, float wartosc) const;
  TTrojkatOpis UtworzTrojkatOpis(uint8_t kod, int32_t znacznik, double x1, double y1, double x2,
                                 double y2, double x3, double y3, float wartosc, uint8_t flagaA,
                                 uint8_t flagaB) const;
  // The order here is kod, wartosc, znacznik, while UtworzOdcinekOpis takes znacznik second and
  // wartosc last. Numbers convert implicitly between int32_t and float, so swapped arguments
  // compile and a fractional wartosc loses its fraction.
  TOdcinekOpis OdcinekZOpisem(const TOdcinek& o, uint8_t kod, float wartosc,
                              int32_t znacznik) const;
  TOdcinek OdwrocOdcinek(const TOdcinek& o) const;
  // TPunktXY has no room for Znaleziono, so test the flag before converting. Otherwise the (1e9,
  // 1e8) of two lines parallel to the y axis passes for a real point.
  TPunktXY PunktZWyniku(const TWynikPrzeciecia& w) const;
  float MaxS(float a, float b) const;
  float MinS(float a, float b) const;
  double Max3(double a, double b, double c) const;
  double Min3(double a, double b, double c) const;
  bool ZakresyNachodza(double a1, double a2, double b1, double b2) const;

  // ---- distances, angles, projections ----------------------------------------------------
  double Odleglosc(double x1, double y1, double x2, double y2) const;
  double OdlegloscPunktow(const TPunktXY& a, const TPunktXY& b) const;
  double OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px,
                            double py) const;
  // The three conventions give different numbers for one direction. Due east, from (0, 0) to (1,
  // 0), is 0 for Azymut, pi/2 for KatProstej and 3pi/2 for KatProstejEkran, so a result may go
  // only to routines that use the same convention.
  double Azymut(double x1, double y1, double x2, double y2) const;
  double AzymutPunktow(double x1, double y1, double x2, double y2) const;
  double KatProstej(double x1, double y1, double x2, double y2) const;
  double KatProstejEkran(double x1, double y1, double x2, double y2) const;
  double SpadekProcent(float x1, float h1, float x2, float h2) const;
  // k, b of the line through both points; false (k = b = 0) when x1 == x2.
  bool ProstaPrzez2Punkty(double x1, double y1, double x2, double y2, double& k, double& b) const;
  // A pair k, b cannot describe a line parallel to the y axis, and the k = b = 0 left by a failed
  // ProstaPrzez2Punkty describes the x axis, so check that result before calling this.
  // RzutPunktuNaProsta2P takes the line as two points instead.
  TPunktXY RzutPunktuNaProsta(double k, double b, double px, double py) const;
  TPunktXY RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px,
                                double py) const;
  // The implicit form also holds bisectors parallel to the y axis. For the segment (0, 0)-(4, 0)
  // the bisector is x = 2, with b = 0 and c = -2a.
  TProstaABC SymetralnaOdcinka(double x1, double y1, double x2, double y2) const;
  TPunktXY ObrocPunkt(double cx, double cy, double px, double py, float kat) const;
  TPunktXY PunktZDomiaru(double wzdluz, double odsuniecie, double ax, double ay, double bx,
                         double by) const;
  TOdcinek OdcinekRownolegly(const TOdcinek& o, double d) const;
  TOdcinek OdcinekOdsuniety2(const TOdcinek& o, double d1, double d2) const;
  double Interpolacja(double x1, double y1, double x2, double y2, double x) const;
  double InterpolacjaR(const TPunktXY& p1, const TPunktXY& p2, double x) const;
  bool PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3,
                          double y3) const;

  // ---- areas and containment --------------------------------------------------------------
  double PoleTrojkata(double x1, double y1, double x2, double y2, double x3, double y3) const;
  double PoleCzworokata(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4) const;
  // The points of TCzworokatXY run p1, p2, p4, p3 round the edge. A unit square is therefore (0,
  // 0), (1, 0), (0, 1), (1, 1), which the cut p2-p3 splits into two triangles of 0.5.
  double PoleCzworokataR(const TCzworokatXY& c) const;
  // Signed: positive when the vertices run clockwise; 0 for fewer than three points.
  double PoleWielokata(const std::vector<TPunktXY>& p) const;
  bool PunktWTrojkacie(const TTrojkatXY& t, double px, double py) const;
  bool PunktPrzyOdcinku(double x1, double y1, double x2, double y2, double px, double py,
                        double tolerancja) const;
  bool PunktPrzyTrojkacie(const TTrojkatXY& t, double px, double py, double tolerancja) const;

  // ---- circles and arcs -------------------------------------------------------------------
  TLukOkregu LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3,
                             double y3) const;
  double RzednaOkreguDolna(double cx, double cy, double r, double x) const;
  double RzednaOkreguGorna(double cx, double cy, double r, double x) const;
  TPunktXY SrodekLukuStycznego1(double k1, double k2, double b1, double b2, double r) const;
  TPunktXY SrodekLukuStycznego2(double k1, double k2, double b1, double b2, double r) const;
  // Znaleziono and NaLuku answer different questions: a point can lie on the full circle yet
  // outside katPocz to katKon. Test both flags of a point before taking it as a hit on the arc.
  TWynikProstaLuk PrzeciecieProstejZLukiemXY(double x1, double y1, double x2, double y2,
                                             double cx, double cy, double r, double katPocz,
                                             double katKon) const;

  // ---- intersections ----------------------------------------------------------------------
  TWynikPrzeciecia PrzeciecieProstych(double x1, double y1, double x2, double y2, double x3,
                                      double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2,
                                             double x3, double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieProstejZOdcinkiem(double x1, double y1, double x2, double y2,
                                               double x3, double y3, double x4,
                                               double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkow(double x1, double y1, double x2, double y2, double x3,
                                      double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkowR(const TPunktXY& p1, const TPunktXY& p2,
                                       const TPunktXY& p3, const TPunktXY& p4) const;
  TWynikPrzeciecia PrzeciecieOdcinkaZProsta(const TOdcinek& o, double x3, double y3, double x4,
                                            double y4) const;
  TWynikPrzeciecia PrzeciecieOdsunietych(const TOdcinek& o1, const TOdcinek& o2,
                                         double d) const;
  // Lines in implicit form need no marker for a missing slope, so two SymetralnaOdcinka results
  // can go straight in. For two chords of one circle their crossing is its centre.
  TWynikPrzeciecia PrzeciecieProstychABC(const TProstaABC& p1, const TProstaABC& p2) const;
};

extern TFunkcje Funkcje;

}  // namespace tarvo2
