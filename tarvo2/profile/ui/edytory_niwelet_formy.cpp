/*
 * Runs the two modal grade-line editors, one for XY point lists and one for XYRO vertices with
 * radii, out of one base dialog whose flag xy_ picks the routines and globals at each step. The
 * grid text is copied into a StringTable, Wprowadz takes it, Zapisz stores the current profile,
 * and WypelnijTabele fills the grid again after the current profile changes. The preview state in
 * podglad_ turns mouse positions into chainages and levels, and the click panel edits one point
 * through it. zsynchronizowana_ ties these paths together: while it is false, ZmienNiwelete takes
 * and stores the grid before it opens another profile. Przygotuj selects the first profile and
 * fills the form, which showEvent does not do, so it has to be called before the dialog is shown.
 */
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_input.h"
#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/profile/edytory_niwelet.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"

namespace tarvo2 {

namespace {

// Q and S convert between the UTF-8 std::string of the profile routines and QString, so Polish
// letters survive both ways.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Two decimals and at least one digit before the point: 0.5 is shown as 0.50.
std::string F(double v) { return txt::FormatFloat("############0.00", v); }

void Wiadomosc(const std::string& t) { plat::Questions().ShowMessage(t); }

// Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one of
// them. Enter here means "redraw from the grid" (SG_NiwKeyUp), so auto-default is switched off.
// The parent widget owns the button.
QPushButton* Przycisk(const char* tekst, QWidget* rodzic, const char* nazwa) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Builds the form for both kinds; xy is fixed for the life of the dialog and also selects some
// object names, the grid layout and the menu entries. Every widget gets a Qt parent or goes into a
// layout of the dialog, so nothing is deleted by hand.
TEdytorNiwBaza::TEdytorNiwBaza(bool xy, QWidget* parent)
    : QDialog(parent), xy_(xy), podglad_(xy) {
  setModal(true);
  auto* gl = new QVBoxLayout(this);
  auto* rzad = new QHBoxLayout();
  gl->addLayout(rzad);
  auto* lewa = new QVBoxLayout();
  rzad->addLayout(lewa);
  auto* nazwy = new QHBoxLayout();
  I_NiwPREV = Przycisk("<", this, "I_NiwPREV");
  I_NiwNEXT = Przycisk(">", this, "I_NiwNEXT");
  CB_Nazwa = new QComboBox(this);
  CB_Nazwa->setObjectName(xy ? "CB_NazwaXY" : "CB_NazwaNN");
  nazwy->addWidget(I_NiwPREV);
  nazwy->addWidget(CB_Nazwa, 1);
  nazwy->addWidget(I_NiwNEXT);
  lewa->addLayout(nazwy);
  auto* profile = new QHBoxLayout();
  // Kept as a member because the derived constructors append their colour button to this row after
  // the base has built it.
  rzadProfili_ = profile;
  B_Dodaj = Przycisk("Nowa niw.", this, xy ? "B_DodajXY" : "B_DodajNN");
  B_ZmienNazwe = Przycisk("Zmień nazwę", this, xy ? "B_ZmienNazweXY" : "B_ZmienNazweNN");
  B_Usun = Przycisk("Usuń", this, xy ? "B_UsunXY" : "B_UsunNN");
  for (QWidget* w : {static_cast<QWidget*>(B_Dodaj), static_cast<QWidget*>(B_ZmienNazwe),
                     static_cast<QWidget*>(B_Usun)})
    profile->addWidget(w);
  lewa->addLayout(profile);
  SG_Niw = new plat::StringGrid(this);
  SG_Niw->setObjectName("SG_Niw");
  SG_Niw->SetEditing(true);
  SG_Niw->setContextMenuPolicy(Qt::CustomContextMenu);
  lewa->addWidget(SG_Niw, 1);
  auto* dol = new QHBoxLayout();
  B_Przerys = Przycisk("Przerys (F4)", this, "B_Przerys");
  B_Wprowadz = Przycisk(xy ? "Wprowadź (wyście)" : "Wprowadź (wyjscie)", this, xy ? "B_Powrot" : "B_Wprowadz");
  B_Rezygnuj = Przycisk("Rezygnuj(Esc)", this, "B_Rezygnuj");
  dol->addWidget(B_Przerys);
  dol->addWidget(B_Wprowadz);
  dol->addWidget(B_Rezygnuj);
  lewa->addLayout(dol);

  auto* prawa = new QVBoxLayout();
  rzad->addLayout(prawa, 1);
  auto* opcje = new QHBoxLayout();
  CB_rTeren = new QCheckBox("rysuj teren", this);
  CB_rGNiw = new QCheckBox(QString::fromUtf8("niw. głowną"), this);
  // The check boxes and scale combos get their first values before their signals are connected
  // further down, so these calls do not start a redraw of a half-built form.
  CB_rTeren->setChecked(true);
  CB_rGNiw->setChecked(true);
  SkalaPoziom = new QComboBox(this);
  SkalaPion = new QComboBox(this);
  SkalaPoziom->setEditable(true);
  SkalaPion->setEditable(true);
  for (const char* s : {"50", "100", "200", "500", "1000", "2000"}) SkalaPoziom->addItem(s);
  for (const char* s : {"10", "20", "25", "50", "100", "200", "500"}) SkalaPion->addItem(s);
  SkalaPoziom->setCurrentText("500");
  SkalaPion->setCurrentText("50");
  opcje->addWidget(CB_rTeren);
  opcje->addWidget(CB_rGNiw);
  opcje->addWidget(new QLabel("1:", this));
  opcje->addWidget(SkalaPoziom);
  opcje->addWidget(new QLabel("1:", this));
  opcje->addWidget(SkalaPion);
  prawa->addLayout(opcje);
  Podglad = new plat::PaintBox(this);
  Podglad->setObjectName("Podglad");
  Podglad->setMinimumSize(520, 380);
  Podglad->setContextMenuPolicy(Qt::CustomContextMenu);
  // Without tracking, Qt reports moves only while a button is held, and the position readout and
  // picking hints of MyszRuch would not follow the pointer.
  Podglad->setMouseTracking(true);
  prawa->addWidget(Podglad, 1);

  P_Klik = new QWidget(this);
  P_Klik->setObjectName("P_Klik");
  auto* pk = new QHBoxLayout(P_Klik);
  L_X = new QLabel(P_Klik);
  L_Y = new QLabel(P_Klik);
  L_R = new QLabel(P_Klik);
  I_Prev = Przycisk("<", P_Klik, "I_Prev");
  I_Next = Przycisk(">", P_Klik, "I_Next");
  I_Dol = Przycisk("v", P_Klik, "I_Dol");
  I_Gora = Przycisk("^", P_Klik, "I_Gora");
  I_RDol = Przycisk("R-", P_Klik, "I_RDol");
  I_RGora = Przycisk("R+", P_Klik, "I_RGora");
  B_WprowadzKlik = Przycisk("Wprowadź   -> ", P_Klik, "B_WprowadzKlik");
  Button1 = Przycisk("x", P_Klik, "Button1");
  pk->addWidget(new QLabel("Pik=", P_Klik));
  pk->addWidget(I_Prev);
  pk->addWidget(L_X);
  pk->addWidget(I_Next);
  pk->addWidget(new QLabel("Rze.=", P_Klik));
  pk->addWidget(I_Dol);
  pk->addWidget(L_Y);
  pk->addWidget(I_Gora);
  // The radius controls exist for both kinds because the arrow table below connects all six
  // buttons. For XY they are in no layout, and the explicit hide() keeps them invisible when
  // P_Klik is shown later; otherwise they would appear on top of the panel's other controls.
  if (!xy) {
    pk->addWidget(new QLabel("R.=", P_Klik));
    pk->addWidget(I_RDol);
    pk->addWidget(L_R);
    pk->addWidget(I_RGora);
  } else {
    I_RDol->hide();
    I_RGora->hide();
    L_R->hide();
  }
  pk->addWidget(B_WprowadzKlik);
  pk->addWidget(Button1);
  P_Klik->hide();
  prawa->addWidget(P_Klik);

  StatusBar1 = new QStatusBar(this);
  Panel0 = new QLabel(this);
  Panel0->setMinimumWidth(250);
  Panel1 = new QLabel(this);
  StatusBar1->addWidget(Panel0);
  StatusBar1->addWidget(Panel1, 1);
  gl->addWidget(StatusBar1);

  // The headings and column layout come from the kind's own routine by way of an empty table; the
  // widths are then set column by column.
  plat::StringTable t;
  if (xy) UlozSiatkeXY(t);
  else UlozSiatkeXYRO(t);
  SG_Niw->FromTable(t);
  for (int32_t c = 0; c < t.ColCount(); ++c) SG_Niw->SetColWidths(c, t.ColWidths(c));

  // grid menu
  Menu_Niw = new QMenu(this);
  // Returns the action so that the caller can disable the entry.
  auto pozycja = [this](const char* tekst, auto f) {
    QAction* a = Menu_Niw->addAction(QString::fromUtf8(tekst));
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  pozycja("Wstaw wiersz", [this] { WstawWiersz(); });
  pozycja("Usuń wiersz", [this] { UsunWiersz(); });
  // The clipboard is read at the click, not when the menu is built.
  pozycja("Wstaw schowek (kolumna)", [this] { WstawSchowek(S(QGuiApplication::clipboard()->text())); });
  pozycja("Przepisz dane do tekstu", [this] { PrzepiszDaneDoTekstu(); });
  if (xy) {
    pozycja("Nowa niweleta", [this] { B_DodajClick(); });
    pozycja("Zmień nazwę niwelety", [this] {
      PodajNazweXY();
      WypelnijTabele();
    });
  } else {
    pozycja("Zmień skale", [] {})->setEnabled(false);
  }
  pozycja("Zrób kopię niwelety po nazwą ...", [this] { ZrobKopie(); });
  if (!xy) pozycja("Info niwelety XYRO", [] {})->setEnabled(false);
  pozycja("Sprawdź poprawność wpisów", [this] { SprawdzPoprawnosc(); });
  // A scroll area reports the menu position in viewport coordinates, so the viewport does the
  // mapping; mapping from the grid itself would shift the menu by the frame.
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_Niw->popup(SG_Niw->viewport()->mapToGlobal(p)); });

