#include "pelago/road/plik_pol.h"

#include <stdexcept>

#include "common/files/bloki_polowek.h"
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

// A bad line: its 1-based number and why.
struct BladLinii {
  size_t Linia;
  std::string Opis;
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
  int32_t Ilosc() {
    const std::string& t = Linia();
    int32_t n = 0;
    if (!txt::TryStrToInt(t, n) || n < 0)
      throw BladLinii{i_, "'" + txt::Excerpt(t) + "' nie jest prawidłową liczbą całkowitą"};
    if (n > MaxSegmentowPolowki)
      throw BladLinii{i_, "liczba odcinków połówki " + std::to_string(n) + " przekracza " +
                              std::to_string(MaxSegmentowPolowki) + "."};
    return n;
  }
  template <class F>
  auto Komorka(F konwersja) {
    const std::string& t = Linia();
    try {
      return konwersja(t);
    } catch (const std::invalid_argument& e) {
      throw BladLinii{i_, e.what()};
    }
  }
  txt::TDateTime DataCzas() {
    return Komorka([](const std::string& t) { return Funkcje.TekstNaDateCzas(t); });
  }

 private:
  const std::vector<std::string>& l_;
  size_t i_ = 0;
};

TKomorkaPolowki Odl(const std::string& t) { return TekstNaOdl(Funkcje.PoprawSeparator(t)); }
TKomorkaPolowki Spadek(const std::string& t) { return TekstNaSpadek(Funkcje.PoprawSeparator(t)); }
TTypNawierzchni Kod(const std::string& t) { return TekstNaKod(Funkcje.PoprawSeparator(t)); }

// Entering into the fresh list: the last entry of the name is replaced, else appended.
void Wprowadz(TLista<DefinicjaPolowki>& lista, const DefinicjaPolowki& d) {
  for (int32_t i = lista.Ilosc - 1; i >= 0; --i)
    if (lista[i].Nazwa == d.Nazwa) {
      lista[i] = d;
      return;
    }
  lista.Dodaj(d);
}

void Segmenty5(Czytnik& c, DefinicjaPolowki& d) {
  for (int32_t k = 0; k < d.IloscWierszy; ++k) {
    SegmentPolowki& s = d.Wiersze[U(k)];
    s.OdlPocz = c.Komorka(Odl);
    s.SpadPocz = c.Komorka(Spadek);
    s.Warstwa = c.Komorka(Kod);
    s.OdlKon = c.Komorka(Odl);
    s.SpadKon = c.Komorka(Spadek);
  }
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
  if (files::ZapiszLinie(sciezka, LiniePlikuPOL())) return true;
  blad = "Nie można zapisać pliku " + sciezka;
  return false;
}

bool WczytajPlikPOL(const std::string& sciezka, std::string& blad, txt::TDateTime dzis) {
  std::vector<std::string> linie;
  if (!files::PlikIstnieje(sciezka) || !files::CzytajLinie(sciezka, linie)) {
    blad = "Plik : " + sciezka + " nie istnieje.";
    return false;
  }
  TLista<DefinicjaPolowki> nowe;
  DefinicjaPolowki ostatnia;
  Czytnik c(linie);
  try {
    while (!c.Koniec()) {
      const size_t poz = c.Pozycja();
      const std::string& l = c.Linia();
      DefinicjaPolowki d;
      if (files::JestNaglowkiemPolowki(l)) {
        files::BlokPolowki b;
        std::string opis;
        if (!files::CzytajBlokPolowki(linie, poz, b, opis)) throw BladLinii{poz + 1, opis};
        d.Nazwa = txt::Cut(c.Linia(), 150);
        d.IloscWierszy = c.Ilosc();
        for (int32_t k = 0; k < d.IloscWierszy; ++k) {
          SegmentPolowki& s = d.Wiersze[U(k)];
          s.OdlPocz = s.OdlKon = c.Komorka(Odl);
          s.SpadPocz = s.SpadKon = c.Komorka(Spadek);
          s.Warstwa = c.Komorka(Kod);
        }
        d.Data = dzis - 5000.0;
      } else if (l == kNaglowekDefPol3) {
        d.Nazwa = txt::Cut(c.Linia(), 150);
        d.Data = c.DataCzas();
        c.Linia();
        d.IloscWierszy = c.Ilosc();
        Segmenty5(c, d);
      } else if (l == kNaglowekDefPol4) {
        d.Nazwa = txt::Cut(c.Linia(), 150);
        d.Data = c.DataCzas();
        d.IloscWierszy = c.Ilosc();
        Segmenty5(c, d);
      } else {
        continue;
      }
      Wprowadz(nowe, d);
      ostatnia = d;
    }
  } catch (const BladLinii& b) {
    blad = "Plik " + sciezka + ", linia " + std::to_string(b.Linia) + ": " + b.Opis;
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
