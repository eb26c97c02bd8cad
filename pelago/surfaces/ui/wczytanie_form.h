// TWczytanieDanych "Wczytanie danych": loads surveyed or design points into the active surface
// from a text file (separator, column order, record layout, the mandatory test) or from the
// TEXT entities of a DXF drawing. A shell over wczytanie_danych.h.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <string>

#include "common/platform/qt/dialog_bazowy.h"
#include "pelago/surfaces/wczytanie_danych.h"

namespace pelago {

class TWczytanieDanych : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TWczytanieDanych(QWidget* parent = nullptr);

  // Shows the dialog modally and answers its result (tests drive it inside a replacement).
  std::function<int()> Pokaz;
  // The model statistics of the main window ("Info o wprowadzone dane terenów").
  std::function<void()> InfoTEREN = [] {};

  QPushButton* B_WczytajPodglad;
  QLabel* L_Sciezka;
  QPlainTextEdit* Podglad;
  QPlainTextEdit* Uwagi;
  QPushButton* Button1;
  QCheckBox* CB_ZmienZ;
  QCheckBox* CB_WTrojDodaj;
  QComboBox* CB_Separator;
  QComboBox* CBY;
  QComboBox* CBX;
  QComboBox* CBZ;
  QComboBox* CBOpis;
  QRadioButton* Dane4;
  QRadioButton* Dane3;
  QTabWidget* PC_Source;
  QLabel* Ilosclinii;
  QLabel* Iloscwspolrzednych;
  QPushButton* Test;
  QPushButton* B_PokazWarstwy;
  QLineEdit* E_Warstwa;
  QPushButton* B_PokazObiekty;
  QGroupBox* P_Eliminacja;
  QCheckBox* CB_SprawdzAUTO_XY;
  QCheckBox* CB_SprawdzAUTO_Z;
  QCheckBox* CB_WczytanieZZakresu;
  QLineEdit* RzednaOd;
  QLineEdit* RzednaDo;
  QPushButton* B_Wprowadz;
  QPushButton* B_Rezygnuj;

  TWczytanieDanychLogika Logika;

  // Titles, prepares and shows the dialog for the active surface; the message.
  void WczytajDane(std::string& komunikat);
  void Przygotuj();
  // The file choice as after the open dialog.
  void WybierzPlik(const std::string& plik);
  void B_WczytajPodgladClick();
  void TestClick();
  void B_PokazWarstwyClick();
  void B_PokazObiektyClick();
  TUstawieniaWczytania Ustawienia() const;

 private:
  void Wypisz(const TWynikWczytania& w);
  void Widocznosc();
  void Zmiana();
};

}  // namespace pelago
