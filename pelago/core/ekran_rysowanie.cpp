#include "pelago/core/ekran_rysowanie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/geometry/zasieg.h"
#include "common/runtime/procesor.h"
#include "common/runtime/watki.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne_prog.h"

namespace pelago {

namespace {

constexpr double kDwaPi = 2.0 * 3.14159265358979323846;

int32_t T(double v) { return txt::ClampTruncToInt(v); }

plat::Canvas* Bitmapa() { return Ekran().bitmapa; }
plat::Canvas* Podglad() { return Ekran().podglad; }

void LiniaNa(plat::Canvas* c, double x1, double y1, double x2, double y2)
{
    if (!c)
        return;
    c->MoveTo(EkranX(x1), EkranY(y1));
    c->LineTo(EkranX(x2), EkranY(y2));
}

void Kreska(plat::Canvas& c, int32_t xa, int32_t ya, int32_t xb, int32_t yb)
{
    c.MoveTo(xa, ya);
    c.LineTo(xb, yb);
}

const fonts::LiteraWektorowa* Litera(const fonts::TabelaLiter* t, unsigned char code)
{
    return t ? &(*t)[code] : nullptr;
}

// The visibility test of the stroke texts along the x axis.
bool StartWidoczny(float X, float Y)
{
    return X > -20.0f && X < Ekran().szerokosc + 1 && Y > -20.0f && Y < Ekran().wysokosc + 1;
}

// Arc stepping shared by the arc routines: the running angle a (from north) is held as 2 pi - a
// in a 32-bit float, and the loop test is made on that value; chord(a, a + s) for each step,
// then zamknij(a) with the last angle.
template <class Cieciwa, class Zamknij>
void KrokiLuku(int32_t n, double a1, double a2, Cieciwa cieciwa, Zamknij zamknij)
{
    if (n <= 0)
        n = 1;
    const double s = kDwaPi / n;
    float b = static_cast<float>(kDwaPi - a1);
    // a runaway float loop is impossible: b falls by s each step
    while (kDwaPi - a2 + s < static_cast<double>(b)) {
        const double a = kDwaPi - static_cast<double>(b);
        cieciwa(a, a + s);
        b = static_cast<float>(static_cast<double>(b) - s);
    }
    zamknij(kDwaPi - static_cast<double>(b));
}

void LukNa(plat::Canvas* c, bool dxf, int32_t n, double cx, double cy, double r, double a1,
           double a2)
{
    auto P = [&](double a, double& x, double& y) {
        x = cx - r * std::sin(a);
        y = cy + r * std::cos(a);
    };
    auto odcinek = [&](double xa, double ya, double xb, double yb) {
        if (dxf)
            Linia(xa, ya, xb, yb);
        else
            LiniaNa(c, xa, ya, xb, yb);
    };
    KrokiLuku(
        n, a1, a2,
        [&](double a, double b) {
            double xa, ya, xb, yb;
            P(a, xa, ya);
            P(b, xb, yb);
            odcinek(xa, ya, xb, yb);
        },
        [&](double a) {
            double xa, ya, xb, yb;
            P(a, xa, ya);
            P(a2, xb, yb);
            odcinek(xa, ya, xb, yb);
        });
}

void StrzalkaNa(plat::Canvas* c, plat::TColor kp, plat::TColor kw, double x, double y, double sx,
                double sy, double a, bool wypelniona)
{
    if (!c)
        return;
    c->pen.color = kp;
    c->brush.color = kw;
    c->brush.style = wypelniona ? plat::BrushStyle::Solid : plat::BrushStyle::Clear;
    const double g = a + kDwaPi / 4.0;
    const double cg = std::cos(g), sg = std::sin(g), ca = std::cos(a), sa = std::sin(a);
    double px[7], py[7];
    px[0] = x + 0.05 * sx * cg;
    py[0] = y + 0.05 * sy * sg;
    px[1] = px[0] + 0.65 * sx * ca;
    py[1] = py[0] + 0.65 * sy * sa;
    px[2] = px[1] + 0.15 * sx * cg;
    py[2] = py[1] + 0.15 * sy * sg;
    px[6] = x - 0.05 * sx * cg;
    py[6] = y - 0.05 * sy * sg;
    px[5] = px[6] + 0.65 * sx * ca;
    py[5] = py[6] + 0.65 * sy * sa;
    px[4] = px[5] - 0.15 * sx * cg;
    py[4] = py[5] - 0.15 * sy * sg;
    px[3] = (px[1] + px[5]) * 0.5 + 0.35 * sx * ca;
    py[3] = (py[1] + py[5]) * 0.5 + 0.35 * sy * sa;
    std::array<plat::Point, 7> pts;
    for (int i = 0; i < 7; ++i)
        pts[i] = EkranXY(px[i], py[i]);
    c->Polygon(pts);
}

}  // namespace

CeleEkranu& Ekran()
{
    static CeleEkranu e;
    return e;
}

WyjscieDXFEkranu& DXFEkranu()
{
    static WyjscieDXFEkranu d;
    return d;
}

bool ZapisDXFWlaczony() { return DXFEkranu().ZapisDXF && DXFEkranu().ZapisDXF(); }

void Linia(double x1, double y1, double x2, double y2)
{
    LiniaNa(Bitmapa(), x1, y1, x2, y2);
    if (ZapisDXFWlaczony() && DXFEkranu().DXFLiniaGlob)
        DXFEkranu().DXFLiniaGlob(x1, y1, x2, y2);
}

void LiniaPodglad(double x1, double y1, double x2, double y2) { LiniaNa(Podglad(), x1, y1, x2, y2); }

void OdcinekPodglad(const TOdcinek& o) { LiniaPodglad(o.X1, o.Y1, o.X2, o.Y2); }

void Tekst(std::string_view tekst, double x, double y, double h, double w, double kat)
{
    if (ZapisDXFWlaczony()) {
        const double H = 5.0 * h, W = 7.0 * w;
        const double a = kat * 3.141592654 / 180.0;
        const double xp = x - 0.2 * H * std::sin(a);
        const double yp = y + 0.2 * H * std::cos(a) + 0.2 * H * std::sin(a);
        if (DXFEkranu().DXFTekstGlob)
            DXFEkranu().DXFTekstGlob(std::string(tekst), xp, yp, 0.7 * H,
                                     H != 0.0 ? 0.8 * W / H : 0.0, kat);
        return;
    }
    const float Hs = static_cast<float>(h * CzynnikLiter);
    const float Ws = static_cast<float>(w * CzynnikLiter);
    if (Hs <= 0.05f) {
        Linia(x, y, x + 0.4, y);
    } else {
        const float X = static_cast<float>(EkranX(x));
        const float Y = static_cast<float>(EkranY(y));
        if (kat == 90.0)
            TekstLiteryPionowo(tekst, Ws, Hs, X, Y);
        else if (kat == 0.0)
            TekstLitery(tekst, Ws, Hs, X, Y);
        else
            TekstLiteryObrot(tekst, Ws, Hs, X, Y, static_cast<float>(kat));
    }
    if (Bitmapa())
        Bitmapa()->pen.width = 1;
}

void TekstPodglad(std::string_view tekst, int32_t x, int32_t y)
{
    if (Podglad())
        Podglad()->TextOut(x, y, tekst);
}

void TekstTloPodglad(std::string_view tekst, int32_t x, int32_t y)
{
    if (!Podglad())
        return;
    Podglad()->brush.style = plat::BrushStyle::Solid;
    Podglad()->brush.color = plat::RGB(220, 150, 150);
    TekstPodglad(tekst, x, y);
}

void TekstLitery(std::string_view tekst, float W, float H, float X, float Y)
{
    plat::Canvas* c = Bitmapa();
    if (!c || !StartWidoczny(X, Y))
        return;
    for (unsigned char code : txt::Utf8ToCp1250(tekst)) {
        const auto* g = Litera(Ekran().litery, code);
        if (!g)
            return;
        for (int32_t k = 0; k < g->LiczbaKresek(); ++k)
            Kreska(*c, T(X + g->x1[k] * W), T(Y - g->y1[k] * H), T(X + g->x2[k] * W),
                   T(Y - g->y2[k] * H));
        X = X + W * g->width;
    }
}

void TekstLiteryPionowo(std::string_view tekst, float W, float H, float X, float Y)
{
    plat::Canvas* c = Bitmapa();
    if (!c || !(X > -10.0f && X < Ekran().szerokosc + 1))
        return;
    const int32_t x0 = T(X);
    for (unsigned char code : txt::Utf8ToCp1250(tekst)) {
        const auto* g = Litera(Ekran().litery, code);
        if (!g)
            return;
        for (int32_t k = 0; k < g->LiczbaKresek(); ++k)
            Kreska(*c, T(x0 - g->y1[k] * H), T(Y - g->x1[k] * W), T(x0 - g->y2[k] * H),
                   T(Y - g->x2[k] * W));
        Y = Y - W * g->width;
    }
}

void TekstLiteryObrot(std::string_view tekst, float W, float H, float X, float Y, float kat)
{
    plat::Canvas* c = Bitmapa();
    if (!c || !(X > -10.0f && X < Ekran().szerokosc + 1))
        return;
    const double a = kat * 0.0174532;
    const double ca = std::cos(a), sa = std::sin(a);
    float adv = 0.0f;
    auto P = [&](uint8_t gx, uint8_t gy, int32_t& px, int32_t& py) {
        const double u = adv + gx * W, v = gy * H;
        px = T(X + u * ca - v * sa);
        py = T(Y - u * sa - v * ca);
    };
    for (unsigned char code : txt::Utf8ToCp1250(tekst)) {
        const auto* g = Litera(Ekran().litery, code);
        if (!g)
            return;
        for (int32_t k = 0; k < g->LiczbaKresek(); ++k) {
            int32_t xa, ya, xb, yb;
            P(g->x1[k], g->y1[k], xa, ya);
            P(g->x2[k], g->y2[k], xb, yb);
            Kreska(*c, xa, ya, xb, yb);
        }
        adv = adv + W * g->width;
    }
}

void TekstSkalowany(std::string_view tekst, double x, double y)
{
    const auto* t = Ekran().literySkalowane;
    if (t && (*t)[0].width > 5.0f)
        TekstLiterySkalowane(tekst, static_cast<float>(EkranX(x)), static_cast<float>(EkranY(y)));
    else
        Linia(x, y, x + 0.4, y);
}

bool TekstSkalowanyNa(plat::Canvas& c, std::string_view tekst, double x, double y)
{
    const auto* t = Ekran().literySkalowane;
    if (t && (*t)[0].width > 5.0f)
        return TekstLiterySkalowaneNa(c, tekst, static_cast<float>(EkranX(x)), static_cast<float>(EkranY(y)));
    LiniaNa(&c, x, y, x + 0.4, y);
    return true;
}

void TekstLiterySkalowane(std::string_view tekst, float X, float Y)
{
    if (plat::Canvas* c = Bitmapa())
        TekstLiterySkalowaneNa(*c, tekst, X, Y);
}

bool TekstLiterySkalowaneNa(plat::Canvas& c, std::string_view tekst, float X, float Y)
{
    if (!StartWidoczny(X, Y))
        return false;
    bool rysowal = false;
    for (unsigned char code : txt::Utf8ToCp1250(tekst)) {
        const auto* g = Litera(Ekran().literySkalowane, code);
        if (!g)
            return rysowal;
        for (int32_t k = 0; k < g->LiczbaKresek(); ++k) {
            Kreska(c, T(X + g->x1[k]), T(Y - g->y1[k]), T(X + g->x2[k]), T(Y - g->y2[k]));
            rysowal = true;
        }
        X = X + g->width;
    }
    return rysowal;
}

void TekstSkala(std::string_view tekst, plat::TColor kolor, double x, double y, double h)
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    c->font.color = kolor;
    const int32_t p = T(h * 1200.0 / SkalaWidoku);
    if (p > 8) {
        c->font.height = p;
        c->brush.style = plat::BrushStyle::Clear;
        c->TextOut(EkranX(x), EkranY(y) - p, tekst);
        return;
    }
    // too small to read: a grey box as long as the text would be
    c->font.height = 8;
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = plat::RGB(128, 128, 128);
    c->pen.color = plat::RGB(128, 128, 128);
    const int32_t X = EkranX(x), Y = EkranY(y);
    const int32_t dl = T(c->TextWidth(tekst) * (p / 12.0) * 0.9);
    const int32_t wys = std::max(p, 1);
    c->Rectangle(X, Y - wys, X + dl, Y);
}

