#include "tarvo2/sections/polecenia_pp.h"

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
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"
#include "tarvo2/sections/tabele_pp.h"

namespace tarvo2::poleceniapp {

TPolaczeniaPolecenPP& PolaczeniaPolecenPP() {
  static TPolaczeniaPolecenPP p;
  return p;
}

std::string NiedostepnePolecenie(const std::string& slowo) {
  return "Polecenie " + slowo + " nie jest jeszcze dostępne w programie.";
}

namespace {

const char* kMaskaPik = "###########0.00";

bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

// The section within 0.009 m of the station; the last one in table order, -1 when none.
int32_t PrzekrojNaPik(double pik) {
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
    return P(n, slowo) && linia_.size() >= poz && linia_[poz - 1] == '(';
  }
  // exact length and the first three characters
  bool D(size_t dlugosc, std::string_view slowo) const {
    return linia_.size() == dlugosc && duze_.substr(0, 3) == slowo;
  }

 private:
  std::string linia_, duze_;
};

uint8_t& Przelacz(uint8_t& v) {
  v = v ? 0 : 1;
  return v;
}

struct Przelacznik {
  const char* slowo;
  uint8_t* (*pole)();
  const char* komunikat;
};

// Display switches inverted by their whole-line word, in test order.
const std::vector<Przelacznik>& PrzelacznikiF() {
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

// Words of the editing commands whose work is not in the program yet: they answer so.
bool SlowoDoZrobienia(const Dopasowanie& d) {
  for (const char* w :
       {"ZKPL", "ZKPP", "ZKPOW", "ZKPOWTEST", "ZKPOWALL", "ZKPLALL", "ZKPPALL", "ZNALL", "ZN", "ZL",
        "ZP", "DT0", "DTO", "DT0ALL", "DTOALL", "EL", "HFREZ", "EE", "ZZ", "ZZVV", "VVZZ", "ZAPP",
        "ZAPPALL", "LOAA", "LOPP", "LOTT", "LOIN", "LOINFO", "LOFI", "LOFILE", "LORE", "LORESET",
        "CPP", "KPP", "SS", "SSPP", "BLOKI", "USTAWBLOKI", "DEFBLOKI", "BLOKIALL", "DBL", "EBL", "ZBL",
        "UBL", "SPRTER", "LISTAPKTALL", "LISTATERALL", "?POLOWKI", "PA"})
    if (d.W(w)) return true;
  for (const char* w : {"DT(", "DP(", "EL(", "ZN(", "ZL(", "ZP(", "WAA", "VAA", "WPP", "VPP",
                        "WTT", "VTT", "EE(", "TNN", "LPP"})
    if (d.P(3, w)) return true;
  for (const char* w : {"GDO(", "GDH(", "DTT(", "ZTE(", "ZTL(", "ZTP(", "NASD", "EKPP", "CPP(",
                        "KPP(", "ZWA(", "TWA(", "GGRU", "LPOL", "DPOL", "POL+", "POL-", "FIL+", "FIL-"})
    if (d.P(4, w)) return true;
  for (const char* w : {"DCPP(", "DKPP(", "LOAA(", "LOPP(", "LOTT(", "LOSS("})
    if (d.P(5, w)) return true;
  for (const char* w : {"ZTE", "ZTL", "ZTP"})
    if (d.D(3, w)) return true;
  return d.PN(4, "ZMDH", 5) || d.PN(4, "ZTDH", 5) || d.PN(4, "ZMDH", 8) || d.PN(4, "ZTDH", 8) ||
         d.PN(4, "ZWAA", 7) || d.PN(4, "TWAA", 7) || d.PN(3, "FIL", 4) || d.PN(3, "FLP", 4) ||
         d.PN(4, "FLPS", 5) || d.PN(3, "FPP", 4) || d.PN(4, "FPPS", 5) || d.D(4, "UST") ||
         d.D(7, "UST") || d.Duze().starts_with("NRBUSUN");
}

void Wywolaj(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

std::string WykonajPolecenie(const std::string& polecenie) {
  auto& h = PolaczeniaPolecenPP();
  Dopasowanie d(polecenie);
  bool listaZmieniona = false;

  // 1. the reply and the pick modes
  std::string kom = kNieznane;
  ZmienneProg.KasujTrybyPP();
  auto formularz = [&](const char* slowo, const char* odp) {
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

  // B: sections added and deleted by station
  if (d.P(4, "DPP(")) {
    PktOpisRRealSpr a;
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const auto w = listapp::DodajPrzekroj(a.x);
      kom = w.Ok ? "Dodaj przekroj pik. " + txt::FormatFloat(kMaskaPik, a.x) : w.Komunikat;
      listaZmieniona = true;
    }
  }
  if (d.P(4, "UPP(")) {
    PktOpisRRealSpr a;
    TEkranNParsery::CzytajLiczbe(d.Linia(), a);
    if (!a.Ok) {
      kom = a.Blad;
    } else {
      const int32_t nr = PrzekrojNaPik(a.x);
      if (nr < 0) {
        kom = "Przekroj pik. " + txt::FormatFloat(kMaskaPik, a.x) + " nie istnieje.";
      } else {
        kom = "Usuniecie przekroj pik. " +
              txt::FormatFloat(kMaskaPik, TabelaPP[static_cast<size_t>(nr)].Pikietaz);
        listapp::UsunPrzekroj(nr);
        listapp::UniewaznijPrzekroje();
      }
      listaZmieniona = true;
    }
  }

  // C: go to the nearest section
  if (d.Linia().size() > 1 && d.Linia()[0] == '/') {
    const std::string reszta = d.Linia().substr(1);
    d.Ustaw(reszta);
    const std::string liczba = txt::PoprawSeparator(reszta);
    if (!txt::CzyLiczba(liczba)) {
      kom = "/" + reszta + "  - nieprawidłowy pikiet";
    } else {
      const double pik = txt::TekstNaLiczbe(liczba, 0.0);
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
    WidokPP.SkalaPP = WidokPP.SkalaPP / 0.8;
    kom = "Powieksz";
  }
  if (d.W("Q")) {
    WidokPP.SkalaPP = WidokPP.SkalaPP * 0.8;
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
      const auto& hak = std::string_view(t.slowo).substr(0, 4) == "TABH" ? h.TabelaHumusu : h.TabelaNakladki;
      if (hak)
        hak(t.jednowierszowa);
      else
        kom = NiedostepnePolecenie(t.slowo);
    }
  }
  if (d.W("TAB")) {
    WynikObliczenPP w;
    OblPP.ObliczPrzekroje(1, w);
    kom = "Oblicz przekroje i pokaż formularz tabel.";
  }
  if (d.W("EXTTXT")) kom = NiedostepnePolecenie("EXTTXT");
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
    if (std::string_view(p.slowo) == "RPR") Przelacz(wlPP.rMakroNaw);
    kom = p.komunikat;
  }

  // the editing words not in the program yet, and the help list
  if (SlowoDoZrobienia(d)) kom = NiedostepnePolecenie(d.Linia());
  if (d.W("?") || d.W("LISTA") || d.W("POMOC")) {
    if (h.PokazOpis) h.PokazOpis(ListaPolecen());
    kom = "Pomoc, lista polecen.";
  }

  // 3. the reply; 4. the table rows; 5. the section drawn anew
  if (h.Odpowiedz) h.Odpowiedz(kom);
  wlPP.IloscWierszyTabeli = LiczbaWierszyTabeliPP();
  wlPP.WysTabeli = WysokoscTabeliPP();
  if (PoprawnyNr(NrBiezacegoPP)) TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;

  // 6. N: the macro-levelling form and the hidden switches
  if (d.W("MA") && h.PokazFormularz) h.PokazFormularz("MA");
  for (const auto& [w, pole] : PrzelacznikiN())
    if (d.W(w)) Przelacz(*pole());
  if (d.W("SECRET") && h.PokazOpis) h.PokazOpis(ListaPolecenSecret());

  // 7. redraw; 8. the station list and the blocks after a change of the list
  Wywolaj(h.Przerysuj);
  if (listaZmieniona) {
    listapp::PrzypiszBloki();
    Wywolaj(h.OdswiezListe);
  }

  // 9. O: page switches
  if (d.W("NN") && h.ZmienStrone) h.ZmienStrone(1);
  if (d.W("TT") && h.ZmienStrone) h.ZmienStrone(0);
  return kom;
}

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
