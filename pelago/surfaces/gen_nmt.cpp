/*
 * Moves terrain and design surface models between their stored sets (TEREN, WspW, WspP) and the
 * working set NMT, and generates, checks, repairs and edits the model there. Work starts by
 * loading the active set into NMT, and a change reaches the stored model only through a copy back.
 * wlpro.AktywnyTeren selects terrain (1) or design (2), and wlpro.genWSP decides which design set
 * is read. The state is all in these shared globals, so the order of loading, changing and copying
 * back matters.
 */
#include "pelago/surfaces/gen_nmt.h"

#include <algorithm>
#include <vector>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/zmienne_porty.h"
#include "pelago/surfaces/geometria_nmt.h"
#include "pelago/surfaces/obl_nmt.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

// The one shared instance. Its methods here are const because they change the global sets and
// settings, not the object.
TGenNMTLogika GenNMT;

namespace {

// Makes no range check: a negative number would become a huge index, so record numbers read from
// the model are tested first.
size_t U(int32_t i) { return static_cast<size_t>(i); }

// The first n records of z into d, which then holds them alone. A list that holds them already
// (the working set loaded again from the surface it was copied from, the points after a
// generation, which adds lines and triangles only) is left as it is: reading both lists costs
// a fraction of writing a copy into fresh memory. Both are read through const access, so that
// lists sharing one storage stay shared; the copy goes into d's own memory where d has some.
// With `dziel`, a list without room of its own for the n records (a fresh program, after "Nowy",
// or room that another set holds too) takes z's storage beside z instead: a copy would go into
// fresh memory, which the first change of either list then takes (only if one is made).
template <class T>
void KopiujListe(const TListaWspolna<T>& z, int32_t n, TListaWspolna<T>& d, bool dziel) {
  const TListaWspolna<T>& dc = d;
  // Sharing takes over the whole storage, so it is allowed only when z holds exactly n records.
  // For n = 500, a list with room for 100 shares, while one with unshared room for 800 goes on to
  // the copy.
  if (dziel && z.size() == static_cast<size_t>(n) && (dc.Wspolna() || dc.capacity() < static_cast<size_t>(n))) {
    d.Wspoldziel(z);
    return;
  }
  // n must not exceed z.size(), as the range is not checked here.
  const auto od = z.begin(), do_ = z.begin() + n;
  // The test for common storage comes first because it spares the comparison record by record.
  if (dc.size() == static_cast<size_t>(n) && (dc.WspolnaZ(z) || std::equal(od, do_, dc.begin()))) return;
  d.assign(od, do_);
}

// Copies just the counted records of points, lines and triangles, then the counters, so lists and
// counters agree in the target. KonceWlasne and RogiWlasne have no counter and go over in full.
void Kopiuj(const TZbiorNMT& z, TZbiorNMT& do_, const char* log, bool dziel = false) {
  KopiujListe(z.Punkty, z.IloscPunktow, do_.Punkty, dziel);
  KopiujListe(z.Linie, z.IloscLinii, do_.Linie, dziel);
  KopiujListe(z.Trojkaty, z.IloscTrojkatow, do_.Trojkaty, dziel);
  KopiujListe(z.KonceWlasne, static_cast<int32_t>(z.KonceWlasne.size()), do_.KonceWlasne, dziel);
  KopiujListe(z.RogiWlasne, static_cast<int32_t>(z.RogiWlasne.size()), do_.RogiWlasne, dziel);
  do_.IloscPunktow = z.IloscPunktow;
  do_.IloscLinii = z.IloscLinii;
  do_.IloscTrojkatow = z.IloscTrojkatow;
  PortyZm().KomunikatLog(log);
}

// Text that does not read as a number gives the default, so a blank or mistyped field never stops
// the generation.
float LiczbaLubDomyslna(const std::string& t, float domyslna) {
  double v = 0.0;
  if (!txt::TryStrToFloat(txt::NormalizeSeparators(t), v)) return domyslna;
  return static_cast<float>(v);
}

}  // namespace

