// Keeps every body part of the scene in the look of its character's renderer.

#include "engine/components/body_part_system.h"

#include <algorithm>

#include "engine/components/body_part.h"

namespace velmora {

void BodyPartSystem::after_updates(Scene&) {
    // Iterating over a copy keeps the loop valid if a refresh adds or removes parts.
    const std::vector<BodyPart*> parts = parts_;
    for (auto* part : parts)
        part->refresh();
}

void BodyPartSystem::add(BodyPart& part) {
    if (std::find(parts_.begin(), parts_.end(), &part) == parts_.end())
        parts_.push_back(&part);
}

void BodyPartSystem::remove(BodyPart& part) {
    parts_.erase(std::remove(parts_.begin(), parts_.end(), &part), parts_.end());
}

}  // namespace velmora
