#include "tarvo2/core/liczby_pliku.h"

#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

double WartoscMaskiPliku(std::string_view maska, double v) {
  if (!std::isfinite(v)) return v;
  double w = 0.0;
  if (!txt::TryStrToFloat(txt::FormatFloat(maska, v), w)) return v;
  return w;
}

float WartoscMaskiPlikuF(std::string_view maska, float v) {
  if (!std::isfinite(v)) return v;
  return static_cast<float>(WartoscMaskiPliku(maska, static_cast<double>(v)));
}

std::string TekstLiczbyPliku(double v) { return txt::FormatFloat(FormatRzednych, v); }

double LiczbaPliku(double v) { return WartoscMaskiPliku(FormatRzednych, v); }

float LiczbaPlikuF(float v) { return WartoscMaskiPlikuF(FormatRzednych, v); }

void TrasaJakWPliku() {
  auto nf = [](float& v) { v = LiczbaPlikuF(v); };
  auto f2 = [](float& v) { v = WartoscMaskiPlikuF(kMaskaDwochMiejscPliku, v); };
  for (TZalomDane& z : ZalomyDane) {
    z.WspY = LiczbaPliku(z.WspY);
    z.WspX = LiczbaPliku(z.WspX);
    for (float* v : {&z.A1, &z.A2, &z.R, &z.PoszerzenieL, &z.PoszerzenieP, &z.SpadekLuk,
                     &z.SpadekNajazdL, &z.SpadekNajazdP, &z.Rampa1, &z.SpadekZjazdL,
                     &z.SpadekZjazdP, &z.Rampa2})
      nf(*v);
  }
  TUstawieniaTrasy& u = DaneUstawieniaTrasy;
  for (float* v : {&u.PikPoczatkowy, &u.aL, &u.aP, &u.SpL, &u.SpP, &u.SpDomysl,
                   &u.PoszerzenieLDomyslne, &u.PoszerzeniePDomyslne, &u.OdsunP, &u.RLp, &u.RPp,
                   &u.OdsunK, &u.RLk, &u.RPk})
    f2(*v);
  for (auto* lista : {&KrawLT, &KrawPT})
    for (TOdKrawWpis& k : *lista) {
      nf(k.Pik);
      f2(k.Odleglosc);
      f2(k.Promien);
    }
  for (TSpadkiWiersz& s : SpadT) {
    nf(s.Pik);
    for (float* v : {&s.SpadekL, &s.SpadekP, &s.Lmax, &s.Lmin, &s.L, &s.LZadana}) f2(*v);
  }
  for (TParametryProjWiersz& r : TabPdk) {
    nf(r.Pik);
    nf(r.Vp);
    r.DeltaP = WartoscMaskiPlikuF(kMaskaDeltaPPliku, r.DeltaP);
    for (float* v : {&r.ParamK, &r.Hmin, &r.Hmax}) *v = WartoscMaskiPlikuF(kMaskaJednegoMiejscaPliku, *v);
    f2(r.ParamB);
    f2(r.ParamI);
  }
}

}  // namespace tarvo2
