/*
 * Decides at each call whether a backup is due and writes it. AutoZapis compares the clock with
 * the day and time of day kept in az, stamps az, then hands over to Zapisz, which builds the path,
 * refuses one that is the project file and calls the writer. Clock, project path, messages and
 * writer come through the hooks of PortyAutoZapisu. StartAutoZapisu has to run before the first
 * test, as it sets the moment from which the interval is measured.
 */
#include "tarvo2/project/autozapis.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2::projekt {

namespace {

namespace fs = std::filesystem;

void Komunikat(const std::string& s) {
  if (PortyAutoZapisu().Komunikat) PortyAutoZapisu().Komunikat(s);
}

txt::TDateTime Teraz() {
  return PortyAutoZapisu().Teraz ? PortyAutoZapisu().Teraz() : txt::Now();
}

// The same file, whether or not it exists yet, however the paths are spelt.
bool TenSamPlik(const std::string& a, const std::string& b) {
  // equivalent cannot match a backup that does not exist yet, so the cleaned absolute paths are
  // compared as well.
  std::error_code e1, e2;
  if (fs::equivalent(a, b, e1)) return true;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, e1), e1);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, e2), e2);
  return !e1 && !e2 && pa.lexically_normal() == pb.lexically_normal();
}

bool Zapisz(const std::string& sciezkaProjektu, txt::TDateTime t) {
  const std::string plik = PlikAutoZapisu(az.Dir, sciezkaProjektu);
  Komunikat("AutoZapis  " + txt::DateToStr(t) + "  " + txt::TimeToStr(t));
  if (sciezkaProjektu.size() >= 4 && TenSamPlik(plik, sciezkaProjektu)) {
    Komunikat("AutoZapis pominięty: kopia " + plik + " byłaby plikiem projektu.");
    return false;
  }
  try {
    auto& h = PortyAutoZapisu();
    const WynikZapisu w = h.Zapisz ? h.Zapisz(plik) : ZapiszProjekt(plik, true);
    if (!w.Ok) {
      Komunikat(kBladAutoZapisu);
      return false;
    }
    for (const auto& k : w.Komunikaty) Komunikat(k);
    return true;
  } catch (...) {
    Komunikat(kBladAutoZapisu);
    return false;
  }
}

}  // namespace

TPortyAutoZapisu& PortyAutoZapisu() {
  static TPortyAutoZapisu p;
  return p;
}

std::string PlikAutoZapisu(const std::string& folder, const std::string& sciezkaProjektu) {
  std::string nazwa = "Nowy";
  if (sciezkaProjektu.size() >= 4) {
    std::string s = sciezkaProjektu;
    for (char& c : s)
      if (c == '\\') c = '/';
    const size_t k = s.find_last_of('/');
    std::string plik = k == std::string::npos ? s : s.substr(k + 1);
    // Only the last extension goes: "droga.v2.tvr" gives "droga.v2_backup.tvr". A dot in first
    // place is kept, or the name would become empty.
    const size_t kropka = plik.find_last_of('.');
    if (kropka != std::string::npos && kropka > 0) plik.resize(kropka);
    if (!plik.empty()) nazwa = plik;
  }
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir + nazwa + "_backup.tvr";
}

void StartAutoZapisu() {
  const txt::TDateTime t = Teraz();
  az.DataOstatniegoZapisu = std::floor(t);
  az.CzasOstatniegoZapisu = t - std::floor(t);
}

bool AutoZapis() {
  if (!az.wlacz) return false;
  try {
    const txt::TDateTime t = Teraz();
    const double data = std::floor(t);
    const double czas = t - data;
    bool zapisz = false;
    // Times are fractions of a day. With dtime 0.01 (14.4 minutes) and a backup at 23:55, the next
    // is due after 00:14:24, as the second branch counts from midnight. If the clock is set back
    // to an earlier day, neither branch holds until the date catches up.
    if (data == az.DataOstatniegoZapisu && czas - az.CzasOstatniegoZapisu > az.dtime) {
      az.CzasOstatniegoZapisu = czas;
      zapisz = true;
    } else if (data > az.DataOstatniegoZapisu && czas > az.dtime) {
      az.CzasOstatniegoZapisu = czas;
      az.DataOstatniegoZapisu = data;
      zapisz = true;
    }
    if (!zapisz) return false;
    auto& h = PortyAutoZapisu();
    return Zapisz(h.SciezkaProjektu ? h.SciezkaProjektu() : std::string(), t);
  } catch (...) {
    Komunikat(kBladAutoZapisu);
    return false;
  }
}

}  // namespace tarvo2::projekt
