#include "pelago/road/ui/niw_xy_form.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/niw_podglad.h"

namespace pelago {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QPushButton* Przycisk(QWidget* r, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), r);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TENiwXY::TENiwXY(QWidget* parent) : QDialog(parent), E(EdytorNiwXY()) {
  setObjectName("ENiwXY");
  setWindowTitle(QString::fromUtf8("Edytor niwelety XY"));
  auto* glowny = new QHBoxLayout(this);
  auto* lewa = new QVBoxLayout;
  Podglad = new plat::PaintBox(this);
  Podglad->setObjectName("Podglad");
  Podglad->setMinimumSize(500, 350);
  Podglad->setCursor(Qt::CrossCursor);
  lewa->addWidget(Podglad, 1);
  P_Klik = new QWidget(this);
  P_Klik->setObjectName("P_Klik");
  auto* pk = new QGridLayout(P_Klik);
  L_X = new QLabel(P_Klik);
  L_Y = new QLabel(P_Klik);
  pk->addWidget(new QLabel("Pik="), 0, 0);
  pk->addWidget(L_X, 0, 1);
  pk->addWidget(new QLabel("Rze.="), 1, 0);
  pk->addWidget(L_Y, 1, 1);
  const char* strzalki[4][2] = {{"I_Prev", "<"}, {"I_Next", ">"}, {"I_Dol", "v"}, {"I_Gora", "^"}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(P_Klik);
    b->setObjectName(strzalki[i][0]);
    b->setText(strzalki[i][1]);
    pk->addWidget(b, i / 2, 2 + i % 2);
    connect(b, &QToolButton::clicked, this, [this, i] {
      const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
      double krok = 0.01;
      if ((m & Qt::ShiftModifier) && (m & Qt::ControlModifier))
        krok = 1.0;
      else if (m & Qt::ShiftModifier)
        krok = 0.1;
      (i / 2 == 0 ? E.PanelPik : E.PanelRze) += (i % 2 ? 1 : -1) * krok;
      Panel();
    });
  }
  B_WprowadzKlik = Przycisk(P_Klik, "B_WprowadzKlik", "Wprowadź   -> ");
  B_close = Przycisk(P_Klik, "B_close", "x");
  pk->addWidget(B_WprowadzKlik, 2, 0, 1, 3);
  pk->addWidget(B_close, 2, 3);
  P_Klik->setVisible(false);
  lewa->addWidget(P_Klik);
  auto* status = new QHBoxLayout;
  StatusBar0 = new QLabel(this);
  StatusBar0->setMinimumWidth(250);
  StatusBar1 = new QLabel(this);
  StatusBar1->setObjectName("StatusBar1");
  status->addWidget(StatusBar0);
  status->addWidget(StatusBar1, 1);
  lewa->addLayout(status);
  glowny->addLayout(lewa, 1);

