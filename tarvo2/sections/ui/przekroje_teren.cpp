#include "tarvo2/sections/ui/przekroje_teren.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TfPTeren::TfPTeren(QWidget* parent) : QDialog(parent) {
  setObjectName("fPTeren");
  setWindowTitle("Teren istniejący");
  auto* glowny = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout();
  CB_Pik = new QComboBox(this);
  CB_Pik->setEditable(true);
  CB_DomyslHumus = new QCheckBox("Dsl. war.", this);
  E_DslWarstwa = new QLineEdit(Q(std::string(terenpp::kDomyslnaWarstwa)), this);
  E_DslWarstwa->setEnabled(false);
  BB_Prev = new QPushButton("Poprzedni", this);
  BB_Next = new QPushButton("Następny", this);
  B_Przerys = new QPushButton("Przerys", this);
  B_Wprowadz = new QPushButton("Wprowadź", this);
  B_Wprowadz->setVisible(false);
  PrzekrojeIstnPowrot = new QPushButton("Zamknij", this);
  for (QWidget* w : {static_cast<QWidget*>(CB_Pik), static_cast<QWidget*>(BB_Prev),
                     static_cast<QWidget*>(BB_Next), static_cast<QWidget*>(CB_DomyslHumus),
                     static_cast<QWidget*>(E_DslWarstwa), static_cast<QWidget*>(B_Przerys),
                     static_cast<QWidget*>(B_Wprowadz),
                     static_cast<QWidget*>(PrzekrojeIstnPowrot)}) {
    gora->addWidget(w);
  }
  glowny->addLayout(gora);
  auto* srodek = new QGridLayout();
  srodek->addWidget(new QLabel("ODC.", this), 1, 0);
  srodek->addWidget(new QLabel("RZĘ.", this), 2, 0);
  srodek->addWidget(new QLabel("WAR.", this), 3, 0);
  SG_Ter = new plat::StringGrid(this);
  SG_Ter->setObjectName("SG_Ter");
  SG_Ter->FromTable(terenpp::NowaSiatka());
  SG_Ter->SetEditing(true);
  srodek->addWidget(SG_Ter, 0, 1, 4, 1);
  glowny->addLayout(srodek);
  L_OpisRzedne = new QLabel(this);
  glowny->addWidget(L_OpisRzedne);
  SB_Kom = new QLabel(this);
  SB_Kom->setObjectName("SB_Kom");
  glowny->addWidget(SB_Kom);
  UstawCzcionke(13);

  PM_Teren = new QMenu(this);
  auto pozycja = [this](const char* t, const char* skrot, auto f) {
    QAction* a = PM_Teren->addAction(t);
    if (skrot != nullptr) {
      a->setShortcut(QKeySequence(skrot));
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      SG_Ter->addAction(a);
    }
    connect(a, &QAction::triggered, this, f);
    return a;
  };
  pozycja("Wstaw kolumnę", "Ctrl+W", [this] { WstawKolumne(); });
  pozycja("Usuń kolumnę", "Ctrl+Q", [this] { UsunKolumne(); });
  pozycja("Wstaw schowek (wiersz)", "Ctrl+V", [this] { WklejSchowek(plat::ClipboardText()); });
  pozycja("Sprawdź poprawność wpisy", "Ctrl+S", [this] { SprawdzPoprawnosc(); });
  SG_Ter->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SG_Ter, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Teren->popup(SG_Ter->viewport()->mapToGlobal(p)); });

  SG_Ter->onKeyPress = [this](char32_t&) {
    auto t = SG_Ter->ToTable();
    terenpp::OznaczKolumne(t, SG_Ter->Col());
    SG_Ter->SetCells(SG_Ter->Col(), 0, t.Cells(SG_Ter->Col(), 0));
    edytowano_ = true;
    kolumnaEdytowana_ = SG_Ter->Col();
  };
  SG_Ter->onSetEditText = [this](int32_t col, int32_t, const std::string&) {
    if (!terenpp::KolumnaOznaczona(SG_Ter->ToTable(), col)) {
      SG_Ter->SetCells(col, 0, SG_Ter->Cells(col, 0) + "*");
    }
    edytowano_ = true;
    kolumnaEdytowana_ = col;
  };
  SG_Ter->onSelectCell = [this](int32_t col, int32_t, bool&) {
    if (edytowano_ && col != kolumnaEdytowana_) {
      edytowano_ = false;
      ZatwierdzTabele();
    }
    kolumnaEdytowana_ = col;
  };
  SG_Ter->onKeyDown = [this](uint16_t& key, plat::ShiftState) {
    if (key == plat::VK_RETURN) {
      auto t = SG_Ter->ToTable();
      terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
      if (w.Ok) {
        terenpp::WprowadzTabele(NrBiezacegoPP, t);
        Przerysuj();
      }
      SG_Ter->FromTable(t);
      SB_Kom->setText(Q(w.Komunikat));
    } else if (key == plat::VK_ESCAPE) {
      PrzekrojeIstnPowrot->setFocus();
      key = 0;
    }
  };
  connect(CB_DomyslHumus, &QCheckBox::toggled, E_DslWarstwa, &QWidget::setEnabled);
  connect(B_Przerys, &QPushButton::clicked, this, [this] { PrzerysClick(); });
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { PrzerysClick(); });
  connect(BB_Next, &QPushButton::clicked, this, [this] { Nastepny(1); });
  connect(BB_Prev, &QPushButton::clicked, this, [this] { Nastepny(-1); });
  connect(PrzekrojeIstnPowrot, &QPushButton::clicked, this, [this] {
    if (ZatwierdzTabele() ||
        plat::IsYes(plat::Questions().AskYesNo("Nieprawidłowe dane, pominąć wprowadzone zmiany?",
                                               ""))) {
      accept();
    }
  });
  connect(CB_Pik, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    double pik = 0.0;
    if (!txt::TryStrToFloat(terenpp::PoprawSeparator(CB_Pik->currentText().toStdString()), pik)) {
      return;
    }
    int32_t najblizszy = -1;
    double odl = 10000000.0;
    for (size_t i = 0; i < TabelaPP.size(); ++i) {
      const double d = std::fabs(TabelaPP[i].Pikietaz - pik);
      if (d < odl) {
        odl = d;
        najblizszy = static_cast<int32_t>(i);
      }
    }
    if (najblizszy < 0) return;
    Nastepny(najblizszy - NrBiezacegoPP);
  });
}

