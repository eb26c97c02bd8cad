// The route table's group "Dane z pliku DXF r2000": the route polyline of a layer or the vertex
// texts of a DXF drawing become new rows of the table.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "tarvo2/core/raporty_trasy.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/route/trasa_dxf.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {

// Both imports ask for their file with this request. The filter is pairs of caption and pattern
// parted by "|".
plat::FileRequest PlikDXF() {
  plat::FileRequest r;
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  r.initialDir = FolderDialogu();
  return r;
}

// The answer is dropped: the question serves as a notice, and both callers return with it, before
// the route is touched.
void Zablokowany(const std::string& plik) {
  plat::Questions().AskYesNo(
      " Plik " + plik + " zablokowany.\r\n        ZAMKNIJ PROGRAM EDYTUJĄCY !!!", "");
}

}  // namespace

// Runs from the form's constructor. It fills the button and radio fields, puts the default layer
// question in PytanieWarstwa and appends the group to the layout passed in.
void TfTrasa::UtworzGrupeDXF(QBoxLayout* rodzic) {
  auto* g = new QGroupBox(QString::fromUtf8("Dane z pliku DXF r2000"), this);
  auto* l = new QVBoxLayout(g);
  auto* przyciski = new QHBoxLayout;
  B_OdczytPOLYLINE = new QPushButton("Polilinia", g);
  B_OdczytPOLYLINE->setObjectName("B_OdczytPOLYLINE");
  B_OdczytZALOMY = new QPushButton(QString::fromUtf8("Opis załomów"), g);
  B_OdczytZALOMY->setObjectName("B_OdczytZALOMY");
  for (QPushButton* b : {B_OdczytPOLYLINE, B_OdczytZALOMY}) {
    b->setToolTip(QString::fromUtf8("Wczytanie danych o trasie z pliku dxf."));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field could
    // press one and open the file question.
    b->setAutoDefault(false);
    przyciski->addWidget(b);
  }
  l->addLayout(przyciski);
  CB_WyborWarstwy = new QCheckBox(QString::fromUtf8("wybór warstwy"), g);
  CB_WyborWarstwy->setObjectName("CB_WyborWarstwy");
  l->addWidget(CB_WyborWarstwy);
  auto* dokl = new QHBoxLayout;
  miejsc2 = new QRadioButton(" 2", g);
  miejsc2->setObjectName("miejsc2");
  miejsc3 = new QRadioButton(" 3 miejsca", g);
  miejsc3->setObjectName("miejsc3");
  // Three places is the starting choice. The two radio buttons share the parent g, which makes
  // them exclude each other, so Zastap needs to read just this one.
  miejsc3->setChecked(true);
  dokl->addWidget(new QLabel(QString::fromUtf8("Dokładność"), g));
  dokl->addWidget(miejsc2);
  dokl->addWidget(miejsc3);
  l->addLayout(dokl);
  rodzic->addWidget(g);
  PytanieWarstwa = [this](const std::string& pytanie, std::string& warstwa) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, QString::fromUtf8("Wprowadź dane"),
                                            QString::fromStdString(pytanie), QLineEdit::Normal,
                                            QString::fromStdString(warstwa), &ok);
    // On Cancel the caller's layer name stays as it was; the text is copied back on OK alone.
    if (ok) warstwa = t.toStdString();
    return ok;
  };
  connect(B_OdczytPOLYLINE, &QPushButton::clicked, this, [this] { B_OdczytPOLYLINEClick(); });
  connect(B_OdczytZALOMY, &QPushButton::clicked, this, [this] { B_OdczytZALOMYClick(); });
}