void TGenNMTLogika::ISTN_Do_NMT() const { Kopiuj(TEREN, NMT, "Kopiowanie  ISTN_Do_NMT"); }
void TGenNMTLogika::ISTN_Do_NMT_Po_Imporcie() const { Kopiuj(TEREN, NMT, "Kopiowanie  ISTN_Do_NMT", true); }
void TGenNMTLogika::NMT_Do_ISTN() const { Kopiuj(NMT, TEREN, "Kopiowanie  NMT_Do_ISTN"); }
void TGenNMTLogika::PROJ_Do_NMT() const {
  // Design has two sets, and genWSP says which one is loaded.
  if (wlpro.genWSP) {
    Kopiuj(WspW, NMT, "Kopiowanie  WspW_Do_NMT");
  } else {
    Kopiuj(WspP, NMT, "Kopiowanie  WspP_Do_NMT");
  }
}
void TGenNMTLogika::NMT_Do_PROJ() const {
  // WspP is written in either case and WspW in addition, so after generation both hold the same
  // model and a later load finds it whichever way genWSP stands.
  if (wlpro.genWSP) Kopiuj(NMT, WspW, "Kopiowanie  NMT_Do_WspW");
  Kopiuj(NMT, WspP, "Kopiowanie  NMT_Do_WspP");
}
void TGenNMTLogika::WspW_Do_WspP() const { Kopiuj(WspW, WspP, "Kopiowanie  WspW_Do_WspP"); }

// With AktywnyTeren other than 1 or 2 nothing is copied, but the command states are still
// refreshed.
void TGenNMTLogika::AKTYWNY_Do_NMT() const {
  if (wlpro.AktywnyTeren == 1) ISTN_Do_NMT();
  if (wlpro.AktywnyTeren == 2) PROJ_Do_NMT();
  PortyNMT().UstawDostepnosc();
}

void TGenNMTLogika::NMT_Do_AKTYWNY() const {
  if (wlpro.AktywnyTeren == 1) NMT_Do_ISTN();
  if (wlpro.AktywnyTeren == 2) NMT_Do_PROJ();
  PortyNMT().UstawDostepnosc();
}

void TGenNMTLogika::UstawAktywnyTeren(const std::string& teren) const {
  // Any text other than "PROJ" selects the terrain. The load that follows replaces the contents of
  // NMT, so changes not yet copied back are lost here.
  wlpro.AktywnyTeren = teren == "PROJ" ? 2 : 1;
  AKTYWNY_Do_NMT();
}

void TGenNMTLogika::CzytajUstawienia(const TUstawieniaFormyNMT& u) const {
  if (!u.Zaawansowane) {
    // The simple form starts from fixed base values and Metoda then alters one of the arrays; a
    // method outside 1 to 4 keeps the base. Without this reset, values from an earlier choice
    // would remain. Odleglosc is left as it was.
    wlNMT.Przejscia = {1, 1, 1, 1};
    wlNMT.KatySektorow = {0.0f, 0.0f, 0.0f, 0.0f};
    wlNMT.L = {0.1f, 0.25f, 0.5f, 0.75f};
    switch (u.Metoda) {
      case 1:
        wlNMT.KatySektorow.fill(0.7853982f);
        break;
      case 2:
        wlNMT.KatySektorow.fill(-0.7853982f);
        break;
      case 3:
        wlNMT.Przejscia = {1, 0, 0, 1};
        break;
      case 4:
        wlNMT.L = {0.05f, 0.1f, 0.25f, 0.75f};
        break;
      default:
        break;
    }
    return;
  }
  const float dom[4] = {0.1f, 0.25f, 0.5f, 0.75f};
  for (size_t k = 0; k < 4; ++k) {
    // The default replaces unreadable text only, while the lower limit applies to any number: "0"
    // or "-3" gives 0.01, and an unreadable third field gives 0.5.
    wlNMT.L[k] = std::max(LiczbaLubDomyslna(u.L[k], dom[k]), 0.01f);
    wlNMT.Przejscia[k] = u.Przejscia[k] ? 1 : 0;
  }
  wlNMT.Odleglosc = std::max(LiczbaLubDomyslna(u.Odleglosc, 80.0f), 1.0f);
}

