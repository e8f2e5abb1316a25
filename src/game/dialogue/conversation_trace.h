// What the trace says of the three talks (bedside, telephone, curtain).
#pragma once

namespace velmora {
class Behaviour;
}

namespace velmora::game {

// What the trace says of the three talks (bedside, telephone, curtain): each step a talk runs, as
// "conversation_step" with its owner, number (id_dialog) and step (dialog_ke), after a
// "conversation_started" when the step opens a conversation: another number than the last step
// traced, or a step not past it (the same number opened again).
class ConversationTrace {
public:
    void step(const Behaviour& talk, const char* owner, int conversation, int step);

private:
    int conversation_ = -1;
    int step_ = -1;
};

}  // namespace velmora::game
