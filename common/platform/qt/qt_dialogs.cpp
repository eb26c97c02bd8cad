/*
 * Puts the program's questions, messages and file, folder and colour choices on screen as modal Qt
 * dialogs, and serves the clipboard, help documents and printer sizes. The port's methods are
 * thin: they fetch a parent window and pass the work to shared helpers, one for questions and one
 * for file dialogs. File filters arrive in the "description|masks" form and go through a single
 * converter, so the list shown and the entry preselected have the same text. Printer sizes fall
 * back to fixed metrics whenever no usable printer is found.
 */
#include "common/platform/qt/qt_dialogs.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include "common/platform/qt/qt_canvas.h"

namespace plat {
namespace {

// The length comes from the view, so the text need not end in a zero byte.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString CaptionOr(std::string_view caption) {
  if (!caption.empty()) return Q(caption);
  return QGuiApplication::applicationDisplayName();
}

// Pairs the parts between bars: "Desc|*.a;*.b|All|*.*" splits into four, and i = 0 and 2 give two
// entries. A last part without a partner is dropped, so an empty filter gives an empty list.
QStringList FilterEntries(std::string_view vclFilter) {
  QStringList parts = Q(vclFilter).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (auto& m : masks) m = m.trimmed();
    // The two-argument arg() replaces both marks in one pass, so a "%2" inside a description stays
    // as it is.
    entries << QStringLiteral("%1 (%2)").arg(desc, masks.join(' '));
  }
  return entries;
}

// Writes path only when a file was accepted; after a cancel the caller's value is unchanged.
bool RunFileDialog(QWidget* parent, const FileRequest& r, bool save, std::string& path) {
  QString dir = Q(r.initialDir);
  QFileDialog dlg(parent, Q(r.title), dir, QtFileFilter(r.filter));
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The program asks its own question before it overwrites a file.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!r.defaultExt.empty()) dlg.setDefaultSuffix(Q(r.defaultExt));
  // An index outside the filter gives an empty entry, and the dialog keeps its own initial choice.
  QString entry = QtFileFilterEntry(r.filter, r.filterIndex);
  if (!entry.isEmpty()) dlg.selectNameFilter(entry);
  if (!r.fileName.empty()) dlg.selectFile(Q(r.fileName));
  if (dlg.exec() != QDialog::Accepted) return false;
  const QStringList files = dlg.selectedFiles();
  if (files.isEmpty()) return false;
  path = files.first().toStdString();
  return true;
}

// Maps the clicked button to an mr code by comparing pointers, as the buttons carry custom
// captions. With no cancel button, Qt takes the only NoRole button for Escape, so closing the box
// answers No.
int Ask(QWidget* parent, std::string_view question, std::string_view caption, bool withCancel,
        bool defaultNo = false) {
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(CaptionOr(caption));
  box.setText(Q(question));
  QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
  QPushButton* cancel = withCancel ? box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole) : nullptr;
  box.setDefaultButton(defaultNo ? no : yes);
  if (cancel != nullptr) box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == yes) return mrYes;
  if (box.clickedButton() == no) return mrNo;
  return mrCancel;
}

}  // namespace

// The active window is looked up at each call, so a port without a fixed parent follows the user
// from window to window.
QWidget* QtQuestionPort::Parent() const {
  return parent_ != nullptr ? parent_ : QApplication::activeWindow();
}

int QtQuestionPort::AskYesNo(std::string_view question, std::string_view caption) {
  return Ask(Parent(), question, caption, false);
}

int QtQuestionPort::AskYesNoDefaultNo(std::string_view question, std::string_view caption) {
  return Ask(Parent(), question, caption, false, true);
}

int QtQuestionPort::AskYesNoCancel(std::string_view question, std::string_view caption) {
  return Ask(Parent(), question, caption, true);
}

void QtQuestionPort::ShowMessage(std::string_view text, MessageKind kind, std::string_view caption) {
  QMessageBox box(Parent());
  box.setIcon(kind == MessageKind::Error     ? QMessageBox::Critical
              : kind == MessageKind::Warning ? QMessageBox::Warning
                                             : QMessageBox::Information);
  box.setWindowTitle(CaptionOr(caption));
  box.setText(Q(text));
  box.addButton(QMessageBox::Ok);
  box.exec();
}

