// Line layer of the programs' data files (Tarvo2's project file, Pelago's model file and their
// exchange): one value per line, CR LF, windows-1250 on disk and UTF-8 in memory. The writer
// collects lines and puts the file in place only when it is complete; the reader holds the whole
// file as lines and reports every bad value with the file's name and the number of the line.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"
#include "common/text/numbers.h"

namespace files {

// The whole file as its bytes; false when it cannot be opened.
bool CzytajBajtyPliku(const std::string& sciezka, std::string& bajty);

// The bytes of a whole file for a reader, mapped read-only where the system allows it: a model
// file of hundreds of MB is neither copied nor zero-filled first, and its pages come from the
// file cache in one go. Where mapping fails the file is read into memory.
class BajtyPliku {
 public:
  BajtyPliku() = default;
  ~BajtyPliku();
  BajtyPliku(const BajtyPliku&) = delete;
  BajtyPliku& operator=(const BajtyPliku&) = delete;

  // False when the path is no regular file or cannot be read.
  bool Otworz(const std::string& sciezka);
  std::string_view Dane() const { return mapa_ != nullptr ? std::string_view(mapa_, rozmiar_) : kopia_; }
  // Lets the system take back the pages of the mapped bytes [od, do) that were read (they come
  // again from the file if they are read once more): a model read keeps only the model and the
  // part of the file it reads, not both whole. Nothing for bytes read into memory.
  void Zwolnij(size_t od, size_t dokad) const;

 private:
  const char* mapa_ = nullptr;
  size_t rozmiar_ = 0;
  std::string kopia_;
};

// A file read by a line reader through a window of its bytes that read() refills as the read
// goes on: a model file of hundreds of MB is neither mapped nor held whole, and its bytes are
// copied from the file cache once (measured: 0.6 s against 2 s to map the same 700 MB and look at
// every byte once).
class PlikDoOdczytu {
 public:
  PlikDoOdczytu() = default;
  ~PlikDoOdczytu();
  PlikDoOdczytu(const PlikDoOdczytu&) = delete;
  PlikDoOdczytu& operator=(const PlikDoOdczytu&) = delete;

  // False when the path is no regular file or cannot be read.
  bool Otworz(const std::string& sciezka);
  size_t Rozmiar() const { return rozmiar_; }
  const std::string& Sciezka() const { return sciezka_; }
  // Up to n bytes from the byte od into cel; the number of bytes read (0 at the end).
  size_t Czytaj(size_t od, char* cel, size_t n) const;

 private:
  int fd_ = -1;
  size_t rozmiar_ = 0;
  std::string sciezka_;
  std::string kopia_;  // where the system reads no file by its descriptor
};

// PowodOdrzuceniaPliku over a file read in windows: the same reason the bytes of the whole file
// give (the whole file is mapped only when its first MB is not clearly fine).
std::string PowodOdrzuceniaPliku(const PlikDoOdczytu& plik, std::string_view rodzaj,
                                 const std::function<bool(std::string_view)>& naglowek, bool zera = true);

class ZapisBezpieczny;
class PlikWyjsciowy;

// Output of the section writers: the lines of a data file, or of one listing for a report
// window. Held in memory, or (for large files) streamed into the file as they come.
class PisarzLinii {
 public:
  PisarzLinii();
  ~PisarzLinii();
  PisarzLinii(PisarzLinii&&) noexcept;
  PisarzLinii& operator=(PisarzLinii&&) noexcept;

