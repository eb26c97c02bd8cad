// Pavement layers under the design segments of a cross-section: the layers of each catalogue
// pavement in their materials' colours, widened at free edges by the set-backs and slopes, the
// stepped edge zone, the outline and code label of the designed layer and the material legend.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/dxf_warstwy_stan.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

// Draws a pavement's layers downwards from the design surface and adds up their material
// quantities. A design segment's number is decoded into free-edge flags and a catalogue entry; the
// layers are then stacked by depth, and the strip between a free edge and an inset layer is filled
// with the catalogue's separate edge layers. The flags rysuj and sumuj choose between drawing
// through PPRysowanie and summing into OblPP, so both use the same geometry. Catalogue sizes are
// centimetres and section coordinates metres, hence the divisions by 100. The legend reads
// SumyMaterialow, which has to be filled beforehand.
constexpr plat::TColor kSzary = plat::RGB(128, 128, 128);

bool Poprawny(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// Turns an index outside the catalogue, such as the negative result of a failed search, into null,
// so callers test the pointer before use. The catalogue keeps ownership of the entry.
const DaneNawierzchni* Nawierzchnia(int32_t p) {
  if (p < 0 || p >= static_cast<int32_t>(KatalogNawierzchni.size())) return nullptr;
  return &KatalogNawierzchni[static_cast<size_t>(p)];
}

// Surface elevation of the design segment at offset u (the mean for a segment narrower than
// 1 mm).
struct Powierzchnia {
  double x1, y1, x2, y2;
  double operator()(double u) const {
    if (std::fabs(x2 - x1) < 0.001) return (y1 + y2) / 2.0;
    return Funkcje.Interpolacja(x1, y1, x2, y2, u);
  }
};

}  // namespace

// The free edges are packed into the number as an added 10000 (left), 20000 (right) or 30000
// (both). 20015 gives the right edge and catalogue number 15. The comparisons are strict, so 10000
// itself stays a plain number with no free edge, and the highest threshold has to be tested first.
void DekodujKrawedzieNawierzchni(int32_t numer, bool& lewa, bool& prawa, int32_t& katalog) {
  lewa = prawa = false;
  katalog = numer;
  if (numer > 30000) {
    lewa = prawa = true;
    katalog = numer - 30000;
  } else if (numer > 20000) {
    prawa = true;
    katalog = numer - 20000;
  } else if (numer > 10000) {
    lewa = true;
    katalog = numer - 10000;
  }
}

// Fills one side's strip over the depth range dUp to dLo, the range of a single pavement layer.
// The range is cut at the edge-layer boundaries, since one pavement layer may lie beside several
// edge layers. Depths and the width w are in centimetres, with w measured at dUp.
void TRysPrzekroje::WarstwySkrajne(char strona, bool rysuj, int32_t p, bool sumuj, double a,
                                   float dLo, float dUp, float w, float x1, float y1, float x2,
                                   float y2) {
  const DaneNawierzchni* n = Nawierzchnia(p);
  if (!n) return;
  dLo = std::min(dLo, n->hods);
  const int32_t ile = std::clamp(n->IloscWarstwOds, 0, 10);
  // Z[j] is the depth of the top of edge layer j and Z[j + 1] that of its bottom, so Z holds one
  // entry more than there are layers.
  std::vector<float> Z(1, 0.0f);
  for (int32_t j = 0; j < ile; ++j) Z.push_back(Z.back() + n->WarstwyOds[static_cast<size_t>(j)].Grubosc);
  int32_t jUp = -1, jLo = -1;
  for (int32_t j = 0; j < ile; ++j) {
    const float za = Z[static_cast<size_t>(j)], zb = Z[static_cast<size_t>(j + 1)];
    // The two tests are half-open in opposite directions, so a range that starts or ends on a
    // boundary does not pick up a neighbour of zero thickness. With layers of 10 and 20 cm, the
    // range 10 to 30 gives jUp = jLo = 1.
    if (jUp < 0 && za <= dUp && dUp < zb) jUp = j;
    if (jLo < 0 && za < dLo && dLo <= zb) jLo = j;
  }
  if (jUp < 0 || jLo < 0 || jLo < jUp) return;
  for (int32_t j = jUp; j <= jLo; ++j) {
    const WarstwaNawierzchni& m = n->WarstwyOds[static_cast<size_t>(j)];
    const double d1 = j == jUp ? dUp : Z[static_cast<size_t>(j)];
    const double d2 = j == jLo ? dLo : Z[static_cast<size_t>(j + 1)];
    // The strip narrows by a cm per cm of depth, just as the pavement layer beside it widens, so
    // the two meet without a gap. With w = 30, a = 1.5 and 10 cm of depth, the bottom width is 15.
    const double w1 = w - (d1 - dUp) * a;
    const double w2 = w - (d2 - dUp) * a;
    if (rysuj) {
      const plat::TColor k = naw::KolorMaterialu(m.Material);
      PPRysowanie.WarstwaSkrajna(m.Material, strona, x1, y1, x2, y2, w1, d1, w2, d2, k, k, true);
    }
    if (sumuj) OblPP.DodajPowierzchnieMat(m.Material, (d2 - d1) / 100.0, w2 / 100.0, w1 / 100.0);
  }
}

