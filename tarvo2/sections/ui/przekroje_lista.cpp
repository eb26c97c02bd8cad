/*
 * Builds the section list dialog and turns its buttons into calls of the listapp operations, which
 * do the work on the shared section table TabelaPP. A handler passes on the text and check boxes,
 * refills the list from listapp and shows the returned message on failure. The row number in L_PP
 * is used directly as an index into TabelaPP, so the list must be refilled after each change to
 * the table. Closing goes through done(), which hands the station lines to the main window.
 */
#include "tarvo2/sections/ui/przekroje_lista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }
}  // namespace

TfPrzekrojeLista::TfPrzekrojeLista(QWidget* parent) : QDialog(parent) {
  setObjectName("fPrzekrojeLista");
  setWindowTitle("Lista przekrojów poprzecznych");
  resize(488, 618);
  auto* glowny = new QGridLayout(this);

  auto* gLista = new QGroupBox("LISTA PP :", this);
  auto* lLista = new QVBoxLayout(gLista);
  L_PP = new QListWidget(gLista);
  L_PP->setObjectName("L_PP");
  // Lets eventFilter see the list's keys, so that Delete works as the remove button.
  L_PP->installEventFilter(this);
  lLista->addWidget(L_PP);
  glowny->addWidget(gLista, 0, 0, 5, 1);

  auto* gJeden = new QGroupBox("Dodawanie (EDYCJA) pojedyńczego przekroju    ", this);
  auto* lJeden = new QGridLayout(gJeden);
  E_Pik = new QLineEdit(gJeden);
  E_Pik->setObjectName("E_Pik");
  B_DodajPrzekroj = new QPushButton("Dodaj", gJeden);
  B_DodajPrzekroj->setToolTip("Dodawanie przekroju.");
  B_ZmienPrzekroj = new QPushButton("Zmień", gJeden);
  B_UsunPrzekroj = new QPushButton("Usuń", gJeden);
  B_UsunZakres = new QPushButton("Usuń z zakresu ...", gJeden);
  B_UsunZakres->setToolTip("Usuwanie przekrojów z zakresu.");
  lJeden->addWidget(E_Pik, 0, 0);
  lJeden->addWidget(B_DodajPrzekroj, 0, 1);
  lJeden->addWidget(B_ZmienPrzekroj, 1, 0);
  lJeden->addWidget(B_UsunPrzekroj, 1, 1);
  lJeden->addWidget(B_UsunZakres, 2, 0, 1, 2);
  glowny->addWidget(gJeden, 0, 1);

  auto* gKrok = new QGroupBox("Dodawanie przekrojów z zadanym krokiem   ", this);
  auto* lKrok = new QGridLayout(gKrok);
  E_PikP = new QLineEdit("0", gKrok);
  E_PikK = new QLineEdit("0", gKrok);
  E_dPik = new QLineEdit("10", gKrok);
  lKrok->addWidget(new QLabel("do listy od ....[m]", gKrok), 0, 0);
  lKrok->addWidget(E_PikP, 0, 1);
  lKrok->addWidget(new QLabel("do .........[m]", gKrok), 1, 0);
  lKrok->addWidget(E_PikK, 1, 1);
  lKrok->addWidget(new QLabel("z krokiem .....[m]", gKrok), 2, 0);
  lKrok->addWidget(E_dPik, 2, 1);
  B_WstawMaksN = new QPushButton("maxy niweleta", gKrok);
  B_WstawMaksT = new QPushButton("maxy trasa", gKrok);
  B_DodajPrzekrojKrokl = new QPushButton("Dodaj  przekroje ", gKrok);
  lKrok->addWidget(B_WstawMaksN, 3, 0);
  lKrok->addWidget(B_WstawMaksT, 3, 1);
  lKrok->addWidget(B_DodajPrzekrojKrokl, 4, 0, 1, 2);
  glowny->addWidget(gKrok, 1, 1);

  auto* gTrasa = new QGroupBox("Dodawanie przekrojów z trasy   ", this);
  auto* lTrasa = new QVBoxLayout(gTrasa);
  // Makes one ticked box, so that by default all seven kinds of route point are added.
  auto pole = [gTrasa, lTrasa](const char* t) {
    auto* c = new QCheckBox(t, gTrasa);
    c->setChecked(true);
    lTrasa->addWidget(c);
    return c;
  };
  CB_TPIK_Pocz = pole("PIK. początkowy");
  CB_TPIK_PK1 = pole("PK1");
  CB_TPIK_PLK = pole("PŁK");
  CB_TPIK_SLK = pole("ŚŁK (pik. załomu)");
  CB_TPIK_KLK = pole("KŁK");
  CB_TPIK_KK2 = pole("KK2");
  CB_TPIK_Konc = pole("PIK. końcowy");
  B_DodajPrzekrojeTrasa = new QPushButton("Dodaj przekroje", gTrasa);
  lTrasa->addWidget(B_DodajPrzekrojeTrasa);
  glowny->addWidget(gTrasa, 2, 1);

  auto* gTeren = new QGroupBox("Dodawanie przekrojów z def. terenu niwelety   ", this);
  auto* lTeren = new QVBoxLayout(gTeren);
  B_DodajPrzekrojeTeren = new QPushButton("Dodaj przekroje", gTeren);
  lTeren->addWidget(B_DodajPrzekrojeTeren);
  glowny->addWidget(gTeren, 3, 1);

  CB_WstawRzedna0 = new QCheckBox("Wstaw rzędną", this);
  glowny->addWidget(CB_WstawRzedna0, 4, 1);
  B_Powrot = new QPushButton("Zamknij", this);
  glowny->addWidget(B_Powrot, 5, 1);

  E_PikP->setObjectName("E_PikP");
  E_PikK->setObjectName("E_PikK");
  E_dPik->setObjectName("E_dPik");

  connect(B_DodajPrzekroj, &QPushButton::clicked, this, [this] { DodajPrzekrojClick(); });
  connect(B_ZmienPrzekroj, &QPushButton::clicked, this, [this] { ZmienPrzekrojClick(); });
  connect(B_UsunPrzekroj, &QPushButton::clicked, this, [this] { UsunPrzekrojClick(); });
  connect(B_UsunZakres, &QPushButton::clicked, this, [this] { UsunZakresClick(); });
  connect(B_WstawMaksN, &QPushButton::clicked, this, [this] { WstawMaksNClick(); });
  connect(B_WstawMaksT, &QPushButton::clicked, this, [this] { WstawMaksTClick(); });
  connect(B_DodajPrzekrojKrokl, &QPushButton::clicked, this,
          [this] { DodajPrzekrojKroklClick(); });
  connect(B_DodajPrzekrojeTrasa, &QPushButton::clicked, this,
          [this] { DodajPrzekrojeTrasaClick(); });
  connect(B_DodajPrzekrojeTeren, &QPushButton::clicked, this,
          [this] { DodajPrzekrojeTerenClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { accept(); });

  // Default value dialog: it opens with the text passed in wartosc and leaves that text unchanged
  // on cancel. Handlers test the result with plat::IsYes, so a replacement hook must return a code
  // that IsYes accepts for the change to go ahead.
  PytanieWprowadz = [this](const std::string& pytanie, std::string& wartosc) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, windowTitle(), Q(pytanie), QLineEdit::Normal,
                                            Q(wartosc), &ok);
    if (!ok) return plat::mrCancel;
    wartosc = S(t);
    return plat::mrOk;
  };
  // Asks for the two ends one after the other. Both answers are stored only after the second is
  // confirmed, so a cancel at either step leaves od and doPik untouched. The boxes are editable,
  // so an answer need not be one of the listed stations.
  PytanieZakres = [this](const std::vector<std::string>& stacje, std::string& od,
                         std::string& doPik) {
    QStringList l;
    for (const std::string& s : stacje) l << Q(s);
    bool ok = false;
    const QString a = QInputDialog::getItem(this, "Usuwanie przekrojów z zakresu.",
                                            "Przekrój od (włącznie) .......", l, 0, true, &ok);
    if (!ok) return plat::mrCancel;
    const QString b = QInputDialog::getItem(
        this, "Usuwanie przekrojów z zakresu.",
        "Przekrój do (włącznie) .......\nUWAGA! Operacji nie można cofnąć!", l, 0, true, &ok);
    if (!ok) return plat::mrCancel;
    od = S(a);
    doPik = S(b);
    return plat::mrOk;
  };
}

