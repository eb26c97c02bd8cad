/*
 * Writes the route's sections of the data file and reads them back, together with the route files
 * of the previous generation. Each section reader starts on the line after its marker and stores
 * straight into the global route data, so a reader that throws leaves that data half replaced. The
 * import functions therefore take a StanTrasy before the first read and put it back when the file
 * is refused. ZastapTraseZPliku is the outermost call; below it the file's ending chooses between
 * the two generations.
 */
#include "pelago/files/trasa_blok.h"

#include <array>

#include "common/alignment/zalomy_w_punkcie.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/porty_plikow.h"

namespace pelago::pliki {

// Set by the two vertex readers, true for the 2000 layout and false for the 2020 one, and put back
// with the rest of the snapshot. The import's closing message is worded by it.
bool OstatniaTrasa2000 = false;

namespace {

// Markers of main sections begin with thirty underscores, those of inner ones with ten.
// kSekcjeTrasy spells the same prefixes out, so the two places must change together.
const std::string kSekcja(30, '_');
const std::string kKlucz(10, '_');

std::string R(double v) { return F(kMaskaRzednej, v); }
constexpr const char* kMaskaF6 = "######0.00";
std::string F6(double v) { return F(kMaskaF6, v); }
// A number of the block as R or F6 writes it: the falls and widths a load computes the route's
// ramps from are those the next save writes, so that the falls it lays into the vertices are
// the same at every load.
float JakR(double v) { return static_cast<float>(WartoscMaski(kMaskaRzednej, v)); }
// Two decimals where JakR keeps three: 3.456 becomes 3.46 here and stays 3.456 there, within the
// precision of a float.
float JakF6(double v) { return static_cast<float>(WartoscMaski(kMaskaF6, v)); }

// The colours of kT the block carries, in the file's order (-1: a "clWhite" placeholder).
constexpr std::array<int, 19> kKolory = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, -1, -1, 18, 19};

// The switches of rT the block carries (nullptr: an "N" placeholder).
using Pole = uint8_t TRysowanieTrasy::*;
// The position in the table is the position in the file. Writer and reader both walk it, so an
// entry moved or removed shifts the meaning of the lines after it; the same holds for kKolory.
const std::array<Pole, 15> kPrzelaczniki = {
    &TRysowanieTrasy::rWierzcholki, &TRysowanieTrasy::rLukiKonce, &TRysowanieTrasy::rLukiOpis,
    &TRysowanieTrasy::rPikCharakt,  &TRysowanieTrasy::rHekto,     &TRysowanieTrasy::rRzeTerPP,
    &TRysowanieTrasy::rKrawezniki,  &TRysowanieTrasy::rSchemPP,   &TRysowanieTrasy::rSpadki,
    &TRysowanieTrasy::rSpadkiOpis,  nullptr,                      nullptr,
    nullptr,                        &TRysowanieTrasy::rTerenNiw,  &TRysowanieTrasy::rOpisyPikiet};

// The empty line and the marker are the two lines CzytajKrawezniki passes over unread, so the
// count has to follow them directly.
void ZapiszKrawezniki(PisarzLinii& w, const char* klucz, const std::vector<TOdKrawWpis>& l) {
  w.ZapiszPusta();
  w.ZapiszZnacznik(kKlucz + klucz);
  w.ZapiszLinie(std::to_string(l.size()));
  for (const auto& k : l) w.ZapiszLinie(R(k.Pik) + ";" + F6(k.Odsuniecie) + ";" + F6(k.R));
}

// Replaces the whole list. The marker is not compared, so the reader must already stand just
// before the empty line that precedes it.
void CzytajKrawezniki(CzytnikNMT& c, std::vector<TOdKrawWpis>& l) {
  c.Pomin(2);
  const int32_t n = c.Licznik("krawężników");
  l.assign(static_cast<size_t>(n), {});
  c.Rekordy(n, {PoczatekRekordu::Punkt}, [&](int32_t i) {
    const TPunktXYZ p = c.Punkt3D();
    l[static_cast<size_t>(i)] = {JakR(p.X), JakF6(p.Y), JakF6(p.Z)};
  });
}

// A record takes four lines: three with numbers and one switch. The second and third lines carry
// two numbers each, so the Z of the point read from them is not used.
void CzytajSpadki(CzytnikNMT& c) {
  c.Pomin(2);
  const int32_t n = c.Licznik("spadków", 4);
  Spadki.assign(static_cast<size_t>(n), {});
  c.Rekordy(n, {PoczatekRekordu::Punkt}, [&](int32_t i) {
    TSpadkiWiersz& s = Spadki[static_cast<size_t>(i)];
    TPunktXYZ p = c.Punkt3D();
    s.Pik = JakR(p.X);
    s.SpL = JakF6(p.Y);
    s.SpP = JakF6(p.Z);
    p = c.Punkt3D();
    s.Lmax = JakF6(p.X);
    s.Lmin = JakF6(p.Y);
    p = c.Punkt3D();
    s.L = JakF6(p.X);
    s.LZadana = JakF6(p.Y);
    s.Rampa = c.Logiczna() ? 1 : 0;
  });
}

// The list set to n vertices: those already there keep their fields.
size_t UstawZalomy(int32_t n) {
  // The old length goes back to the caller, which can tell kept vertices from appended ones by it:
  // with 3 held and 5 read, indices 3 and 4 are new.
  const size_t stare = ZalomyDane.size();
  ZalomyDane.resize(static_cast<size_t>(n));
  DaneUstawieniaTrasy.IloscZalomow = n;
  return stare;
}

}  // namespace

