// The trigger contacts under way and the enter, stay and exit calls they raise on the behaviours of both...
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace velmora {

class Collider;
class GameObject;
class Scene;

// The trigger contacts under way and the enter, stay and exit calls they raise on the behaviours
// of both objects. Calls go out in scene order: exits first, then enters, then stays; within a
// pair, the object earlier in the scene hears first. A handler may deactivate, disable or destroy
// anything: a contact that ends meanwhile raises its exit at once and nothing more.
class TriggerContacts {
public:
    struct Pair {
        Collider* a;
        Collider* b;
    };

    explicit TriggerContacts(Scene& scene) : scene_(&scene) {}

    // The pairs overlapping this frame (each once, in any order).
    void update(const std::vector<Pair>& overlapping, bool deliver);
    // Ends, with an exit, every contact for which `ended` holds.
    void end_where(const std::function<bool(const Collider&, const Collider&)>& ended, bool deliver);
    void end_all_of(const Collider& collider, bool deliver);

    bool in_contact(const Collider& a, const Collider& b) const;
    int count() const { return static_cast<int>(contacts_.size()); }

private:
    enum class Kind { exit, enter, stay };
    struct Contact {
        Collider* a;
        Collider* b;
        std::uint64_t id;
        bool announced;            // its enter has started to go out
        bool stay_traced = false;  // the trace keeps a contact's first stay only
    };
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        std::uint64_t id;
    };

    void dispatch(std::vector<Event>& events);
    // The event in the trace, once per contact, on the trigger box with the body that came or went.
    void trace(const Event& event);
    // `id` names the contact an enter or stay belongs to.
    void deliver(Kind kind, Collider& receiver, Collider& other, std::uint64_t id);
    Contact* find(std::uint64_t id);
    std::size_t scene_index(const GameObject& object);

    Scene* scene_;
    std::vector<Contact> contacts_;
    std::uint64_t next_id_ = 1;
    std::unordered_map<const GameObject*, std::size_t> scene_order_;
};

}  // namespace velmora