std::string TGenNMTLogika::GenerujAKTYWNY(char litera, const TUstawieniaFormyNMT& u) const {
  // 'A' means whichever model is active and is resolved once, before the branches. After that, any
  // letter but 'P' is handled as terrain.
  if (litera == 'A') litera = wlpro.AktywnyTeren == 2 ? 'P' : 'T';
  std::string prefiks;
  if (litera == 'P') {
    // Must be set before UstawAktywnyTeren: it makes the load read WspW, and the copy back at the
    // end write both design sets.
    wlpro.genWSP = 1;
    wlpro.genOBIEKT = 0;
    wlpro.genTRASAPOL = 0;
    // The port may be unset, in which case the step is skipped. It runs before the model is loaded
    // into NMT, and the messages it returns go to the log.
    if (PortyNMT().PrzepiszPunktyProjektowe) {
      for (const std::string& k : PortyNMT().PrzepiszPunktyProjektowe()) {
        PortyZm().KomunikatLog(k);
      }
    }
    UstawAktywnyTeren("PROJ");
    PortyNMT().Przerysuj();
    ZerowanieDanychNMT('P', "TGenNMT.GenerujAKTYWNY");
    prefiks = "PROJ. ";
  } else {
    UstawAktywnyTeren("TEREN");
    ZerowanieDanychNMT('T', "TGenNMT.GenerujAKTYWNY");
    prefiks = "TEREN ";
  }
  // The settings have to be in wlNMT before the generation calls that follow.
  CzytajUstawienia(u);
  OblNMT.GenerujLinie();
  OblNMT.GenerujTrojkaty();
  // (the copy back refreshes the command states)
  NMT_Do_AKTYWNY();
  // The counters still describe the generated model, since the copy back only reads NMT.
  const std::string k = prefiks + "Wygenerowano " + txt::IntToStr(NMT.IloscLinii) +
                        "  linii nieciągłości oraz " + txt::IntToStr(NMT.IloscTrojkatow) +
                        "  trojkatów.";
  PortyNMT().ZamknijGenerowanie();
  PortyNMT().Przerysuj();
  return k;
}

