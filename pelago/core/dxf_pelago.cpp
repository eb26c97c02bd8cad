/*
 * Writes drawings into one shared DXF file and settles the layer colours and file names for it.
 * The drawing functions take layer and colour from the shared WarstwaDXF and KolorDXF, so callers
 * set those first. The plan export has no drawing code of its own: EksportDXF raises ZapisDXF, the
 * ordinary redraw runs, and the hooks set by PodlaczDXFEkranu let it send lines and texts to the
 * Glob functions, which add the coordinate shift. The triangle export writes its polylines
 * directly. In both, an EksportDXF object frames the work and abandons a file left unclosed.
 */
#include "pelago/core/dxf_pelago.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "common/alignment/klotoida.h"
#include "common/dxf/nazwa_pliku.h"
#include "common/geometry/trasa_geometria.h"
#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "pelago/core/ekran_rysowanie.h"

namespace pelago {

// The only output file: two exports cannot be open at once, and the functions below all refer to
// the one opened last by DXFNaglowek.
dxf::DxfPlik PlikDXF;

bool DXFNaglowek(const std::string& nazwaPliku) { return PlikDXF.Otworz(nazwaPliku); }
bool DXFKoniec() { return PlikDXF.Zamknij(); }
void DXFPorzuc() { PlikDXF.Porzuc(); }
const std::string& DXFBlad() { return PlikDXF.Blad(); }

void DXFLinia(double x1, double y1, double x2, double y2) {
  PlikDXF.Linia(WarstwaDXF, KolorDXF, x1, y1, x2, y2);
}

void DXFTekst(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
              double wysokosc) {
  if (tekst.empty()) return;  // Tarvo2 writes an empty TEXT; Pelago writes none
  PlikDXF.Tekst(WarstwaDXF, KolorDXF, tekst, x, y, kat, wspSzerokosci, wysokosc);
}

void DXFLuk(double xs, double ys, double r, double katPocz, double katKon) {
  PlikDXF.Luk(WarstwaDXF, KolorDXF, xs, ys, r, katPocz, katKon);
}

void DXFPolilinia3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3) {
  PlikDXF.Polilinia3D(WarstwaDXF, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}

namespace {
// The shift from the program's coordinates to those written in the file. It is read at every call,
// so it must not change in the middle of an export, or the parts would not fit together.
double Dx() { return DaneUstawieniaTrasy.PrzesX2; }
double Dy() { return DaneUstawieniaTrasy.PrzesY2; }
}  // namespace

// Adds the shift to both ends: x1 = 10 with PrzesX2 = 1000 is written as 1010.
void DXFLiniaGlob(double x1, double y1, double x2, double y2) {
  DXFLinia(x1 + Dx(), y1 + Dy(), x2 + Dx(), y2 + Dy());
}

void DXFTekstGlob(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
                  double wysokosc) {
  DXFTekst(tekst, x + Dx(), y + Dy(), kat, wspSzerokosci, wysokosc);
}

void DXFLukGlob(double xs, double ys, double r, double katPocz, double katKon) {
  DXFLuk(xs + Dx(), ys + Dy(), r, katPocz, katKon);
}

// The shift is added here once; DXFZnak draws with the plain DXFLinia, so it is not added again.
void DXFZnakGlob(double x, double y, double s) { DXFZnak(x + Dx(), y + Dy(), s); }

// A triangle standing on its tip at (x, y), s high and 0.8 s wide. For s = 5 the upper corners lie
// at (x - 2, y + 5) and (x + 2, y + 5).
void DXFZnak(double x, double y, double s) {
  DXFLinia(x, y, x - 0.4 * s, y + s);
  DXFLinia(x - 0.4 * s, y + s, x + 0.4 * s, y + s);
  DXFLinia(x + 0.4 * s, y + s, x, y);
}

namespace {

// Draws a clothoid as n chords from its start at (x0, y0) in direction d. The length follows from
// A * A = R * L: A = 100 and R = 200 give L = 50, and n = 10 makes steps of 5 along the curve.
// Fewer than two chords, or a zero R or A, draws nothing, which also keeps the divisions valid.
void Klotoida(int32_t n, double x0, double y0, double d, double R, double A, double znak) {
  if (n < 2 || R == 0.0 || A == 0.0) return;
  const double L = A * A / R;
  const double s = L / n;
  // The shared series: the clothoids of sharp bends are drawn on the curve.
  auto punkt = [&](double l) {
    double u = 0.0, v = 0.0;
    tras::SzeregKlotoidy(A, l, 4, u, v);
    // znak mirrors only the sideways offset v, so the left and right curves share one calculation.
    return geo::PunktLokalnyNaGlobalny(x0, y0, u, znak * v, d);
  };
  geo::Punkt p = punkt(0.0);
  for (int32_t i = 1; i <= n; ++i) {
    // Each distance is computed as i * s rather than by adding up steps, so rounding does not pile
    // up towards the end.
    const geo::Punkt q = punkt(i * s);
    DXFLinia(p.x, p.y, q.x, q.y);
    p = q;
  }
}

}  // namespace

void DXFKlotoidaLewa(int32_t n, double x0, double y0, double d, double R, double A) {
  Klotoida(n, x0, y0, d, R, A, 1.0);
}

void DXFKlotoidaPrawa(int32_t n, double x0, double y0, double d, double R, double A) {
  Klotoida(n, x0, y0, d, R, A, -1.0);
}

// ---- colour indexes of the layer tables

namespace {

// Slots of the plan colours kT.K by the names the drawing uses.
enum SlotKT : size_t {
  kStyczne = 1, kProste = 2, kLuki = 3, kKlotoidy = 4, kWspZalomow = 5, kWspLukow = 6,
  kPikietaze = 8, kHektometraz = 9, kGranicaRobot = 10, kKrawedzie = 11, kSchematPP = 12,
  kSpadki = 14, kOpisySpadkow = 15, kRzedneTEREN = 17, kRzednePROJ = 18, kSpadkiNiwelety = 19,
  kRzedneNiwelety = 20, kPodklad = 22,
};

// A slot beyond the end of the table is passed over, so a shorter layer table is no error.
void Ustaw(std::vector<TWarstwaDXF>& w, size_t i, int32_t kolor) {
  if (i < w.size()) w[i].Kolor = kolor;
}

}  // namespace

void UstawKoloryDXF_TT() {
  auto& w = WarstwyTT.W;
  // Looks the plan colour up in kT.K and converts it from RGB to a DXF colour index.
  auto aci = [](SlotKT k) { return KolorRGBNaACI(kT.K[k]); };
  // in the order of the table's names; Skarpy and OpisSpadkiLukiNiwelety keep theirs
  Ustaw(w, 0, aci(kKrawedzie));
  Ustaw(w, 1, aci(kStyczne));
  Ustaw(w, 2, aci(kProste));
  Ustaw(w, 3, aci(kKlotoidy));
  Ustaw(w, 4, aci(kLuki));
  // This layer has a fixed colour index, not one taken from the plan colours. Slots 5 and 19 are
  // the ones not set here.
  Ustaw(w, 6, 253);
  Ustaw(w, 7, aci(kGranicaRobot));
  Ustaw(w, 8, aci(kSpadkiNiwelety));
  Ustaw(w, 9, aci(kRzedneNiwelety));
  Ustaw(w, 10, aci(kRzedneTEREN));
  Ustaw(w, 11, aci(kRzednePROJ));
  Ustaw(w, 12, aci(kSchematPP));
  Ustaw(w, 13, aci(kSpadki));
  Ustaw(w, 14, aci(kOpisySpadkow));
  Ustaw(w, 15, aci(kHektometraz));
  Ustaw(w, 16, aci(kWspLukow));
  Ustaw(w, 17, aci(kWspZalomow));
  Ustaw(w, 18, aci(kPikietaze));
  Ustaw(w, 20, aci(kPodklad));
}

void UstawKoloryDXF_TERENY() {
  auto& w = WarstwyTERENY.W;
  // linie, granice, linieuser, pkt, pktopis, nrpkt ("rze" has no colour of its own)
  const size_t miejsca[6] = {2, 3, 4, 5, 7, 8};
  // The order of these six colours must match miejsca, because the loop below pairs them by
  // position.
  auto kolory = [](const DaneUstawieniaWyswietlaniaNMT& d) {
    return std::array<TColor, 6>{d.KolorLinii, d.KolorGranic, d.KolorLiniiUzytk,
                                 d.KolorPunktow, d.KolorOpisow, d.KolorNumerow};
  };
  const auto t = kolory(wlT), p = kolory(wlP);
  for (size_t i = 0; i < 6; ++i) {
    Ustaw(w, miejsca[i], KolorRGBNaACI(t[i]));
    // KoloryPROJ is indexed by position in the list, not by layer slot: for i = 3 the ground's
    // point colour goes to layer 5 and the design's to KoloryPROJ[3].
    WarstwyTERENY.KoloryPROJ[i] = KolorRGBNaACI(p[i]);
  }
  Ustaw(w, 0, KolorRGBNaACI(wlP.Kolor1));  // nasyp: the fill colour
  Ustaw(w, 1, KolorRGBNaACI(wlP.Kolor2));  // wykop: the cut colour
  Ustaw(w, 10, 5);
  Ustaw(w, 11, 2);
  Ustaw(w, 12, 1);
}

void UstawKoloryDXF_PRZEKROJE() {
  // These are already DXF colour indexes, so no conversion from RGB is made.
  const int32_t k[7] = {250, 253, 254, 7, 253, 251, 7};
  for (size_t i = 0; i < 7; ++i) Ustaw(WarstwyPRZEKROJE.W, i, k[i]);
}

// ---- the canvas of the plan export's pass

PlotnoEksportu::PlotnoEksportu(plat::Canvas& wzor) : wzor_(wzor) {
  // The drawing state is copied, so the export pass starts with the same pen, brush, font and pen
  // position as the real canvas and can change them without touching it.
  pen = wzor.pen;
  brush = wzor.brush;
  font = wzor.font;
  penPos_ = wzor.PenPos();
}

// Nothing is drawn here; the pen only moves to where the text would end, so code that continues
// from the pen position still works. A text 30 wide at x = 100 leaves the pen at 130.
void PlotnoEksportu::TextOut(int32_t x, int32_t y, std::string_view text) {
  penPos_ = {x + TextWidth(text), y};
}

int32_t PlotnoEksportu::TextWidth(std::string_view text) {
  // measured in this canvas's font by the canvas it stands in for, whose font stays as it was
  std::swap(font, wzor_.font);
  const int32_t w = wzor_.TextWidth(text);
  std::swap(font, wzor_.font);
  return w;
}

int32_t PlotnoEksportu::TextHeight(std::string_view text) {
  std::swap(font, wzor_.font);
  const int32_t h = wzor_.TextHeight(text);
  std::swap(font, wzor_.font);
  return h;
}

// ---- one export

EksportDXF::EksportDXF(bool wlaczZapis, bool kropka)
    : separator_(kropka ? '.' : txt::DecimalSeparator()) {
  // With wlaczZapis false the flag is left alone, so redraws are not sent to the file;
  // ZapiszTrojkaty3D uses that, as it writes its polylines itself.
  if (wlaczZapis) ZapisDXF = 1;
}

// Runs on every way out, including an early return after a failed opening, so ZapisDXF cannot stay
// raised and send later redraws to the export.
EksportDXF::~EksportDXF() {
  DXFPorzuc();  // nothing when it was closed
  ZapisDXF = 0;
}

// The flag is lowered before closing, so it is down whether or not the closing succeeds.
bool EksportDXF::Zamknij() {
  ZapisDXF = 0;
  return DXFKoniec();
}

void PodlaczDXFEkranu() {
  WyjscieDXFEkranu& d = DXFEkranu();
  d.ZapisDXF = [] { return ZapisDXF != 0; };
  d.DXFLiniaGlob = [](double x1, double y1, double x2, double y2) { DXFLiniaGlob(x1, y1, x2, y2); };
  // The hook passes height, width factor and angle, while DXFTekstGlob wants angle, width factor
  // and height. All three are doubles, so a mix-up would compile.
  d.DXFTekstGlob = [](const std::string& t, double x, double y, double h, double w, double kat) {
    DXFTekstGlob(t, x, y, kat, w, h);
  };
}

bool EksportPlanuDXF(const std::string& sciezka, const std::function<void()>& przerysuj,
                     std::string& komunikat) {
  EksportDXF eksport(true, false);
  WarstwaDXF = "xxx";
  KolorDXF = 0;
  // The colour tables are filled before the redraw, so that it finds the current screen colours in
  // them.
  UstawKoloryDXF_TERENY();
  UstawKoloryDXF_TT();
  if (!eksport.Otworz(sciezka)) {
    komunikat = DXFBlad();
    return false;
  }
  // The drawing itself: while ZapisDXF is raised, the redraw can write to the open file through
  // the DXFEkranu hooks.
  if (przerysuj) przerysuj();
  if (!eksport.Zamknij()) {
    komunikat = DXFBlad();
    return false;
  }
  komunikat = "Eksport przekroje do : " + sciezka;
  return true;
}

bool ZapiszTrojkaty3D(const TZbiorNMT& zbior, const std::string& sciezka) {
  EksportDXF eksport(false, true);
  WarstwaDXF = "0";
  KolorDXF = 1;
  if (!eksport.Otworz(sciezka)) return false;
  const double dx = DaneUstawieniaTrasy.PrzesX2, dy = DaneUstawieniaTrasy.PrzesY2;
  // The smaller of the declared count and the stored triangles is used. A negative count becomes 0
  // first; converted straight to size_t it would turn into a huge number and the limit would have
  // no effect.
  const size_t n = std::min(zbior.Trojkaty.size(), static_cast<size_t>(std::max(zbior.IloscTrojkatow, 0)));
  for (size_t i = 0; i < n; ++i) {
    const TRogiNMT t = zbior.Rogi(zbior.Trojkaty[i]);
    // Only X and Y are shifted; heights go out unchanged.
    DXFPolilinia3D(t.X1 + dx, t.Y1 + dy, t.Z1, t.X2 + dx, t.Y2 + dy, t.Z2, t.X3 + dx, t.Y3 + dy,
                   t.Z3);
  }
  return eksport.Zamknij();
}

void ZapiszTrojkatyDXF(PowierzchniaDXF p, const std::string& folderStartowy, std::string& komunikat) {
  const TZbiorNMT& zbior = p == PowierzchniaDXF::PROJ ? WspP : TEREN;
  if (zbior.IloscTrojkatow <= 0) {
    komunikat = "Brak wygenerowanych trojkątów.";
    return;
  }
  plat::FileRequest r;
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  r.initialDir = folderStartowy;
  std::string nazwa;
  if (!plat::Questions().AskSaveFile(r, nazwa)) {
    komunikat = "Anulowano zapis";
    return;
  }
  // The message is set in advance, and the later steps replace it when the file is overwritten,
  // the user declines or the writing fails.
  komunikat = "Zapis  troj do pliku " + nazwa;
  std::error_code ec;
  // With ec given, a failed check does not throw but counts as not existing, and then no question
  // is asked.
  if (std::filesystem::exists(nazwa, ec)) {
    const int odp = plat::Questions().AskYesNo("Plik " + nazwa + " istnieje. NADPISAĆ?", "Pytanie");
    if (!plat::IsYes(odp)) {
      komunikat = "Anulowano zapis plik " + nazwa + ".";
      return;
    }
    komunikat = "NADPISANO plik " + nazwa + ".";
  }
  if (!ZapiszTrojkaty3D(zbior, nazwa)) komunikat = DXFBlad();
}

// Collects the naming settings for one view: 'N' and 'P' have their own, and any other letter
// takes those of the plan.
std::string NazwaPlikuDXF(char widok, const std::string& tytul, const std::string& folderProgramu) {
  dxf::RegulaNazwyDXF r;
  r.nazwaAuto = wldxf.NazwyDomyslne != 0;
  r.dirAuto = wldxf.dirAuto != 0;
  r.dirDxf = wldxf.DirDxf;
  r.czescNazwy = widok == 'N' ? wldxf.NazN : widok == 'P' ? wldxf.NazP : wldxf.NazT;
  r.zNazwaProjektu = (widok == 'N' ? wldxf.NpN : widok == 'P' ? wldxf.NpP : wldxf.NpT) != 0;
  r.koncowka = widok == 'N' ? "_NIW" : widok == 'P' ? "_PP" : "_PLAN";
  // The names are joined without a separator, so folderProgramu must end with one. An empty folder
  // gives the relative "Pokaz/".
  r.folderZastepczy = folderProgramu + "Pokaz/";
  return dxf::NazwaPlikuDXF(r, tytul);
}

// Without dirAuto the set folder is returned as it is. Otherwise it is the folder part of tytul
// with its closing slash: "a/b/c.x" gives "a/b/", and a bare name gives an empty string.
std::string FolderDXF(const std::string& tytul) {
  if (!wldxf.dirAuto) return wldxf.DirDxf;
  const size_t p = tytul.find_last_of("/\\");
  return p == std::string::npos ? std::string() : tytul.substr(0, p + 1);
}

}  // namespace pelago
