// TOblPP: the cross-section computation. Values at an offset, the half-section and surface
// methods, the areas and volumes, the computation of one section and of all sections with their
// checks. One global instance, OblPP, without state of its own; it works on TabelaPP.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2 {

// The layer of a normal-method text: the surface type and its two edge marks.
struct TypNawierzchniKrawedzie {
  float Wartosc = 0.0f;
  char Litera = ' ';
  int32_t Numer = -1;
  uint8_t KrawedzWew = 0;  // mark of the edge towards the axis
  uint8_t KrawedzZew = 0;  // mark of the outer edge
};

// The driver's result.
struct WynikObliczenPP {
  uint8_t Ok = 0;
  std::string Komunikat;  // the last error text (at most 255 characters)
};

// A level mark of the ordinate table (milling and base-course rows).
struct RzednaWarstwy {
  float X = 0.0f;
  float Odc = 0.0f;
  float Rze = 0.0f;
  float XOpisu = 0.0f;
  float Roznica = 0.0f;
};

// One chain of the half-section method: point 0 is the start point.
struct PolowkaRobocza {
  std::array<PktPrzekroju, MaxPktPrzekroju> Pkt{};
  int32_t Ilosc = 0;
};

// Kinds of measured pieces handed to the drawing hook.
enum RodzajKawalka : int32_t {
  kKawalekWykop = 0,
  kKawalekNasyp = 1,
  kKawalekNasypDowoz = 2,
  kKawalekFrezowanie = 3,
  kKawalekWyrownawcza = 4,
  kKawalekPodbudowa = 5,
};

extern std::vector<RzednaWarstwy> RzedneFrezowania;
extern std::vector<RzednaWarstwy> RzednePodbudowy;
extern PolowkaRobocza PunktyPolowkiL;
extern PolowkaRobocza PunktyPolowkiP;
// The material names of the columns of SzerokosciMatPP and PolaMatPP (the material table at
// the time of the last full computation).
extern std::vector<std::string> NazwyMatPP;

// Width and area of a material (by name) in section nr from the last full computation; 0 when
// that section or material was not part of it.
float SzerokoscMaterialuPP(int32_t nr, std::string_view nazwa);
float PoleMaterialuPP(int32_t nr, std::string_view nazwa);

// Marks an edit that affects the sections: project changed, sections not computed with the
// reason, and (for nr >= 0) that section's Obliczony cleared; nr = -2 clears every section.
// The changed section's point lists and axis shift (every section's shift with -2) are brought
// to what the project file holds (PunktyJakWPliku, OdcOsiPliku), whatever the edit computed.
void OznaczZmianePrzekrojow(std::string_view opis, int32_t nr = -1);

class TOblPP {
 public:
  // ---- values at an offset ----
  void RzednaTerenuNaOdc(int32_t nr, WynikRzednej& w, float odc) const;
  void RzednaProjNaOdc(int32_t nr, WynikRzednej& w, float odc) const;
  void TypNawierzchniTerenuNaOdc(int32_t nr, TTypNawierzchni& t, float odc) const;
  void TypNawierzchniProjNaOdc(int32_t nr, TTypNawierzchni& t, float odc) const;
  int32_t SegmentTerenuNaOdc(int32_t nr, float odc) const;
  int32_t SegmentProjNaOdc(int32_t nr, float odc) const;
  float SpadekZTekstu(std::string_view tekst) const;
  // False when a number of the text does not convert (t then holds what was read so far).
  bool TekstNaTypNawierzchni(std::string_view tekst, char strona, TTypNawierzchni& t) const;
  bool TekstNaTypNawierzchniNormalna(std::string_view tekst, char strona,
                                     TypNawierzchniKrawedzie& t) const;

  // ---- half-section and surface methods ----
  void ObliczMetodaPolowkowa(int32_t nr);
  void ObliczPolowkeLewa(int32_t nr, float z0);
  void ObliczPolowkePrawa(int32_t nr, float z0);
  void ObliczMetodaPowierzchniowa(int32_t nr);