  // preview menu
  MenuZoom = new QMenu(this);
  auto zoom = [this](const char* tekst, auto f) {
    connect(MenuZoom->addAction(QString::fromUtf8(tekst)), &QAction::triggered, this, f);
  };
  zoom("Rezygnuj", [this] {
    podglad_.KoniecWskazywania();
    P_Klik->hide();
    Rysuj();
  });
  zoom("Wskaż dodawanie punkt (panel)", [this] { Wskazywanie(1); });
  zoom("Wskaż edycja punkt (panel)", [this] { Wskazywanie(2); });
  zoom("Wskaż usuwanie punktu", [this] { Wskazywanie(3); });
  // Only arms the mode: the drag starts with the next left press in MyszDol, and MyszGora disarms
  // it, so one choice gives one drag. "Okno" below works the same way with the rubber band.
  zoom("Przesuń", [this] {
    podglad_.TrybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  });
  zoom("Okno", [this] {
    podglad_.TrybOkno = true;
    Podglad->setCursor(Qt::SizeAllCursor);
  });
  zoom("Wszystko", [this] {
    podglad_.PokazWszystko();
    Rysuj();
  });
  zoom("Powiększ", [this] {
    podglad_.Powieksz();
    Rysuj();
  });
  zoom("Pomniejsz", [this] {
    podglad_.Pomniejsz();
    Rysuj();
  });
  connect(Podglad, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { MenuZoom->popup(Podglad->mapToGlobal(p)); });

