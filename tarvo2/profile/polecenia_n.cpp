/*
 * Runs one typed command of the profile screen. The text is put into a Polecenie and offered to
 * every word group in turn; a group that knows the word acts and writes the result line, and a
 * later match overwrites an earlier one. Words are therefore kept apart by whole-word, prefix and
 * character-position tests. Panels, forms, reports and other window work go through the
 * replaceable handlers of PortyPolecen. Pick commands set a flag in TrybyN. Page switches and
 * block listings come back as an action that runs last, after the result line and the redraw.
 */
#include "tarvo2/profile/polecenia_n.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/skala_widoku.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/obiekty_n.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/operacje_n.h"
#include "tarvo2/profile/parsery.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2 {

bool JestTrybN(TrybN t) { return TrybyN.Tryb[static_cast<size_t>(t)] != 0; }
// Changes this one flag and leaves the others as they are; a caller that wants a single active
// mode must clear the rest first.
void UstawTrybN(TrybN t, bool wlaczony) { TrybyN.Tryb[static_cast<size_t>(t)] = wlaczony ? 1 : 0; }
// When several modes are set, the one with the lowest index is returned; -1 means that none is
// set.
int32_t AktywnyTrybN() {
  for (int32_t i = 0; i < LiczbaTrybowN; ++i)
    if (TrybyN.Tryb[static_cast<size_t>(i)]) return i;
  return -1;
}

std::string NiedostepnePolecenie(const std::string& slowo) {
  return slowo + " - polecenie niedostępne w tej wersji programu.";
}

// One set of handlers for the whole program, built on first use. Callers get a reference to it, so
// a handler assigned through it is used from the next call on.
PortyPolecenN& PortyPolecen() {
  static PortyPolecenN p;
  return p;
}
// Assigns a fresh set over the old one: references taken earlier stay valid, but the handlers set
// before are dropped.
void PrzywrocDomyslnePortyPolecen() { PortyPolecen() = PortyPolecenN{}; }

namespace {

// The main window's caption for the report heads (empty without a window).
std::string TytulOknaGlownego() {
  return NaglowekRaportu.TytulOkna ? NaglowekRaportu.TytulOkna() : std::string();
}

const char* const kBrakNiw = "Brak (nieprawidłowe dane) niwelety!";
const char* const kBrakTer = "Brak terenu!";
const char* const kBrakNiwBl = "Brak niwelety!";
const char* const kZlyXYRO = "Nieprawidłowy numer niwelety XYRO!";
const char* const kZlyXY = "Nieprawidłowy numer niwelety XY!";
const char* const kBrakObiektu = "Nie ma obiektu o podanym numerze!";

std::string F(double v) { return txt::FormatFloat("###########0.00", v); }
std::string G(double v) { return txt::FormatFloat("##########0.00", v); }

// Calls a handler if one is set. The result says only whether there was a handler; what the
// handler itself returned is thrown away. Calls whose answer matters, such as those to Formularz,
// therefore go to the port directly.
template <typename H, typename... A>
bool Wywolaj(const H& h, A&&... a) {
  if (!h) return false;
  h(std::forward<A>(a)...);
  return true;
}

// One command: the prepared forms and the result line.
struct Polecenie {
  std::string tekst;  // as typed (UTF-8)
  std::string gora;   // upper-cased, UTF-8
  std::string z;      // upper-cased, one byte a character (windows-1250)
  // Stays as the answer when no group writes a result of its own.
  std::string wynik = "Nieznane polecenie";

