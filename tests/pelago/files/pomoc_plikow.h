// Fixtures of the model-file tests: a clean model with a fixed save clock, a model holding every
// kind of data the file carries, and the file's lines.
#pragma once

#include <string>
#include <vector>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago::testy {

inline void CzystyModel() {
  PrzywrocDomyslnePortyZm();
  pliki::PrzywrocDomyslnePorty();
  OknoGlowne() = TOknoGlowne{};
  ResetujPortyNMT();
  // what the new-model reset leaves as the last model had it
  DaneUstawieniaTrasy = TDaneUstawieniaTrasy{};
  SrodekWidokuX = SrodekWidokuY = 0.0;
  SkalaWidoku = 25.0;
  wlT = wlP = DaneUstawieniaWyswietlaniaNMT{};
  wlpro = TWlPro{};
  kT = TKoloryTrasy{};
  rT = TRysowanieTrasy{};
  ZmienneProg.NowyModel();
  pliki::ZegarZapisu() = [] { return txt::EncodeDate(2026, 12, 12) + txt::EncodeTime(10, 20, 30, 0); };
}

inline std::vector<std::string> LinieModelu() {
  pliki::PisarzLinii w;
  pliki::ZapiszModel(w);
  return w.Linie();
}

inline std::string TekstModelu() {
  pliki::PisarzLinii w;
  pliki::ZapiszModel(w);
  return w.Tekst();
}

// A point of a set with its level.
inline TPunktNMT P(double x, double y, double z, const char* opis = "") {
  TPunktNMT p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Opis = opis;
  return p;
}

// One triangle of three points with its three edges, as the TIN holds it.
inline void Trojkat(TZbiorNMT& z, TPunktNMT a, TPunktNMT b, TPunktNMT c, const char* typ = "") {
  const int32_t p0 = z.DodajPunkt(a), p1 = z.DodajPunkt(b), p2 = z.DodajPunkt(c);
  const int32_t ps[3] = {p0, p1, p2};
  int32_t ls[3];
  for (int k = 0; k < 3; ++k) {
    TLiniaNMT l;
    l.PunktA = ps[k];
    l.PunktB = ps[(k + 1) % 3];
    z.KonceZPunktow(l);
    l.Uzytkownika = k == 0;
    l.StronaUjemna = 1;
    l.Wartosc = 0.5f;
    ls[k] = z.DodajLinie(l);
  }
  TTrojkatNMT t;
  t.Linia1 = ls[1]; t.Linia2 = ls[2]; t.Linia3 = ls[0];
  t.Punkt1 = p0; t.Punkt2 = p1; t.Punkt3 = p2;
  z.RogiZPunktow(t);
  if (*typ) {
    t.Typ = {0.25f, typ[0], -1};
  }
  t.Kolor = 0x00FF00;
  z.DodajTrojkat(t);
}

// Every kind of data the model file carries, in model coordinates with the offset (ox, oy).
void PelnyModel(double ox = 0.0, double oy = 0.0);

}  // namespace pelago::testy