// Clearing the list also drops the current row, so a caller that wants a selection must set it
// afterwards. The listapp:: prefix is needed, as a plain WypelnijListe() here would call this
// method again.
void TfPrzekrojeLista::WypelnijListe() {
  L_PP->clear();
  for (const std::string& s : listapp::WypelnijListe()) L_PP->addItem(Q(s));
}

// Refilled on each show, because the table may have changed while the dialog was hidden.
void TfPrzekrojeLista::showEvent(QShowEvent* e) {
  WypelnijListe();
  QDialog::showEvent(e);
}

// Only the list is watched, so Delete in the text fields still edits text. Returning true stops
// the key from going on to the list.
bool TfPrzekrojeLista::eventFilter(QObject* o, QEvent* e) {
  if (o == L_PP && e->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    UsunPrzekrojClick();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// The list is refilled before a failure is reported, so it already matches the table behind the
// message.
void TfPrzekrojeLista::DodajPrzekrojClick() {
  listapp::WynikPP w = listapp::DodajZTekstu(S(E_Pik->text()), CB_WstawRzedna0->isChecked());
  WypelnijListe();
  if (!w.Ok) Komunikat(w.Komunikat);
}

void TfPrzekrojeLista::ZmienPrzekrojClick() {
  const int nr = L_PP->currentRow();
  // With no row selected currentRow() is -1. The upper test guards the index below should the list
  // be longer than the table: with 5 sections rows 0 to 4 pass and row 5 is refused.
  if (nr < 0 || nr >= static_cast<int>(TabelaPP.size())) {
    Komunikat("Wskaż na liście przekrój do zmiany!");
    return;
  }
  // Starts empty, so the answer field opens blank; the old station appears only in the question.
  std::string wartosc;
  const int odp = PytanieWprowadz(
      "Zmień przekroj " + listapp::TekstPik(TabelaPP[static_cast<size_t>(nr)].Pikietaz) +
          " na ...",
      wartosc);
  if (!plat::IsYes(odp)) return;
  listapp::WynikPP w = listapp::ZmienZTekstu(nr, wartosc);
  if (w.Ok) {
    WypelnijListe();
  } else {
    Komunikat(w.Komunikat);
  }
}

// Reached from the button and from the Delete key, and removes nothing until the question is
// confirmed. UsunPrzekroj returns the row to select next; it is applied after the refill, which
// would otherwise clear it, and a negative value leaves nothing selected.
void TfPrzekrojeLista::UsunPrzekrojClick() {
  const int nr = L_PP->currentRow();
  if (nr < 0 || nr >= static_cast<int>(TabelaPP.size())) {
    Komunikat("Wskaż przekrój do usunięcia na liście");
    return;
  }
  const int odp = plat::Questions().AskYesNo(
      "Potwierdź USUŃ przekroj " + listapp::TekstPik(TabelaPP[static_cast<size_t>(nr)].Pikietaz),
      "");
  if (!plat::IsYes(odp)) return;
  const int32_t wybor = listapp::UsunPrzekroj(nr);
  listapp::UniewaznijPrzekroje();
  WypelnijListe();
  if (wybor >= 0) L_PP->setCurrentRow(wybor);
}

// The answers go to UsunZakres as text, exactly as chosen or typed; finding the matching stations
// is left to it.
void TfPrzekrojeLista::UsunZakresClick() {
  std::string od, doPik;
  const int odp = PytanieZakres(listapp::WypelnijListe(), od, doPik);
  if (!plat::IsYes(odp)) return;
  listapp::WynikPP w = listapp::UsunZakres(od, doPik);
  WypelnijListe();
  if (!w.Ok) Komunikat(w.Komunikat);
}

// Does nothing while the profile is not marked correct, so the fields keep their text. The limits
// are entered as formatted text, and that text is what DodajPrzekrojKroklClick later passes on:
// with a two-decimal format 1234.567 is entered as 1234.57. The step field is not changed.
void TfPrzekrojeLista::WstawMaksNClick() {
  if (!wlNiw.Poprawna) return;
  const std::string f = terenpp::FormatProjektu();
  E_PikP->setText(Q(txt::FormatFloat(f, wlNiw.PikPoczatkowy)));
  E_PikK->setText(Q(txt::FormatFloat(f, wlNiw.PikKoncowy)));
}

// Same as for the profile, but with the limits of the route and its own validity flag.
void TfPrzekrojeLista::WstawMaksTClick() {
  if (!DaneUstawieniaTrasy.TrasaPoprawna) return;
  const std::string f = terenpp::FormatProjektu();
  E_PikP->setText(Q(txt::FormatFloat(f, DaneUstawieniaTrasy.PikPoczatkowy)));
  E_PikK->setText(Q(txt::FormatFloat(f, DaneUstawieniaTrasy.PikKoncowy)));
}

// A refused request returns before the sections are invalidated and the list refilled, so the
// selection in the list survives a mistyped value.
void TfPrzekrojeLista::DodajPrzekrojKroklClick() {
  listapp::WynikPP w =
      listapp::DodajPrzekrojeKrokiem(S(E_PikP->text()), S(E_PikK->text()), S(E_dPik->text()),
                                     CB_WstawRzedna0->isChecked());
  if (!w.Ok) {
    Komunikat(w.Komunikat);
    return;
  }
  listapp::UniewaznijPrzekroje();
  WypelnijListe();
}

void TfPrzekrojeLista::DodajPrzekrojeTrasaClick() {
  listapp::PunktyTrasy p;
  p.Poczatek = CB_TPIK_Pocz->isChecked();
  p.PK1 = CB_TPIK_PK1->isChecked();
  p.PLK = CB_TPIK_PLK->isChecked();
  p.SLK = CB_TPIK_SLK->isChecked();
  p.KLK = CB_TPIK_KLK->isChecked();
  p.KK2 = CB_TPIK_KK2->isChecked();
  p.Koniec = CB_TPIK_Konc->isChecked();
  listapp::WynikPP w = listapp::DodajPrzekrojeTrasa(p, CB_WstawRzedna0->isChecked());
  WypelnijListe();
  if (!w.Ok) Komunikat(w.Komunikat);
}

void TfPrzekrojeLista::DodajPrzekrojeTerenClick() {
  listapp::DodajPrzekrojeTeren(CB_WstawRzedna0->isChecked());
  WypelnijListe();
}

// Both accept() and reject() end here, so the button, Escape and the window's close box all run
// ZamknijListe and the hook. The result code is only passed on: cancelling does not undo changes
// to the list. The hook runs before QDialog::done, that is, before the dialog is hidden and a
// modal exec() returns.
void TfPrzekrojeLista::done(int r) {
  const std::vector<std::string> stacje = listapp::ZamknijListe();
  if (PoZamknieciu) PoZamknieciu(stacje);
  QDialog::done(r);
}

}  // namespace tarvo2