// The order of the sections matters to the readers. WczytajTrasa2020 takes the vertices, both kerb
// lists and the falls in one pass without checking the inner markers, while the table, settings,
// colours and switches are found again by markers of their own.
void ZapiszBlokTrasy(PisarzLinii& w) {
  const int32_t n = DaneUstawieniaTrasy.IloscZalomow;
  w.ZapiszPusta();
  w.ZapiszZnacznik(kSekcja + "TRASA_2020");
  w.ZapiszLinie(std::to_string(n));
  // The second bound keeps the index inside the list. The count line above comes from
  // IloscZalomow, so that field has to equal the list's length for the announced number to match
  // the records.
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(ZalomyDane.size()); ++i) {
    const TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
    w.ZapiszLinie(z.Opis);
    w.ZapiszLinie(R(z.X) + ";" + R(z.Y));
    w.ZapiszLinie(R(z.A1) + ";" + R(z.A2) + ";" + R(z.R));
    w.ZapiszLinie(R(z.PoszL) + ";" + R(z.PoszP) + ";" + R(z.SpLuk));
    w.ZapiszLinie(R(z.SpL1) + ";" + R(z.SpP1) + ";" + R(z.LR1));
    w.ZapiszLinie(R(z.SpL2) + ";" + R(z.SpP2) + ";" + R(z.LR2));
    w.ZapiszTN(z.WydluzK1 != 0);
    w.ZapiszTN(z.WydluzK2 != 0);
    w.ZapiszTN(z.KopiujSp1DoSp2 != 0);
  }
  ZapiszKrawezniki(w, "KrawLT", OdKrawL);
  ZapiszKrawezniki(w, "KrawPT", OdKrawP);
  w.ZapiszPusta();
  w.ZapiszZnacznik(kKlucz + "SpadT");
  w.ZapiszLinie(std::to_string(Spadki.size()));
  for (const auto& s : Spadki) {
    w.ZapiszLinie(R(s.Pik) + ";" + F6(s.SpL) + ";" + F6(s.SpP));
    w.ZapiszLinie(F6(s.Lmax) + ";" + F6(s.Lmin));
    w.ZapiszLinie(F6(s.L) + ";" + F6(s.LZadana));
    w.ZapiszTN(s.Rampa != 0);
  }
  w.ZapiszPusta();
  w.ZapiszZnacznik(kKlucz + "SkarpyT");
  // A section with no records; the route import has no entry for its marker and passes it by.
  w.ZapiszLinie("0");
  w.ZapiszPusta();
  w.ZapiszZnacznik(kSekcja + "TRASA_2000_TabPdk");
  w.ZapiszLinie(std::to_string(TabPdk.Ilosc));
  for (const auto& r : TabPdk) {
    // The chainage and speed as route numbers: "#############0" would lose their decimals
    // (readers accept either).
    w.ZapiszLinie(R(r.Pik));
    w.ZapiszLinie(R(r.V));
    // From here each column has its own number of decimals, and what lies beyond them is lost by
    // saving: a k of 1.24 is written as 1.2, while a p of 0.015 keeps its value.
    w.ZapiszLinie(F("#########0.000", r.p));
    w.ZapiszLinie(F("###########0.0", r.k));
    w.ZapiszLinie(F("##########0.00", r.b));
    w.ZapiszLinie(F("##########0.00", r.i));
    w.ZapiszLinie(F("###########0.0", r.Hmin));
    w.ZapiszLinie(F("###########0.0", r.Hmax));
  }
  const auto& u = DaneUstawieniaTrasy;
  w.ZapiszPusta();
  w.ZapiszZnacznik(kSekcja + "UstawT_VID2000");
  // The six numbers stand in the order in which WczytajUstawT takes them.
  for (double v : {static_cast<double>(u.PikPocz), static_cast<double>(u.SzerL), static_cast<double>(u.SzerP),
                   static_cast<double>(u.SpadL), static_cast<double>(u.SpadP), static_cast<double>(u.Spad)})
    w.ZapiszLinie(F(kR0004, v));
  // No empty line goes before this key: WczytajUstawT reads exactly one line between the numbers
  // and the switches, and an extra one would shift the switches by a line.
  w.ZapiszZnacznik(kKlucz + "WarKT");
  for (uint8_t b : {u.WarunekW3, u.WarunekW4, u.WarunekW5, u.WarunekW6, u.WarunekW8}) w.ZapiszTN(b != 0);
  w.ZapiszPusta();
  w.ZapiszZnacznik(kKlucz + "kT");
  for (int k : kKolory) w.ZapiszLinie(k < 0 ? "clWhite" : KolorNaTekst(kT.K[static_cast<size_t>(k)]));
  w.ZapiszPusta();
  w.ZapiszZnacznik(kKlucz + "rT");
  // The null test must come first, because a null member pointer may not be applied to rT.
  for (Pole p : kPrzelaczniki) w.ZapiszTN(p != nullptr && rT.*p != 0);
}

