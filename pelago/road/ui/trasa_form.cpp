#include "pelago/road/ui/trasa_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QFrame>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/strings.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/eksport.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/trasa_import.h"

namespace pelago {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QComboBox* Lista(QWidget* rodzic, const char* nazwa, std::initializer_list<const char*> pozycje) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(nazwa);
  c->setEditable(true);
  for (const char* p : pozycje) c->addItem(QString::fromUtf8(p));
  return c;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(nazwa);
  return e;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  return b;
}

bool DomyslnePytanie(QWidget* rodzic, const std::string& pytanie, std::string& prefiks,
                     std::string& od) {
  QDialog d(rodzic);
  d.setWindowTitle(QString::fromUtf8("Wprowadź dane"));
  auto* l = new QFormLayout(&d);
  l->addRow(new QLabel(Q(pytanie)));
  auto* e1 = new QLineEdit(Q(prefiks));
  auto* e2 = new QLineEdit(Q(od));
  l->addRow("Prefix", e1);
  l->addRow("Numeruj od", e2);
  auto* b = new QDialogButtonBox(&d);
  b->addButton(QString::fromUtf8("Wprowadź"), QDialogButtonBox::AcceptRole);
  b->addButton("Rezygnuj", QDialogButtonBox::RejectRole);
  QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  l->addRow(b);
  if (d.exec() != QDialog::Accepted) return false;
  prefiks = S(e1->text());
  od = S(e2->text());
  return true;
}

bool CzytajPlik(const std::string& sciezka, std::string& bajty) {
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) return false;
  bajty.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool WybierzDXF(std::string& sciezka) {
  plat::FileRequest r;
  r.title = "Otwórz";
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  return plat::Questions().AskOpenFile(r, sciezka);
}

void Przerysuj() {
  if (PolaczeniaTfTrasa().Przerysuj) {
    PolaczeniaTfTrasa().Przerysuj();
  } else {
    std::string k;
    RysujTrase(k);
  }
}

// Before a DXF import: the vertex list and the computed list are emptied.
void OproznijTrase() {
  ZalomyDane.clear();
  ZalomyTrasy.Oproznij();
  DaneUstawieniaTrasy.IloscZalomow = 0;
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

}  // namespace

bool WybierzPlikTARVO(std::string& sciezka) {
  plat::FileRequest r;
  r.title = "Otwórz";
  r.filter = "Pliki TARVO 2.X.X.X|*.tvr|Pliki TARVO 1.X.X.X|*.niw|Wszystkie pliki|*.*";
  r.defaultExt = "*.tvr";
  return plat::Questions().AskOpenFile(r, sciezka);
}

std::string NazwaNiweletyGlownej(const std::string& nazwa, const std::string& sciezka) {
  std::string n = nazwa;
  if (txt::Length(n) < 3) n = "NiwZ_" + std::filesystem::path(sciezka).filename().string();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
    if (NiweletyXYRO[i].Nazwa == n) n += "2";
  return n;
}

