#pragma once

#include <vector>

#include "model/Field.h"
#include "model/StartPoint.h"

namespace corvela {

using PathOptionList = std::vector<StartPoint>;

// Gives every start number all its candidate paths, puts the start numbers in search
// order (fewest candidates first, stable) and, in Classic levels, drops the candidates that
// cross every candidate of some other number. Starting the search is the caller's next step.
void FillPathOptions(const Field& field, PathOptionList& pathOptions);

}  // namespace corvela
