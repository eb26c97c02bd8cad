/*
 * Lets the user enter levelling readings in a two-row grid and exchange them with the terrain of
 * the current section, NrBiezacegoPP. The handlers copy the grid, and where needed the two text
 * fields, into local values, let a pomiar function work on them, and write the results back to the
 * widgets. The dialog itself calculates nothing but the unit divisor. After a successful transfer
 * to the terrain it calls PoZmianieTerenu, so that the owner can refresh its own views.
 */
#include "tarvo2/sections/ui/pomiar_forma.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/pomiar.h"

namespace tarvo2 {

TfPomiar::TfPomiar(QWidget* parent) : QDialog(parent) {
  setObjectName("fPomiar");
  setWindowTitle("Pomiar");
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  Reper = new QLineEdit("0,00");
  Reper->setObjectName("Reper");
  Baza = new QLineEdit("0");
  Baza->setObjectName("Baza");
  g->addWidget(new QLabel(QString::fromUtf8("Rzędna repera [m]")), 0, 0);
  g->addWidget(Reper, 0, 1);
  g->addWidget(new QLabel(QString::fromUtf8("Odczyt[jedn.]")), 1, 0);
  g->addWidget(Baza, 1, 1);
  auto* j = new QGroupBox(QString::fromUtf8("Jednostki"));
  auto* jl = new QHBoxLayout(j);
  Metry = new QRadioButton("Metry");
  Centymetry = new QRadioButton("Centymetry");
  Milimetry = new QRadioButton("Milimetry");
  // One unit is checked from the start; millimetres match the fallback in Dzielnik.
  Milimetry->setChecked(true);
  for (QRadioButton* r : {Metry, Centymetry, Milimetry}) jl->addWidget(r);
  g->addWidget(j, 0, 2, 2, 1);
  v->addLayout(g);
  auto* siatka = new QHBoxLayout;
  auto* etykiety = new QVBoxLayout;
  etykiety->addWidget(new QLabel(QString::fromUtf8("ODCIĘTA:")));
  etykiety->addWidget(new QLabel("ODCZYT"));
  siatka->addLayout(etykiety);
  SG_Pomiar = new plat::StringGrid(this);
  SG_Pomiar->setObjectName("SG_Pomiar");
  SG_Pomiar->FromTable(pomiar::NowaSiatka());
  SG_Pomiar->SetEditing(true);
  siatka->addWidget(SG_Pomiar);
  v->addLayout(siatka);
  auto* przyciski = new QHBoxLayout;
  B_PomiarDoTeren = new QPushButton("Pomiar->Teren");
  B_WstawTeren = new QPushButton("Teren->Pomiar");
  Powrot = new QPushButton(QString::fromUtf8("Powrót"));
  for (QPushButton* b : {B_PomiarDoTeren, B_WstawTeren, Powrot}) przyciski->addWidget(b);
  v->addLayout(przyciski);
  PM_Pomiar = new QMenu(this);
  connect(PM_Pomiar->addAction(QString::fromUtf8("Wstaw kolumnę")), &QAction::triggered, this,
          [this] { Wstawkolumn1Click(); });
  connect(PM_Pomiar->addAction(QString::fromUtf8("Usuń kolumnę")), &QAction::triggered, this,
          [this] { Usukolumn1Click(); });
  connect(PM_Pomiar->addAction(QString::fromUtf8("Sprawdź poprawność wpisów")), &QAction::triggered, this,
          [this] { SprawdzPoprawnowpisw1Click(); });
  SG_Pomiar->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scrolling widget Qt gives the menu position in viewport coordinates, so the viewport
  // does the mapping; the grid itself would be off by its frame and headers.
  connect(SG_Pomiar, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Pomiar->popup(SG_Pomiar->viewport()->mapToGlobal(p)); });
  connect(B_PomiarDoTeren, &QPushButton::clicked, this, [this] { B_PomiarDoTerenClick(); });
  connect(B_WstawTeren, &QPushButton::clicked, this, [this] { B_WstawTerenClick(); });
  connect(Powrot, &QPushButton::clicked, this, [this] { close(); });
  resize(900, 220);
}

