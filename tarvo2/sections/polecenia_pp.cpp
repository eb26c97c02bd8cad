/*
 * Runs one typed command line for the cross-section view and returns the reply text.
 * WykonajPolecenie passes the line, wrapped in Dopasowanie, along a fixed chain of independent
 * tests grouped in families; it does not stop at the first match, so one line may fire several
 * tests and the last to write the reply wins. After the families come the reply, the table size,
 * the hidden switches, the redraw and, when the section list was touched, its refresh. The
 * commands work on shared program state such as TabelaPP, NrBiezacegoPP, wlPP and WidokPP, and
 * reach the forms through the hooks in PolaczeniaPolecenPP.
 */
#include "tarvo2/sections/polecenia_pp.h"

#include "tarvo2/core/skala_widoku.h"
#include "tarvo2/sections/bloki_pp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/parsery.h"
#include "tarvo2/sections/edycja_pp.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/mysz_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/teren_pp.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "common/platform/dialogs.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2::poleceniapp {

// One shared set of hooks, created on first use. The commands test a hook before calling it, so
// the program may fill in just some of them; a word whose hook is empty then does less or answers
// that it is not available.
TPolaczeniaPolecenPP& PolaczeniaPolecenPP() {
  static TPolaczeniaPolecenPP p;
  return p;
}

std::string NiedostepnePolecenie(const std::string& slowo) {
  return "Polecenie " + slowo + " nie jest jeszcze dostępne w programie.";
}

namespace {

const char* kMaskaPik = "###########0.00";

// False for an empty table and for a negative number, so it has to come before NrBiezacegoPP or a
// block's section number is used as an index into TabelaPP.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// The section within 0.009 m of the station; the last one in table order, -1 when none.
int32_t PrzekrojNaPik(double pik) {
  // Each hit overwrites wynik, so the last match wins and the nearest one is not sought: with
  // sections at 100.000 and 100.005, asking for 100.00 returns the second.
  int32_t wynik = -1;
  for (size_t i = 0; i < TabelaPP.size(); ++i)
    if (std::fabs(static_cast<float>(TabelaPP[i].Pikietaz - pik)) < listapp::kTolerancjaPik)
      wynik = static_cast<int32_t>(i);
  return wynik;
}

// The tests of one call over the line in its current form.
class Dopasowanie {
 public:
  explicit Dopasowanie(std::string linia) { Ustaw(std::move(linia)); }
  // Both forms must change together: the word tests read duze_, while the lengths, the brackets
  // and most arguments are taken from linia_.
  void Ustaw(std::string linia) {
    linia_ = std::move(linia);
    duze_ = txt::UpperCase(linia_);
  }
  const std::string& Linia() const { return linia_; }
  const std::string& Duze() const { return duze_; }
  // whole line
  bool W(std::string_view slowo) const { return duze_ == slowo; }
  // the first n characters (fewer when the line is shorter)
  bool P(size_t n, std::string_view slowo) const { return duze_.substr(0, n) == slowo; }
  // prefix and "(" at the 1-based position
  bool PN(size_t n, std::string_view slowo, size_t poz) const {
    // Compares the prefix and the bracket but not what stands between them. PN(4, "ZMDH", 5) fits
    // "ZMDH(0.05)", and PN(4, "ZMDH", 8) fits "ZMDHALL(0.05)", whose bracket is the 8th character.
    // The size test keeps the index inside a short line.
    return P(n, slowo) && linia_.size() >= poz && linia_[poz - 1] == '(';
  }
  // exact length and the first three characters
  bool D(size_t dlugosc, std::string_view slowo) const {
    // D(7, "UST") fits "USTALL3", but also any other line of seven characters that begins with
    // UST.
    return linia_.size() == dlugosc && duze_.substr(0, 3) == slowo;
  }

