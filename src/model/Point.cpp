/*
 * Joins row and column with a dash: (2, 5) gives "2-5".
 */
#include "model/Point.h"

namespace corvela {

std::string Point::ToString() const {
    return std::to_string(X) + "-" + std::to_string(Y);
}

}  // namespace corvela
