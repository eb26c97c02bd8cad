// The drawing area of the main window: the plan repaint, zoom, wheel, pan, zoom window, mouse
// routing with the coordinate readout, the layer buttons and the cross-section sheet mode.
#include <QAction>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

#include "common/platform/qt/qt_canvas.h"
#include "common/runtime/watki.h"
#include "common/runtime/wolne_watki.h"
#include "common/text/numbers.h"
#include "pelago/app/form1.h"
#include "pelago/app/model_okna.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/indeks_rysunku.h"

namespace pelago::app {

namespace {

std::string Liczba12(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 12, 3); }

// The image bitmap's rows wiersze[k] .. wiersze[k + 1] as canvases of their own, the last band
// down to the bitmap's bottom; empty where one cannot be made.
std::vector<std::unique_ptr<plat::QtCanvas>> PasyObrazu(plat::QtImageCanvas& obraz, const std::vector<int32_t>& wiersze)
{
    const size_t ile = wiersze.size() - 1;
    std::vector<std::unique_ptr<plat::QtCanvas>> pasy(ile);
    for (size_t k = 0; k < ile; ++k) {
        pasy[k] = obraz.Band(wiersze[k], k + 1 == ile ? obraz.Height() : wiersze[k + 1]);
        if (!pasy[k])
            return {};
    }
    return pasy;
}

// The bands of the plan's bitmap (CeleEkranu::wPasach): as many as the idle threads (or as set
// for tests), each some rows of the drawing area (the last one also every row of the bitmap below
// it), drawn on the worker threads of the pool.
bool RysujWPasach(const std::function<void(const std::vector<int32_t>&)>& podzial,
                  const std::function<void(int32_t, plat::Canvas&)>& pas)
{
    auto* obraz = dynamic_cast<plat::QtImageCanvas*>(Ekran().bitmapa);
    if (!obraz)
        return false;
    const int32_t h = std::min(Ekran().wysokosc, obraz->Height());
    const int32_t ile = std::min({PlanIloscPasow() > 0 ? PlanIloscPasow() : rt::WolneWatki(), kNajwiecejPasow, h / 4});
    if (ile < 2)
        return false;
    std::vector<int32_t> wiersze(static_cast<size_t>(ile) + 1);
    for (int32_t k = 0; k <= ile; ++k)
        wiersze[static_cast<size_t>(k)] = static_cast<int32_t>(int64_t{h} * k / ile);
    const std::vector<std::unique_ptr<plat::QtCanvas>> pasy = PasyObrazu(*obraz, wiersze);
    if (pasy.empty())
        return false;
    podzial(wiersze);
    rt::WKawalkach(ile, ile, [&](int32_t k, int64_t, int64_t) { pas(k, *pasy[static_cast<size_t>(k)]); });
    return true;
}

// The pieces of a long list (CeleEkranu::wKawalkach): piece 0 on the bitmap, each other into
// pixels of its own that start as 0, a value no drawing gives (Qt and the canvas's own writers
// give an image of Format_RGB32 opaque pixels, 0xffRRGGBB), so that a pixel left 0 is one the
// piece did not write; read as premultiplied ARGB, the piece's pixels are then those it wrote,
// opaque, among transparent ones, and drawing them over the bitmap in piece order (in bands of
// rows on the same threads) gives each pixel the last piece's that wrote it. A pen that mixes
// with what is under it (Xor, Not) would mix with the 0s: no pieces then.
bool RysujWKawalkach(int32_t ile, const std::function<bool(int32_t, plat::Canvas&)>& kawalek)
{
    auto* obraz = dynamic_cast<plat::QtImageCanvas*>(Ekran().bitmapa);
    if (!obraz || ile < 2 || ile > kNajwiecejKawalkow || obraz->pen.mode != plat::PenMode::Copy)
        return false;
    const int32_t w = obraz->Width(), h = obraz->Height();
    if (w <= 0 || h <= 0)
        return false;
    const plat::Rect obciecie = obraz->ClipRect();
    struct Stan {
        bool rysowal = false;
        TStanKanwy kanwa;
    };
    const TStanKanwy poczatek = TStanKanwy::Z(*obraz);
    const size_t u = static_cast<size_t>(ile);
    std::vector<Stan> stany(u);
    // (calloc: fresh pages come zeroed, and each piece's thread takes its own)
    std::vector<std::unique_ptr<uint32_t, decltype(&std::free)>> piksele;
    for (size_t k = 0; k < u; ++k)
        piksele.emplace_back(nullptr, &std::free);
    const qsizetype wiersz = qsizetype{w} * 4;
    rt::WKawalkach(ile, ile, [&](int32_t k, int64_t, int64_t) {
        const size_t uk = static_cast<size_t>(k);
        if (k == 0) {
            stany[0].rysowal = kawalek(0, *obraz);
            return;
        }
        piksele[uk].reset(static_cast<uint32_t*>(std::calloc(static_cast<size_t>(w) * static_cast<size_t>(h), 4)));
        if (!piksele[uk])
            throw std::bad_alloc();
        plat::QtImageBand c(reinterpret_cast<uchar*>(piksele[uk].get()), w, h, wiersz, obciecie);
        poczatek.Nadaj(c);
        const bool rysowal = c.Begun() && kawalek(k, c);
        stany[uk] = {rysowal, TStanKanwy::Z(c)};
    });
    // the pieces over the bitmap, in bands of rows
    std::vector<QImage> obrazy;
    for (size_t k = 1; k < u; ++k)
        obrazy.emplace_back(reinterpret_cast<const uchar*>(piksele[k].get()), w, h, wiersz,
                            QImage::Format_ARGB32_Premultiplied);
    std::vector<int32_t> wiersze(u + 1);
    for (size_t k = 0; k <= u; ++k)
        wiersze[k] = static_cast<int32_t>(int64_t{h} * static_cast<int64_t>(k) / ile);
    std::vector<std::unique_ptr<plat::QtCanvas>> pasy = PasyObrazu(*obraz, wiersze);
    if (!pasy.empty()) {
        rt::WKawalkach(ile, ile, [&](int32_t k, int64_t, int64_t) {
            for (size_t i = 1; i < u; ++i)
                if (stany[i].rysowal)
                    pasy[static_cast<size_t>(k)]->DrawImage(0, 0, obrazy[i - 1]);
        });
    } else {
        for (size_t i = 1; i < u; ++i)
            if (stany[i].rysowal)
                static_cast<plat::QtCanvas&>(*obraz).DrawImage(0, 0, obrazy[i - 1]);
    }
    pasy.clear();
    for (size_t k = u; k-- > 1;)
        if (stany[k].rysowal) {
            stany[k].kanwa.Nadaj(*obraz);
            break;
        }
    return true;
}

// The view that the last step of a pan drew: the release of the mouse where it last moved
// leaves that picture as it is instead of drawing it again.
struct KrokPrzesuwania {
    bool narysowany = false;
    bool arkusze = false;
    plat::Widok widok{};
};
KrokPrzesuwania ostatniKrok;

bool TenSamWidok(const plat::Widok& a, const plat::Widok& b) { return a.s == b.s && a.cx == b.cx && a.cy == b.cy; }

// The corners' pixels of a packed triangle, read from the points' pixels px (np of them), where
// its points have pixels and all lie two pixels inside a view of w x h pixels (then it is in the
// view); false otherwise.
inline bool RogiZPikseli(const TTrojkatRysunku& t, const plat::Point* px, size_t np, int32_t w, int32_t h,
                         plat::Point (&p)[3])
{
    if (static_cast<uint32_t>(t.Punkt1) >= np || static_cast<uint32_t>(t.Punkt2) >= np ||
        static_cast<uint32_t>(t.Punkt3) >= np)
        return false;
    p[0] = px[t.Punkt1];
    p[1] = px[t.Punkt2];
    p[2] = px[t.Punkt3];
    auto wewnatrz = [w, h](const plat::Point& a) { return a.x >= 2 && a.x < w - 2 && a.y >= 2 && a.y < h - 2; };
    return wewnatrz(p[0]) && wewnatrz(p[1]) && wewnatrz(p[2]);
}

}  // namespace

