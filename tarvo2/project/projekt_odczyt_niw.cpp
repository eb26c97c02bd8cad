/*
 * Reads a project from the older text layout, in which a key line is followed by its value lines,
 * and puts it in place of the open project. The bytes are decoded and split into lines, several
 * scans look for their own keys, and block functions collect what they read in a ModelNiw. A
 * refused value throws BladPliku, which is caught before the collected model is applied, so the
 * open project survives a damaged file. Zastosuj then resets the globals, moves the model into
 * them in a fixed order, and the calculation hooks run last.
 */
#include "tarvo2/project/projekt_niw.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/polowki_szablon.h"

namespace tarvo2::projekt {

namespace {

constexpr double kPrzerwa = -10000.0;  // a gap in a level list

// What the older file gives, before it replaces the open project.
struct ModelNiw {
  // An optional without a value means the key was not read, so Zastosuj leaves what the reset put
  // there. A block with a count of 0 still sets an empty vector, which replaces the table.
  std::optional<std::vector<WierszNiwelety>> Niweleta;
  std::optional<std::vector<WierszTerenu>> Teren;
  std::optional<float> WspPion, WspPoz;
  // Filled by the six object blocks together; Rodzaj tells their records apart.
  std::vector<ObiektNiwelety> Obiekty;
  // One entry per object block read, even a block with no objects. Zastosuj switches these on
  // after running Ustawienia, so they win over the flags of the settings block.
  std::vector<PasN> PasyObiektow;
  // Index 0 comes from "NiwelLewyRow" and 1 from "NiwelPrawyRow"; Zastosuj uses the same index in
  // NiweletyXY.
  std::array<std::optional<NiweletaXY>, 2> Rowy;
  std::vector<NiweletaXYRO> NiwDod;
  // Replaced when an additional profile is refused; a good block read later does not bring the
  // first text back.
  std::string KomunikatNiwDod = "Wczytano niwelety dodatkowe.";
  // BlokPP::NrPrzekroju counts in this order, so the vector must not be sorted before Zastosuj has
  // looked up the stations of the blocks.
  std::vector<DanePrzekroju> PP;       // in the order created
  std::vector<int32_t> PozycjePP;      // file position -> index in PP, -1 for a refused station
  std::optional<std::string> PlikPolowek;
  std::optional<bool> Polowkowa;
  std::vector<std::string> Komunikaty;  // notes of the read (refused stations)
  // route
  std::optional<std::vector<TOdKrawWpis>> KrawL, KrawP;
  std::optional<std::array<float, 6>> Krawezniki;  // offset, RL, RP at the start, then the end
  std::optional<std::vector<TSpadkiWiersz>> Spadki;
  std::optional<std::array<uint8_t, 3>> Warunki;  // W3, W4, W6
  std::optional<std::array<float, 6>> Wlasciwosci;  // al, ap, spL, spP, default fall, widening
  std::optional<std::array<float, 7>> Parametry;   // VP, k, delta p, b, i, Hmin, Hmax of row 1
  std::optional<std::vector<TParametryProjWiersz>> TabelaPdk;  // rows 2 and on
  std::vector<TZalomDane> Zalomy;
  bool JestTrasa = false;
  std::optional<float> PikPoczatkowy;
  std::optional<std::vector<DefinicjaSkarpy>> Skarpy;
  std::optional<std::vector<OpisNiwelety>> Opisy;
  std::optional<std::vector<LiniaNiwelety>> LinieN;
  // block libraries and placed blocks (cross-section blocks by the number of the section created)
  std::optional<std::vector<std::string>> TekstBlokowN, TekstBlokowPP;
  std::vector<BlokN> BlokiN;
  std::vector<BlokPP> BlokiPP;
  char RodzajBlokuN = ' ';  // kind of the profile block read last ("1278" keeps it)
  // Settings of the older blocks, put in place in file order after the reset.
  std::vector<std::function<void()>> Ustawienia;
};

// The file's lines with the reader's position; every failure names the key and the line.
class Linie {
 public:
  // Decodes before splitting, so that keys with Polish letters compare equal to the literals in
  // Czytaj. Lines end at '\n' and one '\r' before it is dropped. Empty lines inside the text are
  // kept because they are values, but a newline at the very end adds no line: "a\n\nb\n" gives
  // "a", "" and "b".
  Linie(std::string_view bajty, std::string nazwa) : nazwa_(std::move(nazwa)) {
    const std::string t = txt::Cp1250ToUtf8(bajty);
    size_t s = 0;
    while (s < t.size()) {
      size_t k = t.find('\n', s);
      if (k == std::string::npos) k = t.size();
      size_t e = k;
      if (e > s && t[e - 1] == '\r') --e;
      l_.emplace_back(t, s, e - s);
      s = k + 1;
    }
  }
  size_t Ile() const { return l_.size(); }
  // Takes the index of the first value line, the one after the key; the key itself is kept for the
  // texts of Blad.
  void Od(size_t i, const char* klucz) {
    poz_ = i;
    klucz_ = klucz;
  }
  // The next line read whole, or cut at 255 characters as most older values are.
  std::string Cala() {
    // The end is tested before each read, so a block cut short stops with a message and poz_
    // cannot pass the number of lines.
    if (poz_ >= l_.size()) Blad("koniec pliku w bloku");
    return l_[poz_++];
  }
  std::string Krotka() { return txt::Cut(Cala(), 255); }
  double Liczba() { return Liczba(Krotka()); }
  double Liczba(const std::string& s) {
    double v = 0.0;
    // The strict read, for blocks with no substitute value: a text that JestLiczba does not accept
    // refuses the whole file. Pole is the lenient counterpart.
    if (!JestLiczba(s, v)) Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą");
    return v;
  }
  // Whether the text is a number of the file (either separator, finite, within its limit).
  static bool JestLiczba(const std::string& s, double& v) {
    return files::CzytajPoleLiczby(txt::PoprawSeparator(s), v) == files::PoleLiczby::Liczba;
  }
  // A guarded number (the block gives a text that is no number its own value): true with v for a
  // number of the file, false for a text that is no number; a text that names no finite number
  // ("NaN", "INF") or a number beyond the file's limit stops the read on its line, the one read
  // `wstecz` lines before the last.
  bool Pole(const std::string& s, double& v, size_t wstecz = 0) {
    const files::PoleLiczby w = files::CzytajPoleLiczby(txt::PoprawSeparator(s), v);
    if (w == files::PoleLiczby::Zla) ZlaLiczba(s, wstecz);
    return w == files::PoleLiczby::Liczba;
  }
  // The refusal of such a text (or of a line that holds a number beyond the limit).
  [[noreturn]] void ZlaLiczba(const std::string& s, size_t wstecz = 0) {
    poz_ -= std::min(wstecz, poz_);
    // (a surface code's number stands before its letter: "INFH")
    Blad(txt::NieskonczonaLiczbaPrzedLitera(s, "HNGD") ? "\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą"
                                    : "liczba \"" + txt::Excerpt(s) + "\" poza zakresem (plik uszkodzony)");
  }
  // A count of entries, checked against the capacity and against the lines left (each entry
  // takes liniNaWpis lines at least).
  int32_t Licznik(int32_t max, int32_t liniNaWpis, const char* czego, bool ostatniIndeks = false) {
    // Callers size their vectors by this result, so it is checked before anything is allocated. A
    // text that is no integer refuses the file, while a negative count is read as no entries.
    const std::string s = Krotka();
    int32_t n = 0;
    if (!txt::TryStrToInt(txt::Trim(s), n)) Blad("\"" + txt::Excerpt(s) + "\" nie jest liczbą całkowitą");
    // Some blocks store the last index instead of the count: "4" stands for five entries, "0" for
    // one and "-1" for none.
    if (ostatniIndeks) n = n < 0 ? 0 : n + 1;
    if (n < 0) n = 0;
    if (n > max)
      Blad(std::string("liczba ") + czego + " " + std::to_string(n) + " większa niż " +
           std::to_string(max));
    // The product is taken in 64 bits so that a large count cannot overflow. With n = 5 and four
    // lines to an entry, at least 20 lines must follow the count line. This is a lower bound;
    // blocks with longer entries still rely on the end test in Cala.
    if (static_cast<int64_t>(n) * liniNaWpis > static_cast<int64_t>(l_.size() - poz_))
      Blad(std::string("liczba ") + czego + " " + std::to_string(n) +
           " większa niż liczba linii do końca pliku");
    return n;
  }
  size_t Poz() const { return poz_; }
  // The line last read (the tests of the remaining keys run against it).
  std::string Ostatnia() const { return poz_ == 0 ? std::string() : txt::Cut(l_[poz_ - 1], 255); }
  [[noreturn]] void Blad(const std::string& opis) const {
    throw BladPliku{"Plik " + nazwa_ + ", klucz \"" + klucz_ + "\", linia " +
                    std::to_string(poz_ == 0 ? 1 : poz_) + ": " + opis + "."};
  }
  const std::string& operator[](size_t i) const { return l_[i]; }

