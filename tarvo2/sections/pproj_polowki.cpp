/*
 * Puts half-section templates from the file named in wlPP.NazwaPlikuPolowek into the sections of
 * TabelaPP, and lists, filters and labels them for the editor. Each section holds four halves,
 * left and right for the half-section and the normal method; WierszePolowki and NazwaPolowki pick
 * the rows and the name, and must get the same side and method to stay paired. Insertion and range
 * replacement read the template into a local buffer before touching a section, while the update
 * reads straight into the stored rows. Operations that change halves end with
 * OznaczZmianePrzekrojow and report through WynikOperacji.
 */
#include "tarvo2/sections/pproj_polowki.h"

#include <algorithm>
#include <filesystem>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::pproj {

namespace {

constexpr size_t kMaxNazwy = MaxDlugoscNazwyPolowki;

bool Poprawny(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// The axis shift of the halves as the project file holds it.
float Przesuniecie(std::string_view dx) { return OdcOsiPliku(Funkcje.TekstNaLiczbeS(dx, 0.0f)); }

std::string BrakPolowki(std::string_view nazwa) {
  return " Błąd problem ...  brak połówki " + std::string(nazwa);
}

// The file check shared by the copy and the range replacement: empty text when usable.
std::string BladPliku(const std::string& sciezka) {
  if (txt::Length(sciezka) <= 2) return "Nie wskazano pliku połówek!";
  // With an error code the test does not throw: a path that cannot be examined counts as a missing
  // file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec))
    return "Nie znaleziono pliku połówek " + sciezka;
  return "";
}

}  // namespace

polowki::WynikPliku CzytajSzablon(const std::string& sciezka, std::string_view nazwa, bool normalna,
                                  WierszeParametrow& wiersze) {
  return polowki::KopiujPolowkeDoWierszy(sciezka, std::string(nazwa),
                                         normalna ? MetodaPolowki::Normalna : MetodaPolowki::Polowkowa, wiersze);
}

// Case-sensitive search for the filter anywhere in the name, or only at its start with odPoczatku.
// Of "A1", "BA" and "C", the filter "A" finds 2, or 1 from the start.
int32_t Filtruj(const std::vector<std::string>& nazwy, std::string_view filtr, bool odPoczatku,
                std::vector<std::string>& lista) {
  lista.clear();
  if (!filtr.empty()) {
    for (const std::string& n : nazwy) {
      const size_t i = n.find(filtr);
      if (i == std::string::npos || (odPoczatku && i != 0)) continue;
      lista.push_back(n);
    }
  }
  // Counted before the fallback: with an empty filter or no match the list offers all names, yet
  // the result is 0, so the caller can still tell that nothing was found.
  const auto ile = static_cast<int32_t>(lista.size());
  if (ile == 0) lista = nazwy;
  lista = polowki::PosortujNazwy(lista);
  return ile;
}

// Without a usable file the result is returned as constructed, with PlikIstnieje not set. With
// filters on, each side is filtered and counted separately from the same names; otherwise both
// sides get the same sorted list.
ListyPolowek WczytajPolowki(bool filtry, std::string_view filtrL, bool poczL,
                            std::string_view filtrP, bool poczP) {
  ListyPolowek l;
  const std::string& sciezka = wlPP.NazwaPlikuPolowek;
  std::error_code ec;
  if (sciezka.empty() || !std::filesystem::is_regular_file(sciezka, ec)) return l;
  l.PlikIstnieje = true;
  polowki::NazwyPolowek(sciezka, l.Nazwy);
  if (filtry) {
    l.ZnalezionoL = Filtruj(l.Nazwy, filtrL, poczL, l.Lewe);
    l.ZnalezionoP = Filtruj(l.Nazwy, filtrP, poczP, l.Prawe);
    const std::string razem = txt::IntToStr(static_cast<int64_t>(l.Nazwy.size()));
    l.Status = "    LEWE znaleziono  " + txt::IntToStr(l.ZnalezionoL) + "  z  " + razem +
               "      PRAWE znaleziono  " + txt::IntToStr(l.ZnalezionoP) + "  z  " + razem;
    l.Komunikat = " Odfiltrowano Lewe :" + std::string(filtrL) + "   Prawe:" + std::string(filtrP);
  } else {
    l.Lewe = polowki::PosortujNazwy(l.Nazwy);
    l.Prawe = l.Lewe;
  }
  return l;
}

// Keeps the filter history free of empty entries and exact repeats; new entries go to the end.
void ZapamietajFiltr(std::vector<std::string>& pozycje, std::string_view filtr) {
  if (filtr.empty()) return;
  if (std::find(pozycje.begin(), pozycje.end(), filtr) != pozycje.end()) return;
  pozycje.emplace_back(filtr);
}

// Returns a reference into p, so assigning to the result changes the section itself.
WierszeParametrow& WierszePolowki(DanePrzekroju& p, Strona s, bool normalna) {
  if (normalna) return s == Strona::Lewa ? p.NormalnaL : p.NormalnaP;
  return s == Strona::Lewa ? p.PolowkaL : p.PolowkaP;
}

std::string& NazwaPolowki(DanePrzekroju& p, Strona s, bool normalna) {
  if (normalna) return s == Strona::Lewa ? p.NazwaNormalnaL : p.NazwaNormalnaP;
  return s == Strona::Lewa ? p.NazwaPolowkiL : p.NazwaPolowkiP;
}

// The limits differ by one because the prefixes do: "LEWA " takes 5 of 85 characters and "PRAWA "
// 6 of 86, leaving 80 for the name on both sides.
EtykietyPolowek Etykiety(const DanePrzekroju& p) {
  EtykietyPolowek e;
  e.Lewa = p.NazwaPolowkiL.empty() ? "LEWA POŁÓWKA " : txt::Cut("LEWA " + p.NazwaPolowkiL, 85);
  e.NorL = p.NazwaNormalnaL.empty() ? "LEWA POŁÓWKA " : txt::Cut("LEWA " + p.NazwaNormalnaL, 85);
  e.Prawa = p.NazwaPolowkiP.empty() ? "PRAWA POŁÓWKA" : txt::Cut("PRAWA " + p.NazwaPolowkiP, 86);
  e.NorP =
      p.NazwaNormalnaP.empty() ? "PRAWA POŁÓWKA " : txt::Cut("PRAWA " + p.NazwaNormalnaP, 86);
  return e;
}

WynikOperacji WstawPolowke(int32_t nr, Strona s, const std::string& nazwa,
                           std::string_view dxPol) {
  WynikOperacji w;
  // Preset to the missing-half text, which stays in force for an invalid section and for a failed
  // read that brings no message of its own.
  w.Komunikat = BrakPolowki(nazwa);
  const std::string& sciezka = wlPP.NazwaPlikuPolowek;
  if (std::string b = BladPliku(sciezka); !b.empty()) {
    w.Komunikat = b;
    return w;
  }
  if (!Poprawny(nr)) return w;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  // The method comes from the current flag in wlPP, whereas removal, range replacement and update
  // are told it by the caller.
  const bool normalna = wlPP.Normalna != 0;
  WierszeParametrow wiersze{};
  const polowki::WynikPliku r = CzytajSzablon(sciezka, nazwa, normalna, wiersze);
  if (!r.Ok) {
    if (!r.Komunikat.empty()) w.Komunikat = r.Komunikat;
    return w;  // the section keeps its name and rows
  }
  WierszePolowki(p, s, normalna) = wiersze;
  NazwaPolowki(p, s, normalna) = txt::Cut(nazwa, kMaxNazwy);
  // A section has one axis shift for both sides, so inserting the left half also sets the shift of
  // the right one.
  p.OdcOsi = Przesuniecie(dxPol);
  w.Zmieniono = true;
  if (s == Strona::Lewa) {
    w.Etykieta = "L : " + nazwa;
    w.Komunikat = "Wprowadzono lewą połówkę : " + nazwa;
  } else {
    w.Etykieta = "P: " + nazwa;
    w.Komunikat = "Wprowadzono prawą połówkę : " + nazwa;
  }
  OznaczZmianePrzekrojow(kZmianaDefinicji, nr);
  return w;
}

// Empties the rows and the name of one half; the axis shift stays, since the other half uses it
// too.
WynikOperacji UsunPolowke(int32_t nr, Strona s, bool normalna) {
  WynikOperacji w;
  if (!Poprawny(nr)) return w;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  WierszePolowki(p, s, normalna) = WierszeParametrow{};
  NazwaPolowki(p, s, normalna).clear();
  w.Zmieniono = true;
  w.Etykieta = s == Strona::Lewa ? "LEWA POŁÓWKA " : "PRAWA POŁÓWKA ";
  OznaczZmianePrzekrojow(kZmianaDefinicji, nr);
  return w;
}

WynikOperacji ZamienZakres(Strona s, bool normalna, std::string_view pikOd,
                           std::string_view pikDo, std::string_view aktualna,
                           std::string_view nowa, std::string_view dxPol) {
  WynikOperacji w;
  double od = 0.0, doP = 0.0;
  const bool zakresOk = txt::TryStrToFloat(Funkcje.PoprawSeparator(pikOd), od) &&
                        txt::TryStrToFloat(Funkcje.PoprawSeparator(pikDo), doP);
  // Each later test overwrites the message of an earlier one, so with several errors the last is
  // shown: an unset file comes before a bad current name, that before a bad new name, and the
  // range comes last.
  if (!zakresOk) w.Komunikat = "Nieprawidłowy zakres przekrojów!";
  if (txt::Length(nowa) < 2) w.Komunikat = "Nieprawidłowa nazwa połówki do wstawienia!";
  if (txt::Length(aktualna) < 2) w.Komunikat = "Nieprawidłowa aktualna nazwa połówki!";
  if (txt::Length(wlPP.NazwaPlikuPolowek) <= 2) w.Komunikat = "Nie wskazano pliku połówek!";
  if (!w.Komunikat.empty()) return w;
  const std::string& sciezka = wlPP.NazwaPlikuPolowek;
  if (std::string b = BladPliku(sciezka); !b.empty()) {
    w.Komunikat = b;
    return w;
  }
  // The template is read once before any section changes.
  WierszeParametrow wiersze{};
  const std::string nowaNazwa(nowa);
  const polowki::WynikPliku r = CzytajSzablon(sciezka, nowaNazwa, normalna, wiersze);
  if (!r.Ok && !r.Komunikat.empty()) {
    w.Komunikat = r.Komunikat;
    return w;
  }
  // A failed read without a message means the half was not found. The loop then still sets the
  // shift and counts the matching sections, but leaves their rows and names alone.
  const bool jest = r.Ok;
  const float dx = Przesuniecie(dxPol);
  int32_t ile = 0;
  for (DanePrzekroju& p : TabelaPP) {
    // Both ends belong to the range: with 100 to 200, a section at 200 is included. Limits given
    // in reverse order match nothing.
    if (!(p.Pikietaz >= od && p.Pikietaz <= doP)) continue;
    // A reference, so the assignment below renames the section's half. Stored names may be cut,
    // hence the comparison after cutting; kBrakNazwy as the current name selects halves that have
    // none.
    std::string& nazwa = NazwaPolowki(p, s, normalna);
    // the name as the section holds it: a file's longer name is held cut
    if (!(txt::TaSamaNazwaPoCieciu(nazwa, aktualna, kMaxNazwy) || (nazwa.empty() && aktualna == kBrakNazwy)))
      continue;
    p.OdcOsi = dx;
    if (jest) {
      WierszePolowki(p, s, normalna) = wiersze;
      nazwa = txt::Cut(nowaNazwa, kMaxNazwy);
    }
    ++ile;
  }
  if (!jest) w.Komunikat = BrakPolowki(nowaNazwa);
  w.Zmieniono = ile > 0;
  OznaczZmianePrzekrojow(kZmianaDefinicji, -2);
  return w;
}

WynikOperacji Aktualizuj(bool wszystkie, bool normalna, int32_t nr, std::string_view dxPol) {
  WynikOperacji w;
  const std::string& sciezka = wlPP.NazwaPlikuPolowek;
  std::error_code ec;
  if (!sciezka.empty() && std::filesystem::is_regular_file(sciezka, ec)) {
    // Reads the template again under the name the section already holds, directly into its rows. A
    // half without a name is skipped and keeps its rows.
    auto czytaj = [&](DanePrzekroju& p, Strona s) {
      const std::string& nazwa = NazwaPolowki(p, s, normalna);
      if (nazwa.empty()) return;
      CzytajSzablon(sciezka, txt::Cut(nazwa, 40), normalna, WierszePolowki(p, s, normalna));
    };
    // The shift is applied only when all sections are updated, and then also to sections without
    // named halves; updating a single section leaves its OdcOsi as it is.
    if (wszystkie) {
      const float dx = Przesuniecie(dxPol);
      for (DanePrzekroju& p : TabelaPP) {
        p.OdcOsi = dx;
        czytaj(p, Strona::Lewa);
      }
      for (DanePrzekroju& p : TabelaPP) czytaj(p, Strona::Prawa);
    } else if (Poprawny(nr)) {
      czytaj(TabelaPP[static_cast<size_t>(nr)], Strona::Lewa);
      czytaj(TabelaPP[static_cast<size_t>(nr)], Strona::Prawa);
    }
    // Tells that the file was there and the update ran, not that any rows differ.
    w.Zmieniono = true;
  }
  OznaczZmianePrzekrojow(normalna ? kAktualizacjaDefinicji : kZmianaDefinicji, -2);
  return w;
}

// Stores the name cut to the length limit and nothing more: no change mark is set and Obliczony is
// not cleared, so a caller that needs a recompute must ask for it.
void UstawMakroNazwe(int32_t nr, Strona s, std::string_view tekst) {
  if (!Poprawny(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  (s == Strona::Lewa ? p.NazwaMakroL : p.NazwaMakroP) = txt::Cut(tekst, kMaxNazwy);
}

void UstawMakroDh(int32_t nr, std::string_view tekst) {
  if (!Poprawny(nr)) return;
  TabelaPP[static_cast<size_t>(nr)].MakroDhPrzekroju =
      Funkcje.TekstNaLiczbeMin(tekst, wlPP.DhMakro, 0.0f);
}

}  // namespace tarvo2::pproj
