/*
 * Edits the cross-fall list SpadT, answers questions about it and writes the report of the vertex
 * ramps. A transition takes two neighbouring rows: the one before gives its start chainage, and
 * the row with a non-zero Przejscie gives its end, so the queries walk the list in pairs and
 * depend on chainage order. Insertions and changes build a plain or a ramp row depending on the
 * LR= mark in the text, and each edit that goes through marks the project as changed and the route
 * as out of date. Adding a ramp first tests its interval for collisions, then inserts both rows.
 */
#include "tarvo2/route/spadki_edycja.h"

#include <algorithm>
#include <cmath>

#include "common/text/strings.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"

namespace tarvo2::spadki {

namespace {

size_t PozycjaZnacznika(std::string_view tekst) {
  const std::string duze = txt::UpperCase(std::string(tekst));
  // The position found in the upper-case copy is used by DlugoscZadana to cut the original text,
  // so both must have the same length up to the mark.
  return duze.find("LR=");
}

// Called once the list has been altered; the paths that refuse an edit return before it, leaving
// both flags as they were.
void Zmieniono() {
  ProjektZmieniony = 1;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

TSpadkiWiersz WierszZwykly(float pik, float spL, float spP) {
  TSpadkiWiersz w;
  w.Przejscie = 0;
  w.Pik = pik;
  w.SpadekL = spL;
  w.SpadekP = spP;
  return w;
}

// An index past the end answers false, which lets NajblizszySpadek ask about the row after the one
// it examines.
bool JestRampa(size_t j) { return j < SpadT.size() && SpadT[j].Przejscie != 0; }

std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }

}  // namespace

bool MaZnacznikRampy(std::string_view tekst) { return PozycjaZnacznika(tekst) != std::string::npos; }

float DlugoscZadana(std::string_view tekst) {
  const size_t p = PozycjaZnacznika(tekst);
  if (p == std::string::npos) return -1.0f;
  // The 3 skips the mark itself: "lr=40" leaves "40". With several marks the first one counts.
  const std::string reszta = Funkcje.UsunSpacje(tekst.substr(p + 3));
  if (reszta.empty()) return -1.0f;
  return Funkcje.TekstNaLiczbeS(Funkcje.PoprawSeparator(reszta), -1.0f);
}

TSpadkiWiersz WierszRampy(float pikStart, float spLPrzed, float spPPrzed, float spLPo, float spPPo,
                          float dlugoscZadana) {
  const float szerL = OblRAM.OdKrawLNaPik(pikStart);
  const float szerP = OblRAM.OdKrawPNaPik(pikStart);
  // Must run before the ramp is computed, because Vp is read in the call below and has to belong
  // to pikStart.
  OblTrasa.UstawParametryProjNaPik(pikStart);
  // The widths go in right before left, while the cross-falls go left before right; they are all
  // floats, so a swapped pair would compile unnoticed.
  return OblRAM.DlugoscRampy(pikStart, szerP, szerL, spLPrzed, spPPrzed, spLPo, spPPo,
                             dlugoscZadana, Vp);
}

void DodajSpadek(std::string_view tekst, float pik, float spLPrzed, float spPPrzed, float spLPo,
                 float spPPo) {
  // Counting the rows at or before pik gives the insertion index. With rows at 0, 100 and 200, a
  // pik of 100 gives k = 2, so the new row lands after the existing one at 100. For a ramp row pik
  // is the start, not the end stored in the row.
  size_t k = 0;
  for (const auto& w : SpadT)
    if (w.Pik <= pik) ++k;
  const TSpadkiWiersz w = MaZnacznikRampy(tekst)
                              ? WierszRampy(pik, spLPrzed, spPPrzed, spLPo, spPPo, DlugoscZadana(tekst))
                              : WierszZwykly(pik, spLPo, spPPo);
  SpadT.insert(SpadT.begin() + static_cast<std::ptrdiff_t>(k), w);
  Zmieniono();
}

void ZmienSpadek(int32_t n, std::string_view tekst, float pik, float spLPrzed, float spPPrzed,
                 float spLPo, float spPPo, TWynikWpisu& wynik) {
  if (n < 0 || n >= static_cast<int32_t>(SpadT.size())) {
    wynik.Ok = 0;
    wynik.Komunikat = "Nieprawidłowy numer spadku";
    return;
  }
  wynik.Ok = 1;
  if (MaZnacznikRampy(tekst)) {
    SpadT[n] = WierszRampy(pik, spLPrzed, spPPrzed, spLPo, spPPo, DlugoscZadana(tekst));
    wynik.Komunikat = "Zmieniono rampę LR = " + L(SpadT[n].L) + "  pik. = " +
                      Funkcje.PikietazNaTekst(pik) + " spL=" + L(spLPo) + " spP=" + L(spPPo);
  } else {
    SpadT[n] = WierszZwykly(pik, spLPo, spPPo);
    wynik.Komunikat = "Zmieniono spadek pik. = " + Funkcje.PikietazNaTekst(pik) + " spL=" +
                      L(spLPo) + " spP=" + L(spPPo);
  }
  // The changed chainage may have put the row out of order, so neighbours are swapped until a pass
  // makes no swap: 150, 100, 200 becomes 100, 150, 200. The strict comparison keeps rows of equal
  // chainage in their order and lets the loop end. Index n may name another row afterwards, which
  // is why the message is built earlier.
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (size_t j = 1; j < SpadT.size(); ++j)
      if (SpadT[j - 1].Pik > SpadT[j].Pik) {
        std::swap(SpadT[j - 1], SpadT[j]);
        zamiana = true;
      }
  }
  Zmieniono();
}

