// "Wstawianie bloków": places a block of a block file on the current cross-section, or changes
// the placement of a placed block. The checks and the placing are blokipp::WstawBlokPP; the
// dialog only carries the texts. "Wskaż" closes it for a pick in the view, which fills the offset
// and level and shows it again.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>

namespace tarvo2 {

class TWstawBlokPP : public QDialog {
  Q_OBJECT
 public:
  explicit TWstawBlokPP(QWidget* parent = nullptr);

  QListWidget* LB_NazwaBloku;
  QLabel* L_NazwaBlok;
  QPushButton* B_WczytajBlokiLista;
  QComboBox* CB_Grupa;
  QLineEdit* E_Odc;
  QLineEdit* E_Rze;
  QPushButton* Button1;  // "Wskaż"
  QComboBox* CB_sx;
  QComboBox* CB_sy;
  QCheckBox* CB_NadRysunkiem;
  QPushButton* B_DZBlok;
  QPushButton* B_POWRot;
  QLabel* L_nrBlok;
  QLabel* L_Wskaz;

  // The view redrawn after "Wstaw blok"; the pick in the view started by "Wskaż".
  std::function<void()> Przerysuj;
  std::function<void()> Wskaz;

  // A new block (-1) or block nr, shown modally.
  void Pokaz(int32_t nr);
  // The pick's offset and level, the dialog shown again.
  void PunktWskazany(const std::string& odc, const std::string& rze);

  void FormShow();
  void PokazBlokiPliku(const std::string& plik, const std::string& grupa);
  void DodajGrupe(const std::string& grupa);
  void B_WczytajBlokiListaClick();
  void B_DZBlokClick();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace tarvo2
