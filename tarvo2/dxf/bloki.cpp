/*
 * Turns the lines of block libraries into lookups, project copies, extents and drawing calls. File
 * lines come in through CzytajPlikBlokow; the functions after it find a marker and work at fixed
 * offsets from it: name +2, date +3, time +4, group +6, commands from +11. Measuring and drawing
 * share one path: RozpoznajKomende picks the kind of a raw line, a CzytajKomende function parses
 * it, and the numbers go either to the box of ZakresKomendy or to the CelBloku target. Commands
 * stay text and are parsed at each use. Drawing also writes the global KolorDXF, which the DXF
 * output functions read.
 */
#include "tarvo2/dxf/bloki.h"

#include <algorithm>
#include <cmath>

#include "common/files/linie_danych.h"
#include "common/files/pliki_tekstowe.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/dxf/dxf_writer.h"

namespace tarvo2::bloki {

namespace {

// The whole line has to equal the marker; one trailing blank makes it ordinary text.
bool JestZnacznik(const std::string& s) { return s == kZnacznikBloku; }
bool JestKoniec(const std::string& s) { return s == kKoniecBloku; }

// The functions that work on lines do not know the path and pass an empty plik; callers that do
// know it append it to the message.
std::string BladDaty(std::string_view plik, std::string_view nazwa, std::string_view linia) {
  std::string s = "Błędna data lub czas bloku " + std::string(nazwa) + ": \"" + txt::Excerpt(linia) +
                  "\"";
  if (!plik.empty()) s += " (plik " + std::string(plik) + ")";
  return s;
}

// Lets callers address marker + offset near the end of the text without a bounds check. The empty
// string is static because a reference is returned.
const std::string& Linia(const std::vector<std::string>& t, size_t i) {
  static const std::string pusta;
  return i < t.size() ? t[i] : pusta;
}

// Reads the date and time lines after a marker at i; false when either cannot be read.
bool DataICzas(const std::vector<std::string>& t, size_t i, txt::TDateTime& data,
               txt::TDateTime& czas, std::string& zla) {
  // Read into locals first, so data and czas both keep their old values when the date is good but
  // the time is not.
  txt::TDateTime d = 0.0, c = 0.0;
  if (!Funkcje.TekstNaDate(Linia(t, i + 3), d)) {
    zla = Linia(t, i + 3);
    return false;
  }
  if (!Funkcje.TekstNaCzas(Linia(t, i + 4), c)) {
    zla = Linia(t, i + 4);
    return false;
  }
  data = d;
  czas = c;
  return true;
}

// ---- parsing helpers: Delphi Pos/Copy/Delete on the remaining text ----

// The text up to the separator, dropped with it; "" (nothing dropped) without the separator.
std::string Do(std::string& s, std::string_view sep) {
  const size_t p = s.find(sep);
  if (p == std::string::npos) return {};
  std::string w = s.substr(0, p);
  s.erase(0, p + sep.size());
  return w;
}
void Pomin(std::string& s, size_t n) { s.erase(0, std::min(n, s.size())); }

// Takes one field off the front of s: "12.5,3)" with ',' gives v = 12.5 and leaves "3)". An empty
// field fails just like a missing separator. On failure v is unchanged, but a field that was found
// and is no number has already been dropped from s.
bool Liczba(std::string& s, char sep, double& v) {
  const std::string t = Do(s, std::string_view(&sep, 1));
  double w = 0.0;
  if (t.empty() || !txt::TryStrToFloat(txt::PoprawSeparator(t), w)) return false;
  v = w;
  return true;
}
bool LiczbaF(std::string& s, char sep, float& v) {
  double d = 0.0;
  // The negated comparison also refuses NaN. The limit keeps the cast below within the range of
  // float, outside which the conversion is undefined.
  if (!Liczba(s, sep, d) || !(std::fabs(d) <= 3.4e38)) return false;
  v = static_cast<float>(d);
  return true;
}

// The colour and width options after the coordinates.
void Opcje(std::string& s, plat::TColor& kolor, float& grubosc) {
  // These defaults stand when an option is absent or unreadable; a bad option does not make the
  // command fail. Trace for ",K(255,0,0),GR(0.5)": the comma and "K(" go, three fields give 255,
  // 0, 0 and leave ",GR(0.5)", then the comma and "GR(" go and 0.5 is read up to the bracket.
  kolor = 0;
  grubosc = 0.0f;
  if (s.size() > 2) {
    // Drops the comma before the colour field. In ",,GR(0.5)" what remains starts with the second
    // comma, so the K branch is passed over and the width step below drops that comma in turn.
    Pomin(s, 1);
    if (!s.empty() && s[0] == 'K') {
      Pomin(s, 2);
      int32_t rgb[3] = {0, 0, 0};
      bool ok = true;
      const char sep[3] = {',', ',', ')'};
      for (int k = 0; k < 3; ++k) {
        // A field is taken even after a bad one, so that s still moves past the closing bracket
        // and the width can be read.
        const std::string t = Do(s, std::string_view(&sep[k], 1));
        int32_t v = 0;
        // Wraps into 0..255 for negative numbers too, where % alone would give a negative
        // remainder: 300 becomes 44 and -1 becomes 255.
        if (ok && !t.empty() && txt::TryStrToInt(t, v)) rgb[k] = ((v % 256) + 256) % 256;
        else ok = false;
      }
      // Red sits in the lowest byte: K(255,128,0) gives 255 + 256 * 128 = 33023. One bad component
      // leaves the whole colour at 0.
      if (ok) kolor = static_cast<plat::TColor>(rgb[0] + 256 * rgb[1] + 65536 * rgb[2]);
    }
  }
  if (s.size() > 2) {
    Pomin(s, 1);
    // The GR prefix is optional and may be in either case, unlike the K of the colour, which has
    // to be upper case.
    if (s.size() >= 2 && (s[0] == 'G' || s[0] == 'g') && (s[1] == 'R' || s[1] == 'r')) Pomin(s, 3);
    float g = 0.0f;
    if (LiczbaF(s, ')', g)) grubosc = g;
  }
}

std::string BezSpacji(std::string_view linia) { return txt::UsunSpacje(linia); }

}  // namespace

// ---- extents ----------------------------------------------------------------------------------

bool ZakresNieuzywalny(const ZakresBloku& z) {
  // An untouched extent holds 100000 and -100000, which fall outside these limits. The comparisons
  // are negated so that a NaN bound also counts as unusable.
  return !(z.MinX < 99999.0) || !(z.MaxX > -99999.0) || !(z.MinY < 99999.0) ||
         !(z.MaxY > -99999.0);
}

std::string PowodZakresuBloku(const ZakresBloku& z, const std::string& nazwa, const std::string& sciezka) {
  // Written as a negated "fits" so that NaN is refused along with numbers that are too large.
  for (const double v : {z.MinX, z.MaxX, z.MinY, z.MaxY})
    if (!(std::fabs(v) <= files::MaksWartosc))
      return "Blok " + nazwa + " w pliku " + sciezka + " sięga poza zakres ±" +
             txt::FormatFloat("0", files::MaksWartosc) + ".";
  return {};
}

void PolaczZakres(ZakresBloku& z, const ZakresBloku& d) {
  // The order of arguments matters for NaN: std::max and std::min return the first one when the
  // comparison is false, so a NaN in d leaves z as it was.
  z.MaxX = std::max(z.MaxX, d.MaxX);
  z.MaxY = std::max(z.MaxY, d.MaxY);
  z.MinX = std::min(z.MinX, d.MinX);
  z.MinY = std::min(z.MinY, d.MinY);
}

// ---- library texts ----------------------------------------------------------------------------

std::string ZnajdzBlok(const std::vector<std::string>& tekst, std::string_view nazwa,
                       DaneBlokWpis& w) {
  // Cleared first, so a name that is not found leaves Znaleziony false and both line numbers at
  // -1.
  w = DaneBlokWpis{};
  const size_t n = tekst.size();
  for (size_t i = 0; i < n; ++i) {
    if (!JestZnacznik(tekst[i])) continue;
    if (i + 2 >= n) break;  // a marker without room for a name ends the text
    if (tekst[i + 2] != nazwa) continue;
    txt::TDateTime d = 0.0, c = 0.0;
    std::string zla;
    if (!DataICzas(tekst, i, d, c, zla)) {
      // Also drops an earlier good match of the same name: one unreadable date among the namesakes
      // fails the search.
      w = DaneBlokWpis{};
      return BladDaty({}, nazwa, zla);
    }
    // The outer loop goes on after a match, and a later block of the same name overwrites all
    // these fields. That is how a copy appended at the end takes precedence.
    w.Znaleziony = true;
    w.PierwszyWiersz = static_cast<int32_t>(i);
    w.Nazwa = tekst[i + 2];
    w.Data = d;
    w.Czas = c;
    w.OstatniWiersz = static_cast<int32_t>(n) - 1;
    for (size_t k = i; k < n; ++k)
      if (JestKoniec(tekst[k])) {
        w.OstatniWiersz = static_cast<int32_t>(k);
        break;
      }
  }
  return {};
}

std::vector<std::string> KomendyBloku(const std::vector<std::string>& tekst,
                                      const DaneBlokWpis& w) {
  std::vector<std::string> k;
  if (!w.Znaleziony) return k;
  const int64_t od = static_cast<int64_t>(w.PierwszyWiersz) + 11;
  const int64_t doW = std::min<int64_t>(w.OstatniWiersz, static_cast<int64_t>(tekst.size()));
  for (int64_t i = std::max<int64_t>(od, 0); i < doW; ++i) k.push_back(tekst[static_cast<size_t>(i)]);
  return k;
}

bool CzytajPlikBlokow(const std::string& sciezka, std::vector<std::string>& linie,
                      std::string& blad) {
  // Emptied before any check, so a false return never leaves lines of an earlier file behind.
  linie.clear();
  std::string bajty;
  if (!files::PlikIstnieje(sciezka) || !files::CzytajBajtyPliku(sciezka, bajty)) {
    blad = "Nie można odczytać pliku bloków: " + sciezka;
    return false;
  }
  // (lines outside the blocks are skipped: the first line may be any)
  constexpr const char* kRodzaj = "bloków";
  const std::string powod = files::PowodOdrzuceniaPliku(bajty, kRodzaj, [](std::string_view) { return true; });
  if (!powod.empty()) {
    blad = "Plik " + sciezka + ", linia 1: " + powod;
    return false;
  }
  files::LinieTekstu(bajty, linie);
  bool jestBlok = false;
  for (auto& l : linie) {
    // The byte length is a cheap first test: a line of at most 255 bytes cannot hold more than 255
    // characters.
    if (l.size() > kDlugoscLinii) l = txt::Cut(l, kDlugoscLinii);
    jestBlok = jestBlok || JestZnacznik(l);
  }
  // a file of no block (a text, a drawing, a file of another kind) is no library to list or take
  // blocks from
  if (!jestBlok) {
    linie.clear();
    blad = "Plik " + sciezka + ", linia 1: " +
           files::PowodPlikuBezDanych("bloku \"" + std::string(kZnacznikBloku) + "\"", kRodzaj);
    return false;
  }
  return true;
}

std::string CzytajBlokZLinii(const std::vector<std::string>& plik, std::string_view nazwa,
                             DaneBlok& d, const fonts::TabelaLiter* litery) {
  // Zakres is not reset here: the extent is merged into what d already holds, so a caller wanting
  // only this block passes a fresh DaneBlok. Starting from its zeros, a block spanning x 5 to 10
  // gets MinX 0 and MaxX 10. Date and time come from the last block of that name.
  d.Znaleziony = false;
  const size_t n = plik.size();
  for (size_t i = 0; i < n; ++i) {
    if (!JestZnacznik(plik[i]) || Linia(plik, i + 2) != nazwa) continue;
    std::string zla;
    txt::TDateTime da = 0.0, cz = 0.0;
    if (!DataICzas(plik, i, da, cz, zla)) return BladDaty("", nazwa, zla);
    d.Znaleziony = true;
    d.Nazwa = plik[i + 2];
    d.Data = da;
    d.Czas = cz;
    size_t k = i + 11;
    for (; k < n; ++k) {
      // The end marker passes through here before the loop stops; it is no command, so its empty
      // extent does not change one that started at zero.
      PolaczZakres(d.Zakres, ZakresKomendy(plik[k], litery));
      if (JestKoniec(plik[k])) break;
    }
    // Resumes the search after the end marker, so lines inside the block are not taken for a new
    // one. Without an end marker the scan is over.
    i = k < n ? k : n;
  }
  return {};
}

std::string CzytajBlokZPliku(const std::string& sciezka, std::string_view nazwa, DaneBlok& d,
                             const fonts::TabelaLiter* litery) {
  std::vector<std::string> plik;
  std::string blad;
  if (!CzytajPlikBlokow(sciezka, plik, blad)) {
    d.Znaleziony = false;
    return blad;
  }
  std::string b = CzytajBlokZLinii(plik, nazwa, d, litery);
  if (!b.empty()) b += " - plik " + sciezka;
  return b;
}

int32_t KopiujBlokZLinii(const std::vector<std::string>& plik, std::string_view nazwa,
                         std::vector<std::string>& tekst, std::string_view nazwaWpisu) {
  int32_t ile = 0;
  const size_t n = plik.size();
  for (size_t i = 0; i < n; ++i) {
    if (!JestZnacznik(plik[i]) || Linia(plik, i + 2) != nazwa) continue;
    ++ile;
    // The header written here has to come to eleven lines, because KomendyBloku counts from the
    // marker: the marker, "Nazwa", eight lines copied from offsets 2 to 9, and one empty line.
    // Header lines the file lacks are written as empty ones, which keeps the count.
    tekst.push_back(plik[i]);
    tekst.push_back("Nazwa");
    for (size_t k = i + 2; k <= i + 9; ++k) {
      // Only the name line is replaced; date, time and the rest stay those of the file, so later
      // date comparisons still work for the renamed copy.
      if (k == i + 2 && !nazwaWpisu.empty()) tekst.emplace_back(nazwaWpisu);
      else tekst.push_back(Linia(plik, k));
    }
    tekst.emplace_back();
    bool koniec = false;
    size_t k = i + 11;
    for (; k < n; ++k) {
      tekst.push_back(plik[k]);
      if (JestKoniec(plik[k])) {
        koniec = true;
        break;
      }
    }
    // a block cut short by the end of the file still closes in the project's text
    if (!koniec) tekst.push_back(kKoniecBloku);
    i = k < n ? k : n;
  }
  return ile;
}

std::string KopiujBlokZPliku(const std::string& sciezka, std::string_view nazwa,
                             std::vector<std::string>& tekst, std::string_view nazwaWpisu) {
  std::vector<std::string> plik;
  std::string blad;
  if (!CzytajPlikBlokow(sciezka, plik, blad)) return blad;
  // The count is not used: a name the file does not hold appends nothing and still returns "".
  KopiujBlokZLinii(plik, nazwa, tekst, nazwaWpisu);
  return {};
}

void UsunWierszeBloku(std::vector<std::string>& tekst, int32_t pierwszy, int32_t ostatni) {
  const int64_t n = static_cast<int64_t>(tekst.size());
  // A block that was not found has both numbers at -1; these clamp to 0 and -1 and nothing is
  // removed. The same holds for an empty text.
  const int64_t a = std::max<int64_t>(pierwszy, 0);
  const int64_t b = std::min<int64_t>(ostatni, n - 1);
  if (a > b) return;
  tekst.erase(tekst.begin() + a, tekst.begin() + b + 1);
}

void DodajWierszBloku(std::vector<std::string>& tekst, const std::string& linia) {
  tekst.push_back(linia);
}

std::string OdswiezDefinicje(std::vector<std::string>& tekst, const std::string& sciezka,
                             const std::string& nazwa, DaneBlok& zPliku,
                             const fonts::TabelaLiter* litery) {
  DaneBlokWpis w;
  // Searched before the file is opened. The line numbers in w stay valid up to the removal below,
  // as nothing touches tekst in between.
  std::string b = ZnajdzBlok(tekst, nazwa, w);
  if (!b.empty()) return b;
  std::vector<std::string> plik;
  if (!CzytajPlikBlokow(sciezka, plik, b)) return b;
  // A fresh start, since CzytajBlokZLinii merges into the extent it is given.
  zPliku = DaneBlok{};
  b = CzytajBlokZLinii(plik, nazwa, zPliku, litery);
  if (!b.empty()) return b + " - plik " + sciezka;
  if (zPliku.Znaleziony) {
    // Checked even when the project's copy turns out to be current, because the caller gets this
    // extent for the placement either way.
    b = PowodZakresuBloku(zPliku.Zakres, nazwa, sciezka);
    if (!b.empty()) return b;
  }
  if (!w.Znaleziony) {
    if (!zPliku.Znaleziony)
      return "Brak bloku " + nazwa + " w pliku " + sciezka;
    KopiujBlokZLinii(plik, nazwa, tekst);
  } else if (zPliku.Znaleziony && zPliku.Data + zPliku.Czas > w.Data + w.Czas) {
    // TDateTime counts days with the time as a fraction, so the sums compare as single moments:
    // 45001 + 0.25 is later than 45000 + 0.75 although its time is earlier. Equal moments keep the
    // project's copy. The new copy goes to the end, where ZnajdzBlok prefers it over any remaining
    // namesake.
    UsunWierszeBloku(tekst, w.PierwszyWiersz, w.OstatniWiersz);
    KopiujBlokZLinii(plik, nazwa, tekst);
  }
  return {};
}

// Scans line by line without looking for end markers, so a block that was never closed does not
// hide the next one. A name or group line past the end of the file is listed as empty.
std::vector<WpisPlikuBlokow> BlokiPliku(const std::vector<std::string>& plik) {
  std::vector<WpisPlikuBlokow> w;
  for (size_t i = 0; i < plik.size(); ++i)
    if (JestZnacznik(plik[i])) w.push_back({Linia(plik, i + 2), Linia(plik, i + 6)});
  return w;
}

// Group names are compared exactly, including case and blanks. A name used by several blocks is
// listed as often as it occurs.
std::vector<std::string> NazwyBlokowGrupy(const std::vector<WpisPlikuBlokow>& bloki,
                                          std::string_view grupa) {
  std::vector<std::string> n;
  for (const auto& b : bloki)
    if (grupa == kWszystkieGrupy || b.Grupa == grupa) n.push_back(b.Nazwa);
  return n;
}

std::vector<std::string> NazwyBlokowTekstu(const std::vector<std::string>& tekst) {
  std::vector<std::string> n;
  for (size_t i = 0; i < tekst.size(); ++i)
    if (JestZnacznik(tekst[i])) n.push_back(Linia(tekst, i + 2));
  return n;
}

// ---- commands -----------------------------------------------------------------------------------

RodzajKomendy RozpoznajKomende(std::string_view linia) {
  // Tests the raw line, before blanks are removed: the first bracket has to be the second
  // character, so " L(0,0),(1,1)" and "L (0,0),(1,1)" are no commands. "LUK(" has its bracket at
  // index 3 and falls through to the test below.
  if (linia.size() >= 2 && linia.find('(') == 1) {
    switch (linia[0]) {
      case 'L': case 'l': return RodzajKomendy::Linia;
      case 'O': case 'o': return RodzajKomendy::Okrag;
      case 'P': case 'p': return RodzajKomendy::Prostokat;
      case 'T': case 't': return RodzajKomendy::Tekst;
      default: break;
    }
  }
  if (linia.size() >= 3 && (linia[0] == 'L' || linia[0] == 'l') &&
      (linia[1] == 'U' || linia[1] == 'u') && (linia[2] == 'K' || linia[2] == 'k'))
    return RodzajKomendy::Luk;
  return RodzajKomendy::Brak;
}

// For "L(0,0),(10,5)" the letter and bracket go, 0 and 0 are read, the comma between the pairs
// goes, then 10 and 5 are read. When ok is false some coordinates may already be filled in, so
// callers test ok before using them.
KomendaLinia CzytajKomendeLinia(std::string_view linia) {
  KomendaLinia k;
  std::string s = BezSpacji(linia);
  Pomin(s, 1);
  k.ok = true;
  if (!s.empty() && s[0] == '(') {
    Pomin(s, 1);
    if (!Liczba(s, ',', k.x1) || !Liczba(s, ')', k.y1)) {
      k.ok = false;
    } else {
      Pomin(s, 1);
      if (!s.empty() && s[0] == '(') {
        Pomin(s, 1);
        if (!Liczba(s, ',', k.x2) || !Liczba(s, ')', k.y2)) k.ok = false;
      }
    }
  }
  Opcje(s, k.Kolor, k.Grubosc);
  return k;
}

// The same scheme with three numbers in one bracket: "O(10,10,5)" gives centre 10, 10 and radius
// 5. The sign of the radius is kept.
KomendaOkrag CzytajKomendeOkrag(std::string_view linia) {
  KomendaOkrag k;
  std::string s = BezSpacji(linia);
  Pomin(s, 1);
  k.ok = true;
  if (!s.empty() && s[0] == '(') {
    Pomin(s, 1);
    if (!Liczba(s, ',', k.x) || !Liczba(s, ',', k.y) || !Liczba(s, ')', k.r)) k.ok = false;
  }
  Opcje(s, k.Kolor, k.Grubosc);
  return k;
}

KomendaLuk CzytajKomendeLuk(std::string_view linia) {
  KomendaLuk k;
  std::string s = BezSpacji(linia);
  // The keyword has three letters here, where the other commands have one.
  Pomin(s, 3);
  k.ok = true;
  if (!s.empty() && s[0] == '(') {
    Pomin(s, 1);
    if (!Liczba(s, ',', k.x) || !Liczba(s, ',', k.y) || !Liczba(s, ',', k.r) ||
        !Liczba(s, ',', k.KatPocz) || !Liczba(s, ')', k.KatKon))
      k.ok = false;
  }
  // Degrees to radians, so 90 becomes about 1.5708.
  k.KatPocz *= 0.01745329252;
  k.KatKon *= 0.01745329252;
  // The start is limited from below and the end from above, at one full turn. The threshold lies
  // slightly over two pi, so an end of 360 degrees (6.2831853) passes unchanged, while 400 degrees
  // (6.98) is cut to one turn.
  if (k.KatPocz < -6.2832) k.KatPocz = -6.283185308;
  if (k.KatKon > 6.2832) k.KatKon = 6.283185308;
  Opcje(s, k.Kolor, k.Grubosc);
  return k;
}

KomendaTekst CzytajKomendeTekst(std::string_view linia) {
  KomendaTekst k;
  // Blanks inside the quotes belong to the text, so the plain removal used for the other commands
  // would damage it.
  std::string s = Funkcje.UsunSpacjePozaCudzyslowem(linia);
  Pomin(s, 1);
  k.ok = true;
  if (!s.empty() && s[0] == '(') {
    Pomin(s, 1);
    if (!Liczba(s, ',', k.x) || !Liczba(s, ',', k.y)) {
      k.ok = false;
    } else {
      Pomin(s, 1);  // the opening quote
      // The text ends at a quote followed by a comma, so a comma or a quote alone may stand inside
      // it. From "Ab, c',3,2,90)" this takes "Ab, c" and leaves "3,2,90)" for height, width and
      // angle.
      k.Tekst = txt::Cut(Do(s, "',"), kDlugoscLinii);
      if (!LiczbaF(s, ',', k.Wysokosc) || !LiczbaF(s, ',', k.Szerokosc) ||
          !LiczbaF(s, ')', k.Kat))
        k.ok = false;
    }
  }
  Opcje(s, k.Kolor, k.Grubosc);
  return k;
}

double SzerokoscTekstuBloku(std::string_view tekst, double szerokosc,
                            const fonts::TabelaLiter* litery) {
  if (!litery) return 0.0;
  double s = 0.0;
  // The glyph table is indexed by windows-1250 code, hence the conversion; unsigned char keeps
  // codes from 128 up from becoming negative indexes. Glyph widths 10 and 20 with szerokosc 2 give
  // 30 * 2 * 0.0118 = 0.708.
  for (unsigned char c : txt::Utf8ToCp1250(tekst))
    s += static_cast<double>((*litery)[c].width) * szerokosc * 0.0118;
  return s;
}

ZakresBloku ZakresKomendy(std::string_view linia, const fonts::TabelaLiter* litery) {
  ZakresBloku z;
  // Sorts the corners, so P(10,5),(0,0) and P(0,0),(10,5) give the same box. It is called only for
  // a command that parsed; otherwise z stays empty.
  auto pudlo = [&z](double xa, double ya, double xb, double yb) {
    z.MaxX = std::max(xa, xb);
    z.MinX = std::min(xa, xb);
    z.MaxY = std::max(ya, yb);
    z.MinY = std::min(ya, yb);
  };
  switch (RozpoznajKomende(linia)) {
    case RodzajKomendy::Linia:
    case RodzajKomendy::Prostokat: {
      const KomendaLinia k = CzytajKomendeLinia(linia);
      if (k.ok) pudlo(k.x1, k.y1, k.x2, k.y2);
      break;
    }
    case RodzajKomendy::Okrag: {
      const KomendaOkrag k = CzytajKomendeOkrag(linia);
      if (k.ok) pudlo(k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r);
      break;
    }
    case RodzajKomendy::Luk: {
      const KomendaLuk k = CzytajKomendeLuk(linia);
      // Takes the box of the full circle, whatever the angles: LUK(10,10,5,0,90) gives 5 to 15 on
      // both axes.
      if (k.ok) pudlo(k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r);
      break;
    }
    case RodzajKomendy::Tekst: {
      const KomendaTekst k = CzytajKomendeTekst(linia);
      if (k.ok) {
        const double h = k.Wysokosc;
        const double w = SzerokoscTekstuBloku(k.Tekst, k.Szerokosc, litery);
        const double a = k.Kat * 3.141592654 / 180.0;
        // Measures a text as a line of length w, shifted from the insertion point by a fifth of
        // the height at right angles to the baseline. At angle 0 with y = 2 and height 5 the line
        // lies at y = 3, and the box has no height of its own.
        const double xa = k.x - 0.2 * h * std::sin(a), ya = k.y + 0.2 * h * std::cos(a);
        pudlo(xa, ya, xa + w * std::cos(a), ya + w * std::sin(a));
      }
      break;
    }
    case RodzajKomendy::Brak:
      break;
  }
  return z;
}

ZakresBloku ZakresBlokuWTekscie(const std::vector<std::string>& tekst, std::string_view nazwa,
                                const fonts::TabelaLiter* litery) {
  ZakresBloku z;
  DaneBlokWpis w;
  // The message can be dropped: on an unreadable date w stays not found, KomendyBloku returns
  // nothing and the extent stays empty.
  ZnajdzBlok(tekst, nazwa, w);
  for (const auto& l : KomendyBloku(tekst, w)) {
    const ZakresBloku k = ZakresKomendy(l, litery);
    if (!ZakresNieuzywalny(k)) PolaczZakres(z, k);
  }
  return z;
}

// ---- drawing ------------------------------------------------------------------------------------

std::string ZastapPole(std::string_view tekst, std::string_view pole, std::string_view wartosc) {
  // Only the text is raised to upper case, so pole has to be given in upper case and "#data#" in a
  // text matches too. Pos counts from 1 and returns 0 for no match.
  const int p = txt::Pos(pole, txt::UpperCase(tekst));
  if (p == 0) return std::string(tekst);
  // In "a#DATA#b" the field is at 2; deleting six characters leaves "ab", and inserting at 2 puts
  // the value between the two letters.
  std::string s = txt::Delete(tekst, p, static_cast<int>(txt::Length(pole)));
  s = txt::Insert(wartosc, s, p);
  return txt::Cut(s, kDlugoscLinii);
}

std::string LiczbaPola(double v, int32_t miejsca) {
  // The clamp keeps the number of decimal places within 0 to 18, whatever the caller passes.
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, std::clamp(miejsca, 0, 18));
}

