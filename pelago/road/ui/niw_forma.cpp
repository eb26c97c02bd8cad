/*
 * Builds the dialog shared by the profile editors and passes its events to the editor model. The
 * grid widget and the model's table are separate copies, so an action on the grid copies it into
 * the model, calls the model and then refreshes the form from it. Mouse work on the preview either
 * changes the model's view, Widok, or goes to the derived window as a pick. The sheet is drawn on
 * the preview's bitmap, while hover marks go on an overlay after the bitmap has been shown again.
 */
#include "pelago/road/ui/niw_forma.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "pelago/road/niw_podglad.h"

namespace pelago {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Editable, so a scale outside the list can be typed as well.
QComboBox* Skala(QWidget* rodzic, const char* nazwa, std::initializer_list<const char*> skale,
                 const char* biezaca) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(nazwa);
  c->setEditable(true);
  for (const char* s : skale) c->addItem(s);
  c->setEditText(biezaca);
  return c;
}
}  // namespace

QPushButton* TFormaNiwelety::Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst,
                                      bool autoDomyslny) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  // Qt makes a push button in a dialog auto-default by itself, so the flag only has to be switched
  // off.
  if (!autoDomyslny) b->setAutoDefault(false);
  return b;
}

TFormaNiwelety::TFormaNiwelety(TEdytorNiwelety& e, const UkladFormyNiwelety& u, QWidget* parent)
    : QDialog(parent), Model_(e) {
  setObjectName(u.nazwa);
  setWindowTitle(QString::fromUtf8(u.tytul));
  auto* glowny = new QHBoxLayout(this);

  // the preview, the point panel under it, the status line
  auto* lewa = new QVBoxLayout;
  Podglad = new plat::PaintBox(this);
  Podglad->setObjectName("Podglad");
  Podglad->setMinimumSize(500, 350);
  Podglad->setCursor(Qt::CrossCursor);
  lewa->addWidget(Podglad, 1);
  P_Klik = new QWidget(this);
  P_Klik->setObjectName("P_Klik");
  panel_ = new QGridLayout(P_Klik);
  const int wiersze = static_cast<int>(u.wartosci.size());
  for (int i = 0; i < wiersze; ++i) wartosciPanelu_.push_back(new QLabel(P_Klik));
  // The layout must supply at least two value labels, as the first two are taken without a check.
  L_X = wartosciPanelu_[0];
  L_Y = wartosciPanelu_[1];
  for (int i = 0; i < wiersze; ++i) {
    panel_->addWidget(new QLabel(u.wartosci[static_cast<size_t>(i)]), i, 0);
    panel_->addWidget(wartosciPanelu_[static_cast<size_t>(i)], i, 1);
  }
  const char* strzalki[6][2] = {{"I_Prev", "<"}, {"I_Next", ">"}, {"I_Dol", "v"},
                                {"I_Gora", "^"}, {"I_RDol", "v"}, {"I_RGora", "^"}};
  // Each value row gets two arrows, for at most three rows. For i = 3 the row is 1, the grid
  // column 3 and the sign +1.
  for (int i = 0; i < 2 * wiersze && i < 6; ++i) {
    auto* b = new QToolButton(P_Klik);
    b->setObjectName(strzalki[i][0]);
    b->setText(strzalki[i][1]);
    panel_->addWidget(b, i / 2, 2 + i % 2);
    connect(b, &QToolButton::clicked, this, [this, i] { StrzalkaPanelu(i / 2, i % 2 ? 1 : -1); });
  }
  B_WprowadzKlik = Przycisk(P_Klik, "B_WprowadzKlik", "Wprowadź   -> ", u.autoDomyslne);
  zamknijPanel_ = Przycisk(P_Klik, u.nazwaZamknij, "x", u.autoDomyslne);
  panel_->addWidget(B_WprowadzKlik, wiersze, 0, 1, 3);
  panel_->addWidget(zamknijPanel_, wiersze, 3);
  P_Klik->setVisible(false);
  lewa->addWidget(P_Klik);
  auto* status = new QHBoxLayout;
  StatusBar0 = new QLabel(this);
  StatusBar0->setObjectName("StatusBar0");
  StatusBar0->setMinimumWidth(250);
  StatusBar1 = new QLabel(this);
  StatusBar1->setObjectName("StatusBar1");
  status->addWidget(StatusBar0);
  status->addWidget(StatusBar1, 1);
  lewa->addLayout(status);
  glowny->addLayout(lewa, 1);

  // the chooser, the list buttons, the scales, the grid and the form's buttons
  prawa_ = new QVBoxLayout;
  wybor_ = new QHBoxLayout;
  I_NiwPREV = new QToolButton(this);
  I_NiwPREV->setObjectName("I_NiwPREV");
  I_NiwPREV->setArrowType(Qt::LeftArrow);
  wyborNiwelety_ = new QComboBox(this);
  wyborNiwelety_->setObjectName(u.nazwaWyboru);
  I_NiwNEXT = new QToolButton(this);
  I_NiwNEXT->setObjectName("I_NiwNEXT");
  I_NiwNEXT->setArrowType(Qt::RightArrow);
  wybor_->addWidget(I_NiwPREV);
  wybor_->addWidget(wyborNiwelety_, 1);
  wybor_->addWidget(I_NiwNEXT);
  prawa_->addLayout(wybor_);
  auto* lista = new QHBoxLayout;
  for (const auto& [nazwa, tekst] : u.lista) {
    przyciskiListy_.push_back(Przycisk(this, nazwa, tekst, u.autoDomyslne));
    lista->addWidget(przyciskiListy_.back());
  }
  prawa_->addLayout(lista);
  skale_ = new QHBoxLayout;
  SkalaPion = Skala(this, "SkalaPion", {"10", "20", "25", "50", "100", "200", "500"}, "50");
  SkalaPoziom = Skala(this, "SkalaPoziom", {"50", "100", "200", "500", "1000", "2000"}, "500");
  skale_->addWidget(new QLabel("sk.  1:"));
  skale_->addWidget(SkalaPion);
  skale_->addWidget(new QLabel("1:"));
  skale_->addWidget(SkalaPoziom);
  prawa_->addLayout(skale_);
  SG_Niw = new plat::StringGrid(this);
  SG_Niw->setObjectName("SG_Niw");
  // Filled before the grid's handlers are attached below, so this first copy does not count as
  // typing.
  SG_Niw->FromTable(e.SG_Niw);
  SG_Niw->SetEditing(true);
  // With this policy the grid only sends a signal for its menu; the derived window has to connect
  // it.
  SG_Niw->setContextMenuPolicy(Qt::CustomContextMenu);
  prawa_->addWidget(SG_Niw, 1);
  przyciski_ = new QHBoxLayout;
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys (F4)", false);
  B_Rezygnuj = Przycisk(this, "B_Rezygnuj", "Rezygnuj(Esc)", false);
  wprowadz_ = Przycisk(this, u.wprowadz.first, u.wprowadz.second, false);
  przyciski_->addWidget(B_Przerys);
  przyciski_->addWidget(B_Rezygnuj);
  przyciski_->addWidget(wprowadz_);
  prawa_->addLayout(przyciski_);
  glowny->addLayout(prawa_);
  MenuZoom = new QMenu(this);

  connect(B_Przerys, &QPushButton::clicked, this, &TFormaNiwelety::B_PrzerysClick);
  connect(B_Rezygnuj, &QPushButton::clicked, this, &QDialog::reject);
  // The grid goes into the model first, or the refresh at the end would overwrite typed cells. The
  // panel stays open as long as the model remains in a pick mode.
  connect(B_WprowadzKlik, &QPushButton::clicked, this, [this] {
    DoModelu();
    Model_.B_WprowadzKlikClick();
    if (Model_.TrybWskazania == TEdytorNiwelety::Tryb::Brak) P_Klik->setVisible(false);
    ZModelu();
  });
  // Only the sheet is redrawn here; the grid is not refilled, so what was typed in it stays.
  connect(zamknijPanel_, &QPushButton::clicked, this, [this] {
    Model_.WylaczTryby();
    P_Klik->setVisible(false);
    RysujPodglad();
  });

  SG_Niw->onKeyUp = [this](uint16_t& key, plat::ShiftState s) {
    // The derived window sees the key first and can replace even the shared ones.
    if (KlawiszSiatki(key, s)) return;
    if (key == 115 || key == 13) {  // F4, Enter
      B_PrzerysClick();
    } else if (key == 27) {
      reject();
    } else if (key == 121) {  // F10
      DoModelu();
      Model_.PokazWszystko();
    } else {
      SiatkaZmieniona();
    }
  };
  SG_Niw->onSetEditText = [this](int32_t, int32_t, const std::string&) {
    // Without the guard, refilling the grid from the model would itself be taken for typing.
    if (!wTrakcie_) SiatkaZmieniona();
  };
  SG_Niw->onSelectCell = [this](int32_t, int32_t row, bool&) {
    if (wTrakcie_) return;
    DoModelu();
    // Shows the clean sheet again, so the mark of the row selected before does not remain beside
    // the new one.
    Podglad->ShowBitmap();
    Model_.ZnaczWiersz(row, Podglad->OverlayCanvas());
  };

  Podglad->installEventFilter(this);
  Podglad->onMouseDown = [this](plat::MouseButton b, plat::ShiftState, int32_t x, int32_t y) {
    if (b == plat::MouseButton::Right) {
      // popup expects screen coordinates, while the mouse event gives them relative to the
      // preview.
      MenuZoom->popup(Podglad->mapToGlobal(QPoint(x, y)));
      return;
    }
    MyszWcisnieta(b == plat::MouseButton::Middle, x, y);
  };
  Podglad->onMouseMove = [this](plat::ShiftState s, int32_t x, int32_t y) { MyszRuch(s, x, y); };
  Podglad->onMouseUp = [this](plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) {
    MyszPuszczona(x, y);
  };
  Podglad->onMouseWheel = [this](plat::ShiftState, int32_t d, int32_t, int32_t) {
    // A larger z puts more paper under each pixel, so a negative d zooms out: 1000 becomes 1100.
    // The centre stays put, and one step out and one back give 0.99 of the old z.
    Model_.Widok.z *= d < 0 ? 1.1 : 0.9;
    RysujPodglad();
    return true;
  };
  // Lets the model ask for a redraw. The call is virtual, so a derived window's own drawing is
  // used.
  Model_.Przerysuj = [this] { RysujPodglad(); };
  resize(1200, 760);
}

