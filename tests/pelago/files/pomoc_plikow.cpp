/*
 * Fills the program's global model with sample data for the tests that write it to text and read
 * it back. Ground points and most other positions are local to the offset (ox, oy), while the
 * route's vertices are absolute and have it added. Many tables are appended to and others are
 * assigned whole, so the model has to be emptied with CzystyModel first. Numbers within a record
 * mostly differ from one another, so two fields swapped between writer and reader show up in a
 * comparison.
 */
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::testy {

// Nothing is computed here: derived values of the route and the profiles stay as the records have
// them, and counts kept beside a list are set by hand. A second call without CzystyModel would
// double the vertices and the triangles.
void PelnyModel(double ox, double oy) {
  DaneUstawieniaTrasy.PrzesX1 = DaneUstawieniaTrasy.PrzesX2 = DaneUstawieniaTrasy.PrzesX3 = ox;
  DaneUstawieniaTrasy.PrzesY1 = DaneUstawieniaTrasy.PrzesY2 = DaneUstawieniaTrasy.PrzesY3 = oy;
  SrodekWidokuX = 120.5;
  SrodekWidokuY = -40.25;
  SkalaWidoku = 75.0;
  // three TIN sets
  Trojkat(TEREN, P(0, 0, 100.125, "A;b"), P(20, 0, 101.5, "Łódź"), P(0, 30, 99.75), "H");
  // An empty type makes Trojkat skip the assignment of Typ, so the set holds a triangle with a
  // surface code and one without. Two of its corners repeat positions of the first triangle.
  Trojkat(TEREN, P(20, 0, 101.5), P(20, 30, 102), P(0, 30, 99.75), "");
  // Reaches the first triangle's points by index, which holds because TEREN was empty before. The
  // Tarvo2 test compares the Znacznik set below with the flag wLinii.
  TEREN.Punkty[0].Ref = 7;
  TEREN.Punkty[1].Znacznik = 1;
  Trojkat(WspP, P(1, 1, 50.5), P(11, 1, 51.25), P(1, 11, 52), "N");
  Trojkat(WspW, P(2, 2, 60), P(12, 2, 61), P(2, 12, 62.5), "B");
  // display settings
  wlT.KolorLinii = 0x0000FF;
  // This colour has no name and is written as $00123456, while the one above goes out as clRed;
  // both forms of a colour get into the file.
  wlT.KolorGranic = 0x123456;
  wlT.rOpisy = 1;
  wlT.WysokoscTekstu = 0.75;
  wlT.WarstwiceTypy = "HN";
  wlT.WarstwiceMin = 95.0f;
  wlT.WarstwiceMax = 110.0f;
  wlT.WarstwiceKrok = 0.25f;
  wlT.TypDomyslny = "0,30H";
  wlT.PlikZrodlowy = "/dane/pomiar.txt";
  // A moment is the sum of a day and a time of day. Its parts all differ, so a swapped day and
  // month or minute and second would be seen.
  wlT.DataPliku = txt::EncodeDate(2024, 5, 6) + txt::EncodeTime(7, 8, 9, 0);
  wlT.KoloryTypow = {1, 2, 3, 4, 5, 6, 7, 8};
  wlP.Kolor1 = 0x00FFFF;
  wlP.Kolor2 = 0xFF00FF;
  wlP.Przelaczniki = {1, 0, 0, 1, 1};
  wlpro.rGenLuki = 0;
  // route with clothoids, kerbs, cross-falls and ramps
  TZalomDane z;
  z.Opis = "W1";
  z.X = ox + 0.0;
  z.Y = oy + 0.0;
  ZalomyDane.push_back(z);
  z.Opis = "W2";
  z.X = ox + 300.0;
  z.Y = oy + 50.0;
  z.A1 = 60.0f;
  z.A2 = 70.0f;
  z.R = 150.0f;
  z.PoszL = 0.5f;
  z.SpLuk = 4.0f;
  z.SpL1 = 2.5f;
  z.SpP1 = -2.5f;
  z.LR1 = 40.0f;
  z.SpL2 = 3.0f;
  z.SpP2 = -3.0f;
  z.LR2 = 45.0f;
  z.WydluzK1 = 1;
  z.KopiujSp1DoSp2 = 1;
  ZalomyDane.push_back(z);
  // Clears the arc, clothoids and cross-falls of W2, which z still holds; without this the end
  // vertex would get R = 150 as well.
  z = TZalomDane{};
  z.Opis = "W3";
  z.X = ox + 600.0;
  z.Y = oy + 0.0;
  ZalomyDane.push_back(z);
  // Must equal the number of vertices pushed above, as the count is kept apart from the list.
  DaneUstawieniaTrasy.IloscZalomow = 3;
  DaneUstawieniaTrasy.PikPocz = 1000.0f;
  DaneUstawieniaTrasy.WarunekW5 = 0;
  OdKrawL = {{0.0f, 3.5f, 0.0f}, {120.0f, 4.0f, 12.0f}};
  OdKrawP = {{10.0f, 3.25f, 0.0f}};
  TSpadkiWiersz s;
  s.Pik = 100.0f;
  s.SpL = 2.0f;
  s.SpP = -2.0f;
  s.Lmax = 80.0f;
  s.Lmin = 20.0f;
  s.L = 40.0f;
  s.LZadana = -1.0f;
  s.Rampa = 1;
  Spadki = {s};
  // Emptied first, so the table holds just the two rows below, whatever the reset left in it.
  TabPdk.Oproznij();
  TParametryProjWiersz r;
  r.Pik = 0.0f;
  r.V = 60.0f;
  TabPdk.Dodaj(r);
  r.Pik = 500.5f;
  r.V = 40.0f;
  TabPdk.Dodaj(r);
  kT.K[1] = 0x0000FF;
  kT.K[18] = 0x00AA00;
  rT.rKrawezniki = 1;
  // map
  MapaWarstwy = {{"Budynki", 0x0000FF, 1}, {"Drogi", 0x808080, 0}};
  MapaLinie = {{10.0, 20.0, 30.0, 40.0, 1}};
  MapaLuki = {{50.0, 60.0, 5.0, 0.5, 1.25, 0}};
  // offset base
  wlpro.rBaza = 1;
  wlpro.BazaA = {5.0, 6.0};
  wlpro.BazaB = {5.0, 106.0};
  // shape functions, generators, roundabouts
  TFunkcjaKsztaltuCentralna fc;
  fc.X = 40.0; fc.Y = 41.0; fc.r = 50.0f; fc.sp = 0.006f; fc.h = 0.3f; fc.Typ = 2; fc.Rodzaj = 'P';
  FunkcjeCentralne.Dodaj(fc);
  TFunkcjaKsztaltuLiniowa fl;
  fl.X = 1.0; fl.Y = 2.0; fl.Zasieg = 30.0; fl.alfa = 0.785398; fl.spP = 0.015; fl.spL = -1000.0; fl.dx = 1.5; fl.dy = -2.5;
  FunkcjeLiniowe.Dodaj(fl);
  TGenSiatka gs;
  gs.Nazwa = "Plac";
  // The corners go round a 10 by 10 square in order, the far side half a unit higher.
  gs.Narozniki = {TPunktXYZ{0, 0, 100}, TPunktXYZ{10, 0, 100}, TPunktXYZ{10, 10, 100.5}, TPunktXYZ{0, 10, 100.5}};
  // Two different counts, so that exchanging them changes the model.
  gs.IloscN = 4; gs.IloscM = 5;
  gs.Przes0X = 1.25; gs.Przes0Y = 0.5;
  gs.Rzedna = {1, 100.5f, 0.0f};
  gs.Flaga = 1;
  gs.KierunekSpadku = 45.0; gs.Spadek = 0.025;
  gs.Wartosc = 2.5;
  gs.Typ = {0.4f, 'B', -1};
  GenSiatki.Dodaj(gs);
  TGenLinia gl;
  gl.Nazwa = "Zjazd";
  gl.Punkty[1] = {0, 0, 100}; gl.Punkty[2] = {50, 0, 101};
  gl.Ilosci = {2, 3, 0};
  gl.Szerokosci = {3.0f, 3.5f, 3.0f, 3.5f, 0.0f};
  gl.Spadki = {0.02f, 0.025f, -0.02f, -0.025f};
  gl.Rzedne = {TRzednaWpis{-1, 100.0f, 0.0f}, TRzednaWpis{0, 101.0f, 0.0f}};
  // Tekst repeats the name of the profile added further down; the link is by text, so the two have
  // to be renamed together.
  gl.PikP = 12.5; gl.PolowkaL = "PL"; gl.PolowkaP = "PP"; gl.Typ = {0.0f, 'H', -1}; gl.Tekst = "Niw1";
  gl.ZNiwelety = 1; gl.ZPolowek = 1;
  GenLinie.Dodaj(gl);
  TGenLuk gk;
  gk.Nazwa = "Luk";
  gk.Punkty[0] = {0, 0, 1}; gk.Punkty[1] = {10, 10, 2}; gk.Punkty[2] = {20, 0, 3};
  gk.Szerokosci = {2.0f, 2.0f, 2.5f, 2.5f};
  gk.Spadki = {0.03f, 0.03f, -0.03f, -0.03f};
  gk.ParaLuku = {1.5, 2.5}; gk.WartoscLuku = 3.25; gk.Para2 = {4, 5};
  gk.Przelaczniki = {1, 0, 1};
  GenLuki.Dodaj(gk);
  TGenCentrum gc;
  gc.Nazwa = "Centrum";
  // Gives the six points different coordinates: for i = 3 the point is (3, 6, 103).
  for (int i = 0; i < 6; ++i) gc.Punkty[static_cast<size_t>(i)] = {1.0 * i, 2.0 * i, 100.0 + i};
  gc.Ilosci = {3, 4};
  gc.Przelacznik = 1; gc.Wartosc = 1.5f; gc.Wartosc2 = 2.75; gc.Para = {0.5, 0.25};
  GenCentra.Dodaj(gc);
  TRondo ro;
  ro.Ozn = "Rondo1";
  ro.SrodekX = 100;
  ro.SrodekY = 200;
  ro.iWW = 4;
  ro.Rw = 15.0f;
  ro.Rz = 20.0f;
  ro.Rs = 18.0f;
  ro.Ro = 8.0f;
  {
    // The tables are filled through pointers with t * 10 + i + 0.5, so a value tells its table and
    // place: 32.5 is ro.Rp[2] and 54.5 is ro.Szer[4]. Halves are exact in float32.
    std::array<float, 5>* tab[6] = {&ro.Kat, &ro.Ob, &ro.L, &ro.Rp, &ro.Rl, &ro.Szer};
    for (size_t t = 0; t < 6; ++t)
      for (size_t i = 0; i < 5; ++i) (*tab[t])[i] = static_cast<float>(t * 10 + i) + 0.5f;
  }
  // Has to follow the loop, which put 14.5 here.
  ro.Ob[4] = -0.25f;  // a skew to the right keeps its sign
  ro.Rzedne[3] = {1.5, 2.5};
  ro.ZWlotu[1] = {1, 2, 3};
  ro.Opis = "opis";
  ro.Sp = 0.25f;
  ro.Spo = 0.5f;
  ro.Sko = 0.75f;
  ro.dp = 2.0f;
  Ronda.Dodaj(ro);
  TRondoW rw;
  rw.Nazwa = "RondoW";
  rw.IloscWierzcholkow = 3;
  // Three of the eight places are filled, matching IloscWierzcholkow; the rest stay blank.
  rw.Wierzcholki = {{0, 0, 5}, {40, 0, 6}, {20, 30, 7}, {}, {}, {}, {}, {}};
  rw.Para = {1.0, 2.0};
  rw.Tabele[1][2] = 3.5;
  RondaW.Dodaj(rw);
  // main levels, both point lists
  RzedneGlowne.Dodaj({"P1", 101.25});
  TPunktDomiar pd;
  // The level is given twice, in Rzedna and in Z, with the same value.
  pd.Pik = 12.5f; pd.Domiar = -3.25f; pd.Rzedna = {0, 101.25f, 0.0f}; pd.Opis = "pd"; pd.X = 3; pd.Y = 4; pd.Z = 101.25;
  pd.Ref = 2;
  PktDom.Dodaj(pd);
  TPunktPROJ pw;
  pw.X = 7; pw.Y = 8; pw.Z = 99.5; pw.Rzedna = {-1, 99.5f, 0.0f}; pw.Opis = "pw"; pw.Teren = 1;
  PktWsp.Dodaj(pw);
  // profiles
  NiweletaXYRO n;
  n.Nazwa = "Niw1";
  n.Punkty = {{0, 100, 0, "start"}, {250, 104.5, 3000, ""}, {600, 101, 0, "koniec"}};
  // Set by hand to the number of points listed above, as for the second profile below.
  n.IloscPunktow = 3;
  n.Przelaczniki = {1, 0, 1, 0};
  n.Grubosc = 0.35;
  NiweletyXYRO.Dodaj(n);
  NiweletaXY xy;
  xy.Nazwa = "Dod1";
  xy.Punkty = {{0, 99, 0, ""}, {600, 98.5, 0, ""}};
  xy.IloscPunktow = 2;
  xy.Kolor = 0x00FF00;
  NiweletyXY.Dodaj(xy);
  // half-sections, assignments, cross-sections
  DefinicjaPolowki d;
  d.Nazwa = "Jezdnia";
  d.Data = txt::EncodeDate(2025, 1, 2) + txt::EncodeTime(3, 4, 5, 0);
  d.IloscWierszy = 2;
  // A row holds two distances, two cross-falls and the layer. The two rows mix plain numbers with
  // the kinds 'G', 'T' and ':', so number cells and word cells such as "odlTG" both reach the
  // file.
  d.Wiersze[0] = {{3.5f, ' '}, {3.5f, ' '}, {-0.02f, ' '}, {0.0f, 'G'}, {0.2f, 'H', -1}};
  d.Wiersze[1] = {{0.0f, 'G'}, {0.0f, 'T'}, {-0.5f, ':'}, {0.0f, 'T'}, {0.0f, ' ', -1}};
  Polowki.Dodaj(d);
  // The same definition goes into both lists, and the assignments below refer to it by its name,
  // "Jezdnia".
  Pol_PROJ.Dodaj(d);
  PrzypisaniaL = {{0.0f, 0.0f, "Jezdnia"}};
  PrzypisaniaP = {{10.0f, 10.0f, "Jezdnia"}};
  PrzekrojPoprzeczny pp;
  pp.Pik = 25.0f;
  Przekroje.Dodaj(pp);
  // The first cross-section was added with its widths as constructed; pp is reused, and the second
  // gets its own widths of -12 and 15.5.
  pp.Pik = 50.0f;
  pp.SzerL = -12.0f;
  pp.SzerP = 15.5f;
  Przekroje.Dodaj(pp);
  // the rest of the settings
  wlpro.AktywnyTeren = 1;
  wlpro.rInfo = 1;
  wlpro.genOBIEKT = 1;
  wlGen.KrokLuki = 4.0f;
  wlGen.Tekst = "Niw1";
  wlNMT.Eliminacja = 1;
  wlNMT.KatySektorow = {0.5f, 1.0f, 1.5f, 2.0f};
}

}  // namespace pelago::testy
