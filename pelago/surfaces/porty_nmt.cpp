/*
 * Holds the one set of hooks through which the TIN code reaches the main window, and forwards
 * small shared helpers to the program objects. The set is filled with defaults on first use, and
 * callers may then replace single members. A reset puts all defaults back, so installed hooks must
 * be set again after it.
 */
#include "pelago/surfaces/porty_nmt.h"

#include <cstdio>

#include "common/dxf/aci.h"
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
    // The default only appends the lines; nothing shown before is cleared.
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
  // False counts as Cancel, so without a dialog the values stay as passed in.
  p.Wprowadz = [](TZapytanieWartosci&) { return false; };
  p.OsTrasy = [] { return OsObliczonejTrasy(); };
  // the colour index of the DXF writer's palette, as every other DXF colour of the program
  p.KolorRGBNaACI = [](int32_t kolor) { return dxf::KolorRGBNaACI(static_cast<plat::TColor>(kolor)); };
  return p;
}

TPortyNMT& Porty() {
  static TPortyNMT p = Domyslne();
  return p;
}

}  // namespace

TPortyNMT& PortyNMT() { return Porty(); }
// Assigns into the same object, so references taken from PortyNMT() stay valid.
void ResetujPortyNMT() { Porty() = Domyslne(); }

void ZerowanieDanychNMT(char rodzaj, const std::string& zrodlo) {
  ZmienneProg.ZerowanieDanych(std::string(1, rodzaj), zrodlo);
}

std::string LiczbaNaTekstZwiezle(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }
std::string LiczbaNaTekst(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string LiczbaNaTekst4(double v) { return Funkcje.LiczbaNaTekst4(v); }
std::string WspolrzedneNaTekst(double x, double y) { return Funkcje.WspolrzedneNaTekst(x, y); }

}  // namespace pelago
