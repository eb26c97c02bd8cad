// The commands that edit the cross-fall rows, the user ramps and the two edge-offset lists.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/ram_obl.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {

namespace {

std::string N(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string P(float v) { return Funkcje.PikietazNaTekstZnak(v); }
// The second argument is the fallback that goes with the text; the commands pass the value shown
// in the form or the one in force at the chainage.
float L(const std::string& t, float d) { return Funkcje.TekstNaLiczbeS(t, d); }

// Called where the commands change a list, so that results derived from it are invalidated; the
// argument is just the label of the caller.
void Zeruj(const char* zrodlo) { ZmienneProg.ZerowanieDanych("P", zrodlo); }

void NieprawidloweDane() { plat::Questions().ShowMessage("Nieprawidłowe dane!"); }

// The requested length after "LR=" (any case): an empty rest is -1 (automatic); nothing when
// the text has no "LR=" at all; an unreadable rest is an error.
struct DlugoscZTekstu {
  bool jest = false;
  // False only for a rest that cannot be read. zadana then stays -1, the same as automatic, so a
  // caller that ignores this flag cannot tell the two apart.
  bool poprawna = true;
  // Below zero means automatic, and DlugoscRampy then takes the longest admissible length. 0
  // counts as a request and is raised to Lmin.
  float zadana = -1.0f;
};
// Takes everything behind the first "LR=" as the length, so nothing else may follow it. Spaces are
// dropped: "lr= 2 5" gives jest = true and zadana = 25, while "LR=" alone gives jest = true and
// zadana = -1.
DlugoscZTekstu CzytajDlugosc(const std::string& tekst) {
  DlugoscZTekstu d;
  std::string duze = tekst;
  // Only ASCII letters change, byte for byte, so a position found in the upper-case copy is also
  // valid in the original text.
  for (char& c : duze) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::size_t p = duze.find("LR=");
  if (p == std::string::npos) return d;
  d.jest = true;
  std::string reszta = tekst.substr(p + 3);
  reszta.erase(std::remove(reszta.begin(), reszta.end(), ' '), reszta.end());
  if (reszta.empty()) return d;
  // The default is a number no real length can have, which separates an unreadable text from typed
  // values, including 0 and negative ones.
  const double v = Funkcje.TekstNaLiczbe(reszta, -1.0e300);
  if (v == -1.0e300) {
    d.poprawna = false;
    return d;
  }
  d.zadana = static_cast<float>(v);
  return d;
}

// The end row of a user ramp from c with the widths and design speed at c.
TSpadkiWiersz WierszRampy(float zadana, float spPKon, float spLKon, float spPPocz,
                          float spLPocz, float c) {
  const float wl = OblRAM.SzerokoscJezdniL(c), wp = OblRAM.SzerokoscJezdniP(c);
  // VProj is shared state, so the parameters for c have to be set before it is read in the next
  // line; they stay set after the return.
  OblTrasa.UstawParametryProjNaPik(c);
  return OblRAM.DlugoscRampy(VProj, zadana, spPKon, spLKon, spPPocz, spLPocz, wl, wp, c);
}

// Only neighbours that are strictly out of order are swapped, so rows with equal chainage keep
// their order. That matters because a ramp is a pair: its start row and, directly behind it, the
// end row with Rampa set.
void SortujWiersze() {
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (std::size_t i = 1; i < Spadki.size(); ++i) {
      if (Spadki[i - 1].Pik > Spadki[i].Pik) {
        std::swap(Spadki[i - 1], Spadki[i]);
        zamiana = true;
      }
    }
  }
}

void SortujWpisy(std::vector<TOdKrawWpis>& l) {
  bool zamiana = true;
  while (zamiana) {
    zamiana = false;
    for (std::size_t i = 1; i < l.size(); ++i) {
      if (l[i - 1].Pik > l[i].Pik) {
        std::swap(l[i - 1], l[i]);
        zamiana = true;
      }
    }
  }
}

// Relies on the list being sorted by chainage and keeps it so. An entry with the same chainage as
// an existing one is put in front of it, and duplicates are not refused.
void DodajWpis(std::vector<TOdKrawWpis>& l, float pik, float odsuniecie, float R) {
  std::size_t i = 0;
  while (i < l.size() && l[i].Pik < pik) ++i;
  l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), TOdKrawWpis{pik, odsuniecie, R});
}