TfTrasa::TfTrasa(QWidget* parent) : QDialog(parent) {
  setObjectName("fTrasa");
  setWindowTitle(QString::fromUtf8("Trasa współrzędne, parametry podstawowe"));
  auto* glowny = new QHBoxLayout(this);

  SG_Wsp = new plat::StringGrid(this);
  SG_Wsp->setObjectName("SG_Wsp");
  SG_Wsp->FromTable(Tabela.SG_Wsp);
  SG_Wsp->SetEditing(true);
  SG_Wsp->setContextMenuPolicy(Qt::CustomContextMenu);
  glowny->addWidget(SG_Wsp, 1);

  // the settings column scrolls on screens lower than the form; its buttons stay below it
  auto* kolumna = new QVBoxLayout;
  glowny->addLayout(kolumna);
  auto* przewijanie = new QScrollArea(this);
  przewijanie->setObjectName("PrzewijanieUstawien");
  przewijanie->setWidgetResizable(true);
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* panelUstawien = new QWidget(przewijanie);
  auto* prawa = new QVBoxLayout(panelUstawien);
  prawa->setContentsMargins(0, 0, 0, 0);

  auto* ustawienia = new QGroupBox(QString::fromUtf8("Ustawienia trasy"), this);
  auto* fu = new QFormLayout(ustawienia);
  E_PikPocz = Pole(ustawienia, "E_PikPocz");
  fu->addRow(QString::fromUtf8("Pik. początkowy "), E_PikPocz);
  const auto szer = {"1,5", "2,0", "2,5", "2,75", "3,0", "3,25", "3,5",
                     "3,75", "4,0", "4,5", "5,0", "5,5", "6,0", "9,0"};
  CB_aL = Lista(ustawienia, "CB_aL", szer);
  CB_aP = Lista(ustawienia, "CB_aP", szer);
  fu->addRow("aL [m]", CB_aL);
  fu->addRow("aP [m]", CB_aP);
  const auto sp = {"-3", "-2,5", "-2", "-1,5", "-1", "-0,5", "0", "0,5", "1", "1,5", "2", "2,5", "3"};
  CB_SpL = Lista(ustawienia, "CB_SpL", sp);
  CB_SpP = Lista(ustawienia, "CB_SpP", sp);
  fu->addRow("SpL [%]", CB_SpL);
  fu->addRow("SpP [%]", CB_SpP);
  E_SpDomysl = Pole(ustawienia, "E_SpDomysl");
  fu->addRow(QString::fromUtf8("Spad. dśl. [%]"), E_SpDomysl);
  E_PoL_Dsl = Pole(ustawienia, "E_PoL_Dsl");
  E_PoP_Dsl = Pole(ustawienia, "E_PoP_Dsl");
  fu->addRow(QString::fromUtf8("Po. dśl. [m] L="), E_PoL_Dsl);
  fu->addRow("P=", E_PoP_Dsl);
  prawa->addWidget(ustawienia);

  auto* parametry = new QGroupBox(QString::fromUtf8("Parametry projektowe domyślne"), this);
  auto* fp = new QFormLayout(parametry);
  VP_predkosc = Lista(parametry, "VP_predkosc", {"30", "40", "50", "60", "70", "80", "100"});
  param_k = Lista(parametry, "param_k", {"0,3", "0,5", "0,6"});
  delta_p = Lista(parametry, "delta_p", {"0,006", "0,007", "0,008", "0,009"});
  param_b = Lista(parametry, "param_b", {"2,00", "2,25", "2,50", "2,75", "3,00", "3,25", "3,50",
                                         "3,75", "4,00", "5", "6", "7", "8"});
  Param_i = Pole(parametry, "Param_i");
  Odsun_Hmin = Lista(parametry, "Odsun_Hmin", {});
  Odsun_Hmax = Lista(parametry, "Odsun_Hmax", {});
  for (int i = 0; i <= 20; ++i) {
    const QString t = QString::number(0.5 + 0.1 * i, 'f', 1).replace('.', ',');
    Odsun_Hmin->addItem(t);
    Odsun_Hmax->addItem(t);
  }
  fp->addRow("V [km/h]", VP_predkosc);
  fp->addRow("k", param_k);
  fp->addRow("p", delta_p);
  fp->addRow("b", param_b);
  fp->addRow("i", Param_i);
  fp->addRow("Hmin", Odsun_Hmin);
  fp->addRow("Hmax", Odsun_Hmax);
  prawa->addWidget(parametry);

  auto* kryteria = new QGroupBox(QString::fromUtf8("Parametr A klotoidy"), this);
  auto* gk = new QGridLayout(kryteria);
  const char* podpisy[8] = {"W1 (dynamiki) [m]",      "W2 (kształ. rampy)[m]",
                            "W3 (estetyki I ) [m]",   "W4 (estetyki II ) [m]",
                            "W5 (proporcji min) [m]", "W6 (estetyki III) [m]",
                            "W7 (gemetrii) [m]",      "W8 (proporcji max) [m]"};
  gk->addWidget(new QLabel("(Amin -  max z  ....)"), 0, 0, 1, 2);
  for (int i = 0; i < 8; ++i) {
    const int wiersz = i + 1 + (i >= 5 ? 1 : 0);
    if (i == 5) gk->addWidget(new QLabel("(Amax - min z  ....)"), 6, 0, 1, 2);
    CB_W[i] = new QCheckBox(QString::fromUtf8(podpisy[i]), kryteria);
    CB_W[i]->setObjectName(QString("CB_W%1").arg(i + 1));
    KlotkaW[i] = new QLabel("0,00", kryteria);
    KlotkaW[i]->setObjectName(QString("KlotkaW%1").arg(i + 1));
    gk->addWidget(CB_W[i], wiersz, 0);
    gk->addWidget(KlotkaW[i], wiersz, 1);
  }
  for (int i : {0, 1, 6}) {
    CB_W[i]->setChecked(true);
    CB_W[i]->setEnabled(false);
  }
  AminAmax = new QLabel("0,00<A<0,00", kryteria);
  AminAmax->setObjectName("AminAmax");
  AminAmax->setStyleSheet("font-weight: bold; color: #000080;");
  gk->addWidget(AminAmax, 10, 0, 1, 2);
  ObliczKlotkiA = Przycisk(kryteria, "ObliczKlotkiA", "Oblicz A dla załomu");
  gk->addWidget(ObliczKlotkiA, 11, 0, 1, 2);
  prawa->addWidget(kryteria);

  auto* dxf = new QGroupBox(QString::fromUtf8("Import"), this);
  auto* gd = new QGridLayout(dxf);
  OtworzDxf = Przycisk(dxf, "OtworzDxf", "Wczytaj dane z DXF r14/r2000");
  B_OdczytPOLYLINE = Przycisk(dxf, "B_OdczytPOLYLINE", "Polilinia");
  CB_WyborWarstwy = new QCheckBox("warstwa?", dxf);
  CB_WyborWarstwy->setObjectName("CB_WyborWarstwy");
  auto* dokladnosc = new QGroupBox(QString::fromUtf8("Dokładność"), dxf);
  auto* hd = new QHBoxLayout(dokladnosc);
  miejsc2 = new QRadioButton(" 2 ", dokladnosc);
  miejsc2->setObjectName("miejsc2");
  miejsc3 = new QRadioButton(" 3 miejsca", dokladnosc);
  miejsc3->setObjectName("miejsc3");
  miejsc3->setChecked(true);
  hd->addWidget(miejsc2);
  hd->addWidget(miejsc3);
  Button1 = Przycisk(dxf, "Button1", "Wczytaj trasę z pliku Tarvo");
  gd->addWidget(OtworzDxf, 0, 0, 1, 2);
  gd->addWidget(B_OdczytPOLYLINE, 1, 0);
  gd->addWidget(CB_WyborWarstwy, 1, 1);
  gd->addWidget(dokladnosc, 2, 0, 1, 2);
  gd->addWidget(Button1, 3, 0, 1, 2);
  prawa->addWidget(dxf);

  auto* przyciski = new QHBoxLayout;
  B_Przerys = Przycisk(this, "B_Przerys", "Przerys(sprawdzenie)");
  B_Zamknij = Przycisk(this, "B_Zamknij", "Zamknij");
  Button2 = Przycisk(this, "Button2", "Oblicz");
  Button2->setVisible(false);
  przyciski->addWidget(B_Przerys);
  przyciski->addWidget(B_Zamknij);
  prawa->addStretch();
  przewijanie->setWidget(panelUstawien);
  przewijanie->setMinimumWidth(panelUstawien->sizeHint().width() +
                               przewijanie->verticalScrollBar()->sizeHint().width());
  kolumna->addWidget(przewijanie, 1);
  kolumna->addLayout(przyciski);
  resize(1000, 720);

  WspPlanMenu = new QMenu(this);
  WspPlanMenu->setObjectName("WspPlanMenu");
  auto akcja = [this](const char* nazwa, const char* tekst, void (TfTrasa::*h)()) {
    QAction* a = WspPlanMenu->addAction(QString::fromUtf8(tekst));
    a->setObjectName(nazwa);
    connect(a, &QAction::triggered, this, h);
    return a;
  };
  WstawWierszTrasa = akcja("WstawWierszTrasa", "Wstaw wiersz", &TfTrasa::WstawWierszTrasaClick);
  UsunWierszTrasa = akcja("UsunWierszTrasa", "Usuń wiersz", &TfTrasa::UsunWierszTrasaClick);
  Wstawnropisyzprefiksem1 = akcja("Wstawnropisyzprefiksem1", "Wstaw nr opisy z prefiksem",
                                  &TfTrasa::Wstawnropisyzprefiksem1Click);
  WstawIDzcada1 = akcja("WstawIDzcada1", "Wstaw XY z cada", &TfTrasa::WstawIDzcada1Click);
  ZamieXY1 = akcja("ZamieXY1", "Zamień X z Y", &TfTrasa::ZamieXY1Click);
  pm_OdwrocWpisy = akcja("pm_OdwrocWpisy", "Odwróć wpisy", &TfTrasa::pm_OdwrocWpisyClick);
  connect(SG_Wsp, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { WspPlanMenu->popup(SG_Wsp->viewport()->mapToGlobal(p)); });

  connect(B_Przerys, &QPushButton::clicked, this, &TfTrasa::B_PrzerysClick);
  connect(B_Zamknij, &QPushButton::clicked, this, &TfTrasa::B_ZamknijClick);
  connect(Button2, &QPushButton::clicked, this, [] { OblTrasa.ObliczTrase(); });
  connect(ObliczKlotkiA, &QPushButton::clicked, this, &TfTrasa::ObliczKlotkiAClick);
  connect(OtworzDxf, &QPushButton::clicked, this, &TfTrasa::OtworzDxfClick);
  connect(B_OdczytPOLYLINE, &QPushButton::clicked, this, &TfTrasa::B_OdczytPOLYLINEClick);
  connect(Button1, &QPushButton::clicked, this, &TfTrasa::Button1Click);
  uint8_t* przelaczniki[8] = {nullptr,
                              nullptr,
                              &DaneUstawieniaTrasy.WarunekW3,
                              &DaneUstawieniaTrasy.WarunekW4,
                              &DaneUstawieniaTrasy.WarunekW5,
                              &DaneUstawieniaTrasy.WarunekW6,
                              nullptr,
                              &DaneUstawieniaTrasy.WarunekW8};
  for (int i = 0; i < 8; ++i) {
    if (!przelaczniki[i]) continue;
    uint8_t* p = przelaczniki[i];
    connect(CB_W[i], &QCheckBox::clicked, this, [p](bool on) { *p = on ? 1 : 0; });
  }
  connect(SG_Wsp, &QTableWidget::cellDoubleClicked, this, [this](int, int) { SG_WspDblClick(); });

  SG_Wsp->onSetEditText = [this](int32_t, int32_t row, const std::string&) {
    if (wTrakcie_) return;
    Tabela.SG_Wsp = SG_Wsp->ToTable();
    Tabela.SG_Wsp.SetRow(row);
    Tabela.SG_WspKeyPress();
    wTrakcie_ = true;
    SG_Wsp->SetCells(0, row, Tabela.SG_Wsp.Cells(0, row));
    wTrakcie_ = false;
  };
  SG_Wsp->onSelectCell = [this](int32_t col, int32_t row, bool&) {
    if (wTrakcie_) return;
    DoTabeli();
    const plat::StringTable przed = Tabela.SG_Wsp;
    Tabela.SG_WspSelectCell(col, row);
    if (!przed.SameContent(Tabela.SG_Wsp)) {
      Tabela.SG_Wsp.SetCol(col);
      Tabela.SG_Wsp.SetRow(row);
      ZTabeli();
    }
  };
  SG_Wsp->onEnter = [this] {
    if (!wTrakcie_) Tabela.SG_WspEnter();
  };
  SG_Wsp->onExit = [this] {
    if (wTrakcie_) return;
    DoTabeli();
    Tabela.SG_WspExit();
    ZTabeli();
  };
  // Enter acts on its release only when it was pressed in the grid too: the release of the Enter
  // that closed a message box would otherwise check the table again.
  SG_Wsp->onKeyDown = [this](uint16_t& key, plat::ShiftState) {
    if (key == 13) enterWSiatce_ = true;
  };
  SG_Wsp->onKeyUp = [this](uint16_t& key, plat::ShiftState) {
    if (key != 13 || wTrakcie_ || !enterWSiatce_) return;
    enterWSiatce_ = false;
    DoTabeli();
    Tabela.SG_WspKeyUpEnter();
    ZTabeli();
  };

  PytanieWprowadz = [this](const std::string& p, std::string& a, std::string& b) {
    return DomyslnePytanie(this, p, a, b);
  };
  PytanieWarstwa = [this](std::string& warstwa) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, QString::fromUtf8("Warstwa"),
                                            QString::fromUtf8("Podaj nazwę warstwy z polilinią."),
                                            QLineEdit::Normal, Q(warstwa), &ok);
    if (ok && !t.isEmpty()) warstwa = S(t);
    return ok;
  };
  ZTabeli();
  QFont f = SG_Wsp->font();
  f.setPixelSize(12);
  SG_Wsp->setFont(f);
  SG_Wsp->setMinimumWidth(Tabela.UstawRozmiarCzcionki(12));
  ZTabeli();
}

