// The film over the world.

#include "app/desktop/film.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/frontend/photosensitive_setting.h"

namespace velmora::desktop {

namespace {

constexpr float full_grain = 1.0f;
constexpr float full_vignette = 0.5f;

// The grain setting's share, or 1 when it is missing or cannot be read.
float grain_share(const Prefs& prefs) {
    if (!prefs.has_key(film_grain_key))
        return 1.0f;
    const std::string text = prefs.get_string(film_grain_key);
    if (text == "off")
        return 0.0f;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value >= 0.0f))
        return 1.0f;
    return std::min(value, 1.0f);
}

}  // namespace

Film film_of(const Prefs& prefs) {
    Film film;
    film.vignette = full_vignette;
    film.grain = game::PhotosensitiveSetting::on(prefs) ? 0.0f : full_grain * grain_share(prefs);
    return film;
}

}  // namespace velmora::desktop