void TForm1::Przerysuj()
{
    szybki_.trojkaty = -1;
    if (wczytywanie_ > 0)
        return;
    if (TrybArkuszy) {
        if (WarstwyPlanu().RysujArkusz)
            WarstwyPlanu().RysujArkusz();
        PokazBitmape();
        return;
    }
    RysujPlan();
}

plat::Canvas& TForm1::PlotnoPlanu() { return plotnoDXF_ ? *plotnoDXF_ : BitmapaRysunku(); }

void TForm1::RysujPlanDXF()
{
    if (TrybArkuszy || wczytywanie_ > 0) {
        Przerysuj();
        return;
    }
    // what the repaint sets for the picture shown stays as it was
    const double polS = PolSzerokosci, polW = PolWysokosci;
    const float czynnik = CzynnikLiter;
    const int32_t liniaTekstu = LiniaTekstu;
    const CeleEkranu ekran = Ekran();
    PlotnoEksportu plotno(BitmapaRysunku());
    plotnoDXF_ = &plotno;
    Ekran().bitmapa = &plotno;
    struct Przywroc {
        TForm1& f;
        const CeleEkranu& ekran;
        double polS, polW;
        float czynnik;
        int32_t linia;
        ~Przywroc()
        {
            f.plotnoDXF_ = nullptr;
            Ekran() = ekran;
            PolSzerokosci = polS;
            PolWysokosci = polW;
            CzynnikLiter = czynnik;
            f.LiniaTekstu = linia;
        }
    } przywroc{*this, ekran, polS, polW, czynnik, liniaTekstu};
    RysujPlan();
    planBezZmian_ = true;
}

