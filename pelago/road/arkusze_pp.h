// The cross-section sheets: the sheet view's state and transforms (sheet centimetres, section
// metres, screen pixels), the primitives that draw on the drawing area's bitmap and, during the
// export, into the DXF file (sheet k stacked (k + 1) * (ArkuszH + 2.0) lower), the drawing of
// one section with its table of levels and distances, the spreading of the table labels, the
// sheet redraw and fit, the export, and the placement of the sections on the sheets.
//
// The view's centre and scale are the model's WidokX0, WidokY0 and WidokSkala (sheet cm per 1000
// pixels), which the main window's zoom and pan change in the sheet view. The bitmap and the
// stroke font are the main window's drawing targets (Ekran()).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"

namespace pelago {

extern float ArkuszB, ArkuszH;         // sheet size (cm)
extern int32_t ArkuszBiezacy;          // sheet shown (or being exported)
extern int32_t ArkuszOstatni;          // last sheet used by the layout (-1: none)
extern double EkranSrodekX, EkranSrodekY;
extern float SkalaTekstu;              // pixels per sheet cm / 100
extern uint8_t EksportDXFPrzekrojow;   // 1 while the export writes the DXF file
extern float OdstepArkuszyDXF;         // gap between stacked sheets in the DXF file (cm)

void UstawArkuszA4();

int32_t ArkuszNaEkranX(double x);
int32_t ArkuszNaEkranY(double y);
double EkranNaXArkusz(int32_t kolumna);
double EkranNaYArkusz(int32_t wiersz);
double OdcNaXArkusz(double odl);
double RzednaNaYArkusz(double rz);

void LiniaArkusz(plat::TColor kolor, double x1, double y1, double x2, double y2);
void ProstokatArkusz(plat::TColor wypelnienie, plat::TColor pioro, double x1, double y1,
                     double x2, double y2, bool wypelniony);
void TekstArkusz(const std::string& tekst, plat::TColor kolor, double x, double y, double wys,
                 double szer, double kat);

// The colour of a layer band by its surface-type letter.
plat::TColor KolorWarstwyPrzekroju(char litera);

void RysujPrzekroj(int32_t i);
void RozsunOpisyPrzekroju(int32_t i, double h);
void RysujArkuszPrzekroje();
void UstawWidokPrzekroje();
// Every sheet into one DXF file. False with the writer's reason.
bool EksportPrzekrojeDXF(const std::string& sciezka, std::string& komunikat);
// "Arkusz 1" .. "Arkusz n" for the sheets of the layout.
std::vector<std::string> ListaArkuszyPrzekrojow();

// ---- placement on the sheets -----------------------------------------------------------------
enum class TrybRozmieszczenia { JedenPrzekroj, DwaPrzekroje, MaxKolumna, Max2Kolumny, Max };

struct TUkladArkuszy {
  TrybRozmieszczenia Tryb = TrybRozmieszczenia::Max;
  float MargGora = 0, MargDol = 0, MargLewy = 0, MargPrawy = 0;
  float OdstepDx = 0.5f, OdstepDy = 0.5f;
};

// The texts of the dialog's number fields in the order top, bottom, left, right margin, dx, dy,
// sheet height, sheet width: each given the decimal separator and, when it is not a number,
// reset to its default ("0"; "28" for the height, "21" for the width). The layout gets the
// absolute values of the first six.
struct TPolaUkladu {
  std::string Gora = "0", Dol = "0", Lewy = "0", Prawy = "0", Dx = "0,5", Dy = "0,5";
  std::string H = "28", B = "60";
};
TUkladArkuszy CzytajMarginesy(TPolaUkladu& p);

// Sheet numbers and origins of the framed sections (ObliczRamkePrzekroju) by the mode on a sheet
// of the current ArkuszB x ArkuszH; sets ArkuszOstatni, spreads the labels (0.22), sheet 0 shown.
void RozmiescPrzekroje(const TUkladArkuszy& u);

}  // namespace pelago