void RamkaInfo(int32_t X, int32_t Y, std::string_view s1, std::string_view s2, std::string_view s3,
               std::string_view s4)
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    const int32_t h = std::abs(c->font.height);
    const int32_t n = (s2.empty() ? 0 : 1) + (s3.empty() ? 0 : 1) + (s4.empty() ? 0 : 1);
    int32_t w = 0;
    for (auto s : {s1, s2, s3, s4})
        w = std::max(w, c->TextWidth(s));
    c->pen.color = plat::clBlack;
    c->pen.width = 1;
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = plat::RGB(255, 255, 0);
    c->Rectangle(X - 5, Y - h - 3, X + w + 3, Y + n * h + 5);
    c->TextOut(X, Y - h, s1);
    if (!s2.empty())
        c->TextOut(X, Y, s2);
    if (!s3.empty())
        c->TextOut(X, Y + h, s3);
    if (!s4.empty())
        c->TextOut(X, Y + 2 * h, s4);
}

void SymbolOsiXY()
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    const int32_t H = Ekran().wysokosc;
    c->font.height = -12;
    c->font.color = plat::clBlack;
    c->pen.color = plat::clBlack;
    c->brush.style = plat::BrushStyle::Clear;
    const plat::Point gora[7] = {{20, H - 20}, {20, H - 55}, {14, H - 55}, {28, H - 63},
                                 {42, H - 55}, {36, H - 55}, {36, H - 20}};
    c->Polyline(gora);
    c->TextOut(25, H - 52, "X");
    const plat::Point prawo[7] = {{20, H - 20}, {55, H - 20}, {55, H - 14}, {63, H - 28},
                                  {55, H - 42}, {55, H - 36}, {20, H - 36}};
    c->Polyline(prawo);
    c->TextOut(45, H - 34, "Y");
}

