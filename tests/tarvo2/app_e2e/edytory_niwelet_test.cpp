// The additional-profile editors reached from the profile page's command line, with every form
// made at start and every subsystem wired as the program does: a new profile named through the
// value-input form, its points typed into the editor's grid and stored, then drawn on the sheet.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/rysuj_n.h"
#include "tarvo2/profile/ui/edytory_niwelet_formy.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

class EdytoryNiwelet : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Uruchom(1000, 700, Pytania::Okna);
        NiweletyXYRO.clear();
        NiweletyXY.clear();
        PokazNiweleteTestowa();
        ProjektZmieniony = 0;
    }
    void Wpisz(const QString& tekst) { WpiszPolecenie(Master->E_Polecenie, tekst); }
    std::string Linia(int n) const { return LiniaPola(Master->RE_Polecenia, n); }
    // Each step answers the next modal window; the steps run in order as the windows open. A
    // step's clicks are queued, so that a window they open finds the timer free again.
    void Kroki(std::vector<std::function<bool(QWidget*)>> kroki)
    {
        kroki_ = std::move(kroki);
        krok_ = 0;
        auto* t = new QTimer(Master);
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [this, t] {
            QWidget* w = QApplication::activeModalWidget();
            if (krok_ >= kroki_.size()) {
                t->stop();
                return;
            }
            if (w && kroki_[krok_](w))
                ++krok_;
        });
        t->start();
    }
    static bool Nazwa(QWidget* w, const char* nazwa)
    {
        auto* f = qobject_cast<TPytanieWprowadz*>(w);
        if (!f)
            return false;
        f->E_opis->setText(QString::fromUtf8(nazwa));
        QMetaObject::invokeMethod(f->B_Wprowadz, "click", Qt::QueuedConnection);
        return true;
    }
    // Profile-coloured pixels of the sheet within 3 pixels of (pik, rze).
    int Piksele(double pik, double rze, plat::TColor kolor) const
    {
        const QImage& obraz = Master->BitmapaN().Image();
        const int x = EkranN.PikNaEkranX(pik), y = EkranN.RzednaNaEkranY(pik, rze);
        const QRgb k = qRgb(plat::GetRValue(kolor), plat::GetGValue(kolor), plat::GetBValue(kolor));
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (obraz.valid(x + dx, y + dy) && (obraz.pixel(x + dx, y + dy) & 0xFFFFFF) == (k & 0xFFFFFF))
                    ++n;
        return n;
    }
    std::vector<std::function<bool(QWidget*)>> kroki_;
    size_t krok_ = 0;
};

TEST_F(EdytoryNiwelet, EdnAddsAProfileTypedIntoTheGridAndTheSheetDrawsIt)
{
    bool podglad = false;
    Kroki({[](QWidget* w) { return Nazwa(w, "Rów XYRO"); },
           [&](QWidget* w) {
               auto* e = qobject_cast<TENiwNN*>(w);
               if (!e)
                   return false;
               const char* dane[3][4] = {{"", "0", "95", ""}, {"", "200", "97", "5000"}, {"", "400", "95", ""}};
               for (int r = 0; r < 3; ++r)
                   for (int c = 0; c < 4; ++c)
                       e->SG_Niw->SetCells(c + 1, r + 1, dane[r][c]);
               e->B_Przerys->click();
               podglad = NiweletaXYROBiezaca.Poprawna && e->Panel1->text() == QStringLiteral("ok.");
               QMetaObject::invokeMethod(e->B_Wprowadz, "click", Qt::QueuedConnection);
               return true;
           }});
    Wpisz("edn");
    ASSERT_EQ(krok_, 2u);
    EXPECT_EQ(Linia(1), "Edycja niwelet XYRO.");
    EXPECT_TRUE(podglad);
    ASSERT_EQ(NiweletyXYRO.size(), 1u);
    const NiweletaXYRO& n = NiweletyXYRO[0];
    EXPECT_EQ(n.Nazwa, "Rów XYRO");
    EXPECT_EQ(n.Liczba, 3);
    EXPECT_DOUBLE_EQ(n.Wierzcholki[1].R, 5000.0);
    EXPECT_EQ(ProjektZmieniony, 1);
    // undo cannot reach into the stored profile
    EXPECT_EQ(CofkaIlosc, 0);
    std::string koniec;
    Kroki({[&](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d)
            return false;
        if (auto* l = w->findChild<QLabel*>("qt_msgbox_label"))
            koniec = l->text().toStdString();
        d->accept();
        return true;
    }});
    Wpisz("u");
    EXPECT_EQ(koniec, "Koniec Undo");
    EXPECT_EQ(NiweletyXYRO[0].Liczba, 3);
    // the sheet draws it (red) on the tangent away from the curve
    QApplication::processEvents();
    Master->Przerysuj(kStronaNiweleta);
    EXPECT_TRUE(NiweletyXYRO[0].Poprawna);
    EXPECT_GT(Piksele(20, 95.2, n.Kolor), 0);
}

TEST_F(EdytoryNiwelet, EdxStoresAProfileWithAGapAndAFailingGridKeepsTheForm)
{
    int komunikaty = 0;
    Kroki({[](QWidget* w) { return Nazwa(w, "Rów lewy"); },
           [&](QWidget* w) {
               auto* e = qobject_cast<TENiwXY*>(w);
               if (!e)
                   return false;
               // a trailing gap fails: the form stays open with the grid
               const char* zle[3][2] = {{"0", "96"}, {"100", "97"}, {"200", "-"}};
               for (int r = 0; r < 3; ++r)
                   for (int c = 0; c < 2; ++c)
                       e->SG_Niw->SetCells(c + 1, r + 1, zle[r][c]);
               QMetaObject::invokeMethod(e->B_Powrot, "click", Qt::QueuedConnection);
               return true;
           },
           [&](QWidget* w) {
               // the message box about the failing grid
               auto* d = qobject_cast<QDialog*>(w);
               if (!d || qobject_cast<TENiwXY*>(w))
                   return false;
               ++komunikaty;
               d->accept();
               return true;
           },
           [&](QWidget* w) {
               auto* e = qobject_cast<TENiwXY*>(w);
               if (!e || !e->isVisible())
                   return false;
               EXPECT_EQ(e->SG_Niw->Cells(2, 3), "-");
               e->SG_Niw->SetCells(1, 4, "300");
               e->SG_Niw->SetCells(2, 4, "98");
               QMetaObject::invokeMethod(e->B_Powrot, "click", Qt::QueuedConnection);
               return true;
           }});
    Wpisz("edx");
    ASSERT_EQ(krok_, 4u);
    EXPECT_EQ(komunikaty, 1);
    ASSERT_EQ(NiweletyXY.size(), 1u);
    const NiweletaXY& n = NiweletyXY[0];
    EXPECT_EQ(n.Nazwa, "Rów lewy");
    ASSERT_EQ(n.Liczba, 4);
    EXPECT_EQ(n.Punkty[2].Rze, -10000.0);
    EXPECT_EQ(ProjektZmieniony, 1);
    EXPECT_EQ(CofkaIlosc, 0);
    QApplication::processEvents();
    Master->Przerysuj(kStronaNiweleta);
    EXPECT_GT(Piksele(50, 96.5, n.Kolor), 0);
    EXPECT_EQ(Piksele(250, 97.5, n.Kolor), 0);  // no line across the gap
}

}  // namespace
}  // namespace tarvo2::app
