/*
 * Cuts a fetched page to a fixed-length text and sets the shared online flags from it, an empty
 * text standing for a failed fetch.
 */
#include "services/OnlineCheck.h"

#include <algorithm>

#include "services/OnlineState.h"

namespace corvela {

std::string CheckPageText(const platform::HttpResponse& response) {
    if (!response.Arrived() || response.status < 200 || response.status > 298) {
        return {};
    }
    // A body of 5 characters is followed by 75 NULs; even an empty body gives a text that is not
    // empty.
    std::string text(kCheckPageChars, '\0');
    std::copy_n(response.body.begin(), std::min(response.body.size(), kCheckPageChars),
                text.begin());
    return text;
}

void ApplyOnlineCheck(std::string_view text, std::string_view marker) {
    OnlineState::InternetChecked = true;
    if (text.empty()) {
        OnlineState::Internet = false;
    } else if (!marker.empty() && text.find(marker) != std::string_view::npos) {
        // An empty marker would be found in any text, so it is ruled out before the search.
        OnlineState::Internet = true;
    }
}

}  // namespace corvela
