#include "pelago/screen/teren_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/text/numbers.h"
#include "pelago/core/dxf_pelago.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_rysowanie.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/zmienne.h"
#include "pelago/files/mapa.h"
#include "pelago/screen/indeks_rysunku.h"

namespace pelago {

TKoloryRysowania KoloryRysTEREN;

TTrybyRysowania& TrybyRysowania() {
  static TTrybyRysowania t;
  return t;
}

namespace {

plat::Canvas* Bitmapa() { return Ekran().bitmapa; }

void Pioro(plat::TColor k) {
  if (Bitmapa()) Bitmapa()->pen.color = k;
}

// Layer prefix + name of the surface table, with that name's colour index.
void WarstwaTERENY(const std::string& prefiks, const char* nazwa) {
  WarstwaDXF = prefiks + nazwa;
  for (const TWarstwaDXF& w : WarstwyTERENY.W)
    if (w.Nazwa == nazwa) KolorDXF = w.Kolor;
}

std::string F2(double v, const char* maska) { return txt::FormatFloat(maska, v); }

// The point's number as labelled: its place in the model, from 1 (the points keep no number of
// their own).
std::string Numer(int32_t i) { return std::to_string(i + 1); }

}  // namespace

void UstawKoloryTEREN() {
  TKoloryRysowania& k = KoloryRysTEREN;
  if (wlpro.AktywnyTeren == 1) {
    k = {wlT.KolorLinii, wlT.KolorGranic, wlT.KolorLiniiUzytk, wlT.KolorPunktow, wlT.KolorOpisow,
         wlT.KolorNumerow};
  } else {
    k = {plat::RGB(185, 185, 185), plat::RGB(160, 160, 160), plat::RGB(170, 170, 200),
         plat::RGB(150, 150, 150), plat::RGB(150, 150, 150), plat::RGB(150, 150, 150)};
  }
}

std::string RysujTEREN() {
  std::string komunikat;
  UstawKoloryTEREN();
  const TKoloryRysowania& k = KoloryRysTEREN;
  const std::string& prefiks = WarstwyTERENY.PrefiksISTN;
  Pioro(plat::RGB(50, 50, 50));
  if (wlpro.AktywnyTeren == 1 && TrybyRysowania().WyborTrojkatow && Bitmapa()) {
    // pick crosses: on the bitmap only
    plat::Canvas& c = *Bitmapa();
    const int32_t n = std::min(TEREN.IloscTrojkatow, static_cast<int32_t>(TEREN.Trojkaty.size()));
    // the crosses reach half a metre past the triangles' boxes
    DlaWidocznych(IndeksTrojkatow(TEREN, IndeksyPlanu().TrojkatyTEREN), n, 3.0 + 500.0 / SkalaWidoku, [&](int32_t i) {
      const TRogiNMT r = TEREN.Rogi(i);
      const double xs = r.XS(), ys = r.YS();
      c.MoveTo(EkranX(xs - 0.5), EkranY(ys));
      c.LineTo(EkranX(xs + 0.5), EkranY(ys));
      c.MoveTo(EkranX(xs), EkranY(ys - 0.5));
      c.LineTo(EkranX(xs), EkranY(ys + 0.5));
    });
  }
  if (Bitmapa()) Bitmapa()->pen.width = 1;
  const int32_t nl = std::min(TEREN.IloscLinii, static_cast<int32_t>(TEREN.Linie.size()));
  WarstwaTERENY(prefiks, "linie");
  // the lines that reach the view, found once for the lines and the boundary
  std::vector<int32_t> widoczneLinie;
  const bool czescLinii = (wlT.rLinie || (wlT.rGranice && nl >= 2)) &&
                          WidoczneElementy(IndeksLinii(TEREN, IndeksyPlanu().LinieTEREN), 2.0, widoczneLinie);
  auto dlaLinii = [&](auto&& f) {
    if (czescLinii) {
      for (int32_t i : widoczneLinie)
        if (i < nl) f(std::as_const(TEREN).Linie[static_cast<size_t>(i)]);
    } else {
      for (int32_t i = 0; i < nl; ++i) f(std::as_const(TEREN).Linie[static_cast<size_t>(i)]);
    }
  };
  auto brzegowa = [](const TLiniaNMT& l) { return (l.StronaUjemna != 0) != (l.StronaDodatnia != 0); };
  // the boundary's lines, noted while the lines are drawn (one pass over the list, not two)
  std::vector<int32_t> granica;
  const bool zGranica = wlT.rGranice && nl >= 2;
  const bool dxf = ZapisDXFWlaczony();
  plat::Canvas* c = Bitmapa();
  const plat::Przeksztalcenie t = PrzeksztalceniePlanu();
  // drawing them all on the bitmap, the ends' pixels are read from the points' pixels
  const std::vector<plat::Point>* piksele =
      !wlT.rLinie || dxf || !c || nl == 0 || !WiekszoscListy(czescLinii, widoczneLinie.size(), nl)
          ? nullptr
          : &PikselePunktow(TEREN, t, IloscKawalkowListy(nl));
  // and their points from the packed list
  const TLiniaRysunku* spis = piksele ? LinieRysunku(TEREN, IloscKawalkowListy(nl)).data() : nullptr;
  // line i's ends' pixels from its record
  auto pikseleKoncowZRekordu = [&](int32_t i, plat::Point (&p)[2]) {
    const TKonceNMT e = TEREN.Konce(i);
    p[0] = {t.Kolumna(e.XA), t.Wiersz(e.YA)};
    p[1] = {t.Kolumna(e.XB), t.Wiersz(e.YB)};
  };
  // the same, from the packed list and the points' pixels where they give them
  auto pikseleKoncow = [&](int32_t i, plat::Point (&p)[2]) {
    if (spis) {
      const TLiniaRysunku& l = spis[i];
      const size_t np = piksele->size();
      if (static_cast<uint32_t>(l.PunktA) < np && static_cast<uint32_t>(l.PunktB) < np) {
        p[0] = (*piksele)[static_cast<size_t>(l.PunktA)];
        p[1] = (*piksele)[static_cast<size_t>(l.PunktB)];
        return;
      }
    }
    pikseleKoncowZRekordu(i, p);
  };
  if (wlT.rLinie) {
    // line i's ends on the canvas cv
    auto konce = [&](plat::Canvas& cv, int32_t i) {
      plat::Point p[2];
      pikseleKoncow(i, p);
      cv.MoveTo(p[0].x, p[0].y);
      cv.LineTo(p[1].x, p[1].y);
    };
    // every line, or those in view: the places [od, do_) of the order on canvas b, the
    // boundary's lines met noted in g; the ends' pixels of the line 32 places ahead asked for
    // early (and its packed record 160 ahead), or, where the ends are read from the points'
    // records, the record of the line 32 places ahead and the ends of the one 16 ahead; whether
    // any was drawn
    const TKolejnoscElementow kolejnosc(czescLinii, widoczneLinie, nl);
    const auto& linie = std::as_const(TEREN).Linie;
    // the same on the bitmap alone from the packed list, the order's item at place j given by nr
    auto rysujSpis = [&](plat::Canvas& b, std::vector<int32_t>& g, int64_t od, int64_t do_, auto&& nr) {
      TPaczkaLinii paczka(b);
      const plat::Point* const px = piksele->data();
      const size_t np = piksele->size();
      const TLiniaRysunku* const s = spis;
      const plat::TColor zwykla = k.Linie, uzytkownika = k.LinieUser;
      const bool granice = zGranica;
      const int32_t ile = kolejnosc.Ile(), n = nl;
      bool rysowal = false;
      for (auto j = static_cast<int32_t>(od); j < do_; ++j) {
        if (j + 160 < ile) __builtin_prefetch(s + nr(j + 160));
        if (const int32_t a = j + 32 < ile ? nr(j + 32) : n; a < n) {
          if (static_cast<uint32_t>(s[a].PunktA) < np) __builtin_prefetch(px + s[a].PunktA);
          if (static_cast<uint32_t>(s[a].PunktB) < np) __builtin_prefetch(px + s[a].PunktB);
        }
        const int32_t i = nr(j);
        if (i >= n) continue;
        rysowal = true;
        const TLiniaRysunku l = s[i];
        if (granice && l.Brzegowa != 0) g.push_back(i);
        plat::Point p[2];
        if (static_cast<uint32_t>(l.PunktA) < np && static_cast<uint32_t>(l.PunktB) < np) {
          p[0] = px[l.PunktA];
          p[1] = px[l.PunktB];
        } else {
          pikseleKoncowZRekordu(i, p);
        }
        paczka.Dodaj(p, l.Uzytkownika != 0 ? uzytkownika : zwykla);
      }
      return rysowal;
    };
    auto rysujMiejsca = [&](plat::Canvas* b, std::vector<int32_t>& g, int64_t od, int64_t do_) {
      if (spis && b) return kolejnosc.ZKolejnoscia([&](auto nr) { return rysujSpis(*b, g, od, do_, nr); });
      // on the bitmap alone the lines are drawn a batch at a time
      std::optional<TPaczkaLinii> paczka;
      if (b) paczka.emplace(*b);
      bool rysowal = false;
      for (auto j = static_cast<int32_t>(od); j < do_; ++j) {
        if (const int32_t a = kolejnosc.Nr(j + 32); a < nl) __builtin_prefetch(linie.data() + a);
        if (const int32_t e = kolejnosc.Nr(j + 16); e < nl) {
          TEREN.PunktWczesniej(linie[static_cast<size_t>(e)].PunktA);
          TEREN.PunktWczesniej(linie[static_cast<size_t>(e)].PunktB);
        }
        const int32_t i = kolejnosc.Nr(j);
        if (i >= nl) continue;
        rysowal = true;
        const TLiniaNMT& l = linie[static_cast<size_t>(i)];
        if (zGranica && brzegowa(l)) g.push_back(i);
        if (!paczka) {
          Pioro(l.Uzytkownika ? k.LinieUser : k.Linie);
          const TKonceNMT e = TEREN.Konce(l);
          Linia(e.XA, e.YA, e.XB, e.YB);
        } else {
          // on the bitmap alone: the pen's colour and the two ends
          plat::Point p[2];
          pikseleKoncow(i, p);
          paczka->Dodaj(p, l.Uzytkownika ? k.LinieUser : k.Linie);
        }
      }
      return rysowal;
    };
    // most of the list on the bitmap alone: in contiguous pieces of it on the idle threads (each
    // noting the boundary's lines it meets: joined in order, they are those of one pass);
    // else, on the bitmap alone, in bands of rows on them where it can be split (each band
    // noting the boundary's lines it meets: joined, sorted, they are those of one pass); else
    // on this thread
    std::vector<std::vector<int32_t>> granicePasow(static_cast<size_t>(std::max(kNajwiecejPasow, kNajwiecejKawalkow)));
    if (piksele && WKawalkachListy(kolejnosc.Ile(), [&](plat::Canvas& b, int32_t kaw, int64_t od, int64_t do_) {
          return rysujMiejsca(&b, granicePasow[static_cast<size_t>(kaw)], od, do_);
        })) {
      for (const auto& g : granicePasow) granica.insert(granica.end(), g.begin(), g.end());
    } else if (!dxf && c &&
               DlaWidocznychWPasach(IndeksLinii(TEREN, IndeksyPlanu().LinieTEREN), nl, 2.0,
                                    [&](plat::Canvas& b, int32_t pas, int32_t j) {
                                      const TLiniaNMT& l = linie[static_cast<size_t>(j)];
                                      if (zGranica && brzegowa(l)) granicePasow[static_cast<size_t>(pas)].push_back(j);
                                      b.pen.color = l.Uzytkownika ? k.LinieUser : k.Linie;
                                      konce(b, j);
                                      return true;
                                    })) {
      for (const auto& g : granicePasow) granica.insert(granica.end(), g.begin(), g.end());
      std::sort(granica.begin(), granica.end());
      granica.erase(std::unique(granica.begin(), granica.end()), granica.end());
    } else {
      rysujMiejsca(!dxf ? c : nullptr, granica, 0, kolejnosc.Ile());
    }
  }
  WarstwaTERENY(prefiks, "granice");
  if (wlT.rGranice) {
    Pioro(k.Granica);
    if (zGranica) {
      if (piksele && PlanTylkoWidok()) {
        // those of a drawing of all or most of the lines on the bitmap alone: from the points'
        // pixels, a batch at a time (the ends' pixels of the line 16 places ahead asked for
        // early, and its packed record 64 ahead); with the culling off, one at a time from the
        // records as before, the picture the image tests compare with
        TPaczkaLinii paczka(*c);
        for (size_t m = 0; m < granica.size(); ++m) {
          if (m + 64 < granica.size()) __builtin_prefetch(spis + granica[m + 64]);
          if (m + 16 < granica.size()) {
            const TLiniaRysunku& d = spis[granica[m + 16]];
            PikselWczesniej(*piksele, d.PunktA);
            PikselWczesniej(*piksele, d.PunktB);
          }
          plat::Point p[2];
          pikseleKoncow(granica[m], p);
          paczka.Dodaj(p, k.Granica);
        }
      } else if (wlT.rLinie) {
        for (int32_t j : granica) {
          const TKonceNMT e = TEREN.Konce(j);
          Linia(e.XA, e.YA, e.XB, e.YB);
        }
      } else {
        dlaLinii([&](const TLiniaNMT& l) {
          if (!brzegowa(l)) return;
          const TKonceNMT e = TEREN.Konce(l);
          Linia(e.XA, e.YA, e.XB, e.YB);
        });
      }
    }
  }
  if (TEREN.IloscPunktow <= 0) {
    komunikat = "TEREN : Brak";
  } else if (!TrybyRysowania().Przesuwanie && (wlT.rRzedne || wlT.rNumery || wlT.rOpisy)) {
    if (wlT.rStalyTekst)
      RysujOpisyPunktowEkran();
    else
      RysujOpisyPunktow();
  }
  if (wlT.rWarstwice && OknoGlowne().RysujWarstwice) OknoGlowne().RysujWarstwice();
  return komunikat;
}

void RysujOpisyPunktowEkran() {
  if (ZapisDXFWlaczony() || !Bitmapa()) return;  // screen-font labels never reach a DXF
  plat::Canvas& c = *Bitmapa();
  const TKoloryRysowania& k = KoloryRysTEREN;
  const int32_t h = std::abs(c.font.height);
  c.brush.style = plat::BrushStyle::Clear;
  const int32_t n = std::min(TEREN.IloscPunktow, static_cast<int32_t>(TEREN.Punkty.size()));
  // the points whose labels (at most 20 characters, right of and around the point) or markers
  // can reach the view
  std::vector<int32_t> widoczne;
  const bool czesc = WidoczneElementy(IndeksPunktow(TEREN, IndeksyPlanu().PunktyTEREN),
                                      10.0 + 3.0 * h + 25.0 * std::max(h, c.TextWidth("W")), widoczne);
  const int32_t m = czesc ? static_cast<int32_t>(widoczne.size()) : n;
  auto punkt = [&](int32_t j) { return czesc ? widoczne[static_cast<size_t>(j)] : j; };
  for (int32_t j = 0; j < m; ++j) {
    const int32_t i = punkt(j);
    const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
    const int32_t px = EkranX(p.X), py = EkranY(p.Y);
    int32_t L = 0, N = 0;
    if (wlT.rRzedne) {
      c.font.color = k.Punktu;
      c.TextOut(px + 5, py - h, F2(p.Z, "#######0.00"));
      L = 1;
    }
    if (wlT.rNumery) {
      c.font.color = k.NrPunktu;
      c.TextOut(px + 5, py + static_cast<int32_t>(txt::Trunc(L * h - 0.75 * h)), Numer(i));
      N = 1;
    }
    if (wlT.rOpisy) {
      c.font.color = k.OpisPunktu;
      c.TextOut(px + 5, py + static_cast<int32_t>(txt::Trunc((L + N) * h - 0.75 * h)), p.Opis);
    }
  }
  c.pen.color = k.Punktu;
  for (int32_t j = 0; j < m; ++j) {
    const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(punkt(j))];
    const int32_t px = EkranX(p.X), py = EkranY(p.Y);
    c.MoveTo(px, py);
    c.LineTo(px - 3, py - 5);
    c.LineTo(px + 3, py - 5);
    c.LineTo(px, py);
  }
  c.brush.style = plat::BrushStyle::Solid;
}

