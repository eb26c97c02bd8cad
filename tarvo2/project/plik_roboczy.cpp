/*
 * Copies cross-section records between the section table TabelaPP and a text file of
 * "__________PP" blocks. Readers load the bytes once and run them through one block scanner, which
 * parses into a single shared buffer and hands it to a callback that filters by station. When
 * sections are taken into the table, a first pass collects the text to confirm and proves that the
 * whole file parses; a second pass over the same bytes inserts. The buffer, screen texts,
 * insertion and confirmation go through replaceable hooks. PolecenieRobocze maps command words to
 * these calls, and results travel back as WynikRoboczy.
 */
#include "tarvo2/project/plik_roboczy.h"

#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/parsery.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/projekt_model.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::projekt {

namespace {

// The value lies just under one step of the two-decimal station display: 100.00 and 100.008 match,
// 100.00 and 100.01 do not.
constexpr double kMargines = 0.009;  // stations closer than this denote the same section
// Station given to a buffer that holds no block yet.
constexpr double kPusty = -100001.0;
constexpr const char* kBladZapisu = "Zapis do pliku roboczego anulowany!";
constexpr const char* kBladOdczytu = "Odczyt z pliku roboczego anulowany!";

std::string P2(double v) { return F("###########0.00", v); }
std::string NF(double v) { return F(FormatRzednych, v); }

// The hook is looked up at each call, so a buffer installed later takes effect from the next scan.
DanePrzekroju& Bufor() {
  auto& h = PortyRobocze();
  return h.Bufor ? h.Bufor() : BuforRoboczy();
}

std::string Opis(const DanePrzekroju& p, bool t, bool pr) {
  auto& h = PortyRobocze();
  return h.Opis ? h.Opis(p, t, pr) : OpisBuforu(p, t, pr);
}

std::vector<std::string> NaEkran(const DanePrzekroju& p, bool t, bool pr) {
  auto& h = PortyRobocze();
  return h.NaEkran ? h.NaEkran(p, t, pr) : BuforNaEkran(p, t, pr);
}

void Wstaw(const DanePrzekroju& p, bool t, bool pr, double pik) {
  auto& h = PortyRobocze();
  if (h.Wstaw)
    h.Wstaw(p, t, pr, pik);
  else
    WstawBufor(p, t, pr, pik);
}

// With no hook the answer is yes, so the taking commands also run without windows.
bool Potwierdz(const std::vector<std::string>& l) {
  auto& h = PortyRobocze();
  return h.Potwierdz ? h.Potwierdz(l) : true;
}

// The file's bytes, or the read-failure reply.
bool Bajty(const std::string& plik, std::string& bajty, WynikRoboczy& w) {
  // On failure w is complete with Ok still false, so callers return it unchanged.
  if (CzytajBajtyPliku(plik, bajty)) return true;
  w.Komunikat = kBladOdczytu;
  w.Blad = plik + ": nie można otworzyć pliku.";
  return false;
}

// Runs f(buffer) for every block of the file, in file order. A damaged block stops the scan
// with BladPliku.
template <class F>
void KazdyBlok(const std::string& bajty, const std::string& plik, F&& f) {
  CzytnikLinii c(bajty, plik);
  // One buffer serves the whole scan: the reference given to f holds its block only until the next
  // one is read, so f must copy what it wants to keep. After the scan the buffer still holds the
  // last block read.
  DanePrzekroju& p = Bufor();
  while (c.CzytajJesliJest()) {
    // Lines outside a block are skipped; WczytajBlokPP consumes the lines of a block, so the
    // search resumes behind it.
    if (!LiniaBlokuPP(c.Biezaca())) continue;
    WczytajBlokPP(c, p);
    f(p);
  }
}

// Both ends are widened by the margin: for 100 to 200, a station of 99.995 is taken and 99.99 is
// not. Limits given in reverse order, such as 200 to 100, match nothing.
bool WZakresie(double pik, double a, double b) { return a - kMargines < pik && pik < b + kMargines; }
bool TaSama(double pik, double s) { return std::fabs(pik - s) < kMargines; }

// Reads one point list. Points are numbered from 1, so slot 0 of Pkt is not filled; the
// coordinates are narrowed to float. p is only scratch space, shared by the calls for the terrain
// and design lists.
void WczytajPunkty(CzytnikLinii& c, ListaPktPrzekroju& l, PktOpisRRealSpr& p) {
  l.Ilosc = c.Licznik(MaxPktPrzekroju, "punktów przekroju", 2);
  for (int32_t k = 1; k <= l.Ilosc; ++k) {
    auto& pk = l.Pkt[static_cast<size_t>(k)];
    c.Pkt(p);
    pk.Odc = static_cast<float>(p.Pik);
    pk.Rze = static_cast<float>(p.Rze);
    TTypNawierzchni t;
    OblPP.TekstNaTypNawierzchni(c.Czytaj(), 'P', t);
    pk.Typ = t;
  }
}

// The rows of a half, their cells as the project file's reader takes them.
void WczytajWiersze(CzytnikLinii& c, WierszeParametrow& w) {
  // The callback that could end the rows early always answers no, because here the stored count
  // alone decides where they end.
  WczytajWierszePolowki(c, w, MetodaPolowki::Polowkowa, [](size_t) { return false; });
}

void Punkty(std::vector<std::string>& o, const ListaPktPrzekroju& l) {
  // The count is capped at MaxPktPrzekroju so that a record with a larger Ilosc cannot lead the
  // index past the array.
  for (int32_t k = 1; k <= std::min(l.Ilosc, MaxPktPrzekroju); ++k) {
    const auto& p = l.Pkt[static_cast<size_t>(k)];
    o.push_back(NF(p.Odc) + " ; " + NF(p.Rze) + " ; " + terenpp::TypNawierzchniNaTekst(p.Typ));
  }
}

void Polowka(std::vector<std::string>& o, std::string naglowek, size_t maks,
             const WierszeParametrow& w) {
  // The limit is in bytes, so the cut steps back to the start of a UTF-8 character. With maks 87
  // and a two-byte letter at bytes 86 and 87, n moves from 87 to 86 and the whole letter is
  // dropped.
  if (naglowek.size() > maks) {
    size_t n = maks;
    while (n > 0 && (static_cast<unsigned char>(naglowek[n]) & 0xC0) == 0x80) --n;
    naglowek.resize(n);
  }
  o.push_back(naglowek);
  for (const auto& r : w) {
    // The first row without a length ends the half; rows after it are not shown.
    if (r.Dlugosc.empty()) break;
    o.push_back(r.Dlugosc + " ; " + r.Spadek + " ; " + r.Warstwa);
  }
}

DanePrzekroju buforModulu = [] {
  DanePrzekroju p;
  p.Pikietaz = kPusty;
  return p;
}();

}  // namespace