  void ZapiszLinie(std::string_view tekst);
  // A line of the format's own between its lists (a section, key or tag line that its reader
  // takes for a marker), written as ZapiszLinie writes it; kept in Znaczniki where
  // ZbierajZnaczniki asked for them (the ties of a reader's markers to its writer).
  void ZapiszZnacznik(std::string_view linia) {
    if (zbieraj_) znaczniki_.emplace_back(linia);
    ZapiszLinie(linia);
  }
  void ZbierajZnaczniki() { zbieraj_ = true; }
  const std::vector<std::string>& Znaczniki() const { return znaczniki_; }
  void ZapiszTN(bool b);
  void ZapiszPusta() { ZapiszLinie({}); }
  // Whole lines at once, each ending in CR LF, ASCII only (a record a data file's writer made in
  // place): streamed as they are, or split into lines where the lines are kept. The same as a
  // ZapiszLinie a line.
  void ZapiszLinieAscii(std::string_view linie);
  const std::vector<std::string>& Linie() const { return linie_; }
  // The whole text, CR LF after every line, still UTF-8.
  std::string Tekst() const;
  // Writes the text converted to windows-1250 into a temporary file beside the path and renames
  // it over the path when complete; on failure the old file stays and the message says why.
  bool ZapiszDoPliku(const std::string& sciezka, std::string& blad) const;

  // Streaming: from here on every line goes (windows-1250, CR LF) into a temporary file beside
  // the path; Zatwierdz renames it over the path when everything was written. The lines are not
  // kept. A writer dropped before Zatwierdz leaves the old file as it was.
  bool OtworzPlik(const std::string& sciezka, std::string& blad);
  bool Zatwierdz(std::string& blad);
  // While streaming, the file's output: a writer that makes its records in place writes them
  // straight into its buffer (ASCII lines, each ending in CR LF); null when the lines are kept.
  PlikWyjsciowy* Wyjscie() { return plik_.get(); }

