// The film over the world.
#pragma once

namespace velmora {
class Prefs;
}

namespace velmora::desktop {

// The film over the world: its grain and how far its corners darken, each 0..1.
struct Film {
    float grain = 0.0f;
    float vignette = 0.0f;
};

// The film the player's settings ask for. Full grain and vignette by default; the string
// velmora.film_grain ("0" to "1", "off") scales the grain, which the photosensitivity setting turns
// off (a moving grain is a fine flicker over the whole picture); the vignette stays, being still.
Film film_of(const Prefs& prefs);

inline constexpr const char* film_grain_key = "velmora.film_grain";

}  // namespace velmora::desktop
