#include "pelago/road/ui/niw_xyro_form.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/core/niweleta_raporty.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/niw_podglad.h"

namespace pelago {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QPushButton* Przycisk(QWidget* r, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), r);
  b->setObjectName(nazwa);
  return b;
}
}  // namespace

TENiwNN::TENiwNN(QWidget* parent) : QDialog(parent), E(EdytorNiwNN()) {
  setObjectName("ENiwNN");
  setWindowTitle(QString::fromUtf8("Edytor niwelety XYRO"));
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
  L_R = new QLabel(P_Klik);
  pk->addWidget(new QLabel("Pik="), 0, 0);
  pk->addWidget(L_X, 0, 1);
  pk->addWidget(new QLabel("Rze.="), 1, 0);
  pk->addWidget(L_Y, 1, 1);
  pk->addWidget(new QLabel("R.="), 2, 0);
  pk->addWidget(L_R, 2, 1);
  const char* strzalki[6][2] = {{"I_Prev", "<"}, {"I_Next", ">"}, {"I_Dol", "v"},
                                {"I_Gora", "^"}, {"I_RDol", "v"}, {"I_RGora", "^"}};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QToolButton(P_Klik);
    b->setObjectName(strzalki[i][0]);
    b->setText(strzalki[i][1]);
    pk->addWidget(b, i / 2, 2 + i % 2);
    connect(b, &QToolButton::clicked, this, [this, i] { PanelStrzalka(i / 2, i % 2 ? 1 : -1); });
  }
  B_WprowadzKlik = Przycisk(P_Klik, "B_WprowadzKlik", "Wprowadź   -> ");
  B_Close = Przycisk(P_Klik, "B_Close", "x");
  pk->addWidget(B_WprowadzKlik, 3, 0, 1, 3);
  pk->addWidget(B_Close, 3, 3);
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

  auto* prawa = new QVBoxLayout;
  auto* wybor = new QHBoxLayout;
  I_NiwPREV = new QToolButton(this);
  I_NiwPREV->setObjectName("I_NiwPREV");
  I_NiwPREV->setArrowType(Qt::LeftArrow);
  CB_NazwaNN = new QComboBox(this);
  CB_NazwaNN->setObjectName("CB_NazwaNN");
  I_NiwNEXT = new QToolButton(this);
  I_NiwNEXT->setObjectName("I_NiwNEXT");
  I_NiwNEXT->setArrowType(Qt::RightArrow);
  wybor->addWidget(I_NiwPREV);
  wybor->addWidget(CB_NazwaNN, 1);
  wybor->addWidget(I_NiwNEXT);
  prawa->addLayout(wybor);
  auto* lista = new QHBoxLayout;
  B_DodajNN = Przycisk(this, "B_DodajNN", "Nowa niw.");
  B_ZmienNazweNN = Przycisk(this, "B_ZmienNazweNN", "Zmień nazwę");
  B_UsunNN = Przycisk(this, "B_UsunNN", "Usuń");
  B_GenTerenTG = Przycisk(this, "B_GenTerenTG", "Generuj Teren");
  for (QPushButton* b : {B_DodajNN, B_ZmienNazweNN, B_UsunNN, B_GenTerenTG}) lista->addWidget(b);
  prawa->addLayout(lista);
  auto* skale = new QHBoxLayout;
  SkalaPion = new QComboBox(this);
  SkalaPion->setObjectName("SkalaPion");
  SkalaPion->setEditable(true);
  for (const char* s : {"10", "20", "25", "50", "100", "200", "500"}) SkalaPion->addItem(s);
  SkalaPion->setEditText("50");
  SkalaPoziom = new QComboBox(this);
  SkalaPoziom->setObjectName("SkalaPoziom");
  SkalaPoziom->setEditable(true);
  for (const char* s : {"50", "100", "200", "500", "1000", "2000"}) SkalaPoziom->addItem(s);
  SkalaPoziom->setEditText("500");
  skale->addWidget(new QLabel("sk.  1:"));
  skale->addWidget(SkalaPion);
  skale->addWidget(new QLabel("1:"));
  skale->addWidget(SkalaPoziom);
  prawa->addLayout(skale);

  SG_Niw = new plat::StringGrid(this);
  SG_Niw->setObjectName("SG_Niw");
  SG_Niw->FromTable(E.SG_Niw);
  SG_Niw->SetEditing(true);
  SG_Niw->setContextMenuPolicy(Qt::CustomContextMenu);
  const int32_t h = 12 + 8;
  const int32_t szer[5] = {static_cast<int32_t>(1.5 * h), 4 * h, 4 * h, 3 * h, 3 * h};
  int32_t suma = 0;
  for (int k = 0; k < 5; ++k) {
    SG_Niw->SetColWidths(k, szer[k]);
    suma += szer[k];
  }
  SG_Niw->setMinimumWidth(suma + 27);
  prawa->addWidget(SG_Niw, 1);
  auto* przyciski = new QHBoxLayout;
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys (F4)");
  B_Rezygnuj = Przycisk(this, "B_Rezygnuj", "Rezygnuj(Esc)");
  B_Wprowadz = Przycisk(this, "B_Wprowadz", "Wprowadź (wyjscie)");
  QFont f = B_Wprowadz->font();
  f.setBold(true);
  B_Wprowadz->setFont(f);
  B_Wprowadz->setAutoDefault(false);
  B_Przerys->setAutoDefault(false);
  B_Rezygnuj->setAutoDefault(false);
  przyciski->addWidget(B_Przerys);
  przyciski->addWidget(B_Rezygnuj);
  przyciski->addWidget(B_Wprowadz);
  prawa->addLayout(przyciski);
  P_Narzedzia = new QWidget(this);
  P_Narzedzia->setObjectName("P_Narzedzia");
  auto* narz = new QHBoxLayout(P_Narzedzia);
  narz->setContentsMargins(0, 0, 0, 0);
  E_dh = new QLineEdit(QStringLiteral("0,01"), P_Narzedzia);
  E_dh->setObjectName("E_dh");
  E_dh->setMaximumWidth(60);
  B_RzePlus = Przycisk(P_Narzedzia, "B_RzePlus", "rze+");
  B_RzeMinus = Przycisk(P_Narzedzia, "B_RzeMinus", "rze-");
  B_GenNiwel = Przycisk(P_Narzedzia, "B_GenNiwel", "Gen. niweletę ");
  for (QPushButton* b : {B_RzePlus, B_RzeMinus, B_GenNiwel}) b->setAutoDefault(false);
  narz->addWidget(E_dh);
  narz->addWidget(B_RzePlus);
  narz->addWidget(B_RzeMinus);
  narz->addWidget(B_GenNiwel);
  P_Narzedzia->setVisible(false);
  prawa->addWidget(P_Narzedzia);
  glowny->addLayout(prawa);

  // grid menu
  Menu_NiwXYRO = new QMenu(this);
  const auto akcja = [this](QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f) {
    QAction* a = m->addAction(QString::fromUtf8(tekst));
    a->setObjectName(nazwa);
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    return a;
  };
  const auto naSiatce = [this](std::function<void()> f) {
    return [this, f = std::move(f)] {
      DoModelu();
      f();
      ZModelu();
    };
  };
  akcja(Menu_NiwXYRO, "WstawWierszGNiw", "Wstaw wiersz", naSiatce([this] { E.WstawWierszGNiwClick(); }));
  akcja(Menu_NiwXYRO, "UsunWierszGNiw", "Usuń wiersz", naSiatce([this] { E.UsunWierszGNiwClick(); }));
  akcja(Menu_NiwXYRO, "WstawSchowekGNiw", "Wstaw schowek (kolumna)",
        naSiatce([this] { E.WstawSchowek(plat::ClipboardText()); }));
  akcja(Menu_NiwXYRO, "PrzepiszDoTekstuGNiw", "Przepisz dane do tekstu", [this] {
    DoModelu();
    OknoRaportu().Wyczysc();
    for (const std::string& l : E.PrzepiszDoTekstu()) OknoRaportu().Dodaj(l);
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXYRO, "Zmieskale1", "Zmień skale", [this] { Zmieskale1Click(); });
  akcja(Menu_NiwXYRO, "Zrbkopiniweletyponazw1", "Zrób kopię niwelety po nazwą ...",
        [this] { E.Zrbkopiniweletyponazw1Click(); });
  akcja(Menu_NiwXYRO, "InfoniweletyXYRO1", "Info niwelety XYRO", [] {
    RaportListaNiwelet();
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXYRO, "Zmienkolorniwelety1", "Zmien kolor niwelety", [this] {
    E.Zmienkolorniwelety1Click();
    StatusBar1->setText(Q(E.Status1));
  });
  akcja(Menu_NiwXYRO, "SprawdzWpisyGNiw", "Sprawdź poprawność wpisów",
        naSiatce([this] { E.SprawdzWpisyGNiwClick(); }));
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_NiwXYRO->popup(SG_Niw->viewport()->mapToGlobal(p)); });
  // preview menu
  MenuZoom = new QMenu(this);
  akcja(MenuZoom, "Rezygnuj1", "Rezygnuj", [this] {
    E.WylaczTryby();
    P_Klik->setVisible(false);
    RysujPodglad();
  });
  akcja(MenuZoom, "Dodajpunktpanel1", "Wskaż dodawanie punkt (panel)", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Dodaj;
  });
  akcja(MenuZoom, "Edytujpunktpanel1", "Wskaż edycja punkt (panel)", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Edytuj;
  });
  akcja(MenuZoom, "Wskausuwaniepunktu1", "Wskaż usuwanie punktu", [this] {
    E.WylaczTryby();
    E.TrybWskazania = TEdytorNiwNN::Tryb::Usun;
  });
  akcja(MenuZoom, "Przesu1", "Przesuń", [this] {
    trybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  });
  akcja(MenuZoom, "Okno1", "Okno", [this] {
    trybOkno = true;
    Podglad->setCursor(Qt::SizeAllCursor);
  });
  akcja(MenuZoom, "Wszystko1", "Wszystko", [this] { E.PokazWszystko(); });
  akcja(MenuZoom, "Powiksz1", "Powiększ", [this] {
    E.Widok.z *= 0.9;
    RysujPodglad();
  });
  akcja(MenuZoom, "Pomniejsz1", "Pomniejsz", [this] {
    E.Widok.z *= 1.1;
    RysujPodglad();
  });

  // the point panel's menu
  PM_Klik = new QMenu(this);
  akcja(PM_Klik, "RzednaniweletydlaPik1", "Rzedna niwelety dla Pik.=", [this] {
    E.RzednaniweletydlaPik1Click();
    PokazPanel();
  });
  akcja(PM_Klik, "RzednaterenudlaPik1", "Rzedna terenu dla Pik.=", [this] {
    E.RzednaterenudlaPik1Click();
    PokazPanel();
  });
  P_Klik->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(P_Klik, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Klik->popup(P_Klik->mapToGlobal(p)); });

  connect(B_RzePlus, &QPushButton::clicked, this, [this] {
    DoModelu();
    E.B_RzePlusClick(E_dh->text().toStdString());
    ZModelu();
  });
  connect(B_RzeMinus, &QPushButton::clicked, this, [this] {
    DoModelu();
    E.B_RzeMinusClick(E_dh->text().toStdString());
    ZModelu();
  });
  connect(B_GenNiwel, &QPushButton::clicked, this, &TENiwNN::B_GenNiwelClick);
  connect(B_Przerys, &QPushButton::clicked, this, &TENiwNN::B_PrzerysClick);
  connect(B_Wprowadz, &QPushButton::clicked, this, &TENiwNN::B_WprowadzClick);
  connect(B_Rezygnuj, &QPushButton::clicked, this, &QDialog::reject);
  connect(B_DodajNN, &QPushButton::clicked, this, &TENiwNN::B_DodajNNClick);
  connect(B_UsunNN, &QPushButton::clicked, this, &TENiwNN::B_UsunNNClick);
  connect(B_ZmienNazweNN, &QPushButton::clicked, this, &TENiwNN::B_ZmienNazweNNClick);
  connect(B_GenTerenTG, &QPushButton::clicked, this, [this] {
    E.B_GenTerenTGClick();
    ZModelu();
  });
  connect(B_WprowadzKlik, &QPushButton::clicked, this, &TENiwNN::B_WprowadzKlikClick);
  connect(B_Close, &QPushButton::clicked, this, [this] {
    E.WylaczTryby();
    P_Klik->setVisible(false);
    RysujPodglad();
  });
  connect(CB_NazwaNN, &QComboBox::activated, this, [this](int) { CB_NazwaNNSelect(); });
  connect(I_NiwPREV, &QToolButton::clicked, this, [this] {
    if (NrNiweletyXYRO > 0) {
      DoModelu();
      E.ZmienNiwelete(NrNiweletyXYRO - 1);
      ZModelu();
    }
  });
  connect(I_NiwNEXT, &QToolButton::clicked, this, [this] {
    if (NrNiweletyXYRO + 1 < NiweletyXYRO.Ilosc) {
      DoModelu();
      E.ZmienNiwelete(NrNiweletyXYRO + 1);
      ZModelu();
    }
  });
  connect(SkalaPion, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    E.Widok.sy = 100.0 / Funkcje.TekstNaLiczbeMin(t.toStdString(), 1.0f, 50.0f);
    RysujPodglad();
  });
  connect(SkalaPoziom, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    E.Widok.sx = 100.0 / Funkcje.TekstNaLiczbeMin(t.toStdString(), 1.0f, 500.0f);
    E.PrzygotujPodglad();
    E.ObliczZakres();
    RysujPodglad();
  });

  SG_Niw->onKeyUp = [this](uint16_t& key, plat::ShiftState s) {
    if (key == 123 && (s & plat::ssCtrl)) {  // Ctrl+F12: the level shift and test profile row
      P_Narzedzia->setVisible(!P_Narzedzia->isVisible());
    } else if (key == 115 || key == 13) {  // F4, Enter
      B_PrzerysClick();
    } else if (key == 27) {
      reject();
    } else if (key == 121) {  // F10
      DoModelu();
      E.PokazWszystko();
    } else {
      E.ZapisanaNN = 0;
    }
  };
  SG_Niw->onSetEditText = [this](int32_t, int32_t, const std::string&) {
    if (!wTrakcie_) E.ZapisanaNN = 0;
  };
  SG_Niw->onSelectCell = [this](int32_t, int32_t row, bool&) {
    if (wTrakcie_) return;
    DoModelu();
    Podglad->ShowBitmap();
    E.ZnaczWiersz(row, Podglad->OverlayCanvas());
  };

  Podglad->onResize = [this] { RysujPodglad(); };
  Podglad->installEventFilter(this);
  Podglad->onMouseDown = [this](plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y) {
    if (b == plat::MouseButton::Right) {
      MenuZoom->popup(Podglad->mapToGlobal(QPoint(x, y)));
      return;
    }
    PodgladMouseDown(b == plat::MouseButton::Middle ? 1 : 0, s, x, y);
  };
  Podglad->onMouseMove = [this](plat::ShiftState s, int32_t x, int32_t y) { PodgladMouseMove(s, x, y); };
  Podglad->onMouseUp = [this](plat::MouseButton, plat::ShiftState, int32_t x, int32_t y) {
    PodgladMouseUp(x, y);
  };
  Podglad->onMouseWheel = [this](plat::ShiftState, int32_t d, int32_t, int32_t) {
    E.Widok.z *= d < 0 ? 1.1 : 0.9;
    RysujPodglad();
    return true;
  };
  E.Przerysuj = [this] { RysujPodglad(); };
  resize(1200, 760);
}

