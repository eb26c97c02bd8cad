// "WstawBlokN": the profile's block-library text and block files. It lists the blocks of a
// block file by group, shows the library text line by line with its block names, and checks or
// removes one definition.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

namespace tarvo2 {

class TWstawBlokN : public QDialog {
  Q_OBJECT
 public:
  explicit TWstawBlokN(QWidget* parent = nullptr);

  QPlainTextEdit* RE_Pomoc;
  QListWidget* LB_NazwaBlokuCzytaj;
  QPushButton* Button1;  // "Odczyt z pliku"
  QComboBox* CB_Grupa;
  QPushButton* Button2;  // "defblokiN"
  QListWidget* LB_NazwaBlokiPlik;
  QPushButton* B_SprawdzWpisBloku;
  QPushButton* B_DefBlokiNLiniaUsun;

  void PokazBlokiPliku(const std::string& plik, const std::string& grupa);
  void DodajGrupe(const std::string& grupa);
  void Button1Click();
  void Button2Click();
  void B_SprawdzWpisBlokuClick();
  void B_DefBlokiNLiniaUsunClick();

 private:
  std::string plik_;
};

}  // namespace tarvo2