void WczytajTrasa2020(CzytnikNMT& c) {
  Komunikat("Odczyt trasa wersja 2020.");
  OstatniaTrasa2000 = false;
  // The list is resized only after Licznik has returned, so a count that makes it throw leaves the
  // vertices as they were.
  UstawZalomy(c.Licznik(100000, "wierzchołków trasy", 9));
  c.Rekordy(DaneUstawieniaTrasy.IloscZalomow, {PoczatekRekordu::TekstIPunkt}, [&](int32_t i) {
    TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
    z.Opis = txt::Cut(c.Czytaj(), 15);
    // Punkt3D is handed the first two values the vertex holds before this read, and 0 for the
    // third. The lines below follow the same pattern.
    TPunktXYZ p = c.Punkt3D({z.X, z.Y, 0.0});
    z.X = p.X;
    z.Y = p.Y;
    p = c.Punkt3D({z.A1, z.A2, 0.0});
    z.A1 = static_cast<float>(p.X);
    z.A2 = static_cast<float>(p.Y);
    z.R = static_cast<float>(p.Z);
    p = c.Punkt3D({z.PoszL, z.PoszP, 0.0});
    z.PoszL = static_cast<float>(p.X);
    z.PoszP = static_cast<float>(p.Y);
    z.SpLuk = static_cast<float>(p.Z);
    p = c.Punkt3D({z.SpL1, z.SpP1, 0.0});
    z.SpL1 = static_cast<float>(p.X);
    z.SpP1 = static_cast<float>(p.Y);
    z.LR1 = static_cast<float>(p.Z);
    p = c.Punkt3D({z.SpL2, z.SpP2, 0.0});
    z.SpL2 = static_cast<float>(p.X);
    z.SpP2 = static_cast<float>(p.Y);
    z.LR2 = static_cast<float>(p.Z);
    z.WydluzK1 = c.Logiczna() ? 1 : 0;
    z.WydluzK2 = c.Logiczna() ? 1 : 0;
    z.KopiujSp1DoSp2 = c.Logiczna() ? 1 : 0;
  });
  CzytajKrawezniki(c, OdKrawL);
  CzytajKrawezniki(c, OdKrawP);
  CzytajSpadki(c);
}

