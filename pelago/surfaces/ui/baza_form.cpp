/*
 * Edits the two points of the offset base in a small grid, with two radio buttons for what offset
 * points are measured to. WypelnijZBazy must fill the grid before B_WprowadzClick runs, because
 * the copy it keeps in pokazana_ goes to WprowadzBaze beside the edited table. Picking on the
 * drawing hides the dialog and passes control to the WskazBaze callback.
 */
#include "pelago/surfaces/ui/baza_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/baza_domiarowa.h"

namespace pelago {

TfBazaDomiarowa::TfBazaDomiarowa(QWidget* parent) : QDialog(parent) {
  setWindowTitle("fBazaDomiarowa");
  auto* l = new QVBoxLayout(this);
  SG_Baza = new plat::StringGrid;
  SG_Baza->SetColCount(3);
  SG_Baza->SetRowCount(3);
  SG_Baza->SetColWidths(0, 50);
  SG_Baza->SetColWidths(1, 100);
  SG_Baza->SetColWidths(2, 100);
  SG_Baza->SetEditing(true);
  SG_Baza->setFixedSize(50 + 100 + 100 + 6, 3 * SG_Baza->DefaultRowHeight() + 6);
  l->addWidget(SG_Baza);
  auto* g = new QGroupBox("Współrzędne punktów odmierzane do");
  auto* lg = new QVBoxLayout(g);
  RB_DomiarTrasa = new QRadioButton("Trasy");
  RB_DomiarBaza = new QRadioButton("Bazy domiarowej");
  lg->addWidget(RB_DomiarTrasa);
  lg->addWidget(RB_DomiarBaza);
  l->addWidget(g);
  auto* b = new QHBoxLayout;
  B_Wprowadz = new QPushButton("Wprowadź");
  Button2 = new QPushButton("Rezygnuj");
  B_WskazBaza = new QPushButton("Wskaż");
  b->addWidget(B_Wprowadz);
  b->addWidget(Button2);
  b->addWidget(B_WskazBaza);
  l->addLayout(b);
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { hide(); });
  connect(B_WskazBaza, &QPushButton::clicked, this, [this] { B_WskazBazaClick(); });
}

void TfBazaDomiarowa::WypelnijZBazy() {
  // Starting from the grid's present table keeps the text of cells that PokazBaze does not write.
  plat::StringTable t = SG_Baza->ToTable();
  PokazBaze(t);
  SG_Baza->FromTable(t);
  pokazana_ = t;
  RB_DomiarTrasa->setChecked(wlpro.DomiarTrasa != 0);
  RB_DomiarBaza->setChecked(wlpro.DomiarTrasa == 0);
}

void TfBazaDomiarowa::B_WprowadzClick() {
  plat::StringTable t = SG_Baza->ToTable();
  std::string k;
  const bool ok = WprowadzBaze(t, RB_DomiarTrasa->isChecked(), RB_DomiarBaza->isChecked(), k, &pokazana_);
  SG_Baza->FromTable(t);
  // Hidden on a refusal too, so the message in k appears after the dialog has gone.
  hide();
  if (!ok) plat::Questions().ShowMessage(k);
}

void TfBazaDomiarowa::B_WskazBazaClick() {
  RB_DomiarBaza->setChecked(true);
  wlpro.rBaza = 1;
  // Hidden before the pick starts, so that the dialog does not cover the drawing area.
  hide();
  WskazBaze();
}

}  // namespace pelago
