// Which of the interface's optional parts the window draws this frame (they work either way).

#include "app/desktop/shown_ui.h"

#include "engine/core/engine.h"
#include "game/frontend/diagnostics_setting.h"
#include "game/frontend/touch_controls_setting.h"

namespace velmora::desktop {

ShownUi shown_ui(Engine& engine) {
    using game::TouchControlsSetting;
    const bool touch = touch_screen_device || engine.input().device() == InputDevice::touch;
    ShownUi shown;
    shown.touch_controls = TouchControlsSetting::drawn(TouchControlsSetting::read(engine.prefs()), touch);
    shown.diagnostics = game::DiagnosticsSetting::on(engine.prefs());
    return shown;
}

}  // namespace velmora::desktop