  // events
  connect(CB_Nazwa, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    // the last profile of that name
    const std::string n = S(CB_Nazwa->itemText(i));
    // The loop does not stop at the first match: with the names A, B, A, picking either A gives j
    // = 2. No match leaves -1, and picking the profile already open does nothing.
    int32_t j = -1;
    for (int32_t k = 0; k < Ilosc(); ++k)
      if ((xy_ ? NiweletyXY[static_cast<size_t>(k)].Nazwa : NiweletyXYRO[static_cast<size_t>(k)].Nazwa) == n) j = k;
    if (j >= 0 && j != Biezacy()) ZmienNiwelete(j);
  });
  connect(I_NiwPREV, &QPushButton::clicked, this, [this] {
    if (Biezacy() > 0) ZmienNiwelete(Biezacy() - 1);
  });
  // With an empty list and the index at -1 the test reads -1 < -1, so nothing is opened.
  connect(I_NiwNEXT, &QPushButton::clicked, this, [this] {
    if (Biezacy() < Ilosc() - 1) ZmienNiwelete(Biezacy() + 1);
  });
  connect(B_Dodaj, &QPushButton::clicked, this, [this] { B_DodajClick(); });
  connect(B_ZmienNazwe, &QPushButton::clicked, this, [this] { B_ZmienNazweClick(); });
  connect(B_Usun, &QPushButton::clicked, this, [this] { B_UsunClick(); });
  connect(B_Przerys, &QPushButton::clicked, this, [this] { B_PrzerysClick(); });
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(B_Rezygnuj, &QPushButton::clicked, this, [this] { reject(); });
  connect(CB_rTeren, &QCheckBox::toggled, this, [this](bool on) {
    podglad_.RysujTeren = on;
    Rysuj();
  });
  connect(CB_rGNiw, &QCheckBox::toggled, this, [this](bool on) {
    podglad_.RysujGNiw = on;
    Rysuj();
  });
  // Fires on each change of the text, typed digits included, so UstawSkalePoziom also receives
  // half-typed scales.
  connect(SkalaPoziom, &QComboBox::currentTextChanged, this, [this](const QString& s) {
    podglad_.UstawSkalePoziom(S(s));
    Rysuj();
  });
  connect(SkalaPion, &QComboBox::currentTextChanged, this, [this](const QString& s) {
    podglad_.UstawSkalePion(S(s));
    Rysuj();
  });
  SG_Niw->onKeyUp = [this](uint16_t& k, plat::ShiftState) { SG_NiwKeyUp(k); };
  // Text typed into a cell marks the grid as not yet taken; ZmienNiwelete relies on this to know
  // that it must store first.
  SG_Niw->onSetEditText = [this](int32_t, int32_t, const std::string&) { zsynchronizowana_ = false; };
  SG_Niw->onSelectCell = [this](int32_t, int32_t r, bool&) {
    if (r < 1) return;
    // Column of the chainage; the level stands in the next one, for XY in 1 and 2, for XYRO in 2
    // and 3.
    const int32_t kp = xy_ ? 1 : 2;
    double pik = 0, rze = 0;
    // A row without two numbers leaves before Clear(), so the cross of the last valid row stays on
    // the preview.
    if (!txt::TryStrToFloat(SG_Niw->Cells(kp, r), pik) || !txt::TryStrToFloat(SG_Niw->Cells(kp + 1, r), rze))
      return;
    // The cross goes on the overlay, which can be cleared without drawing the profile bitmap
    // again.
    plat::Overlay& o = Podglad->OverlayCanvas();
    o.Clear();
    const int32_t px = podglad_.PikNaEkranX(pik), py = podglad_.RzednaNaEkranY(rze);
    o.pen.color = plat::RGB(255, 255, 0);
    o.pen.width = 1;
    o.MoveTo(px - 10, py);
    o.LineTo(px + 10, py);
    o.MoveTo(px, py - 10);
    o.LineTo(px, py + 10);
    o.brush.style = plat::BrushStyle::Solid;
    o.brush.color = plat::RGB(255, 255, 0);
    o.TextOut(px - 30, py - 60, "Pik=" + SG_Niw->Cells(kp, r));
    o.TextOut(px - 30, py - 45, "Rze=" + SG_Niw->Cells(kp + 1, r));
  };
  Podglad->onMouseDown = [this](plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y) {
    MyszDol(b, s, x, y);
  };
  Podglad->onMouseMove = [this](plat::ShiftState s, int32_t x, int32_t y) { MyszRuch(s, x, y); };
  Podglad->onMouseUp = [this](plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y) {
    MyszGora(b, s, x, y);
  };
  Podglad->onMouseWheel = [this](plat::ShiftState, int32_t delta, int32_t, int32_t) {
    podglad_.Kolko(delta > 0);
    Rysuj();
    return true;
  };
  Podglad->onResize = [this] { Rysuj(); };
  // The position in this array is the k that Strzalka switches on, even for decrease and odd for
  // increase. Reordering it changes what the buttons do.
  const QPushButton* strzalki[6] = {I_Prev, I_Next, I_Dol, I_Gora, I_RDol, I_RGora};
  for (int32_t k = 0; k < 6; ++k)
    connect(strzalki[k], &QPushButton::clicked, this, [this, k] {
      // clicked() carries no modifiers, so the keyboard state is asked for here. ssLeft is put in
      // every time because Strzalka compares whole sets that contain it.
      const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
      plat::ShiftState s = plat::ssLeft;
      if (m & Qt::ShiftModifier) s |= plat::ssShift;
      if (m & Qt::ControlModifier) s |= plat::ssCtrl;
      Strzalka(k, s);
    });
  connect(B_WprowadzKlik, &QPushButton::clicked, this, [this] { B_WprowadzKlikClick(); });
  if (!xy) {
    PM_Klik = new QMenu(this);
    // Both menu handlers keep a copy of this lambda after the constructor has ended, so it may
    // capture this but no reference to a local. Only the panel's level changes; if the label does
    // not read as a number, PanelPik is used for the chainage.
    auto rzedna = [this](bool teren) {
      // the chainage as the panel shows it (two decimals); a level outside the line is taken too
      const double pik = txt::StrToFloatDef(S(L_X->text()), podglad_.PanelPik);
      WynikRzednej w;
      if (teren) RzednaTerenuEdytora(w, pik);
      else RzednaNiweletyXYROBiezacej(w, pik);
      podglad_.PanelRze = w.Rzedna;
      PokazPunkt();
    };
    connect(PM_Klik->addAction(QString::fromUtf8("Rzedna niwelety dla Pik.=")), &QAction::triggered, this,
            [rzedna] { rzedna(false); });
    connect(PM_Klik->addAction(QString::fromUtf8("Rzedna terenu dla Pik.=")), &QAction::triggered, this,
            [rzedna] { rzedna(true); });
    P_Klik->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(P_Klik, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PM_Klik->popup(P_Klik->mapToGlobal(p)); });
  }
  // the pointer over the preview hands the keys to B_Przerys (F4, Enter, Esc, F10)
  Podglad->installEventFilter(this);
  B_Przerys->installEventFilter(this);
  B_Rezygnuj->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, [this] {
    podglad_.KoniecWskazywania();
    P_Klik->hide();
    Rysuj();
  });
  resize(1200, 650);
}