void TForm1::PrzerysujPoPoleceniu()
{
    const bool bezZmian = std::exchange(planBezZmian_, false);
    if (bezZmian && !TrybArkuszy && rysunek_.w == RysT->width() && rysunek_.h == RysT->height() &&
        TenSamWidok(rysunek_.widok, WidokPlanu()))
        PokazBitmape();
    else
        Przerysuj();
}

void TForm1::PokazBitmape()
{
    Ekran().szerokosc = RysT->width();
    Ekran().wysokosc = RysT->height();
    RysT->ShowBitmap();
}

void TForm1::RysujPlan()
{
    QElapsedTimer zegar;
    zegar.start();
    const bool dlaDXF = plotnoDXF_ != nullptr;  // the DXF export's pass: the window untouched
    const TPikseleRysunku pikseleRysunku;  // the layers share the points' pixels of this view
    plat::Canvas& c = PlotnoPlanu();
    const int32_t w = RysT->width(), h = RysT->height();
    if (!dlaDXF) {
        ++rysunkiPlanu_;
        szybki_.trojkaty = -1;
        rysunek_ = {0, 0, WidokPlanu(), w, h};
    }
    Ekran().wPasach = RysujWPasach;
    Ekran().wKawalkach = RysujWKawalkach;
    Ekran().szerokosc = w;
    Ekran().wysokosc = h;
    PolSzerokosci = w * 0.5;
    PolWysokosci = h * 0.5;
    // clear
    c.pen = plat::Pen{};
    c.pen.color = plat::clBlack;
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = model::KolorPodkladu();
    c.Rectangle(0, 0, w, h);
    CzynnikLiter = static_cast<float>(100.0 / SkalaWidoku);
    c.font.color = plat::clBlack;
    LiniaTekstu = 10;
    c.pen.width = 1;
    c.brush.style = plat::BrushStyle::Solid;
    c.pen.color = model::KolorKrawedziTEREN();
    const bool teren = model::Pokazana(model::Warstwa::TEREN);
    const bool proj = model::Pokazana(model::Warstwa::PROJ);
    // filled TEREN triangles: only those whose box meets the view are drawn (found through the
    // plan's index of the triangles)
    if (model::TrojkatyTERENWlaczone() && model::AktywnyTeren() == 1 && teren && !dlaDXF) {
        const double x0 = EkranNaX(0), x1 = EkranNaX(w), y0 = EkranNaY(h), y1 = EkranNaY(0);
        const int32_t n = model::LiczbaTrojkatowTEREN();
        const TIndeksRysunku& ind = IndeksTrojkatow(TEREN, IndeksyPlanu().TrojkatyTEREN);
        std::vector<int32_t> widoczne;
        const bool czesc = WidoczneElementy(ind, 2.0, widoczne);
        // drawing them all or most of them (a pan at zoom all), the corners' pixels are read from
        // the points' pixels; a triangle whose pixels lie two pixels inside the view is in it
        const std::vector<plat::Point>* piksele =
            n == 0 || !WiekszoscListy(czesc, widoczne.size(), n)
                ? nullptr
                : &PikselePunktow(TEREN, PrzeksztalceniePlanu(), IloscKawalkowListy(n));
        // and their points and colours from the packed list
        const TTrojkatRysunku* spis = piksele ? TrojkatyRysunku(TEREN, IloscKawalkowListy(n)).data() : nullptr;
        // the corners' pixels and the colour of triangle i from its record; false where it does
        // not reach the view
        auto rogiZRekordu = [&](int32_t i, plat::Point (&p)[3], plat::TColor& kolor) {
            double x[3], y[3];
            bool zazn = false;
            model::TrojkatTEREN(i, x, y, kolor, zazn);
            if (std::max({x[0], x[1], x[2]}) < x0 || std::min({x[0], x[1], x[2]}) > x1 ||
                std::max({y[0], y[1], y[2]}) < y0 || std::min({y[0], y[1], y[2]}) > y1)
                return false;
            if (zazn)
                kolor = plat::RGB(255, 0, 0);
            for (int r = 0; r < 3; ++r)
                p[r] = EkranXY(x[r], y[r]);
            return true;
        };
        // the same, from the packed list and the points' pixels where they give it
        auto rogi = [&](int32_t i, plat::Point (&p)[3], plat::TColor& kolor) {
            if (spis && RogiZPikseli(spis[i], piksele->data(), piksele->size(), w, h, p)) {
                kolor = spis[i].Kolor;
                return true;
            }
            return rogiZRekordu(i, p, kolor);
        };
        auto trojkat = [&](plat::Canvas& k, int32_t, int32_t i) {
            plat::Point p[3];
            plat::TColor kolor = 0;
            if (!rogi(i, p, kolor))
                return false;
            k.brush.color = kolor;
            k.Polygon(p);
            return true;
        };
        // the places [od, do_) of the order on canvas k, a batch at a time; the corners' pixels
        // of the triangle 32 places ahead asked for early (and its packed record 128 ahead: the
        // stream alone does not keep up), or, where the corners are read from the points'
        // records, the record of the triangle 32 places ahead and the corners of the one 16
        // ahead; whether any was drawn
        const TKolejnoscElementow kolejnosc(czesc, widoczne, n);
        const auto& trojkaty = std::as_const(TEREN).Trojkaty;
        // the same from the packed list, the order's item at place j given by nr
        auto rysujSpis = [&](plat::Canvas& k, int64_t od, int64_t do_, auto&& nr) {
            TPaczkaTrojkatow paczka(k);
            const plat::Point* const px = piksele->data();
            const size_t np = piksele->size();
            const TTrojkatRysunku* const s = spis;
            const int32_t ile = kolejnosc.Ile(), szer = w, wys = h;
            plat::Point p[3];
            plat::TColor kolor = 0;
            bool rysowal = false;
            for (auto j = static_cast<int32_t>(od); j < do_; ++j) {
                if (j + 128 < ile)
                    __builtin_prefetch(s + nr(j + 128));
                if (const int32_t a = j + 32 < ile ? nr(j + 32) : n; a < n) {
                    const TTrojkatRysunku& d = s[a];
                    if (static_cast<uint32_t>(d.Punkt1) < np)
                        __builtin_prefetch(px + d.Punkt1);
                    if (static_cast<uint32_t>(d.Punkt2) < np)
                        __builtin_prefetch(px + d.Punkt2);
                    if (static_cast<uint32_t>(d.Punkt3) < np)
                        __builtin_prefetch(px + d.Punkt3);
                }
                const int32_t i = nr(j);
                if (i >= n)
                    continue;
                if (const TTrojkatRysunku t = s[i]; RogiZPikseli(t, px, np, szer, wys, p)) {
                    paczka.Dodaj(p, t.Kolor);
                    rysowal = true;
                } else if (rogiZRekordu(i, p, kolor)) {
                    paczka.Dodaj(p, kolor);
                    rysowal = true;
                }
            }
            return rysowal;
        };
        auto rysujMiejsca = [&](plat::Canvas& k, int32_t, int64_t od, int64_t do_) {
            if (spis)
                return kolejnosc.ZKolejnoscia([&](auto nr) { return rysujSpis(k, od, do_, nr); });
            TPaczkaTrojkatow paczka(k);
            plat::Point p[3];
            plat::TColor kolor = 0;
            bool rysowal = false;
            for (auto j = static_cast<int32_t>(od); j < do_; ++j) {
                if (const int32_t a = kolejnosc.Nr(j + 32); a < n)
                    __builtin_prefetch(trojkaty.data() + a);
                if (const int32_t b = kolejnosc.Nr(j + 16); b < n) {
                    const TTrojkatNMT& d = trojkaty[static_cast<size_t>(b)];
                    TEREN.PunktWczesniej(d.Punkt1);
                    TEREN.PunktWczesniej(d.Punkt2);
                    TEREN.PunktWczesniej(d.Punkt3);
                }
                if (const int32_t i = kolejnosc.Nr(j); i < n && rogi(i, p, kolor)) {
                    paczka.Dodaj(p, kolor);
                    rysowal = true;
                }
            }
            return rysowal;
        };
        // most of the list: in contiguous pieces of it on the idle threads; else in bands of
        // rows on them, or on this thread
        if (!(piksele && WKawalkachListy(kolejnosc.Ile(), rysujMiejsca)) && !DlaWidocznychWPasach(ind, n, 2.0, trojkat))
            rysujMiejsca(c, 0, 0, kolejnosc.Ile());
    }
    auto& L = WarstwyPlanu();
    if (model::TrojkatyPROJWlaczone() && model::AktywnyTeren() == 2 && proj && L.TrojkatyPROJ)
        L.TrojkatyPROJ();
    if (model::Pokazana(model::Warstwa::Mapa) && !ZapisDXFWlaczony() && L.Mapa)
        PiszInfo(L.Mapa());
    if (teren && L.TEREN)
        PiszInfo(L.TEREN());
    if (proj && L.PROJ)
        PiszInfo(L.PROJ());
    if (model::Pokazana(model::Warstwa::Trasa) && L.Trasa)
        PiszInfo(L.Trasa());
    if (!model::Pokazana(model::Warstwa::Obliczenia)) {
        PiszInfo("OBLICZENIA : Brak obliczeń trojkątów TEREN i PROJ");
    } else if (L.Troj2ZObliczone && L.Troj2ZObliczone()) {
        if (L.WykopNasyp)
            L.WykopNasyp();
        if (L.Troj2ZLinie)
            L.Troj2ZLinie();
    }
    if (model::RysujTerenNiwelety() && L.TerenNiwelety)
        L.TerenNiwelety();
    SymbolOsiXY();
    if (P_Edit->isVisible() && L.ZnacznikPunktu)
        L.ZnacznikPunktu();
    if (dlaDXF)
        return;
    // the coordinate panel while the screen edit command waits for a point
    if (StanEdycji.CzekaNaBaze || StanEdycji.CzekaNaCel) {
        P_Wprowadz->show();
        E1->setFocus();
    } else {
        P_Wprowadz->hide();
        E_Polecenie->setFocus();
    }
    if (MemoSecret->isVisible()) {
        if (L.Statystyki) {
            const auto s = L.Statystyki();
            for (size_t i = 0; i < s.size() && i < 5; ++i)
                c.TextOut(100, h - 80 + 15 * static_cast<int32_t>(i), s[i]);
        }
        const double dni = zegar.nsecsElapsed() / 1e9 / 86400.0;
        SumaCzasow += dni;
        ++LiczbaPrzerysowan;
        StatusBar1[2]->setText(QString::fromStdString(
            " Czas  przerys = " + txt::FormatFloat("############0.00##", dni * 100000) +
            "   x60  " + txt::FormatFloat("0.000", dni * 86400.0 * 60) + " Czas  sredni = " +
            txt::FormatFloat("############0.00##", SumaCzasow / LiczbaPrzerysowan * 100000)));
        if (model::Zmieniony()) {
            c.brush.style = plat::BrushStyle::Solid;
            c.brush.color = plat::RGB(255, 255, 0);
            c.TextOut(700, 10, "Dane NIEZAPISANE");
        }
    }
    PokazBitmape();
    // while the designer looks at the picture, the grids of the indexes it built are made for
    // the first view of a part of the model
    UlozSiatkiWTle();
}