void RysujOpisyPunktow() {
  const TKoloryRysowania& k = KoloryRysTEREN;
  const std::string& prefiks = WarstwyTERENY.PrefiksISTN;
  const int32_t n = std::min(TEREN.IloscPunktow, static_cast<int32_t>(TEREN.Punkty.size()));
  const double roz = wlT.WysokoscTekstu;
  if (ZapisDXFWlaczony()) {
    const double h = roz / 15.0, w = 0.7 * h;
    if (wlT.rRzedne) {
      WarstwaTERENY(prefiks, "pkt");
      for (int32_t i = 0; i < n; ++i) {
        const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
        DXFZnakGlob(p.X, p.Y, 0.25 * h);
        Tekst(F2(p.Z, "#####0.00"), p.X, p.Y, h, w, 0.0);
      }
    }
    if (wlT.rNumery) {
      WarstwaTERENY(prefiks, "nrpkt");
      for (int32_t i = 0; i < n; ++i) {
        const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
        Tekst(Numer(i), p.X, p.Y - h, h, w, 0.0);
      }
    }
    if (wlT.rOpisy) {
      WarstwaTERENY(prefiks, "pktopis");
      for (int32_t i = 0; i < n; ++i) {
        const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
        Tekst(p.Opis, p.X, p.Y - 2 * h, h, w, 0.0);
      }
    }
    return;
  }
  const double h = roz, w = 0.7 * h;
  Pioro(k.Punktu);
  Funkcje.SkalujLitery(static_cast<float>(w * CzynnikLiter), static_cast<float>(h * CzynnikLiter));
  const double a = roz * 1000.0 / SkalaWidoku, b = 1.5 * a;
  // the points whose markers or label starts (a text is drawn only when its start is on the
  // screen or up to 20 pixels before it, two label heights below the point at most) can reach
  // the view
  std::vector<int32_t> widoczne;
  const double zasieg = std::min(1e7, std::max({b, 2.0 * a, 400.0 / SkalaWidoku}));
  const bool czesc = WidoczneElementy(IndeksPunktow(TEREN, IndeksyPlanu().PunktyTEREN), 25.0 + zasieg, widoczne);
  const int32_t m = czesc ? static_cast<int32_t>(widoczne.size()) : n;
  auto kazdy = [&](auto&& f) {
    for (int32_t j = 0; j < m; ++j) {
      const int32_t i = czesc ? widoczne[static_cast<size_t>(j)] : j;
      f(i, std::as_const(TEREN).Punkty[static_cast<size_t>(i)]);
    }
  };
  // the markers and the levels in bands of rows on worker threads where the bitmap can be split
  auto wPasach = [&](auto&& f) {
    return DlaWidocznychWPasach(IndeksPunktow(TEREN, IndeksyPlanu().PunktyTEREN), n, 25.0 + zasieg,
                                [&](plat::Canvas& c, int32_t, int32_t i) { return f(c, std::as_const(TEREN).Punkty[static_cast<size_t>(i)]); });
  };
  if (b > 0.9) {
    const int32_t ia = txt::ClampTruncToInt(a), ib = txt::ClampTruncToInt(b);
    if (!wPasach([&](plat::Canvas& c, const TPunktNMT& p) {
          ZnakTrojkatNa(c, ia, ib, p.X, p.Y, k.Punktu);
          return true;
        }))
      kazdy([&](int32_t, const TPunktNMT& p) { ZnakTrojkat(ia, ib, p.X, p.Y, k.Punktu); });
  }
  if (wlT.rRzedne) {
    // letters under five pixels make a short stroke for each level: no text to format
    const auto* litery = Ekran().literySkalowane;
    const bool kreski = !(litery && (*litery)[0].width > 5.0f);
    // the strokes of most of the points go through the line batch on this thread (at zoom all
    // nearly all of them of no length, left out): the bands would read every point's box in
    // each band and draw each stroke alone
    const bool wiekszosc = kreski && Bitmapa() && WiekszoscListy(czesc, widoczne.size(), n);
    if (wiekszosc || !wPasach([&](plat::Canvas& c, const TPunktNMT& p) {
          if (!kreski) return TekstSkalowanyNa(c, F2(p.Z, "#####0.00"), p.X, p.Y);
          c.MoveTo(EkranX(p.X), EkranY(p.Y));
          c.LineTo(EkranX(p.X + 0.4), EkranY(p.Y));
          return true;
        })) {
      if (kreski && Bitmapa()) {
        // the strokes on the bitmap alone, a batch at a time, those of no length (most at
        // zoom all) left out; where most of the points are in view, every point's from the
        // points' pixels (those out of view, their strokes too, leave no pixel in it)
        plat::Canvas& c = *Bitmapa();
        const plat::Przeksztalcenie t = PrzeksztalceniePlanu();
        const plat::TColor kolor = c.pen.color;
        std::optional<plat::Point> koniec;
        {
          TPaczkaLinii paczka(c);
          if (wiekszosc && m > 0 && n == static_cast<int32_t>(TEREN.Punkty.size())) {
            KreskiPunktow(TEREN, t, 0.4, IloscKawalkowListy(n),
                          [&](const plat::Point (&kreska)[2]) { paczka.Dodaj(kreska, kolor); });
            const int32_t ostatni = czesc ? widoczne.back() : n - 1;
            const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(ostatni)];
            koniec = plat::Point{t.Kolumna(p.X + 0.4), t.Wiersz(p.Y)};
          } else {
            kazdy([&](int32_t, const TPunktNMT& p) {
              plat::Point kreska[2];
              kreska[0] = {t.Kolumna(p.X), t.Wiersz(p.Y)};
              kreska[1] = {t.Kolumna(p.X + 0.4), kreska[0].y};
              if (kreska[1].x != kreska[0].x) paczka.Dodaj(kreska, kolor);
              koniec = kreska[1];
            });
          }
        }
        // (where the last stroke was left out, the pen where it would have left it)
        if (koniec) c.MoveTo(koniec->x, koniec->y);
      } else {
        kazdy([&](int32_t, const TPunktNMT& p) {
          if (kreski)
            Linia(p.X, p.Y, p.X + 0.4, p.Y);
          else
            TekstSkalowany(F2(p.Z, "#####0.00"), p.X, p.Y);
        });
      }
    }
  }
  if (wlT.rNumery) {
    Pioro(k.NrPunktu);
    kazdy([&](int32_t i, const TPunktNMT& p) { Tekst(Numer(i), p.X, p.Y - h, h, w, 0.0); });
  }
  if (wlT.rOpisy) {
    Pioro(k.OpisPunktu);
    kazdy([&](int32_t, const TPunktNMT& p) { Tekst(p.Opis, p.X, p.Y - 2 * h, h, w, 0.0); });
  }
}