// Loads the chosen model, tests it section by section and returns the report, which is also shown
// on screen. With napraw set, markers, levels and faulty lines are put right in NMT; this method
// does not copy them back to the stored set. The sections depend on their order, as later ones
// work on what earlier ones repaired.
std::vector<std::string> TGenNMTLogika::SprawdzenieNMT(char litera, bool napraw,
                                                       std::string& komunikat) const {
  std::vector<std::string> r;
  if (litera == 'P') {
    UstawAktywnyTeren("PROJ");
    komunikat = "Sprawdzenie PROJ";
  } else {
    UstawAktywnyTeren("TEREN");
    komunikat = "Sprawdzenie TEREN";
  }
  using txt::IntToStr;
  r.push_back("________________ " + komunikat);
  r.push_back("Wsp. ... ilosc = " + IntToStr(NMT.IloscPunktow));
  r.push_back("Linie ... ilosc = " + IntToStr(NMT.IloscLinii));
  auto poprawnyPunkt = [](int32_t p) { return p >= 0 && p < NMT.IloscPunktow; };
  auto poprawnaLinia = [](int32_t l) { return l >= 0 && l < NMT.IloscLinii; };
  // Side markers of the triangles' lines.
  for (int przebieg = 0; przebieg < (napraw ? 2 : 1); ++przebieg) {
    // The first pass only reports and the second only repairs, so each fault is listed once and
    // the list shows the state before the repair.
    for (const TTrojkatNMT& t : NMT.Trojkaty) {
      const int32_t lin[3] = {t.Linia1, t.Linia2, t.Linia3};
      const int32_t pkt[3] = {t.Punkt1, t.Punkt2, t.Punkt3};
      for (int k = 0; k < 3; ++k) {
        if (!poprawnaLinia(lin[k]) || !poprawnyPunkt(pkt[k])) continue;
        TLiniaNMT& l = NMT.Linie[U(lin[k])];
        const TKonceNMT e = NMT.Konce(l);
        const TPunktNMT& p = NMT.Punkty[U(pkt[k])];
        // Punkt k is the corner paired with Linia k, and the sign of s tells which side of the
        // line the triangle lies on. That side's marker must be on. A corner exactly on the line
        // asks for neither.
        const double s = StronaPunktu(p.X, p.Y, e.XA, e.YA, e.XB, e.YB);
        if (s > 0 && !l.StronaDodatnia) {
          if (przebieg == 0) r.push_back("błąd linia znacznik PRAWA nr " + IntToStr(lin[k]));
          else l.StronaDodatnia = 1;
        }
        if (s < 0 && !l.StronaUjemna) {
          if (przebieg == 0) r.push_back("błąd linia znacznik LEWA nr " + IntToStr(lin[k]));
          else l.StronaUjemna = 1;
        }
      }
    }
  }
  // Markers without triangles.
  std::vector<std::vector<int32_t>> trojLinii(U(NMT.IloscLinii));
  // Collects, for each line, the triangles that use it; line numbers out of range are left out.
  for (int32_t t = 0; t < NMT.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = NMT.Trojkaty[U(t)];
    for (int32_t l : {tr.Linia1, tr.Linia2, tr.Linia3}) {
      if (poprawnaLinia(l)) trojLinii[U(l)].push_back(t);
    }
  }
  for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
    TLiniaNMT& l = NMT.Linie[U(i)];
    // Triangles minus markers: one triangle with both markers gives -1, no triangle with both
    // gives -2. Missing markers must be set before this. Take a triangle on the positive side with
    // just the negative marker on: before the repair the sum is 0, after it -1, and the wrong
    // marker is then found.
    const int32_t n = static_cast<int32_t>(trojLinii[U(i)].size()) - l.StronaUjemna -
                      l.StronaDodatnia;
    if (n == -2) {
      r.push_back("Włączone znaczniki OBA   linia nr " + IntToStr(i + 1));
      if (napraw) l.StronaUjemna = l.StronaDodatnia = 0;
    } else if (n == -1) {
      // One marker too many: the sides of the line's triangles show which one has no support. A
      // line with one marker and no triangles also comes here, and the repair leaves both off.
      const TKonceNMT e = NMT.Konce(l);
      bool ujemna = false, dodatnia = false;
      for (int32_t t : trojLinii[U(i)]) {
        const TTrojkatNMT& tr = NMT.Trojkaty[U(t)];
        int32_t nar = tr.Linia1 == i ? tr.Punkt1 : tr.Linia2 == i ? tr.Punkt2 : tr.Punkt3;
        if (!poprawnyPunkt(nar)) continue;
        const TPunktNMT& p = NMT.Punkty[U(nar)];
        const double s = StronaPunktu(p.X, p.Y, e.XA, e.YA, e.XB, e.YB);
        if (s >= 0) dodatnia = true;
        else ujemna = true;
      }
      if (!ujemna) {
        r.push_back("Włączony znacznik LEWY  linia nr " + IntToStr(i + 1));
        if (napraw) l.StronaUjemna = 0;
      }
      if (!dodatnia) {
        r.push_back("Włączony znacznik PRAWY  linia nr " + IntToStr(i + 1));
        if (napraw) l.StronaDodatnia = 0;
      }
    }
  }
  // Small triangles: listed with their area, but no fault of the model (generation makes them
  // between close shots, and the repair leaves them), so they do not decide the verdict.
  size_t malych = 0;
  for (int32_t t = 0; t < NMT.IloscTrojkatow; ++t) {
    const TRogiNMT rogi = NMT.Rogi(t);
    const double pole = nmtgeo::PoleTrojkata(rogi.X1, rogi.Y1, rogi.X2, rogi.Y2, rogi.X3, rogi.Y3);
    if (pole < 0.01) {
      r.push_back("Pole trój mniejsze niż 0.01m2 nr troj " + IntToStr(t) + "      pole = " +
                  LiczbaNaTekst4(pole));
      ++malych;
    }
  }
  // Triangle levels.
  for (int przebieg = 0; przebieg < (napraw ? 2 : 1); ++przebieg) {
    for (int32_t t = 0; t < NMT.IloscTrojkatow; ++t) {
      TTrojkatNMT& tr = NMT.Trojkaty[U(t)];
      TRogiNMT rogi = NMT.Rogi(tr);
      // The pointers lead into the local copy of the corners, so a corrected level reaches the
      // model only through UstawRogi below.
      double* z[3] = {&rogi.Z1, &rogi.Z2, &rogi.Z3};
      const int32_t pkt[3] = {tr.Punkt1, tr.Punkt2, tr.Punkt3};
      bool naprawione = false;
      for (int k = 0; k < 3; ++k) {
        if (!poprawnyPunkt(pkt[k])) continue;
        const double zp = NMT.Punkty[U(pkt[k])].Z;
        // Differences up to 0.009 pass: 12.505 against 12.500 is accepted, 12.52 is reported.
        if (std::fabs(*z[k] - zp) > 0.009) {
          if (przebieg == 0) {
            r.push_back("błąd troj RZEDNA! Z" + IntToStr(k + 1) + " nr " + IntToStr(t));
          } else {
            *z[k] = zp;
            naprawione = true;
          }
        }
      }
      // (the corners' levels repaired become the points'; the corners in plan stay as they are)
      if (naprawione) NMT.UstawRogi(tr, rogi);
    }
  }
  // Line coordinates.
  std::vector<int32_t> zle;
  for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
    const TLiniaNMT& l = NMT.Linie[U(i)];
    // The points are read only when both numbers are in range; a line with a bad number is faulty
    // without further comparison.
    bool zla = !poprawnyPunkt(l.PunktA) || !poprawnyPunkt(l.PunktB);
    if (!zla) {
      const TPunktNMT& a = NMT.Punkty[U(l.PunktA)];
      const TPunktNMT& b = NMT.Punkty[U(l.PunktB)];
      const TKonceNMT e = NMT.Konce(l);
      zla = std::fabs(e.XA - a.X) > 0.009 || std::fabs(e.YA - a.Y) > 0.009 ||
            std::fabs(e.XB - b.X) > 0.009 || std::fabs(e.YB - b.Y) > 0.009;
    }
    if (zla) {
      r.push_back("błąd linia WSPÓŁRZĘDNE!  nr " + IntToStr(i));
      zle.push_back(i);
    }
  }
  if (napraw) {
    for (auto it = zle.rbegin(); it != zle.rend(); ++it) OblNMT.UsunLinieNMT(*it, false);
  }
  // Line levels.
  for (int przebieg = 0; przebieg < (napraw ? 2 : 1); ++przebieg) {
    // Comes after the deletion, so with napraw set the numbers reported here are those of the
    // shortened list.
    for (int32_t i = 0; i < NMT.IloscLinii; ++i) {
      TLiniaNMT& l = NMT.Linie[U(i)];
      // Without a repair the lines with bad point numbers are still present; they were reported
      // above and have no level to compare with.
      if (!poprawnyPunkt(l.PunktA) || !poprawnyPunkt(l.PunktB)) continue;
      const double za = NMT.Punkty[U(l.PunktA)].Z, zb = NMT.Punkty[U(l.PunktB)].Z;
      TKonceNMT e = NMT.Konce(l);
      bool naprawiona = false;
      if (std::fabs(e.ZA - za) > 0.009) {
        if (przebieg == 0) {
          r.push_back("błąd linia RZEDNA! Z1 = " + LiczbaNaTekst(e.ZA) + " powinnio być  wsp.z = " +
                      LiczbaNaTekst(za) + " nr " + IntToStr(i));
        } else {
          e.ZA = za;
          naprawiona = true;
        }
      }
      if (std::fabs(e.ZB - zb) > 0.009) {
        if (przebieg == 0) {
          r.push_back("błąd linia RZEDNA! Z2 = " + LiczbaNaTekst(e.ZB) + " powinnio być  wsp.z = " +
                      LiczbaNaTekst(zb) + " nr " + IntToStr(i));
        } else {
          e.ZB = zb;
          naprawiona = true;
        }
      }
      // (the ends' levels repaired become the points'; the ends in plan stay as they are)
      if (naprawiona) NMT.UstawKonce(l, e);
    }
  }
  r.push_back("Trojkaty ... ilosc = " + IntToStr(NMT.IloscTrojkatow));
  for (int32_t t = 0; t < NMT.IloscTrojkatow; ++t) {
    const TTrojkatNMT& tr = NMT.Trojkaty[U(t)];
    const int32_t pkt[3] = {tr.Punkt1, tr.Punkt2, tr.Punkt3};
    const TRogiNMT rogi = NMT.Rogi(tr);
    const double xy[3][2] = {{rogi.X1, rogi.Y1}, {rogi.X2, rogi.Y2}, {rogi.X3, rogi.Y3}};
    bool zly = false;
    // Several bad corners still give one message per triangle. A point number out of range counts
    // as bad and is skipped before the point is read.
    for (int k = 0; k < 3; ++k) {
      if (!poprawnyPunkt(pkt[k])) {
        zly = true;
        continue;
      }
      const TPunktNMT& p = NMT.Punkty[U(pkt[k])];
      if (std::fabs(xy[k][0] - p.X) > 0.009 || std::fabs(xy[k][1] - p.Y) > 0.009) zly = true;
    }
    if (zly) r.push_back("błąd trojkat WSPÓŁRZĘDNE  nr " + IntToStr(t));
  }
  r.push_back("_________________ Koniec");
  // Five lines are always written: the heading, the three counts and the closing line. Three small
  // triangles and no faults give 8 - 3 = 5, so the model passes. Any line added to or taken from
  // the fixed part must change this number.
  if (r.size() - malych == 5) {
    r.push_back("");
    r.push_back("OK. Model prawidłowy");
  } else if (napraw) {
    r.push_back("");
    r.push_back("Błędy zostały usunięte.");
  } else {
    r.push_back("");
    r.push_back("Błędy zostaną usunięte w przypadku włączonej opcji \"Usuń błędy\"");
  }
  PortyNMT().PokazRaport(r);
  return r;
}

