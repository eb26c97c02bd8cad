// The computation driver with its checks and log, the computation of all sections, the
// cross-section message list and the report of terrain levels at the axis.
#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2 {

namespace {

std::string Pik(double v) { return txt::FormatFloat(FormatRzednych, v); }
// Fixed at two decimals, while Pik follows FormatRzednych.
std::string Pik2(double v) { return txt::FormatFloat("###########0.00", v); }

// Inserts `co` into `s` so that it ends in column `kolumna` (1-based), as Delphi Insert does
// on a line of blanks: texts longer than the column start in column 1.
std::string WstawDoKolumny(const std::string& s, const std::string& co, int kolumna) {
  // "12.50" for column 10 starts at 10 - 5 + 1 = 6 and fills columns 6 to 10. Insert pushes the
  // rest of the line to the right, so a line must be filled from its leftmost column onwards.
  const int d = static_cast<int>(txt::Length(co));
  const int poz = std::max(1, kolumna - d + 1);
  return txt::Insert(co, s, poz);
}

}  // namespace

// Runs as a chain of stages, each entered only while wynik.Ok is still set. Within a stage the
// loop goes on after a failure, so the log names every section that fails that check, but the
// later checks are then skipped. ObliczWszystkie is reached only when all stages pass.
void TOblPP::ObliczPrzekroje(uint8_t pokaz, WynikObliczenPP& wynik) {
  UjscieTekstu& log = KomunikatyObliczenPP();
  // 1. Height of the ordinate table.
  const int32_t wiersze = LiczbaWierszyTabeliPP();
  wlPP.IloscWierszyTabeli = wiersze;
  wlPP.WysTabeli = static_cast<float>(wiersze) * wlPP.hWierszaTabeli;
  // 2.
  wlPP.PrzekrojeObliczone = 0;
  wlPP.OpisZmiany = "Lista błądów, wpisz \"sprPP\" do linii poleceń, żeby zobaczyć.";
  wynik.Ok = 1;
  wynik.Komunikat.clear();
  // 3.
  log.Wyczysc();
  log.Dodaj("Obliczenia przekroje poprzeczne. Ilość przekrojów = " + txt::IntToStr(IloscPP) +
            " szt.");
  const int32_t n = static_cast<int32_t>(TabelaPP.size());
  // 4.
  if (n < 2) {
    wynik.Ok = 0;
    wynik.Komunikat = "Do wykonania obliczen potrzebne jest min. 2 przekroje!";
    log.Dodaj(wynik.Komunikat);
  }
  // Marks the run as failed without leaving the caller's loop. The log keeps each line, while
  // wynik.Komunikat keeps just the latest one, cut to 255.
  auto blad = [&](const std::string& linia) {
    wynik.Ok = 0;
    log.Dodaj(linia);
    wynik.Komunikat = txt::Cut(linia, 255);
  };
  // 5.
  if (wynik.Ok) {
    log.Dodaj("Zakres od " + Pik(TabelaPP.front().Pikietaz) + "  do " +
              Pik(TabelaPP.back().Pikietaz));
    log.Dodaj(wlPP.Normalna    ? "Metoda NORMALNA"
              : wlPP.Polowkowa ? "Metoda POŁÓWKOWA"
                               : "Metoda POWIERZCHNIOWA");
    log.Dodaj("");
    for (int32_t i = 0; i < n; ++i) {
      // Normalna wins if Polowkowa is set as well. The method of the section runs first and its
      // extents are computed after it; the checks below need both, so they wait until this loop
      // has gone through all sections.
      if (wlPP.Normalna) {
        PortyPP().ProjektNormalnej(i);
        ZapiszZakresElementow(i);
      } else if (wlPP.Polowkowa) {
        ObliczMetodaPolowkowa(i);
      } else {
        ObliczMetodaPowierzchniowa(i);
      }
      ObliczZakresPrzekroju(i);
    }
  }
  // 6.
  if (wynik.Ok) {
    log.Dodaj("");
    log.Dodaj("Sprawdzenie ilości punktów ...");
    for (const DanePrzekroju& p : TabelaPP) {
      if (p.Teren.Ilosc < 2)
        blad("Teren musi być opisany min. 2 punktami przekrój :" + Pik(p.Pikietaz));
      // The normal method is judged by the width of the design line instead of its point count: a
      // line from -0.01 to 0.00 is only 0.01 wide and fails.
      if (wlPP.Normalna) {
        if (p.Proj.MaxOdc - p.Proj.MinOdc < 0.02)
          blad("Teren projekt musi być opisany min. 1 segmentem połówki :" + Pik(p.Pikietaz));
      } else if (p.Proj.Ilosc < 2) {
        blad("Teren projekt musi być opisany min. 2 punktami przekrój :" + Pik(p.Pikietaz));
      }
    }
    if (txt::Length(wynik.Komunikat) > 3) wynik.Ok = 0;
    if (wynik.Ok) log.Dodaj(".................................Ok.");
  }
  // 7.
  if (wynik.Ok) {
    log.Dodaj("");
    log.Dodaj("Sprawdzenie szerokości ...");
    // Terrain may fall short of the design by up to 0.009 on each side. With terrain starting at
    // -5.000, a design edge at -5.005 passes and one at -5.020 is reported.
    constexpr double kTol = static_cast<double>(0.009f);
    for (const DanePrzekroju& p : TabelaPP) {
      if (p.Teren.MinOdc - kTol > p.Proj.MinOdc)
        blad("Teren za wąski, strona LEWA    przekrój :" + Pik(p.Pikietaz) + " (Teren Odc=" +
             Funkcje.LiczbaNaTekst(p.Teren.MinOdc) + " Proj Odc=" +
             Funkcje.LiczbaNaTekst(p.Proj.MinOdc) + ")");
      if (p.Teren.MaxOdc + kTol < p.Proj.MaxOdc)
        blad("Teren za wąski, strona PRAWA przekrój :" + Pik(p.Pikietaz) + " (Teren Odc=" +
             Funkcje.LiczbaNaTekst(p.Teren.MaxOdc) + " Proj Odc=" +
             Funkcje.LiczbaNaTekst(p.Proj.MaxOdc) + ")");
    }
    if (wynik.Ok) log.Dodaj(".................................Ok.");
  }
  // 8.
  if (wynik.Ok) {
    log.Dodaj("");
    log.Dodaj("Sprawdzenie nawierzchni ...");
    for (const DanePrzekroju& p : TabelaPP) {
      const int32_t np = std::clamp(p.Proj.Ilosc, 0, MaxPktPrzekroju);
      // A segment runs from point k to k + 1 and takes its type from point k, so the last point
      // starts none and is left out.
      for (int32_t k = 1; k < np; ++k) {
        const PktPrzekroju& a = p.Proj.Pkt[static_cast<size_t>(k)];
        // A pavement number that the catalogue lacks is stored as -n - 10 by the text parsers, so
        // values above -10 need no report. Adding 10 and dropping the sign restores the number:
        // letter N with Numer -13 is reported as N3.
        if (a.Typ.Numer > -10) continue;
        const std::string nazwa =
            std::string(1, a.Typ.Litera) + txt::IntToStr(std::abs(static_cast<int64_t>(a.Typ.Numer) + 10));
        const std::string xa = Pik(a.Odc);
        const std::string xb = Pik(p.Proj.Pkt[static_cast<size_t>(k + 1)].Odc);
        // These three letters are only noted in the log and do not make the run fail.
        if (a.Typ.Litera == 'K' || a.Typ.Litera == 'O' || a.Typ.Litera == 'S') {
          log.Dodaj(" Pomijam nawierzchnię " + nazwa + "  odcięta <" + xa + " ; " + xb +
                    ">   : " + Pik(p.Pikietaz));
        } else {
          const std::string l = "Odcięta <" + xa + " ; " + xb +
                                ">  Brak zdefiniowanej nawierzchni " + nazwa + " : " +
                                Pik(p.Pikietaz);
          log.Dodaj(l);
          // Ok is left alone here; the message itself signals the failure to the length test after
          // the loop.
          wynik.Komunikat = txt::Cut(l, 255);
        }
      }
    }
    // Earlier failures never get this far, so Komunikat was empty when the stage began and any
    // text in it now comes from an undefined pavement.
    if (txt::Length(wynik.Komunikat) > 3) wynik.Ok = 0;
    if (wynik.Ok) log.Dodaj(".................................Ok.");
  }
  // 9.
  log.Dodaj("");
  log.Dodaj(wynik.Ok ? "Przekroje poprzeczne zdefiniowane prawidłowo."
                     : "Wystąpiły błędy, wykonanie obliczeń nie jest możliwe!");
  // 10.
  if (wynik.Ok) {
    // Set before the call, so whatever ObliczWszystkie triggers, the redraw included, already sees
    // the sections as computed.
    wlPP.PrzekrojeObliczone = 1;
    wlPP.OpisZmiany.clear();
    ObliczWszystkie();
  }
  // 11.
  if (pokaz) PortyPP().PokazOknoObliczen();
}