PortyPlikuRoboczego& PortyRobocze() {
  static PortyPlikuRoboczego p;
  return p;
}

DanePrzekroju& BuforRoboczy() { return buforModulu; }

// Assigns into the existing record, so references from BuforRoboczy() stay valid. A buffer
// supplied by the hook is not reset here.
void StanPoczatkowyBufora() {
  buforModulu = DanePrzekroju{};
  buforModulu.Pikietaz = kPusty;
}

// The two parts are joined without a separator, so az.Dir has to end with one.
std::string PlikRoboczyZapisu() { return az.Dir + kNazwaPlikuRoboczego; }

std::string PlikRoboczyOdczytu() {
  return az.PlikRoboczy.empty() ? PlikRoboczyZapisu() : az.PlikRoboczy;
}

void UstawPlikRoboczyOdczytu(const std::string& plik) {
  // An empty name is stored as the resolved path, so the readers do not follow a later change of
  // az.Dir.
  az.PlikRoboczy = plik.empty() ? PlikRoboczyZapisu() : plik;
}

TrybRoboczy TrybZSlowa(std::string_view slowo) {
  TrybRoboczy t;
  // A shorter word has no characters 3 and 4 and selects nothing; the check also keeps substr
  // within the text.
  if (slowo.size() < 4) return t;
  std::string s(slowo.substr(2, 2));
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  t.Teren = s == "AA" || s == "TT";
  t.Proj = s == "AA" || s == "PP";
  // Each word starts with a space, so Slowa can be appended directly to a message, also when it is
  // empty.
  if (t.Teren) t.Slowa += " TEREN";
  if (t.Proj) t.Slowa += " PROJ.";
  return t;
}

