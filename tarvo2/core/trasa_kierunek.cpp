#include "tarvo2/core/trasa_kierunek.h"

#include <algorithm>
#include <utility>

namespace tarvo2 {

void ZmienPikietazeKrawedzi(const std::function<float(float)>& f) {
  for (auto* l : {&KrawLT, &KrawPT})
    for (auto& k : *l) k.Pik = f(k.Pik);
}

void ZmienPikietazeTabel(const std::function<float(float)>& f) {
  for (auto& s : SpadT) s.Pik = f(s.Pik);
  for (size_t i = 1; i < TabPdk.size(); ++i) TabPdk[i].Pik = f(TabPdk[i].Pik);
  for (auto& s : SkarpyT) {
    s.PikOd = f(s.PikOd);
    s.PikDo = f(s.PikDo);
    for (auto& w : s.Tabela) w.Pik = f(w.Pik);
  }
}

float SpadekOdwrocony(float spadek) { return spadek < -998.0f ? spadek : -spadek; }

namespace {

// Left and right cross-falls as the other direction sees them.
void OdwrocPare(float& lewy, float& prawy) {
  const float l = lewy;
  lewy = SpadekOdwrocony(prawy);
  prawy = SpadekOdwrocony(l);
}

void OdwrocKrawedzie() {
  std::reverse(KrawLT.begin(), KrawLT.end());
  std::reverse(KrawPT.begin(), KrawPT.end());
  std::swap(KrawLT, KrawPT);
  auto& d = DaneUstawieniaTrasy;
  std::swap(d.aL, d.aP);
  std::swap(d.PoszerzenieLDomyslne, d.PoszerzeniePDomyslne);
}

// A row's values hold from its chainage up to the next row, or the next row is reached by a
// linear transition (its Przejscie, with the lengths of that transition in the same row).
// Mirrored, row j (now at L - Pik(j)) starts what lay before it: the values of row j - 1 (the
// defaults for the first row), or its own when it ended a transition; it ends a transition when
// row j + 1 did, and then holds its own values. What lay after the last row is the new default.
void OdwrocSpadki() {
  auto& d = DaneUstawieniaTrasy;
  const size_t n = SpadT.size();
  if (n == 0) {
    OdwrocPare(d.SpL, d.SpP);
    return;
  }
  const std::vector<TSpadkiWiersz> o = SpadT;
  auto przejscie = [&o, n](size_t j) { return j >= 1 && j < n && o[j].Przejscie != 0; };
  for (size_t j = 0; j < n; ++j) {
    TSpadkiWiersz w = o[(j + 1) % n];  // the transition that now ends here, with its lengths
    w.Pik = o[j].Pik;
    const bool wlasne = przejscie(j) || przejscie(j + 1);
    float l = d.SpL, p = d.SpP;
    if (wlasne || j > 0) {
      const TSpadkiWiersz& z = wlasne ? o[j] : o[j - 1];
      l = z.SpadekL;
      p = z.SpadekP;
    }
    OdwrocPare(l, p);
    w.SpadekL = l;
    w.SpadekP = p;
    SpadT[n - 1 - j] = w;
  }
  d.SpL = o[n - 1].SpadekL;
  d.SpP = o[n - 1].SpadekP;
  OdwrocPare(d.SpL, d.SpP);
}

// Rows 1.. hold from their chainage on, row 0 before the first of them. Mirrored, the row now at
// L - Pik(j) holds the parameters of row j - 1 and the default row those of the last row.
void OdwrocParametry() {
  const size_t n = TabPdk.size();
  if (n < 2) return;
  const std::vector<TParametryProjWiersz> o = TabPdk;
  auto wartosci = [](TParametryProjWiersz w, float pik) {
    w.Pik = pik;
    return w;
  };
  TabPdk[0] = wartosci(o[n - 1], o[0].Pik);
  for (size_t j = 1; j < n; ++j) TabPdk[n - j] = wartosci(o[j - 1], o[j].Pik);
}

void OdwrocSkarpy() {
  for (auto& s : SkarpyT) {
    std::swap(s.PikOd, s.PikDo);
    const size_t k = static_cast<size_t>(std::clamp(s.IloscWierszy, 0, static_cast<int32_t>(s.Tabela.size())));
    std::reverse(s.Tabela.begin(), s.Tabela.begin() + static_cast<std::ptrdiff_t>(k));
    for (size_t i = 0; i < k; ++i) {
      s.Tabela[i].Odl = -s.Tabela[i].Odl;
      s.Tabela[i].Szer = -s.Tabela[i].Szer;
    }
    const float odlPocz = s.OdlPocz, szerPocz = s.SzerPocz;
    s.OdlPocz = -s.OdlKon;
    s.SzerPocz = -s.SzerKon;
    s.OdlKon = -odlPocz;
    s.SzerKon = -szerPocz;
    std::swap(s.LskPocz, s.LskKon);
    std::swap(s.WydluzGoraPocz, s.WydluzGoraKon);
    std::swap(s.WydluzDolPocz, s.WydluzDolKon);
    std::swap(s.SkrocGoraPocz, s.SkrocGoraKon);
    std::swap(s.SkrocDolPocz, s.SkrocDolKon);
  }
}

}  // namespace

void OdwrocZalomy(std::vector<TZalomDane>& zalomy) {
  std::reverse(zalomy.begin(), zalomy.end());
  for (TZalomDane& z : zalomy) {
    std::swap(z.A1, z.A2);
    std::swap(z.Rampa1, z.Rampa2);
    std::swap(z.WydluzDoKlotoidy1, z.WydluzDoKlotoidy2);
    std::swap(z.PoszerzenieL, z.PoszerzenieP);
    // the exit becomes the entry, and each side the other
    std::swap(z.SpadekNajazdL, z.SpadekZjazdL);
    std::swap(z.SpadekNajazdP, z.SpadekZjazdP);
    OdwrocPare(z.SpadekNajazdL, z.SpadekNajazdP);
    OdwrocPare(z.SpadekZjazdL, z.SpadekZjazdP);
  }
}

void OdwrocTabeleTrasy(float L) {
  const auto odwroc = [L](float s) { return L - s; };
  ZmienPikietazeKrawedzi(odwroc);
  ZmienPikietazeTabel(odwroc);
  OdwrocKrawedzie();
  OdwrocSpadki();
  OdwrocParametry();
  OdwrocSkarpy();
}

}  // namespace tarvo2
