// TfPObliczenia: the quantity window of the cross-sections ("Obliczenia przekroje poprzeczne").
// A thin shell over PObliczenia: the memo M_Komunikaty receives the computation log (and the
// table text when no report window of the program is installed), the buttons of the group
// "Tabele" call the table writers and the guarded entries, the radio buttons switch
// wlPP.HumusM2. While shown, the window is the computation's log sink; PodlaczOknoObliczen makes
// it the log sink and the modal window of the computation driver for good.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tarvo2 {

class UjscieTekstu;

class TfPObliczenia : public QDialog {
  Q_OBJECT

 public:
  explicit TfPObliczenia(QWidget* parent = nullptr);
  ~TfPObliczenia() override;

  QPlainTextEdit* M_Komunikaty = nullptr;
  QPushButton* B_Zamknij = nullptr;
  QGroupBox* GB_Tabele = nullptr;
  QPushButton* B_RobotyZiemne = nullptr;
  QPushButton* B_TabHumus = nullptr;
  QPushButton* B_TabFrezowania = nullptr;
  QPushButton* B_TabNakladki = nullptr;
  QPushButton* B_TabGruz = nullptr;
  QPushButton* B_TabPodbudowa = nullptr;
  QPushButton* B_TabNawProj = nullptr;
  QPushButton* B_TabBetProj = nullptr;
  QPushButton* B_TabChoPROJ = nullptr;
  QPushButton* B_TabSckPROJ = nullptr;
  QPushButton* B_TabNieUlep = nullptr;
  QPushButton* B_TabNawWarstwy = nullptr;
  QLabel* St_Mat = nullptr;
  QComboBox* CB_Materialy = nullptr;
  QLabel* L_MatOpis1 = nullptr;
  QLabel* L_MatOpis2 = nullptr;
  QCheckBox* CB_TrybJednowierszowy = nullptr;
  QRadioButton* RB_Humus_m3 = nullptr;
  QRadioButton* RB_Humus_m2 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  // Writers that live outside this library (humus, macro-levelling humus, overlays, tables by
  // material). The buttons call them with the one-line flag when set; the material writer gets
  // the material's index, or -1 for "Wszystkie", and whether the m2 unit is chosen.
  std::function<void(bool jednowierszowa)> PiszTabeleHumusu;
  std::function<void(bool jednowierszowa)> PiszTabeleHumusuMakro;
  std::function<void(bool jednowierszowa)> PiszTabeleNakladki;
  std::function<void(int32_t material, bool m2)> PiszTabeleMaterialow;

  // The state of the controls from wlPP: radio buttons, enabled table buttons, material combo.
  void FormShow();
  void RB_Humus_m2Click();
  void CB_MaterialyChange();
  void PokazOpisMaterialu(const std::string& tekst);
  // Guarded entries of the humus and overlay tables (true when the table was written).
  bool TabelaHumusu(bool jednowierszowa);
  bool TabelaNakladki(bool jednowierszowa);
  void B_TabNawWarstwyClick();

  // The sinks this window offers: the log memo, and the memo as the report text.
  UjscieTekstu& Log();
  UjscieTekstu& RaportOkna();
  // Whole text of the memo, lines joined by '\n'.
  std::string TekstKomunikatow() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  friend void PodlaczOknoObliczen(TfPObliczenia& f);
  void Podlacz();
  void Odlacz();
  bool Jednowierszowa() const;

  std::unique_ptr<UjscieTekstu> log_;
  std::unique_ptr<UjscieTekstu> raport_;
  bool pokazane_ = false;       // sinks installed for the time of showing
  bool podlaczone_ = false;     // installed for good by PodlaczOknoObliczen
  UjscieTekstu* poprzedniLog_ = nullptr;
};

// Makes the window the computation log's sink and the driver's modal window for the window's
// lifetime (the driver's "show" flag then runs the window modally). The report text goes to the
// window only while no report window is installed.
void PodlaczOknoObliczen(TfPObliczenia& f);

}  // namespace tarvo2
