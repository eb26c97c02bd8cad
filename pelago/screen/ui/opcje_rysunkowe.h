// "Opcje rysunkowe" (TOpcjeRysunkowe): how the plan is drawn. A shell over pelago/screen/opcje.h:
// showing fills the controls from the settings, applying (Przerys, Powrót, the close box) writes
// them back. Opened modally by the word "OP".
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <string>

#include "common/platform/color.h"
#include "pelago/screen/opcje.h"

namespace pelago {

// A colour swatch: a small square in its colour; a click opens the colour dialog.
class Probka : public QPushButton {
  Q_OBJECT
 public:
  explicit Probka(QWidget* parent = nullptr);
  plat::TColor Kolor() const { return kolor_; }
  void UstawKolor(plat::TColor k);

 private:
  plat::TColor kolor_ = 0;
};

class TOpcjeRysunkowe : public QDialog {
  Q_OBJECT
 public:
  explicit TOpcjeRysunkowe(QWidget* parent = nullptr);

  QTabWidget* Strony;
  // page "Tereny": one group per surface (ISTN. = TEREN, PROJ.)
  struct Grupa {
    QCheckBox *CB_rRzedne, *CB_rNumery, *CB_rOpisy, *CB_rLinie, *CB_rTrojkaty, *CB_rGranice,
        *CB_TrueType, *CB_rWar;
    Probka *s_kPunktu, *s_kNrPunktu, *s_kOpisPunktu, *s_kLinie, *s_kLinieUser, *s_kGranica;
    QComboBox *CB_roz, *CB_WrZMin, *CB_WrZMax, *CB_WrKrok;
    QPushButton *B_RozPlus, *B_RozMinus, *B_ObliczWar, *B_WstawMinMax;
    QLineEdit* E_WrTyp;
    QLabel *L_Min, *L_Max;
    QWidget* Warstwice;  // the contour group (hidden without triangles)
  };
  Grupa ISTN, PROJ;
  QCheckBox *CB_PoprzeczkiZA, *CB_PoprzeczkiPRZED, *CB_rBaza;
  QComboBox *CB_PPZa, *CB_PPPrzed, *CB_PoprzeczWspOdl;
  QPushButton* B_UstawieniaDomyslne;
  // page "Trasa"
  Probka *Shape_Podklad, *ShapeTrasaSty, *ShapeTrasaPro, *ShapeTrasaLuk, *ShapeTrasaKlo,
      *ShapeWspZalom, *ShapeWspLukow, *ShapeOpiLukow, *ShapePikChara, *Shape__Metraz,
      *ShapeSchemaPP, *SSchemPol, *sRzeTEREN, *sRzePROJ;
  QCheckBox *CB_rWspPktZalamania, *CB_rWspPoczKonLuku, *CB_rOpisLuki, *CB_rPikCharakt,
      *CB_rHektometr, *CB_rSchematPP, *CB_rSchematPolowek, *CB_rKraw, *CB_rSpRampy, *CB_rPikRampy,
      *CB_rRzeTEREN, *CB_rRzePROJ, *CB_rTerenNiwelety, *CB_NiwEliminacja;
  QScrollBar *SB_hdop, *SB_lmax;
  QLabel *L_helim, *L_lelim;
  QPushButton* B_Odswiez;
  // page "Przekroje"
  QWidget* Przekroje;
  QComboBox *CB_Font_hw, *CB_Font_ww, *CB_hw, *CB_Font_ho, *CB_Font_wo, *CB_SkalaX, *CB_SkalaY;
  QPushButton *B_PowiekszOpisy, *B_PomniejszOpisy, *B_PowiekszTytul, *B_PomniejszTytul;
  Probka *s_kPROJ, *s_kISTN, *s_kPomoc;
  // page "Dxf"
  QRadioButton *RB_NazwaAuto, *RB_NazwaReczna, *RB_DirAuto, *RB_DirWskazanie;
  QLineEdit *E_NazT, *E_NazPP;
  QCheckBox *CB_NpT, *CB_NpP;
  QLabel* L_DirDxf;
  QPushButton* B_WskazDirDxf;
  // under the pages
  QPushButton *B_Przerys, *Powrot;
  QCheckBox* CB_ZapisDrogowyT;

  // The redraw of the main window, the terrain line of the route, the contours of a surface
  // (true: TEREN) and the surfaces' level ranges; installed by the program.
  std::function<void()> Przerysuj;
  std::function<void()> ObliczTerenNiwelety;
  std::function<void(bool teren, float min, float max, float krok)> ObliczWarstwice;
  std::function<bool(bool teren, double& zmin, double& zmax, int32_t& trojkaty)> ZakresZ;

  void FormShow();
  void FormClose();
  void PowrotClick();
  void B_PrzerysClick();
  // The level lists of a contour group rebuilt from the surface's levels and step.
  void PoziomyWarstwicTEREN() { PoziomyWarstwicGrupy(ISTN, true); }
  void PoziomyWarstwicPROJ() { PoziomyWarstwicGrupy(PROJ, false); }
  TOpcjeRysunku Kontrolki() const;  // what the controls show
  void UstawKontrolki(const TOpcjeRysunku& k);

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void BudujGrupe(Grupa& g, QWidget* strona, const char* tytul, const char* tytulWar, bool teren);
  void PoziomyWarstwicGrupy(Grupa& g, bool teren);
  void Zastosuj();
  void Przerysowanie();
  bool zamykanie_ = false;
  // The texts the form was shown with: a text left as shown keeps its setting exactly.
  TOpcjeRysunku pokazane_;
};

}  // namespace pelago
