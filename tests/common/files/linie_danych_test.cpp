#include "common/files/linie_danych.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool Sekcja(const std::string& l) { return l.rfind("__SEKCJA", 0) == 0; }

std::string Plik(const std::string& nazwa, const std::string& bajty) {
  const fs::path p = fs::temp_directory_path() / ("linie_danych_" + nazwa);
  std::ofstream(p, std::ios::binary) << bajty;
  return p.string();
}

// Every line as the reader gives it, with the lines left to the next section before each read.
struct Odczyt {
  std::vector<std::string> linie;
  std::vector<int32_t> liczniki;
  std::string blad;
};

Odczyt CzytajWszystko(files::CzytnikLinii& c) {
  Odczyt o;
  try {
    while (!c.Koniec()) o.linie.push_back(c.Czytaj());
  } catch (const files::BladPliku& b) {
    o.blad = b.Komunikat;
  }
  return o;
}

// The mapped file and the bytes in memory are one reader: same lines (CR LF, LF, a last line
// without its end, long lines, Polish letters, section lines found anywhere, also in a block
// full of underscores), same counts and messages.
TEST(CzytnikLinii, PlikZmapowanyCzytaTeSameLinieCoBajty) {
  std::string dlugaLinia(5000, 'x');
  std::string podkreslenia(200, '_');
  const std::vector<std::string> przypadki = {
      "",
      "jedna",
      "a\r\nb\r\n",
      "a\nb\n\nc",
      "__SEKCJA1\r\n3\r\n1\r\n2\r\n__SEKCJA2\r\nx",
      "12,5\r\n" + dlugaLinia + "\r\n" + podkreslenia + "\r\n__SEKCJA\r\nza\xbf\xf3\xb3\xe6\r\n",
      std::string(63, 'a') + "\n__SEKCJA_po_granicy_bloku\n" + std::string(130, 'b') + "_\n_nie\n",
  };
  for (size_t i = 0; i < przypadki.size(); ++i) {
    const std::string& b = przypadki[i];
    files::CzytnikLinii zBajtow(b, "f", Sekcja);
    auto plik = std::make_shared<files::BajtyPliku>();
    ASSERT_TRUE(plik->Otworz(Plik(std::to_string(i), b)));
    files::CzytnikLinii zPliku(plik, "f", Sekcja);
    ASSERT_EQ(zBajtow.IloscLinii(), zPliku.IloscLinii()) << i;
    const Odczyt a = CzytajWszystko(zBajtow), c = CzytajWszystko(zPliku);
    EXPECT_EQ(a.linie, c.linie) << i;
    EXPECT_EQ(a.blad, c.blad) << i;
  }
}

