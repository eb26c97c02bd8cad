/*
 * Sends questions to one process-wide port: the installed one, or a fallback that refuses without
 * asking anybody. The scripted port keeps a queue of prepared answers and a log of what was asked.
 * Each question is logged first and then matched against the front answer alone: a fitting answer
 * is consumed, an unfitting one stays and the refusing default is returned. Answers must therefore
 * be queued in the order in which the questions come.
 */
#include "common/platform/dialogs.h"

#include <cstdio>

namespace plat {
namespace {

class SilentPort : public QuestionPort {
 public:
  int AskYesNo(std::string_view, std::string_view) override { return mrNo; }
  int AskYesNoDefaultNo(std::string_view, std::string_view) override { return mrNo; }
  int AskYesNoCancel(std::string_view, std::string_view) override { return mrCancel; }
  void ShowMessage(std::string_view text, MessageKind, std::string_view) override {
    // The view need not end in a zero byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  bool AskOpenFile(const FileRequest&, std::string&) override { return false; }
  bool AskSaveFile(const FileRequest&, std::string&) override { return false; }
  bool AskFolder(std::string_view, std::string&) override { return false; }
  bool AskColor(TColor&) override { return false; }
};

// Built on the first call, so a question asked during static initialisation finds it ready.
SilentPort& Silent() {
  static SilentPort port;
  return port;
}

// Questions() dereferences this pointer whenever it is set, so a port must stay alive until
// another one or nullptr takes its place.
QuestionPort* g_port = nullptr;

}  // namespace

QuestionPort& Questions() { return g_port != nullptr ? *g_port : Silent(); }

// QuestionPortGuard restores the returned port in its destructor, so nested guards must end in
// reverse order.
QuestionPort* SetQuestionPort(QuestionPort* port) {
  QuestionPort* previous = g_port;
  g_port = port;
  return previous;
}

void ScriptedQuestionPort::AnswerModal(int modalResult) {
  answers_.push_back({AnswerKind::Modal, modalResult, {}, clNone});
}

void ScriptedQuestionPort::AnswerFile(std::string path) {
  answers_.push_back({AnswerKind::Text, mrNone, std::move(path), clNone});
}

void ScriptedQuestionPort::AnswerFolder(std::string folder) {
  answers_.push_back({AnswerKind::Folder, mrNone, std::move(folder), clNone});
}

void ScriptedQuestionPort::AnswerColor(TColor color) {
  answers_.push_back({AnswerKind::Color, mrNone, {}, color});
}

std::vector<std::string> ScriptedQuestionPort::Messages() const {
  std::vector<std::string> out;
  for (const auto& q : asked_) {
    if (q.kind == Kind::Message) out.push_back(q.text);
  }
  return out;
}

int ScriptedQuestionPort::AskYesNo(std::string_view question, std::string_view caption) {
  asked_.push_back({Kind::YesNo, std::string(question), std::string(caption), {}, {}});
  // With a path queued before a Yes, this question gets mrNo, the path stays in front and
  // unanswered_ grows by one.
  if (!answers_.empty() && answers_.front().kind == AnswerKind::Modal) {
    int r = answers_.front().modal;
    answers_.pop_front();
    return r;
  }
  ++unanswered_;
  return mrNo;
}

int ScriptedQuestionPort::AskYesNoDefaultNo(std::string_view question, std::string_view caption) {
  const int r = AskYesNo(question, caption);
  // AskYesNo has just appended this question, answered or not, so back() is its entry.
  asked_.back().defaultNo = true;
  return r;
}

int ScriptedQuestionPort::AskYesNoCancel(std::string_view question, std::string_view caption) {
  asked_.push_back({Kind::YesNoCancel, std::string(question), std::string(caption), {}, {}});
  if (!answers_.empty() && answers_.front().kind == AnswerKind::Modal) {
    int r = answers_.front().modal;
    answers_.pop_front();
    return r;
  }
  ++unanswered_;
  return mrCancel;
}

void ScriptedQuestionPort::ShowMessage(std::string_view text, MessageKind kind, std::string_view caption) {
  asked_.push_back({Kind::Message, std::string(text), std::string(caption), kind, {}});
}

// A queued modal result of mrCancel cancels a dialog too.
bool ScriptedQuestionPort::TakeText(AnswerKind kind, std::string& out) {
  if (!answers_.empty()) {
    const Answer& a = answers_.front();
    if (a.kind == AnswerKind::Modal && a.modal == mrCancel) {
      answers_.pop_front();
      return false;
    }
    // An answer of another kind is left for a later dialog: a folder question with a file path in
    // front returns false and leaves out untouched.
    if (a.kind == kind) {
      // a refers into the queue, so the text must be copied before pop_front destroys it.
      out = a.text;
      answers_.pop_front();
      return true;
    }
  }
  ++unanswered_;
  return false;
}

bool ScriptedQuestionPort::AskOpenFile(const FileRequest& request, std::string& path) {
  asked_.push_back({Kind::OpenFile, request.title, {}, MessageKind::Information, request});
  return TakeText(AnswerKind::Text, path);
}

bool ScriptedQuestionPort::AskSaveFile(const FileRequest& request, std::string& path) {
  asked_.push_back({Kind::SaveFile, request.title, {}, MessageKind::Information, request});
  return TakeText(AnswerKind::Text, path);
}

bool ScriptedQuestionPort::AskFolder(std::string_view caption, std::string& folder) {
  asked_.push_back({Kind::Folder, std::string(caption), {}, MessageKind::Information, {}});
  return TakeText(AnswerKind::Folder, folder);
}

bool ScriptedQuestionPort::AskColor(TColor& color) {
  asked_.push_back({Kind::Color, {}, {}, MessageKind::Information, {}});
  if (!answers_.empty()) {
    // The same matching as in TakeText; color keeps the caller's starting value unless a Color
    // answer is taken.
    const Answer& a = answers_.front();
    if (a.kind == AnswerKind::Modal && a.modal == mrCancel) {
      answers_.pop_front();
      return false;
    }
    if (a.kind == AnswerKind::Color) {
      color = a.color;
      answers_.pop_front();
      return true;
    }
  }
  ++unanswered_;
  return false;
}

}  // namespace plat
