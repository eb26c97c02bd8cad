// DXF layer-name tables of the profile (NazwyWarstwyDXF), cross-section (NazwyWarstwyDXF_PP) and
// plan (NazwyWarstwyDXF_TT) drawings: a prefix, the layer names in record order and the colour
// slots (DXF colour indexes) filled before each export. The names are given once at start by
// the DXF layer defaults; the new-project reset does not touch them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvo2 {

template <size_t NNazw, size_t NKolorow>
struct TNazwyWarstwDXF {
  std::string Prefiks;
  std::array<std::string, NNazw> Nazwy{};
  std::array<int32_t, NKolorow> Kolory{};
};

extern TNazwyWarstwDXF<31, 27> NazwyWarstwyDXF;     // profile, prefix "NN_"
extern TNazwyWarstwDXF<52, 51> NazwyWarstwyDXF_PP;  // cross-sections, prefix "PP_"
extern TNazwyWarstwDXF<28, 22> NazwyWarstwyDXF_TT;  // plan, prefix "TT_"

}  // namespace tarvo2
