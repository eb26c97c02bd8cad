// The rules of the drawing options dialog ("Opcje rysunkowe") without the window: what its
// controls show, how their texts become settings (bad text: the default; below a minimum: the
// minimum; nothing reported), the default colours and the contour level lists.
#pragma once

#include <string>
#include <vector>

#include "common/platform/color.h"

namespace pelago {

// One surface group of page "Tereny" (ISTN. for TEREN, PROJ. for the design surface).
struct TOpcjePowierzchni {
  bool rRzedne = false, rNumery = false, rOpisy = false, rLinie = false, rTrojkaty = false,
       rGranice = false, TrueType = false, rWar = false;
  plat::TColor kPunktu = 0, kNrPunktu = 0, kOpisPunktu = 0, kLinie = 0, kLinieUser = 0, kGranica = 0;
  std::string roz, WrZMin, WrZMax, WrKrok, WrTyp;
};

// Page "Trasa": the swatches and switches of the plan colours.
struct TOpcjeTrasy {
  plat::TColor Podklad = 0, Styczne = 0, Proste = 0, Luki = 0, Klotoidy = 0, WspZalomow = 0,
               WspLukow = 0, OpisyLukow = 0, Pikietaze = 0, Hektometraz = 0, SchematPP = 0,
               RzedneTEREN = 0, RzednePROJ = 0;
  bool rWspZalomow = false, rWspLukow = false, rOpisyLukow = false, rPikietaze = false,
       rHektometraz = false, rSchematPP = false, rKrawedzie = false, rSpadkiRampy = false,
       rOdnosnikiRamp = false, rRzedneTEREN = false, rRzednePROJ = false, rTerenNiwelety = false,
       NiwEliminacja = false;
  std::string hdop, lmax;  // the texts of the two elimination labels
};

// The cross-section preview group.
struct TOpcjePodgladu {
  bool PoprzeczkiZA = true, PoprzeczkiPRZED = true;
  std::string PPZa = "2", PPPrzed = "1", PoprzeczWspOdl = "5";
};

// Page "Przekroje": the cross-section sheet's texts, scales and colours.
struct TOpcjePrzekrojow {
  std::string Font_hw, Font_ww, hw, Font_ho, Font_wo, SkalaX, SkalaY;
  plat::TColor kPROJ = 0, kISTN = 0, kPomoc = 0;
};

struct TOpcjeRysunku {
  TOpcjePowierzchni T, P;
  TOpcjeTrasy Trasa;
  TOpcjePodgladu Podglad;
  TOpcjePrzekrojow Przekroje;
  bool rBaza = false;
};

// Page "Dxf".
struct TOpcjeDxf {
  bool NazwaAuto = true, dirAuto = true;
  std::string DirDxf, NazP, NazT;
  bool NpT = true, NpP = true;
};

// The settings as the controls show them (the preview group is left as it is: it keeps what it
// showed last).
void PokazOpcje(TOpcjeRysunku& k);
// The controls into the settings.
// The texts `k` into the settings; with `pokazane` (the texts as the form was shown) a text left
// as shown keeps its setting exactly.
void PrzepiszOpcje(const TOpcjeRysunku& k, const TOpcjeRysunku* pokazane = nullptr);
void PokazOpcjeDxf(TOpcjeDxf& k);
void ZapiszOpcjeDxf(const TOpcjeDxf& k);
// The surface colours of both surfaces set to their defaults (the surface swatches are not
// touched); the route swatches get their defaults.
void KoloryDomyslne(TOpcjeTrasy& trasa);
// The controls' defaults of "Ustawienia domyślne" (switches, label heights, preview), then
// KoloryDomyslne.
void UstawieniaDomyslne(TOpcjeRysunku& k);
// The contour levels offered between the lowest and the highest level of a surface with the
// step: empty when there are 80 steps or more between the first and the last.
std::vector<std::string> ListaPoziomowWarstwic(double zmin, double zmax, double krok);
// "+" (times 1.05) or "-" (divided by 1.05) of a text size list of page "Przekroje", shown
// "#######0.00"; bad text: the default.
std::string RozmiarPrzekroju(const std::string& tekst, double domyslny, bool wiekszy);
// The label height after "+" (divided by 0.9) or "-" (times 0.9), as the list shows it.
std::string RozmiarOpisow(const std::string& tekst, double biezacy, bool wiekszy);

}  // namespace pelago