void TfTrasa::DoTabeli() {
  const int32_t kol = SG_Wsp->Col(), wiersz = SG_Wsp->Row();
  Tabela.SG_Wsp = SG_Wsp->ToTable();
  Tabela.SG_Wsp.SetCol(kol);
  Tabela.SG_Wsp.SetRow(wiersz);
  TPolaTfTrasa& p = Tabela.Pola;
  p.E_PikPocz = S(E_PikPocz->text());
  p.CB_aL = S(CB_aL->currentText());
  p.CB_aP = S(CB_aP->currentText());
  p.CB_SpL = S(CB_SpL->currentText());
  p.CB_SpP = S(CB_SpP->currentText());
  p.E_SpDomysl = S(E_SpDomysl->text());
  p.E_PoL_Dsl = S(E_PoL_Dsl->text());
  p.E_PoP_Dsl = S(E_PoP_Dsl->text());
  p.VP_predkosc = S(VP_predkosc->currentText());
  p.param_k = S(param_k->currentText());
  p.delta_p = S(delta_p->currentText());
  p.param_b = S(param_b->currentText());
  p.Param_i = S(Param_i->text());
  p.Odsun_Hmin = S(Odsun_Hmin->currentText());
  p.Odsun_Hmax = S(Odsun_Hmax->currentText());
  Tabela.TrzyMiejsca = miejsc3->isChecked();
}

