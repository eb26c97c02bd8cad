// Safe replacement of a file: the new contents go into a new file beside the target, with a
// unique short name, which is renamed over the target only when complete. A symbolic link is
// written through (the file it points to is replaced, the link stays); the target's permission
// bits are kept; a read-only target or one that is not a regular file is refused, not replaced.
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

  // Checks the target and creates the (empty) temporary file. false with a message (Polish,
  // naming the file) when the target may not be replaced or the folder takes no new file.
  bool Otworz(const std::string& sciezka, std::string& blad);
  // The temporary file to write into (an existing empty file) while open.
  const std::string& Tymczasowy() const { return tymczasowy_; }
  // The file that will be replaced: the target, or where its symbolic link points.
  const std::string& Cel() const { return cel_; }
  // Gives the temporary file the target's permission bits and renames it over the target.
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
