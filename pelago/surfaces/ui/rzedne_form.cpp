/*
 * Edits the main design levels in a three-column grid. The dialog keeps no level data beyond the
 * grid: each handler takes the grid out as a string table, lets a function of rzedne_glowne.h work
 * on that copy and puts it back. Showing the window runs this cycle too, before the base class
 * handles the event.
 */
#include "pelago/surfaces/ui/rzedne_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "pelago/surfaces/rzedne_glowne.h"

namespace pelago {

TfLRzed::TfLRzed(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Lista rzednych GŁÓWNYCH");
  auto* l = new QVBoxLayout(this);
  Label1 = new QLabel("Lista rzednych głownych projektowanych");
  l->addWidget(Label1);
  SG_Lista = new plat::StringGrid;
  SG_Lista->SetColCount(3);
  SG_Lista->SetRowCount(11);
  SG_Lista->SetDefaultRowHeight(20);
  SG_Lista->SetColWidths(0, 50);
  SG_Lista->SetColWidths(1, 100);
  SG_Lista->SetColWidths(2, 200);
  SG_Lista->SetEditing(true);
  SG_Lista->setFixedSize(50 + 100 + 200 + 7, 11 * 21 + 4);
  l->addWidget(SG_Lista);
  auto* b = new QHBoxLayout;
  B_Wprowadz = new QPushButton("Wprowadź");
  Button2 = new QPushButton("Rezygnuj");
  Button1 = new QPushButton("Przyklad");
  b->addWidget(B_Wprowadz);
  b->addWidget(Button2);
  b->addWidget(Button1);
  l->addLayout(b);
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { hide(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TfLRzed::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TfLRzed::FormShow() {
  plat::StringTable t = SG_Lista->ToTable();
  PokazRzedneGlowne(t);
  SG_Lista->FromTable(t);
}

void TfLRzed::B_WprowadzClick() {
  plat::StringTable t = SG_Lista->ToTable();
  std::string k;
  const bool ok = WprowadzRzedneGlowne(t, k);
  // The table goes back into the grid even on refusal, so whatever WprowadzRzedneGlowne changed in
  // it can be seen; the window then stays open for correction.
  SG_Lista->FromTable(t);
  if (!ok) {
    plat::Questions().ShowMessage(k);
    return;
  }
  hide();
}

void TfLRzed::Button1Click() {
  plat::StringTable t = SG_Lista->ToTable();
  PrzykladRzednych(t);
  SG_Lista->FromTable(t);
  // The example takes the same path as typed levels, so accepting it also closes the window.
  B_WprowadzClick();
}

}  // namespace pelago
