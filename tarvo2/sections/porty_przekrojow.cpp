/*
 * Keeps one shared set of replaceable functions through which section code reaches route data,
 * grade lines, drawing and messages. It starts with defaults that work without a route or a view;
 * callers may replace single entries through PortyPP, and PolaczSzerokosciTrasyPP switches the
 * width and crossfall entries to OblRAM. The two text outputs fall back to separate in-memory
 * buffers while no target is set.
 */
#include "tarvo2/sections/porty_przekrojow.h"

#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/elementy_pp.h"
#include "tarvo2/sections/makro_normalna.h"

namespace tarvo2 {

namespace {

PortyPrzekrojow Domyslne() {
  PortyPrzekrojow p;
  p.OdKrawL = [](float) { return 3.0f; };
  p.OdKrawP = [](float) { return 3.0f; };
  p.PoszerzenieL = [](float) { return 0.0f; };
  p.PoszerzenieP = [](float) { return 0.0f; };
  p.SpadekPoprzeczny = [](float, float& l, float& r) {
    l = 2.0f;
    r = -2.0f;
  };
  // The default route is a straight line along the x axis: pik 125 gives the point (125, 0), which
  // agrees with the direction 0 below.
  p.PunktTrasyNaPik = [](double pik, double& x, double& y) {
    x = pik;
    y = 0.0;
  };
  p.KierunekTrasyNaPik = [](double) { return 0.0; };
  p.RzednaNiweletyGlownej = [](WynikRzednej& w, double pik) { tarvo2::RzednaNiweletyGlownej(w, pik); };
  p.RzednaTerenuNiwelety = [](WynikRzednej& w, double pik) { tarvo2::RzednaTerenuNiwelety(w, pik); };
  p.RzednaNiweletyNr = [](int32_t i, WynikRzednej& w, double pik) {
    tarvo2::RzednaNiweletyNr(i, w, pik);
  };
  p.RzednaNiweletyXYNr = [](int32_t i, WynikRzednej& w, double pik) {
    tarvo2::RzednaNiweletyXYNr(i, w, pik);
  };
  // wlNiw is read at each call, so the range follows later changes of the grade line.
  p.ZakresNiwelety = [](double& a, double& b) {
    a = wlNiw.PikPoczatkowy;
    b = wlNiw.PikKoncowy;
  };
  p.PrzecieciaMapyWlaczone = [] { return false; };
  p.IloscLiniiPodkladu = [] { return 0; };
  p.LiniePrzeciec = [] { return std::vector<TOdcinek>{}; };
  p.UstawRzedneBlokow = [](int32_t, const std::function<double(float)>&,
                           const std::function<double(float)>&) {};
  // False comes back with the four references unwritten, so a caller must test the result before
  // using them.
  p.ZakresBlokow = [](int32_t, float&, float&, float&, float&) { return false; };
  p.RysujKawalek = [](int32_t, const TCzworokatXY&) {};
  p.OdcNaX = [](double odc) { return odc; };
  p.UstawUkladPrzekroju = [](int32_t nr) { OblPP.ObliczZakresPrzekroju(nr); };
  // Without a view the table lists stay empty; the design points of the normal method are made.
  p.PrzygotujTabeleRzednych = [](int32_t nr) {
    if (wlPP.Normalna) makro::ProjektZElementow(nr);
  };
  p.PrzerysujPP = [] {};
  p.ObliczNormalna = [](int32_t nr) { makro::ObliczNormalnaPodstawowa(nr); };
  p.ProjektNormalnej = [](int32_t nr) { makro::ProjektNormalnejPodstawowy(nr); };
  p.ZakresElementow = [](double& a, double& b, double& c, double& d) {
    return makro::ZakresElementowOpisu(a, b, c, d);
  };
  p.WyczyscElementy = [] { WyczyscElementyOpis(); };
  p.PokazOknoObliczen = [] {};
  p.Komunikat = [](const std::string&) {};
  p.TytulOknaGlownego = [] { return std::string(); };
  p.Teraz = [] { return txt::Now(); };
  p.PorownanieTerenuWlaczone = [] { return false; };
  return p;
}

// Built on first use, so static objects elsewhere can call it during their own initialisation.
PortyPrzekrojow& Instancja() {
  static PortyPrzekrojow p = Domyslne();
  return p;
}

TekstWPamieci& DomyslneKomunikaty() {
  static TekstWPamieci t;
  return t;
}

TekstWPamieci& DomyslnyRaport() {
  static TekstWPamieci t;
  return t;
}

}  // namespace

PortyPrzekrojow& PortyPP() { return Instancja(); }

// Assigns into the same object, so references from PortyPP stay valid, but replaced entries, the
// OblRAM connection and any text targets set are lost. Text already in the default buffers stays.
void PrzywrocDomyslnePortyPP() { Instancja() = Domyslne(); }

// Only five entries change; the route's point and direction keep what they had. Call it again
// after PrzywrocDomyslnePortyPP if the route's widths are still wanted.
void PolaczSzerokosciTrasyPP() {
  PortyPrzekrojow& p = Instancja();
  p.OdKrawL = [](float pik) { return OblRAM.OdKrawLNaPik(pik); };
  p.OdKrawP = [](float pik) { return OblRAM.OdKrawPNaPik(pik); };
  p.PoszerzenieL = [](float pik) { return OblRAM.PoszerzenieLNaPik(pik); };
  p.PoszerzenieP = [](float pik) { return OblRAM.PoszerzeniePNaPik(pik); };
  p.SpadekPoprzeczny = [](float pik, float& lewy, float& prawy) {
    const TSpadkiWiersz w = OblRAM.SpadekPoprzeczny(pik);
    lewy = w.SpadekL;
    prawy = w.SpadekP;
  };
}

// The pointer is looked up at each call and not owned here: its target must live as long as it is
// set.
UjscieTekstu& KomunikatyObliczenPP() {
  UjscieTekstu* u = Instancja().KomunikatyObliczen;
  return u ? *u : DomyslneKomunikaty();
}

UjscieTekstu& RaportPP() {
  UjscieTekstu* u = Instancja().Raport;
  return u ? *u : DomyslnyRaport();
}

}  // namespace tarvo2
