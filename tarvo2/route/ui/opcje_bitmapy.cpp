/*
 * Builds the scan tab out of Qt widgets and turns its buttons into edits of the shared scan record
 * wlSkan and of the scan list behind ListaSkanowT. A typical handler asks through a dialog, passes
 * the answer to one of the plan functions ending in T, refreshes the labels from wlSkan and
 * redraws the plan. The tab keeps no copy of the geometry, so labels go stale unless
 * PokazDaneSkanu runs after an edit. Coordinates are shown and asked for with the route's
 * PrzesuniecieX and PrzesuniecieY added to the stored values.
 */
#include "tarvo2/route/ui/opcje_bitmapy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/plan_skany.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string F(const char* m, double v) { return txt::FormatFloat(m, v); }

// Labels and patterns alternate, separated by bars. Adding a scan and pointing one to another file
// share this filter, so both offer the same formats.
const char* kFiltrObrazow = "Bitmaps (*.bmp)|*.bmp|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

// The parent owns the button and deletes it. The text goes through fromUtf8 because captions such
// as "Zmień" hold Polish letters, and the object name is the key findChild looks up.
QPushButton* Przycisk(const char* nazwa, const char* tekst, QWidget* rodzic) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  return b;
}

// The label starts without text; those in the properties group get theirs from PokazDaneSkanu.
QLabel* Etykieta(const char* nazwa, QWidget* rodzic) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(nazwa);
  return l;
}

}  // namespace

