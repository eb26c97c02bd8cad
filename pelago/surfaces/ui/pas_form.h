// The forms of one line band ("Pas", TfGLin) and one arc band (TfGLuk): the transfer between
// the form and a record, the preview on the plan, "Zamień", the half-section choice, the three
// level modes with the XYRO profile, the popup commands (terrain-point list, triangles, PROJ
// points and their removal) and the plan hints of the grid cells. The band logic is
// gen_pasy.h; the main window opens a form through ZmianaDanych.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/string_grid.h"
#include "common/platform/qt/teksty_pokazane.h"
#include "pelago/core/generatory_typy.h"

namespace pelago {

// What both band forms share: the half-section page, the widths and cross-falls, the surface
// type, the level modes and the profile controls.
class TfPasBaza : public plat::DialogBazowy {
  Q_OBJECT
 public:
  explicit TfPasBaza(QWidget* parent = nullptr);

  // Shows the form modally and answers its result (tests replace it).
  std::function<int()> PokazModalnie = [this] { return exec(); };
  // The point list of the last terrain line in the report window (the main window's).
  std::function<void()> PokazListePunktowTerenu;

  plat::StringGrid* SG_Z;
  QLabel* ST_Start;
  QLabel* ST_Koniec;
  QLabel* L_Odl;
  QPushButton* B_Zmien;  // "Zamień"
  QPushButton* B_Wprowadz;
  QPushButton* B_Rezygnuj;
  QTabWidget* PC_Polowki;
  QLabel* L_LewaNazwa;
  QLabel* L_PrawaNazwa;
  QListWidget* L_LewaPOL;
  QListWidget* L_PrawaPOL;
  QPushButton* B_UsunLewa;
  QPushButton* B_UsunPrawa;
  plat::StringGrid* SG_LSp;
  QComboBox* CB_Na;
  QRadioButton* RB_Rzedne;
  QRadioButton* RB_RzeNiw;
  QRadioButton* RB_rzeFK;
  QLabel* ST_PikStart;
  QLineEdit* E_PikP;
  QComboBox* CB_NazNiw;
  QPushButton* B_EdycjaNiw;
  QPushButton* B_DodajNiw;
  QMenu* PopupMenu;
  QAction* M_ListaTerenu;
  QAction* M_GenTrojkaty;
  QAction* M_DodajPunkty;
  QAction* M_UsunPunkty;

  // SG_Z, ST_Start, ST_Koniec with "Rzedne"; the profile controls with "Niweleta".
  void UstawWidocznosc();
  void WypelnijListeNiwelet();
  void WypelnijListyPolowek();
  void B_UsunLewaClick();
  void B_UsunPrawaClick();

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // A double click on the profile box.
  virtual void CB_NazNiwDwuklik() = 0;
  // The widths and cross-falls of rows L1, P1, L2, P2 (record order L1, L2, P1, P2).
  void PokazSzerokosci(const std::array<float, 4>& w, const std::array<float, 4>& s);
  void CzytajSzerokosci(std::array<float, 4>& w, std::array<float, 4>& s) const;
  void PokazTryb(bool profil, bool ksztalt, bool polowki);
  // The working record's half-section names.
  virtual std::string& NazwaLewa() = 0;
  virtual std::string& NazwaPrawa() = 0;
  // The labels "Lewa : " and "Prawa : " with the band's half-section names.
  void PokazNazwyPolowek(const std::string& lewa, const std::string& prawa);
  // The half-section name the form holds for a side: the item chosen in its list (cut to 80
  // characters), else the working record's name, so that a name the loaded list lacks is kept
  // until "Usuń" clears it.
  static std::string WybranaPolowka(const QListWidget* lista, const std::string& nazwa);
  // "Usuń" of a side: asks, then clears the list's choice, the label and the working record's name.
  void UsunPolowke(QListWidget* lista, QLabel* etykieta, std::string& nazwa, const char* strona,
                   const char* podpis);
  virtual std::string NazwaNiwelety() const = 0;
  // The hint of a row of SG_LSp: a segment from the axis point to the row's corner, labelled.
  void PodpowiedzSzerokosci(int32_t wiersz, const TPunktXYZ& os, const TPunktXYZ& rog);
  // The lower half of both forms under their own upper part: the level modes and the profile
  // controls beside SG_Z, the distance with the swap and the form's drawing button `rysuj`,
  // the half-section page, the surface type and the two closing buttons.
  void UlozDolnaCzesc(QVBoxLayout* l, QPushButton* rysuj);
  // Opens the editor of the profile named n, or says there is none of that name.
  void EdytujNiwelete(const std::string& n);
  QWidget* stronaOdleglosci_ = nullptr;