// Works from the top layer down: s is the depth reached so far, eL and eR the insets of the
// current layer's top from the segment ends. Assumes x1 is the left end and x2 the right one. An
// edge that is not free has no inset and a vertical side.
void TRysPrzekroje::RysujNawierzchnie(bool L, bool R, float x1, float y1, float x2, float y2,
                                      bool rysuj, bool sumuj, int32_t p) {
  const DaneNawierzchni* n = Nawierzchnia(p);
  if (!n) return;
  const Powierzchnia S{x1, y1, x2, y2};
  double eL = L ? n->onaw / 100.0 : 0.0;
  double eR = R ? n->onaw / 100.0 : 0.0;
  double s = 0.0;
  const int32_t ile = std::clamp(n->IloscWarstw, 0, 10);
  for (int32_t k = 0; k < ile; ++k) {
    const size_t kk = static_cast<size_t>(k);
    const std::string& mat = n->Warstwy[kk].Material;
    const double t = n->Warstwy[kk].Grubosc / 100.0;
    const double a = n->Skosy[kk].Wartosc;
    const double gl = x1 + eL, gp = x2 - eR;
    double dl = gl, dp = gp;
    // The slope moves only the bottom corner outwards. The next layer's top is placed from eL and
    // eR, which change by Odsadzki alone.
    if (std::fabs(a) > 0.001 && L) dl = gl - t * a;
    if (std::fabs(a) > 0.001 && R) dp = gp + t * a;
    if (R && std::fabs(eR) > 0.001)
      WarstwySkrajne('P', rysuj, p, sumuj, a, static_cast<float>((s + t) * 100),
                     static_cast<float>(s * 100), static_cast<float>(eR * 100), x1, y1, x2, y2);
    if (L && std::fabs(eL) > 0.001)
      WarstwySkrajne('L', rysuj, p, sumuj, a, static_cast<float>((s + t) * 100),
                     static_cast<float>(s * 100), static_cast<float>(eL * 100), x1, y1, x2, y2);
    if (rysuj) {
      // Corners run top left, top right, bottom right, bottom left. The surface elevation is taken
      // at each corner's own offset, so layers stay parallel to the surface and thickness is
      // measured vertically.
      PPRysowanie.Wielokat(mat,
                           {PunktPP{gl, S(gl) - s}, PunktPP{gp, S(gp) - s},
                            PunktPP{dp, S(dp) - s - t}, PunktPP{dl, S(dl) - s - t}},
                           kSzary, naw::KolorMaterialu(mat), true, 0.1);
    }
    if (sumuj) {
      OblPP.DodajPowierzchnieMat(mat, t, dp - dl, gp - gl);
      OblPP.DodajSzerokoscMat(mat, t, dp - dl, gp - gl);
    }
    s += t;
    // With onaw = 30 and a first set-back of 10, the first layer starts 0.30 m inside the edge and
    // the second 0.20 m.
    if (L) eL -= n->Odsadzki[kk] / 100.0;
    if (R) eR -= n->Odsadzki[kk] / 100.0;
  }
  if (!n->Schodkowanie) return;
  const int32_t ileOds = std::clamp(n->IloscWarstwOds, 0, 10);
  if (rysuj) {
    // Goes from the bottom of the edge zone upwards and marks the underside of the edge layers in
    // grey, because the strips themselves are outlined in their fill colour. With hods = 30 and
    // layers of 10 and 20 cm, the lines lie at depths 30 and 10.
    float z = n->hods;
    for (int32_t j = ileOds - 1; j >= 0; --j) {
      const double h = z / 100.0;
      const double wL = L ? naw::OdsuniecieNaGlebokosci(p, z) / 100.0 : 0.0;
      if (wL > 0.0)
        PPRysowanie.LiniaKolor(kSzary, OdcNaX(x1), RzednaNaY(y1 - h), OdcNaX(x1 + wL),
                               RzednaNaY(S(x1 + wL) - h), 0.1);
      const double wR = R ? naw::OdsuniecieNaGlebokosci(p, z) / 100.0 : 0.0;
      if (wR > 0.0)
        PPRysowanie.LiniaKolor(kSzary, OdcNaX(x2), RzednaNaY(y2 - h), OdcNaX(x2 - wR),
                               RzednaNaY(S(x2 - wR) - h), 0.1);
      z -= n->WarstwyOds[static_cast<size_t>(j)].Grubosc;
    }
  }
  if (sumuj) {
    float z = 0.0f;
    for (int32_t j = 0; j < ileOds; ++j) {
      const WarstwaNawierzchni& m = n->WarstwyOds[static_cast<size_t>(j)];
      const float u = naw::OdsuniecieNaGlebokosci(p, z) + 0.001f;
      const float v = naw::OdsuniecieNaGlebokosci(p, z + m.Grubosc) - 0.001f;
      const int32_t krawedzie = (L ? 1 : 0) + (R ? 1 : 0);
      // Widths are added here once per edge layer and free edge. WarstwySkrajne adds only areas,
      // as it may see the same edge layer in several pieces and would count its width repeatedly.
      for (int32_t e = 0; e < krawedzie; ++e)
        if ((u + v) / 2 / 100 > 0)
          OblPP.DodajSzerokoscMat(m.Material, m.Grubosc / 100.0, v / 100.0, u / 100.0);
      z += m.Grubosc;
    }
  }
}

