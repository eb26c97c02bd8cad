#include "tarvo2/sections/plik_polowek.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/files/bloki_polowek.h"
#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::polowki {

namespace fs = std::filesystem;

namespace {

WynikPliku Blad(std::string komunikat) { return WynikPliku{false, std::move(komunikat)}; }

std::string BrakPliku(const std::string& sciezka) {
  return "Plik :" + sciezka + " nie istnieje";
}

}  // namespace

bool JestNaglowkiem(std::string_view linia) { return files::JestNaglowkiemPolowki(linia); }

std::vector<WierszPolowki> WierszeDoZapisu(const std::vector<WierszPolowki>& kolumny) {
  std::vector<WierszPolowki> w;
  for (const WierszPolowki& k : kolumny) {
    if (k.Dlugosc.empty()) break;
    w.push_back(k);
  }
  return w;
}

std::vector<std::string> LinieBloku(const PolowkaPliku& p) {
  std::vector<std::string> l;
  l.emplace_back(kNaglowek);
  l.push_back(p.Nazwa);
  l.push_back(std::to_string(p.Wiersze.size()));
  for (const WierszPolowki& w : p.Wiersze) {
    l.push_back(w.Dlugosc);
    l.push_back(w.Spadek);
    l.push_back(w.Warstwa);
  }
  return l;
}

namespace {

// The file's bytes; false with the message when it cannot be read.
bool CzytajBajty(const std::string& sciezka, std::string& tekst, WynikPliku& w) {
  std::error_code ec;
  std::ifstream f;
  if (fs::is_regular_file(sciezka, ec)) f.open(sciezka, std::ios::binary);  // never a folder
  if (!f.is_open()) {
    w = Blad(BrakPliku(sciezka));
    return false;
  }
  std::ostringstream s;
  s << f.rdbuf();
  if (f.bad()) {
    w = Blad("Błąd odczytu pliku " + sciezka);
    return false;
  }
  tekst = s.str();
  return true;
}

// The UTF-8 lines of the bytes (CR LF or LF; a last line without its end counts).
void LinieZBajtow(const std::string& tekst, std::vector<std::string>& linie) {
  linie.clear();
  size_t p = 0;
  while (p < tekst.size()) {
    size_t k = tekst.find('\n', p);
    if (k == std::string::npos) k = tekst.size();
    std::string linia = tekst.substr(p, k - p);
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    linie.push_back(txt::Cp1250ToUtf8(linia));
    p = k + 1;
  }
}

}  // namespace

bool CzytajLinie(const std::string& sciezka, std::vector<std::string>& linie, WynikPliku& w) {
  linie.clear();
  std::string tekst;
  if (!CzytajBajty(sciezka, tekst, w)) return false;
  LinieZBajtow(tekst, linie);
  w = WynikPliku{};
  return true;
}

WynikPliku SprawdzPlikPolowek(const std::string& sciezka, std::vector<std::string>* nazwy) {
  if (nazwy != nullptr) nazwy->clear();
  std::string bajty;
  WynikPliku w;
  if (!CzytajBajty(sciezka, bajty, w)) return w;
  if (bajty.empty()) return WynikPliku{};
  const std::string nazwa = files::NazwaPliku(sciezka);
  auto blad = [&](size_t linia, const std::string& opis) {
    return Blad("Plik " + nazwa + ", linia " + std::to_string(linia) + ": " + opis);
  };
  // the first line is a header or empty (a half appended to an empty file follows an empty line)
  const std::string powod = files::PowodOdrzuceniaPliku(bajty, "połówek", [](std::string_view l) {
    return l.empty() || JestNaglowkiem(txt::Cp1250ToUtf8(l));
  });
  if (!powod.empty()) return blad(1, powod);
  std::vector<std::string> linie;
  LinieZBajtow(bajty, linie);
  std::vector<std::string> znalezione;
  size_t koniecBloku = SIZE_MAX;  // the line after the last block read
  files::BlokPolowki ostatni;
  for (size_t i = 0; i < linie.size();) {
    const std::string& l = linie[i];
    if (l.empty()) {
      ++i;
      continue;
    }
    if (!JestNaglowkiem(l)) {
      // right after a block: rows its count leaves out (the count on the line before its rows)
      if (i == koniecBloku)
        return blad(ostatni.PierwszyWiersz,
                    "liczba wierszy połówki " + txt::Excerpt(ostatni.Nazwa) + " " +
                        std::to_string(ostatni.Ilosc) +
                        " mniejsza niż liczba jej wierszy w pliku (plik uszkodzony).");
      return blad(i + 1, "\"" + txt::Excerpt(l) +
                             "\" nie jest nagłówkiem definicji połówki (plik uszkodzony).");
    }
    files::BlokPolowki b;
    std::string opis;
    if (!files::CzytajBlokPolowki(linie, i, b, opis))
      return blad(std::min(i + 3, linie.size()), opis + " (plik uszkodzony).");
    if (b.Ilosc > kMaxWierszyEdytora)
      return blad(i + 3, "liczba wierszy połówki " + std::to_string(b.Ilosc) + " poza zakresem 0.." +
                             std::to_string(kMaxWierszyEdytora) + " (plik uszkodzony).");
    znalezione.push_back(b.Nazwa);
    ostatni = b;
    i = koniecBloku = b.Koniec;
  }
  if (nazwy != nullptr) *nazwy = std::move(znalezione);
  return WynikPliku{};
}