  // Whole-word test; it keeps RBL apart from RBLGR, and RPR apart from RPR( with a number.
  bool Cale(const char* w) const { return z == w; }
  bool Przedrostek(const char* w) const {
    const size_t n = std::char_traits<char>::length(w);
    return z.size() >= n && z.compare(0, n, w) == 0;
  }
  // Positions count from 1. A position past the end gives the zero character, so a test such as
  // Znak(4) == '(' is simply false for a short word. Position 0 must not be passed.
  char Znak(size_t pozycja1) const { return pozycja1 <= z.size() ? z[pozycja1 - 1] : '\0'; }
  size_t Dlugosc() const { return z.size(); }
};

PortyPolecenN& P() { return PortyPolecen(); }

void PanelPokaz(bool pokaz) { Wywolaj(P().PanelPokaz, pokaz); }
void PanelUloz() { Wywolaj(P().PanelUloz); }
void PanelTyp(const char* typ) { Wywolaj(P().PanelTyp, std::string(typ)); }

// A pick mode with the panel hidden (ok: the condition of the word).
void Tryb(Polecenie& c, bool ok, TrybN t, const char* wynik, const char* brak, bool ukryj = true,
          bool uloz = false) {
  // With ok false neither the mode nor the panel is touched; the user only gets the refusal text
  // in brak.
  if (ok) {
    UstawTrybN(t);
    if (ukryj) PanelPokaz(false);
    if (uloz) PanelUloz();
    c.wynik = wynik;
  } else {
    c.wynik = brak;
  }
}

// The panel shown for a type (the panel's absence answered).
bool PanelDlaTypu(Polecenie& c, const char* typ) {
  // The PanelPokaz handler stands for the whole panel. Without it the answer is already written
  // here, and false tells the caller to leave c.wynik alone.
  if (!P().PanelPokaz) {
    c.wynik = NiedostepnePolecenie("Panel obiektów");
    return false;
  }
  // A null typ keeps the type the panel already has. D relies on this, and so does DO, which sets
  // its type beforehand.
  if (typ) PanelTyp(typ);
  PanelPokaz(true);
  PanelUloz();
  return true;
}

void Raport(const std::vector<std::string>& l, bool courier) { Wywolaj(P().Raport, l, courier); }

// A missing handler and a handler that returns false give the same answer, with the form's name in
// it, so the caller cannot tell the two apart by the returned value.
bool Formularz(Polecenie& c, const char* forma, int32_t strona, const char* wynik) {
  if (P().Formularz && P().Formularz(forma, strona)) {
    c.wynik = wynik;
    return true;
  }
  c.wynik = NiedostepnePolecenie(forma);
  return false;
}

// Any non-zero value counts as on and becomes 0, so after a switch the byte holds 0 or 1.
void PrzelaczBajt(uint8_t& b) { b = b ? 0 : 1; }
void PrzelaczPas(PasN p) { UstawPas(p, !Pas(p)); }

// Digit character as a number, -1 when no digit.
int32_t Cyfra(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Words of the main grade line and the terrain. Plain words start a pick mode or show the panel.
// Words with a bracket carry values: TEkranNParsery reads them into w, and when w.Ok is false its
// text w.Blad becomes the answer and nothing is changed.
void MainProfileWords(Polecenie& c) {
  const bool ok = wlNiw.Poprawna;
  const bool teren = wlTer.Poprawna;
  if (c.Cale("DW")) {
    Tryb(c, ok, trybDodajWierzcholekN, "Dodaj wierzchołek niwelety.", kBrakNiw, true, true);
  }
  if (c.Cale("UW")) Tryb(c, ok, trybUsunWierzcholekN, "Usuń wierzchołek niwelety.", kBrakNiw);
  if (c.Cale("UT")) Tryb(c, teren, trybUsunPunktTerenuN, "Usuń wierzchołek terenu.", kBrakTer);
  if (c.Cale("ZW")) Tryb(c, ok, trybZmienWierzcholekN, "Zmien wierzchołek niwelety.", kBrakNiw);
  if (c.Cale("ZN")) Tryb(c, ok, trybZmienPunktNPanel, "Zmien wierzchołek niwelety.", kBrakNiw);
  if (c.Cale("ZR")) {
    // The last argument is false, so the radius mode leaves the panel as it is, while the other
    // pick modes here hide it.
    Tryb(c, ok, trybZmienPromienN, "Zmien promień niwelety.", kBrakNiw, false);
  }
  if (c.Cale("DN")) {
    if (PanelDlaTypu(c, "Niweleta punkt")) c.wynik = "Dodaj wierzchołek niwelety.";
  }
  if (c.Cale("DT")) {
    if (PanelDlaTypu(c, "Teren punkt")) c.wynik = "Dodaj teren ... ";
  }
  if (c.Cale("ZTT")) Tryb(c, teren, trybZmienPunktTerenuPanel, "Zmień teren", kBrakTer);
  if (c.Przedrostek("DN(")) {
    // The typed text goes to the parser, not the upper-cased one, so the description reaches it
    // with its own letter case.
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajPktROpis(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      DodajPunktGNiw(w.Opis, w.x, w.y, w.r);
      c.wynik = "Dodaj niweleta główna pik.= " + F(w.x) + ";  rze.=" + F(w.y) + ";  R.=" +
                F(w.r) + "  " + w.Opis;
    }
  }
  if (c.Przedrostek("DT(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajPktROpis(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      DodajPunktGTer(w.x, w.y);
      c.wynik = "Dodaj teren pik.= " + F(w.x) + ";  rze.=" + F(w.y);
    }
  }
  if (c.Przedrostek("DS(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      // The sign is dropped before the grade is stored: for w.x = -2.5 the field gets 2.5, while
      // the answer below still shows -2.50%. The grade is stored before the mode that inserts
      // vertices with it is switched on.
      wlNiw.SpadekWstawiania = std::fabs(static_cast<float>(w.x));
      UstawTrybN(trybDodajWierzcholekSpadekN);
      PanelPokaz(false);
      c.wynik = "Dodaj niweleta spadek = " + F(w.x) + "%";
    }
  }
  if (c.Przedrostek("RZE(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      WynikRzednej r;
      RzednaNiweletyGlownej(r, w.x);
      c.wynik = r.Poprawna ? "_________ Pik = " + G(r.Pik) + ";   Niweleta  Rze = " + G(r.Rzedna)
                           : std::string("Niweleta Pik poza obszarem niwelety.");
      // The terrain is looked up separately and added to the same line, so one level can be given
      // while the other is reported as outside the profile.
      WynikRzednej t;
      RzednaTerenuNiwelety(t, w.x);
      c.wynik += t.Poprawna ? ";   Teren  Rze = " + G(t.Rzedna)
                            : std::string("Teren Pik poza obszarem niwelety.");
    }
  }
}

// Words that add, list, edit, delete and scale objects, mostly by way of EdycjaObiektN. The place
// of the bracket tells the add words apart: DL( is the plain form, DL3( carries a subtype digit,
// and a whole word such as DK opens the panel instead.
void ObjectWords(Polecenie& c) {
  const bool ok = wlNiw.Poprawna;
  if (c.Cale("D")) {
    if (!ok) c.wynik = kBrakNiw;
    else if (PanelDlaTypu(c, nullptr)) c.wynik = "Dodaj ... .";
  }
  if (c.Cale("Z")) Tryb(c, ok, trybZmienObiektN, "Zmień ... .", kBrakNiw);
  if (c.Cale("E")) Tryb(c, ok, trybUsunObiektN, "Usuń ... .", kBrakNiw);
  static const struct {
    const char* slowo;
    const char* typ;
    const char* wynik;
  } kPanel[] = {{"DK", "Kratka", "Dodaj kratkę."},
                {"DZ", "Zjazd", "Dodaj zjazd."},
                {"DI", "Inny", "Dodaj obiekt typ inny."}};
  for (const auto& r : kPanel) {
    if (!c.Cale(r.slowo)) continue;
    // The panel gets its type and layout before the checks below, so even a refused word changes
    // what the panel has selected.
    PanelTyp(r.typ);
    PanelUloz();
    if (!ok) {
      c.wynik = kBrakNiw;
    } else if (!P().PanelPokaz) {
      c.wynik = NiedostepnePolecenie("Panel obiektów");
    } else {
      PanelPokaz(true);
      c.wynik = r.wynik;
    }
  }
  // The letter is the object kind given to DodajObiektPik and need not match the word: DP( passes
  // R and DSK( passes S.
  static const struct {
    const char* slowo;
    char litera;
    const char* wynik;
  } kPik[] = {{"DK(", 'K', "Dodaj kratkę pik.= "},
              {"DL(", 'L', "Dodaj zjazd lewy pik.= "},
              {"DP(", 'R', "Dodaj zjazd prawy pik.= "},
              {"DI(", 'I', "Dodaj inne pik.= "},
              {"DSK(", 'S', "Dodaj skrzyżowanie lewy pik.= "}};
  for (const auto& r : kPik) {
    if (!c.Przedrostek(r.slowo)) continue;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajPktOpis(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
      // Goes on to the next row instead of leaving the function; the remaining rows have other
      // prefixes, so the error text stays.
      continue;
    }
    EdycjaObiektN.DodajObiektPik(r.litera, w.Opis, w.x, w.y);
    c.wynik = r.wynik + F(w.x) + ";  rze.=" + F(w.y) + "  " + w.Opis;
  }
  static const struct {
    const char* slowo;
    char litera;
    int32_t max;
    const char* wynik;
  } kNr[] = {{"DL", 'L', 7, "Dodaj zjazd lewy podtyp "},
             {"DP", 'R', 7, "Dodaj zjazd prawy podtyp "},
             {"DI", 'I', 8, "Dodaj Inny podtyp "}};
  for (const auto& r : kNr) {
    if (!c.Przedrostek(r.slowo) || c.Znak(4) != '(' || c.Dlugosc() < 4) continue;
    // DPP( is the word of SectionWords that adds a cross section. Without this test it would also
    // pass as DP with an unreadable digit, n would become 0, and an object would be added along
    // with the section.
    if (r.litera == 'R' && c.Znak(3) == 'P') continue;
    int32_t n = Cyfra(c.Znak(3));
    // A character that is no digit, or a digit above the row's limit, falls back to subtype 0:
    // DL9( gives 0, while DI8( keeps 8.
    if (n < 0 || n > r.max) n = 0;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajPktOpis(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
      continue;
    }
    EdycjaObiektN.DodajObiektPikNr(r.litera, n, w.x, w.y, w.Opis);
    c.wynik = r.wynik + txt::IntToStr(n) + " pik.= " + F(w.x) + ";  rze.=" + F(w.y) + "  " + w.Opis;
  }
  // The digit stands one place further than in the table above, because the word has three
  // letters: in DSK2( it is character 4 and the bracket is character 5. Subtypes above 2 become 0.
  if (c.Przedrostek("DSK") && c.Dlugosc() >= 5 && c.Znak(5) == '(') {
    int32_t n = Cyfra(c.Znak(4));
    if (n < 0 || n > 2) n = 0;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajPktOpis(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      EdycjaObiektN.DodajObiektPikNr('S', n, w.x, w.y, w.Opis);
      c.wynik = "Dodaj skrzyzowanie podtyp " + txt::IntToStr(n) + " pik.= " + F(w.x) +
                ";  rze.=" + F(w.y) + "  " + w.Opis;
    }
  }
  // The row number is also the index into sxyObiektN, so the words, their texts and the array must
  // keep the same order.
  static const char* const kSxy[] = {"SXK", "SYK", "SXZ", "SYZ", "SXS", "SYS"};
  static const char* const kSxyWynik[] = {
      "Wsp. rysowania sx dla kratek ",      "Wsp. rysowania sy dla kratek ",
      "Wsp. rysowania sx dla zjazdów ",     "Wsp. rysowania sy dla zjazdów ",
      "Wsp. rysowania sx dla skrzyzowan ", "Wsp. rysowania sy dla skrzyzowan "};
  for (size_t i = 0; i < 6; ++i) {
    if (!c.Przedrostek(kSxy[i]) || c.Znak(4) != '(') continue;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
      continue;
    }
    float v = static_cast<float>(w.x);
    // The factor is held between 0.1 and 5: a typed 0 becomes 0.1 and 12 becomes 5. The answer
    // shows the value that was kept, not the one typed.
    if (v < 0.1f) v = 0.1f;
    if (v > 5.0f) v = 5.0f;
    sxyObiektN[i] = v;
    c.wynik = kSxyWynik[i] + F(v);
  }
  if (c.Cale("OLISTA")) {
    const std::string t = EdycjaObiektN.ZbudujTabele("ALL");
    Raport(EdycjaObiektN.RaportTabeli(t, 0, NazwaProjektu, TytulOknaGlownego(),
                                      txt::DateToStr(txt::Date()),
                                      txt::TimeToStr(txt::Time())),
           true);
    c.wynik = "Pokaż listę obiektów wszystko.";
  }
  if (c.Przedrostek("OLISTA") && c.Dlugosc() > 6) {
    // The group name is whatever follows the six letters of OLISTA: OLISTAKR gives KR. Those
    // letters take one byte each in UTF-8 too, so position 7 is right in this form of the text as
    // well.
    const std::string grupa = txt::Copy(c.gora, 7, static_cast<int>(txt::Length(c.gora)));
    const std::string t = EdycjaObiektN.ZbudujTabele(grupa);
    Raport(EdycjaObiektN.RaportTabeli(t, 0, NazwaProjektu, TytulOknaGlownego(),
                                      txt::DateToStr(txt::Date()),
                                      txt::TimeToStr(txt::Time())),
           true);
    c.wynik = "Pokaż listę wskazanych obiektów.";
  }
  if (c.Cale("NROLISTA")) {
    Raport(EdycjaObiektN.ListaObiektow(), false);
    c.wynik = "Pokaż listę obiektów wszystko (BEZ SORTOWANIA).";
  }
  if (c.Przedrostek("NROUSUN")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    // The user counts objects from 1 and ObiektyN counts from 0. A number that cannot be read
    // becomes 0 and is refused like any other number out of range, so the index below stays valid.
    const int32_t n = w.Ok ? txt::ClampTruncToInt(w.x) : 0;
    if (n >= 1 && n <= IloscObiektowN()) {
      const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(n - 1)];
      // The question handler of the commands goes first and the general one of Porty is the
      // fallback. With neither set, or with the answer no, the object is kept.
      const auto& pyt = P().PytanieTakNie ? P().PytanieTakNie : Porty().PytanieTakNie;
      if (pyt && pyt(PytanieUsunObiekt(o))) EdycjaObiektN.UsunObiekt(n - 1);
      c.wynik = "Usun obiekt.";
    } else {
      c.wynik = kBrakObiektu;
    }
  }
  if (c.Przedrostek("NROEDYCJA")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    const int32_t n = w.Ok ? txt::ClampTruncToInt(w.x) : 0;
    if (n >= 1 && n <= IloscObiektowN()) {
      // The handler gets the index counted from 0 together with the kind of the object. False here
      // means only that there is no handler.
      if (Wywolaj(P().PokazObiekt, n - 1, ObiektyN[static_cast<size_t>(n - 1)].Rodzaj))
        c.wynik = "Edytuj obiekt.";
      else
        c.wynik = NiedostepnePolecenie("Panel obiektów");
    } else {
      c.wynik = kBrakObiektu;
    }
  }
  if (c.Cale("MO") || c.Cale("OBIEKTY")) Formularz(c, "TEdycjaObiekt", 0, "Menadżer obiektów.");
}