// The search radius of 10 is exclusive and the first of two equally near entries wins. With
// entries at 100 and 120, x = 108 gives index 0, while x = 110 is exactly 10 from both and gives
// -1.
int32_t NajblizszyWpis(const std::vector<TOdKrawWpis>& l, float x) {
  int32_t wynik = -1;
  float najm = 10.0f;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const float d = std::fabs(l[i].Pik - x);
    if (d < najm) {
      najm = d;
      wynik = static_cast<int32_t>(i);
    }
  }
  return wynik;
}

// The form answered: its values, or nothing on cancel.
std::optional<std::vector<std::string>> Zapytaj(const std::string& pytanie,
                                                std::vector<std::string> etykiety,
                                                std::vector<std::string> wartosci) {
  ZapytanieWartosci z;
  z.pytanie = pytanie;
  z.etykiety = std::move(etykiety);
  z.wartosci = std::move(wartosci);
  // Missing defaults become empty texts, so every label has a value.
  z.wartosci.resize(z.etykiety.size());
  if (!Wartosci().Wprowadz(z)) return std::nullopt;
  // Repeated after the form because the callers index the answers by label position without
  // checking the count.
  z.wartosci.resize(z.etykiety.size());
  return z.wartosci;
}

// Without a connected question the answer is no, so nothing is deleted unconfirmed.
bool Potwierdz(const std::string& pytanie) {
  return PortyZm().PytanieTakNie && PortyZm().PytanieTakNie(pytanie);
}

struct Strona {
  // A reference to the global list: a Strona returned by value still edits the model itself.
  std::vector<TOdKrawWpis>& lista;
  const char* nazwa;         // "LEWY" / "PRAWY"
  const char* zrodloDodaj;   // invalidation labels
  const char* zrodloZmien;
};
Strona Lewa() { return {OdKrawL, "LEWY", "OblRAM.WprowadzOdKrawL", "TOblRAM.ZmienOdKrawL"}; }
Strona Prawa() { return {OdKrawP, "PRAWY", "OblRAM.WprowadzOdKrawP", "TOblRAM.ZmienOdKrawP"}; }

TWynikWpisu WprowadzOdKraw(const Strona& s, float x, float w) {
  TWynikWpisu wynik;
  // Set before the form opens, so it stays set when the user cancels.
  rT.rKrawezniki = 1;
  const auto f = Zapytaj("Wstaw spadek pik. = " + P(x) + " szer.  = " + N(w) + "m",
                         {"Pik.  = ", std::string("odl. kraw. ") + s.nazwa + "  ...  [%]",
                          "R = ...  [%]"},
                         {N(x), N(w), "0"});
  if (!f) {
    wynik.Komunikat = "Anulowano dodaj krawężnik.";
    return wynik;
  }
  const float c = L((*f)[0], x);
  DodajWpis(s.lista, c, L((*f)[1], w), L((*f)[2], 0.0f));
  wynik.Komunikat = std::string("Dodano kraw. ") + s.nazwa + " pik. = " + P(c);
  Zeruj(s.zrodloDodaj);
  return wynik;
}

TWynikWpisu ZmienOdKraw(const Strona& s, int32_t a) {
  TWynikWpisu wynik;
  if (a < 0 || a >= static_cast<int32_t>(s.lista.size())) return wynik;
  // A copy of the entry as it was, used both to fill the form and as the fallback for each field
  // while the entry is being overwritten.
  const TOdKrawWpis e = s.lista[static_cast<std::size_t>(a)];
  const auto f = Zapytaj(std::string("Zmień kraw. ") + s.nazwa + " pik. = " + P(e.Pik) + "  " +
                             "szer = " + N(e.Odsuniecie) + "  " + "szer = " + N(e.R),
                         {"Pik. = ", "szer.  ...  [m]", "promien ...  [m]"},
                         {N(e.Pik), N(e.Odsuniecie), N(e.R)});
  if (!f) {
    wynik.Komunikat = "Anulowano zmień kraw.";
    return wynik;
  }
  Zeruj(s.zrodloZmien);
  TOdKrawWpis& w = s.lista[static_cast<std::size_t>(a)];
  w.Pik = L((*f)[0], e.Pik);
  w.Odsuniecie = L((*f)[1], e.Odsuniecie);
  w.R = L((*f)[2], e.R);
  // The chainage may have changed, so the order has to be restored. Afterwards index a may point
  // to another entry.
  SortujWpisy(s.lista);
  return wynik;
}

