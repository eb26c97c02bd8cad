// The profile command line: words, their arguments, result lines and what they change.
#include <cmath>

#include "polecenia_wspolne.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/opcje_n.h"

using namespace tarvo2;

// Types command words into the profile screen through Wykonaj and compares the returned line with
// its exact expected text, then looks at the globals the word works on: objects, undo counters,
// profile rows, view and display flags. Work that belongs to other modules goes through hook
// tables, which a test fills with lambdas that record the call, or leaves at their defaults to get
// the "niedostępne" answer. Because the state is global, the order of commands within a test
// matters, and loops over several words call SetUp again to start from a new project.
TEST_F(PoleceniaTest, LetterCaseNeverMatters) {
  for (const char* s : {"dk(100,5)", "DK(100,5)", "Dk(100,5)"}) {
    // Without a fresh project the second spelling would find two objects and two undo steps. The
    // lines recorded earlier stay in wyniki, which does no harm because Wykonaj returns the last
    // one.
    SetUp();
    // The two blanks at the end come before the description, which is empty here;
    // "di(120,231.5),krata" below fills that place.
    EXPECT_EQ(Wykonaj(s), "Dodaj kratkę pik.= 100,00;  rze.=5,00  ") << s;
    ASSERT_EQ(ObiektyN.size(), 1u) << s;
    EXPECT_EQ(ObiektyN[0].Rodzaj, 'K');
    EXPECT_FLOAT_EQ(ObiektyN[0].Pik, 100.0f);
    EXPECT_FLOAT_EQ(ObiektyN[0].Rze, 5.0f);
    EXPECT_EQ(CofkaIlosc, 1);
    EXPECT_EQ(Cofka[0].nazwa, "ObiektNDodaj");
  }
}

TEST_F(PoleceniaTest, ObjectWordsWithSubtypes) {
  struct W {
    const char* slowo;
    char rodzaj;
    float sx;
    int32_t typ;
    const char* wynik;
  };
  // The character right after the word is the subtype. One the word does not accept gives subtype
  // 0 instead of an error: dl9, dlx and dsk3 still add their object, while dl3 and di8 keep their
  // digit. For 'Z' objects sx holds the side, -1 left and 1 right; the others have 0. Forms with
  // and without a subtype have different result texts, so both are listed.
  const W tab[] = {
      {"di(120,231.5),krata", 'I', 0, 0, "Dodaj inne pik.= 120,00;  rze.=231,50  krata"},
      {"dl3(120,231.5)", 'Z', -1, 3, "Dodaj zjazd lewy podtyp 3 pik.= 120,00;  rze.=231,50  "},
      {"dl9(120,231.5)", 'Z', -1, 0, "Dodaj zjazd lewy podtyp 0 pik.= 120,00;  rze.=231,50  "},
      {"dlx(120,231.5)", 'Z', -1, 0, "Dodaj zjazd lewy podtyp 0 pik.= 120,00;  rze.=231,50  "},
      {"dsk2(1,2)", 'S', 0, 2, "Dodaj skrzyzowanie podtyp 2 pik.= 1,00;  rze.=2,00  "},
      {"dsk3(1,2)", 'S', 0, 0, "Dodaj skrzyzowanie podtyp 0 pik.= 1,00;  rze.=2,00  "},
      {"dp(120,5)", 'Z', 1, 0, "Dodaj zjazd prawy pik.= 120,00;  rze.=5,00  "},
      {"dp1(120,5)", 'Z', 1, 1, "Dodaj zjazd prawy podtyp 1 pik.= 120,00;  rze.=5,00  "},
      {"di8(3,4),x", 'I', 0, 8, "Dodaj Inny podtyp 8 pik.= 3,00;  rze.=4,00  x"},
      {"dsk(3,4)", 'S', 0, 0, "Dodaj skrzyżowanie lewy pik.= 3,00;  rze.=4,00  "},
  };
  for (const W& w : tab) {
    SetUp();
    EXPECT_EQ(Wykonaj(w.slowo), w.wynik) << w.slowo;
    ASSERT_EQ(ObiektyN.size(), 1u) << w.slowo;
    EXPECT_EQ(ObiektyN[0].Rodzaj, w.rodzaj) << w.slowo;
    EXPECT_FLOAT_EQ(ObiektyN[0].sx, w.sx) << w.slowo;
    EXPECT_EQ(ObiektyN[0].Typ, w.typ) << w.slowo;
  }
}