void UsunSpadek(int32_t n, TWynikWpisu& wynik) {
  if (n < 0 || n >= static_cast<int32_t>(SpadT.size())) {
    wynik.Ok = 0;
    wynik.Komunikat = "Nieprawidłowy numer spadku";
    return;
  }
  wynik.Ok = 1;
  // A ramp is named by its start, which is the chainage of the row before. Just the ramp row is
  // erased; the start row stays in the list.
  if (SpadT[n].Przejscie != 0 && n > 0)
    wynik.Komunikat = "Usunięto rampę pik.=" + Funkcje.PikietazNaTekst(SpadT[n - 1].Pik);
  else
    wynik.Komunikat = "Usunięto spadek pik.=" + Funkcje.PikietazNaTekst(SpadT[n].Pik);
  SpadT.erase(SpadT.begin() + n);
  Zmieniono();
}

void DodajRampe(std::string_view tekstDlugosci, TWynikWpisu& wynik, float pikStart, float spLPrzed,
                float spPPrzed, float spLPo, float spPPo) {
  wynik.Komunikat.clear();
  std::string tekst(tekstDlugosci);
  // A bare length such as "25" becomes "LR=25", so that DlugoscZadana can read it and DodajSpadek
  // below takes its ramp branch.
  if (!MaZnacznikRampy(tekst)) tekst = "LR=" + tekst;
  // Computed here for its end and length, before anything is stored; DodajSpadek computes the row
  // again when it inserts it.
  const TSpadkiWiersz r =
      WierszRampy(pikStart, spLPrzed, spPPrzed, spLPo, spPPo, DlugoscZadana(tekst));
  SprawdzKolizje(wynik, pikStart, r.Pik);
  // Stands after the collision test because that test sets Ok and the message in either case; a
  // ramp under 2 m then replaces its result.
  if (r.L < 2.0f) {
    wynik.Ok = 0;
    wynik.Komunikat = "Rampa zbyt krótka (nieprawidłowe spadki)";
  }
  if (!wynik.Ok) return;
  // The start row repeats the cross-falls before the ramp and must go in first. The second call
  // counts it as a row at or before pikStart and so puts the ramp row directly behind it, which is
  // what makes the two a pair.
  DodajSpadek("", pikStart, spLPrzed, spPPrzed, spLPrzed, spPPrzed);
  DodajSpadek(tekst, pikStart, spLPrzed, spPPrzed, spLPo, spPPo);
  wynik.Komunikat = "Dodano rampę PS = " + Funkcje.PikietazNaTekst(pikStart) + "    PK = " +
                    Funkcje.PikietazNaTekst(r.Pik);
}

void SprawdzKolizje(TWynikWpisu& wynik, float a, float b) {
  // Later matches overwrite earlier ones, so the message names the last collision found, and an
  // empty text means there was none. The ends of the ranges count as inside.
  std::string komunikat;
  auto wewnatrz = [](float x, float od, float do_) { return x >= od && x <= do_; };
  const size_t n = std::min(RampyT.size(), ZalomyTrasy.size());
  for (size_t i = 1; i < n; ++i) {
    const TRampa& r = RampyT[i];
    // a vertex without ramps (no arc, or the last vertex) has no range
    if (!r.Ok) continue;
    if (wewnatrz(a, r.RS1, r.RK2) || wewnatrz(b, r.RS1, r.RK2))
      komunikat = "Kolizja rampa  pik " + L(r.RS1) + " - " + L(r.RK2);
  }
  for (size_t j = 1; j < SpadT.size(); ++j) {
    if (!JestRampa(j)) continue;
    // Needed beside the row test below: with a transition from 100 to 150, the interval 120 to 130
    // contains no row yet lies within the transition.
    if (wewnatrz(a, SpadT[j - 1].Pik, SpadT[j].Pik) || wewnatrz(b, SpadT[j - 1].Pik, SpadT[j].Pik))
      komunikat = "Kolizja przejściowa   pik " + L(SpadT[j - 1].Pik) + " - " + L(SpadT[j].Pik);
  }
  for (const auto& w : SpadT)
    if (a <= w.Pik && w.Pik <= b) komunikat = "Kolizja spadek   pik " + L(w.Pik);
  wynik.Komunikat = komunikat;
  wynik.Ok = komunikat.empty() ? 1 : 0;
}