// The menu owns the action; the form is the connection's context, so the handler goes when the
// form does.
QAction* TFormaNiwelety::Akcja(QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f) {
  QAction* a = m->addAction(QString::fromUtf8(tekst));
  a->setObjectName(nazwa);
  connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
  return a;
}

// The old mode is switched off before the new one is set; the other way round, the new one could
// be cleared at once.
void TFormaNiwelety::AkcjaTrybu(QMenu* m, const char* nazwa, const char* tekst, TEdytorNiwelety::Tryb t) {
  Akcja(m, nazwa, tekst, [this, t] {
    Model_.WylaczTryby();
    Model_.TrybWskazania = t;
  });
}

// Pan and window only arm a flag and change the cursor. The mouse handlers do the work and drop
// the flag on release, so each choice serves one drag.
void TFormaNiwelety::AkcjeWidoku(QMenu* m) {
  Akcja(m, "Przesu1", "Przesuń", [this] {
    trybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  });
  Akcja(m, "Okno1", "Okno", [this] {
    trybOkno = true;
    Podglad->setCursor(Qt::SizeAllCursor);
  });
  Akcja(m, "Wszystko1", "Wszystko", [this] { Model_.PokazWszystko(); });
}

// Wraps an action so that it sees the texts just typed and its result appears in the grid. The
// redraw comes last, when the form already matches the model.
std::function<void()> TFormaNiwelety::NaSiatce(std::function<void()> f, bool przerysuj) {
  return [this, f = std::move(f), przerysuj] {
    DoModelu();
    f();
    ZModelu();
    if (przerysuj) RysujPodglad();
  };
}

