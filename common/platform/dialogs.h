// Questions to the user. Code asks through the current QuestionPort; the Qt library installs
// one that shows dialogs, tests install a ScriptedQuestionPort that answers from a queue.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/color.h"

namespace plat {

// VCL modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The program's own question forms close "Tak" with 1, message boxes with 6: both mean yes.
constexpr bool IsYes(int modalResult) { return modalResult == mrOk || modalResult == mrYes; }

enum class MessageKind { Information, Warning, Error };

// A file dialog request. filter uses the VCL form "Description|*.ext;*.ex2|All|*.*";
// filterIndex is 1-based as in VCL.
struct FileRequest {
  std::string title;
  std::string filter;
  int32_t filterIndex = 1;
  std::string initialDir;
  std::string fileName;    // proposed name (save) or preselected file (open)
  std::string defaultExt;  // without the dot; added when the user types a name without one
};

class QuestionPort {
 public:
  virtual ~QuestionPort() = default;
  // Yes/No question: mrYes or mrNo (mrCancel when the window is closed with Esc). Enter answers
  // "Tak".
  virtual int AskYesNo(std::string_view question, std::string_view caption) = 0;
  // The same question with "Nie" as the answer Enter gives (and the button the window opens on):
  // for a "Tak" that discards or rounds what the user typed.
  virtual int AskYesNoDefaultNo(std::string_view question, std::string_view caption) = 0;
  // Yes/No/Cancel question: mrYes, mrNo or mrCancel.
  virtual int AskYesNoCancel(std::string_view question, std::string_view caption) = 0;
  // A message with an OK button (VCL ShowMessage / MessageDlg with mbOK).
  virtual void ShowMessage(std::string_view text, MessageKind kind = MessageKind::Information,
                           std::string_view caption = {}) = 0;
  // File dialogs: true and the chosen path, or false when cancelled. The save dialog does not
  // ask about overwriting; callers ask their own question.
  virtual bool AskOpenFile(const FileRequest& request, std::string& path) = 0;
  virtual bool AskSaveFile(const FileRequest& request, std::string& path) = 0;
  // Folder choice; folder holds the starting folder and receives the choice.
  virtual bool AskFolder(std::string_view caption, std::string& folder) = 0;
  // Colour choice; color holds the starting colour and receives the choice.
  virtual bool AskColor(TColor& color) = 0;
};

// The port in use. Without an installed port a silent one answers: No to questions, Cancel to
// three-way questions, false to every dialog; messages are written to standard error.
QuestionPort& Questions();
// Installs a port (not owned); nullptr returns to the silent one. Returns the previous port.
QuestionPort* SetQuestionPort(QuestionPort* port);

class QuestionPortGuard {
 public:
  explicit QuestionPortGuard(QuestionPort& port) : previous_(SetQuestionPort(&port)) {}
  ~QuestionPortGuard() { SetQuestionPort(previous_); }
  QuestionPortGuard(const QuestionPortGuard&) = delete;
  QuestionPortGuard& operator=(const QuestionPortGuard&) = delete;

 private:
  QuestionPort* previous_;
};

// Answers from a queue, in order, and records every question.
class ScriptedQuestionPort : public QuestionPort {
 public:
  enum class Kind { YesNo, YesNoCancel, Message, OpenFile, SaveFile, Folder, Color };

  struct Question {
    Kind kind;
    std::string text;     // question, message, dialog title or folder caption
    std::string caption;  // caption of questions and messages
    MessageKind messageKind = MessageKind::Information;
    FileRequest request;     // file dialogs
    bool defaultNo = false;  // a yes/no question whose Enter answers "Nie"
  };

  // Queue answers. A modal result answers the next yes/no or yes/no/cancel question;
  // a path answers the next open or save dialog, AnswerFolder the next folder dialog,
  // AnswerColor the next colour dialog; Cancel cancels the next dialog of any kind.
  void AnswerModal(int modalResult);
  void AnswerYes() { AnswerModal(mrYes); }
  void AnswerNo() { AnswerModal(mrNo); }
  void AnswerCancel() { AnswerModal(mrCancel); }
  void AnswerFile(std::string path);
  void AnswerFolder(std::string folder);
  void AnswerColor(TColor color);

  const std::vector<Question>& Asked() const { return asked_; }
  std::vector<std::string> Messages() const;  // texts of ShowMessage calls
  size_t Pending() const { return answers_.size(); }
  // Questions that found no answer queued (or one of the wrong kind); they got the
  // silent answer (No, Cancel, false).
  int32_t Unanswered() const { return unanswered_; }

  int AskYesNo(std::string_view question, std::string_view caption) override;
  int AskYesNoDefaultNo(std::string_view question, std::string_view caption) override;
  int AskYesNoCancel(std::string_view question, std::string_view caption) override;
  void ShowMessage(std::string_view text, MessageKind kind, std::string_view caption) override;
  bool AskOpenFile(const FileRequest& request, std::string& path) override;
  bool AskSaveFile(const FileRequest& request, std::string& path) override;
  bool AskFolder(std::string_view caption, std::string& folder) override;
  bool AskColor(TColor& color) override;

 private:
  enum class AnswerKind { Modal, Text, Folder, Color };
  struct Answer {
    AnswerKind kind;
    int modal = mrNone;
    std::string text;
    TColor color = clNone;
  };
  bool TakeText(AnswerKind kind, std::string& out);

  std::deque<Answer> answers_;
  std::vector<Question> asked_;
  int32_t unanswered_ = 0;
};

}  // namespace plat