  auto* prawa = new QVBoxLayout;
  auto* wybor = new QHBoxLayout;
  I_NiwPREV = new QToolButton(this);
  I_NiwPREV->setArrowType(Qt::LeftArrow);
  CB_NazwaXY = new QComboBox(this);
  CB_NazwaXY->setObjectName("CB_NazwaXY");
  I_NiwNEXT = new QToolButton(this);
  I_NiwNEXT->setArrowType(Qt::RightArrow);
  ShapeNiw = new QLabel(this);
  ShapeNiw->setObjectName("ShapeNiw");
  ShapeNiw->setFixedSize(20, 20);
  ShapeNiw->setFrameShape(QFrame::Box);
  wybor->addWidget(I_NiwPREV);
  wybor->addWidget(CB_NazwaXY, 1);
  wybor->addWidget(I_NiwNEXT);
  wybor->addWidget(ShapeNiw);
  prawa->addLayout(wybor);
  auto* lista = new QHBoxLayout;
  B_DodajXY = Przycisk(this, "B_DodajXY", "Nowa niw.");
  B_ZmienNazweXY = Przycisk(this, "B_ZmienNazweXY", "Zmień nazwę");
  B_UsunXY = Przycisk(this, "B_UsunXY", "Usuń");
  for (QPushButton* b : {B_DodajXY, B_ZmienNazweXY, B_UsunXY}) lista->addWidget(b);
  prawa->addLayout(lista);
  auto* skale = new QHBoxLayout;
  SkalaPion = new QComboBox(this);
  SkalaPion->setEditable(true);
  for (const char* s : {"10", "20", "25", "50", "100", "200", "500"}) SkalaPion->addItem(s);
  SkalaPion->setEditText("50");
  SkalaPoziom = new QComboBox(this);
  SkalaPoziom->setEditable(true);
  for (const char* s : {"50", "100", "200", "500", "1000", "2000"}) SkalaPoziom->addItem(s);
  SkalaPoziom->setEditText("500");
  CB_rTeren = new QCheckBox("rysuj teren", this);
  CB_rTeren->setChecked(true);
  skale->addWidget(new QLabel("sk.  1:"));
  skale->addWidget(SkalaPion);
  skale->addWidget(new QLabel("1:"));
  skale->addWidget(SkalaPoziom);
  skale->addWidget(CB_rTeren);
  prawa->addLayout(skale);
  SG_Niw = new plat::StringGrid(this);
  SG_Niw->setObjectName("SG_Niw");
  SG_Niw->FromTable(E.SG_Niw);
  SG_Niw->SetEditing(true);
  SG_Niw->setContextMenuPolicy(Qt::CustomContextMenu);
  SG_Niw->SetColWidths(0, 30);
  SG_Niw->SetColWidths(1, 80);
  SG_Niw->SetColWidths(2, 80);
  SG_Niw->setMinimumWidth(30 + 80 + 80 + 27);
  prawa->addWidget(SG_Niw, 1);
  auto* przyciski = new QHBoxLayout;
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys (F4)");
  B_Rezygnuj = Przycisk(this, "B_Rezygnuj", "Rezygnuj(Esc)");
  B_Powrot = Przycisk(this, "B_Powrot", "Wprowadź");
  przyciski->addWidget(B_Przerys);
  przyciski->addWidget(B_Rezygnuj);
  przyciski->addWidget(B_Powrot);
  prawa->addLayout(przyciski);
  B_GenTerenTG = Przycisk(this, "B_GenTerenTG", "Gen. Teren");
  B_DaneTestowe = Przycisk(this, "B_DaneTestowe", "gen. niwelete");
  B_GenTerenTG->setVisible(false);
  B_DaneTestowe->setVisible(false);
  B_DaneTestowe->setEnabled(false);
  glowny->addLayout(prawa);

