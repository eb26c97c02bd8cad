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
  // The vertex-move dialog's working copy over the grade line (przesun_wierzcholek.h).
  void PodgladPrzesunieciaWierzcholka();
  int32_t PikNaEkranX(double pik);
  int32_t RzednaNaEkranY(double pik, double rze);

  // The profile command line (polecenia_n.h) and its height shifts; each shift writes its
  // result line.
  void WykonajPolecenie(const std::string& polecenie);
  void PrzesunRzedneNiwelety(double dh, std::string& wynik);
  void PrzesunRzedneTerenu(double dh, std::string& wynik);
  void PrzesunRzedneObiektow(double dh, std::string& wynik);
  void PrzesunRzedneNiwelXYRO(double dh, std::string& wynik);
  void PrzesunRzedneNiwelXY(double dh, std::string& wynik);

  // Objects, user lines and descriptions, the cross-section scheme (the sheet's hooks).
  void RysujObiekty();
  void RysujKratke(int32_t i);
  void RysujZjazd(int32_t i);
  void RysujSkrzyzowanie(int32_t i);
  void RysujBudynek(int32_t i);
  void RysujMost(int32_t i);
  void RysujPrzepust(int32_t i);
  void RysujInny(int32_t i);
  void RysujLinieUzytkownika();
  void RysujOpisyUzytkownika();
  void RysujSchematPP();

  // Earthwork charts (wykresy_n.cpp).
  void WykresMas();
  void WykresFrW();
  void RamkaWykresu(const std::string& tytul, const std::string& gorny, const std::string& dolny,
                    double yo, double xo);
  void PikietyWykresu(double yo, double xo);
  void SlupkiDolne(char rodzaj, double yo, double xo, double skala);
  void SlupkiGorne(char rodzaj, double yo, double xo, double skala);
  void LiniaBilansuMas(double yo, double xo, double skala);
  void LinieBilansuFrW(double yo, double xo, double skala);

  // Mouse work (mysz_n.h): x, y are paint-box pixels.
  void RuchMyszy(int32_t x, int32_t y);
  void ZwolnienieMyszy(int32_t x, int32_t y);
  void NacisniecieMyszy(int32_t x, int32_t y);
  void InfoKursor(int32_t x, int32_t y);
  void InfoPrzekroj(int32_t x, int32_t y);
  void PokazPrzekroj(int32_t x);
  void EdytujObiekt(int32_t x, int32_t y);
  void OdswiezEkran();
  // Pick searches: found flag and index (the nearest item's when not found).
  struct WynikWskazania ZnajdzObiekt(int32_t x, int32_t y);
  struct WynikWskazania ZnajdzBlok(int32_t x, int32_t y);
  struct WynikWskazania ZnajdzLinie(int32_t x, int32_t y);
  struct WynikWskazania ZnajdzOpis(int32_t x, int32_t y);
  struct WynikWskazania ZnajdzWierzcholek(int32_t x, int32_t y);
  struct WynikWskazania ZnajdzPunktTerenu(int32_t x, int32_t y);
  // Insertion previews: the row to insert (Pik and Rze empty when nothing is to be inserted).
  WierszNiwelety PodgladWstawWskazanie(int32_t x, int32_t y);
  WierszNiwelety PodgladWstawSpadek(int32_t x, int32_t y);
  // Marks on the paint box.
  void TekstKolor(int32_t x, int32_t y, plat::TColor kolor, const std::string& tekst);
  void TekstZolty(int32_t x, int32_t y, const std::string& tekst);
  void TekstOstrzezenie(int32_t x, int32_t y, const std::string& tekst);
  void LiniaEkranN(plat::TColor kolor, float grubosc, double x1, double y1, double x2, double y2);
  void LiniaPiksele(int32_t x1, int32_t y1, int32_t grubosc, plat::TColor kolor, int32_t y2,
                    int32_t x2);
  void PodpisKursora(int32_t c, int32_t r, const std::string& tekst);
  void PodpowiedzEkran(int32_t c, int32_t r, const std::string& tekst);
  void RamkaEkranowa(int32_t c, int32_t r, const std::string& s1, const std::string& s2,
                     const std::string& s3, const std::string& s4);
  void ZaznaczDoWyboru(int32_t c, int32_t r, const std::string& tekst, double rze, double pik);
  void ZaznaczDoUsuniecia(int32_t c, int32_t r, const std::string& tekst, double rze, double pik);
  void ZaznaczLinieEdycja(int32_t nr);
  void ZaznaczLinieUsun(int32_t nr);
  void ZaznaczWierzcholek(int32_t c, int32_t r, int32_t nr, double rze, double pik);
  // Readouts over the cross-section view (info_pp_n.h): x, y are its paint-box pixels.
  void InfoPrzekrojPP(int32_t x, int32_t y);
  void InfoSpadekPP(int32_t x, int32_t y);
  void OdswiezEkranPP();
  void RysujObrysKrawL(const TTypNawierzchni& typ, double odc, double rze);
  void RysujObrysKrawP(const TTypNawierzchni& typ, double odc, double rze);
  void RysujObrysNawL(const TTypNawierzchni& typ, double odc1, double rze1, double odc2,
                      double rze2);
  void RysujObrysNawP(const TTypNawierzchni& typ, double odc1, double rze1, double odc2,
                      double rze2);
};
extern TEkranN EkranN;

// Grey-blue of the level lines.
constexpr plat::TColor kNiebieskiSzaryN = 0x9696B4;

// Scale of the mass-haul chart's balance line: hmax_Bilans over the largest |running balance|,
// 1 when the balance stays 0.
double SkalaBilansuMas();

// A box on the sheet, in cm.
struct ZakresArkuszaN {
  double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};
// The box the earthwork charts take on the sheet when the redraw draws them (valid grade line,
// chart switched on): frames, titles, stations, bars, balance lines and their values. False
// when no chart is drawn. Zooming to the whole profile takes it in, since the charts stand at
// positions of their own, usually above the profile.
bool ZakresWykresowN(ZakresArkuszaN& z);

// Sheet y of the lowest figure of the band table as the drawing stacks it: the bottom of its
// rows, the kilometre and hectometre marks hanging under them and the rows of the additional
// profiles placed under the table.
double DolTabeliN();
// Sheet y of a print sheet's bottom edge: 0, or lower so that the band table with its marks
// stays 0.5 cm inside the sheet when "Pionowo" leaves too little room under the reference line.
double DolArkuszaN();

// Decimals of a kind of number (Dokladnosc while GlDokl is on).
int32_t DokladnoscN(int32_t wlasna);
// FloatToStrF fixed with the given precision and decimals.
std::string LiczbaN(double v, int32_t precyzja, int32_t d);

}  // namespace tarvo2
