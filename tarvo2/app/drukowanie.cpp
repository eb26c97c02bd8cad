// The printer of the program: the one chosen in "Ustawienia drukarki" of the sheet dialogs, or
// the default printer; without one (or when it cannot start) the user is told so and offered the
// print dialog, whose output to a PDF file works as well as a printer.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <string_view>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_canvas.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

// Whether the printer has somewhere to print: a PDF file, or an installed printer.
bool MaCel(const QPrinter& p)
{
    if (p.outputFormat() == QPrinter::PdfFormat)
        return !p.outputFileName().isEmpty();
    return !p.printerName().isEmpty() && !QPrinterInfo::printerInfo(p.printerName()).isNull();
}

void Kopiuj(const QPrinter& z, QPrinter& na)
{
    na.setOutputFormat(z.outputFormat());
    if (z.outputFormat() == QPrinter::PdfFormat)
        na.setOutputFileName(z.outputFileName());
    else
        na.setPrinterName(z.printerName());
    na.setPageLayout(z.pageLayout());
    na.setCopyCount(z.copyCount());
}

bool DoPliku(const QPrinter& p) { return p.outputFormat() == QPrinter::PdfFormat; }

// The file name proposed for a print named `tytul` (the job's document name: the project and
// the print): the title without the characters a file name cannot hold, and ".pdf".
std::string NazwaPlikuWydruku(const std::string& tytul)
{
    std::string n;
    for (char c : tytul)
        n += std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos ? c : '_';
    while (!n.empty() && (n.back() == ' ' || n.back() == '.'))
        n.pop_back();
    while (!n.empty() && n.front() == ' ')
        n.erase(n.begin());
    return n.empty() ? std::string() : n + ".pdf";
}

// Every print to a file names its file: the save dialog proposes the name of this print (from
// its document name) or, for a print without one, the name of the last file, in the folder
// `folder` (the project's); an existing file is overwritten only when the user says so, once.
bool NazwijPlik(QPrinter& w, bool nazwany, const std::string& tytul, const std::string& folder)
{
    std::string plik = w.outputFileName().toStdString();
    if (!nazwany) {
        plat::FileRequest r;
        r.title = "Zapis wydruku do pliku PDF";
        r.filter = "Pliki PDF|*.pdf";
        r.defaultExt = "pdf";
        const std::filesystem::path dotad(plik);
        r.initialDir = folder;
        const std::string proponowana = NazwaPlikuWydruku(tytul);
        r.fileName = proponowana.empty() ? dotad.filename().string() : proponowana;
        if (!plat::Questions().AskSaveFile(r, plik) || plik.empty())
            return false;
    }
    // a file chosen in the print dialog was confirmed there (the dialog asks before it
    // overwrites a file), so the question is not asked a second time
    std::error_code e;
    if (!nazwany && std::filesystem::exists(std::filesystem::path(plik), e) &&
        !plat::IsYes(plat::Questions().AskYesNo("Plik " + plik + " istnieje. Zamienić?", "")))
        return false;
    w.setOutputFileName(QString::fromStdString(plik));
    return true;
}

}  // namespace

QPrinter& TMaster::DrukarkaProgramu()
{
    if (!drukarka_)
        drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drukarka_;
}

void TMaster::UstawDrukowanie()
{
    DialogDrukowania = [this](QPrinter& p) {
        QPrintDialog d(&p, this);
        d.setWindowTitle(QStringLiteral("Drukowanie"));
        return d.exec() == QDialog::Accepted;
    };
    DialogUstawienDrukarki = [this](QPrinter& p) {
        QPageSetupDialog d(&p, this);
        return d.exec() == QDialog::Accepted;
    };
    UstawDrukarke = [this](QPrinter& p) { return WybierzDrukarke(p); };
}

bool TMaster::WybierzDrukarke(QPrinter& p)
{
    QPrinter& w = DrukarkaProgramu();
    if (!MaCel(w)) {
        const QPrinterInfo domyslna = QPrinterInfo::defaultPrinter();
        if (!domyslna.isNull()) {
            w.setOutputFormat(QPrinter::NativeFormat);
            w.setPrinterName(domyslna.printerName());
        }
    }
    // a print to a file is proposed beside the project, or in the working folder for a project
    // without a file (the window's caption names the project's file)
    const std::string folder = FolderDialogu(windowTitle().toStdString());
    bool zDialogu = false;
    if (!MaCel(w)) {
        plat::Questions().ShowMessage(kBrakDrukarki, plat::MessageKind::Warning);
        // the dialog's file: this print's name in that folder (the platform's dialog would
        // propose one in the home folder); a cancelled dialog leaves no file chosen
        const bool propozycja = w.outputFileName().isEmpty();
        if (propozycja) {
            const std::string nazwa = NazwaPlikuWydruku(p.docName().toStdString());
            w.setOutputFileName(
                QString::fromStdString(folder + (nazwa.empty() ? std::string("wydruk.pdf") : nazwa)));
        }
        if (!DialogDrukowania || !DialogDrukowania(w) || !MaCel(w)) {
            if (propozycja)
                w.setOutputFileName(QString());
            return false;
        }
        zDialogu = true;
    }
    if (DoPliku(w) && !NazwijPlik(w, zDialogu, p.docName().toStdString(), folder))
        return false;
    Kopiuj(w, p);
    return true;
}

void TMaster::ZglosWydruk(const QPrinter& p)
{
    if (!DoPliku(p))
        return;
    const std::string plik = p.outputFileName().toStdString();
    std::error_code e;
    if (std::filesystem::exists(std::filesystem::path(plik), e))
        plat::Questions().ShowMessage("Wydruk zapisano w pliku " + plik);
    else
        plat::Questions().ShowMessage("Nie zapisano wydruku w pliku " + plik, plat::MessageKind::Warning);
}

plat::PrinterMetrics TMaster::MetrykiDrukarki() { return plat::PrinterMetricsOf(DrukarkaProgramu()); }

std::string TMaster::KomunikatArkuszNaPapier(double w, double h, double pw, double ph)
{
    const auto cm = [](double a, double b) {
        return txt::FormatFloat("##0.0", a) + " x " + txt::FormatFloat("##0.0", b) + " cm";
    };
    return "Arkusz " + cm(w, h) + " nie mieści się na papierze drukarki " + cm(pw, ph) +
           ". Wybierz większy papier w \"Ustawienia drukarki\" albo wydruk do pliku PDF.";
}

bool TMaster::StronaNaArkusz(QPrinter& p, double w, double h)
{
    const plat::SheetOnPage s = plat::FitPageToSheet(p, w, h);
    if (!s.fits)
        plat::Questions().ShowMessage(KomunikatArkuszNaPapier(w, h, s.pageWidth, s.pageHeight),
                                      plat::MessageKind::Warning);
    return s.fits;
}

void TMaster::UstawieniaDrukarki()
{
    if (DialogUstawienDrukarki)
        DialogUstawienDrukarki(DrukarkaProgramu());
}

}  // namespace tarvo2::app