 private:
  std::string linia_, duze_;
};

// Works on flags: a non-zero value becomes 0 and the next call gives 1, so a value such as 5 would
// not come back.
uint8_t& Przelacz(uint8_t& v) {
  v = v ? 0 : 1;
  return v;
}

// One switch word with its reply. pole returns the address of the flag and is called only once the
// word has matched, so building the table touches no program state.
struct Przelacznik {
  const char* slowo;
  uint8_t* (*pole)();
  const char* komunikat;
};

// Display switches inverted by their whole-line word, in test order.
const std::vector<Przelacznik>& PrzelacznikiF() {
  // The words are compared with the whole line, so RGR and RGRR, or RTF and RTFG, do not trigger
  // each other. RKN and RSN invert the same flag: typing one and then the other restores it.
  static const std::vector<Przelacznik> t = {
      {"RWN", [] { return &WidokPP.WykopNasyp; }, "Włącz/wyłącz wykop i nasyp."},
      {"RHI", [] { return &WidokPP.HumusIstn; }, "Włącz/wyłącz humus istniejący."},
      {"RHP", [] { return &WidokPP.HumusProj; }, "Włącz/wyłącz humus projektowany."},
      {"RNI", [] { return &WidokPP.INaw; }, "Włącz/wyłącz nawierzchnie istniejące typ N."},
      {"RNP", [] { return &WidokPP.rNPrj; }, "Włącz/wyłącz nawierzchnie projektowane typ N."},
      {"RFR", [] { return &WidokPP.Frez; }, "Włącz/wyłącz frezowania."},
      {"RPO", [] { return &WidokPP.rPodb; }, "Włącz/wyłącz podbudowę."},
      {"RGR", [] { return &WidokPP.Gruz; }, "Włącz/wyłącz nawierzchnie typu gruz."},
      {"RNA", [] { return &wlPP.Nakladki; }, "Włącz/wyłącz nakładki."},
      {"RTE", [] { return &WidokPP.RysujTeren; }, "Włącz/wyłącz teren."},
      {"RPR", [] { return &WidokPP.RysujProj; }, "Włącz/wyłącz teren projektowany."},
      {"RLI", [] { return &WidokPP.LPomoc; }, "Włącz/wyłącz linie pomocnicze."},
      {"RTA", [] { return &WidokPP.Tab; }, "Włącz/wyłącz tabelkę."},
      {"RST", [] { return &WidokPP.TrasaSpadSzer; }, "Włącz/wyłącz schemat spadki szerokosci trasa."},
      {"RET", [] { return &WidokPP.TrasaElement; }, "Włącz/wyłącz element trasy."},
      {"RGG", [] { return &WidokPP.RysujGranice; }, "Włącz/wyłącz granice rysunkowe."},
      {"RSP", [] { return &WidokPP.Spadki; }, "Włącz/wyłącz opisy spadków."},
      {"RSS", [] { return &WidokPP.rSpadkiSkarpy; }, "Włącz/wyłącz opisy spadków skarp."},
      {"RND", [] { return &WidokPP.PoziomyDN; }, "Włącz/wyłącz poziomy niwelet dodatkowych."},
      {"RNR", [] { return &WidokPP.rNr; }, "Włącz/wyłącz rysowanie numeru przekroju."},
      {"RPI", [] { return &WidokPP.rPik; }, "Włącz/wyłącz rysowanie pik."},
      {"RSK", [] { return &WidokPP.rSkale; }, "Włącz/wyłącz rysowanie skala."},
      {"RRN", [] { return &WidokPP.rRzednaGNiw; }, "Włącz/wyłącz rzędna niwelety głównej."},
      {"RGRR", [] { return &WidokPP.BezGrubosciEKRAN; }, "Włącz/wyłącz rysowanie grubościami na ekranie."},
      {"RRR", [] { return &WidokPP.RoznicePT; }, "Włącz/wyłącz różnica proj-teren."},
      {"RTO", [] { return &wlPP.rTabWiersze[5]; }, "Włącz/wyłącz tabela odległości."},
      {"RTR", [] { return &wlPP.rTabWiersze[0]; }, "Włącz/wyłącz tabela rzedne proj."},
      {"RTT", [] { return &wlPP.rTabWiersze[4]; }, "Włącz/wyłącz tabela rzedne teren."},
      {"RTF", [] { return &wlPP.rTabWiersze[1]; }, "Włącz/wyłącz tabela rzedne frezowania."},
      {"RTFG", [] { return &WidokPP.rWyniesGrFrez; }, "Włącz/wyłącz grubości frezowania."},
      {"RTK", [] { return &wlPP.rTabWiersze[3]; }, "Włącz/wyłącz tabela rzedne konstrukcji."},
      {"RKN", [] { return &WidokPP.rSpodNawProj; }, "Włącz/wyłącz rysowanie linii spodu nawierzchni."},
      {"RSN", [] { return &WidokPP.rSpodNawProj; }, "Włącz/wyłącz rysowanie linii spodu nawierzchni."},
      {"RWA", [] { return &wlPP.rWarstwyNaw; }, "Włącz/wyłącz rysowanie warstw nawierzchni."},
      {"ROWA", [] { return &wlPP.rKodyNaw; }, "Włącz/wyłącz rysowanie oznaczen nawierzchni."},
      {"RWWA", [] { return &wlPP.rWarstwyWart; }, "Włącz/wyłącz rysowanie wartości nawierzchni."},
  };
  return t;
}

// Hidden switches of family N.
const std::vector<std::pair<const char*, uint8_t* (*)()>>& PrzelacznikiN() {
  // These entries carry no reply text. RMAN inverts rMakroNaw, which the display switch RPR
  // inverts too.
  static const std::vector<std::pair<const char*, uint8_t* (*)()>> t = {
      {"RMA", [] { return &wlPP.rMakroWyNa; }},
      {"RMAN", [] { return &wlPP.rMakroNaw; }},
      {"RMAO", [] { return &wlPP.rMakroOds; }},
      {"RCUT", [] { return &wlPP.rCut; }},
      {"RCUTS", [] { return &wlPP.rCutSch; }},
      {"RBLAT", [] { return &wlPP.rNawGora; }},
      {"RSPOD", [] { return &wlPP.rNawSpod; }},
      {"RNASS", [] { return &wlPP.rNasypSch; }},
      {"RNAWYS", [] { return &wlPP.rNasypWykopSpag; }},
      {"RNORPOW", [] { return &wlPP.rNormalnaPowNawierzchni; }},
  };
  return t;
}

// Calling an empty std::function would throw std::bad_function_call, so a hook that is not set is
// passed over.
void Wywolaj(const std::function<void()>& f) {
  if (f) f();
}

// Words of the section working file, built with the working file itself.
bool PlikRoboczy(const Dopasowanie& d) {
  for (const char* w : {"ZAPP", "ZAPPALL", "LOAA", "LOPP", "LOTT", "LOIN", "LOINFO", "LOFI",
                        "LOFILE", "LORE", "LORESET"})
    if (d.W(w)) return true;
  for (const char* w : {"LOAA(", "LOPP(", "LOTT(", "LOSS("})
    if (d.P(5, w)) return true;
  return false;
}

std::string Pik(double v) { return txt::FormatFloat(kMaskaPik, v); }
std::string F2(double v) { return txt::FormatFloat("###0.00", v); }

// The one-step terrain edits: rubble strips, letter replacement, narrowing, elimination.
void RodzinaTerenu(const Dopasowanie& d, std::string& kom) {
  // Each edit with distances has a bare word and a bracket form. The bracket form first stores its
  // values in wlPP, and the bare word uses whatever was stored last: "ZL(2)" followed by "ZL"
  // works with 2 both times. ZN shares these stored distances with ZL and ZP.
  auto& w = wlPP;
  const int32_t nr = NrBiezacegoPP;
  PktOpisRRealSpr a;
  auto f = [](const char* m, double v) { return txt::FormatFloat(m, v); };
  // A failed parse puts the error in kom and returns false, so the && at the call skips both the
  // storing and the edit. The same && keeps the parser from running, and from writing an error
  // into kom, when the prefix does not fit.
  auto dwie = [&](double& x, double& y) {
    TEkranNParsery::CzytajPktOpis(d.Linia(), a);
    if (!a.Ok) kom = a.Blad;
    x = a.x, y = a.y;
    return a.Ok;
  };
  auto jedna = [&](double& x) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) kom = a.Blad;
    x = a.x;
    return a.Ok;
  };
  double x = 0.0, y = 0.0;
  const bool el = d.W("EL"), elP = d.P(3, "EL(") && dwie(x, y);
  if (elP) {
    // Typed values are pulled into 0.02 to 2.0 for dx and 0.01 to 0.1 for dh: 5 and 0.5 are stored
    // as 2.0 and 0.1, and the reply shows the values really used.
    w.EliminacjaDx = static_cast<float>(std::clamp(x, 0.02, 2.0));
    w.EliminacjaDh = static_cast<float>(std::clamp(y, 0.01, 0.1));
  }
  if (el || elP) {
    terenpp::EliminujPunkty(nr, w.EliminacjaDx, w.EliminacjaDh);
    kom = "Eliminacja nadmiarowych punktów (dx=" + f("##0.00", w.EliminacjaDx) + (elP ? "; dh=" : ";dh=") +
          f("##0.00", w.EliminacjaDh) + ").";
  }
  if (d.W("ZNALL")) {
    terenpp::ZamienLitereWarstwy(nr, 'N', 'G');
    kom = "Zmien typ nawierzchni.";
  }
  const bool zn = d.W("ZN"), znP = d.P(3, "ZN(") && dwie(x, y);
  if (znP) {
    w.GruzOdlL = static_cast<float>(std::clamp(x, 0.0, 5.0));
    w.GruzOdlP = static_cast<float>(std::clamp(y, 0.01, 5.0));
  }
  if (zn || znP) {
    // The call takes the right-hand distance before the left-hand one, the reverse of the typed
    // order, where x is left and y is right. ZL and ZP pass 0 for the side they leave out.
    terenpp::WstawGruz(nr, 'N', 'G', w.GruzOdlP, w.GruzOdlL);
    kom = "Zmien typ nawierzchni (odlL=" + f("##0.00", w.GruzOdlL) + "; odlP=" + f("##0.00", w.GruzOdlP) + ").";
  }
  const bool zl = d.W("ZL"), zlP = d.P(3, "ZL(") && jedna(x);
  if (zlP) w.GruzOdlL = static_cast<float>(std::clamp(x, 0.0, 5.0));
  if (zl || zlP) {
    terenpp::WstawGruz(nr, 'N', 'G', 0.0f, w.GruzOdlL);
    kom = "Zmien typ nawierzchni(strona lewa odlL=" + f("##0.00", w.GruzOdlL) + ").";
  }
  const bool zp = d.W("ZP"), zpP = d.P(3, "ZP(") && jedna(x);
  if (zpP) w.GruzOdlP = static_cast<float>(std::clamp(x, 0.0, 5.0));
  if (zp || zpP) {
    terenpp::WstawGruz(nr, 'N', 'G', w.GruzOdlP, 0.0f);
    kom = "Zmien typ nawierzchni(strona prawa odlP=" + f("##0.00", w.GruzOdlP) + ").";
  }
  const bool zte = d.D(3, "ZTE"), zteP = d.P(4, "ZTE(") && dwie(x, y);
  if (zteP) w.ZwezOdlL = static_cast<float>(x), w.ZwezOdlP = static_cast<float>(y);
  if (zte || zteP) {
    // The two flags choose the left and then the right side, but the distances after them come
    // right first. ZTL and ZTP use the same stored pair as ZTE and each changes just its own side
    // of it.
    terenpp::ZwezPrzekroj(nr, true, true, w.ZwezOdlP, w.ZwezOdlL);
    kom = "Zwezanie terenu (odlL=" + f("###0.00", w.ZwezOdlL) + "; odlP=" + f("###0.00", w.ZwezOdlP) + ").";
  }
  const bool ztl = d.D(3, "ZTL"), ztlP = d.P(4, "ZTL(") && jedna(x);
  if (ztlP) w.ZwezOdlL = static_cast<float>(x);
  if (ztl || ztlP) {
    terenpp::ZwezPrzekroj(nr, true, false, w.ZwezOdlP, w.ZwezOdlL);
    kom = "Zwezanie terenu LEWA strona (odlL=" + f("###0.00", w.ZwezOdlL) + ").";
  }
  const bool ztp = d.D(3, "ZTP"), ztpP = d.P(4, "ZTP(") && jedna(x);
  if (ztpP) w.ZwezOdlP = static_cast<float>(x);
  if (ztp || ztpP) {
    terenpp::ZwezPrzekroj(nr, false, true, w.ZwezOdlP, w.ZwezOdlL);
    kom = "Zwezanie terenu PRAWA strona (odlP=" + f("###0.00", w.ZwezOdlP) + ").";
  }
}

