#include "tarvo2/project/linie.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace tarvo2::projekt {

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
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) return false;
  std::ostringstream bufor;
  bufor << f.rdbuf();
  bajty = bufor.str();
  return true;
}

bool PisarzLinii::ZapiszDoPliku(const std::string& sciezka, std::string& blad) const {
  namespace fs = std::filesystem;
  const std::string bajty = txt::Utf8ToCp1250(Tekst());
  const fs::path cel(sciezka);
  fs::path tymczasowy = cel;
  tymczasowy += ".tmp~";
  {
    std::ofstream f(tymczasowy, std::ios::binary | std::ios::trunc);
    if (!f) {
      blad = "Nie można utworzyć pliku: " + tymczasowy.string();
      return false;
    }
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    f.flush();
    if (!f) {
      blad = "Błąd zapisu pliku: " + tymczasowy.string();
      f.close();
      std::error_code ec;
      fs::remove(tymczasowy, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tymczasowy, cel, ec);
  if (ec) {
    blad = "Nie można zastąpić pliku " + sciezka + ": " + ec.message();
    fs::remove(tymczasowy, ec);
    return false;
  }
  return true;
}

bool TekstTNNaLogiczna(std::string_view s) { return s == "T"; }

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

PktR TekstNaPktR(std::string_view tekst) {
  PktOpisRRealSpr p;
  TekstNaPktOpisR(tekst, p);
  return {p.Pik, p.Rze, p.R};
}

CzytnikLinii::CzytnikLinii(std::string_view bajty, std::string nazwaPliku)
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
  return v;
}

int32_t CzytnikLinii::Calkowita() {
  const std::string& s = Czytaj();
  int32_t v = 0;
  if (!txt::TryStrToInt(s, v)) Blad("\"" + s + "\" nie jest prawidłową liczbą całkowitą.");
  return v;
}

int32_t CzytnikLinii::Licznik(int32_t max, std::string_view czego) {
  const int32_t n = Calkowita();
  if (n < 0 || n > max)
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " poza zakresem 0.." +
         std::to_string(max) + " (plik uszkodzony).");
  return n;
}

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

std::string F(std::string_view maska, double v) { return txt::FormatFloat(maska, v); }

}  // namespace tarvo2::projekt
