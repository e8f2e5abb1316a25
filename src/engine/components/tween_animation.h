// A tween prepared on the scene (what to animate, to what, how long) that the game only plays.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

class Tween;

// A tween prepared on the scene (what to animate, to what, how long) that the game only plays. A
// rotation may go on swinging once it has arrived (a limb of a walk): `swing` degrees either way about
// `to`, once every `period` seconds, `phase` degrees into its cycle where it arrives, until another
// tween of its object takes over.
class TweenAnimation : public Component {
public:
    static void describe(TypeBuilder<TweenAnimation>& type);

    void play();
    void restart();
    void stop();
    bool is_playing() const;
    const std::string& tween_id() const { return tween_id_; }
    void on_loaded() override;
    void on_enable() override;

private:
    glm::vec3 swung(float cycle) const;
    void keep_swinging();

    std::string tween_id_;
    std::string property_ = "scale";
    glm::vec3 to_{1.0f};
    float to_value_ = 1.0f;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    int loops_ = 0;
    bool autoplay_ = false;
    glm::vec3 swing_{0.0f};
    float period_ = 1.0f;
    float phase_ = 0.0f;

    glm::vec3 start_position_{0.0f};
    glm::vec3 start_scale_{1.0f};
    glm::vec3 start_euler_{0.0f};
    std::uint64_t running_ = 0;
};

}  // namespace velmora
