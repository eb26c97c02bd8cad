// The project file commands of the main window: new, open, save, save as, import, save the
// design as existing terrain and the recent files.
#include <QAction>
#include <QPlainTextEdit>

#include <algorithm>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2::app {

namespace {

constexpr const char* kPytanie = "Tarvo. Pytanie?";

// Looks at the last three characters alone, in any letter case, so "droga.niw" and "DROGA.NIW"
// both match. The length test must come first: for a shorter name, size() - 3 would wrap round, as
// the size is unsigned.
bool KoncowkaNIW(const std::string& path)
{
    if (path.size() < 3)
        return false;
    std::string ext = path.substr(path.size() - 3);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::toupper);
    return ext == "NIW";
}

// The save dialog of project files opens in the open project's folder, a new project's in the
// working folder.
plat::FileRequest ZapisTvr(const std::string& tytul)
{
    plat::FileRequest r;
    r.filter = "Pliki TARVO2|*.tvr";
    r.defaultExt = "tvr";
    r.initialDir = FolderDialogu(tytul);
    return r;
}

// The save dialog and, for an existing file, the overwrite question; the path is empty when
// nothing was chosen. Returns the answer (yes for a new file).
int WybierzPlikZapisu(const std::string& tytul, std::string& path)
{
    // The path is emptied before the dialog and again when it is cancelled, so the callers'
    // path.empty() test does not depend on what they passed in.
    path.clear();
    if (!plat::Questions().AskSaveFile(ZapisTvr(tytul), path)) {
        path.clear();
        return mrNo;
    }
    // The path stays filled even when the user declines to overwrite, so a caller must test the
    // answer as well as the path.
    if (files::PlikIstnieje(path))
        return plat::Questions().AskYesNo("Plik " + path + " już istnieje nadpisać?", kPytanie);
    return mrYes;
}

}  // namespace

int TMaster::OstrzezenieNIW()
{
    // Without the notes form nobody can confirm, so the answer is no and TB_SaveClick saves
    // nothing.
    if (!fNotki)
        return mrNo;
    fNotki->UstawTekst({"Dane zostaną zapisane do formatu wersji 2.2.0.0",
                        "Ich odczytanie będzie możliwe tylko tej i kolejnych edycjach programu",
                        "", "", "Kontynuacja - potwiedzenie,  Zamknij - skasowanie polecenia."});
    // The form runs modally and its result is the answer, which the caller reads with plat::IsYes.
    return fNotki->exec();
}

void TMaster::TB_NowyClick()
{
    // A refusal ends the command before anything of the open project has changed.
    if (!ZapytajPrzedZastapieniem())
        return;
    rdzen::NowyProjekt();
    // before the page change below, which takes the data page's tables
    ProjektZastapiony();
    // The title doubles as the project's path. ".." marks a project without a file, and
    // TB_SaveClick compares with exactly this text to decide whether to ask for a name.
    setWindowTitle(QStringLiteral(".."));
    PC_Glowny->setCurrentIndex(kStronaNiweleta);
    UstawDostepnosc();
    for (QPlainTextEdit* pane : {RE_PoleceniaT, RE_Polecenia, RE_PoleceniaPP}) {
        pane->clear();
        pane->setProperty("maLinie", false);
    }
    // Reset after the page change, because PC_GlownyChange sets the flag when the data page is
    // left. Left set, it would make the next page change call WprowadzTabele for the new project.
    OpuszczonoDane = false;
    Przerysuj(kStronaNiweleta);
}

void TMaster::TB_OtworzClick()
{
    if (!ZapytajPrzedZastapieniem())
        return;
    plat::FileRequest r;
    r.filter = "Pliki TARVO|*.tvr|Pliki niwelety tarvo1|*.niw|Wszystkie Pliki|*.*";
    r.defaultExt = "tvr";
    // the folder the examples command pointed it at, at first the working folder
    r.initialDir = FolderDialogu(FolderOdczytu);
    std::string path;
    if (plat::Questions().AskOpenFile(r, path) && !path.empty() && OdczytajProjekt)
        OdczytajProjekt(path);
    // The redraw comes also after a cancelled dialog, unlike in M_OdczytTarvo1Click, where it
    // needs a chosen file.
    Przerysuj(kStronaNiweleta);
}