// Words for the user's lines and descriptions. The pick words pass true as their condition, so
// they work without a valid grade line; DO is the one word here that asks for it.
void LineWords(Polecenie& c) {
  const bool ok = wlNiw.Poprawna;
  if (c.Cale("L")) {
    if (PanelDlaTypu(c, "Linia")) c.wynik = "Dodaj linię.";
  }
  if (c.Przedrostek("L(")) {
    LiniaNSpr w;
    TEkranNParsery::CzytajLinie(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      // Thickness and colour are set here over whatever the parser left in the record. Without a
      // colour handler the line is black.
      w.Grubosc = 0.18f;
      w.Kolor = P().KolorLinii ? P().KolorLinii() : plat::clBlack;
      EdycjaObiektN.DodajLiniaRek(w);
      c.wynik = "Dodaj linię.";
    }
  }
  if (c.Cale("LKOL")) {
    c.wynik = Wywolaj(P().WybierzKolorLinii) ? "Ustaw kolor linii."
                                             : NiedostepnePolecenie("Kolor linii");
  }
  if (c.Cale("EL")) Tryb(c, true, trybZmienLinieN, "Edytuj linię.", "");
  if (c.Cale("UL")) Tryb(c, true, trybUsunLinieN, "Usuń linię.", "");
  if (c.Cale("EO")) Tryb(c, true, trybZmienOpisN, "Edytuj opis.", "");
  if (c.Cale("UO")) Tryb(c, true, trybUsunOpisN, "Usuń opis.", "");
  if (c.Cale("DO")) {
    // Set before the validity check, as with the panel words for objects. The call with nullptr
    // below then keeps this type.
    PanelTyp("Opis");
    PanelUloz();
    if (!ok) c.wynik = kBrakNiw;
    else if (PanelDlaTypu(c, nullptr)) c.wynik = "Dodaj Opis.";
  }
}

void BlockWords(Polecenie& c) {
  const bool ok = wlNiw.Poprawna;
  if (c.Cale("DBL")) {
    if (!ok) c.wynik = kBrakNiwBl;
    else if (PanelDlaTypu(c, "Blok")) c.wynik = "Dodaj blok ... ";
  }
  if (c.Cale("EBL") || c.Cale("ZBL")) Tryb(c, ok, trybZmienBlokN, "Zmień blok", kBrakNiwBl);
  if (c.Cale("UBL")) Tryb(c, ok, trybUsunBlokN, "Usuń blok", kBrakNiwBl);
  if (c.Cale("FORMBLOKI")) {
    if (!(P().Formularz && P().Formularz("TWstawBlokN", 0)))
      c.wynik = NiedostepnePolecenie("FORMBLOKI");
  }
}

