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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/kopie_danych.h"
#include "common/platform/printer.h"
#include "tarvo2/app/konfiguracja.h"
#include "common/platform/qt/paint_box.h"
#include "tarvo2/app/widoki.h"

class QAction;
class QComboBox;
class QMenu;
class QPrinter;

namespace tarvo2::app {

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
    // The same on a given page's pane, whichever page is shown.
    void KomunikatNa(int page, const std::string& text);
    // Enabled and visible states of the commands from the page, the sheet modes and the data.
    void UstawDostepnosc();
    // Runs a handler or a command: an exception it throws is written to the message pane (the
    // profile pane while the data page is shown) and the program carries on.
    void Chron(const std::function<void()>& f);
    void ZglosBlad(const std::string& what);
    // Connects the named command (tool button or menu item) to a handler run under the guard.
    // With a condition the command is usable only while it holds (a hook it needs installed).
    void PolaczAkcje(const std::string& name, std::function<void()> f,
                     std::function<bool()> warunek = {});
    // Marks a command connected elsewhere (a widget's own signal).
    void OznaczPolaczona(const std::string& name);
    // Called once after the program connected its subsystems: every command that nothing
    // connected is a feature not built yet and stays visible and disabled from now on.
    void ZakonczPolaczenia();
    // Whether the command is connected and its condition holds.
    bool Zbudowana(const QAction* a) const;
    bool PolaczeniaZakonczone() const { return polaczeniaZakonczone_; }
    // Every command of the menus and tool bars (named or not).
    std::vector<QAction*> WszystkieAkcje() const;
    // Opens a help document of the program folder ("IPdfs/...") with the desktop's viewer; a
    // missing file is reported with its path. The opener may be replaced (tests).
    void OtworzPomoc(const std::string& plik);
    std::function<bool(const std::string&)> OtworzDokument;
    // Grid fonts of every form from the program settings (hFontGlobal, dxTabGlobal).
    void UstawCzcionkiTabel();
    std::function<void(int32_t, int32_t)> CzcionkiTabelForm;
    // The tool bars of the route and of the profile.
    QToolBar* ToolBarTrasa = nullptr; QToolBar* ToolBarNiweleta = nullptr;
    // Inserts the text as the second line of a page's message pane (the reply under the command).
    void OdpowiedzPolecenia(int page, const std::string& text);
    // A fixed word of a menu item run on a page's interpreter as if typed.
    void WstawPolecenie(int page, const std::string& slowo);
    // Where the settings file and the recent-file list are written: Dane/ beside the program, or
    // the user's configuration folder when Dane/ is not writable (with a trailing '/').
    std::string FolderUstawien;
    // Puts the path first in the recent-file list and its menu entries.
    void DodajOstatniPlik(const std::string& path);
    // The unsaved-changes question; returns the modal result (2 = cancel).
    int ZapytajZapisz();
    // Forms that keep a copy of the project's data while they are shown (the data page's tables,
    // the object panel, the half lists of the side panel, the template and catalogue editors),
    // with the number of the project they were last filled from (plat::KopiaDanych: what each
    // form takes, refills, shows after a command and asks before a replacement).
    plat::KopieDanych KopieProjektu;
    // Before a command replaces or closes the project: the forms' pending edits are taken into
    // it (edits that fail their check are dropped only when the user agrees), the forms' own
    // questions, then the unsaved-changes question. False when the command must stop.
    bool ZapytajPrzedZastapieniem();
    // The forms' pending edits are taken into the project (before a replacement, and before a
    // menu or tool command run from the data page, so that the command acts on them); edits that
    // fail their check are dropped (the forms show the project again) only when the user agrees.
    // False when the command must not run.
    bool PrzejmijEdycje();
    // The one step after the project in memory was replaced (the new-project command, every
    // project read): every form that keeps a copy is filled again from the new project. The
    // guard of every handler runs it as well when the project was replaced without it.
    void ProjektZastapiony();
    // File commands: new, open, save, save as, import of a previous-generation profile file,
    // save the design as existing terrain, open a recent file.
    void TB_NowyClick();
    void TB_OtworzClick();
    void TB_SaveClick();
    void M_ZapiszASClick();
    void M_OdczytTarvo1Click();
    void M_ZapiszProjIstnClick();
    void OtworzOstatni(const std::string& path);
    // The warning before a previous-generation file is saved in the current format; modal result.
    int OstrzezenieNIW();
    // Writes the designed cross-sections as existing terrain (path); true when written.
    std::function<bool(const std::string&)> ZapiszProjektIstn;
    // Display-settings files: write all (path), read (path, profile, plan, cross-sections;
    // returns the report text); the program and project settings dialogs.
    std::function<bool(const std::string&)> ZapiszUstawienia;
    std::function<std::string(const std::string&, bool, bool, bool)> OdczytajUstawienia;
    std::function<void()> PokazUstawieniaProgramu, PokazUstawieniaProjektu;
    void Zapiszopcjedopliku1Click();
    void OdczytOpcji(bool niweleta, bool trasa, bool przekroje);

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
    // The command interpreter of a page (0 plan, 1 profile, 3 cross-sections); by default it
    // hands the word to the page's own interpreter (Widoki[page].WykonajPolecenie) and answers
    // "Nieznane polecenie" while that page has none.
    std::function<void(int, const std::string&)> WykonajPolecenie;
    // Redraw of the profile.
    std::function<void()> PrzerysujNiwelete;
    // The grade line's levels report (difference of tangents, step, end, start); the menu item
    // "Rzedne niwelety txt" asks for these and is usable once the report is installed.
    std::function<void(bool, float, float, float)> RaportRzedneNiwelety;
    // Printer page size in centimetres; false without a printer.
    std::function<bool(double&, double&)> ZapytajDrukarke;
    // Whether the project has unsaved changes.
    std::function<bool()> ProjektZmieniony;

