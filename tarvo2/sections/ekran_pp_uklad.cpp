// Sheet layout of the cross-sections.
#include "tarvo2/sections/ekran_pp_uklad.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/poza_arkuszem.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

// Places come out in the order of the boxes, one for each, so UlozPrzekrojeNaArkuszach can match
// them to sections by index. r runs down from the top of the sheet and Dol up from its bottom,
// hence H - r.
std::vector<MiejscePP> RozmiescPrzekroje(TrybUkladuPP tryb, const ArkuszUkladuPP& a,
                                         const std::vector<std::pair<double, double>>& pudelka) {
  std::vector<MiejscePP> wynik;
  wynik.reserve(pudelka.size());
  const double x0 = a.MLef;
  switch (tryb) {
    case TrybUkladuPP::JedenPrzekroj: {
      int32_t arkusz = 0;
      for (const auto& [w, h] : pudelka) {
        (void)w;
        // The gap dy lies above the box here: with H = 29.7, MTop = 0, dy = 0.5 and h = 10, r is
        // 10.5 and the bottom edge lies at 19.2.
        const double r = a.MTop + h + a.dy;
        wynik.push_back({arkusz++, x0, a.H - r});
      }
      break;
    }
    case TrybUkladuPP::DwaPrzekroje: {
      double r = a.MTop;
      int32_t arkusz = -1;
      for (size_t i = 0; i < pudelka.size(); ++i) {
        if (i % 2 == 0) {
          ++arkusz;
          r = a.MTop;
        }
        r += pudelka[i].second + a.dy;
        wynik.push_back({arkusz, x0, a.H - r});
      }
      break;
    }
    case TrybUkladuPP::MaxKolumna: {
      double r = a.MTop;
      int32_t arkusz = 0;
      for (const auto& [w, h] : pudelka) {
        (void)w;
        r += h + a.dy;
        // r already counts this box, so on overflow it is rebuilt for this box alone on the next
        // sheet. With H = 29.7, no margins, dy = 0.5 and boxes 10 high, r runs 10.5, 21, 31.5; the
        // third passes 29.7 and restarts at 10.5.
        if (r > a.H - a.MBot) {
          ++arkusz;
          r = a.MTop + h + a.dy;
        }
        wynik.push_back({arkusz, x0, a.H - r});
      }
      break;
    }
    case TrybUkladuPP::Max2Kolumny: {
      double r = 0.0, e = 0.0;
      // Starting in column 1 with pierwszy set makes the first box open sheet 0 in column 0, by
      // the same switch that later overflows use.
      int32_t arkusz = -1, kolumna = 1;
      bool pierwszy = true;
      for (const auto& [w, h] : pudelka) {
        r += h + a.dy;
        if (pierwszy || r > a.H - a.MBot) {
          r = a.MTop + h + a.dy;
          if (kolumna == 1) {
            ++arkusz;
            kolumna = 0;
            e = a.MLef + w;
          } else {
            kolumna = 1;
          }
          pierwszy = false;
        }
        if (kolumna == 0) {
          // e grows to the right edge of the widest box in the first column. That column is
          // complete before the second starts, so e + dx clears its boxes.
          e = std::max(e, a.MLef + w);
          wynik.push_back({arkusz, x0, a.H - r});
        } else {
          wynik.push_back({arkusz, e + a.dx, a.H - r});
        }
      }
      break;
    }
    case TrybUkladuPP::Max: {
      // s starts beyond the right edge so that the first box opens sheet 0 and sets s and r to the
      // margins.
      double s = a.W + 1.0, r = a.MTop + a.H + 1.0, m = 0.0;
      int32_t arkusz = -1;
      size_t i = 0;
      while (i < pudelka.size()) {
        const auto [w, h] = pudelka[i];
        if (s + w > a.W - a.MRht) {
          ++arkusz;
          s = a.MLef;
          r = a.MTop;
        }
        r += h + a.dy;
        // In this mode dy is counted below the box, so the first one touches the top margin. On a
        // 21 x 29.7 sheet with no margins, gaps of 0.5 and boxes 9 x 10, two boxes get bottom
        // edges 19.7 and 9.2, and the third starts a column at 9.5.
        if (r <= a.H - a.MBot) {
          m = std::max(m, w);
          wynik.push_back({arkusz, s, a.H - r + a.dy});
          ++i;
          continue;
        }
        r = a.MTop;
        // With m near zero the column holds no box yet, so this one is too tall for a whole column
        // and is placed anyway; otherwise i would never advance. After a filled column the box is
        // left for the next pass, further right.
        if (m < 0.01) {
          wynik.push_back({arkusz, s, a.H - h - a.MTop + a.dy});
          m = w;
          ++i;
        }
        s += m + a.dx;
        m = 0.0;
      }
      break;
    }
  }
  return wynik;
}

void DopasujPudelkaPP() {
  for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) RysPrzekroje.UstawUkladPrzekroju(i);
}

