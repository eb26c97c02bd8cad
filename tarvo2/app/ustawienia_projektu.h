// The project settings dialog "Ustawienia projektu": the project name and description, the road
// notation of chainages, the precisions of the profile and the cross-sections, and the DXF files
// of the three exports. Only "Zamknij" applies the controls; the DXF names change at once.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <string>

#include "tarvo2/app/dialogi.h"

namespace tarvo2::app {

class TMaster;

class TfUProjektu : public DialogTarvo {
    Q_OBJECT
public:
    explicit TfUProjektu(TMaster& m, QWidget* parent = nullptr);

    QTabWidget* PC_Strony;
    // "Opisy"
    QCheckBox* CB_ZapisDrogowyN;
    std::array<QRadioButton*, 4> RB_Drogowy{};
    QLineEdit* E_NazwaProjekt;
    QPlainTextEdit* M_OpisProjekt;
    // "Pliki dxf"
    QLabel* L_NazwaDxfN;
    QLabel* L_NazwaDxfP;
    QLabel* L_NazwaDxfT;
    QPushButton* B_WskazN;
    QPushButton* B_WskazP;
    QPushButton* B_WskazT;
    QPushButton* B_UsunN;
    QPushButton* B_UsunP;
    QPushButton* B_UsunT;
    // "Dokładności"
    QComboBox* CB_Dokl;
    QCheckBox* RB_GlDokl;
    QComboBox* CB_dGNiw;
    QComboBox* CB_dNiw;
    QComboBox* CB_dTer;
    QComboBox* CB_dEle;
    QComboBox* CB_dEleD;
    QComboBox* CB_dKilo;
    QComboBox* CB_PPdRze;
    QComboBox* CB_PPdTer;
    QComboBox* CB_PPdOdc;
    QPushButton* B_Zamknij;
    QPushButton* B_Przerys;

    void FormShow();
    void Zastosuj();
    void PokazDokladnosci();
    void B_ZamknijClick();
    void B_PrzerysClick();
    void Wskaz(std::string& nazwa, QLabel* l);
    void Usun(std::string& nazwa, QLabel* l, const char* czego);

private:
    std::array<QComboBox*, 9> Pozycje() const;
    std::array<QWidget*, 9> etykiety_{};
    TMaster& m_;
};

// Installs the menu item's dialog.
void PolaczUstawieniaProjektu(TMaster& m);

}  // namespace tarvo2::app
