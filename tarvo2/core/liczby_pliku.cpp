#include "tarvo2/core/liczby_pliku.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/text/fixed_decimals.h"
#include "common/text/numbers.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2 {

namespace {

// The decimals (1 to 4) of a plain fixed picture, "#...#0.0...0", or -1 for any other.
int MiejscaMaski(std::string_view maska) {
  const size_t kropka = maska.find('.');
  if (kropka == std::string_view::npos || kropka == 0 || maska[kropka - 1] != '0') return -1;
  for (size_t i = 0; i + 1 < kropka; ++i)
    if (maska[i] != '#') return -1;
  const size_t miejsca = maska.size() - kropka - 1;
  if (miejsca < 1 || miejsca > 4) return -1;
  for (size_t i = kropka + 1; i < maska.size(); ++i)
    if (maska[i] != '0') return -1;
  return static_cast<int>(miejsca);
}

}  // namespace

double WartoscMaskiPliku(std::string_view maska, double v) {
  if (!std::isfinite(v)) return v;
  // a whole number (the zeros and sentinels of most fields) is written and read back as itself
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return v;
  // Most values are decided by their scaled value alone, without building the text; those
  // within rounding error of a tie (and zeros, and the very large) take the writer's own way.
  if (const int miejsca = MiejscaMaski(maska); miejsca > 0) {
    char tekst[32];
    if (const size_t n = txt::FormatFixedDecimalsFast(v, miejsca, tekst)) {
      double w = 0.0;
      if (txt::ParseSimpleDecimal(tekst, tekst + n, w) == tekst + n) return w;
    }
  }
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

int MiejscaLiczbPliku() {
  static std::string format;
  static int miejsca = -1;
  if (format != FormatRzednych) {
    format = FormatRzednych;
    miejsca = MiejscaMaski(format);
  }
  return miejsca;
}

double LiczbaTekstuPliku(std::string_view tekst, int miejsca) {
  const char* const p = tekst.data();
  const char* const e = p + tekst.size();
  double v = 0.0;
  if (!tekst.empty() && txt::ParseSimpleDecimal(p, e, v) == e) {
    const char* const sep = std::find_if(p, e, [](char c) { return c == '.' || c == ','; });
    const int poPrzecinku = sep == e ? 0 : static_cast<int>(e - sep - 1);
    return miejsca > 0 && poPrzecinku <= miejsca ? v : LiczbaPliku(v);
  }
  return LiczbaPliku(txt::StrToFloatDef(tekst, 0.0));
}

namespace {

// The numbers of a vertex record that the file holds in the project's number format.
struct LiczbyZalomu {
  double WspY = 0.0, WspX = 0.0;
  std::array<float, 12> Pola{};
  bool operator==(const LiczbyZalomu&) const = default;
};

std::array<float*, 12> PolaZalomu(TZalomDane& z) {
  return {&z.A1,           &z.A2,          &z.R,      &z.PoszerzenieL,
          &z.PoszerzenieP, &z.SpadekLuk,   &z.SpadekNajazdL, &z.SpadekNajazdP,
          &z.Rampa1,       &z.SpadekZjazdL, &z.SpadekZjazdP,  &z.Rampa2};
}

LiczbyZalomu Liczby(TZalomDane& z) {
  LiczbyZalomu l{z.WspY, z.WspX, {}};
  const auto p = PolaZalomu(z);
  for (size_t i = 0; i < p.size(); ++i) l.Pola[i] = *p[i];
  return l;
}

// The vertices last brought to the file's values, and the format they were brought to: a
// vertex that still holds them is not converted again, so a route computed again after an edit
// converts only what the edit changed.
std::vector<LiczbyZalomu> g_zalomyPliku;
std::string g_formatZalomow;

}  // namespace

void TrasaJakWPliku() {
  auto nf = [](float& v) { v = LiczbaPlikuF(v); };
  auto f2 = [](float& v) { v = WartoscMaskiPlikuF(kMaskaDwochMiejscPliku, v); };
  if (g_formatZalomow != FormatRzednych) {
    g_zalomyPliku.clear();
    g_formatZalomow = FormatRzednych;
  }
  g_zalomyPliku.resize(ZalomyDane.size());
  for (size_t k = 0; k < ZalomyDane.size(); ++k) {
    TZalomDane& z = ZalomyDane[k];
    if (Liczby(z) == g_zalomyPliku[k]) continue;
    z.WspY = LiczbaPliku(z.WspY);
    z.WspX = LiczbaPliku(z.WspX);
    for (float* v : PolaZalomu(z)) nf(*v);
    g_zalomyPliku[k] = Liczby(z);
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