double TFormaNiwelety::KrokStrzalki(double zwykly, double shift, double shiftCtrl) {
  const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
  // Both keys are tested before Shift alone, which would otherwise match too. Ctrl alone gives the
  // ordinary step.
  if ((m & Qt::ShiftModifier) && (m & Qt::ControlModifier)) return shiftCtrl;
  if (m & Qt::ShiftModifier) return shift;
  return zwykly;
}

// The current cell is read from the widget and set again afterwards, because the assignment
// replaces the model's whole table.
void TFormaNiwelety::DoModelu() {
  const int32_t k = SG_Niw->Col(), r = SG_Niw->Row();
  Model_.SG_Niw = SG_Niw->ToTable();
  Model_.SG_Niw.SetCol(k);
  Model_.SG_Niw.SetRow(r);
}

// The flag keeps the grid's handlers quiet. Otherwise a cell selected during the refill could copy
// a half-filled grid back into the model. The flag is simply lowered at the end, so calls must not
// be nested.
void TFormaNiwelety::SiatkaZModelu() {
  wTrakcie_ = true;
  const int32_t k = Model_.SG_Niw.Col(), r = Model_.SG_Niw.Row();
  SG_Niw->FromTable(Model_.SG_Niw);
  SG_Niw->SetCol(k);
  SG_Niw->SetRow(r);
  wTrakcie_ = false;
}

