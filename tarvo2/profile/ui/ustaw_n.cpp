/*
 * Lets the user pick the printer's sheet size or a typed one for printing the profile, together
 * with a left margin and an overlap switch. The values live in shared settings (kGNiw, wlNiw and
 * the pArkuszUser switch): showEvent loads them through FormShow, and done writes them back
 * through FormClose whatever the result code. Printer metrics are fetched anew for each of these
 * steps and passed on before the sheet size is set. Closing ends with a recount of the sheets,
 * whose list goes to ListaArkuszy.
 */
#include "tarvo2/profile/ui/ustaw_n.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/opcje_n.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

TUstawN::TUstawN(QWidget* parent) : QDialog(parent) {
  setObjectName("TUstawN");
  setWindowTitle(Q("Ustawienia druku dla niwelety"));
  RB_ArkuszAuto = new QRadioButton(Q("Rysuj arkusz (roz. arkusza aktywnej drukarki)"), this);
  RB_ArkuszUser = new QRadioButton(Q("Rysuj arkusz (rozmiar użytkownika)"), this);
  E_ArkuszX_User = new QLineEdit(this);
  E_ArkuszY_User = new QLineEdit(this);
  E_DxZakladDruk = new QLineEdit(this);
  CB_ZakladDruk = new QCheckBox(Q("Druk na tzw 'zakład'"), this);
  L_OpisArkuszAUTO = new QLabel(this);
  Powrot = new QPushButton(Q("Zatwierdź"), this);
  Ustawienia = new QPushButton(Q("Ustawienia drukarki"), this);
  Ustawienia->setToolTip(Q("Zmiana ustawnień drukarki"));
  UstawieniaN = new QPushButton(Q("Opcje wyświetlania Niweleta"), this);
  RB_ArkuszAuto->setObjectName("RB_ArkuszAuto");
  RB_ArkuszUser->setObjectName("RB_ArkuszUser");
  E_ArkuszX_User->setObjectName("E_ArkuszX_User");
  E_ArkuszY_User->setObjectName("E_ArkuszY_User");
  E_DxZakladDruk->setObjectName("E_DxZakladDruk");
  CB_ZakladDruk->setObjectName("CB_ZakladDruk");
  L_OpisArkuszAUTO->setObjectName("L_OpisArkuszAUTO");

  auto* l = new QVBoxLayout(this);
  l->addWidget(RB_ArkuszAuto);
  l->addWidget(L_OpisArkuszAUTO);
  auto* u = new QHBoxLayout;
  u->addWidget(RB_ArkuszUser);
  u->addWidget(new QLabel(Q("h="), this));
  u->addWidget(E_ArkuszY_User);
  u->addWidget(new QLabel(Q(";b="), this));
  u->addWidget(E_ArkuszX_User);
  u->addWidget(new QLabel(Q("[cm]"), this));
  l->addLayout(u);
  auto* m = new QHBoxLayout;
  m->addWidget(new QLabel(Q("Margines lewy (na każdym arkuszu) =  ...........[cm]"), this));
  m->addWidget(E_DxZakladDruk);
  l->addLayout(m);
  l->addWidget(CB_ZakladDruk);
  auto* b = new QHBoxLayout;
  b->addWidget(Ustawienia);
  b->addWidget(UstawieniaN);
  b->addWidget(Powrot);
  l->addLayout(b);

  // Has to be set before the PokazArkuszDrukarki call at the end of the constructor, which would
  // otherwise describe the fallback metrics.
  Drukarka = [] { return plat::CurrentPrinterMetrics(); };
  connect(Powrot, &QPushButton::clicked, this, [this] { accept(); });
  connect(Ustawienia, &QPushButton::clicked, this, [this] {
    if (UstawieniaDrukarki) UstawieniaDrukarki();
    // The printer or its paper may have changed in the settings window, so the label is refreshed.
    PokazArkuszDrukarki();
  });
  connect(UstawieniaN, &QPushButton::clicked, this, [this] {
    if (OpcjeWyswietlania) OpcjeWyswietlania();
  });
  // textEdited fires for typing but not for setText, so filling the fields in FormShow does not
  // switch the choice to the user's size.
  connect(E_ArkuszX_User, &QLineEdit::textEdited, this, [this] { E_ArkuszY_UserKeyUp(); });
  connect(E_ArkuszY_User, &QLineEdit::textEdited, this, [this] { E_ArkuszY_UserKeyUp(); });
  PokazArkuszDrukarki();
}

