// Sound captions, when the player has turned them on (velmora.captions).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "game/common/language.h"

namespace velmora {
class AudioSource;
class Text;
}  // namespace velmora

namespace velmora::game {

// Sound captions, when the player has turned them on (velmora.captions): a short caption in the
// stored language for each of the story's sounds while it plays and reaches her, at the edge of the
// screen toward it: left or right, at the top when it is ahead of her (or has no place, such as the
// music) and at the bottom, over the dialogue box, when it is behind her. A slot shows its captions one
// a line with its backing; an empty slot is hidden. Her own footsteps (`sumber_tanpa_teks`) and the
// small sounds of what she does herself (doors, trays, clicks) have none.
class sound_captions : public Behaviour {
    VELMORA_TYPE(sound_captions);

public:
    void start() override;
    void update() override;

    enum class Edge { left, right, top, bottom };

    // The caption of a clip, or null for a sound that has none.
    static const Bilingual* caption_of(const std::string& clip);
    // The clips that have a caption.
    static std::vector<std::string> captioned_clips();
    // Where a sound at `sound` is shown to a listener at `ear` looking along `forward`.
    static Edge edge_toward(const glm::vec3& ear, const glm::vec3& forward, const glm::vec3& sound);

    VELMORA_FIELD(GameObject*, kamera) = nullptr;
    VELMORA_FIELD(GameObject*, bg_teks_suara_kiri) = nullptr;
    VELMORA_FIELD(GameObject*, bg_teks_suara_kanan) = nullptr;
    VELMORA_FIELD(GameObject*, bg_teks_suara_atas) = nullptr;
    VELMORA_FIELD(GameObject*, bg_teks_suara_bawah) = nullptr;
    VELMORA_FIELD(Text*, text_teks_suara_kiri) = nullptr;
    VELMORA_FIELD(Text*, text_teks_suara_kanan) = nullptr;
    VELMORA_FIELD(Text*, text_teks_suara_atas) = nullptr;
    VELMORA_FIELD(Text*, text_teks_suara_bawah) = nullptr;
    VELMORA_FIELD(std::vector<AudioSource*>, sumber_tanpa_teks);

private:
    void show(const std::array<std::string, 4>& texts);

    std::array<std::string, 4> shown_;
};

}  // namespace velmora::game