TBitmapyT::TBitmapyT(QWidget* parent) : QWidget(parent) {
  setObjectName("TS_Bitmapy");
  auto* u = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  B_DodajSkan = Przycisk("B_DodajSkan", "Dodaj skan *.bmp", this);
  gora->addWidget(B_DodajSkan);
  L_Sciezka = Etykieta("L_Sciezka", this);
  L_Sciezka->setText("..");
  gora->addWidget(L_Sciezka, 1);
  u->addLayout(gora);
  LB_ListaSkany = new QListWidget(this);
  LB_ListaSkany->setObjectName("LB_ListaSkany");
  // With this policy Qt builds the context menu from the actions added to the list widget itself,
  // so the two addAction calls below are what fills it.
  LB_ListaSkany->setContextMenuPolicy(Qt::ActionsContextMenu);
  M_UsunSkan = new QAction(QString::fromUtf8("Usuń skan"), LB_ListaSkany);
  M_WskazPlik = new QAction(QString::fromUtf8("Wskaż plik"), LB_ListaSkany);
  LB_ListaSkany->addAction(M_UsunSkan);
  LB_ListaSkany->addAction(M_WskazPlik);
  u->addWidget(LB_ListaSkany);
  CB_Pokaz = new QCheckBox(QString::fromUtf8("Pokaż skan"), this);
  CB_rRamki = new QCheckBox(QString::fromUtf8("Pokaż ramki"), this);
  CB_rPktWstaw = new QCheckBox(QString::fromUtf8("Punkt bazowy wstawienia"), this);
  auto* przel = new QHBoxLayout;
  for (QCheckBox* c : {CB_Pokaz, CB_rRamki, CB_rPktWstaw}) przel->addWidget(c);
  u->addLayout(przel);

  GB_Wlasciwosci = new QGroupBox(QString::fromUtf8("Właściwości"), this);
  auto* gw = new QGridLayout(GB_Wlasciwosci);
  L_WidthHeight = Etykieta("L_WidthHeight", GB_Wlasciwosci);
  L_Rozmiar = Etykieta("L_Rozmiar", GB_Wlasciwosci);
  gw->addWidget(L_WidthHeight, 0, 0, 1, 4);
  gw->addWidget(L_Rozmiar, 1, 0, 1, 4);
  L_wlSkan_xb = Etykieta("L_wlSkan_xb", GB_Wlasciwosci);
  L_wlSkan_yb = Etykieta("L_wlSkan_yb", GB_Wlasciwosci);
  L_wlSkan_x1 = Etykieta("L_wlSkan_x1", GB_Wlasciwosci);
  L_wlSkan_y1 = Etykieta("L_wlSkan_y1", GB_Wlasciwosci);
  L_wlSkan_x2 = Etykieta("L_wlSkan_x2", GB_Wlasciwosci);
  L_wlSkan_y2 = Etykieta("L_wlSkan_y2", GB_Wlasciwosci);
  B_ZmienPunkt = Przycisk("B_ZmienPunkt", "Zmień", GB_Wlasciwosci);
  B_ZmienLD = Przycisk("B_ZmienLD", "Zmień", GB_Wlasciwosci);
  B_ZmienPG = Przycisk("B_ZmienPG", "Zmień", GB_Wlasciwosci);
  gw->addWidget(new QLabel(QString::fromUtf8("Punkt wstawienia"), GB_Wlasciwosci), 2, 0);
  // The y label stands before the x label in all three rows, matching the X(N), Y(E) order in
  // which PunktGeodezyjny asks for a point.
  gw->addWidget(L_wlSkan_yb, 2, 1);
  gw->addWidget(L_wlSkan_xb, 2, 2);
  gw->addWidget(B_ZmienPunkt, 2, 3);
  gw->addWidget(new QLabel(QString::fromUtf8("Lewy dolny narożnik"), GB_Wlasciwosci), 3, 0);
  gw->addWidget(L_wlSkan_y1, 3, 1);
  gw->addWidget(L_wlSkan_x1, 3, 2);
  gw->addWidget(B_ZmienLD, 3, 3);
  gw->addWidget(new QLabel(QString::fromUtf8("Prawy górny narożnik"), GB_Wlasciwosci), 4, 0);
  gw->addWidget(L_wlSkan_y2, 4, 1);
  gw->addWidget(L_wlSkan_x2, 4, 2);
  gw->addWidget(B_ZmienPG, 4, 3);
  u->addWidget(GB_Wlasciwosci);

  GB_Ustawienia = new QGroupBox(QString::fromUtf8("Ustawienia"), this);
  auto* gu = new QGridLayout(GB_Ustawienia);
  B_WskazPunkt = Przycisk("B_WskazPunkt", "Wskaż", GB_Ustawienia);
  B_SkalaOdleglosc = Przycisk("B_SkalaOdleglosc", "Wskaż skalę odległością", GB_Ustawienia);
  B_Szerokosc = Przycisk("B_Szerokosc", "l (szerokość)", GB_Ustawienia);
  B_Wysokosc = Przycisk("B_Wysokosc", "h (wysokość)", GB_Ustawienia);
  B_Resetuj = Przycisk("B_Resetuj", "Resetuj współrzędne", GB_Ustawienia);
  CB_KrokWsp = new QComboBox(GB_Ustawienia);
  CB_KrokWsp->setObjectName("CB_KrokWsp");
  // Editable, so the step can be free text and not just one of the four items; Przesun therefore
  // corrects what it reads.
  CB_KrokWsp->setEditable(true);
  CB_KrokWsp->addItems({"0,1", "1", "10", "100"});
  CB_KrokWsp->setCurrentText("1");
  B_XPlus = Przycisk("B_XPlus", "X+", GB_Ustawienia);
  B_XMinus = Przycisk("B_XMinus", "X-", GB_Ustawienia);
  B_YPlus = Przycisk("B_YPlus", "Y+", GB_Ustawienia);
  B_YMinus = Przycisk("B_YMinus", "Y-", GB_Ustawienia);
  CB_wSkala = new QComboBox(GB_Ustawienia);
  CB_wSkala->setObjectName("CB_wSkala");
  // Must come before setCurrentText: this box has no items, and on a box that is not editable a
  // text without a matching item would be ignored.
  CB_wSkala->setEditable(true);
  CB_wSkala->setCurrentText("1");
  B_PowiekszSkaluj = Przycisk("B_PowiekszSkaluj", "+", GB_Ustawienia);
  B_PomniejszSkaluj = Przycisk("B_PomniejszSkaluj", "-", GB_Ustawienia);
  // The casts give the braced list a single element type; with mixed pointer types the loop would
  // not compile.
  for (QWidget* w : {static_cast<QWidget*>(CB_wSkala), static_cast<QWidget*>(B_PowiekszSkaluj),
                     static_cast<QWidget*>(B_PomniejszSkaluj)})
    w->setVisible(false);
  gu->addWidget(B_WskazPunkt, 0, 0);
  gu->addWidget(B_SkalaOdleglosc, 0, 1);
  gu->addWidget(B_Szerokosc, 1, 0);
  gu->addWidget(B_Wysokosc, 1, 1);
  gu->addWidget(B_Resetuj, 1, 2);
  gu->addWidget(CB_KrokWsp, 2, 0);
  gu->addWidget(B_XPlus, 2, 1);
  gu->addWidget(B_XMinus, 2, 2);
  gu->addWidget(B_YPlus, 2, 3);
  gu->addWidget(B_YMinus, 2, 4);
  gu->addWidget(CB_wSkala, 3, 0);
  gu->addWidget(B_PowiekszSkaluj, 3, 1);
  gu->addWidget(B_PomniejszSkaluj, 3, 2);
  u->addWidget(GB_Ustawienia);
  u->addStretch();

  connect(B_DodajSkan, &QPushButton::clicked, this, [this] { DodajSkan(); });
  connect(LB_ListaSkany, &QListWidget::itemDoubleClicked, this, [this] { WybierzZListy(); });
  connect(M_UsunSkan, &QAction::triggered, this, [this] { UsunSkan(); });
  connect(M_WskazPlik, &QAction::triggered, this, [this] { WskazPlik(); });
  // Copies all three boxes at once, so it may run only when all of them show the wanted state.
  auto przelacz = [this] {
    wlSkan.Pokaz = CB_Pokaz->isChecked();
    wlSkan.rRamki = CB_rRamki->isChecked();
    wlSkan.rPktWstaw = CB_rPktWstaw->isChecked();
    Przerysuj();
  };
  // Uses clicked and not toggled, because setChecked emits toggled as well. Pokaz sets the boxes
  // one after another, and with toggled the first change would write the old states of the other
  // two back into wlSkan.
  for (QCheckBox* c : {CB_Pokaz, CB_rRamki, CB_rPktWstaw}) connect(c, &QCheckBox::clicked, this, przelacz);
  connect(B_WskazPunkt, &QPushButton::clicked, this, [this] {
    // The mode is set before Zamknij runs, so whatever the closing triggers already finds it.
    // Zamknij may be empty, hence the test.
    TrybyT.TrybPunktWstawienia = 1;
    if (Zamknij) Zamknij();
  });
  connect(B_SkalaOdleglosc, &QPushButton::clicked, this, [this] {
    TrybyT.TrybSkalowanie1 = 1;
    if (Zamknij) Zamknij();
  });
  connect(B_ZmienPunkt, &QPushButton::clicked, this, [this] { ZmienPunktWstawienia(); });
  connect(B_ZmienLD, &QPushButton::clicked, this, [this] { ZmienNaroznik(true); });
  connect(B_ZmienPG, &QPushButton::clicked, this, [this] { ZmienNaroznik(false); });
  connect(B_Szerokosc, &QPushButton::clicked, this, [this] { ZmienSzerokosc(true); });
  connect(B_Wysokosc, &QPushButton::clicked, this, [this] { ZmienSzerokosc(false); });
  connect(B_Resetuj, &QPushButton::clicked, this, [this] { Resetuj(); });
  connect(B_XPlus, &QPushButton::clicked, this, [this] { Przesun(1, 0); });
  connect(B_XMinus, &QPushButton::clicked, this, [this] { Przesun(-1, 0); });
  connect(B_YPlus, &QPushButton::clicked, this, [this] { Przesun(0, 1); });
  connect(B_YMinus, &QPushButton::clicked, this, [this] { Przesun(0, -1); });
  connect(B_PowiekszSkaluj, &QPushButton::clicked, this, [this] { Skaluj(true); });
  connect(B_PomniejszSkaluj, &QPushButton::clicked, this, [this] { Skaluj(false); });
  // Comes last because it writes into the widgets created above and hides the groups when no
  // bitmap is loaded.
  Pokaz();
}