void TFormaNiwelety::WypelnijTabele() {
  Model_.WypelnijTabele();
  ZModelu();
}

// Refilling the grid and redrawing the sheet are left to the caller.
void TFormaNiwelety::ModelZastapiony() {
  Model_.WylaczTryby();
  P_Klik->setVisible(false);
  Model_.PrzygotujPodglad();
}

// The size is stored in the view before drawing, so the model draws for the present bitmap. The
// mouse handlers later use the same height to turn y upwards.
void TFormaNiwelety::RysujPodglad() {
  plat::QtImageCanvas& c = Podglad->BitmapCanvas();
  Model_.Widok.szerokosc = c.Width();
  Model_.Widok.wysokosc = c.Height();
  Model_.RysujPodglad(c);
  Podglad->ShowBitmap();
}

void TFormaNiwelety::B_PrzerysClick() {
  DoModelu();
  Model_.B_PrzerysClick();
  ZModelu();
}

void TFormaNiwelety::showEvent(QShowEvent* e) {
  // The base class handles the event first; FormShow then runs at every show event, not just the
  // first.
  QDialog::showEvent(e);
  FormShow();
}

bool TFormaNiwelety::eventFilter(QObject* o, QEvent* e) {
  // over the preview F4 and Esc reach the buttons
  if (o == Podglad && e->type() == QEvent::Enter) B_Przerys->setFocus();
  // The event is only watched, not consumed, so the preview still receives it.
  return QDialog::eventFilter(o, e);
}

// Pan goes before window, and window before picking. The start point is kept with y counted
// upwards from the bottom edge, and the later handlers rely on that.
void TFormaNiwelety::MyszWcisnieta(bool srodkowy, int32_t x, int32_t y) {
  const int32_t h = Model_.Widok.wysokosc;
  if (srodkowy) {
    trybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  }
  if (trybPrzesun) {
    startX_ = x;
    startY_ = h - y;
    // The centre at the press is kept, so each move is computed from the start of the drag and
    // rounding does not build up.
    srodekX0_ = Model_.Widok.srodekX;
    srodekY0_ = Model_.Widok.srodekY;
    przeciaganie_ = true;
    return;
  }
  if (trybOkno) {
    startX_ = x;
    startY_ = h - y;
    oknoRozpoczete_ = true;
    return;
  }
  // Reached with no pick mode set as well, so the derived window has to check the mode itself.
  WskazaniePunktu(x, y);
}

