// TFunkcje: the stateless text, number, plane-geometry, shape-function and colour-scale routines
// of Pelago, reached through the one global instance `Funkcje`. The routines that behave as
// Tarvo2's live in common/ (common/text/teksty.h, common/geometry/plaska.h) and are called from
// here; the ones kept here differ from Tarvo2's as their comments say.
//
// Angles are radians, counter-clockwise from the first axis unless a routine says otherwise,
// with the rounded constants 3.141592654 (pi), 6.283185308, 1.570796327, 4.712388981. Each
// routine keeps its own tolerance and sentinel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/datetime.h"
#include "pelago/core/geometria_typy.h"
#include "pelago/core/nmt_typy.h"

namespace pelago {

inline constexpr double kPI = 3.141592654;
inline constexpr double k2PI = 6.283185308;
inline constexpr double kPI2 = 1.570796327;
inline constexpr double k3PI2 = 4.712388981;

class TFunkcje {
 public:
  // ---- number texts (the process separator, "," in Pelago) ------------------------------------
  std::string LiczbaNaTekst(double v) const;          // "############0.00"
  std::string LiczbaNaTekstZwiezle(double v) const;   // "############0.##"
  std::string LiczbaNaTekst4(double v) const;         // "############0.00##"
  // "############0.00##" with "."; the process separator is "," afterwards.
  std::string LiczbaNaTekstKropka(double v) const;
  std::string KatNaTekst(double rad) const;           // degrees, "############0.00##"
  std::string AzymutNaTekst(double rad) const;        // above 2pi brought down first
  std::string LiczbaNaNazwe(double v) const;          // abs(v * 100), "00000"

  // ---- coordinates: global = internal + shift (the second shift pair) -------------------------
  std::string XNaTekst(double y) const;  // "X(N)=" northing
  std::string YNaTekst(double x) const;  // "Y(E)=" easting
  // Pelago writes Y(E) first: "Y(E)=...; X(N)=..." (Tarvo2 writes X(N) first).
  std::string WspolrzedneNaTekst(double x, double y) const;
  std::string XNaTekstDokl(double y) const;
  std::string YNaTekstDokl(double x) const;
  double TekstNaX(std::string_view tekst, double domyslna) const;
  double TekstNaY(std::string_view tekst, double domyslna) const;

  // ---- chainages (Pelago's one kilometre form, Tarvo2 has four layouts) --------------------------
  // With PikietazWKm: "k + mmm,mm" without the sign; without it "############0.00".
  std::string PikietazNaTekst(float pik) const;
  // Always kilometres with the sign: "k + mmm,mm" or "k - mmm,mm".
  std::string PikietazNaTekstZnak(float pik) const;

  // ---- text to number -------------------------------------------------------------------------
  double TekstNaLiczbe(std::string_view tekst, double domyslna) const;
  float TekstNaLiczbeS(std::string_view tekst, float domyslna) const;
  // Pelago's argument order: (text, minimum, default); Tarvo2 takes (text, default, minimum).
  float TekstNaLiczbeMin(std::string_view tekst, float minimum, float domyslna) const;
  // Raised to the minimum first, then lowered to the maximum.
  float TekstNaLiczbeZakres(std::string_view tekst, float maksimum, float minimum,
                            float domyslna) const;
  double TekstNaKat(std::string_view tekst, double domyslna) const;  // degrees -> radians
  int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna) const;
  int32_t TekstNaCalkowitaMin(std::string_view tekst, int32_t domyslna, int32_t minimum) const;
  // Pelago's argument order: (text, default, maximum, minimum); Tarvo2 takes minimum first.
  int32_t TekstNaCalkowitaZakres(std::string_view tekst, int32_t domyslna, int32_t maksimum,
                                 int32_t minimum) const;
  double StopnieNaRadiany(float stopnie) const;
  TWynikWpisu SprawdzLiczbe(std::string_view tekst) const;

  // ---- text clean-up ----------------------------------------------------------------------------
  std::string PoprawSeparator(std::string_view tekst) const;
  std::string UsunSpacje(std::string_view tekst) const;
  std::string UsunSpacjeKoncowe(std::string_view tekst) const;
  std::string UsunGwiazdki(std::string_view tekst) const;
  std::string LiczbaPoSlowie(std::string_view tekst, std::string_view slowo) const;
  std::string TekstWNawiasie(std::string_view tekst) const;
  std::string RozszerzeniePliku(std::string_view tekst) const;
  // "  " + l1 + "(min,max)=(" + Xmin + " ; " + Xmax + ")  " + l2 + "(min,max)=(" + Ymin ...
  std::string ZakresNaTekst(std::string_view l1, std::string_view l2, const TZakres& z) const;