void TUstawN::PokazArkuszDrukarki() {
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  // The same metrics are stored and described, so the label matches what the sheet calculations
  // receive.
  UstawMetrykiDrukarki(m);
  L_OpisArkuszAUTO->setText(Q(OpisArkuszaDrukarki(m)));
}

void TUstawN::E_ArkuszY_UserKeyUp() { RB_ArkuszUser->setChecked(true); }

void TUstawN::FormShow() {
  PokazArkuszDrukarki();
  // Both buttons are set because Qt ignores unchecking the checked button of an exclusive group.
  // With pArkuszUser off and this button still checked, this line does nothing and the next one
  // moves the choice.
  RB_ArkuszUser->setChecked(Pas(pArkuszUser));
  RB_ArkuszAuto->setChecked(!Pas(pArkuszUser));
  E_ArkuszX_User->setText(Q(txt::FormatFloat("#####0.00", kGNiw.ArkuszX_User)));
  E_ArkuszY_User->setText(Q(txt::FormatFloat("#####0.00", kGNiw.ArkuszY_User)));
  E_DxZakladDruk->setText(Q(txt::FormatFloat("#####0.00", wlNiw.MarginesArkusza)));
  CB_ZakladDruk->setChecked(wlNiw.DrukZaklad);
}

void TUstawN::FormClose() {
  const plat::PrinterMetrics m = Drukarka ? Drukarka() : plat::FallbackPrinterMetrics();
  UstawMetrykiDrukarki(m);
  // The choice and the typed sizes are stored before UstawRozmiarArkusza, and the overlap and
  // margin before PrzeliczArkusze, so both calls find the new values in the shared settings. Keep
  // this order when adding a field.
  UstawPas(pArkuszUser, RB_ArkuszUser->isChecked());
  kGNiw.ArkuszX_User = TekstNaLiczbeMin(S(E_ArkuszX_User->text()), kMinArkuszN, kMinArkuszN);
  kGNiw.ArkuszY_User = TekstNaLiczbeMin(S(E_ArkuszY_User->text()), kMinArkuszN, kMinArkuszN);
  UstawRozmiarArkusza(m);
  wlNiw.DrukZaklad = CB_ZakladDruk->isChecked();
  // a margin beyond what the project file holds keeps its value and the designer is told why;
  // one that is no number, or a negative one, is taken as 0
  const LiczbaPola margines = LiczbaPolaUstawien(S(E_DxZakladDruk->text()), "Margines lewy [cm]", 0.0);
  if (margines.Ok) {
    wlNiw.MarginesArkusza = std::max(static_cast<float>(margines.Wartosc), 0.0f);
  } else {
    // The field returns to the stored margin, so form and settings agree again. Closing is not
    // stopped: after the message the sheets are recounted with the kept margin.
    E_DxZakladDruk->setText(Q(txt::FormatFloat("#####0.00", wlNiw.MarginesArkusza)));
    plat::Questions().ShowMessage(margines.Komunikat);
  }
  const std::vector<std::string> lista = PrzeliczArkusze();
  // The recount above runs even when nobody takes the list; only the handing over is optional.
  if (ListaArkuszy) ListaArkuszy(lista);
}

void TUstawN::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TUstawN::done(int r) {
  // Runs before the base call so that the settings are already written when the dialog's result is
  // reported to its caller.
  FormClose();
  QDialog::done(r);
}

}  // namespace tarvo2
