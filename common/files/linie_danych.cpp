#include "common/files/linie_danych.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/files/zapis_bezpieczny.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace files {

PisarzLinii::PisarzLinii() = default;
PisarzLinii::~PisarzLinii() {
  if (plik_ != nullptr) std::fclose(plik_);
}
PisarzLinii::PisarzLinii(PisarzLinii&& o) noexcept
    : linie_(std::move(o.linie_)), zapis_(std::move(o.zapis_)), plik_(o.plik_), bufor_(std::move(o.bufor_)),
      bladZapisu_(o.bladZapisu_), sciezka_(std::move(o.sciezka_)) {
  o.plik_ = nullptr;
}
PisarzLinii& PisarzLinii::operator=(PisarzLinii&& o) noexcept {
  if (this != &o) {
    if (plik_ != nullptr) std::fclose(plik_);
    linie_ = std::move(o.linie_);
    zapis_ = std::move(o.zapis_);
    plik_ = o.plik_;
    o.plik_ = nullptr;
    bufor_ = std::move(o.bufor_);
    bladZapisu_ = o.bladZapisu_;
    sciezka_ = std::move(o.sciezka_);
  }
  return *this;
}

namespace {
bool Ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

void PisarzLinii::Oproznij() {
  if (plik_ == nullptr || bufor_.empty()) return;
  if (std::fwrite(bufor_.data(), 1, bufor_.size(), plik_) != bufor_.size()) bladZapisu_ = true;
  bufor_.clear();
}

void PisarzLinii::ZapiszLinie(std::string_view tekst) {
  if (plik_ == nullptr) {
    linie_.emplace_back(tekst);
    return;
  }
  if (Ascii(tekst)) bufor_.append(tekst);
  else bufor_ += txt::Utf8ToCp1250(tekst);
  bufor_ += "\r\n";
  if (bufor_.size() >= (1u << 20)) Oproznij();
}

void PisarzLinii::ZapiszTN(bool b) { ZapiszLinie(b ? "T" : "N"); }

void PisarzLinii::ZapiszLinieAscii(std::string_view linie) {
  if (plik_ == nullptr) {
    while (!linie.empty()) {
      const size_t k = linie.find("\r\n");
      linie_.emplace_back(linie.substr(0, k));
      if (k == std::string_view::npos) break;
      linie.remove_prefix(k + 2);
    }
    return;
  }
  bufor_.append(linie);
  if (bufor_.size() >= (1u << 20)) Oproznij();
}

bool PisarzLinii::OtworzPlik(const std::string& sciezka, std::string& blad) {
  zapis_ = std::make_unique<ZapisBezpieczny>();
  if (!zapis_->Otworz(sciezka, blad)) {
    zapis_.reset();
    return false;
  }
  plik_ = std::fopen(zapis_->Tymczasowy().c_str(), "wb");
  if (plik_ == nullptr) {
    blad = "Nie można utworzyć pliku " + sciezka + ".";
    zapis_.reset();
    return false;
  }
  sciezka_ = sciezka;
  bladZapisu_ = false;
  bufor_.reserve(1u << 20);
  for (const auto& l : linie_) {
    bufor_ += txt::Utf8ToCp1250(l);
    bufor_ += "\r\n";
  }
  linie_.clear();
  return true;
}

bool PisarzLinii::Zatwierdz(std::string& blad) {
  if (plik_ == nullptr || !zapis_) {
    blad = "Nie można zapisać pliku " + sciezka_ + ".";
    return false;
  }
  Oproznij();
  bool ok = !bladZapisu_;
  ok = std::fflush(plik_) == 0 && ok;
  ok = std::fclose(plik_) == 0 && ok;
  plik_ = nullptr;
  if (!ok) {
    blad = "Błąd zapisu pliku " + sciezka_ + ".";
    zapis_.reset();  // the temporary file goes, the target stays
    return false;
  }
  const bool z = zapis_->Zatwierdz(blad);
  zapis_.reset();
  return z;
}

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
  // read in one go into a string of the file's size (a model file may hold hundreds of MB)
  const auto rozmiar = std::filesystem::file_size(sciezka, ec);
  bajty.clear();
  if (!ec) {
    bajty.resize(static_cast<size_t>(rozmiar));
    f.read(bajty.data(), static_cast<std::streamsize>(rozmiar));
    bajty.resize(static_cast<size_t>(f.gcount()));
    if (f.gcount() < static_cast<std::streamsize>(rozmiar)) return !f.bad();
  }
  char bufor[1 << 16];  // what grew since the size was taken
  while (f.read(bufor, sizeof bufor) || f.gcount() > 0) bajty.append(bufor, static_cast<size_t>(f.gcount()));
  return !f.bad();
}

