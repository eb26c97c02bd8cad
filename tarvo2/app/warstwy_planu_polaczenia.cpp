#include "tarvo2/app/warstwy_planu_polaczenia.h"

#include <QImage>
#include <QImageReader>

#include "common/platform/qt/qt_canvas.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/route/plan_opisy.h"
#include "tarvo2/route/plan_polaczenia.h"
#include "tarvo2/route/plan_rysuj.h"
#include "tarvo2/route/plan_skany.h"
#include "tarvo2/route/ui/wczytanie_map.h"

namespace tarvo2::app {

void PolaczWarstwyPlanu(TMaster& m)
{
    ZainstalujWarstwyOpisowPlanu();
    // Scan images: what the platform decodes (a metafile it cannot read fails like any other
    // image); the path has already been checked to be a local file.
    PortySkanow().WczytajObraz = [](const std::string& plik, plat::Bitmap& obraz) {
        QImageReader r(QString::fromStdString(plik));
        const QImage i = r.read();
        if (i.isNull())
            return false;
        obraz = plat::FromQImage(i);
        return true;
    };
    PolaczeniaEkranuT.WybierzSkan = [&m](int32_t indeks) {
        const TWynikWpisu w = WybierzSkanT(indeks);
        m.Przerysuj(kStronaPlan);
        return w;
    };
    m.PolaczAkcje("M_WczytajMapa", [&m] {
        if (!kTrasa.rPodklad) {
            kTrasa.rPodklad = true;
            m.Przerysuj(kStronaPlan);
        }
        TWczytanieMap d(&m);
        d.exec();
        m.Przerysuj(kStronaPlan);
        // an underlay just loaded can be removed at once
        m.UstawDostepnosc();
    });
}

}  // namespace tarvo2::app
