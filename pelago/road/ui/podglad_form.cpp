/*
 * Runs the modal preview window of a cross-section. An entry point (PokazOkno,
 * PokazPrzekrojPolowek or PokazLinie) has the view computed, sets up the controls with
 * PokazPanele, draws with Przerysuj and then calls PokazModalnie, which by default blocks until
 * the window closes. Meanwhile the buttons, sliders and mouse change the shared Podglad (centre,
 * scale, view) and wlNMT (elimination), and Przerysuj shows the result. Skala links pixels to
 * section units: panning and the position readout both count one pixel as Skala / 1000 units.
 */
#include "pelago/road/ui/podglad_form.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <chrono>

#include "common/platform/chron.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/podglad_pp.h"
#include "pelago/road/polowki.h"

namespace pelago {

namespace {

void Komunikat(const std::string& t) { plat::Questions().ShowMessage(t); }

// Seconds from a clock that never runs backwards; the start point is arbitrary, so differences
// alone mean something.
double Sekundy() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TPrzekrojPodglad::TPrzekrojPodglad(QWidget* parent) : QDialog(parent) {
  setObjectName("PrzekrojPodglad");
  setWindowTitle(QStringLiteral("Podgląd"));
  auto* g = new QVBoxLayout(this);

  P_Polowki = new QWidget;
  auto* lp = new QHBoxLayout(P_Polowki);
  CB_Pik = new QComboBox;
  CB_Pik->setEditable(true);
  B_Prev_PIK = new QPushButton("<-");
  B_Next_PIK = new QPushButton("->");
  B_InfoTrasa = new QPushButton("Info");
  CB_KrokPolowki = new QComboBox;
  CB_KrokPolowki->setEditable(true);
  for (const char* t : {"0,01", "0,02", "0,05", "0,10", "0,20", "0,25", "0,50", "1,00", "2,00",
                        "5,00", "10,00", "20,00", "100,00", "200,00"})
    CB_KrokPolowki->addItem(t);
  CB_KrokPolowki->setEditText("10,00");
  RB_ZPolowek = new QRadioButton(QStringLiteral("z połówek"));
  RB_ZTrojPROJ = new QRadioButton(QStringLiteral("z trój. PROJ"));
  RB_ZPolowek->setChecked(true);
  lp->addWidget(new QLabel("Pik.="));
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Pik, B_Prev_PIK, B_Next_PIK, B_InfoTrasa})
    lp->addWidget(w);
  lp->addWidget(new QLabel("krok"));
  for (QWidget* w : std::initializer_list<QWidget*>{CB_KrokPolowki, RB_ZPolowek, RB_ZTrojPROJ})
    lp->addWidget(w);
  g->addWidget(P_Polowki);

  P_Niweleta = new QWidget;
  auto* ln = new QHBoxLayout(P_Niweleta);
  CB_NiwEliminacja = new QCheckBox(QStringLiteral("Włącz eliminację dla niwelety"));
  CB_NiwEliminacja->setChecked(true);
  SB_hdop = new QScrollBar(Qt::Horizontal);
  // Slider steps are thousandths for hdop (1 to 1000 gives 0.001 to 1.000) and tenths for lmax (1
  // to 100 gives 0.1 to 10.0). The labels are preset by hand: valueChanged is not connected yet,
  // so these start values do not reach wlNMT.
  SB_hdop->setRange(1, 1000);
  SB_hdop->setValue(10);
  SB_lmax = new QScrollBar(Qt::Horizontal);
  SB_lmax->setRange(1, 100);
  SB_lmax->setValue(10);
  L_HElim = new QLabel("0,010");
  L_LElim = new QLabel("1,00");
  B_Odswiez = new QPushButton(QStringLiteral("Odśwież"));
  ln->addWidget(CB_NiwEliminacja);
  ln->addWidget(new QLabel("Parametry eliminacji hdop="));
  ln->addWidget(L_HElim);
  ln->addWidget(SB_hdop);
  ln->addWidget(new QLabel("lmax="));
  ln->addWidget(L_LElim);
  ln->addWidget(SB_lmax);
  ln->addWidget(B_Odswiez);
  g->addWidget(P_Niweleta);