 private:
  std::vector<std::string> linie_;
  bool zbieraj_ = false;
  std::vector<std::string> znaczniki_;
  std::unique_ptr<ZapisBezpieczny> zapis_;
  std::unique_ptr<PlikWyjsciowy> plik_;
  std::string sciezka_;
};

// The characters of a point's description.
inline constexpr size_t kMaksOpisPunktu = 100;

// The parsed point line "a;b[;c[;opis]]".
struct PktOpisRRealSpr {
  double Pik = 0.0;
  double Rze = 0.0;
  double R = 0.0;
  std::string Opis;  // at most kMaksOpisPunktu characters
  bool Ok = false;
  std::string Blad;
  // The field that stopped the parse naming no finite number (PoleLiczby::Zla); empty when none.
  // A reader refuses the line for it whether the field would take a default or not.
  std::string ZlePole;
};

// Point line "a;b[;c[;opis]]": the third number and the description are cleared first; a number
// that does not convert stops the parse with Ok false and "Nieprawidłowy zapis", and the first
// two numbers keep what p held where the parse did not reach them. Each number is read by
// CzytajPoleLiczby without the file's limit (its readers check the limit of the values).
void TekstNaPktOpisR(std::string_view tekst, PktOpisRRealSpr& p);

// The largest number a data file may hold: no chainage, length, level or coordinate of a road
// comes near it, and steps and labels over such a range stay finite.
inline constexpr double MaksWartosc = 1e8;

// What a number field of the data files holds (a line, or a field of a ";" record).
enum class PoleLiczby {
  Liczba,  // a finite number within the limit
  Brak,    // no number: an empty text or one of another shape; the field decides (its default, or
           // a refusal)
  Zla,     // a text that names no finite number (txt::NieskonczonaLiczba: "NaN", "INF", "1,#QNAN",
           // "Infinity", "1E309") or a number beyond the limit: no field takes it
};
// The one reading of every number field of both programs' files (either decimal separator,
// blanks around allowed): v gets the number where it is one within maks.
PoleLiczby CzytajPoleLiczby(std::string_view tekst, double& v, double maks = MaksWartosc);
// The same for an integer field: Zla for a text that names no finite number.
PoleLiczby CzytajPoleCalkowite(std::string_view tekst, int32_t& v);

// Bytes that are no data file of the programs, told before any line is read: an empty file, a
// UTF-16 text, a binary file (a zero byte), bare CR line ends, or a first line that is not the
// header of the format (naglowek tests it). The reason names the kind of file by its word after
// "plik" (Tarvo2: "projektu", Pelago: "modelu terenu"); empty when the bytes may be read.
// zera false leaves the zero bytes to the reader (CzytnikLinii::OdrzucZera), which looks for
// them as it reads instead of in a pass of its own over a file of hundreds of MB.
std::string PowodOdrzuceniaPliku(std::string_view bajty, std::string_view rodzaj,
                                 const std::function<bool(std::string_view)>& naglowek, bool zera = true);
// The reason of a file with a zero byte.
std::string PowodPlikuBinarnego(std::string_view rodzaj);
// The reason of a file that holds nothing of its kind (no block, section or header its reader
// takes): "brak <czego>, plik nie jest plikiem <rodzaj>."
std::string PowodPlikuBezDanych(std::string_view czego, std::string_view rodzaj);

// A damaged file: the read stops, the open project or model stays.
struct BladPliku {
  std::string Komunikat;
};

// A count read from a file: its line, the word for what it counts and its value, for the
// messages of the checks of its list. PozaSekcja: its records reach past the next section line
// (a user's text in them that reads as one, or a count too large), which the checks of its
// records decide.
struct LicznikListy {
  size_t Linia = 0;
  std::string Czego;
  int32_t N = 0;
  bool PozaSekcja = false;
};

// How the check of a list's count lets a record through at once, by the first bytes of the next
// line (a line that begins with neither a digit nor a minus is never a marker of the files):
// Nie: never; Liczba: a line that begins with a digit or a minus; Punkt: such a line that also
// holds a ";" (a point line, never a count).
enum class PoczatekLiczby { Nie, Liczba, Punkt };

class CzytnikLinii {
 public:
  // The windows-1250 bytes as UTF-8 lines (CR LF, LF or a lone last line), each converted when
  // it is read, in one pass: no line is looked at before it is read, except where a count is
  // checked against the lines that follow it. czySekcja tells the section lines of the format
  // (lines beginning with '_'): a count running into one of them is damaged.
  CzytnikLinii(std::string_view bajty, std::string nazwaPliku,
               const std::function<bool(const std::string&)>& czySekcja);
  CzytnikLinii(std::string&& bajty, std::string nazwaPliku,
               const std::function<bool(const std::string&)>& czySekcja);
  // Over the bytes of an opened file, kept alive as long as the reader.
  CzytnikLinii(std::shared_ptr<const BajtyPliku> plik, std::string nazwaPliku,
               const std::function<bool(const std::string&)>& czySekcja);
  // Over a file read through a window of okno bytes (it grows for a longer line), kept alive as
  // long as the reader: the same lines, counts and messages as over the file's bytes.
  CzytnikLinii(std::shared_ptr<const PlikDoOdczytu> plik, std::string nazwaPliku,
               const std::function<bool(const std::string&)>& czySekcja, size_t okno = size_t{1} << 20);
  // The reader keeps a view of its bytes: it is neither copied nor moved.
  CzytnikLinii(const CzytnikLinii&) = delete;
  CzytnikLinii& operator=(const CzytnikLinii&) = delete;

  bool Koniec() const { return kursor_ >= dane_.size() && wszystkie_; }
  // The next line; past the end of the file the read stops with "koniec pliku".
  const std::string& Czytaj();
  // Reads the next line only when there is one (a pass of the dispatch loop).
  bool CzytajJesliJest();
  // The next line as its bytes on disk (windows-1250), valid until the next read: the numbers of
  // a model file are parsed from it without a copy.
  std::string_view CzytajSurowa() {
    const char* const p = dane_.data() + kursor_;
    const char* const e = dane_.data() + dane_.size();
    if (e - p <= 64 || *p == '_') return CzytajSurowaWolno();
    const char* k = p;
    const char* const krotki = p + 64;
    while (k < krotki && *k != '\n') ++k;
    if (k == krotki) return CzytajSurowaWolno();
    return Przyjmij(p, k);
  }
  // The line read last, as UTF-8.
  const std::string& Biezaca() const {
    if (!gotowa_) {
      Konwertuj();
      gotowa_ = true;
    }
    return biezaca_;
  }
  size_t NrLinii() const { return poz_; }  // number of the line read last (1-based)
  // The lines of the whole file (counted when asked for).
  size_t IloscLinii() const;
  // Goes back to the start of the file (a further pass over the same lines).
  void NaPoczatek();
  void Pomin(int n) {
    for (int i = 0; i < n; ++i) Czytaj();
  }