void Luk(int32_t n, float cx, float cy, float r, float a1, float a2)
{
    LukNa(nullptr, true, n, cx, cy, r, a1, a2);
}

void LukAzymut(int32_t n, float cx, float cy, float r, float b1, float b2)
{
    const double c = kDwaPi / 4.0;
    LukNa(nullptr, true, n, cx, cy, r, b1 - c, b2 - c);
}

void LukZmiennyPromien(int32_t n, float cx, float cy, float r1, float r2, float b1, float b2)
{
    if (n <= 0)
        n = 1;
    const double s = kDwaPi / n;
    const double rozpietosc = std::fabs(static_cast<double>(b2) - b1);
    const double dr = rozpietosc <= 0.0001 ? 0.0 : (static_cast<double>(r2) - r1) * s / rozpietosc;
    double r = r1;
    const double c = kDwaPi / 4.0;
    // north-based angle a = b - pi/2; the point of a at radius q
    auto P = [&](double a, double q, double& x, double& y) {
        x = cx - q * std::sin(a);
        y = cy + q * std::cos(a);
    };
    const double a2 = static_cast<double>(b2) - c;
    KrokiLuku(
        n, static_cast<double>(b1) - c, a2,
        [&](double a, double b) {
            double xa, ya, xb, yb;
            P(a, r, xa, ya);
            P(b, r + dr, xb, yb);
            Linia(xa, ya, xb, yb);
            r += dr;
        },
        [&](double a) {
            double xa, ya, xb, yb;
            P(a, r, xa, ya);
            P(a2, r2, xb, yb);
            Linia(xa, ya, xb, yb);
        });
}

