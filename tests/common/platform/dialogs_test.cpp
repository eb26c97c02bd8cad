/*
 * Checks how code asks the user through the current question port, reached by Questions(). Tests
 * queue answers in a scripted port, install it with a guard, ask, and then inspect what was asked.
 * A guard puts the previous port back when its scope ends, so it has to be declared after the port
 * it installs.
 */
#include "common/platform/dialogs.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(Dialogs, ModalResultsAndYes) {
  EXPECT_EQ(mrOk, 1);
  EXPECT_EQ(mrCancel, 2);
  EXPECT_EQ(mrYes, 6);
  EXPECT_EQ(mrNo, 7);
  EXPECT_TRUE(IsYes(mrOk));
  EXPECT_TRUE(IsYes(mrYes));
  EXPECT_FALSE(IsYes(mrNo));
  EXPECT_FALSE(IsYes(mrCancel));
}

// Without a port the answers are the ones that change nothing: No, Cancel, or false with the
// output left as it was.
TEST(Dialogs, SilentPortWhenNoneInstalled) {
  EXPECT_EQ(Questions().AskYesNo("Usunąć?", ""), mrNo);
  EXPECT_EQ(Questions().AskYesNoCancel("Zapisać?", ""), mrCancel);
  std::string p;
  EXPECT_FALSE(Questions().AskOpenFile({}, p));
  TColor c = clRed;
  EXPECT_FALSE(Questions().AskColor(c));
  EXPECT_EQ(c, clRed);
}

TEST(Dialogs, ScriptedPortAnswersInOrderAndRecords) {
  ScriptedQuestionPort port;
  QuestionPortGuard guard(port);
  port.AnswerYes();
  port.AnswerFile("/tmp/a.tvr");
  port.AnswerCancel();
  port.AnswerModal(mrNo);
  port.AnswerColor(clTeal);
  port.AnswerFolder("/tmp");

  EXPECT_EQ(Questions().AskYesNo("Plik istnieje. Zamienić?", "Tarvo. Pytanie?"), mrYes);
  std::string path;
  FileRequest req;
  req.title = "Otwórz";
  req.filter = "Projekt (*.tvr)|*.tvr";
  EXPECT_TRUE(Questions().AskSaveFile(req, path));
  EXPECT_EQ(path, "/tmp/a.tvr");
  // A preset text shows that a cancelled file question leaves the caller's path alone.
  std::string none = "keep";
  EXPECT_FALSE(Questions().AskOpenFile(req, none));  // cancelled
  EXPECT_EQ(none, "keep");
  EXPECT_EQ(Questions().AskYesNoCancel("Zapisać zmiany?", ""), mrNo);
  Questions().ShowMessage("Brak danych", MessageKind::Warning);
  TColor c = clBlack;
  EXPECT_TRUE(Questions().AskColor(c));
  EXPECT_EQ(c, clTeal);
  std::string folder;
  EXPECT_TRUE(Questions().AskFolder("Katalog", folder));
  EXPECT_EQ(folder, "/tmp");
  EXPECT_EQ(port.Pending(), 0u);
  EXPECT_EQ(port.Unanswered(), 0);

  // Six answers were queued but seven entries are recorded, because a message is logged and uses
  // up no answer.
  ASSERT_EQ(port.Asked().size(), 7u);
  EXPECT_EQ(port.Asked()[0].kind, ScriptedQuestionPort::Kind::YesNo);
  EXPECT_EQ(port.Asked()[0].text, "Plik istnieje. Zamienić?");
  EXPECT_EQ(port.Asked()[0].caption, "Tarvo. Pytanie?");
  EXPECT_EQ(port.Asked()[1].request.filter, "Projekt (*.tvr)|*.tvr");
  EXPECT_EQ(port.Messages(), std::vector<std::string>{"Brak danych"});
  EXPECT_EQ(port.Asked()[4].messageKind, MessageKind::Warning);
}

TEST(Dialogs, ScriptedPortCountsQuestionsWithoutAnswer) {
  ScriptedQuestionPort port;
  QuestionPortGuard guard(port);
  port.AnswerFile("x");
  // A question that finds an answer of another kind gets the refusing reply, counts as unanswered
  // and leaves the queue as it was.
  EXPECT_EQ(Questions().AskYesNo("?", ""), mrNo);  // the queued path does not answer a question
  EXPECT_EQ(port.Unanswered(), 1);
  EXPECT_EQ(port.Pending(), 1u);
}

TEST(Dialogs, GuardRestoresPreviousPort) {
  ScriptedQuestionPort outer;
  QuestionPortGuard g1(outer);
  {
    ScriptedQuestionPort inner;
    // Destroyed before inner, so the current port goes back to outer while inner still exists.
    QuestionPortGuard g2(inner);
    EXPECT_EQ(&Questions(), &inner);
  }
  EXPECT_EQ(&Questions(), &outer);
}

}  // namespace
}  // namespace plat