// Either clears all lines and triangles after a confirmation, or drops the triangles and keeps the
// user's lines. The target set comes from the parameter and not from AktywnyTeren, so NMT must
// already hold that model or it will overwrite the other one.
void TGenNMTLogika::UsunLinieTrojNMT(bool liniiUzytkownika, bool projektowany) const {
  if (liniiUzytkownika) {
    const int odp = plat::Questions().AskYesNo("Potwierdź usunięcie linii użytkownika!", "");
    if (plat::IsYes(odp)) {
      NMT.UsunLinie();
      NMT.UsunTrojkaty();
    }
  } else {
    NMT.UsunTrojkaty();
    // User lines first in their order (a stable partition), the rest cut off.
    TListaLiniiNMT uz;
    for (const TLiniaNMT& l : NMT.Linie) {
      if (l.Uzytkownika) {
        uz.push_back(l);
        // No triangles are left beside the line, so both side markers must be off, as
        // SprawdzenieNMT expects.
        uz.back().StronaUjemna = uz.back().StronaDodatnia = 0;
      }
    }
    NMT.Linie = std::move(uz);
    // The counter has to follow the replaced list, because the copy back takes as many lines as it
    // says.
    NMT.IloscLinii = static_cast<int32_t>(NMT.Linie.size());
  }
  // Also reached when the question is answered with no; NMT is then copied back as it stands.
  if (projektowany) NMT_Do_PROJ();
  else NMT_Do_ISTN();
  PortyNMT().Przerysuj();
}