// A line shorter than twelve characters simply compares unequal, and text after the twelfth is
// ignored.
bool LiniaBlokuPP(std::string_view linia) { return linia.substr(0, 12) == "__________PP"; }

// The order of the reads is the layout of the block and has to match what ZapiszPrzekrojPP writes.
void WczytajBlokPP(CzytnikLinii& c, DanePrzekroju& p) {
  PktOpisRRealSpr pkt;
  p.Pikietaz = c.Liczba();
  p.OdcOsi = c.LiczbaF();
  WczytajPunkty(c, p.Teren, pkt);
  WczytajPunkty(c, p.PktPowierzchniowe, pkt);
  p.NazwaPolowkiL = c.Tekst(MaxDlugoscNazwyPolowki);
  // The buffer is reused from block to block, so both halves are emptied first; rows beyond this
  // block's count then stay blank, which is where the screen listing stops.
  p.PolowkaL = {};
  p.PolowkaP = {};
  WczytajWiersze(c, p.PolowkaL);
  p.NazwaPolowkiP = c.Tekst(MaxDlugoscNazwyPolowki);
  WczytajWiersze(c, p.PolowkaP);
}

// ---- writers ----------------------------------------------------------------------------

WynikRoboczy ZapiszPrzekrojRoboczy(const std::string& plik) {
  WynikRoboczy w;
  // The current index may point at no section, for instance when the table is empty; the file is
  // then left untouched.
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size())) {
    w.Komunikat = "Brak bieżącego przekroju, plik roboczy nie został zapisany.";
    return w;
  }
  PisarzLinii p;
  ZapiszPrzekrojPP(p, NrBiezacegoPP);
  if (!p.ZapiszDoPliku(plik, w.Blad)) {
    w.Komunikat = kBladZapisu;
    return w;
  }
  w.Ok = true;
  w.Ilosc = 1;
  w.Komunikat = "Zapisano pik. " + P2(TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Pikietaz) +
                " do " + plik;
  return w;
}

WynikRoboczy ZapiszPrzekrojeRobocze(const std::string& plik) {
  WynikRoboczy w;
  // Refusing an empty table keeps the existing file from being replaced by one without blocks, and
  // guarantees that front() and back() below exist.
  if (TabelaPP.empty()) {
    w.Komunikat = "Brak przekrojów, plik roboczy nie został zapisany.";
    return w;
  }
  PisarzLinii p;
  for (size_t i = 0; i < TabelaPP.size(); ++i) ZapiszPrzekrojPP(p, static_cast<int32_t>(i));
  if (!p.ZapiszDoPliku(plik, w.Blad)) {
    w.Komunikat = kBladZapisu;
    return w;
  }
  w.Ok = true;
  w.Ilosc = static_cast<int32_t>(TabelaPP.size());
  // The two stations are those of the first and last table entries, in table order.
  w.Komunikat = "Zapisano  pik. " + P2(TabelaPP.front().Pikietaz) + " - " +
                P2(TabelaPP.back().Pikietaz) + "  " + std::to_string(w.Ilosc) + "szt. do " + plik;
  return w;
}

// ---- readers ----------------------------------------------------------------------------

WynikRoboczy ListaPrzekrojowRoboczych(const std::string& plik) {
  WynikRoboczy w;
  std::string bajty;
  if (!Bajty(plik, bajty, w)) return w;
  std::vector<std::string> raport{"", "Plik roboczy : " + PlikRoboczyOdczytu(), ""};
  try {
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      // The listing names both parts whatever they contain, and a file without blocks still
      // succeeds with a count of 0.
      raport.push_back(Opis(p, true, true));
      ++w.Ilosc;
    });
  } catch (const BladPliku& e) {
    w.Komunikat = kBladOdczytu;
    w.Blad = e.Komunikat;
    return w;
  }
  w.Ok = true;
  w.Komunikat = "Info, lista przekroje w pliku roboczym.";
  // Reached only after the complete scan, so a damaged block leaves the report window closed.
  if (PortyRobocze().Raport) PortyRobocze().Raport(raport);
  return w;
}