WynikPliku ZapiszLinie(const std::string& sciezka, const std::vector<std::string>& linie) {
  if (files::ZapiszLinie(sciezka, linie)) return WynikPliku{};
  return Blad("Nie można zapisać pliku " + sciezka);
}

WynikPliku NazwyPolowek(const std::string& sciezka, std::vector<std::string>& nazwy) {
  nazwy.clear();
  std::vector<std::string> linie;
  WynikPliku w;
  if (!CzytajLinie(sciezka, linie, w)) return w;
  for (size_t i = 0; i < linie.size(); ++i) {
    if (!JestNaglowkiem(linie[i])) continue;
    if (i + 1 < linie.size()) {
      nazwy.push_back(linie[i + 1]);
      ++i;
    }
  }
  return w;
}

namespace {

// Reads the file and walks its blocks, taking the rows of the last block named `nazwa` as
// stored, at most `limit` of them (the rows past it are stepped over). Only the line after a
// header names a block, and the rows of every block are stepped over whole, so a row text equal
// to the name (a distance "T") is never taken for a block. A file that cannot be read, or a
// block with that name that is cut short or has a bad count, fails the walk; no such block
// gives a failure with an empty message. This is the one walk every reader of templates uses.
WynikPliku WierszeBloku(const std::string& sciezka, const std::string& nazwa, int32_t limit,
                        std::vector<WierszPolowki>& wybrane) {
  std::vector<std::string> linie;
  WynikPliku w;
  if (!CzytajLinie(sciezka, linie, w)) return w;
  bool znaleziono = false;
  size_t i = 0;
  while (i < linie.size()) {
    if (!JestNaglowkiem(linie[i]) || i + 1 >= linie.size()) {
      ++i;
      continue;
    }
    files::BlokPolowki b;
    std::string blad;
    const bool ok = files::CzytajBlokPolowki(linie, i, b, blad);
    if (linie[i + 1] != nazwa) {
      // Another block: step over its rows when it is sound (else go on line by line).
      i = ok ? b.Koniec : i + 2;
      continue;
    }
    if (!ok) return Blad(blad);
    wybrane.clear();
    for (int32_t k = 0; k < b.Ilosc && k < limit; ++k) {
      const size_t r = b.PierwszyWiersz + 3 * static_cast<size_t>(k);
      wybrane.push_back(WierszPolowki{linie[r], linie[r + 1], linie[r + 2]});
    }
    i = b.Koniec;
    znaleziono = true;
  }
  if (!znaleziono) return Blad("");
  return WynikPliku{};
}

}  // namespace

WynikPliku WczytajPolowke(const std::string& sciezka, const std::string& nazwa,
                          PolowkaPliku& wynik) {
  std::vector<WierszPolowki> wybrane;
  WynikPliku w = WierszeBloku(sciezka, nazwa, kMaxWierszyEdytora, wybrane);
  if (!w.Ok) return w;
  PolowkaPliku p;
  p.Nazwa = nazwa;
  for (const WierszPolowki& r : wybrane) {
    p.Wiersze.push_back(WierszPolowki{Funkcje.PoprawSeparator(r.Dlugosc),
                                      Funkcje.PoprawSeparator(r.Spadek),
                                      Funkcje.PoprawSeparator(r.Warstwa)});
  }
  wynik = std::move(p);
  return WynikPliku{};
}

WynikPliku BezPolowki(const std::vector<std::string>& linie, const std::string& nazwa,
                      std::vector<std::string>& wynik) {
  wynik.clear();
  size_t i = 0;
  while (i < linie.size()) {
    const std::string& l = linie[i];
    if (!JestNaglowkiem(l)) {
      if (!l.empty()) wynik.push_back(l);
      ++i;
      continue;
    }
    files::BlokPolowki b;
    std::string blad;
    if (!files::CzytajBlokPolowki(linie, i, b, blad)) return Blad(blad);
    const std::string& nz = b.Nazwa;
    const int32_t n = b.Ilosc;
    i = b.PierwszyWiersz;
    if (nz != nazwa) {
      wynik.emplace_back(kNaglowek);
      wynik.push_back(nz);
      wynik.push_back(std::to_string(n));
      for (size_t k = 0; k < 3 * static_cast<size_t>(n); ++k) wynik.push_back(linie[i + k]);
      wynik.emplace_back();
    }
    i += 3 * static_cast<size_t>(n);
  }
  return WynikPliku{};
}