void RysujPunktyTerenuNiwelety() {
  auto napis = [](const std::string& t) {
    if (OknoGlowne().PiszNaRysunku) OknoGlowne().PiszNaRysunku(t);
  };
  if (TerenNiwelety.Ilosc <= 0) {
    napis(TEREN.IloscLinii > 0 && DaneUstawieniaTrasy.TrasaPoprawna
              ? "Punkty terenu niwelety nieobliczone."
              : "Brak trójkątów terenu istniejącego lub def. trasy nieprawidłowa.");
    return;
  }
  plat::Canvas* c = Bitmapa();
  auto opis = [](const TPunktTerenuNiwelety& p) {
    return F2(p.Rze, "#####0.00") + " pik=" + F2(p.Pik, "#####0.00");
  };
  // The circles are filled whatever fill the layers before left; the labels are written on a
  // clear ground, so that where the points crowd they do not merge into one filled band that
  // hides the plan.
  auto napisPunktu = [c, &opis](const TPunktTerenuNiwelety& p) {
    const plat::BrushStyle styl = c->brush.style;
    c->brush.style = plat::BrushStyle::Clear;
    c->TextOut(EkranX(p.X) + 5, EkranY(p.Y) - 5, opis(p));
    c->brush.style = styl;
  };
  if (c) {
    c->pen.width = 1;
    c->pen.style = plat::PenStyle::Solid;
    c->pen.color = plat::RGB(255, 0, 0);
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = plat::RGB(255, 255, 0);
    // the labels in the plan's own black font, not in what the layer before left
    c->font = plat::Font{};
    // the labels first: a neighbour's label never covers a point
    for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) napisPunktu(TerenNiwelety.Dane[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
      const TPunktTerenuNiwelety& p = TerenNiwelety.Dane[static_cast<size_t>(i)];
      const int32_t px = EkranX(p.X), py = EkranY(p.Y);
      c->Ellipse(px - 3, py - 3, px + 3, py + 3);
    }
    c->brush.color = plat::RGB(230, 120, 120);
    c->pen.color = plat::RGB(255, 0, 0);
  }
  for (int32_t i = 0; i < TerenNiweletyElim.Ilosc; ++i) {
    const TPunktTerenuNiwelety& p = TerenNiweletyElim.Dane[static_cast<size_t>(i)];
    Linia(p.X - 2.0, p.Y, p.X + 2.0, p.Y);
    Linia(p.X, p.Y - 2.0, p.X, p.Y + 2.0);
    if (c) napisPunktu(p);
  }
  napis("Ilość wszystkich punktów = : " + std::to_string(TerenNiwelety.Ilosc + TerenNiweletyElim.Ilosc));
  napis("Ilość usuniętych = : " + std::to_string(TerenNiweletyElim.Ilosc));
  napis("Ilość końcowa = : " + std::to_string(TerenNiwelety.Ilosc));
  napis(wlNMT.Eliminacja ? "Eliminacja : włączona. hdop = " + F2(wlNMT.EliminacjaH, "####0.000") +
                               "   lmax = " + F2(wlNMT.EliminacjaL, "####0.00")
                         : std::string("Eliminacja : wyłączona."));
}

