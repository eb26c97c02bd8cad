// Materials, kinds, the pavement and kerb catalogue: standard rows, lookups, sort keys.
#include <gtest/gtest.h>

#include "pomoc.h"
#include "tarvo2/sections/nawierzchnie.h"

namespace tarvo2 {
namespace {

// Checks the global tables of materials, material kinds, pavements and kerbs through the functions
// that fill, search, sort and edit them. NowyStan sets the tables up anew before each test, so the
// counts expected below start from the standard rows. Most edits answer with a message, and the
// tests compare that text as well as the table it leaves behind. Pavements refer to materials by
// name, which is why deleting a material depends on the pavement catalogue.
class Katalog : public ::testing::Test {
 protected:
  void SetUp() override { test::NowyStan(); }
};

TEST_F(Katalog, StandardoweWierszePoResecie) {
  ASSERT_EQ(IloscRodzajow, 22);
  ASSERT_EQ(RodzajeMaterialow.size(), 22u);
  EXPECT_EQ(RodzajeMaterialow[0].Kod, "NA");
  EXPECT_EQ(RodzajeMaterialow[0].Nazwa, "Beton asfaltowy");
  EXPECT_EQ(RodzajeMaterialow[19].Kod, "N1");
  EXPECT_EQ(RodzajeMaterialow[19].Kolor, plat::RGB(200, 200, 150));
  EXPECT_EQ(RodzajeMaterialow[20].Kolor, plat::RGB(200, 165, 125));
  EXPECT_EQ(RodzajeMaterialow[17].Nazwa, "Geowłóknina");
  // The text shows one less than the count: 22 kinds give "(21)".
  EXPECT_EQ(nawmat::OpisIlosciRodzajow(), "(21)");
  ASSERT_EQ(IloscMaterialow, 20);
  // Sorted by name, byte by byte.
  const char* kolejnosc[] = {"BCH", "GRS", "HUMP", "KB6B", "KB6C", "KB6S", "KB8B",
                             "KB8C", "KB8S", "NAS", "NAW",  "PIA",  "PIC",  "PLB4",
                             "PLB7", "POD", "POG", "POW", "RZN",  "RZND"};
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(Materialy[i].Nazwa, kolejnosc[i]) << i;
  // The reference stays valid because nothing in this test changes the table after it is taken.
  const DaneMaterialu& nas = Materialy[static_cast<size_t>(nawmat::ZnajdzMaterial("NAS"))];
  EXPECT_EQ(nas.Kod, "NA");
  EXPECT_EQ(nas.Opis1, "Warstwa ścieralna");
  EXPECT_EQ(nas.Uwagi1, "Asfaltobeton");
  EXPECT_FLOAT_EQ(nas.GruboscDomyslna, 4.0f);
  EXPECT_EQ(nas.Kolor, plat::RGB(150, 150, 50));
  EXPECT_EQ(Materialy[static_cast<size_t>(nawmat::ZnajdzMaterial("POW"))].Opis2,
            "łamanego mechnicznie");
  {
    // The expected text has a decimal comma, so the separator is set for this block only.
    txt::DecimalSeparatorGuard g(',');
    EXPECT_EQ(nawmat::LiniaListy(nas), "NAS  Warstwa ścieralna  gr.=4,0cm");
  }
  EXPECT_EQ(tRemPP.size(), 1u);
  EXPECT_FLOAT_EQ(tRemPP[0].GrScieralna, 0.04f);
  EXPECT_EQ(wlPP.RemontGlob, 1);
}

TEST_F(Katalog, MaterialyDodawanieZmianaUsuwanie) {
  txt::DecimalSeparatorGuard g(',');
  // One letter is too short, and the refused row does not count: the next addition reports 21,
  // which is 20 + 1.
  EXPECT_EQ(nawmat::DodajZmienMaterial("IN", "A", "", "", "", "", 1, 0),
            "Nazwa musi składać się z min 2 znaków.");
  EXPECT_EQ(nawmat::DodajZmienMaterial("IN", "AAA", "x", "", "", "", 1.5f, 0),
            "Dodano materiał AAA x gr.=1,50  ilosc mat. = 21");
  // New rows go to their sorted place, not to the end: AAA becomes the first and ZZZ below the
  // last.
  EXPECT_EQ(Materialy.front().Nazwa, "AAA");
  // The cut is in bytes: "Dodano materia" takes 14 and the final "ł" two more in UTF-8, 16 in all.
  EXPECT_EQ(nawmat::DodajZmienMaterial("IN", "ZZZ", "", "", "", "", 0, 0).substr(0, 16),
            "Dodano materiał");
  EXPECT_EQ(Materialy.back().Nazwa, "ZZZ");
  // Looked up after AAA went in at the front, since that insertion moved every later row by one.
  const int32_t i = nawmat::ZnajdzMaterial("NAS");
  // An existing name changes its row in place, so the index found above must still hold.
  EXPECT_EQ(nawmat::DodajZmienMaterial("NB", "NAS", "inny", "", "", "", 5, 7),
            "Zmieniono materiał NAS inny gr.=5,00");
  EXPECT_EQ(nawmat::ZnajdzMaterial("NAS"), i);
  // Loading the standard rows again restores the edited NAS but neither removes the added rows nor
  // doubles the standard ones: 20 + AAA + ZZZ = 22.
  nawmat::MaterialyStandardowe();
  EXPECT_EQ(Materialy[static_cast<size_t>(i)].Opis1, "Warstwa ścieralna");
  EXPECT_EQ(IloscMaterialow, 22);
  // Kinds: a second kind with an existing code is ignored.
  nawmat::DodajRodzaj("NA", "Inna nazwa", 1);
  EXPECT_EQ(IloscRodzajow, 22);
  EXPECT_EQ(nawmat::NazwaRodzaju("NA"), "Beton asfaltowy");
  EXPECT_EQ(nawmat::KodRodzaju("Folia"), "FL");
  EXPECT_EQ(nawmat::KodRodzaju("brak"), "?");
  EXPECT_EQ(nawmat::Opis1Materialu("XX"), "???");
  // In use: refused with the pavement's designation.
  DaneNawierzchni n;
  n.Typ = 'N';
  n.Numer = 12;
  n.IloscWarstw = 1;
  n.Warstwy[0] = WarstwaNawierzchni{4, "NAS"};
  KatalogNawierzchni.push_back(n);
  EXPECT_EQ(nawmat::UsunMaterial(nawmat::ZnajdzMaterial("NAS")),
            "Nie można usuwać materału występującego w nawierzchni np. N12.");
  EXPECT_EQ(nawmat::UsunMaterial(99), "Nie ma materiału o tym numerze (nr=99).");
  EXPECT_EQ(nawmat::UsunMaterial(nawmat::ZnajdzMaterial("ZZZ")), "Usunięto materiał ZZZ .");
}

TEST_F(Katalog, UsunWszystkieNieuzywane) {
  // No pavement is in the catalogue, so all 20 standard materials count as unused.
  EXPECT_EQ(naw::UsunNieuzywaneZOkna(),
            "Usunięto 20 materiałów niewystępujących w nawierzchniach.");
  EXPECT_EQ(IloscMaterialow, 0);
}

TEST_F(Katalog, WprowadzenieZOkna) {
  // The name is put into capitals and loses its space, and the thickness is accepted with a
  // decimal comma.
  auto w = naw::WprowadzMaterial("kb 9s", "Kostka betonowa", "4,5", "", "", "", "", 0);
  EXPECT_TRUE(w.Zapisano);
  EXPECT_EQ(w.Nazwa, "KB9S");
  EXPECT_FLOAT_EQ(Materialy[static_cast<size_t>(nawmat::ZnajdzMaterial("KB9S"))].GruboscDomyslna,
                  4.5f);
  // The entry is refused, yet the result carries the name with the disallowed letter removed.
  // "Żwir" therefore comes back as "WIR", and nothing is saved under it.
  w = naw::WprowadzMaterial("Żwir", "Kostka betonowa", "1", "", "", "", "", 0);
  EXPECT_FALSE(w.Zapisano);
  EXPECT_EQ(w.Nazwa, "WIR");
  EXPECT_EQ(w.Komunikat, "Nazwa może składać się tylko z liter bez polskich znaków i cyfr");
  w = naw::WprowadzMaterial("abc", "", "1", "", "", "", "", 0);
  EXPECT_EQ(w.Komunikat, "Brak lub nieprawidłowy typ materiału");
  EXPECT_EQ(w.Nazwa, "ABC");
  // A negative thickness does not block the entry; it is stored as 0.
  w = naw::WprowadzMaterial("QQ", "Inny", "-3", "", "", "", "", 0);
  EXPECT_FLOAT_EQ(Materialy[static_cast<size_t>(nawmat::ZnajdzMaterial("QQ"))].GruboscDomyslna,
                  0.0f);
  // A change of the material table invalidates the computed sections.
  test::DodajPrzekroj(0);
  TabelaPP[0].Obliczony = 1;
  wlPP.PrzekrojeObliczone = 1;
  // The entries above may have set this flag already, so it is cleared to make the check below
  // depend on the last call alone.
  ProjektZmieniony = 0;
  naw::WprowadzMaterial("QQ", "Inny", "2", "", "", "", "", 0);
  EXPECT_EQ(TabelaPP[0].Obliczony, 0);
  EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);
  EXPECT_EQ(ProjektZmieniony, 1);
}

// Builds a pavement whose Opis is its designation, for example "N12", so that order and messages
// can be checked by text. It has no layers set; tests that need them add them.
DaneNawierzchni Naw(char typ, int32_t nr, float h = 45) {
  DaneNawierzchni n;
  n.Typ = typ;
  n.Numer = nr;
  n.H = h;
  n.Opis = std::string(1, typ) + std::to_string(nr);
  return n;
}

TEST_F(Katalog, WyszukiwanieOstatniWygrywa) {
  KatalogNawierzchni = {Naw('N', 12, 10), Naw('K', 3), Naw('N', 12, 20)};
  // Rows 0 and 2 are both N12, and the later one is returned.
  EXPECT_EQ(naw::ZnajdzNawierzchnie(12, 'N'), 2);
  // An added 10000 or 30000 does not matter: 10012 and 30012 both find number 12. The type letter,
  // however, is case-sensitive.
  EXPECT_EQ(naw::ZnajdzNawierzchnie(10012, 'N'), 2);
  EXPECT_EQ(naw::ZnajdzNawierzchnie(30012, 'N'), 2);
  EXPECT_EQ(naw::ZnajdzNawierzchnie(12, 'n'), -1);
  struct P {
    const char* tekst;
    int32_t wynik;
  };
  txt::DecimalSeparatorGuard g(',');
  // Letters after the number and a decimal part are ignored, so "N12LP" and "N12,7" both find N12.
  // A letter between type and number, a missing number or an unknown type gives -1.
  for (const P& p : {P{"N12", 2}, P{"N12l", 2}, P{"N12P", 2}, P{"N12LP", 2}, P{"NL12", -1},
                     P{"N", -1}, P{"N12,7", 2}, P{"X5", -1}, P{"N13", -1}})
    EXPECT_EQ(naw::ZnajdzNawierzchnieTekst(p.tekst), p.wynik) << p.tekst;
  DaneKraweznika k;
  k.Typ = 'K';
  k.Numer = 3;
  KatalogKraweznikow = {k, k};
  // A dash before the number is accepted, and again the last of two equal rows wins.
  EXPECT_EQ(naw::ZnajdzKraweznikTekst("K-3"), 1);
  EXPECT_EQ(naw::ZnajdzKraweznikTekst("K3"), 1);
  EXPECT_EQ(naw::ZnajdzKraweznikTekst("O3"), -1);
}

TEST_F(Katalog, SortowanieKluczem) {
  // The number is padded with zeros to eight digits so that comparing keys as text follows the
  // numbers; unpadded, "N10" would come before "N9".
  EXPECT_EQ(naw::KluczNawierzchni('N', 12), "N00000012");
  KatalogNawierzchni = {Naw('N', 10), Naw('N', 9), Naw('K', 500), Naw('B', 1)};
  naw::SortujNawierzchnie();
  std::string s;
  for (const auto& n : KatalogNawierzchni) s += n.Opis + " ";
  EXPECT_EQ(s, "B1 K500 N9 N10 ");
}

TEST_F(Katalog, DodawanieZPlikuIZEdytora) {
  KatalogNawierzchni = {Naw('N', 5), Naw('N', 100), Naw('N', 101)};
  NawierzchniaRobocza = Naw('N', 5);
  NawierzchniaRobocza.Opis = "opis";
  // Number 5 is taken, so the added pavement gets 101 + 1 = 102, one past the highest, although 6
  // is free.
  EXPECT_EQ(naw::DodajNawierzchnie(), "Dodano nawierzchnię : opis");
  EXPECT_EQ(KatalogNawierzchni.back().Numer, 102);
  EXPECT_EQ(IloscNawierzchni, 4);
  NawierzchniaRobocza = Naw('N', 1500);
  EXPECT_EQ(naw::DodajNawierzchnie(), "Numer nawierzchni musi być mniejszy od 1000.");
  EXPECT_EQ(IloscNawierzchni, 4);
  // Saving from the editor checks both ends of the range; 999 below is the highest number
  // accepted.
  for (int32_t nr : {0, 1000}) {
    NawierzchniaRobocza = Naw('B', nr);
    EXPECT_EQ(naw::ZapiszNawierzchnie(), "Numer nawierzchni musi zawierać się <1,999>");
  }
  NawierzchniaRobocza = Naw('B', 999);
  EXPECT_EQ(naw::ZapiszNawierzchnie(), "Dodano nawierzchnię : B999");
  NawierzchniaRobocza = Naw('N', 101);
  NawierzchniaRobocza.Opis = "nowa";
  // Unlike adding, saving under a number already in use replaces that pavement instead of
  // renumbering it.
  EXPECT_EQ(naw::ZapiszNawierzchnie(), "Zmieniono nawierzchnię : nowa");
  EXPECT_EQ(naw::UsunNawierzchnie(9), "Nie ma nawierzchni tym numerze (nr=9).");
  // Row 0 is still N5, so saving does not sort: by key, B999 would have come first.
  EXPECT_EQ(naw::UsunNawierzchnie(0), "Usunięto nawierzchnię N5 .");
}

TEST_F(Katalog, OdsuniecieIWarstwyBitumiczne) {
  DaneNawierzchni n = Naw('N', 1, 10);
  n.IloscWarstw = 2;
  n.Warstwy[0] = WarstwaNawierzchni{4, "NAS"};
  n.Warstwy[1] = WarstwaNawierzchni{6, "NAW"};
  n.Odsadzki[0] = 2;
  n.Odsadzki[1] = 3;
  n.onaw = 5;
  KatalogNawierzchni = {n};
  struct P {
    float z, r;
  };
  // Layers cover 0 to 4 and 4 to 10 cm, each including its upper edge but not its lower one. The
  // first gives 2 + 3 = 5, the second 3; outside the pavement the result is 0.
  for (const P& p : {P{0, 5}, P{3.9f, 5}, P{4, 3}, P{9.9f, 3}, P{10, 0}, P{-1, 0}})
    EXPECT_FLOAT_EQ(naw::OdsuniecieNaGlebokosci(0, p.z), p.r) << p.z;
  KatalogNawierzchni[0].Skosy[1].Wartosc = 0.5;
  // With the slope, depth 8 gives 3 - 0.5 * (8 - 4) = 1.
  EXPECT_FLOAT_EQ(naw::OdsuniecieNaGlebokosci(0, 8), 1.0f);
  // Layers are in centimetres and the result in metres: 4 + 6 = 10 cm.
  EXPECT_FLOAT_EQ(naw::GruboscWarstwBitumicznych(0), 0.10f);
  n.IloscWarstw = 3;
  n.Warstwy = {};
  n.Warstwy[0] = WarstwaNawierzchni{4, "NAS"};
  n.Warstwy[1] = WarstwaNawierzchni{8, "NAW"};
  n.Warstwy[2] = WarstwaNawierzchni{10, "NAS"};
  // The catalogue holds a copy, so each change to n has to be assigned again before the next
  // check.
  KatalogNawierzchni = {n};
  // Only 4 + 8 counts; the second NAS, below NAW, is left out.
  EXPECT_FLOAT_EQ(naw::GruboscWarstwBitumicznych(0), 0.12f);
  n.IloscWarstw = 2;
  n.Warstwy[0] = WarstwaNawierzchni{20, "PB"};
  n.Warstwy[1] = WarstwaNawierzchni{4, "NAS"};
  KatalogNawierzchni = {n};
  // The PB layer on top adds nothing but does not stop the NAS below it from counting. The old
  // third layer is still in the array, but IloscWarstw = 2 excludes it.
  EXPECT_FLOAT_EQ(naw::GruboscWarstwBitumicznych(0), 0.04f);
  EXPECT_EQ(naw::KolorMaterialu("BRAK"), 255);
  EXPECT_EQ(naw::KolorMaterialu("NAS"), plat::RGB(150, 150, 50));
}

TEST_F(Katalog, KraweznikiPodstawowe) {
  naw::KraweznikiPodstawowe();
  ASSERT_EQ(IloscKraweznikow, 9);
  const DaneKraweznika& k6 = KatalogKraweznikow[5];
  EXPECT_EQ(k6.Opis, "Kraw. płask sciek");
  EXPECT_TRUE(k6.NaPlask);
  EXPECT_TRUE(k6.ZeSciekiem);
  EXPECT_EQ(k6.ls1, 23);
  EXPECT_EQ(k6.lh11, 3);
  EXPECT_EQ(k6.dy, 4);
  EXPECT_EQ(KatalogKraweznikow[8].Typ, 'O');
  EXPECT_EQ(KatalogKraweznikow[8].ks2, -1);
  // A copy taken before sorting, to show that the basic kerbs are already in key order and that
  // sorting leaves them so.
  std::vector<DaneKraweznika> przed = KatalogKraweznikow;
  naw::SortujKrawezniki();
  for (size_t i = 0; i < przed.size(); ++i) EXPECT_EQ(przed[i].Opis, KatalogKraweznikow[i].Opis);
}

}  // namespace
}  // namespace tarvo2