    // --- state
    std::string FolderProgramu;
    // The folder the project open dialog starts in: the working folder until the examples
    // command points it at "Przyklady" (empty: not yet pointed anywhere).
    std::string FolderOdczytu;
    std::vector<std::string> Parametry;
    bool PierwszaZmianaRozmiaru = true;
    UstawieniaProgramu Ustawienia;
    ListaOstatnichPlikow OstatniePliki;
    double CzasOstatniegoZapisu = 0.0;
    // The screen-sized off-screen bitmaps of the three views, owned by their paint boxes.
    plat::QtImageCanvas& BitmapaN() { return Podglad->BitmapCanvas(); }
    plat::QtImageCanvas& BitmapaPP() { return P_RysP->BitmapCanvas(); }
    plat::QtImageCanvas& BitmapaT() { return P_RysT->BitmapCanvas(); }
    QImage BitmapaRaster;
    std::array<QImage, 4> Szkice;
    Widok WidokT, WidokN, WidokPP;
    double ArkuszN_W = 21.0, ArkuszN_H = 29.7;        // profile sheet size (cm)
    double ArkuszN_Dol = 0.0;                         // sheet y of its bottom edge (cm)
    double ArkuszDrukarkiW = 21.0, ArkuszDrukarkiH = 29.7;
    double ArkuszUzytkownikaW = 21.0, ArkuszUzytkownikaH = 29.7;
    bool TrybArkuszaN = false;
    // Width in pixels of the column the cross-section view's own legend takes at the left.
    static constexpr int32_t kPasLegendyPP = 350;
    bool TrybArkuszaPP = false;
    std::vector<std::string> KomunikatyStartu;  // font problems met while starting

