/*
 * Builds the dialog with the sheet settings for cross-sections and turns its contents into a sheet
 * layout. The constructor creates the controls and their signals; the placement itself waits until
 * the dialog closes. Then done() frames the sections, and the member RozmiescPrzekroje() reads the
 * boxes through CzytajMarginesy, picks the sheet size and mode, and hands the layout to the free
 * function of the same name. The sheet size travels separately, in ArkuszB and ArkuszH, so these
 * must be set before that call.
 */
#include "pelago/road/ui/ustawienie_przekroje.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/arkusze_pp.h"
#include "pelago/road/przekroje.h"

namespace pelago {

TUstawieniePrzekroje::TUstawieniePrzekroje(QWidget* parent) : QDialog(parent) {
  setObjectName("UstawieniePrzekroje");
  setWindowTitle(QStringLiteral("Ustawienia  arkusz"));
  auto* g = new QVBoxLayout(this);
  // Qt makes radio buttons exclusive among those with the same parent, so each set needs its own
  // group box. In one common box, choosing a colour would clear the placement mode.
  auto* gTryb = new QGroupBox;
  auto* lt = new QVBoxLayout(gTryb);
  RB_JedenPrzek = new QRadioButton(QStringLiteral("1 przekrój na arkuszu"));
  RB_DwaPrzek = new QRadioButton(QStringLiteral("2 przekroje na arkuszu"));
  RB_MaxKolumna = new QRadioButton(QStringLiteral("max przekroi w 1 kolumnie"));
  RB_Max2Kolumny = new QRadioButton(QStringLiteral("max przekroi w 2 kolumnach"));
  RB_Max = new QRadioButton(QStringLiteral("max przekroi w max kolumnach"));
  for (QRadioButton* r : {RB_JedenPrzek, RB_DwaPrzek, RB_MaxKolumna, RB_Max2Kolumny, RB_Max})
    lt->addWidget(r);
  RB_Max->setChecked(true);
  g->addWidget(gTryb);

  auto* gMarg = new QGroupBox;
  auto* lm = new QGridLayout(gMarg);
  auto pole = [&](const char* etykieta, const char* tekst, int wiersz) {
    auto* e = new QLineEdit(QString::fromUtf8(tekst));
    lm->addWidget(new QLabel(QString::fromUtf8(etykieta)), wiersz, 0);
    lm->addWidget(e, wiersz, 1);
    return e;
  };
  E_TopMarg = pole("Górny (nagłówek)  ..... [cm]", "0", 0);
  E_BottomMarg = pole("Dolny (stopka)............. [cm]", "0", 1);
  E_LeftMarg = pole("Lewy........................ [cm]", "0", 2);
  E_RightMarg = pole("Prawy ...................... [cm]", "0", 3);
  E_dx = pole("dx [cm]", "0,5", 4);
  E_dy = pole("dy [cm]", "0,5", 5);
  g->addWidget(gMarg);

  auto* gArk = new QGroupBox;
  auto* la = new QGridLayout(gArk);
  RB_AutoArkusz = new QRadioButton(QStringLiteral("automatycznie"));
  RB_RecznieArkusz = new QRadioButton(QStringLiteral("ręcznie"));
  RB_RecznieArkusz->setChecked(true);
  E_HArkusz = new QLineEdit("28");
  E_BArkusz = new QLineEdit("60");
  OpisArkusz = new QLabel;
  la->addWidget(RB_AutoArkusz, 0, 0);
  la->addWidget(OpisArkusz, 0, 1);
  la->addWidget(RB_RecznieArkusz, 1, 0);
  la->addWidget(new QLabel("h"), 2, 0);
  la->addWidget(E_HArkusz, 2, 1);
  la->addWidget(new QLabel("b"), 3, 0);
  la->addWidget(E_BArkusz, 3, 1);
  g->addWidget(gArk);

  auto* gKol = new QGroupBox;
  auto* lk = new QVBoxLayout(gKol);
  RB_Kolorowy = new QRadioButton(QStringLiteral("Kolorowy"));
  RB_CzarBial = new QRadioButton(QStringLiteral("Czarno-biały"));
  RB_Kolorowy->setChecked(true);
  lk->addWidget(RB_Kolorowy);
  lk->addWidget(RB_CzarBial);
  g->addWidget(gKol);

  Powrot = new QPushButton(QStringLiteral("Zatwierdź"));
  Button3 = new QPushButton(QStringLiteral("Opcje"));
  Button2 = new QPushButton(QStringLiteral("Ustawienia drukarki"));
  for (QPushButton* b : {Powrot, Button3, Button2}) {
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
    // then press one of them and could close the dialog.
    b->setAutoDefault(false);
    g->addWidget(b);
  }
  connect(Powrot, &QPushButton::clicked, this, [this] { done(1); });
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (PokazOpcje) PokazOpcje();
  });
  // Typing a sheet size selects the manual mode. textChanged also fires on setText, so code that
  // fills this box must block its signals; textEdited on the width box reacts to the user only.
  connect(E_HArkusz, &QLineEdit::textChanged, this, [this] { RB_RecznieArkusz->setChecked(true); });
  connect(E_BArkusz, &QLineEdit::textEdited, this, [this] { RB_RecznieArkusz->setChecked(true); });
  // RozmiarStrony still has its default here, which returns false, so the first label shows 21 x
  // 28. A function assigned later takes effect at the next call.
  PokazRozmiarDrukarki();
}

