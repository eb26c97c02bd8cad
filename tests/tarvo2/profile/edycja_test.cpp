// Point edits, the undo journal and the recompute checks.
#include <functional>

#include "niweleta_test_wspolne.h"

using namespace tarvo2;

namespace {
// Reads the stored text back, so the result carries the rounding of the row, not the value passed
// to the edit.
double Pik(int k) { return TekstNaLiczbeNiw(WierszeNiwelety[k].Pik); }
}  // namespace

TEST_F(NiweletaTest, DodaniePrzedJedynymWierzcholkiem) {
  ASSERT_TRUE(DodajPunktGNiw("a", 100, 10, 0));
  // 50 is less than 100, so the later point goes in front: rows are kept by chainage, not by order
  // of entry.
  ASSERT_TRUE(DodajPunktGNiw("b", 50, 11, 0));
  ASSERT_EQ(WierszeNiwelety.size(), 2u);
  EXPECT_EQ(WierszeNiwelety[0].Opis, "b");
  EXPECT_EQ(WierszeNiwelety[1].Opis, "a");
  EXPECT_EQ(wlNiw.Liczba, 2);
  EXPECT_EQ(WierszeNiwelety[0].Pik, "50,00");  // Dokladnosc 2, system separator
  EXPECT_EQ(CofkaIlosc, 2);
  EXPECT_EQ(Cofka[1].nazwa, "GNiwDodaj");
  // Cofka[1] is the second addition, and NN.Nr is the row where "b" landed, which is what undo
  // needs to find it.
  EXPECT_EQ(Cofka[1].NN.Nr, 0);
  EXPECT_TRUE(wlNiw.Zmieniona);
  EXPECT_TRUE(projektZmieniony);
  EXPECT_EQ(uwaga, "Zmieniono definicję niwelety!");
}

TEST_F(NiweletaTest, TolerancjaPikietazuWgDokladnosci) {
  struct P {
    int32_t dokl;
    bool przyjete;
  };
  // The two points lie 0.0005 apart. With 3 decimals that counts as the same chainage and is
  // refused; with 4 decimals they are distinct and both go in.
  for (const P& p : {P{3, false}, P{4, true}}) {
    SetUp();
    komunikaty.clear();
    wlNiw.Dokladnosc = p.dokl;
    ASSERT_TRUE(DodajPunktGNiw("", 100, 10, 0));
    EXPECT_EQ(DodajPunktGNiw("", 100.0005, 10, 0), p.przyjete) << p.dokl;
    EXPECT_EQ(komunikaty.empty(), p.przyjete);
    if (!p.przyjete) {
      EXPECT_EQ(komunikaty[0], "Nie można wprowadzić dwóch punktów na tym samym pikietażu!");
      // The one step belongs to the first point; a refused addition registers nothing.
      EXPECT_EQ(CofkaIlosc, 1);
    }
  }
}

TEST_F(NiweletaTest, ZmianaPozaSasiadaICofnijPrzywroc) {
  DodajPunktGNiw("A", 0, 10, 0);
  DodajPunktGNiw("B", 100, 11, 0);
  DodajPunktGNiw("C", 200, 12, 0);
  // Moving A from 0 to 150 carries it past B at 100 but not past C at 200, so it ends in row 1 and
  // B drops to row 0.
  ASSERT_TRUE(ZmienPunktGNiw(0, "A", 150, 9, 0));
  EXPECT_DOUBLE_EQ(Pik(0), 100);
  EXPECT_DOUBLE_EQ(Pik(1), 150);
  EXPECT_EQ(WierszeNiwelety[1].Opis, "A");
  // This is a reference into the journal, so it is read before Cofnij and Przywroc run. PP holds
  // the element before the change and NN the one after it, each with its own row number.
  const KrokCofki& k = Cofka[cofkaPoz];
  EXPECT_EQ(k.nazwa, "GNiwZmien");
  EXPECT_EQ(k.PP.Nr, 0);
  EXPECT_EQ(k.NN.Nr, 1);

  ASSERT_TRUE(NUndoRedo.Cofnij());
  // Undo has to take the point out of row 1 and put it back in row 0 with its old level; writing
  // the old values into row 1 would break the order.
  EXPECT_DOUBLE_EQ(Pik(0), 0);
  EXPECT_EQ(WierszeNiwelety[0].Opis, "A");
  EXPECT_DOUBLE_EQ(TekstNaLiczbeNiw(WierszeNiwelety[0].Rze), 10);
  EXPECT_EQ(uwaga, "Operacja UNDO/REDO!");
  ASSERT_TRUE(NUndoRedo.Przywroc());
  EXPECT_DOUBLE_EQ(Pik(1), 150);
  EXPECT_EQ(WierszeNiwelety[1].Opis, "A");
}

