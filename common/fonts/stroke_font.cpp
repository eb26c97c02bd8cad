/*
 * Converts a glyph table to and from the bytes of a font file. Both directions go through one
 * 608-byte record at a time, packed field by field, so the machine's byte order does not matter.
 * Loading decodes and checks every record in a private table before the caller's is replaced;
 * saving builds the whole image in memory, writes it to a temporary file and renames that over the
 * target.
 */
#include "common/fonts/stroke_font.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace fonts {

namespace {

// Least significant byte first: 300 (0x012C) is stored as 2C 01 00 00.
void PutU32(std::span<uint8_t, kRozmiarLitery> r, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetU32(std::span<const uint8_t, kRozmiarLitery> r, std::size_t at) {
  uint32_t v = 0;
  // The cast comes before the shift because a byte promoted to int could be shifted into the sign
  // bit at 24.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(r[at + i]) << (8 * i);
  return v;
}

// Taking the array by reference fixes its length at kMaksKresek, so an array of another size does
// not compile.
void PutBytes(std::span<uint8_t, kRozmiarLitery> r, std::size_t at, const uint8_t (&src)[kMaksKresek]) {
  for (int i = 0; i < kMaksKresek; ++i) r[at + i] = src[i];
}

void GetBytes(std::span<const uint8_t, kRozmiarLitery> r, std::size_t at, uint8_t (&dst)[kMaksKresek]) {
  for (int i = 0; i < kMaksKresek; ++i) dst[i] = r[at + i];
}

}  // namespace

// The six fields fill the record completely (4 + 4 + 4 * 150 = 608), so no byte of `rekord` keeps
// its old value.
void ZapiszLitere(const LiteraWektorowa& litera, std::span<uint8_t, kRozmiarLitery> rekord) {
  PutU32(rekord, kPozLiczba, static_cast<uint32_t>(litera.count));
  PutU32(rekord, kPozSzerokosc, std::bit_cast<uint32_t>(litera.width));
  PutBytes(rekord, kPozX1, litera.x1);
  PutBytes(rekord, kPozY1, litera.y1);
  PutBytes(rekord, kPozX2, litera.x2);
  PutBytes(rekord, kPozY2, litera.y2);
}

LiteraWektorowa OdczytajLitere(std::span<const uint8_t, kRozmiarLitery> rekord) {
  LiteraWektorowa l;
  l.count = static_cast<int32_t>(GetU32(rekord, kPozLiczba));
  l.width = std::bit_cast<float>(GetU32(rekord, kPozSzerokosc));
  GetBytes(rekord, kPozX1, l.x1);
  GetBytes(rekord, kPozY1, l.y1);
  GetBytes(rekord, kPozX2, l.x2);
  GetBytes(rekord, kPozY2, l.y2);
  return l;
}

bool WczytajCzcionke(const std::string& path, TabelaLiter& table, std::string& error) {
  std::error_code ec;
  std::ifstream in;
  // The error code form reports failure without throwing. The check is needed because on some
  // systems a folder opens as a stream and fails only when read.
  if (std::filesystem::is_regular_file(path, ec)) in.open(std::filesystem::path(path), std::ios::binary);
  if (!in.is_open()) {
    error = "Nie można odczytać pliku czcionki: " + path;
    return false;
  }
  std::vector<uint8_t> bytes(kRozmiarPlikuCzcionki);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read sets failbit in either case; only badbit tells a read error from a file that ends
  // early.
  if (static_cast<std::size_t>(in.gcount()) < bytes.size()) {
    if (in.bad()) {
      error = "Nie można odczytać pliku czcionki: " + path;
    } else {
      error = "Plik czcionki jest niepełny: " + path;
    }
    return false;
  }
  // Held on the heap, as a table takes about 155 kB, and apart from `table`, so that a bad later
  // record cannot leave it half replaced.
  auto fresh = std::make_unique<TabelaLiter>();
  for (std::size_t n = 0; n < kLiczbaLiter; ++n) {
    std::span<const uint8_t, kRozmiarLitery> rekord(bytes.data() + n * kRozmiarLitery, kRozmiarLitery);
    LiteraWektorowa l = OdczytajLitere(rekord);
    // Stored already limited: -1 becomes 0 and 200 becomes 150.
    l.count = l.LiczbaKresek();
    // A width that is no number or far beyond the glyph's own coordinates marks a damaged file:
    // texts measured with it would run off to infinity.
    if (!std::isfinite(l.width) || l.width < 0.0f || l.width > kMaksSzerokoscLitery) {
      error = "Plik czcionki jest uszkodzony (szerokość znaku " + std::to_string(n) + "): " + path;
      return false;
    }
    (*fresh)[n] = l;
  }
  table = *fresh;
  return true;
}

bool ZapiszCzcionke(const std::string& path, const TabelaLiter& table, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temp = target;
  // Being in the target's folder keeps both names on one file system, which the rename needs.
  temp += ".tmp";
  std::vector<uint8_t> bytes(kRozmiarPlikuCzcionki);
  for (std::size_t n = 0; n < kLiczbaLiter; ++n) {
    ZapiszLitere(table[n], std::span<uint8_t, kRozmiarLitery>(bytes.data() + n * kRozmiarLitery, kRozmiarLitery));
  }
  {
    // The stream lives in its own block so that it is closed before the rename; Windows may refuse
    // to rename an open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failure such as a full disk while it can still be tested, not in
    // the destructor.
    if (out) out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      fs::remove(temp, ignored);
      error = "Nie można zapisać pliku czcionki: " + path;
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    error = "Nie można zapisać pliku czcionki: " + path;
    return false;
  }
  return true;
}

}  // namespace fonts
