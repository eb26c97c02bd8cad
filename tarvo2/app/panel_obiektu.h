// The object panel P_Edit beside the profile drawing: the kind of element, its rows, the point
// picked in the drawing with its arrows and copy buttons, the colour sample, Apply ("Wstaw" or
// "Zmień") and Close. The rows, their check and Apply are tarvo2/profile/panel_n.h.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "common/platform/color.h"

class QComboBox;
class QLabel;
class QListWidget;


class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tarvo2::app {

class PanelObiektuN : public QWidget {
    Q_OBJECT
public:
    explicit PanelObiektuN(QWidget* parent = nullptr);

    QComboBox* CB_Typ;
    QTableWidget* SG_Dane;
    QLabel* L_pik;
    QLabel* L_Rze;
    QLabel* L_Operacja;
    QLabel* L_Nr;
    QPushButton* I_Wstaw;
    QPushButton* I_Zamk;
    QPushButton* I_Pisz1;
    QPushButton* I_Pisz2;
    QPushButton* Shape;
    QToolButton* I_Prev;
    QToolButton* I_Next;
    QToolButton* I_Gora;
    QToolButton* I_Dol;
    // The description templates of the kind, most used first; a click puts one into "Opis".
    QListWidget* LB_Szab;
    void LB_SzabClick(int wiersz);
    // A block's name, and the button that chooses the profile block file whose names LB_Szab lists.
    QLabel* L_NazwaBloku;
    QPushButton* I_WskazPlik;
    void I_WskazPlikClick();
    void ListaBlokow();

    // The variant sketch (200 x 80) of driveways, junctions and other objects, and the popup of
    // the picked point ("Rzędna niwelety", "Rzedna terenu", "Wstaw (zmień)").
    QLabel* I_podtyp;
    QMenu* PM_Rzedne;
    // The description templates of the kind (most used first).

    // The picked point (PunktPaneluN): flag, station and level.
    bool Wskazany = false;
    double PikWskazany = 0.0, RzeWskazana = 0.0;
    plat::TColor Kolor = plat::clBlack;

    // Fills the kind list (P_EditResize) and lays the panel out for the kind in CB_Typ.
    void P_EditResize();
    void UstawPanelObiektu();
    // Insert mode: L_Nr "-1", "Wstaw", "Dodaj".
    void TrybWstawiania();
    void UstawTyp(const std::string& typ);
    void PokazObiekt(int32_t nr, char litera);
    void WskazPunkt(double pik, double rze);
    void I_WstawClick();
    void I_ZamkClick();
    void I_Pisz1Click();
    void I_Pisz2Click();
    // An arrow moves the picked point (station: -1 / +1 of kierunekPik, level: kierunekRze).
    void Strzalka(int kierunekPik, int kierunekRze, Qt::KeyboardModifiers mods);
    // A click on the sketch writes the variant into "Typ"; a double-click on a driveway's sketch
    // changes its side.
    void I_podtypMouseDown(int x, int y);
    void I_podtypDblClick();
    // The picked level taken from the grade line or the terrain line at the picked station.
    void M_WstawRzednaNiweletyClick();
    void M_WstawRzednaTerenClick();
    // A double-click on a template: its text into "Opis", being edited; the template counted.
    void LB_SzabDblClick(int wiersz);

    // The profile redrawn; a message box; the colour dialog.
    std::function<void()> Przerysuj;
    std::function<void(const std::string&)> Komunikat;
    std::function<bool(plat::TColor&)> WybierzKolor;

private:
    void Wiersze(const std::vector<std::pair<std::string, std::string>>& w);
    std::vector<std::pair<std::string, std::string>> Wiersze() const;
    void PokazKolor();
    void PokazSzkic();
    void RzednaZLinii(bool niweleta);
    QString Wartosc(const QString& podpis) const;
    void UstawWartosc(const QString& podpis, const QString& v);
    bool eventFilter(QObject* o, QEvent* e) override;
    bool ukladanie_ = false;
};

}  // namespace tarvo2::app
