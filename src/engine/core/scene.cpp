// One loaded scene.

#include "engine/core/scene.h"

#include <algorithm>

#include "engine/components/audio_clip.h"
#include "engine/components/material.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace velmora {
namespace {
// Waits are compared with a little slack so that 75 frames of 1/60 s make exactly 1.25 s.
constexpr double time_epsilon = 1e-9;
}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine),
      name_(std::move(name)),
      materials_(std::make_unique<MaterialLibrary>()),
      clips_(std::make_unique<ClipLibrary>()) {}

Scene::~Scene() {
    // Nothing of this scene may run again: end every sequence, drop every call and tween.
    for (auto& sequence : sequences_) {
        if (sequence->handle)
            sequence->handle.destroy();
        sequence->handle = {};
        sequence->ended = true;
    }
    waits_.clear();
    delayed_.clear();
    tweens_.clear();
    // on_disable() runs across the whole scene before the first on_destroy(), so a component being
    // disabled never meets one that has already had its on_destroy(). effective_ is cleared first,
    // so the hook sees itself as off.
    for (auto* object : order_) {
        for (auto& component : object->components_) {
            if (component->effective_) {
                component->effective_ = false;
                component->on_disable();
            }
        }
    }
    for (auto* object : order_) {
        for (auto& component : object->components_)
            component->on_destroy();
    }
    // Systems go after the component hooks, which may still look them up. The raw pointers by kind
    // are cleared before their owners, so find_system() returns null while systems are being
    // destroyed.
    systems_by_kind_.clear();
    systems_.clear();
    system_order_.clear();
}

const Time& Scene::time() const {
    return engine_->time();
}

// An id of 0 asks for a free one. The counter starts at 1,000,000 and steps over ids already in
// use: if 1,000,000 is taken, the object gets 1,000,001 and the next search starts at 1,000,002.
GameObject& Scene::create_object(const std::string& name, int id, GameObject* parent) {
    if (id == 0) {
        while (by_id_.contains(next_free_id_))
            ++next_free_id_;
        id = next_free_id_++;
    }
    // storage_ owns the object; order_, by_id_ and by_name_ hold plain pointers. These survive
    // growth of storage_ because each object has its own allocation.
    storage_.push_back(std::make_unique<GameObject>(*this, id, name));
    GameObject& object = *storage_.back();
    object.scene_order_ = next_scene_order_++;
    order_.push_back(&object);
    by_id_[id] = &object;
    by_name_[name].push_back(&object);
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    }
    // During loading, activation is left to finish_loading(), when all objects and fields are in
    // place. An object made later has no such pass coming, so its activity is worked out here.
    if (loaded_) {
        object.loaded_ = true;
        object.refresh_hierarchy_activity(true);
    }
    return object;
}

GameObject* Scene::object_by_id(int id) const {
    auto found = by_id_.find(id);
    return found == by_id_.end() ? nullptr : found->second;
}

// Objects are appended to by_name_ as they are created, so the first active match is also the
// first in scene order. A name whose objects are all destroyed keeps an empty list, which ends in
// null as well.
GameObject* Scene::find(const std::string& name) const {
    const auto named = by_name_.find(name);
    if (named == by_name_.end())
        return nullptr;
    for (auto* object : named->second) {
        if (object->active_in_hierarchy())
            return object;
    }
    return nullptr;
}

// This only queues. An object may be queued twice in one frame, since destroy_pending_ is set
// later, in destroy_now(), which then ignores the second entry.
void Scene::destroy(GameObject* object) {
    if (!object || object->destroy_pending_)
        return;
    destroy_queue_.push_back(object);
}

void Scene::register_behaviour(Behaviour& behaviour) {
    behaviours_.push_back(&behaviour);
}

void Scene::on_activity_changed(GameObject& object) {
    if (object.active_in_hierarchy())
        components_.object_activated(object);
    else
        components_.object_deactivated(object);
}

void Scene::on_component_added(Component& component) {
    components_.component_added(component);
}