// Reads the stored box widths, so they must be up to date. Only an upright page is turned: a
// widest box of 25 with side margins of 1 needs 27, so 21 x 29.7 becomes 29.7 x 21.
bool ObrocStronePodPrzekroje(ArkuszUkladuPP& a) {
  double najszerszy = 0.0;
  for (const DanePrzekroju& s : TabelaPP) najszerszy = std::max(najszerszy, static_cast<double>(s.SzerokoscRysunku));
  constexpr double kTolerancja = 0.001;  // cm
  if (a.MLef + najszerszy + a.MRht <= a.W + kTolerancja || !(a.H > a.W)) return false;
  std::swap(a.W, a.H);
  return true;
}

namespace {

struct RozmiarA {
  const char* nazwa;
  double krotszy, dluzszy;  // cm
};
// Ascending order matters: the search takes the first size that fits, and the last entry serves as
// the largest sheet.
constexpr RozmiarA kRozmiary[] = {
    {"A4", 21.0, 29.7}, {"A3", 29.7, 42.0}, {"A2", 42.0, 59.4}, {"A1", 59.4, 84.1}, {"A0", 84.1, 118.9}};
constexpr double kStrona = 0.05;  // page sizes are whole points: half a millimetre is forgiven

}  // namespace

std::string ArkuszPodPrzekrojeBezDrukarki(ArkuszUkladuPP& a, TrybUkladuPP tryb, bool& miesci) {
  double w = 0.0, h = 0.0;
  for (const DanePrzekroju& s : TabelaPP) {
    w = std::max(w, static_cast<double>(s.SzerokoscRysunku));
    h = std::max(h, static_cast<double>(s.WysokoscRysunku));
  }
  // how far the boxes pass the free room of a W x H sheet (each box with the gap the layout
  // keeps below it)
  const double wiersze = tryb == TrybUkladuPP::DwaPrzekroje ? 2.0 : 1.0;
  // Adds the overshoot in width to that in height, so zero means a fit and two misfits can be
  // compared. w and h may come from different sections.
  auto poza = [&](double W, double H) {
    return std::max(0.0, a.MLef + w + a.MRht - W) + std::max(0.0, a.MTop + wiersze * (h + a.dy) + a.MBot - H);
  };
  constexpr double kTolerancja = 0.001;  // cm
  miesci = true;
  if (poza(a.W, a.H) <= kTolerancja) return {};
  if (poza(a.H, a.W) <= kTolerancja) {
    std::swap(a.W, a.H);
    return {};
  }
  const double krotszyStrony = std::min(a.W, a.H);
  for (const RozmiarA& r : kRozmiary) {
    // Sizes no larger than the page are skipped, since the page was already tried both ways. For
    // an A4 page, 21.0 <= 21.05 drops A4; a need of 27 x 27.5 is then met by A3 upright, 29.7 x
    // 42.
    if (r.krotszy <= krotszyStrony + kStrona) continue;
    if (poza(r.krotszy, r.dluzszy) <= kTolerancja) {
      a.W = r.krotszy;
      a.H = r.dluzszy;
      return std::string(r.nazwa) + " pionowo";
    }
    if (poza(r.dluzszy, r.krotszy) <= kTolerancja) {
      a.W = r.dluzszy;
      a.H = r.krotszy;
      return std::string(r.nazwa) + " poziomo";
    }
  }
  miesci = false;
  const RozmiarA& a0 = kRozmiary[std::size(kRozmiary) - 1];
  if (a0.krotszy <= krotszyStrony + kStrona) {
    // a page larger than A0: the page, the way round that leaves less outside
    if (poza(a.H, a.W) < poza(a.W, a.H)) std::swap(a.W, a.H);
    return {};
  }
  // When both ways leave the same amount outside, the sheet goes across.
  const bool poziomo = poza(a0.dluzszy, a0.krotszy) <= poza(a0.krotszy, a0.dluzszy);
  a.W = poziomo ? a0.dluzszy : a0.krotszy;
  a.H = poziomo ? a0.krotszy : a0.dluzszy;
  return std::string(a0.nazwa) + (poziomo ? " poziomo" : " pionowo");
}

std::string OpisArkuszaBezDrukarki(ArkuszUkladuPP a, TrybUkladuPP tryb) {
  bool miesci = true;
  std::string nazwa = ArkuszPodPrzekrojeBezDrukarki(a, tryb, miesci);
  if (nazwa.empty()) {
    // the page kept, or turned: its A size where it is one
    for (const RozmiarA& r : kRozmiary) {
      const bool pionowo = std::fabs(a.W - r.krotszy) <= kStrona && std::fabs(a.H - r.dluzszy) <= kStrona;
      const bool poziomo = std::fabs(a.W - r.dluzszy) <= kStrona && std::fabs(a.H - r.krotszy) <= kStrona;
      if (pionowo || poziomo) nazwa = std::string(r.nazwa) + (pionowo ? " pionowo" : " poziomo");
    }
  }
  return "Brak drukarki, przyjmuję " + (nazwa.empty() ? std::string() : nazwa + ": ") + "h = " +
         txt::FormatFloat("#####0.00", a.H) + "; b = " + txt::FormatFloat("#####0.00", a.W);
}