void LukPodglad(int32_t n, float cx, float cy, float r, float a1, float a2)
{
    LukNa(Podglad(), false, n, cx, cy, r, a1, a2);
}

void LukAzymutPodglad(int32_t n, float cx, float cy, float r, float b1, float b2)
{
    const double c = kDwaPi / 4.0;
    LukNa(Podglad(), false, n, cx, cy, r, b1 - c, b2 - c);
}

void StrzalkaRysunek(plat::TColor kp, plat::TColor kw, double x, double y, double sx, double sy,
                     double kat, bool wypelniona)
{
    StrzalkaNa(Bitmapa(), kp, kw, x, y, sx, sy, kat, wypelniona);
}

void Strzalka(plat::TColor kp, plat::TColor kw, double x, double y, double sx, double sy,
              double kat, bool wypelniona)
{
    StrzalkaNa(Podglad(), kp, kw, x, y, sx, sy, kat, wypelniona);
}

void GrotStrzalki(float x, float y, float dlugosc, float polSzerokosci, float kat)
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    const double ca = std::cos(kat), sa = std::sin(kat);
    auto obroc = [&](double px, double py) {
        const double dx = px - x, dy = py - y;
        return EkranXY(x + dx * ca - dy * sa, y + dx * sa + dy * ca);
    };
    const plat::Point pts[3] = {EkranXY(x, y),
                                obroc(static_cast<double>(x) - dlugosc, static_cast<double>(y) + polSzerokosci),
                                obroc(static_cast<double>(x) - dlugosc, static_cast<double>(y) - polSzerokosci)};
    c->Polygon(pts);
}

