#include "common/files/linie_danych.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/files/zapis_bezpieczny.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace files {

void PisarzLinii::ZapiszLinie(std::string_view tekst) { linie_.emplace_back(tekst); }

void PisarzLinii::ZapiszTN(bool b) { linie_.emplace_back(b ? "T" : "N"); }

std::string PisarzLinii::Tekst() const {
  std::string s;
  size_t n = 0;
  for (const auto& l : linie_) n += l.size() + 2;
  s.reserve(n);
  for (const auto& l : linie_) {
    s += l;
    s += "\r\n";
  }
  return s;
}

bool CzytajBajtyPliku(const std::string& sciezka, std::string& bajty) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec)) return false;  // a folder is no file
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) return false;
  std::ostringstream bufor;
  bufor << f.rdbuf();
  bajty = bufor.str();
  return true;
}

bool PisarzLinii::ZapiszDoPliku(const std::string& sciezka, std::string& blad) const {
  return ZapiszBajty(sciezka, txt::Utf8ToCp1250(Tekst()), blad);
}

namespace {
bool Konwertuj(std::string_view s, double& v) { return txt::TryStrToFloat(s, v); }
}  // namespace

void TekstNaPktOpisR(std::string_view tekst, PktOpisRRealSpr& p) {
  p.Ok = true;
  p.R = 0.0;
  p.Opis.clear();
  auto blad = [&] {
    p.Ok = false;
    p.Blad = "Nieprawidłowy zapis";
  };
  double v = 0.0;
  size_t i = tekst.find(';');
  if (i == std::string_view::npos) {
    blad();  // the empty number before a missing ";" does not convert
    return;
  }
  if (!Konwertuj(tekst.substr(0, i), v)) return blad();
  p.Pik = v;
  std::string_view reszta = tekst.substr(i + 1);
  i = reszta.find(';');
  if (i != std::string_view::npos) {
    if (!Konwertuj(reszta.substr(0, i), v)) return blad();
    p.Rze = v;
    reszta = reszta.substr(i + 1);
    if (reszta.empty()) return;
    i = reszta.find(';');
    if (i != std::string_view::npos) {
      if (!Konwertuj(reszta.substr(0, i), v)) return blad();
      p.R = v;
      p.Opis = txt::Cut(reszta.substr(i + 1), 100);
    } else {
      if (!Konwertuj(reszta, v)) return blad();
      p.R = v;
    }
    return;
  }
  if (!Konwertuj(reszta, v)) return blad();
  p.Rze = v;
}

CzytnikLinii::CzytnikLinii(std::string_view bajty, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : nazwa_(std::move(nazwaPliku)) {
  const std::string tekst = txt::Cp1250ToUtf8(bajty);
  size_t start = 0;
  while (start < tekst.size()) {
    size_t k = tekst.find('\n', start);
    if (k == std::string::npos) k = tekst.size();
    size_t koniec = k;
    if (koniec > start && tekst[koniec - 1] == '\r') --koniec;
    linie_.emplace_back(tekst, start, koniec - start);
    start = k + 1;
  }
  nastepnaSekcja_.resize(linie_.size() + 1);
  uint32_t nast = static_cast<uint32_t>(linie_.size());
  nastepnaSekcja_[linie_.size()] = nast;
  for (size_t i = linie_.size(); i-- > 0;) {
    if (czySekcja && czySekcja(linie_[i])) nast = static_cast<uint32_t>(i);
    nastepnaSekcja_[i] = nast;
  }
}

size_t CzytnikLinii::LiniiDoSekcji() const {
  if (poz_ >= linie_.size()) return 0;
  return nastepnaSekcja_[poz_] - poz_;
}

void CzytnikLinii::Blad(std::string_view opis) const {
  throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(poz_) + ": " + std::string(opis)};
}

const std::string& CzytnikLinii::Czytaj() {
  if (poz_ >= linie_.size()) {
    poz_ = linie_.size() + 1;
    throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(poz_) +
                    ": nieoczekiwany koniec pliku (plik niekompletny)."};
  }
  biezaca_ = linie_[poz_++];
  return biezaca_;
}

bool CzytnikLinii::CzytajJesliJest() {
  if (Koniec()) return false;
  Czytaj();
  return true;
}

double CzytnikLinii::Liczba() {
  const std::string& s = Czytaj();
  double v = 0.0;
  if (!txt::TryStrToFloat(s, v)) Blad("\"" + s + "\" nie jest prawidłową liczbą.");
  if (std::fabs(v) > MaksWartosc)
    Blad("liczba \"" + s + "\" poza zakresem (plik uszkodzony).");
  return v;
}

void CzytnikLinii::Pkt(PktOpisRRealSpr& p) {
  const std::string& s = Czytaj();
  TekstNaPktOpisR(s, p);
  if (!p.Ok) Blad("\"" + s + "\": " + p.Blad + " punktu (plik uszkodzony).");
  if (std::fabs(p.Pik) > MaksWartosc || std::fabs(p.Rze) > MaksWartosc || std::fabs(p.R) > MaksWartosc)
    Blad("\"" + s + "\": liczba poza zakresem (plik uszkodzony).");
}

int32_t CzytnikLinii::Calkowita() {
  const std::string& s = Czytaj();
  int32_t v = 0;
  if (!txt::TryStrToInt(s, v)) Blad("\"" + s + "\" nie jest prawidłową liczbą całkowitą.");
  return v;
}

int32_t CzytnikLinii::Licznik(int32_t max, std::string_view czego, int32_t liniNaWpis) {
  const int32_t n = Calkowita();
  if (n < 0 || n > max)
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " poza zakresem 0.." +
         std::to_string(max) + " (plik uszkodzony).");
  if (static_cast<int64_t>(n) * std::max(liniNaWpis, 1) > static_cast<int64_t>(LiniiDoSekcji()))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii do następnej sekcji (plik uszkodzony).");
  return n;
}

int32_t CzytnikLinii::LicznikTekstu(std::string_view czego) {
  const int32_t n = Calkowita();
  if (n < 0 || static_cast<size_t>(n) > linie_.size() - std::min(poz_, linie_.size()))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii pliku (plik uszkodzony).");
  return n;
}

bool CzytnikLinii::TN() { return Czytaj() == "T"; }

char CzytnikLinii::Znak() {
  const std::string& s = Czytaj();
  if (s.empty()) Blad("brak znaku w linii (plik uszkodzony).");
  const unsigned char c = static_cast<unsigned char>(s[0]);
  return c < 0x80 ? static_cast<char>(c) : '?';
}

plat::TColor CzytnikLinii::Kolor() {
  const std::string& s = Czytaj();
  plat::TColor c = 0;
  if (!plat::StringToColor(s, c)) Blad("\"" + s + "\" nie jest prawidłowym kolorem.");
  return c;
}

std::string CzytnikLinii::Tekst(size_t maxZnakow) {
  const std::string& s = Czytaj();
  return maxZnakow ? txt::Cut(s, maxZnakow) : s;
}

}  // namespace files