// Family B: generation values and single terrain points.
void RodzinaB(const Dopasowanie& d, std::string& kom) {
  PktOpisRRealSpr a;
  RodzinaTerenu(d, kom);
  if (d.P(4, "GGRU")) {
    terenpp::TWynikTerenu w;
    terenpp::GenerujTerenGruz(NrBiezacegoPP, w);
    kom = w.Komunikat;
  }
  if (d.P(4, "GDO(") || d.P(4, "GDH(")) {
    // GDO( and GDH( share one parse and differ in the setting they store. No terrain is changed
    // here; the value stays in wlPP.
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else if (d.P(4, "GDO(")) {
      wlPP.GenerujDOdc = static_cast<float>(a.x);
      kom = "Generowanie dOdcięta=" + F2(wlPP.GenerujDOdc);
    } else {
      wlPP.GenerujDWys = static_cast<float>(a.x);
      kom = "Generowanie dWysokość=" + F2(wlPP.GenerujDWys);
    }
  }
  // Takes the elevation before the offset, as DodajPunkt does, whereas the user types the offset
  // first; DT( therefore hands over a.y before a.x. Swapping the two would compile and place the
  // point wrongly.
  auto dodaj = [&](const std::string& warstwa, double rze, double odc) {
    terenpp::TWynikTerenu w;
    terenpp::DodajPunkt(NrBiezacegoPP, warstwa, false, w, static_cast<float>(rze),
                        static_cast<float>(odc));
    kom = w.Ok ? "Dodawanie terenu odc.=" + F2(odc) + "; rze.=" + F2(rze) + "; wa.=" + warstwa
               : w.Komunikat;
  };
  if (d.P(4, "DTT(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else if (PoprawnyNr(NrBiezacegoPP)) {
      WynikRzednej r;
      // DTT( is given an offset only: the elevation and the pavement type are looked up in the
      // existing terrain at that offset, so the new point takes over what is already there.
      OblPP.RzednaTerenuNaOdc(NrBiezacegoPP, r, static_cast<float>(a.x));
      TTypNawierzchni t;
      OblPP.TypNawierzchniTerenuNaOdc(NrBiezacegoPP, t, static_cast<float>(a.x));
      dodaj(txt::Cut(Funkcje.WartoscNaTekst(t), 100), r.Rzedna, a.x);
    }
  }
  if (d.P(3, "DP(")) {
    TEkranNParsery::CzytajPktOpis(d.Linia(), a);
    if (!a.Ok) {
      // Without a valid current section nothing is added and the reply keeps its earlier text;
      // DTT( and DT( behave the same way.
      kom = a.Blad;
    } else if (PoprawnyNr(NrBiezacegoPP)) {
      terenpp::TWynikTerenu w;
      terenpp::DodajPunktProj(NrBiezacegoPP, a.Opis, false, w, static_cast<float>(a.y),
                              static_cast<float>(a.x));
      kom = w.Ok ? "Dodawanie powierzchniowa odc.=" + F2(a.x) + "; rze.=" + F2(a.y) + "; wa.=" + a.Opis
                 : w.Komunikat;
    }
  }
  if (d.P(3, "DT(")) {
    TEkranNParsery::CzytajPktOpis(d.Linia(), a);
    if (!a.Ok)
      kom = a.Blad;
    else if (PoprawnyNr(NrBiezacegoPP))
      dodaj(a.Opis, a.y, a.x);
  }
}

void RaportNaEkran(void (*f)(UjscieTekstu&)) {
  // f fills the report first and Pokaz shows it afterwards. Without a report port f is not called
  // at all.
  if (UjscieTekstu* r = PortyPP().Raport) {
    f(*r);
    r->Pokaz();
  }
}

