// A one-line text field.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_binding.h"

namespace velmora {

// A one-line text field. A press focuses it and selects its whole text, so that what is typed first
// replaces it (as a pre-filled number field is expected to behave); a press on the field while it has
// the focus lets go of the selection, and what is typed then goes on the end. Enter (or submit())
// ends the edit and calls its bindings with the text. An integer field takes only an optional minus
// and digits.
class InputField : public Component, public PointerHandler {
public:
    static void describe(TypeBuilder<InputField>& type);

    const std::string& text() const { return text_; }
    void set_text(const std::string& text);
    bool focused() const { return focused_; }
    // The whole text is selected: typing or erasing replaces all of it.
    bool all_selected() const { return all_selected_; }
    void focus();
    void type_text(const std::string& typed);
    void erase_last();
    void submit();
    bool integer_only() const { return content_ == "integer"; }
    void set_content(const std::string& content) { content_ = content; }
    void on_pointer_down(const PointerEventData&) override;

private:
    std::string read_on_submit(const nlohmann::json& value, BindContext& context);

    std::string text_;
    std::string content_ = "standard";
    int character_limit_ = 0;
    bool focused_ = false;
    bool all_selected_ = false;
    std::vector<UiBinding> on_submit_;
};

}  // namespace velmora