// Words for the additional profiles: XYRO ones are addressed by N and a digit, XY ones by D and a
// digit. The number counts from 1 and is a single character, so the first nine profiles can be
// reached this way; the arrays are indexed with n - 1.
void AdditionalWords(Polecenie& c) {
  if (c.Przedrostek("DNN")) {
    c.wynik = P().DodajNiweleteXYRO ? P().DodajNiweleteXYRO() : NiedostepnePolecenie("DNN");
  }
  if (c.Przedrostek("EDN")) {
    // With no XYRO profile yet, one is added first and the count is read again. If it is still 0
    // after that, the text returned by the add handler stays as the answer and the editor is not
    // opened. EDX below does the same for XY profiles.
    if (IloscNiwXYRO() == 0 && P().DodajNiweleteXYRO) c.wynik = P().DodajNiweleteXYRO();
    if (IloscNiwXYRO() > 0) {
      c.wynik = P().EdytujNiweleteXYRO && P().EdytujNiweleteXYRO()
                    ? std::string("Edycja niwelet XYRO.")
                    : NiedostepnePolecenie("EDN");
    } else if (!P().DodajNiweleteXYRO) {
      c.wynik = NiedostepnePolecenie("EDN");
    }
  }
  if (c.Przedrostek("DXX")) {
    c.wynik = P().DodajNiweleteXY ? P().DodajNiweleteXY() : NiedostepnePolecenie("DXX");
  }
  if (c.Przedrostek("EDX")) {
    if (IloscNiwXY() == 0 && P().DodajNiweleteXY) c.wynik = P().DodajNiweleteXY();
    if (IloscNiwXY() > 0) {
      c.wynik = P().EdytujNiweleteXY && P().EdytujNiweleteXY() ? std::string("Edycja niwelet XY.")
                                                               : NiedostepnePolecenie("EDX");
    } else if (!P().DodajNiweleteXY) {
      c.wynik = NiedostepnePolecenie("EDX");
    }
  }
  // The bracket in place 4 tells DN2(, which adds to the second XYRO profile, from DN(, which adds
  // to the main grade line.
  if (c.Przedrostek("DN") && c.Dlugosc() >= 4 && c.Znak(4) == '(') {
    const int32_t n = Cyfra(c.Znak(3));
    // Checked before the values are parsed, so a wrong profile number is reported first. Cyfra
    // gives -1 for a character that is no digit, and that is refused here too.
    if (n < 1 || n > IloscNiwXYRO()) {
      c.wynik = kZlyXYRO;
    } else {
      PktOpisRRealSpr w;
      TEkranNParsery::CzytajPktROpis(c.tekst, w);
      if (!w.Ok) {
        c.wynik = w.Blad;
      } else {
        TWynikWpisu r;
        DodajPunktNiwXYRO(n - 1, w.Opis, r, w.x, w.y, w.r);
        c.wynik = "Dodaj niweletaXYRO " + NiweletyXYRO[static_cast<size_t>(n - 1)].Nazwa +
                  "   N" + txt::IntToStr(n) + " pik.= " + F(w.x) + ";  rze.=" + F(w.y) +
                  ";  R.=" + F(w.r) + "  " + w.Opis;
      }
    }
  }
  if (c.Przedrostek("DD") && c.Dlugosc() >= 4 && c.Znak(4) == '(') {
    const int32_t n = Cyfra(c.Znak(3));
    if (n < 1 || n > IloscNiwXY()) {
      c.wynik = kZlyXY;
    } else {
      PktOpisRRealSpr w;
      TEkranNParsery::CzytajPktPrzerwa(c.tekst, w);
      if (!w.Ok) {
        c.wynik = w.Blad;
      } else {
        TWynikWpisu r;
        DodajPunktNiwXY(n - 1, r, w.x, w.y);
        // A point that breaks the profile carries PrzerwaXY in place of a level, so the answer
        // shows a dash for it instead of the number.
        c.wynik = "Dodaj niweletaXY " + NiweletyXY[static_cast<size_t>(n - 1)].Nazwa + " D" +
                  txt::IntToStr(n) + " pik.= " + F(w.x) +
                  (w.y == PrzerwaXY ? std::string(";  rze.= -") : ";  rze.=" + F(w.y));
      }
    }
  }
  // The digit is part of the test because RND, the switch for the additional profiles as a whole,
  // starts with the same letters. After it only the upper limit is left to check.
  if (c.Przedrostek("RN") && c.Dlugosc() >= 3 && c.Znak(3) >= '1' && c.Znak(3) <= '9') {
    const int32_t n = Cyfra(c.Znak(3));
    if (n > IloscNiwXYRO()) {
      c.wynik = kZlyXYRO;
    } else {
      NiweletaXYRO& x = NiweletyXYRO[static_cast<size_t>(n - 1)];
      x.Rysowana = !x.Rysowana;
      c.wynik = "Włącz/Wyłącz rysuj niweletaXYRO " + x.Nazwa + "   N" + txt::IntToStr(n);
    }
  }
  // Takes exactly three characters, unlike RN above, which ignores text after the digit.
  if (c.Przedrostek("RD") && c.Dlugosc() == 3) {
    const int32_t n = Cyfra(c.Znak(3));
    if (n < 1 || n > IloscNiwXY()) {
      c.wynik = kZlyXY;
    } else {
      NiweletaXY& x = NiweletyXY[static_cast<size_t>(n - 1)];
      x.Rysowana = !x.Rysowana;
      c.wynik = "Włącz/Wyłącz rysuj niweletaXY " + x.Nazwa + "  D" + txt::IntToStr(n);
    }
  }
  // Side 0 is RLR( for the left ditch and side 1 is RPR( for the right one. The bracket in place 4
  // keeps the second apart from the plain RPR, which switches a drawing layer in SwitchWords.
  for (int32_t strona = 0; strona < 2; ++strona) {
    if (!c.Przedrostek(strona == 0 ? "RLR" : "RPR") || c.Znak(4) != '(') continue;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
      continue;
    }
    WynikRzednej r;
    RzednaNiweletyXYNr(strona, r, w.x);
    if (r.Poprawna)
      c.wynik = std::string(strona == 0 ? "Rzędna LEWY ROW  =  " : "Rzędna PRAWY ROW  =  ") +
                F(r.Rzedna);
    else
      c.wynik = "Pik.  " + F(r.Pik) +
                (strona == 0 ? " Brak definicji LEWEGO rowu" : " Brak definicji PRAWEGO rowu");
  }
  if (c.Cale("TBT")) {
    nrNXY = -1;
    Formularz(c, "TEdycjaNiweletXY", 0, "Tabela teren/niweletyXY.");
  }
  if (c.Cale("TBN")) {
    nrNN = -1;
    Formularz(c, "TEdycjaNiwXYROpis", 0, "Tabela niweleta/niweletyXYRO.");
  }
}