// Family G: terrain edits and the end slopes of the surface method.
void RodzinaG(const Dopasowanie& d, std::string& kom) {
  auto& h = PolaczeniaPolecenPP();
  const int32_t nr = NrBiezacegoPP;
  // The two flags after nr choose the left and the right side: ZKPL and ZKPP take one each, ZKPOW
  // both. The returned text becomes the reply.
  if (d.W("ZKPL")) kom = edycjapp::SkarpaDoTerenu(nr, true, false, true, false);
  if (d.W("ZKPP")) kom = edycjapp::SkarpaDoTerenu(nr, false, true, true, false);
  if (d.W("ZKPOW")) kom = edycjapp::SkarpaDoTerenu(nr, true, true, true, false);
  if (d.W("ZKPOWTEST")) {
    // The only word that passes true as the last argument. It gathers the text returned for each
    // section into one list, while the ALL words below drop those texts and give one summary
    // reply.
    std::vector<std::string> l{" Zmiana końcówki przekrojów met. powierzchniowa - TEST.", ""};
    for (size_t i = 0; i < TabelaPP.size(); ++i)
      l.push_back(edycjapp::SkarpaDoTerenu(static_cast<int32_t>(i), true, true, true, true));
    if (h.PokazOpis) h.PokazOpis(l);
    kom = "Zmiana koncówki przekrojów met. powierzchniowa wszystkie przekroje, TEST.";
  }
  struct Wszystkie {
    const char* slowo;
    bool lewa, prawa;
    const char* odp;
  };
  for (const Wszystkie& w : {
           Wszystkie{"ZKPOWALL", true, true,
                     "Zmiana koncówki przekrojów met. powierzchniowa wszystkie przekroje."},
           Wszystkie{"ZKPLALL", true, false,
                     "Zmiana koncówki przekrojów met. powierzchniowa wszystkie przekroje LEWA strona."},
           Wszystkie{"ZKPPALL", false, true,
                     "Zmiana koncówki przekrojów met. powierzchniowa wszystkie przekroje PRAWA strona."},
       }) {
    if (!d.W(w.slowo)) continue;
    for (size_t i = 0; i < TabelaPP.size(); ++i)
      edycjapp::SkarpaDoTerenu(static_cast<int32_t>(i), w.lewa, w.prawa, true, false);
    kom = w.odp;
  }
  // The digit zero and the letter O are accepted alike, here and in the ALL form.
  if (d.W("DT0") || d.W("DTO")) kom = terenpp::DodajRzednaNiwelety(nr).Komunikat;
  if (d.W("DT0ALL") || d.W("DTOALL")) {
    const int32_t biezacy = NrBiezacegoPP;
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      // The current section number moves along with the loop and is put back after it. Without
      // that, the later steps of the command would reset and redraw the last section of the table
      // instead of the one the user was on.
      NrBiezacegoPP = static_cast<int32_t>(i);
      terenpp::DodajRzednaNiwelety(NrBiezacegoPP);
    }
    NrBiezacegoPP = biezacy;
    kom = "Dodanie zmiana rzędnej z niwelety na odciętej 0.00 terenu. Wszystkie przekroje.";
  }
  if (d.W("HFREZ")) {
    Przelacz(WidokPP.WyniesGrFrezWyzej);
    kom = "Włącz/wyłącz podwyższenie gr. frezowania";
  }
}

// Family H: settings files and imported fill.
void RodzinaH(const Dopasowanie& d, std::string& kom) {
  auto& h = PolaczeniaPolecenPP();
  // "UST3" reads settings 3, and "USTALL3" the same settings with wszystko true; the length alone
  // tells the two apart.
  if (d.D(4, "UST") || d.D(7, "UST")) {
    const bool wszystko = d.Linia().size() == 7;
    const char c = d.Linia().back();
    const int32_t nr = (c >= '0' && c <= '9') ? c - '0' : 0;
    // A last character that is no digit has become 0 and fails here together with 6 to 9. After
    // that, a file name shorter than two characters, or a missing PlikUstawien hook, counts as no
    // file assigned.
    if (nr < 1 || nr > 5)
      kom = "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5.";
    else if ((h.PlikUstawien ? txt::Length(h.PlikUstawien(nr)) : 0) < 2)
      kom = "Ustawienie o numerze " + std::to_string(nr) + " nie ma przypisanego pliku.";
    else if (h.OdczytajUstawienia)
      kom = h.OdczytajUstawienia(nr, wszystko);
  }
  if (d.P(3, "TNN")) {
    // The dialog works on a copy that starts with the present letters, so cancelling changes
    // nothing. On acceptance the text is put in upper case, freed of spaces and cut to
    // kMaksTekstCaly, in that order. A missing hook gives the same reply as cancelling.
    std::string tekst = wlPP.NasDowLitery;
    if (h.Wprowadz &&
        h.Wprowadz("Wprowadź typy nawierzchni projektowanych dla nasypu z dowozem (np. B-beton).",
                   tekst)) {
      wlPP.NasDowLitery = txt::Cut(Funkcje.UsunSpacje(txt::UpperCase(tekst)), kMaksTekstCaly);
      // Clears the computed mark, as NASD does below, so that results worked out with the earlier
      // letters are not taken as current.
      wlPP.PrzekrojeObliczone = 0;
      kom = "Wprowadzono typy nawierzchni dla nasypy z dowozem: " + wlPP.NasDowLitery;
    } else {
      kom = "ANULOWANO. Wprowadź typy nawierzchni dla nasypy z dowozem";
    }
  }
  if (d.P(4, "NASD")) {
    wlPP.PrzekrojeObliczone = 0;
    Przelacz(wlPP.NasDow);
    kom = "Włącz/wyłącz nasypy z dowozem (naw:" + wlPP.NasDowLitery + ").";
  }
}