  P_ISTN = new QWidget;
  auto* li = new QHBoxLayout(P_ISTN);
  SB_WspOdl = new QScrollBar(Qt::Horizontal);
  SB_WspOdl->setRange(1, 100);
  SB_WspOdl->setValue(35);
  L_wspodl = new QLabel("0,35");
  li->addWidget(new QLabel(QStringLiteral("Wsp. odległości")));
  li->addWidget(L_wspodl);
  li->addWidget(SB_WspOdl);
  g->addWidget(P_ISTN);

  Rys = new plat::PaintBox;
  Rys->setMinimumSize(400, 300);
  Rys->setContextMenuPolicy(Qt::CustomContextMenu);
  g->addWidget(Rys, 1);
  auto* dol = new QHBoxLayout;
  Status1 = new QLabel;
  Status1->setFixedWidth(150);
  Status2 = new QLabel;
  Powrot = new QPushButton(QStringLiteral("Powrót"));
  dol->addWidget(Status1);
  dol->addWidget(Status2, 1);
  dol->addWidget(Powrot);
  g->addLayout(dol);
  resize(900, 650);

  // Wraps a handler in plat::Chron with Komunikat as the message function. The wrapper takes no
  // arguments, so it fits signals such as activated(int) whose argument the handlers do not need.
  auto chron = [](std::function<void()> f) { return [f] { plat::Chron(f, Komunikat); }; };
  connect(Powrot, &QPushButton::clicked, this, [this] { accept(); });
  connect(B_Next_PIK, &QPushButton::clicked, this, chron([this] { B_Next_PIKClick(); }));
  connect(B_Prev_PIK, &QPushButton::clicked, this, chron([this] { B_Prev_PIKClick(); }));
  connect(CB_Pik, &QComboBox::activated, this, chron([this] { CB_PikSelect(); }));
  connect(RB_ZPolowek, &QRadioButton::clicked, this, chron([this] { CB_PikSelect(); }));
  connect(RB_ZTrojPROJ, &QRadioButton::clicked, this, chron([this] { CB_PikSelect(); }));
  connect(B_InfoTrasa, &QPushButton::clicked, this, chron([this] {
            if (InfoTrasa) InfoTrasa();
          }));
  // Stores both limits from their labels, so the calculation uses the rounded figures the user
  // sees: hdop at 25 shows 0.025, lmax at 25 shows 2.50. The profile is not computed here;
  // B_Odswiez does that after the sliders are set.
  auto suwaki = [this] {
    L_HElim->setText(QString::fromStdString(txt::FormatFloat("####0.000", SB_hdop->value() * 0.001)));
    L_LElim->setText(QString::fromStdString(txt::FormatFloat("####0.00", SB_lmax->value() * 0.1)));
    wlNMT.EliminacjaH = Funkcje.TekstNaLiczbeMin(L_HElim->text().toStdString(), 0.001f, 0.01f);
    wlNMT.EliminacjaL = Funkcje.TekstNaLiczbeMin(L_LElim->text().toStdString(), 0.01f, 5.0f);
  };
  connect(SB_hdop, &QScrollBar::valueChanged, this, suwaki);
  connect(SB_lmax, &QScrollBar::valueChanged, this, suwaki);
  // clicked, unlike toggled, does not fire when PokazPanele calls setChecked, so the profile is
  // not computed twice.
  connect(CB_NiwEliminacja, &QCheckBox::clicked, this, chron([this] {
            wlNMT.Eliminacja = CB_NiwEliminacja->isChecked() ? 1 : 0;
            PrzeliczNiwelete(Rys->width(), Sekundy);
            PokazPanele();
            Przerysuj();
          }));
  connect(B_Odswiez, &QPushButton::clicked, this, chron([this] {
            Status2->setText(QStringLiteral("Robi się ...   PROSZĘ CZEKAĆ"));
            // repaint() draws the waiting text at once; the calculation holds up the event loop,
            // and Przerysuj then replaces the text.
            repaint();
            PrzeliczNiwelete(Rys->width(), Sekundy);
            Przerysuj();
          }));
  connect(SB_WspOdl, &QScrollBar::valueChanged, this, [this] {
    L_wspodl->setText(QString::fromStdString(Funkcje.LiczbaNaTekst(SB_WspOdl->value() / 100.0)));
    Podglad.WspOdleglosci = Funkcje.TekstNaLiczbeS(L_wspodl->text().toStdString(), 0.35f);
    Przerysuj();
  });
  auto* menu = new QMenu(this);
  QAction* pow = menu->addAction(QStringLiteral("Powiększ"));
  QAction* pom = menu->addAction(QStringLiteral("Pomniejsz"));
  connect(pow, &QAction::triggered, this, [this] { Podglad.Skala *= 0.9; Przerysuj(); });
  connect(pom, &QAction::triggered, this, [this] { Podglad.Skala *= 1.1; Przerysuj(); });
  connect(Rys, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& p) { menu->popup(Rys->mapToGlobal(p)); });
  Rys->onMouseWheel = [this](plat::ShiftState, int32_t delta, int32_t, int32_t) {
    Podglad.Skala *= delta < 0 ? 1.1 : 0.9;
    Przerysuj();
    return true;
  };
  Rys->onResize = [this] { Przerysuj(); };
  Rys->onMouseDown = [this](plat::MouseButton b, plat::ShiftState, int32_t x, int32_t y) {
    if (b != plat::MouseButton::Middle) return;
    przesuwanie_ = true;
    startX_ = x;
    startY_ = y;
    startCX_ = Podglad.CentX;
    startCY_ = Podglad.CentY;
    Rys->setCursor(Qt::OpenHandCursor);
  };
  // Works from the position and centre saved at the press, not from the last move, so rounding
  // does not add up. At Skala 200 a drag of 100 pixels to the right moves CentX by -100 * 200 /
  // 1000 = -20. The vertical sign is reversed because screen y grows downwards.
  auto przesun = [this](int32_t x, int32_t y) {
    Podglad.CentX = startCX_ + (startX_ - x) * Podglad.Skala / 1000;
    Podglad.CentY = startCY_ + (y - startY_) * Podglad.Skala / 1000;
  };
  Rys->onMouseMove = [this, przesun](plat::ShiftState s, int32_t x, int32_t y) {
    if (przesuwanie_) {
      przesun(x, y);
      Przerysuj();
      return;
    }
    const int32_t W = Rys->width(), H = Rys->height();
    // Pixel to section coordinates: in a sheet 800 wide at Skala 100 with CentX 50, x = 600 gives
    // (600 - 400) * 100 / 1000 + 50 = 70.
    double px = (x - W / 2.0) * Podglad.Skala / 1000 + Podglad.CentX;
    const double pz = (H / 2.0 - y) * Podglad.Skala / 1000 + Podglad.CentY;
    // The profile view is scaled by Skrot along the station from X0, so the readout divides it
    // out: X0 = 100, Skrot = 0.5 and px = 120 give 140.
    if (Podglad.Widok == WidokPodgladu::Niweleta)
      px = Podglad.X0 + (px - Podglad.X0) / Podglad.Skrot;
    Status1->setText(QString::fromStdString("Pik = " + Funkcje.LiczbaNaTekst(px) +
                                            "  Rze = " + Funkcje.LiczbaNaTekst(pz)));
    // Shift must be the only state set. The sheet is drawn afresh before the segment, so the one
    // marked at the last move disappears.
    if (Podglad.Widok == WidokPodgladu::Polowki && s == plat::ssShift) {
      RysujPodglad(Rys->BitmapCanvas(), W, H);
      PokazOdcinek(Rys->BitmapCanvas(), W, H, px);
      Rys->ShowBitmap();
    }
  };
  Rys->onMouseUp = [this, przesun](plat::MouseButton b, plat::ShiftState, int32_t x, int32_t y) {
    if (b != plat::MouseButton::Middle || !przesuwanie_) return;
    przesun(x, y);
    przesuwanie_ = false;
    Rys->setCursor(Qt::CrossCursor);
    Przerysuj();
  };
  PokazPanele();
}