void TGenNMTLogika::WprowadzNAW_NMTTroj(double x1, double y1, double x2, double y2) const {
  // The corners may come in any order: x from 20 to 5 becomes 5 to 20. Without the swap the test
  // below would match no triangle.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  TTypNawierzchni typ;
  int32_t kolor = 0;
  if (wlpro.AktywnyTeren == 1) {
    ZerowanieDanychNMT('T', "TGenNMT.WprowadzNAW_NMTTroj");
    typ = TekstNaTypNawierzchni(wlT.TypDomyslny);
    kolor = KolorTypuNawierzchniTEREN(typ);
  } else {
    ZerowanieDanychNMT('P', "TGenNMT.WprowadzNAW_NMTTroj");
    typ = TekstNaTypNawierzchni(wlP.TypDomyslny);
    kolor = KolorTypuNawierzchni(typ);
  }
  for (TTrojkatNMT& t : NMT.Trojkaty) {
    const TRogiNMT r = NMT.Rogi(t);
    const double xs = r.XS(), ys = r.YS();
    // One point decides for the whole triangle, and it must lie strictly inside; a triangle that
    // merely reaches into the window is left alone. Type and colour are set together so that they
    // stay in step.
    if (x1 < xs && xs < x2 && y1 < ys && ys < y2) {
      t.Typ = typ;
      t.Kolor = kolor;
    }
  }
}