  // A number of the file; beyond MaksWartosc it is a bad number of a damaged file, as is one
  // outside a Single's range. The usual "-123,456" is read straight from the bytes.
  double Liczba() {
    const char* const p = dane_.data() + kursor_;
    const char* const e = dane_.data() + dane_.size();
    double v = 0.0;
    const char* k = kursor_ < dane_.size() ? txt::ParseSimpleDecimal(p, e, v) : nullptr;
    if (k != nullptr && k < e && k > p && (*k == '\n' || (*k == '\r' && k + 1 < e && k[1] == '\n')) &&
        std::fabs(v) <= MaksWartosc) {
      Przyjmij(p, *k == '\n' ? k : k + 1);
      return v;
    }
    return LiczbaWolno();
  }
  float LiczbaF() { return static_cast<float>(Liczba()); }
  // An integer of the file; plain decimal digits are read straight from the bytes.
  int32_t Calkowita() {
    const char* const p = dane_.data() + kursor_;
    const char* const e = dane_.data() + dane_.size();
    if (e - p > 11) {
      const char* k = p + (*p == '-' ? 1 : 0);
      const char* const c0 = k;
      int32_t v = 0;
      for (; k < c0 + 9 && static_cast<unsigned>(*k - '0') < 10u; ++k) v = v * 10 + (*k - '0');
      if (k > c0 && (*k == '\n' || (*k == '\r' && k[1] == '\n'))) {
        Przyjmij(p, *k == '\n' ? k : k + 1);
        return *p == '-' ? -v : v;
      }
    }
    return CalkowitaWolno();
  }
  // A count checked against the capacity of the list it fills and against the lines of the
  // section left (each entry takes at least liniNaWpis lines before the next section line).
  // Where the reader checks its lists (SprawdzajKonceList), a count whose entries reach past the
  // next section line but not past the end of the file is left to the checks of its records (a
  // section line among them may be a user's text): OstatniLicznik().PozaSekcja, and a list that
  // ends before its count is refused with this message.
  int32_t Licznik(int32_t max, std::string_view czego, int32_t liniNaWpis = 1);
  int32_t Licznik(std::string_view czego, int32_t liniNaWpis = 1) {
    return Licznik(INT32_MAX, czego, liniNaWpis);
  }
  // The count of a list of records of exactly liniNaWpis lines each, read at once after it: the
  // same checks and messages as Licznik, but the lines of the section are counted only where the
  // records do not read through (a record fails, or a line of them begins with '_'), so that a
  // list of millions of records is not passed over twice. Before the records it is checked
  // against the bytes left, so that the list may be sized from it. KoniecRekordow closes it.
  int32_t LicznikRekordow(int32_t max, std::string_view czego, int32_t liniNaWpis);
  // After the records of LicznikRekordow: a count that ran into a section line is refused here.
  void KoniecRekordow();
  // A count of free text lines: only against the lines left in the file.
  int32_t LicznikTekstu(std::string_view czego);
  // The count read last by Licznik, LicznikRekordow or LicznikTekstu (or given by ZapamietajLicznik).
  const LicznikListy& OstatniLicznik() const { return licznik_; }
  void ZapamietajLicznik(std::string_view czego, int32_t n) { licznik_ = {poz_, std::string(czego), n}; }
  // Licznik's checks of a count n read on the line read last (granica: the word of the message
  // for a count beyond the lines of its section).
  int32_t SprawdzLicznik(int32_t n, int32_t max, std::string_view czego, int32_t liniNaWpis,
                         std::string_view granica = "linii do następnej sekcji");