void TENiwNN::DoModelu() {
  const int32_t k = SG_Niw->Col(), r = SG_Niw->Row();
  E.SG_Niw = SG_Niw->ToTable();
  E.SG_Niw.SetCol(k);
  E.SG_Niw.SetRow(r);
}

void TENiwNN::ZModelu() {
  wTrakcie_ = true;
  const int32_t k = E.SG_Niw.Col(), r = E.SG_Niw.Row();
  SG_Niw->FromTable(E.SG_Niw);
  SG_Niw->SetCol(k);
  SG_Niw->SetRow(r);
  setWindowTitle(Q(E.Tytul.empty() ? std::string("Edytor niwelety XYRO") : E.Tytul));
  CB_NazwaNN->clear();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) CB_NazwaNN->addItem(Q(NiweletyXYRO[i].Nazwa));
  CB_NazwaNN->setCurrentText(Q(E.NazwaCB));
  StatusBar0->setText(Q(E.Status0));
  StatusBar1->setText(Q(E.Status1));
  wTrakcie_ = false;
}

void TENiwNN::WypelnijTabele() {
  E.WypelnijTabele();
  ZModelu();
}

void TENiwNN::RysujPodglad() {
  plat::QtImageCanvas& c = Podglad->BitmapCanvas();
  E.Widok.szerokosc = c.Width();
  E.Widok.wysokosc = c.Height();
  E.RysujPodglad(c);
  Podglad->ShowBitmap();
  StatusBar1->setText(Q(E.Status1));
}

