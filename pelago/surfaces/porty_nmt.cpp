#include "pelago/surfaces/porty_nmt.h"

#include <cstdio>

#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

TPortyNMT Domyslne() {
  TPortyNMT p;
  p.KomunikatLog = [](const std::string&) {};
  p.Przerysuj = [] {};
  p.RysujTrojkatyPostep = [] {};
  p.PokazPostep = [](int32_t, int32_t) {};
  p.AnulujOperacje = [] {};
  p.UstawDostepnosc = [] {};
  p.PokazRaport = [](const std::vector<std::string>&) {};
  p.ZamknijGenerowanie = [] {};
  p.PrzepiszPunktyProjektowe = [] { return std::vector<std::string>{}; };
  return p;
}

TPortyNMT& Porty() {
  static TPortyNMT p = Domyslne();
  return p;
}

std::string Stala2(double v) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 2);
}

int32_t KolorZTabeli(const DaneUstawieniaWyswietlaniaNMT& w, char litera) {
  static const char kLitery[] = "HNGBOECK";
  for (int i = 0; i < 8; ++i) {
    if (kLitery[i] == litera) return static_cast<int32_t>(w.KoloryTypow[static_cast<size_t>(i)]);
  }
  return 9868950;
}

}  // namespace

TPortyNMT& PortyNMT() { return Porty(); }
void ResetujPortyNMT() { Porty() = Domyslne(); }

// Kept beside the TIN code until the model-state operations carry it.
void ZerowanieDanychNMT(char rodzaj, const std::string& zrodlo) {
  wlpro.ObliczoneTroj2Z = 0;
  wlpro.ObliczonaLiniaNiw = 0;
  wlpro.ObliczonePPTeren = 0;
  wlpro.ObliczonePPProj = 0;
  wlpro.ZapisacDoPliku = 1;
  WarstwiceAktualne = 0;
  Troj2Z.Oproznij();
  PortyNMT().AnulujOperacje();
  if (rodzaj == 'P' && wlpro.genTRASAPOL) {
    WspP.Oproznij();
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    wlpro.genTRASAPOL = 0;
  }
  PortyNMT().KomunikatLog(std::string(" Zerowanie danych typ : ") + rodzaj +
                          "    źrodlo : " + zrodlo);
}

std::string LiczbaNaTekstZwiezle(double v) { return txt::FormatFloat("############0.##", v); }
std::string LiczbaNaTekst(double v) { return txt::FormatFloat("############0.00", v); }
std::string LiczbaNaTekst4(double v) { return txt::FormatFloat("############0.00##", v); }

std::string WspolrzedneNaTekst(double x, double y) {
  return "Y(E)=" + Stala2(x + DaneUstawieniaTrasy.PrzesX2) + "; X(N)=" +
         Stala2(y + DaneUstawieniaTrasy.PrzesY2);
}

TTypNawierzchni TekstNaTypNawierzchni(const std::string& tekst) {
  TTypNawierzchni t{0.0f, ' ', -1};
  static const char kLitery[] = "HNGDBCSKOPE";
  for (const char* l = kLitery; *l; ++l) {
    const auto pos = tekst.find(*l);
    if (pos == std::string::npos) continue;
    t.Litera = *l;
    double v = 0.0;
    if (txt::TryStrToFloat(txt::NormalizeSeparators(tekst.substr(0, pos)), v)) {
      t.Wartosc = static_cast<float>(v);
    }
    break;
  }
  return t;
}

int32_t KolorTypuNawierzchniTEREN(const TTypNawierzchni& t) { return KolorZTabeli(wlT, t.Litera); }
int32_t KolorTypuNawierzchni(const TTypNawierzchni& t) { return KolorZTabeli(wlP, t.Litera); }

}  // namespace pelago