// Lets the two buttons act on the editor's keys. A key works on release, and only when Zwolniony
// accepts it after its press was given to Wcisniety here. Handled keys return true and go no
// further; the rest, Esc among them, are left to QDialog.
bool TEdytorNiwBaza::eventFilter(QObject* o, QEvent* e) {
  if (o == Podglad && e->type() == QEvent::Enter) B_Przerys->setFocus();
  if ((o == B_Przerys || o == B_Rezygnuj) && e->type() == QEvent::KeyPress)
    klawiszePrzyciskow_.Wcisniety(plat::KlawiszFizyczny(*static_cast<QKeyEvent*>(e)));
  if ((o == B_Przerys || o == B_Rezygnuj) && e->type() == QEvent::KeyRelease &&
      klawiszePrzyciskow_.Zwolniony(plat::KlawiszFizyczny(*static_cast<QKeyEvent*>(e)))) {
    switch (static_cast<QKeyEvent*>(e)->key()) {
      // Function keys have consecutive virtual-key codes, so VK_F1 + 3 is F4 and VK_F1 + 9 is F10.
      case Qt::Key_F4: SG_NiwKeyUp(plat::VK_F1 + 3); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: SG_NiwKeyUp(plat::VK_RETURN); return true;
      case Qt::Key_F10: SG_NiwKeyUp(plat::VK_F1 + 9); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(o, e);
}

// Zero-based index of the open profile, held in globals rather than in the dialog; B_UsunClick
// sets it to -1 when the last profile is gone.
int32_t TEdytorNiwBaza::Biezacy() const { return xy_ ? nrNXY : nrNN; }
int32_t TEdytorNiwBaza::Ilosc() const { return xy_ ? IloscNiwXY() : IloscNiwXYRO(); }

// Makes profile i the current one; an index outside the list leaves the current one as it is. For
// XYRO the elements are computed right after the selection, before the callers draw or fill the
// grid.
void TEdytorNiwBaza::Wybierz(int32_t i) {
  if (i < 0 || i >= Ilosc()) return;
  if (xy_) {
    WybierzNiweleteXY(NiweletyXY[static_cast<size_t>(i)].Nazwa);
  } else {
    WybierzNiweleteXYRO(NiweletyXYRO[static_cast<size_t>(i)].Nazwa);
    ObliczElementyXYRO(true);
  }
}

// Items are added in list order, so a combo index equals a profile index and Biezacy() can be used
// directly; -1 shows no selection.
void TEdytorNiwBaza::WypelnijNazwy() {
  const QSignalBlocker b(CB_Nazwa);
  CB_Nazwa->clear();
  for (int32_t k = 0; k < Ilosc(); ++k)
    CB_Nazwa->addItem(Q(xy_ ? NiweletyXY[static_cast<size_t>(k)].Nazwa : NiweletyXYRO[static_cast<size_t>(k)].Nazwa));
  CB_Nazwa->setCurrentIndex(Biezacy());
}

// The first profile is selected before the range, the grid and the names are made, since they work
// on the current profile. With no profiles the selection is skipped and the rest still runs.
// Picking left over from an earlier use is ended and the grid counts as taken.
void TEdytorNiwBaza::Przygotuj() {
  podglad_.PrzygotujPodglad();
  if (Ilosc() > 0) Wybierz(0);
  podglad_.ObliczZakres();
  WypelnijTabele();
  WypelnijNazwy();
  podglad_.KoniecWskazywania();
  P_Klik->hide();
  zsynchronizowana_ = true;
}

// Shows the current profile in the grid, title and combo, and marks the grid as synchronised.
// Callers whose change is not stored yet must clear zsynchronizowana_ after this call, as
// B_WprowadzKlikClick and UsunPunkt do.
void TEdytorNiwBaza::WypelnijTabele() {
  plat::StringTable t = SG_Niw->ToTable();
  if (xy_) WypelnijTabeleXY(t);
  else WypelnijTabeleXYRO(t);
  SG_Niw->FromTable(t);
  const std::string nazwa = xy_ ? NiweletaXYBiezaca.Nazwa : NiweletaXYROBiezaca.Nazwa;
  // The title counts from one: index 0 gives "D1" before the name. A negative index shows the name
  // alone.
  if (xy_) setWindowTitle(Q(nrNXY < 0 ? nazwa : "D" + std::to_string(nrNXY + 1) + "   " + nazwa));
  else setWindowTitle(Q("N" + std::to_string(nrNN + 1) + "   " + nazwa));
  const QSignalBlocker b(CB_Nazwa);
  CB_Nazwa->setCurrentIndex(Biezacy());
  zsynchronizowana_ = true;
}

// Hands over the widget size first, because the drawing is scaled to it, then paints the bitmap
// and shows it. It also writes the second status field, so a message meant to stay has to be set
// after Rysuj, as in B_PrzerysClick. With an empty XYRO list the status is left alone.
void TEdytorNiwBaza::Rysuj() {
  podglad_.UstawRozmiar(Podglad->width(), Podglad->height());
  podglad_.Rysuj(Podglad->BitmapCanvas());
  Podglad->ShowBitmap();
  if (xy_ || IloscNiwXYRO() > 0) Status1(zsynchronizowana_ ? "ok." : "Niweleta niezapamiętana");
}

void TEdytorNiwBaza::Status1(const std::string& t) { Panel1->setText(Q(t)); }

// The table is passed by reference and may come back changed, so callers copy it to the grid
// whether or not the result is Ok.
TWynikWpisu TEdytorNiwBaza::Wprowadz(plat::StringTable& t) {
  return xy_ ? WprowadzTabeleXY(t) : WprowadzTabeleXYRO(t);
}

// Called only after a Wprowadz that gave Ok, so a failing table does not reach this step.
bool TEdytorNiwBaza::Zapisz() { return xy_ ? ZapiszBiezacaXY() : ZapiszBiezacaXYRO(); }

void TEdytorNiwBaza::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  {
    // The field shows the denominator, 100 / scale: a SkalaPoz of 0.2 gives "500". The text is
    // rounded to a whole number, and the blockers stop the combo handlers from sending that
    // rounded value back into podglad_. Neither scale may be zero here.
    const QSignalBlocker a(SkalaPoziom), b(SkalaPion);
    SkalaPoziom->setCurrentText(Q(txt::FormatFloat("#####0", 100.0 / podglad_.SkalaPoz)));
    SkalaPion->setCurrentText(Q(txt::FormatFloat("#####0", 100.0 / podglad_.SkalaPion)));
  }
  podglad_.UstawRozmiar(Podglad->width(), Podglad->height());
  if (xy_) {
    plat::StringTable t = SG_Niw->ToTable();
    SprawdzTabeleXY(t);
  } else {
    podglad_.PokazWszystko();
  }
  Rysuj();
}

void TEdytorNiwBaza::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Before the form is visible there is nothing to draw; showEvent does the first drawing.
  if (isVisible()) Rysuj();
}

// Takes the grid and redraws without storing: Zapisz is not called and zsynchronizowana_ is left
// as it was, so the status goes on reporting an unsaved profile. The range is recomputed only for
// a table that was accepted. The error text comes last because Rysuj writes to the same field.
void TEdytorNiwBaza::B_PrzerysClick() {
  plat::StringTable t = SG_Niw->ToTable();
  const TWynikWpisu w = Wprowadz(t);
  SG_Niw->FromTable(t);
  if (w.Ok) podglad_.ObliczZakres();
  Rysuj();
  if (!w.Ok) Status1(w.Komunikat);
}

