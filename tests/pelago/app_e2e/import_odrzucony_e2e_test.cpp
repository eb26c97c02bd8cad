// The imports that replace a part of the open model, driven by their words and buttons in the
// running program on damaged files after a model with a route, profiles and halves is opened:
// each is refused with its message naming the file and the line, and the model is as its file
// had it (its saved text the same, not marked changed, the route form's table as it was); a
// sound route file is still read.
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/trasa_polaczenia.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/pola.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/ui/polowki_form.h"
#include "pelago/road/ui/trasa_form.h"
#include "tests/pelago/app_e2e/program_e2e.h"
#include "tests/support/pliki_obce.h"

namespace pelago::app {
namespace {

namespace fs = std::filesystem;

std::string TekstModelu() {
  pliki::PisarzLinii w;
  pliki::ZapiszModel(w);
  return w.Tekst();
}

// What the route form's table shows, cell by cell.
std::vector<std::string> Tabela(const TfTrasa& t) {
  std::vector<std::string> c;
  for (int32_t w = 0; w < t.SG_Wsp->RowCount(); ++w)
    for (int32_t k = 0; k < t.SG_Wsp->ColCount(); ++k) c.push_back(t.SG_Wsp->Cells(k, w));
  return c;
}

// How many times the text holds `co` (a refusal is said once).
int Ile(const std::string& tekst, const std::string& co) {
  int n = 0;
  for (size_t i = tekst.find(co); i != std::string::npos; i = tekst.find(co, i + 1)) ++n;
  return n;
}

class ImportOdrzucony : public testy::ProgramE2E {
 protected:
  std::string Plik(const std::string& nazwa, const std::vector<std::string>& linie) {
    std::string t;
    for (const auto& l : linie) t += l + "\r\n";
    const fs::path p = folder_ / nazwa;
    std::ofstream(p, std::ios::binary) << txt::Utf8ToCp1250(t);
    return p.string();
  }
  // The message pane's text and the message boxes shown.
  std::string Okienko() const {
    std::string t = form1_->RE_Polecenia->toPlainText().toStdString();
    for (const std::string& m : port_.Messages()) t += "\n" + m;
    return t;
  }
};

TEST_F(ImportOdrzucony, ADamagedFileLeavesTheOpenModelAsItWas) {
  pliki::ZegarZapisu() = [] { return 46000.5; };
  Uruchom();
  port_.AnswerFile(model_.string());
  Wpisz("load");
  ASSERT_EQ(ZalomyDane.size(), 3u);
  ASSERT_FALSE(Polowki.Pusta());
  ASSERT_FALSE(PrzypisaniaL.empty());
  ASSERT_FALSE(NiweletyXYRO.Pusta());
  ASSERT_FALSE(model::Zmieniony());
  TfTrasa* trasa = OknoTrasy();
  ASSERT_NE(trasa, nullptr);
  trasa->WypelnijTabele();
  const std::vector<std::string> tabela = Tabela(*trasa);
  const std::string zapis = TekstModelu();
  const QString tytul = form1_->windowTitle();

  // the model's own route as a route file, damaged past its vertices (a kerb offset)
  pliki::PisarzLinii w;
  pliki::ZapiszBlokTrasy(w);
  std::vector<std::string> blok = w.Linie();
  const std::string dobry = Plik("dobry.tvr", blok);
  size_t u = 0;
  while (u < blok.size() && blok[u] != "______________________________UstawT_VID2000") ++u;
  ASSERT_LT(u + 2, blok.size());
  blok[u + 2] = "3,5x";
  const std::string trasaTvr = Plik("trasa.tvr", blok);
  const std::string linia = ", linia " + std::to_string(u + 3) + ":";
  const std::string trasaNiw = Plik("trasa.niw", {"TrasaWspolrzedne", "1", "A", "60x00", "5000", "0", "Puste1",
                                                  "Puste2", "Puste3", "Puste4", "x", "x", "1000"});
  // a sound main profile, then a damaged one
  const std::string gniw =
      Plik("gniw.tvr", {"", "______________________________GNiw_2000", "2", "0;100;0;", "10;101;0;", "",
                        "______________________________GNiw_2000", "5", "0;100;0;", "10;101;0;"});
  const std::string nniw = Plik("nniw.tvr", {"", "______________________________NNiw_2000", "2", "__________N1", "A"});
  const std::string dniw = Plik("dniw.tvr", {"", "______________________________DNiw_2000", "2", "__________N1", "A"});
  const std::string pol = Plik("zly.pol", {"", "__________DefPol4", "K1", "2024-05-17 13:45:09", "x"});
  // the model's route with its vertices taken out, their count 0
  std::vector<std::string> bezZalomow = w.Linie();
  ASSERT_EQ(bezZalomow[2], "3");
  bezZalomow[2] = "0";
  bezZalomow.erase(bezZalomow.begin() + 3, bezZalomow.begin() + 3 + 9 * 3);
  const std::string zero = Plik("zero.tvr", bezZalomow);
  const std::string bezWierzcholkow = ", linia 3: brak wierzchołków trasy, plik nie jest plikiem trasy Tarvo.";

  const struct {
    const char* slowo;  // else a button: the route form's "Wczytaj trasę z pliku Tarvo", the half-section
                        // editor's "Otwórz"
    QPushButton* przycisk;
    std::string plik;
    std::string komunikat;  // in the message pane or a message box
  } przypadki[] = {
      {"LOADTRASA", nullptr, trasaTvr, "Plik " + trasaTvr + linia},
      {nullptr, trasa->Button1, trasaTvr, "Plik " + trasaTvr + linia},
      {"LOADTRASA", nullptr, zero, "Plik " + zero + bezWierzcholkow},
      {nullptr, trasa->Button1, zero, "Plik " + zero + bezWierzcholkow},
      {"LTRASA", nullptr, trasaNiw, "Plik " + trasaNiw + ", linia 4:"},
      {"LTRASA", nullptr, (folder_ / "trasa.txt").string(), "Plik " + (folder_ / "trasa.txt").string() + ": "},
      {"LNIW", nullptr, gniw, "Plik " + gniw + ", linia 8:"},
      {"LNXYRO", nullptr, nniw, "Plik " + nniw + ", linia 3:"},
      {"LNXY", nullptr, dniw, "Plik " + dniw + ", linia 3:"},
      {nullptr, Przekrojowe().fPol2->B_Otworz, pol, "Plik " + pol + ", linia 5:"},
  };
  std::ofstream(folder_ / "trasa.txt") << "x\n";
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.slowo ? p.slowo : p.przycisk->text().toStdString()) + " " + p.plik);
    form1_->RE_Polecenia->clear();
    port_.AnswerFile(p.plik);
    if (p.slowo)
      Wpisz(p.slowo);
    else
      p.przycisk->click();
    const std::string okienko = Okienko();
    EXPECT_EQ(Ile(okienko, p.komunikat), 1) << okienko;
    EXPECT_EQ(okienko.find("Wczytano"), std::string::npos) << okienko;
    EXPECT_EQ(TekstModelu(), zapis);
    EXPECT_FALSE(model::Zmieniony());
    EXPECT_EQ(form1_->windowTitle(), tytul);
    EXPECT_EQ(Tabela(*trasa), tabela);
  }

  // a sound file replaces the route (its own, read back) and the model is changed
  port_.AnswerFile(dobry);
  EXPECT_EQ(Wpisz("LOADTRASA"), "Wczytano dane trasy z pliku : " + dobry);
  EXPECT_EQ(ZalomyDane.size(), 3u);
  EXPECT_TRUE(Polowki.Pusta());
  EXPECT_TRUE(model::Zmieniony());
}