// Words for cross sections, terrain checks and earthworks. The sections are not kept here: their
// chainages are read through Porty(), and adding, deleting and calculating are left to handlers,
// each with an answer for the case that it is not set.
void SectionWords(Polecenie& c) {
  if (c.Przedrostek("DPP(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else if (!P().DodajPrzekroj) {
      c.wynik = NiedostepnePolecenie("DPP");
    } else {
      std::string t;
      // The text t is used only when the handler returns false; it is then the handler's own
      // reason for the refusal.
      c.wynik = P().DodajPrzekroj(w.x, t) ? "Dodaj przekroj pik. " + F(w.x) : t;
    }
  }
  if (c.Przedrostek("UPP(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else if (!P().UsunPrzekroj || !Porty().PikietazePrzekrojow) {
      c.wynik = NiedostepnePolecenie("UPP");
    } else {
      const std::vector<double> p = Porty().PikietazePrzekrojow();
      int32_t nr = -1;
      // A section matches when its chainage differs from the typed one by less than 0.009: 100.005
      // finds the section at 100.00. The loop does not stop at a match, so of two such sections
      // the later one in the list is taken.
      for (size_t i = 0; i < p.size(); ++i)
        if (std::fabs(p[i] - w.x) < 0.009) nr = static_cast<int32_t>(i);
      if (nr < 0) {
        c.wynik = "Przekroj pik. " + F(w.x) + " nie istnieje.";
      } else {
        // The handler gets a position in the list, not a chainage, so it must number the sections
        // in the same order as PikietazePrzekrojow. The answer uses the list read before the
        // deletion.
        P().UsunPrzekroj(nr);
        c.wynik = "Usuniecie przekroj pik. " + F(p[static_cast<size_t>(nr)]);
      }
    }
  }
  if (c.Cale("PPL")) {
    // Both the grade line and the terrain need two points, the least that gives a segment; below
    // that a message is shown instead of the form.
    if (wlNiw.Liczba < 2 || wlTer.Liczba < 2) {
      if (Porty().Komunikat)
        Porty().Komunikat("Dodawanie przekrojów wymaga min. 2 punktów niwelety i terenu.");
      c.wynik = "Pokaż formularz lista przekrojów poprzeczych.";
    } else {
      Formularz(c, "TfPrzekrojeLista", 0, "Pokaż formularz lista przekrojów poprzeczych.");
    }
  }
  if (c.Cale("SPRPP")) {
    // The comma expression runs the calculation and ignores its returned value. OBLPP below passes
    // false and does use that value: when the handler returns false, the form with the
    // calculations is opened.
    c.wynik = P().ObliczPrzekroje
                  ? (P().ObliczPrzekroje(true),
                     std::string("Sprawdź, oblicz przekroje oraz pokaż formularz tabele obliczen."))
                  : NiedostepnePolecenie("SPRPP");
  }
  if (c.Cale("OBLPP")) {
    if (!P().ObliczPrzekroje) {
      c.wynik = NiedostepnePolecenie("OBLPP");
    } else {
      if (!P().ObliczPrzekroje(false) && P().Formularz) P().Formularz("TfPObliczenia", 0);
      c.wynik = "Sprawdź i oblicz przekroje";
    }
  }
  if (c.Cale("SPRTER")) {
    c.wynik = Wywolaj(P().SprawdzRzedneTerenu) ? "Sprawdz rzedne terenu niwelety i przekroje."
                                               : NiedostepnePolecenie("SPRTER");
  }
  if (c.Cale("POPTER")) {
    PoprawTerenNiwelety();
    c.wynik = "Sprawdz rzedne terenu niwelety i przekroje.";
  }
  if (c.Przedrostek("LPP")) {
    if (!Wywolaj(P().ListaPrzekrojow)) c.wynik = NiedostepnePolecenie("LPP");
  }
  if (c.Przedrostek("TNN")) {
    c.wynik = P().TypyNasypuZDowozem ? P().TypyNasypuZDowozem() : NiedostepnePolecenie("TNN");
  }
  if (c.Przedrostek("NASD")) {
    c.wynik = P().PoleceniePP ? P().PoleceniePP("NASD") : NiedostepnePolecenie("NASD");
  }
  if (c.Przedrostek("NAW")) Formularz(c, "TfNaw", 0, "Dodawanie, edycja nawierzchnie.");
}

// Drawing switches. Each word flips its own value, so typing it again turns the layer back. The
// first table works on layers numbered by PasN, the second on single bytes of the shared option
// records, and APP on a flag of the grade line.
void SwitchWords(Polecenie& c) {
  static const struct {
    const char* slowo;
    int32_t pas;  // PasN, or -1 with a byte below
    const char* wynik;
  } kPasy[] = {
      {"RKR", pKrat, "Włącz/Wyłącz kratki."},
      {"RZJ", pZjaz, "Włącz/Wyłącz zjazdy."},
      {"RSK", pSkrz, "Włącz/Wyłącz skrzyzowania."},
      {"RMO", pMost, "Włącz/Wyłącz mosty."},
      {"RPR", pPrze, "Włącz/Wyłącz przepusty."},
      {"RIN", pInne, "Włącz/Wyłącz inne."},
      {"RND", pNiwD, "Włącz/Wyłącz niwelety dodatkowe"},
      {"RPO", pPoziomy, "Włącz/Wyłącz poziomy."},
      {"RPP", pSchemPP, "Włącz/Wyłącz schemat przekrojów poprzecznych."},
      {"RRP", pRzednePP, "Włącz/Wyłącz rzędne i odleglości Przekroje."},
      {"RTA", pTabWierzcholka, "Włącz/Wyłącz tabliczki wierzchołków niwelety."},
      {"RPL", pLukiPik, "Włącz/Wyłącz pik. łuków pionowych."},
      {"RKL", pLukiKoleczka, "Włącz/Wyłącz kółeczka"},
      {"RRR", pRoznicaNT, "Włącz/Wyłącz opisy różnic niweleta-teren."},
      {"RRA", pRamka, "Włącz/Wyłącz ramka."},
      {"RAR", pArkusz, "Włącz/Wyłącz arkusze na ekranie."},
      {"RLI", pLinie, "Włącz/Wyłącz linie użytkownika."},
      {"RBL", pBloki, "Włącz/Wyłącz bloki."},
      {"RBLGR", pZakresBlokow, "Włącz/Wyłącz bloki."},
      {"ROP", pOpisy, "Włącz/Wyłącz opisy użytkownika."},
  };
  for (const auto& r : kPasy) {
    if (!c.Cale(r.slowo)) continue;
    PrzelaczPas(static_cast<PasN>(r.pas));
    c.wynik = r.wynik;
  }
  // The table keeps the addresses of the option bytes, so a switch acts on the live settings and
  // not on a copy. RTRZ0 and RTRZO, with a zero or a letter at the end, point to the same byte.
  static const struct {
    const char* slowo;
    uint8_t* bajt;
    const char* wynik;
  } kBajty[] = {
      {"RST", &kGNiw.rTabSpadkiGTrasa, "Włącz/Wyłącz spadki poprzeczne trasa."},
      {"RWY", &wlMas.rMas, "Włącz/Wyłącz wykres przemieszczen mas."},
      {"RFW", &wlMas.rFrW, "Włącz/Wyłącz wykres frezowania i wyrównania."},
      {"RGR", &kGNiw.Przelacznik2,
       "Włącz/Wyłącz grubości kresek (wyłączona przyśpiesza przerysowanie)."},
      {"ZMPP", &kGNiw.PPZmienny, "Włącz/Wyłącz zmienny PP."},
      {"RTRZ0", &kGNiw.rOpisZalomowR0, "Włącz/Wyłącz opisywanie załomów R=0"},
      {"RTRZO", &kGNiw.rOpisZalomowR0, "Włącz/Wyłącz opisywanie załomów R=0"},
  };
  for (const auto& r : kBajty) {
    if (!c.Cale(r.slowo)) continue;
    PrzelaczBajt(*r.bajt);
    c.wynik = r.wynik;
  }
  if (c.Cale("APP")) {
    wlNiw.rObliczeniaPP = !wlNiw.rObliczeniaPP;
    c.wynik = "Włącz/Wyłącz podgląd robót ziemnych, frezowan i wyrównan.";
  }
}

