/*
 * Collects the settings of TIN generation and passes them, with the chosen surface, to the global
 * GenNMT, which does the work. Each show event refills the controls from wlNMT and remembers the
 * texts shown; Ustawienia later compares against these, so that rounding for display does not
 * change a stored setting. The search distance is the exception to reading at the end: moving the
 * scroll bar writes it to wlNMT at once.
 */
#include "pelago/surfaces/ui/gen_nmt_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/porty_nmt.h"

namespace pelago {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Both fills the combo box and is compared with its text in the handlers, so the entry and the
// tests cannot drift apart.
constexpr const char* kProjektowany = "Teren projektowany";

}  // namespace

TGenNMT::TGenNMT(QWidget* parent) : QDialog(parent) {
  setWindowTitle("GenerowanieNMT");
  auto* glowny = new QVBoxLayout(this);
  PC_Metoda = new QTabWidget(this);
  glowny->addWidget(PC_Metoda);

  auto* standard = new QWidget;
  auto* ls = new QVBoxLayout(standard);
  RB_standard = new QRadioButton("Metoda podstawowa");
  RB_standard->setObjectName("RB_standard");
  RB_standard->setChecked(true);
  ls->addWidget(RB_standard);
  for (int i = 0; i < 4; ++i) {
    RB_Metoda[static_cast<size_t>(i)] = new QRadioButton(QString("Metoda %1").arg(i + 2));
    RB_Metoda[static_cast<size_t>(i)]->setObjectName(QString("RB_Metoda%1").arg(i + 2));
    ls->addWidget(RB_Metoda[static_cast<size_t>(i)]);
  }
  ls->addStretch();
  PC_Metoda->addTab(standard, "Standard");

  auto* zaaw = new QWidget;
  auto* lz = new QGridLayout(zaaw);
  const char* listy[4] = {"0,05 0,08 0,10 0,12 0,15 0,18 0,20 0,25 0,30",
                          "0,12 0,15 0,18 0,20 0,25 0,30 0,35 0,40",
                          "0,20 0,25 0,30 0,35 0,40 0,45 0,50 0,60",
                          "0,50 0,60 0,70 0,75 0,80 0,85 0,90 0,95 1,00"};
  for (int i = 0; i < 4; ++i) {
    auto* cb = new QComboBox;
    cb->setEditable(true);
    cb->setObjectName(QString("CB_L%1").arg(i + 1));
    cb->addItems(QString(listy[i]).split(' '));
    CB_L[static_cast<size_t>(i)] = cb;
    auto* w = new QCheckBox(QString("Przeszukiwanie %1").arg(i + 1));
    w->setObjectName(QString("CB_WSzukaj%1").arg(i + 1));
    CB_WSzukaj[static_cast<size_t>(i)] = w;
    lz->addWidget(new QLabel(QString("L%1").arg(i + 1)), i, 0);
    lz->addWidget(cb, i, 1);
    lz->addWidget(w, i, 2);
  }
  CB_WSzukaj5 = new QCheckBox("Przeszukiwanie 5");
  CB_WSzukaj5->setChecked(true);
  CB_WSzukaj5->setEnabled(false);
  lz->addWidget(CB_WSzukaj5, 4, 2);
  PC_Metoda->addTab(zaaw, "Zaawansowane");

  auto* lr = new QHBoxLayout;
  ScrollBar1 = new QScrollBar(Qt::Horizontal);
  // The default value 0 lies below this range, so the bar jumps to 10 here. The valueChanged
  // connection is made later, which keeps that jump from overwriting wlNMT.Odleglosc.
  ScrollBar1->setRange(10, 250);
  OdlegloscPrzeszukiwania = new QLabel("80");
  lr->addWidget(ScrollBar1);
  lr->addWidget(OdlegloscPrzeszukiwania);
  glowny->addLayout(lr);

  CB_Aktualny = new QComboBox;
  CB_Aktualny->addItems({"Teren istniejący", kProjektowany});
  glowny->addWidget(CB_Aktualny);

  B_GenerujNMT = new QPushButton("Generuj NMT");
  B_SprawdzNMT = new QPushButton("Sprawdz poprawność NMT");
  CB_UsunBledy = new QCheckBox("usuń błędy");
  B_UsunLinieTrojNMT = new QPushButton("Usuń linie i trójkąty");
  CB_UsunLinieUzytkownika = new QCheckBox("Usuń linie użytkownika");
  B_RysPodzialALL = new QPushButton("Pokaż podział");
  Button1 = new QPushButton("usuń troj<0.01");
  Button1->setVisible(false);
  B_Powrot = new QPushButton("Powrót");
  for (QWidget* w : std::initializer_list<QWidget*>{B_GenerujNMT, B_SprawdzNMT, CB_UsunBledy,
                                                    B_UsunLinieTrojNMT, CB_UsunLinieUzytkownika,
                                                    B_RysPodzialALL, Button1, B_Powrot}) {
    glowny->addWidget(w);
  }

  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
  connect(B_GenerujNMT, &QPushButton::clicked, this, [this] { B_GenerujNMTClick(); });
  connect(B_SprawdzNMT, &QPushButton::clicked, this, [this] { B_SprawdzNMTClick(); });
  connect(B_UsunLinieTrojNMT, &QPushButton::clicked, this, [this] { B_UsunLinieTrojNMTClick(); });
  // The activated signal comes only from a choice by the user, so setCurrentIndex in FormShow does
  // not switch the active terrain or redraw.
  connect(CB_Aktualny, QOverload<int>::of(&QComboBox::activated), this,
          [this] { CB_AktualnySelect(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(B_RysPodzialALL, &QPushButton::clicked, this, [this] { B_RysPodzialALLClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { B_PowrotClick(); });
  connect(RB_standard, &QRadioButton::clicked, this, [this] { RB_standardClick(); });
}

// Refilling on show drops texts typed earlier that never reached wlNMT.
void TGenNMT::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TGenNMT::FormShow() {
  for (size_t k = 0; k < 4; ++k) {
    CB_L[k]->setEditText(Q(txt::FormatFloat("##0.00", wlNMT.L[k])));
    CB_WSzukaj[k]->setChecked(wlNMT.Przejscia[k] != 0);
  }
  {
    // Without the blocker ScrollBar1Change would store the bar's whole, range-limited value: a
    // distance of 80.5 would become 80, and 300 would become 250, merely by opening the form.
    const QSignalBlocker b(ScrollBar1);
    ScrollBar1->setValue(static_cast<int>(std::trunc(wlNMT.Odleglosc)));
  }
  OdlegloscPrzeszukiwania->setText(Q(txt::FormatFloat("####0.##", wlNMT.Odleglosc)));
  CB_Aktualny->setCurrentIndex(wlpro.AktywnyTeren == 2 ? 1 : 0);
  // The texts are remembered only after the fields are filled; taken earlier, they would make
  // untouched fields look edited.
  pokazane_.Wyczysc();
  for (const QComboBox* c : CB_L) pokazane_.Zapamietaj(c);
  odlegloscPokazana_ = OdlegloscPrzeszukiwania->text().toStdString();
}

void TGenNMT::ScrollBar1Change() {
  wlNMT.Odleglosc = static_cast<float>(ScrollBar1->value());
  OdlegloscPrzeszukiwania->setText(QString::number(ScrollBar1->value()));
}

// Metoda stays 0 for the basic method and is the array index plus one otherwise, so "Metoda 3" at
// index 1 gives 2. The advanced flag depends only on which tab is in front.
TUstawieniaFormyNMT TGenNMT::Ustawienia() const {
  TUstawieniaFormyNMT u;
  u.Zaawansowane = PC_Metoda->currentIndex() == 1;
  u.Metoda = 0;
  for (int i = 0; i < 4; ++i) {
    if (RB_Metoda[static_cast<size_t>(i)]->isChecked()) u.Metoda = i + 1;
  }
  // a setting left as shown goes on in all its digits
  auto dokladnie = [](float v) { return txt::FloatToStr(static_cast<double>(v)); };
  for (size_t k = 0; k < 4; ++k) {
    // A length of 0.123 is shown with two decimals; left untouched, it goes on as the stored
    // number and not as the rounded 0.12.
    u.L[k] = pokazane_.Edytowany(CB_L[k]) ? CB_L[k]->currentText().toStdString() : dokladnie(wlNMT.L[k]);
    u.Przejscia[k] = CB_WSzukaj[k]->isChecked();
  }
  u.Odleglosc = OdlegloscPrzeszukiwania->text().toStdString();
  // Once the bar has moved, the label holds its whole number and wlNMT the same value, so either
  // branch gives the distance chosen.
  if (u.Odleglosc == odlegloscPokazana_) u.Odleglosc = dokladnie(wlNMT.Odleglosc);
  return u;
}

void TGenNMT::B_GenerujNMTClick() {
  const char litera = CB_Aktualny->currentText() == kProjektowany ? 'P' : 'T';
  const std::string k = GenNMT.GenerujAKTYWNY(litera, Ustawienia());
  // The form is hidden first, then the result goes to the main window's message pane.
  hide();
  Komunikat(k);
}

void TGenNMT::B_SprawdzNMTClick() {
  const char litera = CB_Aktualny->currentText() == kProjektowany ? 'P' : 'T';
  std::string k;
  GenNMT.SprawdzenieNMT(litera, CB_UsunBledy->isChecked(), k);
  // Only a check that was asked to remove errors copies its result on to the active model; a plain
  // check skips this step.
  if (CB_UsunBledy->isChecked()) GenNMT.NMT_Do_AKTYWNY();
}

void TGenNMT::B_UsunLinieTrojNMTClick() {
  GenNMT.UsunLinieTrojNMT(CB_UsunLinieUzytkownika->isChecked(),
                          CB_Aktualny->currentText() == kProjektowany);
  // Cleared after each use, so removing the user's own lines has to be chosen anew every time.
  CB_UsunLinieUzytkownika->setChecked(false);
}

void TGenNMT::CB_AktualnySelect() {
  // The active terrain is switched first, so that the availability update and the redraw after it
  // work with the new choice.
  GenNMT.UstawAktywnyTeren(CB_Aktualny->currentText() == kProjektowany ? "PROJ" : "TEREN");
  PortyNMT().UstawDostepnosc();
  PortyNMT().Przerysuj();
}

void TGenNMT::Button1Click() { GenNMT.UsunMaleTrojkaty(); }

void TGenNMT::B_RysPodzialALLClick() { GenNMT.PokazPodzial(); }

void TGenNMT::B_PowrotClick() { hide(); }

}  // namespace pelago
