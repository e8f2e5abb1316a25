// Opens a link the platform's link policy has allowed in a new browser tab, cut off from the game's page.
#pragma once

#include <string>

namespace velmora::web {

// Opens a link the platform's link policy has allowed in a new browser tab, cut off from the game's
// page (no opener, no referrer).
void open_in_new_tab(const std::string& url);

}  // namespace velmora::web
