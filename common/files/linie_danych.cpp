/*
 * Writes and reads text files line by line, in UTF-8 on the program's side and windows-1250 with
 * CR LF on the disk. The writer gathers lines in memory until a file is opened, then streams them
 * to a temporary file that replaces the target on commit. The reader walks bytes in memory, a
 * mapped file or a sliding window over an open file, moving a cursor and a line number together.
 * List counts are compared with the lines ahead, some at once and some after the records, so that
 * a damaged count is refused at its own line. Reader errors are thrown as BladPliku, while
 * opening, writing and the file tests return a result.
 */
#include "common/files/linie_danych.h"

#include <algorithm>
#include <cerrno>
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

#include "common/files/plik_wyjsciowy.h"
#include "common/files/zapis_bezpieczny.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace files {

// Defined here, where PlikWyjsciowy and ZapisBezpieczny are complete types, because a unique_ptr
// needs the full type of what it deletes.
PisarzLinii::PisarzLinii() = default;
PisarzLinii::~PisarzLinii() = default;
PisarzLinii::PisarzLinii(PisarzLinii&& o) noexcept = default;
PisarzLinii& PisarzLinii::operator=(PisarzLinii&& o) noexcept = default;

namespace {
bool Ascii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

// Without an open file the line is kept as UTF-8 in linie_; with one it is written at once. ASCII
// bytes are the same in UTF-8 and windows-1250, so such a line skips the conversion.
void PisarzLinii::ZapiszLinie(std::string_view tekst) {
  if (!plik_) {
    linie_.emplace_back(tekst);
    return;
  }
  if (Ascii(tekst)) {
    // A line that fits is put straight into the output buffer together with its CR LF: "abc"
    // reserves and reports 5 bytes. A longer one goes through Dopisz and gets its line end after
    // it.
    if (tekst.size() + 2 <= PlikWyjsciowy::kMaksMiejsce) {
      char* m = plik_->Miejsce(tekst.size() + 2);
      // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
      if (!tekst.empty()) std::memcpy(m, tekst.data(), tekst.size());
      m[tekst.size()] = '\r';
      m[tekst.size() + 1] = '\n';
      plik_->Dodano(tekst.size() + 2);
      return;
    }
    plik_->Dopisz(tekst);
  } else {
    plik_->Dopisz(txt::Utf8ToCp1250(tekst));
  }
  plik_->Dopisz("\r\n");
}

void PisarzLinii::ZapiszTN(bool b) { ZapiszLinie(b ? "T" : "N"); }

// Takes several lines already joined by CR LF. The block must be pure ASCII and end with CR LF,
// since an open file receives the bytes unchanged. In memory "a\r\nb\r\n" is split into "a" and
// "b", with no empty line after them.
void PisarzLinii::ZapiszLinieAscii(std::string_view linie) {
  if (!plik_) {
    while (!linie.empty()) {
      const size_t k = linie.find("\r\n");
      linie_.emplace_back(linie.substr(0, k));
      if (k == std::string_view::npos) break;
      linie.remove_prefix(k + 2);
    }
    return;
  }
  plik_->Dopisz(linie);
}

// Both steps must succeed before sciezka_ is set and the collected lines are moved, so after a
// failure those lines are still in memory.
bool PisarzLinii::OtworzPlik(const std::string& sciezka, std::string& blad) {
  zapis_ = std::make_unique<ZapisBezpieczny>();
  if (!zapis_->Otworz(sciezka, blad)) {
    zapis_.reset();
    return false;
  }
  plik_ = std::make_unique<PlikWyjsciowy>();
  if (!plik_->Otworz(zapis_->Tymczasowy())) {
    blad = "Nie można utworzyć pliku " + sciezka + ".";
    plik_.reset();
    zapis_.reset();
    return false;
  }
  sciezka_ = sciezka;
  std::vector<std::string> dotad;
  // With plik_ now set, ZapiszLinie sends these lines to the file, ahead of whatever is written
  // later. The swap leaves linie_ empty, so Tekst returns nothing from here on.
  dotad.swap(linie_);
  for (const auto& l : dotad) ZapiszLinie(l);
  return true;
}

// Ends the writing whether it succeeds or not: both objects are released, so a second call fails
// until OtworzPlik is called again.
bool PisarzLinii::Zatwierdz(std::string& blad) {
  if (!plik_ || !zapis_) {
    blad = "Nie można zapisać pliku " + sciezka_ + ".";
    return false;
  }
  // Closed before the target is replaced, because buffered bytes may still fail to reach the disk
  // at this point.
  const bool ok = plik_->Zamknij();
  plik_.reset();
  if (!ok) {
    blad = "Błąd zapisu pliku " + sciezka_ + ".";
    zapis_.reset();  // the temporary file goes, the target stays
    return false;
  }
  const bool z = zapis_->Zatwierdz(blad);
  zapis_.reset();
  return z;
}

// Covers the lines held in memory, not those already sent to an open file. The length is summed
// first so that the string is allocated once.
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
  // If the size cannot be taken, the block loop below reads the whole file.
  if (!ec) {
    bajty.resize(static_cast<size_t>(rozmiar));
    f.read(bajty.data(), static_cast<std::streamsize>(rozmiar));
    bajty.resize(static_cast<size_t>(f.gcount()));
    // The file became shorter after its size was taken; what was read counts as the content unless
    // the stream reports a read error.
    if (f.gcount() < static_cast<std::streamsize>(rozmiar)) return !f.bad();
  }
  char bufor[1 << 16];  // what grew since the size was taken
  while (f.read(bufor, sizeof bufor) || f.gcount() > 0) bajty.append(bufor, static_cast<size_t>(f.gcount()));
  return !f.bad();
}