void TFormaNiwelety::MyszRuch(unsigned stan, int32_t x, int32_t y) {
  TWidokProfilu& v = Model_.Widok;
  const int32_t h = v.wysokosc;
  if (przeciaganie_) {
    // At z = 1000 a drag from x = 200 to x = 240 lowers srodekX by 40, so the sheet follows the
    // cursor.
    v.srodekX = srodekX0_ + (startX_ - x) * v.z / 1000.0;
    v.srodekY = srodekY0_ + (startY_ - (h - y)) * v.z / 1000.0;
    RysujPodglad();
    return;
  }
  // True for Shift alone: another modifier or a pressed button gives the ordinary cursor readout
  // instead.
  if ((stan & (plat::ssShift | plat::ssAlt | plat::ssCtrl | plat::ssLeft | plat::ssRight | plat::ssMiddle)) ==
      plat::ssShift) {
    Podglad->ShowBitmap();
    Model_.OdczytStacji(x, y, Podglad->OverlayCanvas());
    StatusBar0->setText(Q(Model_.Status0));
    return;
  }
  // The text is kept in the model too, where the form's refresh can take it from.
  Model_.Status0 = v.OpisKursora(x, y);
  StatusBar0->setText(Q(Model_.Status0));
  using T = TEdytorNiwelety::Tryb;
  if (oknoRozpoczete_) {
    // the window being drawn, over the sheet
    Podglad->ShowBitmap();
    plat::Canvas& c = Podglad->OverlayCanvas();
    c.pen.color = plat::clBlack;
    c.pen.style = plat::PenStyle::Dot;
    c.brush.style = plat::BrushStyle::Clear;
    // startY_ counts upwards, so it is turned back into a screen y for drawing.
    c.Rectangle(startX_, h - startY_, x, y);
    // The canvas is shared with the other marks, which should not inherit the dotted pen.
    c.pen.style = plat::PenStyle::Solid;
  } else if (Model_.TrybWskazania == T::Edytuj || Model_.TrybWskazania == T::Usun) {
    Podglad->ShowBitmap();
    Model_.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
  } else if (Model_.TrybWskazania == T::Dodaj) {
    Podglad->ShowBitmap();
    PodpowiedzDodawania(Podglad->OverlayCanvas(), x, y);
  }
}

void TFormaNiwelety::MyszPuszczona(int32_t x, int32_t y) {
  TWidokProfilu& v = Model_.Widok;
  const int32_t h = v.wysokosc;
  if (trybPrzesun) {
    // Without a press there is no start point, so the release just ends the pan mode and leaves
    // the centre alone.
    if (przeciaganie_) {
      v.srodekX = srodekX0_ + (startX_ - x) * v.z / 1000.0;
      v.srodekY = srodekY0_ + (startY_ - (h - y)) * v.z / 1000.0;
    }
    trybPrzesun = przeciaganie_ = false;
    Podglad->setCursor(Qt::CrossCursor);
    RysujPodglad();
    return;
  }
  // A release with no window begun leaves the mode armed for the next press.
  if (trybOkno && oknoRozpoczete_) {
    int32_t x1 = std::min(startX_, x), x2 = std::max(startX_, x);
    int32_t y1 = std::min(startY_, h - y), y2 = std::max(startY_, h - y);
    // A plain click still gives a window: at x = 300 it spans 300 to 302. This also keeps the new
    // z from becoming zero.
    if (x2 - x1 < 5) x2 = x1 + 2;
    if (y2 - y1 < 5) y2 = y1 + 2;
    const double mx = (x1 + x2) / 2.0, my = h - (y1 + y2) / 2.0;
    // The centre and size are worked out before v.z is overwritten, as the window's pixels belong
    // to the old scale.
    v.srodekX = v.PapierZEkranuX(static_cast<int32_t>(mx));
    v.srodekY = v.PapierZEkranuY(static_cast<int32_t>(my));
    const float W = static_cast<float>((x2 - x1) * v.z / 1000.0);
    const float H = static_cast<float>((y2 - y1) * v.z / 1000.0);
    // The lower bound of 1 keeps the division defined when the view has no width.
    v.z = W > H ? W * v.wysokosc / std::max(1, v.szerokosc) : H;
    trybOkno = oknoRozpoczete_ = false;
    Podglad->setCursor(Qt::CrossCursor);
    RysujPodglad();
  }
}

}  // namespace pelago