void TBitmapyT::Przerysuj() { PrzerysujPlan(); }

// Full refresh from wlSkan and the scan list. Refilling the list drops its current row, so
// handlers that must keep the selection refresh piecemeal instead.
void TBitmapyT::Pokaz() {
  L_Sciezka->setText(Q(wlSkan.Plik.empty() ? ".." : wlSkan.Plik));
  CB_Pokaz->setChecked(wlSkan.Pokaz);
  CB_rRamki->setChecked(wlSkan.rRamki);
  CB_rPktWstaw->setChecked(wlSkan.rPktWstaw);
  PokazGrupySkanu();
  WypelnijListeSkanow();
}

// Stored coordinates get the route offset for display, while sizes are plain differences in which
// it would cancel. With x1 = 100, x2 = 350 and PrzesuniecieX = 5000 the corners read 5100 and
// 5350, and the width l is 250.
void TBitmapyT::PokazDaneSkanu() {
  const WlasnosciSkanTrasa& s = wlSkan;
  const double px = DaneUstawieniaTrasy.PrzesuniecieX, py = DaneUstawieniaTrasy.PrzesuniecieY;
  const char* m = "#######0.00";
  L_wlSkan_x1->setText(Q(F(m, s.x1 + px)));
  L_wlSkan_x2->setText(Q(F(m, s.x2 + px)));
  L_wlSkan_xb->setText(Q(F(m, s.xb + px)));
  L_wlSkan_y1->setText(Q(F(m, s.y1 + py)));
  L_wlSkan_y2->setText(Q(F(m, s.y2 + py)));
  L_wlSkan_yb->setText(Q(F(m, s.yb + py)));
  const char* r = "##########0.00";
  L_WidthHeight->setText(Q("Wielkość h = " + F(r, WysokoscBitmapySkanu) + "  l = " +
                           F(r, SzerokoscBitmapySkanu) + "  punktów(pixeli)"));
  L_Rozmiar->setText(Q("Rozmiar h = " + F(r, s.y2 - s.y1) + "  l = " + F(r, s.x2 - s.x1) + "[m]"));
}