int32_t RysujLegende(int32_t x, int32_t y, double krok, double gora, double dol) {
  plat::Canvas* c = Bitmapa();
  if (!c || !(krok > 0.0) || !(gora >= dol) || !std::isfinite(gora - dol)) return y;
  c->font.height = 12;
  c->font.color = plat::clBlack;
  // the rows that fit between y and the bottom of the screen
  const int64_t maks = (Ekran().wysokosc - std::max(0, y - 10)) / 18 - 3;
  int64_t wiersze = txt::Trunc((gora - dol) / krok) + 1;
  while (wiersze > maks && maks > 0) {
    krok *= 2;
    wiersze = txt::Trunc((gora - dol) / krok) + 1;
  }
  if (wiersze > maks) return y;  // no room for a single row
  c->pen.color = plat::clBlack;
  c->brush.style = plat::BrushStyle::Solid;
  c->brush.color = plat::clBtnFace;
  const int32_t dolRamki = y + static_cast<int32_t>(wiersze + 2) * 18;
  c->Rectangle(x, y, x + 100, dolRamki);
  c->TextOut(x + 3, y + 1, "LEGENDA:");
  int32_t m = 1;
  for (double v = gora; v >= dol; v -= krok, ++m) {
    const plat::TColor k = Funkcje.KolorSkali(v, dol, gora);
    c->pen.color = k;
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = k;
    c->Rectangle(x + 4, y + 18 * m + 6, x + 30, y + 18 * m + 9);
    c->brush.style = plat::BrushStyle::Clear;
    c->TextOut(x + 38, y + 18 * m, F2(v, "#####0.00"));
  }
  c->brush.style = plat::BrushStyle::Solid;
  return dolRamki;
}

void PodlaczWarstwyTEREN() {
  TWarstwyPlanu& L = WarstwyPlanu();
  L.TEREN = [] { return RysujTEREN(); };
  L.Mapa = [] { return RysujMape(); };
  L.TerenNiwelety = [] { RysujPunktyTerenuNiwelety(); };
  L.RysujLegende = [](int32_t x, int32_t y, double krok, double gora, double dol) {
    return RysujLegende(x, y, krok, gora, dol);
  };
}

}  // namespace pelago