  // ---- dates and times ----------------------------------------------------------------------------
  std::string DataNaTekst(txt::TDateTime d) const;         // 2024-03-07
  std::string DataNaTekstKrotki(txt::TDateTime d) const;   // 240307
  std::string CzasNaTekst(txt::TDateTime t) const;         // 08:05:09
  std::string CzasNaTekstKrotki(txt::TDateTime t) const;   // 080509
  // The readers throw std::invalid_argument for a text in another form (Pelago's TekstNaCzas
  // requires the seconds; Tarvo2's does not).
  txt::TDateTime TekstNaDate(std::string_view tekst) const;
  txt::TDateTime TekstNaCzas(std::string_view tekst) const;
  txt::TDateTime TekstNaDateCzas(std::string_view tekst) const;

  // Scaled copy of the stroke-font table (LiteryS) for drawing texts; factors capped at 2.55,
  // cached on trunc(100 * width factor), kept in LiteryS[0].width.
  void SkalujLitery(float szer, float wys) const;

  // ---- points, distances, areas -----------------------------------------------------------------
  TOdcinek UtworzOdcinek(double x1, double y1, double x2, double y2) const;
  TPunktXY UstawPunkt(double x, double y) const;
  TPunktXYZ Punkt3D(const TPunktXY& p, double z) const;
  double Odleglosc(double x1, double y1, double x2, double y2) const;
  double PoleTrojkata(double x1, double y1, double x2, double y2, double x3, double y3) const;
  double PoleTrojkataR(const TPunktXYZ& a, const TPunktXYZ& b, const TPunktXYZ& c) const;
  TPunktXY PunktLokalnyNaGlobalny(double kat, double u, double v, double x0, double y0) const;
  // P turned counter-clockwise about C by `kat` (Double; P itself when |PC| <= 1e-9). Tarvo2's
  // turns in Single.
  TPunktXY ObrocPunkt(double px, double py, double cx, double cy, double kat) const;
  // From the base point f along the base line and e across it. Pelago's rule: along a base that
  // runs along the second axis a positive e moves towards smaller first coordinates (towards
  // (0, 10): (-2, 3); Tarvo2 gives (2, 3)).
  TPunktXY PunktZDomiaru(double x0, double y0, double x1, double y1, double f, double e) const;
  double InterpolujLiniowo(double x1, double w1, double x2, double w2, double x) const;
  double SpadekProcent(double s1, double h1, double s2, double h2) const;
  double Min2(double a, double b) const;
  double Min3(double a, double b, double c) const;
  double Min4(double a, double b, double c, double d) const;
  double Max2(double a, double b) const;
  double Max3(double a, double b, double c) const;
  double Max4(double a, double b, double c, double d) const;

  // ---- direction angles (0 .. 2pi) ----------------------------------------------------------------
  double Azymut(double x1, double y1, double x2, double y2) const;
  double AzymutPunktow(double x1, double y1, double x2, double y2) const;
  double KatProstej(double x1, double y1, double x2, double y2) const;
  double KatProstejEkran(double x1, double y1, double x2, double y2) const;
  double CosKataMiedzy(double a, double b) const;

  // ---- lines, offsets, projections ----------------------------------------------------------------
  TProstaKierunkowa ProstaKierunkowa(double x1, double y1, double x2, double y2) const;
  TProstaKierunkowa ProstaKierunkowaBezSprawdzenia(double x1, double y1, double x2,
                                                   double y2) const;
  TProstaABC SymetralnaOdcinka(double x1, double y1, double x2, double y2) const;
  TWynikPrzeciecia PrzeciecieProstychABC(const TProstaABC& p1, const TProstaABC& p2) const;
  TPunktXY RzutPunktuNaProsta2P(double x1, double y1, double x2, double y2, double px,
                                double py) const;
  TPunktXY RzutPunktuNaProsta(double k, double q, double px, double py) const;
  TRzutNaOdcinek RzutPunktuNaOdcinek(const TOdcinek& o, double px, double py) const;
  TOdcinek OdcinekRownolegly(const TOdcinek& o, double d) const;
  TPunktXY PunktNaOdcinku(const TOdcinek& o, double s, double d) const;
  TPunktXY PunktNaOdcinkuXY(double x1, double y1, double x2, double y2, double s, double d) const;
  TPunktXYZ PunktNaOdcinkuR(const TOdcinek& o, double s, double d) const;
  TPunktXY PunktPodzialuOdcinka(int32_t i, int32_t n, const TOdcinek& o) const;
  TPunktXYZ PunktPodzialuOdcinka3D(int32_t i, int32_t n, const TPunktXYZ& a,
                                   const TPunktXYZ& b) const;
  double RzednaOkreguDolna(double x, double r, double xs, double ys) const;
  double RzednaOkreguGorna(double x, double r, double xs, double ys) const;
  TPunktXY SrodekLukuStycznego1(double r, double k1, double q1, double k2, double q2) const;
  TPunktXY SrodekLukuStycznego2(double r, double k1, double q1, double k2, double q2) const;