// A file that holds nothing of the kind an import reads (binary, empty, UTF-16, a text of another
// kind), picked for the half-section editor's "Otwórz", the route form's "Wczytaj dane z DXF
// r14/r2000" and "Wczytaj trasę z pliku Tarvo", and LOADTRASA: refused with the file and the
// reason, the editor's list and caption and the route table as they were, the model's saved text
// the same.
TEST_F(ImportOdrzucony, AFileOfNothingOfItsKindIsRefused) {
  Uruchom();
  port_.AnswerFile(model_.string());
  Wpisz("load");
  TfTrasa* trasa = OknoTrasy();
  ASSERT_NE(trasa, nullptr);
  trasa->WypelnijTabele();
  TfPol2* pol = Przekrojowe().fPol2;
  pol->show();
  QApplication::processEvents();
  const std::string polowkaPlik = (folder_ / "polowki.pol").string();
  port_.AnswerFile(polowkaPlik);
  ASSERT_FALSE(Polowki.Pusta());
  pol->B_ZapiszJAKO->click();  // the editor's caption: a file of its own
  ASSERT_EQ(pol->windowTitle().toStdString(), polowkaPlik);
  ASSERT_GT(pol->L_Polowki->count(), 0);
  const int polowki = pol->L_Polowki->count();
  const std::vector<std::string> tabela = Tabela(*trasa);
  const std::string zapis = TekstModelu();
  const bool zmieniony = model::Zmieniony();

  const std::vector<::testy::PlikObcy> obce = ::testy::PlikiObce();
  const struct {
    const char* slowo;
    QPushButton* przycisk;
    ::testy::PlikObcy plik;
    const char* rozszerzenie;
    std::string powod;
  } przypadki[] = {
      {nullptr, pol->B_Otworz, obce[1], ".pol", "plik binarny, a nie plik połówek."},
      {nullptr, trasa->OtworzDxf, obce[0], ".dxf", "plik jest pusty."},
      {"LOADTRASA", nullptr, obce[2], ".tvr", "plik zapisany w UTF-16, a nie jako plik trasy Tarvo."},
      {nullptr, trasa->Button1, obce[4], ".tvr", "brak danych trasy, plik nie jest plikiem trasy Tarvo."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.plik.nazwa) + p.rozszerzenie);
    const std::string plik = ::testy::ZapiszPlikObcy(folder_, p.plik, p.rozszerzenie);
    form1_->RE_Polecenia->clear();
    port_.AnswerFile(plik);
    if (p.slowo)
      Wpisz(p.slowo);
    else
      p.przycisk->click();
    EXPECT_EQ(Ile(Okienko(), "Plik " + plik + ", linia 1: " + p.powod), 1) << Okienko();
    EXPECT_EQ(Okienko().find("Wczytano"), std::string::npos) << Okienko();
    EXPECT_EQ(pol->windowTitle().toStdString(), polowkaPlik);
    EXPECT_EQ(pol->L_Polowki->count(), polowki);
    EXPECT_EQ(Tabela(*trasa), tabela);
    EXPECT_EQ(TekstModelu(), zapis);
    EXPECT_EQ(model::Zmieniony(), zmieniony);
  }
  EXPECT_EQ(port_.Unanswered(), 0);
}

}  // namespace
}  // namespace pelago::app