BajtyPliku::~BajtyPliku() {
#if defined(__unix__)
  // munmap needs the length that was mapped, so rozmiar_ must stay as Otworz set it.
  if (mapa_ != nullptr) munmap(const_cast<char*>(mapa_), rozmiar_);
#endif
}

// Maps the file where it can and otherwise reads a copy into kopia_. An empty file takes the
// second way too, since a mapping of length zero is refused by the system.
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
    // The pages are read in during the call, which spares a page fault for each of them later.
    flagi |= MAP_POPULATE;
#endif
    void* m = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, flagi, fd, 0);
    if (m != MAP_FAILED) {
      // The mapping stays valid after the descriptor is closed, so nothing but the address and the
      // length is kept.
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

PlikDoOdczytu::~PlikDoOdczytu() {
#if defined(__unix__)
  if (fd_ >= 0) ::close(fd_);
#endif
}

bool PlikDoOdczytu::Otworz(const std::string& sciezka) {
  std::error_code ec;
  // Tested before the open, because opening a named pipe for reading would wait for a writer.
  if (!std::filesystem::is_regular_file(sciezka, ec)) return false;
#if defined(__unix__)
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // Tested again on the descriptor, as the path may have come to name something else since the
  // first test.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  // The size is fixed here; Czytaj does not go past it even if the file grows while it is being
  // read.
  rozmiar_ = static_cast<size_t>(st.st_size);
  sciezka_ = sciezka;
#ifdef POSIX_FADV_SEQUENTIAL
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  return true;
#else
  if (!CzytajBajtyPliku(sciezka, kopia_)) return false;
  rozmiar_ = kopia_.size();
  sciezka_ = sciezka;
  return true;
#endif
}

// Returns the number of bytes read, which is less than n at the end of the file or after a read
// error. In a file of 100 bytes, 64 bytes asked from 90 give 10.
size_t PlikDoOdczytu::Czytaj(size_t od, char* cel, size_t n) const {
  if (od >= rozmiar_ || n == 0) return 0;
  n = std::min(n, rozmiar_ - od);
#if defined(__unix__)
  size_t razem = 0;
  while (razem < n) {
    // pread takes its own offset, so calls share no file position. It may return fewer bytes than
    // asked, hence the loop, and a call interrupted by a signal is repeated.
    const ssize_t k = ::pread(fd_, cel + razem, n - razem, static_cast<off_t>(od + razem));
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) break;
    razem += static_cast<size_t>(k);
  }
  return razem;
#else
  std::memcpy(cel, kopia_.data() + od, n);
  return n;
#endif
}


void BajtyPliku::Zwolnij(size_t od, size_t dokad) const {
#if defined(__unix__)
  if (mapa_ == nullptr) return;
  const size_t strona = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  // The range is narrowed to whole pages, so that bytes outside it keep theirs. With pages of 4096
  // bytes, 5000 to 13000 becomes 8192 to 12288. Released pages are read from the file again if
  // they are touched later.
  od = (od + strona - 1) / strona * strona;
  dokad = std::min(dokad, rozmiar_) / strona * strona;
  if (dokad > od) ::madvise(const_cast<char*>(mapa_) + od, dokad - od, MADV_DONTNEED);
#else
  (void)od;
  (void)dokad;
#endif
}

// Saves the lines gathered in memory in one go, without OtworzPlik and Zatwierdz.
bool PisarzLinii::ZapiszDoPliku(const std::string& sciezka, std::string& blad) const {
  return ZapiszBajty(sciezka, txt::Utf8ToCp1250(Tekst()), blad);
}

// Tells three cases apart: a number within the limit, a bad number, and text that is no number,
// which a caller may treat in its own way. v changes only in the first case.
PoleLiczby CzytajPoleLiczby(std::string_view tekst, double& v, double maks) {
  double w = 0.0;
  if (txt::TryStrToFloat(tekst, w)) {
    // Written as a negation so that a NaN, for which the comparison is false, is refused too.
    if (!(std::fabs(w) <= maks)) return PoleLiczby::Zla;
    v = w;
    return PoleLiczby::Liczba;
  }
  return txt::NieskonczonaLiczba(tekst) ? PoleLiczby::Zla : PoleLiczby::Brak;
}

// The same three cases for whole numbers; here the range is that of int32_t.
PoleLiczby CzytajPoleCalkowite(std::string_view tekst, int32_t& v) {
  if (txt::TryStrToInt(tekst, v)) return PoleLiczby::Liczba;
  return txt::NieskonczonaLiczba(tekst) ? PoleLiczby::Zla : PoleLiczby::Brak;
}

std::string PowodPlikuBinarnego(std::string_view rodzaj) {
  return "plik binarny, a nie plik " + std::string(rodzaj) + ".";
}

std::string PowodPlikuBezDanych(std::string_view czego, std::string_view rodzaj) {
  return "brak " + std::string(czego) + ", plik nie jest plikiem " + std::string(rodzaj) + ".";
}