    // --- controls
    QTabWidget* PC_Glowny = nullptr;
    plat::PaintBox* P_RysT = nullptr; plat::PaintBox* Podglad = nullptr; plat::PaintBox* P_RysP = nullptr;
    QPlainTextEdit* RE_PoleceniaT = nullptr; QPlainTextEdit* RE_Polecenia = nullptr;
    QPlainTextEdit* RE_PoleceniaPP = nullptr;
    QLineEdit* E_PolecenieT = nullptr; QLineEdit* E_Polecenie = nullptr; QLineEdit* E_PoleceniePP = nullptr;
    QLabel* StaticText9 = nullptr; QLabel* StaticText5 = nullptr; QLabel* StaticText7 = nullptr;
    QWidget* P_PrzekrojePP = nullptr; QListWidget* L_LewPOL = nullptr; QListWidget* L_PraPol = nullptr;
    QLabel* L_Lewa = nullptr; QLabel* L_Prawa = nullptr; QWidget* I_ZamkPP = nullptr;
    // the current section's station between "Poprzedni" and "Następny" under the drawing
    QToolBar* ToolBarNrPP = nullptr; QComboBox* CB_nrPP = nullptr;
    QToolBar* ToolBarPrzekroje = nullptr; QMenu* M_Przekroje = nullptr;
    QLabel* PanelStatusu0 = nullptr; QLabel* PanelStatusu1 = nullptr;
    QMenu* M_Pliki = nullptr;
    QAction* TB_Save = nullptr; QAction* M_Zapisz = nullptr; QAction* M_ZapiszAS = nullptr;
    QAction* M_ZapiszProjIstn = nullptr;
    std::array<QAction*, 4> M_OstatniPlik{};
    QToolBar* ToolBarPliki = nullptr; QToolBar* ToolBarOpcje = nullptr; QToolBar* ToolBarZoom = nullptr;
    QToolBar* ToolBarArkuszN = nullptr; QComboBox* CB_ArkuszeN = nullptr;
    // cross-section sheet mode: navigation, sheet list, print, DXF and leave
    QToolBar* ToolBarArkuszP = nullptr; QComboBox* CB_ArkuszeP = nullptr;
    // The third status-bar panel: hints of the cross-section view's marks.
    QLabel* PanelStatusu2 = nullptr;
    // Sets up the printer of a print job (the chosen printer; tests print to PDF); false
    // cancels the job. Empty: the default printer.
    std::function<bool(QPrinter&)> UstawDrukarke;
    // The program's printer (the choices of the printer set-up carry over to every job).
    QPrinter& DrukarkaProgramu();
    // The default of UstawDrukarke: the chosen or default printer; without one the message
    // kBrakDrukarki and the print dialog (a printer or a PDF file). False: no job.
    // A print to a PDF file names its file every time: the print dialog that chose it, or the
    // save dialog proposing this print's name; both propose it beside the project (in the
    // working folder for a project without a file); an existing file only after "Plik ...
    // istnieje. Zamienić?" is answered yes.
    bool WybierzDrukarke(QPrinter& p);
    // After a print job: a print to a file names the file written.
    void ZglosWydruk(const QPrinter& p);
    // The page and resolution of the program's printer: the page that the sheets "of the
    // printer" take and the sheet dialogs show (a PDF page without a printer, A4 unless the
    // printer set-up chose another).
    plat::PrinterMetrics MetrykiDrukarki();
    // Makes the page of a print job hold the whole sheet of w x h cm: a PDF page takes the
    // sheet's size and orientation, a printer's paper is turned to it. A sheet larger than the
    // printer's paper is refused with a message naming both sizes (false: no job).
    bool StronaNaArkusz(QPrinter& p, double w, double h);
    // The refusal: a sheet of w x h cm on a paper of pw x ph cm (as it stands for the sheet).
    static std::string KomunikatArkuszNaPapier(double w, double h, double pw, double ph);
    // "Ustawienia drukarki" of the sheet dialogs: the printer and page set-up.
    void UstawieniaDrukarki();
    // The platform's print dialog and printer/page set-up (tests answer them); true on OK.
    std::function<bool(QPrinter&)> DialogDrukowania, DialogUstawienDrukarki;
    static constexpr const char* kBrakDrukarki =
        "Brak drukarki domyślnej albo nie można jej uruchomić. Wybierz drukarkę lub zapis do "
        "pliku PDF.";
    // Every named command (tool button or menu item) by its name.
    QAction* Akcja(const std::string& name) const;