  // Lists checked against what follows them, for a reader that sets `znacznik` (the lines its
  // format's writers put between lists: section, key and tag lines): a count larger than its
  // records meets the list's end where a record should begin; a count smaller leaves a record
  // after the last one. Each refuses the file on the count's line with the count. A record's own
  // shape decides before a marker ends a list: a user's text that reads as a marker begins a
  // record where a record may begin. `miejsce`: a record that fails adds its place in its list to
  // the message (the innermost list's). Without `znacznik` (the default) nothing is checked.
  void SprawdzajKonceList(std::function<bool(std::string_view)> znacznik, bool miejsce = false) {
    znacznik_ = std::move(znacznik);
    miejsce_ = miejsce;
  }
  bool SprawdzaKonceList() const { return static_cast<bool>(znacznik_); }
  // Before record i of list l. `rekord`(a, b) tells whether the next two lines (UTF-8; "" past
  // the end) begin a record; where they do not, the list's end (a marker after empty lines or
  // none, or the end of the file) or `koniec`(a, b) (the end of a nested list: where its parent's
  // next record or the list after it begins) refuses the count.
  template <class R, class K>
  void PrzedRekordem(const LicznikListy& l, int32_t i, R&& rekord, K&& koniec) {
    if (!znacznik_) return;
    std::string a, b;
    Nastepne(a, b);
    if (rekord(a, b)) return;
    if (KoniecSekcji() || koniec(a, b)) BladWiekszyLicznik(l, i);
  }
  template <class R>
  void PrzedRekordem(const LicznikListy& l, int32_t i, R&& rekord) {
    PrzedRekordem(l, i, rekord, [](const std::string&, const std::string&) { return false; });
  }
  // The same for a record whose first line begins with a number (the lists of the triangulation
  // are millions of records long): such a line (with p Punkt, one holding a ";") is let through
  // at once.
  template <class R, class K>
  void PrzedRekordemLiczby(const LicznikListy& l, int32_t i, R&& rekord, K&& koniec,
                           PoczatekLiczby p = PoczatekLiczby::Liczba) {
    if (!znacznik_) return;
    if (p != PoczatekLiczby::Nie && PoczatekLiczbowy(p)) return;
    PrzedRekordem(l, i, rekord, koniec);
  }
  template <class R>
  void PrzedRekordemLiczby(const LicznikListy& l, int32_t i, R&& rekord) {
    PrzedRekordemLiczby(l, i, rekord, [](const std::string&, const std::string&) { return false; });
  }
  // After the last record of list l: a marker ends a list, whatever follows it, unless the
  // marker alone begins a record of it (the key line its records begin with).
  template <class R>
  void PoRekordach(const LicznikListy& l, R&& rekord) {
    if (!znacznik_) return;
    std::string a, b;
    Nastepne(a, b);
    if (!a.empty() && !ZaczynaLiczba(a) && znacznik_(a) && !rekord(a, std::string())) return;
    if (rekord(a, b)) BladMniejszyLicznik(l);
  }
  // The records of list l (max(l.N, 0) of them; l is taken as it is now, before the counts of
  // nested lists), czytaj(i) reading record i, each checked before it (p: PrzedRekordemLiczby),
  // the list after the last one where poRekordach.
  template <class R, class F, class K>
  void Rekordy(LicznikListy l, R&& rekord, F&& czytaj, K&& koniec, bool poRekordach = true,
               PoczatekLiczby p = PoczatekLiczby::Nie) {
    const int32_t n = std::max(l.N, 0);
    for (int32_t i = 0; i < n; ++i) {
      PrzedRekordemLiczby(l, i, rekord, koniec, p);
      if (!miejsce_) {
        czytaj(i);
        continue;
      }
      try {
        czytaj(i);
      } catch (BladPliku& e) {
        DodajMiejsce(e, l, i);
        throw;
      }
    }
    if (poRekordach) PoRekordach(l, rekord);
  }
  template <class R, class F>
  void Rekordy(LicznikListy l, R&& rekord, F&& czytaj, bool poRekordach = true,
               PoczatekLiczby p = PoczatekLiczby::Nie) {
    Rekordy(l, rekord, czytaj, [](const std::string&, const std::string&) { return false; }, poRekordach, p);
  }
  // The count of list l does not hold its records: larger (the list ends where its record i
  // should begin), smaller (a record follows the last one), or neither told (what follows the
  // records is not what follows the list). Each refuses the file on the count's line.
  [[noreturn]] void BladWiekszyLicznik(const LicznikListy& l, int32_t i) const;
  [[noreturn]] void BladMniejszyLicznik(const LicznikListy& l) const;
  [[noreturn]] void BladNiezgodnyLicznik(const LicznikListy& l) const;
  // The section's end ahead: the next line that is not empty begins a section, or the file ends.
  bool KoniecSekcji() const;
  // The shapes of the lines that begin a record, for the checks of the lists' counts: a number
  // of the data files' form (either separator); a whole number; a point line (a number, a ";"
  // and what follows); a colour; a key line of a record of a list (ten underscores, the name and
  // its number).
  static bool JestLiczba(std::string_view s);
  static bool JestCalkowita(std::string_view s);
  static bool JestPunkt(std::string_view s);
  static bool JestKolor(std::string_view s);
  static bool JestKlucz(std::string_view s, std::string_view nazwa);
  // "T" is true, anything else false.
  bool TN() {
    const std::string_view s = CzytajSurowa();
    return s.size() == 1 && s[0] == 'T';
  }
  char Znak();  // first character of a one-character line (UTF-8 single byte or '?')
  plat::TColor Kolor();
  // The line whole, or its first maxZnakow characters (a field of that size).
  std::string Tekst(size_t maxZnakow = 0);
  // Parses a point line into p (its description cut to kMaksOpisPunktu characters); a line that
  // does not parse, or holds a number beyond MaksWartosc, stops the read with its line.
  void Pkt(PktOpisRRealSpr& p);