void TENiwNN::FormShow() {
  E.ObliczZakres();
  SkalaPoziom->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sx)));
  SkalaPion->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sy)));
  E.ZapisanaNN = 1;
  E.Widok.szerokosc = std::max(1, Podglad->width());
  E.Widok.wysokosc = std::max(1, Podglad->height());
  E.PokazWszystko();
  ZModelu();
}

void TENiwNN::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TENiwNN::B_PrzerysClick() {
  DoModelu();
  E.B_PrzerysClick();
  ZModelu();
}

void TENiwNN::B_WprowadzClick() {
  DoModelu();
  const bool zamknij = E.B_WprowadzClick();
  ZModelu();
  if (zamknij) accept();
}

void TENiwNN::B_DodajNNClick() {
  DoModelu();
  E.B_DodajNNClick();
  ZModelu();
}

void TENiwNN::B_UsunNNClick() {
  DoModelu();
  const bool koniec = E.B_UsunNNClick();
  ZModelu();
  if (koniec) reject();
}

void TENiwNN::B_ZmienNazweNNClick() {
  DoModelu();
  E.B_ZmienNazweNNClick();
  ZModelu();
}

void TENiwNN::CB_NazwaNNSelect() {
  const std::string n = CB_NazwaNN->currentText().toStdString();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
    if (NiweletyXYRO[i].Nazwa == n && i != NrNiweletyXYRO) {
      DoModelu();
      E.ZmienNiwelete(i);
      ZModelu();
      return;
    }
}