// Shows at most one control row, the one for the current view. Refilling CB_Pik also wipes a
// station typed into it, so a caller that wants one shown sets the text afterwards.
void TPrzekrojPodglad::PokazPanele() {
  P_Polowki->setVisible(Podglad.Widok == WidokPodgladu::Polowki);
  P_Niweleta->setVisible(Podglad.Widok == WidokPodgladu::Niweleta);
  P_ISTN->setVisible(Podglad.Widok == WidokPodgladu::Rownolegle);
  const bool elim = wlNMT.Eliminacja != 0;
  CB_NiwEliminacja->setChecked(elim);
  for (QWidget* w : std::initializer_list<QWidget*>{SB_hdop, SB_lmax, L_HElim, L_LElim}) w->setVisible(elim);
  CB_Pik->clear();
  for (double s : PikietyCharakterystyczne())
    CB_Pik->addItem(QString::fromStdString(Funkcje.LiczbaNaTekst(s)));
}

// Does nothing while the sheet has no area. A text in Podglad.Status2 takes precedence over the
// centre and scale.
void TPrzekrojPodglad::Przerysuj() {
  plat::QtImageCanvas& c = Rys->BitmapCanvas();
  if (c.Width() <= 0 || c.Height() <= 0) return;
  RysujPodglad(c, c.Width(), c.Height());
  Rys->ShowBitmap();
  Status2->setText(QString::fromStdString(
      Podglad.Status2.empty()
          ? " CentX  = " + Funkcje.LiczbaNaTekst(Podglad.CentX) + "    CentY  = " +
                Funkcje.LiczbaNaTekst(Podglad.CentY) + "    Skala  = " + Funkcje.LiczbaNaTekst(Podglad.Skala)
          : Podglad.Status2));
}