BajtyPliku::~BajtyPliku() {
#if defined(__unix__)
  if (mapa_ != nullptr) munmap(const_cast<char*>(mapa_), rozmiar_);
#endif
}

bool BajtyPliku::Otworz(const std::string& sciezka) {
#if defined(__unix__)
  std::error_code ec;
  if (!std::filesystem::is_regular_file(sciezka, ec)) return false;
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    int flagi = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flagi |= MAP_POPULATE;
#endif
    void* m = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, flagi, fd, 0);
    if (m != MAP_FAILED) {
      mapa_ = static_cast<const char*>(m);
      rozmiar_ = static_cast<size_t>(st.st_size);
      ::madvise(m, rozmiar_, MADV_SEQUENTIAL);
      ::close(fd);
      return true;
    }
  }
  ::close(fd);
#endif
  return CzytajBajtyPliku(sciezka, kopia_);
}

void BajtyPliku::Zwolnij(size_t od, size_t dokad) const {
#if defined(__unix__)
  if (mapa_ == nullptr) return;
  const size_t strona = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  od = (od + strona - 1) / strona * strona;
  dokad = std::min(dokad, rozmiar_) / strona * strona;
  if (dokad > od) ::madvise(const_cast<char*>(mapa_) + od, dokad - od, MADV_DONTNEED);
#else
  (void)od;
  (void)dokad;
#endif
}

bool PisarzLinii::ZapiszDoPliku(const std::string& sciezka, std::string& blad) const {
  return ZapiszBajty(sciezka, txt::Utf8ToCp1250(Tekst()), blad);
}

namespace {
bool Konwertuj(std::string_view s, double& v) { return txt::TryStrToFloat(s, v); }
}  // namespace

std::string PowodOdrzuceniaPliku(std::string_view b, std::string_view rodzaj,
                                 const std::function<bool(std::string_view)>& naglowek) {
  const std::string r(rodzaj);
  if (b.empty()) return "plik jest pusty.";
  if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF')))
    return "plik zapisany w UTF-16, a nie jako plik " + r + ".";
  if (b.find('\0') != std::string_view::npos) return "plik binarny, a nie plik " + r + ".";
  if (b.find('\n') == std::string_view::npos && b.find('\r') != std::string_view::npos)
    return "nieprawidłowe końce linii (sam znak CR), plik nie jest plikiem " + r + ".";
  if (!naglowek(b.substr(0, b.find_first_of("\r\n"))))
    return "brak nagłówka pliku " + r + ", plik nie jest plikiem " + r + ".";
  return {};
}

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
    : bajty_(bajty), dane_(bajty_), nazwa_(std::move(nazwaPliku)) {
  Przygotuj(czySekcja);
}

CzytnikLinii::CzytnikLinii(std::string&& bajty, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : bajty_(std::move(bajty)), dane_(bajty_), nazwa_(std::move(nazwaPliku)) {
  Przygotuj(czySekcja);
}

CzytnikLinii::CzytnikLinii(std::shared_ptr<const BajtyPliku> plik, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : plik_(std::move(plik)), dane_(plik_ ? plik_->Dane() : std::string_view()), nazwa_(std::move(nazwaPliku)) {
  Przygotuj(czySekcja);
}

namespace {

// The next line feed from p, or nullptr: most lines are a number of a dozen characters, which a
// plain loop finds sooner than a library call.
const char* ZnajdzLF(const char* p, const char* e) {
  const char* krotki = e - p > 32 ? p + 32 : e;
  for (; p < krotki; ++p)
    if (*p == '\n') return p;
  if (p == e) return nullptr;
  return static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(e - p)));
}

}  // namespace