  // A number field of the line read last (the whole line, or a field of its ";" record), read by
  // CzytajPoleLiczby: true with v for a number within maks; false for no number (the field then
  // takes its default or refuses the line itself); a text that names no finite number, or a
  // number beyond maks, stops the read with the line and a short excerpt (BladPola).
  bool Pole(std::string_view tekst, double& v, double maks = MaksWartosc);
  bool PoleCalkowite(std::string_view tekst, int32_t& v);
  // The refusal of such a field of the line read last: "\"NaN\" nie jest prawidłową liczbą." for
  // the whole line, "\"<line>\": \"NaN\" nie jest prawidłową liczbą." for a field of it, and
  // "... liczba poza zakresem (plik uszkodzony)." for a number beyond the limit.
  [[noreturn]] void BladPola(std::string_view pole) const;

  // From here on a line longer than maks bytes is no line of the format: the read stops on it at
  // once, before it is converted, with a short excerpt (by default every length is read).
  void MaksDlugoscLinii(size_t maks) { maksLinii_ = maks; }

  // A zero byte anywhere in the file refuses it on its line 1 with powod, before any other
  // fault of the file: the bytes are looked at block by block as the read reaches them, and the
  // rest of them before any other fault is told. Koniec of the read then vouches for all bytes.
  void OdrzucZera(std::string powod);

  [[noreturn]] void Blad(std::string_view opis) const;
  // The same for a line read before (a record's field found wrong when the record is complete).
  [[noreturn]] void BladLinii(size_t linia, std::string_view opis) const;
  const std::string& NazwaPliku() const { return nazwa_; }

  // Lines from the next one to the next section line (or the end of the file), counted up to
  // ile: min(ile, the lines there).
  size_t LiniiDoSekcji(size_t ile) const { return LiniiOd(baza_ + kursor_, ile, true); }
  // Lines from the next one to the end of the file, counted up to ile.
  size_t LiniiDoKonca(size_t ile) const { return LiniiOd(baza_ + kursor_, ile, false); }
  // A line ahead, not read: ktora 0 is the next line. At most maks bytes of it (windows-1250,
  // without its line end) go into linia; false past the end of the file. A list's reader looks
  // so at what follows its last record.
  bool Zajrzyj(size_t ktora, std::string& linia, size_t maks = 256) const;