// The steps are separate passes over all objects: every on_loaded() returns before activity is
// worked out, and every awake() in the pass below returns before effective states are refreshed.
// Merging the loops would let one object's hooks run while later objects are still unprepared. A
// second call does nothing.
void Scene::finish_loading() {
    if (loaded_)
        return;
    for (auto* object : order_) {
        for (auto& component : object->components_)
            component->on_loaded();
    }
    loaded_ = true;
    for (auto* object : order_)
        object->loaded_ = true;
    for (auto* object : order_) {
        if (!object->parent_)
            object->refresh_hierarchy_activity(false);
    }
    // Awake every behaviour on an active object, then enable, in scene order.
    for (auto* object : order_) {
        if (!object->active_in_hierarchy())
            continue;
        for (auto& component : object->components_) {
            if (auto* behaviour = as_kind<Behaviour>(*component); behaviour && !behaviour->awoken_) {
                // Set before the call, so a nested activation that checks the flag during awake()
                // does not see this behaviour as still asleep.
                behaviour->awoken_ = true;
                behaviour->awake();
            }
        }
    }
    for (auto* object : order_) {
        for (auto& component : object->components_)
            component->refresh_effective_state();
    }
    // A system that another one's after_load makes (or that a component enabled there asks for)
    // must not change the list being walked.
    const std::vector<SceneSystem*> loaded_systems = system_order_;
    for (auto* system : loaded_systems)
        system->after_load(*this);
}

void Scene::sort_systems() {
    system_order_.clear();
    for (auto& [type, system] : systems_)
        system_order_.push_back(system.get());
    std::stable_sort(system_order_.begin(), system_order_.end(),
                     [](const SceneSystem* a, const SceneSystem* b) { return a->order() < b->order(); });
}

// ---- sequences ----

void Scene::start_sequence(Behaviour& owner, std::string name, Sequence sequence) {
    // release() hands the coroutine handle over to the scene, which from here on must destroy it;
    // end_sequence() and the destructor do so. An empty sequence is ignored.
    auto handle = sequence.release();
    if (!handle)
        return;
    auto& trace = engine_->trace();
    if (!owner.game_object().active_in_hierarchy()) {
        engine_->log().write("sequence " + name + " started on inactive object '" +
                             owner.game_object().name() + "'");
    }
    auto state = std::make_unique<SequenceState>();
    state->name = std::move(name);
    state->owner = &owner;
    state->handle = handle;
    // The promise must point to its state before the first resume, because the awaiters find the
    // owner, and through it the scene, by this pointer.
    handle.promise().state = state.get();
    SequenceState& ref = *state;
    sequences_.push_back(std::move(state));
    if (trace.enabled())
        trace.emit("sequence_started", &owner.game_object(), {{"name", ref.name}});
    // The body runs up to its first wait inside this call. One that never waits is finished and
    // its handle destroyed before start_sequence() returns, though its state stays in sequences_
    // until the end of a frame.
    resume(ref);
}

SequenceState* Scene::state_of(Sequence::Handle handle) const {
    return handle.promise().state;
}

void Scene::schedule_wait(Sequence::Handle handle, double seconds) {
    if (!(seconds >= 0.0))
        seconds = 0.0;  // a NaN or negative wait resumes on the next frame
    // The frame bound stops a zero wait from resuming in the frame that scheduled it. A 1.25 s
    // wait made at time 2.0 in frame 120 is due at 3.25 and not before frame 121. timer_order_ is
    // shared with delayed calls, so ties between the two kinds follow the order of scheduling.
    waits_.push_back(
        {engine_->time().time() + seconds, engine_->time().frame() + 1, ++timer_order_, state_of(handle)});
}

// Already due by time, so the frame number alone holds it back.
void Scene::schedule_next_frame(Sequence::Handle handle) {
    waits_.push_back({engine_->time().time(), engine_->time().frame() + 1, ++timer_order_, state_of(handle)});
}