// Returns an empty string when there is no reason to refuse. With zera false, a zero byte alone is
// no reason, but it replaces the text of a later one.
std::string PowodOdrzuceniaPliku(std::string_view b, std::string_view rodzaj,
                                 const std::function<bool(std::string_view)>& naglowek, bool zera) {
  const std::string r(rodzaj);
  if (b.empty()) return "plik jest pusty.";
  // Checked before the zero bytes, because UTF-16 text is usually full of them and would be called
  // binary.
  if (b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF')))
    return "plik zapisany w UTF-16, a nie jako plik " + r + ".";
  if (zera && b.find('\0') != std::string_view::npos) return PowodPlikuBinarnego(rodzaj);
  // (a zero byte left to the reader still goes before the reasons that follow)
  auto powod = [&](std::string p) {
    return !zera && b.find('\0') != std::string_view::npos ? PowodPlikuBinarnego(rodzaj) : p;
  };
  if (b.find('\n') == std::string_view::npos && b.find('\r') != std::string_view::npos)
    return powod("nieprawidłowe końce linii (sam znak CR), plik nie jest plikiem " + r + ".");
  // The header test gets the first line without its line end, or the whole content when there is
  // none.
  if (!naglowek(b.substr(0, b.find_first_of("\r\n"))))
    return powod("brak nagłówka pliku " + r + ", plik nie jest plikiem " + r + ".");
  return {};
}

std::string PowodOdrzuceniaPliku(const PlikDoOdczytu& plik, std::string_view rodzaj,
                                 const std::function<bool(std::string_view)>& naglowek, bool zera) {
  // a first MB that holds a line end and a header, with no zero byte where they are looked for
  // in the whole file, gives no reason however the rest of the file looks (the reasons depend on
  // the first line, the first bytes and, where zera, on the zero bytes anywhere)
  std::string poczatek(std::min<size_t>(plik.Rozmiar(), size_t{1} << 20), '\0');
  poczatek.resize(plik.Czytaj(0, poczatek.data(), poczatek.size()));
  // A file of up to 1 MB is already here whole, so it is judged without being opened again.
  if (!zera && poczatek.size() == plik.Rozmiar()) return PowodOdrzuceniaPliku(poczatek, rodzaj, naglowek, zera);
  // The line feed is required because without one in the first MB a lone CR settles nothing: an LF
  // may still follow further on.
  if (!zera && !poczatek.empty() && poczatek.find('\n') != std::string::npos &&
      PowodOdrzuceniaPliku(poczatek, rodzaj, naglowek, false).empty())
    return {};
  // (mapped: a large file that is no model, chosen by mistake, is not copied into memory)
  BajtyPliku calosc;
  if (calosc.Otworz(plik.Sciezka())) return PowodOdrzuceniaPliku(calosc.Dane(), rodzaj, naglowek, zera);
  // Used when the file cannot be opened again by its path; the descriptor already held still reads
  // it.
  std::string bajty(plik.Rozmiar(), '\0');
  bajty.resize(plik.Czytaj(0, bajty.data(), bajty.size()));
  return PowodOdrzuceniaPliku(bajty, rodzaj, naglowek, zera);
}

// Accepts "1;2", "1;2;", "1;2;3" and "1;2;3;text": the first two numbers are required, R stays 0
// when absent, and the text may hold further semicolons. Fields converted before a failure keep
// their new values, so p.Ok must be checked first.
void TekstNaPktOpisR(std::string_view tekst, PktOpisRRealSpr& p) {
  p.Ok = true;
  p.R = 0.0;
  p.Opis.clear();
  p.ZlePole.clear();
  auto blad = [&] {
    p.Ok = false;
    p.Blad = "Nieprawidłowy zapis";
  };
  // (the limit is the readers': a point line of the editors may hold more)
  auto Konwertuj = [&p](std::string_view s, double& v) {
    const PoleLiczby w = CzytajPoleLiczby(s, v, HUGE_VAL);
    // Keeps the text of a field that was a bad number, so that a caller can tell it from one that
    // was no number.
    if (w == PoleLiczby::Zla) p.ZlePole.assign(s);
    return w == PoleLiczby::Liczba;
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
    // A semicolon after the second number with nothing behind it is accepted and leaves R at 0.
    if (reszta.empty()) return;
    i = reszta.find(';');
    if (i != std::string_view::npos) {
      if (!Konwertuj(reszta.substr(0, i), v)) return blad();
      p.R = v;
      p.Opis = txt::Cut(reszta.substr(i + 1), kMaksOpisPunktu);
    } else {
      if (!Konwertuj(reszta, v)) return blad();
      p.R = v;
    }
    return;
  }
  if (!Konwertuj(reszta, v)) return blad();
  p.Rze = v;
}

// dane_ is a view of the reader's own bajty_, so bajty_ has to be initialised before it.
CzytnikLinii::CzytnikLinii(std::string_view bajty, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : bajty_(bajty), dane_(bajty_), czySekcja_(czySekcja), nazwa_(std::move(nazwaPliku)) {}

CzytnikLinii::CzytnikLinii(std::string&& bajty, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : bajty_(std::move(bajty)), dane_(bajty_), czySekcja_(czySekcja), nazwa_(std::move(nazwaPliku)) {}

// every 64 MB read, the mapped pages before the line read now go back to the system
constexpr size_t kBlokZwalniania = size_t{64} << 20;

// The shared pointer keeps the mapping alive for as long as dane_ looks into it.
CzytnikLinii::CzytnikLinii(std::shared_ptr<const BajtyPliku> plik, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja)
    : plik_(std::move(plik)), dane_(plik_ ? plik_->Dane() : std::string_view()), czySekcja_(czySekcja),
      nazwa_(std::move(nazwaPliku)) {
  if (plik_) zwolnijOd_ = prog_ = 2 * kBlokZwalniania;
}

CzytnikLinii::CzytnikLinii(std::shared_ptr<const PlikDoOdczytu> plik, std::string nazwaPliku,
                           const std::function<bool(const std::string&)>& czySekcja, size_t okno)
    // (no larger than the file: a small file is not read through a window of a MB)
    : zrodlo_(std::move(plik)),
      okno_(std::max<size_t>(std::min(okno, zrodlo_ ? zrodlo_->Rozmiar() + 1 : okno), 16), '\0'),
      czySekcja_(czySekcja), nazwa_(std::move(nazwaPliku)) {
  // wszystkie_ says that nothing more is to come from the file; with it set, the end of the window
  // is the end of the data.
  wszystkie_ = !zrodlo_ || zrodlo_->Rozmiar() == 0;
  if (!zrodlo_) okno_.clear();
}

// Starts reading again from the first line. A window is emptied, so the next read fills it from
// offset 0, while bytes in memory stay in place. sprawdzoneDo_ is kept, so bytes already searched
// for zeros are not searched again.
void CzytnikLinii::NaPoczatek() {
  poz_ = 0;
  kursor_ = 0;
  biezaca_.clear();
  widok_ = {};
  gotowa_ = true;
  odroczony_ = {};
  if (zrodlo_) {
    baza_ = 0;
    dane_ = {};
    wszystkie_ = zrodlo_->Rozmiar() == 0;
  }
}

void CzytnikLinii::OdrzucZera(std::string powod) {
  powodZera_ = std::move(powod);
  sprawdzoneDo_ = 0;
  if (zrodlo_) SprawdzZera(baza_ + dane_.size());  // the window read so far; the next as read
  else prog_ = 0;
}

// Moves the unread rest to the front of the window and reads on behind it until the window holds a
// line feed or the file ends. Views of earlier lines are overwritten by this, so they must not be
// used afterwards.
void CzytnikLinii::Dopelnij() {
  for (;;) {
    const size_t zostaje = dane_.size() - std::min(kursor_, dane_.size());
    if (kursor_ > 0) {
      if (zostaje > 0) std::memmove(okno_.data(), okno_.data() + kursor_, zostaje);
      // baza_ is the file offset of the window's first byte and has to grow by what was dropped.
      // With 16 bytes and the cursor at 10, 6 bytes move, baza_ grows by 10 and there is room for
      // 10 more.
      baza_ += kursor_;
      kursor_ = 0;
    }
    if (zostaje == okno_.size()) okno_.resize(2 * okno_.size());  // a line longer than the window
    const size_t n = zrodlo_->Czytaj(baza_ + zostaje, okno_.data() + zostaje, okno_.size() - zostaje);
    dane_ = std::string_view(okno_.data(), zostaje + n);
    // A read that returns nothing ends the data as well, otherwise the loop would not stop on a
    // read error.
    if (n == 0 || baza_ + dane_.size() >= zrodlo_->Rozmiar()) wszystkie_ = true;
    if (!powodZera_.empty()) SprawdzZera(baza_ + dane_.size());
    if (wszystkie_ || std::memchr(okno_.data(), '\n', dane_.size()) != nullptr) return;
    kursor_ = 0;
  }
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

void CzytnikLinii::Prog() {
  if (kursor_ >= zwolnijOd_) {
    // the blocks before the one the cursor is in, but the last of them
    const size_t blok = kursor_ / kBlokZwalniania * kBlokZwalniania;
    plik_->Zwolnij(blok - kBlokZwalniania, blok);
    // With the cursor at 130 MB blok is 128 MB, the pages from 64 to 128 MB go, and the next
    // release is due at 192 MB.
    zwolnijOd_ = blok + kBlokZwalniania;
  }
  // the zero bytes of the next 256 kB, while they are read (they stay in the cache for it)
  if (kursor_ >= sprawdzoneDo_) SprawdzZera(kursor_ + (size_t{256} << 10));
  // The lower of the two positions at which there is work to do again, so one comparison of the
  // cursor covers both.
  prog_ = std::min(zwolnijOd_, sprawdzoneDo_);
}

// sprawdzoneDo_ marks how far the data has been searched, so repeated calls go on from there.
// SIZE_MAX as the end means the whole file.
void CzytnikLinii::SprawdzZera(size_t dokad) const {
  if (powodZera_.empty() || sprawdzoneDo_ >= Rozmiar()) return;
  dokad = std::min(dokad, Rozmiar());
  if (dokad <= sprawdzoneDo_) return;
  auto zero = [&] { throw BladPliku{"Plik " + nazwa_ + ", linia 1: " + powodZera_}; };
  // the bytes in the window from it
  if (sprawdzoneDo_ >= baza_ && sprawdzoneDo_ < baza_ + dane_.size()) {
    const size_t k = std::min(dokad, baza_ + dane_.size());
    if (std::memchr(dane_.data() + (sprawdzoneDo_ - baza_), '\0', k - sprawdzoneDo_) != nullptr) zero();
    sprawdzoneDo_ = k;
  }
  // the rest from the file
  if (sprawdzoneDo_ < dokad && zrodlo_) {
    // Beyond the window the file is read through a separate buffer of up to 1 MB, which leaves the
    // window and the cursor alone.
    std::string b(std::min<size_t>(dokad - sprawdzoneDo_, size_t{1} << 20), '\0');
    while (sprawdzoneDo_ < dokad) {
      const size_t n = zrodlo_->Czytaj(sprawdzoneDo_, b.data(), std::min(b.size(), dokad - sprawdzoneDo_));
      if (n == 0) break;
      if (std::memchr(b.data(), '\0', n) != nullptr) zero();
      sprawdzoneDo_ += n;
    }
  }
}

// Counts lines from a byte position, at most ile of them, which bounds the work for a small count.
// With doSekcji it stops before a section line: "a", "b", "_X" gives 2 if "_X" is a section. A
// last line without a line feed counts too.
size_t CzytnikLinii::LiniiOd(size_t kursor, size_t ile, bool doSekcji) const {
  if (zrodlo_) return LiniiPliku(kursor, ile, doSekcji);
  const char* p = dane_.data() + std::min(kursor, dane_.size());
  const char* const e = dane_.data() + dane_.size();
  size_t n = 0;
  while (n < ile && p < e) {
    const char* k = ZnajdzLF(p, e);
    const char* const stop = k ? k : e;
    // Section lines are looked for only among those starting with an underscore, which spares
    // converting the rest.
    if (doSekcji && *p == '_' && czySekcja_) {
      const char* s = stop;
      if (s > p && s[-1] == '\r') --s;
      if (czySekcja_(txt::Cp1250ToUtf8(std::string_view(p, static_cast<size_t>(s - p))))) break;
    }
    ++n;
    p = k ? k + 1 : e;
  }
  return n;
}

// The same count over the file read in blocks of its own (from any byte, also one before the
// window): a line is taken whole into the block before it is looked at.
size_t CzytnikLinii::LiniiPliku(size_t od, size_t ile, bool doSekcji) const {
  const size_t rozmiar = zrodlo_->Rozmiar();
  std::string b;
  size_t p = 0;  // the next line in b
  size_t poz = std::min(od, rozmiar);  // the file's byte after b
  size_t n = 0;
  while (n < ile) {
    const char* k = p < b.size() ? static_cast<const char*>(std::memchr(b.data() + p, '\n', b.size() - p)) : nullptr;
    // The block ends inside a line while the file goes on: the lines already counted are dropped,
    // up to 64 kB is added and the same line is tried again.
    if (k == nullptr && poz < rozmiar) {
      b.erase(0, p);
      p = 0;
      const size_t stare = b.size();
      b.resize(stare + std::min(size_t{64} << 10, rozmiar - poz));
      const size_t r = zrodlo_->Czytaj(poz, b.data() + stare, b.size() - stare);
      b.resize(stare + r);
      poz += r;
      // A read that returns nothing is taken as the end of the file, so the loop finishes with
      // what it has.
      if (r == 0) poz = rozmiar;
      continue;
    }
    if (p >= b.size()) break;
    const size_t stop = k ? static_cast<size_t>(k - b.data()) : b.size();
    if (doSekcji && b[p] == '_' && czySekcja_) {
      size_t s = stop;
      if (s > p && b[s - 1] == '\r') --s;
      if (czySekcja_(txt::Cp1250ToUtf8(std::string_view(b.data() + p, s - p)))) break;
    }
    ++n;
    p = k ? stop + 1 : b.size();
  }
  return n;
}

// SIZE_MAX in ilosc_ means not counted yet; the result is kept, so the file is gone through once.
size_t CzytnikLinii::IloscLinii() const {
  if (ilosc_ == SIZE_MAX && zrodlo_) {
    const size_t rozmiar = zrodlo_->Rozmiar();
    std::string b(std::min<size_t>(rozmiar, size_t{1} << 20), '\0');
    size_t lf = 0;
    // Starting from a line feed makes an empty file give 0 lines. "a\nb" has one LF and an
    // unfinished line, so 2.
    char ostatni = '\n';
    for (size_t poz = 0; poz < rozmiar;) {
      const size_t r = zrodlo_->Czytaj(poz, b.data(), b.size());
      if (r == 0) break;
      lf += static_cast<size_t>(std::count(b.data(), b.data() + r, '\n'));
      ostatni = b[r - 1];
      poz += r;
    }
    ilosc_ = lf + (ostatni != '\n' ? 1 : 0);
  }
  if (ilosc_ == SIZE_MAX) {
    const size_t lf = static_cast<size_t>(std::count(dane_.begin(), dane_.end(), '\n'));
    ilosc_ = lf + (!dane_.empty() && dane_.back() != '\n' ? 1 : 0);
  }
  return ilosc_;
}

// Copies a line ahead of the cursor without moving it; ktora 0 is the next one to be read. The
// result is in windows-1250 bytes, cut to maks, and false means that the file ends before that
// line.
bool CzytnikLinii::Zajrzyj(size_t ktora, std::string& linia, size_t maks) const {
  linia.clear();
  if (!zrodlo_) {
    // the bytes in memory: looked at in place
    const char* p = dane_.data() + std::min(kursor_, dane_.size());
    const char* const e = dane_.data() + dane_.size();
    for (size_t i = 0;; ++i) {
      if (p >= e) return false;
      const char* k = ZnajdzLF(p, e);
      if (k == nullptr) k = e;
      if (i == ktora) {
        const size_t dl = static_cast<size_t>(k - p);
        linia.assign(p, std::min(dl, maks));
        // The CR goes only when the line was copied whole; the last byte of a cut line is not its
        // end.
        if (dl <= maks && !linia.empty() && linia.back() == '\r') linia.pop_back();
        return true;
      }
      p = k + 1;
    }
  }
  const size_t rozmiar = Rozmiar();
  // the file's bytes [od, od + n) into cel: from the window where it holds them
  auto bajty = [&](size_t od, char* cel, size_t n) -> size_t {
    if (!zrodlo_) {
      n = std::min(n, dane_.size() - std::min(od, dane_.size()));
      if (n > 0) std::memcpy(cel, dane_.data() + od, n);
      return n;
    }
    // Bytes that lie wholly in the window are copied from it, others are read from the file, so
    // looking far ahead does not shift the window.
    if (od >= baza_ && od + n <= baza_ + dane_.size()) {
      std::memcpy(cel, dane_.data() + (od - baza_), n);
      return n;
    }
    return zrodlo_->Czytaj(od, cel, n);
  };
  char blok[1 << 12];
  size_t od = baza_ + std::min(kursor_, dane_.size());
  for (size_t i = 0;; ++i) {
    if (od >= rozmiar) return false;
    // the end of the line from od (its LF, or the end of the file)
    size_t koniec = rozmiar;
    for (size_t p = od; p < rozmiar;) {
      const size_t n = bajty(p, blok, std::min(sizeof blok, rozmiar - p));
      if (n == 0) break;
      // The line end is searched in pieces of 4 kB, so a long line that is skipped is not held in
      // memory.
      if (const void* lf = std::memchr(blok, '\n', n)) {
        koniec = p + static_cast<size_t>(static_cast<const char*>(lf) - blok);
        break;
      }
      p += n;
    }
    if (i == ktora) {
      size_t dl = koniec - od;
      const bool cala = dl <= maks;
      dl = std::min(dl, maks);
      linia.resize(dl);
      linia.resize(dl > 0 ? bajty(od, linia.data(), dl) : 0);
      if (cala && !linia.empty() && linia.back() == '\r') linia.pop_back();
      return true;
    }
    od = koniec + 1;
  }
}

// Makes up for the check that LicznikRekordow put off: it counts from the place just after the
// count and refuses the count at its own line if too few lines follow.
void CzytnikLinii::SprawdzOdroczony() const {
  if (!odroczony_.jest) return;
  if (LiniiOd(odroczony_.kursor, odroczony_.linii, true) < odroczony_.linii)
    BladLinii(odroczony_.linia, odroczony_.opis);
}

void CzytnikLinii::Blad(std::string_view opis) const { BladLinii(poz_, opis); }

// Chooses the error to report when several apply: first a zero byte anywhere in the file, then a
// deferred count that proves wrong, then the given message. A wrong count is often the cause of
// the later error.
void CzytnikLinii::BladLinii(size_t linia, std::string_view opis) const {
  SprawdzZera(SIZE_MAX);
  // SprawdzOdroczony reports through this method with the count's own line, so the comparison
  // stops the two from calling each other without end.
  if (odroczony_.jest && linia != odroczony_.linia) SprawdzOdroczony();
  throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(linia) + ": " + std::string(opis)};
}

std::string_view CzytnikLinii::CzytajSurowaWolno() {
  // a window's last line read whole from the file first
  if (!wszystkie_ && (kursor_ >= dane_.size() ||
                      std::memchr(dane_.data() + kursor_, '\n', dane_.size() - kursor_) == nullptr))
    Dopelnij();
  if (kursor_ >= dane_.size()) {
    // A zero byte or a wrong count explains an early end better than the message below, so both
    // are tested first.
    SprawdzZera(SIZE_MAX);
    SprawdzOdroczony();
    // The line named in the message is the missing one, one past the last line read.
    poz_ += 1;
    throw BladPliku{"Plik " + nazwa_ + ", linia " + std::to_string(poz_) +
                    ": nieoczekiwany koniec pliku (plik niekompletny)."};
  }
  const char* const p = dane_.data() + kursor_;
  const char* const e = dane_.data() + dane_.size();
  // Remembered for KoniecRekordow, which recounts the lines only if such a line was met.
  if (*p == '_') podkreslenie_ = true;
  const char* k = ZnajdzLF(p, e);
  const std::string_view l = Przyjmij(p, k ? k : e);
  // Limits what a damaged file without line ends can pass on as one line; the message converts
  // just its first 256 bytes.
  if (l.size() > maksLinii_)
    Blad("linia dłuższa niż " + std::to_string(maksLinii_) + " znaków \"" +
         txt::Excerpt(txt::Cp1250ToUtf8(l.substr(0, 256))) + "\" (plik uszkodzony).");
  return l;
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

double CzytnikLinii::LiczbaWolno() {
  const std::string_view s = CzytajSurowa();
  double v = 0.0;
  // Pole has already thrown for a number out of range, so false here means that the text is no
  // number.
  if (!Pole(s, v)) Blad("\"" + txt::Excerpt(Biezaca()) + "\" nie jest prawidłową liczbą.");
  return v;
}

// False is left for text that is no number, which lets a caller try another meaning; a bad number
// does not return.
bool CzytnikLinii::Pole(std::string_view tekst, double& v, double maks) {
  const PoleLiczby w = CzytajPoleLiczby(tekst, v, maks);
  if (w == PoleLiczby::Zla) BladPola(tekst);
  return w == PoleLiczby::Liczba;
}

bool CzytnikLinii::PoleCalkowite(std::string_view tekst, int32_t& v) {
  const PoleLiczby w = CzytajPoleCalkowite(tekst, v);
  if (w == PoleLiczby::Zla) BladPola(tekst);
  return w == PoleLiczby::Liczba;
}

void CzytnikLinii::BladPola(std::string_view pole) const {
  auto bezOdstepow = [](std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
  };
  // (the field's text: windows-1250 bytes of the line as read, or UTF-8)
  const std::less<const char*> mniejszy;
  // The field is raw windows-1250 if it lies inside the line just read, and UTF-8 otherwise.
  // std::less orders pointers into different buffers too, which the plain operator does not
  // promise.
  const bool surowe = !mniejszy(pole.data(), widok_.data()) && !mniejszy(widok_.data() + widok_.size(), pole.data() + pole.size());
  const std::string p = surowe && !Ascii(pole) ? txt::Cp1250ToUtf8(pole) : std::string(pole);
  const std::string& linia = Biezaca();
  // When the field is the whole line apart from blanks, the line is quoted once, not as both line
  // and field.
  const bool calaLinia = bezOdstepow(p) == bezOdstepow(linia);
  const std::string przed = calaLinia ? std::string() : "\"" + txt::Excerpt(linia) + "\": ";
  if (txt::NieskonczonaLiczba(pole)) Blad(przed + "\"" + txt::Excerpt(p) + "\" nie jest prawidłową liczbą.");
  if (calaLinia) Blad("liczba \"" + txt::Excerpt(linia) + "\" poza zakresem (plik uszkodzony).");
  Blad(przed + "liczba poza zakresem (plik uszkodzony).");
}

void CzytnikLinii::Pkt(PktOpisRRealSpr& p) {
  const std::string& s = Czytaj();
  TekstNaPktOpisR(s, p);
  // (a field that names no finite number stops the parse too: the line is refused for it)
  if (!p.Ok) Blad("\"" + txt::Excerpt(s) + "\": " + p.Blad + " punktu (plik uszkodzony).");
  // The parse sets no limit of its own, so the reader's range is applied here, after all three
  // numbers are known.
  if (std::fabs(p.Pik) > MaksWartosc || std::fabs(p.Rze) > MaksWartosc || std::fabs(p.R) > MaksWartosc)
    Blad("\"" + txt::Excerpt(s) + "\": liczba poza zakresem (plik uszkodzony).");
}

int32_t CzytnikLinii::CalkowitaWolno() {
  int32_t v = 0;
  if (!txt::TryStrToInt(CzytajSurowa(), v)) Blad("\"" + txt::Excerpt(Biezaca()) + "\" nie jest prawidłową liczbą całkowitą.");
  return v;
}

void CzytnikLinii::Nastepne(std::string& a, std::string& b) const {
  // (most lines ahead are ASCII: converted only where they are not)
  if (Zajrzyj(0, a)) {
    if (!Ascii(a)) a = txt::Cp1250ToUtf8(a);
    // If there is no second line, Zajrzyj has already emptied b.
    if (Zajrzyj(1, b) && !Ascii(b)) b = txt::Cp1250ToUtf8(b);
  } else {
    b.clear();
  }
}

bool CzytnikLinii::KoniecSekcji() const {
  // (the writers put one or two empty lines between sections; more are no section's end)
  std::string s;
  // The end of the file counts as the end of the section. Otherwise the first line that is not
  // empty decides, and eight empty lines in a row give false.
  for (size_t k = 0; k < 8; ++k) {
    if (!Zajrzyj(k, s)) return true;
    if (!s.empty()) return znacznik_ && znacznik_(txt::Cp1250ToUtf8(s));
  }
  return false;
}

bool CzytnikLinii::JestLiczba(std::string_view s) {
  double v = 0.0;
  return !s.empty() && txt::TryStrToFloat(s, v);
}

bool CzytnikLinii::JestCalkowita(std::string_view s) {
  int32_t v = 0;
  return txt::TryStrToInt(s, v);
}

// Looks at the first field alone: "12.5;abc" passes as a point here, though reading it with Pkt
// would fail.
bool CzytnikLinii::JestPunkt(std::string_view s) {
  const size_t k = s.find(';');
  return k != std::string_view::npos && JestLiczba(s.substr(0, k));
}

bool CzytnikLinii::JestKolor(std::string_view s) {
  plat::TColor k = 0;
  return plat::StringToColor(s, k);
}

// The key is ten underscores, the name and at least one digit, with nothing after the digits. For
// the name "Punkt", "__________Punkt12" matches and "__________Punkt" does not.
bool CzytnikLinii::JestKlucz(std::string_view s, std::string_view nazwa) {
  constexpr std::string_view kKlucz = "__________";
  return s.size() > kKlucz.size() + nazwa.size() && s.substr(0, kKlucz.size()) == kKlucz &&
         s.substr(kKlucz.size(), nazwa.size()) == nazwa &&
         s.find_first_not_of("0123456789", kKlucz.size() + nazwa.size()) == std::string_view::npos;
}

// Looks into the next line without reading it, which tells a point line from a plain number.
bool CzytnikLinii::SrednikWLinii() const {
  const char* const p = dane_.data() + kursor_;
  const char* const e = dane_.data() + dane_.size();
  const char* k = ZnajdzLF(p, e);
  if (k == nullptr && !wszystkie_) {
    // the line runs past the window: looked at whole
    std::string l;
    return Zajrzyj(0, l, SIZE_MAX) && l.find(';') != std::string::npos;
  }
  return std::memchr(p, ';', static_cast<size_t>((k ? k : e) - p)) != nullptr;
}

void CzytnikLinii::BladWiekszyLicznik(const LicznikListy& l, int32_t) const {
  // The wording depends on whether the count already reached past the next section when
  // SprawdzLicznik accepted it.
  BladLinii(l.Linia, "liczba " + l.Czego + " " + std::to_string(l.N) +
                         (l.PozaSekcja ? " większa niż liczba linii do następnej sekcji (plik uszkodzony)."
                                       : " większa niż liczba zapisanych w pliku (plik uszkodzony)."));
}

void CzytnikLinii::BladMniejszyLicznik(const LicznikListy& l) const {
  BladLinii(l.Linia, "liczba " + l.Czego + " " + std::to_string(l.N) +
                         " mniejsza niż liczba zapisanych w pliku (plik uszkodzony).");
}

void CzytnikLinii::BladNiezgodnyLicznik(const LicznikListy& l) const {
  BladLinii(l.Linia, "liczba " + l.Czego + " " + std::to_string(l.N) +
                         " nie zgadza się z liczbą zapisanych w pliku (plik uszkodzony).");
}

// Adds the position in the list to an error on its way out, once per reader: the first caller sets
// zMiejscem_ and later ones change nothing. i counts from 0, so i 4 of 10 is written as "Pozycja 5
// z 10".
void CzytnikLinii::DodajMiejsce(BladPliku& e, const LicznikListy& l, int32_t i) {
  if (zMiejscem_) return;
  zMiejscem_ = true;
  e.Komunikat += " Pozycja " + std::to_string(i + 1) + " z " + std::to_string(l.N) + " (liczba " + l.Czego +
                 " " + std::to_string(l.N) + " w linii " + std::to_string(l.Linia) + ").";
}

int32_t CzytnikLinii::Licznik(int32_t max, std::string_view czego, int32_t liniNaWpis) {
  return SprawdzLicznik(Calkowita(), max, czego, liniNaWpis);
}

// Expects n to have just been read, since poz_ is stored as the line of the count. The check comes
// before the records are read, so a damaged count does not decide how much is allocated for them.
int32_t CzytnikLinii::SprawdzLicznik(int32_t n, int32_t max, std::string_view czego, int32_t liniNaWpis,
                                     std::string_view granica) {
  licznik_ = {poz_, std::string(czego), n};
  if (n < 0 || n > max)
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " poza zakresem 0.." +
         std::to_string(max) + " (plik uszkodzony).");
  // 50 entries of 3 lines need 150 lines; an entry counts as at least one line, and size_t keeps
  // the product from overflowing int32_t.
  const size_t potrzeba = static_cast<size_t>(n) * static_cast<size_t>(std::max(liniNaWpis, 1));
  if (potrzeba > LiniiDoSekcji(potrzeba)) {
    // the records decide where their list ends, as far as the file goes
    if (znacznik_ && potrzeba <= LiniiDoKonca(potrzeba)) licznik_.PozaSekcja = true;
    else
      Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " większa niż liczba " +
           std::string(granica) + " (plik uszkodzony).");
  }
  return n;
}

// Like Licznik, but the lines ahead are usually not counted here, which would mean going through a
// long list twice. The check is left to KoniecRekordow or to the first error. One count waits at a
// time: a new one takes the place of the previous.
int32_t CzytnikLinii::LicznikRekordow(int32_t max, std::string_view czego, int32_t liniNaWpis) {
  const int32_t n = Calkowita();
  licznik_ = {poz_, std::string(czego), n};
  if (n < 0 || n > max)
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) + " poza zakresem 0.." +
         std::to_string(max) + " (plik uszkodzony).");
  const size_t potrzeba = static_cast<size_t>(n) * static_cast<size_t>(std::max(liniNaWpis, 1));
  const std::string opis = "liczba " + std::string(czego) + " " + std::to_string(n) +
                           " większa niż liczba linii do następnej sekcji (plik uszkodzony).";
  // every line takes at least its line feed: a count beyond the bytes left is checked now
  if (potrzeba > Rozmiar() - std::min(baza_ + kursor_, Rozmiar())) {
    if (potrzeba > LiniiDoSekcji(potrzeba)) Blad(opis);
  } else {
    // The position is stored as an offset in the file, because the window will have moved on by
    // the time of the check.
    odroczony_ = {true, poz_, baza_ + kursor_, potrzeba, opis};
    // Cleared so that only underscore lines read after the count matter.
    podkreslenie_ = false;
  }
  return n;
}