void TForm1::RysujWarstwice()
{
    if (ZapisDXFWlaczony()) {
        const std::string prefiks = wlP.rWarstwice ? WarstwyTERENY.PrefiksPROJ : WarstwyTERENY.PrefiksISTN;
        for (const auto& o : Warstwice) {
            if (o.Poziom < 0 || o.Poziom >= PoziomyWarstwic.Ilosc)
                continue;
            const TPoziomWarstwicy& p = PoziomyWarstwic[o.Poziom];
            DXFWarstwa = prefiks + "war" + Funkcje.LiczbaNaNazwe(p.Rzedna);
            DXFKolor = p.KolorDXF;
            Linia(o.X1, o.Y1, o.X2, o.Y2);
        }
        return;
    }
    plat::Canvas& c = BitmapaRysunku();
    const int32_t n = std::min<int32_t>(Warstwice.Ilosc, static_cast<int32_t>(Warstwice.Dane.size()));
    DlaWidocznych(IndeksWarstwic(), n, 2.0, [&](int32_t i) {
        const TOdcinekWarstwicy& o = Warstwice.Dane[static_cast<size_t>(i)];
        if (o.Poziom < 0 || o.Poziom >= PoziomyWarstwic.Ilosc)
            return;
        c.pen.color = PoziomyWarstwic[o.Poziom].Kolor;
        Linia(o.X1, o.Y1, o.X2, o.Y2);
    });
    if (PoziomyWarstwic.Ilosc >= 2 && WarstwyPlanu().RysujLegende) {
        const double krok = PoziomyWarstwic[1].Rzedna - PoziomyWarstwic[0].Rzedna;
        // the legend is a block of the text column on the left: the texts and the cut and fill
        // legend written after it go below it, never over it
        const int32_t dol = WarstwyPlanu().RysujLegende(
            10, LiniaTekstu, krok, PoziomyWarstwic[PoziomyWarstwic.Ilosc - 1].Rzedna, PoziomyWarstwic[0].Rzedna);
        if (dol > LiniaTekstu)
            LiniaTekstu = dol + 10;
    }
}

