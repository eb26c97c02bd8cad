#pragma once
// The fixed-decimal numbers of the data files written without building their digits: most values
// of a model file are decided by the scaled value alone.
#include <cstddef>

namespace txt {

// The shortest decimal form of v rounded half away from zero to `decimals` (0..4) decimals, in
// DecimalSeparator(), written into out (at least 24 characters) without building the form: its
// length, or 0 where the digits are needed to decide (a value within rounding error of a tie,
// |v| >= 1e11, a result of zero, what is no number). The fixed-decimal fields of the data files
// take it first and the general way for the rest; their output is the same either way.
size_t FormatFixedDecimalsFast(double v, int decimals, char* out);

}  // namespace txt
