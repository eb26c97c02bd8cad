// Hooks that Pelago installs over a library default which only stood in for it: the contour
// colours of the DXF output, the slope strips drawn while the design surface is made, the
// "Elementy trasy" button of the design-surface form, the printer page and the "Opcje" button of
// the sheet settings.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "common/dxf/aci.h"
#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/text/numbers.h"
#include "pelago/app/dialogi.h"
#include "pelago/app/form1.h"
#include "pelago/app/formularze.h"
#include "pelago/app/haki_polaczenia.h"
#include "pelago/app/model_okna.h"
#include "pelago/app/przekroje_polaczenia.h"
#include "pelago/app/teren_projekt.h"
#include "pelago/core/ekran_wprowadz.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/road/ui/ustawienie_przekroje.h"
#include "pelago/screen/ui/opcje_rysunkowe.h"
#include "pelago/surfaces/porty_polowek.h"
#include "pelago/surfaces/ui/polz_form.h"

namespace fs = std::filesystem;

namespace pelago::app {
namespace {

class HakiPelago : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("pelago_haki_" + std::to_string(rd()));
        fs::create_directories(folder_ / "Dane");
        std::error_code ec;
        fs::copy_file(fs::path(DROGI_DANE) / "Litery.Lzs", folder_ / "Dane/Litery.Lzs", ec);
        guard_.emplace(port_);
        form1_ = new TForm1(folder_.string() + "/");
        okna_ = UtworzFormularze(form1_);
        form1_->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        model::UstawZmieniony(false);
        delete form1_;
        ZmienneProg.NowyModel();
        guard_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void Wpisz(const char* tekst)
    {
        form1_->E_Polecenie->setText(QString::fromUtf8(tekst));
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(form1_->E_Polecenie, &k);
    }
    int CzerwonePiksele() const
    {
        const QImage& im = form1_->BitmapaRysunku().Image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                    ++n;
        return n;
    }

    fs::path folder_;
    plat::ScriptedQuestionPort port_;
    std::optional<plat::QuestionPortGuard> guard_;
    TForm1* form1_ = nullptr;
    Formularze okna_;
};

// The nearest palette entry by the sum of the channel differences, the first of equals.
int32_t NajblizszyACI(int32_t kolor)
{
    const int r = kolor & 0xFF, g = (kolor >> 8) & 0xFF, b = (kolor >> 16) & 0xFF;
    int najlepszy = 1 << 30;
    int32_t aci = 0;
    for (const dxf::WpisPaletyACI& w : dxf::PaletaACI) {
        const int d = std::abs(r - w.r) + std::abs(g - w.g) + std::abs(b - w.b);
        if (d < najlepszy) {
            najlepszy = d;
            aci = w.indeks;
        }
    }
    return aci;
}

// "OBLWAR" gives every contour level the colour index of the DXF palette nearest to its screen
// colour, as the other DXF colours of the program.
TEST_F(HakiPelago, ContourLevelsTakeTheirDxfColourFromThePalette)
{
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) {
            TPunktNMT p;
            p.X = i * 10.0 + (j % 2) * 3.0;
            p.Y = j * 10.0;
            p.Z = 100.0 + 2.0 * i + j;
            TEREN.DodajPunkt(p);
        }
    Wpisz("GENT");
    ASSERT_GT(TEREN.IloscTrojkatow, 0);
    // the range and step dialog of the program: a contour every 1 m
    PortWartosciPelago wartosci(okna_.fWprowadz, okna_.PytanieWprowadz);
    PortWartosci* dawny = UstawPortWartosci(&wartosci);
    QTimer::singleShot(0, [this] {
        okna_.fWprowadz->E_dana3->setText(QStringLiteral("1"));
        okna_.fWprowadz->B_Wprowadz->click();
    });
    Wpisz("OBLWAR");
    UstawPortWartosci(dawny);
    ASSERT_GT(PoziomyWarstwic.Ilosc, 3) << form1_->RE_Polecenia->toPlainText().toStdString();
    int pozaPodstawowymi = 0;
    for (int32_t k = 0; k < PoziomyWarstwic.Ilosc; ++k) {
        const TPoziomWarstwicy& p = PoziomyWarstwic[k];
        SCOPED_TRACE(p.Rzedna);
        EXPECT_EQ(p.KolorDXF, NajblizszyACI(p.Kolor));
        pozaPodstawowymi += p.KolorDXF > 9 ? 1 : 0;
    }
    // the colour scale runs through the palette's shades, not only its first nine colours
    EXPECT_GT(pozaPodstawowymi, 0);
}