void TForm1::RysujTrojkatyPostep(bool pokaz)
{
    plat::Canvas& c = BitmapaRysunku();
    const int32_t w = RysT->width(), h = RysT->height();
    PolSzerokosci = w * 0.5;
    PolWysokosci = h * 0.5;
    const int32_t nt = std::min<int32_t>(NMT.IloscTrojkatow, static_cast<int32_t>(NMT.Trojkaty.size()));
    const int32_t nl = std::min<int32_t>(NMT.IloscLinii, static_cast<int32_t>(NMT.Linie.size()));
    const plat::Widok widok = WidokPlanu();
    // Generation only adds to the working set: while the plan has not been drawn again since
    // the last quick drawing, at the same view and size, and the lists have only grown, the
    // picture is brought up to date by drawing the new triangles, then the new lines, over it
    // (drawing every one of them again at each call made the calls of a generation cost as much
    // as the generation). Otherwise the area is cleared and everything is drawn.
    int32_t odT = 0, odL = 0;
    const SzybkiRysunek& s = szybki_;
    if (s.trojkaty >= 0 && s.w == w && s.h == h && s.widok.s == widok.s && s.widok.cx == widok.cx &&
        s.widok.cy == widok.cy && s.trojkaty <= nt && s.linie <= nl) {
        odT = s.trojkaty;
        odL = s.linie;
    } else {
        c.pen.color = plat::clBlack;
        c.brush.style = plat::BrushStyle::Solid;
        c.brush.color = plat::RGB(220, 220, 220);
        c.Rectangle(0, 0, w, h);
    }
    c.brush.style = plat::BrushStyle::Solid;
    c.pen.color = plat::RGB(120, 100, 100);
    c.brush.color = plat::RGB(210, 210, 210);
    for (int32_t i = odT; i < nt; ++i) {
        const TRogiNMT r = NMT.Rogi(i);
        const plat::Point p[3] = {EkranXY(r.X1, r.Y1), EkranXY(r.X2, r.Y2), EkranXY(r.X3, r.Y3)};
        c.Polygon(p);
    }
    c.pen.color = plat::RGB(120, 100, 100);
    for (int32_t i = odL; i < nl; ++i) {
        const TKonceNMT k = NMT.Konce(i);
        Linia(k.XA, k.YA, k.XB, k.YB);
    }
    szybki_ = {nt, nl, widok, w, h};
    if (pokaz)
        PokazBitmape();
}