// Computes each section in turn and copies its material sums into two tables indexed by section
// and then by material. SzerokoscMaterialuPP and PoleMaterialuPP read these tables through
// NazwyMatPP, so the names and the columns must keep the same order.
void TOblPP::ObliczWszystkie() {
  const size_t n = TabelaPP.size();
  const size_t m = Materialy.size();
  // Starting from zeros matters: a material that a section does not use finds no sum below and
  // keeps 0, and no value of a previous run survives.
  SzerokosciMatPP.assign(n, std::vector<float>(m, 0.0f));
  PolaMatPP.assign(n, std::vector<float>(m, 0.0f));
  NazwyMatPP.clear();
  for (const DaneMaterialu& d : Materialy) NazwyMatPP.push_back(d.Nazwa);
  for (size_t i = 0; i < n; ++i) {
    ObliczPrzekroj(static_cast<int32_t>(i));
    // Keyed by name: the sums of the section belong to the material of the same name.
    for (size_t j = 0; j < m; ++j) {
      // SumyMaterialow is shared, so it has to be read before the next section is computed. The
      // first sum with a matching name is taken; two materials with the same name would both
      // receive it.
      for (const SumaMaterialu& s : SumyMaterialow) {
        if (s.Nazwa != NazwyMatPP[j]) continue;
        SzerokosciMatPP[i][j] = static_cast<float>(s.Szerokosc);
        PolaMatPP[i][j] = static_cast<float>(s.Pole);
        break;
      }
    }
  }
  // The loop ended on the last section, so the shared sums no longer belong to the current one.
  // Its computed mark is cleared before the redraw is requested.
  if (NrBiezacegoPP >= 0 && NrBiezacegoPP < static_cast<int32_t>(n))
    TabelaPP[static_cast<size_t>(NrBiezacegoPP)].Obliczony = 0;
  PortyPP().PrzerysujPP();
}