// While the design surface is made, the slope strips made so far are drawn in red on the plan.
TEST_F(HakiPelago, SlopeStripsAreDrawnOnThePlanAsTheyAreMade)
{
    TPasSkarpy s;
    s.P[0] = {10.0, 10.0, 100.0};
    s.P[1] = {10.0, 30.0, 100.0};
    s.P[2] = {40.0, 10.0, 98.0};
    s.P[3] = {40.0, 30.0, 98.0};
    PasySkarp.Dodaj(s);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{50.0, 40.0}}) {
        TPunktNMT p;
        p.X = x;
        p.Y = y;
        p.Z = 100.0;
        TEREN.DodajPunkt(p);
    }
    form1_->PokazWszystko();
    QApplication::processEvents();
    const int przed = CzerwonePiksele();
    PortyPolowek().RysujPasySkarp(0);
    EXPECT_GT(CzerwonePiksele(), przed + 20);
    PasySkarp.Oproznij();
}

// "Elementy trasy" of the design-surface form shows the short route element report.
TEST_F(HakiPelago, TheDesignSurfaceFormShowsTheShortRouteReport)
{
    std::vector<TZalomDane> z(2);
    z[1].X = 100;
    ZalomyDane = z;
    DaneUstawieniaTrasy.IloscZalomow = 2;
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    ASSERT_NE(FormaPolZ(), nullptr);
    std::vector<std::string> raport;
    bool widoczny = false;
    QTimer::singleShot(0, [&] {
        widoczny = okna_.Opis->isVisible();
        raport = okna_.Opis->Linie();
        okna_.Opis->B_Powrot->click();
    });
    FormaPolZ()->B_ElemTrasa->click();
    EXPECT_TRUE(widoczny);
    ASSERT_GE(raport.size(), 2u);
    EXPECT_EQ(raport[1], "   Elementy trasy (wersja skrócona) ");
}

// The sheet settings show the printer's printable page in cm, or 21 x 28 without a printer, and
// their "Opcje" reaches the drawing options.
TEST_F(HakiPelago, TheSheetSettingsMeasureThePrintersPage)
{
    TUstawieniePrzekroje* u = Przekrojowe().UstawieniePrzekroje;
    ASSERT_NE(u, nullptr);
    const plat::PrinterMetrics m = plat::CurrentPrinterMetrics();
    double b = 21.0, h = 28.0;
    if (m.fromPrinter) {
        b = m.pageWidth * 2.54 / m.dpiX;
        h = m.pageHeight * 2.54 / m.dpiY;
    }
    EXPECT_EQ(u->OpisArkusz->text().toStdString(),
              "Rozmiar h=" + txt::FormatFloat("###0.0#", h) + "; b=" + txt::FormatFloat("###0.0#", b) + "[cm]");
    double b2 = 0.0, h2 = 0.0;
    ASSERT_TRUE(u->RozmiarStrony);
    EXPECT_EQ(u->RozmiarStrony(b2, h2), m.fromPrinter);

    // "Opcje" opens the drawing options on their page of the cross-sections
    std::string strona;
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<TOpcjeRysunkowe*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        strona = o->Strony->tabText(o->Strony->currentIndex()).toStdString();
        o->Powrot->click();
    });
    u->Button3->click();
    EXPECT_EQ(strona, "Przekroje");
}

}  // namespace
}  // namespace pelago::app
