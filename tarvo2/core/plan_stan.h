// Program state of the plan view settings: plan colours, switches and label sizes (kTrasa), the
// profile objects drawn on the plan (wlTGNiw), the contour plan of the route (wlWAR) and the
// raster scans (wlSkan, Skany). Fields are named after the controls of the plan options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/platform/color.h"

namespace tarvo2 {

struct KoloryTrasa {
  plat::TColor kTlo = plat::RGB(220, 220, 220);
  plat::TColor kStyczne = plat::RGB(255, 255, 0);
  plat::TColor kProste = plat::RGB(0, 0, 255);
  plat::TColor kLuki = plat::RGB(0, 0, 255);
  plat::TColor kKlotki = plat::RGB(255, 0, 0);
  plat::TColor kWspZalam = plat::RGB(0, 128, 0);
  plat::TColor kWspLuki = 0;
  plat::TColor kOpisyLuki = plat::RGB(50, 50, 50);
  plat::TColor kPik = plat::RGB(255, 0, 0);
  plat::TColor kMetraz = 0;
  plat::TColor kGrRobot = plat::RGB(100, 100, 100);
  plat::TColor kKraw = plat::RGB(0, 0, 128);
  plat::TColor kSchemPP = 0;
  plat::TColor kSpRampy = plat::RGB(100, 100, 100);
  plat::TColor kPikRampy = 0;
  plat::TColor kSkarpy = plat::RGB(80, 80, 80);
  plat::TColor kRzePPTer = 0;
  plat::TColor kRzePProj = 0;
  plat::TColor kOpisNiwPlan = plat::RGB(0, 0, 128);
  plat::TColor kRzeNiw = plat::RGB(0, 0, 128);
  plat::TColor kOpisNiw = 0;
  plat::TColor kPodklad = plat::RGB(128, 128, 128);
  bool rWspZalom = true;
  bool rWspLuki = true;
  bool rOpisyLuki = true;
  bool rPik = true;
  bool rMetraz = true;
  bool PodgladSkarp = false;
  bool rPodklad = false;
  bool rWarstwiceTrasy = true;
  bool rSiatka = true;
  bool rGrRobot = false;
  bool rKraw = false;
  bool rSchemPP = false;
  bool rSpRampy = false;
  bool rPikRampy = false;
  bool rNieuzywany = true;  // no control; not read by the plan view
  bool rSkarpy = false;
  bool rRzePPTer = false;
  bool rRzePProj = false;
  bool rRzeNiw = false;
  bool rOpisNiw = false;
  bool rNMT = false;
  float h_wsp = 0.4f, w_wsp = 0.3f;
  float h_wspL = 0.4f, w_wspL = 0.3f;
  float h_Pik = 0.45f, w_Pik = 0.4f;
  float h1_Pik = 0.4f, w1_Pik = 0.3f;
  float h_klo = 0.5f, w_klo = 0.4f;
  float h_luk = 0.5f, w_luk = 0.4f;
  float h_PPt = 0.3f, w_PPt = 0.2f;
  float h_PPp = 0.3f, w_PPp = 0.2f;
  float h_Niw = 0.3f, w_Niw = 0.2f;
  float OdsPik = 10.0f;
  float krokSiatka = 50.0f;
  float OdsPikKlotka = 2.0f;
  float LOdnosnikPik = 20.0f;
  bool rOdnosnikPik = true;
  bool rTab_rd = false;
  bool rTab_Wsp = true;
  bool rTab_BTL = true;
  bool rTab_Sp = true;
  float wspr_hk = 1.0f;
  bool rPoczOpracowania = false;
  bool rKoncOpracowania = false;
  bool PoczOpraUSER = false;
  bool KoncOpraUSER = false;
  std::string PoczOpraTEXT = "POCZĄTEK OPRACOWANIA";  // up to 100 characters
  std::string koncOpraTEXT = "KONIEC OPRACOWANIA";    // up to 100 characters
  float PikPoczOpra = -1000000.0f;
  float PikKoncOpra = 1000000.0f;
  bool wspZalomProstopadle = false;
  bool WspLukiProstopadle = false;
  bool wspZalomOPIS = true;
  bool metraz1000 = true;
  bool metraz100 = true;
  bool metraz10 = false;
  bool metrazOpisProstopadle = false;
  bool rPikZnacznik = false;
  float metrazlOdnosnik10 = 10.0f;
  float metrazlOdnosnik100 = 20.0f;
  std::string PlikPodkladu;
  bool wspZalomKM = false;
  bool wspOpisZTabeli = true;
  int32_t wspNrOd = 1;
  std::string wspOznUSER;  // up to 10 characters
  bool rRampPrz = false;

