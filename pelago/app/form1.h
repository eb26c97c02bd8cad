// The main window of the terrain editor: the drawing area over a screen-sized off-screen bitmap,
// menus and tool bars that post command words, the message pane and the command line under the
// drawing, the status bar. The window's creation prepares the settings, fonts, recent files,
// the view and the empty model; its destruction writes the settings back.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QToolBar>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/fonts/stroke_font.h"
#include "common/platform/input.h"
#include "common/platform/kopie_danych.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/widok.h"
#include "pelago/app/konfiguracja.h"
#include "pelago/app/model_okna.h"
#include "pelago/screen/tryby.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/screen/ekran_edit.h"

class QAction;
class QLabel;
class QMenu;

namespace pelago::app {

class TOpis;
class TFormaOProgramie;

// The caption after start; Save writes in place only when the caption is a model file path.
inline constexpr const char* kTytulProgramu = "Dozadaruzi Vorer Ozarav 2.0.0";
inline constexpr const char* kPytanieZapisu = "Zmieniono dane w modelu!  ZAPISAĆ?";
inline constexpr const char* kFiltrZapisu = "Pliki Modelu Terenu 2|*.mtp|Wszystkie pliki|*.*";
inline constexpr const char* kFiltrOdczytu =
    "Pliki Model Terenu 2|*.mtp|Pliki Numerycznego Modelu Terenu|*.nmt|Wszystkie pliki|*.*";

// The stroke font of the terrain editor: as read, and the working copy rescaled for the current
// letter size (its glyph 0 width holds the size code of the last rescaling; -1 after loading).
extern fonts::TabelaLiter TabelaLiter;
extern fonts::TabelaLiter TabelaLiterSkalowana;

// The DXF settings as the settings file holds them, to and from the model's wldxf (which the
// drawing-options dialog edits).
void DoModelu(const UstawieniaDXF& u);
void ZModelu(UstawieniaDXF& u);

// Whether Save writes in place: the caption is not the program title and ends in "MTP" in any
// letter case.
bool ZapisWMiejscu(const std::string& tytul);

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder ends with '/', Dane/ under it.
    explicit TForm1(std::string programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- messages and drawing texts
    void Komunikat(const std::string& text);
    void KomunikatLog(const std::string& text);
    const std::vector<std::string>& Log() const { return log_; }
    // Inserts a line at the top of the command history (not the log).
    void WstawDoHistorii(const std::string& text);
    void PiszNaRysunku(const std::string& text);
    void PiszInfo(const std::string& text);
    void PiszLegende(const std::string& text, plat::BrushStyle styl, plat::TColor kolor);
    int32_t LiniaTekstu = 10;

    // ---- files
    void DodajOstatniPlik(const std::string& path);
    void WczytajPlik(const std::string& path, std::string& komunikat);
    // "Otwórz" from a command word (the plan is drawn at the command's end)
    void WczytajZDialogu(const std::string& rodzaj, std::string& komunikat);
    // The model file read through WczytajProjektNMT, out of the sheet mode; true when read.
    bool WczytajModel(const std::string& path, std::string& komunikat);
    void TB_SaveClick();
    // Save As: true when the model was written.
    bool ZapiszJako(std::string& komunikat);
    void M_SaveAsClick();
    void BNowyClick();
    void Koniec2Click();
    // The save question before New, Open, a recent file and closing: true when the command may
    // go on ("Nie", or "Tak" and the model was written).
    bool PytanieZapisu();
    // Forms that keep a copy of the model between their showings (the half-section editor's
    // half and file, the profile editors' terrain line and picks, the TIN generation settings
    // the command words read): asked before a command replaces or closes the model, filled from
    // the model that took its place afterwards.
    plat::KopieDanych KopieModelu;
    // Before "Nowy", "Odczyt", a recent file and closing: the forms' own questions about what
    // the model would lose, then the save question (which sees what they entered). True when
    // the command may go on.
    bool ZapytajPrzedZastapieniem();
    // After the model in memory was replaced: every form that keeps a copy is filled from the
    // new one. The guard of every handler runs it as well when a handler replaced the model
    // without it (the route import empties the route, profiles and halves).
    void ModelZastapiony();
    // Save by the Save rule; true when written.
    bool ZapiszWgReguly(std::string& komunikat);

    // ---- view
    // Draws the plan again (the sheet while sheets are shown); nothing while a model is being
    // read: the open draws the new model once, after its view is set.
    void Przerysuj();
    void RysujPlan();
    int64_t RysunkiPlanu() const { return rysunkiPlanu_; }  // plan drawings so far
    // The plan DXF export's drawing pass: the plan's layers drawn as RysujPlan draws them (DXF
    // output on), on a canvas that keeps nothing; the window keeps its picture, which the
    // interpreter then shows again without drawing it (PrzerysujPoPoleceniu). In sheet mode the
    // sheet is drawn and shown as Przerysuj does.
    void RysujPlanDXF();
    // The interpreter's redraw after a command: the plan drawn again, or, after a command that
    // changed nothing on it (RysujPlanDXF), the picture shown again as it is, unless the view or
    // the drawing area's size differs from those it was drawn at.
    void PrzerysujPoPoleceniu();
    void PokazBitmape();
    void PokazWszystko();
    // A model just read is shown on the plan: the view takes in the whole of what is shown (no
    // redraw; the caller redraws).
    void PokazOdczytanyModel();
    // The sheet controls hidden and the plan shown again (no redraw).
    void ZakonczTrybArkuszy();
    // The contour lines of the active surface and their legend (DXF lines on their level's
    // layer while DXF output is on).
    void RysujWarstwice();
    // The quick drawing of the working triangulation while it is built, shown unless `pokaz`
    // is false.
    void RysujTrojkatyPostep(bool pokaz = true);
    // The bitmap to the screen at once when the event loop has not run (a long step's last
    // progress), whatever the interval of the drawing area's paints at once.
    void PokazBitmapeTeraz();
    void Powiksz1Click();
    void Pomniejsz1Click();
    void Przesu1Click();
    void Okno1Click();
    void Rezygnuj1Click();
    // A wheel delta (120 per notch, positive away from the user).
    void KolkoMyszy(int32_t delta);
    void RysTMouseDown(plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
    void RysTMouseMove(plat::ShiftState s, int32_t x, int32_t y);
    void RysTMouseUp(plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y);
    void PodgladDblClick();
    void WarstwaClick(int idx);
    void UstawPrzyciskiWarstw();
    bool WlaczTrybArkuszy(std::string& komunikat);
    void B_KoniecDrukPClick();
    // "Następny" (+1) and "Poprzedni" (-1); a choice in the sheet list; "Ustawienia".
    void ArkuszKrok(int32_t krok);
    void B_ArkuszPnextClick() { ArkuszKrok(1); }
    void B_ArkuszPPrevClick() { ArkuszKrok(-1); }
    void CB_ArkuszePChange();
    void B_UstawieniaDrukPClick();

    // ---- states
    std::string UstawAktywnyTeren(const std::string& nazwa);
    void CB_AktualnySelect();
    void UstawDostepnosc();
    void AnulujOperacje();
    void UsunZaznaczenie();
    std::string UstawPolecenieEdycji(bool okno, const std::string& slowo);
    void PoZaznaczeniuOknem();
    void PokazPrzelaczniki();
    void PrzelaczPomoc(int pomoc, const char* wlaczone, const char* wylaczone);
    void CB_SiatkaSkokSelect();
    // The profile-levels and section-levels switches: a click while on turns off and redraws;
    // while off hands "oblnt" ("oblnte" with the preview, then the preview window) or
    // "oblppt" to the interpreter, which computes and draws them.
    void PrzelacznikRzednych(bool przekroje, bool podglad);

    // ---- command line and menus
    void E_PolecenieKeyDown(int key);
    void B_WprowadzClick();
    void PokazPlikPomocy(const std::string& dokument);
    void m_EksportPOL_tvrClick();
    void WykonajPolecenie(const std::string& linia);
    void PokazListe(const std::vector<std::string>& linie);
    // The named menu item or tool button.
    QAction* Akcja(const std::string& name) const;
    // Runs a handler: an exception it throws goes to the message pane. What a menu that has
    // just closed covered of the window is painted first (see `PomalujPodMenu`). A handler that
    // changed the data the model file stores leaves the model marked changed
    // (`model::TKontrolaZmian`).
    void Chron(const std::function<void()>& f);
    // The same for the handlers that only move the view or follow the mouse (mouse moves, the
    // wheel, the redraws they queue): no change check, which would cost each of them the
    // project's lines.
    void ChronWidoku(const std::function<void()>& f);

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    // The start screen painted when the about window is created.
    void EkranStartowy();

    // --- connections to the other subsystems (empty until they exist)
    // Writer and loader of the model file: the message comes back; true on success.
    std::function<bool(const std::string&, std::string&)> ZapiszProjektNMT;
    std::function<bool(const std::string&, std::string&)> WczytajProjektNMT;
    // Half-section export into the file (the field writers switched to file output).
    std::function<void(const std::string&)> EksportPolowekTVR;
    // The mouse operations of the drawing area (click, Shift-click, move, Shift-move, double
    // click edit); the typed point input.
    std::function<void(plat::MouseButton, plat::ShiftState, int32_t, int32_t)> OperacjaKlik;
    std::function<void(plat::MouseButton, plat::ShiftState, int32_t, int32_t)> OperacjaShiftKlik;
    std::function<void(plat::ShiftState, int32_t, int32_t)> OperacjaRuch;
    std::function<void(plat::ShiftState, int32_t, int32_t)> OperacjaShiftRuch;
    std::function<void(int32_t, int32_t)> EdycjaDwuklik;
    std::function<void(int32_t, int32_t)> OperacjaPuszczenie;  // left button up: selection window
    std::function<void()> PokazHistorie;  // the history view in the report window
    std::function<void()> WykonajEdycje;  // runs the screen edit command (after a DEL window)
    std::function<void()> PokazPodgladPrzekroju;  // the cross-section preview window, modal
    // Opens a help document with the desktop's default application; false on failure.
    std::function<bool(const std::string&)> OtworzDokument = [](const std::string& p) { return plat::OpenDocument(p); };

    // --- state
    std::string FolderProgramu;
    std::string FolderOdczytu;  // the start folder of the open dialog (empty: the dialog's own)
    std::string FolderUstawien;
    UstawieniaDXF wldxf;
    OstatniePlikiMenu OstatniePliki;
    QImage BitmapaPodgladu;
    plat::QtImageCanvas& BitmapaRysunku() { return RysT->BitmapCanvas(); }
    bool TrybPrzesuwania = false, TrybOkna = false, Przesuwanie = false, OknoRozpoczete = false;
    bool TrybArkuszy = false;
    int32_t PunktStartuX = 0, PunktStartuY = 0;
    double SrodekStartuX = 0.0, SrodekStartuY = 0.0;
    int32_t PunktNacisnieciaX = 0, PunktNacisnieciaY = 0;
    double SumaCzasow = 0.0;
    int32_t LiczbaPrzerysowan = 0;
    // the records of the mouse work (one copy, shared with its logic)
    TTrybyOperacji& Tryby = TrybyEkranu();
    TStanEdycjiEkranu& StanEdycji = StanEdycjiEkranu();
    std::vector<std::string> KomunikatyStartu;
    TOpis* Opis = nullptr;  // the report window (created with the other windows)
    TFormaOProgramie* FormaOProgramie = nullptr;

    // --- controls
    plat::PaintBox* RysT = nullptr;
    QWidget* P_Edit = nullptr;
    QWidget* P_PoleceniaN = nullptr;
    QPlainTextEdit* RE_Polecenia = nullptr;
    QPlainTextEdit* MemoSecret = nullptr;
    QLineEdit* E_Polecenie = nullptr;
    QLabel* StaticText15 = nullptr;
    QCheckBox* CB_Snap = nullptr; QCheckBox* CB_Orto = nullptr; QCheckBox* CB_siatka = nullptr;
    QCheckBox* CB_AutoUzup = nullptr; QCheckBox* CB_RysujNMT1 = nullptr;
    QComboBox* CB_SiatkaSkok = nullptr;
    QComboBox* CB_Aktualny = nullptr;
    std::array<QLabel*, 3> StatusBar1{};
    QMenu* Pliki = nullptr;
    QMenu* MenuZoom = nullptr;
    std::array<QAction*, 4> OstatniePlikiAkcje{};
    std::array<QAction*, 6> PrzyciskiWarstw{};  // TB_rMapa .. TB_rInfo
    std::map<std::string, QToolBar*> PaskiNarzedzi;
    QWidget* P_Wprowadz = nullptr;
    QLineEdit* E1 = nullptr; QLineEdit* E2 = nullptr;
    QPushButton* B_Wprowadz = nullptr;
    QWidget* P_Arkusze = nullptr;  // the five sheet controls
    QPushButton* B_ArkuszPPrev = nullptr; QPushButton* B_ArkuszPnext = nullptr;
    QPushButton* B_UstawieniaDrukP = nullptr; QPushButton* B_KoniecDrukP = nullptr;
    QComboBox* CB_ArkuszeP = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void UtworzKontrolki();
    void UtworzMenu();
    void UtworzPaskiNarzedzi();
    void UtworzPanelPolecen();
    QAction* NowaAkcja(QMenu* menu, const char* caption, const std::string& name);
    void Slowo(QAction* a, const std::string& word);
    void OdswiezMenuOstatnich();
    void KoniecPrzesuwania(int32_t x, int32_t y);
    void KoniecOkna(int32_t x, int32_t y);
    void ZoomKrok(double f);
    void SkalujWidok(double f);  // the scale only, nothing drawn
    void OdswiezDostepnoscSlow();
    // A menu closes before the command chosen from it runs, and a long command keeps the event
    // loop from painting the window where the menu was: the menu would stay on the screen until
    // the command ends. So the part of the window each closing menu covers (and the menu bar,
    // whose title is still lit) is kept, and painted at once before the command starts. The
    // drawing area paints its bitmap there (the plan is not drawn again). The part is forgotten
    // when the event loop runs next (a menu closed without a command).
    void ZapamietajPodMenu(const QMenu* m);
    void PomalujPodMenu();
    QRegion podMenu_;
    std::vector<std::string> log_;
    std::map<std::string, QAction*> akcje_;
    std::map<QAction*, std::string> slowa_;  // items that post a command word
    bool pokazany_ = false;
    model::TKontrolaZmian kontrolaZmian_;
    bool zniszczony_ = false;
    ::pelago::KolkoMyszy kolko_;  // whole wheel notches out of 120-unit deltas
    bool kolkoCzeka_ = false;     // a redraw after wheel notches is queued
    bool przesuwanieCzeka_ = false;  // a redraw after the pan's mouse moves is queued
    // What the quick drawing of the working triangulation has put on the bitmap since the plan
    // was last drawn: how many of the working set's triangles and lines (none while
    // `trojkaty` < 0), at which view and size.
    struct SzybkiRysunek {
        int32_t trojkaty = -1, linie = 0;
        plat::Widok widok;
        int32_t w = 0, h = 0;
    };
    SzybkiRysunek szybki_;
    int32_t wczytywanie_ = 0;      // a model is being read: no drawing
    int64_t rysunkiPlanu_ = 0;
    plat::Canvas* plotnoDXF_ = nullptr;  // the canvas of the plan DXF export's pass, while it runs
    bool planBezZmian_ = false;          // the command changed nothing on the plan
    SzybkiRysunek rysunek_;              // the view and size of the plan last drawn
    // The canvas the plan is drawn on: the window's bitmap, or the DXF export pass's.
    plat::Canvas& PlotnoPlanu();
};

}  // namespace pelago::app