bool QtQuestionPort::AskOpenFile(const FileRequest& request, std::string& path) {
  return RunFileDialog(Parent(), request, false, path);
}

bool QtQuestionPort::AskSaveFile(const FileRequest& request, std::string& path) {
  return RunFileDialog(Parent(), request, true, path);
}

// folder is both the starting directory and the result; a cancel leaves it alone.
bool QtQuestionPort::AskFolder(std::string_view caption, std::string& folder) {
  QString chosen = QFileDialog::getExistingDirectory(Parent(), Q(caption), Q(folder));
  if (chosen.isEmpty()) return false;
  folder = chosen.toStdString();
  return true;
}

bool QtQuestionPort::AskColor(TColor& color) {
  QColor c = QColorDialog::getColor(ToQColor(color), Parent());
  if (!c.isValid()) return false;
  color = FromQColor(c);
  return true;
}

// The port is static because its address is handed over and must stay valid after this returns.
void InstallQtQuestionPort() {
  static QtQuestionPort port;
  SetQuestionPort(&port);
}

QString QtFileFilter(std::string_view vclFilter) { return FilterEntries(vclFilter).join(QStringLiteral(";;")); }

QString QtFileFilterEntry(std::string_view vclFilter, int32_t index1) {
  QStringList entries = FilterEntries(vclFilter);
  // With two entries, 1 and 2 are accepted and 0 or 3 gives an empty string.
  if (index1 < 1 || index1 > entries.size()) return {};
  return entries[index1 - 1];
}

std::string ClipboardText() {
  QClipboard* cb = QGuiApplication::clipboard();
  return cb != nullptr ? cb->text().toStdString() : std::string();
}

void SetClipboardText(std::string_view text) {
  QClipboard* cb = QGuiApplication::clipboard();
  if (cb != nullptr) cb->setText(Q(text));
}

bool OpenDocument(const std::string& path) {
  QFileInfo info(QString::fromStdString(path));
  if (path.empty() || !info.exists()) return false;
  // The path is made absolute first, since a file URL does not depend on the working directory.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void OtworzDokumentPomocy(const std::string& path,
                          const std::function<bool(const std::string&)>& otworz) {
  std::error_code ec;
  // The error_code overload does not throw on a file system error; such a path is reported as
  // missing, like a directory.
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec)) {
    Questions().ShowMessage("Brak pliku " + path);
    return;
  }
  // An empty function is tested first, because calling it would throw.
  if (!otworz || !otworz(path)) Questions().ShowMessage(kBrakPrzegladarki + path);
}

PrinterMetrics PrinterMetricsOf(const QPrinter& printer) {
  PrinterMetrics m;
  const int dpi = printer.resolution();
  if (dpi <= 0) return FallbackPrinterMetrics();
  m.dpiX = dpi;
  m.dpiY = dpi;
  m.pdf = printer.outputFormat() == QPrinter::PdfFormat;
  // from millimetres: a paper of whole millimetres (A4) keeps them, not the whole points of a PDF
  const QPageLayout uklad = printer.pageLayout();
  // A4 as PDF at 300 dpi: 210 / 25.4 * 300 rounds to 2480 and 297 mm to 3508, while a width of 595
  // whole points would give 2479.
  const QRectF area = m.pdf ? uklad.fullRect(QPageLayout::Millimeter) : uklad.paintRect(QPageLayout::Millimeter);
  m.pageWidth = static_cast<int32_t>(std::lround(area.width() / 25.4 * dpi));
  m.pageHeight = static_cast<int32_t>(std::lround(area.height() / 25.4 * dpi));
  m.fromPrinter = true;
  if (m.pageWidth <= 0 || m.pageHeight <= 0) return FallbackPrinterMetrics();
  return m;
}

PrinterMetrics CurrentPrinterMetrics() {
  if (QPrinterInfo::availablePrinters().isEmpty()) return FallbackPrinterMetrics();
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // The list was found non-empty above, so first() is valid when no default printer is set.
  if (info.isNull()) info = QPrinterInfo::availablePrinters().first();
  QPrinter printer(info, QPrinter::HighResolution);
  return PrinterMetricsOf(printer);
}

}  // namespace plat
