// A program folder of its own for each test of the main window, with the fonts of the built Dane
// folder and a scripted question port.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"

namespace tarvo2::app {

namespace fs = std::filesystem;

// A program folder of its own for each test, with the fonts of the built Dane folder.
class FolderProgramuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("tarvo2_app_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        for (const char* f : {"Romans100.Lzs", "Greeks100.Lzs"}) {
            std::error_code ec;
            fs::copy_file(fs::path(DROGI_DANE) / f, folder_ / "Dane" / f, ec);
        }
        port_.emplace();
        guard_.emplace(*port_);
    }
    void TearDown() override
    {
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Folder() const { return folder_.string() + "/"; }
    std::string Dane(const char* name) const { return (folder_ / "Dane" / name).string(); }
    std::unique_ptr<TMaster> Nowy(std::vector<std::string> params = {})
    {
        auto m = std::make_unique<TMaster>(Folder(), std::move(params));
        m->ZapytajDrukarke = [](double&, double&) { return false; };
        return m;
    }
    static std::vector<std::string> Linie(const std::string& path)
    {
        std::vector<std::string> l;
        files::CzytajLinie(path, l);
        return l;
    }

    fs::path folder_;
    std::optional<plat::ScriptedQuestionPort> port_;
    std::optional<plat::QuestionPortGuard> guard_;
};

// The whole program as main() starts it, in a program folder of its own: every form made and
// every subsystem connected, the main window shown at the given size. Questions and messages go
// to the scripted port, or, for a test that answers the program's own message boxes, stay with
// the windows the program installs.
class ProgramTest : public FolderProgramuTest {
protected:
    enum class Pytania { Skryptowe, Okna };
    void Uruchom(int szerokosc, int wysokosc, Pytania pytania = Pytania::Skryptowe,
                 std::vector<std::string> parametry = {})
    {
        UtworzFormularze(Folder(), std::move(parametry));
        PolaczPodsystemy(*Master);
        if (pytania == Pytania::Skryptowe)
            plat::SetQuestionPort(&*port_);  // the program installs its own questions
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        Master->resize(szerokosc, wysokosc);
        Master->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ZwolnijFormularze();
        FolderProgramuTest::TearDown();
    }
    // The profile page shown with a grade line of three vertices (0, 100), (200, 104), (400, 100)
    // and a terrain line (0, 99), (400, 101) under it.
    void PokazNiweleteTestowa()
    {
        WierszeNiwelety = {{"0", "100", "", "0"}, {"200", "104", "", "0"}, {"400", "100", "", "0"}};
        wlNiw.Liczba = 3;
        WierszeTerenu = {{"0", "99"}, {"400", "101"}};
        wlTer.Liczba = 2;
        wlNiw.Zmieniona = true;
        Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
        QApplication::processEvents();
        Master->Przerysuj(kStronaNiweleta);
    }
    // A command typed into a page's command line, with Enter pressed and released there.
    static void WpiszPolecenie(QLineEdit* linia, const QString& tekst)
    {
        linia->setText(tekst);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(linia, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(linia, &release);
    }
    // Line n (from 0) of a page's answer pane.
    static std::string LiniaPola(const QPlainTextEdit* pole, int n)
    {
        return pole->document()->findBlockByNumber(n).text().toStdString();
    }
};

}  // namespace tarvo2::app
