// A banner for the scenes that carry one.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora::game {

// A banner for the scenes that carry one: requested at the top right when the scene starts.
class iklan_banner : public Behaviour {
    VELMORA_TYPE(iklan_banner);

public:
    void start() override;
    VELMORA_FIELD(std::string, _adUnitId);
};

}  // namespace velmora::game