// This layout has four lines per vertex and none for SpL1, SpP1, SpL2, SpP2 or the three switches,
// so vertices that were already in the list keep their old values there. LR1 and LR2 come from a
// separate list in the tail.
void WczytajTrasa2000(CzytnikNMT& c, bool zOgonem) {
  Komunikat("Odczyt trasa wersja 2000.");
  OstatniaTrasa2000 = true;
  const size_t stare = UstawZalomy(c.Licznik(100000, "wierzchołków trasy", 4));
  // (the older layout: what follows the vertices is left unchecked)
  c.Rekordy(DaneUstawieniaTrasy.IloscZalomow, {PoczatekRekordu::TekstIPunkt}, [&](int32_t k) {
    const size_t i = static_cast<size_t>(k);
    TZalomDane& z = ZalomyDane[i];
    z.Opis = txt::Cut(c.Czytaj(), 15);
    TPunktXYZ p = c.Punkt3D({z.X, z.Y, 0.0});
    z.X = p.X;
    z.Y = p.Y;
    p = c.Punkt3D({z.A1, z.A2, 0.0});
    z.A1 = static_cast<float>(p.X);
    z.A2 = static_cast<float>(p.Y);
    z.R = static_cast<float>(p.Z);
    p = c.Punkt3D({z.PoszL, z.PoszP, 0.0});
    z.PoszL = static_cast<float>(p.X);
    z.PoszP = static_cast<float>(p.Y);
    // A third number of 0 or less does not overwrite an existing SpLuk. With two vertices held
    // before, a 0 at index 1 keeps the old value, and a 0 at index 2 stores 0.
    if (p.Z > 0.0) z.SpLuk = static_cast<float>(p.Z);
    else if (i >= stare) z.SpLuk = 0.0f;  // a vertex new to this read has 0
  }, false);
  // Without the tail the reader stops after the last vertex, and LR1, LR2, the kerb lists and the
  // falls stay as they were.
  if (!zOgonem) return;
  c.Pomin(2);
  const int32_t m = c.Licznik("ramp");
  for (int32_t i = 0; i < m; ++i) {
    const TPunktXYZ p = c.Punkt3D();
    // Each announced line is read even when no vertex is left for it, so that the kerb lists are
    // met at the right place. With 3 vertices and m = 5 the last two lines are read and dropped.
    if (i < static_cast<int32_t>(ZalomyDane.size())) {
      ZalomyDane[static_cast<size_t>(i)].LR1 = static_cast<float>(p.X);
      ZalomyDane[static_cast<size_t>(i)].LR2 = static_cast<float>(p.Y);
    }
  }
  CzytajKrawezniki(c, OdKrawL);
  CzytajKrawezniki(c, OdKrawP);
  CzytajSpadki(c);
}

void WczytajTabPdk(CzytnikNMT& c) {
  const int32_t n = c.Licznik(100000, "wierszy parametrów", 8);
  TabPdk.Oproznij();
  c.Rekordy(n, {PoczatekRekordu::Liczba}, [&](int32_t) {
    TParametryProjWiersz r;
    r.Pik = c.LiczbaF();
    r.V = c.LiczbaF();
    r.p = c.LiczbaF();
    r.k = c.LiczbaF();
    r.b = c.LiczbaF();
    r.i = c.LiczbaF();
    r.Hmin = c.LiczbaF();
    r.Hmax = c.LiczbaF();
    TabPdk.Dodaj(r);
  });
  // Only a table of exactly two rows is shortened: speeds 60 and 0 leave one row, while 60, 0 and
  // 80 stay three. Dane and Ilosc are separate and have to be changed together.
  if (TabPdk.Ilosc == 2 && TabPdk[1].V < 1.0f) {
    TabPdk.Dane.resize(1);
    TabPdk.Ilosc = 1;
  }
}

void WczytajUstawT(CzytnikNMT& c) {
  auto& u = DaneUstawieniaTrasy;
  u.PikPocz = static_cast<float>(c.LiczbaDomyslna(0.0));
  u.SzerL = c.LiczbaF();
  u.SzerP = c.LiczbaF();
  u.SpadL = c.LiczbaF();
  u.SpadP = c.LiczbaF();
  u.Spad = c.LiczbaF();
  c.Czytaj();  // the WarKT key
  for (uint8_t* b : {&u.WarunekW3, &u.WarunekW4, &u.WarunekW5, &u.WarunekW6, &u.WarunekW8})
    *b = c.Logiczna() ? 1 : 0;
}

void WczytajKoloryTrasy(CzytnikNMT& c) {
  for (int k : kKolory) {
    // The line is read for a placeholder too; otherwise the colours after it would each be taken
    // from a line too early.
    const int32_t kolor = c.KolorPliku();
    if (k >= 0) kT.K[static_cast<size_t>(k)] = kolor;
  }
}

void WczytajPrzelacznikiTrasy(CzytnikNMT& c) {
  for (Pole p : kPrzelaczniki) {
    // Read before the test, for the same reason as in WczytajKoloryTrasy.
    const bool b = c.Logiczna();
    if (p != nullptr) rT.*p = b ? 1 : 0;
  }
}

// Takes only the chainage of each cross-section and steps over the rest by its counts: two point
// lists with two lines a point, then two halves with a name and three lines a row. A list of 4
// points thus skips 8 lines.
void WczytajPikietazePP(CzytnikNMT& c) {
  const int32_t n = c.Licznik(100000, "przekrojów", 4);
  // Resizing keeps the other contents of cross-sections already in the list; only Pik is replaced
  // in them.
  Przekroje.Dane.resize(static_cast<size_t>(n));
  Przekroje.Ilosc = n;
  for (int32_t i = 0; i < n; ++i) {
    c.Czytaj();  // key line
    Przekroje[i].Pik = c.LiczbaF();
    c.Czytaj();
    for (int k = 0; k < 2; ++k) {
      const int32_t m = c.Licznik("punktów przekroju", 2);
      c.Pomin(2 * m);
    }
    for (int k = 0; k < 2; ++k) {
      c.Czytaj();  // name
      const int32_t m = c.Licznik("wierszy połówki", 3);
      c.Pomin(3 * m);
    }
  }
}

}  // namespace pelago::pliki

