// The main window of Tarvo2: four pages (plan, profile, data tables, cross-sections), each
// drawing page with its paint box over a screen-sized off-screen bitmap, a message pane and a
// command line; menus, tool buttons and the status bar.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "tarvo2/app/konfiguracja.h"
#include "tarvo2/app/obszar_rysunku.h"

class QAction;
class QMenu;

namespace tarvo2::app {

// Scale (sheet or world units per 1000 pixels) and centre of one view.
struct Widok {
    double s = 25.0;
    double cx = 0.0;
    double cy = 0.0;
};

// The pages of PC_Glowny by index.
enum StronaGlowna { kStronaPlan = 0, kStronaNiweleta = 1, kStronaDane = 2, kStronaPrzekroje = 3 };

class TMaster : public QMainWindow {
    Q_OBJECT
public:
    // programFolder: folder of the program with a trailing '/', Dane/ under it. params: the
    // command-line parameters without the program name.
    TMaster(std::string programFolder, std::vector<std::string> params, QWidget* parent = nullptr);
    ~TMaster() override;

    // --- services for the rest of the program
    // Puts the text as the new first line of the active page's message pane (dropped on the
    // data page).
    void Komunikat(const std::string& text);
    // Enabled and visible states of the commands from the page, the sheet modes and the data.
    void UstawDostepnosc();
    // Puts the path first in the recent-file list and its menu entries.
    void DodajOstatniPlik(const std::string& path);
    // The unsaved-changes question; returns the modal result (2 = cancel).
    int ZapytajZapisz();

    // --- lifecycle (called by the window events)
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormCloseQuery();
    void FormDestroy();

    // --- connections to the other subsystems (set by the program; empty in tests)
    // Opens a project file (reader of the project files); the path of the command line goes here.
    std::function<void(const std::string&)> OdczytajProjekt;
    // Writes the project (path, mode); true when written.
    std::function<bool(const std::string&, int)> ZapiszProjekt;
    // The command interpreter of a page (0 plan, 1 profile, 3 cross-sections).
    std::function<void(int, const std::string&)> WykonajPolecenie;
    // Redraw of the profile.
    std::function<void()> PrzerysujNiwelete;
    // Printer page size in centimetres; false without a printer.
    std::function<bool(double&, double&)> ZapytajDrukarke;
    // Whether the project has unsaved changes.
    std::function<bool()> ProjektZmieniony;

    // --- state
    std::string FolderProgramu;
    std::vector<std::string> Parametry;
    bool PierwszaZmianaRozmiaru = true;
    UstawieniaProgramu Ustawienia;
    ListaOstatnichPlikow OstatniePliki;
    double CzasOstatniegoZapisu = 0.0;
    QImage BitmapaN, BitmapaPP, BitmapaT, BitmapaRaster;
    std::array<QImage, 4> Szkice;
    Widok WidokT, WidokN, WidokPP;
    double ArkuszN_W = 21.0, ArkuszN_H = 29.7;        // profile sheet size (cm)
    double ArkuszDrukarkiW = 21.0, ArkuszDrukarkiH = 29.7;
    double ArkuszUzytkownikaW = 21.0, ArkuszUzytkownikaH = 29.7;
    bool TrybArkuszaN = false;
    bool TrybArkuszaPP = false;
    std::vector<std::string> KomunikatyStartu;  // font problems met while starting

    // --- controls
    QTabWidget* PC_Glowny = nullptr;
    ObszarRysunku* P_RysT = nullptr; ObszarRysunku* Podglad = nullptr; ObszarRysunku* P_RysP = nullptr;
    QPlainTextEdit* RE_PoleceniaT = nullptr; QPlainTextEdit* RE_Polecenia = nullptr;
    QPlainTextEdit* RE_PoleceniaPP = nullptr;
    QLineEdit* E_PolecenieT = nullptr; QLineEdit* E_Polecenie = nullptr; QLineEdit* E_PoleceniePP = nullptr;
    QLabel* StaticText9 = nullptr; QLabel* StaticText5 = nullptr; QLabel* StaticText7 = nullptr;
    QWidget* P_PrzekrojePP = nullptr; QListWidget* L_LewPOL = nullptr; QListWidget* L_PraPol = nullptr;
    QLabel* L_Prawa = nullptr;
    QLabel* PanelStatusu0 = nullptr; QLabel* PanelStatusu1 = nullptr;
    QMenu* M_Pliki = nullptr;
    QAction* TB_Save = nullptr; QAction* M_Zapisz = nullptr; QAction* M_ZapiszAS = nullptr;
    QAction* M_ZapiszProjIstn = nullptr;
    std::array<QAction*, 4> M_OstatniPlik{};
    QToolBar* ToolBarPliki = nullptr; QToolBar* ToolBarOpcje = nullptr; QToolBar* ToolBarZoom = nullptr;
    // Every named command (tool button or menu item) by its name.
    QAction* Akcja(const std::string& name) const;

    // Message pane and command line of a page (nullptr for the data page).
    QPlainTextEdit* PanelKomunikatow(int page) const;
    QLineEdit* LiniaPolecen(int page) const;
    // Enter in a command line (the rules of repeating and of the cross-section line).
    void WykonajLiniePolecen(int page);
    // Number of cross-sections of the project (for the cross-section command line).
    std::function<int()> LiczbaPrzekrojow;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UtworzKontrolki();
    void UtworzMenu();
    QWidget* StronaRysunku(ObszarRysunku*& box, QPlainTextEdit*& pane, QLineEdit*& line,
                           QLabel*& help, const char* boxName, const char* paneName,
                           const char* lineName, const char* helpName);
    QAction* NowaAkcja(const char* name, const QString& caption);
    void OdswiezMenuOstatnich();
    void RysujEkranStartowy();
    bool pokazany_ = false;
    bool zniszczony_ = false;
    std::map<std::string, QAction*> akcje_;
};

}  // namespace tarvo2::app