// Opens another profile after storing the edits of the present one. If the grid is rejected or the
// store fails, the move is given up and the present profile stays open.
void TEdytorNiwBaza::ZmienNiwelete(int32_t nowy) {
  const std::string nazwa = xy_ ? NiweletaXYBiezaca.Nazwa : NiweletaXYROBiezaca.Nazwa;
  const std::string nr = std::to_string(Biezacy());
  if (!zsynchronizowana_) {
    plat::StringTable t = SG_Niw->ToTable();
    const TWynikWpisu w = Wprowadz(t);
    SG_Niw->FromTable(t);
    // Zapisz runs only when the entry succeeded; both must hold before the flag is set.
    if (w.Ok && Zapisz()) {
      const std::string s = " Zapisano Niweletę nr " + nr + "   " + nazwa;
      Status1(s);
      if (xy_) Wiadomosc(s);
      zsynchronizowana_ = true;
    } else {
      // the edits stay in the grid and the profile stays open until they are mended
      const std::string s = " błędna  nr " + nr + "   " + nazwa + "  " + w.Komunikat;
      Wiadomosc(s);
      Status1(s);
      // The user's choice has already moved the combo, so it is set back to the profile that is
      // still open.
      const QSignalBlocker b(CB_Nazwa);
      CB_Nazwa->setCurrentIndex(Biezacy());
      Rysuj();
      return;
    }
  }
  // From here the current profile is replaced, so range, grid and drawing follow in this order and
  // all refer to the new one.
  Wybierz(nowy);
  podglad_.ObliczZakres();
  WypelnijTabele();
  Rysuj();
}

// Takes the grid, stores the profile and closes the form. An index outside the list or a rejected
// table ends early with the form still open.
void TEdytorNiwBaza::B_WprowadzClick() {
  const int32_t nr = Biezacy();
  if (nr < 0 || nr >= Ilosc()) {
    Status1((xy_ ? " NIEPRWIDŁOWY numer " : " NIEPRAWIDŁOWY numer ") + std::to_string(nr));
    return;
  }
  plat::StringTable t = SG_Niw->ToTable();
  const TWynikWpisu w = Wprowadz(t);
  SG_Niw->FromTable(t);
  if (!w.Ok) {
    // nothing typed is lost: the form stays open on the failing grid
    Status1(w.Komunikat);
    Rysuj();
    Wiadomosc(w.Komunikat);
    return;
  }
  Zapisz();
  Status1(" Zapisano Niweletę nr " + std::to_string(nr) + "   " +
          (xy_ ? NiweletaXYBiezaca.Nazwa : NiweletaXYROBiezaca.Nazwa));
  accept();
}

// A new profile is expected at the end of the list: going from three to four, Ilosc() - 1 selects
// index 3. The names are rebuilt before WypelnijTabele, which sets the combo to the new index. On
// failure only the status text changes.
void TEdytorNiwBaza::B_DodajClick() {
  const TWynikWpisu w = xy_ ? DodajNiweleteXY("", -1) : DodajNiweleteXYRO("", -1);
  if (w.Ok) {
    Wybierz(Ilosc() - 1);
    WypelnijNazwy();
    WypelnijTabele();
    if (!xy_) podglad_.ObliczZakres();
    Rysuj();
  }
  Status1(w.Komunikat);
}

// Uses the adding routines with -2 where B_DodajClick passes -1. Only the names are rebuilt: the
// open profile, the grid and its unsaved edits stay as they are.
void TEdytorNiwBaza::ZrobKopie() {
  if (xy_) DodajNiweleteXY("", -2);
  else DodajNiweleteXYRO("", -2);
  WypelnijNazwy();
}

void TEdytorNiwBaza::B_ZmienNazweClick() {
  const TWynikWpisu w =
      ZmienNazweNiwelety(!xy_, xy_ ? NiweletaXYBiezaca.Nazwa : std::string("?????"));
  // The title is set here rather than through WypelnijTabele, which would refill the grid and mark
  // it as synchronised although it may hold edits.
  if (w.Ok) {
    WypelnijNazwy();
    const std::string nazwa = xy_ ? NiweletaXYBiezaca.Nazwa : NiweletaXYROBiezaca.Nazwa;
    if (xy_) setWindowTitle(Q("D" + std::to_string(nrNXY + 1) + "   " + nazwa));
    else setWindowTitle(Q("N" + std::to_string(nrNN + 1) + "   " + nazwa));
  }
  Status1(w.Komunikat);
}

// Deletes the open profile after a confirmation. Its grid edits go with it, so the grid is not
// taken first.
void TEdytorNiwBaza::B_UsunClick() {
  // the profile asked about is the one deleted: the current one
  const int32_t nr = Biezacy();
  if (nr < 0 || nr >= Ilosc()) return;
  const std::string nazwa =
      xy_ ? NiweletyXY[static_cast<size_t>(nr)].Nazwa : NiweletyXYRO[static_cast<size_t>(nr)].Nazwa;
  if (!Porty().PytanieTakNie("Potwierdź usunięcie niwelety :" + nazwa)) return;
  if (xy_) UsunNiweleteXY(nr);
  else UsunNiweleteXYRO(nr);
  // With nothing left to edit the index becomes -1 and the form closes.
  if (Ilosc() == 0) {
    if (xy_) nrNXY = -1;
    else nrNN = -1;
    accept();
    return;
  }
  // The next profile moves into the freed index. Deleting index 2 of three leaves two, and min(2,
  // 1) opens index 1; deleting index 0 opens the new index 0.
  Wybierz(std::min(nr, Ilosc() - 1));
  WypelnijNazwy();
  WypelnijTabele();
  podglad_.ObliczZakres();
  Rysuj();
}

// Key handling shared by the grid and, through eventFilter, the two buttons. A key with no case of
// its own marks the grid as edited, cursor keys included; the cost is at most one extra take and
// store at the next change of profile.
void TEdytorNiwBaza::SG_NiwKeyUp(uint16_t key) {
  if (key == plat::VK_F1 + 3 || key == plat::VK_RETURN) {
    B_PrzerysClick();
  } else if (key == plat::VK_ESCAPE) {
    reject();
  } else if (key == plat::VK_F1 + 9) {
    podglad_.PokazWszystko();
    Rysuj();
  } else {
    zsynchronizowana_ = false;
  }
}

void TEdytorNiwBaza::WstawWiersz() {
  const int32_t r = SG_Niw->Row();
  // Row 0 holds the headings, so a usable row starts at 1.
  if (r < 1) {
    Wiadomosc("Wskaż wiersz do wstawienia.");
    return;
  }
  plat::StringTable t = SG_Niw->ToTable();
  // The last argument depends on the kind and must be the same here and in UsunWiersz.
  WstawWierszEdytora(t, r, xy_ ? 2 : 4);
  SG_Niw->FromTable(t);
}