void TUstawieniePrzekroje::PokazRozmiarDrukarki() {
  double b = 0, h = 0;
  // Both values are set again on failure, since the function may have changed one of them before
  // returning false.
  if (!RozmiarStrony || !RozmiarStrony(b, h)) {
    b = 21;
    h = 28;
  }
  b_ = b;
  h_ = h;
  OpisArkusz->setText(QString::fromStdString("Rozmiar h=" + txt::FormatFloat("###0.0#", h) +
                                             "; b=" + txt::FormatFloat("###0.0#", b) + "[cm]"));
}

void TUstawieniePrzekroje::RozmiescPrzekroje() {
  TPolaUkladu p;
  // The two arrays are paired by index, so their order must stay the same: pola[6] is the height
  // box and t[6] is p.H.
  QLineEdit* pola[8] = {E_TopMarg, E_BottomMarg, E_LeftMarg, E_RightMarg, E_dx, E_dy, E_HArkusz, E_BArkusz};
  std::string* t[8] = {&p.Gora, &p.Dol, &p.Lewy, &p.Prawy, &p.Dx, &p.Dy, &p.H, &p.B};
  for (int k = 0; k < 8; ++k) *t[k] = pola[k]->text().toStdString();
  TUkladArkuszy u = CzytajMarginesy(p);
  // The choice is kept before the texts are written back, because a changed height text could
  // otherwise switch the dialog from automatic to manual.
  const bool reczny = RB_RecznieArkusz->isChecked();
  for (int k = 0; k < 8; ++k) {
    pola[k]->blockSignals(true);
    pola[k]->setText(QString::fromStdString(*t[k]));
    pola[k]->blockSignals(false);
  }
  RB_RecznieArkusz->setChecked(reczny);
  RB_AutoArkusz->setChecked(!reczny);
  if (RB_AutoArkusz->isChecked()) {
    // The page is asked for again here, so that b_ and h_ follow the printer at the moment of
    // closing and not at the opening of the dialog.
    PokazRozmiarDrukarki();
    ArkuszB = static_cast<float>(b_);
    ArkuszH = static_cast<float>(h_);
  } else {
    double b = 21, h = 28;
    txt::TryStrToFloat(p.B, b);
    txt::TryStrToFloat(p.H, h);
    ArkuszB = static_cast<float>(b);
    ArkuszH = static_cast<float>(h);
  }
  u.Tryb = RB_JedenPrzek->isChecked()    ? TrybRozmieszczenia::JedenPrzekroj
           : RB_DwaPrzek->isChecked()    ? TrybRozmieszczenia::DwaPrzekroje
           : RB_MaxKolumna->isChecked()  ? TrybRozmieszczenia::MaxKolumna
           : RB_Max2Kolumny->isChecked() ? TrybRozmieszczenia::Max2Kolumny
                                         : TrybRozmieszczenia::Max;
  // The qualifier is required: inside the class the plain name finds the member without
  // parameters, which hides the free function.
  pelago::RozmiescPrzekroje(u);
}

// Accept, reject and the window's close button all end here, so cancelling places the sections
// too; r matters only to the base class. Frames come first, then the placement. With no sections
// the loop is skipped, but the placement still runs.
void TUstawieniePrzekroje::done(int r) {
  plat::Chron(
      [this] {
        for (int32_t i = 0; i < Przekroje.Ilosc; ++i) ObliczRamkePrzekroju(i);
        RozmiescPrzekroje();
      },
      [](const std::string& t) { plat::Questions().ShowMessage(t); });
  QDialog::done(r);
}

}  // namespace pelago
