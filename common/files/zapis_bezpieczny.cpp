#include "common/files/zapis_bezpieczny.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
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

// The temporary files of one target share a prefix: the writer's mark and a hash of the target's
// name, so that a save finds the leftovers of its own target's earlier saves (a save killed in
// the middle) and no file of anyone else. The name stays short whatever the target's length.
std::string PrzedrostekTymczasowego(const fs::path& cel) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (const unsigned char c : cel.filename().string()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  static const char kCyfry[] = "0123456789abcdef";
  std::string p = ".~zapis-";
  for (int i = 60; i >= 0; i -= 4) p += kCyfry[(h >> i) & 15u];
  return p + "-";
}

// Removes the temporary files of the same target that an earlier save left behind (killed in the
// middle, or the machine stopped): only names of this writer's pattern for this target, only
// regular files last written before the running save began, never the running save's own file.
void UsunPozostalosci(const fs::path& folder, const std::string& przedrostek, const std::string& wlasny,
                      const struct timespec& poczatek) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), koniec; !ec && it != koniec; it.increment(ec)) {
    const std::string nazwa = it->path().filename().string();
    if (nazwa.size() != przedrostek.size() + 6 || nazwa.compare(0, przedrostek.size(), przedrostek) != 0) continue;
    const std::string sciezka = it->path().string();
    if (sciezka == wlasny) continue;
    struct stat st {};
    if (::lstat(sciezka.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const bool starszy = st.st_mtim.tv_sec < poczatek.tv_sec ||
                         (st.st_mtim.tv_sec == poczatek.tv_sec && st.st_mtim.tv_nsec < poczatek.tv_nsec);
    if (starszy) ::unlink(sciezka.c_str());
  }
}

// Makes what was written to the file (or the entries of a folder) lasting on the disk.
bool NaDysk(const std::string& sciezka, bool folder) {
  const int fd = ::open(sciezka.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  int r;
  do {
    r = folder ? ::fsync(fd) : ::fdatasync(fd);
  } while (r != 0 && errno == EINTR);
  // A folder on a file system that cannot sync it (EINVAL) has nothing more to give.
  const bool ok = r == 0 || (folder && errno == EINVAL);
  ::close(fd);
  return ok;
}

// The folder of the file the save replaces, where its temporary file lies.
fs::path FolderPliku(const std::string& plik) {
  fs::path f = fs::path(plik).parent_path();
  return f.empty() ? fs::path(".") : f;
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
  const fs::path folder = FolderPliku(cel_);
  const std::string przedrostek = PrzedrostekTymczasowego(cel_);
  std::string wzor = (folder / (przedrostek + "XXXXXX")).string();
  const int fd = ::mkstemp(wzor.data());
  if (fd < 0) {
    blad = "Nie można utworzyć pliku w folderze " + folder.string() + " (zapis " + sciezka + ").";
    return false;
  }
  struct stat nowy {};
  const bool znany_czas = ::fstat(fd, &nowy) == 0;
  ::close(fd);
  tymczasowy_ = wzor;
  otwarty_ = true;
  if (znany_czas) UsunPozostalosci(folder, przedrostek, tymczasowy_, nowy.st_mtim);
  return true;
}

bool ZapisBezpieczny::Zatwierdz(std::string& blad) {
  if (!otwarty_) {
    blad = "Nie można zapisać pliku " + sciezka_ + ".";
    return false;
  }
  // The contents reach the disk before the new name does, and the new name before the save is
  // reported done: after a power cut the target is either the old file or the new one, whole.
  if (!NaDysk(tymczasowy_, false)) {
    blad = "Błąd zapisu pliku " + sciezka_ + ".";
    Porzuc();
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
  const fs::path folder = FolderPliku(cel_);
  if (!NaDysk(folder.string(), true)) {
    blad = "Plik " + sciezka_ + " zapisano, ale folder " + folder.string() + " nie potwierdził zapisu na dysku.";
    return false;
  }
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