void StrzalkaPionowa(double x, double y, double szerokosc, double dlugosc)
{
    const double yb = y - 0.2 * dlugosc;
    Linia(x, y, x + 0.08 * szerokosc, yb);
    Linia(x, y, x - 0.08 * szerokosc, yb);
    Linia(x - 0.08 * szerokosc, yb, x + 0.08 * szerokosc, yb);
    Linia(x, yb, x, y - dlugosc);
}

void StrzalkaPozioma(double x, double y, double dlugosc, double szerokosc)
{
    const double xb = x - 0.2 * dlugosc;
    Linia(x, y, xb, y + 0.1 * szerokosc);
    Linia(xb, y + 0.1 * szerokosc, xb, y - 0.1 * szerokosc);
    Linia(xb, y - 0.1 * szerokosc, x, y);
    Linia(xb, y, x - dlugosc, y);
}

void TrojkatWypelniony(plat::TColor kolor, double x1, double y1, double x2, double y2, double x3,
                       double y3)
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    c->pen.color = kolor;
    c->brush.color = kolor;
    const plat::Point pts[3] = {EkranXY(x1, y1), EkranXY(x2, y2), EkranXY(x3, y3)};
    c->Polygon(pts);
}

void Krzyzyk(double x, double y, double polRozmiaru)
{
    plat::Canvas* c = Bitmapa();
    if (!c)
        return;
    const int32_t X = EkranX(x), Y = EkranY(y);
    const int32_t d = EkranX(x + polRozmiaru) - X;
    Kreska(*c, X - d, Y, X + d, Y);
    Kreska(*c, X, Y - d, X, Y + d);
}

void ZnakTrojkat(int32_t a, int32_t b, double x, double y, plat::TColor kolor)
{
    if (plat::Canvas* c = Bitmapa())
        ZnakTrojkatNa(*c, a, b, x, y, kolor);
}

void ZnakTrojkatNa(plat::Canvas& c, int32_t a, int32_t b, double x, double y, plat::TColor kolor)
{
    c.pen.color = kolor;
    const int32_t X = EkranX(x), Y = EkranY(y);
    c.MoveTo(X, Y);
    c.LineTo(X - a, Y - b);
    c.LineTo(X + a, Y - b);
    c.LineTo(X, Y);
}

namespace {

// The points' pixels kept for a repaint: of which set, its list and the view.
struct PikseleZbioru {
  const TZbiorNMT* zbior = nullptr;
  const TPunktNMT* punkty = nullptr;
  std::size_t ilosc = 0;
  plat::Przeksztalcenie t;
  bool wazne = false;
  std::vector<plat::Point> p;
};
PikseleZbioru& Piksele() {
  static PikseleZbioru p;
  return p;
}
int32_t rysunki = 0;  // repaints under way (a repaint within one shares its pixels)

bool TenSam(const plat::Przeksztalcenie& a, const plat::Przeksztalcenie& b) {
  return a.w.s == b.w.s && a.w.cx == b.w.cx && a.w.cy == b.w.cy && a.ox == b.ox && a.oy == b.oy;
}

// A packed list and the state of the list it was made from: its Wersja (which no other list
// gives, so it names the list too), the count of records the set uses, and the count of the
// edits of the model then (every finished edit makes it again too).
// `porzadek` names the points' order (PunktyRysunku) whose places the items refer to.
template <class T>
struct ListaRysunku {
  int32_t ilosc = -1;
  uint64_t wersja = 0, edycje = 0, porzadek = 0;
  std::vector<T> v;
};

// Whether l is made from the first n records of `lista` as the model and the points' order
// `porzadek` stand; else its memory made ready for un records (a list emptied, or less than
// half as long, gives its memory back).
template <class T, class Lista>
bool Aktualna(ListaRysunku<T>& l, const Lista& lista, int32_t n, uint64_t porzadek, std::size_t& un) {
  if (l.wersja == lista.Wersja() && l.ilosc == n && l.edycje == LicznikZmianDanych && l.porzadek == porzadek)
    return true;
  un = static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(lista.size())));
  if (un < l.v.capacity() / 2 || un == 0) std::vector<T>().swap(l.v);
  l.v.resize(un);
  return false;
}

