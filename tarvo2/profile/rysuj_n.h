// The profile sheet: frames, DXF file header, level lines, ordinates, tangents, terrain and grade
// line with vertical curves, the band table with its element rows and kilometre marks,
// additional profiles, curve marks, vertex tables, reference-level marks and the earthwork
// summary. Everything goes through the primitives of ekran_n.h, so one call of
// TEkranN::RysujNiwelete draws to every output that is switched on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/color.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/trasa_stan.h"

namespace tarvo2 {

// Parts of the sheet owned by other modules, called at their places of the drawing order
// (empty: nothing drawn).
struct TDodatkiRysunkuN {
  std::function<void()> RysujBlokiN;       // blocks, before the ordinates
  std::function<void()> RysujBlokiN2;      // blocks, second pass
  std::function<void()> RysujObiekty;      // profile objects
  std::function<void()> RysujLinie;        // user lines
  std::function<void()> RysujOpisy;        // user descriptions
  std::function<void()> RysujSchematPP;    // cross-section scheme
  std::function<void()> RysujWykresMas;    // mass-haul chart
  std::function<void()> RysujWykresFrW;    // levelling and milling chart
  std::function<void()> RysujPodglad;      // vertex-move preview (while trybPrzesuwaniaN)
  // Pick modes that show the vertex tables (trybZmienWierzcholekN, trybZmienPromienN).
  std::function<bool()> TrybTabliczek;
  // The marked point of the object panel: true when the panel is shown and the point is set.
  std::function<bool(double& pik, double& rze)> PunktPanelu;
  // Caption of the main window for the DXF file header.
  std::function<std::string()> TytulOkna;
};
TDodatkiRysunkuN& DodatkiRysunkuN();

class TEkranN {
 public:
  void RysujNiwelete();
  void RysujRamki();
  void NaglowekDXF();
  void RysujRzedne();
  void RysujStyczne();
  void RysujNiweleteITeren();
  void RysujTabele();
  void RzedneNiweletyWTabeli(double wys, double gora);
  void RzedneTerenuWTabeli(double wys, double gora);
  void OdleglosciWTabeli(double wys, double gora);
  void KilometrazTabeli(double y);
  void ZnakKilometra(double x, double y);
  void ZnakHektometra(double x, double y);
  void SpadkiKrawedzi(bool lewa, plat::TColor kolor, double y);
  void ElementTrasyWTabeli(const std::string& nazwa, const TZalomTrasy& z, plat::TColor kolor,
                           double poprzedniKoniec, double wys, double gora);
  void ElementNiweletyWTabeli(const ElementNiwelety& e, plat::TColor kolor, int32_t d,
                              int32_t indeksKoloru, float grubosc, double poprzedniKLK,
                              double wys, double gora);
  void RysujNiweletyXYRO();
  void RysujNiweletyXY();
  void RysujPoziomy();
  void OpisPoziomowEkran();
  void OpisZmiennyPP();
  void PikietyLukow();
  void RysujKoleczkaLukow();
  void TabliczkiWierzcholkow(float hTab);
  void TabliczkaWierzcholka(int32_t i, float yB, float xV);
  void LukKatowy(plat::TColor kolor, int32_t n, float grubosc, double a1, double a2, double r,
                 double pikS, double rzeS);
  void LukKatowyPrzez0(plat::TColor kolor, int32_t n, float grubosc, double a1, double a2,
                       double r, double pikS, double rzeS);
  void RamkaNaBitmapie(int32_t kolumna, int32_t wiersz, plat::TColor tlo, const std::string& s1,
                       const std::string& s2, const std::string& s3, const std::string& s4);
  void TekstTloArkusz(int32_t kolumna, int32_t wiersz, const std::string& tekst);
  void PodsumowanieRobot();
  void KrzyzykPunktu();
  int32_t PikNaEkranX(double pik);
  int32_t RzednaNaEkranY(double pik, double rze);
};
extern TEkranN EkranN;

// Grey-blue of the level lines.
constexpr plat::TColor kNiebieskiSzaryN = 0x9696B4;

// Decimals of a kind of number (Dokladnosc while GlDokl is on).
int32_t DokladnoscN(int32_t wlasna);
// FloatToStrF fixed with the given precision and decimals.
std::string LiczbaN(double v, int32_t precyzja, int32_t d);

}  // namespace tarvo2