 private:
  // The line [p, k) read (k at its LF or at the end): the cursor past it.
  std::string_view Przyjmij(const char* p, const char* k) {
    const size_t koniec = static_cast<size_t>(k - dane_.data());
    size_t stop = koniec;
    const size_t od = kursor_;
    if (stop > od && dane_[stop - 1] == '\r') --stop;
    widok_ = std::string_view(p, stop - od);
    gotowa_ = false;
    kursor_ = koniec + 1;
    ++poz_;
    if (kursor_ >= prog_) Prog();
    return widok_;
  }
  std::string_view CzytajSurowaWolno();
  double LiczbaWolno();
  int32_t CalkowitaWolno();
  void Prog();
  void SprawdzZera(size_t dokad) const;  // dokad: a byte of the file
  // od: a byte of the file
  size_t LiniiOd(size_t od, size_t ile, bool doSekcji) const;
  size_t LiniiPliku(size_t od, size_t ile, bool doSekcji) const;
  // The bytes of the whole file (the window's, or all in memory).
  size_t Rozmiar() const { return zrodlo_ ? zrodlo_->Rozmiar() : dane_.size(); }
  // The window moved to the cursor and filled from the file until it holds the line there whole
  // (or the file's end).
  void Dopelnij();
  // A pending count of LicznikRekordow that fails: its message, thrown.
  void SprawdzOdroczony() const;
  // The next two lines as UTF-8 ("" past the end of the file), not read.
  void Nastepne(std::string& a, std::string& b) const;
  // A line that begins with a digit or a minus, which no marker does.
  static bool ZaczynaLiczba(std::string_view s) {
    return !s.empty() && ((s[0] >= '0' && s[0] <= '9') || s[0] == '-');
  }
  // The next line begins with a digit or a minus (with p Punkt: and holds a ";").
  bool PoczatekLiczbowy(PoczatekLiczby p) const {
    if (kursor_ >= dane_.size()) return false;
    const char z = dane_[kursor_];
    if (!((z >= '0' && z <= '9') || z == '-')) return false;
    return p != PoczatekLiczby::Punkt || SrednikWLinii();
  }
  bool SrednikWLinii() const;
  void DodajMiejsce(BladPliku& e, const LicznikListy& l, int32_t i);
  LicznikListy licznik_;
  std::function<bool(std::string_view)> znacznik_;
  bool miejsce_ = false;     // a failing record names its place in its list
  bool zMiejscem_ = false;   // the message of the failure names it already

  std::string bajty_;                        // the bytes when the reader owns them
  std::shared_ptr<const BajtyPliku> plik_;   // or the opened file's
  std::shared_ptr<const PlikDoOdczytu> zrodlo_;  // or a file read in windows
  std::string okno_;                         // the window's buffer
  size_t baza_ = 0;                          // the file's byte at dane_[0]
  bool wszystkie_ = true;                    // dane_ reaches the file's end
  std::string_view dane_;                    // the bytes read (a window of them)
  std::function<bool(const std::string&)> czySekcja_;
  size_t kursor_ = 0;            // byte offset of the next line in dane_
  size_t maksLinii_ = SIZE_MAX;  // the longest line read (MaksDlugoscLinii)
  size_t poz_ = 0;
  size_t zwolnijOd_ = SIZE_MAX;  // the cursor from which read pages are given back
  std::string powodZera_;        // OdrzucZera's reason, empty when zero bytes are not looked for
  mutable size_t sprawdzoneDo_ = SIZE_MAX;  // the bytes before it hold no zero byte
  size_t prog_ = SIZE_MAX;       // min(zwolnijOd_, sprawdzoneDo_)
  mutable size_t ilosc_ = SIZE_MAX;  // lines of the file, once counted
  // The count of LicznikRekordow not yet checked against the lines of its section.
  struct Odroczony {
    bool jest = false;
    size_t linia = 0;      // the count's line
    size_t kursor = 0;     // the byte of the file after it
    size_t linii = 0;      // the lines its records need
    std::string opis;      // the message where they are not there
  } odroczony_;
  bool podkreslenie_ = false;  // a line beginning with '_' read since the pending count
  void Konwertuj() const;
  std::string_view widok_;        // the line read last, raw
  mutable std::string biezaca_;   // the same as UTF-8, made when asked for
  mutable bool gotowa_ = true;
  std::string nazwa_;
};

}  // namespace files