void TEdytorNiwBaza::UsunWiersz() {
  const int32_t r = SG_Niw->Row();
  if (r < 1) {
    Wiadomosc("Wskaż wiersz do usunięcia.");
    return;
  }
  plat::StringTable t = SG_Niw->ToTable();
  const int32_t kp = xy_ ? 1 : 2;
  const bool dane = xy_ ? WierszDanychXY(t, r) : WierszDanychXYRO(t, r);
  // Only a row that holds data needs a confirmation; an empty one is removed at once. The question
  // quotes the grid text as typed, from the same columns that the cell cross uses.
  if (dane && !Porty().PytanieTakNie("Potwierdź usunięcie  pik.=" + t.Cells(kp, r) +
                                     " rzed.=" + t.Cells(kp + 1, r)))
    return;
  UsunWierszEdytora(t, r, xy_ ? 2 : 4);
  SG_Niw->FromTable(t);
}

// Pastes a column of text downwards from the selected cell, limited by the line capacity of the
// kind. The paste works on a copy, and the grid receives it only on Wklejono, so any other result
// leaves the grid untouched.
void TEdytorNiwBaza::WstawSchowek(const std::string& tekst) {
  if (SG_Niw->Row() < 1 || SG_Niw->Col() < 1) {
    Wiadomosc("Wskaż komórkę startową do wstawienia danych.");
    return;
  }
  plat::StringTable t = SG_Niw->ToTable();
  if (WstawSchowekKolumna(t, SG_Niw->Col(), SG_Niw->Row(), tekst, false,
                          PojemnoscLinii(xy_ ? LiniaTabeli::XY : LiniaTabeli::XYRO)) ==
      WynikWklejenia::Wklejono)
    SG_Niw->FromTable(t);
}

// Lists the grid as it stands, including edits not taken yet.
void TEdytorNiwBaza::PrzepiszDaneDoTekstu() {
  const plat::StringTable t = SG_Niw->ToTable();
  PortyTabelNiw().PokazOpis(xy_ ? ListaTabeliXY(t) : ListaTabeliXYRO(t));
}

// Checks the grid without Wprowadz or Zapisz. The table is copied back because the check gets it
// by reference and may change it.
void TEdytorNiwBaza::SprawdzPoprawnosc() {
  plat::StringTable t = SG_Niw->ToTable();
  const TWynikWpisu w = xy_ ? SprawdzTabeleXY(t) : SprawdzTabeleXYRO(t);
  SG_Niw->FromTable(t);
  Wiadomosc(w.Ok ? (xy_ ? "Niweleta zdefiniowana prawidłowo." : "Ok.") : w.Komunikat);
}

// Starts one picking mode: 1 adds, 2 edits, 3 deletes. The old picking is ended first and the
// flags are set afterwards, so at most one of the three is on.
void TEdytorNiwBaza::Wskazywanie(int32_t tryb) {
  podglad_.KoniecWskazywania();
  P_Klik->hide();
  podglad_.Dodawanie = tryb == 1;
  podglad_.Edycja = tryb == 2;
  podglad_.Usuwanie = tryb == 3;
}

// Shows the panel's point in the labels and redraws. The XYRO level menu reads the chainage back
// from L_X, so a change to PanelPik has to pass through here.
void TEdytorNiwBaza::PokazPunkt() {
  L_X->setText(Q(Funkcje.LiczbaNaTekst(podglad_.PanelPik)));
  L_Y->setText(Q(Funkcje.LiczbaNaTekst(podglad_.PanelRze)));
  L_R->setText(Q(Funkcje.LiczbaNaTekst(podglad_.PanelR)));
  Rysuj();
}

// Decides what a press means, in fixed order: the middle button pans at once, then an armed pan,
// an armed window, and last the picking mode. A pan or window can therefore be used in the middle
// of picking without adding or deleting a point.
void TEdytorNiwBaza::MyszDol(plat::MouseButton b, plat::ShiftState, int32_t x, int32_t y) {
  TPodgladEdytora& p = podglad_;
  // The size is set before any pixel is converted, because the conversions depend on it.
  p.UstawRozmiar(Podglad->width(), Podglad->height());
  if (b == plat::MouseButton::Middle) {
    p.TrybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
    p.StartPrzesuwania(x, y);
    return;
  }
  if (b != plat::MouseButton::Left) return;
  if (p.TrybPrzesun) {
    p.StartPrzesuwania(x, y);
    return;
  }
  if (p.TrybOkno) {
    okno_x_ = x;
    okno_y_ = y;
    p.Gumka = true;
    return;
  }
  if (p.Dodawanie) {
    P_Klik->show();
    p.PanelWidoczny = p.PanelAktywny = true;
    p.PanelPik = p.PikZEkranu(x);
    p.PanelRze = p.RzednaZEkranu(y);
    // A new point starts with no radius; R+ raises it in the panel.
    p.PanelR = 0.0;
    PokazPunkt();
  } else if (p.Edycja) {
    const int32_t k = p.ZnajdzPunkt(x, y);
    // A press away from any vertex changes nothing, so a point already in the panel stays there.
    if (k < 0) return;
    p.Wskazany = k;
    P_Klik->show();
    p.PanelWidoczny = p.PanelAktywny = true;
    if (xy_) {
      p.PanelPik = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Pik;
      p.PanelRze = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Rze;
    } else {
      const PunktNiwelety& w = NiweletaXYROBiezaca.Wierzcholki[static_cast<size_t>(k)];
      p.PanelPik = w.Pik;
      p.PanelRze = w.Rze;
      p.PanelR = w.R;
    }
    PokazPunkt();
  } else if (p.Usuwanie) {
    const int32_t k = p.ZnajdzPunkt(x, y);
    if (k >= 0) UsunPunkt(k, true);
  }
}

