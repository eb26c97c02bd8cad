/*
 * Defines the three shared tables, blank and zeroed until they are filled.
 */
#include "tarvo2/core/dxf_warstwy_stan.h"

namespace tarvo2 {

TNazwyWarstwDXF<31, 27> NazwyWarstwyDXF;
TNazwyWarstwDXF<52, 51> NazwyWarstwyDXF_PP;
TNazwyWarstwDXF<28, 22> NazwyWarstwyDXF_TT;

}  // namespace tarvo2