void TMaster::M_OdczytTarvo1Click()
{
    plat::FileRequest r;
    r.filter = "Pliki niwelety tarvo1|*.niw";
    r.defaultExt = "niw";
    r.initialDir = FolderDialogu();
    std::string path;
    if (plat::Questions().AskOpenFile(r, path) && !path.empty()) {
        // Goes through the same hook as the open command, so one reader gets both kinds of file.
        if (OdczytajProjekt)
            OdczytajProjekt(path);
        Przerysuj(kStronaNiweleta);
    }
}

// Saves under the path in the window title, without a question when that is not a NIW file. A NIW
// project is saved as .tvr beside the old file, and a project still titled ".." gets the save
// dialog.
void TMaster::TB_SaveClick()
{
    std::string path;
    int odp = mrYes;
    const std::string caption = windowTitle().toStdString();
    if (caption != "..") {
        path = caption;
        if (KoncowkaNIW(path)) {
            odp = OstrzezenieNIW();
            if (plat::IsYes(odp)) {
                // Swaps the last three characters: "droga.niw" has 9, the first 6 give "droga.",
                // and the result is "droga.tvr". That name was not chosen by the user, hence the
                // overwrite question when such a file exists.
                path = path.substr(0, path.size() - 3) + "tvr";
                if (files::PlikIstnieje(path))
                    odp = plat::Questions().AskYesNo("Plik " + path + " już istnieje nadpisać?",
                                                     kPytanie);
            }
        }
    } else {
        // The overwrite question is already asked in there, so it is not repeated here.
        odp = WybierzPlikZapisu(caption, path);
    }
    if (plat::IsYes(odp) && !path.empty() && ZapiszProjekt)
        ZapiszProjekt(path, 0);
}

void TMaster::M_ZapiszASClick()
{
    std::string path;
    // Asks for a name even when the project has one; the title serves just to pick the dialog's
    // starting folder.
    const int odp = WybierzPlikZapisu(windowTitle().toStdString(), path);
    if (plat::IsYes(odp) && !path.empty() && ZapiszProjekt)
        ZapiszProjekt(path, 0);
}

void TMaster::M_ZapiszProjIstnClick()
{
    std::string path;
    const int odp = WybierzPlikZapisu(windowTitle().toStdString(), path);
    if (plat::IsYes(odp) && !path.empty() && ZapiszProjektIstn)
        ZapiszProjektIstn(path);
}

namespace {

plat::FileRequest PlikUstawien()
{
    plat::FileRequest r;
    r.filter = "Pliki ustawienia v2|*.ust|Wszystkie pliki|*.*";
    r.defaultExt = "ust";
    r.initialDir = FolderDialogu();
    return r;
}

}  // namespace

// Cancelling the dialog ends the command silently, while refusing to overwrite is confirmed with a
// message.
void TMaster::Zapiszopcjedopliku1Click()
{
    std::string path;
    if (!plat::Questions().AskSaveFile(PlikUstawien(), path) || path.empty())
        return;
    int odp = mrYes;
    if (files::PlikIstnieje(path))
        odp = plat::Questions().AskYesNo("Plik " + path + "    istnieje, NADPISAĆ?", kPytanie);
    if (plat::IsYes(odp)) {
        if (ZapiszUstawienia)
            ZapiszUstawienia(path);
    } else {
        Komunikat("Zapis ustawien ANULOWANO.");
    }
}

// The three flags go unchanged to the reading hook and select the parts to take over; the menu
// passes all three or a single one. The text the hook returns is shown as the message.
void TMaster::OdczytOpcji(bool niweleta, bool trasa, bool przekroje)
{
    std::string path;
    if (!plat::Questions().AskOpenFile(PlikUstawien(), path) || path.empty())
        return;
    if (OdczytajUstawienia)
        Komunikat(OdczytajUstawienia(path, niweleta, trasa, przekroje));
}

void TMaster::OtworzOstatni(const std::string& path)
{
    // Asked before the file is looked for, so the warning about a missing file comes after the
    // user has agreed to replace the project.
    if (!ZapytajPrzedZastapieniem())
        return;
    if (files::PlikIstnieje(path)) {
        if (OdczytajProjekt)
            OdczytajProjekt(path);
        Przerysuj(kStronaNiweleta);
    } else {
        plat::Questions().ShowMessage("Plik o podanej nazwie " + path + " nie istnieje!",
                                      plat::MessageKind::Warning);
    }
}

}  // namespace tarvo2::app