WynikRoboczy WczytajPrzekrojeRobocze(const std::string& plik, std::string_view slowo, double a,
                                     double b) {
  WynikRoboczy w;
  const TrybRoboczy t = TrybZSlowa(slowo);
  std::string bajty;
  if (!Bajty(plik, bajty, w)) return w;
  // Two blank lines to start with: the heading needs the count, known only after the scan, and is
  // later inserted between them, giving blank, heading, blank, then one line per section.
  std::vector<std::string> notki{"", ""};
  int32_t ile = 0;
  try {
    // First pass: nothing is inserted yet, so a damaged block anywhere in the file ends the
    // command before the table changes.
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      if (!WZakresie(p.Pikietaz, a, b)) return;
      notki.push_back(Opis(p, t.Teren, t.Proj));
      ++ile;
    });
    if (ile == 0) {
      w.Komunikat = "W pliku roboczym nie ma przekroju w zakresie min = " + P2(a) +
                    " - max = " + P2(b);
      return w;
    }
    notki.insert(notki.begin() + 1, "POTWIERDŹ wczytanie przekrojów " + std::to_string(ile) +
                                        "szt." + t.Slowa + " .");
    if (!Potwierdz(notki)) {
      w.Komunikat = "Anulowano wczytanie przekrojów!";
      return w;
    }
    // Second pass over the same bytes, so it selects the same blocks. If two of them share a
    // station, both are inserted in file order and counted, and with the built-in insertion the
    // later one prevails.
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      if (!WZakresie(p.Pikietaz, a, b)) return;
      Wstaw(p, t.Teren, t.Proj, p.Pikietaz);
      ++w.Ilosc;
    });
  } catch (const BladPliku& e) {
    w.Komunikat = kBladOdczytu;
    w.Blad = e.Komunikat;
    return w;
  }
  w.Ok = true;
  w.Komunikat = "Wczytanie przekrojów " + std::to_string(ile) + "szt." + t.Slowa + ".";
  return w;
}

WynikRoboczy WczytajPrzekrojRoboczy(const std::string& plik, std::string_view slowo) {
  WynikRoboczy w;
  if (NrBiezacegoPP < 0 || NrBiezacegoPP >= static_cast<int32_t>(TabelaPP.size())) {
    w.Komunikat = "Brak bieżącego przekroju.";
    return w;
  }
  // Copied before the table can change, since insertion works on the same table.
  const double pik = TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Pikietaz;
  const TrybRoboczy t = TrybZSlowa(slowo);
  std::string bajty;
  if (!Bajty(plik, bajty, w)) return w;
  std::vector<std::string> notki;
  bool jest = false;
  try {
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      if (!TaSama(p.Pikietaz, pik)) return;
      // Every matching block adds its own heading and listing, so duplicates in the file are
      // visible before confirmation.
      notki.push_back("POTWIERDŹ wczytanie przekroju" + t.Slowa + " .");
      for (auto& l : NaEkran(p, t.Teren, t.Proj)) notki.push_back(std::move(l));
      jest = true;
    });
    if (!jest) {
      w.Komunikat = "W pliku roboczym nie ma przekroju  Pik = " + P2(pik);
      return w;
    }
    if (!Potwierdz(notki)) {
      w.Komunikat = "Anulowano wczytanie przekroju!";
      return w;
    }
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      if (!TaSama(p.Pikietaz, pik)) return;
      // Passes the station of the current section, not that of the block: a block stored at
      // 100.005 goes into the current section at 100.00.
      Wstaw(p, t.Teren, t.Proj, pik);
      ++w.Ilosc;
    });
  } catch (const BladPliku& e) {
    w.Komunikat = kBladOdczytu;
    w.Blad = e.Komunikat;
    return w;
  }
  w.Ok = true;
  w.Komunikat = "Wczytanie przekroju Pik = " + P2(pik) + t.Slowa + ".";
  return w;
}