void OptionWords(Polecenie& c) {
  if (c.Cale("OP")) Formularz(c, "TOpcjeN", -1, "Pokaż fomularz opcji niwelety.");
  // The third character picks the page and the rest of the word is ignored; O and R lead to the
  // same page. Another character opens no form.
  if (c.Przedrostek("OP") && c.Dlugosc() >= 3) {
    switch (c.Znak(3)) {
      case 'T': Formularz(c, "TOpcjeN", 0, "Pokaż fomularz opcji niwelety - TABELKA."); break;
      case 'E': Formularz(c, "TOpcjeN", 1, "Pokaż fomularz opcji niwelety - ELEMENTY."); break;
      case 'O':
      case 'R':
        Formularz(c, "TOpcjeN", 2, "Pokaż fomularz opcji niwelety - Opisy (ROZMIARY).");
        break;
      case 'K': Formularz(c, "TOpcjeN", 3, "Pokaż fomularz opcji niwelety - KOLORY."); break;
      default: break;
    }
  }
  // Two forms are accepted: a four-character word such as UST3, and a seven-character one whose
  // last character is the digit. The longer form passes true for the last two arguments of
  // OdczytajUstawienia, the short one false.
  const bool ust4 = c.Przedrostek("UST") && c.Dlugosc() == 4;
  const bool ust7 = c.Przedrostek("UST") && c.Dlugosc() == 7;
  if (ust4 || ust7) {
    const int32_t n = Funkcje.TekstNaCalkowitaMin(std::string(1, c.Znak(ust4 ? 4 : 7)), 0, 0);
    if (n < 1 || n > 5) {
      c.wynik = "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5.";
    } else {
      const std::string sciezka = P().PlikUstawien ? P().PlikUstawien(n) : std::string();
      // A path shorter than two characters counts as no file. A missing PlikUstawien handler gives
      // an empty path and so ends up in the same answer.
      if (txt::Length(sciezka) < 2) {
        c.wynik = "Ustawienie o numerze " + txt::IntToStr(n) + " nie ma przypisanego pliku.";
      } else if (!P().OdczytajUstawienia) {
        c.wynik = NiedostepnePolecenie("UST");
      } else {
        c.wynik = P().OdczytajUstawienia(sciezka, true, ust7, ust7);
      }
    }
  }
}

// Changes the centre and scale of the view in place. Nothing is drawn here; the redraw at the end
// of WykonajPolecenie shows the new view.
void ViewWords(Polecenie& c) {
  if (c.Dlugosc() >= 2 && c.Znak(1) == '/') {
    const std::string reszta = txt::Copy(c.tekst, 2, static_cast<int>(txt::Length(c.tekst)));
    double s = 0.0;
    if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(reszta), s)) {
      c.wynik = "/" + reszta + "  - nieprawidłowy pikiet";
    } else {
      // The chainage is rounded to float once, and this value serves the view centre, the level
      // lookup and the answer alike.
      const float pik = static_cast<float>(s);
      WidokN.SrodekWidokuXN = PikNaX(pik);
      WynikRzednej r;
      RzednaNiweletyGlownej(r, pik);
      // Without a level only the view's x moves: the scale stays usable.
      if (r.Poprawna) {
        const double y = RzednaNaY(r.Rzedna);
        WidokN.SrodekWidokuYN = y - 5.0;
        const int32_t h = P().WysokoscPodgladu ? P().WysokoscPodgladu() : 0;
        // Picks the scale at which twice the sheet height of the grade line fills the paint box: y
        // = 20 and a height of 405 pixels give 40000 / 400 = 100. The division is done in double,
        // and the test below discards the quotient when the height is 5 or less, as it is with no
        // height handler.
        const double skala = std::fabs(y * 2.0 * 1000.0) / (h - 5);
        if (h > 5 && skala > 0.0 && std::isfinite(skala))
          WidokN.SkalaWidokuN = OgraniczSkaleWidoku(skala, WidokN.SkalaWidokuN);
      }
      c.wynik = "Zoom pik " + txt::FormatFloat("##################0.00", pik);
    }
  }
  if (c.Cale("A")) {
    // A larger scale value puts more of the sheet on a pixel, so dividing by 0.8 makes the drawing
    // smaller: 100 becomes 125 here, while Q takes 100 to 80, both before OgraniczSkaleWidoku is
    // applied.
    WidokN.SkalaWidokuN = OgraniczSkaleWidoku(WidokN.SkalaWidokuN / 0.8, WidokN.SkalaWidokuN);
    c.wynik = "Pomniejsz";
  }
  if (c.Cale("Q")) {
    WidokN.SkalaWidokuN = OgraniczSkaleWidoku(WidokN.SkalaWidokuN * 0.8, WidokN.SkalaWidokuN);
    c.wynik = "Powieksz";
  }
  if (c.Cale("PR")) c.wynik = "Przeliczenie, przerysowanie rysunku.";
  if (c.Cale("ZA") || c.Cale("ZE")) {
    c.wynik = Wywolaj(P().ZoomWszystko) ? "Zoom wszystko." : NiedostepnePolecenie("ZA");
  }
  if (c.Cale("ZP")) ProjektZmieniony = 0;
  if (c.Cale("RESETSCREEN")) {
    c.wynik = Wywolaj(P().ResetEkranu) ? "Reset rozmiar ekran, bitmapa i podgląd."
                                       : NiedostepnePolecenie("RESETSCREEN");
  }
}

// Three head lines come first: a mark, the state of the variable reference level and the number of
// entries. Then each entry follows as chainage and level with a semicolon between them.
std::vector<std::string> ListaZmiennegoPP() {
  std::vector<std::string> l = {"###ListaZmiennyPP", PPZmienny() ? "True" : "flase",
                                txt::IntToStr(static_cast<int32_t>(ListaZmiennyPP.size()))};
  for (const auto& w : ListaZmiennyPP)
    l.push_back(txt::FormatFloat("#########0.00", w.Pik) + ";" +
                txt::FormatFloat("#########0.00", w.Rzedna));
  return l;
}