  const auto akcja = [this](QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f) {
    QAction* a = m->addAction(QString::fromUtf8(tekst));
    a->setObjectName(nazwa);
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
  };
  const auto naSiatce = [this](std::function<void()> f) {
    return [this, f = std::move(f)] {
      DoModelu();
      f();
      ZModelu();
      RysujPodglad();
    };
  };
  Menu_NiwXY = new QMenu(this);
  akcja(Menu_NiwXY, "Nowaniweleta1", "Nowa niweleta", naSiatce([this] { E.B_DodajXYClick(); }));
  akcja(Menu_NiwXY, "Zmienazwniwelety1", "Zmień nazwę niwelety", naSiatce([this] { E.Zmienazwniwelety1Click(); }));
  akcja(Menu_NiwXY, "Zrbkopiniweletyponazw1", "Zrób kopię niwelety po nazwą ...",
        naSiatce([this] { E.Zrbkopiniweletyponazw1Click(); }));
  akcja(Menu_NiwXY, "WstawWierszGNiw", "Wstaw wiersz", naSiatce([this] { E.WstawWierszGNiwClick(); }));
  akcja(Menu_NiwXY, "UsunWierszGNiw", "Usuń wiersz", naSiatce([this] { E.UsunWierszGNiwClick(); }));
  akcja(Menu_NiwXY, "WstawSchowekGNiw", "Wstaw schowek (kolumna)",
        naSiatce([this] { E.WstawSchowek(plat::ClipboardText()); }));
  akcja(Menu_NiwXY, "PrzepiszDoTekstuGNiw", "Przepisz dane do tekstu", [this] {
    DoModelu();
    OknoRaportu().Wyczysc();
    for (const std::string& l : E.PrzepiszDoTekstu()) OknoRaportu().Dodaj(l);
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXY, "SprawdzWpisyGNiw", "Sprawdź poprawność wpisów",
        naSiatce([this] { E.SprawdzWpisyGNiwClick(); }));
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_NiwXY->popup(SG_Niw->viewport()->mapToGlobal(p)); });
  MenuZoom = new QMenu(this);
  akcja(MenuZoom, "Przesu1", "Przesuń", [this] {
    przesun_ = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  });
  akcja(MenuZoom, "Okno1", "Okno", [this] {
    okno_ = true;
    Podglad->setCursor(Qt::SizeAllCursor);
  });
  akcja(MenuZoom, "Wszystko1", "Wszystko", [this] { E.PokazWszystko(); });
  akcja(MenuZoom, "Wskadodawaniepunktpanel1", "Wskaż dodawanie punkt (panel)", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  });
  akcja(MenuZoom, "Wskaedycjapunktpanel1", "Wskaż edycja punkt (panel)", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Edytuj;
  });
  akcja(MenuZoom, "Wskausuwaniepunktu2", "Wskaż usuwanie punktu", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Usun;
  });

  connect(B_Przerys, &QPushButton::clicked, this, &TENiwXY::B_PrzerysClick);
  connect(B_GenTerenTG, &QPushButton::clicked, this, [this] { E.B_GenTerenTGClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, &TENiwXY::B_PowrotClick);
  connect(B_Rezygnuj, &QPushButton::clicked, this, &QDialog::reject);
  connect(B_DodajXY, &QPushButton::clicked, this, naSiatce([this] { E.B_DodajXYClick(); }));
  connect(B_ZmienNazweXY, &QPushButton::clicked, this, naSiatce([this] { E.B_ZmienNazweXYClick(); }));
  connect(B_UsunXY, &QPushButton::clicked, this, [this] {
    DoModelu();
    const bool koniec = E.B_UsunXYClick();
    ZModelu();
    if (koniec) reject();
  });
  connect(B_WprowadzKlik, &QPushButton::clicked, this, [this] {
    DoModelu();
    E.B_WprowadzKlikClick();
    if (E.TrybWskazania == TEdytorNiwNN::Tryb::Brak) P_Klik->setVisible(false);
    ZModelu();
  });
  connect(B_close, &QPushButton::clicked, this, [this] {
    E.WylaczTryby();
    P_Klik->setVisible(false);
    RysujPodglad();
  });
  const auto zmien = [this](int32_t n) {
    DoModelu();
    E.ZmienNiwelete(n);
    ZModelu();
  };
  connect(CB_NazwaXY, &QComboBox::activated, this, [this, zmien](int) {
    const std::string n = CB_NazwaXY->currentText().toStdString();
    int32_t k = -1;
    for (int32_t i = 0; i < NiweletyXY.Ilosc; ++i)
      if (NiweletyXY[i].Nazwa == n) k = i;
    if (k >= 0 && k != NrNiweletyXY) zmien(k);
  });
  connect(I_NiwPREV, &QToolButton::clicked, this, [zmien] {
    if (NrNiweletyXY > 0) zmien(NrNiweletyXY - 1);
  });
  connect(I_NiwNEXT, &QToolButton::clicked, this, [zmien] {
    if (NrNiweletyXY + 1 < NiweletyXY.Ilosc) zmien(NrNiweletyXY + 1);
  });
  connect(SkalaPion, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    double v = 0.0;
    if (txt::TryStrToFloat(t.toStdString(), v) && v >= 1.0) E.Widok.sy = 100.0 / v;
    RysujPodglad();
  });
  connect(SkalaPoziom, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    double v = 0.0;
    if (txt::TryStrToFloat(t.toStdString(), v) && v >= 1.0) E.Widok.sx = 100.0 / v;
    E.PrzygotujPodglad();
    E.ObliczZakres();
    RysujPodglad();
  });
  connect(CB_rTeren, &QCheckBox::toggled, this, [this](bool on) {
    E.rTeren = on;
    RysujPodglad();
  });
  SG_Niw->onKeyUp = [this](uint16_t& key, plat::ShiftState) {
    if (key == 115 || key == 13) {
      B_PrzerysClick();
    } else if (key == 27) {
      reject();
    } else if (key == 121) {
      E.PokazWszystko();
    } else {
      E.ZapisanaNXY = 0;
    }
  };
  SG_Niw->onSetEditText = [this](int32_t, int32_t, const std::string&) {
    if (!wTrakcie_) E.ZapisanaNXY = 0;
  };
  SG_Niw->onSelectCell = [this](int32_t, int32_t row, bool&) {
    if (wTrakcie_) return;
    DoModelu();
    Podglad->ShowBitmap();
    E.ZnaczWiersz(row, Podglad->OverlayCanvas());
  };
  // a resized window takes the grid again, as "Przerys" does
  Podglad->onResize = [this] {
    if (isVisible())
      B_PrzerysClick();
    else
      RysujPodglad();
  };
  Podglad->installEventFilter(this);
  Podglad->onMouseWheel = [this](plat::ShiftState, int32_t d, int32_t, int32_t) {
    E.Widok.z *= d < 0 ? 1.1 : 0.9;
    RysujPodglad();
    return true;
  };
  Podglad->onMouseDown = [this](plat::MouseButton b, plat::ShiftState, int32_t x, int32_t y) {
    const int32_t h = E.Widok.wysokosc;
    if (b == plat::MouseButton::Right) {
      MenuZoom->popup(Podglad->mapToGlobal(QPoint(x, y)));
      return;
    }
    if (b == plat::MouseButton::Middle || przesun_) {
      przesun_ = przeciaganie_ = true;
      Podglad->setCursor(Qt::PointingHandCursor);
      sx_ = x;
      sy_ = h - y;
      cx_ = E.Widok.srodekX;
      cy_ = E.Widok.srodekY;
      return;
    }
    if (okno_) {
      oknoStart_ = true;
      sx_ = x;
      sy_ = h - y;
      return;
    }
    using T = TEdytorNiwNN::Tryb;
    if (E.TrybWskazania == T::Dodaj) {
      E.PunktPanelu = true;
      E.PanelPik = E.Widok.PikZEkranu(x);
      E.PanelRze = E.Widok.RzeZEkranu(y);
      P_Klik->setVisible(true);
      Panel();
    } else if (E.TrybWskazania == T::Edytuj) {
      Podglad->ShowBitmap();
      const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
      if (k < 0) return;
      E.Edytowany = k;
      E.PunktPanelu = true;
      E.PanelPik = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].X;
      E.PanelRze = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)].Y;
      P_Klik->setVisible(true);
      Panel();
    } else if (E.TrybWskazania == T::Usun) {
      Podglad->ShowBitmap();
      const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
      if (k < 0) return;
      E.UsunPunkt(k);
      P_Klik->setVisible(false);
      ZModelu();
      RysujPodglad();
    }
  };
  Podglad->onMouseMove = [this](plat::ShiftState s, int32_t x, int32_t y) {
    const int32_t h = E.Widok.wysokosc;
    if (przeciaganie_) {
      E.Widok.srodekX = cx_ + (sx_ - x) * E.Widok.z / 1000.0;
      E.Widok.srodekY = cy_ + (sy_ - (h - y)) * E.Widok.z / 1000.0;
      RysujPodglad();
      return;
    }
    const char* m = "############0.00";
    E.Status0 = "Pik=" + txt::FormatFloat(m, E.Widok.PikZEkranu(x)) + " Rze=" +
                txt::FormatFloat(m, E.Widok.RzeZEkranu(y)) + ";  X=" +
                txt::FormatFloat(m, E.Widok.PapierZEkranuX(x)) + " Y=" +
                txt::FormatFloat(m, E.Widok.PapierZEkranuY(y));
    using T = TEdytorNiwNN::Tryb;
    if ((s & (plat::ssShift | plat::ssAlt | plat::ssCtrl | plat::ssLeft | plat::ssRight |
              plat::ssMiddle)) == plat::ssShift) {
      Podglad->ShowBitmap();
      E.OdczytStacji(x, y, Podglad->OverlayCanvas());
      StatusBar0->setText(Q(E.Status0));
      return;
    }
    StatusBar0->setText(Q(E.Status0));
    if (oknoStart_) {
      Podglad->ShowBitmap();
      plat::Canvas& c = Podglad->OverlayCanvas();
      c.pen.color = plat::clBlack;
      c.pen.style = plat::PenStyle::Dot;
      c.brush.style = plat::BrushStyle::Clear;
      c.Rectangle(sx_, h - sy_, x, y);
      c.pen.style = plat::PenStyle::Solid;
    } else if (E.TrybWskazania == T::Edytuj || E.TrybWskazania == T::Usun) {
      Podglad->ShowBitmap();
      E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    } else if (E.TrybWskazania == T::Dodaj) {
      Podglad->ShowBitmap();
      PodpowiedzDodawania(Podglad->OverlayCanvas(), x, y);
    }
  };
  Podglad->onMouseUp = [this](plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) {
    const int32_t h = E.Widok.wysokosc;
    if (przesun_) {
      przesun_ = przeciaganie_ = false;
      Podglad->setCursor(Qt::CrossCursor);
      RysujPodglad();
      return;
    }
    if (okno_ && oknoStart_) {
      int32_t x1 = std::min(sx_, x), x2 = std::max(sx_, x);
      int32_t y1 = std::min(sy_, h - y), y2 = std::max(sy_, h - y);
      if (x2 - x1 < 5) x2 = x1 + 2;
      if (y2 - y1 < 5) y2 = y1 + 2;
      E.Widok.srodekX = E.Widok.PapierZEkranuX((x1 + x2) / 2);
      E.Widok.srodekY = E.Widok.PapierZEkranuY(h - (y1 + y2) / 2);
      const float W = static_cast<float>((x2 - x1) * E.Widok.z / 1000.0);
      const float H = static_cast<float>((y2 - y1) * E.Widok.z / 1000.0);
      E.Widok.z = W > H ? W * E.Widok.wysokosc / std::max(1, E.Widok.szerokosc) : H;
      okno_ = oknoStart_ = false;
      Podglad->setCursor(Qt::CrossCursor);
      RysujPodglad();
    }
  };
  E.Przerysuj = [this] { RysujPodglad(); };
  resize(1200, 760);
}

