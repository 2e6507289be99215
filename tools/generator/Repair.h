#pragma once

#include <cstdint>
#include <vector>

#include "Blueprint.h"
#include "LayoutPlan.h"
#include "Random.h"

namespace corvela::generator {

// Changes a blueprint so that a rival solution no longer fits while the intended paths
// still do: a path end is moved onto a cell only the rival uses, a new path takes such a
// cell, or a path the rival routes differently gets longer or swaps its ends. False when
// no change applies. `rival` lists paths from start number to endpoint, as cells.
bool BreakRival(Blueprint& blueprint, const std::vector<std::vector<std::int32_t>>& rival,
                Random& random, const LayoutPlan& plan);

}  // namespace corvela::generator