namespace pelago::pliki {

namespace {

// The route data a route import replaces, set aside so that a damaged file changes nothing.
struct StanTrasy {
  // The initialisers copy the globals when the object is created, so it has to exist before the
  // first section is read. A global that a section reader starts to change must be added both here
  // and in Przywroc, or a refused file would leave it altered.
  std::vector<TZalomDane> Zalomy = ZalomyDane;
  TLista<TParametryProjWiersz> Tab = TabPdk;
  std::vector<TOdKrawWpis> L = OdKrawL, P = OdKrawP;
  std::vector<TSpadkiWiersz> S = Spadki;
  TDaneUstawieniaTrasy U = DaneUstawieniaTrasy;
  TKoloryTrasy K = kT;
  TRysowanieTrasy Rt = rT;
  TLista<PrzekrojPoprzeczny> Pp = Przekroje;
  bool Ostatnia = OstatniaTrasa2000;
  void Przywroc() const {
    ZalomyDane = Zalomy;
    TabPdk = Tab;
    OdKrawL = L;
    OdKrawP = P;
    Spadki = S;
    DaneUstawieniaTrasy = U;
    kT = K;
    rT = Rt;
    Przekroje = Pp;
    OstatniaTrasa2000 = Ostatnia;
  }
};

// The kind of file in the reasons of a refused route file.
constexpr const char* kRodzaj = "trasy Tarvo";

// The bytes of a route file; a path that is no file, and bytes that are no text file (empty,
// UTF-16, binary), are refused with the reason.
bool Otworz(const std::string& sciezka, std::string& bajty, std::string& komunikat) {
  if (!files::CzytajBajtyPliku(sciezka, bajty)) {
    komunikat = "Plik : " + sciezka + " nie istnieje.";
    return false;
  }
  // (the sections are looked for through the whole file: the first line may be any)
  const std::string powod = files::PowodOdrzuceniaPliku(bajty, kRodzaj, [](std::string_view) { return true; });
  if (powod.empty()) return true;
  komunikat = "Plik " + sciezka + ", linia 1: " + powod;
  return false;
}

// A file read to its end without a section of route vertices (a project saved before its route
// was drawn, a settings file): nothing in the model is replaced by it.
bool OdrzucBezTrasy(bool jestSekcja, const StanTrasy& stan, const std::string& sciezka, std::string& komunikat) {
  // True means refused, the opposite sense of Otworz. Restoring is needed even without vertices,
  // since settings, colours or tables of the same file may already have been stored.
  if (jestSekcja) return false;
  stan.Przywroc();
  komunikat = "Plik " + sciezka + ", linia 1: " + files::PowodPlikuBezDanych("danych trasy", kRodzaj);
  return true;
}

// The table row 2.. of the older files: chainage, Vp, p, k, b, i, Hmin, Hmax.
TParametryProjWiersz WierszTabeli(CzytnikNMT& c) {
  TParametryProjWiersz r;
  // Rows from the older files carry 1 here; WczytajTabPdk leaves the field at its default.
  r.Flaga = 1;
  r.Pik = c.LiczbaF();
  r.V = c.LiczbaF();
  r.p = c.LiczbaF();
  r.k = c.LiczbaF();
  r.b = c.LiczbaF();
  r.i = c.LiczbaF();
  r.Hmin = c.LiczbaF();
  r.Hmax = c.LiczbaF();
  return r;
}

void Wlasciwosci1281(CzytnikNMT& c, bool wezPoszerzenie) {
  auto& u = DaneUstawieniaTrasy;
  u.SzerL = c.LiczbaF();
  u.SzerP = c.LiczbaF();
  u.SpadL = c.LiczbaF();
  u.SpadP = c.LiczbaF();
  u.Spad = c.LiczbaF();
  // The sixth number is read in both cases to keep the reader in step. When it is wanted, half
  // goes to each side: 0.6 gives 0.3 and 0.3.
  const float w = c.LiczbaF();
  if (wezPoszerzenie) u.PoszL = u.PoszP = w * 0.5f;
}

void Krawezniki1281(CzytnikNMT& c, std::vector<TOdKrawWpis>& l) {
  // The file gives the highest index, not the number of records: 2 stands for three records, hence
  // the + 1 below.
  const int32_t h = c.Licznik(100000, "krawężników", 3);
  l.assign(static_cast<size_t>(h) + 1, {});
  for (auto& k : l) {
    k.Pik = c.LiczbaF();
    k.Odsuniecie = c.LiczbaF();
    k.R = c.LiczbaF();
  }
}

}  // namespace

// The older route sections of the previous generation's files; `wModelu`: as the model loader
// reads them (TrasaParametryTabela without its two-row rule, TrasaWlasciwosci_1281_v2 without the
// widening, the kerb-edge parameters skipped, the route recomputed after the vertices).
bool CzytajSekcjeTrasy1XXX(CzytnikNMT& c, bool wModelu) {
  // True means that the section was recognised and read, false that nothing was consumed. l may
  // refer to the reader's current line, which moves on with each read, so a branch that has
  // matched must return without comparing l again.
  const std::string& l = c.BiezacaLinia();
  auto& u = DaneUstawieniaTrasy;
  if (l == "TrasaKrawezniki_1281") {
    Krawezniki1281(c, OdKrawL);
    Krawezniki1281(c, OdKrawP);
    // Both branches consume eight lines: the import reads two lines it does not use and twice
    // three numbers, the model loader skips all of them.
    if (wModelu) {
      c.Pomin(8);
    } else {
      c.Czytaj();
      for (int i = 0; i < 3; ++i) u.Krawezniki[static_cast<size_t>(i)] = c.LiczbaF();
      c.Czytaj();
      for (int i = 3; i < 6; ++i) u.Krawezniki[static_cast<size_t>(i)] = c.LiczbaF();
    }
    return true;
  }
  if (l == "TrasaParametryTabela") {
    c.Czytaj();
    const int32_t n = c.Licznik(100000, "wierszy parametrów", 8);
    // Row 0 is not part of this section: it is kept, or made with defaults, and the file's rows go
    // to 1..n. With n = 3 the table has four rows; TrasaParametry is the section that fills row 0.
    if (TabPdk.Ilosc < 1) TabPdk.Dodaj(TParametryProjWiersz{});
    TabPdk.Dane.resize(static_cast<size_t>(n) + 1);
    TabPdk.Ilosc = n + 1;
    for (int32_t i = 1; i <= n; ++i) TabPdk[i] = WierszTabeli(c);
    if (!wModelu && TabPdk.Ilosc == 2 && TabPdk[1].V < 1.0f) {
      TabPdk.Dane.resize(1);
      TabPdk.Ilosc = 1;
    }
    return true;
  }
  if (l == "TrasaWlasciwosci_1281_v2") {
    c.Pomin(4);
    Wlasciwosci1281(c, !wModelu);
    return true;
  }
  if (l == "TrasaWspolrzedne") {
    if (wModelu) Komunikat("Odczyt trasa wersja 1000 (procedura główna).");
    const int32_t n = c.Licznik(100000, "wierzchołków trasy", 10);
    if (!wModelu) u.IloscZalomow = n;
    // The list is rebuilt from nothing, so unlike in the newer layouts no field of an earlier
    // vertex survives.
    ZalomyDane.clear();
    for (int32_t i = 0; i < n; ++i) {
      TZalomDane z;
      z.Opis = txt::Cut(c.Czytaj(), 15);
      // This layout gives Y before X.
      z.Y = c.Liczba();
      z.X = c.Liczba();
      z.R = c.LiczbaF();
      // Reads one line, so the four calls below must stay in file order. The field's own keyword
      // yields the default and true; a blank line does so only where the default is not 0. A blank
      // third field thus gives -1, while a blank first one goes on to the number conversion.
      auto puste = [&](const char* slowo, float wartosc) {
        const std::string& s = c.Czytaj();
        if (s == slowo || (wartosc != 0.0f && s.empty())) return std::pair{true, wartosc};
        double v = 0.0;
        if (!c.Pole(s, v)) c.Blad("\"" + txt::Excerpt(s) + "\" nie jest prawidłową liczbą.");
        return std::pair{false, static_cast<float>(v)};
      };
      z.A1 = puste("Puste1", 0.0f).second;
      z.A2 = puste("Puste2", 0.0f).second;
      z.SpLuk = puste("Puste3", -1.0f).second;
      const auto w = puste("Puste4", -1000.0f);
      // The mark -1000 goes to both sides unhalved, whereas a number is split: 0.8 gives 0.4 for
      // each side.
      z.PoszL = z.PoszP = w.first ? -1000.0f : w.second * 0.5f;
      // These two lines complete the ten that a vertex takes in this layout.
      c.Pomin(2);
      z.KopiujSp1DoSp2 = 1;
      ZalomyDane.push_back(z);
    }
    // Set before ObliczTrase runs, so that the count and the list agree when the route is
    // computed.
    u.IloscZalomow = n;
    // The line with PikPocz is read only after at least one vertex; with a count of 0 the next
    // line is left for the caller.
    if (n > 0) {
      u.PikPocz = c.LiczbaF();
      if (wModelu) OblTrasa.ObliczTrase();
    }
    return true;
  }
  // The sections below belong to the import alone; the model loader gets false with their marker
  // line still current.
  if (wModelu) return false;
  if (l == "TrasaRampyUser_1281") {
    const int32_t n = c.Licznik("ramp", 2);
    c.Pomin(2 + 2 * n);
    return true;
  }
  if (l == "TrasaSpadki_1281_v2") {
    const int32_t h = c.Licznik("spadków", 8);
    // The count is a highest index here as well: h = 2 skips 24 lines, eight for each of three
    // records.
    c.Pomin(8 * (h + 1));
    return true;
  }
  if (l == "WarunkiA") {
    c.Pomin(2);
    // Only the exact text "false" switches a condition off; any other line, "False" included,
    // gives 1. WarunekW5 and WarunekW8 have no line here and keep their values.
    for (uint8_t* b : {&u.WarunekW3, &u.WarunekW4, &u.WarunekW6}) *b = c.Czytaj() == "false" ? 0 : 1;
    return true;
  }
  if (l == "TrasaWlasciwosci_1281") {
    c.Pomin(3);
    Wlasciwosci1281(c, true);
    return true;
  }
  if (l == "TrasaWlasciwosci_1281_ZezwalajNaBrakRampy") {
    c.Czytaj();
    return true;
  }
  if (l == "TrasaParametry") {
    const float vp = c.LiczbaF();
    // At 10 or less the table is left alone and the remaining lines of the section stay unread, so
    // the caller's loop meets them as ordinary lines.
    if (vp > 10.0f) {
      if (TabPdk.Ilosc < 1) TabPdk.Dodaj(TParametryProjWiersz{});
      TParametryProjWiersz& r = TabPdk[0];
      r.V = vp;
      // In this section k stands before p, the reverse of the order in WierszTabeli.
      r.k = c.LiczbaF();
      r.p = c.LiczbaF();
      r.b = c.LiczbaF();
      r.i = c.LiczbaF();
      r.Hmin = c.LiczbaF();
      r.Hmax = c.LiczbaF();
    }
    return true;
  }
  return false;
}

// An imported route with two vertices in a row at one place is refused whole.
static bool OdrzucZalomyWJednymPunkcie(const StanTrasy& stan, std::string& komunikat) {
  const int32_t i = ZalomWPunkciePoprzedniego(
      static_cast<int32_t>(ZalomyDane.size()),
      [](int32_t k) { return ZalomyDane[static_cast<size_t>(k)].X; },
      [](int32_t k) { return ZalomyDane[static_cast<size_t>(k)].Y; });
  if (i < 0) return false;
  stan.Przywroc();
  komunikat = KomunikatTegoSamegoPunktu(i + 1);
  return true;
}

// The sections of a project that the route import reads, in the order they are looked for;
// `Zalomy`: the section holds the route's vertices (every project holds the others, a project
// without a route among them).
using CzytanieSekcji = void (*)(CzytnikNMT&);
struct SekcjaTrasy {
  std::string_view Znacznik;
  CzytanieSekcji Czytaj;
  bool Zalomy;
};
// Lambdas without captures convert to the plain function pointer of the table. The first one fixes
// zOgonem to true, so the import reads the tail of a 2000 section too.
const SekcjaTrasy kSekcjeTrasy[] = {
    {"______________________________TRASA_2000", [](CzytnikNMT& c) { WczytajTrasa2000(c, true); }, true},
    {"______________________________TRASA_2020", [](CzytnikNMT& c) { WczytajTrasa2020(c); }, true},
    {"______________________________UstawT_VID2000", [](CzytnikNMT& c) { WczytajUstawT(c); }, false},
    {"______________________________TRASA_2000_TabPdk", [](CzytnikNMT& c) { WczytajTabPdk(c); }, false},
    {"______________________________PPALL_2000", [](CzytnikNMT& c) { WczytajPikietazePP(c); }, false},
    {"__________kT", [](CzytnikNMT& c) { WczytajKoloryTrasy(c); }, false},
    {"__________rT", [](CzytnikNMT& c) { WczytajPrzelacznikiTrasy(c); }, false},
};

bool WczytajTraseTVR(const std::string& sciezka, std::string& komunikat) {
  std::string bajty;
  if (!Otworz(sciezka, bajty, komunikat)) return false;
  const StanTrasy stan;
  bool jestSekcja = false;
  size_t liniaLicznika = 0;  // the vertex count of the last section of vertices
  try {
    CzytnikNMT c(bajty, sciezka);
    while (c.CzytajJesliJest()) {
      // (a section read first leaves the line after it for the tests that follow)
      for (const SekcjaTrasy& s : kSekcjeTrasy)
        if (c.BiezacaLinia() == s.Znacznik) {
          jestSekcja = jestSekcja || s.Zalomy;
          if (s.Zalomy) liniaLicznika = c.NrLinii() + 1;
          s.Czytaj(c);
        }
    }
  } catch (const BladPliku& b) {
    stan.Przywroc();
    komunikat = b.Komunikat;
    return false;
  }
  // This check has to be the first. Without a section of vertices ZalomyDane still holds the
  // model's earlier route, and the checks below would judge that instead of the file.
  if (OdrzucBezTrasy(jestSekcja, stan, sciezka, komunikat)) return false;
  // Tarvo2 writes its route only with vertices: a route of none read from its file would empty
  // the model's route and everything made along it
  if (ZalomyDane.empty()) {
    stan.Przywroc();
    komunikat = "Plik " + sciezka + ", linia " + std::to_string(liniaLicznika) + ": " +
                files::PowodPlikuBezDanych("wierzchołków trasy", kRodzaj);
    return false;
  }
  if (OdrzucZalomyWJednymPunkcie(stan, komunikat)) return false;
  komunikat = "Wczytano definicję trasy z pliku : " + sciezka +
              (OstatniaTrasa2000 ? " z v2000 lub v2010" : " z v2020");
  return true;
}

bool WczytajTrase1XXX(const std::string& sciezka, std::string& komunikat) {
  Komunikat("Odczyt trasa wersja 1XXX.");
  std::string bajty;
  if (!Otworz(sciezka, bajty, komunikat)) return false;
  const StanTrasy stan;
  bool jestSekcja = false;
  try {
    CzytnikNMT c(bajty, sciezka);
    while (c.CzytajJesliJest()) {
      // Compared before the call, because reading the section moves the current line on.
      const bool zalomy = c.BiezacaLinia() == "TrasaWspolrzedne";
      // The call stands to the left of both operators so that it runs in every round. With
      // jestSekcja first, the short circuit would stop reading sections once the vertices had been
      // found.
      jestSekcja = (CzytajSekcjeTrasy1XXX(c, false) && zalomy) || jestSekcja;
    }
  } catch (const BladPliku& b) {
    stan.Przywroc();
    komunikat = b.Komunikat;
    return false;
  }
  if (OdrzucBezTrasy(jestSekcja, stan, sciezka, komunikat)) return false;
  if (OdrzucZalomyWJednymPunkcie(stan, komunikat)) return false;
  komunikat = "Wczytano definicję trasy z pliku : " + sciezka + " z v1.X.X.X";
  return true;
}

bool WczytajTrasaZPliku(const std::string& sciezka, std::string& komunikat) {
  // An unknown ending returns false with this text still empty, which ZastapTraseZPliku takes as
  // the sign to supply its own message.
  komunikat.clear();
  // The last three characters decide, in any letter case: "trasa.niw" gives "NIW". A path shorter
  // than three is compared whole, which avoids a start position below zero.
  std::string k = sciezka.size() >= 3 ? sciezka.substr(sciezka.size() - 3) : sciezka;
  for (char& ch : k)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  bool ok = false;
  if (k == "NIW") ok = WczytajTrase1XXX(sciezka, komunikat);
  else if (k == "TVR") ok = WczytajTraseTVR(sciezka, komunikat);
  else return false;
  if (ok) Komunikat(komunikat);  // a refusal is said once, by the caller that reports the import
  return ok;
}

bool ZastapTraseZPliku(const std::string& sciezka, std::string& komunikat) {
  // The import runs as a callback, and its result comes back through the outer call. The capture
  // by reference lets it fill the komunikat that is tested next.
  const bool ok = ZmienneProg.NaDomyslnychUstawieniachRysunku([&] { return WczytajTrasaZPliku(sciezka, komunikat); });
  if (!ok && komunikat.empty()) {
    komunikat = "Plik " + sciezka + ": nieznany rodzaj pliku trasy (wczytywane są pliki *.tvr i *.niw).";
  }
  return ok;
}

}  // namespace pelago::pliki