std::string PolaWspolne(std::string_view tekst) {
  // The time is looked for in the result of the date step. A second "#DATA#" or "#CZAS#" in the
  // same text stays as written.
  std::string s = ZastapPole(tekst, "#DATA#", txt::DateToStr(txt::Date()));
  return ZastapPole(s, "#CZAS#", txt::TimeToStr(txt::Time()));
}

void RysujKomende(std::string_view linia, CelBloku& cel, double px, double py, float sx,
                  float sy) {
  // The target maps the insertion point once; block coordinates are then scaled and added to it.
  // With a base of 100 and sx = 2, x = 5 lands at 110.
  const double bx = cel.X(px), by = cel.Y(py);
  auto X = [&](double x) { return bx + static_cast<double>(sx) * x; };
  auto Y = [&](double y) { return by + static_cast<double>(sy) * y; };
  switch (RozpoznajKomende(linia)) {
    case RodzajKomendy::Linia: {
      const KomendaLinia k = CzytajKomendeLinia(linia);
      if (!k.ok) return;
      // Set after the ok test and before the call: a line that did not parse leaves the index
      // alone, and DXF output made by the target picks up this command's colour.
      KolorDXF = KolorRGBNaACI(k.Kolor);
      cel.Linia(k.Kolor, X(k.x1), Y(k.y1), X(k.x2), Y(k.y2), k.Grubosc);
      return;
    }
    case RodzajKomendy::Prostokat: {
      const KomendaLinia k = CzytajKomendeLinia(linia);
      if (!k.ok) return;
      KolorDXF = KolorRGBNaACI(k.Kolor);
      // The edges in order: x1 side, y2 side, x2 side, y1 side. They are separate lines, so the
      // target needs no rectangle primitive.
      cel.Linia(k.Kolor, X(k.x1), Y(k.y1), X(k.x1), Y(k.y2), k.Grubosc);
      cel.Linia(k.Kolor, X(k.x2), Y(k.y2), X(k.x1), Y(k.y2), k.Grubosc);
      cel.Linia(k.Kolor, X(k.x2), Y(k.y2), X(k.x2), Y(k.y1), k.Grubosc);
      cel.Linia(k.Kolor, X(k.x1), Y(k.y1), X(k.x2), Y(k.y1), k.Grubosc);
      return;
    }
    case RodzajKomendy::Okrag: {
      const KomendaOkrag k = CzytajKomendeOkrag(linia);
      if (!k.ok) return;
      KolorDXF = KolorRGBNaACI(k.Kolor);
      // The radius goes unscaled with both factors, because unequal sx and sy turn the circle into
      // an ellipse that one scaled radius could not describe.
      cel.Luk(k.Kolor, X(k.x), Y(k.y), k.r, sx, sy, 0.0, 6.2831855, k.Grubosc);
      return;
    }
    case RodzajKomendy::Luk: {
      const KomendaLuk k = CzytajKomendeLuk(linia);
      if (!k.ok) return;
      KolorDXF = KolorRGBNaACI(k.Kolor);
      cel.Luk(k.Kolor, X(k.x), Y(k.y), k.r, sx, sy, k.KatPocz, k.KatKon, k.Grubosc);
      return;
    }
    case RodzajKomendy::Tekst: {
      const KomendaTekst k = CzytajKomendeTekst(linia);
      if (!k.ok) return;
      KolorDXF = KolorRGBNaACI(k.Kolor);
      // Placeholders are filled in at drawing time from the unmapped insertion point, so the
      // stored block keeps them and each placement shows its own values.
      const std::string t = cel.Pola(k.Tekst, px, py);
      // Height follows sy and width follows sx; the angle and the line width are passed on
      // unscaled.
      cel.Tekst(t, k.Kolor, X(k.x), Y(k.y), static_cast<double>(sy) * k.Wysokosc,
                static_cast<double>(sx) * k.Szerokosc, k.Kat, k.Grubosc);
      return;
    }
    case RodzajKomendy::Brak:
      return;
  }
}

bool RysujBlok(const std::vector<std::string>& tekst, std::string_view nazwa, CelBloku& cel,
               double px, double py, float sx, float sy) {
  DaneBlokWpis w;
  // A block whose date cannot be read is reported like a missing one, since the message is
  // dropped. Commands are drawn in text order.
  ZnajdzBlok(tekst, nazwa, w);
  if (!w.Znaleziony) return false;
  for (const auto& l : KomendyBloku(tekst, w)) RysujKomende(l, cel, px, py, sx, sy);
  return true;
}

}  // namespace tarvo2::bloki
