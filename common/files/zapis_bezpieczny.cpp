#include "common/files/zapis_bezpieczny.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

namespace {

// Follows symbolic links (a chain of them, relative ones from their own folder) to the file
// they name, which need not exist yet.
bool RozwinLinki(const std::string& sciezka, std::string& cel) {
  fs::path p(sciezka);
  for (int i = 0; i < 40; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) {
      cel = p.string();
      return true;
    }
    const fs::path dokad = fs::read_symlink(p, ec);
    if (ec) return false;
    p = dokad.is_absolute() ? dokad : p.parent_path() / dokad;
  }
  return false;  // a loop of links
}

unsigned TrybNowegoPliku() {
  const mode_t maska = ::umask(0);
  ::umask(maska);
  return 0666u & ~static_cast<unsigned>(maska);
}

}  // namespace

bool ZapisBezpieczny::Otworz(const std::string& sciezka, std::string& blad) {
  Porzuc();
  sciezka_ = sciezka;
  if (!RozwinLinki(sciezka, cel_)) {
    blad = "Nie można zapisać pliku " + sciezka + ": nieprawidłowe dowiązanie symboliczne.";
    return false;
  }
  struct stat st {};
  if (::stat(cel_.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      blad = "Nie można zapisać pliku " + sciezka + ": to nie jest zwykły plik.";
      return false;
    }
    if ((st.st_mode & 0222) == 0 || ::access(cel_.c_str(), W_OK) != 0) {
      blad = "Plik " + sciezka + " jest tylko do odczytu; nie został zastąpiony.";
      return false;
    }
    tryb_ = static_cast<unsigned>(st.st_mode) & 07777u;
  } else {
    tryb_ = TrybNowegoPliku();
  }
  fs::path folder = fs::path(cel_).parent_path();
  if (folder.empty()) folder = ".";
  std::string wzor = (folder / ".~zapisXXXXXX").string();
  const int fd = ::mkstemp(wzor.data());
  if (fd < 0) {
    blad = "Nie można utworzyć pliku w folderze " + folder.string() + " (zapis " + sciezka + ").";
    return false;
  }
  ::close(fd);
  tymczasowy_ = wzor;
  otwarty_ = true;
  return true;
}

bool ZapisBezpieczny::Zatwierdz(std::string& blad) {
  if (!otwarty_) {
    blad = "Nie można zapisać pliku " + sciezka_ + ".";
    return false;
  }
  if (::chmod(tymczasowy_.c_str(), static_cast<mode_t>(tryb_)) != 0 ||
      ::rename(tymczasowy_.c_str(), cel_.c_str()) != 0) {
    blad = "Nie można zastąpić pliku " + sciezka_ + ".";
    Porzuc();
    return false;
  }
  otwarty_ = false;
  tymczasowy_.clear();
  return true;
}

void ZapisBezpieczny::Porzuc() {
  if (!otwarty_) return;
  ::unlink(tymczasowy_.c_str());
  tymczasowy_.clear();
  otwarty_ = false;
}

bool ZapiszBajty(const std::string& sciezka, std::string_view bajty, std::string& blad) {
  ZapisBezpieczny z;
  if (!z.Otworz(sciezka, blad)) return false;
  std::FILE* f = std::fopen(z.Tymczasowy().c_str(), "wb");
  if (f == nullptr) {
    blad = "Nie można utworzyć pliku " + sciezka + ".";
    return false;
  }
  bool ok = bajty.empty() || std::fwrite(bajty.data(), 1, bajty.size(), f) == bajty.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    blad = "Błąd zapisu pliku " + sciezka + ".";
    return false;  // the destructor removes the temporary file
  }
  return z.Zatwierdz(blad);
}

}  // namespace files