TEST_F(PoleceniaTest, FieldsAreCutAtTheCommaFirst) {
  // "dk(12,5,7)": the station is 12, the rest up to ")" is the level 5,7 = 5.7.
  Wykonaj("dk(12,5,7)");
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_FLOAT_EQ(ObiektyN[0].Pik, 12.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].Rze, 5.7f);
}

TEST_F(PoleceniaTest, CrossSectionWordsAreNotDriveways) {
  std::vector<double> dodane;
  // The lambda refers to the local vector, so it must not be called after the test body ends;
  // TearDown puts the default hooks back.
  PortyPolecen().DodajPrzekroj = [&](double pik, std::string&) {
    dodane.push_back(pik);
    return true;
  };
  // "dpp" also starts with the driveway word "dp", and "dlx" above shows that an odd letter there
  // would pass as subtype 0. The empty object list below proves that the longer word was matched.
  EXPECT_EQ(Wykonaj("dpp(120)"), "Dodaj przekroj pik. 120,00");
  EXPECT_EQ(dodane, std::vector<double>{120.0});
  EXPECT_TRUE(ObiektyN.empty());
  // Without the cross-section module the word says so.
  PortyPolecen().DodajPrzekroj = nullptr;
  EXPECT_EQ(Wykonaj("dpp(130)"), "DPP - polecenie niedostępne w tej wersji programu.");
}

TEST_F(PoleceniaTest, GapMarkOfAnXYProfile) {
  ASSERT_EQ(NiweletyXY.size(), 2u);
  // Profile numbers are typed from 1, so dd2 writes to NiweletyXY[1], and dd3 is out of range in a
  // new project with two profiles. The "-" in place of a level is stored as the value PrzerwaXY,
  // not as a number to draw.
  const std::string w = Wykonaj("dd2(40,-)");
  EXPECT_EQ(w.substr(w.size() - 10), ";  rze.= -");
  EXPECT_EQ(w, "Dodaj niweletaXY " + NiweletyXY[1].Nazwa + " D2 pik.= 40,00;  rze.= -");
  ASSERT_EQ(NiweletyXY[1].Liczba, 1);
  EXPECT_DOUBLE_EQ(NiweletyXY[1].Punkty[0].Pik, 40.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[1].Punkty[0].Rze, PrzerwaXY);
  EXPECT_EQ(Wykonaj("dd3(40,-)"), "Nieprawidłowy numer niwelety XY!");
  // The profile number is tested before the brackets.
  EXPECT_EQ(Wykonaj("dd3(4x,-)"), "Nieprawidłowy numer niwelety XY!");
}

TEST_F(PoleceniaTest, DrawingSwitchesOfAdditionalProfiles) {
  NiweletyXYRO.resize(1);
  NiweletyXYRO[0].Nazwa = "N1";
  ASSERT_TRUE(NiweletyXYRO[0].Rysowana);
  EXPECT_EQ(Wykonaj("rn1"), "Włącz/Wyłącz rysuj niweletaXYRO N1   N1");
  EXPECT_FALSE(NiweletyXYRO[0].Rysowana);
  // Only the first digit counts here: "rn12" switches N1 back on, just as "rn1" switched it off.
  // The "rd" word is stricter, and "rd12" below is unknown and changes nothing.
  EXPECT_EQ(Wykonaj("rn12"), "Włącz/Wyłącz rysuj niweletaXYRO N1   N1");
  EXPECT_TRUE(NiweletyXYRO[0].Rysowana);
  EXPECT_EQ(Wykonaj("rn2"), "Nieprawidłowy numer niwelety XYRO!");
  // The starting value is read rather than assumed, so the checks hold whatever a new project
  // sets.
  const bool rd = NiweletyXY[0].Rysowana;
  EXPECT_EQ(Wykonaj("rd12"), "Nieznane polecenie");
  EXPECT_EQ(NiweletyXY[0].Rysowana, rd);
  EXPECT_EQ(Wykonaj("rd1"), "Włącz/Wyłącz rysuj niweletaXY " + NiweletyXY[0].Nazwa + "  D1");
  EXPECT_NE(NiweletyXY[0].Rysowana, rd);
  // "RND" is the display switch, not profile "D".
  const bool niwD = Pas(pNiwD);
  EXPECT_EQ(Wykonaj("rnd"), "Włącz/Wyłącz niwelety dodatkowe");
  EXPECT_NE(Pas(pNiwD), niwD);
}

