/*
 * Writes profile data out as report windows, as a one-line text for a station and as two lists of
 * preview labels. The element report, the station text and the label collectors read the element
 * table of the current profile, so ObliczElementyXYRO must have run on it first. Both reports
 * share one window, which is cleared, filled and then shown. The collectors clear a shared label
 * list, fill it through the Dodaj functions and end with SortujOpisyNiwelety, which orders and
 * places the labels.
 */
#include "pelago/core/niweleta_raporty.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/geometry/podglad_profilu.h"
#include "common/platform/dialogs.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/raport.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {

// Placement passes repeat until nothing moves; a cycle cannot arise from the rule, the cap only
// guards against one.
constexpr int32_t kMaksPrzebiegow = 100000;

std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string PikZ(double v) { return Funkcje.PikietazNaTekstZnak(static_cast<float>(v)); }
std::string F(double v) { return txt::FormatFloat("#####0.##", v); }

std::string ZakresTekst(const NiweletaXYRO& p) {
  TZakres z;
  z.Xmin = p.PikPoczatkowy;
  z.Xmax = p.PikKoncowy;
  z.Ymin = p.RzednaMin;
  z.Ymax = p.RzednaMax;
  return Funkcje.ZakresNaTekst("Pik.", "Rze.", z);
}

// An empty std::function throws when called, so the station itself is used until a transform is
// set.
float PodgladX(double pik) {
  const auto& f = PodgladNiwelety().PodgladX;
  return f ? f(pik) : static_cast<float>(pik);
}

double RzednaEkstremum(const ElementNiwelety& e) {
  // RzednaSrodka is the level of the circle's centre, which lies below a convex curve and above a
  // concave one. With the centre at -990 and R 1000, a convex curve tops out at 10.
  return e.Wypukly ? e.RzednaSrodka + e.R : e.RzednaSrodka - e.R;
}

// Held to the table's length too, since vertices may have been added after the table was computed.
int32_t Ilosc(const NiweletaXYRO& p) {
  return std::min(IloscWierzcholkow(p), static_cast<int32_t>(p.Elementy.size()));
}

}  // namespace

TPodgladNiwelety& PodgladNiwelety() {
  static TPodgladNiwelety p;
  return p;
}

void RaportListaNiwelet() {
  txt::TOknoRaportu& o = OknoRaportu();
  const std::string kreski(83, '-');
  o.Wyczysc();
  o.Dodaj(kreski);
  o.Dodaj("       NIWELETY XYRO");
  o.Dodaj(kreski);
  o.Dodaj("");
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) {
    const NiweletaXYRO& p = NiweletyXYRO[i];
    o.Dodaj(std::to_string(i + 1) + "  " + p.Nazwa + "(" + std::to_string(p.IloscPunktow) + ")" +
            ZakresTekst(p));
  }
  o.Dodaj("");
  o.Dodaj("");
  o.Dodaj(kreski);
  // This number counts from 0 and the list above from 1: the profile listed as 3 shows here as 2,
  // and -1 means none is selected.
  o.Dodaj("       NIWELETA NN      nrNN = " + std::to_string(NrNiweletyXYRO));
  o.Dodaj("");
  const NiweletaXYRO& b = NiweletaXYROBiezaca;
  o.Dodaj(b.Nazwa + "(" + std::to_string(b.IloscPunktow) + ")" + ZakresTekst(b));
  o.Dodaj("");
  o.Dodaj("Lista punktów");
  o.Dodaj("");
  const int32_t n = IloscWierzcholkow(b);
  for (int32_t k = 0; k < n; ++k) {
    const TWierzcholekXYRO& w = b.Punkty[static_cast<std::size_t>(k)];
    o.Dodaj(std::to_string(k + 1) + "  " + w.Opis + "   " + L(w.X) + "   " + L(w.Y) + "   " +
            L(w.R));
  }
  o.Dodaj("");
  o.Dodaj("");
  o.Dodaj(std::string("ZmienionoDane = ") + (b.Zmieniona ? "TAK" : "NIE"));
  o.Dodaj(std::string("ZapisanaNN = ") + (PodgladNiwelety().Zapisana ? "TAK" : "NIE"));
  o.Pokaz();
}

