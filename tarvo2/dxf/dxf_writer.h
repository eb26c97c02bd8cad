#pragma once
// DXF entity writer: one file at a time holding a HEADER section with only the code page and one
// ENTITIES section (R2000 subclass markers, no TABLES or BLOCKS) with LINE, TEXT, ARC, CIRCLE and
// closed 3D POLYLINE entities.
//
// Lines end with CR LF; layer names and texts are held in UTF-8 and written as windows-1250 bytes.
// The file is never written in place: the writer fills a temporary file beside the target and
// renames it over the target only when the section was closed and every byte reached the disk, so
// a failed or abandoned export leaves an existing file as it was.
//
// The program-wide API (DXFNaglowek ... DXFKoniec) works on one global writer and on the current
// layer WarstwaDXF and colour index KolorDXF, which the drawing code sets before each group of
// entities. Nothing here throws; failures are returned (DXFNaglowek, DXFKoniec) and described by
// DXFBlad().
#include <cstdint>
#include <string>

#include "common/dxf/dxf_plik.h"
#include "tarvo2/dxf/aci.h"

namespace tarvo2 {

// The file writer and the 3D-polyline number form are shared with Pelago.
using dxf::DxfPlik;
using dxf::DXFLiczba;

// ---- program-wide writer --------------------------------------------------------------------

// The one DXF output of the program and its current layer name and colour index. The layer and
// colour keep whatever was set last; nothing resets them between exports.
extern DxfPlik PlikWyjsciaDXF;
extern std::string WarstwaDXF;
extern int32_t KolorDXF;

// Opens the output for the file name and writes "0", "SECTION", "2", "ENTITIES". A second call
// without DXFKoniec abandons the first file. False when the file cannot be created (DXFBlad says
// why); entity writes are then ignored and DXFKoniec reports failure.
bool DXFNaglowek(const std::string& nazwaPliku);
// Writes "0", "ENDSEC", "0", "EOF", closes the output and puts the file in place. False when no
// file was open or anything failed; an existing file of that name is then left as it was.
[[nodiscard]] bool DXFKoniec();
// Drops an unfinished export (for a command that stops half way); an existing file stays as it was.
void DXFPorzuc();
// The reason of the last failure of the program-wide writer, in Polish, naming the file.
const std::string& DXFBlad();

// Entities on WarstwaDXF with colour KolorDXF; coordinates are written exactly as given. Ignored
// while no file is open.
void DXFLinia(double x1, double y1, double x2, double y2);
// The angle is in degrees; the text is written unchanged, also when empty.
void DXFTekst(const std::string& tekst, double x, double y, double kat, double wspSzerokosci,
              double wysokosc);
// Angles in degrees, counter-clockwise from +x.
void DXFLuk(double xs, double ys, double r, double katPocz, double katKon);
void DXFOkrag(double xs, double ys, double r);
// A closed 3D POLYLINE through three points, on WarstwaDXF, without a colour.
void DXFPolilinia3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3);

}  // namespace tarvo2