void TENiwNN::B_WprowadzKlikClick() {
  DoModelu();
  E.B_WprowadzKlikClick();
  if (E.TrybWskazania == TEdytorNiwNN::Tryb::Brak) P_Klik->setVisible(false);
  ZModelu();
}

void TENiwNN::PanelStrzalka(int ktora, int znak) {
  const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
  double krok = ktora == 2 ? 10.0 : 0.01;
  if ((m & Qt::ShiftModifier) && (m & Qt::ControlModifier))
    krok = ktora == 2 ? 1000.0 : 1.0;
  else if (m & Qt::ShiftModifier)
    krok = ktora == 2 ? 100.0 : 0.1;
  double* v = ktora == 0 ? &E.PanelPik : ktora == 1 ? &E.PanelRze : &E.PanelR;
  *v += znak * krok;
  PokazPanel();
}

void TENiwNN::PokazPanel() {
  L_X->setText(Q(Funkcje.LiczbaNaTekst(E.PanelPik)));
  L_Y->setText(Q(Funkcje.LiczbaNaTekst(E.PanelRze)));
  L_R->setText(Q(Funkcje.LiczbaNaTekst(E.PanelR)));
  RysujPodglad();
}

bool TENiwNN::eventFilter(QObject* o, QEvent* e) {
  // over the preview F4 and Esc reach the buttons
  if (o == Podglad && e->type() == QEvent::Enter) B_Przerys->setFocus();
  return QDialog::eventFilter(o, e);
}