void RaportElementyNiwelety() {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  if (!p.Poprawna) {
    plat::Questions().ShowMessage(p.OpisBledu);
    return;
  }
  txt::TOknoRaportu& o = OknoRaportu();
  o.Wyczysc();
  const std::string k83(83, '-'), k84(84, '-');
  o.Dodaj(k83);
  o.Dodaj("       ELEMENTY NIWELETY");
  o.Dodaj(k83);
  o.Dodaj("");
  o.Dodaj("Plik      :" + (OknoGlowne().Tytul ? OknoGlowne().Tytul() : std::string()));
  const txt::TDateTime teraz = txt::Now();
  o.Dodaj("Utworzony : data: " + txt::DateToStr(teraz) + " godz. " + txt::TimeToStr(teraz));
  o.Dodaj("");
  o.Dodaj(k84);
  o.Dodaj(" ELEMENT          OD           DO           SPADEK         L/T        R       B    ");
  o.Dodaj("                                             [%]           [m]       [m]     [m]   ");
  o.Dodaj(k84);
  const int32_t n = Ilosc(p);
  const auto F3 = [](double v) { return txt::FormatFloat("######0.000", v); };
  const auto F2 = [](double v) { return txt::FormatFloat("######0.00", v); };
  // The chainages end at columns 25 and 37, under "OD" and "DO"; started there they would run
  // into the grade column.
  for (int32_t k = 0; k + 1 < n; ++k) {
    // Each pass writes the tangent between two vertices and then the curve at the second, if it
    // has one, so n elements give n - 1 tangent rows.
    const ElementNiwelety& a = p.Elementy[static_cast<std::size_t>(k)];
    const ElementNiwelety& b = p.Elementy[static_cast<std::size_t>(k + 1)];
    txt::TLiniaRaportu prosta(106);
    prosta.OdKolumny("prosta", 2);
    prosta.DoKolumny(PikZ(a.PikKLK), 25);
    prosta.DoKolumny(PikZ(b.PikPLK), 37);
    // The grade is read from b because an element describes the tangent that leads to it.
    prosta.DoKolumny(F3(b.Spadek), 49);
    prosta.DoKolumny(F2(static_cast<float>(b.PikPLK - a.PikKLK)), 63);
    o.Dodaj(prosta.Tekst());
    if (!b.JestLuk) continue;
    txt::TLiniaRaportu luk(113);
    luk.OdKolumny(b.Wypukly ? "łuk wypukły" : "łuk wklęsły", 2);
    luk.DoKolumny(PikZ(b.PikPLK), 25);
    luk.DoKolumny(PikZ(b.PikKLK), 37);
    luk.DoKolumny(F2(b.T), 63);
    luk.DoKolumny(F2(b.R), 72);
    luk.DoKolumny(F2(b.B), 80);
    if (b.Ekstremum) {
      // Laid out on a line of its own, so its columns count from its own start and the block goes
      // as a whole to column 85.
      txt::TLiniaRaportu kawalek(38);
      kawalek.OdKolumny(b.Wypukly ? "max." : "min.", 2);
      kawalek.DoKolumny("pik. " + F3(b.PikSrodka), 20);
      kawalek.DoKolumny("rzęd. " + F3(RzednaEkstremum(b)), 34);
      luk.OdKolumny(kawalek.Tekst(), 85);
    }
    o.Dodaj(Funkcje.UsunSpacjeKoncowe(luk.Tekst()));
  }
  o.Pokaz();
}

void OpisPikNiwelety(std::string& tekst, double x) {
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = Ilosc(p);
  if (!p.Poprawna || n == 0) {
    tekst = "Brak niwelety lub definicja nieprawidłowa.";
    return;
  }
  if (x < p.PikPoczatkowy) {
    tekst = "PIK = " + F(x) + "  POZA Niweletą - PRZED";
    return;
  }
  if (x > p.PikKoncowy) {
    tekst = "PIK = " + F(x) + "  POZA Niweletą - PO";
    return;
  }
  // The element as the level query finds it: the first whose curve end is at or beyond x.
  int32_t j = n - 1;
  for (int32_t k = 1; k < n; ++k) {
    if (p.Elementy[static_cast<std::size_t>(k)].PikKLK >= x) {
      j = k;
      break;
    }
  }
  if (j < 1) j = 1;
  // A single vertex has neither tangent nor curve; leaving here also keeps j = 1 from reading past
  // a table of one element.
  if (n < 2) {
    tekst = "PIK = " + F(x);
    return;
  }
  const ElementNiwelety& e = p.Elementy[static_cast<std::size_t>(j)];
  if (x <= e.PikPLK || !e.JestLuk) {
    tekst = "PIK = " + F(x) + " PROSTA   i=" + txt::FormatFloat("#####0.00", e.Spadek) + "%" +
            "  PIK1 = " + F(p.Elementy[static_cast<std::size_t>(j - 1)].PikKLK) +
            "  PIK2 = " + F(e.PikPLK);
    return;
  }
  tekst = "PIK = " + F(x) + (e.Wypukly ? " LUK wypukły " : " LUK wklęsły ") + "  PLK = " +
          F(e.PikPLK) + "  KLK = " + F(e.PikKLK) + "  R = " + F(e.R);
}