void TPrzekrojPodglad::PokazOkno() {
  PrzeliczNiwelete(Rys->width(), Sekundy);
  PokazPanele();
  Przerysuj();
  PokazModalnie();
}

void TPrzekrojPodglad::PokazPrzekrojPolowek(double s) {
  WidokPolowek(s, true);
  PokazPanele();
  // Must follow PokazPanele, which refills the box and would replace this text.
  CB_Pik->setEditText(QString::fromStdString(Funkcje.LiczbaNaTekst(s)));
  Przerysuj();
  PokazModalnie();
}

void TPrzekrojPodglad::PokazLinie(const TPunktXY& a, const TPunktXY& b, bool rownolegle) {
  if (rownolegle)
    PrzekrojeRownolegle(a, b, Rys->width());
  else
    PrzekrojLinii(a, b, Rys->width());
  // A text left from an earlier view would hide the centre and scale in the status line.
  Podglad.Status2.clear();
  PokazPanele();
  Przerysuj();
  PokazModalnie();
}

void TPrzekrojPodglad::B_Next_PIKClick() {
  // The step text goes over as typed. The returned station is put in the box, which does not fire
  // activated, so the sheet is drawn here explicitly.
  const double s = KrokPodgladu(true, CB_KrokPolowki->currentText().toStdString(),
                                RB_ZPolowek->isChecked(), Rys->width());
  CB_Pik->setEditText(QString::fromStdString(Funkcje.LiczbaNaTekst(s)));
  Przerysuj();
}

void TPrzekrojPodglad::B_Prev_PIKClick() {
  const double s = KrokPodgladu(false, CB_KrokPolowki->currentText().toStdString(),
                                RB_ZPolowek->isChecked(), Rys->width());
  CB_Pik->setEditText(QString::fromStdString(Funkcje.LiczbaNaTekst(s)));
  Przerysuj();
}

void TPrzekrojPodglad::CB_PikSelect() {
  // Reads the edit text and not the list index, so a typed station works like a listed one.
  const double s = Funkcje.TekstNaLiczbeS(CB_Pik->currentText().toStdString(), 10.0f);
  PikPodgladu(s, RB_ZPolowek->isChecked(), Rys->width());
  Przerysuj();
}

void PokazPolowkiNaPik(TPrzekrojPodglad& okno, double s) {
  PolowkiNaPik(s);
  okno.PokazPrzekrojPolowek(s);
}

}  // namespace pelago