// Family I: sections and the section clipboard.
void RodzinaI(Dopasowanie& d, std::string& kom, bool& listaZmieniona) {
  auto& h = PolaczeniaPolecenPP();
  PktOpisRRealSpr a;
  const int32_t nr = NrBiezacegoPP;
  if (d.P(4, "DPP(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const auto w = listapp::DodajPrzekroj(a.x);
      kom = w.Ok ? "Dodaj przekroj pik. " + Pik(a.x) : w.Komunikat;
      // Makes WykonajPolecenie assign the blocks again and refresh the station list at its end. It
      // is raised whether or not the section was accepted; only a number that cannot be read
      // leaves it down.
      listaZmieniona = true;
    }
  }
  struct Wklejanie {
    const char *a, *b;
    bool teren, proj;
  };
  // Each entry pairs two synonyms with the parts to paste: WAA or VAA the terrain and the
  // projected part, WPP or VPP the projected part, WTT or VTT the terrain. An empty clipboard is
  // reported before the current section is checked.
  for (const Wklejanie& w : {Wklejanie{"WAA", "VAA", true, true}, Wklejanie{"WPP", "VPP", false, true},
                             Wklejanie{"WTT", "VTT", true, false}}) {
    if (!d.P(3, w.a) && !d.P(3, w.b)) continue;
    if (BuforPusty(SchowekPP))
      kom = "Schowek jest pusty.";
    else if (PoprawnyNr(nr))
      kom = edycjapp::WstawSchowek(nr, w.teren, w.proj);
  }
  if (d.W("EE") && PoprawnyNr(nr))
    edycjapp::PokazDanePrzekroju(TabelaPP[static_cast<size_t>(nr)], "Aktualny przekrój", kom);
  if (d.W("ZZ")) edycjapp::PokazDanePrzekroju(KopiaBiezacegoPP, "Kopia zapasowa przekroju", kom);
  if (d.W("ZZVV") || d.W("VVZZ")) {
    // Restoring needs a valid current section and a true answer from PokazNotki; a missing hook
    // counts as cancelling. The copy replaces the whole table entry, its station included.
    if (PoprawnyNr(nr) && h.PokazNotki && h.PokazNotki(edycjapp::PokazKopieDoPrzywrocenia())) {
      TabelaPP[static_cast<size_t>(nr)] = KopiaBiezacegoPP;
      kom = "Przywrócono zawartość przekroju :" + Pik(KopiaBiezacegoPP.Pikietaz);
    } else {
      kom = "Anulowano przywracanie przekroju";
    }
  }
  if (d.P(3, "EE(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const int32_t n = PrzekrojNaPik(a.x);
      if (n < 0) {
        kom = "BRAK przekroju " + Pik(a.x);
      } else {
        // A section not yet computed is computed first, so the listing does not show it without
        // results.
        if (TabelaPP[static_cast<size_t>(n)].Obliczony == 0) OblPP.ObliczPrzekroj(n);
        const DanePrzekroju& p = TabelaPP[static_cast<size_t>(n)];
        edycjapp::PokazDanePrzekroju(p, "Przekrój " + Pik(p.Pikietaz), kom);
      }
    }
  }
  if (d.P(5, "DCPP(") || d.P(5, "DKPP(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      // the current section is found again by its station: the new one may sort before it
      const bool jest = PoprawnyNr(nr);
      const double pikBiezacy = jest ? TabelaPP[static_cast<size_t>(nr)].Pikietaz : 0.0;
      const auto w = listapp::DodajPrzekroj(a.x);
      if (!w.Ok) {
        kom = w.Komunikat;
      } else {
        // Both numbers are looked up after the insertion. If the current section 200.00 had index
        // 2 and 150.00 is added before it, 200.00 moves to index 3 and the old nr would name the
        // wrong source. The new section has to be found within the station tolerance, since nowy
        // is then used as an index.
        const int32_t nowy = PrzekrojNaPik(a.x);
        if (jest) edycjapp::KopiujPrzekroj(PrzekrojNaPik(pikBiezacy), nowy);
        kom = "Dodaj przekroj pik. " + Pik(TabelaPP[static_cast<size_t>(nowy)].Pikietaz) +
              " i kopiuj wpisy z aktualnego " + Pik(pikBiezacy) + ".";
        listaZmieniona = true;
      }
    }
  }
  if (d.P(4, "UPP(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const int32_t n = PrzekrojNaPik(a.x);
      if (n < 0) {
        kom = "Przekroj pik. " + Pik(a.x) + " nie istnieje.";
      } else {
        // The reply is put together before UsunPrzekroj, because afterwards index n belongs to
        // another section or to none.
        kom = "Usuniecie przekroj pik. " + Pik(TabelaPP[static_cast<size_t>(n)].Pikietaz);
        listapp::UsunPrzekroj(n);
        listapp::UniewaznijPrzekroje();
      }
      listaZmieniona = true;
    }
  }
  if (d.P(4, "EKPP") && PoprawnyNr(NrBiezacegoPP)) {
    // The dump needs both hooks, one to write the section as text and one to show the lines; the
    // reply is set in either case.
    if (h.ZapisPrzekroju && h.PokazOpis) h.PokazOpis(h.ZapisPrzekroju(NrBiezacegoPP));
    kom = "Pik. " + Pik(TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Pikietaz) +
          " na ekran (format zapisu).";
  }
}

// Family J: the section working file.
void RodzinaJ(const Dopasowanie& d, std::string& kom) {
  if (PlikRoboczy(d)) kom = NiedostepnePolecenie(d.Linia());
}

// Family K: lists and the clipboard.
void RodzinaK(const Dopasowanie& d, std::string& kom) {
  PktOpisRRealSpr a;
  if (d.P(3, "LPP")) RaportNaEkran(edycjapp::ListaPrzekrojow);
  // CPP and KPP are synonyms. The bare word takes the current section; with a bracket the section
  // is found by its station and NrBiezacegoPP stays as it is.
  if (d.W("CPP") || d.W("KPP")) {
    if (PoprawnyNr(NrBiezacegoPP)) {
      SchowekPP = TabelaPP[static_cast<size_t>(NrBiezacegoPP)];
      kom = "Skopiowano przekrój " + txt::FormatFloat("########0.00", SchowekPP.Pikietaz) +
            " do schowka.";
    } else {
      kom = "Brak przekroju do skopiowania!";
    }
  }
  if (d.P(4, "CPP(") || d.P(4, "KPP(")) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const int32_t n = PrzekrojNaPik(a.x);
      if (n < 0) {
        kom = "Przekroj pik. " + Pik(a.x) + " nie istnieje.";
      } else {
        SchowekPP = TabelaPP[static_cast<size_t>(n)];
        kom = "Kopiuj do schowka przekroj pik. " + Pik(SchowekPP.Pikietaz);
      }
    }
  }
  if (d.W("SS") || d.W("SSPP")) edycjapp::PokazSchowek(kom);
}

