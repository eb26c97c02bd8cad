#include "pelago/surfaces/porty_nmt.h"

#include <cstdio>

#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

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
  p.PrzepiszPunktyProjektowe = [] { return std::vector<std::string>{}; };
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
