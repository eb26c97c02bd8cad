// The main window of the terrain editor: one drawing area over a screen-sized off-screen
// bitmap, the message pane and the command line under it, menus and the status bar.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "pelago/app/konfiguracja.h"
#include "common/platform/qt/paint_box.h"

class QAction;
class QLabel;
class QMenu;

namespace pelago::app {

// The caption after start; Save writes in place only when the caption is a model file path.
inline constexpr const char* kTytulProgramu = "Dozadaruzi Vorer Ozarav 2.0.0";

// The stroke font of the terrain editor: as read, and the working copy rescaled for the current
// letter size (its glyph 0 width holds the size code of the last rescaling; -1 after loading).
extern fonts::TabelaLiter TabelaLiter;
extern fonts::TabelaLiter TabelaLiterSkalowana;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder ends with '/', Dane/ under it.
    explicit TForm1(std::string programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    // Inserts a non-empty text as the new first line of the message pane and of the hidden log.
    void Komunikat(const std::string& text);
    // Inserts a non-empty text as the first line of the hidden log only.
    void KomunikatLog(const std::string& text);
    const std::vector<std::string>& Log() const { return log_; }
    // Puts a model file at the top of the recent-file entries.
    void DodajOstatniPlik(const std::string& path);
    // Copies the off-screen bitmap onto the drawing area.
    void PokazBitmape();

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();

    // --- connections to the other subsystems (empty until they exist)
    std::function<void(const std::string&)> WykonajPolecenie;  // command interpreter
    std::function<bool()> ModelZmieniony;                      // the model's modified flag
    std::function<void()> Zapisz;                              // Save (in place or Save As)
    std::function<void(const std::string&)> WczytajPlik;       // open a recent file

    // --- state
    std::string FolderProgramu;
    UstawieniaDXF wldxf;
    OstatniePlikiMenu OstatniePliki;
    QImage BitmapaPodgladu;
    // The screen-sized off-screen bitmap of the drawing area; drawing code paints the view here.
    plat::QtImageCanvas& BitmapaRysunku() { return RysT->BitmapCanvas(); }
    double SkalaWidoku = 25.0;
    double SrodekWidokuX = 0.0, SrodekWidokuY = 0.0;
    bool TrybPrzesuwania = false, TrybOkna = false, Przesuwanie = false, OknoRozpoczete = false;
    std::vector<std::string> KomunikatyStartu;

    // --- controls
    plat::PaintBox* RysT = nullptr;
    QWidget* P_PoleceniaN = nullptr;
    QPlainTextEdit* RE_Polecenia = nullptr;
    QLineEdit* E_Polecenie = nullptr;
    std::array<QLabel*, 3> StatusBar1{};
    QMenu* Pliki = nullptr;
    std::array<QAction*, 4> OstatniePlikiAkcje{};

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void OdswiezMenuOstatnich();
    std::vector<std::string> log_;
    bool pokazany_ = false;
    bool zniszczony_ = false;
};

}  // namespace pelago::app