    // Message pane and command line of a page (nullptr for the data page).
    QPlainTextEdit* PanelKomunikatow(int page) const;
    QLineEdit* LiniaPolecen(int page) const;
    // Enter in a command line (the rules of repeating and of the cross-section line).
    void WykonajLiniePolecen(int page);
    // Number of cross-sections of the project (for the cross-section command line).
    std::function<int()> LiczbaPrzekrojow;

    // --- cross-section page: the current section and the half-section lists
    // Shows the current section: its station in the section forms (hook) and in CB_nrPP, the
    // work copy, and the half names selected in the side panel's lists.
    void UstawBiezacyPrzekroj();
    // Selects the current section's halves in the half lists and names them over the lists (no
    // half without a current section); every redraw of the cross-section page does it as well.
    void ZaznaczPolowkiBiezacego();
    // Refills CB_nrPP, keeps the current index in range, shows the section, marks every section
    // for computing again and redraws (the page-change step OdswiezListePP calls it).
    void OdswiezListePrzekrojow();
    void BB_NextClick();
    void BB_PrevClick();
    void CB_nrPPSelect();
    void L_LewPOLClick();
    void L_PraPolClick();
    void I_ZamkPPClick();
    void TB_PrzekrojeListaClick();
    // Hooks of the section forms: the station text into their station boxes, applying a left or
    // right half to the current section (returns the message), the section list dialog.
    std::function<void(const std::string&)> PikietazDoForm;
    std::function<std::string(const std::string&)> WstawLewaPolowke, WstawPrawaPolowke;
    std::function<void()> PokazListePrzekrojow;

    // --- views: the drawing subsystems install these hooks per page (0 plan, 1 profile,
    // 3 cross-sections); each may be empty.
    struct PolaczeniaWidoku {
        // Where the view's scale and centre live; empty: the window's own WidokT/N/PP.
        std::function<Widok()> Pobierz;
        std::function<void(const Widok&)> Ustaw;
        std::function<void()> Przerysuj;      // redraw the bitmap and show it
        std::function<void()> OdswiezEkran;   // show the bitmap again (marks wiped)
        std::function<void()> KasujTryby;     // switch the view's pending mouse modes off
        // Pixel -> view units; empty: the window's transform with the origin in the box middle.
        std::function<double(int32_t)> EkranNaX, EkranNaY;
        // View operations under the pointer.
        std::function<void(int32_t, int32_t)> NacisniecieMyszy, RuchMyszy, ZwolnienieMyszy,
            InfoKursor, InfoPrzekroj, PokazPrzekroj, Edytuj;
        // Cross-section page: Shift and Ctrl readouts.
        std::function<void(int32_t, int32_t)> InfoPrzekrojPP, InfoSpadekPP;
        // Text of the first status-bar panel for the pointer; empty: none.
        std::function<std::string(int32_t, int32_t)> TekstStatusu;
        // The page's command interpreter: runs the word (the command is already the pane's
        // first line) and writes its reply. Empty: every word is unknown.
        std::function<void(const std::string&)> WykonajPolecenie;
    };
    std::array<PolaczeniaWidoku, 4> Widoki;
    // Zoom to extents of the plan for the paint-box size (route, terrain model or scan; sets the
    // plan's view state); empty: scale 25 around (0, 0). Boxes of the profile data (see
    // ZakresNiwelety) and of the current cross-section's drawing.
    std::function<void(int32_t, int32_t)> DopasujPlan;
    std::function<std::optional<Zakres>()> ZakresDanychN, ZakresPrzekroju;
    std::function<bool()> RysujArkuszPP;      // cross-section display option "Rysuj arkusz"
    // Cross-section sheet size (cm); empty: ArkuszPP_W x ArkuszPP_H.
    std::function<void(double&, double&)> RozmiarArkuszaPP;
    double ArkuszPP_W = 21.0, ArkuszPP_H = 29.7;
    // Profile object panel: visible, and the point picked under the pointer.
    std::function<bool()> PanelObiektuWidoczny;
    std::function<void(int32_t, int32_t)> WskazPunktObiektu;
    // Profile undo journal (undo, redo, the journal window) and the object panel's hiding.
    std::function<void()> Cofnij, Przywroc, ListaCofania, UkryjPanelObiektu;
    // Cross-section page: the previous (-1) or next (+1) section.
    std::function<void(int)> ZmienPrzekroj;
    // Page change steps: take edited data tables, recompute for the plan, fill the data page,
    // refresh the cross-section list.
    std::function<void()> WprowadzTabele, PrzeliczPlan, WypelnijDane, OdswiezListePP;