TWynikWpisu UsunOdKraw(const Strona& s, int32_t a) {
  TWynikWpisu wynik;
  if (a < 0 || a >= static_cast<int32_t>(s.lista.size())) return wynik;
  if (!Potwierdz(std::string("Potwierdź usunięcie kraw. ") + s.nazwa + " pik.= " +
                 P(s.lista[static_cast<std::size_t>(a)].Pik))) {
    wynik.Komunikat = "Anulowano usun kraw.";
    return wynik;
  }
  // Removing an entry cannot disturb the order, so no sort follows.
  s.lista.erase(s.lista.begin() + a);
  Zeruj(s.zrodloZmien);
  return wynik;
}

}  // namespace

// Chooses the wording by comparing magnitudes first. 2 and -3 differ by 1, so both falls are
// printed; 2 and -2 have a negative product and give "daszek 2"; 2 and 2 give "jednostronny 2".
// The one-sided value keeps its sign, the roof value does not.
std::string TOblRAM::OpisSpadku(float l, float p) const {
  if (std::fabs(std::fabs(l) - std::fabs(p)) >= 0.1f) {
    return " spL = " + N(l) + "% spP = " + N(p) + "%";
  }
  if (l * p < 0.0f) return " sp. daszek " + N((std::fabs(l) + std::fabs(p)) / 2.0f) + "%";
  return " sp. jednostronny " + N((l + p) / 2.0f) + "%";
}

// Looks at three sources in turn: the computed ramps of the vertices, the user ramps among the
// rows, and the rows themselves. Limits count as inside. A later hit overwrites the message of an
// earlier one, and an empty message at the end is what makes Ok 1.
TWynikWpisu TOblRAM::SprawdzKolizje(float a, float b) const {
  TWynikWpisu w;
  const auto w_przedziale = [](float x, float od, float doPik) { return od <= x && x <= doPik; };
  for (const TRampa& r : Rampy) {
    if (w_przedziale(a, r.RS1, r.RK2) || w_przedziale(b, r.RS1, r.RK2)) {
      w.Komunikat = "Kolizja rampa  pik " + P(r.RS1) + " - " + P(r.RK2);
    }
  }
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty table. The pair i,
  // i + 1 is a user ramp when the second row has Rampa set.
  for (std::size_t i = 0; i + 1 < Spadki.size(); ++i) {
    if (!Spadki[i + 1].Rampa) continue;
    const float c0 = Spadki[i].Pik, c1 = Spadki[i + 1].Pik;
    if (w_przedziale(a, c0, c1) || w_przedziale(b, c0, c1)) {
      w.Komunikat = "Kolizja przejściowa   pik " + P(c0) + " - " + P(c1);
    }
  }
  for (const TSpadkiWiersz& s : Spadki) {
    if (w_przedziale(s.Pik, a, b)) w.Komunikat = "Kolizja spadek   pik " + P(s.Pik);
  }
  w.Ok = w.Komunikat.empty() ? 1 : 0;
  return w;
}

// Returns the index of the ramp's end row; the start row is the one before it, so a hit is at
// least 1. Inside a ramp the distance is 0, outside it is measured to the nearer end and must be
// below 10. Where two ramps share a chainage the first one wins.
int32_t TOblRAM::ZnajdzRampe(float x) const {
  if (Spadki.size() < 2) return -1;
  int32_t wynik = -1;
  float najm = 10.0f;
  for (std::size_t i = 1; i < Spadki.size(); ++i) {
    if (!Spadki[i].Rampa) continue;
    const float c0 = Spadki[i - 1].Pik, c1 = Spadki[i].Pik;
    const float d = (c0 <= x && x <= c1) ? 0.0f : std::min(std::fabs(x - c0), std::fabs(x - c1));
    if (d < najm) {
      najm = d;
      wynik = static_cast<int32_t>(i);
    }
  }
  return wynik;
}

int32_t TOblRAM::ZnajdzSpadek(float x) const {
  int32_t wynik = -1;
  float najm = 10.0f;
  for (std::size_t i = 0; i < Spadki.size(); ++i) {
    if (Spadki[i].Rampa) continue;
    // A row followed by a ramp end is that ramp's start. Skipping it together with the end rows
    // keeps the commands for plain rows from picking half of a ramp.
    if (i + 1 < Spadki.size() && Spadki[i + 1].Rampa) continue;
    const float d = std::fabs(Spadki[i].Pik - x);
    if (d < najm) {
      najm = d;
      wynik = static_cast<int32_t>(i);
    }
  }
  return wynik;
}

