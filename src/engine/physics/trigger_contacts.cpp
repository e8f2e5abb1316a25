// The trigger contacts under way and the enter, stay and exit calls they raise on the behaviours of both...

#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace velmora {
namespace {

bool same_pair(const Collider& a1, const Collider& b1, const Collider& a2, const Collider& b2) {
    return (&a1 == &a2 && &b1 == &b2) || (&a1 == &b2 && &b1 == &a2);
}

}  // namespace

void TriggerContacts::update(const std::vector<Pair>& overlapping, bool deliver) {
    std::vector<Event> events;
    std::vector<bool> still(contacts_.size(), false);
    for (const auto& pair : overlapping) {
        bool known = false;
        for (std::size_t i = 0; i < contacts_.size(); ++i) {
            if (same_pair(*contacts_[i].a, *contacts_[i].b, *pair.a, *pair.b)) {
                still[i] = true;
                known = true;
                if (contacts_[i].announced)
                    events.push_back({Kind::stay, contacts_[i].a, contacts_[i].b, contacts_[i].id});
                break;
            }
        }
        if (!known) {
            const std::uint64_t id = next_id_++;
            contacts_.push_back({pair.a, pair.b, id, false, false});
            still.push_back(true);
            events.push_back({Kind::enter, pair.a, pair.b, id});
        }
    }
    std::vector<Contact> kept;
    kept.reserve(contacts_.size());
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        if (still[i]) {
            kept.push_back(contacts_[i]);
        } else if (contacts_[i].announced) {
            events.push_back({Kind::exit, contacts_[i].a, contacts_[i].b, contacts_[i].id});
        }
    }
    contacts_ = std::move(kept);
    if (deliver) {
        dispatch(events);
    } else {
        for (auto& contact : contacts_)
            contact.announced = true;
    }
}

void TriggerContacts::end_where(const std::function<bool(const Collider&, const Collider&)>& ended,
                                bool deliver) {
    // Take the ended contacts out before any handler runs: a handler may end more of them.
    std::vector<Event> events;
    std::vector<Contact> kept;
    for (const auto& contact : contacts_) {
        if (ended(*contact.a, *contact.b)) {
            if (contact.announced)
                events.push_back({Kind::exit, contact.a, contact.b, contact.id});
        } else {
            kept.push_back(contact);
        }
    }
    if (kept.size() == contacts_.size())
        return;
    contacts_ = std::move(kept);
    if (deliver)
        dispatch(events);
}

void TriggerContacts::end_all_of(const Collider& collider, bool deliver) {
    end_where([&](const Collider& a, const Collider& b) { return &a == &collider || &b == &collider; },
              deliver);
}

bool TriggerContacts::in_contact(const Collider& a, const Collider& b) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Contact& c) { return c.announced && same_pair(*c.a, *c.b, a, b); });
}

TriggerContacts::Contact* TriggerContacts::find(std::uint64_t id) {
    for (auto& contact : contacts_) {
        if (contact.id == id)
            return &contact;
    }
    return nullptr;
}

std::size_t TriggerContacts::scene_index(const GameObject& object) {
    // The scene keeps its objects in a fixed relative order (new ones go last, destroyed ones leave),
    // so the cached positions stay comparable until an object is missing from them.
    auto found = scene_order_.find(&object);
    if (found != scene_order_.end())
        return found->second;
    scene_order_.clear();
    const auto& objects = scene_->objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        scene_order_[objects[i]] = i;
    found = scene_order_.find(&object);
    // A destroyed object has left the scene's list: it sorts last.
    return found != scene_order_.end() ? found->second : objects.size();
}

void TriggerContacts::dispatch(std::vector<Event>& events) {
    if (events.empty())
        return;
    struct Keyed {
        std::tuple<int, std::size_t, std::size_t, std::uint64_t, std::uint64_t> key;
        Event event;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(events.size());
    for (auto& event : events) {
        std::size_t ia = scene_index(event.a->game_object());
        std::size_t ib = scene_index(event.b->game_object());
        // The receiver earlier in the scene goes first.
        if (ib < ia || (ib == ia && event.b->serial() < event.a->serial())) {
            std::swap(event.a, event.b);
            std::swap(ia, ib);
        }
        keyed.push_back(
            {{static_cast<int>(event.kind), ia, ib, event.a->serial(), event.b->serial()}, event});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key; });

    for (const auto& [key, event] : keyed) {
        if (event.kind != Kind::exit) {
            // An earlier handler may have ended this contact already (and raised its exit).
            Contact* contact = find(event.id);
            if (!contact)
                continue;
            if (event.kind == Kind::enter)
                contact->announced = true;
            if (event.kind != Kind::stay || !std::exchange(contact->stay_traced, true))
                trace(event);
        } else {
            trace(event);
        }
        deliver(event.kind, *event.a, *event.b, event.id);
        deliver(event.kind, *event.b, *event.a, event.id);
    }
}

void TriggerContacts::trace(const Event& event) {
    auto& trace = scene_->engine().trace();
    if (!trace.enabled())
        return;
    static constexpr const char* kinds[] = {"trigger_exit", "trigger_enter", "trigger_stay"};
    const Collider& box = event.a->is_trigger() ? *event.a : *event.b;
    const Collider& body = &box == event.a ? *event.b : *event.a;
    trace.emit(kinds[static_cast<int>(event.kind)], &box.game_object(),
               {{"body", body.game_object().name()}, {"body_id", body.game_object().id()}});
}

void TriggerContacts::deliver(Kind kind, Collider& receiver, Collider& other, std::uint64_t id) {
    GameObject& object = receiver.game_object();
    if (!object.active_in_hierarchy())
        return;
    // Handlers may add or remove behaviours; the list is taken before the first call.
    const std::vector<Behaviour*> behaviours = object.get_components<Behaviour>();
    for (auto* behaviour : behaviours) {
        if (!behaviour->is_active_and_enabled())
            continue;
        // A contact that an earlier handler ended has raised its exit: no enter or stay follows it.
        if (kind != Kind::exit && !find(id))
            return;
        switch (kind) {
            case Kind::enter:
                behaviour->on_trigger_enter(other);
                break;
            case Kind::stay:
                behaviour->on_trigger_stay(other);
                break;
            case Kind::exit:
                behaviour->on_trigger_exit(other);
                break;
        }
    }
}

}  // namespace velmora
