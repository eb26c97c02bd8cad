// Writer of the project file: header, then the sections in their fixed order.
#include <filesystem>
#include <string>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/liczby_pliku.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/nmt_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/project/pola_ustawien.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/project/sekcje.h"

namespace tarvo2::projekt {

namespace {

std::string NF(double v) { return TekstLiczbyPliku(v); }
std::string F2(double v) { return F(kMaskaDwochMiejscPliku, v); }
// A view's zoom: small scales need more than two decimals to come back non-zero.
std::string Skala(double v) { return F("######0.00##########", v); }
std::string K(plat::TColor c) { return plat::ColorToString(c); }
// The profile tables keep their cells as text. A cell that does not parse, such as an empty one,
// counts as 0.0, so the line written from it still has its full set of fields.
double Num(const std::string& s) { return txt::StrToFloatDef(s, 0.0); }

// With projekt false the header stops after the banner, which is all a settings file carries. With
// true it goes on to the project name, the comment and the version, each under its own key line.
void Naglowek(PisarzLinii& w, bool projekt = true) {
  const std::string kreska(46, '_');
  w.ZapiszLinie(kreska);
  w.ZapiszLinie("     TARVO 2.2.0.0");
  w.ZapiszLinie("     Projektowanie drogowe: trasa, niweleta, przekroje");
  w.ZapiszLinie("     Zespół programu Tarvo2");
  w.ZapiszLinie("     kontakt: zobacz plik README programu");
  w.ZapiszLinie(kreska);
  w.ZapiszPusta();
  w.ZapiszLinie(" Ręczna modyfikacja pliku WZBRONIONA!");
  w.ZapiszPusta();
  if (!projekt) return;
  w.ZapiszZnacznik(kKlucz + "NazwaProjektu");
  w.ZapiszLinie(NazwaProjektu);
  // The app's hook takes precedence over the stored comment. The text is fetched once into kom, so
  // the count written below and the lines after it come from the same copy and cannot disagree.
  const std::vector<std::string> kom =
      Haki.PobierzKomentarz ? Haki.PobierzKomentarz() : KomentarzProjektu;
  w.ZapiszZnacznik(kKlucz + "Komentarz");
  w.ZapiszLinie(std::to_string(kom.size()));
  for (const auto& l : kom) w.ZapiszLinie(l);
  w.ZapiszZnacznik(kKlucz + "Ver.");
  w.ZapiszLinie("1");
  w.ZapiszLinie("2.2.0.0");
  w.ZapiszPusta();
}

// Puts an empty line before the section line. Code that must not have that empty line writes the
// marker itself, as ZapiszPrzekroje does for its second section and ZapiszUstawT for the settings
// file.
void Sekcja(PisarzLinii& w, const char* nazwa) {
  w.ZapiszPusta();
  w.ZapiszZnacznik(kSekcja + nazwa);
}

// ---- profile ----------------------------------------------------------------------------

// The head of an additional profile, alike for both kinds: key line, name, colour (and the
// tangent colour of a profile with curves), drawing switches, line width, point count.
// Returns the count written.
template <typename Niweleta>
int32_t ZapiszNaglowekNiwDod(PisarzLinii& w, const std::string& klucz, const Niweleta& n) {
  w.ZapiszZnacznik(kKlucz + klucz);
  w.ZapiszLinie(n.Nazwa);
  w.ZapiszLinie(K(n.Kolor));
  // Decided at compile time: for a type without Kolor2 the statement is discarded, so the template
  // still compiles and the head is one line shorter. The two kinds of profile therefore differ in
  // line count here.
  if constexpr (requires { n.Kolor2; }) w.ZapiszLinie(K(n.Kolor2));
  w.ZapiszTN(n.Rysowana);
  w.ZapiszTN(n.PiszSpadki);
  w.ZapiszTN(n.PiszRzedne);
  w.ZapiszTN(n.PiszPik);
  w.ZapiszLinie(F("######0.00", n.Grubosc));
  // A negative Liczba becomes 0 and one above MaxPunktowNiwDod is cut to it. Callers must loop to
  // the returned count, not to n.Liczba, or the number of point lines would no longer match the
  // count in the head.
  const int32_t ile = std::clamp(n.Liczba, 0, MaxPunktowNiwDod);
  w.ZapiszLinie(std::to_string(ile));
  return ile;
}

// The main profile, the terrain and the "DNiw_2000" profiles are written even when empty, with a
// count of 0, while "zmPP_2000" and "NNiw_2000" appear only when their lists hold something. Rows
// of the two main tables go from text through Num and NF, so they reach the file in the number
// format of the project and not as typed.
void ZapiszNiwelety(PisarzLinii& w) {
  Sekcja(w, "GNiw_2000");
  w.ZapiszLinie(std::to_string(WierszeNiwelety.size()));
  for (const auto& r : WierszeNiwelety)
    w.ZapiszLinie(NF(Num(r.Pik)) + ";" + NF(Num(r.Rze)) + ";" + NF(Num(r.R)) + ";" + r.Opis);
  // The PPZmienny switch sits inside this section, between the count and the rows, so an empty
  // list leaves out the switch together with the rows.
  if (!ListaZmiennyPP.empty()) {
    Sekcja(w, "zmPP_2000");
    w.ZapiszLinie(std::to_string(ListaZmiennyPP.size()));
    w.ZapiszTN(kGNiw.PPZmienny != 0);
    for (const auto& r : ListaZmiennyPP)
      w.ZapiszLinie(F("#########0.00", r.Pik) + ";" + F("#########0.00", r.Rzedna));
  }
  Sekcja(w, "GTer_2000");
  w.ZapiszLinie(std::to_string(WierszeTerenu.size()));
  for (const auto& r : WierszeTerenu) w.ZapiszLinie(NF(Num(r.Pik)) + ";" + NF(Num(r.Rze)));
  if (!NiweletyXYRO.empty()) {
    Sekcja(w, "NNiw_2000");
    w.ZapiszLinie(std::to_string(NiweletyXYRO.size()));
    for (size_t i = 0; i < NiweletyXYRO.size(); ++i) {
      const auto& n = NiweletyXYRO[i];
      // Keys are numbered from 1 while the vector is indexed from 0: the first profile gets "N1",
      // and in the section below "D1". The points of these profiles are indexed from 0 as well,
      // unlike those of the cross-section lists.
      const int32_t ile = ZapiszNaglowekNiwDod(w, "N" + std::to_string(i + 1), n);
      for (int32_t k = 0; k < ile; ++k) {
        const auto& p = n.Wierzcholki[static_cast<size_t>(k)];
        w.ZapiszLinie(NF(p.Pik) + ";" + NF(p.Rze) + ";" + NF(p.R) + ";" + p.Opis);
      }
    }
  }
  Sekcja(w, "DNiw_2000");
  w.ZapiszLinie(std::to_string(NiweletyXY.size()));
  for (size_t i = 0; i < NiweletyXY.size(); ++i) {
    const auto& n = NiweletyXY[i];
    const int32_t ile = ZapiszNaglowekNiwDod(w, "D" + std::to_string(i + 1), n);
    for (int32_t k = 0; k < ile; ++k) {
      const auto& p = n.Punkty[static_cast<size_t>(k)];
      w.ZapiszLinie(NF(p.Pik) + ";" + NF(p.Rze));
    }
  }
}

// After its key line an object takes ten lines, with no labels to tell them apart. The empty line
// after the description is one of the ten, so dropping it would shift the lines that follow.
void ZapiszObiektyN(PisarzLinii& w) {
  Sekcja(w, "ObiektyN_2000");
  w.ZapiszLinie(std::to_string(ObiektyN.size()));
  for (size_t i = 0; i < ObiektyN.size(); ++i) {
    const auto& o = ObiektyN[i];
    w.ZapiszZnacznik(kKlucz + "ObN" + std::to_string(i + 1));
    w.ZapiszLinie(std::string(1, o.Rodzaj));
    w.ZapiszLinie(o.Opis);
    w.ZapiszPusta();
    w.ZapiszLinie(std::to_string(o.Typ));
    w.ZapiszLinie(NF(o.Pik) + ";" + NF(o.Rze));
    w.ZapiszLinie(NF(o.Pik2) + ";" + NF(o.Rze2));
    w.ZapiszLinie(NF(o.R));
    w.ZapiszLinie(NF(o.Odc));
    w.ZapiszLinie(NF(o.dx) + ";" + NF(o.dy));
    w.ZapiszLinie(NF(o.sx) + ";" + NF(o.sy));
  }
}

// ---- cross-sections ---------------------------------------------------------------------

std::string TypNaTekst(const TTypNawierzchni& t) {
  // The type is its number directly followed by one character. A blank or a NUL letter both give a
  // space, so the text has a character in the last place in every case and a NUL does not get into
  // the file.
  return F(kMaskaTypuPliku, t.Wartosc) + (t.Litera == ' ' || t.Litera == '\0' ? std::string(" ")
                                                                          : std::string(1, t.Litera));
}

// Pkt is used from index 1 up to and including the count, so slot 0 is skipped and the array needs
// MaxPktPrzekroju + 1 elements. The count is clamped before it is written, so it agrees with the
// points below. A point takes two lines: 3 points give 1 + 3 * 2 = 7 lines.
void ZapiszPunkty(PisarzLinii& w, const ListaPktPrzekroju& l) {
  const int32_t ile = std::clamp(l.Ilosc, 0, MaxPktPrzekroju);
  w.ZapiszLinie(std::to_string(ile));
  for (int32_t k = 1; k <= ile; ++k) {
    const auto& p = l.Pkt[static_cast<size_t>(k)];
    w.ZapiszLinie(NF(p.Odc) + ";" + NF(p.Rze));
    w.ZapiszLinie(TypNaTekst(p.Typ));
  }
}

// The half ends at the first row with an empty Dlugosc, and rows after such a gap are not written.
// With lengths "3.5", "" and "2.0" the count is 1 and three lines follow. The texts go out as they
// stand, without passing through a number format.
void ZapiszPolowke(PisarzLinii& w, const WierszeParametrow& p) {
  size_t ile = 0;
  while (ile < p.size() && !p[ile].Dlugosc.empty()) ++ile;
  w.ZapiszLinie(std::to_string(ile));
  for (size_t k = 0; k < ile; ++k) {
    w.ZapiszLinie(p[k].Dlugosc);
    w.ZapiszLinie(p[k].Spadek);
    w.ZapiszLinie(p[k].Warstwa);
  }
}

// Goes over the table twice: first the sections with their points and halves, then a second
// section with the normal halves. Both carry the count and number the sections from 1 in the order
// of TabelaPP, so an entry of the second part belongs to the one with the same number in the
// first.
void ZapiszPrzekroje(PisarzLinii& w) {
  Sekcja(w, "PPALL_2000");
  w.ZapiszLinie(std::to_string(TabelaPP.size()));
  for (size_t i = 0; i < TabelaPP.size(); ++i) ZapiszPrzekrojPP(w, static_cast<int32_t>(i));
  w.ZapiszZnacznik(kSekcja + "PPALL_2200_NORMALNA");
  w.ZapiszLinie(std::to_string(TabelaPP.size()));
  for (size_t i = 0; i < TabelaPP.size(); ++i) {
    const auto& p = TabelaPP[i];
    w.ZapiszZnacznik(kKlucz + "PP_NORMALNA " + std::to_string(i + 1) + " Pik " +
                  F("###########0.00", p.Pikietaz));
    w.ZapiszLinie(p.NazwaNormalnaL);
    ZapiszPolowke(w, p.NormalnaL);
    w.ZapiszLinie(p.NazwaNormalnaP);
    ZapiszPolowke(w, p.NormalnaP);
  }
  w.ZapiszPusta();
}

// Writes the key line without an empty line before it. Where the layout wants one, the caller
// writes it first with ZapiszPusta.
void Klucz(PisarzLinii& w, const char* k) { w.ZapiszZnacznik(kKlucz + k); }
std::string D2(double v) { return F("###########0.00", v); }

// The values of one single key, as they follow its key line (the settings file also writes some
// of them in a row without key lines).
void ZapiszWartosciKlucza(PisarzLinii& w, std::string_view k) {
  // The branches below are the file format of the keys: the number and order of lines in a branch
  // must stay as they are. A name that matches no branch writes nothing, so a misspelt key passed
  // to ZapiszKlucz would leave a key line with no values under it.
  const auto& v = WidokPP;
  const auto& u = wlPPWidok;
  auto tn = [&](bool b) { w.ZapiszTN(b); };
  auto d2 = [&](double x) { w.ZapiszLinie(D2(x)); };
  if (k == "kGNiw.dDowol") {
    tn(Pas(pdDowol));
    w.ZapiszLinie(std::to_string(kGNiw.Indeks1));
    w.ZapiszLinie(std::to_string(kGNiw.Indeks2));
    w.ZapiszLinie(std::string(1, kGNiw.RodzajTekstu1));
    w.ZapiszLinie(std::string(1, kGNiw.RodzajTekstu2));
    w.ZapiszLinie(std::to_string(kGNiw.Wartosc1));
    w.ZapiszLinie(K(kGNiw.kDowol));
  } else if (k == "wlPP.NasDow") {
    tn(wlPP.NasDow != 0);
    w.ZapiszLinie(wlPP.NasDowLitery);
    w.ZapiszLinie(K(kPP.wNasDow));
  } else if (k == "kGNiw.rRzednePP") {
    tn(Pas(pRzednePP));
  } else if (k == "wlPP.rBloki") {
    tn(wlPP.rBloki != 0);
  } else if (k == "wlPP.RoznicaWykNas") {
    tn(wlPP.RoznicaWykNas != 0);
  } else if (k == "wlPP.rPoziomyDN_Lewa") {
    tn(v.rPoziomyDN_Lewa != 0);
  } else if (k == "wlPP.rTabRzePodb") {
    // Row 2 of rTabWiersze travels under this key. The "rtRysPP" block of ZapiszUstawPP writes
    // rows 0, 3, 1, 4 and 5 and leaves this one out.
    tn(wlPP.rTabWiersze[2] != 0);
  } else if (k == "wlPP.dxTabL") {
    d2(u.dxTabL);
    d2(u.dxTabP);
  } else if (k == "wlPP.rRoznicaTeren0") {
    tn(v.rRoznicaTeren0 != 0);
    // The mask keeps up to five decimals where D2 keeps two, so a small tolerance survives: 0.0125
    // stays 0.0125 and is not rounded to 0.01.
    w.ZapiszLinie(F("###########0.00###", u.DopRoznica0));
  } else if (k == "wlPP.PrzecieciaMapa2000") {
    tn(v.rPrMapa != 0);
    tn(v.rPrOdcieta != 0);
    w.ZapiszLinie(v.PrOpis);
    d2(u.PrZakresMin);
    d2(u.PrZakresMax);
  } else if (k == "wlPP.rRzedneRowy") {
    // The key is named after rRzedneRowy, but the first line under it is rLPomocSPOD; rRzedneRowy
    // comes second.
    tn(v.rLPomocSPOD != 0);
    tn(v.rRzedneRowy != 0);
  } else if (k == "wlPP.RemontGlob") {
    tn(wlPP.RemontGlob != 0);
  } else if (k == "wlPP.rPodb") {
    tn(v.rPodb != 0);
    tn(v.rSpodNawProj != 0);
    w.ZapiszLinie(K(kPP.wPodb));
  } else if (k == "wlPP.RoznicaNawPROJ") {
    tn(wlPP.RoznicaNawPROJ != 0);
  } else if (k == "wlPP.Marginesy") {
    // The order in the braces is the order in the file: four margins, then dx and dy. Nothing in
    // the file names the single values, so swapping two of them here would swap their meaning for
    // a reader.
    for (float x : {u.MTop, u.MBot, u.MLef, u.MRht, u.dx, u.dy}) d2(x);
  } else if (k == "wlPP_rWyniesGrFrez") {
    tn(v.rWyniesGrFrez != 0);
  } else if (k == "wlPP_rSpadkiSkarpy") {
    tn(v.rSpadkiSkarpy != 0);
    d2(u.minLSpSkarpa);
    d2(u.minPrSpSkarpa);
  } else if (k == "wlFrW2000") {
    tn(wlMas.rFrW != 0);
    for (float x : {wlMas.FrW_xo, wlMas.FrW_yo, wlMas.FrWhmax_Slupki, wlMas.FrWhmax_Bilans}) d2(x);
  } else if (k == "wlSpW2020") {
    tn(kGNiw.rTabSpadkiGTrasa != 0);
    tn(kGNiw.razemTabSpadkiGTrasa != 0);
    tn(kTrasa.rRampPrz);
  } else if (k == "wlWAR2000v1") {
    tn(wlWAR.AutoAktualizacja);
    for (float x : {wlWAR.hmin, wlWAR.hmax, wlWAR.dh, wlWAR.dPikLuki, wlWAR.dPikStart,
                    wlWAR.dPikKoniec})
      d2(x);
    tn(wlWAR.rTroWAR);
    tn(wlWAR.rWAR);
    tn(wlWAR.KolorLegenda);
    w.ZapiszLinie(K(wlWAR.WARKolor));
  } else if (k == "wlWAR2000v1_2018_09_21") {
    // One more value of wlWAR under a key of its own, so the block "wlWAR2000v1" keeps its number
    // of lines.
    d2(wlWAR.dPikProste);
  } else if (k == "kTrasa.rSiatka") {
    tn(kTrasa.rSiatka);
    d2(kTrasa.krokSiatka);
  } else if (k == "sxyObiektN") {
    for (float x : sxyObiektN) d2(x);
  }
}

// A single key: its key line and its values.
void ZapiszKlucz(PisarzLinii& w, const char* k) {
  Klucz(w, k);
  ZapiszWartosciKlucza(w, k);
}

// ---- profile view settings ("UstawN_2000") -----------------------------------------------

// plik: the settings file's variant ("UstawN_2000_2014_12"), without the view position, the
// DXF name, the manual reference level and its automatic switch, with the keys that the project
// file keeps apart.
void ZapiszUstawN(PisarzLinii& w, bool plik = false) {
  // The three helpers write one line per call. tn takes a PasN identifier and looks its state up
  // through Pas, so switches held as plain values in other structures go straight to ZapiszTN
  // instead.
  auto f6 = [&](double v) { w.ZapiszLinie(F("######0.00", v)); };
  auto f2 = [&](double v) { w.ZapiszLinie(F("##0.00", v)); };
  auto tn = [&](PasN p) { w.ZapiszTN(Pas(p)); };
  Sekcja(w, plik ? "UstawN_2000_2014_12" : "UstawN_2000");
  if (!plik) {
    w.ZapiszLinie(Skala(WidokN.SkalaWidokuN));
    f6(WidokN.SrodekWidokuXN);
    f6(WidokN.SrodekWidokuYN);
  }
  f6(WspPoziomy());
  f6(WspPionowy());
  f6(kGNiw.kGNiw_xo);
  f6(kGNiw.kGNiw_yo);
  if (!plik) w.ZapiszLinie(NazwaPlikuDxfN);  // empty: the default name of the program settings
  w.ZapiszLinie(std::to_string(wlNiw.Dokladnosc));
  // The manual reference level is rounded and written as a whole number, so a level with decimals
  // does not come back exactly. The automatic level under "otRysN" is treated the same way.
  if (!plik) w.ZapiszLinie(std::to_string(static_cast<int32_t>(txt::Round(kGNiw.PPRecznie))));
  w.ZapiszTN(BezGrubosciEkran());
  tn(pRamka);
  tn(pArkusz);
  tn(pArkuszUser);
  f6(kGNiw.ArkuszX_User);
  f6(kGNiw.ArkuszY_User);
  f6(wlNiw.MarginesArkusza);
  w.ZapiszTN(wlNiw.DrukZaklad);
  w.ZapiszTN(ZapisDrogowyN);
  w.ZapiszLinie(FormatRzednych);
  w.ZapiszLinie(std::to_string(ZapisDrogowyUklad));
  Klucz(w, "otRysN");
  // The same key line has two lines more in the project file than in the settings file: the
  // automatic switch and the level. A reader must know which variant it has before it counts the
  // lines that follow.
  if (!plik) {
    w.ZapiszTN(PPAuto());
    w.ZapiszLinie(std::to_string(static_cast<int32_t>(txt::Round(kGNiw.kGNiw_hYPP))));
  }
  f2(kGNiw.LTab);
  const auto& o = wlOpisyTab;
  for (float v : {o.h, o.w, o.hw, o.he, o.we, o.hwe, o.ht, o.wt, o.hz, o.wz, o.ho, o.wo}) f2(v);
  Klucz(w, "rtRysN");
  for (PasN p : {pTabRzePROJ, pTabRzeTERE, pTabElemGNiw, pTabElemTRAS, pTabOdleg, pTabKiloHekto,
                 pTabElemNiwD, pTabNiwD_POD})
    tn(p);
  f2(kGNiw.hTabWierzcholek);
  Klucz(w, "kRysN");
  // Seventeen colours in file order. Some are fields of kGNiw and others come from functions, but
  // each gives one line, so a new colour placed in the middle would move the later ones.
  for (plat::TColor c : {kGNiw.kTlo, kGNiw.kNiw, kGNiw.kTer, kGNiw.kSty, kGNiw.kPom, kKra(), kZja(),
                         kSkr(), kPrz(), kIne(), kMos(), kBud(), kPrzek(), kGNiw.kRaG, kGNiw.kRaC,
                         kGNiw.kMasBilans, kGNiw.kMasBilansPom})
    w.ZapiszLinie(K(c));
  Klucz(w, "rRysN");
  // The object kinds stand in another order here than among the colours above, and in a third
  // order among the widths below. The lists cannot be replaced by one common loop over the kinds
  // without changing the file.
  for (PasN p : {pKrat, pSkrz, pBudn, pZjaz, pMost, pInne, pPrze, pNiwD, pRoznicaNT, pLinie, pOpisy,
                 pTabWierzcholka, pLukiPik, pLukiKoleczka, pHektoRzedne, pSchemPP, pPoziomy,
                 pPoziomyEkran, pBloki})
    tn(p);
  Klucz(w, "gRysN");
  for (float v : {kGNiw.gNiw, kGNiw.gTer, kGNiw.gSty, kGNiw.gPom, kGNiw.gTra, kGNiw.gKra, kGNiw.gZja,
                  kGNiw.gSkr, kGNiw.gBud, kGNiw.gMos, kGNiw.gIne, kGNiw.gPrz, kGNiw.gPoP})
    f2(v);
  Klucz(w, "gMasN");
  w.ZapiszTN(wlMas.rMas != 0);
  // The y value goes before the x value here, while the key "wlFrW2000" writes FrW_xo before
  // FrW_yo.
  f2(wlMas.Mas_yo);
  f2(wlMas.Mas_xo);
  f2(wlMas.hmax_Slupki);
  f2(wlMas.hmax_Bilans);
  // In the project file these three keys are written by ZapiszKluczeA and ZapiszKluczeB, which the
  // settings file does not use, so they are added here. The empty line stands before the third key
  // only.
  if (plik) {
    ZapiszKlucz(w, "wlFrW2000");
    ZapiszKlucz(w, "sxyObiektN");
    w.ZapiszPusta();
    ZapiszKlucz(w, "kGNiw.rRzednePP");
  }
}

// ---- cross-section view settings ("UstawPP_2000") ----------------------------------------
// Values the program has no field for are written with their new-project value and dropped
// when read, so the layout stays line-exact.

// plik: the settings file's variant ("UstawPP_2000_2014_12"): without the view position, the
// half-section library and the DXF name; after the line widths the block "wlPP.2014_12v2" and
// the four keys instead of the renovation table and the print settings.
// The folder of the project file being written (empty: none, as for a settings file).
std::string FolderZapisywanegoProjektu;

// The half file's name as the project file carries it: the bare file name when the half file lies
// beside the project file (the reader finds it there again, and the folder can be moved with
// both), else the path as it is.
std::string NazwaPolowekDoZapisu() {
  namespace fs = std::filesystem;
  const std::string& n = wlPP.NazwaPlikuPolowek;
  // Without a folder there is nothing to compare with, so the name stays as it is. The folder is
  // known only while a ZapisDoFolderu object is alive.
  if (n.empty() || FolderZapisywanegoProjektu.empty()) return n;
  const fs::path p(n);
  if (!p.has_parent_path()) return n;
  std::error_code ec;
  // A relative path is resolved against the current working directory before the comparison. If
  // that fails, the name is returned unchanged.
  const fs::path folder = fs::absolute(p, ec).parent_path();
  if (ec) return n;
  // Compares the folders in the file system and not as text, so two spellings of one folder count
  // as the same. A folder that does not exist gives an error or false, and the full path is kept.
  // For a project in /drogi, the file /drogi/pol.txt is written as pol.txt, while /inne/pol.txt
  // keeps its path.
  const bool obok = fs::equivalent(folder, fs::path(FolderZapisywanegoProjektu), ec);
  return !ec && obok ? p.filename().string() : n;
}

// Names the folder of the project file for the writers while one is built.
struct ZapisDoFolderu {
  // The path is made absolute first, so that a project given by a bare file name still has a
  // parent folder. On failure the folder stays empty and NazwaPolowekDoZapisu leaves the name of
  // the half file alone.
  explicit ZapisDoFolderu(const std::string& sciezka) {
    std::error_code ec;
    const std::filesystem::path a = std::filesystem::absolute(sciezka, ec);
    FolderZapisywanegoProjektu = ec ? std::string() : a.parent_path().string();
  }
  // Clears the folder on every way out of the saving function, early returns included. It resets
  // to empty and not to the previous value, so two such objects must not be alive at the same
  // time.
  ~ZapisDoFolderu() { FolderZapisywanegoProjektu.clear(); }
  // Copying is forbidden because the destructor of a copy would clear the folder while the
  // original is still in use.
  ZapisDoFolderu(const ZapisDoFolderu&) = delete;
  ZapisDoFolderu& operator=(const ZapisDoFolderu&) = delete;
};

// Both variants share the middle part, from the scales to the line widths. They differ at the
// start, where the settings file skips the view position and two file names, and at the end, where
// it returns early with its own block of keys.
void ZapiszUstawPP(PisarzLinii& w, bool plik = false) {
  auto f6 = [&](double v) { w.ZapiszLinie(F("######0.00", v)); };
  auto tn = [&](bool b) { w.ZapiszTN(b); };
  auto k = [&](plat::TColor c) { w.ZapiszLinie(K(c)); };
  const auto& v = WidokPP;
  const auto& u = wlPPWidok;
  Sekcja(w, plik ? "UstawPP_2000_2014_12" : "UstawPP_2000");
  if (!plik) {
    w.ZapiszLinie(Skala(v.SkalaPP));
    f6(v.SrodekXPP);
    f6(v.SrodekYPP);
  }
  f6(v.SkalaPoziom);
  f6(v.SkalaPion);
  if (!plik) {
    w.ZapiszLinie(NazwaPolowekDoZapisu());
    w.ZapiszLinie(NazwaPlikuDxfPP);  // empty: the default name of the program settings
  }
  tn(wlPP.Polowkowa != 0);
  tn(v.BezGrubosciEKRAN != 0);
  // One field gives two lines that are opposites of each other: exactly one of them is true.
  tn(v.rArkuszUser == 0);  // the printer's sheet when not the user's
  tn(v.rArkuszUser != 0);
  f6(v.BArkusz);
  f6(v.HArkusz);
  tn(v.rSkale != 0);
  tn(v.rPik != 0);
  tn(v.rNr != 0);
  tn(wlPP.HumusM2 != 0);
  Klucz(w, "otRysPP");
  for (float x : {u.LTab, u.hYPP, u.kPP_h, u.kPP_w, u.kPP_hw, u.kPP_ht, u.kPP_wt}) f6(x);
  Klucz(w, "rtRysPP");
  const auto& r = wlPP.rTabWiersze;  // design, milling, base course, construction, terrain, distances
  for (uint8_t b : {r[0], r[3], r[1], r[4], r[5], v.rWyniesProj, v.rWyniesKons, v.rWyniesFrez})
    tn(b != 0);
  Klucz(w, "rnRysPP");
  for (uint8_t b : {v.WykopNasyp, v.HumusIstn, v.HumusProj, v.Gruz, v.INaw, v.rNPrj, v.Frez,
                    wlPP.Nakladki, v.rBet, v.rSek, v.rCho, v.rKrw, v.rObz, v.rRezerwa, v.IBet,
                    v.INeU, v.ICho, v.IKrw, v.IObz})
    tn(b != 0);
  Klucz(w, "wRysPP");
  for (plat::TColor c : {kPP.wWyk, kPP.wNap, kPP.wScie, kPP.wWiaz, kPP.wWyrn, kPP.wINaw, v.wGruz,
                         kPP.wFrez, kPP.wHIst, kPP.wHPrj, kPP.wPNaw, kPP.wRezerwa})
    k(c);
  Klucz(w, "kRysPP");
  for (plat::TColor c : {kPP.kTlo, v.kPrj, kPP.kPom, kPP.kTer, kPP.PRze, kPP.kRaC, kPP.kRaG,
                         kPP.kIHum, kPP.kINaw, v.kIGru, kPP.kIKrw, kPP.kIObz, kPP.kINeU, kPP.kICho,
                         kPP.kIBet, kPP.kPHum, kPP.kPNaw, v.kPCho, kPP.kPBet, kPP.kPKrw, kPP.kPObz,
                         kPP.kPSek, v.kPPob})
    k(c);
  Klucz(w, "rRysPP");
  for (uint8_t b : {v.RysujTeren, v.RysujProj, v.Tab, v.Grafiki, v.Poprzed, v.Nastep, v.Nastep2})
    tn(b != 0);
  // This number stands between two runs of switches under the same key: seven switches, WspAkso,
  // nine switches, then minLSp. The runs must not be joined into one loop.
  f6(v.WspAkso);
  for (uint8_t b : {v.LegendaArk, v.RysujGranice, v.RoznicePT, v.PoziomyDN, v.Spadki, v.LPomoc,
                    v.rRzednaGNiw, v.TrasaSpadSzer, v.TrasaElement})
    tn(b != 0);
  f6(u.minLSp);
  Klucz(w, "gRysPP");
  for (float x : {kPP.gPrj, v.gTer, kPP.gPom, kPP.gRaC, kPP.gRaG, kPP.gPNaw, kPP.gPBet, kPP.gPCho,
                  kPP.gPSek, kPP.gPKrw, kPP.gPObz, kPP.gPHum, kPP.gRezerwa, kPP.gINaw, kPP.gIBet,
                  kPP.gICho, kPP.gIGru, kPP.gIKrw, kPP.gIObz, kPP.gIHum, kPP.gINeU})
    f6(x);
  // End of the settings variant. The keys of kKluczeBlokuPP give their values one after another
  // under a single key line, so their order in that array is the only thing that tells the values
  // apart. The four keys after it have key lines of their own, and the return keeps the renovation
  // table and the print settings out.
  if (plik) {
    w.ZapiszPusta();
    Klucz(w, "wlPP.2014_12v2");
    for (const char* klucz : kKluczeBlokuPP) ZapiszWartosciKlucza(w, klucz);
    for (const char* klucz :
         {"wlPP.Marginesy", "wlPP_rWyniesGrFrez", "wlPP_rSpadkiSkarpy", "wlPP.NasDow"}) {
      w.ZapiszPusta();
      ZapiszKlucz(w, klucz);
    }
    return;
  }
  Klucz(w, "tRemPP");
  w.ZapiszLinie(std::to_string(tRemPP.size()));
  // An entry takes two lines, first the chainage with MinFrez, then the two thicknesses, so a
  // table of 3 entries gives a count of 3 and six lines.
  for (const auto& t : tRemPP) {
    w.ZapiszLinie(F("#############0.00", t.Pikietaz) + ";" + F2(t.MinFrez));
    w.ZapiszLinie(F2(t.GrScieralna) + ";" + F2(t.GrWiazaca));
  }
  Klucz(w, "wydPP");
  w.ZapiszLinie(std::to_string(static_cast<int32_t>(txt::Round(u.PoprawkaNR))));
  tn(v.DoJedenPlik != 0);
  // No count is written before these texts, so the number of elements in Nagl and in Stop is part
  // of the layout. Changing either size would shift the font lines below.
  for (const auto& t : v.Nagl) w.ZapiszLinie(t);
  for (const auto& t : v.Stop) w.ZapiszLinie(t);
  w.ZapiszLinie(v.NazwaFontNagl);
  w.ZapiszLinie(std::to_string(v.HFontNagl));
  w.ZapiszLinie(std::to_string(v.WyrownanieNagl));
  w.ZapiszLinie(v.NazwaFontStop);
  w.ZapiszLinie(std::to_string(v.HFontStop));
  w.ZapiszLinie(std::to_string(v.WyrownanieStop));
  w.ZapiszPusta();
  // This marker is spelled out with 20 underscores and does not go through Klucz, so a change of
  // kKlucz would not reach it.
  w.ZapiszZnacznik(std::string(20, '_') + "wlPP.rArkusz");
  tn(v.rArkusz != 0);
}

// ---- display-settings sections that the program keeps ----------------------------------

void ZapiszUstawPPDodatki(PisarzLinii& w) {
  Sekcja(w, "NawierzchniePP_2000");
  w.ZapiszTN(wlPP.rWarstwyNaw != 0);
  w.ZapiszTN(wlPP.rWarstwyWart != 0);
  w.ZapiszTN(wlPP.rKodyNaw != 0);
  Sekcja(w, "UstawPP_2200_NORMALNA1");
  w.ZapiszTN(wlPP.Normalna != 0);
  w.ZapiszTN(wlPP.rMakroNaw != 0);
  w.ZapiszTN(wlPP.rWarstwyNaw != 0);  // the same check box sets both
  w.ZapiszTN(wlPP.rMakroOds != 0);
  Sekcja(w, "UstawPP_2200_MAKRO");
  w.ZapiszLinie(wlPP.MakroLewa);
  w.ZapiszLinie(wlPP.MakroPrawa);
  w.ZapiszLinie(F("############0.00", wlPP.DhMakro));
}

void ZapiszUstawNPPDokl(PisarzLinii& w) {
  Sekcja(w, "UstawNPPDokl");
  // One switch, then nine whole numbers: the first six come from the profile settings and the last
  // three from the cross-section view, so the section spans both views.
  w.ZapiszTN(wlNiw.GlDokl);
  for (int32_t v : {wlNiw.dGNiw, wlNiw.dTer, wlNiw.dEle, wlNiw.dNiw, wlNiw.dEleD, wlNiw.dKilo,
                    wlPPWidok.PPdRze, wlPPWidok.PPdTer, wlPPWidok.PPdOdc})
    w.ZapiszLinie(std::to_string(v));
}

void ZapiszUstawyTGNiw(PisarzLinii& w) {
  const auto& t = wlTGNiw;
  Sekcja(w, "Zapis2_Ustawy_wlTGNiw");
  for (bool b : {t.rZjaz, t.rZjazPik, t.rZjazRze, t.rZjazPrzed, t.rZjazOpis}) w.ZapiszTN(b);
  for (float v : {t.Zjaz_dsl_L, t.Zjaz_dsl_szer, t.Zjaz_Od, t.Zjaz_Do}) w.ZapiszLinie(F2(v));
  w.ZapiszLinie(t.ZjazPrzed);
  w.ZapiszLinie(K(t.kZjaz));
  w.ZapiszLinie(K(t.kZjazOpis));
  for (bool b : {t.rKrat, t.rKratPik, t.rKratRze, t.rKratPrzed, t.rKratOpis}) w.ZapiszTN(b);
  w.ZapiszLinie(t.KratPrzed);
  w.ZapiszLinie(K(t.kKrat));
  w.ZapiszLinie(K(t.kKratOpis));
}

// ---- single keys ------------------------------------------------------------------------

void ZapiszKluczeA(PisarzLinii& w) {
  // ZbudujProjekt writes this group before the sheet title table and the group of ZapiszKluczeB
  // after it. Each name must have a branch in ZapiszWartosciKlucza.
  for (const char* k : {"kGNiw.dDowol", "wlPP.NasDow", "kGNiw.rRzednePP", "wlPP.rBloki",
                        "wlPP.RoznicaWykNas", "wlPP.rPoziomyDN_Lewa", "wlPP.rTabRzePodb",
                        "wlPP.dxTabL", "wlPP.rRoznicaTeren0", "wlPP.PrzecieciaMapa2000",
                        "wlPP.rRzedneRowy", "wlPP.RemontGlob", "wlPP.rPodb",
                        "wlPP.RoznicaNawPROJ", "wlPP.Marginesy"}) {
    w.ZapiszPusta();
    ZapiszKlucz(w, k);
  }
}

void ZapiszKluczeB(PisarzLinii& w) {
  for (const char* k : {"wlPP_rWyniesGrFrez", "wlPP_rSpadkiSkarpy", "wlFrW2000", "wlSpW2020",
                        "wlWAR2000v1", "wlWAR2000v1_2018_09_21", "kTrasa.rSiatka"}) {
    w.ZapiszPusta();
    ZapiszKlucz(w, k);
  }
  // The single scan and the list of scans below are independent: each block appears only when it
  // has something to write, so a file may hold both, one or neither.
  if (wlSkan.Wczytany) {
    w.ZapiszPusta();
    Klucz(w, "wlSkan2000v1");
    w.ZapiszLinie(wlSkan.Plik);
    w.ZapiszTN(true);
    w.ZapiszTN(wlSkan.Pokaz);
    w.ZapiszTN(wlSkan.rPktWstaw);
    // The order is x1, y2, x2, y1 and not corner by corner. The list of scans below uses the same
    // order.
    for (double v : {wlSkan.x1, wlSkan.y2, wlSkan.x2, wlSkan.y1, wlSkan.xb, wlSkan.yb})
      w.ZapiszLinie(D2(v));
  }
  if (!Skany.empty()) {
    w.ZapiszPusta();
    Klucz(w, "Skany2000v1");
    w.ZapiszTN(wlSkan.rRamki);
    // rRamki and NrSkanu live in wlSkan but are written with the list, so they are in the file
    // only when Skany is not empty.
    w.ZapiszLinie(std::to_string(wlSkan.NrSkanu));
    w.ZapiszLinie(std::to_string(Skany.size()));
    for (const auto& s : Skany) {
      w.ZapiszLinie(s.Plik);
      for (double v : {s.x1, s.y2, s.x2, s.y1, s.xb, s.yb}) w.ZapiszLinie(D2(v));
    }
  }
  // Written whether or not there are scans, and without an empty line before the key.
  ZapiszKlucz(w, "sxyObiektN");
}

// ---- sheet title table -----------------------------------------------------------------

void ZapiszTabelkeArkusza(PisarzLinii& w) {
  // ZbudujProjekt calls this only for an inserted table, so in a project file the Wstawiona line
  // is true whenever the section exists. The drawing switch and the name come from WidokPP but are
  // stored here, and go with the table.
  const auto& t = TabelkaArkusz;
  const char* f = "#############0.00";
  Sekcja(w, "TabelkaArkuszPP_2000");
  w.ZapiszTN(WidokPP.RysujTab != 0);
  w.ZapiszLinie(WidokPP.NazwaTab);
  w.ZapiszTN(t.Wstawiona);
  for (float v : {t.Odcieta, t.Rzedna, t.SkalaX, t.SkalaY}) w.ZapiszLinie(F(f, v));
  w.ZapiszLinie(std::string(1, t.KotwicaPoziom));
  w.ZapiszLinie(std::string(1, t.KotwicaPion));
  for (double v : {t.ZasiegL, t.ZasiegP, t.ZasiegD, t.ZasiegG}) w.ZapiszLinie(F(f, v));
}

// ---- route ------------------------------------------------------------------------------

void ZapiszListyTrasy(PisarzLinii& w) {
  // The loop runs over addresses and not over copies, because the comparison with &KrawLT is what
  // chooses the key name. Both lists are written even when empty, with a count of 0.
  for (auto* para : {&KrawLT, &KrawPT}) {
    w.ZapiszPusta();
    w.ZapiszZnacznik(kKlucz + (para == &KrawLT ? "KrawLT" : "KrawPT"));
    w.ZapiszLinie(std::to_string(para->size()));
    for (const auto& k : *para) w.ZapiszLinie(NF(k.Pik) + ";" + F2(k.Odleglosc) + ";" + F2(k.Promien));
  }
  w.ZapiszPusta();
  Klucz(w, "SpadT");
  w.ZapiszLinie(std::to_string(SpadT.size()));
  // Four lines per entry: the chainage with both cross-falls, the limits, the lengths, and the
  // transition switch.
  for (const auto& s : SpadT) {
    w.ZapiszLinie(NF(s.Pik) + ";" + F2(s.SpadekL) + ";" + F2(s.SpadekP));
    w.ZapiszLinie(F2(s.Lmax) + ";" + F2(s.Lmin));
    w.ZapiszLinie(F2(s.L) + ";" + F2(s.LZadana));
    w.ZapiszTN(s.Przejscie != 0);
  }
  w.ZapiszPusta();
  Klucz(w, "SkarpyT");
  w.ZapiszLinie(std::to_string(SkarpyT.size()));
  for (const auto& s : SkarpyT) {
    // In the pairs of this record the first number takes the format of NF and the second the
    // two-place mask of F2, so the two halves of a pair may keep different precision. The table
    // rows at the end use NF for all three numbers.
    w.ZapiszLinie(NF(s.PikOd) + ";" + F2(s.PikDo));
    w.ZapiszLinie(s.Nazwa);
    w.ZapiszTN(s.TrybOdleglosci);
    w.ZapiszTN(s.TrybTabeli);
    w.ZapiszTN(s.TrybPrzekrojow);
    w.ZapiszLinie(NF(s.SzerPocz) + ";" + F2(s.SzerKon));
    w.ZapiszLinie(NF(s.OdlPocz) + ";" + F2(s.OdlKon));
    w.ZapiszLinie(NF(s.MinSzer) + ";" + F2(s.MinSpadek));
    w.ZapiszLinie(NF(s.OdsuniecieStart) + ";" + F2(s.DopPrzesuniecie));
    w.ZapiszLinie(NF(s.LskPocz) + ";" + F2(s.LskKon));
    w.ZapiszLinie(NF(s.RozstawKresek) + ";" + F2(s.WspKresek));
    w.ZapiszTN(s.ZmiennyRozstaw);
    for (bool b : {s.WydluzGoraPocz, s.WydluzDolPocz, s.WydluzGoraKon, s.WydluzDolKon,
                   s.SkrocGoraPocz, s.SkrocDolPocz, s.SkrocGoraKon, s.SkrocDolKon})
      w.ZapiszTN(b);
    // IloscWierszy is written as a value and does not steer the loop: the rows below cover the
    // whole Tabela, whatever that count says.
    w.ZapiszLinie(std::to_string(s.IloscWierszy));
    w.ZapiszLinie("31");
    for (const auto& r : s.Tabela) w.ZapiszLinie(NF(r.Pik) + ";" + NF(r.Odl) + ";" + NF(r.Szer));
  }
}

// The lines both route sections start a break point with: description, coordinates, A1;A2;R,
// the widenings with the curve's cross-fall.
void ZapiszZalom(PisarzLinii& w, const TZalomDane& z) {
  w.ZapiszLinie(z.Opis);
  // The Y coordinate goes before X. Swapping them would mirror the route for a reader that follows
  // this order.
  w.ZapiszLinie(NF(z.WspY) + ";" + NF(z.WspX));
  w.ZapiszLinie(NF(z.A1) + ";" + NF(z.A2) + ";" + NF(z.R));  // record order, as Pelago
  w.ZapiszLinie(NF(z.PoszerzenieL) + ";" + NF(z.PoszerzenieP) + ";" + NF(z.SpadekLuk));
}

// The vertices here take only the four lines of ZapiszZalom. The ramps follow in a list of their
// own under "RamUserT", with the count repeated and one line per vertex in the same order, and the
// entry and exit cross-falls are not in this section at all.
void ZapiszTrase2000(PisarzLinii& w) {
  Sekcja(w, "TRASA_2000");
  w.ZapiszLinie(std::to_string(ZalomyDane.size()));
  for (const auto& z : ZalomyDane) ZapiszZalom(w, z);
  w.ZapiszPusta();
  Klucz(w, "RamUserT");
  w.ZapiszLinie(std::to_string(ZalomyDane.size()));
  for (const auto& z : ZalomyDane) w.ZapiszLinie(F2(z.Rampa1) + ";" + F2(z.Rampa2));
  ZapiszListyTrasy(w);
}

// A vertex takes nine lines here: the four of ZapiszZalom, two with the cross-falls and the ramp
// at entry and exit, and three switches. The widening, cross-fall and slope lists follow again, so
// in a full project they stand in both route sections.
void ZapiszTrase2020(PisarzLinii& w) {
  Sekcja(w, "TRASA_2020");
  w.ZapiszLinie(std::to_string(ZalomyDane.size()));
  for (const auto& z : ZalomyDane) {
    ZapiszZalom(w, z);
    w.ZapiszLinie(NF(z.SpadekNajazdL) + ";" + NF(z.SpadekNajazdP) + ";" + NF(z.Rampa1));
    w.ZapiszLinie(NF(z.SpadekZjazdL) + ";" + NF(z.SpadekZjazdP) + ";" + NF(z.Rampa2));
    w.ZapiszTN(z.WydluzDoKlotoidy1 != 0);
    w.ZapiszTN(z.WydluzDoKlotoidy2 != 0);
    w.ZapiszTN(z.KopiujNajazd != 0);
  }
  ZapiszListyTrasy(w);
  Sekcja(w, "TRASA_2000_TabPdk");
  w.ZapiszLinie(std::to_string(TabPdk.size()));
  for (const auto& r : TabPdk) {
    // The chainage and speed take the project's number format: "#############0" would lose the
    // decimals of a chainage (the reader accepts either).
    w.ZapiszLinie(NF(r.Pik));
    w.ZapiszLinie(NF(r.Vp));
    w.ZapiszLinie(F(kMaskaDeltaPPliku, r.DeltaP));
    w.ZapiszLinie(F(kMaskaJednegoMiejscaPliku, r.ParamK));
    w.ZapiszLinie(F2(r.ParamB));
    w.ZapiszLinie(F2(r.ParamI));
    w.ZapiszLinie(F(kMaskaJednegoMiejscaPliku, r.Hmin));
    w.ZapiszLinie(F(kMaskaJednegoMiejscaPliku, r.Hmax));
  }
}

// plik: the settings file's variant ("UstawT_2000_2014_12"): without the view position, the DXF
// name, the design range, the clothoid criteria and the kerb returns; the three sections after it
// follow without empty lines.
void ZapiszUstawT(PisarzLinii& w, bool plik = false) {
  // Has the name of the helper in ZapiszUstawN and ZapiszUstawPP but goes through F2, so it uses
  // the shared two-place mask of the project file and not a mask spelled out here.
  auto f6 = [&](double v) { w.ZapiszLinie(F2(v)); };
  const auto& t = kTrasa;
  const auto& u = DaneUstawieniaTrasy;
  auto sekcja = [&](const char* nazwa) {
    if (plik) w.ZapiszZnacznik(kSekcja + nazwa);
    else Sekcja(w, nazwa);
  };
  Sekcja(w, plik ? "UstawT_2000_2014_12" : "UstawT_2000");
  if (!plik) {
    // The plan view belongs to the app, which supplies the zoom and the centre through the hook.
    // Without a hook the array is zero-filled, and the three lines are still written so that the
    // later ones keep their places.
    const std::array<double, 3> widok =
        Haki.PobierzWidokPlanu ? Haki.PobierzWidokPlanu() : std::array<double, 3>{};
    w.ZapiszLinie(Skala(widok[0]));
    f6(widok[1]);
    f6(widok[2]);
    w.ZapiszLinie(NazwaPlikuDxfPP);  // the cross-section DXF name once more; read back from "UstawPP_2000"
    w.ZapiszLinie(F2(u.PikPoczatkowy));
    w.ZapiszLinie(F("#########0.00", u.PikKoncowy));
  }
  for (float v : {u.aL, u.aP, u.SpL, u.SpP, u.SpDomysl, u.PoszerzenieLDomyslne,
                  u.PoszerzeniePDomyslne})
    f6(v);
  // Two constant lines with no field behind them. They hold their places in the layout, so the key
  // lines after them stay where they are.
  w.ZapiszTN(true);
  w.ZapiszTN(true);
  if (!plik) {
    Klucz(w, "WarKT");
    for (uint8_t b : {u.W3, u.W4, u.W5, u.W6, u.W8}) w.ZapiszTN(b != 0);
    Klucz(w, "KKrwT");
    for (float v : {u.OdsunP, u.RLp, u.RPp, u.OdsunK, u.RLk, u.RPk}) f6(v);
  }
  Klucz(w, "kT");
  // kKoloryT is a list of pointers to members, and t.*p reads the field each one points to. The
  // order of such a list is the order of lines in the file, so inserting or moving an element in
  // it changes the format. The loops below work the same way.
  for (auto p : kKoloryT) w.ZapiszLinie(K(t.*p));
  Klucz(w, "rT");
  for (auto p : kPrzelacznikiT) w.ZapiszTN(t.*p);
  Klucz(w, "otT");
  for (auto p : kOpisyT1) f6(t.*p);
  // This switch stands among the numbers of "otT", which is why the numbers are split into two
  // lists around it.
  w.ZapiszTN(t.rOdnosnikPik);
  for (auto p : kOpisyT2) f6(t.*p);
  Klucz(w, "rtT");
  for (auto p : kTabelaT) w.ZapiszTN(t.*p);
  f6(t.wspr_hk);
  w.ZapiszTN(t.rNMT);
  Klucz(w, "oNMT");
  const auto& n = WlasnosciNMT;
  w.ZapiszLinie(n.PlikNMT);
  for (uint8_t b : {n.rRze, n.rROp, n.rRNr, n.rLin, n.rTro}) w.ZapiszTN(b != 0);
  w.ZapiszLinie(std::to_string(n.hpkt));
  w.ZapiszTN(n.TrueType != 0);
  sekcja("hwPP_2000");
  for (auto p : kHwPP) f6(t.*p);
  sekcja("Ustaw_2010_2018_05");
  for (auto p : kOpracowanie) w.ZapiszTN(t.*p);
  w.ZapiszLinie(t.PoczOpraTEXT);
  w.ZapiszLinie(t.koncOpraTEXT);
  f6(t.PikPoczOpra);
  f6(t.PikKoncOpra);
  for (auto p : kMetraz) w.ZapiszTN(t.*p);
  f6(t.metrazlOdnosnik10);
  f6(t.metrazlOdnosnik100);
  sekcja("Ustaw_2010_2018_06");
  w.ZapiszTN(t.wspZalomKM);
  w.ZapiszTN(t.wspOpisZTabeli);
  w.ZapiszLinie(std::to_string(t.wspNrOd));
  w.ZapiszLinie(t.wspOznUSER);
}

// ---- descriptions, lines, blocks --------------------------------------------------------

// A block library as the project keeps it: section line, then its text lines under a count.
void ZapiszTekstBlokow(PisarzLinii& w, const char* sekcja, const std::vector<std::string>& tekst) {
  // The count is the number of text lines and not of blocks, since one definition may span several
  // lines.
  Sekcja(w, sekcja);
  w.ZapiszLinie(std::to_string(tekst.size()));
  for (const auto& l : tekst) w.ZapiszLinie(l);
}

// Writes its four sections in full once it is called. If the project has just one description, the
// other sections are still there with counts of 0.
void ZapiszOpisyN(PisarzLinii& w) {
  const char* f7 = "#######0.00";
  Sekcja(w, "OpisyN_2000");
  w.ZapiszLinie(std::to_string(OpisyN.size()));
  for (const auto& o : OpisyN) {
    w.ZapiszLinie(o.Tekst);
    w.ZapiszLinie(F(f7, o.Grubosc));
    w.ZapiszLinie(F(f7, o.Wysokosc));
    w.ZapiszLinie(F(f7, o.Szerokosc));
    w.ZapiszLinie(K(o.Kolor));
    w.ZapiszLinie(D2(o.Pik));
    w.ZapiszLinie(D2(o.Rze));
    w.ZapiszLinie(F(f7, o.Kat));
  }
  Sekcja(w, "LinieN_2000");
  w.ZapiszLinie(std::to_string(LinieN.size()));
  for (const auto& l : LinieN) {
    w.ZapiszLinie(K(l.Kolor));
    for (double v : {l.Pik1, l.Rze1, l.Pik2, l.Rze2}) w.ZapiszLinie(D2(v));
    w.ZapiszLinie(F(f7, l.Grubosc));
  }
  ZapiszTekstBlokow(w, "BlokiN_2000", DefinicjeBlokowN);
  // A second count within the same section: the first one covered the lines of the definitions,
  // this one covers the placed blocks.
  w.ZapiszLinie(std::to_string(BlokiN.size()));
  for (const auto& b : BlokiN) {
    w.ZapiszLinie(b.Nazwa);
    w.ZapiszLinie(std::string(1, b.Rodzaj));
    // sx and sy are converted because the values in the braces must share one type for the loop to
    // compile.
    for (double v : {b.Pik, b.Rzedna, double(b.sx), double(b.sy), b.ZasiegL, b.ZasiegP, b.ZasiegD,
                     b.ZasiegG})
      w.ZapiszLinie(D2(v));
    w.ZapiszTN(b.Przebieg);
  }
  ZapiszTekstBlokow(w, "BlokiPP_2000", DefinicjeBlokowPP);
  w.ZapiszLinie(std::to_string(BlokiPP.size()));
  for (const auto& b : BlokiPP) {
    w.ZapiszLinie(b.Nazwa);
    // The record differs from that of a profile block: the section number and the chainage stand
    // between the name and the kind, and the chainage is not repeated among the numbers.
    w.ZapiszLinie(std::to_string(b.NrPrzekroju));
    w.ZapiszLinie(D2(b.Pik));
    w.ZapiszLinie(std::string(1, b.Rodzaj));
    for (double v : {b.Odcieta, b.Rzedna, double(b.sx), double(b.sy), b.ZasiegL, b.ZasiegP,
                     b.ZasiegD, b.ZasiegG})
      w.ZapiszLinie(D2(v));
    w.ZapiszTN(b.NaRysunku);
  }
}

// ---- underlay map -----------------------------------------------------------------------

std::string PM(double v) { return F("############0.00##", v); }

void ZapiszPodklad(PisarzLinii& w) {
  // The underlay sections have markers of their own and do not use kSekcja. Layers come first, as
  // the lines and arcs refer to them by number, so the layers must keep the order those numbers
  // were made for.
  w.ZapiszPusta();
  w.ZapiszZnacznik("#DxfWa200PODKLAD#");
  w.ZapiszLinie(std::to_string(WarstwyPodkladu.size()));
  for (const auto& l : WarstwyPodkladu) {
    w.ZapiszLinie(l.Nazwa);
    w.ZapiszLinie(K(l.Kolor));
    w.ZapiszTN(l.Widoczna);
  }
  w.ZapiszPusta();
  w.ZapiszZnacznik("#Linie200PODKLAD#");
  w.ZapiszLinie(std::to_string(LiniePodkladu.size()));
  for (const auto& l : LiniePodkladu) {
    w.ZapiszLinie(std::to_string(l.Warstwa));
    w.ZapiszLinie(PM(l.x1) + ";" + PM(l.y1));
    w.ZapiszLinie(PM(l.x2) + ";" + PM(l.y2));
  }
  w.ZapiszPusta();
  w.ZapiszZnacznik("#Luki200PODKLAD#");
  w.ZapiszLinie(std::to_string(LukiPodkladu.size()));
  for (const auto& l : LukiPodkladu) {
    w.ZapiszLinie(std::to_string(l.Warstwa));
    w.ZapiszLinie(PM(l.x) + ";" + PM(l.y));
    w.ZapiszLinie(PM(l.KatPoczatku) + ";" + PM(l.KatKonca) + ";" + PM(l.R));
  }
  w.ZapiszPusta();
  w.ZapiszZnacznik("#Opcje200PODKLAD#");
  w.ZapiszLinie(kTrasa.PlikPodkladu);
  w.ZapiszTN(kTrasa.rPodklad);
  w.ZapiszPusta();
}

// The terrain of the following stage: terrain left of the design line, the design line itself
// (designed surfaces become existing ones: D -> N, S -> B), terrain right of it. The last design
// point takes the type of the terrain segment that contains its offset.
ListaPktPrzekroju TerenIstniejacy(const DanePrzekroju& p) {
  const ListaPktPrzekroju& t = p.Teren;
  // Takes Proj, whereas ZapiszPrzekrojPP writes the design points from PktPowierzchniowe. MinOdc
  // and MaxOdc of this list must be up to date, because they decide which terrain points survive.
  const ListaPktPrzekroju& d = p.Proj;
  const int32_t nt = std::clamp(t.Ilosc, 0, MaxPktPrzekroju);
  const int32_t nd = std::clamp(d.Ilosc, 0, MaxPktPrzekroju);
  // Without a design line the next stage starts from the same terrain, so the list is returned as
  // it is.
  if (nd == 0) return t;
  const double lewy = d.MinOdc, prawy = d.MaxOdc;
  std::vector<PktPrzekroju> wynik;
  // Strictly less here and strictly greater in the last loop: a terrain point exactly at an end of
  // the design gives way to the design point. With terrain at -10, -5, 0, 5, 10 and a design from
  // -5 to 5, the terrain points at -10 and 10 remain.
  for (int32_t i = 1; i <= nt; ++i)
    if (t.Pkt[static_cast<size_t>(i)].Odc < lewy) wynik.push_back(t.Pkt[static_cast<size_t>(i)]);
  for (int32_t i = 1; i <= nd; ++i) {
    // Works on a copy, so the letters in the open project stay unchanged.
    PktPrzekroju q = d.Pkt[static_cast<size_t>(i)];
    if (q.Typ.Litera == 'D') q.Typ.Litera = 'N';
    if (q.Typ.Litera == 'S') q.Typ.Litera = 'B';
    if (i == nd) {
      // A point's type holds for the stretch to its right, and right of the last design point lies
      // terrain again. The range includes its left end and excludes its right one: with terrain at
      // 0, 5, 10 and a last point at 5, the range from 5 matches and its type is taken. At 10 or
      // beyond no range matches and the converted type stays.
      for (int32_t j = 1; j < nt; ++j) {
        const auto& a = t.Pkt[static_cast<size_t>(j)];
        const auto& b = t.Pkt[static_cast<size_t>(j + 1)];
        if (q.Odc >= a.Odc && q.Odc < b.Odc) {
          q.Typ = a.Typ;
          break;
        }
      }
    }
    wynik.push_back(q);
  }
  for (int32_t i = 1; i <= nt; ++i)
    if (t.Pkt[static_cast<size_t>(i)].Odc > prawy) wynik.push_back(t.Pkt[static_cast<size_t>(i)]);
  // The list holds 100 points; a longer merge is cut at the capacity.
  ListaPktPrzekroju l;
  // What does not fit is lost from the right-hand end, since the points were collected from left
  // to right.
  l.Ilosc = std::min<int32_t>(static_cast<int32_t>(wynik.size()), MaxPktPrzekroju);
  // Moves from indices starting at 0 to the list's indices starting at 1. Only Ilosc and Pkt are
  // filled in, which is enough for ZapiszPunkty, but MinOdc and MaxOdc are not computed for this
  // list.
  for (int32_t i = 0; i < l.Ilosc; ++i) l.Pkt[static_cast<size_t>(i + 1)] = wynik[static_cast<size_t>(i)];
  return l;
}

// Keeps the line layout of ZapiszPrzekrojPP with the design emptied: the axis offset is 0, the
// design points have a count of 0, and each half has an empty name and a count of 0. The empty
// lines stand for those names and cannot be dropped.
void ZapiszPrzekrojIstn(PisarzLinii& w, size_t i) {
  const auto& p = TabelaPP[i];
  w.ZapiszZnacznik(kKlucz + "PP" + std::to_string(i + 1));
  w.ZapiszLinie(F("###########0.00", p.Pikietaz));
  w.ZapiszLinie(F("###########0.00", 0.0));
  ZapiszPunkty(w, TerenIstniejacy(p));
  w.ZapiszLinie("0");
  w.ZapiszPusta();
  w.ZapiszLinie("0");
  w.ZapiszPusta();
  w.ZapiszLinie("0");
}

// After the route settings both project kinds carry the same sections: descriptions, lines and
// blocks, the underlay map (each only when it holds something), then the material and pavement
// libraries.
void ZapiszRysunekIMaterialy(PisarzLinii& w) {
  if (!LinieN.empty() || !OpisyN.empty() || !DefinicjeBlokowN.empty() || !DefinicjeBlokowPP.empty())
    ZapiszOpisyN(w);
  if (!LiniePodkladu.empty() || !LukiPodkladu.empty()) ZapiszPodklad(w);
  w.ZapiszPusta();
  ZapiszMatPod(w);
  ZapiszMat(w);
  ZapiszNaw(w);
}

}  // namespace

// nr counts from 0 and the key line from 1, so nr 0 writes "PP1". A number outside TabelaPP writes
// nothing at all. ZapiszPrzekrojIstn repeats this layout and has to change together with it.
void ZapiszPrzekrojPP(PisarzLinii& w, int32_t nr) {
  if (nr < 0 || static_cast<size_t>(nr) >= TabelaPP.size()) return;
  const auto& p = TabelaPP[static_cast<size_t>(nr)];
  w.ZapiszZnacznik(kKlucz + "PP" + std::to_string(nr + 1));
  w.ZapiszLinie(F("###########0.00", p.Pikietaz));
  w.ZapiszLinie(F(kMaskaOdcOsiPliku, p.OdcOsi));
  ZapiszPunkty(w, p.Teren);
  ZapiszPunkty(w, p.PktPowierzchniowe);  // the design points as entered
  w.ZapiszLinie(p.NazwaPolowkiL);
  ZapiszPolowke(w, p.PolowkaL);
  w.ZapiszLinie(p.NazwaPolowkiP);
  ZapiszPolowke(w, p.PolowkaP);
}

// Returns an empty text when the project may be saved, otherwise the message for the first table
// over the limit. Exactly MaxPunktowNiw points still pass. The saving functions ask before they
// build or open anything, so a refusal leaves an existing file untouched.
std::string PowodOdmowyZapisu(const std::string& sciezka) {
  struct Limit {
    size_t ile;
    const char* czego;
  };
  for (const Limit& l : {Limit{WierszeNiwelety.size(), "wierzchołków niwelety"},
                         Limit{WierszeTerenu.size(), "punktów terenu"}}) {
    if (l.ile > static_cast<size_t>(MaxPunktowNiw))
      return "Nie zapisano pliku " + sciezka + ": liczba " + l.czego + " " +
             std::to_string(l.ile) + " przekracza " + std::to_string(MaxPunktowNiw) +
             ", których nie da się potem odczytać. Usuń nadmiarowe punkty i zapisz ponownie.";
  }
  return {};
}

// Builds the whole file in memory; writing to disk is left to the caller. It neither checks the
// point limits nor sets the project folder, so a caller without a ZapisDoFolderu object gets the
// half file's name with its path as stored.
PisarzLinii ZbudujProjekt(PisarzLinii w) {
  Naglowek(w);
  ZapiszNiwelety(w);
  ZapiszUstawN(w);
  if (!ObiektyN.empty()) ZapiszObiektyN(w);
  if (!TabelaPP.empty()) ZapiszPrzekroje(w);
  ZapiszUstawPP(w);
  ZapiszUstawPPDodatki(w);
  ZapiszKluczeA(w);
  if (TabelkaArkusz.Wstawiona) ZapiszTabelkeArkusza(w);
  ZapiszKluczeB(w);
  // A route goes out twice, in the older section and then in the current one, from the same
  // ZalomyDane. A change of the vertex data has to be considered in both writers.
  if (!ZalomyDane.empty()) {
    ZapiszTrase2000(w);
    ZapiszTrase2020(w);
  }
  ZapiszUstawT(w);
  ZapiszRysunekIMaterialy(w);
  w.ZapiszPusta();
  ZapiszKra(w);
  ZapiszUstawNPPDokl(w);
  ZapiszUstawyTGNiw(w);
  return w;
}

// Follows ZbudujProjekt, but the cross-sections carry the merged terrain and no design. Of the
// single keys only two are written, and the sheet title table, the older route section, the
// "PPALL_2200_NORMALNA" part and the last section of ZbudujProjekt are left out.
PisarzLinii ZbudujProjektIstn(PisarzLinii w) {
  Naglowek(w);
  ZapiszNiwelety(w);
  ZapiszUstawN(w);
  if (!ObiektyN.empty()) ZapiszObiektyN(w);
  if (!TabelaPP.empty()) {
    Sekcja(w, "PPALL_2000");
    w.ZapiszLinie(std::to_string(TabelaPP.size()));
    for (size_t i = 0; i < TabelaPP.size(); ++i) ZapiszPrzekrojIstn(w, i);
  }
  ZapiszUstawPP(w);
  ZapiszUstawPPDodatki(w);
  ZapiszKlucz(w, "wlPP.rBloki");
  ZapiszKlucz(w, "wlPP.RoznicaWykNas");
  if (!ZalomyDane.empty()) {
    // Only the current route section (its writer appends the design-parameter table).
    ZapiszTrase2020(w);
  }
  ZapiszUstawT(w);
  ZapiszRysunekIMaterialy(w);
  ZapiszUstawNPPDokl(w);
  return w;
}

WynikZapisu ZapiszProjektIstn(const std::string& sciezka) {
  WynikZapisu wynik;
  if (std::string powod = PowodOdmowyZapisu(sciezka); !powod.empty()) {
    wynik.Komunikaty.push_back(std::move(powod));
    return wynik;
  }
  std::string blad;
  // Must be created before the build below, which reads the folder when it writes the name of the
  // half file.
  const ZapisDoFolderu folder(sciezka);
  if (!ZbudujProjektIstn().ZapiszDoPliku(sciezka, blad)) {
    wynik.Komunikaty.push_back(blad);
    return wynik;
  }
  // ProjektZmieniony is left alone here: this file holds the next stage, so the open project still
  // counts as changed if it was.
  wynik.Ok = true;
  wynik.Komunikaty.push_back("Zapisano Projekt->Istniejący: " + sciezka);
  return wynik;
}

PisarzLinii ZbudujUstawienia(PisarzLinii w) {
  Naglowek(w, false);
  ZapiszUstawN(w, true);
  ZapiszUstawPP(w, true);
  ZapiszUstawT(w, true);
  ZapiszUstawNPPDokl(w);
  return w;
}

WynikZapisu ZapiszUstawienia(const std::string& sciezka) {
  WynikZapisu wynik;
  std::error_code ec;
  // Asked before writing, because afterwards the file exists in either case. The answer only
  // chooses the wording of the message, and an error in the query counts as a file that was not
  // there.
  const bool istnial = std::filesystem::exists(sciezka, ec);
  std::string blad;
  if (!ZbudujUstawienia().ZapiszDoPliku(sciezka, blad)) {
    wynik.Komunikaty.push_back(blad);
    return wynik;
  }
  wynik.Ok = true;
  wynik.Komunikaty.push_back(istnial ? "Napisano plik o ustawieniach do : " + sciezka
                                     : "Zapisano info o ustawieniach do pliku: " + sciezka);
  return wynik;
}

// Checks the limits, builds, then writes; a failure at either the check or the write returns with
// one message and leaves ProjektZmieniony as it was.
WynikZapisu ZapiszProjekt(const std::string& sciezka, bool autosave) {
  WynikZapisu wynik;
  if (std::string powod = PowodOdmowyZapisu(sciezka); !powod.empty()) {
    wynik.Komunikaty.push_back(std::move(powod));
    return wynik;
  }
  const ZapisDoFolderu folder(sciezka);
  const PisarzLinii w = ZbudujProjekt();
  std::string blad;
  if (!w.ZapiszDoPliku(sciezka, blad)) {
    wynik.Komunikaty.push_back(blad);
    return wynik;
  }
  wynik.Ok = true;
  wynik.Komunikaty.push_back("Zapisano: " + sciezka);
  // An autosave does not clear the flag, so the changes still count as unsaved until a normal save
  // succeeds.
  if (!autosave) ProjektZmieniony = 0;
  return wynik;
}

}  // namespace tarvo2::projekt