 private:
  std::vector<std::string> l_;
  std::string nazwa_;
  std::string klucz_;
  size_t poz_ = 0;
};

// One reader: scans every line for its keys in their order; after a block the remaining keys
// are tested against the last line read.
using Blok = void (*)(Linie&, ModelNiw&);
// Keys must match a whole line exactly, with case. A pass knows just its own keys, so the values
// of blocks belonging to other passes go by as ordinary lines. The order of the list matters: once
// a block has run, the keys before it in the list are not tried again for that step.
void Skanuj(Linie& l, ModelNiw& m, std::initializer_list<std::pair<const char*, Blok>> klucze) {
  size_t i = 0;
  while (i < l.Ile()) {
    std::string linia = txt::Cut(l[i], 255);
    size_t dalej = i + 1;
    for (const auto& [klucz, blok] : klucze) {
      if (linia != klucz) continue;
      l.Od(dalej, klucz);
      blok(l, m);
      // The scan goes on after the last line the block consumed, which is why block functions read
      // even the lines they do not use: a value left unread would be compared with the keys.
      dalej = l.Poz();
      // The block's last line now stands for the current line. If it equals a key later in the
      // list, that block starts too, with its values taken from dalej.
      linia = l.Ostatnia();
    }
    i = dalej;
  }
}

// The cell stays text: its separator is put right and it is cut to n characters, but nothing is
// parsed, so an entry that is no number does not stop the read here.
std::string Norm(const std::string& s, size_t n) { return txt::Cut(txt::PoprawSeparator(s), n); }

// ---- profile ----------------------------------------------------------------------------

void Niweleta(Linie& l, ModelNiw& m) {
  // Four lines to a vertex. The finished vector is assigned whole, so a repeated block replaces
  // the earlier one instead of adding to it.
  const int32_t n = l.Licznik(MaxPunktowNiw, 4, "wierzchołków niwelety");
  std::vector<WierszNiwelety> w(static_cast<size_t>(n));
  for (auto& r : w) {
    r.Opis = Norm(l.Krotka(), 100);
    r.Pik = Norm(l.Krotka(), 100);
    r.Rze = Norm(l.Krotka(), 100);
    r.R = Norm(l.Krotka(), 100);
  }
  m.Niweleta = std::move(w);
}

void Teren(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(MaxPunktowNiw, 2, "punktów terenu");
  std::vector<WierszTerenu> w(static_cast<size_t>(n));
  for (auto& r : w) {
    r.Pik = Norm(l.Krotka(), 12);
    r.Rze = Norm(l.Krotka(), 12);
  }
  m.Teren = std::move(w);
}

// Turns the N of a 1:N scale into the factor 100 / N: 1:100 gives 1 and 1:1000 gives 0.1. The
// negated comparison refuses zero, negative values and NaN before the division.
float Wspolczynnik(Linie& l) {
  const double n = l.Liczba();
  if (!(n > 0.0)) l.Blad("skala 1:" + txt::FloatToStr(n) + " nie jest dodatnia");
  return static_cast<float>(100.0 / n);
}

// The vertical scale comes first, then the horizontal one. NiweletaUstawienia starts with the same
// two lines and fills the same fields, so the block read last decides.
void NUstawienia(Linie& l, ModelNiw& m) {
  m.WspPion = Wspolczynnik(l);
  m.WspPoz = Wspolczynnik(l);
}

void NiweletaUstawienia(Linie& l, ModelNiw& m) {
  NUstawienia(l, m);
  std::array<double, 40> v{};
  std::array<bool, 41> b{};  // b[k]: line k is exactly "true"
  auto liczba = [&](int k) { v[static_cast<size_t>(k)] = l.Liczba(); };
  // The comparison is exact: "True" or an empty line counts as false.
  auto tn = [&](int k) { b[static_cast<size_t>(k)] = l.Krotka() == "true"; };
  liczba(3);
  l.Krotka();
  liczba(5);
  liczba(6);
  liczba(7);
  liczba(8);
  tn(9);
  const std::string h = l.Krotka();
  int32_t hYPP = 0;
  if (!txt::TryStrToInt(txt::Trim(h), hYPP)) l.Blad("\"" + txt::Excerpt(h) + "\" nie jest liczbą całkowitą");
  if (!WZakresieUstawien(hYPP)) l.Blad("\"" + txt::Excerpt(h) + "\" poza zakresem");
  const std::string r = l.Krotka();
  // An empty line means 0, and a fraction is cut towards zero, so 12.7 becomes 12.
  const double reczny = r.empty() ? 0.0 : std::trunc(l.Liczba(r));
  for (int k = 12; k <= 18; ++k) tn(k);
  for (int k = 19; k <= 30; ++k) l.Krotka();
  for (int k = 31; k <= 34; ++k) tn(k);
  l.Krotka();
  for (int k = 36; k <= 38; ++k) tn(k);
  liczba(39);  // mass diagram x, then y
  v[0] = l.Liczba();
  // The values are captured by copy and written to the globals later, from Zastosuj. Writing them
  // here would change the open project although a later line may still refuse the file, and the
  // reset would come after them.
  m.Ustawienia.push_back([v, b, hYPP, reczny] {
    // A view scale of zero or less is passed over and the one from the reset stays.
    if (v[3] > 0.0) WidokN.SkalaWidokuN = v[3];
    WidokN.SrodekWidokuXN = v[5];
    WidokN.SrodekWidokuYN = v[6];
    kGNiw.kGNiw_xo = static_cast<float>(v[7]);
    kGNiw.kGNiw_yo = static_cast<float>(v[8]);
    kGNiw.Przelacznik1 = b[9] ? 1 : 0;
    kGNiw.kGNiw_hYPP = static_cast<float>(hYPP);
    kGNiw.PPRecznie = static_cast<float>(reczny);
    kGNiw.Przelacznik2 = b[12] ? 1 : 0;
    const PasN obiekty[] = {pZjaz, pSkrz, pKrat, pBudn, pInne, pPrze};
    for (int k = 0; k < 6; ++k) UstawPas(obiekty[k], b[static_cast<size_t>(13 + k)]);
    UstawPas(pPoziomy, b[31]);
    UstawPas(pOpisy, b[32]);
    UstawPas(pLinie, b[33]);
    UstawPas(pArkusz, b[34]);
    UstawPas(pRamka, b[36]);
    UstawPas(pSchemPP, b[37]);
    wlMas.rMas = b[38] ? 1 : 0;
    wlMas.Mas_xo = static_cast<float>(v[39]);
    wlMas.Mas_yo = static_cast<float>(v[0]);
  });
}

void CzytajListeZmiennyPP(Linie& l, ModelNiw& m) {
  // This flag is compared without regard to case, unlike the flags of the other settings blocks.
  const bool wlaczony = txt::UpperCase(l.Krotka()) == "TRUE";
  const int32_t n = l.Licznik(100000, 1, "wierszy poziomu porównawczego");
  std::vector<WpisZmiennyPP> w;
  for (int32_t i = 0; i < n; ++i) {
    PktOpisRRealSpr p;
    const std::string linia = l.Krotka();
    TekstNaPktOpisR(linia, p);
    // (a line that does not parse is skipped; one with a number that names no finite number, or
    // one beyond the file's limit, refuses the file)
    if (!p.ZlePole.empty()) l.ZlaLiczba(p.ZlePole);
    if (!p.Ok) continue;
    // Written as a negated "within the limit" so that NaN, for which both comparisons are false,
    // is refused as well.
    if (!(std::fabs(p.Pik) <= files::MaksWartosc && std::fabs(p.Rze) <= files::MaksWartosc)) l.ZlaLiczba(linia);
    WpisZmiennyPP z;
    z.Pik = static_cast<float>(p.Pik);
    z.Rzedna = static_cast<float>(p.Rze);
    w.push_back(z);
  }
  m.Ustawienia.push_back([wlaczony, w = std::move(w)] {
    kGNiw.PPZmienny = wlaczony ? 1 : 0;
    tarvo2::ListaZmiennyPP = w;
  });
}

// ---- objects ----------------------------------------------------------------------------

template <char Litera, PasN Pas>
void Obiekty(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(100000, 5, "obiektów");
  for (int32_t i = 0; i < n; ++i) {
    ObiektNiwelety o;
    auto f = [&] { return static_cast<float>(l.Liczba()); };
    o.Pik = f();
    if (Litera == 'B') o.Pik2 = f();
    o.Rze = f();
    if (Litera == 'P') {
      o.Rze2 = f();
      o.R = f();
    }
    o.Opis = txt::Cut(l.Krotka(), 100);
    if (Litera == 'Z') l.Krotka();  // the side: the object record keeps none
    o.dx = f();
    o.dy = f();
    o.Rodzaj = Litera;
    m.Obiekty.push_back(std::move(o));
  }
  // Stands outside the loop, so a block with a count of 0 also has its band switched on.
  m.PasyObiektow.push_back(Pas);
}

// ---- ditches and additional profiles ----------------------------------------------------

template <int Nr>
void Row(Linie& l, ModelNiw& m) {
  // Each point is a station line and a level line. A "-" for the level, or a text that is no
  // number, stores a gap; a "-" for the station places the point 0.01 after the one before it.
  const int32_t n = l.Licznik(MaxPunktowNiwDod, 2, "punktów rowu");
  // An empty block leaves the optional as it was, so NiweletyXY is not touched for this ditch.
  if (n <= 0) return;
  NiweletaXY x;
  x.Nazwa = Nr == 0 ? "Lewy rów" : "Prawy rów";
  x.Kolor = Nr == 0 ? plat::RGB(120, 200, 120) : plat::RGB(200, 120, 120);
  x.Grubosc = 0.2f;
  x.Rysowana = x.PiszSpadki = x.PiszRzedne = true;
  x.PiszPik = false;
  int32_t k = 0;
  double poprzedni = 0.0;
  for (int32_t i = 0; i < n; ++i) {
    const std::string sp = l.Krotka();
    const std::string sr = l.Krotka();
    double pik = kPrzerwa, rze = kPrzerwa;
    if (sp == "-") {
      if (k == 0) continue;  // no previous point: dropped
      // A small step keeps two levels at nearly one place as separate points: stations "10" and
      // "-" give 10 and 10.01.
      pik = poprzedni + 0.01;
    } else if (!l.Pole(sp, pik, 1)) {
      // Set again so that the gap does not depend on what Pole left in pik.
      pik = kPrzerwa;
    }
    if (sr != "-" && !l.Pole(sr, rze)) rze = kPrzerwa;
    x.Punkty[static_cast<size_t>(k)] = {pik, rze};
    poprzedni = pik;
    ++k;
  }
  // k may be smaller than n, because leading points with "-" for a station are dropped.
  x.Liczba = k;
  m.Rowy[Nr] = std::move(x);
}

// An additional profile is taken whole or not at all: one vertex with a text that is no number
// drops the block and changes the message, while the rest of the file is still read. A number that
// is not finite or lies beyond the limit refuses the file through Pole.
template <int Nr>
void NiwDod(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(MaxPunktowNiwDod, 2, "wierzchołków niwelety dodatkowej");
  if (n <= 0) return;
  NiweletaXYRO x;
  x.Nazwa = Nr == 1 ? "NiwDod1" : "NiwDod2";
  x.Kolor = Nr == 1 ? plat::RGB(200, 200, 120) : plat::RGB(120, 200, 200);
  x.Kolor2 = plat::RGB(150, 150, 150);
  x.Grubosc = 0.2f;
  x.Rysowana = x.PiszSpadki = true;
  x.PiszRzedne = x.PiszPik = false;
  x.DoPrzeliczenia = true;
  x.Liczba = n;
  bool ok = true;
  for (int32_t i = 0; i < n; ++i) {
    // Declarators are evaluated from left to right, so a, b and c are three successive lines. That
    // is why Pole gets 2 and 1 as the step back for a and b. An empty c is accepted and leaves r
    // at 0.
    const std::string a = l.Krotka(), b = l.Krotka(), c = l.Krotka();
    double pik = 0, rze = 0, r = 0;
    // (each line is looked at: one that names no finite number refuses the file)
    const bool pa = l.Pole(a, pik, 2), pb = l.Pole(b, rze, 1), pc = c.empty() || l.Pole(c, r);
    ok = ok && pa && pb && pc;
    x.Wierzcholki[static_cast<size_t>(i)] = {pik, rze, r, {}};
  }
  if (!ok) {
    // The return comes after the loop, so the lines of a dropped block have been consumed and the
    // scan resumes after them.
    m.KomunikatNiwDod = "Niwelety dodatkowe błędne, pominięto.";
    return;
  }
  m.NiwDod.push_back(std::move(x));
}

// ---- cross-sections ---------------------------------------------------------------------

// The section created at file position i, or nullptr for a refused station; a position past
// the stations read refuses the file.
DanePrzekroju* Sekcja(Linie& l, ModelNiw& m, int32_t i) {
  // Depends on Pikietaze having run earlier in the same pass: if the stations block stands later
  // in the file, PozycjePP is still empty and position 0 is already refused. The pointer leads
  // into m.PP and is good until another section is added.
  if (i >= static_cast<int32_t>(m.PozycjePP.size()))
    l.Blad("przekrój nr " + std::to_string(i + 1) + " poza przekrojami bloku \"PPPikietaże\" (" +
           std::to_string(m.PozycjePP.size()) + ")");
  const int32_t k = m.PozycjePP[static_cast<size_t>(i)];
  return k < 0 ? nullptr : &m.PP[static_cast<size_t>(k)];
}

void Pikietaze(Linie& l, ModelNiw& m) {
  // The count line holds the last index. Positions in this list are what the later section blocks
  // refer to.
  const int32_t n = l.Licznik(100000, 1, "przekrojów", true);
  for (int32_t i = 0; i < n; ++i) {
    const std::string s = l.Cala();
    const double pik = l.Liczba(s);
    // Compares with the sections created so far, so the first of two stations closer than the
    // tolerance is kept and the later one refused.
    const bool jest = std::any_of(m.PP.begin(), m.PP.end(), [&](const DanePrzekroju& p) {
      return std::fabs(p.Pikietaz - pik) < static_cast<double>(listapp::kTolerancjaPik);
    });
    if (jest) {
      // The refused position is still recorded, otherwise the data of the following sections would
      // slide onto the wrong ones. Stations 0, 50, 50, 100 give the positions 0, 1, -1, 2.
      m.PozycjePP.push_back(-1);
      m.Komunikaty.push_back("Przekrój na pik. " + listapp::TekstPik(pik) +
                             " już istnieje, jego dane pominięto.");
      continue;
    }
    m.PozycjePP.push_back(static_cast<int32_t>(m.PP.size()));
    m.PP.push_back(listapp::NowyPrzekroj(pik));
  }
}

// A surface code: the number before the first of the letters found. A code that names no finite
// number ("NaN", "INF", "1,#QNAN" alone or before its letter) is none: zly is set.
bool KodNawierzchni(const std::string& kod, bool teren, TTypNawierzchni& t, bool& zly) {
  // The number before the letter becomes Wartosc: "3N" gives N and 3. Without a letter the two
  // callers differ: a terrain code becomes H with 0 whatever its text, while in the other list a
  // plain "3" is read as N with 3 and a text that is no number makes the caller skip the point.
  t.Numer = -1;
  zly = txt::NieskonczonaLiczbaPrzedLitera(kod, teren ? "HNGD" : "HND");
  if (zly) return false;
  // Letters are tried in the order of this list, not in the order they have in the text, and the
  // first one found decides. Whatever follows the letter is ignored.
  for (char litera : std::string(teren ? "HNGD" : "HND")) {
    const size_t p = kod.find(litera);
    if (p == std::string::npos) continue;
    double v = 0;
    if (!txt::TryStrToFloat(kod.substr(0, p), v)) {
      zly = txt::NieskonczonaLiczba(kod.substr(0, p));
      return false;
    }
    t.Litera = litera;
    t.Wartosc = static_cast<float>(v);
    return true;
  }
  double v = 0;
  if (teren) {
    t.Litera = 'H';
    t.Wartosc = 0.0f;
    return true;
  }
  if (!txt::TryStrToFloat(kod, v)) return false;
  t.Litera = 'N';
  t.Wartosc = static_cast<float>(v);
  return true;
}

template <bool TerenPP>
void PunktyPP(Linie& l, ModelNiw& m) {
  // For each section comes a last index and then groups of three lines. The data is matched to the
  // section by its position s in the stations block.
  const int32_t k = l.Licznik(100000, 1, "przekrojów", true);
  for (int32_t s = 0; s < k; ++s) {
    const int32_t n = l.Licznik(MaxPktPrzekroju, 3, "punktów przekroju", true);
    DanePrzekroju* p = Sekcja(l, m, s);
    ListaPktPrzekroju dummy;
    // A refused station writes into dummy: its lines still have to be read and checked so that the
    // next section starts at the right line.
    ListaPktPrzekroju& lista = p ? (TerenPP ? p->Teren : p->PktPowierzchniowe) : dummy;
    // Cleared first, so the list read here replaces the section's points instead of extending
    // them.
    lista.Ilosc = 0;
    for (int32_t i = 0; i < n; ++i) {
      const std::string a = l.Cala(), b = l.Cala(), c = l.Cala();
      // A group with an empty line is skipped before its values are checked, so the other two
      // texts are not examined.
      if (a.empty() || b.empty() || c.empty()) continue;
      double odc = 0, rze = 0;
      TTypNawierzchni t;
      // (a group of a value that names no finite number, or one beyond the limit, refuses the file)
      const bool pa = l.Pole(a, odc, 2), pb = l.Pole(b, rze, 1);
      bool zly = false;
      const bool pc = KodNawierzchni(c, TerenPP, t, zly);
      if (zly) l.ZlaLiczba(c);
      if (!pa || !pb || !pc) continue;
      // The increment comes first, so points are numbered from 1 and close up over skipped groups:
      // if the middle of three is skipped, Pkt[1] and Pkt[2] are filled. The index can reach
      // MaxPktPrzekroju.
      auto& pk = lista.Pkt[static_cast<size_t>(++lista.Ilosc)];
      pk.Odc = static_cast<float>(odc);
      pk.Rze = static_cast<float>(rze);
      pk.Typ = t;
    }
  }
}

template <bool Lewa>
void Polowki(Linie& l, ModelNiw& m) {
  // Lewa chooses between PolowkaL and PolowkaP. Rows are stored from index 0, unlike the points in
  // PunktyPP, and rows past n keep what the section had when it was created.
  const int32_t k = l.Licznik(100000, 1, "przekrojów", true);
  for (int32_t s = 0; s < k; ++s) {
    const int32_t n = l.Licznik(MaxWierszyPolowki, 3, "wierszy połówki", true);
    DanePrzekroju* p = Sekcja(l, m, s);
    WierszeParametrow dummy{};
    WierszeParametrow& w = p ? (Lewa ? p->PolowkaL : p->PolowkaP) : dummy;
    // (the layout's cells normalised and cut to what a section holds, as every reader cuts them)
    auto komorka = [&l](int32_t rodzaj, std::string_view dlugosc) {
      // KomorkaZPliku puts the accepted text in t and returns an empty string, or returns the
      // reason for a refusal, which stops the read. Cells of a refused station go through the same
      // check although they end up in dummy.
      const std::string c = txt::PoprawSeparator(l.Krotka());
      std::string t;
      if (const std::string b = polowki::KomorkaZPliku(c, rodzaj, MetodaPolowki::Polowkowa, dlugosc, t); !b.empty())
        l.Blad("komórka połówki \"" + txt::Excerpt(c) + "\": " + b);
      return t;
    };
    for (int32_t r = 0; r < n; ++r) {
      auto& wiersz = w[static_cast<size_t>(r)];
      // The length has to be read first, because it is passed to the checks of the slope and the
      // layer in the same row.
      wiersz.Dlugosc = komorka(polowki::kWierszDlugosc, {});
      wiersz.Spadek = komorka(polowki::kWierszSpadek, wiersz.Dlugosc);
      wiersz.Warstwa = komorka(polowki::kWierszWarstwa, wiersz.Dlugosc);
    }
  }
}

void NazwyPolowek(Linie& l, ModelNiw& m) {
  std::string plik = l.Krotka();
  // Backslashes in the stored path become forward slashes.
  std::replace(plik.begin(), plik.end(), '\\', '/');
  m.PlikPolowek = plik;
  const int32_t k = l.Licznik(100000, 2, "przekrojów", true);
  for (int32_t s = 0; s < k; ++s) {
    // Both names are read before the section is looked up, so a refused station still uses up its
    // two lines.
    const std::string a = txt::Cut(l.Krotka(), MaxDlugoscNazwyPolowki);
    const std::string b = txt::Cut(l.Krotka(), MaxDlugoscNazwyPolowki);
    if (DanePrzekroju* p = Sekcja(l, m, s)) {
      p->NazwaPolowkiL = a;
      p->NazwaPolowkiP = b;
    }
  }
}

// Anything other than exactly "powierzchniowa" selects the half-section method, an empty line
// included.
void Metoda(Linie& l, ModelNiw& m) { m.Polowkowa = l.Krotka() != "powierzchniowa"; }

// Blocks whose settings the program keeps at their defaults: their lines are passed over so
// that no value line is taken for a key.
// The first repair row's three thicknesses.
std::array<float, 3> Grubosci(Linie& l) {
  std::array<float, 3> g{};
  for (auto& x : g) x = static_cast<float>(l.Liczba());
  return g;
}
// Writes to globals, so it is called from the stored settings and not while the file is being
// read. Row 0 is created if the table is empty, and IloscRemPP is kept equal to the table's size.
void UstawPierwszyRemont(const std::array<float, 3>& g) {
  if (tRemPP.empty()) tRemPP.resize(1);
  tRemPP[0].MinFrez = g[0];
  tRemPP[0].GrScieralna = g[1];
  tRemPP[0].GrWiazaca = g[2];
  IloscRemPP = static_cast<int32_t>(tRemPP.size());
}
// The plain block has no on/off line and sets RemontGlob to 1; ModernizacjeTabela reads that
// choice from a line where "true" means 0.
void Modernizacje(Linie& l, ModelNiw& m) {
  const auto g = Grubosci(l);
  m.Ustawienia.push_back([g] {
    UstawPierwszyRemont(g);
    wlPP.RemontGlob = 1;
  });
}
void ModernizacjeTabela(Linie& l, ModelNiw& m) {
  const auto g = Grubosci(l);
  l.Krotka();
  const bool wylacz = l.Krotka() == "true";
  const int32_t n = l.Licznik(10000, 4, "wierszy tabeli modernizacji");
  std::vector<WpisRemontu> w(static_cast<size_t>(n));
  for (auto& r : w) {
    r.Pikietaz = static_cast<float>(l.Liczba());
    r.MinFrez = static_cast<float>(l.Liczba());
    r.GrScieralna = static_cast<float>(l.Liczba());
    r.GrWiazaca = static_cast<float>(l.Liczba());
  }
  m.Ustawienia.push_back([g, wylacz, w = std::move(w)] {
    UstawPierwszyRemont(g);
    wlPP.RemontGlob = wylacz ? 0 : 1;
    // Cuts the table to the first row just written, so the rows of the file start at index 1.
    // Three rows read give IloscRemPP = 4.
    tRemPP.resize(1);
    tRemPP.insert(tRemPP.end(), w.begin(), w.end());
    IloscRemPP = static_cast<int32_t>(tRemPP.size());
  });
}
// The cross-section view settings of the older layout, 43 lines.
void UstawieniaWys(Linie& l, ModelNiw& m) {
  std::array<bool, 44> b{};  // b[k]: line k is exactly "true"
  auto tn = [&](int k) { b[static_cast<size_t>(k)] = l.Krotka() == "true"; };
  for (int k = 1; k <= 12; ++k) tn(k);
  l.Krotka();
  const float pion = Wspolczynnik(l);  // line 14: 1:N vertical, line 15: horizontal
  const float poziom = Wspolczynnik(l);
  tn(16);
  tn(17);
  const float wysPomocy = static_cast<float>(l.Liczba());
  tn(19);
  tn(20);
  tn(21);
  const float minSzerSpadku = static_cast<float>(l.Liczba());
  tn(23);
  tn(24);
  l.Krotka();
  tn(26);
  // The order in the file fixes what each colour is for. The targets are spread over WidokPP and
  // kPP, so the indexes in the lambda below must follow any change here.
  std::array<plat::TColor, 9> kolory{};
  for (auto& k : kolory) {
    const std::string t = l.Krotka();
    if (!plat::StringToColor(txt::Trim(t), k)) l.Blad("\"" + txt::Excerpt(t) + "\" nie jest kolorem");
  }
  const float gProj = static_cast<float>(l.Liczba());
  const float gPom = static_cast<float>(l.Liczba());
  l.Krotka();
  const float gTer = static_cast<float>(l.Liczba());
  for (int k = 40; k <= 43; ++k) l.Krotka();
  // Captures by value, because the lambda runs from Zastosuj long after these locals are gone.
  m.Ustawienia.push_back([=] {
    auto& v = WidokPP;
    auto& u = wlPPWidok;
    auto bit = [&](int k) -> uint8_t { return b[static_cast<size_t>(k)] ? 1 : 0; };
    v.RysujTeren = bit(1);
    v.RysujProj = bit(2);
    v.Tab = bit(3);
    v.Grafiki = bit(4);
    v.WykopNasyp = bit(5);
    v.HumusIstn = bit(6);
    v.HumusProj = bit(7);
    v.INaw = bit(8);
    v.Gruz = bit(9);
    v.rNPrj = bit(10);
    wlPP.Nakladki = bit(11);
    v.Frez = bit(12);
    v.SkalaPion = pion;
    v.SkalaPoziom = poziom;
    v.rSkale = bit(16);
    v.rPik = bit(17);
    u.hYPP = wysPomocy;
    v.rWyniesProj = bit(19);
    v.rWyniesKons = bit(20);
    v.Spadki = bit(21);
    u.minLSp = minSzerSpadku;
    v.TrasaElement = bit(23);
    v.RysujGranice = bit(24);
    v.BezGrubosciEKRAN = bit(26);
    v.kPrj = kolory[0];
    kPP.kPom = kolory[1];
    kPP.kPNaw = kolory[2];
    kPP.kTer = kolory[3];
    kPP.kIHum = kolory[4];
    kPP.kINaw = kolory[5];
    v.kIGru = kolory[6];
    kPP.kPHum = kolory[7];
    kPP.PRze = kolory[8];
    kPP.gPrj = gProj;
    kPP.gPom = gPom;
    v.gTer = gTer;
  });
}

// ---- route ------------------------------------------------------------------------------

std::vector<TOdKrawWpis> Krawedz(Linie& l) {
  // The count line holds the last index, so "-1" is an edge without points.
  const int32_t n = l.Licznik(100000, 3, "punktów krawędzi", true);
  std::vector<TOdKrawWpis> w(static_cast<size_t>(n));
  for (auto& k : w) {
    k.Pik = static_cast<float>(l.Liczba());
    k.Odleglosc = static_cast<float>(l.Liczba());
    k.Promien = static_cast<float>(l.Liczba());
  }
  return w;
}

void Krawezniki(Linie& l, ModelNiw& m) {
  // The two lists follow one another, left and then right, each with its own count line. After
  // them come two groups of three numbers, and one line before each group is passed over.
  m.KrawL = Krawedz(l);
  m.KrawP = Krawedz(l);
  std::array<float, 6> k{};
  l.Krotka();
  for (int i = 0; i < 3; ++i) k[static_cast<size_t>(i)] = static_cast<float>(l.Liczba());
  l.Krotka();
  for (int i = 3; i < 6; ++i) k[static_cast<size_t>(i)] = static_cast<float>(l.Liczba());
  m.Krawezniki = k;
}

void RampyUser(Linie& l, ModelNiw&) {
  // The numbers are parsed though not stored, so a damaged one refuses the file here too, and none
  // of the lines is left to be compared with the keys.
  const int32_t n = l.Licznik(100000, 2, "wierzchołków");
  l.Krotka();
  l.Krotka();
  for (int32_t i = 0; i < 2 * n; ++i) l.Liczba();  // the driver sets the ramps not set
}

void Spadki(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(100000, 8, "wierszy spadków", true);
  std::vector<TSpadkiWiersz> w(static_cast<size_t>(n));
  for (auto& s : w) {
    auto f = [&] { return static_cast<float>(l.Liczba()); };
    s.Pik = f();
    s.SpadekL = f();
    s.SpadekP = f();
    s.Lmax = f();
    s.Lmin = f();
    s.LZadana = f();
    s.L = f();
    // Here the flag is written with a capital letter; "true" would count as 0.
    s.Przejscie = l.Krotka() == "True" ? 1 : 0;
  }
  m.Spadki = std::move(w);
}

void WarunkiA(Linie& l, ModelNiw& m) {
  l.Krotka();
  l.Krotka();
  std::array<uint8_t, 3> w{};
  // The default is the other way round from the other flags: anything except exactly "false" sets
  // the condition, an empty line included.
  for (auto& b : w) b = l.Krotka() == "false" ? 0 : 1;
  m.Warunki = w;
}

template <int Pominiete>
void Wlasciwosci(Linie& l, ModelNiw& m) {
  // The two keys differ in the number of lines before the six numbers, 4 or 5 for "_v2". Both fill
  // the same field, so the block read last decides.
  for (int i = 0; i < Pominiete; ++i) l.Krotka();
  std::array<float, 6> w{};
  for (auto& v : w) v = static_cast<float>(l.Liczba());
  m.Wlasciwosci = w;
}

void Parametry(Linie& l, ModelNiw& m) {
  const double vp = l.Liczba();
  // Nothing is stored in this case, so the first row of TabPdk keeps the values of the reset.
  if (vp <= 10.0) return;  // the following lines are scanned as ordinary lines
  std::array<float, 7> p{};
  p[0] = static_cast<float>(vp);
  for (size_t i = 1; i < 7; ++i) p[i] = static_cast<float>(l.Liczba());
  m.Parametry = p;
}

void ParametryTabela(Linie& l, ModelNiw& m) {
  l.Krotka();
  const int32_t n = l.Licznik(100000, 8, "wierszy parametrów");
  std::vector<TParametryProjWiersz> w(static_cast<size_t>(n));
  for (auto& r : w) {
    auto f = [&] { return static_cast<float>(l.Liczba()); };
    r.Pik = f();
    r.Vp = f();
    r.DeltaP = f();
    r.ParamK = f();
    r.ParamB = f();
    r.ParamI = f();
    r.Hmin = f();
    r.Hmax = f();
  }
  // A single row with Vp below 1 stands for an empty table. The optional is still set, so Zastosuj
  // cuts TabPdk back to its first row.
  if (w.size() == 1 && w[0].Vp < 1.0f) w.clear();
  m.TabelaPdk = std::move(w);
}

void Wspolrzedne(Linie& l, ModelNiw& m) {
  // Ten lines to a vertex. Vertices are appended, so a second block would add to the route instead
  // of replacing it.
  const int32_t n = l.Licznik(100000, 10, "wierzchołków trasy");
  for (int32_t i = 0; i < n; ++i) {
    TZalomDane z;
    z.Opis = txt::Cut(l.Krotka(), 15);
    z.WspX = l.Liczba();
    z.WspY = l.Liczba();
    z.R = static_cast<float>(l.Liczba());
    const std::string a1 = l.Krotka();
    // "Puste1" to "Puste4" mark cells with no value. The first two become 0, the third -1 and the
    // fourth NieZadano; for the last two an empty line means the same.
    z.A1 = a1 == "Puste1" ? 0.0f : static_cast<float>(l.Liczba(a1));
    const std::string a2 = l.Krotka();
    z.A2 = a2 == "Puste2" ? 0.0f : static_cast<float>(l.Liczba(a2));
    const std::string sp = l.Krotka();
    z.SpadekLuk = sp.empty() || sp == "Puste3" ? -1.0f : static_cast<float>(l.Liczba(sp));
    const std::string po = l.Krotka();
    if (po.empty() || po == "Puste4") {
      z.PoszerzenieL = z.PoszerzenieP = NieZadano;
    } else {
      // The file gives the whole widening and the record keeps one for each side: 0.5 becomes 0.25
      // on the left and on the right.
      z.PoszerzenieL = z.PoszerzenieP = static_cast<float>(l.Liczba(po) / 2.0);
    }
    l.Krotka();
    l.Krotka();
    m.Zalomy.push_back(std::move(z));
    m.JestTrasa = true;
  }
  // The starting station is read just when there are vertices. With a count of 0 the next line is
  // left to the scan and PikPoczatkowy stays unset.
  if (n > 0) m.PikPoczatkowy = static_cast<float>(l.Liczba());
}

// ---- slopes, profile texts and lines ----------------------------------------------------

void Skarpy(Linie& l, ModelNiw& m) {
  // 29 is the fixed part of a slope, including the two counts before its table; rows of the table
  // add three lines each.
  const int32_t n = l.Licznik(100000, 29, "skarp", true);
  std::vector<DefinicjaSkarpy> w(static_cast<size_t>(n));
  for (auto& d : w) {
    auto f = [&] { return static_cast<float>(l.Liczba()); };
    auto b = [&] { return l.Krotka() == "True"; };
    d.PikOd = f();
    d.PikDo = f();
    d.Nazwa = txt::Cut(l.Krotka(), 120);
    d.TrybOdleglosci = b();
    d.TrybTabeli = b();
    d.TrybPrzekrojow = b();
    d.SzerPocz = f();
    d.SzerKon = f();
    d.OdlPocz = f();
    d.OdlKon = f();
    d.MinSzer = f();
    d.MinSpadek = f();
    d.OdsuniecieStart = f();
    d.DopPrzesuniecie = f();
    d.LskPocz = f();
    d.LskKon = f();
    d.RozstawKresek = f();
    d.WspKresek = f();
    d.ZmiennyRozstaw = b();
    for (bool* x : {&d.WydluzGoraPocz, &d.WydluzDolPocz, &d.WydluzGoraKon, &d.WydluzDolKon,
                    &d.SkrocGoraPocz, &d.SkrocDolPocz, &d.SkrocGoraKon, &d.SkrocDolKon})
      *x = b();
    const std::string ile = l.Krotka();
    int32_t wiersze = 0;
    if (!txt::TryStrToInt(txt::Trim(ile), wiersze)) l.Blad("\"" + txt::Excerpt(ile) + "\" nie jest liczbą całkowitą");
    // Two counts follow each other: the number of rows in use, and the last index of the rows
    // written. t rows are read whatever the first count says, and the clamp keeps IloscWierszy
    // within them: counts "5" and "2" give t = 3 and IloscWierszy = 3.
    const int32_t t = l.Licznik(static_cast<int32_t>(d.Tabela.size()), 3, "wierszy tabeli skarpy", true);
    d.IloscWierszy = std::clamp(wiersze, 0, t);
    for (int32_t i = 0; i < t; ++i) {
      auto& r = d.Tabela[static_cast<size_t>(i)];
      r.Pik = f();
      r.Odl = f();
      r.Szer = f();
    }
  }
  m.Skarpy = std::move(w);
}

// Colours are whole numbers here and go into TColor unchanged, unlike the colours of
// UstawieniaWys, which go through StringToColor.
plat::TColor Kolor(Linie& l) {
  const std::string s = l.Krotka();
  int32_t k = 0;
  if (!txt::TryStrToInt(txt::Trim(txt::PoprawSeparator(s)), k))
    l.Blad("\"" + txt::Excerpt(s) + "\" nie jest kolorem");
  return static_cast<plat::TColor>(k);
}

// Eleven lines to a text; the first two and the last are read and dropped.
void CzytajOpisyN(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(100000, 11, "opisów");
  std::vector<OpisNiwelety> w(static_cast<size_t>(n));
  for (auto& o : w) {
    l.Krotka();
    l.Krotka();
    o.Tekst = l.Krotka();
    o.Grubosc = static_cast<float>(l.Liczba());
    o.Wysokosc = static_cast<float>(l.Liczba());
    // The width is stored as 0.35 of the number in the file, so 2 becomes 0.7.
    o.Szerokosc = static_cast<float>(l.Liczba() * 0.35);
    o.Kolor = Kolor(l);
    o.Pik = l.Liczba();
    o.Rze = l.Liczba();
    o.Kat = static_cast<float>(l.Liczba());
    l.Krotka();
  }
  m.Opisy = std::move(w);
}

void LinieNiw(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(100000, 7, "linii");
  std::vector<LiniaNiwelety> w(static_cast<size_t>(n));
  for (auto& x : w) {
    x.Kolor = Kolor(l);
    x.Pik1 = l.Liczba();
    x.Rze1 = l.Liczba();
    x.Pik2 = l.Liczba();
    x.Rze2 = l.Liczba();
    x.Grubosc = static_cast<float>(l.Liczba());
    l.Krotka();
  }
  m.LinieN = std::move(w);
}

// ---- blocks ------------------------------------------------------------------------------

std::vector<std::string> TekstBlokow(Linie& l) {
  // The library is kept as plain lines and not interpreted here. Licznik has already bounded n by
  // the lines left, so the reserve below cannot exceed the size of the file.
  const int32_t n = l.Licznik(1000000, 1, "linii bloków");
  std::vector<std::string> t;
  t.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) t.push_back(l.Krotka());
  return t;
}

// Scale factors and the reach left, right, down and up, then the on-drawing flag ("NAD" only).
template <typename B>
void SkalaZasiegFlaga(Linie& l, B& b, bool& flaga) {
  // The seven lines that close an entry in the three block layouts; together with the lines before
  // them they make the 12, 11 and 13 lines of an entry.
  b.sx = static_cast<float>(l.Liczba());
  b.sy = static_cast<float>(l.Liczba());
  b.ZasiegL = l.Liczba();
  b.ZasiegP = l.Liczba();
  b.ZasiegD = l.Liczba();
  b.ZasiegG = l.Liczba();
  flaga = l.Krotka() == "NAD";
}

char Rodzaj(const std::string& s) { return s.empty() ? ' ' : s[0]; }

// The first version of the placed profile blocks: the library text, then a count of lines,
// twelve to a block; line 5 is the level, or, when it is no number, the kind (level 0), which
// the following blocks keep.
void BlokiN1278(Linie& l, ModelNiw& m) {
  m.TekstBlokowN = TekstBlokow(l);
  // This count is in lines, so it is divided by twelve. A remainder makes no block: 30 gives two
  // blocks, and the last six lines are scanned as ordinary ones.
  const int32_t linie = l.Licznik(12000000, 1, "linii bloków niwelety");
  for (int32_t i = 0; i < linie / 12; ++i) {
    BlokN b;
    l.Krotka();
    l.Krotka();
    b.Nazwa = l.Krotka();
    b.Pik = l.Liczba();
    const std::string piata = l.Krotka();
    double rz = 0.0;
    if (Linie::JestLiczba(piata, rz)) {
      b.Rzedna = rz;
    } else {
      b.Rzedna = 0.0;
      // Kept in the model so that it outlives this block. Fifth lines "K", "12.5" and "13" give
      // three blocks of kind K with levels 0, 12.5 and 13.
      m.RodzajBlokuN = Rodzaj(piata);
    }
    b.Rodzaj = m.RodzajBlokuN;
    SkalaZasiegFlaga(l, b, b.Przebieg);
    m.BlokiN.push_back(std::move(b));
  }
}

void DefinicjeN1279(Linie& l, ModelNiw& m) { m.TekstBlokowN = TekstBlokow(l); }
void DefinicjePP1279(Linie& l, ModelNiw& m) { m.TekstBlokowPP = TekstBlokow(l); }

void BlokiN1279(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(1000000, 11, "bloków niwelety");
  for (int32_t i = 0; i < n; ++i) {
    BlokN b;
    b.Nazwa = l.Krotka();
    b.Pik = l.Liczba();
    b.Rzedna = l.Liczba();
    // Also stored in the model, so a 1278 block later in the file starts with this kind.
    b.Rodzaj = m.RodzajBlokuN = Rodzaj(l.Krotka());
    SkalaZasiegFlaga(l, b, b.Przebieg);
    m.BlokiN.push_back(std::move(b));
  }
}

void BlokiPP1279(Linie& l, ModelNiw& m) {
  const int32_t n = l.Licznik(1000000, 13, "bloków przekrojów");
  for (int32_t i = 0; i < n; ++i) {
    BlokPP b;
    b.Nazwa = l.Krotka();
    const std::string nr = l.Krotka();
    // The number is stored as read. Zastosuj checks its range and turns it into an index of the
    // sorted table.
    if (!txt::TryStrToInt(txt::Trim(nr), b.NrPrzekroju)) l.Blad("\"" + txt::Excerpt(nr) + "\" nie jest liczbą całkowitą");
    b.Pik = static_cast<float>(l.Liczba());
    b.Odcieta = l.Liczba();
    b.Rzedna = l.Liczba();
    b.Rodzaj = Rodzaj(l.Krotka());
    SkalaZasiegFlaga(l, b, b.NaRysunku);
    m.BlokiPP.push_back(std::move(b));
  }
}

// Each Skanuj call goes over the whole file again, so blocks of different passes need no fixed
// order in the file. Keys that depend on each other must share a pass, as the stations and the
// section blocks do.
void Czytaj(Linie& l, ModelNiw& m) {
  Skanuj(l, m, {{"Niweleta", Niweleta}, {"Teren", Teren}, {"NUstawienia", NUstawienia},
                {"NiweletaUstawienia_1281", NiweletaUstawienia},
                {"###ListaZmiennyPP", CzytajListeZmiennyPP}});
  Skanuj(l, m, {{"***Kratki***1274", Obiekty<'K', pKrat>},
                {"***Wjazdy***1274", Obiekty<'Z', pZjaz>},
                {"***Skrzyżowania***1274", Obiekty<'S', pSkrz>},
                {"***Budynki***1274", Obiekty<'B', pBudn>},
                {"***Inne***1274", Obiekty<'I', pInne>},
                {"***Przepusty***1274", Obiekty<'P', pPrze>}});
  Skanuj(l, m, {{"NiwelLewyRow", Row<0>}, {"NiwelPrawyRow", Row<1>}});
  Skanuj(l, m, {{"NiwDod1", NiwDod<1>}, {"NiwDod2", NiwDod<2>}});
  Skanuj(l, m, {{"PPPikietaże", Pikietaze}, {"PPTeren", PunktyPP<true>},
                {"PPLewePol", Polowki<true>}, {"PPPrawePol", Polowki<false>},
                {"NazwyPolowek", NazwyPolowek}, {"PUstawieniaMetoda", Metoda},
                {"PUstawieniaModernizacje", Modernizacje},
                {"*PUstawieniaModernizacje_Tabela", ModernizacjeTabela},
                {"PPPowProj", PunktyPP<false>}, {"PUstawieniaWys1277", UstawieniaWys}});
  Skanuj(l, m, {{"*OpisyN", CzytajOpisyN}, {"*LinieN", LinieNiw},
                {"###NiweletaBloki###1278", BlokiN1278},
                {"###NiweletaBlokiDefinicje###1279", DefinicjeN1279},
                {"###NiweletaBloki###1279", BlokiN1279},
                {"###PrzekrojeBlokiDefinicje###1279", DefinicjePP1279},
                {"###PrzekrojeBloki###1279", BlokiPP1279}});
  Skanuj(l, m, {{"TrasaKrawezniki_1281", Krawezniki}, {"TrasaRampyUser_1281", RampyUser},
                {"TrasaSpadki_1281_v2", Spadki}, {"WarunkiA", WarunkiA},
                {"TrasaWlasciwosci_1281", Wlasciwosci<4>},
                {"TrasaWlasciwosci_1281_v2", Wlasciwosci<5>}, {"TrasaParametry", Parametry},
                {"TrasaParametryTabela", ParametryTabela}, {"TrasaWspolrzedne", Wspolrzedne}});
  Skanuj(l, m, {{"TrasaSkarpy_1281", Skarpy}});
}

void Zastosuj(ModelNiw& m) {
  // The reset comes first, so whatever the file does not give keeps the value of a new project,
  // and nothing of the previous project is mixed in.
  ZmienneProg.NowyProjekt();
  if (m.Niweleta) {
    WierszeNiwelety = std::move(*m.Niweleta);
    wlNiw.Liczba = static_cast<int32_t>(WierszeNiwelety.size());
  }
  if (m.Teren) {
    WierszeTerenu = std::move(*m.Teren);
    wlTer.Liczba = static_cast<int32_t>(WierszeTerenu.size());
  }
  if (m.WspPion) WspPionowy() = *m.WspPion;
  if (m.WspPoz) WspPoziomy() = *m.WspPoz;
  // Runs before the object bands are switched on below, because the profile settings block sets
  // those same bands from its flags and would otherwise switch them off again.
  for (const auto& f : m.Ustawienia) f();
  for (auto& o : m.Obiekty) ObiektyN.push_back(std::move(o));
  for (PasN p : m.PasyObiektow) UstawPas(p, true);
  for (size_t i = 0; i < 2; ++i)
    if (m.Rowy[i]) {
      // The index is fixed by the side: with just the right ditch in the file the vector still
      // grows to two, and the ditch goes to index 1.
      if (NiweletyXY.size() <= i) NiweletyXY.resize(i + 1);
      NiweletyXY[i] = std::move(*m.Rowy[i]);
    }
  for (auto& x : m.NiwDod) NiweletyXYRO.push_back(std::move(x));
  // cross-section blocks name the section by the number it was created with; one that names no
  // section is not placed, the others take its station
  std::vector<BlokPP> blokiPP;
  // Runs parallel to blokiPP and keeps the stations in double. Pik in the block is a float, and
  // its rounding could make the exact comparison after the sort fail.
  std::vector<double> stacjeBlokow;
  for (auto& b : m.BlokiPP) {
    // Has to be done while m.PP is still in the order of creation; after the sort the same number
    // would name another section.
    if (b.NrPrzekroju < 0 || b.NrPrzekroju >= static_cast<int32_t>(m.PP.size())) continue;
    stacjeBlokow.push_back(m.PP[static_cast<size_t>(b.NrPrzekroju)].Pikietaz);
    b.Pik = static_cast<float>(stacjeBlokow.back());
    blokiPP.push_back(std::move(b));
  }
  // sections in station order (equal stations cannot occur: refused when read)
  std::stable_sort(m.PP.begin(), m.PP.end(),
                   [](const DanePrzekroju& a, const DanePrzekroju& b) { return a.Pikietaz < b.Pikietaz; });
  TabelaPP = std::move(m.PP);
  // Counted from TabelaPP, since m.PP has been moved from.
  IloscPP = static_cast<int32_t>(TabelaPP.size());
  NrBiezacegoPP = TabelaPP.empty() ? -1 : 0;
  for (auto& p : TabelaPP) p.Obliczony = 0;
  for (size_t i = 0; i < blokiPP.size(); ++i) {
    // The search finds its section, because the station was copied from this same list and sorting
    // does not change it. Sections created at 100, 0 and 50 with a block on number 0 give station
    // 100, which is index 2 after the sort.
    const auto it = std::find_if(TabelaPP.begin(), TabelaPP.end(),
                                 [&](const DanePrzekroju& p) { return p.Pikietaz == stacjeBlokow[i]; });
    blokiPP[i].NrPrzekroju = static_cast<int32_t>(it - TabelaPP.begin());
  }
  if (m.PlikPolowek) wlPP.NazwaPlikuPolowek = *m.PlikPolowek;
  if (m.Polowkowa) wlPP.Polowkowa = *m.Polowkowa ? 1 : 0;
  wlNiw.Zmieniona = true;

  auto& u = DaneUstawieniaTrasy;
  if (m.KrawL) KrawLT = std::move(*m.KrawL);
  if (m.KrawP) KrawPT = std::move(*m.KrawP);
  if (m.Krawezniki) {
    const auto& k = *m.Krawezniki;
    u.OdsunP = k[0], u.RLp = k[1], u.RPp = k[2], u.OdsunK = k[3], u.RLk = k[4], u.RPk = k[5];
  }
  if (m.Spadki) SpadT = std::move(*m.Spadki);
  if (m.Warunki) u.W3 = (*m.Warunki)[0], u.W4 = (*m.Warunki)[1], u.W6 = (*m.Warunki)[2];
  if (m.Wlasciwosci) {
    const auto& w = *m.Wlasciwosci;
    u.aL = w[0], u.aP = w[1], u.SpL = w[2], u.SpP = w[3], u.SpDomysl = w[4];
    // As with the vertices, the whole widening is split evenly between the two sides.
    u.PoszerzenieLDomyslne = u.PoszerzeniePDomyslne = w[5] / 2.0f;
  }
  // Row 0 holds the values of Parametry and must exist even if the file has no such block; the
  // rows of TabelaPdk follow from index 1.
  if (TabPdk.empty()) TabPdk.resize(1);
  if (m.Parametry) {
    const auto& p = *m.Parametry;
    auto& r = TabPdk[0];
    r.Vp = p[0], r.ParamK = p[1], r.DeltaP = p[2], r.ParamB = p[3], r.ParamI = p[4];
    r.Hmin = p[5], r.Hmax = p[6];
  }
  if (m.TabelaPdk) {
    TabPdk.resize(1);
    for (auto& r : *m.TabelaPdk) TabPdk.push_back(r);
  }
  // Assigned without a test, so a file without a route leaves the list of vertices empty. The
  // count is taken from ZalomyDane because m.Zalomy has been moved from.
  ZalomyDane = std::move(m.Zalomy);
  u.LiczbaZalomow = static_cast<int32_t>(ZalomyDane.size());
  if (m.PikPoczatkowy) u.PikPoczatkowy = *m.PikPoczatkowy;
  if (m.Skarpy) SkarpyT = std::move(*m.Skarpy);
  if (m.Opisy) OpisyN = std::move(*m.Opisy);
  if (m.LinieN) LinieN = std::move(*m.LinieN);
  if (m.TekstBlokowN) DefinicjeBlokowN = std::move(*m.TekstBlokowN);
  if (m.TekstBlokowPP) DefinicjeBlokowPP = std::move(*m.TekstBlokowPP);
  // Placed blocks are appended, while the libraries above are replaced as a whole.
  for (auto& b : m.BlokiN) BlokiN.push_back(std::move(b));
  for (auto& b : blokiPP) BlokiPP.push_back(std::move(b));
}

}  // namespace