// Unlike ObliczPrzekroje, this computes no design line and does not stop at a failed check: it
// judges the sections as they stand and goes through every group of checks. It also updates
// RoznicaTerenuOs when the terrain comparison is on.
void TOblPP::SprawdzPrzekroje() {
  KomunikatyPrzekroje.clear();
  auto dodaj = [](const std::string& t) { ZmienneProg.DodajBladPrzekroje(t, 1, 0.0f, 0.0f); };
  if (TabelaPP.size() < 2)
    dodaj("Do wykonania obliczeń, sprawdzenia wymagane jest zdefiniowanie min. 2 przekrojów!");
  for (const DanePrzekroju& p : TabelaPP) {
    const std::string c = Pik2(p.Pikietaz);
    if (p.Teren.Ilosc < 2) dodaj("PP " + c + " Teren musi być opisany min. 2 punktami.");
    if (p.Proj.Ilosc < 2)
      dodaj("PP " + c +
            " Teren projekt musi być opisany min. 2 punktami (lub jednym odcinkiem w met. "
            "połówkowej).");
  }
  constexpr double kTol = static_cast<double>(0.009f);
  for (const DanePrzekroju& p : TabelaPP) {
    const std::string c = Pik2(p.Pikietaz);
    if (p.Teren.MinOdc - kTol > p.Proj.MinOdc)
      dodaj("PP " + c + " Teren musi być szerszy lub równy projektowanemu, strona LEWA.");
    if (p.Teren.MaxOdc + kTol < p.Proj.MaxOdc)
      dodaj("PP " + c + " Teren musi być szerszy lub równy projektowanemu, strona PRAWA.");
  }
  double f = 0.0, l = 0.0;
  PortyPP().ZakresNiwelety(f, l);
  for (const DanePrzekroju& p : TabelaPP) {
    const std::string c = Pik2(p.Pikietaz);
    // Sections exactly at either end of the grade line are accepted.
    if (p.Pikietaz < f)
      dodaj("PP " + c + " poza obszarem zdefiniowanej niwelety min. pik. " + Pik2(f) + ".");
    if (p.Pikietaz > l)
      dodaj("PP " + c + " poza obszarem zdefiniowanej niwelety max. pik. " + Pik2(l) + ".");
  }
  if (PortyPP().PorownanieTerenuWlaczone()) {
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      DanePrzekroju& p = TabelaPP[i];
      const std::string c = Pik2(p.Pikietaz);
      // The axis lies at OdcOsi in the half-section method and at offset 0 in the others.
      const float odc = wlPP.Polowkowa ? p.OdcOsi : 0.0f;
      WynikRzednej wt, wn;
      RzednaTerenuNaOdc(static_cast<int32_t>(i), wt, odc);
      PortyPP().RzednaTerenuNiwelety(wn, p.Pikietaz);
      // Grade line terrain minus section terrain: 101.25 against 101.20 gives 0.05. Without a
      // section elevation the field becomes 0, so no older difference stays in it.
      p.RoznicaTerenuOs = wt.Poprawna ? static_cast<float>(wn.Rzedna - wt.Rzedna) : 0.0f;
      if (wt.Poprawna && std::fabs(p.RoznicaTerenuOs) > wlPP.DopRoznicaTerenu)
        dodaj("PP " + c +
              " Różnica rzędnej terenu niwelety i terenu w przekroju większa od dopuszczalnej "
              "[m]:" +
              Pik2(wlPP.DopRoznicaTerenu) + " ! (wynosi " +
              txt::FormatFloat("###########0.0000", p.RoznicaTerenuOs) + ")");
      if (!wt.Poprawna)
        dodaj("PP " + c + " Brak rzędnej terenu na odciętej." + Pik2(odc) + " !");
    }
  }
}