// The reader over a file read in windows gives what the reader over the whole bytes gives, for
// windows of every small size (every line, number and count crosses a window's edge somewhere,
// lines longer than the window grow it): the same lines and numbers, the same counts checked to
// the next section (also a count whose records are read first and then found short, its lines
// counted back from before the window), the same messages on the same lines, the same count of
// the file's lines, and a zero byte anywhere refused on line 1 before any other fault.
TEST(CzytnikLinii, OknoPlikuCzytaToSamoCoBajty) {
  const std::string r = "-5600123,456\r\n17\r\nT\r\n";
  std::string wiele;
  for (int i = 0; i < 40; ++i) wiele += std::to_string(i) + "," + std::to_string(i * 7 % 1000) + "\r\n" + std::to_string(i) + "\r\nN\r\n";
  const std::vector<std::string> przypadki = {
      "",
      "jedna",
      "40\r\n" + wiele + "__SEKCJA\r\n2\r\n" + r + r,
      "41\r\n" + wiele + "__SEKCJA\r\n" + r,
      "39\r\n" + wiele + "__SEKCJA\r\n",
      "3\r\n" + r + std::string(300, 'x') + "\r\n7\r\nT\r\n" + r + "__SEKCJA\r\n",
      "1\r\n" + r + std::string(300, 'x') + "\r\n" + std::string(40, 'y'),
      "2\n1,5\n2\nN\n3\n4\nT\n",
      "2\r\n" + r + "1x\r\n7\r\nT\r\n__SEKCJA\r\n",
      "3\r\n" + r + r + "__SEKCJA\r\n" + r,
      "2\r\n" + r + "1\r\n2",
      "900\r\n" + r,
      "2\r\n" + r + "za\xbf\xf3\xb3\xe6\r\n7\r\nT\r\n",
      "40\r\n" + wiele + std::string(1, '\0') + "\r\n",
      "2\r\n" + r + "1x\r\n7\r\nT\r\n" + wiele + std::string("\0", 1),
      "1\r\n" + std::string("1,5\0\r\n", 6) + "7\r\nT\r\n",
  };
  // the records of a count as Pelago's lists read them: the count, then number, integer, flag;
  // then every line to the end as text
  auto czytaj = [](files::CzytnikLinii& c, bool zera) {
    std::string w;
    try {
      if (zera) c.OdrzucZera("binarny");
      for (int lista = 0; lista < 2 && !c.Koniec(); ++lista) {
        const int32_t n = lista == 0 ? c.LicznikRekordow(1000, "punktów", 3) : c.Licznik(1000, "punktów", 3);
        for (int32_t i = 0; i < n; ++i) {
          w += std::to_string(c.Liczba()) + ";" + std::to_string(c.Calkowita()) + ";" + (c.TN() ? "T;" : "N;");
        }
        if (lista == 0) c.KoniecRekordow();
        w += "|" + std::to_string(c.LiniiDoKonca(5)) + "|";
        if (!c.Koniec()) w += c.Czytaj() + "|";
      }
      while (!c.Koniec()) w += c.Czytaj() + "/";
      w += "linia " + std::to_string(c.NrLinii());
    } catch (const files::BladPliku& e) {
      w = e.Komunikat;  // what was read before a fault is thrown away with the read
    }
    return w;
  };
  for (size_t i = 0; i < przypadki.size(); ++i) {
    const std::string& b = przypadki[i];
    auto plik = std::make_shared<files::PlikDoOdczytu>();
    ASSERT_TRUE(plik->Otworz(Plik("okno" + std::to_string(i), b)));
    for (bool zera : {false, true}) {
      files::CzytnikLinii zBajtow(b, "m.mtp", Sekcja);
      const std::string oczekiwany = czytaj(zBajtow, zera);
      for (size_t okno : {16, 17, 23, 64, 65, 257, 4096}) {
        files::CzytnikLinii zOkna(plik, "m.mtp", Sekcja, okno);
        EXPECT_EQ(zOkna.IloscLinii(), zBajtow.IloscLinii()) << i << " " << okno;
        EXPECT_EQ(czytaj(zOkna, zera), oczekiwany) << i << " okno " << okno << " zera " << zera;
      }
    }
  }
  // the lines read again from the start
  auto plik = std::make_shared<files::PlikDoOdczytu>();
  ASSERT_TRUE(plik->Otworz(Plik("okno_od_poczatku", przypadki[2])));
  files::CzytnikLinii c(plik, "m", Sekcja, 20);
  c.Pomin(50);
  const std::string l = c.Czytaj();
  c.NaPoczatek();
  EXPECT_EQ(c.Czytaj(), "40");
  c.Pomin(49);
  EXPECT_EQ(c.Czytaj(), l);
  EXPECT_EQ(c.NrLinii(), 51u);
}

// A line many times longer than the window comes back whole, wherever it starts in the window
// and whether its line end is there or not; the lines after it follow as they are.
TEST(CzytnikLinii, LiniaDluzszaOdOknaCala) {
  const std::string dluga(300, 'x');
  const std::vector<std::string> linie = {"a", dluga, "bb", dluga + "z", "c"};
  std::string b;
  for (const std::string& l : linie) b += l + "\r\n";
  b += dluga;  // the last line without its end
  auto plik = std::make_shared<files::PlikDoOdczytu>();
  ASSERT_TRUE(plik->Otworz(Plik("dluga_linia", b)));
  std::vector<std::string> oczekiwane = linie;
  oczekiwane.push_back(dluga);
  for (size_t okno : {16, 17, 31, 299, 300, 301}) {
    files::CzytnikLinii c(plik, "m", Sekcja, okno);
    EXPECT_EQ(c.IloscLinii(), oczekiwane.size()) << okno;
    EXPECT_EQ(CzytajWszystko(c).linie, oczekiwane) << okno;
  }
}