void TENiwXY::Panel() {
  L_X->setText(Q(Funkcje.LiczbaNaTekst(E.PanelPik)));
  L_Y->setText(Q(Funkcje.LiczbaNaTekst(E.PanelRze)));
  RysujPodglad();
}

bool TENiwXY::eventFilter(QObject* o, QEvent* e) {
  // over the preview F4 and Esc reach the buttons
  if (o == Podglad && e->type() == QEvent::Enter) B_Przerys->setFocus();
  return QDialog::eventFilter(o, e);
}

void TENiwXY::DoModelu() {
  const int32_t k = SG_Niw->Col(), r = SG_Niw->Row();
  E.SG_Niw = SG_Niw->ToTable();
  E.SG_Niw.SetCol(k);
  E.SG_Niw.SetRow(r);
}

void TENiwXY::ZModelu() {
  wTrakcie_ = true;
  const int32_t k = E.SG_Niw.Col(), r = E.SG_Niw.Row();
  SG_Niw->FromTable(E.SG_Niw);
  SG_Niw->SetCol(k);
  SG_Niw->SetRow(r);
  setWindowTitle(Q(E.Tytul.empty() ? std::string("Edytor niwelety XY") : E.Tytul));
  CB_NazwaXY->clear();
  for (int32_t i = 0; i < NiweletyXY.Ilosc; ++i) CB_NazwaXY->addItem(Q(NiweletyXY[i].Nazwa));
  CB_NazwaXY->setCurrentText(Q(E.NazwaCB));
  const uint32_t kol = static_cast<uint32_t>(NiweletaXYBiezaca.Kolor);
  ShapeNiw->setStyleSheet(QColor(static_cast<int>(kol & 0xFF), static_cast<int>((kol >> 8) & 0xFF),
                                 static_cast<int>((kol >> 16) & 0xFF))
                              .name()
                              .prepend("background-color: "));
  StatusBar0->setText(Q(E.Status0));
  StatusBar1->setText(Q(E.Status1));
  wTrakcie_ = false;
}

void TENiwXY::WypelnijTabele() {
  E.WypelnijTabele();
  ZModelu();
}

void TENiwXY::RysujPodglad() {
  plat::QtImageCanvas& c = Podglad->BitmapCanvas();
  E.Widok.szerokosc = c.Width();
  E.Widok.wysokosc = c.Height();
  E.RysujPodglad(c);
  Podglad->ShowBitmap();
}

void TENiwXY::FormShow() {
  E.ZapisanaNXY = 1;
  E.SprawdzTabele();
  E.ObliczZakres();
  E.Widok.szerokosc = std::max(1, Podglad->width());
  E.Widok.wysokosc = std::max(1, Podglad->height());
  E.PokazWszystko();
  ZModelu();
}

void TENiwXY::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TENiwXY::B_PrzerysClick() {
  DoModelu();
  E.B_PrzerysClick();
  ZModelu();
}

void TENiwXY::B_PowrotClick() {
  DoModelu();
  const bool zamknij = E.B_PowrotClick();
  ZModelu();
  if (zamknij) accept();
}

}  // namespace pelago
