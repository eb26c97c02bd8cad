#include "tarvo2/core/funkcje_luki.h"

#include "common/alignment/luk_styczny.h"
#include "tarvo2/core/klotka.h"

namespace tarvo2 {

TFunkcjeLUKI FunkcjeLUKI;

namespace {

// Tarvo2's fillet: an arc along the second axis at its end is described from its end in the
// opposite convention, the angles are each case's own form of its table, and the deflection is
// the angle between the straights.
tras::TCechyLukuStycznego Cechy() {
  return tras::TCechyLukuStycznego{.Luk = CechyLukuTrasy(),
                                   .Pion2 = tras::OpisPion2::KazdyOdKonca,
                                   .Postac = tras::PostacKatow::TabelaPrzypadkow,
                                   .ZwrotZProstych = true};
}

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }

}  // namespace

void TFunkcjeLUKI::LukMiedzyProstymi(TLukZalomu& wynik, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double R) const {
  wynik.Etykieta.clear();
  wynik.R = static_cast<float>(R);
  tras::LukStyczny l;
  if (!tras::UlozLukStyczny(Cechy(), x1, y1, x2, y2, x3, y3, R, l)) return;  // only R written
  wynik.Etykieta = l.Etykieta;
  wynik.Kwadrant = l.Przypadek.Cwiartka;
  wynik.ZakretWPrawo = l.Prawy ? 1 : 0;
  wynik.Srodek = Pkt(l.Srodek);
  wynik.PunktPLK = Pkt(l.PLK);
  wynik.PunktKLK = Pkt(l.KLK);
  wynik.PunktSLK = Pkt(l.SLK);
  wynik.T = l.T;
  wynik.B = l.B;
  wynik.KatZwrotu = l.Gamma;
  wynik.KatPoczatku = l.KatPoczatku;
  wynik.KatKonca = l.KatKonca;
  wynik.DlugoscLuku = l.DlugoscLuku;
}

}  // namespace tarvo2
