#include "tarvo2/profile/parsery.h"

#include "common/text/numbers.h"
#include "common/text/strings.h"

namespace tarvo2 {

namespace {

const char* const kBlad = "Nieprawidłowy zapis";

// Converts a field; an empty or non-numeric field fails.
bool Liczba(const std::string& pole, double& v) {
  std::string s = txt::NormalizeSeparators(pole);
  // Blanks around are not part of a field here (they were removed or are an error).
  if (s.empty() || s.front() == ' ' || s.back() == ' ') return false;
  return txt::TryStrToFloat(s, v);
}

// Cuts the characters before the first `znak` and deletes them with the sign; without the
// sign the field is empty (and fails) and nothing is deleted.
std::string Wytnij(std::string& s, char znak) {
  const size_t p = s.find(znak);
  if (p == std::string::npos) return "";
  std::string pole = s.substr(0, p);
  s.erase(0, p + 1);
  return pole;
}

// Steps common to the point parsers up to the deletion of the character after ")".
// Returns false when nothing is to be read (no "(", no ")").
bool CzytajPunkt(const std::string& polecenie, PktOpisRRealSpr& w, std::string& reszta,
                 bool przerwa) {
  w.Ok = true;
  w.r = 0.0;
  w.Opis.clear();
  std::string s = UsunSpacjeDoNawiasu(polecenie);
  const size_t o = s.find('(');
  if (o == std::string::npos) return false;
  s.erase(0, o);
  if (s.empty() || s.front() != '(') return false;
  s.erase(0, 1);
  const std::string pole1 = Wytnij(s, ',');
  double v = 0.0;
  if (Liczba(pole1, v)) w.x = v;
  else w.Ok = false;
  const std::string pole2 = Wytnij(s, ')');
  if (przerwa && (pole2 == "-" || pole2 == "_")) {
    w.y = PrzerwaXY;
  } else if (Liczba(pole2, v)) {
    w.y = v;
  } else {
    w.Ok = false;
  }
  // The separator after the bracket, whatever it is (one character).
  if (!s.empty()) s = txt::Copy(s, 2, static_cast<int>(txt::Length(s)));
  reszta = s;
  if (!w.Ok) w.Blad = kBlad;
  return true;
}

}  // namespace

std::string UsunSpacje(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r.push_back(c);
  return r;
}

std::string UsunSpacjeDoNawiasu(const std::string& s) {
  const size_t p = s.find(')');
  if (p == std::string::npos) return "";
  return UsunSpacje(s.substr(0, p)) + s.substr(p);
}

void TEkranNParsery::TekstWNawiasach(const std::string& polecenie, std::string& tekst) {
  const size_t a = polecenie.find('(');
  const size_t b = polecenie.find(')');
  const long pa = a == std::string::npos ? 0 : static_cast<long>(a) + 1;  // 1-based, 0 absent
  const long pb = b == std::string::npos ? 0 : static_cast<long>(b) + 1;
  const long n = pb - pa - 1;
  if (n <= 0) {
    tekst.clear();
    return;
  }
  tekst = polecenie.substr(static_cast<size_t>(pa), static_cast<size_t>(n));
}

void TEkranNParsery::CzytajLiczbe(const std::string& polecenie, PktOpisRRealSpr& w) {
  w.Ok = true;
  w.x = w.y = w.r = 0.0;
  w.Opis.clear();
  std::string s = UsunSpacje(polecenie);
  const size_t o = s.find('(');
  if (o == std::string::npos) return;
  s.erase(0, o + 1);
  const std::string pole = Wytnij(s, ')');
  double v = 0.0;
  if (Liczba(pole, v)) {
    w.x = v;
  } else {
    w.Ok = false;
    w.Blad = kBlad;
  }
}

void TEkranNParsery::CzytajPktOpis(const std::string& polecenie, PktOpisRRealSpr& w) {
  std::string reszta;
  if (!CzytajPunkt(polecenie, w, reszta, false)) return;
  w.Opis = txt::Cut(reszta, 100);
}

void TEkranNParsery::CzytajPktPrzerwa(const std::string& polecenie, PktOpisRRealSpr& w) {
  std::string reszta;
  if (!CzytajPunkt(polecenie, w, reszta, true)) return;
  w.Opis = txt::Cut(reszta, 100);
}

void TEkranNParsery::CzytajPktROpis(const std::string& polecenie, PktOpisRRealSpr& w) {
  std::string reszta;
  if (!CzytajPunkt(polecenie, w, reszta, false)) return;
  if (reszta.empty()) return;
  std::string pole;
  const size_t p = reszta.find(',');
  if (p == std::string::npos) {
    pole = reszta;
  } else {
    pole = reszta.substr(0, p);
    w.Opis = txt::Cut(reszta.substr(p + 1), 100);
  }
  double v = 0.0;
  if (Liczba(pole, v)) {
    w.r = v;
  } else {
    w.Ok = false;
    w.Blad = kBlad;
  }
}

void TEkranNParsery::CzytajLinie(const std::string& polecenie, LiniaNSpr& w) {
  w.Ok = 1;
  std::string s = UsunSpacje(polecenie);
  if (!s.empty()) s.erase(0, 1);
  bool ok = true;
  auto punkt = [&](double& pik, double& rze) {
    s.erase(0, 1);
    double v = 0.0;
    if (Liczba(Wytnij(s, ','), v)) pik = v;
    else ok = false;
    if (Liczba(Wytnij(s, ')'), v)) rze = v;
    else ok = false;
  };
  if (!s.empty() && s.front() == '(') punkt(w.Pik1, w.Rze1);
  if (!s.empty()) s.erase(0, 1);
  if (!s.empty() && s.front() == '(') punkt(w.Pik2, w.Rze2);
  if (!ok) {
    w.Ok = 0;
    w.Blad = "Nieprawidłowy zapis!";
  }
}

}  // namespace tarvo2