void TGenNMTLogika::UsunMaleTrojkaty() const {
  // Runs from the end so that a deletion does not move triangles still to be tested. The count is
  // read again at each step, and a number beyond the shortened list is skipped.
  for (int32_t t = NMT.IloscTrojkatow - 1; t >= 0; --t) {
    if (t >= NMT.IloscTrojkatow) continue;
    const TRogiNMT r = NMT.Rogi(t);
    // The same limit of 0.01 as in the small-triangle list of SprawdzenieNMT.
    if (nmtgeo::PoleTrojkata(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3) < 0.01) {
      OblNMT.UsunNMTTroj(t);
    }
  }
  NMT_Do_AKTYWNY();
}

void TGenNMTLogika::PokazPodzial() const {
  // The view is redrawn first, so the cell frames and labels end up on top of it.
  PortyNMT().Przerysuj();
  const std::vector<TKomorkaPodzialu> komorki = OblNMT.PodzialKomorek();
  plat::Canvas* c = Ekran().bitmapa;
  if (c) {
    c->pen.color = plat::clRed;
    c->pen.style = plat::PenStyle::Solid;
  }
  // Letter sizes are divided by the view scale: at a scale of 2 they are 25 and 15.
  const float w = static_cast<float>(50.0 / SkalaWidoku), h = static_cast<float>(30.0 / SkalaWidoku);
  for (const TKomorkaPodzialu& k : komorki) {
    Linia(k.XMin, k.YMin, k.XMax, k.YMin);
    Linia(k.XMax, k.YMin, k.XMax, k.YMax);
    Linia(k.XMax, k.YMax, k.XMin, k.YMax);
    Linia(k.XMin, k.YMax, k.XMin, k.YMin);
    TekstLitery("X=" + txt::IntToStr(k.I) + "; Y=" + txt::IntToStr(k.J) +
                    ";  pkt = " + txt::IntToStr(k.PunktyRdzenia),
                w, h, static_cast<float>(EkranX(k.XMin)), static_cast<float>(EkranY(k.YMin)));
    // The second label is placed 6 model units lower in Y, so that it does not cover the first.
    TekstLitery("pkt = " + txt::IntToStr(k.PunktyRobocze) + "  ln = " + txt::IntToStr(k.LinieRobocze),
                w, h, static_cast<float>(EkranX(k.XMin)), static_cast<float>(EkranY(k.YMin - 6.0)));
  }
  // The bitmap is shown once, after all cells are drawn, and only if the window has supplied the
  // function.
  if (OknoGlowne().PokazBitmape) OknoGlowne().PokazBitmape();
}

}  // namespace pelago
