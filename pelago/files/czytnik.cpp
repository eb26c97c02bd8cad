#include "pelago/files/czytnik.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/road/polowki_tekst.h"

namespace pelago::pliki {

bool CzytnikNMT::LiniaSekcji(const std::string& l) {
  static const char* const kNazwy[] = {"TRASA_2020", "TRASA_2000", "TRASA_2000_TabPdk", "UstawT_VID2000",
                                       "NNiw_2000",  "DNiw_2000",  "GNiw_2000",         "GTer_2000",
                                       "PPALL_2000"};
  if (l.size() <= 30 || l.compare(0, 30, std::string(30, '_')) != 0) return false;
  for (const char* n : kNazwy)
    if (l.compare(30, std::string::npos, n) == 0) return true;
  return false;
}

namespace {

bool LiniaDaty(const std::string& s) {
  txt::TDateTime d = 0.0;
  return s.size() >= 10 && txt::TryStrToDate(s.substr(0, 10), d);
}

// A row of a half-section: its distance cell as the writer gives one (a number, "odlTG" or a
// kind letter alone; the reader takes any text with a T or R), then a slope cell.
bool WierszPolowki(const std::string& a, const std::string& b) {
  double v = 0.0;
  if (!(a.size() == 1 || a == "odlTG" || LiczbaKomorki(a, v))) return false;
  try {
    TekstNaSpadek(b);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

bool PoczatekRekordu::operator()(const std::string& a, const std::string& b) const {
  using C = files::CzytnikLinii;
  switch (R) {
    case Liczba: return C::JestLiczba(a);
    case Punkt: return C::JestPunkt(a);
    case TekstIPunkt: return C::JestPunkt(b);
    case TekstILiczba: return C::JestLiczba(b);
    case TekstIKolor: return C::JestKolor(b);
    case TekstIData: return LiniaDaty(b);
    case KluczN: return C::JestKlucz(a, "N");
    case KluczD: return C::JestKlucz(a, "D");
    case WierszPolowki: return pliki::WierszPolowki(a, b);
  }
  return false;
}

double CzytnikNMT::LiczbaDomyslna(double domyslna, double min) {
  double v = domyslna;
  if (!Pole(Czytaj(), v)) v = domyslna;
  return std::max(v, min);
}

int32_t CzytnikNMT::CalkowitaDomyslna(int32_t domyslna, int32_t min) {
  int32_t v = domyslna;
  if (!PoleCalkowite(Czytaj(), v)) v = domyslna;
  return std::max(v, min);
}

int32_t CzytnikNMT::LicznikDomyslny(int32_t max, std::string_view czego, int32_t liniNaWpis) {
  // a line that is no number counts nothing; a negative count is a damaged one
  int32_t n = 0;
  if (!PoleCalkowite(Czytaj(), n)) n = 0;
  return SprawdzLicznik(n, max, czego, liniNaWpis, "linii pliku");
}

int32_t CzytnikNMT::KolorPliku() { return Kolor(); }

TRzednaWpis CzytnikNMT::Rzedna() {
  std::string zle;
  const TRzednaWpis r = TekstNaCalkowitaIDwieLiczby(Czytaj(), &zle);
  if (!zle.empty()) BladPola(zle);
  return r;
}

TPunktXYZ CzytnikNMT::Punkt3D(TPunktXYZ p) {
  PktOpisRRealSpr r;
  r.Pik = p.X;
  r.Rze = p.Y;
  PktOpisR(r);
  return {r.Pik, r.Rze, r.R};
}

TPunktXYZ CzytnikNMT::Calkowite(int ile) {
  const std::string& s = Czytaj();
  // what the parse does not reach stays NaN here (it never gives one)
  PktOpisRRealSpr p;
  p.Pik = p.Rze = std::nan("");
  files::TekstNaPktOpisR(s, p);
  if (!p.ZlePole.empty()) BladPola(p.ZlePole);
  // the third number: the parse takes an empty or missing one as 0
  const size_t d1 = s.find(';'), d2 = d1 == std::string::npos ? d1 : s.find(';', d1 + 1);
  const bool trzecia = d2 != std::string::npos && d2 + 1 < s.size() && s[d2 + 1] != ';';
  const bool jest[3] = {!std::isnan(p.Pik), !std::isnan(p.Rze), p.Ok && trzecia};
  for (int k = 0; k < ile && k < 3; ++k)
    if (!jest[k]) Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą.");
  const TPunktXYZ w{std::isnan(p.Pik) ? 0.0 : p.Pik, std::isnan(p.Rze) ? 0.0 : p.Rze, p.R};
  if (!(std::fabs(w.X) <= MaksWartosc && std::fabs(w.Y) <= MaksWartosc && std::fabs(w.Z) <= MaksWartosc))
    Blad("\"" + txt::Excerpt(s) + "\": liczba poza zakresem (plik uszkodzony).");
  return w;
}

void CzytnikNMT::PktOpisR(PktOpisRRealSpr& p) {
  files::TekstNaPktOpisR(Czytaj(), p);
  if (!p.ZlePole.empty()) BladPola(p.ZlePole);
  if (!(std::fabs(p.Pik) <= MaksWartosc && std::fabs(p.Rze) <= MaksWartosc && std::fabs(p.R) <= MaksWartosc))
    Blad("\"" + txt::Excerpt(Biezaca()) + "\": liczba poza zakresem (plik uszkodzony).");
}

}  // namespace pelago::pliki
