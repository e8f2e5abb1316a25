// The build's own settings (content/settings.json).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::game {

// The build's own settings (content/settings.json): which advert back end the desktop uses, the ad
// units, and the only links the game ever opens.
struct GameSettings {
    std::string adverts = "none";  // "none" or "house"
    std::string interstitial_ad_unit;
    std::string banner_ad_unit;
    std::string application_id;
    std::string store_page;
    std::string donation_1;
    std::string donation_2;
    std::string other_games;

    // The store's page of this application, addressed by its identifier.
    std::string application_store_page() const;
};

// Reads the settings; on a problem returns nullopt and sets error to one line naming the file and the key.
std::optional<GameSettings> read_game_settings(const std::string& text, const std::string& file_name,
                                               std::string& error);
std::optional<GameSettings> load_game_settings(const std::filesystem::path& file, std::string& error);

}  // namespace velmora::game
