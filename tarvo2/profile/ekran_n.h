// Profile sheet outputs and drawing primitives. The sheet is composed in centimetres of paper
// (y up); every figure goes through the primitives below, which send it at once to each output
// that is switched on: the screen bitmap's canvas, the printer canvas and the DXF file.
// Transforms: station/level -> sheet (PikNaX, RzednaNaY), sheet -> screen pixels (EkranX/Y,
// truncated, rows down) and sheet -> printer pixels (DrukarkaX/Y, rows down from the page top).
#pragma once

#include <cstdint>
#include <string>

#include "common/fonts/stroke_font.h"
#include "common/platform/canvas.h"
#include "common/platform/color.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"

namespace tarvo2 {

// Canvases and font of the sheet outputs. The main window sets `Ekran` to the canvas of the
// profile bitmap and `Litery` to the stroke font; printing sets `Drukarka` while it draws.
struct TWyjsciaN {
  plat::Canvas* Ekran = nullptr;
  plat::Canvas* Drukarka = nullptr;
  const fonts::TabelaLiter* Litery = nullptr;
};
TWyjsciaN& WyjsciaN();

// Output switches (kept in StanWidokuN).
inline bool WyjscieEkran() { return StanWidokuN.WyjscieEkran != 0; }
inline bool WyjscieDrukarka() { return StanWidokuN.WyjscieDrukarka != 0; }
inline bool WyjscieDXF() { return StanWidokuN.WyjscieDXF != 0; }

// ---- transforms -----------------------------------------------------------------------------
double PikNaX(double pik);
double RzednaNaY(double rze);
int32_t EkranX(double x);
int32_t EkranY(double y);
double EkranNaX(int32_t kolumna);
double EkranNaY(int32_t wiersz);
double EkranNaYZmiennyPP(int32_t wiersz, int32_t kolumna);
double EkranNaPik(int32_t kolumna);
double EkranNaRzedna(int32_t wiersz, int32_t kolumna);
int32_t DrukarkaX(float x);
int32_t DrukarkaY(float y);
int32_t GruboscPioraEkran(float grubosc);
int32_t GruboscPioraDrukarka(float grubosc);

// Index of the last ListaZmiennyPP entry whose X <= x, -1 when none.
int32_t IndeksZmiennyPP(float x);
// Shift at sheet x (0 unless PPZmienny is on and an entry applies).
double PrzesuniecieZmiennyPP(double x);
// Derived fields of ListaZmiennyPP after PoziomPP: Przesuniecie and X.
void PrzeliczZmiennyPP();
// Reference level of the recompute: PPAuto -> Trunc(RzednaMin - hYPP / WspPionowy), else
// PPRecznie; then the table's derived fields.
void PrzeliczPoziomPP();

// Sets the DXF layer (prefix + name of slot `nazwa`) and colour index (slot `kolor`, -1: keep).
void UstawWarstweN(int32_t nazwa, int32_t kolor);
// Layer-name slots of NazwyWarstwyDXF, in record order.
enum WarstwaN : int32_t {
  wRamkaGrubo, wRamkaCienko, wTEREN, wNIWELETA, wPomoc, wTabela, wTabelaH, wTabliczki, wStyczne,
  wPoziomy, wKratki, wZjazdy, wSkrzyzowania, wBudynki, wMosty, wInne, wPrzepusty, wOpis,
  wOpisLuki, wSchematPP, wwTabela, wwNasyp, wwNasypDowoz, wwWykop, wwBilans, wwSchematPP,
  wwWyrownawcza, wwFrezwania, wLinie, wOpisy, wBloki
};
// Colour slots of NazwyWarstwyDXF, in record order.
enum KolorWarstwyN : int32_t {
  kRamkaGrubo, kRamkaCienko, kTEREN, kNIWELETA, kPomoc, kPoziomy, kTabela, kTabelaH,
  kTabliczki, kStyczne, kKratki, kZjazdy, kSkrzyzowania, kBudynki, kMosty, kInne, kPrzepusty,
  kOpis, kOpisLuki, kRzedneWyroznione, kSchematPP
};
// Colour slot of the route elements ("OsProste") in NazwyWarstwyDXF_TT.
constexpr size_t kSlotTrasyTT = 2;
// Default layer names and prefix "NN_" when the table is still empty.
void UzupelnijWarstwyN();
// Colour slots from the display colours (and the additional profiles' colour indexes).
void UstawKoloryDXF();

// ---- primitives (sheet cm; widths in mm) ----------------------------------------------------
void LiniaN(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc);
void LiniaZmiennyPP(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc);
void Linia1ZmiennyPP(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc);
void ProstokatN(plat::TColor pioro, plat::TColor pedzel, double x1, double y1, double x2, double y2,
                bool wypelniony, float grubosc);
void KlamraN(plat::TColor kolor, double x1, double y1, double x2, double y2, float grubosc);
void CzworokatN(plat::TColor pioro, plat::TColor pedzel, double x1, double y1, double x2, double y2,
                double x3, double y3, double x4, double y4, bool wypelniony, float grubosc);
void ZnacznikZmiennyPP(plat::TColor kolor, double x, double y, double rozmiar, float grubosc);
void OkragN(plat::TColor kolor, int32_t segmenty, double cx, double cy, double r, float a1,
            float a2, float grubosc);
void LukBlokuN(plat::TColor kolor, double x, double y, double r, float sx, float sy, float a1,
               float a2, float grubosc);
void TekstN(const std::string& tekst, plat::TColor kolor, double x, double y, double h, double w,
            double kat, float grubosc);
void TekstZmiennyPP(const std::string& tekst, plat::TColor kolor, double x, double y, double h,
                    double w, double kat, float grubosc);
float SzerokoscTekstuN(const std::string& tekst, float rozmiar);
// Screen-only texts in the screen font.
void TekstTloN(int32_t kolumna, int32_t wiersz, const std::string& tekst);
void TekstWyroznionyN(int32_t kolumna, int32_t wiersz, const std::string& tekst);
void RamkaInfo(int32_t kolumna, int32_t wiersz, const std::string& s1, const std::string& s2,
               const std::string& s3, const std::string& s4);

}  // namespace tarvo2