std::vector<std::string> UlozPrzekrojeNaArkuszach(TrybUkladuPP tryb, const ArkuszUkladuPP& a) {
  WidokPP.BArkuszDrukarki = static_cast<float>(a.W);
  WidokPP.HArkuszDrukarki = static_cast<float>(a.H);
  DopasujPudelkaPP();
  std::vector<std::pair<double, double>> pudelka;
  for (DanePrzekroju& s : TabelaPP) {
    // -1 means on no sheet, the state PrzekrojePozaArkuszemPP skips.
    s.NrArkusza = -1;
    pudelka.emplace_back(s.SzerokoscRysunku, s.WysokoscRysunku);
  }
  const std::vector<MiejscePP> m = RozmiescPrzekroje(tryb, a, pudelka);
  // Starts at 0, so an empty table still gives one sheet and one list entry.
  int32_t ostatni = 0;
  for (size_t i = 0; i < m.size() && i < TabelaPP.size(); ++i) {
    DanePrzekroju& s = TabelaPP[i];
    s.NrArkusza = m[i].NrArkusza;
    s.ArkuszX = static_cast<float>(m[i].Lewa + wlPPWidok.LTab + wlPPWidok.dxTabL);
    s.ArkuszY = static_cast<float>(m[i].Dol + WysokoscTabeliPP());
    ostatni = std::max(ostatni, m[i].NrArkusza);
  }
  WidokPP.LiczbaArkuszyPP = ostatni + 1;
  WidokPP.NrArkuszaPP = 0;
  std::vector<std::string> lista;
  for (int32_t k = 1; k <= WidokPP.LiczbaArkuszyPP; ++k) lista.push_back("Arkusz " + txt::IntToStr(k));
  // The boxes were measured with the old origins; these have just changed, so the sections are
  // laid out again.
  for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) {
    RysPrzekroje.UstawUkladPrzekroju(i);
  }
  return lista;
}

std::vector<PrzekrojPozaArkuszemPP> PrzekrojePozaArkuszemPP(double W, double H) {
  std::vector<PrzekrojPozaArkuszemPP> wynik;
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const DanePrzekroju& s = TabelaPP[i];
    if (s.NrArkusza < 0) continue;
    // Each term is the distance past one edge, negative when inside, and the largest counts. On a
    // sheet 21 wide, a right edge at 24.5 gives 3.5 cm if the other edges are inside.
    const double ile = std::max({s.ArkuszMaxX - W, -s.ArkuszMinX, s.ArkuszMaxY - H, -s.ArkuszMinY});
    if (std::isfinite(ile) && ile > kTolerancjaArkusza)
      wynik.push_back({static_cast<int32_t>(i), ile});
  }
  return wynik;
}

std::vector<std::string> KomunikatyPozaArkuszemPP(double W, double H) {
  std::vector<std::string> wynik;
  for (const PrzekrojPozaArkuszemPP& p : PrzekrojePozaArkuszemPP(W, H))
    wynik.push_back(KomunikatPozaArkuszem(
        "Przekrój " + Funkcje.PikietazNaTekst(TabelaPP[static_cast<size_t>(p.Nr)].Pikietaz, true, 1, 2),
        p.Ile));
  return wynik;
}

void PrzywrocPolozeniaPojedynczePP() {
  for (DanePrzekroju& s : TabelaPP) {
    s.ArkuszX = 1.0f + wlPPWidok.LTab + wlPPWidok.dxTabL;
    s.ArkuszY = 1.0f + WysokoscTabeliPP();
  }
  for (int32_t i = 0; i < static_cast<int32_t>(TabelaPP.size()); ++i) {
    RysPrzekroje.UstawUkladPrzekroju(i);
  }
  if (NrBiezacegoPP >= 0 && NrBiezacegoPP < static_cast<int32_t>(TabelaPP.size())) {
    TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;
  }
}

namespace {

std::string Separator(const std::string& t) {
  std::string s = txt::Trim(t);
  for (char& c : s) {
    if (c == '.' || c == ',') c = txt::DecimalSeparator();
  }
  return s;
}

}  // namespace

// A number typed with a minus, such as -1,5, keeps its sign in the edit while 1.5 is returned.
double MarginesZTekstu(std::string& tekst) {
  tekst = Separator(tekst);
  double v = 0.0;
  if (!txt::TryStrToFloat(tekst, v) || !WZakresieUstawien(v)) {
    tekst = "0";
    v = 0.0;
  }
  return std::fabs(v);
}

// domyslny is parsed as it stands, without Separator, so a whole number is the form that reads the
// same under either decimal separator.
double RozmiarZTekstu(std::string& tekst, const char* domyslny) {
  tekst = Separator(tekst);
  double v = 0.0;
  if (!txt::TryStrToFloat(tekst, v) || !WZakresieUstawien(v)) {
    tekst = domyslny;
    txt::TryStrToFloat(tekst, v);
  }
  return v;
}

int32_t PoprawkaNrZTekstu(std::string& tekst) {
  int32_t v = 0;
  if (!txt::TryStrToInt(txt::Trim(tekst), v) || !WZakresieUstawien(v)) {
    tekst = "1";
    v = 1;
  }
  return v;
}

}  // namespace tarvo2