    // Mouse state shared by the views.
    bool TrybPrzesuwania = false, Przeciaganie = false, OknoOczekuje = false, OknoAktywne = false;
    int32_t StartKolumna = 0, StartWiersz = 0;      // row counted from the bottom
    int32_t StartKolumnaT = 0, StartWierszT = 0;    // the plan's own start point
    Widok SrodekStartu;
    int32_t OstatniX = 0, OstatniY = 0;
    bool FlagaCtrl = false;
    bool OpuszczonoDane = false;
    PrzelacznikKolka Kolko;
    QMenu* PM_MenuT = nullptr; QMenu* PM_ZoomN = nullptr; QMenu* PM_ZoomPP = nullptr;
    QAction* M_PrzesunT = nullptr; QAction* M_PrzesunN = nullptr; QAction* M_RaczkaPP = nullptr;

    plat::PaintBox* ObszarStrony(int page) const;
    Widok PobierzWidok(int page) const;
    void UstawWidok(int page, const Widok& w);
    void Przerysuj(int page);
    // Fits the active drawing to its data and redraws it.
    // "Wszystko" on the page (the current one when none is given).
    void ZoomWszystko(int strona = -1);
    void ZoomKrok(int page, double factor);
    void TB_PanClick();
    void TB_OknoClick();
    // One wheel notification (down: away from zoom, up: closer) on the active page.
    void KolkoPowiadomienie(bool wDol);
    void PC_GlownyChange(int page);
    void Rezygnuj(int page);
    void PrzelaczPrzesuwanie(int page, bool ticked);
    void MyszWcisnieta(int page, plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
    void MyszRuch(int page, plat::ShiftState s, int32_t x, int32_t y);
    void MyszZwolniona(int page, plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
    void MyszDwuklik(int page);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool FiltrZdarzen(QObject* o, QEvent* e);

private:
    void UtworzKontrolki();
    void UtworzMenu();
    void UtworzMenuPolecen(QMenu* projekt);
    void UtworzMenuPomocy();
    void UlozPaskiNarzedzi();
    bool polaczeniaZakonczone_ = false;
    std::unique_ptr<QPrinter> drukarka_;
    void UstawDrukowanie();
    std::map<std::string, std::function<bool()>> warunki_;
    QWidget* StronaRysunku(plat::PaintBox*& box, QPlainTextEdit*& pane, QLineEdit*& line,
                           QLabel*& help, const char* boxName, const char* paneName,
                           const char* lineName, const char* helpName);
    QAction* NowaAkcja(const char* name, const QString& caption);
    void OdswiezMenuOstatnich();
    void RysujEkranStartowy();
    void UtworzWidoki();
    void KursorKrzyz();
    double EkranNaX(int page, int32_t x) const;
    double EkranNaY(int page, int32_t y) const;
    void ZoomOknemKoniec(int page, int32_t x, int32_t y);
    bool Kolko120(int32_t delta);
    int32_t resztaKolka_ = 0;
    int ostatniaStrona_ = kStronaNiweleta;
    bool pokazany_ = false;
    bool zniszczony_ = false;
    std::map<std::string, QAction*> akcje_;
};

}  // namespace tarvo2::app
