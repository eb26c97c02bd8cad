/*
 * Turns the texts of the profile options dialog into numbers and back, and puts default text
 * sizes, colours and pen widths into the shared records wlOpisyTab and kGNiw. The variable
 * reference-level grid passes through two mirror functions: PrzyjmijTabelePP reads the typed rows
 * into ListaZmiennyPP and sorts them, and PokazTabelePP formats that list back into rows. Taking
 * the grid also marks the profile as changed, while the two functions that set defaults only write
 * the fields.
 */
#include "tarvo2/profile/opcje_n.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2 {

// A number beyond what the project file holds is no number to the dialogs: what they take is
// saved so that it opens again.
float TekstNaLiczbeS(const std::string& t, float d) { return LiczbaUstawien(t, d); }
// The fallback is raised as well: unreadable text with d = 0 and m = 0.1 gives 0.1.
float TekstNaLiczbeMin(const std::string& t, float d, float m) { return std::max(TekstNaLiczbeS(t, d), m); }
int32_t TekstNaCalkowita(const std::string& t, int32_t d) { return Funkcje.TekstNaCalkowita(t, d); }
int32_t TekstNaCalkowitaMin(const std::string& t, int32_t d, int32_t m) {
  return Funkcje.TekstNaCalkowitaMin(t, d, m);
}

float SkalaNaWsp(const std::string& t, float fallback) { return WspSkaliZTekstu(t, fallback); }

std::string WspNaSkala(float wsp) {
  // A factor of 0 has no denominator, so it is shown as 0 instead of being divided by.
  if (wsp == 0.0f) return "0";
  return txt::FormatFloat("######0", 100.0 / wsp);
}

double AutomatycznyPoziomPP(double rzednaMin, float hYPP, float wspPionowy) {
  if (wspPionowy == 0.0f) return static_cast<double>(txt::Trunc(rzednaMin));
  // Trunc cuts toward zero: a lowest level of 251.8 with hYPP 5 and a factor of 2 gives 251.8 -
  // 2.5 = 249.3, so 249.
  return static_cast<double>(txt::Trunc(rzednaMin - hYPP / wspPionowy));
}

void PrzyjmijTabelePP(const std::vector<WierszTabeliPP>& wiersze) {
  ListaZmiennyPP.clear();
  for (const WierszTabeliPP& w : wiersze) {
    // A row with an empty or unreadable cell is dropped without a message, and the rows after it
    // are still taken.
    if (w.Pik.empty() || w.Rze.empty()) continue;
    double pik = 0.0, rze = 0.0;
    if (!txt::TryStrToFloat(txt::NormalizeSeparators(w.Pik), pik) ||
        !txt::TryStrToFloat(txt::NormalizeSeparators(w.Rze), rze))
      continue;
    WpisZmiennyPP e;
    e.Pik = static_cast<float>(pik);
    e.Rzedna = static_cast<float>(rze);
    ListaZmiennyPP.push_back(e);
  }
  // Neighbour swaps only when the earlier station is greater: equal stations keep their order.
  if (ListaZmiennyPP.size() > 1) {
    bool zmiana = true;
    while (zmiana) {
      zmiana = false;
      for (size_t i = 0; i + 1 < ListaZmiennyPP.size(); ++i)
        if (ListaZmiennyPP[i].Pik > ListaZmiennyPP[i + 1].Pik) {
          std::swap(ListaZmiennyPP[i], ListaZmiennyPP[i + 1]);
          zmiana = true;
        }
    }
  }
  wlNiw.Zmieniona = true;
}

SiatkaTabeliPP PokazTabelePP() {
  SiatkaTabeliPP t;
  const int32_t n = static_cast<int32_t>(ListaZmiennyPP.size());
  // Below 20 entries the grid stays at 26 rows; 20 entries give 31, so there are spare rows under
  // the filled ones.
  t.LiczbaWierszy = n >= 20 ? n + 11 : 26;
  for (const WpisZmiennyPP& e : ListaZmiennyPP)
    t.Wiersze.push_back({txt::FormatFloat("#########0.00", e.Pik),
                         txt::FormatFloat("#########0.00", e.Rzedna)});
  return t;
}

void DomyslneOpisyTab() {
  TOpisyTabN& o = wlOpisyTab;
  o.h = 0.35f; o.w = 0.2f; gOpisy() = 0.18f; o.hw = 1.0f;
  o.he = 0.35f; o.we = 0.2f; geOpisy() = 0.18f; o.hwe = 1.3f;
  o.hz = 0.45f; o.wz = 0.25f; gzOpisy() = 0.25f;
  o.ht = 0.45f; o.wt = 0.3f; gtOpisy() = 0.35f;
  o.ho = 0.35f; o.wo = 0.25f; goOpisy() = 0.2f;
}

void DomyslneKoloryN() {
  kGNiw.kTlo = plat::RGB(230, 230, 230);
  kGNiw.kSty = plat::RGB(255, 0, 0);
  kGNiw.kTer = plat::RGB(128, 128, 128);
  kGNiw.kNiw = plat::RGB(0, 0, 128);
  kGNiw.kPom = plat::RGB(180, 180, 180);
  kPrzek() = plat::RGB(240, 100, 100);
  kKra() = plat::RGB(0, 128, 0);
  kZja() = kMos() = kSkr() = kIne() = plat::clBlack;
  kBud() = plat::RGB(128, 0, 128);
  kPrz() = plat::RGB(128, 0, 0);
  kGNiw.kMasBilans = plat::RGB(255, 0, 0);
  kGNiw.kMasBilansPom = plat::RGB(200, 150, 150);
  kGNiw.kRaC = plat::RGB(128, 128, 128);
  kGNiw.kRaG = plat::RGB(255, 0, 0);
  kGNiw.gTer = 0.2f;
  kGNiw.gNiw = 0.5f;
  kGNiw.gPom = 0.1f;
  kGNiw.gSty = 0.1f;
  kGNiw.gTra = 0.2f;
  kGNiw.gZja = kGNiw.gSkr = kGNiw.gKra = kGNiw.gBud = kGNiw.gIne = kGNiw.gPrz = kGNiw.gMos =
      kGNiw.gPoP = 0.2f;
}

}  // namespace tarvo2
