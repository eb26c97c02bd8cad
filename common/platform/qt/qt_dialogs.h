// Questions, file, folder and colour dialogs as Qt windows; clipboard; opening documents with
// their default application; printer metrics.
#pragma once

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "common/platform/dialogs.h"
#include "common/platform/printer.h"

namespace plat {

class QtQuestionPort : public QuestionPort {
 public:
  // parent: the window the dialogs belong to; nullptr = the active window.
  explicit QtQuestionPort(QWidget* parent = nullptr) : parent_(parent) {}

  int AskYesNo(std::string_view question, std::string_view caption) override;
  int AskYesNoDefaultNo(std::string_view question, std::string_view caption) override;
  int AskYesNoCancel(std::string_view question, std::string_view caption) override;
  void ShowMessage(std::string_view text, MessageKind kind, std::string_view caption) override;
  bool AskOpenFile(const FileRequest& request, std::string& path) override;
  bool AskSaveFile(const FileRequest& request, std::string& path) override;
  bool AskFolder(std::string_view caption, std::string& folder) override;
  bool AskColor(TColor& color) override;

 private:
  QWidget* Parent() const;
  QWidget* parent_;
};

// Installs a process-wide QtQuestionPort as the current port (programs call it at start).
void InstallQtQuestionPort();

// "Desc|*.a;*.b|All|*.*" -> "Desc (*.a *.b);;All (*.*)".
QString QtFileFilter(std::string_view vclFilter);
// The n-th (1-based) entry of a converted filter ("" when there is none).
QString QtFileFilterEntry(std::string_view vclFilter, int32_t index1);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

// Opens an existing local file with the desktop's default application (never a command line).
// false when the file does not exist or no application took it.
bool OpenDocument(const std::string& path);

// A help document of the "Pomoc" menu, opened by `otworz` (OpenDocument in the programs). A file
// that is not there gives the message "Brak pliku " + path; a file the desktop opened with
// nothing (no program for PDF files) gives kBrakPrzegladarki + path. Both go to the question
// port's message box.
inline constexpr const char* kBrakPrzegladarki =
    "Nie udało się otworzyć pliku pomocy (brak programu do przeglądania plików PDF?): ";
void OtworzDokumentPomocy(const std::string& path,
                          const std::function<bool(const std::string&)>& otworz);

// Resolution and printable area of the default printer, or FallbackPrinterMetrics() when no
// printer is installed.
PrinterMetrics CurrentPrinterMetrics();
// The same for a configured printer: its printable area, or for a PDF file its whole page (a
// PDF page has no margins the program cannot draw on; the print sets them to nothing).
PrinterMetrics PrinterMetricsOf(const QPrinter& printer);

}  // namespace plat
