// The program settings dialog "Ustawienia programu": grid font and extra width, the five
// settings-file slots, autosave with its interval and working folder, the description templates
// with their file, and the naming of DXF output files. It edits a copy of the program settings
// and puts it into the running program at every change; the settings file takes it at exit.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <array>

#include "common/platform/qt/string_grid.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/konfiguracja.h"

namespace tarvo2::app {

class TMaster;

class TfUProgramu : public DialogTarvo {
    Q_OBJECT
public:
    explicit TfUProgramu(TMaster& m, QWidget* parent = nullptr);

    QTabWidget* PC_Strony;
    // "Ustawienia"
    QComboBox* CB_hFontGlobal;
    plat::StringGrid* SG_Przyklad;
    QScrollBar* SB_dxTabGlobal;
    QLabel* L_dxTabGlobal;
    std::array<QPushButton*, 5> B_PlikUst{};
    std::array<QLabel*, 5> L_PlikUst{};
    // "Automatyczny zapis"
    QCheckBox* CB_AutoZapis;
    QComboBox* CB_AutoZapisInterwal;
    QLabel* L_Dir;
    QPushButton* B_WskazKatalog;
    QPushButton* B_DodajPodkatalog;
    // "Szablony opisów"
    QLabel* L_PlikSzablon;
    plat::StringGrid* SG_Szablony;
    QPushButton* B_Nowy;
    QPushButton* B_WskazPlik;
    QPushButton* B_Wprowadz;
    QPushButton* B_WstawWiersz;
    QPushButton* B_UsunWiersz;
    // "Eksport"
    QRadioButton* RB_NazwyAuto;
    QRadioButton* RB_NazwyReczne;
    QCheckBox* CB_NpN;
    QCheckBox* CB_NpP;
    QCheckBox* CB_NpT;
    QLineEdit* E_NazN;
    QLineEdit* E_NazP;
    QLineEdit* E_NazT;
    QRadioButton* RB_DirAuto;
    QRadioButton* RB_DirWskaz;
    QLabel* L_DirDxfTytul;
    QLabel* L_DirDxf;
    QPushButton* B_WskazDxf;
    QLineEdit* E_NazImTrasa;
    QPushButton* B_Zamknij;

    void FormShow();
    void FormClose();
    void CB_AutoZapisInterwalChange();
    void CB_hFontGlobalChange();
    void SB_dxTabGlobalChange();
    void B_WskazKatalogClick();
    void B_DodajPodkatalogClick();
    void B_PlikUstClick(int n);
    void B_NowyClick();
    void B_WskazPlikClick();
    void B_WprowadzClick();
    void WstawWierszClick();
    void UsunWierszClick();
    void B_WskazDxfClick();
    void KatalogDxfWidoczny();

private:
    void Zastosuj();
    void PokazFolder(QLabel* l, const std::string& folder);
    TMaster& m_;
    UstawieniaProgramu u_;
};

// Shows the dialog modally (tests replace it).
void PokazUstawieniaProgramu(TMaster& m);

// Reads the template file of the settings and installs the dialog and the template listing.
void PolaczUstawieniaProgramu(TMaster& m);

}  // namespace tarvo2::app
