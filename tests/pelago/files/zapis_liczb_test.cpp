// The model file's numbers as the writer puts them: a model whose coordinates exercise the
// three-decimal rounding (ties of the fourth decimal, values that round to zero, negative zero,
// large values) is written byte for byte as the committed file (tests/fixtures/pelago/
// zaokraglenia.mtp, written by the line-by-line writer), and read back with either decimal
// separator to the same model.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

#include "common/files/linie_danych.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/pola.h"
#include "tests/pelago/files/pomoc_plikow.h"

namespace pelago::pliki {
namespace {

namespace fs = std::filesystem;

std::string Bajty(const std::string& p) {
  std::string b;
  files::CzytajBajtyPliku(p, b);
  return b;
}

// Points, lines and triangles whose numbers sit on the rounding edges of three decimals.
void ModelZaokraglen() {
  const double wartosci[] = {0.0005,      -0.0005,     1.0005,         -1.0005,      2.675,
                             0.0004999,   -0.0004999,  -0.0,           0.0,          9.9995,
                             -9.9995,     99999.9995,  12345678.9876,  99999999.999, -99999999.999,
                             5600000.125, 6010000.375, 1e-7,           -1e-7,        0.1,
                             1234.5675,   -1234.5665,  0.9999,         1e8,          -1e8};
  const size_t n = std::size(wartosci);
  for (size_t i = 0; i + 2 < n; i += 3) {
    testy::Trojkat(TEREN, testy::P(wartosci[i], wartosci[i + 1], wartosci[i + 2], "a"),
                   testy::P(wartosci[i + 1], wartosci[i + 2], wartosci[i], "b"),
                   testy::P(wartosci[i + 2], wartosci[i], wartosci[i + 1], "c"));
  }
  SrodekWidokuX = -0.0005;
  SrodekWidokuY = 1234.5675;
}

class ZapisLiczb : public ::testing::Test {
 protected:
  void SetUp() override {
    testy::CzystyModel();
    folder_ = fs::temp_directory_path() / ("pelago_zapis_liczb_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
    testy::CzystyModel();
  }
  fs::path folder_;
};

TEST_F(ZapisLiczb, ModelZapisanyBajtWBajtJakPlikWzorcowy) {
  const std::string wzorzec = std::string(DROGI_FIXTURES) + "/pelago/zaokraglenia.mtp";
  ModelZaokraglen();
  const std::string sciezka = (folder_ / "z.mtp").string();
  std::string komunikat;
  ASSERT_TRUE(ZapiszProjektNMT(sciezka, komunikat)) << komunikat;
  const std::string zapisany = Bajty(sciezka);
  const std::string oczekiwany = Bajty(wzorzec);
  ASSERT_FALSE(oczekiwany.empty());
  EXPECT_EQ(zapisany, oczekiwany);

  // read back with ',' and with '.' in every number: the same model (the read drops the triangle
  // of one point and puts the centres where the points are), written the same
  std::string poOdczycie;
  for (char sep : {',', '.'}) {
    std::string tekst = oczekiwany;
    if (sep == '.') {
      // numbers only: a line of digits, a sign and one ','
      size_t p = 0;
      while (p < tekst.size()) {
        const size_t k = std::min(tekst.find('\n', p), tekst.size());
        bool liczba = k > p + 1;
        for (size_t i = p; i < k && liczba; ++i)
          liczba = (tekst[i] >= '0' && tekst[i] <= '9') || tekst[i] == '-' || tekst[i] == ',' || tekst[i] == '\r';
        if (liczba)
          for (size_t i = p; i < k; ++i)
            if (tekst[i] == ',') tekst[i] = '.';
        p = k + 1;
      }
      ASSERT_NE(tekst, oczekiwany);
    }
    const std::string wej = (folder_ / "wej.mtp").string();
    std::ofstream(wej, std::ios::binary) << tekst;
    testy::CzystyModel();
    ASSERT_TRUE(WczytajProjektNMT(wej, komunikat)) << komunikat;
    ASSERT_TRUE(ZapiszProjektNMT(sciezka, komunikat)) << komunikat;
    if (sep == ',') poOdczycie = Bajty(sciezka);
    else EXPECT_EQ(Bajty(sciezka), poOdczycie);
  }
}

// The three-decimal form against the general FloatToStrF on values of every magnitude the file
// holds, on the ties of the fourth decimal and next to them.
TEST(ZapisLiczbF3, JakFloatToStrFFixed15i3) {
  std::mt19937_64 los(12345);
  std::uniform_real_distribution<double> wykladnik(-6.0, 12.0);
  // the text and the form written into a record's buffer, in both separators
  auto sprawdz = [](double v) {
    for (char sep : {',', '.'}) {
      const txt::DecimalSeparatorGuard straz(sep);
      const std::string oczekiwany = txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3);
      ASSERT_EQ(F3Pliku(v), oczekiwany) << v;
      char b[64];
      ASSERT_EQ(std::string(b, F3Pliku(v, b)), oczekiwany) << v;
    }
  };
  for (int i = 0; i < 20000; ++i) {
    const double v = std::pow(10.0, wykladnik(los)) * ((los() & 1) ? -1.0 : 1.0);
    sprawdz(v);
    // the tie of the fourth decimal and its neighbours
    const double t = (std::floor(std::fabs(v) * 1000.0) + 0.5) / 1000.0;
    sprawdz(t);
    sprawdz(std::nextafter(t, 0.0));
    sprawdz(std::nextafter(t, 1e300));
    sprawdz(-t);
  }
  for (double v : {0.0, -0.0, 0.0005, -0.0005, 0.00049999, 1e11, -1e11, 99999999999.9995, 1e15, 1e20, 0.001,
                   -0.001, 0.0009999, 1e-300, 12345678.0, 99999999999.0, 0.5, 1.0})
    sprawdz(v);
}

// The records of the TEREN sections are written as the writer writes a line each: descriptions
// in Polish (windows-1250 on disk), empty, of 20 characters; flags; surface types and colours
// that change from triangle to triangle and repeat; numbers of every kind; line ends that hold
// their points' values and ends that differ from them.
TEST_F(ZapisLiczb, RekordyTERENJakLiniaPoLinii) {
  const char* opisy[] = {"", "a", "żółw_ŁÓDŹ", "12345678901234567890", "x y", "Ąę"};
  for (int i = 0; i < 40; ++i) {
    TPunktNMT p;
    p.X = i * 1.0005 - 7.0;
    p.Y = i * -0.0005 + 1e-7 * i;
    p.Z = 100.0 + i / 3.0;
    p.Znacznik = static_cast<uint8_t>(i % 2);
    p.Ref = i % 3 == 0 ? -1 : i * 1000;
    p.Opis = opisy[i % std::size(opisy)];
    TEREN.DodajPunkt(p);
  }
  for (int i = 0; i + 2 < 40; i += 2) {
    TLiniaNMT l;
    l.PunktA = i;
    l.PunktB = i + 1;
    TKonceNMT k;
    k.XA = TEREN.Punkty[static_cast<size_t>(i)].X;
    k.YA = -0.0;
    k.ZA = 1e-9;
    if (i % 4 == 0) {  // an end that holds its point's values (written as the point's record)
      k.YA = TEREN.Punkty[static_cast<size_t>(i)].Y;
      k.ZA = TEREN.Punkty[static_cast<size_t>(i)].Z;
    }
    k.XB = 99999.9995;
    k.YB = 5600000.125;
    k.ZB = -1234.5665;
    TEREN.UstawKonce(l, k);
    l.Wartosc = i % 4 == 0 ? 0.0 : i * 0.25;
    l.Uzytkownika = static_cast<uint8_t>(i % 3 == 0);
    l.StronaUjemna = 1;
    l.StronaDodatnia = static_cast<uint8_t>(i % 4 == 0);
    l.DoUsuniecia = static_cast<uint8_t>(i % 6 == 0);
    TEREN.DodajLinie(l);
    TTrojkatNMT t;
    t.Punkt1 = i;
    t.Punkt2 = i + 1;
    t.Punkt3 = i + 2;
    t.Linia1 = i / 2;
    t.Linia2 = -1;
    t.Linia3 = 7;
    // corners all at one place away from the points: the centre (i / 7, -i / 9)
    TEREN.UstawRogi(t, {i / 7.0, -i / 9.0, 0, i / 7.0, -i / 9.0, 0, i / 7.0, -i / 9.0, 0});
    t.Typ = {static_cast<float>(i % 3) * 0.25f, "HNG"[i % 3], i % 3};
    t.Kolor = i % 4 < 2 ? 0x00FF00 : 0x123456;
    t.DoUsuniecia = static_cast<uint8_t>(i % 4 == 2);
    TEREN.DodajTrojkat(t);
  }
  DaneUstawieniaTrasy.PrzesX2 = 5600000.0;
  DaneUstawieniaTrasy.PrzesY2 = 6010000.0;
  // the sections line by line, as the writer made them before
  PisarzLinii w;
  const double ox = PrzesuniecieX(), oy = PrzesuniecieY();
  w.ZapiszLinie("#Wspolrzedne200TEREN#");
  w.ZapiszLinie(std::to_string(TEREN.IloscPunktow));
  for (const TPunktNMT& p : TEREN.Punkty) {
    for (double v : {p.X + ox, p.Y + oy, p.Z}) w.ZapiszLinie(txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3));
    w.ZapiszTN(p.Znacznik != 0);
    w.ZapiszLinie(std::to_string(p.Ref));
    w.ZapiszLinie(p.Opis);
  }
  w.ZapiszPusta();
  w.ZapiszLinie("#Linie200TEREN#");
  w.ZapiszLinie(std::to_string(TEREN.IloscLinii));
  for (const TLiniaNMT& l : TEREN.Linie) {
    auto f = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, 3); };
    const TKonceNMT k = TEREN.Konce(l);
    w.ZapiszLinie(f(k.XA + ox));
    w.ZapiszLinie(f(k.YA + oy));
    w.ZapiszLinie(f(k.ZA));
    w.ZapiszLinie(std::to_string(l.PunktA));
    w.ZapiszLinie(f(k.XB + ox));
    w.ZapiszLinie(f(k.YB + oy));
    w.ZapiszLinie(f(k.ZB));
    w.ZapiszLinie(std::to_string(l.PunktB));
    w.ZapiszLinie(f(l.Wartosc));
    for (uint8_t b : {l.Uzytkownika, l.StronaUjemna, l.StronaDodatnia, l.Flaga3, l.Flaga4, l.DoUsuniecia}) w.ZapiszTN(b);
  }
  w.ZapiszPusta();
  w.ZapiszLinie("#Trojkaty200TEREN#");
  w.ZapiszLinie(std::to_string(TEREN.IloscTrojkatow));
  for (const TTrojkatNMT& t : TEREN.Trojkaty) {
    for (int32_t v : {t.Linia1, t.Linia2, t.Linia3, t.Punkt1, t.Punkt2, t.Punkt3}) w.ZapiszLinie(std::to_string(v));
    w.ZapiszLinie(txt::FloatToStrF(TEREN.Rogi(t).XS() + ox, txt::FloatFormat::Fixed, 15, 3));
    w.ZapiszLinie(txt::FloatToStrF(TEREN.Rogi(t).YS() + oy, txt::FloatFormat::Fixed, 15, 3));
    w.ZapiszLinie(txt::FormatFloat("###0.00", t.Typ.Wartosc) + std::string(1, t.Typ.Litera));
    w.ZapiszTN(t.DoUsuniecia != 0);
    w.ZapiszLinie(KolorNaTekst(t.Kolor));
  }
  w.ZapiszPusta();
  const std::string oczekiwane = txt::Utf8ToCp1250(w.Tekst());
  const std::string sciezka = (folder_ / "r.mtp").string();
  std::string komunikat;
  ASSERT_TRUE(ZapiszProjektNMT(sciezka, komunikat)) << komunikat;
  const std::string plik = Bajty(sciezka);
  const size_t p = plik.find("#Wspolrzedne200TEREN#");
  ASSERT_NE(p, std::string::npos);
  EXPECT_EQ(plik.substr(p, oczekiwane.size()), oczekiwane);
  EXPECT_NE(plik.find(txt::Utf8ToCp1250("żółw_ŁÓDŹ\r\n")), std::string::npos);
}

}  // namespace
}  // namespace pelago::pliki