  bool operator==(const KoloryTrasa&) const = default;
};
extern KoloryTrasa kTrasa;

// Profile objects of the main profile drawn on the plan (driveways, junctions, gratings).
struct WlasnosciTGNiw {
  bool rZjaz = false;
  bool rZjazPik = false;
  bool rZjazRze = false;
  bool rZjazPrzed = false;
  bool rZjazOpis = true;
  bool rKrat = false;
  bool rKratPik = false;
  bool rKratRze = false;
  bool rKratPrzed = false;
  bool rKratOpis = true;
  std::string ZjazPrzed = "ZJAZD";  // up to 100 characters
  std::string KratPrzed = "KRAT";   // up to 100 characters
  float Zjaz_dsl_L = 10.0f;
  float Zjaz_dsl_szer = 6.0f;
  float Zjaz_Od = 0.0f;
  float Zjaz_Do = 0.0f;
  plat::TColor kZjaz = plat::RGB(0, 0, 128);
  plat::TColor kKrat = plat::RGB(0, 128, 0);
  plat::TColor kZjazOpis = plat::RGB(255, 255, 0);
  plat::TColor kKratOpis = plat::RGB(255, 255, 0);

  bool operator==(const WlasnosciTGNiw&) const = default;
};
extern WlasnosciTGNiw wlTGNiw;

// Contour plan from the route definition (saved under "wlWAR2000v1").
struct WlasnosciWAR {
  bool rTroWAR = true;
  bool rWAR = true;
  float dPikLuki = 5.0f;
  float dPikProste = 50.0f;
  float hmin = 0.0f;
  float hmax = 0.0f;
  float dh = 0.02f;
  float dPikStart = 0.0f;
  float dPikKoniec = 0.0f;
  plat::TColor WARKolor = plat::RGB(255, 0, 0);
  int32_t WARKolorDXF = 0;  // recomputed on every apply of the options
  bool KolorLegenda = true;
  bool AutoAktualizacja = false;

  bool operator==(const WlasnosciWAR&) const = default;
};
extern WlasnosciWAR wlWAR;

// The current raster scan and the scan switches.
struct WlasnosciSkanTrasa {
  std::string Plik;
  bool Wczytany = false;
  double x1 = 0.0;
  double y2 = 0.0;
  double x2 = 0.0;
  double y1 = 0.0;
  double xb = 0.0;
  double yb = 0.0;
  bool Pokaz = false;
  bool rPktWstaw = false;
  bool rRamki = false;
  int32_t NrSkanu = -1;

  bool operator==(const WlasnosciSkanTrasa&) const = default;
};
extern WlasnosciSkanTrasa wlSkan;

// One scan of the list.
struct WlasnosciSkany {
  std::string Plik;
  double x1 = 0.0, y2 = 0.0, x2 = 0.0, y1 = 0.0, xb = 0.0, yb = 0.0;

  bool operator==(const WlasnosciSkany&) const = default;
};
extern std::vector<WlasnosciSkany> Skany;

// Size of the scan bitmap held by the main window (the reset sets 0 x 0; the plan view sizes
// its bitmap by these).
extern int32_t SzerokoscBitmapySkanu;
extern int32_t WysokoscBitmapySkanu;

}  // namespace tarvo2