void TBitmapyT::PokazGrupySkanu() {
  // A bitmap width above 0 is the test for a loaded scan. Without one both groups and the show box
  // disappear, but the labels are still rewritten below.
  const bool jest = SzerokoscBitmapySkanu > 0;
  GB_Wlasciwosci->setVisible(jest);
  GB_Ustawienia->setVisible(jest);
  CB_Pokaz->setVisible(jest);
  PokazDaneSkanu();
}

// Rows must stay in the order of ListaSkanowT, because the row number is passed on as the index
// when a scan is chosen, removed or given another file.
void TBitmapyT::WypelnijListeSkanow() {
  LB_ListaSkany->clear();
  for (const std::string& l : ListaSkanowT()) LB_ListaSkany->addItem(Q(l));
}

void TBitmapyT::DodajSkan() {
  plat::FileRequest r;
  r.filter = kFiltrObrazow;
  r.initialDir = FolderDialogu();
  std::string plik;
  // Cancelling leaves before anything is changed, so neither the project flag nor the plan is
  // touched.
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  // Only a successful load marks the project modified and refills the list; after a failure the
  // message is followed by a refresh of the groups alone. The plan is redrawn either way.
  if (DodajSkanT(plik)) {
    ProjektZmieniony = 1;
    Pokaz();
  } else {
    plat::Questions().ShowMessage("Nie powiodło się załadowanie skan ze wskazanej ścieżki.");
    PokazGrupySkanu();
  }
  Przerysuj();
}