WynikOdczytu OdczytajProjekt1XXXZTekstu(const std::string& bajty, const std::string& nazwa) {
  WynikOdczytu w;
  w.Odczytano = true;
  ModelNiw m;
  // Reading and checking are finished inside this try, before the project is touched. A refusal or
  // a lack of memory ends up as a text in w.Blad, which serves as the sign of failure below.
  try {
    Linie l(bajty, nazwa);
    Czytaj(l, m);
  } catch (const BladPliku& b) {
    w.Blad = b.Komunikat;
  } catch (const std::bad_alloc&) {
    w.Blad = "Za mało pamięci do odczytu pliku " + nazwa + ".";
  }
  if (!w.Blad.empty()) {
    w.Komunikaty.push_back(w.Blad);
    w.Komunikaty.push_back("Projekt nie został wczytany; otwarty projekt pozostaje bez zmian.");
    return w;
  }
  // From here on the previous project is gone, so nothing that could refuse the file may be moved
  // after this call.
  Zastosuj(m);
  w.Komunikaty.push_back("Wczytano niweletę i teren.");
  w.Komunikaty.push_back("Wczytano obiekty niwelety.");
  w.Komunikaty.push_back(m.KomunikatNiwDod);
  for (const auto& k : m.Komunikaty) w.Komunikaty.push_back(k);
  w.Komunikaty.push_back("Wczytano przekroje poprzeczne.");
  w.Komunikaty.push_back("Wczytano trasę v 1.X.X.X.");
  w.Komunikaty.push_back("Obliczenia.");
  try {
    // A hook that is not set is skipped. An exception skips the hooks after it and adds a message,
    // but the data stays loaded and the result is still Ok.
    if (Haki.PrzeliczNiwelety) Haki.PrzeliczNiwelety();
    // the older route lacks the vertices' ramps and entry and exit falls: derived on computing
    if (Haki.PrzeliczTrase) Haki.PrzeliczTrase(true);
    if (Haki.PrzeliczPrzekroje) Haki.PrzeliczPrzekroje();
  } catch (const std::exception&) {
    w.Komunikaty.push_back("Plik " + nazwa + ": obliczenia projektu nie powiodły się.");
  }
  // Cleared after the hooks, so a change they may have recorded does not mark the freshly read
  // project as modified.
  ProjektZmieniony = 0;
  w.Komunikaty.push_back("Gotowy.");
  w.Ok = true;
  return w;
}

// Loads the bytes and leaves the rest to OdczytajProjekt1XXXZTekstu. Messages about lines carry
// just the file name, while the full path goes into the opening message.
WynikOdczytu OdczytajProjekt1XXX(const std::string& sciezka) {
  std::string bajty;
  const std::string nazwa = std::filesystem::path(sciezka).filename().string();
  WynikOdczytu w;
  if (!CzytajBajtyPliku(sciezka, bajty)) {
    // Odczytano is set on this path as well; the failure shows in Blad and in Ok, which is not set
    // here.
    w.Odczytano = true;
    w.Blad = "Nie można otworzyć pliku " + sciezka + ".";
    w.Komunikaty = {w.Blad};
    return w;
  }
  w = OdczytajProjekt1XXXZTekstu(bajty, nazwa);
  // Inserted at the front after the read, so the path heads the messages of a refused file too.
  w.Komunikaty.insert(w.Komunikaty.begin(), "Odczyt danych z pliku: " + sciezka);
  return w;
}

}  // namespace tarvo2::projekt
