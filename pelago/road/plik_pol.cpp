#include "pelago/road/plik_pol.h"

#include <stdexcept>

#include "common/files/bloki_polowek.h"
#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/polowki.h"
#include "pelago/road/polowki_tekst.h"

namespace pelago {

namespace {

size_t U(int32_t i) { return static_cast<size_t>(i); }

// The kind of file in the reasons of a refused file ("plik nie jest plikiem połówek").
constexpr const char* kRodzaj = "połówek";

// The rows of the layouts: five cells in Pelago's, three in Tarvo2's.
enum class Uklad { Pelago, Tarvo2 };

TKomorkaPolowki Odl(const std::string& t);
TKomorkaPolowki Spadek(const std::string& t);
TTypNawierzchni Kod(const std::string& t);

// A bad line: its 1-based number and why.
struct BladLinii {
  size_t Linia;
  std::string Opis;
};

// A header of any of the four layouts.
bool Naglowek(const std::string& l) {
  return l == kNaglowekDefPol4 || l == kNaglowekDefPol3 || files::JestNaglowkiemPolowki(l);
}

// The block being read, as a message about its rows names it: the name, and the count with its
// line, which is what a user corrects when the rows do not match it.
struct TBlok {
  std::string Nazwa;
  int32_t Ilosc = 0;
  size_t LiniaIlosci = 0;  // 1-based
  int32_t Odcinek = 0;     // the row being read, from 1

  std::string Liczba(const char* polowka = "połówka ") const {
    return polowka + txt::Excerpt(Nazwa) + " ma w linii " + std::to_string(LiniaIlosci) + " liczbę odcinków " +
           std::to_string(Ilosc);
  }
  // The file ends inside the rows.
  std::string Koniec() const {
    return "nieoczekiwany koniec pliku (plik niekompletny). " + Liczba("Połówka ") +
           ", a plik kończy się w odcinku nr " + std::to_string(Odcinek) + ".";
  }
  // Where a row was due stands a line that is no row (an empty line or a header).
  std::string ZamiastOdcinka(const std::string& l) const {
    return (l.empty() ? std::string("pusta linia") : "\"" + txt::Excerpt(l) + "\"") + " w miejscu odcinka nr " +
           std::to_string(Odcinek) + ": " + Liczba() + ", większą niż liczba odcinków w pliku (plik uszkodzony).";
  }
  // Right after the rows stands one more row: a row the count leaves out.
  std::string PoOdcinkach(const std::string& l) const {
    return "\"" + txt::Excerpt(l) + "\" zaraz po ostatnim odcinku: " + Liczba() +
           ", mniejszą niż liczba odcinków w pliku (plik uszkodzony).";
  }
};

class Czytnik {
 public:
  explicit Czytnik(const std::vector<std::string>& l) : l_(l) {}
  bool Koniec() const { return i_ >= l_.size(); }
  size_t Pozycja() const { return i_; }
  void Ustaw(size_t i) { i_ = i; }
  const std::string& Linia() {
    if (i_ >= l_.size()) throw BladLinii{i_ + 1, "nieoczekiwany koniec pliku (plik niekompletny)."};
    return l_[i_++];
  }
  // The count line of the block: a whole number of 0 up to a definition's capacity.
  int32_t Ilosc(TBlok& b) {
    const std::string& t = Linia();
    int32_t n = 0;
    if (!txt::TryStrToInt(t, n) || n < 0)
      throw BladLinii{i_, "'" + txt::Excerpt(t) + "' nie jest prawidłową liczbą całkowitą"};
    if (n > MaxSegmentowPolowki)
      throw BladLinii{i_, "liczba odcinków połówki " + std::to_string(n) + " przekracza " +
                              std::to_string(MaxSegmentowPolowki) + "."};
    b.Ilosc = n;
    b.LiniaIlosci = i_;
    b.Odcinek = 0;
    return n;
  }
  // A cell of the block's current row. The end of the file, a header, or an empty line (where
  // the layout has no empty cell) is no row: the rows ended before the count says.
  template <class F>
  auto Komorka(const TBlok& b, F konwersja, bool pustaMozliwa = false) {
    if (Koniec()) throw BladLinii{i_ + 1, b.Koniec()};
    const std::string& t = l_[i_];
    if (Naglowek(t) || (t.empty() && !pustaMozliwa)) throw BladLinii{i_ + 1, b.ZamiastOdcinka(t)};
    ++i_;
    try {
      return konwersja(t);
    } catch (const std::invalid_argument& e) {
      throw BladLinii{i_, e.what()};
    }
  }
  // After the block's rows: the lines that follow read as one more row of its layout (a count
  // smaller than the rows) are refused; any other text, a comment too, is skipped as text
  // between blocks.
  void PoBloku(const TBlok& b, Uklad u) const {
    if (WierszDalej(u)) throw BladLinii{i_ + 1, b.PoOdcinkach(l_[i_])};
  }
  txt::TDateTime DataCzas() {
    const std::string& t = Linia();
    try {
      return Funkcje.TekstNaDateCzas(t);
    } catch (const std::invalid_argument& e) {
      throw BladLinii{i_, e.what()};
    }
  }