// Updates the position field, then serves only the first case that applies: drag, rubber band,
// Shift readout, picking hint. Only the drag redraws the bitmap; the others repaint the overlay.
// With none of them active the overlay is left alone, so the cross of a selected cell remains.
void TEdytorNiwBaza::MyszRuch(plat::ShiftState s, int32_t x, int32_t y) {
  TPodgladEdytora& p = podglad_;
  p.UstawRozmiar(Podglad->width(), Podglad->height());
  Panel0->setText(Q("Pik=" + F(p.PikZEkranu(x)) + " Rze=" + F(p.RzednaZEkranu(y)) + ";  X=" +
                    F(p.ArkuszX(x)) + " Y=" + F(p.ArkuszY(y))));
  plat::Overlay& o = Podglad->OverlayCanvas();
  if (p.Ciagniecie) {
    p.Przesuwanie(x, y);
    Rysuj();
    return;
  }
  if (p.Gumka) {
    o.Clear();
    o.pen.color = plat::clBlack;
    o.pen.style = plat::PenStyle::Dot;
    o.brush.style = plat::BrushStyle::Clear;
    o.Rectangle(okno_x_, okno_y_, x, y);
    // The overlay pen keeps its settings between calls, so the dotted style is undone here;
    // otherwise later marks would be dotted too.
    o.pen.style = plat::PenStyle::Solid;
    return;
  }
  // True for Shift alone: Shift must be set and no other bit may be, so Shift+Ctrl or Shift with a
  // mouse button held gives no readout.
  if ((s & plat::ssShift) == plat::ssShift && (s & ~plat::ssShift) == 0) {
    o.Clear();
    o.brush.style = plat::BrushStyle::Solid;
    o.brush.color = plat::RGB(255, 255, 0);
    const double k = p.PikZEkranu(x);
    // The XY editor's readout stands further right and shows the chainage and the profile's
    // level to two decimals, the terrain and main grade line to three; the XYRO editor keeps
    // its own column with the element description below.
    const int32_t tx = xy_ ? x + 30 : x + 15;
    const auto fixed3 = [](double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 3); };
    if (xy_) o.TextOut(tx, y - 50, "Pik. = " + F(k));
    else o.TextOut(tx, y - 45, "Pik. = " + Funkcje.PikietazNaTekst(k));
    WynikRzednej w;
    if (xy_) TPodgladEdytora::RzednaXY(w, k);
    else RzednaNiweletyXYROBiezacej(w, k);
    if (w.Poprawna) {
      o.TextOut(tx, y - 30, xy_ ? "NIW.   rze. = " + F(w.Rzedna) : "NIW.   Rze. = " + fixed3(w.Rzedna));
      o.pen.color = plat::RGB(255, 0, 0);
      o.pen.width = 1;
      // The arms are measured in profile units, not pixels, so the cross grows with the zoom. At
      // chainage 100 and level 50 it runs from 97 to 103 and from 48 to 52.
      o.MoveTo(p.PikNaEkranX(k), p.RzednaNaEkranY(w.Rzedna - 2));
      o.LineTo(p.PikNaEkranX(k), p.RzednaNaEkranY(w.Rzedna + 2));
      o.MoveTo(p.PikNaEkranX(k - 3), p.RzednaNaEkranY(w.Rzedna));
      o.LineTo(p.PikNaEkranX(k + 3), p.RzednaNaEkranY(w.Rzedna));
    }
    WynikRzednej t;
    RzednaTerenuEdytora(t, k);
    if (t.Poprawna) o.TextOut(tx, y - 15, (xy_ ? "Ter.   rze. = " : "TER.   Rze. = ") + fixed3(t.Rzedna));
    if (xy_) {
      WynikRzednej g;
      RzednaNiweletyGlownej(g, k);
      if (g.Poprawna) o.TextOut(tx, y, "GNiw.  rze. = " + fixed3(g.Rzedna));
    } else {
      std::string opis;
      InfoNiweletyXYRO(opis, k);
      o.TextOut(tx, y + 30, opis);
      // Replaces the position text written at the top with the chainage and the level of the line;
      // the level is left out where the line has none.
      Panel0->setText(Q("Pik. = " + Funkcje.PikietazNaTekst(k) + (w.Poprawna ? "; N. = " + fixed3(w.Rzedna) : "")));
    }
    return;
  }
  if (p.Edycja || p.Usuwanie) {
    o.Clear();
    const int32_t k = p.ZnajdzPunkt(x, y);
    o.brush.style = plat::BrushStyle::Solid;
    o.brush.color = plat::RGB(255, 255, 0);
    if (k < 0) {
      o.TextOut(x + 15, y + 30, p.Edycja ? " Wskaż wierzchołek do edycji." : " Wskaż wierzchołek do usunięcia.");
    } else {
      double pik = 0, rze = 0;
      if (xy_) {
        pik = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Pik;
        rze = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Rze;
      } else {
        pik = NiweletaXYROBiezaca.Wierzcholki[static_cast<size_t>(k)].Pik;
        rze = NiweletaXYROBiezaca.Wierzcholki[static_cast<size_t>(k)].Rze;
      }
      const int32_t px = p.PikNaEkranX(pik), py = p.RzednaNaEkranY(rze);
      // Yellow marks a vertex to edit, red one to delete.
      o.pen.color = p.Edycja ? plat::RGB(255, 255, 0) : plat::RGB(255, 0, 0);
      o.pen.width = 2;
      // An empty brush keeps the box hollow so the vertex shows through; the solid brush comes
      // back for the background of the labels.
      o.brush.style = plat::BrushStyle::Clear;
      o.Rectangle(px - 5, py - 5, px + 5, py + 5);
      o.brush.style = plat::BrushStyle::Solid;
      o.TextOut(px + 15, py - 30, "Pik.= " + Funkcje.LiczbaNaTekst(pik));
      o.TextOut(px + 15, py - 15, "Rze.= " + Funkcje.LiczbaNaTekst(rze));
      o.pen.width = 1;
    }
  } else if (p.Dodawanie) {
    o.Clear();
    o.brush.style = plat::BrushStyle::Solid;
    o.brush.color = plat::RGB(255, 255, 0);
    o.TextOut(x + 15, y + 30, " Wskaż nowy wierzchołek niwelety.");
  }
}

// Ends an armed pan or window and disarms it. The release position is applied first, so the last
// part of the movement counts even if no move event reported it.
void TEdytorNiwBaza::MyszGora(plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) {
  TPodgladEdytora& p = podglad_;
  if (p.TrybPrzesun) {
    p.Przesuwanie(x, y);
    p.TrybPrzesun = false;
    p.Ciagniecie = false;
    Podglad->setCursor(Qt::CrossCursor);
    Rysuj();
    return;
  }
  // Gumka is required as well: a release without a press in the preview has no first corner, and
  // the window stays armed.
  if (p.TrybOkno && p.Gumka) {
    p.Okno(okno_x_, okno_y_, x, y);
    p.TrybOkno = false;
    p.Gumka = false;
    Podglad->setCursor(Qt::CrossCursor);
    Rysuj();
  }
}