int32_t TOblRAM::ZnajdzSzerokoscL(float x) const { return NajblizszyWpis(OdKrawL, x); }
int32_t TOblRAM::ZnajdzSzerokoscP(float x) const { return NajblizszyWpis(OdKrawP, x); }

// With "LR=" in the text this inserts a ramp end row computed from the start falls and pik,
// otherwise a plain row at pik that ignores the start falls. An unreadable length is not reported
// here but works as automatic, so callers check it beforehand.
TWynikWpisu TOblRAM::DodajSpadki(const std::string& tekstL, float spPKon, float spLKon,
                                 float spPPocz, float spLPocz, float pik) const {
  TWynikWpisu w;
  std::size_t i = 0;
  for (std::size_t k = 0; k < Spadki.size(); ++k) {
    // Ends one past the last row at or before pik, so a new row goes behind rows of equal
    // chainage.
    if (Spadki[k].Pik <= pik) i = k + 1;
  }
  TSpadkiWiersz r;
  const DlugoscZTekstu d = CzytajDlugosc(tekstL);
  if (d.jest) {
    r = WierszRampy(d.zadana, spPKon, spLKon, spPPocz, spLPocz, pik);
  } else {
    r.Pik = pik;
    r.SpL = spLKon;
    r.SpP = spPKon;
  }
  Spadki.insert(Spadki.begin() + static_cast<std::ptrdiff_t>(i), r);
  Zeruj("TOblRAM.DodajSpadki");
  w.Ok = 1;
  return w;
}

TWynikWpisu TOblRAM::DodajRampa(const std::string& tekstL, float spPKon, float spLKon,
                                float spPPocz, float spLPocz, float pikPocz) const {
  const DlugoscZTekstu d = CzytajDlugosc(tekstL);
  // Computed in advance, because the end chainage is needed for the collision check before
  // anything is inserted.
  const TSpadkiWiersz r = WierszRampy(d.zadana, spPKon, spLKon, spPPocz, spLPocz, pikPocz);
  TWynikWpisu w = SprawdzKolizje(pikPocz, r.Pik);
  // Replaces a collision message too. Equal start and end falls give length 0 and are refused
  // here. The 2 m limit also lies above the length of 1 at which DlugoscRampy sets Rampa.
  if (r.Pik - pikPocz < 2.0f) {
    w.Ok = 0;
    w.Komunikat = "Rampa zbyt krótka (nieprawidłowe spadki)";
  }
  if (!w.Ok) return w;
  DodajSpadki("", spPPocz, spLPocz, spPPocz, spLPocz, pikPocz);
  // Searches with pikPocz as well, so the end row lands directly behind the start row just
  // inserted, although its own chainage is pikPocz + L.
  DodajSpadki(tekstL, spPKon, spLKon, spPPocz, spLPocz, pikPocz);
  w.Komunikat = "Dodano rampę PS = " + P(pikPocz) + "    PK = " + P(r.Pik);
  Zeruj("TOblRAM.DodajRampa");
  return w;
}

// Replaces the whole row p. With "LR=" c is the start of the ramp and the row moves to the
// computed end; without it c is the row's own chainage and the row becomes a plain one.
TWynikWpisu TOblRAM::ZmienSpadki(int32_t p, const std::string& tekstL, float spPKon,
                                 float spLKon, float spPPocz, float spLPocz, float c) const {
  TWynikWpisu w;
  if (p < 0 || p >= static_cast<int32_t>(Spadki.size())) return w;
  w.Ok = 1;
  const DlugoscZTekstu d = CzytajDlugosc(tekstL);
  TSpadkiWiersz& r = Spadki[static_cast<std::size_t>(p)];
  if (d.jest) {
    r = WierszRampy(d.zadana, spPKon, spLKon, spPPocz, spLPocz, c);
    w.Komunikat = "Zmieniono rampę LR = " + N(r.L) + "  pik. = " + P(c) + " spL=" + N(spLKon) +
                  " spP=" + N(spPKon);
  } else {
    r = TSpadkiWiersz{};
    r.Pik = c;
    r.SpL = spLKon;
    r.SpP = spPKon;
    w.Komunikat = "Zmieniono spadek pik. = " + P(c) + " spL=" + N(spLKon) + " spP=" + N(spPKon);
  }
  // r refers to a place in the table, not to a row, and after sorting another row may stand there.
  // The message is therefore built before this call.
  SortujWiersze();
  Zeruj("ZmienSpadki");
  return w;
}

