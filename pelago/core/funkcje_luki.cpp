/*
 * Lays a fillet arc through the shared tras::UlozLukStyczny and hands it back as a TLukStyczny
 * record. LukStyczny passes the settings from CechyLukuStycznego, receives the result in a local,
 * and only on success lets KopiujLukStyczny transfer it, so a failed call cannot leave a
 * half-written record.
 */
#include "pelago/core/funkcje_luki.h"

#include "common/alignment/luk_styczny.h"

namespace pelago {

TFunkcjeLUKI FunkcjeLUKI;

namespace {

TPunktXY Pkt(const geo::Punkt& p) { return TPunktXY{p.x, p.y}; }

}  // namespace

const tras::TCechyLukuStycznego& CechyLukuStycznego() {
  static const tras::TCechyLukuStycznego c{.Luk = CechyLukuTrasy(),
                                           .Pion2 = tras::OpisPion2::PrawyOdKonca,
                                           .Postac = tras::PostacKatow::PelnyObrot,
                                           .ZwrotZProstych = false};
  return c;
}

// R comes from the caller because it is stored as given, not read back from l. The turn flag
// becomes 1 for l.Prawy, else 0.
void KopiujLukStyczny(const tras::LukStyczny& l, double R, TLukStyczny& luk) {
  luk.Etykieta = l.Etykieta;
  luk.PunktPLK = Pkt(l.PLK);
  luk.PunktKLK = Pkt(l.KLK);
  luk.PunktSLK = Pkt(l.SLK);
  luk.Cwiartka = l.Przypadek.Cwiartka;
  luk.XS = l.Srodek.x;
  luk.YS = l.Srodek.y;
  luk.B = l.B;
  luk.T = l.T;
  luk.L = l.DlugoscLuku;
  luk.Gamma = l.Gamma;
  luk.R = R;
  luk.KatPoczatkowy = l.KatPoczatku;
  luk.KatKoncowy = l.KatKonca;
  luk.ZwrotPrawy = l.Prawy ? 1 : 0;
}

void TFunkcjeLUKI::LukStyczny(TLukStyczny& luk, double x1, double y1, double x2, double y2,
                              double x3, double y3, double R) const {
  tras::LukStyczny l;
  if (!tras::UlozLukStyczny(CechyLukuStycznego(), x1, y1, x2, y2, x3, y3, R, l)) return;  // record as it was
  KopiujLukStyczny(l, R, luk);
}

}  // namespace pelago