  // ---- areas and volumes ----
  void UstawRemontNaPik(float pik) const;
  void ObliczPowierzchnie(int32_t nr, uint8_t liczyc, uint8_t rysPodbudowe,
                          uint8_t rysWyrownawcza, uint8_t rysFrezowanie, uint8_t rysWykopNasyp);
  void PowierzchniePasa(uint8_t liczyc, const TTypNawierzchni& typTerenu, uint8_t rysPodbudowe,
                        uint8_t rysWyrownawcza, uint8_t rysFrezowanie, uint8_t rysWykopNasyp,
                        int32_t nr, const TTypNawierzchni& typProj, float x1, float x2,
                        float yd1, float yd2, float yt1, float yt2);
  TCzworokatXY WielokatWykopu(const TTypNawierzchni& tt, const TTypNawierzchni& tp, float x1,
                              float x2, float yd1, float yd2, float yt1, float yt2) const;
  TCzworokatXY WielokatNasypu(const TTypNawierzchni& tt, const TTypNawierzchni& tp, float x1,
                              float x2, float yd1, float yd2, float yt1, float yt2) const;
  TCzworokatXY WielokatFrezowania(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                  float x1, float x2, float yd1, float yd2, float yt1,
                                  float yt2);
  TCzworokatXY WielokatWyrownawczej(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                    float x1, float x2, float yd1, float yd2, float yt1,
                                    float yt2) const;
  TCzworokatXY WielokatPodbudowy(const TTypNawierzchni& tt, const TTypNawierzchni& tp,
                                 float x1, float x2, float yd1, float yd2, float yt1, float yt2);
  void DodajRzednaFrezowania(float odniesienie, float rze, float odc);
  void DodajRzednaPodbudowy(float odniesienie, float rze, float odc);
  void DodajPowierzchnieMat(std::string_view nazwa, double szer, double gr1, double gr2);
  void DodajSzerokoscMat(std::string_view nazwa, double nieuzywana, double szer1, double szer2);
  void SumyObjetosci();
  // The measuring half of the pavement-layer routine of the view: adds the width and area of
  // every layer (and of the set-off zone) of catalogue pavement p along the design segment to
  // SumyMaterialow. lewaWolna / prawaWolna: the layers widen by the set-off at that edge.
  void MierzNawierzchnie(bool lewaWolna, bool prawaWolna, int32_t p, float x1, float y1,
                         float x2, float y2);

  // ---- one section ----
  void ObliczPrzekroj(int32_t nr);
  void WyczyscPrzekroj(int32_t nr);
  // By the normal method the design extents are the section's own stored element extents
  // (the element lists hold whichever section was built last); a section without them has
  // its design built first.
  void ObliczZakresPrzekroju(int32_t nr);
  // Stores the extents of the element lists, just built for section nr, with that section.
  void ZapiszZakresElementow(int32_t nr);
  void ObliczHumusIstn(int32_t nr);
  void ObliczHumusProj(int32_t nr);
  void ObliczWarstwyTerenu(int32_t nr);
  void ObliczWarstwyProj(int32_t nr);
  void ObliczPrzecieciaMapy(int32_t nr);
  void DodajPrzeciecieL(int32_t nr, float odc);
  void DodajPrzeciecieP(int32_t nr, float odc);

  // ---- difference labels and the section dump ----
  // Rebuilds ListaRoznic (rys_pp_tabela.h) for section nr laid out for drawing.
  void OpisyRoznic(int32_t nr) const;
  // The extents and sheet sizes of every section into the report window, shown modally.
  void ZrzutPrzekrojow() const;
  void ZrzutPrzekroju(int32_t nr) const;

  // ---- all sections ----
  void ObliczPrzekroje(uint8_t pokaz, WynikObliczenPP& wynik);
  void ObliczWszystkie();
  void SprawdzPrzekroje();
  void ListaKomunikatow();
  void SprawdzRzedneTerenu(float tolerancja);
};

extern TOblPP OblPP;

}  // namespace tarvo2