// The reasons of a file refused before it is read are those its whole bytes give, also where the
// first MB holds no line end, or a zero byte lies beyond it.
TEST(PowodOdrzuceniaPliku, PlikWOknachJakCalyPlik) {
  const std::string mb(size_t{1} << 20, 'a');
  const std::vector<std::string> przypadki = {
      "", "***\r\n1\r\n", "***\r\n" + mb + std::string(1, '\0'), "xx\r\n" + mb + std::string(1, '\0'),
      mb + "\r\n***", std::string("\xff\xfe*\0*\0", 6), "***\r" + mb, std::string("**\0\n", 4)};
  auto naglowek = [](std::string_view l) { return !l.empty() && l.find_first_not_of('*') == std::string_view::npos; };
  for (size_t i = 0; i < przypadki.size(); ++i) {
    files::PlikDoOdczytu p;
    ASSERT_TRUE(p.Otworz(Plik("powod" + std::to_string(i), przypadki[i])));
    for (bool zera : {false, true})
      EXPECT_EQ(files::PowodOdrzuceniaPliku(p, "modelu", naglowek, zera),
                files::PowodOdrzuceniaPliku(przypadki[i], "modelu", naglowek, zera))
          << i << " " << zera;
  }
  files::PlikDoOdczytu b;
  EXPECT_FALSE(b.Otworz((fs::temp_directory_path() / "linie_danych_brak_takiego_pliku").string()));
  EXPECT_FALSE(b.Otworz(fs::temp_directory_path().string()));
}

// Pages of a mapped file given back after they were read come again from the file when they are
// read once more: the bytes stay those of the file (and a file read into memory is not touched).
TEST(BajtyPliku, OddaneStronyCzytaSieZnowuZPliku) {
  std::string b;
  for (int i = 0; b.size() < 3 * 65536; ++i) b += std::to_string(i) + "\r\n";
  files::BajtyPliku p;
  ASSERT_TRUE(p.Otworz(Plik("strony", b)));
  ASSERT_EQ(p.Dane(), b);
  p.Zwolnij(0, 2 * 65536 + 17);
  EXPECT_EQ(p.Dane(), b);
  p.Zwolnij(100, b.size() + 4096);
  EXPECT_EQ(p.Dane(), b);
}

// Line counts against an independent count of the line ends, and a count that runs into the
// next section is refused before anything is read.
TEST(CzytnikLinii, LicznikSprawdzanyDoNastepnejSekcji) {
  const std::string b = "2\r\n1\r\n2\r\n__SEKCJA\r\n5\r\n1\r\n2\r\n__SEKCJA\r\n";
  auto plik = std::make_shared<files::BajtyPliku>();
  ASSERT_TRUE(plik->Otworz(Plik("licznik", b)));
  files::CzytnikLinii c(plik, "model.mtp", Sekcja);
  EXPECT_EQ(c.IloscLinii(), 8u);
  EXPECT_EQ(c.Licznik("punktów"), 2);
  EXPECT_EQ(c.Calkowita(), 1);
  EXPECT_EQ(c.Calkowita(), 2);
  EXPECT_EQ(c.Czytaj(), "__SEKCJA");
  try {
    c.Licznik("punktów");
    FAIL() << "a count past the section was taken";
  } catch (const files::BladPliku& e) {
    EXPECT_EQ(e.Komunikat,
              "Plik model.mtp, linia 5: liczba punktów 5 większa niż liczba linii do następnej sekcji "
              "(plik uszkodzony).");
  }
}