void CzytnikLinii::Przygotuj(const std::function<bool(const std::string&)>& czySekcja) {
  // One pass: every line feed is counted, and the lines that begin with '_' (few) are offered to
  // czySekcja. Blocks of 64 bytes without '_' are counted by a loop the compiler turns into
  // vector compares; a model file has tens of millions of short lines.
  const char* const d = dane_.data();
  const char* const e = d + dane_.size();
  size_t linia = 0;  // index of the line being scanned
  auto bajt = [&](const char* p) {
    if (*p == '\n') {
      ++linia;
    } else if (*p == '_' && czySekcja && (p == d || p[-1] == '\n')) {
      const char* k = ZnajdzLF(p, e);
      const char* stop = k ? k : e;
      if (stop > p && stop[-1] == '\r') --stop;
      if (czySekcja(txt::Cp1250ToUtf8(std::string_view(p, static_cast<size_t>(stop - p))))) sekcje_.push_back(linia);
    }
  };
  const char* p = d;
  while (e - p >= 64) {
    unsigned lf = 0, podkreslenia = 0;
    for (int i = 0; i < 64; ++i) {
      lf += p[i] == '\n' ? 1u : 0u;
      podkreslenia += p[i] == '_' ? 1u : 0u;
    }
    if (podkreslenia == 0 || !czySekcja) {
      linia += lf;
      p += 64;
    } else {
      for (const char* k = p + 64; p < k; ++p) bajt(p);
    }
  }
  for (; p < e; ++p) bajt(p);
  ilosc_ = linia + (!dane_.empty() && dane_.back() != '\n' ? 1 : 0);
}

size_t CzytnikLinii::LiniiDoSekcji() const {
  if (poz_ >= ilosc_) return 0;
  const auto it = std::lower_bound(sekcje_.begin(), sekcje_.end(), poz_);
  return (it == sekcje_.end() ? ilosc_ : *it) - poz_;
}

void CzytnikLinii::Blad(std::string_view opis) const {
  throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(poz_) + ": " + std::string(opis)};
}

std::string_view CzytnikLinii::CzytajSurowa() {
  if (poz_ >= ilosc_) {
    poz_ = ilosc_ + 1;
    throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(poz_) +
                    ": nieoczekiwany koniec pliku (plik niekompletny)."};
  }
  const size_t n = dane_.size();
  const char* k = ZnajdzLF(dane_.data() + kursor_, dane_.data() + n);
  const size_t koniec = k ? static_cast<size_t>(k - dane_.data()) : n;
  size_t stop = koniec;
  if (stop > kursor_ && dane_[stop - 1] == '\r') --stop;
  widok_ = dane_.substr(kursor_, stop - kursor_);
  gotowa_ = false;
  // every 64 MB read, the mapped pages before the line read now go back to the system
  constexpr size_t kBlok = size_t{64} << 20;
  if (plik_ && (koniec + 1) / kBlok != kursor_ / kBlok && kursor_ >= kBlok)
    plik_->Zwolnij(kursor_ / kBlok * kBlok - kBlok, kursor_ / kBlok * kBlok);
  kursor_ = koniec + 1;
  ++poz_;
  return widok_;
}

void CzytnikLinii::Konwertuj() const {
  if (Ascii(widok_)) biezaca_.assign(widok_);
  else biezaca_ = txt::Cp1250ToUtf8(widok_);
}

const std::string& CzytnikLinii::Czytaj() {
  CzytajSurowa();
  return Biezaca();
}

bool CzytnikLinii::CzytajJesliJest() {
  if (Koniec()) return false;
  Czytaj();
  return true;
}

double CzytnikLinii::Liczba() {
  const std::string_view s = CzytajSurowa();
  double v = 0.0;
  if (!txt::TryStrToFloat(s, v)) Blad("\"" + Biezaca() + "\" nie jest prawidłową liczbą.");
  if (std::fabs(v) > MaksWartosc)
    Blad("liczba \"" + Biezaca() + "\" poza zakresem (plik uszkodzony).");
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
  int32_t v = 0;
  if (!txt::TryStrToInt(CzytajSurowa(), v)) Blad("\"" + Biezaca() + "\" nie jest prawidłową liczbą całkowitą.");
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
  if (n < 0 || static_cast<size_t>(n) > ilosc_ - std::min(poz_, ilosc_))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii pliku (plik uszkodzony).");
  return n;
}

bool CzytnikLinii::TN() { return CzytajSurowa() == "T"; }

char CzytnikLinii::Znak() {
  const std::string& s = Czytaj();
  if (s.empty()) Blad("brak znaku w linii (plik uszkodzony).");
  const unsigned char c = static_cast<unsigned char>(s[0]);
  return c < 0x80 ? static_cast<char>(c) : '?';
}

plat::TColor CzytnikLinii::Kolor() {
  plat::TColor c = 0;
  if (!plat::StringToColor(CzytajSurowa(), c)) Blad("\"" + Biezaca() + "\" nie jest prawidłowym kolorem.");
  return c;
}

std::string CzytnikLinii::Tekst(size_t maxZnakow) {
  const std::string& s = Czytaj();
  return maxZnakow ? txt::Cut(s, maxZnakow) : s;
}

}  // namespace files