float WolnyOdcinek(float x) {
  // Stays at 999999 when no limit is found ahead of x.
  float wynik = 999999.0f;
  const size_t n = std::min(RampyT.size(), ZalomyTrasy.size());
  for (size_t i = 1; i < n; ++i)
    if (RampyT[i - 1].RK2 < x && x <= RampyT[i].RS1) wynik = std::min(wynik, RampyT[i].RS1 - x);
  if (SpadT.size() >= 2 && x < SpadT[0].Pik) wynik = std::min(wynik, SpadT[0].Pik - x);
  // The intervals exclude their start and include their end, so in an ordered list x falls into at
  // most one. Plain rows at 100 and 180 leave 50 for x = 130, or less if a vertex ramp starts
  // sooner; inside a transition nothing is free.
  for (size_t j = 1; j < SpadT.size(); ++j)
    if (SpadT[j - 1].Pik < x && x <= SpadT[j].Pik)
      wynik = JestRampa(j) ? 0.0f : std::min(wynik, SpadT[j].Pik - x);
  return wynik;
}

int32_t NajblizszaRampa(float x) {
  if (SpadT.size() < 3) return -1;
  int32_t wynik = -1;
  // Starting from 10 doubles as the reach: for a transition from 100 to 150, x = 156 is 6 away and
  // accepted, while x = 162 is 12 away and ignored.
  float najlepsza = 10.0f;
  for (size_t j = 1; j < SpadT.size(); ++j) {
    float d;
    if (SpadT[j - 1].Pik < x && x < SpadT[j].Pik)
      d = 0.0f;
    else if (x >= SpadT[j - 1].Pik)
      d = x - SpadT[j].Pik;
    else
      d = SpadT[j - 1].Pik - x;
    if (d < najlepsza && JestRampa(j)) {
      wynik = static_cast<int32_t>(j);
      najlepsza = d;
    }
  }
  return wynik;
}

int32_t NajblizszySpadek(float x) {
  if (SpadT.size() < 2) return -1;
  int32_t wynik = -1;
  float najlepsza = 10.0f;
  for (size_t j = 0; j < SpadT.size(); ++j) {
    const float d = std::fabs(x - SpadT[j].Pik);
    // Rejects a ramp row and also the row before one, since that is the ramp's start. At equal
    // distances the earlier row is kept.
    if (d < najlepsza && !JestRampa(j) && (j + 1 == SpadT.size() || !JestRampa(j + 1))) {
      wynik = static_cast<int32_t>(j);
      najlepsza = d;
    }
  }
  return wynik;
}

std::string OpisSpadku(float spL, float spP) {
  // The sizes are compared without signs: 2 and -3 differ by 1 and are written separately, while 2
  // and -2 go on to the sign test and give a two-sided fall of 2. A zero product counts as
  // one-sided.
  if (std::fabs(std::fabs(spL) - std::fabs(spP)) >= 0.1f)
    return " spL = " + L(spL) + "% spP = " + L(spP) + "%";
  if (spL * spP >= 0.0f) return " sp. jednostronny " + L((spL + spP) / 2) + "%";
  return " sp. daszek " + L((std::fabs(spL) + std::fabs(spP)) / 2) + "%";
}