void Scene::resume(SequenceState& sequence) {
    if (sequence.ended || !sequence.handle)
        return;
    // While this flag is set, end_sequence() only marks the sequence, since destroying a coroutine
    // that is not suspended is undefined. The check after resume() then carries out the postponed
    // end.
    sequence.running = true;
    sequence.handle.resume();
    sequence.running = false;
    if (sequence.handle.done() || sequence.ended)
        end_sequence(sequence);
}

void Scene::end_sequence(SequenceState& sequence) {
    if (sequence.running) {
        sequence.ended = true;  // destroyed once it suspends
        return;
    }
    // Waits hold plain pointers to the state, so they go before the sequence does. The state
    // itself is left in sequences_ for run_frame() to remove, which lets callers end sequences
    // while walking that list.
    std::erase_if(waits_, [&](const PendingWait& w) { return w.sequence == &sequence; });
    if (!sequence.handle)
        return;
    sequence.handle.destroy();
    sequence.handle = {};
    sequence.ended = true;
    auto& trace = engine_->trace();
    if (trace.enabled() && sequence.owner) {
        trace.emit("sequence_ended", &sequence.owner->game_object(), {{"name", sequence.name}});
    }
}

int Scene::running_sequence_count() const {
    int count = 0;
    for (const auto& sequence : sequences_)
        count += sequence->handle ? 1 : 0;
    return count;
}

// Only sequences end with the object's activity; its delayed calls stay scheduled.
void Scene::on_object_deactivated(GameObject& object) {
    for (auto& sequence : sequences_) {
        if (sequence->handle && sequence->owner && &sequence->owner->game_object() == &object)
            end_sequence(*sequence);
    }
}

void Scene::on_behaviour_destroyed(Behaviour& behaviour) {
    for (auto& sequence : sequences_) {
        if (sequence->owner == &behaviour) {
            end_sequence(*sequence);
            // The state can outlive the behaviour until the frame's cleanup, so the pointer is
            // cleared; end_sequence() checks it before tracing.
            sequence->owner = nullptr;
        }
    }
    for (auto& call : delayed_) {
        if (call.owner == &behaviour)
            call.dropped = true;
    }
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &behaviour), behaviours_.end());
}

// ---- delayed calls ----

void Scene::invoke(Behaviour& owner, std::string name, double seconds, std::function<void()> call) {
    if (!(seconds >= 0.0))
        seconds = 0.0;
    delayed_.push_back(
        {engine_->time().time() + seconds, ++timer_order_, &owner, std::move(name), std::move(call)});
}

int Scene::pending_invoke_count() const {
    return static_cast<int>(
        std::count_if(delayed_.begin(), delayed_.end(), [](const auto& c) { return !c.dropped; }));
}

bool Scene::is_invoking(const Behaviour& owner, const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const auto& c) { return !c.dropped && c.owner == &owner && c.name == name; });
}

// An empty name cancels all of the owner's calls. Entries are only marked here, and
// run_due_timers() erases them.
void Scene::cancel_invoke(const Behaviour& owner, const std::string& name) {
    for (auto& call : delayed_) {
        if (call.owner == &owner && (name.empty() || call.name == name))
            call.dropped = true;
    }
}