TEST_F(PoleceniaTest, SettingsFileWords) {
  std::vector<std::string> odczyty;
  // An empty path stands for a slot with no file; slot 3 plays that part.
  PortyPolecen().PlikUstawien = [](int32_t n) {
    return n == 3 ? std::string() : "/x/ust" + std::to_string(n) + ".ust";
  };
  PortyPolecen().OdczytajUstawienia = [&](const std::string& s, bool n, bool p, bool t) {
    // The three flags are written as letters after the path, so one string shows both which file
    // was read and which groups were asked for.
    odczyty.push_back(s + (n ? " N" : "") + (p ? " P" : "") + (t ? " T" : ""));
    return std::string("Wczytano");
  };
  EXPECT_EQ(Wykonaj("ust6"), "Nieprawidłowy nr ustawienia, dopuszczalny zakres 1-5.");
  EXPECT_EQ(Wykonaj("ust3"), "Ustawienie o numerze 3 nie ma przypisanego pliku.");
  EXPECT_EQ(Wykonaj("ustall2"), "Wczytano");
  EXPECT_EQ(Wykonaj("ust1"), "Wczytano");
  EXPECT_EQ(Wykonaj("ust2x"), "Nieznane polecenie");
  // Two entries from five words: the out-of-range number, the empty slot and the trailing "x" were
  // all turned away before any file was read. "ustall" asks for all three groups, plain "ust" only
  // for the first.
  EXPECT_EQ(odczyty, (std::vector<std::string>{"/x/ust2.ust N P T", "/x/ust1.ust N"}));
}

TEST_F(PoleceniaTest, DeletingASectionWithinTheTolerance) {
  std::vector<int32_t> usuniete;
  PortyPolecen().UsunPrzekroj = [&](int32_t nr) { usuniete.push_back(nr); };
  // 100.005 is 0.005 away from index 1 and 0.001 away from index 2, and the hook receives index 2,
  // counted from zero. The hook only records, so this list still has four stations for the next
  // command.
  przekroje = {50, 100, 100.004, 150};
  EXPECT_EQ(Wykonaj("upp(100.005)"), "Usuniecie przekroj pik. 100,00");
  EXPECT_EQ(usuniete, std::vector<int32_t>{2});  // the later of the two
  EXPECT_EQ(Wykonaj("upp(120)"), "Przekroj pik. 120,00 nie istnieje.");
  EXPECT_EQ(usuniete.size(), 1u);
}

TEST_F(PoleceniaTest, SymbolFactorsAreKeptInRange) {
  // A factor outside 0.1 to 5 is moved to the nearer limit, not refused, and the line prints the
  // stored value: 0.05 becomes 0,10 and 12 becomes 5,00.
  EXPECT_EQ(Wykonaj("sxk(0.05)"), "Wsp. rysowania sx dla kratek 0,10");
  EXPECT_FLOAT_EQ(sxyObiektN[0], 0.1f);
  EXPECT_EQ(Wykonaj("sxk(12)"), "Wsp. rysowania sx dla kratek 5,00");
  EXPECT_FLOAT_EQ(sxyObiektN[0], 5.0f);
  EXPECT_EQ(Wykonaj("sys(2)"), "Wsp. rysowania sy dla skrzyzowan 2,00");
  EXPECT_FLOAT_EQ(sxyObiektN[5], 2.0f);
}