WynikRoboczy WczytajPrzekrojDoSchowka(const std::string& plik, double pik) {
  WynikRoboczy w;
  std::string bajty;
  if (!Bajty(plik, bajty, w)) return w;
  try {
    // A single pass without confirmation, as the section table is not touched. A match counts even
    // when no clipboard hook is installed.
    KazdyBlok(bajty, plik, [&](const DanePrzekroju& p) {
      if (!TaSama(p.Pikietaz, pik)) return;
      if (PortyRobocze().DoSchowka) PortyRobocze().DoSchowka(p);
      ++w.Ilosc;
    });
  } catch (const BladPliku& e) {
    w.Komunikat = kBladOdczytu;
    w.Blad = e.Komunikat;
    return w;
  }
  w.Ok = w.Ilosc > 0;
  w.Komunikat = w.Ok ? "Wczytano do schowka przekrój Pik = " + P2(pik)
                     : "W pliku roboczym nie ma przekroju  Pik = " + P2(pik);
  return w;
}

// ---- command words -----------------------------------------------------------------------

bool PolecenieRobocze(const std::string& linia, std::string& odpowiedz) {
  const std::string duze = txt::UpperCase(linia);
  const std::string p5 = duze.substr(0, 5);
  auto wynik = [&](const WynikRoboczy& w) {
    // Returning true means that the command word was recognised, not that the work succeeded;
    // success or failure shows in the reply text.
    odpowiedz = w.Blad.empty() ? w.Komunikat : w.Komunikat + " " + w.Blad;
    return true;
  };
  const std::string kWskazanie = "Wskazanie plik roboczy czytania przekrojów ";
  if (duze == "ZAPP") return wynik(ZapiszPrzekrojRoboczy(PlikRoboczyZapisu()));
  if (duze == "ZAPPALL") return wynik(ZapiszPrzekrojeRobocze(PlikRoboczyZapisu()));
  // Only the first five characters are compared, because the limits follow the bracket. The same
  // words without a bracket are matched whole further down and mean the current section.
  if (p5 == "LOAA(" || p5 == "LOPP(" || p5 == "LOTT(") {
    tarvo2::PktOpisRRealSpr a;
    TEkranNParsery::CzytajPktOpis(linia, a);
    if (!a.Ok) {
      // Unreadable limits still count as a handled command: the reply is the parser's message and
      // the file is not opened.
      odpowiedz = a.Blad;
      return true;
    }
    // The upper-cased line serves as the word; only its characters 3 and 4 matter, so "loaa("
    // selects both parts and "lott(" the terrain.
    return wynik(WczytajPrzekrojeRobocze(PlikRoboczyOdczytu(), duze, a.x, a.y));
  }
  if (p5 == "LOSS(") {
    tarvo2::PktOpisRRealSpr a;
    TEkranNParsery::CzytajLiczbe(linia, a);
    if (!a.Ok) {
      odpowiedz = a.Blad;
      return true;
    }
    return wynik(WczytajPrzekrojDoSchowka(PlikRoboczyOdczytu(), a.x));
  }
  if (duze == "LOAA" || duze == "LOPP" || duze == "LOTT")
    return wynik(WczytajPrzekrojRoboczy(PlikRoboczyOdczytu(), duze));
  if (duze == "LOIN" || duze == "LOINFO")
    return wynik(ListaPrzekrojowRoboczych(PlikRoboczyOdczytu()));
  if (duze == "LOFI" || duze == "LOFILE") {
    std::string plik;
    auto& h = PortyRobocze();
    // A missing hook, a cancelled dialog and an empty name all count as cancelled. The last test
    // matters because an empty name would reset the readers to the writing file.
    if (h.WybierzPlik && h.WybierzPlik(plik) && !plik.empty()) {
      UstawPlikRoboczyOdczytu(plik);
      odpowiedz = kWskazanie + ": " + PlikRoboczyOdczytu();
    } else {
      odpowiedz = kWskazanie + "ANULOWANO";
    }
    return true;
  }
  if (duze == "LORE" || duze == "LORESET") {
    UstawPlikRoboczyOdczytu("");
    odpowiedz = kWskazanie + ": " + PlikRoboczyOdczytu();
    return true;
  }
  // The line is left to other handlers, with odpowiedz unchanged.
  return false;
}