 private:
  // Whether the lines from the current one read as one more row of the layout: each of its cell
  // lines there and no header, the distances and slopes converting, the surface a number (Tarvo2
  // keeps a row whose slope or layer is empty).
  bool WierszDalej(Uklad u) const {
    const size_t n = u == Uklad::Tarvo2 ? 3 : 5;
    if (l_.size() - i_ < n) return false;
    for (size_t k = 0; k < n; ++k) {
      const std::string& t = l_[i_ + k];
      if (Naglowek(t)) return false;
      if (t.empty()) {
        if (u == Uklad::Tarvo2 && k > 0) continue;
        return false;
      }
      try {
        if (k == 2) {
          if (Kod(t).Litera == '.') return false;
        } else if (k == 1 || k == 4) {
          Spadek(t);
        } else {
          Odl(t);
        }
      } catch (const std::invalid_argument&) {
        return false;
      }
    }
    return true;
  }

  const std::vector<std::string>& l_;
  size_t i_ = 0;
};

TKomorkaPolowki Odl(const std::string& t) { return TekstNaOdl(Funkcje.PoprawSeparator(t)); }
TKomorkaPolowki Spadek(const std::string& t) { return TekstNaSpadek(Funkcje.PoprawSeparator(t)); }
// A surface cell whose number lies beyond a Single (which a save could only write as "INF") is
// a damaged file; a text that is no number reads as the type '.', which a save writes back.
TTypNawierzchni Kod(const std::string& t) {
  bool poza = false;
  const TTypNawierzchni k = TekstNaKod(Funkcje.PoprawSeparator(t), poza);
  if (poza) throw std::invalid_argument("\"" + txt::Excerpt(t) + "\": liczba poza zakresem (plik uszkodzony).");
  return k;
}

// Entering into the fresh list: the last entry of the name is replaced, else appended.
void Wprowadz(TLista<DefinicjaPolowki>& lista, const DefinicjaPolowki& d) {
  for (int32_t i = lista.Ilosc - 1; i >= 0; --i)
    if (lista[i].Nazwa == d.Nazwa) {
      lista[i] = d;
      return;
    }
  lista.Dodaj(d);
}

// The rows of Pelago's layouts: five cells each, none empty.
void Segmenty5(Czytnik& c, TBlok& b, DefinicjaPolowki& d) {
  for (int32_t k = 0; k < d.IloscWierszy; ++k) {
    b.Odcinek = k + 1;
    SegmentPolowki& s = d.Wiersze[U(k)];
    s.OdlPocz = c.Komorka(b, Odl);
    s.SpadPocz = c.Komorka(b, Spadek);
    s.Warstwa = c.Komorka(b, Kod);
    s.OdlKon = c.Komorka(b, Odl);
    s.SpadKon = c.Komorka(b, Spadek);
  }
  c.PoBloku(b, Uklad::Pelago);
}

}  // namespace

std::vector<std::string> LiniePlikuPOL() {
  std::vector<std::string> l;
  for (const DefinicjaPolowki& d : Polowki) {
    l.emplace_back();
    l.emplace_back(kNaglowekDefPol4);
    l.push_back(d.Nazwa);
    l.push_back(Funkcje.DataNaTekst(d.Data) + " " + Funkcje.CzasNaTekst(d.Data));
    const int32_t n = std::min(std::max(d.IloscWierszy, 0), MaxSegmentowPolowki);
    l.push_back(std::to_string(n));
    for (int32_t k = 0; k < n; ++k) {
      const SegmentPolowki& s = d.Wiersze[U(k)];
      l.push_back(OdlNaTekst(s.OdlPocz));
      l.push_back(SpadekNaTekst(s.SpadPocz));
      l.push_back(WartoscZnakNaTekst(s.Warstwa));
      l.push_back(OdlNaTekst(s.OdlKon));
      l.push_back(SpadekNaTekst(s.SpadKon));
    }
  }
  return l;
}

bool ZapiszPlikPOL(const std::string& sciezka, std::string& blad) {
  // a file of no block is no half-section file, and its reading would be refused
  if (Polowki.Pusta()) {
    blad = "Brak definicji połówek do zapisania, plik " + sciezka + " nie został zapisany.";
    return false;
  }
  if (files::ZapiszLinie(sciezka, LiniePlikuPOL())) return true;
  blad = "Nie można zapisać pliku " + sciezka;
  return false;
}

bool WczytajPlikPOL(const std::string& sciezka, std::string& blad, txt::TDateTime dzis) {
  std::string bajty;
  if (!files::PlikIstnieje(sciezka) || !files::CzytajBajtyPliku(sciezka, bajty)) {
    blad = "Plik : " + sciezka + " nie istnieje.";
    return false;
  }
  // (text before, between and after the blocks is skipped: the first line may be any)
  if (const std::string powod = files::PowodOdrzuceniaPliku(bajty, kRodzaj, [](std::string_view) { return true; });
      !powod.empty()) {
    blad = "Plik " + sciezka + ", linia 1: " + powod;
    return false;
  }
  std::vector<std::string> linie;
  files::LinieTekstu(bajty, linie);
  TLista<DefinicjaPolowki> nowe;
  bool jestBlok = false;
  DefinicjaPolowki ostatnia;
  Czytnik c(linie);
  try {
    while (!c.Koniec()) {
      const size_t poz = c.Pozycja();
      const std::string& l = c.Linia();
      DefinicjaPolowki d;
      TBlok blok;
      if (files::JestNaglowkiemPolowki(l)) {
        // Tarvo2's layout, walked as Tarvo2 walks it; a count its rows do not reach is told at
        // the line where the rows end
        files::BlokPolowki b;
        std::string opis;
        if (!files::CzytajBlokPolowki(linie, poz, b, opis)) {
          if (b.LiniaBledu < linie.size()) throw BladLinii{b.LiniaBledu + 1, opis};
          blok = TBlok{b.Nazwa, b.Ilosc, poz + 3, 0};
          if (b.PierwszyWiersz == 0) throw BladLinii{linie.size() + 1, opis + " (plik niekompletny)."};
          blok.Odcinek = static_cast<int32_t>((linie.size() - b.PierwszyWiersz) / 3) + 1;
          throw BladLinii{linie.size() + 1, blok.Koniec()};
        }
        d.Nazwa = txt::Cut(c.Linia(), MaksDlugoscNazwyPolowki);
        blok.Nazwa = d.Nazwa;
        d.IloscWierszy = c.Ilosc(blok);
        for (int32_t k = 0; k < d.IloscWierszy; ++k) {
          blok.Odcinek = k + 1;
          SegmentPolowki& s = d.Wiersze[U(k)];
          s.OdlPocz = s.OdlKon = c.Komorka(blok, Odl);
          // Tarvo2 keeps a row whose slope or layer text is empty: a cell, not the end of the rows
          s.SpadPocz = s.SpadKon = c.Komorka(blok, Spadek, true);
          s.Warstwa = c.Komorka(blok, Kod, true);
        }
        c.PoBloku(blok, Uklad::Tarvo2);
        d.Data = dzis - 5000.0;
      } else if (l == kNaglowekDefPol3) {
        d.Nazwa = txt::Cut(c.Linia(), MaksDlugoscNazwyPolowki);
        blok.Nazwa = d.Nazwa;
        d.Data = c.DataCzas();
        c.Linia();
        d.IloscWierszy = c.Ilosc(blok);
        Segmenty5(c, blok, d);
      } else if (l == kNaglowekDefPol4) {
        d.Nazwa = txt::Cut(c.Linia(), MaksDlugoscNazwyPolowki);
        blok.Nazwa = d.Nazwa;
        d.Data = c.DataCzas();
        d.IloscWierszy = c.Ilosc(blok);
        Segmenty5(c, blok, d);
      } else {
        continue;
      }
      Wprowadz(nowe, d);
      ostatnia = d;
      jestBlok = true;
    }
  } catch (const BladLinii& b) {
    blad = "Plik " + sciezka + ", linia " + std::to_string(b.Linia) + ": " + b.Opis;
    return false;
  }
  // a file of no block (a text, a drawing, a file of another kind) would empty the list
  if (!jestBlok) {
    blad = "Plik " + sciezka + ", linia 1: " + files::PowodPlikuBezDanych("bloku definicji połówki", kRodzaj);
    return false;
  }
  Polowki = nowe;
  for (const DefinicjaPolowki& d : Polowki)
    for (DefinicjaPolowki& p : Pol_PROJ)
      if (p.Nazwa == d.Nazwa) p = d;
  if (!Polowki.Pusta()) EdytowanaPolowka = ostatnia;
  PolowkaWprowadzona = true;
  return true;
}

}  // namespace pelago
