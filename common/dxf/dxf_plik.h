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
// Both programs write through this class; each keeps its own program-wide API over one global
// instance (tarvo2/dxf/dxf_writer.h, pelago/core/dxf_pelago.h) with its own current layer and
// colour. Nothing here throws; failures are returned (Otworz, Zamknij) and described by Blad().
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/files/plik_wyjsciowy.h"
#include "common/files/zapis_bezpieczny.h"
#include "common/platform/color.h"

namespace dxf {

// A DXF file being written. Entity methods take the layer (UTF-8) and the colour index.
class DxfPlik {
 public:
  DxfPlik() = default;
  ~DxfPlik();  // an export that was not closed is abandoned (temporary file removed)
  DxfPlik(const DxfPlik&) = delete;
  DxfPlik& operator=(const DxfPlik&) = delete;

  // Starts a new file for the target path (an unfinished previous one is abandoned first) and
  // writes the HEADER section with the code page ($DWGCODEPAGE ANSI_1250) and the head of the
  // ENTITIES section. A number that is not finite, written later, stops the export: Zamknij then
  // fails with a message and the target stays as it was. False when the temporary file cannot be created.
  bool Otworz(const std::string& cel);
  // Writes the section tail, closes the temporary file and renames it over the target. False
  // (and the target untouched, the temporary file removed) when no file was open, any write
  // failed or the rename failed.
  bool Zamknij();
  // Drops the unfinished file; the target stays as it was.
  void Porzuc();

  bool Otwarty() const { return otwarty_; }
  // The reason of the last failure ("" after a successful Otworz/Zamknij).
  const std::string& Blad() const { return blad_; }
  // Path of the temporary file of the open export ("" when none).
  std::string SciezkaTymczasowa() const { return otwarty_ ? zapis_.Tymczasowy() : std::string(); }

  void Linia(std::string_view warstwa, int32_t kolor, double x1, double y1, double x2, double y2);
  void Tekst(std::string_view warstwa, int32_t kolor, std::string_view tekst, double x, double y,
             double kat, double wspSzerokosci, double wysokosc);
  void Luk(std::string_view warstwa, int32_t kolor, double xs, double ys, double r, double katPocz,
           double katKon);
  void Okrag(std::string_view warstwa, int32_t kolor, double xs, double ys, double r);
  void Polilinia3D(std::string_view warstwa, double x1, double y1, double z1, double x2, double y2,
                   double z2, double x3, double y3, double z3);

 private:
  class Encja;  // one entity made in place
  void Wiersz(std::string_view bajty);           // one line as it is, CR LF added

  files::PlikWyjsciowy plik_;  // the temporary file
  std::filesystem::path cel_;
  files::ZapisBezpieczny zapis_;
  bool otwarty_ = false;
  bool blad_zapisu_ = false;
  bool nieskonczona_ = false;  // a number that is not finite stopped the export
  std::string blad_;
  // The scientific forms of the values written lately, by the bits of the value (empty: n 0).
  struct FormaNaukowa {
    uint64_t bity = 0;
    uint8_t n = 0;
    char t[31] = {};
  };
  std::array<FormaNaukowa, 256> naukowe_{};
  // The head of the last entity made (type, layer, colour, subclass) and its bytes: the next one
  // of the same copies them at once.
  struct Glowa {
    std::string typ, warstwa, podklasa, bajty;
    int32_t kolor = 0;
  };
  Glowa glowa_;
};

// A 3D-polyline coordinate: "#####################0.00##" with the program's decimal separator
// (12.5 -> "12.50", 7.125 -> "7.125", -3 -> "-3.00").
std::string DXFLiczba(double v);

}  // namespace dxf