TEST_F(PoleceniaTest, GoToChainage) {
  ProstaNiweleta();
  // This height goes with the divisor 500 in the expected scale below, so the two numbers have to
  // be changed together.
  PortyPolecen().WysokoscPodgladu = [] { return 505; };
  EXPECT_EQ(Wykonaj("/100,5"), "Zoom pik 100,50");
  EXPECT_DOUBLE_EQ(WidokN.SrodekWidokuXN, PikNaX(100.5));
  WynikRzednej r;
  // The grade line rises 2 % from level 100, so the level at 100.5 is 102.01; the view centre is
  // expected 5 below its drawn height.
  RzednaNiweletyGlownej(r, 100.5);
  ASSERT_TRUE(r.Poprawna);
  const double y = RzednaNaY(r.Rzedna);
  EXPECT_DOUBLE_EQ(WidokN.SrodekWidokuYN, y - 5.0);
  EXPECT_DOUBLE_EQ(WidokN.SkalaWidokuN, std::fabs(y * 2000.0) / 500.0);

  // Kept for exact comparison: neither a bad station nor one past the end at 400 may touch the
  // scale.
  const double skala = WidokN.SkalaWidokuN;
  EXPECT_EQ(Wykonaj("/abc"), "/abc  - nieprawidłowy pikiet");
  EXPECT_EQ(WidokN.SkalaWidokuN, skala);
  // Beyond the grade line: only x moves, the scale stays.
  EXPECT_EQ(Wykonaj("/1234.5"), "Zoom pik 1234,50");
  EXPECT_DOUBLE_EQ(WidokN.SrodekWidokuXN, PikNaX(1234.5));
  EXPECT_EQ(WidokN.SkalaWidokuN, skala);
}

TEST_F(PoleceniaTest, HeightShifts) {
  ProstaNiweleta();
  // Puts one step on the undo list, so the checks below can tell a shift that keeps the list from
  // one that clears it.
  Wykonaj("dk(10,5)");
  ASSERT_EQ(CofkaIlosc, 1);
  // A shift by zero still answers, but leaves the undo list alone and sends no note.
  EXPECT_EQ(Wykonaj("zndh(0)"), "Zmieniono rzędne niwelety o dh=0,00.");
  EXPECT_EQ(CofkaIlosc, 1);
  EXPECT_TRUE(notki.empty());
  EXPECT_EQ(WierszeNiwelety[1].Rze, "104,00");

  // A real shift (104 + 1.5 = 105.5) empties the undo list and says so in a note. The object added
  // earlier stays and is moved from 5 to 7 further down.
  EXPECT_EQ(Wykonaj("zndh(1.5)"), "Zmieniono rzędne niwelety o dh=1,50.");
  EXPECT_EQ(WierszeNiwelety[1].Rze, "105,50");
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(cofkaPoz, -1);
  EXPECT_EQ(notki, std::vector<std::string>{"Zmieniono dane niwelety (reset PRZYWRÓĆ/COFNIJ)."});
  EXPECT_EQ(uwaga, "Zmieniono definicję Niwelety!");

  EXPECT_EQ(Wykonaj("ztdh(-1)"), "Zmieniono rzędne terenu niwelety o dh=-1,00.");
  EXPECT_EQ(WierszeTerenu[0].Rze, "98,00");
  EXPECT_EQ(Wykonaj("zodh(2)"), "Zmieniono rzędne obiektów o dh=2,00.");
  EXPECT_FLOAT_EQ(ObiektyN[0].Rze, 7.0f);
  EXPECT_EQ(uwaga, "Zmieniono obiekty  dh=2,00 !");

  NiweletyXY[0].Liczba = 2;
  NiweletyXY[0].Punkty[0] = {0, 10};
  NiweletyXY[0].Punkty[1] = {5, PrzerwaXY};
  EXPECT_EQ(Wykonaj("zrdh(1)"), "Zmieniono rzędne niwelet XY (rowy) o dh=1,00.");
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Rze, 11.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[1].Rze, PrzerwaXY);  // gaps stay
}