template <class T, class Lista>
void Zapamietaj(ListaRysunku<T>& l, const Lista& lista, int32_t n, uint64_t porzadek) {
  l.ilosc = n;
  l.wersja = lista.Wersja();
  l.edycje = LicznikZmianDanych;
  l.porzadek = porzadek;
}

// The packed list l of the first n records of a set's list `lista`, made again by
// pakuj(record) where that list, n, the model or the points' order changed.
template <class T, class Lista, class Pakuj>
const std::vector<T>& Pakowana(ListaRysunku<T>& l, const Lista& lista, int32_t n, uint64_t porzadek, int32_t kawalki,
                               Pakuj&& pakuj) {
  std::size_t un = 0;
  if (Aktualna(l, lista, n, porzadek, un)) return l.v;
  const auto* r = lista.data();
  T* q = l.v.data();
  rt::WKawalkach(static_cast<int64_t>(un), std::max(kawalki, 1), [&](int32_t, int64_t od, int64_t do_) {
    for (auto i = static_cast<std::size_t>(od), k = static_cast<std::size_t>(do_); i < k; ++i) q[i] = pakuj(r[i]);
  });
  Zapamietaj(l, lista, n, porzadek);
  return l.v;
}

// The points' X and Y, packed (a quarter of their records' bytes), not in the set's order but
// in one of places that keeps near points near in memory: the cells of a grid of about four
// points each over the points' extent, taken along a Z curve (each square of four cells, of four
// such squares, and so on, whole before the next), the points of one cell in the set's order.
// The packed triangles and lines name their points by place: the items of a list lie mostly in
// the order they were made, cell by cell, so the pixels that consecutive items read lie near
// one another whatever the order the points were measured or read in.
struct TXY {
  double X, Y;
};
struct TPunktyRysunku {
  ListaRysunku<TXY> xy;          // by place
  std::vector<int32_t> miejsce;  // the place of each point of the set
  uint64_t porzadek = 0;         // counts the orders made
};
TPunktyRysunku punktyRysunku;
ListaRysunku<TTrojkatRysunku> trojkatyRysunku;
ListaRysunku<TLiniaRysunku> linieRysunku;

// The bits of v spread to the even bits (v < 2^16).
uint32_t Rozsun(uint32_t v) {
  v = (v | (v << 8)) & 0x00FF00FFu;
  v = (v | (v << 4)) & 0x0F0F0F0Fu;
  v = (v | (v << 2)) & 0x33333333u;
  v = (v | (v << 1)) & 0x55555555u;
  return v;
}