std::vector<std::string> InfoRys() {
  std::vector<std::string> l = {"InfoRys", ""};
  auto ekstrema = [&l](const char* nazwa, double x1, double x2, double y1, double y2) {
    l.push_back(nazwa);
    l.push_back("Xmin  = " + G(x1) + "  Xmax  = " + G(x2));
    l.push_back("Ymin  = " + G(y1) + "  Ymax  = " + G(y2));
  };
  ekstrema("Ekstrema GNiw", wlNiw.PikPoczatkowy, wlNiw.PikKoncowy, wlNiw.RzednaMin,
           wlNiw.RzednaMax);
  ekstrema("Ekstrema GTer", wlTer.PikPoczatkowy, wlTer.PikKoncowy, wlTer.RzednaMin,
           wlTer.RzednaMax);
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < ObiektyN.size(); ++i) {
    const auto& o = ObiektyN[i];
    // The first object sets all four limits. Without this the starting zeros would count as an
    // object at 0, and a list with chainages from 500 to 900 would be reported as starting at 0.
    if (i == 0) {
      x1 = x2 = o.Pik;
      y1 = y2 = o.Rze;
    }
    x1 = std::min<double>(x1, o.Pik);
    x2 = std::max<double>(x2, o.Pik);
    y1 = std::min<double>(y1, o.Rze);
    y2 = std::max<double>(y2, o.Rze);
  }
  ekstrema("Ekstrema ObN", x1, x2, y1, y2);
  return l;
}

void UndoListingWords(Polecenie& c) {
  if (c.Cale("U") || c.Cale("C")) {
    NUndoRedo.Cofnij();
    c.wynik = "Cofnij/Undo.";
  }
  if (c.Cale("P") || c.Cale("R")) {
    NUndoRedo.Przywroc();
    c.wynik = "Przywróć/Redo.";
  }
  if (c.Cale("BL") || c.Cale("BLEDY")) {
    // The window's own message list goes first. Without that handler the texts are collected from
    // KomunikatyNiwelety and shown as a report, or as a short note when the report comes out
    // empty.
    if (!Wywolaj(P().PokazKomunikaty)) {
      std::vector<std::string> teksty;
      for (const auto& k : KomunikatyNiwelety) teksty.push_back(k.Tekst);
      const std::vector<std::string> l = RaportKomunikatowNiwelety(teksty);
      if (l.empty()) Porty().Komunikat("Brak komunikatów (błędów).");
      else Raport(l, true);
    }
    c.wynik = "Pokaż listę komunikatów (błędów) niwelety.";
  }
  if (c.Cale("LZMPP")) {
    Raport(ListaZmiennegoPP(), false);
    c.wynik = "Lista zmiennyPP.";
  }
  if (c.Cale("LSZ")) {
    if (P().ListaSzablonow) {
      std::vector<std::string> l = P().ListaSzablonow();
      l.insert(l.begin(), "###ListaSzablon");
      Raport(l, false);
      c.wynik = "Lista opisów szablon.";
    } else {
      c.wynik = NiedostepnePolecenie("LSZ");
    }
  }
  if (c.Cale("INFORYS")) {
    Raport(InfoRys(), false);
    c.wynik = "Info rysunkowe.";
  }
  if (c.Cale("INFOSYS")) {
    std::vector<std::string> l = {"InfoSYS", ""};
    if (P().InfoSys)
      for (const auto& s : P().InfoSys()) l.push_back(s);
    Raport(l, false);
    c.wynik = "Info system.";
  }
  if (c.Cale("?") || c.Cale("LISTA") || c.Cale("POMOC")) {
    Raport(PomocPolecenN(), true);
    c.wynik = "Pomoc, lista polecen.";
  }
  if (c.Przedrostek("PRZY")) {
    if (!Wywolaj(P().Przyklady)) c.wynik = NiedostepnePolecenie("PRZY");
  }
}

// Ties each shift word to the TEkranN method that raises one kind of data by the typed amount; the
// method writes the answer itself, straight into c.wynik. The words have four letters, so the
// bracket is expected in place 5. Repikietaz and OdwrocPikietaz are called here as well, with the
// chainage rounded to float.
void ShiftWords(Polecenie& c) {
  static const struct {
    const char* slowo;
    void (TEkranN::*metoda)(double, std::string&);
  } kPrzesuniecia[] = {{"ZNDH", &TEkranN::PrzesunRzedneNiwelety},
                       {"ZTDH", &TEkranN::PrzesunRzedneTerenu},
                       {"ZODH", &TEkranN::PrzesunRzedneObiektow},
                       {"ZYDH", &TEkranN::PrzesunRzedneNiwelXYRO},
                       {"ZRDH", &TEkranN::PrzesunRzedneNiwelXY}};
  for (const auto& r : kPrzesuniecia) {
    if (!c.Przedrostek(r.slowo) || c.Znak(5) != '(') continue;
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
      continue;
    }
    (EkranN.*r.metoda)(w.x, c.wynik);
  }
  if (c.Przedrostek("REP(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      Repikietaz(static_cast<float>(w.x));
      c.wynik = "Repikiet dPik = " + F(w.x);
    }
  }
  if (c.Przedrostek("ODW(")) {
    PktOpisRRealSpr w;
    TEkranNParsery::CzytajLiczbe(c.tekst, w);
    if (!w.Ok) {
      c.wynik = w.Blad;
    } else {
      OdwrocPikietaz(static_cast<float>(w.x));
      c.wynik = "Obwróć Pik = " + F(w.x);
    }
  }
  if (c.Cale("ODW")) {
    // about the main profile's end, so that a second ODW gives every chainage back (the route
    // may then start a few millimetres from 0, where its end differs from the profile's)
    const double koniec = wlNiw.PikKoncowy;
    OdwrocPikietaz(static_cast<float>(koniec));
    c.wynik = "Obwróć Pik = " + F(koniec);
  }
}

// The last table: page switches and block listings, after the history line and the redraw.
// Returns the action to run then.
std::function<void()> LastTable(Polecenie& c) {
  if (c.Cale("PP")) {
    c.wynik = "Przekroje ...";
    return [] {
      if (!Wywolaj(P().Strona, 3) && P().Komunikat) P().Komunikat(NiedostepnePolecenie("PP"));
    };
  }
  if (c.Cale("TT")) {
    c.wynik = "Trasa ...";
    return [] {
      if (!Wywolaj(P().Strona, 0) && P().Komunikat) P().Komunikat(NiedostepnePolecenie("TT"));
    };
  }
  if (c.Cale("BLOKI") || c.Cale("DEFBLOKI")) {
    const bool def = c.Cale("DEFBLOKI");
    if (!(def ? P().DefinicjeBlokow : P().ListaBlokow)) {
      c.wynik = NiedostepnePolecenie(def ? "DEFBLOKI" : "BLOKI");
      return {};
    }
    c.wynik = def ? "Definicja bloków niweleta." : "Lista bloków niweleta.";
    // def is captured by value because the action runs after this function has returned, when the
    // local variable no longer exists.
    return [def] {
      std::vector<std::string> l = {"", def ? "DEFINICJA BLOKI  Niweleta." : "BLOKI  Niweleta.",
                                    ""};
      for (const auto& s : def ? P().DefinicjeBlokow() : P().ListaBlokow()) l.push_back(s);
      Raport(l, true);
    };
  }
  if (c.Cale("BLOKI2")) {
    if (!P().ListaBlokowZakres) c.wynik = NiedostepnePolecenie("BLOKI2");
    // The action is returned even when the handler is missing; Wywolaj then does nothing, and the
    // answer set above tells the user.
    return [] { Wywolaj(P().ListaBlokowZakres); };
  }
  if (c.Cale("LISTABLOKI")) {
    if (!P().ListaBlokowN) c.wynik = NiedostepnePolecenie("LISTABLOKI");
    return [] { Wywolaj(P().ListaBlokowN); };
  }
  if (c.Cale("WSTAWBLOKN")) {
    if (!P().Formularz) c.wynik = NiedostepnePolecenie("WSTAWBLOKN");
    return [] {
      if (P().Formularz && !P().Formularz("TWstawBlokN", 0) && P().Komunikat)
        P().Komunikat(NiedostepnePolecenie("WSTAWBLOKN"));
    };
  }
  // An empty function tells WykonajPolecenie that there is nothing to run after the redraw.
  return {};
}