void TRysPrzekroje::NawierzchniaOdcinka(const TTypNawierzchni& typ, float x1, float y1, float x2,
                                        float y2) {
  if (typ.Numer < 0) return;
  bool L = false, R = false;
  int32_t numer = 0;
  DekodujKrawedzieNawierzchni(typ.Numer, L, R, numer);
  const int32_t p = naw::ZnajdzNawierzchnie(numer, typ.Litera);
  // Passing sumuj as false keeps drawing from changing the sums in OblPP.
  if (p >= 0 && wlPP.rWarstwyNaw) RysujNawierzchnie(L, R, x1, y1, x2, y2, true, false, p);
}

void TRysPrzekroje::OpisNawierzchni(const std::string& kod, const std::string& drugi,
                                    plat::TColor kolor, float y, float x) {
  // The layer table must be filled before its prefix is read. This label's layer has no slot in
  // WarstwaPP, so name and colour are set directly and stay selected afterwards.
  UzupelnijWarstwyPP();
  WarstwaDXF = NazwyWarstwyDXF_PP.Prefiks + "rOpisNaw";
  KolorDXF = 250;
  const double h = wlPPWidok.kPP_h, w = wlPPWidok.kPP_w;
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x), RzednaNaY(y), OdcNaX(x), RzednaNaY(y + 0.5), 0.15);
  PPRysowanie.Tekst(kod, kolor, OdcNaX(x - w * 0.4 * static_cast<double>(txt::Length(kod))),
                    RzednaNaY(y + 0.75), h, w, 0.0, 0.15f);
  PPRysowanie.Tekst(drugi, kolor,
                    OdcNaX(x - w * 0.2 * static_cast<double>(txt::Length(drugi))),
                    RzednaNaY(y + 0.5), h / 2.0, w / 2.0, 0.0, 0.15f);
}