TEST_F(PoleceniaTest, ReversingFromTheCommandLine) {
  ProstaNiweleta();
  std::vector<int32_t> obliczone;
  PortyOperacji().ObliczPrzekroj = [&](int32_t nr) { obliczone.push_back(nr); };
  TabelaPP.resize(2);
  // Reversing maps station s to 400 - s and keeps the table ascending: 50 and 150 become 350 and
  // 250, so index 0 then holds 250. The later shift by -10 takes 350 to 340.
  TabelaPP[0].Pikietaz = 50;
  TabelaPP[1].Pikietaz = 150;
  Wykonaj("dl(150,5)");
  EXPECT_EQ(Wykonaj("odwx"), "Nieznane polecenie");
  EXPECT_EQ(Wykonaj("odw"), "Obwróć Pik = 400,00");
  EXPECT_EQ(obliczone, (std::vector<int32_t>{0, 1}));
  EXPECT_DOUBLE_EQ(TabelaPP[0].Pikietaz, 250.0);
  ASSERT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(WierszeNiwelety[0].Pik, "0,00");
  EXPECT_EQ(WierszeNiwelety[0].Rze, "100,00");
  EXPECT_EQ(WierszeNiwelety[1].Pik, "200,00");
  EXPECT_EQ(WierszeNiwelety[2].Pik, "400,00");
  // The terrain ran from 99 to 101, so its far end now comes first. The grade line is symmetric
  // and its levels could not show the reversal.
  EXPECT_EQ(WierszeTerenu[0].Rze, "101,00");
  EXPECT_FLOAT_EQ(ObiektyN[0].Pik, 250.0f);
  EXPECT_FLOAT_EQ(ObiektyN[0].sx, 1.0f);  // the left driveway is now on the right
  EXPECT_EQ(CofkaIlosc, 0);
  EXPECT_EQ(Wykonaj("rep(-10)"), "Repikiet dPik = -10,00");
  EXPECT_EQ(WierszeNiwelety[2].Pik, "390,00");
  EXPECT_DOUBLE_EQ(TabelaPP[1].Pikietaz, 340.0);
}

TEST_F(PoleceniaTest, PickModesAndTheirConditions) {
  EXPECT_EQ(Wykonaj("dw"), "Brak (nieprawidłowe dane) niwelety!");
  EXPECT_EQ(AktywnyTrybN(), -1);
  ProstaNiweleta();
  EXPECT_EQ(Wykonaj("dw"), "Dodaj wierzchołek niwelety.");
  EXPECT_TRUE(JestTrybN(trybDodajWierzcholekN));
  EXPECT_EQ(Wykonaj("ds(-2.5)"), "Dodaj niweleta spadek = -2,50%");
  EXPECT_TRUE(JestTrybN(trybDodajWierzcholekSpadekN));
  EXPECT_FALSE(JestTrybN(trybDodajWierzcholekN));  // every word clears the modes first
  // The result line repeats the typed -2,50, while the field used for inserting holds 2.5.
  EXPECT_FLOAT_EQ(wlNiw.SpadekWstawiania, 2.5f);
  EXPECT_EQ(Wykonaj("ut"), "Usuń wierzchołek terenu.");
  EXPECT_EQ(AktywnyTrybN(), trybUsunPunktTerenuN);
  // Even an unknown word ends the pick mode that "ut" started.
  EXPECT_EQ(Wykonaj("xyz"), "Nieznane polecenie");
  EXPECT_EQ(AktywnyTrybN(), -1);
  EXPECT_TRUE(wlNiw.Zmieniona || przerysowania > 0);
}

