// What the trace says of the three talks (bedside, telephone, curtain).

#include "game/dialogue/conversation_trace.h"

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace velmora::game {

// Notes the conversation and step before asking whether the trace is enabled, so a trace enabled
// midway does not take the next step for a new start.
void ConversationTrace::step(const Behaviour& talk, const char* owner, int conversation, int step) {
    // After conversation 3, step 2, a call for step 3 only goes on; step 2 or lower opens it
    // again.
    const bool opens = conversation != conversation_ || step <= step_;
    conversation_ = conversation;
    step_ = step;
    auto& trace = talk.engine().trace();
    if (!trace.enabled())
        return;
    const nlohmann::json detail = {{"owner", owner}, {"conversation", conversation}, {"step", step}};
    if (opens)
        trace.emit("conversation_started", &talk.game_object(), detail);
    trace.emit("conversation_step", &talk.game_object(), detail);
}

}  // namespace velmora::game