WynikPliku UsunPolowkeZPliku(const std::string& sciezka, const std::string& nazwa) {
  std::vector<std::string> linie, nowe;
  WynikPliku w;
  if (!CzytajLinie(sciezka, linie, w)) return w;
  w = BezPolowki(linie, nazwa, nowe);
  if (!w.Ok) return w;
  return ZapiszLinie(sciezka, nowe);
}

WynikPliku ZamienPolowkeWPliku(const std::string& sciezka, const PolowkaPliku& nowa) {
  std::vector<std::string> linie, nowe;
  WynikPliku w;
  if (!CzytajLinie(sciezka, linie, w)) return w;
  w = BezPolowki(linie, nowa.Nazwa, nowe);
  if (!w.Ok) return w;
  nowe.emplace_back();
  for (std::string& l : LinieBloku(nowa)) nowe.push_back(std::move(l));
  return ZapiszLinie(sciezka, nowe);
}

WynikPliku DodajPolowkeDoPliku(const std::string& sciezka, const PolowkaPliku& nowa) {
  std::vector<std::string> linie;
  WynikPliku w;
  if (!CzytajLinie(sciezka, linie, w)) return w;
  linie.emplace_back();
  for (std::string& l : LinieBloku(nowa)) linie.push_back(std::move(l));
  return ZapiszLinie(sciezka, linie);
}

WynikPliku NowyPlikPolowek(const std::string& sciezka) { return ZapiszLinie(sciezka, {}); }

WynikPliku ZapiszPolowke(const std::string& sciezka, bool sprawdzenieOk,
                         const PolowkaPliku& polowka, std::vector<std::string>& nazwyListy,
                         bool& zapisano) {
  zapisano = false;
  if (txt::Length(sciezka) <= 2) return Blad("Wskaż plik połówek lub zdefiniuj nowy!");
  if (!sprawdzenieOk) return Blad("");
  {
    std::ifstream f(sciezka, std::ios::binary);
    if (!f) return Blad(BrakPliku(sciezka));
  }
  if (polowka.Nazwa.empty()) return Blad("Nie wprowadzono nazwy dla połówki!");
  PolowkaPliku p = polowka;
  p.Wiersze = WierszeDoZapisu(polowka.Wiersze);
  if (std::find(nazwyListy.begin(), nazwyListy.end(), p.Nazwa) != nazwyListy.end()) {
    const int odp = plat::Questions().AskYesNo(
        "Połówka o nazwie - " + p.Nazwa + " - już istnieje. Zamienić?", "");
    if (!plat::IsYes(odp)) return WynikPliku{};
    WynikPliku w = ZamienPolowkeWPliku(sciezka, p);
    zapisano = w.Ok;
    return w;
  }
  WynikPliku w = DodajPolowkeDoPliku(sciezka, p);
  if (w.Ok) {
    nazwyListy.push_back(p.Nazwa);
    zapisano = true;
  }
  return w;
}

void UstawPlikPolowek(const std::string& sciezka) {
  if (sciezka != wlPP.NazwaPlikuPolowek) ProjektZmieniony = 1;
  wlPP.NazwaPlikuPolowek = sciezka;
}

WynikPliku NowyPlikPoPytaniu(const std::string& sciezka, bool& utworzono) {
  utworzono = false;
  std::error_code ec;
  if (fs::exists(sciezka, ec)) {
    const int odp = plat::Questions().AskYesNo(
        "Plik o podanej nazwie już istnieje! Czy wykasować " + sciezka + "?", "");
    if (!plat::IsYes(odp)) return WynikPliku{};
  }
  WynikPliku w = NowyPlikPolowek(sciezka);
  utworzono = w.Ok;
  return w;
}

WynikPliku KopiujPolowkeDoWierszy(const std::string& sciezka, const std::string& nazwa, MetodaPolowki m,
                                  WierszeParametrow& wiersze) {
  // Every row up to the section's limit, as stored.
  std::vector<WierszPolowki> wybrane;
  const WynikPliku w = WierszeBloku(sciezka, nazwa, MaxWierszyWypelnionych, wybrane);
  if (!w.Ok) return w;
  // each cell cut to what a section holds; a cell a section cannot take leaves the section as it was
  WierszeParametrow nowe{};
  for (size_t k = 0; k < wybrane.size(); ++k) {
    const std::string* komorki[] = {&wybrane[k].Dlugosc, &wybrane[k].Spadek, &wybrane[k].Warstwa};
    std::string* cele[] = {&nowe[k].Dlugosc, &nowe[k].Spadek, &nowe[k].Warstwa};
    for (int32_t r = 0; r < 3; ++r)
      if (const std::string b = KomorkaZPliku(*komorki[r], r, m, nowe[k].Dlugosc, *cele[r]); !b.empty())
        return Blad("Połówka " + txt::Excerpt(nazwa) + ", pozycja " + std::to_string(k + 1) + ": komórka \"" +
                    txt::Excerpt(*komorki[r]) + "\" - " + b + ".");
  }
  wiersze = nowe;
  return WynikPliku{};
}

}  // namespace tarvo2::polowki