void TForm1::PokazBitmapeTeraz()
{
    const int odstep = RysT->odstepMalowaniaMs;
    RysT->odstepMalowaniaMs = 0;
    PokazBitmape();
    RysT->odstepMalowaniaMs = odstep;
}

void TForm1::ZakonczTrybArkuszy()
{
    P_Arkusze->hide();
    TrybArkuszy = false;
    WidokArkuszyPP = 0;
}

void TForm1::PokazOdczytanyModel()
{
    const model::Zakres z = model::ObliczZakresRysunku(false);
    UstawWidokPlanu(WidokWszystko(z.xmin, z.ymin, z.xmax, z.ymax, RysT->width(), RysT->height()));
}

void TForm1::PokazWszystko()
{
    if (TrybArkuszy) {
        if (WarstwyPlanu().UstawWidokArkusza)
            WarstwyPlanu().UstawWidokArkusza();
    } else {
        const model::Zakres z = model::ObliczZakresRysunku(false);
        UstawWidokPlanu(WidokWszystko(z.xmin, z.ymin, z.xmax, z.ymax, RysT->width(), RysT->height()));
    }
    Przerysuj();
}

namespace {

// The sheet view of the cross-section sheets (centre and scale of the model state).
plat::Widok WidokArkusza() { return {WidokSkala, WidokX0, WidokY0}; }
void UstawWidokArkusza(const plat::Widok& w)
{
    WidokSkala = w.s;
    WidokX0 = w.cx;
    WidokY0 = w.cy;
}

}  // namespace

void TForm1::SkalujWidok(double f)
{
    if (TrybArkuszy)
        WidokSkala *= f;
    else
        SkalaWidoku *= f;
}

void TForm1::ZoomKrok(double f)
{
    SkalujWidok(f);
    Przerysuj();
}

void TForm1::Powiksz1Click() { ZoomKrok(kPowieksz); }
void TForm1::Pomniejsz1Click() { ZoomKrok(kPomniejsz); }

// The notches change the scale at once; the plan is drawn when the notches that came together
// have all been taken, once for a burst of them (each notch's drawing of a large model would
// keep the wheel waiting for pictures no one sees).
void TForm1::KolkoMyszy(int32_t delta)
{
    const int32_t n = kolko_.Dodaj(delta);
    if (n == 0)
        return;
    for (int32_t i = 0; i < std::abs(n); ++i)
        SkalujWidok(n < 0 ? kKolkoWDol : kKolkoWGore);
    if (kolkoCzeka_)
        return;
    kolkoCzeka_ = true;
    QTimer::singleShot(0, this, [this] {
        kolkoCzeka_ = false;
        ChronWidoku([this] { Przerysuj(); });
    });
}