TEST_F(NiweletaTest, ZmianaZaokraglonegoPikietazuZapisujeWlasciwaPozycje) {
  DodajPunktGNiw("A", 0, 10, 0);
  DodajPunktGNiw("B", 100, 11, 0);
  DodajPunktGNiw("C", 200, 12, 0);
  // 50.005 is stored as "50,01" with two decimals: the step must still point at row 1.
  ASSERT_TRUE(ZmienPunktGNiw(2, "C", 50.005, 12, 0));
  EXPECT_EQ(WierszeNiwelety[1].Opis, "C");
  EXPECT_EQ(Cofka[cofkaPoz].NN.Nr, 1);
  ASSERT_TRUE(NUndoRedo.Cofnij());
  // C returns from row 1 to row 2. A wrong row in the step would have removed A or B instead,
  // hence the check on row 0 below.
  EXPECT_DOUBLE_EQ(Pik(2), 200);
  EXPECT_EQ(WierszeNiwelety[0].Opis, "A");
}

// Follows the journal's count and position. An empty journal has position -1, and both ends answer
// false with their own message. After three additions and two undos one step is still applied; the
// next addition discards the two undone steps, leaving 2 steps, position 1 and nothing to redo.
TEST_F(NiweletaTest, DzienikCofkiLiczniki) {
  EXPECT_FALSE(NUndoRedo.Cofnij());
  EXPECT_EQ(komunikaty.back(), "Koniec Undo");
  EXPECT_EQ(cofkaPoz, -1);
  DodajPunktGNiw("", 0, 10, 0);
  EXPECT_FALSE(NUndoRedo.Przywroc());
  EXPECT_EQ(komunikaty.back(), "Koniec Redo");
  DodajPunktGNiw("", 10, 10, 0);
  DodajPunktGNiw("", 20, 10, 0);
  NUndoRedo.Cofnij();
  NUndoRedo.Cofnij();
  EXPECT_EQ(WierszeNiwelety.size(), 1u);
  DodajPunktGNiw("", 30, 10, 0);
  EXPECT_EQ(CofkaIlosc, 2);
  EXPECT_EQ(cofkaPoz, 1);
  EXPECT_FALSE(NUndoRedo.Przywroc());
  EXPECT_EQ(WierszeNiwelety.size(), 2u);
}

TEST_F(NiweletaTest, CofniecieUsunieciaPiszeAktualneMiejscaDziesietne) {
  // The row is written straight into the list, with text that lacks decimals, so the restored text
  // can be told apart from the original. The count has to be set by hand because no edit method
  // ran.
  WierszeNiwelety.push_back({"100", "10", "x", "0"});
  wlNiw.Liczba = 1;
  ASSERT_TRUE(UsunPunktGNiw(0, true));
  ASSERT_EQ(pytania.size(), 1u);
  // rfind with start 0 can match just at the beginning, so this is a prefix test.
  EXPECT_EQ(pytania[0].rfind("Potwierdź USUŃ Pik =", 0), 0u);
  EXPECT_TRUE(WierszeNiwelety.empty());
  NUndoRedo.Cofnij();
  ASSERT_EQ(WierszeNiwelety.size(), 1u);
  // The step keeps numbers, not the row's text, so undo formats 100 anew with the current number
  // of decimals.
  EXPECT_EQ(WierszeNiwelety[0].Pik, "100,00");
  EXPECT_EQ(WierszeNiwelety[0].Opis, "x");
}