// Due waits and calls are merged into one list sorted by due time, then by scheduling order: with
// orders 7 and 5 both due at 3.0, 5 runs first, whichever kind it is.
void Scene::run_due_timers() {
    const double now = engine_->time().time() + time_epsilon;
    const auto frame = engine_->time().frame();
    struct Due {
        double due;
        std::uint64_t order;
        bool is_wait;
        std::size_t index;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < waits_.size(); ++i) {
        if (waits_[i].due <= now && waits_[i].not_before_frame <= frame)
            due.push_back({waits_[i].due, waits_[i].order, true, i});
    }
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        if (!delayed_[i].dropped && delayed_[i].due <= now)
            due.push_back({delayed_[i].due, delayed_[i].order, false, i});
    }
    if (due.empty()) {
        // Cancelled calls are cleared even when nothing is due, so they do not pile up in quiet
        // frames.
        std::erase_if(delayed_, [](const auto& c) { return c.dropped; });
        return;
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Take the due entries out first: what they schedule while running waits for a later frame.
    std::vector<SequenceState*> resumes(due.size(), nullptr);
    std::vector<DelayedCall> calls(due.size());
    // resumes and calls run parallel to due, each filled only at the positions of its own kind.
    // The indices in due stay valid because the source lists are merely marked here and erased
    // after the loop.
    for (std::size_t k = 0; k < due.size(); ++k) {
        if (due[k].is_wait) {
            resumes[k] = waits_[due[k].index].sequence;
            waits_[due[k].index].sequence = nullptr;
        } else {
            calls[k] = std::move(delayed_[due[k].index]);
            delayed_[due[k].index].dropped = true;
        }
    }
    std::erase_if(waits_, [](const auto& w) { return w.sequence == nullptr; });
    std::erase_if(delayed_, [](const auto& c) { return c.dropped; });
    auto& trace = engine_->trace();
    for (std::size_t k = 0; k < due.size(); ++k) {
        if (due[k].is_wait) {
            // A sequence an earlier entry of this frame ended stays ended: its state lives until the
            // frame is over, and resume() passes over an ended one.
            if (resumes[k])
                resume(*resumes[k]);
        } else {
            // A call whose owner was destroyed by an earlier call of this same frame is dropped.
            if (calls[k].owner == nullptr || calls[k].owner->game_object().is_destroyed())
                continue;
            if (trace.enabled())
                trace.emit("invoke", &calls[k].owner->game_object(), {{"name", calls[k].name}});
            calls[k].call();
        }
    }
}

// ---- tweens ----

Tween& Scene::tween(GameObject* target, float from, float to, double duration,
                    std::function<void(float)> apply) {
    // The reference survives growth of tweens_, since each tween is allocated on its own, but it
    // ends when run_tweens() erases the finished tween.
    tweens_.push_back(std::make_unique<Tween>(++tween_serial_, target, from, to, duration, std::move(apply)));
    return *tweens_.back();
}

// The start scale is read now, not on the first step, and the tween runs over 0 to 1: from 1 to 3,
// a value of 0.25 gives 1.5. The whole vector is written each time, replacing changes made
// elsewhere meanwhile.
Tween& Scene::tween_scale(GameObject& target, const glm::vec3& to, double duration) {
    const glm::vec3 from = target.local_scale();
    GameObject* object = &target;
    return tween(object, 0.0f, 1.0f, duration,
                 [object, from, to](float t) { object->set_local_scale(from + (to - from) * t); });
}

Tween& Scene::tween_scale_x(GameObject& target, float to, double duration) {
    const float from = target.local_scale().x;
    GameObject* object = &target;
    // The scale is read afresh at each step, so changes to y and z by other code are kept.
    return tween(object, from, to, duration, [object](float x) {
        auto scale = object->local_scale();
        scale.x = x;
        object->set_local_scale(scale);
    });
}

Tween& Scene::tween_local_position(GameObject& target, const glm::vec3& to, double duration) {
    const glm::vec3 from = target.local_position();
    GameObject* object = &target;
    return tween(object, 0.0f, 1.0f, duration,
                 [object, from, to](float t) { object->set_local_position(from + (to - from) * t); });
}

int Scene::active_tween_count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished(); }));
}

// tweens_ keeps its size here, so a completion callback may call this while run_tweens() is
// walking the list by index.
void Scene::kill_tweens_of(const GameObject& target) {
    for (auto& tween : tweens_) {
        if (tween->target() == &target)
            tween->kill();
    }
}

void Scene::run_tweens() {
    const double dt = engine_->time().delta();
    // Tweens started by a completion callback begin on the next frame.
    const std::size_t count = tweens_.size();
    // An index is used because a callback may add tweens and reallocate the vector; the Tween
    // pointer stays good through that. Finished ones are erased after the loop for the same
    // reason.
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->finished())
            continue;
        if (tween->advance(dt))
            tween->run_completion();
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished(); });
}