// Moves one panel value by a step chosen by the exact modifier set: Shift+Ctrl gives 1.0, Shift
// 0.1, and everything else, Ctrl alone included, 0.01. Radii use 1000, 100 and 10 and stop at
// zero: R = 50 with Shift and R- gives max(50 - 100, 0) = 0.
void TEdytorNiwBaza::Strzalka(int32_t k, plat::ShiftState s) {
  const plat::ShiftState duzy = plat::ssShift | plat::ssCtrl | plat::ssLeft;
  const plat::ShiftState sredni = plat::ssShift | plat::ssLeft;
  const double krok = s == duzy ? 1.0 : s == sredni ? 0.1 : 0.01;
  const double krokR = s == duzy ? 1000.0 : s == sredni ? 100.0 : 10.0;
  TPodgladEdytora& p = podglad_;
  switch (k) {
    case 0: p.PanelPik -= krok; break;
    case 1: p.PanelPik += krok; break;
    case 2: p.PanelRze -= krok; break;
    case 3: p.PanelRze += krok; break;
    case 4: p.PanelR = std::max(p.PanelR - krokR, 0.0); break;
    default: p.PanelR += krokR;
  }
  PokazPunkt();
}

// Applies the panel's point. Adding writes it into a copy of the grid; editing writes it into the
// current profile and refills the grid from there. Both then go through B_PrzerysClick, so the
// point passes the same entry routine as typed data.
void TEdytorNiwBaza::B_WprowadzKlikClick() {
  TPodgladEdytora& p = podglad_;
  if (p.Dodawanie) {
    plat::StringTable t = SG_Niw->ToTable();
    std::string komunikat;
    const bool ok = xy_ ? WpiszPunktXY(t, p.PanelPik, p.PanelRze, komunikat)
                        : WpiszPunktXYRO(t, p.PanelPik, p.PanelRze, p.PanelR, komunikat);
    SG_Niw->FromTable(t);
    // A refused point leaves the panel open with its values, so they can be corrected.
    if (!ok) {
      Wiadomosc(komunikat);
      return;
    }
  } else if (p.Edycja && p.Wskazany >= 0) {
    if (xy_) {
      NiweletaXYBiezaca.Punkty[static_cast<size_t>(p.Wskazany)].Pik = p.PanelPik;
      NiweletaXYBiezaca.Punkty[static_cast<size_t>(p.Wskazany)].Rze = p.PanelRze;
    } else {
      PunktNiwelety& w = NiweletaXYROBiezaca.Wierzcholki[static_cast<size_t>(p.Wskazany)];
      w.Pik = p.PanelPik;
      w.Rze = p.PanelRze;
      w.R = p.PanelR;
    }
    WypelnijTabele();
  } else {
    return;
  }
  const bool edycja = p.Edycja;
  B_PrzerysClick();
  // WypelnijTabele has set the flag in the edit case, yet the change is only in the current
  // profile and not stored. Clearing it makes ZmienNiwelete store the profile and lets the last
  // Rysuj show it as unsaved.
  zsynchronizowana_ = false;
  // Editing ends with its one vertex; adding keeps the panel and the mode, so the next point can
  // be picked at once.
  if (edycja) {
    p.KoniecWskazywania();
    P_Klik->hide();
  }
  Rysuj();
}

// Removes vertex k from the current profile, with a question if pytaj is set, then refills and
// takes the grid again. An index outside the used points is ignored. Picking ends whatever the
// answer.
void TEdytorNiwBaza::UsunPunkt(int32_t k, bool pytaj) {
  const int32_t n = xy_ ? NiweletaXYBiezaca.Liczba : NiweletaXYROBiezaca.Liczba;
  if (k < 0 || k >= n) return;
  bool tak = true;
  if (pytaj) {
    if (xy_) {
      const auto& q = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)];
      tak = Porty().PytanieTakNie("Potwierdź usunięcie pik.=" + Funkcje.LiczbaNaTekst(q.Pik) +
                                  "  rze.=" + Funkcje.LiczbaNaTekst(q.Rze) + "?");
    } else {
      const auto& q = NiweletaXYROBiezaca.Wierzcholki[static_cast<size_t>(k)];
      tak = Porty().PytanieTakNie("Potwierdź usunięcie pik.=" + Funkcje.LiczbaNaTekst(q.Pik) +
                                  "  rze.=" + Funkcje.LiczbaNaTekst(q.Rze) +
                                  "  r.=" + Funkcje.LiczbaNaTekst(q.R) + "?");
    }
  }
  bool usunieto = false;
  if (tak) {
    if (xy_) {
      auto& pp = NiweletaXYBiezaca.Punkty;
      // Liczba, not the container size, tells how many points are in use. With n = 5 and k = 1,
      // points 2 to 4 move to 1 to 3, Liczba becomes 4 and slot 4 is left unused.
      std::move(pp.begin() + k + 1, pp.begin() + n, pp.begin() + k);
      --NiweletaXYBiezaca.Liczba;
    } else {
      auto& pp = NiweletaXYROBiezaca.Wierzcholki;
      std::move(pp.begin() + k + 1, pp.begin() + n, pp.begin() + k);
      --NiweletaXYROBiezaca.Liczba;
      // If the last vertex was removed, the one before it becomes the end of the line and may
      // still carry a radius; an end vertex has no arc, so R is cleared. The test avoids index -1
      // on an emptied line.
      if (NiweletaXYROBiezaca.Liczba > 0)
        pp[static_cast<size_t>(NiweletaXYROBiezaca.Liczba - 1)].R = 0.0;
    }
    usunieto = true;
  }
  WypelnijTabele();
  B_PrzerysClick();
  // Has to come after WypelnijTabele, which sets the flag to true; the deletion is not stored yet.
  if (usunieto) zsynchronizowana_ = false;
  podglad_.KoniecWskazywania();
  P_Klik->hide();
  Rysuj();
}

// The base constructor has already built the row of profile buttons, so the colour button lands at
// its end.
TENiwNN::TENiwNN(QWidget* parent) : TEdytorNiwBaza(false, parent) {
  setObjectName("ENiwNN");
  setWindowTitle(QString::fromUtf8("Edytor niwelety XYRO"));
  s_kolor = Przycisk("", this, "s_kolor");
  s_kolor->setFixedSize(24, 24);
  rzadProfili_->addWidget(s_kolor);
  connect(s_kolor, &QPushButton::clicked, this, [this] {
    // The dialog works on a copy, so cancelling leaves the profile's colour as it was.
    plat::TColor k = NiweletaXYROBiezaca.Kolor;
    if (!plat::Questions().AskColor(k)) return;
    NiweletaXYROBiezaca.Kolor = k;
    Rysuj();
  });
}

// Adds the XY editor's square to the same row; it is disabled and takes no clicks. The window
// title is left to WypelnijTabele.
TENiwXY::TENiwXY(QWidget* parent) : TEdytorNiwBaza(true, parent) {
  setObjectName("ENiwXY");
  ShapeNiw = Przycisk("", this, "ShapeNiw");
  ShapeNiw->setFixedSize(24, 24);
  ShapeNiw->setEnabled(false);
  rzadProfili_->addWidget(ShapeNiw);
}

}  // namespace tarvo2