TEST_F(NiweletaTest, OdmowaPotwierdzeniaNicNieZmienia) {
  DodajPunktGTer(0, 5);
  odpowiedz = false;
  EXPECT_FALSE(UsunPunktGTer(0, true));
  EXPECT_EQ(WierszeTerenu.size(), 1u);
  // The remaining step is the addition; a declined question must neither remove the row nor
  // register a deletion.
  EXPECT_EQ(CofkaIlosc, 1);
}

TEST_F(NiweletaTest, UsuniecieOstatniegoPunktuTerenu) {
  DodajPunktGTer(0, 5);
  // Recomputing before the deletion gives the lookup a terrain line to forget; after the second
  // recompute no level may come from the deleted point.
  PrzeliczNiwelety();
  ASSERT_TRUE(UsunPunktGTer(0, false));
  EXPECT_EQ(uwaga, "Zmieniono definicję terenu!");
  PrzeliczNiwelety();
  WynikRzednej w;
  RzednaTerenuNiwelety(w, 0);
  EXPECT_FALSE(w.Poprawna);
}

TEST_F(NiweletaTest, NiweletaXYROLimitICofka) {
  NiweletaXYRO p;
  p.Nazwa = "N1";
  p.Liczba = MaxPunktowNiwDod;
  // Fills the profile to its limit with points at 0, 10, 20 and so on, so even a free chainage
  // such as 15 must be refused, with Ok at 0 and no step.
  for (int k = 0; k < MaxPunktowNiwDod; ++k) p.Wierzcholki[k] = {k * 10.0, 1.0, 0, ""};
  NiweletyXYRO.push_back(p);
  TWynikWpisu wynik;
  EXPECT_FALSE(DodajPunktNiwXYRO(0, "", wynik, 15.0, 1, 0));
  EXPECT_EQ(wynik.Ok, 0);
  EXPECT_EQ(wynik.Komunikat, "Maksymalna ilość punktów dla niwelet dodatkowych wynosi 300!");
  EXPECT_EQ(CofkaIlosc, 0);

  ASSERT_TRUE(UsunPunktNiwXYRO(0, 5));
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 299);
  // Cleared by hand so that the flag found set at the end can come just from the undo. Row 5 held
  // chainage 5 * 10 = 50, which is the value expected back.
  NiweletyXYRO[0].DoPrzeliczenia = false;
  NUndoRedo.Cofnij();
  EXPECT_EQ(NiweletyXYRO[0].Liczba, 300);
  EXPECT_DOUBLE_EQ(NiweletyXYRO[0].Wierzcholki[5].Pik, 50.0);
  EXPECT_TRUE(NiweletyXYRO[0].DoPrzeliczenia);
}

TEST_F(NiweletaTest, PunktXYPrzyPustejNiwelecieGlownej) {
  TWynikWpisu wynik;
  ASSERT_TRUE(DodajPunktNiwXY(0, wynik, 10.0, 1.0));
  EXPECT_TRUE(DodajPunktNiwXY(0, wynik, 10.05, 1.0));
  // 5.0 sorts before 10.0 and 10.05, so it takes row 0, and the step has to carry that row.
  EXPECT_TRUE(DodajPunktNiwXY(0, wynik, 5.0, 2.0));
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Pik, 5.0);
  EXPECT_EQ(Cofka.back().NN.Nr, 0);
  EXPECT_EQ(Cofka.back().NN.sx, 0.0f);
  // The first index is the profile, the second the point. Moving row 0 from 5 to 20 passes both 10
  // and 10.05, so the point ends in row 2, and undo must bring it back to row 0.
  ASSERT_TRUE(ZmienPunktNiwXY(0, 0, 20.0, 3.0));
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[2].Pik, 20.0);
  EXPECT_EQ(Cofka.back().NN.Nr, 2);
  NiweletyXY[0].Status = true;
  NUndoRedo.Cofnij();
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Pik, 5.0);
  EXPECT_DOUBLE_EQ(NiweletyXY[0].Punkty[0].Rze, 2.0);
}

