// The build's own settings (content/settings.json).

#include "game/frontend/game_settings.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/text_file.h"
#include "engine/platform/link_policy.h"

namespace velmora::game {

// Turns the JSON settings text into a GameSettings, refusing it at the first problem found.
// load_game_settings reads the file and hands its text to read_game_settings, which checks the
// keys, then the plain strings, then the links. A failure returns nullopt with the reason in
// error, so a caller never gets a half-filled result.
std::string GameSettings::application_store_page() const {
    // Without an identifier the result is empty, not an address that ends in "id=".
    if (application_id.empty())
        return {};
    return "market://details?id=" + application_id;
}

std::optional<GameSettings> read_game_settings(const std::string& text, const std::string& file_name,
                                               std::string& error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& parse_error) {  // a syntax fault, or a number out of range
        error = file_name + ": malformed JSON: " + parse_error.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = file_name + ": expected an object";
        return std::nullopt;
    }
    GameSettings settings;
    // An unknown key is refused, so a misspelt one is reported and does not silently leave its
    // setting at the default.
    const std::set<std::string> known{"about",          "adverts",        "interstitial_ad_unit",
                                      "banner_ad_unit", "application_id", "links"};
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!known.contains(it.key())) {
            error = file_name + ", key '" + it.key() + "': unknown key";
            return std::nullopt;
        }
    }
    // Copies an optional string. A missing key counts as success and leaves the default in place;
    // only a value of another type fails. The prefix in where completes the name in the message:
    // "links." and "store_page" give 'links.store_page'.
    auto text_of = [&](const nlohmann::json& object, const char* key, std::string& out,
                       const std::string& where) {
        if (!object.contains(key))
            return true;
        if (!object[key].is_string()) {
            error = file_name + ", key '" + where + key + "': expected a string";
            return false;
        }
        out = object[key].get<std::string>();
        return true;
    };
    // The chain stops at the first failure, so error keeps that one's message.
    if (!text_of(root, "adverts", settings.adverts, "") ||
        !text_of(root, "interstitial_ad_unit", settings.interstitial_ad_unit, "") ||
        !text_of(root, "banner_ad_unit", settings.banner_ad_unit, "") ||
        !text_of(root, "application_id", settings.application_id, "")) {
        return std::nullopt;
    }
    // Checked after reading, so a file without the key passes with the default "none".
    if (settings.adverts != "none" && settings.adverts != "house") {
        error = file_name + ", key 'adverts': expected \"none\" or \"house\"";
        return std::nullopt;
    }
    // Keeps characters with a meaning of their own in an address, such as '&', out of the store
    // link. "com.example.game" passes, "my-game" fails at the hyphen, and an empty identifier
    // passes. The cast is needed because std::isalnum is undefined for negative char values.
    for (char c : settings.application_id) {
        const bool allowed = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
        if (!allowed) {
            error = file_name + ", key 'application_id': only letters, digits, dots and underscores";
            return std::nullopt;
        }
    }
    if (root.contains("links")) {
        const auto& links = root["links"];
        if (!links.is_object()) {
            error = file_name + ", key 'links': expected an object";
            return std::nullopt;
        }
        const std::set<std::string> link_keys{"store_page", "donation_1", "donation_2", "other_games"};
        for (auto it = links.begin(); it != links.end(); ++it) {
            if (!link_keys.contains(it.key())) {
                error = file_name + ", key 'links." + it.key() + "': unknown link";
                return std::nullopt;
            }
        }
        // Each key is paired with the address of its field, so text_of writes straight into
        // settings.
        for (auto [key, out] :
             {std::pair{"store_page", &settings.store_page}, std::pair{"donation_1", &settings.donation_1},
              std::pair{"donation_2", &settings.donation_2},
              std::pair{"other_games", &settings.other_games}}) {
            if (!text_of(links, key, *out, "links."))
                return std::nullopt;
            // An empty link is allowed and means that none is set; any other must pass the link
            // policy here, at load time.
            if (!out->empty() && !is_openable_link(*out)) {
                error = file_name + ", key 'links." + std::string(key) +
                        "': only https:// and market:// links are opened";
                return std::nullopt;
            }
        }
    }
    return settings;
}

std::optional<GameSettings> load_game_settings(const std::filesystem::path& file, std::string& error) {
    const std::string text = read_text_file(file, error);
    // Failure is judged by error and not by the text: an empty text without an error goes on to
    // the parser, which refuses it as malformed JSON.
    if (!error.empty())
        return std::nullopt;
    return read_game_settings(text, file.filename().string(), error);
}

}  // namespace velmora::game