// Family L: levels, layers and the half-section panel.
void RodzinaL(const Dopasowanie& d, std::string& kom) {
  auto& h = PolaczeniaPolecenPP();
  PktOpisRRealSpr a;
  const int32_t nr = NrBiezacegoPP;
  // Applies a level change to the current section, answering with f's own text, or to every
  // section, where the single answers are dropped. With 12 sections "ZMDHALL(0.05)" gives a reply
  // ending in "o 0.05 w 12 przekrojach."; 12 is the size of the table, not a count of changed
  // sections.
  auto poziom = [&](std::string (*f)(int32_t, double), bool wszystkie, const char* tekst) {
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
      return;
    }
    if (!wszystkie) {
      kom = f(nr, a.x);
      return;
    }
    for (size_t i = 0; i < TabelaPP.size(); ++i) f(static_cast<int32_t>(i), a.x);
    kom = tekst + F2(a.x) + " w " + std::to_string(TabelaPP.size()) + " przekrojach.";
  };
  if (d.PN(4, "ZMDH", 5)) poziom(edycjapp::ZmienRzedneProj, false, "");
  if (d.PN(4, "ZTDH", 5)) poziom(edycjapp::ZmienRzedneTerenu, false, "");
  if (d.PN(4, "ZMDH", 8))
    poziom(edycjapp::ZmienRzedneProj, true, "Zmieniono rzędne projektowane met. powierzchniowa o ");
  if (d.PN(4, "ZTDH", 8)) poziom(edycjapp::ZmienRzedneTerenu, true, "Zmieniono rzędne teren o ");
  // These four words pass on the upper-case line, so layer letters may be typed in either case. In
  // the ALL forms, such as "ZWAALL(", the bracket is the 7th character, and the callee also
  // receives the PokazNotki hook, which may be empty.
  if (d.P(4, "ZWA(")) kom = edycjapp::ZmienWarstweProj(d.Duze());
  if (d.P(4, "TWA(")) kom = edycjapp::ZmienWarstweTerenu(d.Duze());
  if (d.PN(4, "ZWAA", 7)) kom = edycjapp::ZmienWarstweProjAll(d.Duze(), h.PokazNotki);
  if (d.PN(4, "TWAA", 7)) kom = edycjapp::ZmienWarstweTerenuAll(d.Duze(), h.PokazNotki);
  if (d.P(4, "LPOL")) kom = h.OtworzPlikPolowek ? h.OtworzPlikPolowek() : NiedostepnePolecenie("LPOL");
  if (d.P(4, "DPOL")) {
    Wywolaj(h.DefiniujPolowki);
    kom = "Definowanie połówek";
  }
  if (d.P(4, "POL+") || d.P(4, "POL-")) {
    const bool polowkowa = d.P(4, "POL+");
    // The method decides how sections are computed, so the computed mark is cleared with it. The
    // hook gets page 0 for the half-section method and page 1 for the surface method.
    wlPP.Polowkowa = polowkowa ? 1 : 0;
    wlPP.PrzekrojeObliczone = 0;
    if (h.StronaMetody) h.StronaMetody(polowkowa ? 0 : 1);
    kom = polowkowa ? "Metoda połówkowa" : "Metoda powierzchniowa";
  }
  if (d.W("PA")) {
    Wywolaj(h.PrzelaczPanel);
    kom = "Panel przekroje włacz/wyłącz";
  }
  using OB = std::optional<bool>;
  using OT = std::optional<std::string>;
  // An empty optional stands for a field the word says nothing about: FLP( fills the left text and
  // OdPoczatkuL and leaves the right side out. Without the hook the result is an empty text, which
  // the bracket words then take as their reply.
  auto filtry = [&](OB wl, OT lewy, OT prawy, OB poczL, OB poczP) {
    ZmianaFiltrowPolowek z;
    z.Wlaczone = wl;
    z.Lewy = std::move(lewy);
    z.Prawy = std::move(prawy);
    z.OdPoczatkuL = poczL;
    z.OdPoczatkuP = poczP;
    return h.FiltryPolowek ? h.FiltryPolowek(z) : std::string();
  };
  if (d.P(4, "FIL+")) kom = "Filtry połówek włączone  " + filtry(true, {}, {}, {}, {});
  if (d.P(4, "FIL-")) {
    filtry(false, {}, {}, {}, {});
    kom = "Filtry połówek wyłączone";
  }
  std::string tekst;
  // Read once for the five bracket words below, from the line as typed and not from the upper-case
  // form. Other commands make no use of it.
  TEkranNParsery::TekstWNawiasach(d.Linia(), tekst);
  // "FIL(ab)" gives "ab" to both sides, FLP( to the left and FPP( to the right. The forms with S
  // pass true for OdPoczatku on their side, the plain ones false. All of them also switch the
  // filters on.
  if (d.PN(3, "FIL", 4))
    kom = filtry(true, tekst, tekst, false, false);
  if (d.PN(3, "FLP", 4)) kom = filtry(true, tekst, {}, false, {});
  if (d.PN(4, "FLPS", 5)) kom = filtry(true, tekst, {}, true, {});
  if (d.PN(3, "FPP", 4)) kom = filtry(true, {}, tekst, {}, false);
  if (d.PN(4, "FPPS", 5)) kom = filtry(true, {}, tekst, {}, true);
}

// Family M: help, blocks and reports.
void RodzinaM(const Dopasowanie& d, std::string& kom) {
  auto& h = PolaczeniaPolecenPP();
  if (d.W("?") || d.W("LISTA") || d.W("POMOC")) {
    if (h.PokazOpis) h.PokazOpis(ListaPolecen());
    kom = "Pomoc, lista polecen.";
  }
  const char* f = "#########0.00";
  if (d.W("BLOKI")) {
    if (PoprawnyNr(NrBiezacegoPP)) {
      std::vector<std::string> l{
          "", "BLOKI przekroj " + txt::FormatFloat("#############0.00",
                                                   TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Pikietaz),
          ""};
      for (size_t i = 0; i < BlokiPP.size(); ++i) {
        const BlokPP& b = BlokiPP[i];
        // Blocks of other sections are skipped, but the number stays i + 1 in the whole list, so
        // one section may show 2, 5 and 9. NRBUSUN expects this number, not the position within
        // the section's own list.
        if (b.NrPrzekroju != NrBiezacegoPP) continue;
        l.push_back(std::to_string(i + 1) + ". " + b.Nazwa + "    odc=" + txt::FormatFloat(f, b.Odcieta) +
                    "    rze=" + txt::FormatFloat(f, b.Rzedna) + "  sx=" + txt::FormatFloat(f, b.sx) +
                    "  sy=" + txt::FormatFloat(f, b.sy) + "  minX=" + txt::FormatFloat(f, b.ZasiegL) +
                    "  maxX=" + txt::FormatFloat(f, b.ZasiegP) + "  minY=" +
                    txt::FormatFloat(f, b.ZasiegD) + "  maxY=" + txt::FormatFloat(f, b.ZasiegG));
      }
      if (h.PokazOpis) h.PokazOpis(l);
    }
    kom = "Lista bloki przekrój ...";
  }
  if (d.W("DEFBLOKI")) {
    std::vector<std::string> l{"", "DEFINICJE BLOKI PRZEKROJE", ""};
    l.insert(l.end(), DefinicjeBlokowPP.begin(), DefinicjeBlokowPP.end());
    if (h.PokazOpis) h.PokazOpis(l);
    kom = "Definicje bloki.";
  }
  if (d.W("BLOKIALL")) {
    std::vector<std::string> l{"", "BLOKI ALL", ""};
    for (size_t i = 0; i < BlokiPP.size(); ++i) {
      const BlokPP& b = BlokiPP[i];
      // A block whose section number is not valid in the table falls back on the station stored in
      // the block itself.
      const double pik = PoprawnyNr(b.NrPrzekroju) ? TabelaPP[static_cast<size_t>(b.NrPrzekroju)].Pikietaz
                                                    : static_cast<double>(b.Pik);
      l.push_back(std::to_string(i + 1) + ". " + b.Nazwa + " pik=" + Pik(pik) + "    odc=" +
                  txt::FormatFloat(f, b.Odcieta) + "    rze=" + txt::FormatFloat(f, b.Rzedna));
    }
    if (h.PokazOpis) h.PokazOpis(l);
    kom = "Lista bloki wszystkie ...";
  }
  if (d.Duze().starts_with("NRBUSUN")) {
    PktOpisRRealSpr a;
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    // The range is tested on the double, before the conversion to an index: 3 and 3.7 both give
    // index 2, while 0, negative and too large numbers are refused. The negated condition also
    // refuses NaN, for which both comparisons are false; converting such a value to size_t first
    // would be undefined.
    const double n = std::trunc(a.x) - 1;
    if (!a.Ok || !(n >= 0 && n < static_cast<double>(BlokiPP.size()))) {
      kom = "Nie ma bloku o podanym numerze!";
    } else {
      const auto i = static_cast<size_t>(n);
      const BlokPP& b = BlokiPP[i];
      const double pik = PoprawnyNr(b.NrPrzekroju) ? TabelaPP[static_cast<size_t>(b.NrPrzekroju)].Pikietaz
                                                    : static_cast<double>(b.Pik);
      // Holds the number of decimals in the question between 1 and 4 whatever the setting is.
      const int32_t dok = std::clamp(wlNiw.Dokladnosc, 1, 4);
      const std::string opis = b.Nazwa + "  PP=" + Pik(pik) + " odc.=" +
                               txt::FloatToStrF(b.Odcieta, txt::FloatFormat::Fixed, 12, dok) + "[m]; Rzed.=" +
                               txt::FloatToStrF(b.Rzedna, txt::FloatFormat::Fixed, 12, dok) + "[m].";
      kom = "Usun " + opis;
      // The block is deleted on a yes only. The description had to be built before this point,
      // because b refers into the list that the deletion changes.
      if (plat::IsYes(plat::Questions().AskYesNo("Potwierdz usuń blok " + opis, ""))) {
        blokipp::UsunBlokPP(static_cast<int32_t>(i));
      }
    }
  }
  if (d.W("EBL") || d.W("ZBL")) {
    // the pick opens the block form; without it the word is not available
    if (MyszPPPorty().EdytujBlok) {
      TrybyPP.TrybEdycjiBloku = 1;
      kom = "Zmien blok.";
    } else {
      kom = NiedostepnePolecenie(d.Linia());
    }
  }
  if (d.W("USTAWBLOKI")) {
    blokipp::UstawZakresyBlokow();
    kom = "Przeliczenie i ustawienie zakresów bloków.";
  }
  if (d.W("UBL")) {
    TrybyPP.TrybUsuwaniaBloku = 1;
    kom = "Usun blok.";
  }
  if (d.W("SPRTER")) {
    OblPP.SprawdzRzedneTerenu(wlPP.DopRoznicaTerenu);
    kom = "Sprawdz rzedne terenu niwelety i przekroje.";
  }
  if (d.W("LISTAPKTALL")) {
    RaportNaEkran(edycjapp::ListaPunktowProj);
    kom = "Lista punktów terenu i proj.(odcięte) wszystko.";
  }
  if (d.W("LISTATERALL")) {
    RaportNaEkran(edycjapp::ListaPunktowTerenu);
    kom = "Lista punktów terenu(odcięte) i proj. wszystko.";
  }
  if (d.W("?POLOWKI")) {
    RaportNaEkran(edycjapp::ListaPolowek);
    kom = "Lista połówek w projekcie.";
  }
}

}  // namespace