TEST_F(NiweletaTest, CofkaObiektowIListaFormularza) {
  KrokCofki k = PustyKrok;
  k.nazwa = "ObiektNDodaj";
  k.NN.typ = 'K';
  k.NN.X = 120;
  k.NN.Opis = "krata";
  k.NN.Nr = 0;
  // DodajKrok records a step but does not carry it out, so the object is placed in the list by
  // hand to match what the step describes.
  ObiektyN.push_back(ObiektNiwelety{});
  ObiektyN[0].Rodzaj = 'K';
  ObiektyN[0].Pik = 120;
  ObiektyN[0].Opis = "krata";
  NUndoRedo.DodajKrok(k);
  NUndoRedo.Cofnij();
  EXPECT_TRUE(ObiektyN.empty());
  // The object was erased by the undo, so redo must rebuild it from NN alone: typ gives Rodzaj and
  // Opis gives the description.
  NUndoRedo.Przywroc();
  ASSERT_EQ(ObiektyN.size(), 1u);
  EXPECT_EQ(ObiektyN[0].Rodzaj, 'K');
  EXPECT_EQ(ObiektyN[0].Opis, "krata");
  const auto l = NUndoRedo.Lista();
  // One step gives four lines, with the step itself at index 1. With an empty journal the same
  // index holds the notice instead.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1], "  Poz. =0   ObiektNDodaj");
  KasujCofke();
  const auto pusta = NUndoRedo.Lista();
  EXPECT_EQ(pusta[1], "Brak pozycji cofki do wyświetlenia");
}

TEST_F(NiweletaTest, PrzeliczenieBezNiweletyZTerenem) {
  Teren({{10, 50}, {90, 55}});
  PrzeliczNiwelety();
  EXPECT_FALSE(wlNiw.Zmieniona);
  // Without a grade line the chainage range and the highest level are taken from the terrain. The
  // recompute still clears Zmieniona, though the line stays invalid and the error is listed.
  EXPECT_DOUBLE_EQ(wlNiw.PikPoczatkowy, 10);
  EXPECT_DOUBLE_EQ(wlNiw.PikKoncowy, 90);
  EXPECT_DOUBLE_EQ(wlNiw.RzednaMax, 55);
  EXPECT_FALSE(wlNiw.Poprawna);
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].tekst,
            "Definicja niwelety musi składać się z min. 2 punktów (pik. oraz rzędne) !");
}

TEST_F(NiweletaTest, PrzekrojePozaNiweleta) {
  Niweleta({{0, 100, 0}, {100, 101, 0}});
  Teren({{0, 100}, {100, 100}});
  // The grade line ends at 100 and the tolerance is 0.01: 100.005 still counts as on the line,
  // while 100.02 gives one message.
  for (double s : {100.005, 100.02}) {
    przekroje = {s};
    PrzeliczNiwelety();
    int ile = 0;
    // The comparison binds tighter than +=, so each message with this prefix adds 1.
    for (const auto& b : bledy) ile += b.tekst.rfind("Przekrój ", 0) == 0;
    EXPECT_EQ(ile, s > 100.01 ? 1 : 0) << s;
  }
  bool jest = false;
  // The list still holds the messages of the last pass, the one for 100.02.
  for (const auto& b : bledy)
    jest = jest || b.tekst == "Przekrój 100,02 poza obszarem zdefiniowanej niwelety max. pik. 100,00 !";
  EXPECT_TRUE(jest);
}

