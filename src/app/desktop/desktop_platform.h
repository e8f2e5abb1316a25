// The platform services of the desktop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "app/command_line.h"
#include "engine/platform/recording_platform.h"

namespace velmora::desktop {

// The platform services of the desktop: web links open in the desktop's browser through
// xdg-open (in the browser build: in a new tab); a store link (market://) has no store to open it on
// a desktop and is refused with a log line. In the browser a scene waits for its content to arrive. Adverts,
// quitting and the frame rate are the headless platform's, which records them: a desktop has no advert SDK,
// and the window's loop acts on a quit.
class DesktopPlatform final : public PlatformServices {
public:
    using LogFunction = std::function<void(const std::string& line)>;
    DesktopPlatform(std::unique_ptr<RecordingPlatform> recording, LogFunction log);
    ~DesktopPlatform() override;

    bool open_link(const std::string& url) override;
    void quit() override { recording_->quit(); }
    void restart_application() override { recording_->restart_application(); }
    void set_target_frame_rate(int frames_per_second) override {
        recording_->set_target_frame_rate(frames_per_second);
    }
    int target_frame_rate() const override { return recording_->target_frame_rate(); }
    void prepare_scene_content(const std::string& scene_name) override;
    void poll() override;

    void initialise_adverts() override { recording_->initialise_adverts(); }
    AdvertId load_interstitial(const std::string& ad_unit_id, InterstitialCallbacks callbacks) override {
        return recording_->load_interstitial(ad_unit_id, std::move(callbacks));
    }
    bool can_show_interstitial(AdvertId advert) const override {
        return recording_->can_show_interstitial(advert);
    }
    void show_interstitial(AdvertId advert) override { recording_->show_interstitial(advert); }
    void destroy_interstitial(AdvertId advert) override { recording_->destroy_interstitial(advert); }
    void load_banner(const std::string& ad_unit_id, BannerAnchor anchor) override {
        recording_->load_banner(ad_unit_id, anchor);
    }
    void show_banner() override { recording_->show_banner(); }
    void hide_banner() override { recording_->hide_banner(); }

    bool quit_requested() const { return recording_->quit_requested(); }

private:
    void reap_openers();

    std::unique_ptr<RecordingPlatform> recording_;
    LogFunction log_;
    std::vector<pid_t> openers_;  // xdg-open processes not yet finished
};

std::unique_ptr<DesktopPlatform> make_desktop_platform(const app::CommandLine& line);

}  // namespace velmora::desktop