void TfTrasa::ZTabeli() {
  wTrakcie_ = true;
  const int32_t kol = Tabela.SG_Wsp.Col(), wiersz = Tabela.SG_Wsp.Row();
  SG_Wsp->FromTable(Tabela.SG_Wsp);
  SG_Wsp->SetCol(kol);
  SG_Wsp->SetRow(wiersz);
  const TPolaTfTrasa& p = Tabela.Pola;
  E_PikPocz->setText(Q(p.E_PikPocz));
  CB_aL->setEditText(Q(p.CB_aL));
  CB_aP->setEditText(Q(p.CB_aP));
  CB_SpL->setEditText(Q(p.CB_SpL));
  CB_SpP->setEditText(Q(p.CB_SpP));
  E_SpDomysl->setText(Q(p.E_SpDomysl));
  E_PoL_Dsl->setText(Q(p.E_PoL_Dsl));
  E_PoP_Dsl->setText(Q(p.E_PoP_Dsl));
  VP_predkosc->setEditText(Q(p.VP_predkosc));
  param_k->setEditText(Q(p.param_k));
  delta_p->setEditText(Q(p.delta_p));
  param_b->setEditText(Q(p.param_b));
  Param_i->setText(Q(p.Param_i));
  Odsun_Hmin->setEditText(Q(p.Odsun_Hmin));
  Odsun_Hmax->setEditText(Q(p.Odsun_Hmax));
  const bool w[8] = {true, true, p.CB_W3, p.CB_W4, p.CB_W5, p.CB_W6, true, p.CB_W8};
  for (int i = 0; i < 8; ++i) CB_W[i]->setChecked(w[i]);
  wTrakcie_ = false;
}

