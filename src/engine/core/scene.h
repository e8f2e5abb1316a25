// One loaded scene.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component_lists.h"
#include "engine/core/scene_system.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace velmora {

class Engine;
class GameObject;
class Behaviour;
class Component;
class MaterialLibrary;
class ClipLibrary;

struct SequenceState {
    std::string name;
    Behaviour* owner = nullptr;
    Sequence::Handle handle;
    bool running = false;
    bool ended = false;
};

// One loaded scene: its objects in scene order and everything that runs on its clock.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    // Kept out of line because deleting through the unique_ptr members needs the complete
    // GameObject, MaterialLibrary and ClipLibrary, which are only forward-declared at this point.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    const Time& time() const;

    // Objects.
    GameObject& create_object(const std::string& name, int id = 0, GameObject* parent = nullptr);
    const std::vector<GameObject*>& objects() const { return order_; }
    GameObject* object_by_id(int id) const;
    // The first object active in the hierarchy with this name, in scene order.
    GameObject* find(const std::string& name) const;
    // Destroyed at the end of the frame, with its children.
    void destroy(GameObject* object);

    // The first component of kind T (its class or a base) on an object active in the hierarchy, in
    // scene order; enabled or not.
    template <class T>
    T* find_component() const;
    // Every such component in scene order: a copy, so the scene may change while it is walked.
    template <class T>
    std::vector<T*> find_components() const;

    // Called once every object and field is in place: on_loaded, then activation (awake, on_enable).
    void finish_loading();
    bool loaded() const { return loaded_; }

    // Timed sequences.
    void start_sequence(Behaviour& owner, std::string name, Sequence sequence);
    void schedule_wait(Sequence::Handle handle, double seconds);
    void schedule_next_frame(Sequence::Handle handle);
    int running_sequence_count() const;
    // Delayed calls (fire even on an inactive object; dropped with their owner).
    void invoke(Behaviour& owner, std::string name, double seconds, std::function<void()> call);
    int pending_invoke_count() const;
    bool is_invoking(const Behaviour& owner, const std::string& name) const;
    void cancel_invoke(const Behaviour& owner, const std::string& name);

    // Tweens on scaled time.
    Tween& tween(GameObject* target, float from, float to, double duration, std::function<void(float)> apply);
    Tween& tween_scale(GameObject& target, const glm::vec3& to, double duration);
    Tween& tween_scale_x(GameObject& target, float to, double duration);
    Tween& tween_local_position(GameObject& target, const glm::vec3& to, double duration);
    int active_tween_count() const;
    void kill_tweens_of(const GameObject& target);

    // Per-scene engine services, created on first use.
    template <class T>
    T& system();
    template <class T>
    T* find_system() const;

    MaterialLibrary& materials() const { return *materials_; }
    ClipLibrary& clips() const { return *clips_; }

    // One frame, phases 2 to 6 (the engine runs input first).
    void run_frame();

    // Bookkeeping called by objects and components.
    void on_activity_changed(GameObject& object);
    void on_component_added(Component& component);
    void on_object_deactivated(GameObject& object);
    void on_behaviour_destroyed(Behaviour& behaviour);
    void on_transform_changed() { ++transform_epoch_; }
    std::uint64_t transform_epoch() const { return transform_epoch_; }
    // Changes whenever an object's layer or parent is set: what queries that skip layers or an
    // object's own children read besides the colliders' placement.
    void on_layer_or_parent_changed() { ++layer_and_parent_epoch_; }
    std::uint64_t layer_and_parent_epoch() const { return layer_and_parent_epoch_; }
    void register_behaviour(Behaviour& behaviour);

private:
    struct PendingWait {
        double due;
        std::int64_t not_before_frame;
        std::uint64_t order;
        SequenceState* sequence;
    };
    // The dropped flag lets a call be marked in place. Erasing from the vector would shift the
    // later entries and invalidate references held by a loop over them.
    struct DelayedCall {
        double due;
        std::uint64_t order;
        Behaviour* owner;
        std::string name;
        std::function<void()> call;
        bool dropped = false;
    };

    void resume(SequenceState& sequence);
    void end_sequence(SequenceState& sequence);
    void run_due_timers();
    void run_tweens();
    void run_destroys();
    void destroy_now(GameObject& object);
    void sort_systems();
    SequenceState* state_of(Sequence::Handle handle) const;

    Engine* engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> storage_;
    std::vector<GameObject*> order_;
    std::unordered_map<int, GameObject*> by_id_;
    // Every live object of each name, in scene order.
    std::unordered_map<std::string, std::vector<GameObject*>> by_name_;
    mutable ComponentLists components_{order_};
    std::uint64_t next_scene_order_ = 0;
    // Starting at 1,000,000 keeps this counter clear of explicit ids as long as those stay below
    // it.
    int next_free_id_ = 1'000'000;
    std::vector<Behaviour*> behaviours_;
    std::vector<GameObject*> destroy_queue_;

    std::deque<std::unique_ptr<SequenceState>> sequences_;
    std::vector<PendingWait> waits_;
    std::vector<DelayedCall> delayed_;
    std::uint64_t timer_order_ = 0;

    // Held by pointer so that growth of the vector does not move a Tween that someone still refers
    // to.
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint64_t tween_serial_ = 0;

    // Owned in the order of their C++ type, which breaks ties of order() when they are sorted.
    std::map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systems_by_kind_;
    std::vector<SceneSystem*> system_order_;
    std::uint64_t transform_epoch_ = 1;
    std::uint64_t layer_and_parent_epoch_ = 1;

    std::unique_ptr<MaterialLibrary> materials_;
    std::unique_ptr<ClipLibrary> clips_;
};

}  // namespace velmora

#include "engine/core/game_object.h"

namespace velmora {

template <class T>
T* Scene::find_component() const {
    const auto& listed = components_.of<T>();
    return listed.empty() ? nullptr : as_kind<T>(*listed.front());
}

template <class T>
std::vector<T*> Scene::find_components() const {
    const auto& listed = components_.of<T>();
    std::vector<T*> found;
    found.reserve(listed.size());
    for (auto* component : listed)
        found.push_back(as_kind<T>(*component));
    return found;
}

template <class T>
T& Scene::system() {
    const KindId kind = kind_id<T>();
    if (kind < systems_by_kind_.size() && systems_by_kind_[kind])
        return static_cast<T&>(*systems_by_kind_[kind]);
    auto& slot = systems_[typeid(T)];
    slot = std::make_unique<T>(*this);
    if (kind >= systems_by_kind_.size())
        systems_by_kind_.resize(kind + 1, nullptr);
    systems_by_kind_[kind] = slot.get();
    sort_systems();
    return static_cast<T&>(*slot);
}

template <class T>
T* Scene::find_system() const {
    const KindId kind = kind_id<T>();
    return kind < systems_by_kind_.size() ? static_cast<T*>(systems_by_kind_[kind]) : nullptr;
}

}  // namespace velmora
