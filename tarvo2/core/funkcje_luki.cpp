/*
 * Lays a fillet arc between the legs P1-P2 and P2-P3 by passing them to the shared UlozLukStyczny.
 * Its result is copied field by field into a TLukZalomu. The feature set is built once, from the
 * route arc's settings in CechyLukuTrasy, so both kinds of arc share those options.
 */
#include "tarvo2/core/funkcje_luki.h"

#include "common/alignment/luk_styczny.h"
#include "tarvo2/core/klotka.h"

namespace tarvo2 {

TFunkcjeLUKI FunkcjeLUKI;

namespace {

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }

}  // namespace

const tras::TCechyLukuStycznego& CechyLukuStycznego() {
  static const tras::TCechyLukuStycznego c{.Luk = CechyLukuTrasy(),
                                           .Pion2 = tras::OpisPion2::KazdyOdKonca,
                                           .Postac = tras::PostacKatow::TabelaPrzypadkow,
                                           .ZwrotZProstych = true};
  return c;
}

void KopiujLukStyczny(const tras::LukStyczny& l, double R, TLukZalomu& wynik) {
  wynik.R = static_cast<float>(R);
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

void TFunkcjeLUKI::LukMiedzyProstymi(TLukZalomu& wynik, double x1, double y1, double x2,
                                     double y2, double x3, double y3, double R) const {
  wynik.Etykieta.clear();
  wynik.R = static_cast<float>(R);
  tras::LukStyczny l;
  // When no arc can be laid, the label stays empty and R is set, but the other fields keep what
  // the caller's record already held.
  if (!tras::UlozLukStyczny(CechyLukuStycznego(), x1, y1, x2, y2, x3, y3, R, l)) return;
  KopiujLukStyczny(l, R, wynik);
}

}  // namespace tarvo2