namespace {

// Widths and ramp rates of one ramp (entry: suffix 1, exit: 2).
std::string SzerokosciISpadki(const TRampa& r, float pierwszy, float drugi, char n) {
  auto F = [](double v) { return txt::FormatFloat("##########0.00", v); };
  auto S = [](double v) { return txt::FormatFloat("##########0.000", std::fabs(v)); };
  const std::string i1 = std::string("iR") + n + "1", i2 = std::string("iR") + n + "2";
  // One rate is enough when the first stage is practically zero or both stages match; the second
  // is then the one printed. Multiplying by the width turns it into an edge rate: 0.1 at 3.5 m
  // prints as 0.350.
  const bool jeden = std::fabs(pierwszy) < 0.001f || std::fabs(pierwszy - drugi) < 0.01f;
  std::string t;
  if (std::fabs(r.SzerL - r.SzerP) < 0.01f) {
    t = ";  szer [m] = " + F(r.SzerL);
    if (jeden)
      t += std::string("  iR") + n + " [%/m] = " + S(drugi * r.SzerL);
    else
      t += "  " + i1 + " [%/m] = " + S(pierwszy * r.SzerL) + "   " + i2 + " [%/m] = " +
           S(drugi * r.SzerL);
  } else {
    t = ";  szerL [m] = " + F(r.SzerL) + ";  szerP [m] = " + F(r.SzerP);
    if (jeden)
      t += "   iRL [%/m] = " + S(drugi * r.SzerL) + "   iRP [%/m] = " + S(drugi * r.SzerP);
    else
      t += "  " + i1 + "L [%/m] = " + S(pierwszy * r.SzerL) + "   " + i2 + "L [%/m] = " +
           S(drugi * r.SzerL) + "  " + i1 + "P [%/m] = " + S(pierwszy * r.SzerP) + "   " + i2 +
           "P [%/m] = " + S(drugi * r.SzerP);
  }
  return t;
}

}  // namespace

void RaportRamp() {
  TOknoRaportu& o = OknoRaportu();
  auto F = [](double v) { return txt::FormatFloat("##########0.00", v); };
  const std::string kreski(75, '-');
  o.Wyczysc();
  o.Dodaj(kreski);
  o.Dodaj("   Rampy");
  o.Dodaj(kreski);
  o.Dodaj("");
  // The three lists are read by the same index, so the shortest one sets the limit.
  const size_t n = std::min({RampyT.size(), ZalomyTrasy.size(), ZalomyDane.size()});
  for (size_t i = 0; i < n; ++i) {
    const TRampa& r = RampyT[i];
    const TZalomTrasy& z = ZalomyTrasy[i];
    const std::string nr = std::to_string(i);
    if (!r.Ok) {
      o.Dodaj("Załom  " + nr + "  " + ZalomyDane[i].Opis + "   Brak ramp.");
      o.Dodaj("");
      continue;
    }
    // The previous ramps end after these begin: an end at 250 and a start at 240 report 10 m
    // missing.
    if (i >= 1 && RampyT[i - 1].RK2 > r.RS1)
      o.Dodaj("    BŁĄD    ------------------------------------------               Pik. ramp " +
              std::to_string(i - 1) + " i " + nr + " zachodzą na siebie ( brakuje " +
              txt::FormatFloat("#########0.0#", RampyT[i - 1].RK2 - r.RS1) + "m. )  !");
    o.Dodaj("Załom  " + nr + "  " + ZalomyDane[i].Opis + "   p.p.[%]=" + F(std::fabs(r.SpadekLuk)));
    auto K = [](double v) { return txt::FormatFloat("#########0.00", v); };
    // With a clothoid its length is the printed maximum, otherwise the larger of the limits for
    // the two sides.
    const double max1 = z.JestKlotoida ? z.Klotoida1.L : std::max(r.LmaxP1, r.LmaxL1);
    const double max2 = z.JestKlotoida ? z.Klotoida2.L : std::max(r.LmaxP2, r.LmaxL2);
    if (z.JestKlotoida) o.Dodaj("Klotoida1  L=" + K(z.Klotoida1.L) + ";  A=" + K(z.Klotoida1.A));
    o.Dodaj("PIK:   RS1 = " + Funkcje.PikietazNaTekst(r.RS1) + "  RR1 = " +
            Funkcje.PikietazNaTekst(r.RR1) + "   RK1 = " + Funkcje.PikietazNaTekst(r.RK1) +
            "  L1 = " + F(r.L1) + "(min." + F(std::max(r.LminP1, r.LminL1)) + "; max." + F(max1) +
            ")" + SzerokosciISpadki(r, r.iR11, r.iR12, '1'));
    if (z.JestKlotoida) o.Dodaj("Klotoida2  L=" + K(z.Klotoida2.L) + ";  A=" + K(z.Klotoida2.A));
    o.Dodaj("PIK:   RS2 = " + Funkcje.PikietazNaTekst(r.RS2) + "  RR2 = " +
            Funkcje.PikietazNaTekst(r.RR2) + "   RK2 = " + Funkcje.PikietazNaTekst(r.RK2) +
            "  L2 = " + F(r.L2) + "(min." + F(std::max(r.LminP2, r.LminL2)) + "; max." + F(max2) +
            ")" + SzerokosciISpadki(r, r.iR21, r.iR22, '2'));
    o.Dodaj("");
  }
  o.Pokaz();
}

}  // namespace tarvo2::spadki
