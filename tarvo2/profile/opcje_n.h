// Display options of the profile sheet as data: named access to the fields of kGNiw (whose
// switches are kept in one byte array in record order), the dialog's number conversions and
// limits, and the variable reference-level grid taken into the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvo2/core/widok_niwelety_stan.h"

namespace tarvo2 {

// Switches of kGNiw, in record order (index into kGNiw.rPasy).
enum PasN : int32_t {
  pNiwD, pKrat, pZjaz, pSkrz, pBudn, pMost, pInne, pPrze, pLinie, pOpisy, pBloki, pZakresBlokow,
  pTabWierzcholka, pLukiPik, pLukiKoleczka, pHektoRzedne, pSchemPP, pPoziomy, pRoznicaNT,
  pdDowol, pPoziomyEkran, pArkusz, pArkuszUser, pRamka, pRzednePP, pTabRzePROJ, pTabRzeTERE,
  pTabElemGNiw, pTabElemTRAS, pNieedytowany29, pTabOdleg, pTabKiloHekto, pTabElemNiwD,
  pTabNiwD_POD
};
inline bool Pas(PasN p) { return kGNiw.rPasy[static_cast<size_t>(p)] != 0; }
inline void UstawPas(PasN p, bool v) { kGNiw.rPasy[static_cast<size_t>(p)] = v ? 1 : 0; }

// Named fields of kGNiw kept under other names in the record.
inline float& WspPoziomy() { return kGNiw.Wartosc2; }
inline float& WspPionowy() { return kGNiw.Wartosc3; }
inline float& DxTabela() { return kGNiw.Wartosc4; }
inline float& gRamkaGrubo() { return kGNiw.gDodatkowa1; }
inline float& gRamkaCienko() { return kGNiw.gDodatkowa2; }
inline float& hYPP() { return kGNiw.kGNiw_hYPP; }
inline bool PPAuto() { return kGNiw.Przelacznik1 != 0; }
inline bool PPZmienny() { return kGNiw.PPZmienny != 0; }
inline bool BezGrubosciEkran() { return kGNiw.Przelacznik2 != 0; }
inline int32_t& Dow1Nr() { return kGNiw.Indeks1; }
inline int32_t& Dow2Nr() { return kGNiw.Indeks2; }
inline int32_t& DowPik() { return kGNiw.Wartosc1; }
inline char& Dow1Rodzaj() { return kGNiw.RodzajTekstu1; }
inline char& Dow2Rodzaj() { return kGNiw.RodzajTekstu2; }
inline plat::TColor& kPrzek() { return kGNiw.KoloryDodatkowe[0]; }
inline plat::TColor& kKra() { return kGNiw.KoloryDodatkowe[1]; }
inline plat::TColor& kZja() { return kGNiw.KoloryDodatkowe[2]; }
inline plat::TColor& kSkr() { return kGNiw.KoloryDodatkowe[3]; }
inline plat::TColor& kBud() { return kGNiw.KoloryDodatkowe[4]; }
inline plat::TColor& kMos() { return kGNiw.KoloryDodatkowe[5]; }
inline plat::TColor& kIne() { return kGNiw.KoloryDodatkowe[6]; }
inline plat::TColor& kPrz() { return kGNiw.KoloryDodatkowe[7]; }
// Pen widths (mm) of the text groups of wlOpisyTab.
inline float& gOpisy() { return wlOpisyTab.Dodatkowe[0]; }
inline float& geOpisy() { return wlOpisyTab.Dodatkowe[1]; }
inline float& gzOpisy() { return wlOpisyTab.Dodatkowe[2]; }
inline float& gtOpisy() { return wlOpisyTab.Dodatkowe[3]; }
inline float& goOpisy() { return wlOpisyTab.Dodatkowe[4]; }

// ---- conversions of the dialog's texts ------------------------------------------------------
// S(d): the text as a number after replacing "." and "," by the decimal separator; d otherwise.
float TekstNaLiczbeS(const std::string& t, float d);
// M(d, m): S(d), raised to m.
float TekstNaLiczbeMin(const std::string& t, float d, float m);
// I(d) and IM(d, m).
int32_t TekstNaCalkowita(const std::string& t, int32_t d);
int32_t TekstNaCalkowitaMin(const std::string& t, int32_t d, int32_t m);
// Scale boxes: 100 / number, its magnitude kept within what the project file gives back
// (WspSkaliZTekstu); the fallback when not a number or 0.
float SkalaNaWsp(const std::string& t, float fallback);
// Scale factor shown as the scale denominator "######0".
std::string WspNaSkala(float wsp);
// The automatic reference level shown in L_PP: Trunc(RzednaMin - hYPP / WspPionowy).
double AutomatycznyPoziomPP(double rzednaMin, float hYPP, float wspPionowy);

// ---- variable reference-level grid ----------------------------------------------------------
// One grid row: station and level texts.
struct WierszTabeliPP {
  std::string Pik;
  std::string Rze;
};
// Replaces ListaZmiennyPP by the readable rows (both cells non-empty and numbers), sorted by
// station with a stable neighbour-swap sort; sets wlNiw.Zmieniona.
void PrzyjmijTabelePP(const std::vector<WierszTabeliPP>& wiersze);
// Grid rows (header excluded) filled from the table: row count, then texts "#########0.00".
struct SiatkaTabeliPP {
  int32_t LiczbaWierszy = 26;  // grid rows including the header row
  std::vector<WierszTabeliPP> Wiersze;  // rows 1.. (only the filled ones)
};
SiatkaTabeliPP PokazTabelePP();

// Text sizes of "Wartości domyślne".
void DomyslneOpisyTab();
// Colours and widths of "Kolory domyślne" (applied to the settings directly).
void DomyslneKoloryN();

}  // namespace tarvo2