void TRysPrzekroje::ObrysWarstwyProj(const TTypNawierzchni& typ, float x1, float y1, float x2,
                                     float y2) {
  plat::TColor kolor = 0;
  int32_t warstwa = -1;
  bool obrys = true;
  switch (typ.Litera) {
    case 'B': kolor = kPP.kPBet; warstwa = wppBetonProj; break;
    case 'C': kolor = WidokPP.kPCho; warstwa = wppChodnikProj; break;
    case 'D': kolor = kPP.kPNaw; warstwa = wppAsfBetProj; break;
    case 'H': kolor = kPP.kPHum; warstwa = wppHumusProj; break;
    case 'K': kolor = kPP.kPKrw; warstwa = wppKrawProj; break;
    case 'N':
      kolor = kPP.kPNaw;
      warstwa = wppAsfBetProj;
      obrys = WidokPP.rSpodNawProj != 0;
      break;
    case 'O': kolor = kPP.kPObz; warstwa = wppObrzezeProj; break;
    case 'P': kolor = WidokPP.kPPob; warstwa = wppPoboczeProj; break;
    case 'S': kolor = kPP.kPSek; warstwa = wppSciekProj; break;
    default: return;
  }
  // Leaves before the label as well, so a segment of 9 mm or less, or an 'N' segment with its
  // underside switched off, gets neither outline nor code.
  if (wlPP.Normalna || !(std::fabs(x2 - x1) > 0.009f) || !obrys) return;
  const double t = typ.Wartosc;
  UstawWarstwePP(warstwa);
  // Three sides are drawn, left, bottom and right; the top along the surface stays open.
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x1), RzednaNaY(y1), OdcNaX(x1), RzednaNaY(y1 - t), 0.15);
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x1), RzednaNaY(y1 - t), OdcNaX(x2), RzednaNaY(y2 - t),
                         0.15);
  PPRysowanie.LiniaKolor(kolor, OdcNaX(x2), RzednaNaY(y2), OdcNaX(x2), RzednaNaY(y2 - t), 0.15);
  if (!wlPP.rKodyNaw) return;
  const float xs = (x1 + x2) / 2.0f, ys = (y1 + y2) / 2.0f;
  if (typ.Numer >= 0) {
    bool L = false, R = false;
    int32_t numer = 0;
    DekodujKrawedzieNawierzchni(typ.Numer, L, R, numer);
    const int32_t p = naw::ZnajdzNawierzchnie(numer, typ.Litera);
    if (p < 0) return;
    const DaneNawierzchni& n = KatalogNawierzchni[static_cast<size_t>(p)];
    OpisNawierzchni(std::string(1, n.Typ) + txt::IntToStr(n.Numer),
                    "h=" + txt::FormatFloat("####0.###", n.H) + "cm", kSzary, ys, xs);
  } else if (typ.Numer < -9) {
    OpisNawierzchni(std::string(1, typ.Litera) + txt::IntToStr(-(typ.Numer + 10)) + "?",
                    "Brak!", plat::clRed, ys, xs);
  }
}

void TRysPrzekroje::RysujNawierzchnieProj(int32_t nr) {
  if (!Poprawny(nr)) return;
  const ListaPktPrzekroju& l = TabelaPP[static_cast<size_t>(nr)].Proj;
  // Points are numbered from 1, and a segment takes its pavement from its starting point, so the
  // last point's type is not used.
  for (int32_t k = 1; k < l.Ilosc; ++k) {
    const PktPrzekroju& a = l.Pkt[static_cast<size_t>(k)];
    const PktPrzekroju& b = l.Pkt[static_cast<size_t>(k + 1)];
    NawierzchniaOdcinka(a.Typ, a.Odc, a.Rze, b.Odc, b.Rze);
  }
  if (!wlPP.rWarstwyNaw || !wlPP.rWarstwyWart) return;
  const bool arkusz = WidokPP.TrybArkuszaPP;
  for (size_t m = 0; m < Materialy.size(); ++m) {
    const DaneMaterialu& mat = Materialy[m];
    // Both start at zero for each material, so one that is not found in SumyMaterialow ends in a
    // continue and gets no legend row.
    double W = 0.0, A = 0.0;
    const bool zSum = mat.Kod == "HP" || !arkusz;
    if (zSum) {
      for (const SumaMaterialu& s : SumyMaterialow)
        if (s.Nazwa == mat.Nazwa) {
          W = s.Szerokosc;
          A = s.Pole;
        }
    } else {
      W = SzerokoscMaterialuPP(nr, mat.Nazwa);
      A = PoleMaterialuPP(nr, mat.Nazwa);
    }
    double wartosc = 0.0;
    std::string jedn;
    if (mat.Kod == "HP") {
      if (wlPP.HumusM2 && A > 0.0) {
        wartosc = W;
        jedn = "m";
      } else if (!wlPP.HumusM2 && W > 0.0) {
        wartosc = A;
        jedn = "m2";
      } else {
        continue;
      }
    } else if (A > 0.0) {
      wartosc = A;
      jedn = "m2";
    } else if (W > 0.0) {
      wartosc = W;
      jedn = "m";
    } else {
      continue;
    }
    const std::string liczba = mat.Nazwa + " " + txt::FormatFloat("####0.00", wartosc);
    PozycjaLegendy(nr, liczba + jedn, liczba + (jedn == "m2" ? "m2 " : jedn), plat::clBlack,
                   mat.Kolor);
  }
}

}  // namespace tarvo2