bool TfPTeren::domyslHumus() const { return CB_DomyslHumus->isChecked(); }
std::string TfPTeren::dslWarstwa() const { return E_DslWarstwa->text().toStdString(); }

void TfPTeren::Przerysuj() {
  if (PrzerysujPP) PrzerysujPP();
}

void TfPTeren::UstawCzcionke(int32_t h) {
  SG_Ter->SetDefaultRowHeight(h + 8);
  for (int32_t c = 0; c < SG_Ter->ColCount(); ++c) {
    SG_Ter->SetColWidths(c, static_cast<int32_t>(std::trunc((h + 8) * 3.2)));
  }
  SG_Ter->setMinimumHeight((h + 10) * terenpp::kWierszeSiatki + 17);
}

void TfPTeren::WypelnijTabele(int32_t nr) {
  auto t = SG_Ter->ToTable();
  terenpp::WypelnijTabele(nr, t);
  SG_Ter->FromTable(t);
  SB_Kom->clear();
  OpisRzednych(nr);
}

void TfPTeren::OpisRzednych(int32_t nr) {
  if (nr < 0 || nr >= static_cast<int32_t>(TabelaPP.size())) {
    L_OpisRzedne->clear();
    return;
  }
  const double pik = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
  const std::string f = terenpp::FormatProjektu();
  WynikRzednej n, t;
  PortyPP().RzednaNiweletyGlownej(n, pik);
  PortyPP().RzednaTerenuNiwelety(t, pik);
  L_OpisRzedne->setText(Q("Rzędne: Niweleta =" +
                          (n.Poprawna ? " " + txt::FormatFloat(f, n.Rzedna) : " ---") +
                          "; Teren =" +
                          (t.Poprawna ? " " + txt::FormatFloat(f, t.Rzedna) : " ---")));
}