// The label carries only the distance past the last full hundred: 1234.5 gives 34.5 and 300 gives
// 0. Negative stations are left as they are.
void DodajOpisPikietazu(double pik, float x) {
  float w = static_cast<float>(pik);
  // Reduced by whole hundreds; a station beyond any real route would take too long: taken by
  // the remainder first.
  if (w > 1.0e6f) w = std::fmod(w, 100.0f) + 100.0f;
  while (w > 99.99999f) w -= 100.0f;
  EtykietyPodgladu1.push_back(TEtykietaPodgladu{x, w, 0.0f});
}

void DodajOpisRzednej(double rzedna, float x) {
  EtykietyPodgladu2.push_back(TEtykietaPodgladu{x, static_cast<float>(rzedna), 0.0f});
}

void ZbierzOpisyNiwelety() {
  EtykietyPodgladu1.clear();
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = Ilosc(p);
  const auto dodaj = [](double pik) { DodajOpisPikietazu(pik, PodgladX(pik)); };
  for (int32_t k = 0; k < n; ++k) dodaj(p.Elementy[static_cast<std::size_t>(k)].Pik);
  if (p.Poprawna) {
    for (int32_t k = 0; k < n; ++k) {
      const ElementNiwelety& e = p.Elementy[static_cast<std::size_t>(k)];
      if (!e.JestLuk) continue;
      dodaj(e.PikPLK);
      dodaj(e.PikKLK);
      if (e.Ekstremum) dodaj(e.PikSrodka);
    }
  }
  for (const TPunktPikRze& t : LiniaTerenuNiw) dodaj(t.Pik);
  // Finds the full hundreds in the range. trunc rounds towards zero, so the sign decides whether 1
  // is added or taken off: from -150 to 250 the labels are -100, 0, 100 and 200. The empty range
  // 0.01 to -0.01 gives od = 1 and doS = -1, hence none.
  const double s = p.PikPoczatkowy, e = p.PikKoncowy;
  const int64_t od = s > 0.0 ? static_cast<int64_t>(std::trunc(s / 100.0)) + 1
                             : static_cast<int64_t>(std::trunc(s / 100.0));
  const int64_t doS = e > 0.0 ? static_cast<int64_t>(std::trunc(e / 100.0))
                              : static_cast<int64_t>(std::trunc(e / 100.0)) - 1;
  for (int64_t h = od; h <= doS; ++h) dodaj(static_cast<double>(h) * 100.0);
  SortujOpisyNiwelety(EtykietyPodgladu1);
}

// A vertex with a curve gets no level label of its own, since the profile doesn't pass through it;
// the curve's ends and its high or low point are labelled instead.
void ZbierzOpisyElementow() {
  EtykietyPodgladu2.clear();
  const NiweletaXYRO& p = NiweletaXYROBiezaca;
  const int32_t n = Ilosc(p);
  for (int32_t k = 0; k < n; ++k) {
    const ElementNiwelety& e = p.Elementy[static_cast<std::size_t>(k)];
    if (!e.JestLuk) {
      DodajOpisRzednej(e.Rzedna, PodgladX(e.Pik));
      continue;
    }
    DodajOpisRzednej(e.RzednaPLK, PodgladX(e.PikPLK));
    DodajOpisRzednej(e.RzednaKLK, PodgladX(e.PikKLK));
    if (e.Ekstremum) DodajOpisRzednej(RzednaEkstremum(e), PodgladX(e.PikSrodka));
  }
  SortujOpisyNiwelety(EtykietyPodgladu2);
}

void SortujOpisyNiwelety(std::vector<TEtykietaPodgladu>& o) {
  const float h = PodgladNiwelety().WysokoscOpisu;
  for (TEtykietaPodgladu& e : o) e.Polozenie = e.X + h / 2.0f;
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (std::size_t k = 1; k < o.size(); ++k) {
      // The comparison is strict, so labels of equal X keep their order and the passes come to an
      // end.
      if (o[k - 1].X > o[k].X) {
        std::swap(o[k - 1], o[k]);
        zamiana = true;
      }
    }
  }
  // Runs from the back so an erase doesn't shift labels still to be compared. Both X and value
  // must agree within 0.01: 34.50 at X 10.000 and again at 10.005 leaves one label, while clearly
  // different values at one X both stay.
  for (std::size_t k = o.size(); k-- > 1;) {
    if (std::fabs(o[k].X - o[k - 1].X) <= 0.01f &&
        std::fabs(o[k].Wartosc - o[k - 1].Wartosc) <= 0.01f) {
      o.erase(o.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  // Comes after the repeats are gone, or they would be spread apart as separate labels. It is
  // given Polozenie to work on, so X keeps the true place.
  geo::RozsunEtykiety(o, &TEtykietaPodgladu::Polozenie, h, kMaksPrzebiegow);
}

}  // namespace pelago