const TPunktyRysunku& PunktyRysunku(const TZbiorNMT& z, int32_t kawalki) {
  TPunktyRysunku& pr = punktyRysunku;
  const auto n = static_cast<int32_t>(std::min<std::size_t>(z.Punkty.size(), INT32_MAX));
  std::size_t un = 0;
  if (Aktualna(pr.xy, z.Punkty, n, 0, un)) return pr;
  kawalki = std::max(kawalki, 1);
  const auto in = static_cast<int64_t>(un);
  // the X and Y in the set's order, and the extent (a coordinate that is not a number counts
  // nowhere and its point goes in cell 0)
  const TPunktNMT* r = z.Punkty.data();
  std::vector<TXY> xy(un);
  const geo::Zasieg e = geo::ZasiegWKawalkach({HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, in, kawalki,
                                              [&](int64_t i, geo::Zasieg& e) {
                                                const TPunktNMT& p = r[static_cast<std::size_t>(i)];
                                                xy[static_cast<std::size_t>(i)] = {p.X, p.Y};
                                                e.Dodaj(p.X, p.Y);
                                              });
  // 2^b cells a side, b the least for about four points a cell (at most 2^10)
  int b = 0;
  while (b < 10 && (std::size_t{4} << (2 * b)) < un) ++b;
  const double bok = static_cast<double>(uint32_t{1} << b);
  const double sx = e.x1 > e.x0 ? bok / (e.x1 - e.x0) : 0.0, sy = e.y1 > e.y0 ? bok / (e.y1 - e.y0) : 0.0;
  auto komorka = [bok](double v, double v0, double s) {
    const double c = (v - v0) * s;
    return c >= 0.0 && c < bok ? static_cast<uint32_t>(c) : c >= bok ? static_cast<uint32_t>(bok) - 1u : 0u;
  };
  std::vector<uint32_t> klucz(un);
  rt::WKawalkach(in, kawalki, [&](int32_t, int64_t od, int64_t do_) {
    for (auto i = static_cast<std::size_t>(od), m = static_cast<std::size_t>(do_); i < m; ++i)
      klucz[i] = Rozsun(komorka(xy[i].X, e.x0, sx)) | (Rozsun(komorka(xy[i].Y, e.y0, sy)) << 1);
  });
  // the points by cell, each cell's in the set's order
  std::vector<int32_t> kolejnosc;
  rt::UlozWgKluczy(in, int64_t{1} << (2 * b), [&](int64_t i) { return int64_t{klucz[static_cast<std::size_t>(i)]}; },
                   kolejnosc);
  pr.miejsce.resize(un);
  if (pr.miejsce.capacity() > 2 * un) std::vector<int32_t>(pr.miejsce).swap(pr.miejsce);
  TXY* q = pr.xy.v.data();
  rt::WKawalkach(in, kawalki, [&](int32_t, int64_t od, int64_t do_) {
    for (auto m = static_cast<std::size_t>(od), k = static_cast<std::size_t>(do_); m < k; ++m) {
      const auto i = static_cast<std::size_t>(kolejnosc[m]);
      q[m] = xy[i];
      pr.miejsce[i] = static_cast<int32_t>(m);
    }
  });
  Zapamietaj(pr.xy, z.Punkty, n, 0);
  ++pr.porzadek;
  return pr;
}

// The place of point i (a number that names no point stays as it is: it names none either).
int32_t Miejsce(const std::vector<int32_t>& miejsce, int32_t i) {
  return static_cast<uint32_t>(i) < miejsce.size() ? miejsce[static_cast<std::size_t>(i)] : i;
}

// The pixels of the points [od, n) of the packed X and Y p in view t, into q: each the view's
// Kolumna and Wiersz (a loop the compiler makes vector-wide).
[[gnu::always_inline]] inline void PikseleOdcinkaWprost(const TXY* __restrict p, plat::Point* __restrict q,
                                                        std::size_t od, std::size_t n, const plat::Przeksztalcenie t) {
  for (std::size_t i = od; i < n; ++i) q[i] = {t.Kolumna(p[i].X), t.Wiersz(p[i].Y)};
}
// The columns of the points [od, n) of p moved by d metres right in view t, into k[0 ..].
[[gnu::always_inline]] inline void KolumnyOdcinkaWprost(const TXY* __restrict p, int32_t* __restrict k, std::size_t od,
                                                        std::size_t n, double d, const plat::Przeksztalcenie t) {
  for (std::size_t i = od; i < n; ++i) k[i - od] = t.Kolumna(p[i].X + d);
}
#if defined(DROGI_AVX2)
// The same for processors with AVX2: four divisions at a time take half the time of the loop,
// about 7 % of a repaint of a million points at zoom all (the same operations in the same order,
// with no product added to anything, so the same pixels).
__attribute__((target("avx2"))) void PikseleOdcinkaAvx2(const TXY* __restrict p, plat::Point* __restrict q,
                                                        std::size_t od, std::size_t n, const plat::Przeksztalcenie t) {
  PikseleOdcinkaWprost(p, q, od, n, t);
}
__attribute__((target("avx2"))) void KolumnyOdcinkaAvx2(const TXY* __restrict p, int32_t* __restrict k, std::size_t od,
                                                        std::size_t n, double d, const plat::Przeksztalcenie t) {
  KolumnyOdcinkaWprost(p, k, od, n, d, t);
}
#endif
void PikseleOdcinka(const TXY* p, plat::Point* q, std::size_t od, std::size_t n, const plat::Przeksztalcenie& t) {
#if defined(DROGI_AVX2)
  if (rt::MaAvx2()) return PikseleOdcinkaAvx2(p, q, od, n, t);
#endif
  PikseleOdcinkaWprost(p, q, od, n, t);
}
void KolumnyOdcinka(const TXY* p, int32_t* k, std::size_t od, std::size_t n, double d, const plat::Przeksztalcenie& t) {
#if defined(DROGI_AVX2)
  if (rt::MaAvx2()) return KolumnyOdcinkaAvx2(p, k, od, n, d, t);
#endif
  KolumnyOdcinkaWprost(p, k, od, n, d, t);
}

}  // namespace