bool TfPTeren::PrzerysClick() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
  if (w.Ok) {
    w = terenpp::WprowadzTabele(NrBiezacegoPP, t);
    B_Wprowadz->setVisible(false);
    Przerysuj();
  }
  SG_Ter->FromTable(t);
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  return w.Ok;
}

bool TfPTeren::ZatwierdzTabele() {
  auto t = SG_Ter->ToTable();
  bool pokaz = false;
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa(), &pokaz);
  if (pokaz) B_Wprowadz->setVisible(true);
  if (w.Ok) {
    w = terenpp::WprowadzTabele(NrBiezacegoPP, t);
    B_Wprowadz->setVisible(false);
    Przerysuj();
  }
  SG_Ter->FromTable(t);
  SB_Kom->setText(Q(w.Komunikat));
  return w.Ok;
}

void TfPTeren::Nastepny(int32_t krok) {
  if (TabelaPP.empty()) return;
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzWpisy(t, domyslHumus(), dslWarstwa());
  if (w.Ok) {
    terenpp::WprowadzTabele(NrBiezacegoPP, t);
  } else if (!plat::IsYes(plat::Questions().AskYesNo(
                 "Nieprawidłowe dane, pominąć wprowadzone zmiany?", ""))) {
    SG_Ter->FromTable(t);
    return;
  }
  int32_t nr = NrBiezacegoPP + krok;
  nr = std::max(0, std::min(nr, static_cast<int32_t>(TabelaPP.size()) - 1));
  NrBiezacegoPP = nr;
  if (UstawBiezacyPrzekroj) UstawBiezacyPrzekroj(nr);
  CB_Pik->setCurrentIndex(nr);
  WypelnijTabele(nr);
  TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
  Przerysuj();
}

void TfPTeren::WklejSchowek(const std::string& tekst) {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w =
      terenpp::WklejSchowek(NrBiezacegoPP, t, tekst, domyslHumus(), dslWarstwa());
  SG_Ter->FromTable(t);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
  } else {
    Przerysuj();
  }
}

void TfPTeren::WstawKolumne() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::WstawKolumne(t, SG_Ter->Col());
  SG_Ter->FromTable(t);
  if (!w.Ok && !w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
}

void TfPTeren::UsunKolumne() {
  auto t = SG_Ter->ToTable();
  const int32_t k = SG_Ter->Col();
  int32_t n = 0;
  const std::string nr = t.Cells(k, 0);
  std::string bez;
  for (char c : nr) {
    if (c != '*') bez += c;
  }
  if (bez.empty() || !txt::TryStrToInt(bez, n)) {
    terenpp::UsunKolumneSiatki(t, k);
    SG_Ter->FromTable(t);
    return;
  }
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa());
  if (!w.Ok) {
    plat::Questions().ShowMessage("Aby usunąć wpisy muszą być prawidłowe.  " + w.Komunikat);
    return;
  }
  if (plat::IsYes(plat::Questions().AskYesNo(
          "Potwierdź usunięcie  odc.=" + t.Cells(k, 1) + " rze.=" + t.Cells(k, 2), ""))) {
    terenpp::UsunPunkt(NrBiezacegoPP, n - 1);
    WypelnijTabele(NrBiezacegoPP);
    Przerysuj();
  }
}

void TfPTeren::SprawdzPoprawnosc() {
  auto t = SG_Ter->ToTable();
  terenpp::TWynikTerenu w = terenpp::SprawdzTabele(t, domyslHumus(), dslWarstwa());
  SG_Ter->FromTable(t);
  plat::Questions().ShowMessage(w.Ok ? std::string("Dane terenu prawidłowe.") : w.Komunikat);
}

void TfPTeren::showEvent(QShowEvent* e) {
  CB_Pik->clear();
  for (const DanePrzekroju& p : TabelaPP) {
    CB_Pik->addItem(Q(txt::FormatFloat("############0.00", p.Pikietaz)));
  }
  listapp::PoprawBiezacy();
  if (!TabelaPP.empty()) {
    CB_Pik->setCurrentIndex(NrBiezacegoPP);
    WypelnijTabele(NrBiezacegoPP);
  }
  Przerysuj();
  QDialog::showEvent(e);
}

}  // namespace tarvo2