// ---- built-in services ------------------------------------------------------------------

std::string OpisBuforu(const DanePrzekroju& p, bool teren, bool proj) {
  bool jest = false;
  for (const auto& s : TabelaPP)
    if (TaSama(s.Pikietaz, p.Pikietaz)) {
      jest = true;
      break;
    }
  std::string l = std::string(jest ? "JEST " : "BRAK ") + " Pik = " + P2(p.Pikietaz);
  if (teren) l += "  Teren (" + std::to_string(p.Teren.Ilosc) + "pkt.)";
  if (proj)
    l += "  Powierz. (" + std::to_string(p.PktPowierzchniowe.Ilosc) + "pkt.)  pol LEWA (" +
         p.NazwaPolowkiL + ")  pol PRAWA (" + p.NazwaPolowkiP + ")";
  return l;
}

std::vector<std::string> BuforNaEkran(const DanePrzekroju& p, bool teren, bool proj) {
  std::vector<std::string> o{"", " Pik = " + P2(p.Pikietaz), ""};
  if (teren) {
    o.push_back("TEREN istniejący  (odcięta ; rzędna ; warstwa)");
    o.push_back("");
    Punkty(o, p.Teren);
  }
  if (proj) {
    o.push_back("");
    o.push_back("Met. POWIERZCHNIOWA (odcięta ; rzędna ; warstwa)");
    o.push_back("");
    Punkty(o, p.PktPowierzchniowe);
    o.push_back("");
    o.push_back("Met. POŁÓWKOWA (odległość; spadek, warstwa)");
    o.push_back("");
    // The limits differ by the length of the label: "LEWA : " takes 7 bytes and "PRAWA : " 8, so
    // either name keeps up to 80 bytes.
    Polowka(o, "LEWA : " + p.NazwaPolowkiL, 87, p.PolowkaL);
    o.push_back("");
    Polowka(o, "PRAWA : " + p.NazwaPolowkiP, 88, p.PolowkaP);
    // The offset line appears only for a shifted half-section; exactly zero means no shift.
    if (p.OdcOsi != 0.0f) {
      o.push_back("");
      o.push_back("Przesunięcie połówki dx = " + F("#######0.00", p.OdcOsi));
    }
  }
  return o;
}

void WstawBufor(const DanePrzekroju& p, bool teren, bool proj, double pik) {
  auto znajdz = [pik] {
    int32_t nr = -1;
    for (size_t i = 0; i < TabelaPP.size(); ++i)
      if (std::fabs(TabelaPP[i].Pikietaz - pik) < kMargines) nr = static_cast<int32_t>(i);
    return nr;
  };
  int32_t nr = znajdz();
  if (nr < 0) {
    listapp::DodajPrzekroj(pik);
    // Searched again because the position of the added section is not returned. If none is found
    // at the station, nothing is copied.
    nr = znajdz();
    if (nr < 0) return;
  }
  // The reference is taken only after the section has been added, since adding may move the
  // records.
  auto& s = TabelaPP[static_cast<size_t>(nr)];
  if (teren) s.Teren = p.Teren;
  if (proj) {
    // The design part goes over as a unit: surface points, both halves with their names, and the
    // axis offset that applies to them.
    s.PktPowierzchniowe = p.PktPowierzchniowe;
    s.NazwaPolowkiL = p.NazwaPolowkiL;
    s.NazwaPolowkiP = p.NazwaPolowkiP;
    s.PolowkaL = p.PolowkaL;
    s.PolowkaP = p.PolowkaP;
    s.OdcOsi = p.OdcOsi;
  }
  // Earlier results of this section no longer count as computed. The project-wide flags below
  // change only when at least one part was copied.
  s.Obliczony = 0;
  if (teren || proj) {
    ProjektZmieniony = 1;
    wlPP.PrzekrojeObliczone = 0;
  }
}

}  // namespace tarvo2::projekt
