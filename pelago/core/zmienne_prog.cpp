/*
 * Resets, deletes and invalidates the model, which lives in global variables, so the const methods
 * change globals and not the object. NowyModel runs the drawing reset and then DaneDomyslne, which
 * goes through the smaller default routines and the deletions with their questions switched off.
 * Deleting terrain data ends in ZerowanieDanych, which drops computed results and marks the model
 * as needing a save. NaDomyslnychUstawieniachRysunku runs a reader over freshly reset settings and
 * puts the old ones back when it fails. Questions, log lines and window updates go out through
 * PortyZm.
 */
#include "pelago/core/zmienne_prog.h"

#include <memory>

#include "common/platform/color.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne_porty.h"

namespace pelago {

TZmienneProg ZmienneProg;
TPunktJest PunktDomiaruZnaleziony;
// Goes up by one in each ZerowanieDanych call, so code that remembers a value can tell by
// comparing that the data has changed since.
uint64_t LicznikZmianDanych = 0;
uint64_t LicznikStanowPliku = 0;
// Raised by each DomyslneUstawieniaRysunku call, and NowyModel reaches that routine twice
// (directly and in step 19 of DaneDomyslne), so this is no count of models. A failed read in
// NaDomyslnychUstawieniachRysunku puts the old number back. Compare it for equality only.
uint64_t NumerModelu = 0;

namespace {

using plat::RGB;

constexpr char kAnulowanoKropka[] = "Usuwanie ANULOWANO!.";
constexpr char kAnulowano[] = "Usuwanie ANULOWANO!";

// With pytaj false the answer is yes and the question hook is not called, which lets DaneDomyslne
// and UsunDaneTerenPROJ reuse the deletions without a dialog.
bool Zgoda(bool pytaj, const std::string& pytanie) {
  if (!pytaj) return true;
  return PortyZm().PytanieTakNie(pytanie);
}

// Keeps the order of the names, because callers address layers by position afterwards, as
// NazwyWarstwTERENY does with entries 0 and 1.
std::vector<TWarstwaDXF> Warstwy(std::initializer_list<const char*> nazwy) {
  std::vector<TWarstwaDXF> w;
  for (const char* n : nazwy) w.push_back(TWarstwaDXF{n, 0});
  return w;
}

TTypNawierzchni TypN04() { return TTypNawierzchni{0.4f, 'N', -1}; }

}  // namespace

// The leading 1 marks the selection as set; step 6 of DaneDomyslne writes 0 with coordinates of -1
// for none. The point is copied, so later cursor moves do not shift KlikEdit.
void TZmienneProg::UstawZaznaczenieZKursora() const {
  KlikEdit = {1, PunktDomiaruZnaleziony.X, PunktDomiaruZnaleziony.Y, PunktDomiaruZnaleziony.Z};
}

// ---- a new model ---------------------------------------------------------------------------------

void TZmienneProg::NowyModel() const {
  ZwolnijListyRysunku();
  DomyslneUstawieniaRysunku();
  DaneDomyslne();
  // Has to stay last: step 18 of DaneDomyslne deletes both surfaces, and each deletion sets this
  // flag to 1 through ZerowanieDanych. Without this line an empty new model would count as
  // unsaved.
  wlpro.ZapisacDoPliku = 0;
}

// The order of the steps matters: the flags of steps 13 and 16 steer what the deletions of step 18
// do. The deletions report into kom, which is thrown away. On return ZapisacDoPliku is 1, not the
// 0 of step 1, so a caller that wants an unmodified model clears it afterwards, as NowyModel does.
void TZmienneProg::DaneDomyslne() const {
  PortyZmiennych& porty = PortyZm();
  std::string kom;
  // 1.
  wlpro.ZapisacDoPliku = 0;
  ++LicznikStanowPliku;
  wlNMT.Przelacznik = 1;
  // 2.
  porty.UstawTytul("..");
  porty.UstawAktywnyTeren("TEREN");
  // 3. Drawing aids.
  Pomoce = TPomoceRysowania{};
  Pomoce.Odczyt = 0;
  Pomoce.Snapy = 0;
  Pomoce.Orto = 0;
  Pomoce.Siatka = 0;
  Pomoce.SnapKoniec = Pomoce.SnapSrodek = Pomoce.SnapCentrum = 1;
  Pomoce.SnapPktWspP = Pomoce.SnapPktDom = Pomoce.SnapWspP = Pomoce.SnapPktWspT = 1;
  Pomoce.KrokSiatki = 5.0f;
  // Called only after the record is complete, since the hook receives the values as they stand at
  // this moment.
  porty.UstawPomoceRysowania(Pomoce);
  // 4.
  LicznikPrzerysowan1 = 0;
  LicznikPrzerysowan2 = 0;
  // 5.
  MaskaRzednych = "##############0.000";
  // 6.
  KlikEdit = {0, -1.0, -1.0, -1.0};
  // 7.
  wlNMT = TUstawieniaNMT{};
  wlNMT.Odleglosc = 80.0f;
  wlNMT.L = {0.1f, 0.25f, 0.5f, 0.75f};
  wlNMT.KatySektorow = {0.0f, 0.0f, 0.0f, 0.0f};
  wlNMT.Import1 = 10000.0f;
  wlNMT.Import2 = 50.0f;
  wlNMT.Przejscia = {1, 1, 1, 1};
  wlNMT.Przelacznik = 1;
  wlNMT.Eliminacja = 0;
  wlNMT.EliminacjaH = 0.02f;
  wlNMT.EliminacjaL = 1.0f;
  wlNMT.Mapa = 0.1f;
  // 8.
  wlGen = wlGenerowanie{50.0f, 6.0f, 10.0f, 50.0f, 6.0f, 12.0f, ""};
  // 9.
  PikiTrasy.Oproznij();
  PikiTrasyRob.Oproznij();
  Warstwice.Oproznij();
  PoziomyWarstwic.Oproznij();
  WarstwiceAktualne = 0;
  // 10.
  wlpro.IloscPoprzeczekPo = 2;
  wlpro.IloscPoprzeczekPrzed = 1;
  wlpro.RozstawPoprzeczek = 5.0f;
  PikietazWKm = 1;
  // 11.
  Troj2Z.Oproznij();
  wlpro.MinPoleTrojkata = 0.01;
  wlpro.PoleOdrzucone = 0.0;
  wlpro.SiatkaWartosc1 = 40.0;
  wlpro.SiatkaWartosc2 = 0.0;
  LinieWykopu.Oproznij();
  LinieNasypu.Oproznij();
  // 12.
  UsunGenerowanie(false, kom);
  UsunMape(false, kom);
  // 13.
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesY1 = 0.0;
  DaneUstawieniaTrasy.PrzesX2 = DaneUstawieniaTrasy.PrzesY2 = 0.0;
  DaneUstawieniaTrasy.PrzesX3 = DaneUstawieniaTrasy.PrzesY3 = 0.0;
  // Written directly, so the value is 1 whatever the installed hook did in step 2. Step 18 relies
  // on it: with 1, UsunDaneTerenTEREN also strips the working set NMT, and UsunDaneTerenPROJ skips
  // it.
  wlpro.AktywnyTeren = 1;
  // 14.
  DomyslneUstawieniaPP();
  // 15.
  wlpro.BazaA = {0.0, 0.0};
  wlpro.BazaB = {0.0, 100.0};
  // Built from the same two points as BazaA and BazaB, (0, 0) and (0, 100). Change all three
  // together, or the line no longer passes through its end points.
  wlpro.BazaProsta = Funkcje.ProstaKierunkowa(0.0, 0.0, 0.0, 100.0);
  // 16.
  wlpro.rBaza = 0;
  wlpro.rTEREN = wlpro.rPROJ = wlpro.rTrasa = wlpro.rObliczenia = 1;
  wlpro.rGeneratory = wlpro.rMapa = 1;
  wlpro.rInfo = 0;
  wlpro.DomiarTrasa = 1;
  // genTRASAPOL must be 0 before step 18; otherwise the "P" invalidation there would enter its
  // route branch in ZerowanieDanych.
  wlpro.genWSP = wlpro.genOBIEKT = wlpro.genTRASAPOL = 0;
  wlpro.ObliczoneTroj2Z = wlpro.ObliczonaLiniaNiw = 0;
  wlpro.ObliczonePPTeren = wlpro.ObliczonePPProj = 0;
  // 17. (The two Integers of wlpro are the cross-bar counts of step 10.)
  wlpro.CzasTroj2Z = 0.0f;
  wlpro.CzasObliczen = 0.0f;
  ZakresTroj2Z = TZakresTroj2Z{};
  // 18.
  UsunDaneTerenTEREN(false, true, kom);
  UsunDaneTerenPROJ(false, true, kom);
  // 19.
  DomyslneWyswietlaniePROJ();
  DomyslneWyswietlanieTEREN();
  DomyslneUstawieniaRysunku();
  NazwyWarstwTT();
  NazwyWarstwTERENY();
  NazwyWarstwPRZEKROJE();
  DomyslneGenLinia();
  DomyslneGenSiatka();
  DomyslneGenLuk();
  DomyslneGenCentrum();
  EdRondo = TRondo{};
  EdRondoW = TRondoW{};
  // 20.
  FunkcjeCentralne.Oproznij();
  // Only the record being edited gets values; the list FunkcjeCentralne itself stays empty. The
  // same holds for EdFunkcjaLiniowa and FunkcjeLiniowe below.
  EdFunkcjaCentralna = TFunkcjaKsztaltuCentralna{1, 0.0, 0.0, 0.1f, 5.0f, 0.02f, 0, 'P'};
  FunkcjeLiniowe.Oproznij();
  EdFunkcjaLiniowa = TFunkcjaKsztaltuLiniowa{-1, 10.0, 10.0, 0.0, 0.0, 10.0, 0.01, 0.02, 0.0, 0};
  // 21.
  wlpro.rGenTrojkaty = wlpro.rGenCentra = wlpro.rGenLinie = wlpro.rGenLuki = 1;
  wlpro.rGenSiatki = 1;
  wlpro.rRonda = wlpro.rRondoWEdycja = wlpro.rRondaW = 1;
  // 22.
  SiatkaWezlow = TSiatkaWezlow{};
  // 23.
  GranicaRobot.Oproznij();
  PasySkarp.Oproznij();
  LiniaTerenuNiw.Oproznij();
  TerenNiwelety.Oproznij();
  TerenNiweletyElim.Oproznij();
  DXFWlaczony = 0;
  // The rest of the model's lists start empty too.
  LiniaProjNiw.Oproznij();
  RzedneGlowne.Oproznij();
  PikiPodzialu.Oproznij();
  EtykietyPodgladu1.clear();
  EtykietyPodgladu2.clear();
  TrasaPom.Oproznij();
  NMT.Oproznij();
}

// Every global DomyslneUstawieniaRysunku (with DomyslneUstawieniaPP) sets.
#define USTAWIENIA_RYSUNKU(X)                                                                     \
  X(NumerModelu) X(kT) X(rT) X(DaneUstawieniaTrasy) X(ZalomyDane) X(ZalomyTrasy) X(Przekroje)     \
  X(wlPP) X(TabPdk) X(WidokArkuszyPP) X(PrzypisaniaL) X(PrzypisaniaP) X(Polowki) X(Pol_PROJ)      \
  X(OdKrawL) X(OdKrawP) X(Spadki) X(Rampy) X(KrawedzL) X(KrawedzP) X(OdcinkiKrawedzi)             \
  X(LukiKrawedzi) X(Komunikaty) X(NiweletyXY) X(NiweletaXYBiezaca) X(NrNiweletyXY)                \
  X(NiweletaXYROBiezaca) X(NrNiweletyXYRO)

// Returns what czytaj returns. On true the new state stays; on false or an exception the listed
// globals go back to their values from before the call, and the exception travels on. Other
// globals changed by czytaj are not rolled back.
bool TZmienneProg::NaDomyslnychUstawieniachRysunku(const std::function<bool()>& czytaj) const {
  // Copied, not moved: the reset keeps fields of these records that it does not name.
  struct Stan {
// The member initialisers copy the globals at the moment Stan is constructed, which is why the
// object must exist before the reset runs.
#define POLE(n) decltype(n) n##_ = n;
    USTAWIENIA_RYSUNKU(POLE)
#undef POLE
    void Przywroc() {
// Moves the values out of the snapshot, so it can be used only once. The exception path rethrows
// before reaching the second call, so the two never both run.
#define WROC(n) n = std::move(n##_);
      USTAWIENIA_RYSUNKU(WROC)
#undef WROC
    }
  };
  // Held on the heap, as it copies whole lists; the pointer frees it on each exit, including the
  // rethrow. If copying throws here, nothing has been reset yet.
  auto stan = std::make_unique<Stan>();
  bool ok = false;
  try {
    DomyslneUstawieniaRysunku();
    ok = czytaj();
  } catch (...) {
    stan->Przywroc();
    throw;
  }
  if (!ok) stan->Przywroc();
  return ok;
}

#undef USTAWIENIA_RYSUNKU

void TZmienneProg::DomyslneUstawieniaRysunku() const {
  // Marks the settings as belonging to another model, even when the values set below equal the old
  // ones.
  ++NumerModelu;
  kT.K = {RGB(220, 220, 220), RGB(255, 255, 0), RGB(0, 0, 255),     RGB(0, 0, 255),
          RGB(255, 0, 0),     RGB(0, 128, 0),   RGB(0, 0, 0),       RGB(50, 50, 50),
          RGB(255, 0, 0),     RGB(0, 0, 0),     RGB(100, 100, 100), RGB(0, 0, 128),
          RGB(0, 0, 0),       RGB(250, 50, 50), RGB(100, 100, 100), RGB(0, 0, 0),
          RGB(80, 80, 80),    RGB(150, 150, 150), RGB(0, 255, 255), RGB(0, 0, 128),
          RGB(0, 0, 128),     RGB(0, 0, 0),     RGB(220, 220, 220)};
  rT = TRysowanieTrasy{};
  rT.Wielkosci = {0.4f, 0.3f, 0.4f, 0.3f, 0.45f, 0.4f, 0.4f, 0.3f, 0.5f,
                  0.4f, 0.5f, 0.4f, 0.3f, 0.2f,  0.3f, 0.2f, 0.3f, 0.2f};

  // Set through a reference field by field, not replaced by a fresh record, so fields not named
  // here survive the reset.
  TDaneUstawieniaTrasy& t = DaneUstawieniaTrasy;
  t.StaryBlok = 1;
  t.SzerL = 3.0f;
  t.SzerP = 3.0f;
  t.SpadL = 2.0f;
  t.SpadP = -2.0f;
  t.Spad = 4.0f;
  // the start chainage, the default widenings and the criterion switches too: a new model (and
  // the route form, which shows them) never holds the previous model's
  t.PikPocz = 0.0f;
  t.PoszL = 0.0f;
  t.PoszP = 0.0f;
  t.WarunekW3 = t.WarunekW4 = t.WarunekW5 = t.WarunekW6 = t.WarunekW8 = 1;
  t.TrasaPoprawna = 0;
  // Zeroed together with ZalomyDane and ZalomyTrasy, so the count agrees with the emptied lists.
  t.IloscZalomow = 0;
  ZalomyDane.clear();
  ZalomyTrasy.Oproznij();

  Przekroje.Oproznij();
  DomyslneUstawieniaPP();
  TabPdk.Oproznij();
  // The table is emptied and then given one default row, so after a reset it holds exactly one
  // entry rather than none.
  TabPdk.Dodaj(TParametryProjWiersz{0, 0.0f, 50.0f, 0.009f, 0.5f, 3.0f, 0.05f, 2.5f, 0.5f});
  t.Tekst.clear();

  WidokArkuszyPP = 0;
  PrzypisaniaL.clear();
  PrzypisaniaP.clear();
  Polowki.Oproznij();
  Pol_PROJ.Oproznij();
  OdKrawL.clear();
  OdKrawP.clear();
  Spadki.clear();
  Rampy.clear();
  KrawedzL.clear();
  KrawedzP.clear();
  OdcinkiKrawedzi.clear();
  LukiKrawedzi.clear();
  Komunikaty.Oproznij();
  NiweletyXY.Oproznij();
  NiweletaXYBiezaca = NiweletaXY{};
  // The list has just been emptied, so no index is valid and -1 stands for none; NrNiweletyXYRO
  // follows the same rule.
  NrNiweletyXY = -1;
  NiweletaXYROBiezaca = NiweletaXYRO{};
  NrNiweletyXYRO = -1;
}

// Also called on its own in step 14 of DaneDomyslne. It writes only wlPP, and fields it does not
// name keep their values.
void TZmienneProg::DomyslneUstawieniaPP() const {
  TUstawieniaPP& p = wlPP;
  p.Przelaczniki = {1, 1, 1};
  p.KolorTeren = RGB(120, 120, 120);
  p.KolorProj = RGB(0, 0, 128);
  p.KolorPomoc = RGB(180, 180, 180);
  p.SzerL = -10.0f;
  p.SzerP = 10.0f;
  p.Baza = 4.0f;
  p.Wspolczynnik = 1.0f;
  // Derived value, 4.0 * 1.0 = 4.0 with these defaults; Baza and Wspolczynnik must be assigned
  // first.
  p.BazaRazy = p.Baza * p.Wspolczynnik;
  p.Wartosc31 = 3.1f;
  p.SkalaH = 100.0f;
  p.SkalaV = 100.0f;
  // Ratio of 100 to the scale: 100 / 100 = 1 here, while a scale of 200 would give 0.5. It is
  // stored, not recomputed, so code that changes SkalaH or SkalaV has to refresh OdwrH or OdwrV as
  // well.
  p.OdwrH = 100.0f / p.SkalaH;
  p.OdwrV = 100.0f / p.SkalaV;
  p.Wartosc40 = 4.0f;
  p.OpisH = 0.48f;
  p.OpisW = 0.37f;
  p.WartH = 0.3f;
  p.WartW = 0.25f;
}

void TZmienneProg::DomyslneWyswietlanieTEREN() const {
  DaneUstawieniaWyswietlaniaNMT& w = wlT;
  w.rWarstwice = 0;
  w.WarstwiceKrok = 0.5f;
  w.rRzedne = 1;
  w.rOpisy = 0;
  w.rNumery = 0;
  w.rTrojkaty = 1;
  w.rLinie = 1;
  w.rGranice = 1;
  w.rStalyTekst = 0;
  w.WysokoscTekstu = 0.3;
  w.WarstwiceTypy.clear();
  // Built with the current decimal separator, so the text reads "0,25H" where that is a comma and
  // "0.25H" where it is a point. Code that parses it must expect the same separator.
  w.TypDomyslny = std::string("0") + txt::DecimalSeparator() + "25H";
  w.PlikZrodlowy.clear();
  w.DataPliku = 0.0;
  w.KoloryTypow = {RGB(150, 200, 150), RGB(170, 170, 200), RGB(200, 170, 170),
                   RGB(180, 180, 190), RGB(180, 150, 220), RGB(180, 180, 180),
                   RGB(180, 180, 200), RGB(170, 170, 220)};
}

void TZmienneProg::DomyslneWyswietlaniePROJ() const {
  DaneUstawieniaWyswietlaniaNMT& w = wlP;
  w.rWarstwice = 0;
  // Lives in wlpro and not in wlP, so this routine changes more than the display record.
  wlpro.rFunkcjeKsztaltu = 1;
  w.rRzedne = 1;
  w.rOpisy = 0;
  w.rNumery = 0;
  w.rTrojkaty = 1;
  w.rLinie = 1;
  w.rGranice = 1;
  w.WysokoscTekstu = 0.3;
  w.rStalyTekst = 0;
  w.Przelaczniki[0] = w.Przelaczniki[1] = w.Przelaczniki[2] = 1;
  w.TypDomyslny = std::string("0") + txt::DecimalSeparator() + "45N";
  w.PlikZrodlowy.clear();
  w.KoloryTypow = {RGB(100, 120, 100), RGB(150, 150, 200), RGB(150, 50, 50),
                   RGB(180, 180, 190), RGB(180, 150, 220), RGB(130, 150, 130),
                   RGB(180, 180, 200), RGB(170, 170, 220)};
  w.Kolor1 = RGB(210, 150, 150);  // fill
  w.Kolor2 = RGB(150, 150, 210);  // cut
  w.WarstwiceKrok = 0.1f;
  w.WarstwiceTypy.clear();
  w.Przelaczniki[3] = 0;  // show fill
  w.Przelaczniki[4] = 0;  // show cut
}

void TZmienneProg::NazwyWarstwTT() const {
  WarstwyTT.Prefiks = "TT_";
  WarstwyTT.W = Warstwy({"Krawezniki", "Styczne", "OsProste", "OsKlotoidy", "OsLuki", "Skarpy",
                         "Siatka", "GranicaRobot", "SpadNiw", "RzeNiw", "RzeTerPP", "RzeProjPP",
                         "SchemPP", "Spadki", "SpadkiOpis", "OpisHekto", "OpisLukiKlotki",
                         "OpisWierzcholki", "OpisPik", "OpisSpadkiLukiNiwelety", "Podklad"});
}

void TZmienneProg::NazwyWarstwTERENY() const {
  WarstwyTERENY.PrefiksISTN = "NMT_ISTN_";
  WarstwyTERENY.PrefiksPROJ = "NMT_PROJ_";
  WarstwyTERENY.PrefiksOBL = "NMT_OBL_";
  WarstwyTERENY.W = Warstwy({"nasyp", "wykop", "linie", "granice", "linieuser", "pkt", "rze",
                             "pktopis", "nrpkt", "BazaDomiarowa", "Rondo_Kraw", "Rondo_Osie",
                             "Rondo_Rzedne"});
  // Warstwy gives each layer 0, and these two assignments then override nasyp and wykop by
  // position. Putting a name in front of them in the list would colour the wrong layers.
  WarstwyTERENY.W[0].Kolor = 1;
  WarstwyTERENY.W[1].Kolor = 1;
  WarstwyTERENY.KoloryPROJ = {};
}

void TZmienneProg::NazwyWarstwPRZEKROJE() const {
  WarstwyPRZEKROJE.Prefiks = "PP_";
  WarstwyPRZEKROJE.W = Warstwy({"ISTN_linie", "ISTN_pomoc", "ISTN_nawierzchnie", "PROJ_linie",
                                "PROJ_pomoc", "PROJ_nawierzchnie", "Tabelka"});
}

void TZmienneProg::DomyslneGenLinia() const {
  TGenLinia g;
  g.Szerokosci = {3.5f, 3.5f, 3.5f, 3.5f, 5.0f};
  g.Spadki = {0.02f, -0.02f, 0.02f, -0.02f};
  g.Ilosci = {5, 1, 1};
  g.Rzedne = {TRzednaWpis{-1, 0.0f, 0.0f}, TRzednaWpis{-1, 0.0f, 0.0f}};
  g.Typ = TypN04();
  // The template is filled in a local and assigned whole, so nothing from an earlier edit survives
  // in fields not set above. The other generator templates work the same way.
  EdGenLinia = g;
}

void TZmienneProg::DomyslneGenLuk() const {
  TGenLuk g;
  g.Spadki = {0.0f, 0.0f, 0.0f, 0.0f};
  g.Ilosci = {4, 1, 1};
  g.Rzedne = {TRzednaWpis{-1, 0.0f, 0.0f}, TRzednaWpis{-1, 0.0f, 0.0f}};
  g.Typ = TypN04();
  // the four widths and the stored value after them 5.0
  g.Szerokosci = {5.0f, 5.0f, 5.0f, 5.0f};
  g.Para2 = {0.0, 5.0};
  g.Lewy = 1;  // the template's one set switch: the left-arc flag, not the profile mode
  EdGenLuk = g;
}

void TZmienneProg::DomyslneGenCentrum() const {
  TGenCentrum g;
  g.Wartosc = 5.0f;
  g.Calkowita = 0;
  g.Ilosci = {3, 3};
  g.Rzedne = {TRzednaWpis{-1, 0.0f, 0.0f}, TRzednaWpis{-1, 0.0f, 0.0f},
              TRzednaWpis{-1, 0.0f, 0.0f}};
  g.Typ = TypN04();
  g.Przelacznik = 1;
  EdGenCentrum = g;
}

void TZmienneProg::DomyslneGenSiatka() const {
  TGenSiatka g;
  g.Narozniki = {TPunktXYZ{10, 10, 0}, TPunktXYZ{100, 50, 0}, TPunktXYZ{100, 100, 0},
                 TPunktXYZ{5, 100, 0}};
  g.IloscN = 5;
  g.IloscM = 5;
  g.Para = {100.0, 100.0};  // lx, ly
  g.Rzedna = TRzednaWpis{-1, 0.0f, 0.0f};
  g.Typ = TypN04();
  EdGenSiatka = g;
}

void TZmienneProg::DomyslneWldxf(const std::string& folderProgramu) const {
  wldxf.NazwyDomyslne = 1;
  wldxf.dirAuto = 1;
  wldxf.NazN = "_NIW";
  wldxf.NazP = "_PP";
  wldxf.NazT = "_PLAN";
  wldxf.NpN = wldxf.NpP = wldxf.NpT = 1;
  // Plain concatenation, so folderProgramu must already end with a separator: "app/" gives
  // "app/Pokaz/", but "app" gives "appPokaz/".
  wldxf.DirDxf = folderProgramu + "Pokaz/";
}

// ---- deletions ------------------------------------------------------------------------------------

bool TZmienneProg::UsunDaneTerenTEREN(bool pytaj, bool wszystko, std::string& komunikat) const {
  const std::string pytanie =
      wszystko ? "Potwierdź usunięcie danych o terenie (WSZYSTKO WŁĄCZNIE ZE WSPÓŁRZĘDNYMI)!"
               : "Potwierdź usunięcie danych o terenie (linie, trójkaty, nawierzchnie)!";
  // A refusal returns before anything is deleted or invalidated; the caller gets false and the
  // cancellation text.
  if (!Zgoda(pytaj, pytanie)) {
    komunikat = kAnulowanoKropka;
    return false;
  }
  if (wszystko) TEREN.UsunPunkty();
  TEREN.UsunLinie();
  TEREN.UsunTrojkaty();
  // NMT is the working set of the active surface, so it is stripped in step with TEREN only while
  // the existing ground is active. With the design surface active, NMT holds other data and must
  // stay.
  if (wlpro.AktywnyTeren == 1) {
    if (wszystko) NMT.UsunPunkty();
    NMT.UsunLinie();
    NMT.UsunTrojkaty();
  }
  komunikat = wszystko
                  ? "Usunięto TEREN dane o terenie istniejącym(WSPÓŁRZĘDNE,linie, trójkąty, "
                    "nawierzchnie)."
                  : "Usunięto TEREN dane o terenie istniejącym(linie, trójkąty, nawierzchnie).";
  ZerowanieDanych("T", "TZmienneProg.UsunDaneTerenTEREN");
  return true;
}

bool TZmienneProg::UsunDaneTerenPROJ(bool pytaj, bool wszystko, std::string& komunikat) const {
  const std::string pytanie =
      wszystko ? "Potwierdź usunięcie danych PROJ (WSZYSTKO WŁĄCZNIE ZE WSPÓŁRZĘDNYMI)!"
               : "Potwierdz usunięcie danych PROJ o terenie projektowanym (linie, trójkąty, "
                 "nawierzchnie)!";
  if (!Zgoda(pytaj, pytanie)) {
    komunikat = kAnulowanoKropka;
    return false;
  }
  WspP.Oproznij();
  WspW.Oproznij();
  // Empties the working set completely, even when wszystko is false, unlike the ground deletion,
  // which can keep its points.
  if (wlpro.AktywnyTeren == 2) NMT.Oproznij();
  if (wszystko) {
    std::string k;
    // The user has already agreed above, so this does not ask again. The local k takes the partial
    // message, and the caller sees only the summary set below.
    UsunWspolrzedneProjektowane(false, k);
  }
  komunikat = wszystko ? "Usunięto PROJ (WSPÓŁRZĘDNE, linie, trojkąty, nawierzchnie)."
                       : "Usunięto PROJ (linie, trojkąty, nawierzchnie).";
  ZerowanieDanych("P", "TZmienneProg.UsunDaneTerenPROJ");
  return true;
}

bool TZmienneProg::UsunWspolrzedneProjektowane(bool pytaj, std::string& komunikat) const {
  if (!Zgoda(pytaj,
             "Potwierdź usunięcie współrzędnych projektowanych(domiar oraz współrzędne)!")) {
    komunikat = kAnulowano;
    return false;
  }
  // Only the lists are emptied; invalidation is left to UsunDaneTerenPROJ, which does it once,
  // after this call has returned.
  PktPlik.Oproznij();
  PktDom.Oproznij();
  PktWsp.Oproznij();
  komunikat = "Usunięto punkty projektowane (domiarowe, współrzędne).";
  return true;
}

bool TZmienneProg::UsunGenerowanie(bool pytaj, std::string& komunikat) const {
  if (!Zgoda(pytaj, "Potwierdz usunięcie danych o generowaniu (luki, linie i siatki)!")) {
    komunikat = kAnulowano;
    return false;
  }
  GenTrojkaty.Oproznij();
  GenCentra.Oproznij();
  GenLinie.Oproznij();
  GenLuki.Oproznij();
  GenSiatki.Oproznij();
  Ronda.Oproznij();
  RondaW.Oproznij();
  RondaWKrawedzie.Oproznij();
  RondaWOpisy.Oproznij();
  NiweletyXYRO.Oproznij();
  komunikat = "Usunięto dane o generowaniu (luki, linie, siatki, polowki).";
  return true;
}

bool TZmienneProg::UsunMape(bool pytaj, std::string& komunikat) const {
  if (!Zgoda(pytaj, "Potwierdz usunięcie mapy!")) {
    komunikat = kAnulowano;
    return false;
  }
  MapaLuki.clear();
  MapaLinie.clear();
  MapaWarstwy.clear();
  komunikat = "Usunięto mapę (luki, linie).";
  return true;
}

// ---- invalidation -----------------------------------------------------------------------------------

void TZmienneProg::ZerowanieDanych(std::string_view rodzaj, std::string_view zrodlo) const {
  ++LicznikZmianDanych;
  // 1.
  wlpro.ObliczoneTroj2Z = 0;
  wlpro.ObliczonaLiniaNiw = 0;
  wlpro.ObliczonePPTeren = 0;
  wlpro.ObliczonePPProj = 0;
  wlpro.ZapisacDoPliku = 1;
  WarstwiceAktualne = 0;
  Troj2Z.Oproznij();
  // 2.
  PortyZm().AnulujOperacje();
  // 3.
  if (rodzaj == "P" && wlpro.genTRASAPOL) {
    WspP.Oproznij();
    DaneUstawieniaTrasy.TrasaAktualna = 0;
    wlpro.genTRASAPOL = 0;
  }
  // 4.
  PortyZm().KomunikatLog(" Zerowanie danych typ : " + std::string(rodzaj) + "    źrodlo : " +
                         std::string(zrodlo));
}

void TZmienneProg::DodajKomunikat(const std::string& tekst, uint8_t flaga, float x,
                                  float y) const {
  // The stored record gets the text cut to 255, while the report hook receives it whole, so the
  // two can differ for long messages.
  Komunikaty.Dodaj(TKomunikat{x, y, txt::Cut(tekst, 255), flaga});
  PortyZm().DodajOpis(tekst);
}

}  // namespace pelago