std::string WykonajPolecenie(const std::string& polecenie) {
  auto& h = PolaczeniaPolecenPP();
  Dopasowanie d(polecenie);
  bool listaZmieniona = false;

  // 1. the reply and the pick modes
  std::string kom = kNieznane;
  // Comes before the families, so that a pick mode left by the previous command ends here, while
  // EBL, ZBL and UBL can still switch theirs on later in this same call. Clearing the modes after
  // the families would undo those words at once.
  ZmienneProg.KasujTrybyPP();
  auto formularz = [&](const char* slowo, const char* odp) {
    // A hook that returns false is answered like a missing one: the word is reported as not
    // available.
    kom = (h.PokazFormularz && h.PokazFormularz(slowo)) ? odp : NiedostepnePolecenie(slowo);
  };

  // A: switches and forms by prefix
  if (d.P(3, "RR+")) {
    wlPP.rRozniceDodatkowe = 1;
    kom = "Dodatkowe różnice włącz.";
  }
  if (d.P(3, "RR-")) {
    wlPP.rRozniceDodatkowe = 0;
    kom = "Dodatkowe różnice wyłącz.";
  }
  if (d.P(3, "NAW")) formularz("NAW", "Dodawanie, edycja nawierzchnie.");
  if (d.W("DBL")) formularz("DBL", "Dodaj blok.");

  RodzinaB(d, kom);

  // C: go to the nearest section
  if (d.Linia().size() > 1 && d.Linia()[0] == '/') {
    const std::string reszta = d.Linia().substr(1);
    // From here on the tests see the line without its slash: "/125.5" becomes "125.5", which fits
    // no command word, whereas "/ZA" fails as a station and then runs as ZA.
    d.Ustaw(reszta);
    const std::string liczba = txt::PoprawSeparator(reszta);
    if (!txt::CzyLiczba(liczba)) {
      kom = "/" + reszta + "  - nieprawidłowy pikiet";
    } else {
      const double pik = txt::TekstNaLiczbe(liczba, 0.0);
      // The strict comparison below keeps the first of two equally near sections: with 100 and 110
      // in the table, "/105" goes to 100. An empty table leaves best at -1, and the current
      // section and the reply stay as they were.
      float min = 10000000.0f;
      int32_t best = -1;
      for (size_t i = 0; i < TabelaPP.size(); ++i) {
        const auto r = static_cast<float>(std::fabs(TabelaPP[i].Pikietaz - pik));
        if (r < min) {
          min = r;
          best = static_cast<int32_t>(i);
        }
      }
      if (best >= 0) {
        NrBiezacegoPP = best;
        auto& s = TabelaPP[static_cast<size_t>(best)];
        s.Obliczony = 0;
        if (h.PokazPikietaz) h.PokazPikietaz(txt::FormatFloat("##################0.00", s.Pikietaz));
        kom = "Przekroj " + Funkcje.PikietazNaTekst(s.Pikietaz);
      }
    }
  }

  // D: view and forms
  if (d.W("ZA") || d.W("ZE")) {
    Wywolaj(h.ZoomWszystko);
    kom = "Zoom wszystko.";
  }
  if (d.W("A")) {
    // Dividing by 0.8 here and multiplying by 0.8 in Q undo each other as long as no limit
    // applies: 100 becomes 125 and then 100 again.
    WidokPP.SkalaPP = OgraniczSkaleWidoku(WidokPP.SkalaPP / 0.8, WidokPP.SkalaPP);
    kom = "Powieksz";
  }
  if (d.W("Q")) {
    WidokPP.SkalaPP = OgraniczSkaleWidoku(WidokPP.SkalaPP * 0.8, WidokPP.SkalaPP);
    kom = "Pomniejsz";
  }
  if (d.W("OP")) formularz("OP", "Opcje wyświetlania");
  if (d.W("PPL")) formularz("PPL", "Lista przekrojów poprzecznych.");
  if (d.W("TE")) formularz("TE", "Definowanie terenu.");
  if (d.W("PR")) formularz("PR", "Definiowanie przekrój projektowany.");

  // E: computation and quantity tables
  struct Tabela {
    const char* slowo;
    bool (TPObliczenia::*f)(bool);
    bool jednowierszowa;
    const char* odp;
  };
  // An entry with a method pointer is produced by PObliczenia; a null pointer marks a table that
  // comes from a hook. The words ending in 1 pass true for the one-row form.
  for (const Tabela& t : {
           Tabela{"TABZ", &TPObliczenia::TabelaRobotZiemnych, false, "Tabela robót ziemnych."},
           Tabela{"TABH", nullptr, false, "Tabela humusu."},
           Tabela{"TABG", &TPObliczenia::TabelaGruzu, false, "Tabela gruz."},
           Tabela{"TABF", &TPObliczenia::TabelaFrezowania, false, "Tabela frezowania."},
           Tabela{"TABP", &TPObliczenia::TabelaPodbudowy, false, "Tabela podbudowa."},
           Tabela{"TABN", nullptr, false, "Tabela nakładki."},
           Tabela{"TABZ1", &TPObliczenia::TabelaRobotZiemnych, true,
                  "Tabela robót zmiennych, jednowierszowa."},
           Tabela{"TABH1", nullptr, true, "Tabela humus, jednowierszowa."},
           Tabela{"TABG1", &TPObliczenia::TabelaGruzu, true, "Tabela gruz, jednowierszowa."},
           Tabela{"TABF1", &TPObliczenia::TabelaFrezowania, true, "Tabela frezowania, jednowierszowa."},
           Tabela{"TABP1", &TPObliczenia::TabelaPodbudowy, true, "Tabela podbudowa, jednowierszowa."},
           Tabela{"TABN1", nullptr, true, "Tabela nakładki, jednowierszowa."},
       }) {
    if (!d.W(t.slowo)) continue;
    kom = t.odp;
    if (t.f) {
      (PObliczenia.*t.f)(t.jednowierszowa);
    } else {
      // The first four characters pick the hook, so TABH and TABH1 share one and differ only in
      // the flag handed over; what remains with a null f is TABN and TABN1. If the hook is not
      // set, the reply chosen above is replaced.
      const auto& hak = std::string_view(t.slowo).substr(0, 4) == "TABH" ? h.TabelaHumusu : h.TabelaNakladki;
      if (hak)
        hak(t.jednowierszowa);
      else
        kom = NiedostepnePolecenie(t.slowo);
    }
  }
  if (d.W("TAB")) {
    WynikObliczenPP w;
    // TAB passes 1 as the first argument and SPRPP passes 0; neither uses w for its reply.
    OblPP.ObliczPrzekroje(1, w);
    kom = "Oblicz przekroje i pokaż formularz tabel.";
  }
  if (d.W("EXTTXT")) {
    OblPP.ZrzutPrzekrojow();
    kom = "Ekstrema do txt.";
  }
  if (d.W("OBLALL")) {
    OblPP.ObliczWszystkie();
    kom = "ObliczALL przekroje.";
  }
  if (d.W("SPRPP")) {
    WynikObliczenPP w;
    OblPP.ObliczPrzekroje(0, w);
    kom = "Sprawdź przekroje.";
  }
  if (d.W("PP")) {
    if (PoprawnyNr(NrBiezacegoPP)) TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;
    kom = "Przerys.";
  }

  // F: display switches
  for (const char* w : {"RWN", "RGR", "RHI", "RHP", "RNI", "RNP", "RPO", "RFR", "RNA"})
    if (d.W(w)) WidokPP.Grafiki = 1;
  for (const Przelacznik& p : PrzelacznikiF()) {
    if (!d.W(p.slowo)) continue;
    Przelacz(*p.pole());
    // Both flags are inverted rather than set to the same value. Once RMAN has changed rMakroNaw
    // alone, the two therefore stay out of step through every later RPR.
    if (std::string_view(p.slowo) == "RPR") Przelacz(wlPP.rMakroNaw);
    kom = p.komunikat;
  }

  // G to M: the editing families
  RodzinaG(d, kom);
  RodzinaH(d, kom);
  RodzinaI(d, kom, listaZmieniona);
  RodzinaJ(d, kom);
  RodzinaK(d, kom);
  RodzinaL(d, kom);
  RodzinaM(d, kom);

  // 3. the reply; 4. the table rows; 5. the section drawn anew
  if (h.Odpowiedz) h.Odpowiedz(kom);
  // Worked out after the families, since words such as RTO and RTR have by now changed which table
  // rows are switched on.
  wlPP.IloscWierszyTabeli = LiczbaWierszyTabeliPP();
  wlPP.WysTabeli = WysokoscTabeliPP();
  if (PoprawnyNr(NrBiezacegoPP)) TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;

  // 6. N: the macro-levelling form and the hidden switches
  if (d.W("MA") && h.PokazFormularz) h.PokazFormularz("MA");
  // Runs after the reply has gone out, so these words leave it unchanged, but before Przerysuj, so
  // the redraw already works with the new flags.
  for (const auto& [w, pole] : PrzelacznikiN())
    if (d.W(w)) Przelacz(*pole());
  if (d.W("SECRET") && h.PokazOpis) h.PokazOpis(ListaPolecenSecret());

  // 7. redraw; 8. the station list and the blocks after a change of the list
  Wywolaj(h.Przerysuj);
  if (listaZmieniona) {
    // A block refers to its section by number, and numbers shift when a section is inserted or
    // removed ahead of it, so the blocks are matched again before the list is refreshed.
    listapp::PrzypiszBloki();
    Wywolaj(h.OdswiezListe);
  }

  // 9. O: page switches
  if (d.W("NN") && h.ZmienStrone) h.ZmienStrone(1);
  if (d.W("TT") && h.ZmienStrone) h.ZmienStrone(0);
  return kom;
}

// The lines follow the order of PrzelacznikiN, with MA, which WykonajPolecenie handles itself, in
// front; a switch added there needs a line here too. The words are shown in lower case and still
// work when typed that way, because Dopasowanie compares the upper-case form.
std::vector<std::string> ListaPolecenSecret() {
  return {"",
          "Lista polecen SECRET programu ver.  2.2.0.0",
          "",
          "ma       - fPMakro.ShowModal",
          "rma      - wlPP.rMakroWyNa",
          "rman     - wlPP.rMakroNaw",
          "rmao     - wlPP.rMakroOds",
          "rcut     - wlPP.rCut",
          "rcuts    - wlPP.rCutSch",
          "rblat    - wlPP.rNawGora",
          "rspod    - wlPP.rNawSpod",
          "rnass    - wlPP.rNasypSch",
          "rnawys   - wlPP.rNasypWykopSpag",
          "rnorpow   - wlPP.rNormalnaPowNawierzchni",
          ""};
}

}  // namespace tarvo2::poleceniapp
