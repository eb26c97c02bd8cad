#include "common/files/plik_wyjsciowy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace files {

namespace {
constexpr size_t kBlok = 4096;               // the alignment of a write past the cache
constexpr size_t kBufor = size_t{2} << 20;  // one write of about 2 MB
}  // namespace

bool& ZapisPozaPamieciaPodreczna() {
  static bool wlaczony = true;
  return wlaczony;
}

PlikWyjsciowy::~PlikWyjsciowy() {
  Porzuc();
  std::free(bufory_[0]);
  std::free(bufory_[1]);
}

bool PlikWyjsciowy::Otworz(const std::string& sciezka) {
  Porzuc();
  for (char*& b : bufory_) {
    if (b == nullptr) b = static_cast<char*>(std::aligned_alloc(kBlok, kBufor));
    if (b == nullptr) return false;
  }
  bufor_ = bufory_[0];
  pojemnosc_ = kBufor;
  n_ = 0;
  blad_ = false;
  bezposredni_ = false;
  const int tryb = O_WRONLY | O_TRUNC | O_CLOEXEC;
#ifdef O_DIRECT
  if (ZapisPozaPamieciaPodreczna()) {
    fd_ = ::open(sciezka.c_str(), tryb | O_DIRECT);
    bezposredni_ = fd_ >= 0;
  }
#endif
  if (fd_ < 0) fd_ = ::open(sciezka.c_str(), tryb);  // a file system without such writes
  return fd_ >= 0;
}

void PlikWyjsciowy::Dopisz(std::string_view t) {
  while (!t.empty()) {
    const size_t k = std::min(t.size(), kMaksMiejsce);
    std::memcpy(Miejsce(k), t.data(), k);
    Dodano(k);
    t.remove_prefix(k);
  }
}

bool PlikWyjsciowy::Pisz(const char* p, size_t k) {
  while (k > 0 && !blad_) {
    const ssize_t w = ::write(fd_, p, k);
    if (w > 0) {
      p += w;
      k -= static_cast<size_t>(w);
    } else if (w < 0 && errno == EINTR) {
      continue;
#ifdef O_DIRECT
    } else if (w < 0 && errno == EINVAL && bezposredni_) {
      // the file system wants other blocks than these: the rest goes through the cache
      bezposredni_ = false;
      if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_DIRECT) != 0) blad_ = true;
#endif
    } else {
      blad_ = true;
    }
  }
  return !blad_;
}

void PlikWyjsciowy::Watek() {
  std::unique_lock<std::mutex> z(m_);
  for (;;) {
    cv_.wait(z, [this] { return zadanie_ || stop_; });
    if (!zadanie_) return;
    const char* p = doZapisu_;
    const size_t k = ileDoZapisu_;
    z.unlock();
    // blad_ and bezposredni_ are the thread's while it writes: the other side waits (Czekaj)
    // before it reads them
    Pisz(p, k);
    z.lock();
    zadanie_ = false;
    cv_.notify_all();
  }
}

void PlikWyjsciowy::Czekaj() {
  if (!watek_.joinable()) return;
  std::unique_lock<std::mutex> z(m_);
  cv_.wait(z, [this] { return !zadanie_; });
}

void PlikWyjsciowy::Oproznij() {
  Czekaj();
  if (fd_ < 0 || blad_) {
    n_ = 0;  // nothing more reaches the file; the writer reports the fault at the end
    return;
  }
  // past the cache only whole blocks from a block's start: the rest waits for more bytes in the
  // other buffer
  const size_t k = bezposredni_ ? n_ / kBlok * kBlok : n_;
  char* const inny = bufor_ == bufory_[0] ? bufory_[1] : bufory_[0];
  const size_t reszta = n_ - k;
  if (reszta > 0) std::memcpy(inny, bufor_ + k, reszta);
  if (!watek_.joinable()) {
    stop_ = false;
    watek_ = std::thread([this] { Watek(); });
  }
  {
    const std::lock_guard<std::mutex> z(m_);
    doZapisu_ = bufor_;
    ileDoZapisu_ = k;
    zadanie_ = true;
  }
  cv_.notify_all();
  bufor_ = inny;
  n_ = reszta;
}

void PlikWyjsciowy::Zatrzymaj() {
  if (!watek_.joinable()) return;
  {
    const std::lock_guard<std::mutex> z(m_);
    stop_ = true;
  }
  cv_.notify_all();
  watek_.join();
  zadanie_ = false;
}

bool PlikWyjsciowy::Zamknij() {
  if (fd_ < 0) return false;
  Czekaj();
  Zatrzymaj();
  // the last bytes here: whole blocks past the cache, the last part of a block through it
  if (!blad_ && bezposredni_) {
    const size_t k = n_ / kBlok * kBlok;
    Pisz(bufor_, k);
    std::memmove(bufor_, bufor_ + k, n_ - k);
    n_ -= k;
  }
#ifdef O_DIRECT
  if (n_ > 0 && bezposredni_ && !blad_) {
    bezposredni_ = false;
    if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_DIRECT) != 0) blad_ = true;
  }
#endif
  if (n_ > 0) Pisz(bufor_, n_);
  n_ = 0;
  const bool zamkniety = ::close(fd_) == 0;
  fd_ = -1;
  return zamkniety && !blad_;
}

void PlikWyjsciowy::Porzuc() {
  Czekaj();
  Zatrzymaj();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  n_ = 0;
}

}  // namespace files