void TForm1::wheelEvent(QWheelEvent* e)
{
    ChronWidoku([&] { KolkoMyszy(e->angleDelta().y()); });
    e->accept();
}

void TForm1::Przesu1Click()
{
    TrybPrzesuwania = true;
    RysT->setCursor(Qt::OpenHandCursor);
}

void TForm1::Okno1Click()
{
    TrybOkna = true;
    RysT->setCursor(Qt::DragMoveCursor);
}

void TForm1::Rezygnuj1Click() { AnulujOperacje(); }

void TForm1::RysTMouseDown(plat::MouseButton b, plat::ShiftState s, int32_t x, int32_t y)
{
    const int32_t h = RysT->height();
    auto startPrzesuwania = [&] {
        PunktStartuX = x;
        PunktStartuY = h - y;
        Przesuwanie = true;
        const plat::Widok w = TrybArkuszy ? WidokArkusza() : WidokPlanu();
        SrodekStartuX = w.cx;
        SrodekStartuY = w.cy;
        ostatniKrok.narysowany = false;
    };
    if (b == plat::MouseButton::Middle) {
        TrybPrzesuwania = true;
        RysT->setCursor(Qt::OpenHandCursor);
        startPrzesuwania();
    } else if (b == plat::MouseButton::Left) {
        const plat::ShiftState bez = s & ~(plat::ssLeft | plat::ssDouble);
        if (TrybPrzesuwania) {
            startPrzesuwania();
        } else if (TrybOkna) {
            PunktStartuX = x;
            PunktStartuY = h - y;
            OknoRozpoczete = true;
        } else if (bez == plat::ssShift) {
            if (OperacjaShiftKlik)
                OperacjaShiftKlik(b, s, x, y);
        } else if (OperacjaKlik) {
            OperacjaKlik(b, s, x, y);
        }
    }
    if (!TrybPrzesuwania && !TrybOkna && !Przesuwanie && !OknoRozpoczete) {
        PunktNacisnieciaX = x;
        PunktNacisnieciaY = y;
        if (b == plat::MouseButton::Right)
            MenuZoom->popup(RysT->mapToGlobal(QPoint(x, y)));
    }
}

void TForm1::RysTMouseMove(plat::ShiftState s, int32_t x, int32_t y)
{
    const double yr = EkranNaY(y), xr = EkranNaX(x);
    StatusBar1[1]->setText(QString::fromStdString(
        "X=" + Liczba12(yr + model::PrzesuniecieY()) + " Y=" + Liczba12(xr + model::PrzesuniecieX()) +
        ";   Xr= " + Liczba12(yr) + " Yr= " + Liczba12(xr)));
    if (TrybPrzesuwania && Przesuwanie) {
        // the view follows each move at once; the picture is drawn when the moves that came
        // together have all been taken, once for them (as the wheel's notches)
        const plat::Widok start{TrybArkuszy ? WidokSkala : SkalaWidoku, SrodekStartuX, SrodekStartuY};
        const plat::Widok w = plat::PrzesunWidok(start, PunktStartuX, PunktStartuY, x, y, RysT->height());
        if (TrybArkuszy)
            UstawWidokArkusza(w);
        else
            UstawWidokPlanu(w);
        if (przesuwanieCzeka_)
            return;
        przesuwanieCzeka_ = true;
        QTimer::singleShot(0, this, [this] {
            // (nothing left to draw when the release came first: it drew the last view)
            if (!std::exchange(przesuwanieCzeka_, false) || !Przesuwanie)
                return;
            ChronWidoku([this] {
                Przerysuj();
                ostatniKrok = {true, TrybArkuszy, TrybArkuszy ? WidokArkusza() : WidokPlanu()};
            });
        });
        return;
    }
    const plat::ShiftState bez = s & ~(plat::ssLeft | plat::ssRight | plat::ssMiddle);
    if (bez == plat::ssShift) {
        if (OperacjaShiftRuch)
            OperacjaShiftRuch(s, x, y);
    } else if (OperacjaRuch) {
        OperacjaRuch(s, x, y);
    }
}

