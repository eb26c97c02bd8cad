/*
 * Forwards drawing calls to one shared DXF file object, adding the current layer and colour from
 * the globals WarstwaDXF and KolorDXF. These are read at the moment of the call, so they have to
 * be set before the primitive they apply to. DXFNaglowek opens the file; DXFKoniec or DXFPorzuc
 * ends the work on it.
 */
#include "tarvo2/dxf/dxf_writer.h"

namespace tarvo2 {

DxfPlik PlikWyjsciaDXF;
std::string WarstwaDXF;
int32_t KolorDXF = 0;

bool DXFNaglowek(const std::string& nazwaPliku) { return PlikWyjsciaDXF.Otworz(nazwaPliku); }

bool DXFKoniec() { return PlikWyjsciaDXF.Zamknij(); }

void DXFPorzuc() { PlikWyjsciaDXF.Porzuc(); }

const std::string& DXFBlad() { return PlikWyjsciaDXF.Blad(); }

void DXFLinia(double x1, double y1, double x2, double y2) {
  PlikWyjsciaDXF.Linia(WarstwaDXF, KolorDXF, x1, y1, x2, y2);
}

void DXFTekst(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
              double wysokosc) {
  PlikWyjsciaDXF.Tekst(WarstwaDXF, KolorDXF, tekst, x, y, kat, wspSzerokosci, wysokosc);
}

void DXFLuk(double xs, double ys, double r, double katPocz, double katKon) {
  PlikWyjsciaDXF.Luk(WarstwaDXF, KolorDXF, xs, ys, r, katPocz, katKon);
}

void DXFOkrag(double xs, double ys, double r) {
  PlikWyjsciaDXF.Okrag(WarstwaDXF, KolorDXF, xs, ys, r);
}

// Passes the layer but not KolorDXF, unlike the other primitives.
void DXFPolilinia3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3) {
  PlikWyjsciaDXF.Polilinia3D(WarstwaDXF, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}

}  // namespace tarvo2
