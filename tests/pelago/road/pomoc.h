// Fixtures of the road tests: a clean model state and small triangle models.
#pragma once

#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago::testy {

inline void CzystyModel() {
  PrzywrocDomyslnePortyZm();
  ZmienneProg.DaneDomyslne();
  ResetujPortyNMT();
}

inline void DodajTrojkat(TZbiorNMT& z, const TPunktXYZ& a, const TPunktXYZ& b,
                         const TPunktXYZ& c, const TTypNawierzchni& typ) {
  TTrojkatNMT t;
  t.Punkt1 = z.DodajPunkt(TPunktNMT{a.X, a.Y, a.Z, 0, -1, {}});
  t.Punkt2 = z.DodajPunkt(TPunktNMT{b.X, b.Y, b.Z, 0, -1, {}});
  t.Punkt3 = z.DodajPunkt(TPunktNMT{c.X, c.Y, c.Z, 0, -1, {}});
  z.UstawRogi(t, {a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z});
  t.Typ = typ;
  z.DodajTrojkat(t);
}

inline void DodajLinie(TZbiorNMT& z, const TPunktXYZ& a, const TPunktXYZ& b) {
  TLiniaNMT l;
  z.UstawKonce(l, {a.X, a.Y, a.Z, b.X, b.Y, b.Z});
  z.DodajLinie(l);
}

}  // namespace pelago::testy

#include <string>

#include "pelago/core/niweleta_obl.h"
#include "pelago/core/trasa_obl.h"

namespace pelago::testy {

// A straight route eastward from (0, 0) to (200, 0), stations 0 .. 200.
inline void TrasaProsta() {
  TZalomDane a, b;
  a.X = 0; a.Y = 0;
  b.X = 200; b.Y = 0;
  ZalomyDane = {a, b};
  DaneUstawieniaTrasy.IloscZalomow = 2;
  DaneUstawieniaTrasy.PikPocz = 0.0f;
  OblTrasa.ObliczTrase();
}

// A level XYRO profile of that name over stations 0 .. koniec, made the design profile.
inline void NiweletaPozioma(const std::string& nazwa, double rz, double koniec = 200) {
  NiweletaXYRO n;
  n.Nazwa = nazwa;
  n.Punkty = {TWierzcholekXYRO{0, rz, 0, {}}, TWierzcholekXYRO{koniec, rz, 0, {}}};
  n.IloscPunktow = 2;
  NiweletyXYRO.Dodaj(n);
  WybierzNiweleteXYRO(nazwa);
  ObliczElementyXYRO();
  NiweletyXYRO[NrNiweletyXYRO] = NiweletaXYROBiezaca;
  wlGen.Tekst = nazwa;
}

// Existing ground level at rz over x -50 .. 250, y -60 .. 60: two triangles and their lines.
inline void TerenPlaski(double rz) {
  const TPunktXYZ a{-50, -60, rz}, b{250, -60, rz}, c{250, 60, rz}, d{-50, 60, rz};
  DodajTrojkat(TEREN, a, b, c, {0, ' ', -1});
  DodajTrojkat(TEREN, a, c, d, {0, ' ', -1});
  DodajLinie(TEREN, a, b);
  DodajLinie(TEREN, b, c);
  DodajLinie(TEREN, c, d);
  DodajLinie(TEREN, d, a);
  DodajLinie(TEREN, a, c);
}

}  // namespace pelago::testy