const std::vector<plat::Point>& PikselePunktow(const TZbiorNMT& z, const plat::Przeksztalcenie& t, int32_t kawalki) {
  PikseleZbioru& k = Piksele();
  if (rysunki > 0 && k.wazne && k.zbior == &z && k.punkty == z.Punkty.data() && k.ilosc == z.Punkty.size() &&
      TenSam(k.t, t))
    return k.p;
  // from the packed X and Y, kept from one repaint to the next
  const std::vector<TXY>& xy = PunktyRysunku(z, kawalki).xy.v;
  k.p.resize(xy.size());
  const TXY* p = xy.data();
  plat::Point* q = k.p.data();
  rt::WKawalkach(static_cast<int64_t>(xy.size()), std::max(kawalki, 1), [&](int32_t, int64_t od, int64_t do_) {
    PikseleOdcinka(p, q, static_cast<std::size_t>(od), static_cast<std::size_t>(do_), t);
  });
  k.zbior = &z;
  k.punkty = z.Punkty.data();
  k.ilosc = z.Punkty.size();
  k.t = t;
  k.wazne = rysunki > 0;
  return k.p;
}

const std::vector<TTrojkatRysunku>& TrojkatyRysunku(const TZbiorNMT& z, int32_t kawalki) {
  const TPunktyRysunku& pr = PunktyRysunku(z, kawalki);
  const std::vector<int32_t>& m = pr.miejsce;
  return Pakowana(trojkatyRysunku, z.Trojkaty, z.IloscTrojkatow, pr.porzadek, kawalki, [&m](const TTrojkatNMT& t) {
    return TTrojkatRysunku{t.Wlasne < 0 ? Miejsce(m, t.Punkt1) : -1, Miejsce(m, t.Punkt2), Miejsce(m, t.Punkt3),
                           t.DoUsuniecia != 0 ? plat::RGB(255, 0, 0) : t.Kolor};
  });
}

const std::vector<TLiniaRysunku>& LinieRysunku(const TZbiorNMT& z, int32_t kawalki) {
  const TPunktyRysunku& pr = PunktyRysunku(z, kawalki);
  const std::vector<int32_t>& m = pr.miejsce;
  return Pakowana(linieRysunku, z.Linie, z.IloscLinii, pr.porzadek, kawalki, [&m](const TLiniaNMT& o) {
    return TLiniaRysunku{o.Wlasne < 0 ? Miejsce(m, o.PunktA) : -1, Miejsce(m, o.PunktB), o.Uzytkownika,
                         static_cast<uint8_t>((o.StronaUjemna != 0) != (o.StronaDodatnia != 0))};
  });
}

void KreskiPunktow(const TZbiorNMT& z, const plat::Przeksztalcenie& t, double dlugosc, int32_t kawalki,
                   const std::function<void(const plat::Point (&)[2])>& dodaj) {
  const std::vector<plat::Point>& px = PikselePunktow(z, t, kawalki);
  const TXY* p = PunktyRysunku(z, kawalki).xy.v.data();
  constexpr std::size_t kBlok = 1024;
  std::array<int32_t, kBlok> kol;
  for (std::size_t od = 0; od < px.size(); od += kBlok) {
    const std::size_t n = std::min(px.size(), od + kBlok);
    KolumnyOdcinka(p, kol.data(), od, n, dlugosc, t);
    for (std::size_t i = od; i < n; ++i) {
      if (kol[i - od] == px[i].x) continue;
      const plat::Point kreska[2] = {px[i], {kol[i - od], px[i].y}};
      dodaj(kreska);
    }
  }
}

void ZwolnijListyRysunku() {
  punktyRysunku = {};
  trojkatyRysunku = {};
  linieRysunku = {};
  Piksele() = {};
}

template <int Rogi>
void TPaczkaKsztaltow<Rogi>::Rysuj() {
  if (n_ == 0) return;
  const size_t n = static_cast<size_t>(n_);
  n_ = 0;
  const std::span<const plat::Point> punkty(punkty_.data(), n * Rogi);
  const std::span<const plat::TColor> kolory(kolory_.data(), n);
  if constexpr (Rogi == 2)
    c_.Lines(punkty, kolory);
  else
    c_.Triangles(punkty, kolory);
}
template class TPaczkaKsztaltow<2>;
template class TPaczkaKsztaltow<3>;

TPikseleRysunku::TPikseleRysunku() {
  if (rysunki++ == 0) Piksele().wazne = false;
}

TPikseleRysunku::~TPikseleRysunku() {
  if (--rysunki == 0) Piksele().wazne = false;
}

}  // namespace pelago