// Deletes without asking; the confirmation belongs to the commands that call it. A ramp is named
// by its start, the chainage of the row before.
TWynikWpisu TOblRAM::UsunSpadki(int32_t a) const {
  TWynikWpisu w;
  if (a < 0 || a >= static_cast<int32_t>(Spadki.size())) {
    w.Komunikat = "Nieprawidłowy numer spadku";
    return w;
  }
  const TSpadkiWiersz& r = Spadki[static_cast<std::size_t>(a)];
  if (r.Rampa && a >= 1) {
    w.Komunikat = "Usunięto rampę pik.=" + P(Spadki[static_cast<std::size_t>(a - 1)].Pik);
  } else {
    w.Komunikat = "Usunięto spadek pik.=" + P(r.Pik);
  }
  w.Ok = 1;
  // Invalidates r and shifts the later indices, so the message above must be complete by now.
  Spadki.erase(Spadki.begin() + a);
  Zeruj("TOblRAM.ZmienSpadki");
  return w;
}

TWynikWpisu TOblRAM::WstawRampe(float x) const {
  TWynikWpisu w;
  const WynikSpadku s = SpadekPoprzeczny(x);
  const auto f = Zapytaj("Wstaw rampę pik. = " + P(x) + OpisSpadku(s.SpL, s.SpP),
                         {"Pik. pocz.  = ", "LR = ", "spadek końcowy lewy  ...  [%]",
                          "spadek końcowy prawy ...  [%]"},
                         {N(x), "", "", ""});
  if (!f) return w;
  // The prefix makes CzytajDlugosc find a length even when the field is empty, so an empty field
  // means an automatic ramp and not a plain row.
  const std::string tekstL = "LR=" + (*f)[1];
  if (!CzytajDlugosc(tekstL).poprawna) {
    NieprawidloweDane();
    return w;
  }
  const float start = L((*f)[0], x);
  // The form lists left before right, but the parameters run right before left, hence index 3
  // ahead of index 2.
  return DodajRampa(tekstL, L((*f)[3], s.SpP), L((*f)[2], s.SpL), s.SpP, s.SpL, start);
}

TWynikWpisu TOblRAM::ZmienRampe(int32_t a) const {
  TWynikWpisu w;
  if (a < 1 || a >= static_cast<int32_t>(Spadki.size())) return w;
  const TSpadkiWiersz p = Spadki[static_cast<std::size_t>(a - 1)];
  const TSpadkiWiersz r = Spadki[static_cast<std::size_t>(a)];
  const auto f = Zapytaj("Zmień rampę pik. = " + P(p.Pik) + OpisSpadku(p.SpL, p.SpP),
                         {"Pik. pocz.  = ", "LR (" + N(r.Lmin) + "-" + N(r.Lmax) + ") = ",
                          "spadek końcowy lewy  ...  [%]", "spadek końcowy prawy ...  [%]"},
                         {N(p.Pik), r.LZadana >= 0.0f ? N(r.L) : "", N(r.SpL), N(r.SpP)});
  if (!f) return w;
  const std::string tekstL = "LR=" + (*f)[1];
  if (!CzytajDlugosc(tekstL).poprawna) {
    NieprawidloweDane();
    return w;
  }
  return ZmienSpadki(a, tekstL, L((*f)[3], -2.0f), L((*f)[2], 2.0f), p.SpP, p.SpL, p.Pik);
}

TWynikWpisu TOblRAM::UsunRampe(int32_t a) const {
  TWynikWpisu w;
  w.Komunikat = "Anulowano usuń rampa.";
  if (a < 1 || a >= static_cast<int32_t>(Spadki.size())) return w;
  if (!Potwierdz("Potwierdź usunięcie rampy pik.= " +
                 P(Spadki[static_cast<std::size_t>(a - 1)].Pik))) {
    return w;
  }
  // If the next row is also a ramp end, that ramp starts at row a and would lose its start, so its
  // end row goes too. Rows are removed from the back, a + 1, a, a - 1, which keeps the remaining
  // indices valid.
  if (a + 1 < static_cast<int32_t>(Spadki.size()) && Spadki[static_cast<std::size_t>(a + 1)].Rampa) {
    UsunSpadki(a + 1);
  }
  w = UsunSpadki(a);
  // The result is dropped so that the message naming the ramp survives.
  UsunSpadki(a - 1);
  return w;
}

