#pragma once

#include <string>
#include <vector>

#include "model/Field.h"
#include "model/Solution.h"

namespace corvela::tools {

// The level as a designer writes it: numbers, endpoints "+n", bridges "=" and "|", "." empty.
std::vector<std::string> DrawLevel(const Field& field);

// A solution: each path gets a letter on its cells and the capital on its endpoint; "*" is
// an endpoint shared by several paths, "+" a bridge crossed both ways, "o" an unused endpoint.
std::vector<std::string> DrawSolution(const Field& field, const Solution& solution);

// "a  3 from 2-3 to 3-4:  cells 2-3 2-4 3-4", one line per path of the solution.
std::vector<std::string> DescribePaths(const Solution& solution);

}  // namespace corvela::tools