// The count of a list of fixed records checked when its records are read (LicznikRekordow)
// ends every file as the count checked before them (Licznik) does: the same message on the same
// line, or the same records. Records of three lines: a number, an integer, a flag.
TEST(CzytnikLinii, LicznikRekordowJakLicznikSprawdzanyPrzedRekordami) {
  struct P {
    const char* opis;
    std::string bajty;
  };
  const std::string r = "1,5\r\n7\r\nT\r\n";
  const P tab[] = {
      {"whole", "2\r\n" + r + r + "__SEKCJA\r\n"},
      {"into the section", "3\r\n" + r + r + "__SEKCJA\r\n" + r},
      {"a section line as the flag", "2\r\n" + r + "2\r\n3\r\n__SEKCJA\r\n1\r\n"},
      {"past the end", "3\r\n" + r + r},
      {"past the end, last line without LF", "2\r\n" + r + "1\r\n2"},
      {"bad number, count fine", "2\r\n" + r + "1x\r\n7\r\nT\r\n__SEKCJA\r\n"},
      {"bad number, count too large", "3\r\n" + r + "1x\r\n7\r\nT\r\n__SEKCJA\r\n"},
      {"bad integer beyond the count", "9\r\n" + r + "1\r\n7,5\r\nT\r\n"},
      {"count beyond the bytes", "900\r\n" + r},
      {"a line of underscores that is no section", "2\r\n" + r + "1\r\n2\r\n___\r\n__SEKCJA\r\n"},
      {"LF only", "2\n1\n2\nN\n3\n4\nT\n"},
      {"negative count", "-1\r\n" + r},
  };
  auto czytaj = [](const std::string& b, bool odroczony) {
    files::CzytnikLinii c(b, "m.mtp", Sekcja);
    std::string wynik;
    try {
      const int32_t n = odroczony ? c.LicznikRekordow(1000, "punktów", 3) : c.Licznik(1000, "punktów", 3);
      for (int32_t i = 0; i < n; ++i) {
        wynik += std::to_string(c.Liczba()) + ";";
        wynik += std::to_string(c.Calkowita()) + ";";
        wynik += c.TN() ? "T;" : "N;";
      }
      if (odroczony) c.KoniecRekordow();
      wynik += "linia " + std::to_string(c.NrLinii());
    } catch (const files::BladPliku& e) {
      wynik = e.Komunikat;
    }
    return wynik;
  };
  for (const P& p : tab) {
    const std::string przed = czytaj(p.bajty, false);
    EXPECT_EQ(czytaj(p.bajty, true), przed) << p.opis;
  }
  EXPECT_EQ(czytaj(tab[1].bajty, true),
            "Plik m.mtp, linia 1: liczba punktów 3 większa niż liczba linii do następnej sekcji (plik uszkodzony).");
  EXPECT_EQ(czytaj(tab[5].bajty, true), "Plik m.mtp, linia 5: \"1x\" nie jest prawidłową liczbą.");
}

// A bad number names its line in UTF-8, though the reader parses the bytes as they are on disk.
TEST(CzytnikLinii, ZlaLiczbaPodanaWUtf8) {
  auto plik = std::make_shared<files::BajtyPliku>();
  ASSERT_TRUE(plik->Otworz(Plik("liczba", "1,5\r\n\xbf\xf3\xb3w\r\n")));
  files::CzytnikLinii c(plik, "m", nullptr);
  EXPECT_DOUBLE_EQ(c.Liczba(), 1.5);
  try {
    c.Liczba();
    FAIL();
  } catch (const files::BladPliku& e) {
    EXPECT_EQ(e.Komunikat, "Plik m, linia 2: \"żółw\" nie jest prawidłową liczbą.");
  }
  EXPECT_EQ(c.Biezaca(), "żółw");
}

TEST(CzytnikLinii, BrakPlikuLubFolder) {
  files::BajtyPliku b;
  EXPECT_FALSE(b.Otworz((fs::temp_directory_path() / "linie_danych_brak_takiego_pliku").string()));
  EXPECT_FALSE(b.Otworz(fs::temp_directory_path().string()));
}

}  // namespace