void TfTrasa::WypelnijTabele() {
  DoTabeli();
  Tabela.WypelnijTabele();
  ZTabeli();
}

void TfTrasa::FormShow() { WypelnijTabele(); }

void TfTrasa::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TfTrasa::B_PrzerysClick() {
  DoTabeli();
  Tabela.B_PrzerysClick();
  ZTabeli();
}

void TfTrasa::B_ZamknijClick() {
  DoTabeli();
  const bool zamknij = Tabela.B_ZamknijClick();
  ZTabeli();
  if (zamknij) accept();
}

void TfTrasa::ObliczKlotkiAClick() {
  DoTabeli();
  const TWarunkiA k = Tabela.ObliczKlotkiAClick();
  ZTabeli();
  if (!k.Ok) return;
  for (int i = 0; i < 8; ++i) KlotkaW[i]->setText(Q(k.KlotkaW[i]));
  AminAmax->setText(Q(k.AminAmax));
  AminAmax->setStyleSheet(k.Czerwony ? "font-weight: bold; color: #FF0000;"
                                     : "font-weight: bold; color: #000080;");
}

void TfTrasa::WstawWierszTrasaClick() {
  DoTabeli();
  Tabela.WstawWierszTrasaClick();
  ZTabeli();
}

void TfTrasa::UsunWierszTrasaClick() {
  DoTabeli();
  Tabela.UsunWierszTrasaClick();
  ZTabeli();
}

void TfTrasa::Wstawnropisyzprefiksem1Click() {
  DoTabeli();
  std::string prefiks = "Z", od = "1";
  if (!PytanieWprowadz || !PytanieWprowadz(Tabela.PytanieNumeracji(), prefiks, od)) return;
  Tabela.NumerujZPrefiksem(prefiks, od);
  ZTabeli();
}

void TfTrasa::WstawIDzcada1Click() {
  DoTabeli();
  Tabela.WstawXYZCada(plat::ClipboardText());
  ZTabeli();
}