// Must follow the last record of a list started with LicznikRekordow, or the pending check would
// be applied to later errors. If no line read since the count began with an underscore, the
// records crossed no section and the recount is skipped.
void CzytnikLinii::KoniecRekordow() {
  if (odroczony_.jest && podkreslenie_) SprawdzOdroczony();
  odroczony_ = {};
}

int32_t CzytnikLinii::LicznikTekstu(std::string_view czego) {
  const int32_t n = Calkowita();
  licznik_ = {poz_, std::string(czego), n};
  // Lines are counted to the end of the file, not to the next section, as free text may hold lines
  // that look like one. The negative test comes first because the cast would turn -1 into a huge
  // number.
  if (n < 0 || static_cast<size_t>(n) > LiniiDoKonca(static_cast<size_t>(n)))
    Blad("liczba " + std::string(czego) + " " + std::to_string(n) +
         " większa niż liczba linii pliku (plik uszkodzony).");
  return n;
}


char CzytnikLinii::Znak() {
  const std::string& s = Czytaj();
  if (s.empty()) Blad("brak znaku w linii (plik uszkodzony).");
  const unsigned char c = static_cast<unsigned char>(s[0]);
  // The line is UTF-8 here, so a first byte of 0x80 or more is just part of a character; a
  // question mark stands in for it.
  return c < 0x80 ? static_cast<char>(c) : '?';
}

plat::TColor CzytnikLinii::Kolor() {
  plat::TColor c = 0;
  if (!plat::StringToColor(CzytajSurowa(), c)) Blad("\"" + txt::Excerpt(Biezaca()) + "\" nie jest prawidłowym kolorem.");
  return c;
}

std::string CzytnikLinii::Tekst(size_t maxZnakow) {
  const std::string& s = Czytaj();
  // A limit of 0 means that the text is returned uncut.
  return maxZnakow ? txt::Cut(s, maxZnakow) : s;
}

}  // namespace files
