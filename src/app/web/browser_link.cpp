// Opens a link the platform's link policy has allowed in a new browser tab, cut off from the game's page.

#include "app/web/browser_link.h"

extern "C" void velmora_open_link(const char* url);

namespace velmora::web {

void open_in_new_tab(const std::string& url) {
    velmora_open_link(url.c_str());
}

}  // namespace velmora::web