TEST_F(PoleceniaTest, VertexLevelAndHelp) {
  ProstaNiweleta();
  // At 100 the grade line is at 100 + 2 % of 100 = 102, and the terrain a quarter of the way from
  // 99 to 101, so 99.5.
  EXPECT_EQ(Wykonaj("rze(100)"),
            "_________ Pik = 100,00;   Niweleta  Rze = 102,00;   Teren  Rze = 99,50");
  EXPECT_EQ(Wykonaj("rze(500)"),
            "Niweleta Pik poza obszarem niwelety.Teren Pik poza obszarem niwelety.");
  // After the brackets come the radius and the description. The new row lands at index 1, in
  // station order between 0 and 200.
  EXPECT_EQ(Wykonaj("dn(50,101),300,abc"),
            "Dodaj niweleta główna pik.= 50,00;  rze.=101,00;  R.=300,00  abc");
  ASSERT_EQ(WierszeNiwelety.size(), 4u);
  EXPECT_EQ(WierszeNiwelety[1].Opis, "abc");
  EXPECT_EQ(Wykonaj("?"), "Pomoc, lista polecen.");
  // The help is checked by line position, so adding or removing a help line means changing this
  // count and the last index.
  ASSERT_EQ(raport.size(), 151u);
  EXPECT_EQ(raport[1], "Lista polecen programu ver.  2.2.0.0");
  EXPECT_EQ(raport[6],
            "\" \" (spacja)   -   powtórzenie ostatniego polecenia, pierwszego z listy.");
  EXPECT_EQ(raport[150], "TT       -> moduł Trasa.");
  // "?" left no undo step, so this takes back the vertex added by "dn".
  EXPECT_EQ(Wykonaj("u"), "Cofnij/Undo.");
  EXPECT_EQ(WierszeNiwelety.size(), 3u);
  EXPECT_EQ(Wykonaj("r"), "Przywróć/Redo.");
  EXPECT_EQ(WierszeNiwelety.size(), 4u);
}

TEST_F(PoleceniaTest, UnbuiltWindowsAnswerClearly) {
  ProstaNiweleta();
  EXPECT_EQ(Wykonaj("edn"), "EDN - polecenie niedostępne w tej wersji programu.");
  EXPECT_EQ(Wykonaj("dxx"), "DXX - polecenie niedostępne w tej wersji programu.");
  EXPECT_EQ(Wykonaj("op"), "TOpcjeN - polecenie niedostępne w tej wersji programu.");
  // With brackets "dk" adds an object; alone it asks for the object panel, and the answer names
  // the panel instead of the word.
  EXPECT_EQ(Wykonaj("dk"), "Panel obiektów - polecenie niedostępne w tej wersji programu.");
  std::vector<std::string> formy;
  PortyPolecen().Formularz = [&](const std::string& f, int32_t s) {
    formy.push_back(f + std::to_string(s));
    return true;
  };
  EXPECT_EQ(Wykonaj("opk"), "Pokaż fomularz opcji niwelety - KOLORY.");
  EXPECT_EQ(Wykonaj("tbn"), "Tabela niweleta/niweletyXYRO.");
  EXPECT_EQ(formy, (std::vector<std::string>{"TOpcjeN3", "TEdycjaNiwXYROpis0"}));
}

TEST_F(PoleceniaTest, LastTableWritesItsLineBeforeActing) {
  std::vector<std::string> kolejnosc;
  PortyPolecen().WynikPolecenia = [&](const std::string& t) { kolejnosc.push_back("wynik " + t); };
  PortyPolecen().Strona = [&](int32_t s) { kolejnosc.push_back("strona " + std::to_string(s)); };
  // Called directly because the hook that fills wyniki was replaced above, so Wykonaj would have
  // no line to return.
  EkranN.WykonajPolecenie("pp");
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"wynik Przekroje ...", "strona 3"}));
}

TEST_F(PoleceniaTest, DisplaySwitches) {
  const uint8_t przed = kGNiw.rTabSpadkiGTrasa;
  EXPECT_EQ(Wykonaj("rst"), "Włącz/Wyłącz spadki poprzeczne trasa.");
  EXPECT_NE(kGNiw.rTabSpadkiGTrasa, przed);
  const bool kr = Pas(pKrat);
  EXPECT_EQ(Wykonaj("RKR"), "Włącz/Wyłącz kratki.");
  EXPECT_NE(Pas(pKrat), kr);
  const bool pr = Pas(pPrze);
  EXPECT_EQ(Wykonaj("rpr"), "Włącz/Wyłącz przepusty.");
  EXPECT_NE(Pas(pPrze), pr);
  // Set by hand, since a flag that was already 0 would prove nothing about "zp".
  ProjektZmieniony = 1;
  Wykonaj("zp");
  EXPECT_EQ(ProjektZmieniony, 0);
}
