// The forms' copies of the document: the questions before a replacement stop at the first that
// says so, the refill after it reaches every form and remembers the document, and the question
// about an edit answers as both programs' editors need it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/kopie_danych.h"

namespace plat {
namespace {

TEST(KopieDanych, QuestionsStopAtTheFirstNoAndTheRefillReachesEveryForm) {
  std::vector<std::string> slad;
  KopieDanych k;
  auto forma = [&](const std::string& n, bool zgoda) {
    return KopiaDanych{nullptr, [&slad, n] { slad.push_back("odswiez " + n); },
                       [&slad, n] { slad.push_back("po " + n); },
                       [&slad, n, zgoda] {
                         slad.push_back("pytaj " + n);
                         return zgoda;
                       }};
  };
  k.push_back(forma("a", true));
  k.push_back({});  // a form with no hooks
  k.push_back(forma("b", false));
  k.push_back(forma("c", true));
  EXPECT_FALSE(k.Zapytaj());
  EXPECT_EQ(slad, (std::vector<std::string>{"pytaj a", "pytaj b"}));
  slad.clear();
  EXPECT_TRUE(k.Zastapiony(7));
  k.Zastapiono(7);
  EXPECT_FALSE(k.Zastapiony(7));
  EXPECT_TRUE(k.Zastapiony(8));
  k.PoPoleceniu();
  EXPECT_EQ(slad, (std::vector<std::string>{"odswiez a", "odswiez b", "odswiez c", "po a", "po b", "po c"}));
}

TEST(KopieDanych, TheEditQuestionKeepsDropsOrStops) {
  ScriptedQuestionPort port;
  QuestionPortGuard guard(port);
  struct P {
    int odpowiedz;
    bool zachowana;  // what keeping the edit gives
    bool dalej;      // the command goes on
    int zachowan;    // times the edit was kept
  };
  for (const P& p : {P{mrYes, true, true, 1}, P{mrYes, false, false, 1}, P{mrNo, true, true, 0},
                     P{mrCancel, true, false, 0}}) {
    int zachowan = 0;
    port.AnswerModal(p.odpowiedz);
    EXPECT_EQ(ZapytajOEdycji("Pytanie o edycję", "Tytuł",
                             [&] {
                               ++zachowan;
                               return p.zachowana;
                             }),
              p.dalej)
        << p.odpowiedz;
    EXPECT_EQ(zachowan, p.zachowan) << p.odpowiedz;
    EXPECT_EQ(port.Asked().back().kind, ScriptedQuestionPort::Kind::YesNoCancel);
    EXPECT_EQ(port.Asked().back().text, "Pytanie o edycję");
    EXPECT_EQ(port.Asked().back().caption, "Tytuł");
  }
}

}  // namespace
}  // namespace plat
