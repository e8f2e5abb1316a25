#include "engine/components/animator.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

void Animator::describe(TypeBuilder<Animator>& type) {
  type.field("controller", &Animator::controller_).field("params", &Animator::params_);
}

void Animator::set_integer(const std::string& name, int value) {
  params_[name] = value;
  changed_at_ = scene().time().time();
  auto& trace = scene().engine().trace();
  if (trace.enabled()) trace.emit("animator", &game_object(), {{"param", name}, {"value", value}});
}

int Animator::get_integer(const std::string& name) const {
  auto found = params_.find(name);
  return found == params_.end() ? 0 : found->second;
}

VELMORA_COMPONENT(Animator);

}  // namespace velmora