namespace {

// The imported points replace the route: nothing changes on an empty result, more points than
// the table has rows, or "Nie" to the question asked while the table holds vertices.
bool Zastap(TfTrasa& f, const std::vector<dxftrasa::TPunktDXF>& punkty) {
  if (punkty.empty()) return false;
  // Exactly kMaksWierszy points still pass.
  if (static_cast<int32_t>(punkty.size()) > dxftrasa::kMaksWierszy) {
    plat::Questions().ShowMessage("Trasa może mieć najwyżej " +
                                  std::to_string(dxftrasa::kMaksWierszy) +
                                  " załomów; wczytanie odrzucono.");
    return false;
  }
  // A result above 0 is the row number named in the message, and it rejects the whole import, not
  // just that row.
  if (const int32_t r = dxftrasa::WierszWPunkciePoprzedniego(punkty); r > 0) {
    plat::Questions().ShowMessage(KomunikatTegoSamegoPunktu(r));
    return false;
  }
  // The last way out: every refusal returns before the first clear below, so false means the route
  // and the grid are as they were. An empty route is replaced without a question.
  if (!ZalomyDane.empty() &&
      !plat::IsYes(
          plat::Questions().AskYesNo("Tabela zawiera załomy trasy. Zastąpić je wczytanymi?", "")))
    return false;
  // Both lists and the count are emptied together because the vertex code uses one index for both.
  // The imported points go to the grid and to Tabela below; ZalomyDane stays empty here.
  ZalomyDane.clear();
  ZalomyTrasy.clear();
  DaneUstawieniaTrasy.LiczbaZalomow = 0;
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
  ProjektZmieniony = 1;
  plat::StringTable t = f.SG_Wsp->ToTable();
  // True writes with three places, false with two.
  dxftrasa::WpiszDoTabeli(t, punkty, f.miejsc3->isChecked());
  f.SG_Wsp->FromTable(t);
  // The table logic keeps its own copy of the cells. Without this line it would still hold the old
  // rows while the grid shows the new ones.
  f.Tabela.SG_Wsp = t;
  return true;
}

}  // namespace

// Goes from file to lines, layer, polyline count, points and finally Zastap. Each step that fails
// returns at once, so the route changes in the last step or not at all.
void TfTrasa::B_OdczytPOLYLINEClick() {
  std::string plik;
  // A cancelled question and a file that does not exist both end the import without a message.
  if (!plat::Questions().AskOpenFile(PlikDXF(), plik) || !files::PlikIstnieje(plik)) return;
  std::vector<std::string> linie;
  if (!files::CzytajLinie(plik, linie)) return Zablokowany(plik);
  auto komunikat = [this](const std::string& t) {
    if (KomunikatPlanu)
      KomunikatPlanu(t);
    else
      plat::Questions().ShowMessage(t);
  };
  std::string warstwa = wldxf.NazImTrasa;
  if (CB_WyborWarstwy->isChecked()) {
    std::string odp = warstwa;
    const bool tak = PytanieWarstwa && PytanieWarstwa("Podaj nazwę warstwy z polilinią.", odp);
    if (!tak) return komunikat("Wczytanie polilinii ANULOWANO.");
    // An empty answer keeps the default layer name, while Cancel has already stopped the import
    // above.
    if (!odp.empty()) warstwa = odp;
  }
  // The layer must hold exactly one polyline. Counting first lets none and several get messages of
  // their own before any point is read.
  const int32_t n = dxftrasa::LiczPolilinie(linie, warstwa);
  if (n == 0) return plat::Questions().ShowMessage("Nie znaleziono polilinii na warstwie " + warstwa);
  if (n > 1)
    return plat::Questions().ShowMessage(" Na warstwie " + warstwa +
                                         " jest więcej niż jedna polilinia.");
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajPolilinie(linie, warstwa);
  if (!w.Ok) return plat::Questions().ShowMessage(" Plik " + plik + ": " + w.Blad);
  // The reader's trace replaces the report's earlier lines before Zastap is asked, so it remains
  // there even when the import is then refused.
  TOknoRaportu& o = OknoRaportu();
  o.Wyczysc();
  for (const auto& s : w.Slad) o.Dodaj(s);
  if (w.Punkty.empty()) return;
  if (!Zastap(*this, w.Punkty)) return;
  komunikat("Wczytano polilinię ( " + std::to_string(w.Punkty.size()) + " punktów).");
}

// The same path without a layer: the reader gets all the lines of the file. Zastap's result is not
// needed, since no success message follows.
void TfTrasa::B_OdczytZALOMYClick() {
  std::string plik;
  if (!plat::Questions().AskOpenFile(PlikDXF(), plik) || !files::PlikIstnieje(plik)) return;
  std::vector<std::string> linie;
  if (!files::CzytajLinie(plik, linie)) return Zablokowany(plik);
  const dxftrasa::TWynikDXF w = dxftrasa::CzytajZalomy(linie);
  if (!w.Ok) return plat::Questions().ShowMessage(" Plik " + plik + ": " + w.Blad);
  Zastap(*this, w.Punkty);
}

}  // namespace tarvo2