TEST_F(NiweletaTest, RaportKomunikatow) {
  EXPECT_TRUE(RaportKomunikatowNiwelety({}).empty());
  const auto l = RaportKomunikatowNiwelety({"abc  "});
  // The first message comes at index 6, after the heading lines, numbered from 1 and with its
  // trailing blanks cut.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[6], "  1  abc");
}

// A step whose stored position no longer fits its list (the list was changed without a step)
// is taken out of the journal with the message and applied nowhere else.
TEST_F(NiweletaTest, KrokPozaZakresemPorzuconyZKomunikatem) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> edycje;  // the journalled edits
    bool cofnij;                   // undo (else: one undo, then the tested redo)
    std::function<void()> zmiana;  // the change behind the journal's back
  };
  // Each change shortens the list until the stored row no longer fits. B was added in row 1, but
  // one row remains. C was deleted from row 2, and with one row left an insertion at 2 would leave
  // a gap. The changed terrain point sat in row 1 of a list cut to one row. The redo wants row 2
  // while just one row is left.
  const std::vector<Przypadek> przypadki = {
      {"undo of an addition", [] { DodajPunktGNiw("A", 0, 10, 0); DodajPunktGNiw("B", 100, 11, 0); },
       true, [] { WierszeNiwelety.pop_back(); }},
      {"undo of a deletion", [] { DodajPunktGNiw("A", 0, 10, 0); DodajPunktGNiw("B", 100, 11, 0);
                                  DodajPunktGNiw("C", 200, 12, 0); UsunPunktGNiw(2, false); },
       true, [] { WierszeNiwelety.erase(WierszeNiwelety.begin()); }},
      {"undo of a change", [] { DodajPunktGTer(0, 10); DodajPunktGTer(50, 10);
                                ZmienPunktGTer(1, 60, 11); },
       true, [] { WierszeTerenu.pop_back(); }},
      {"redo of an addition", [] { DodajPunktGTer(0, 10); DodajPunktGTer(50, 10);
                                   DodajPunktGTer(70, 10); },
       false, [] { WierszeTerenu.pop_back(); }},
  };
  for (const Przypadek& p : przypadki) {
    SetUp();
    p.edycje();
    if (!p.cofnij) {
      // Redo needs an undone step, so the last addition is taken back before the list is altered.
      ASSERT_TRUE(NUndoRedo.Cofnij()) << p.nazwa;
    }
    p.zmiana();
    // Copied after the outside change, so the comparisons below show what the failing call itself
    // did to the lists.
    const auto niw = WierszeNiwelety;
    const auto ter = WierszeTerenu;
    const int32_t ilosc = CofkaIlosc, poz = cofkaPoz;
    komunikaty.clear();
    EXPECT_FALSE(p.cofnij ? NUndoRedo.Cofnij() : NUndoRedo.Przywroc()) << p.nazwa;
    EXPECT_EQ(komunikaty, std::vector<std::string>{kKrokCofkiPozaZakresem}) << p.nazwa;
    EXPECT_EQ(WierszeNiwelety.size(), niw.size()) << p.nazwa;
    for (size_t i = 0; i < std::min(niw.size(), WierszeNiwelety.size()); ++i)
      EXPECT_EQ(WierszeNiwelety[i].Pik, niw[i].Pik) << p.nazwa;
    EXPECT_EQ(WierszeTerenu.size(), ter.size()) << p.nazwa;
    for (size_t i = 0; i < std::min(ter.size(), WierszeTerenu.size()); ++i)
      EXPECT_EQ(WierszeTerenu[i].Pik, ter[i].Pik) << p.nazwa;
    EXPECT_EQ(CofkaIlosc, ilosc - 1) << p.nazwa;
    EXPECT_EQ(static_cast<int32_t>(Cofka.size()), CofkaIlosc) << p.nazwa;
    // A dropped undo step was the current one, so the position moves back, for example from 1 to
    // 0. A dropped redo step lies after the position, which therefore stays: 3 steps at position 1
    // become 2 steps at position 1.
    EXPECT_EQ(cofkaPoz, p.cofnij ? poz - 1 : poz) << p.nazwa;
  }
  // The dropped redo step is gone: nothing is left to redo.
  komunikaty.clear();
  EXPECT_FALSE(NUndoRedo.Przywroc());
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Koniec Redo"});
}