  // The controls as the form was shown (at the end of FormShow): a text left as shown keeps the
  // band's value (the texts round it), and a band with no edit at all is read back as it is.
  void ZapamietajPokazane();
  bool BezEdycji() const { return !pokazane_.Edytowane() && Stan() == stanPokazany_; }
  plat::TekstyPokazane pokazane_;

 private:
  // The choices that are no texts: switches, the page, the half-sections selected.
  std::string Stan() const;
  std::string stanPokazany_;
};

class TfGLin : public TfPasBaza {
  Q_OBJECT
 public:
  explicit TfGLin(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp;
  QPushButton* B_Podglad;  // "Podgląd"

  // The band shown or last read; the popup commands work on it.
  TGenLinia Rob;

  void PokazDane(const TGenLinia& g);
  TGenLinia CzytajDane(const TGenLinia& d);
  // Edits band n of the list; "Wprawdzono zmiany" or "Anulowano.".
  void ZmianaDanych(const TGenLinia& g, int32_t n, std::string& komunikat);
  void FormShow();

  void B_PodgladClick();
  void B_ZmienClick();
  void B_DodajNiwClick();
  void B_EdycjaNiwClick();
  void ListaTerenuClick();
  void GenTrojkatyClick();
  std::string DodajPunktyClick();
  void UsunPunktyClick();
  // The plan hints of the grid cells.
  void SG_WspKlik(int32_t wiersz);
  void SG_ZKlik(int32_t wiersz);
  void SG_LSpKlik(int32_t wiersz);

 protected:
  std::string& NazwaLewa() override { return Rob.PolowkaL; }
  std::string& NazwaPrawa() override { return Rob.PolowkaP; }
  std::string NazwaNiwelety() const override { return Rob.Tekst; }
  void CB_NazNiwDwuklik() override;
  void ObliczTeren();
};

class TfGLuk : public TfPasBaza {
  Q_OBJECT
 public:
  explicit TfGLuk(QWidget* parent = nullptr);

  plat::StringGrid* SG_Wsp;  // the centre
  QLineEdit* E_R;
  QLineEdit* E_alfa1;
  QLineEdit* E_alfa2;
  QCheckBox* CB_lewy;
  QPushButton* B_Przerys;
  QComboBox* CB_NazwaNiw;  // the profile box (the base's CB_NazNiw)

  TGenLuk Rob;

  void PokazDane(const TGenLuk& g);
  TGenLuk CzytajDane(const TGenLuk& d);
  void ZmianaDanych(const TGenLuk& g, int32_t n, std::string& komunikat);
  void FormShow();

  void B_PrzerysClick();
  void B_ZmienClick();
  void B_DodajNiwClick();
  void B_EdycjaNiwClick();
  void ListaTerenuClick();
  void GenTrojkatyClick();
  std::string DodajPunktyClick();
  void UsunPunktyClick();
  void SG_WspKlik();
  void PokazRzedna(int32_t wiersz);
  void SG_LSpKlik(int32_t wiersz);
  void E_alfaKlik(bool drugi);
  void E_RKlik();

 protected:
  std::string& NazwaLewa() override { return Rob.PolowkaL; }
  std::string& NazwaPrawa() override { return Rob.PolowkaP; }
  std::string NazwaNiwelety() const override { return Rob.Tekst; }
  bool eventFilter(QObject* o, QEvent* e) override;
  void CB_NazNiwDwuklik() override;
  void ObliczTeren();
};

}  // namespace pelago