// ---- destroys ----

void Scene::destroy_now(GameObject& object) {
    if (object.destroy_pending_)
        return;
    // Children go first, walked through a copy because each one removes itself from children_.
    for (auto* child_object : std::vector<GameObject*>(object.children_))
        destroy_now(*child_object);
    auto& trace = engine_->trace();
    if (trace.enabled())
        trace.emit("destroyed", &object);
    // Activity is remembered before it is cleared, so the deactivation steps run only for an
    // object that was active. destroy_pending_ is set before the hooks, making a destroy() of this
    // object from inside them a no-op.
    const bool was_active = object.active_in_hierarchy_;
    object.destroy_pending_ = true;
    object.active_in_hierarchy_ = false;
    if (was_active) {
        components_.object_deactivated(object);
        on_object_deactivated(object);
    }
    for (auto& component : object.components_) {
        if (component->effective_) {
            component->effective_ = false;
            component->on_disable();
        }
    }
    for (auto& component : object.components_) {
        component->on_destroy();
        // This also ends sequences the deactivation above did not reach, such as those of an
        // object that was already inactive, and drops the behaviour's delayed calls.
        if (auto* behaviour = as_kind<Behaviour>(*component))
            on_behaviour_destroyed(*behaviour);
    }
    kill_tweens_of(object);
    if (object.parent_) {
        auto& siblings = object.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    }
    // The object itself stays allocated until the scene goes, so a stale reference never dangles.
    order_.erase(std::remove(order_.begin(), order_.end(), &object), order_.end());
    by_id_.erase(object.id_);
    auto& named = by_name_[object.name_];
    named.erase(std::remove(named.begin(), named.end(), &object), named.end());
}

// Hooks may destroy further objects, so the queue is moved out before it is walked and the loop
// repeats until none are left. If A's on_destroy() queues B, B goes in a second pass of the same
// frame.
void Scene::run_destroys() {
    while (!destroy_queue_.empty()) {
        auto queue = std::move(destroy_queue_);
        destroy_queue_.clear();
        for (auto* object : queue)
            destroy_now(*object);
    }
}

// ---- the frame ----

void Scene::run_frame() {
    auto& trace = engine_->trace();
    trace.set_clock(engine_->time().frame(), engine_->time().time());
    // Behaviours added during the frame wait for the next one.
    // A destroyed behaviour's object is inactive, so is_active_and_enabled() skips it.
    const std::vector<Behaviour*> snapshot = behaviours_;
    for (auto* behaviour : snapshot) {
        if (behaviour->started_ || !behaviour->is_active_and_enabled())
            continue;
        behaviour->started_ = true;
        behaviour->start();
    }
    // A separate loop, so every start() of this frame comes before the first update(). A behaviour
    // enabled too late for the loop above is not yet started and gets neither until the next
    // frame.
    for (auto* behaviour : snapshot) {
        if (!behaviour->started_ || !behaviour->is_active_and_enabled())
            continue;
        behaviour->update();
    }
    // Trigger handlers run inside the physics system and may enable a component whose system does
    // not exist yet (a first sound source, say); it joins from the next frame.
    const std::vector<SceneSystem*> systems = system_order_;
    for (auto* system : systems)
        system->after_updates(*this);
    run_due_timers();
    run_tweens();
    run_destroys();
    // States are freed only here, because run_due_timers() keeps plain pointers to them while its
    // entries run.
    std::erase_if(sequences_, [](const auto& s) { return !s->handle && !s->running; });
}

// ---- awaiters ----

void WaitSeconds::await_suspend(Sequence::Handle handle) const {
    // Relies on start_sequence() having set the state and on the owner still being there. The
    // coroutine is already suspended at this point, so the scene may store its handle's state for
    // a later resume.
    SequenceState* state = handle.promise().state;
    state->owner->scene().schedule_wait(handle, seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle handle) const {
    SequenceState* state = handle.promise().state;
    state->owner->scene().schedule_next_frame(handle);
}

}  // namespace velmora