// Refreshes the path and the groups without calling Pokaz, so the list is not refilled and the
// double-clicked row stays current. A refusal that carries no text passes silently.
void TBitmapyT::WybierzZListy() {
  const TWynikWpisu w = WybierzSkanT(LB_ListaSkany->currentRow());
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  L_Sciezka->setText(Q(wlSkan.Plik.empty() ? ".." : wlSkan.Plik));
  PokazGrupySkanu();
  Przerysuj();
}

void TBitmapyT::UsunSkan() {
  const int r = LB_ListaSkany->currentRow();
  // currentRow is -1 when no row is current. Returning the void call shows the message and leaves
  // in one statement.
  if (r < 0) return plat::Questions().ShowMessage("Wskaż skan do usunięcia.");
  UsunSkanT(r);
  ProjektZmieniony = 1;
  Pokaz();
  Przerysuj();
}

void TBitmapyT::WskazPlik() {
  // The row is taken and checked before the file dialog opens, so nobody picks a file for no scan.
  const int r = LB_ListaSkany->currentRow();
  if (r < 0) return plat::Questions().ShowMessage("Wskaż skan do zmiany.");
  plat::FileRequest f;
  f.filter = kFiltrObrazow;
  f.initialDir = FolderDialogu();
  std::string plik;
  if (!plat::Questions().AskOpenFile(f, plik)) return;
  const TWynikWpisu w = ZmienPlikSkanuT(r, plik);
  if (!w.Ok) plat::Questions().ShowMessage(w.Komunikat);
  ProjektZmieniony = 1;
  Pokaz();
  Przerysuj();
}

namespace {

// The two-field dialog of a geodetic point: X(N) and Y(E).
bool PunktGeodezyjny(const std::string& pytanie, double X, double Y, double& wX, double& wY) {
  // Without a connected dialog the answer counts as cancelled, and callers leave the scan as it
  // is.
  if (!PolaczeniaEkranuT.Wprowadz) return false;
  // The vector carries the values both ways: it goes in with the current point and comes back with
  // the typed texts, X at index 0 and Y at 1. Two decimals are kept, so 1234.567 confirmed
  // unchanged returns as 1234.57.
  std::vector<std::string> w = {txt::FormatFloat("#############0.00", X),
                                txt::FormatFloat("#############0.00", Y)};
  if (!PolaczeniaEkranuT.Wprowadz(pytanie, {"X  ....................", "Y  ...................."}, w))
    return false;
  // The separator is corrected before the number check, since the check and the conversion both
  // work on the corrected text.
  const std::string a = Funkcje.PoprawSeparator(w[0]), b = Funkcje.PoprawSeparator(w[1]);
  if (!Funkcje.CzyLiczba(a) || !Funkcje.CzyLiczba(b)) {
    plat::Questions().ShowMessage("Nieprawidłowe dane!");
    return false;
  }
  wX = Funkcje.TekstNaLiczbe(a, 0);
  wY = Funkcje.TekstNaLiczbe(b, 0);
  // An infinite or NaN result is refused without a message. wX and wY are already overwritten by
  // then, so callers may use them only after true.
  return std::isfinite(wX) && std::isfinite(wY);
}

}  // namespace

// The axes swap here: the geodetic X is the stored y, and Y is the stored x. With xb = 10, yb = 20
// and offsets of 5000 for x and 7000 for y, the dialog opens with X 7020 and Y 5010.
void TBitmapyT::ZmienPunktWstawienia() {
  double X, Y;
  if (!PunktGeodezyjny("Wprowadź współrzędne punktu wstawienia skanu.",
                       wlSkan.yb + DaneUstawieniaTrasy.PrzesuniecieY,
                       wlSkan.xb + DaneUstawieniaTrasy.PrzesuniecieX, X, Y))
    return;
  UstawPunktWstawieniaT(X, Y);
  PokazDaneSkanu();
  Przerysuj();
}

