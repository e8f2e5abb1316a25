// A component lives on one object.
#pragma once

#include <string>

namespace velmora {

class GameObject;
class Scene;
struct TypeInfo;

// A component lives on one object. Its effective state is "enabled and its object active in the
// hierarchy"; on_enable/on_disable are called whenever that state changes.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& game_object() const { return *object_; }
    Scene& scene() const;
    const TypeInfo& type() const { return *type_; }
    const std::string& type_name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    // Its place among its object's components, in the order they were added.
    int index_on_object() const { return index_; }

    // Called once the whole scene is loaded and every field is bound, before any on_enable.
    virtual void on_loaded() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    // The object is being destroyed (or the scene unloaded); on_disable has already run if needed.
    virtual void on_destroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    void refresh_effective_state();

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    int index_ = 0;
    bool enabled_ = true;
    bool effective_ = false;
};

}  // namespace velmora
