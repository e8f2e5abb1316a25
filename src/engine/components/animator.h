// Named integer parameters (the game drives every animated object through `aksi`).
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

// Named integer parameters (the game drives every animated object through `aksi`). What a value looks
// like is the front end's business.
class Animator : public Component {
public:
    static void describe(TypeBuilder<Animator>& type);

    void set_integer(const std::string& name, int value);
    int get_integer(const std::string& name) const;
    const std::string& controller() const { return controller_; }
    const std::map<std::string, int>& parameters() const { return params_; }
    // Scene time of the last parameter change (the front end blends poses from it).
    double changed_at() const { return changed_at_; }

private:
    void play_pose_tweens(int value);

    std::string controller_;
    std::map<std::string, int> params_;
    double changed_at_ = 0.0;
};

}  // namespace velmora