// Level texts raised by dh ("#############0.00##").
std::string PodniesTekst(const std::string& rze, double dh, size_t max) {
  // Writes at least two and at most four decimals: 100.5 raised by 1.25 becomes 101.75. The text
  // is then cut to max characters, the length its row allows.
  return txt::Cut(txt::FormatFloat("#############0.00##", dh + TekstNaLiczbeNiw(rze)), max);
}

// Common end of the five shift methods, called once after the data have been changed and only when
// dh is not 0. It reports the cross sections as out of date with the reason in uwaga, shows notka
// to the user, and marks both the grade line and the project as changed.
void PoPrzesunieciu(const std::string& uwaga, const std::string& notka) {
  KasujCofke();
  Porty().PrzekrojeNieaktualne(uwaga);
  Wywolaj(P().Komunikat, notka);
  wlNiw.Zmieniona = true;
  Porty().ProjektZmieniony();
}

std::string Dh(double dh) { return txt::FormatFloat("###0.00", dh) + "."; }

}  // namespace

// Works on the text rows of the grade line, not on its computed elements; the computed profile is
// only marked as changed. A dh of 0 leaves everything alone, including the undo data, but still
// gives the answer.
void TEkranN::PrzesunRzedneNiwelety(double dh, std::string& wynik) {
  if (dh != 0.0) {
    for (auto& w : WierszeNiwelety) w.Rze = PodniesTekst(w.Rze, dh, 100);
    PoPrzesunieciu("Zmieniono definicję Niwelety!",
                   "Zmieniono dane niwelety (reset PRZYWRÓĆ/COFNIJ).");
  }
  wynik = "Zmieniono rzędne niwelety o dh=" + Dh(dh);
}

// Terrain rows take shorter texts, 12 characters against 100 for the grade line. The terrain also
// has a change flag of its own, set here in addition to the one that PoPrzesunieciu sets for the
// grade line.
void TEkranN::PrzesunRzedneTerenu(double dh, std::string& wynik) {
  if (dh != 0.0) {
    for (auto& w : WierszeTerenu) w.Rze = PodniesTekst(w.Rze, dh, 12);
    wlTer.Zmieniona = true;
    PoPrzesunieciu("Zmieniono definicję Terenu!", "Zmieniono dane terenu (reset PRZYWRÓĆ/COFNIJ).");
  }
  wynik = "Zmieniono rzędne terenu niwelety o dh=" + Dh(dh);
}

void TEkranN::PrzesunRzedneObiektow(double dh, std::string& wynik) {
  if (dh != 0.0) {
    for (auto& o : ObiektyN) {
      // The sum is made in double and rounded back to float. Both levels of the object move by the
      // same dh, so the difference between them is kept apart from rounding.
      o.Rze = static_cast<float>(o.Rze + dh);
      o.Rze2 = static_cast<float>(o.Rze2 + dh);
    }
    PoPrzesunieciu("Zmieniono obiekty  dh=" + Funkcje.LiczbaNaTekst(dh) + " !",
                   "Zmieniono dane obiektów (reset PRZYWRÓĆ/COFNIJ).");
  }
  wynik = "Zmieniono rzędne obiektów o dh=" + Dh(dh);
}

void TEkranN::PrzesunRzedneNiwelXYRO(double dh, std::string& wynik) {
  if (dh != 0.0) {
    for (auto& n : NiweletyXYRO) {
      // Liczba is held to 0..MaxPunktowNiwDod, so a negative or too large count cannot take the
      // loop beyond the limit for additional profiles.
      for (int32_t k = 0; k < std::clamp(n.Liczba, 0, MaxPunktowNiwDod); ++k)
        n.Wierzcholki[static_cast<size_t>(k)].Rze += dh;
      // Here the numbers of the vertices are changed directly, so each profile is marked for
      // recalculation, even one without points.
      n.DoPrzeliczenia = true;
    }
    PoPrzesunieciu("Zmieniono niwelety XYRO  dh=" + Funkcje.LiczbaNaTekst(dh) + " !",
                   "Zmieniono dane niwelet XYRO (reset PRZYWRÓĆ/COFNIJ).");
  }
  wynik = "Zmieniono rzędne niwelet XYRO o dh=" + Dh(dh);
}

void TEkranN::PrzesunRzedneNiwelXY(double dh, std::string& wynik) {
  if (dh != 0.0) {
    for (auto& n : NiweletyXY) {
      for (int32_t k = 0; k < std::clamp(n.Liczba, 0, MaxPunktowNiwDod); ++k) {
        auto& p = n.Punkty[static_cast<size_t>(k)];
        // A point at or below GranicaPrzerwyXY marks a break in the profile and not a real level.
        // Raising it too would change the marker, so it is left as it is.
        if (p.Rze > GranicaPrzerwyXY) p.Rze += dh;
      }
    }
    PoPrzesunieciu("Zmieniono niwelety XY (rowy)  dh=" + Funkcje.LiczbaNaTekst(dh) + " !",
                   "Zmieniono dane niwelet XY (rowy) (reset PRZYWRÓĆ/COFNIJ).");
  }
  wynik = "Zmieniono rzędne niwelet XY (rowy) o dh=" + Dh(dh);
}

// Prepares the forms of the text, passes one Polecenie through all the groups and hands over the
// answer once, when they have finished. The groups share nothing but this object and the program's
// global state, so a new word must be checked against the tests of the other groups.
void TEkranN::WykonajPolecenie(const std::string& tekst) {
  Polecenie c;
  c.tekst = tekst;
  c.gora = txt::UpperCase(tekst);
  c.z = txt::Utf8ToCp1250(c.gora);
  // Comes before the groups because one of them may set the new mode; called after them, it would
  // undo their choice.
  ZmienneProg.KasujTrybyN();
  Wywolaj(P().PanelWstaw);
  MainProfileWords(c);
  ObjectWords(c);
  LineWords(c);
  BlockWords(c);
  AdditionalWords(c);
  SectionWords(c);
  SwitchWords(c);
  OptionWords(c);
  ViewWords(c);
  UndoListingWords(c);
  ShiftWords(c);
  std::function<void()> potem = LastTable(c);
  // Set after each command, also for an unknown word or one that only moves the view.
  wlNiw.Zmieniona = true;
  Wywolaj(P().WynikPolecenia, c.wynik);
  Wywolaj(P().Przerysuj);
  // Runs last, so a report or a page change comes after the answer has been passed on and the
  // redraw requested. For words outside LastTable it is empty and is skipped.
  if (potem) potem();
}

}  // namespace tarvo2
