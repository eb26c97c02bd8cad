// The bytes of a large data file (a model of a million points, a DXF drawing of a terrain) on
// their way into the temporary file of a safe write (zapis_bezpieczny.h): the writers make their
// lines straight in this file's buffer, which goes to the disk in whole blocks of 4 kB past the
// system's file cache (O_DIRECT) where the file system takes such writes, and through the cache
// otherwise. A file of hundreds of MB written through the cache costs its copy into as many new
// cache pages, which on a virtual machine short of memory took 10 - 20 times the CPU of the same
// write past the cache (bench/README.md, pelago_model_file). Such a write waits for the disk: a
// file longer than the buffer is written by a second thread from one buffer while the writer
// fills the other.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace files {

// Whether new output files write past the file cache where they can (on by default; off, every
// byte goes through the cache as a plain write does: the reference of the benchmarks).
bool& ZapisPozaPamieciaPodreczna();

class PlikWyjsciowy {
 public:
  // The most one Miejsce may ask for.
  static constexpr size_t kMaksMiejsce = 64 * 1024;

  PlikWyjsciowy() = default;
  ~PlikWyjsciowy();
  PlikWyjsciowy(const PlikWyjsciowy&) = delete;
  PlikWyjsciowy& operator=(const PlikWyjsciowy&) = delete;

  // Opens the (existing) file for writing from its start, emptied; false when it cannot be
  // opened.
  bool Otworz(const std::string& sciezka);
  bool Otwarty() const { return fd_ >= 0; }

  // Room for k (at most kMaksMiejsce) bytes after those written: the place to write them, valid
  // until the next call; Dodano(k) then takes the k bytes written there.
  char* Miejsce(size_t k) {
    if (pojemnosc_ - n_ < k) Oproznij();
    return bufor_ + n_;
  }
  void Dodano(size_t k) { n_ += k; }
  // Bytes of any length.
  void Dopisz(std::string_view t);

  // Writes the rest and closes the file; false when any write failed (the file is then closed
  // too, and what it holds is not the whole).
  bool Zamknij();
  // Closes the file without the bytes not yet written.
  void Porzuc();
  // Whether the blocks go past the file cache (for tests and benchmarks).
  bool PozaPamieciaPodreczna() const { return bezposredni_; }

 private:
  void Oproznij();  // the whole blocks of the buffer to the file, the rest into the other buffer
  bool Pisz(const char* p, size_t k);  // (the thread's write, or the last one after it stopped)
  void Czekaj();    // until the thread wrote what it was given
  void Zatrzymaj();  // the thread ends (after Czekaj)
  void Watek();

  int fd_ = -1;
  bool bezposredni_ = false;
  bool blad_ = false;
  char* bufory_[2] = {nullptr, nullptr};
  char* bufor_ = nullptr;  // the one being filled
  size_t n_ = 0;
  size_t pojemnosc_ = 0;
  // the second thread and what it is given: bytes to write, or the end
  std::thread watek_;
  std::mutex m_;
  std::condition_variable cv_;
  const char* doZapisu_ = nullptr;
  size_t ileDoZapisu_ = 0;
  bool zadanie_ = false;
  bool stop_ = false;
};

}  // namespace files
