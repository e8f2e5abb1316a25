// The platform services of the desktop.

#include "app/desktop/desktop_platform.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>

#include "app/headless_runner.h"
#include "engine/platform/link_policy.h"

#ifdef __EMSCRIPTEN__
#include "app/web/browser_content.h"
#include "app/web/browser_link.h"
#endif

extern char** environ;

namespace velmora::desktop {

DesktopPlatform::DesktopPlatform(std::unique_ptr<RecordingPlatform> recording, LogFunction log)
    : recording_(std::move(recording)), log_(std::move(log)) {}

DesktopPlatform::~DesktopPlatform() {
    // A browser that xdg-open started lives on; only the opener itself is waited for.
    for (pid_t pid : openers_)
        waitpid(pid, nullptr, 0);
}

bool DesktopPlatform::open_link(const std::string& url) {
    // The recording platform keeps the call and refuses (with a log line) what the link policy does
    // not allow.
    if (!recording_->open_link(url))
        return false;
    if (url.rfind("https://", 0) != 0) {
        log_("platform: a desktop has no store to open \"" + url + "\" in");
        return false;
    }
#ifdef __EMSCRIPTEN__
    web::open_in_new_tab(url);
    return true;
#else
    // A fixed argument list and no shell: the link is one argument, whatever it holds.
    std::string program = "xdg-open";
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed) {
        log_("platform: cannot start xdg-open to open \"" + url + "\": " + std::strerror(failed));
        return false;
    }
    openers_.push_back(pid);
    return true;
#endif
}

void DesktopPlatform::prepare_scene_content(const std::string& scene_name) {
#ifdef __EMSCRIPTEN__
    web::wait_for_scene_content(scene_name);
#else
    (void)scene_name;  // a desktop has all of its content from the start
#endif
}

void DesktopPlatform::reap_openers() {
    std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopPlatform::poll() {
    reap_openers();
    recording_->poll();
}

std::unique_ptr<DesktopPlatform> make_desktop_platform(const app::CommandLine& line) {
    return std::make_unique<DesktopPlatform>(app::headless_platform(line),
                                             [](const std::string& text) { std::cerr << text << '\n'; });
}

}  // namespace velmora::desktop
