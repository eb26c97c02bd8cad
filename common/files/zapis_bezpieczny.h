// Safe replacement of a file: the new contents go into a new file beside the target, with a
// unique short name, which is renamed over the target only when complete. A symbolic link is
// written through (the file it points to is replaced, the link stays); the target's permission
// bits are kept; a read-only target or one that is not a regular file is refused, not replaced.
// The new contents are on the disk before the rename, and the folder's new entry after it, so that
// a machine stopped right after a save shows the old file or the new one, whole. Each save of a
// target removes the temporary files of that target which an earlier save, killed in the middle,
// left behind.
#pragma once

#include <string>
#include <string_view>

namespace files {

class ZapisBezpieczny {
 public:
  ZapisBezpieczny() = default;
  ZapisBezpieczny(const ZapisBezpieczny&) = delete;
  ZapisBezpieczny& operator=(const ZapisBezpieczny&) = delete;
  ~ZapisBezpieczny() { Porzuc(); }

  // Checks the target and creates the (empty) temporary file, then removes the same target's
  // leftovers of earlier saves (temporary files of its name last written before this one was
  // made). false with a message (Polish, naming the file) when the target may not be replaced or
  // the folder takes no new file.
  bool Otworz(const std::string& sciezka, std::string& blad);
  // The temporary file to write into (an existing empty file) while open.
  const std::string& Tymczasowy() const { return tymczasowy_; }
  // The file that will be replaced: the target, or where its symbolic link points.
  const std::string& Cel() const { return cel_; }
  // Flushes the temporary file to the disk, gives it the target's permission bits, renames it over
  // the target and flushes the folder.
  bool Zatwierdz(std::string& blad);
  // Removes the temporary file; the target stays as it was.
  void Porzuc();

 private:
  std::string sciezka_;
  std::string cel_;
  std::string tymczasowy_;
  unsigned tryb_ = 0;
  bool otwarty_ = false;
};

// The whole write in one call: the bytes as they are.
bool ZapiszBajty(const std::string& sciezka, std::string_view bajty, std::string& blad);

}  // namespace files