namespace {

// The one reading of a number field: a number within the limit is taken, a text of no number's
// shape is left to the field, and a text that names no finite number (or a number past the
// limit) is refused on its line with an excerpt, whether it stands alone on its line, in a
// field of a ";" record or as a point line's number (which also stops the point line's parse).
TEST(PoleLiczby, NieskonczonaIPozaGranicaOdrzuconeZLinia) {
  double v = -1.0;
  int32_t n = -1;
  EXPECT_EQ(files::CzytajPoleLiczby("2,5", v), files::PoleLiczby::Liczba);
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(files::CzytajPoleLiczby(" -1E8 ", v), files::PoleLiczby::Liczba);
  for (const char* t : {"", "abc", "-", "1;2", "informacja", "Info", "nanometry"})
    EXPECT_EQ(files::CzytajPoleLiczby(t, v), files::PoleLiczby::Brak) << t;
  for (const char* t : {"NaN", "INF", "-Infinity", "1,#QNAN", "1E309", "100000000,01", "-1E9", "-inf", "+NaN",
                        "nan(0x1)", "1.#IND", "1,#INF00"})
    EXPECT_EQ(files::CzytajPoleLiczby(t, v), files::PoleLiczby::Zla) << t;
  EXPECT_EQ(v, -1E8);  // untouched by what is not taken
  EXPECT_EQ(files::CzytajPoleLiczby("1E9", v, HUGE_VAL), files::PoleLiczby::Liczba);
  EXPECT_EQ(files::CzytajPoleCalkowite("12", n), files::PoleLiczby::Liczba);
  EXPECT_EQ(files::CzytajPoleCalkowite("1,5", n), files::PoleLiczby::Brak);
  EXPECT_EQ(files::CzytajPoleCalkowite("INF", n), files::PoleLiczby::Zla);
  EXPECT_EQ(files::CzytajPoleCalkowite("Informacja", n), files::PoleLiczby::Brak);
  EXPECT_EQ(n, 12);

  files::PktOpisRRealSpr p;
  files::TekstNaPktOpisR("1;NaN;3;opis", p);
  EXPECT_FALSE(p.Ok);
  EXPECT_EQ(p.ZlePole, "NaN");
  EXPECT_EQ(p.Pik, 1.0);
  files::TekstNaPktOpisR("1;x;3", p);
  EXPECT_FALSE(p.Ok);
  EXPECT_EQ(p.ZlePole, "");
  files::TekstNaPktOpisR("1;1E9;3", p);  // (the limit is the readers')
  EXPECT_TRUE(p.Ok);

  struct Przypadek {
    std::string linia;
    bool pkt;  // read as a point line
    std::string komunikat;
  };
  const Przypadek tab[] = {
      {"NaN", false, "Plik m, linia 2: \"NaN\" nie jest prawidłową liczbą."},
      {"1E309", false, "Plik m, linia 2: \"1E309\" nie jest prawidłową liczbą."},
      {"-1.#IND", false, "Plik m, linia 2: \"-1.#IND\" nie jest prawidłową liczbą."},
      {"1E9", false, "Plik m, linia 2: liczba \"1E9\" poza zakresem (plik uszkodzony)."},
      {"0,000;INF;0,000;pocz.", false, "Plik m, linia 2: \"0,000;INF;0,000;pocz.\": \"INF\" nie jest prawidłową liczbą."},
      {"0,000;100,600;1,#QNAN", true, "Plik m, linia 2: \"0,000;100,600;1,#QNAN\": Nieprawidłowy zapis punktu (plik uszkodzony)."},
  };
  for (const Przypadek& t : tab) {
    files::CzytnikLinii c("1\r\n" + t.linia + "\r\n", "m", nullptr);
    c.Czytaj();
    try {
      if (t.pkt) {
        c.Pkt(p);
      } else {
        const std::string& s = c.Czytaj();
        const size_t i = s.find(';');
        if (i == std::string::npos) c.Pole(s, v);
        else c.Pole(std::string_view(s).substr(i + 1, s.find(';', i + 1) - i - 1), v);
      }
      ADD_FAILURE() << t.linia;
    } catch (const files::BladPliku& e) {
      EXPECT_EQ(e.Komunikat, t.komunikat);
    }
  }
  // a line that holds no number is left to its field
  files::CzytnikLinii c(std::string("abc\r\n"), "m", nullptr);
  v = 7.0;
  EXPECT_FALSE(c.Pole(c.Czytaj(), v));
  EXPECT_EQ(v, 7.0);
}

}  // namespace
