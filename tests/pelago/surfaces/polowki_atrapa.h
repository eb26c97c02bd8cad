// A stand-in for the half-section editor's band layer, for the design-surface tests: each row
// is a plain band (width from OdlPocz to OdlKon, slope from SpadPocz to SpadKon, both
// interpolated along the assignment); a row whose distance kind is 'T' instead appends a slope
// strip at the running edge, the slope width (wlGen.Krok6) outwards, falling by width x |slope|.
#pragma once

#include <cmath>

#include "pelago/core/zmienne.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_polowek.h"

namespace pelago::testy {

inline TPunktXYZ NaLinii(const TLiniaPrzekroju& l, double odl, double z) {
  return {l.X1 + (l.X2 - l.X1) * odl / 10.0, l.Y1 + (l.Y2 - l.Y1) * odl / 10.0, z};
}

inline void AtrapaPolowek() {
  PortyPolowek().NalozPolowke = [](const TLiniaPrzekroju& a, const TLiniaPrzekroju& b, char,
                                   const DefinicjaPolowki& d, float od, float do_, double za, double zb,
                                   double pikB, double pikA) {
    int32_t n = 0;
    double oa = 0, ob = 0;
    auto interp = [&](float v1, float v2, double pik) {
      return do_ > od ? v1 + (v2 - v1) * (pik - od) / (do_ - od) : v1;
    };
    for (int32_t w = 0; w < d.IloscWierszy; ++w) {
      const SegmentPolowki& s = d.Wiersze[static_cast<size_t>(w)];
      const double sa = interp(s.SpadPocz.Wartosc, s.SpadKon.Wartosc, pikA);
      const double sb = interp(s.SpadPocz.Wartosc, s.SpadKon.Wartosc, pikB);
      if (s.OdlPocz.Rodzaj == 'T') {
        TPasSkarpy p;
        const double szer = wlGen.Krok6;
        p.P = {NaLinii(a, oa, za), NaLinii(a, oa + szer, 0), NaLinii(b, ob, zb), NaLinii(b, ob + szer, 0)};
        p.Spadek1 = static_cast<float>(szer * std::fabs(sa));
        p.Spadek2 = static_cast<float>(szer * std::fabs(sb));
        p.Warstwa = s.Warstwa;
        PasySkarp.Dodaj(p);
        continue;
      }
      const double wa = interp(s.OdlPocz.Wartosc, s.OdlKon.Wartosc, pikA);
      const double wb = interp(s.OdlPocz.Wartosc, s.OdlKon.Wartosc, pikB);
      const TPunktXYZ pa = NaLinii(a, oa, za), ka = NaLinii(a, oa + wa, za + wa * sa);
      const TPunktXYZ pb = NaLinii(b, ob, zb), kb = NaLinii(b, ob + wb, zb + wb * sb);
      const std::string typ = TypNawierzchniNaTekst(s.Warstwa);
      n += OblNMT.DodajTrojkatNMT(pa, ka, kb, 0, typ);
      n += OblNMT.DodajTrojkatNMT(pa, pb, kb, 0, typ);
      oa += wa;
      ob += wb;
      za = ka.Z;
      zb = kb.Z;
    }
    return n;
  };
}

// A definition of plain rows (width, slope) and optionally a slope row of the given slope.
inline DefinicjaPolowki Polowka(const std::string& nazwa, std::initializer_list<std::pair<float, float>> wiersze,
                                float skarpa = 0) {
  DefinicjaPolowki d;
  d.Nazwa = nazwa;
  for (const auto& [w, s] : wiersze) {
    SegmentPolowki& r = d.Wiersze[static_cast<size_t>(d.IloscWierszy++)];
    r.OdlPocz = r.OdlKon = {w, ' '};
    r.SpadPocz = r.SpadKon = {s, ' '};
    r.Warstwa = {0.0f, 'N', -1};
  }
  if (skarpa != 0) {
    SegmentPolowki& r = d.Wiersze[static_cast<size_t>(d.IloscWierszy++)];
    r.OdlPocz = r.OdlKon = {0, 'T'};
    r.SpadPocz = r.SpadKon = {skarpa, ' '};
  }
  return d;
}

}  // namespace pelago::testy