  // ---- sides, distances to segments, planes -------------------------------------------------------
  double StronaPunktu(double px, double py, double xa, double ya, double xb, double yb) const;
  // Positive when P lies to the right of the direction A->B.
  double IloczynWektorowy(double xa, double ya, double xb, double yb, double px,
                          double py) const;
  double OdlegloscOdOdcinka(double x1, double y1, double x2, double y2, double px,
                            double py) const;
  double OdlegloscOdOdcinkaScisle(double x1, double y1, double x2, double y2, double px,
                                  double py) const;
  bool PunktPrzyOdcinku(double t, double px, double py, double x1, double y1, double x2,
                        double y2) const;
  bool PunktPrzyTrojkacie(double t, double px, double py, double x1, double y1, double x2,
                          double y2, double x3, double y3) const;
  bool PunktWTrojkacieXY(double px, double py, double x1, double y1, double x2, double y2,
                         double x3, double y3) const;
  bool PunktWewnatrzTrojkata(double px, double py, double x1, double y1, double x2, double y2,
                             double x3, double y3) const;
  bool PunktyWspolliniowe(double x1, double y1, double x2, double y2, double x3,
                          double y3) const;
  TPlaszczyzna PlaszczyznaZ3Punktow(const TPunktXYZ& p1, const TPunktXYZ& p2,
                                    const TPunktXYZ& p3) const;
  TPlaszczyzna PlaszczyznaTEREN(int32_t i1, int32_t i2, int32_t i3) const;
  TPlaszczyzna PlaszczyznaPROJ(int32_t i1, int32_t i2, int32_t i3) const;
  // Level on the plane of NMT triangle `t`; -999 for a plane that holds the vertical.
  double RzednaWTrojkacie(int32_t t, double x, double y) const;
  double PierwszyPoziom(bool dolny, double h, double v) const;

  // ---- intersections ------------------------------------------------------------------------------
  TWynikPrzeciecia PrzeciecieOdcinkow2(double x1, double y1, double x2, double y2, double x3,
                                       double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkowNMT(double x1, double y1, double x2, double y2, double x3,
                                         double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkow(double x1, double y1, double x2, double y2, double x3,
                                      double y3, double x4, double y4) const;
  bool OdcinkiPrzecinajaSie(double x1, double y1, double x2, double y2, double x3, double y3,
                            double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkowXY(double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieDwochOdcinkow(const TOdcinek& a, const TOdcinek& b) const;
  TPunktXY PrzeciecieProstychPkt(const TPunktXY& p1, const TPunktXY& p2, const TPunktXY& p3,
                                 const TPunktXY& p4) const;
  TPunktXY PrzeciecieProstychXY(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieProstychPrzesun(double x1, double y1, double x2, double y2,
                                             double x3, double y3, double x4, double y4) const;
  TWynikPrzeciecia PrzeciecieOdcinkowRownoleglych(const TOdcinek& a, const TOdcinek& b,
                                                  double d) const;
  TLukOkregu LukPrzez3Punkty(double x1, double y1, double x2, double y2, double x3,
                             double y3) const;
  // Pelago keeps only the points inside the segment, angles in Double by AzymutPunktow.
  TPrzeciecieZOkregiem PrzeciecieProstejZOkregiem(const TOdcinek& o, double xs, double ys,
                                                  double r, double alfa, double beta) const;
  TPrzeciecieZOkregiem PrzeciecieProstejZLukiem(const TOdcinek& o, const TLukOkregu& l) const;
  bool OdcinekPrzecinaLuk(const TOdcinek& o, const TLukOkregu& l) const;

  // ---- window tests against OknoZaznaczenia -------------------------------------------------------
  bool PunktWOknie(const TPunktXY& p) const;
  bool WspWOknie(double x, double y) const;
  bool OdcinekPrzecinaOkno(const TOdcinek& o) const;
  bool LukPrzecinaOkno(const TLukOkregu& l) const;
  bool ProstokatyNakladajaSie(const TOdcinek& o, double xmax, double ymax, double xmin,
                              double ymin) const;
  bool ZakresyNakladajaSie(double a, double b, double c, double d) const;

  // ---- extents ----------------------------------------------------------------------------------
  TZakres ZakresSuma(const TZakres& a, const TZakres& b) const;
  TZakres ZakresBezPoziomow(double xmax, double ymax, double xmin, double ymin) const;

  // ---- shape functions and colour scale (all in Single) -----------------------------------------
  float FunkcjaProfilu(int32_t nr, float x, float a, float b) const;
  float ProfilCosMalejacy(float x, float a, float b) const;     // 0
  float ProfilSinRosnacy(float x, float a, float b) const;      // 1
  float ProfilSinus(float x, float a, float b) const;           // 2
  float ProfilLiniowyMalejacy(float x, float a, float b) const; // 3
  float ProfilLiniowyRosnacy(float x, float a, float b) const;  // 4
  float ProfilTrojkatny(float x, float a, float b) const;       // 5
  float WartoscFunkcjiKsztaltu(int32_t typ, double x, double a, double b) const;
  float WartoscFunkcjiCentralnej(int32_t i, char rodzaj, double x, double a, double b) const;
  double RzednaFunkcjiKsztaltu(char rodzaj, double x, double y) const;
  double RzednaFunkcjiLiniowych(double x, double y) const;
  int32_t KolorSkali(double v, double lo, double hi) const;
};

extern TFunkcje Funkcje;

}  // namespace pelago