TWynikWpisu TOblRAM::DodajSpadek(float x) const {
  TWynikWpisu w;
  rT.rSpadki = 1;
  const WynikSpadku s = SpadekPoprzeczny(x);
  const auto f = Zapytaj("Wstaw spadek pik. = " + P(x) + " spL = " + N(s.SpL) + " spP = " +
                             N(s.SpP) + "%.",
                         {"Pik.  = ", "spadek lewy  ...  [%]", "spadek prawy ...  [%]"},
                         {N(x), N(s.SpL), N(s.SpP)});
  if (!f) {
    w.Komunikat = "Anulowano dodaj spadek.";
    return w;
  }
  const float c = L((*f)[0], x);
  // A window of 1 cm around the chainage, so a row practically on top of an existing one is
  // refused as well.
  w = SprawdzKolizje(c - 0.005f, c + 0.005f);
  if (!w.Ok) return w;
  DodajSpadki("", L((*f)[2], s.SpP), L((*f)[1], s.SpL), s.SpP, s.SpL, c);
  w.Ok = 1;
  w.Komunikat = "Dodano spadek pik. = " + P(c);
  Zeruj("TOblRAM.DodajSpadek");
  return w;
}

TWynikWpisu TOblRAM::ZmienSpadek(int32_t a) const {
  TWynikWpisu w;
  if (a < 0 || a >= static_cast<int32_t>(Spadki.size())) return w;
  const TSpadkiWiersz r = Spadki[static_cast<std::size_t>(a)];
  const auto f = Zapytaj("Zmień spadek pik. = " + P(r.Pik) + OpisSpadku(r.SpL, r.SpP),
                         {"Pik. = ", "spadek  lewy  ...  [%]", "spadek  prawy ...  [%]"},
                         {N(r.Pik), N(r.SpL), N(r.SpP)});
  if (!f) {
    w.Komunikat = "Anulowano zmien spadek.";
    return w;
  }
  const float l = L((*f)[1], r.SpL), p = L((*f)[2], r.SpP);
  // The empty text selects a plain row, for which the start falls are not used; the same pair is
  // passed twice only to fill the parameters.
  return ZmienSpadki(a, "", p, l, p, l, L((*f)[0], r.Pik));
}

TWynikWpisu TOblRAM::UsunSpadek(int32_t a) const {
  TWynikWpisu w;
  w.Komunikat = "Anulowano usuń spadek.";
  if (a < 0 || a >= static_cast<int32_t>(Spadki.size())) return w;
  if (!Potwierdz("Potwierdź usunięcie spadku pik.= " +
                 P(Spadki[static_cast<std::size_t>(a)].Pik))) {
    w.Komunikat = "Anulowano usun spadek.";
    return w;
  }
  return UsunSpadki(a);
}

TWynikWpisu TOblRAM::WprowadzOdKrawL(float x) const {
  // The total width at x is offered as the new offset, so confirming the form unchanged enters the
  // width already in force.
  return WprowadzOdKraw(Lewa(), x, SzerokoscCalkowitaL(x));
}
TWynikWpisu TOblRAM::WprowadzOdKrawP(float x) const {
  return WprowadzOdKraw(Prawa(), x, SzerokoscCalkowitaP(x));
}
TWynikWpisu TOblRAM::ZmienOdKrawL(int32_t a) const { return ZmienOdKraw(Lewa(), a); }
TWynikWpisu TOblRAM::ZmienOdKrawP(int32_t a) const { return ZmienOdKraw(Prawa(), a); }
TWynikWpisu TOblRAM::UsunOdKrawL(int32_t a) const { return UsunOdKraw(Lewa(), a); }
TWynikWpisu TOblRAM::UsunOdKrawP(int32_t a) const { return UsunOdKraw(Prawa(), a); }
// Inserts without a form and without calling Zeruj, unlike the command for the same list.
void TOblRAM::DodajOdKrawL(float pik, float o, float R) const { DodajWpis(OdKrawL, pik, o, R); }
void TOblRAM::DodajOdKrawP(float pik, float o, float R) const { DodajWpis(OdKrawP, pik, o, R); }
// For lists changed directly; DodajWpis finds the right place only in a sorted list.
void TOblRAM::SortujOdKrawL() const { SortujWpisy(OdKrawL); }
void TOblRAM::SortujOdKrawP() const { SortujWpisy(OdKrawP); }

}  // namespace pelago
