#include "pelago/surfaces/porty_nmt.h"

#include <cstdio>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/os_trasy.h"
#include "pelago/surfaces/proj.h"

namespace pelago {

namespace {

TPortyNMT Domyslne() {
  TPortyNMT p;
  p.Przerysuj = [] {};
  p.RysujTrojkatyPostep = [] {};
  p.PokazPostep = [](int32_t, int32_t) {};
  p.UstawDostepnosc = [] {};
  p.PokazRaport = [](const std::vector<std::string>& r) {
    for (const std::string& l : r) PortyZm().DodajOpis(l);
  };
  p.ZamknijGenerowanie = [] {};
  p.ListaPiki = [] {};
  p.PrzepiszPunktyProjektowe = [] {
    TWynikWpisu dom, wsp;
    dPROJ.PrzepiszPktDomDoNMT(dom);
    dPROJ.PrzepiszPktWspDoNMT(wsp);
    return std::vector<std::string>{dom.Komunikat, wsp.Komunikat};
  };
  p.Wprowadz = [](TZapytanieWartosci&) { return false; };
  p.OsTrasy = [] { return OsObliczonejTrasy(); };
  p.KolorRGBNaACI = [](int32_t kolor) {
    // The nearest of the seven basic DXF colours by squared distance.
    static const int32_t rgb[7][3] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                      {0, 0, 255},   {255, 0, 255}, {255, 255, 255}};
    const int32_t r = kolor & 0xFF, g = (kolor >> 8) & 0xFF, b = (kolor >> 16) & 0xFF;
    int32_t best = 7, dmin = -1;
    for (int32_t i = 0; i < 7; ++i) {
      const int32_t d = (r - rgb[i][0]) * (r - rgb[i][0]) + (g - rgb[i][1]) * (g - rgb[i][1]) +
                        (b - rgb[i][2]) * (b - rgb[i][2]);
      if (dmin < 0 || d < dmin) {
        dmin = d;
        best = i + 1;
      }
    }
    return best;
  };
  return p;
}

TPortyNMT& Porty() {
  static TPortyNMT p = Domyslne();
  return p;
}

}  // namespace

TPortyNMT& PortyNMT() { return Porty(); }
void ResetujPortyNMT() { Porty() = Domyslne(); }

void ZerowanieDanychNMT(char rodzaj, const std::string& zrodlo) {
  ZmienneProg.ZerowanieDanych(std::string(1, rodzaj), zrodlo);
}

std::string LiczbaNaTekstZwiezle(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }
std::string LiczbaNaTekst(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string LiczbaNaTekst4(double v) { return Funkcje.LiczbaNaTekst4(v); }
std::string WspolrzedneNaTekst(double x, double y) { return Funkcje.WspolrzedneNaTekst(x, y); }

}  // namespace pelago