void TForm1::KoniecPrzesuwania(int32_t x, int32_t y)
{
    const plat::Widok start{TrybArkuszy ? WidokSkala : SkalaWidoku, SrodekStartuX, SrodekStartuY};
    const plat::Widok w = plat::PrzesunWidok(start, PunktStartuX, PunktStartuY, x, y, RysT->height());
    if (TrybArkuszy)
        UstawWidokArkusza(w);
    else
        UstawWidokPlanu(w);
    RysT->setCursor(Qt::CrossCursor);
    TrybPrzesuwania = false;
    const bool narysowany = Przesuwanie && !przesuwanieCzeka_ && ostatniKrok.narysowany &&
                            ostatniKrok.arkusze == TrybArkuszy && TenSamWidok(ostatniKrok.widok, w);
    Przesuwanie = false;
    przesuwanieCzeka_ = false;
    ostatniKrok.narysowany = false;
    if (!narysowany)
        Przerysuj();
}

void TForm1::KoniecOkna(int32_t x, int32_t y)
{
    const int32_t w = RysT->width(), h = RysT->height();
    PolSzerokosci = w * 0.5;
    PolWysokosci = h * 0.5;
    const plat::Widok biezacy = TrybArkuszy ? WidokArkusza() : WidokPlanu();
    const plat::Przeksztalcenie t{biezacy, w * 0.5, h * 0.5};
    const plat::Widok nowy = WidokOkna(t, PunktStartuX, PunktStartuY, x, h - y, w, h);
    if (TrybArkuszy)
        UstawWidokArkusza(nowy);
    else
        UstawWidokPlanu(nowy);
    TrybOkna = false;
    OknoRozpoczete = false;
    RysT->setCursor(Qt::CrossCursor);
    Przerysuj();
}

void TForm1::RysTMouseUp(plat::MouseButton, plat::ShiftState, int32_t x, int32_t y)
{
    if (TrybPrzesuwania) {
        KoniecPrzesuwania(x, y);
    } else if (TrybOkna && OknoRozpoczete) {
        KoniecOkna(x, y);
    } else if (OperacjaPuszczenie) {
        OperacjaPuszczenie(x, y);
    }
    UstawDostepnosc();
}

void TForm1::PodgladDblClick()
{
    AnulujOperacje();
    if (EdycjaDwuklik)
        EdycjaDwuklik(PunktNacisnieciaX, PunktNacisnieciaY);
}

void TForm1::WarstwaClick(int idx)
{
    model::UstawPokazana(static_cast<model::Warstwa>(idx), !PrzyciskiWarstw[idx]->isChecked());
    Przerysuj();
}

void TForm1::UstawPrzyciskiWarstw()
{
    for (int i = 0; i < 6; ++i)
        PrzyciskiWarstw[i]->setChecked(!model::Pokazana(static_cast<model::Warstwa>(i)));
}

bool TForm1::WlaczTrybArkuszy(std::string& komunikat)
{
    if (TrybArkuszy)
        return true;
    if (!WarstwyPlanu().ObliczPrzekroje || !WarstwyPlanu().ObliczPrzekroje(komunikat)) {
        komunikat = "Brak przekrojów.";
        return false;
    }
    auto& L = WarstwyPlanu();
    if (L.UstawieniaArkusza)
        L.UstawieniaArkusza();
    CB_ArkuszeP->clear();
    if (L.ListaArkuszy)
        for (const auto& t : L.ListaArkuszy())
            CB_ArkuszeP->addItem(QString::fromStdString(t));
    if (L.BiezacyArkusz)
        CB_ArkuszeP->setCurrentIndex(L.BiezacyArkusz());
    P_Arkusze->adjustSize();
    P_Arkusze->move(0, RysT->height() - P_Arkusze->height());
    P_Arkusze->show();
    TrybArkuszy = true;
    WidokArkuszyPP = 1;
    if (WarstwyPlanu().UstawWidokArkusza)
        WarstwyPlanu().UstawWidokArkusza();
    Przerysuj();
    return true;
}

void TForm1::B_KoniecDrukPClick()
{
    ZakonczTrybArkuszy();
    Przerysuj();
}

void TForm1::ArkuszKrok(int32_t krok)
{
    auto& L = WarstwyPlanu();
    if (!L.BiezacyArkusz || !L.UstawArkusz)
        return;
    const int32_t n = CB_ArkuszeP->count();
    const int32_t i = L.BiezacyArkusz() + krok;
    if (i < 0 || i > n - 1)
        return;
    L.UstawArkusz(i);
    CB_ArkuszeP->setCurrentIndex(i);
    Przerysuj();
}

void TForm1::CB_ArkuszePChange()
{
    if (WarstwyPlanu().UstawArkusz)
        WarstwyPlanu().UstawArkusz(CB_ArkuszeP->currentIndex());
    Przerysuj();
    B_ArkuszPPrev->setFocus();
}

void TForm1::B_UstawieniaDrukPClick()
{
    if (WarstwyPlanu().UstawieniaArkusza)
        WarstwyPlanu().UstawieniaArkusza();
}

}  // namespace pelago::app
