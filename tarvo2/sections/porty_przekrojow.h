// What the cross-section computation needs of the route, the underlay map, the blocks, the
// cross-section view, the normal method and the windows, as replaceable hooks. The computation
// runs with the defaults (no route: edge offsets 3.0, no widening, cross-falls of 2 % falling
// outward; no map, no blocks; the layout only recomputes the extents; no windows); the program
// and the tests install their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/text/datetime.h"
#include "tarvo2/core/geometria_typy.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// A text window that receives lines: the report window, the computation log.
class UjscieTekstu {
 public:
  virtual ~UjscieTekstu() = default;
  virtual void Wyczysc() = 0;
  virtual void Dodaj(const std::string& linia) = 0;
  // The font of the report text (only the report window acts on it).
  virtual void UstawCzcionke(const std::string& nazwa, int32_t wysokosc) {
    (void)nazwa;
    (void)wysokosc;
  }
  // Shows the window modally (only the report window acts on it).
  virtual void Pokaz() {}
};

// The plain in-memory sink: the tests, the benchmark and the default windows.
class TekstWPamieci : public UjscieTekstu {
 public:
  void Wyczysc() override { Linie.clear(); }
  void Dodaj(const std::string& linia) override { Linie.push_back(linia); }
  void UstawCzcionke(const std::string& nazwa, int32_t wysokosc) override {
    Czcionka = nazwa;
    WysokoscCzcionki = wysokosc;
  }
  void Pokaz() override { ++Pokazany; }
  std::vector<std::string> Linie;
  std::string Czcionka;
  int32_t WysokoscCzcionki = 0;
  int32_t Pokazany = 0;
};

struct PortyPrzekrojow {
  // ---- route at a chainage (Single) ----
  std::function<float(float pik)> OdKrawL;       // left carriageway edge [m], positive
  std::function<float(float pik)> OdKrawP;
  std::function<float(float pik)> PoszerzenieL;  // widening [m]
  std::function<float(float pik)> PoszerzenieP;
  // Left and right cross-fall in percent, signed along the offset axis.
  std::function<void(float pik, float& lewy, float& prawy)> SpadekPoprzeczny;
  // Axis point and direction [rad] at a chainage.
  std::function<void(double pik, double& x, double& y)> PunktTrasyNaPik;
  std::function<double(double pik)> KierunekTrasyNaPik;
  // ---- profile levels at a chainage (defaults: the profile model's queries) ----
  std::function<void(WynikRzednej& w, double pik)> RzednaNiweletyGlownej;
  std::function<void(WynikRzednej& w, double pik)> RzednaTerenuNiwelety;
  std::function<void(int32_t i, WynikRzednej& w, double pik)> RzednaNiweletyNr;    // XYRO
  std::function<void(int32_t i, WynikRzednej& w, double pik)> RzednaNiweletyXYNr;  // XY
  // The first and the last chainage of the grade line.
  std::function<void(double& pierwszy, double& ostatni)> ZakresNiwelety;
  // ---- underlay map ----
  // The switch of the route settings that turns the map crossings on.
  std::function<bool()> PrzecieciaMapyWlaczone;
  // Number of all map lines, and the lines whose layer lets them count as crossings (map order).
  std::function<int32_t()> IloscLiniiPodkladu;
  std::function<std::vector<TOdcinek>()> LiniePrzeciec;
  // ---- blocks placed on sections ----
  // Sets the elevation of every block of the section (attachment "T" terrain, "P" design) from
  // the two queries given.
  std::function<void(int32_t nr, const std::function<double(float)>& teren,
                     const std::function<double(float)>& proj)>
      UstawRzedneBlokow;
  // Whether blocks exist and their extents on one section (min/max offset, min/max elevation).
  std::function<bool(int32_t nr, float& minOdc, float& maxOdc, float& minRze, float& maxRze)>
      ZakresBlokow;
  // ---- cross-section view ----
  // Draws one measured piece (kind: see RodzajKawalka in obl_pp.h) as a filled quadrilateral of
  // section coordinates in its display colour and on its DXF layer. Default: nothing.
  std::function<void(int32_t rodzaj, const TCzworokatXY& c)> RysujKawalek;
  // Sheet x of an offset of the section laid out last (level marks). Default: the offset.
  std::function<double(double odc)> OdcNaX;
  // Lays a section out for drawing; it must call TOblPP::ObliczZakresPrzekroju (the default
  // only does that).
  std::function<void(int32_t nr)> UstawUkladPrzekroju;
  // Ordinate table of one section.
  std::function<void(int32_t nr)> PrzygotujTabeleRzednych;
  // Redraw of the cross-section view.
  std::function<void()> PrzerysujPP;
  // ---- normal method and macro-levelling ----
  // Design, areas and sums of one section by the normal method.
  std::function<void(int32_t nr)> ObliczNormalna;
  // The design of one section by the normal method for the checks (element lists emptied,
  // macro-levelling and both sides run with drawing and summing off).
  std::function<void(int32_t nr)> ProjektNormalnej;
  // Extents of the normal method's elements; false when both element lists are empty.
  std::function<bool(double& maxOdc, double& maxRze, double& minOdc, double& minRze)>
      ZakresElementow;
  // Empties the element lists of the normal method.
  std::function<void()> WyczyscElementy;
  // ---- windows ----
  // The computation window's log (M_Komunikaty) and its modal showing.
  UjscieTekstu* KomunikatyObliczen = nullptr;
  std::function<void()> PokazOknoObliczen;
  // The report window (TOpis.Tekst).
  UjscieTekstu* Raport = nullptr;
  // Modal message box.
  std::function<void(const std::string&)> Komunikat;
  // The main window's caption (the project file path) and the current date and time.
  std::function<std::string()> TytulOknaGlownego;
  std::function<txt::TDateTime()> Teraz;
  // The switch of the main profile that enables the terrain comparison of the checks.
  std::function<bool()> PorownanieTerenuWlaczone;
};

PortyPrzekrojow& PortyPP();
void PrzywrocDomyslnePortyPP();
// The halves take the lane's edges, widenings and cross-falls from the computed route.
void PolaczSzerokosciTrasyPP();

// The sinks in force (the installed ones or the in-memory defaults).
UjscieTekstu& KomunikatyObliczenPP();
UjscieTekstu& RaportPP();

}  // namespace tarvo2