void TENiwNN::Zmieskale1Click() {
  E.Zmieskale1Click();
  // the combo boxes show the scales in use
  const QSignalBlocker a(SkalaPoziom), b(SkalaPion);
  SkalaPoziom->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sx)));
  SkalaPion->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sy)));
}

void TENiwNN::B_GenNiwelClick() {
  DoModelu();
  std::mt19937 los(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  E.B_GenNiwelClick(los);
  ZModelu();
}

void TENiwNN::PodgladMouseDown(int przycisk, unsigned, int32_t x, int32_t y) {
  const int32_t h = E.Widok.wysokosc;
  if (przycisk == 1) {
    trybPrzesun = true;
    Podglad->setCursor(Qt::PointingHandCursor);
  }
  if (trybPrzesun) {
    startX_ = x;
    startY_ = h - y;
    srodekX0_ = E.Widok.srodekX;
    srodekY0_ = E.Widok.srodekY;
    przeciaganie_ = true;
    return;
  }
  if (trybOkno) {
    startX_ = x;
    startY_ = h - y;
    oknoRozpoczete_ = true;
    return;
  }
  using T = TEdytorNiwNN::Tryb;
  if (E.TrybWskazania == T::Dodaj) {
    P_Klik->setVisible(true);
    E.PunktPanelu = true;
    E.PanelPik = E.Widok.PikZEkranu(x);
    E.PanelRze = E.Widok.RzeZEkranu(y);
    E.PanelR = 0.0;
  } else if (E.TrybWskazania == T::Edytuj) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    if (k < 0) return;
    E.Edytowany = k;
    P_Klik->setVisible(true);
    E.PunktPanelu = true;
    const TWierzcholekXYRO& v = NiweletaXYROBiezaca.Punkty[static_cast<size_t>(k)];
    E.PanelPik = v.X;
    E.PanelRze = v.Y;
    E.PanelR = v.R;
  } else if (E.TrybWskazania == T::Usun) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    E.Edytowany = k;
    if (k >= 0) {
      E.UsunPunkt(k, true);
      P_Klik->setVisible(false);
      ZModelu();
    }
    return;
  } else {
    return;
  }
  PokazPanel();
}