// Each edit of the grade line and of the terrain line: its undo step, the note for the
// cross-sections, which lines count as changed, the new row's place, and the confirm question
// (with the computed point where there is one, else the row's own values).
TEST_F(NiweletaTest, EdycjeNiweletyITerenuZnaczaZmianyPoSwojemu) {
  struct Przypadek {
    const char* nazwa;
    std::function<bool()> edycja;
    const char* krok;
    const char* uwaga;
    bool terenZmieniony;
    int32_t nr;  // the new element's row (NN) or the deleted one's (PP)
    const char* pytanie;
  };
  // The rows follow from points at 0, 100 and 200: a new point at 75 takes row 1, and row 0 moved
  // to 250 ends in row 2 once the others have shifted down.
  const Przypadek przypadki[] = {
      {"GNiwDodaj", [] { return DodajPunktGNiw("x", 75, 12, 0); }, "GNiwDodaj",
       "Zmieniono definicję niwelety!", false, 1, ""},
      {"GNiwZmien", [] { return ZmienPunktGNiw(0, "x", 250, 12, 0); }, "GNiwZmien",
       "Zmieniono definicję niwelety!", false, 2, ""},
      {"GNiwUsun", [] { return UsunPunktGNiw(1, true); }, "GNiwUsun",
       "Zmieniono definicję niwelety!", false, 1, "Potwierdź USUŃ Pik =100,00; Rzed =11,00"},
      {"GTerDodaj", [] { return DodajPunktGTer(75, 6); }, "GTerDodaj",
       "Zmieniono definicję niwelety!", true, 1, ""},
      {"GTerZmien", [] { return ZmienPunktGTer(0, 250, 6); }, "GTerZmien",
       "Zmieniono definicję terenu!", true, 2, ""},
      {"GTerUsun", [] { return UsunPunktGTer(1, true); }, "GTerUsun",
       "Zmieniono definicję terenu!", true, 1, "Potwierdź USUŃ Pik =100,00; Rzed =5,50"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    SetUp();
    Niweleta({{0, 10, 0}, {100, 11, 0}, {200, 12, 0}});
    Teren({{0, 5}, {100, 5.5}, {200, 6}});
    // Cleared after the lines are filled, so a flag seen set below comes from the edit under test.
    tarvo2::wlNiw.Zmieniona = tarvo2::wlTer.Zmieniona = false;
    pytania.clear();
    ASSERT_TRUE(p.edycja());
    // Exactly one step also shows that filling the lines through Niweleta and Teren registers
    // none.
    ASSERT_EQ(CofkaIlosc, 1);
    EXPECT_EQ(Cofka[0].nazwa, p.krok);
    EXPECT_EQ(uwaga, p.uwaga);
    EXPECT_TRUE(projektZmieniony);
    // A terrain edit marks the grade line as changed too, but a grade line edit leaves the terrain
    // flag alone.
    EXPECT_TRUE(wlNiw.Zmieniona);
    EXPECT_EQ(wlTer.Zmieniona, p.terenZmieniony);
    const bool usun = std::string(p.krok).ends_with("Usun");
    // A deletion has no new element, so its row is found in PP.
    EXPECT_EQ((usun ? Cofka[0].PP : Cofka[0].NN).Nr, p.nr);
    EXPECT_EQ(pytania.empty() ? std::string() : pytania[0], p.pytanie);
    EXPECT_EQ(wlNiw.Liczba, static_cast<int32_t>(WierszeNiwelety.size()));
    EXPECT_EQ(wlTer.Liczba, static_cast<int32_t>(WierszeTerenu.size()));
  }
}