// Prints the messages held in KomunikatyPrzekroje without running the checks again. The report is
// cleared even when there are none; then a short notice replaces it and the report is not shown.
void TOblPP::ListaKomunikatow() {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  if (KomunikatyPrzekroje.empty()) {
    PortyPP().Komunikat("Brak komunikatów (błędów).");
    return;
  }
  const std::string kreski(63, '-');
  r.Dodaj(kreski);
  r.Dodaj("       Lista komunikatów (błędów)  PRZEKROJE POPRZECZNE");
  r.Dodaj(kreski);
  r.Dodaj(" Lp.     Opis ");
  r.Dodaj(kreski);
  r.Dodaj("");
  for (size_t i = 0; i < KomunikatyPrzekroje.size(); ++i) {
    // The number ends in column 3 and the text starts in column 6, so entry 7 has two blanks
    // before the 7 and two after it.
    std::string l(44, ' ');
    l = WstawDoKolumny(l, txt::IntToStr(static_cast<int64_t>(i + 1)), 3);
    l = txt::Insert(KomunikatyPrzekroje[i].Tekst, l, 6);
    r.Dodaj(Funkcje.UsunSpacjeKoncowe(l));
  }
  r.Pokaz();
}

// Takes its tolerance t from the caller, not from wlPP.DopRoznicaTerenu, and lists every section,
// including those that agree. It overwrites RoznicaTerenuOs as SprawdzPrzekroje does.
void TOblPP::SprawdzRzedneTerenu(float t) {
  UjscieTekstu& r = RaportPP();
  // The columns are aligned with blanks, which needs a fixed-width font.
  r.UstawCzcionke("Courier new", -12);
  r.Wyczysc();
  r.Dodaj("");
  r.Dodaj("Sprawdzenie rzędnych terenu niwelety i przekrojów. Dopuszczalna różnica [m]: " +
          txt::FormatFloat("###########0.00##", t));
  r.Dodaj("");
  const std::string kreski(67, '-');
  r.Dodaj(kreski);
  r.Dodaj("   Pik.         Rze. Niw.      Rze. PP      różnica       opis");
  r.Dodaj("                                             [m]");
  r.Dodaj(kreski);
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    DanePrzekroju& p = TabelaPP[i];
    const float odc = wlPP.Polowkowa ? p.OdcOsi : 0.0f;
    WynikRzednej wt, wn;
    RzednaTerenuNaOdc(static_cast<int32_t>(i), wt, odc);
    PortyPP().RzednaTerenuNiwelety(wn, p.Pikietaz);
    p.RoznicaTerenuOs = wt.Poprawna ? static_cast<float>(wn.Rzedna - wt.Rzedna) : 0.0f;
    std::string l(72, ' ');
    l = WstawDoKolumny(l, Pik2(p.Pikietaz), 10);
    l = WstawDoKolumny(l, wn.Poprawna ? Pik2(wn.Rzedna) : "---", 23);
    l = WstawDoKolumny(l, wt.Poprawna ? Pik2(wt.Rzedna) : "---", 37);
    l = WstawDoKolumny(l, txt::FormatFloat("###########0.0000", p.RoznicaTerenuOs), 51);
    std::string opis;
    // The order decides which remark wins: a missing section elevation hides a missing grade line
    // one, and the difference is judged only when both exist. With t = 0.05 a difference of -0.08
    // is an error, because the sign is ignored.
    if (!wt.Poprawna)
      opis = "Brak rzędnej terenu (przekrój).";
    else if (wn.Poprawna && std::fabs(p.RoznicaTerenuOs) > t)
      opis = "Błąd: Niedopuszczalna różnica ";
    else if (wn.Poprawna)
      opis = "Ok.";
    else
      opis = "Brak rzędnej terenu (niweleta).";
    l = txt::Insert(opis, l, 60);
    r.Dodaj(Funkcje.UsunSpacjeKoncowe(l));
  }
  r.Pokaz();
}

}  // namespace tarvo2