void TENiwNN::PodgladMouseMove(unsigned stan, int32_t x, int32_t y) {
  const int32_t h = E.Widok.wysokosc;
  if (przeciaganie_) {
    E.Widok.srodekX = srodekX0_ + (startX_ - x) * E.Widok.z / 1000.0;
    E.Widok.srodekY = srodekY0_ + (startY_ - (h - y)) * E.Widok.z / 1000.0;
    RysujPodglad();
    return;
  }
  if ((stan & (plat::ssShift | plat::ssAlt | plat::ssCtrl | plat::ssLeft | plat::ssRight | plat::ssMiddle)) ==
      plat::ssShift) {
    Podglad->ShowBitmap();
    E.OdczytStacji(x, y, Podglad->OverlayCanvas());
    StatusBar0->setText(Q(E.Status0));
    return;
  }
  const char* m = "############0.00";
  E.Status0 = "Pik=" + txt::FormatFloat(m, E.Widok.PikZEkranu(x)) + " Rze=" +
              txt::FormatFloat(m, E.Widok.RzeZEkranu(y)) + ";  X=" +
              txt::FormatFloat(m, E.Widok.PapierZEkranuX(x)) + " Y=" +
              txt::FormatFloat(m, E.Widok.PapierZEkranuY(y));
  StatusBar0->setText(Q(E.Status0));
  using T = TEdytorNiwNN::Tryb;
  if (oknoRozpoczete_) {
    // the window being drawn, over the sheet
    Podglad->ShowBitmap();
    plat::Canvas& c = Podglad->OverlayCanvas();
    c.pen.color = plat::clBlack;
    c.pen.style = plat::PenStyle::Dot;
    c.brush.style = plat::BrushStyle::Clear;
    c.Rectangle(startX_, h - startY_, x, y);
    c.pen.style = plat::PenStyle::Solid;
  } else if (E.TrybWskazania == T::Edytuj || E.TrybWskazania == T::Usun) {
    Podglad->ShowBitmap();
    E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
  } else if (E.TrybWskazania == T::Dodaj) {
    Podglad->ShowBitmap();
    PodpowiedzDodawania(Podglad->OverlayCanvas(), x, y);
  }
}

void TENiwNN::PodgladMouseUp(int32_t x, int32_t y) {
  const int32_t h = E.Widok.wysokosc;
  if (trybPrzesun) {
    if (przeciaganie_) {
      E.Widok.srodekX = srodekX0_ + (startX_ - x) * E.Widok.z / 1000.0;
      E.Widok.srodekY = srodekY0_ + (startY_ - (h - y)) * E.Widok.z / 1000.0;
    }
    trybPrzesun = przeciaganie_ = false;
    Podglad->setCursor(Qt::CrossCursor);
    RysujPodglad();
    return;
  }
  if (trybOkno && oknoRozpoczete_) {
    int32_t x1 = std::min(startX_, x), x2 = std::max(startX_, x);
    int32_t y1 = std::min(startY_, h - y), y2 = std::max(startY_, h - y);
    if (x2 - x1 < 5) x2 = x1 + 2;
    if (y2 - y1 < 5) y2 = y1 + 2;
    const double mx = (x1 + x2) / 2.0, my = h - (y1 + y2) / 2.0;
    E.Widok.srodekX = E.Widok.PapierZEkranuX(static_cast<int32_t>(mx));
    E.Widok.srodekY = E.Widok.PapierZEkranuY(static_cast<int32_t>(my));
    const float W = static_cast<float>((x2 - x1) * E.Widok.z / 1000.0);
    const float H = static_cast<float>((y2 - y1) * E.Widok.z / 1000.0);
    E.Widok.z = W > H ? W * E.Widok.wysokosc / std::max(1, E.Widok.szerokosc) : H;
    trybOkno = oknoRozpoczete_ = false;
    Podglad->setCursor(Qt::CrossCursor);
    RysujPodglad();
  }
}

}  // namespace pelago