void TBitmapyT::ZmienNaroznik(bool lewyDolny) {
  // Same axis swap as for the insertion point: y is handed over first, as the geodetic X.
  const double x = lewyDolny ? wlSkan.x1 : wlSkan.x2, y = lewyDolny ? wlSkan.y1 : wlSkan.y2;
  double X, Y;
  // both corners are asked with the lower-left corner's prompt
  if (!PunktGeodezyjny("Wprowadź współrzędne lewego dolnego narożnika skanu.",
                       y + DaneUstawieniaTrasy.PrzesuniecieY, x + DaneUstawieniaTrasy.PrzesuniecieX, X, Y))
    return;
  // The flag goes along so that the typed point is applied to the corner whose coordinates were
  // shown.
  PrzesunNarozSkanuT(lewyDolny, X, Y);
  PokazDaneSkanu();
  Przerysuj();
}

// True edits the width (x2 - x1), false the height (y2 - y1). The prompt is prefilled with the
// present size in metres, and the plan is redrawn even after a cancel or a wrong entry.
void TBitmapyT::ZmienSzerokosc(bool szerokosc) {
  const WlasnosciSkanTrasa& s = wlSkan;
  std::string w = txt::FormatFloat("###############0.00", szerokosc ? s.x2 - s.x1 : s.y2 - s.y1);
  // An unset function short-circuits the condition, so no question is asked. The text w is both
  // the proposal and the answer.
  if (PolaczeniaEkranuT.PytanieWprowadz &&
      PolaczeniaEkranuT.PytanieWprowadz(szerokosc ? "Podaj szerokość skanu [m]   l= "
                                                  : "Podaj wysokosc skanu [m]   h= ",
                                        w)) {
    const std::string t = Funkcje.PoprawSeparator(w);
    if (!Funkcje.CzyLiczba(t)) {
      plat::Questions().ShowMessage("Nieprawidłowe dane!");
    } else {
      // The sign is dropped, so -120 sets 120; a zero is passed on as it is.
      const double v = std::fabs(Funkcje.TekstNaLiczbe(t, 0));
      if (szerokosc)
        UstawSzerokoscSkanuT(v);
      else
        UstawWysokoscSkanuT(v);
      PokazDaneSkanu();
    }
  }
  Przerysuj();
}

void TBitmapyT::Resetuj() {
  if (plat::IsYes(plat::Questions().AskYesNo("Reset współrzędnych wstawienia. Potwierdź", ""))) {
    UstawSkanDomyslnie();
    Przerysuj();
  }
  // Runs after either answer and rewrites the labels too, since PokazGrupySkanu ends in
  // PokazDaneSkanu.
  PokazGrupySkanu();
}

// dx and dy give only the direction (-1, 0 or 1) and the box gives the length: X- with a step of
// 10 shifts by -10 in x and 0 in y.
void TBitmapyT::Przesun(int dx, int dy) {
  double krok = Funkcje.TekstNaLiczbe(Funkcje.PoprawSeparator(CB_KrokWsp->currentText().toStdString()), 1);
  // The negated comparison also catches NaN, which krok < 0.01 would let through. Zero and
  // negative steps become 0.01 as well, so X+ cannot move the scan backwards.
  if (!(krok >= 0.01)) krok = 0.01;
  PrzesunSkanT(dx * krok, dy * krok);
  PokazDaneSkanu();
  Przerysuj();
}

// The factor is the same for both buttons, and powieksz alone tells the direction. Factors below
// 0.1, and NaN, are raised to 0.1, so zero or a negative number never reaches SkalujSkanT.
void TBitmapyT::Skaluj(bool powieksz) {
  double p = Funkcje.TekstNaLiczbe(Funkcje.PoprawSeparator(CB_wSkala->currentText().toStdString()), 1);
  if (!(p >= 0.1)) p = 0.1;
  SkalujSkanT(p, powieksz);
  PokazDaneSkanu();
  Przerysuj();
}

}  // namespace tarvo2
