#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/HttpClient.h"

namespace corvela {

// How much of the check page is looked at: one read of this many characters.
inline constexpr std::size_t kCheckPageChars = 80;

// The first characters of the check page as one read into a buffer of kCheckPageChars gives
// them: the start of the body, padded with NUL characters to the buffer's length. Empty when
// no response arrived or its status is outside 200 to 298.
std::string CheckPageText(const platform::HttpResponse& response);

// Decides OnlineState from what the check read: empty means offline, the marker among the
// characters means online, anything else leaves the flag as it was.
void ApplyOnlineCheck(std::string_view text, std::string_view marker);

}  // namespace corvela