void TfTrasa::ZamieXY1Click() {
  DoTabeli();
  Tabela.ZamieXY1Click();
  ZTabeli();
}

void TfTrasa::pm_OdwrocWpisyClick() {
  DoTabeli();
  Tabela.pm_OdwrocWpisyClick();
  ZTabeli();
}

void TfTrasa::SG_WspDblClick() {
  DoTabeli();
  Tabela.SG_WspDblClick();
  ZTabeli();
}

// ---- imports -----------------------------------------------------------------------------------

void TfTrasa::OtworzDxfClick() {
  std::string sciezka;
  if (!WybierzDXF(sciezka)) return;
  ImportujOpisyDXF(sciezka);
}

void TfTrasa::ImportujOpisyDXF(const std::string& sciezka) {
  if (!PlikDostepny(sciezka)) {
    plat::Questions().AskYesNo(KomunikatBlokady(sciezka), "Tarvo. Pytanie?");
    return;
  }
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return;
  const TWynikImportuDXF w = WczytajOpisyDXF(bajty);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  DoTabeli();
  OproznijTrase();
  WpiszPunktyDoTabeli(Tabela.SG_Wsp, w.Punkty, Tabela.TrzyMiejsca);
  ZTabeli();
}

void TfTrasa::B_OdczytPOLYLINEClick() {
  std::string sciezka;
  if (!WybierzDXF(sciezka) || !std::filesystem::exists(sciezka)) return;
  ImportujPolilinieDXF(sciezka);
}

void TfTrasa::ImportujPolilinieDXF(const std::string& sciezka) {
  if (!PlikDostepny(sciezka)) {
    plat::Questions().AskYesNo(KomunikatBlokady(sciezka), "Tarvo. Pytanie?");
    return;
  }
  std::string warstwa = "TT__TrasaOpis";
  if (CB_WyborWarstwy->isChecked()) {
    if (!PytanieWarstwa || !PytanieWarstwa(warstwa)) return;
  }
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return;
  const int32_t n = LiczPolilinie(bajty, warstwa);
  if (n == 0) {
    plat::Questions().ShowMessage("Nie znaleziono polilinii na warstwie " + warstwa);
    return;
  }
  if (n > 1) {
    plat::Questions().ShowMessage(" Na warstwie " + warstwa + " jest więcej niż jedna polilinia.");
    return;
  }
  const TWynikImportuDXF w = WczytajPolilinieDXF(bajty, warstwa);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  OknoRaportu().Wyczysc();
  for (const std::string& l : w.Log) OknoRaportu().Dodaj(l);
  if (w.Punkty.empty()) return;
  DoTabeli();
  OproznijTrase();
  WpiszPunktyDoTabeli(Tabela.SG_Wsp, w.Punkty, Tabela.TrzyMiejsca);
  ZTabeli();
}

void TfTrasa::Button1Click() {
  std::string komunikat;
  WczytajTrasaTARVO(komunikat);
}

void TfTrasa::WczytajTrasaTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych trasy.";
    return;
  }
  ZmienneProg.DomyslneUstawieniaRysunku();
  std::string m;
  if (!pliki::WczytajTrasaZPliku(sciezka, m)) {
    komunikat = m;
    return;
  }
  WypelnijTabele();
  OblTrasa.ObliczTrase();
  Przerysuj();
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajTrasaTARVO");
  komunikat = "Wczytano dane trasy z pliku : " + sciezka;
}

void TfTrasa::WczytajGNiwTARVO(const std::string& nazwa, std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  const std::string n = NazwaNiweletyGlownej(nazwa, sciezka);
  std::string m;
  if (!pliki::WczytajGNiwTVR(sciezka, n, m)) {
    komunikat = m;
    return;
  }
  wlGen.Tekst = n;
  Przerysuj();
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajGNiwTARVO");
  komunikat = "Wczytano dane niwelety głównej z pliku : " + sciezka + " jako " + n;
}

void TfTrasa::WczytajNXYROTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  if (!pliki::WczytajNNiwTVR(sciezka, komunikat)) return;
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajNXYROTARVO");
  NiweletyXYRO.Dodaj(NiweletaXYROBiezaca);
}

void TfTrasa::WczytajNXYTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  if (!pliki::WczytajDNiwTVR(sciezka, komunikat)) return;
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajNXYTARVO");
  NiweletyXY.Dodaj(NiweletaXYBiezaca);
}

}  // namespace pelago
