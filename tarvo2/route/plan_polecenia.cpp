// The plan's command line: layer switches, the route dialogs, computations and reports, zoom, the
// mouse modes, scans, settings files, cross-sections, the help list and the two cross-fall tables.
#include <cmath>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/trasa_szer.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_ekran.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/spadki_edycja.h"

namespace tarvo2 {

namespace {

// The help list of the plan's command line, line by line.
const char* const kPomoc[] = {
    "",
    "Lista polecen programu ver.  2.2.0.0",
    "",
    "UWAGA! Symbolem dzisiętnym jest \" . - kropka\", \" , - przecinek\" służy odzieleniu wartości.",
    "       Wielkość liter nie ma znaczenia.",
    "",
    "\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.",
    "",
    "\"shift\"        -   pokazuje parametry trasy w miejscu najbliższym kursorowi.",
    "",
    "POLECENIA WYŚWIETANIE",
    "",
    "/pik.00     - przejście do pik.00 (tu wyjątek można używać przecinka jako separatora).",
    "za lub ze    - zoom wszystko.",
    "a            - zoom pomniejsz.",
    "q            - zoom powiększ.",
    "",
    "POLECENIA EDYCJA",
    "odl          - zmierz odległość.",
    "wpik         - pokaż parametry trasy dla pik. (szer. rzędna spadki itp) (polecenie działa z Shift em.)",
    "wzal         - pokaż parametry załomu (rampy, spadki itp)",
    "dsp          - dodaj spadek",
    "zsp          - zmień spadek",
    "usp          - umień spadek",
    "drp          - dodaj rampa przejściowa",
    "zrp          - zmień rampa",
    "urp          - umień rampa",
    "",
    "LISTA PRZEKROJÓW",
    "",
    "dpp(pik.00)    – dodaje przekrój poprzeczny.",
    "upp(pik.00)    – usuwa przekrój poprzeczny.",
    "lpp            – lista przekrojów.",
    "",
    "OPCJE RYSUNKOWE",
    "",
    "rKr      - włącz/wyłącz wyświetlanie krawezników.",
    "rSp      -                           spadki.",
    "rRP      -                           pikiety ramp.",
    "rSK      -                           skarpy.",
    "rWL      -                           współrzędne luki.",
    "rWZ      -                           współrzędne załom.",
    "rPP      -                           schemat przekrojów poprzecznych.",
    "rRN      -                           rzedna niwelety.",
    "",
    "rNKR     -                           kratki z niwelety.",
    "rNKRO    -                           opis kratki z niwelety.",
    "rNZJ     -                           zjazdy z niwelety.",
    "rNZJO    -                           opis zjazdy z niwelety.",
    "",
    "rNMT      -                          model NMT.",
    "",
    "ustX     - wczytanie opcji wyświetlania trasy z pliku nr X z listy ustawien programu.",
    "ustALLX  - wczytanie opcji wyświetlania niwelety, przekrojów i trasy z pliku nr X.",
    "",
    "",
    "BITMAPY (SKANY)",
    "",
    "lb(X)  - wczytaj bitmapę o nr X.",
    "rBM    - włącz/wyłącz rysowanie bitmapy.",
    "rBW    -                        punkt wstawienia.",
    "rBR    -                        ramki skany.",
    "",
    "PLAN WARSTWICOWY",
    "",
    "gTW    - generuje trójkąty warstwice (ręczne wymuszenie obliczenia).",
    "zaleca się używania ręczego wymuszania obliczeń.",
    "rWAR   - rysuje warstwice.",
    "rTRO   - rysuje trójkąty.",
    "pTRO   - pokaż trójkąt po kursorem.",
    "",
    "INNE",
    "",
    "op       - wyświetlenie okienka opcji.",
    "tb       -              okienka tabeli współrzednych.",
    "pa       -              okienka parametrów.",
    "kra      -              okienka parametrów - krawęzniki.",
    "spa      -              okienka parametrów - spadki.",
    "ram      -              okienka parametrów - ramp",
    "sprPP    - sprawdzenie poprawności przekrojów, obliczenie i wyświetlenie raportu",
    "oblPP    - obliczenie przekrojów, wyświetlenie raportu tylko w przypadku wystąpienia błędów.",
    "oblTT    - obliczenie trasy (i wszystkich elementów).",
    "oblSK    -            skarp i włączenie wyświetlania.",
    "oblRA    -            ramp i włączenie wyświetlania.",
    "bl lub bledy - lista komunikatów ewe. błędów w projekcie",
    "",
    "TABELE, OPISY",
    "",
    "telem       - elementy trasy.",
    "teles       - elementy trasy wersja skrócona .",
    "telemw      - elementy trasy (współrzędne).",
    "telesw      - elementy trasy wersja skrócona(współrzędne).",
    "tspad       - lista spadków i rampy na odcinkach prostych.",
    "tramp       - rampy na łukach.",
    "tspsz       - spadki szerokości (poszerzenia) .",
    "",
    "PP       -> moduł Przekroje Poprzeczne.",
    "NN       -> moduł Niweleta.",
};
// Counts the blank lines too, so adding or removing a help line means changing this number.
static_assert(sizeof(kPomoc) / sizeof(kPomoc[0]) == 98);

const char* const kMaskaTabeli = "##########0.00";

// The number in the brackets of "LB(", "DPP(", "UPP(" (blanks removed, either separator).
void CzytajLiczbe(const std::string& linia, double& liczba, bool& ok, std::string& blad) {
  // An installed hook replaces the parsing below completely, including its error text.
  if (PolaczeniaEkranuT.CzytajLiczbe) {
    PolaczeniaEkranuT.CzytajLiczbe(linia, liczba, ok, blad);
    return;
  }
  // A line without an opening bracket yields 0 with ok left true. The callers test for the bracket
  // in the prefix first, so they do not depend on this.
  liczba = 0.0;
  ok = true;
  const std::string s = Funkcje.UsunSpacje(linia);
  const size_t o = s.find('(');
  if (o == std::string::npos) return;
  const size_t z = s.find(')', o + 1);
  // A missing closing bracket gives an empty field, which is refused just like "DPP()".
  // "DPP(12,5)" and "DPP(12.5)" both give 12.5.
  const std::string pole = z == std::string::npos ? "" : s.substr(o + 1, z - o - 1);
  if (pole.empty() || !txt::TryStrToFloat(txt::NormalizeSeparators(pole), liczba)) {
    ok = false;
    blad = "Nieprawidłowy zapis";
  }
}

// Inserts the text at the 1-based character position of the line (past its end: appended).
void Wstaw(std::string& linia, int32_t pozycja, const std::string& tekst) {
  linia = txt::Insert(tekst, linia, pozycja);
}

std::string BezKoncowychSpacji(const std::string& s) {
  // Counts back over blanks only; a string of nothing but blanks becomes empty.
  size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

}  // namespace

// The tests form no else chain: each one runs in turn, and a later match overwrites the wynik of
// an earlier one. A new command word must therefore not collide with the three- and four-letter
// prefixes tested here. Work that changes the picture has to stand before PrzerysujPlan, while
// reports and page changes come after it.
void TEkranT::WykonajPolecenie(const std::string& wejscie) const {
  std::string linia = wejscie;
  std::string wynik = "Nieznane polecenie";
  // The prefixes are taken from the line as typed and stay fixed, even when the slash is cut off
  // linia further down.
  const std::string g3 = txt::UpperCase(txt::Copy(linia, 1, 3));
  const std::string g4 = txt::UpperCase(txt::Copy(linia, 1, 4));
  // Evaluated anew at each test, so once the slash branch has shortened linia, the later
  // comparisons see the shortened text.
  auto L = [&] { return txt::UpperCase(linia); };
  // Flips the switch through a reference into the settings. The same text is written for both
  // directions, so the line does not tell the new state.
  auto przelacz = [&](const char* slowo, bool& pole, const char* tekst) {
    if (L() == slowo) {
      pole = !pole;
      wynik = tekst;
    }
  };
  KoloryTrasa& k = kTrasa;
  const TPolaczeniaEkranuT& h = PolaczeniaEkranuT;

  // layer switches
  przelacz("RKR", k.rKraw, "Włącz/Wyłącz krawężniki.");
  przelacz("RSP", k.rSpRampy, "Włącz/Wyłącz rampy.");
  przelacz("RGR", k.rGrRobot, "Włącz/Wyłącz granica robót.");
  przelacz("RWL", k.rWspLuki, "Włącz/Wyłącz opisy łuki.");
  przelacz("RPP", k.rSchemPP, "Włącz/Wyłącz schemat przekroje.");
  przelacz("RWZ", k.rWspZalom, "Włącz/Wyłącz opisy załomy.");
  przelacz("RRP", k.rPikRampy, "Włącz/Wyłącz pik. rampy.");
  przelacz("RRN", k.rRzeNiw, "Włącz/Wyłącz rzędne niwelety.");
  przelacz("RSK", k.rSkarpy, "Włącz/Wyłącz skarpy.");
  przelacz("RNMT", k.rNMT, "Włącz/Wyłącz NMT.");

  // dialogs and computations
  if (L() == "SKAPY") {
    if (h.Skarpy) h.Skarpy();
    wynik = "Skarpy ...";
  }
  if (L() == "OP") {
    if (h.PokazOpcje) h.PokazOpcje();
    wynik = "Opcje ...";
  }
  if (L() == "TB") {
    if (h.TabelaTrasy) h.TabelaTrasy();
    wynik = "Tabela współrzędne ...";
  }
  if (L() == "PA") {
    if (h.Parametry) h.Parametry(-1);
    wynik = "Parametry trasy ... ";
  }
  // Only the first three letters count, so longer spellings work as well; both words open the same
  // page.
  if (g3 == "RAM" || g3 == "SPA") {
    if (h.Parametry) h.Parametry(2);
    wynik = "Rampy ... ";
  }
  if (g3 == "KRA") {
    if (h.Parametry) h.Parametry(1);
    wynik = "Krawężniki ... ";
  }
  // SPRPP and OBLPP run the same hook and differ only in the raport flag.
  if (L() == "SPRPP") {
    if (h.ObliczPrzekroje) h.ObliczPrzekroje(true);
    wynik = "Sprawdz i oblicz przekroje ... pokaż tabelę. ";
  }
  if (L() == "OBLPP") {
    if (h.ObliczPrzekroje) h.ObliczPrzekroje(false);
    wynik = "Sprawdz i oblicz przekroje ...";
  }
  if (L() == "OBLTT") {
    OblTrasa.ObliczTrase();
    wynik = "Sprawdz i oblicz trasa ...";
  }
  // The plan's own hook comes first and the one of the route calculation is the fallback. The
  // slope layer is switched on even if neither is installed.
  if (L() == "OBLSK") {
    if (h.PrzeliczKreskiSkarp)
      h.PrzeliczKreskiSkarp();
    else if (PolaczeniaTrasy.PrzeliczKreskiSkarp)
      PolaczeniaTrasy.PrzeliczKreskiSkarp();
    k.rSkarpy = true;
    wynik = "Oblicz skary.";
  }
  // Both ramp layers are switched on after the calculation, so the repaint below shows the new
  // ramps even if they were hidden.
  if (L() == "OBLRA") {
    OblRAM.ObliczRampy();
    k.rSpRampy = true;
    k.rPikRampy = true;
    wynik = "Sprawdz i oblicz rampy.";
  }

  // view
  if (linia.size() > 1 && linia[0] == '/') {
    // The slash goes first so that the rest can be read as a number; the error text puts it back.
    linia.erase(0, 1);
    double v = 0.0;
    if (txt::TryStrToFloat(Funkcje.PoprawSeparator(linia), v)) {
      // Narrowed to float for PunktTrasyNaPik, and the message shows this narrowed value.
      // "/1250.5" moves the view centre to chainage 1250.50.
      const float pik = static_cast<float>(v);
      TPunktXY p;
      OblTrasa.PunktTrasyNaPik(pik, p);
      // Only the centre moves; the scale stays, and the repaint follows further down.
      SrodekEkranuXT = p.x;
      SrodekEkranuYT = p.y;
      wynik = "Zoom pik " + txt::FormatFloat("##################0.00", pik);
    } else {
      wynik = "/" + linia + "  - nieprawidłowy pikiet";
    }
  }
  if (L() == "A") {
    // Dividing by 0.8 is the exact inverse of the Q step: a scale of 10 becomes 12.5, and Q brings
    // it back to 10.
    SkalaEkranuT = SkalaEkranuT / 0.8;
    wynik = "Powieksz";
  }
  if (L() == "Q") {
    SkalaEkranuT = SkalaEkranuT * 0.8;
    wynik = "Pomniejsz";
  }
  if (L() == "ZA" || L() == "ZE") {
    // The fallback rebuilds the full window size from the stored halves.
    if (h.ZoomWszystko)
      h.ZoomWszystko();
    else
      ZoomWszystkoT(static_cast<int32_t>(2 * PolowaSzerokosciEkranu),
                    static_cast<int32_t>(2 * PolowaWysokosciEkranu));
    wynik = "Zoom wszystko.";
  }

  // further commands
  if (L() == "WTRO" || L() == "PTRO") {
    // A toggle: giving the command again ends the mode. Other mouse modes are left as they are.
    TrybyT.TrybTrojkaty = !TrybyT.TrybTrojkaty;
    wynik = "Pokaż trojkąty nawierzchni.";
  }
  if (L() == "GTW") {
    if (h.GenerujTrojkatyIWarstwice) h.GenerujTrojkatyIWarstwice();
    wynik = "Generuje trojkąty i warstwice nawierzchni.";
  }
  // The result line is the writer's own text and stays empty when no writer is installed.
  if (L() == "ZTDXF") wynik = h.ZapiszTrojkatyDXF ? h.ZapiszTrojkatyDXF() : "";
  przelacz("RWAR", wlWAR.rWAR, "Włącz/Wyłącz warstwice.");
  przelacz("RTRO", wlWAR.rTroWAR, "Włącz/Wyłącz trójkąty.");
  if (L() == "ODL") {
    // Puts the measurement at its first stage without resetting the other modes, unlike the
    // commands started through tryb.
    TrybyT.TrybOdleglosc1 = 1;
    wynik = "Zmierz odległość.";
  }
  przelacz("RBR", wlSkan.rRamki, "Włącz/wyłącz rysowanie skany ramki");
  przelacz("RBM", wlSkan.Pokaz, "Włącz/wyłącz rysowanie bitmap.");
  przelacz("RBW", wlSkan.rPktWstaw, "Włącz/wyłącz rysowanie punktu wstawienia.");
  przelacz("RNKR", wlTGNiw.rKrat, "Włącz/Wyłącz kratki z niwelety.");
  przelacz("RNKRO", wlTGNiw.rKratOpis, "Włącz/Wyłącz opis kratki z niwelety.");
  przelacz("RNZJ", wlTGNiw.rZjaz, "Włącz/Wyłącz zjazdy z niwelety.");
  przelacz("RNZJO", wlTGNiw.rZjazOpis, "Włącz/Wyłącz opis zjazdy z niwelety.");
  if (g3 == "LB(") {
    double v = 0.0;
    bool ok = true;
    std::string blad;
    CzytajLiczbe(linia, v, ok, blad);
    if (!ok) {
      wynik = blad;
    } else {
      // The typed number counts from 1 and loses its fraction, while the hook wants an index from
      // 0. With five scans, LB(3) and LB(3.7) both select index 2, and LB(0) and LB(6) are
      // refused.
      const int64_t n = static_cast<int64_t>(std::trunc(v));
      if (n < 1 || n > static_cast<int64_t>(Skany.size())) {
        wynik = "Brak bitmapy o nr " + std::to_string(n);
      } else {
        if (h.WybierzSkan) h.WybierzSkan(static_cast<int32_t>(n - 1));
        wynik = "Ładuj bitmape (skan) nr " + std::to_string(n);
      }
    }
  }
  const size_t znaki = txt::Length(linia);
  // The length in characters tells the two forms apart: UST3 has 4 and USTALL3 has 7. The letters
  // between the prefix and the digit are not compared.
  if (g3 == "UST" && (znaki == 4 || znaki == 7)) {
    const bool wszystko = znaki == 7;
    const std::string c = txt::CharAt(linia, static_cast<int>(znaki));
    // A last character that is not a single-byte digit becomes 0, which the range test below turns
    // down.
    const int32_t nr = (c.size() == 1 && c[0] >= '0' && c[0] <= '9') ? c[0] - '0' : 0;
    // The range is tested before the path is asked for, so PlikUstawien receives only 1 to 5. A
    // path shorter than two characters counts as none, as does a hook that is not installed.
    if (nr < 1 || nr > 5) {
      wynik = "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5.";
    } else if ((h.PlikUstawien ? txt::Length(h.PlikUstawien(nr)) : 0) < 2) {
      wynik = "Ustawienie o numerze " + std::to_string(nr) + " nie ma przypisanego pliku.";
    } else {
      wynik = h.OdczytajUstawienia ? h.OdczytajUstawienia(nr, wszystko) : "";
    }
  }
  if (L() == "BL" || L() == "BLEDY") {
    OblTrasa.RaportBledowTrasy();
    wynik = "Pokaż listę komunikatów (błędów) trasa.";
  }
  if (g4 == "DPP(") {
    double v = 0.0;
    bool ok = true;
    std::string blad;
    CzytajLiczbe(linia, v, ok, blad);
    if (!ok) {
      wynik = blad;
    } else {
      // An empty text means the section was accepted. Without a hook it is empty too, so the
      // ordinary result line is written.
      const std::string odmowa = h.DodajPrzekroj ? h.DodajPrzekroj(v) : "";
      wynik = odmowa.empty() ? "Dodaj przekroj pik. " + txt::FormatFloat("###########0.00", v)
                             : odmowa;
    }
  }
  if (g4 == "UPP(") {
    double v = 0.0;
    bool ok = true;
    std::string blad;
    CzytajLiczbe(linia, v, ok, blad);
    if (!ok) {
      wynik = blad;
    } else {
      // The index stays -1 if nothing matches. Chainages are compared with a tolerance of 0.009,
      // so UPP(125) finds a section at 125.004. The search runs to the end of the table, so the
      // last match wins.
      int32_t indeks = -1;
      for (size_t i = 0; i < TabelaPP.size(); ++i)
        if (std::fabs(TabelaPP[i].Pikietaz - v) < 0.009) indeks = static_cast<int32_t>(i);
      if (indeks < 0) {
        wynik = "Przekroj pik. " + txt::FormatFloat("###########0.00", v) + " nie istnieje.";
      } else {
        // Copied before the hook runs: once the entry is deleted, the index may point to another
        // section or past the end.
        const double pik = TabelaPP[indeks].Pikietaz;
        if (h.UsunPrzekroj) h.UsunPrzekroj(indeks);
        wynik = "Usuniecie przekroj pik. " + txt::FormatFloat("###########0.00", pik);
      }
    }
  }
  if (g3 == "LPP") {
    if (h.ListaPrzekrojow) h.ListaPrzekrojow();
    wynik = "Szukaj pik. trasy";
  }
  if (L() == "WPIK") {
    // Toggled directly rather than through tryb, so a running mouse mode is kept and the command
    // repeated switches the display off.
    TrybyT.TrybInfoPik = !TrybyT.TrybInfoPik;
    wynik = "Pokaz opis pik.";
  }

  // mouse modes
  auto tryb = [&](const char* slowo, uint8_t TTrybyT::*pole, const char* tekst, bool rampy) {
    if (L() != slowo) return;
    // The reset has to come before the flag is set, otherwise it would wipe out the mode just
    // chosen.
    ZmienneProg.KasujTrybyT();
    TrybyT.*pole = 1;
    // Editing cross-falls and ramps switches their layer on so that there is something to point
    // at. WZAL passes false and leaves the layer as it was.
    if (rampy) k.rSpRampy = true;
    wynik = tekst;
  };
  tryb("WZAL", &TTrybyT::TrybEdycjaZalomu, "Pokaz opis załom.", false);
  tryb("DSP", &TTrybyT::TrybDodajSpadek, "Dodaj spadek.", true);
  tryb("DRP", &TTrybyT::TrybDodajRampe, "Dodaj rampę.", true);
  tryb("ZSP", &TTrybyT::TrybZmienSpadek, "Zmien spadek.", true);
  tryb("ZRP", &TTrybyT::TrybZmienRampe, "Zmien rampę.", true);
  tryb("USP", &TTrybyT::TrybUsunSpadek, "Usun spadek.", true);
  tryb("URP", &TTrybyT::TrybUsunRampe, "Usun rampę.", true);

  // help
  if (linia == "?" || L() == "LISTA" || L() == "SPECLISTA" || L() == "POMOC") {
    wynik = "Lista polecen.";
    // The report window is shared with the other reports, so it is cleared before filling and
    // shown when complete.
    TOknoRaportu& o = OknoRaportu();
    o.Wyczysc();
    for (const char* l : kPomoc) o.Dodaj(l);
    o.Pokaz();
  }

  // One repaint covers the switches, view changes and modes handled above, and it also runs for an
  // unknown command. A branch that alters the drawing and is placed below this line would not show
  // until the next repaint.
  PrzerysujPlan();

  // reports and pages
  if (L() == "DXY") {
    TOknoRaportu& o = OknoRaportu();
    const char* m = "###############0.00";
    o.Wyczysc();
    o.Dodaj("");
    o.Dodaj(" dxTrasa = " + txt::FormatFloat(m, DaneUstawieniaTrasy.PrzesuniecieX) +
            ";   dyTrasa = " + txt::FormatFloat(m, DaneUstawieniaTrasy.PrzesuniecieY));
    o.Dodaj(" dxNMT   = " + txt::FormatFloat(m, WlasnosciNMT.X0) + ";   dyNMT   = " +
            txt::FormatFloat(m, WlasnosciNMT.Y0));
    o.Pokaz();
  }
  if (L() == "TRAMP") spadki::RaportRamp();
  if (L() == "TSPADKI" || L() == "TSPAD") TabelaSpadkowRamp();
  if (L() == "TSPSZ") TabelaSzerokosciSpadkow();
  if (L() == "TELEM") OblTrasa.RaportElementyTrasy(0);
  if (L() == "TELES") OblTrasa.RaportElementyTrasySkrocony(0);
  if (L() == "TELEMW") OblTrasa.RaportElementyTrasy(1);
  if (L() == "TELESW") OblTrasa.RaportElementyTrasySkrocony(1);
  if (L() == "PP") {
    if (h.ZmienStrone) h.ZmienStrone(3);
    wynik = "Przekroje ...";
  }
  if (L() == "NN") {
    if (h.ZmienStrone) h.ZmienStrone(1);
    wynik = "Trasa ...";
  }

  // Written once, after the last branch, because wynik can still change in the page commands just
  // above.
  if (h.Komunikat) h.Komunikat(wynik);
  // Cleared after each command, whichever one was given.
  k.PodgladSkarp = false;
}

// Lists SpadT row by row in fixed columns. The values are inserted from left to right into a row
// of blanks, and each insertion pushes the rest of the row to the right. The positions therefore
// count the text already inserted: changing the order, or adding a column in the middle, shifts
// the columns after it.
void TEkranT::TabelaSpadkowRamp() const {
  TOknoRaportu& o = OknoRaportu();
  const std::string kreski(71, '-');
  o.Wyczysc();
  o.Dodaj("");
  o.Dodaj(kreski);
  o.Dodaj("   Tabela spadków i ramp");
  o.Dodaj(kreski);
  o.Dodaj("Lp.      Pik.    spL    spP     Rampa    L=       LR=    Lmin=   LMax=");
  o.Dodaj("");
  auto F = [](double v) { return txt::FormatFloat(kMaskaTabeli, v); };
  for (size_t i = 0; i < SpadT.size(); ++i) {
    const TSpadkiWiersz& w = SpadT[i];
    // The positions below are absolute, so the longer number from row 10 onwards does not move the
    // columns.
    std::string l = std::to_string(i + 1) + "." + std::string(42, ' ');
    Wstaw(l, 14, F(w.Pik));
    Wstaw(l, 21, F(w.SpadekL));
    Wstaw(l, 28, F(w.SpadekP));
    Wstaw(l, 37, w.Przejscie ? "T" : "N");
    // The lengths concern rows with a transition only; other rows end after the "N".
    if (w.Przejscie) {
      // A negative L is printed as a dash instead of a number.
      if (w.L >= 0)
        Wstaw(l, 46, F(w.L));
      else
        Wstaw(l, 43, "-");
      Wstaw(l, 55, F(w.LZadana));
      Wstaw(l, 64, F(w.Lmin));
      Wstaw(l, 73, F(w.Lmax));
    }
    // Removes the blanks that the insertions have pushed to the end of the row.
    o.Dodaj(BezKoncowychSpacji(l));
  }
  o.Pokaz();
}

// Asks for a chainage range and a step, then prints one row of cross-falls and widths for each
// chainage. Cancelled or unreadable input returns before the report window is touched, so its
// earlier contents survive.
void TEkranT::TabelaSzerokosciSpadkow() const {
  const char* m = "#############0.00";
  // The dialog is prefilled with the range of the profile and a step of 1, written with the
  // decimal separator in use.
  std::vector<std::string> w{txt::FormatFloat(m, wlNiw.PikPoczatkowy),
                             txt::FormatFloat(m, wlNiw.PikKoncowy),
                             std::string("1") + txt::DecimalSeparator() + "00"};
  // A hook that is not installed ends the command in the same way as a cancelled dialog.
  if (!PolaczeniaEkranuT.Wprowadz ||
      !PolaczeniaEkranuT.Wprowadz("Spadki, szerokości trasy.", {"Pik. start", "Pik. koniec", "Krok"},
                                  w))
    return;
  double start = 0.0, koniec = 0.0, krokD = 0.0;
  // The three fields must all be numbers; the first one that fails stops the reading and brings up
  // the message.
  if (!txt::TryStrToFloat(Funkcje.PoprawSeparator(w[0]), start) ||
      !txt::TryStrToFloat(Funkcje.PoprawSeparator(w[1]), koniec) ||
      !txt::TryStrToFloat(Funkcje.PoprawSeparator(w[2]), krokD)) {
    plat::Questions().ShowMessage("Nieprawidłowe dane!");
    return;
  }
  // The sign is dropped and the step is at least 0.01, so the loop below moves forward: -5 becomes
  // 5 and 0 becomes 0.01. A start beyond the end prints the headings alone.
  float krok = std::fabs(static_cast<float>(krokD));
  if (krok < 0.01f) krok = 0.01f;
  TOknoRaportu& o = OknoRaportu();
  const std::string kreski(71, '-');
  o.Wyczysc();
  o.Dodaj("");
  o.Dodaj(kreski);
  o.Dodaj("   Tabela szerokosci i spadków");
  o.Dodaj(kreski);
  o.Dodaj("      Pik.     spL     spP          szerL         szerP");
  o.Dodaj("");
  auto F = [m](double v) { return txt::FormatFloat(m, v); };
  // each chainage is start + k x step in Double: a Single running sum stalls on long routes
  for (int64_t i = 0;; ++i) {
    const double p = start + static_cast<double>(i) * krok;
    // The margin of 0.01 keeps the final chainage in the table despite rounding: from 0 to 10 with
    // step 0.1, the last product is slightly above 10 and is still listed. The negated test also
    // stops when a value is not a number.
    if (!(koniec + 0.01 > p)) break;
    // The OblRAM queries get the narrowed value, while the printed chainage keeps the Double.
    const float pf = static_cast<float>(p);
    const TSpadkiWiersz s = OblRAM.SpadekPoprzeczny(pf);
    std::string l(44, ' ');
    const float pl = OblRAM.PoszerzenieLNaPik(pf), pp = OblRAM.PoszerzeniePNaPik(pf);
    // The widening is added as a second term only when it exceeds 0.001 in size: 3.5 with 0.25
    // prints "3.50 + 0.25", and without widening just "3.50".
    std::string lewa = F(OblRAM.OdKrawLNaPik(pf));
    if (std::fabs(pl) > 0.001f) lewa += " + " + F(pl);
    std::string prawa = F(OblRAM.OdKrawPNaPik(pf));
    if (std::fabs(pp) > 0.001f) prawa += " + " + F(pp);
    // The same left-to-right insertion as in TabelaSpadkowRamp, so these positions too depend on
    // the order of the calls.
    Wstaw(l, 12, Funkcje.PikietazNaTekst(p));
    Wstaw(l, 19, F(s.SpadekL));
    Wstaw(l, 28, F(s.SpadekP));
    Wstaw(l, 42, lewa);
    Wstaw(l, 56, prawa);
    o.Dodaj(BezKoncowychSpacji(l));
  }
  o.Pokaz();
}

}  // namespace tarvo2