// Units per metre: a reading of 1500 means 1500 / 1000 = 1.5 m in millimetres, while 150 means 150
// / 100 = 1.5 m in centimetres.
int32_t TfPomiar::Dzielnik() const {
  if (Metry->isChecked()) return 1;
  if (Centymetry->isChecked()) return 100;
  return 1000;
}

void TfPomiar::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Runs at every show, so readings left from the last time are dropped and the title is reset; the
// bench mark, the base reading and the unit keep their values.
void TfPomiar::FormShow() {
  setWindowTitle("Pomiar");
  SG_Pomiar->FromTable(pomiar::NowaSiatka());
}

void TfPomiar::B_PomiarDoTerenClick() {
  std::string r = Reper->text().toStdString(), b = Baza->text().toStdString();
  plat::StringTable s = SG_Pomiar->ToTable();
  // The texts and the table go in as changeable copies and are shown again before the result is
  // tested, so whatever the function left in them is visible after a failure too.
  const pomiar::Wynik w = pomiar::PomiarDoTerenu(NrBiezacegoPP, r, b, Dzielnik(), s);
  Reper->setText(QString::fromStdString(r));
  Baza->setText(QString::fromStdString(b));
  SG_Pomiar->FromTable(s);
  if (!w.Ok) {
    // A failure may come without a message; then the handler ends silently.
    if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  if (PoZmianieTerenu) PoZmianieTerenu();
}

void TfPomiar::B_WstawTerenClick() {
  std::string r = Reper->text().toStdString(), b = Baza->text().toStdString(), tytul;
  plat::StringTable s = SG_Pomiar->ToTable();
  const pomiar::Wynik w = pomiar::TerenDoPomiaru(NrBiezacegoPP, r, b, Dzielnik(), s, tytul);
  Reper->setText(QString::fromStdString(r));
  Baza->setText(QString::fromStdString(b));
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  // Here the grid is refilled only on success, so a failed transfer keeps the readings already
  // entered. The two text fields are written back in either case.
  SG_Pomiar->FromTable(s);
  setWindowTitle(QString::fromStdString(tytul));
}

void TfPomiar::Wstawkolumn1Click() {
  plat::StringTable s = SG_Pomiar->ToTable();
  // The column is inserted at the grid's current column.
  pomiar::WstawKolumne(s, SG_Pomiar->Col());
  SG_Pomiar->FromTable(s);
}

void TfPomiar::Usukolumn1Click() {
  plat::StringTable s = SG_Pomiar->ToTable();
  const int32_t k = SG_Pomiar->Col();
  const std::string o = s.Cells(k, 0), r = s.Cells(k, 1);
  // Three cases follow from the two cells. A height without a distance blocks the deletion, an
  // entirely empty column goes without a question, and a column with a distance needs a
  // confirmation: "2,50" over "101,20" asks, "" over "101,20" does nothing.
  if (o.empty() && !r.empty()) return;
  if (!o.empty() && !plat::IsYes(plat::Questions().AskYesNo(
                        "Potwierdź usunięcie punktu odc.=" + o + " rzed.=" + r + "?", "")))
    return;
  pomiar::UsunKolumne(s, k);
  SG_Pomiar->FromTable(s);
}

void TfPomiar::SprawdzPoprawnowpisw1Click() {
  std::string r = Reper->text().toStdString(), b = Baza->text().toStdString();
  plat::StringTable s = SG_Pomiar->ToTable();
  const pomiar::Wynik w = pomiar::SprawdzPomiar(r, b, s);
  Reper->setText(QString::fromStdString(r));
  Baza->setText(QString::fromStdString(b));
  SG_Pomiar->FromTable(s);
  // A check that passes shows no message; only the texts it may have rewritten appear.
  if (!w.Ok) plat::Questions().ShowMessage(w.Komunikat);
}

}  // namespace tarvo2
