// Draws the scene's canvases over the world in sort order.

#include "app/desktop/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/content/font_check.h"
#include "app/desktop/image_loading.h"
#include "app/desktop/rich_text.h"
#include "app/desktop/ui_animation_looks.h"
#include "engine/components/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace velmora::desktop {
namespace {

// The size of an input field's text, in reference pixels.
constexpr float field_font_size = 24.0f;

// Positions arrive in screen pixels with y going up, and u_projection takes them to clip space.
// The attribute locations 0, 1 and 2 must match the pointers set in UiRenderer::init.
const char* vertex_shader = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// One fragment stage for each kind of quad, in the order of UiRenderer::Mode.
const char* fragment_shaders[] = {
    R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)",
    R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)",
    R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = vec4(v_color.rgb, v_color.a * texture(u_texture, v_uv).r);
}
)"};

// The opacity an animation controller on the object gives it and everything below it.
float animator_opacity(const GameObject& object, double now) {
    // An object without an animator gives 1, which leaves the opacity handed down from its parents
    // as it was. The time passed on is the scene's, counted from the controller's last change, so
    // a fade follows the scene's clock.
    const auto* animator = object.get_component<Animator>();
    if (!animator)
        return 1.0f;
    return animated_opacity(animator->controller(), animator->get_integer("aksi"),
                            now - animator->changed_at());
}

}  // namespace

// Needs a current GL context. It stops at the first failure, with the reason left in `error` by
// the font or the program build.
bool UiRenderer::init(const std::filesystem::path& content_dir, std::string& error) {
    content_dir_ = content_dir;
    if (!font_.load(content_dir / app::ui_font_file, error))
        return false;
    for (int mode = 0; mode < mode_count; ++mode) {
        programs_[mode] = build_program(vertex_shader, fragment_shaders[mode], error);
        if (!programs_[mode])
            return false;
        projection_at_[mode] = glGetUniformLocation(programs_[mode], "u_projection");
        glUseProgram(programs_[mode]);
        // The glyph program samples unit 1 and the picture program unit 0, the units begin()
        // fills. The flat program has no u_texture, so its location is -1, which glUniform1i
        // ignores.
        glUniform1i(glGetUniformLocation(programs_[mode], "u_texture"), mode == glyphs ? 1 : 0);
    }
    glUseProgram(0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Each glVertexAttribPointer call records the buffer bound now in the vertex array, so flush()
    // only has to refill vbo_ and draw. The strides and offsets follow Vertex and must change with
    // it.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; with the single level uploaded here the texture
    // would be incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Sprites that could not be read share white_, so they are skipped in the loop and white_ is
// deleted once, after it. The GL context must still be current here.
UiRenderer::~UiRenderer() {
    for (auto& [name, texture] : sprites_) {
        if (texture != white_)
            glDeleteTextures(1, &texture);
    }
    if (white_)
        glDeleteTextures(1, &white_);
    if (vbo_)
        glDeleteBuffers(1, &vbo_);
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    for (GLuint program : programs_) {
        if (program)
            glDeleteProgram(program);
    }
}

// A sprite is a picture file in the content folder; one that cannot be read draws as a flat quad.
GLuint UiRenderer::sprite(const std::string& name) {
    // Failures are cached too, under white_, so a missing file is tried once and not again on
    // every frame.
    if (auto found = sprites_.find(name); found != sprites_.end())
        return found->second;
    // One pixel square unless the load reports otherwise, the size of the white texture that
    // stands in for a failed load.
    glm::ivec2 size(1);
    GLuint texture = load_texture((content_dir_ / name).string(), nullptr, &size);
    if (!texture)
        texture = white_;
    // The load leaves the new picture bound where the batch being built expects its own.
    glBindTexture(GL_TEXTURE_2D, bound_sprite_);
    // Kept by texture handle because quad() knows only the texture in use, not the sprite's name,
    // when it looks for world layers.
    sprite_sizes_[texture] = size;
    sprites_.emplace(name, texture);
    return texture;
}

// Queued quads are drawn with whatever texture is bound at the flush, so they must go out before
// the binding changes. While layers are being looked for, the choice is only remembered for quad()
// and no texture is bound here. Unit 0 is left active, which the rebinding in sprite() relies on.
void UiRenderer::use_sprite(GLuint texture) {
    if (finding_layers_) {
        finding_sprite_ = texture;
        return;
    }
    if (texture == bound_sprite_)
        return;
    flush();
    bound_sprite_ = texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Every shape and letter of the interface passes through here, and one of three things happens to
// it: world_layers() judges whether it belongs to the leading layers, draw() drops it because it
// was already painted as a layer, or it joins the batch. The first two work by the order of calls,
// so both walks must produce their quads in the same order.
void UiRenderer::quad(glm::vec2 min, glm::vec2 max, glm::vec4 color, Mode mode, glm::vec2 uv_min,
                      glm::vec2 uv_max) {
    if (finding_layers_) {
        const bool full_screen =
            min.x <= 0.0f && min.y <= 0.0f && max.x >= viewport_size_.x && max.y >= viewport_size_.y;
        // A picture counts only if neither side is larger than the world's image. With a world of
        // 640x360, a 512x256 picture passes, while a 512x512 one fails because 512 is more than
        // 360.
        const auto size = sprite_sizes_.find(finding_sprite_);
        const bool small_picture = mode == picture && size != sprite_sizes_.end() &&
                                   size->second.x <= world_size_.x && size->second.y <= world_size_.y;
        // Layers are taken only from the unbroken run at the start. The first quad that does not
        // fit ends the run for good, since a later layer painted early would end up beneath
        // something it should cover.
        if (still_leading_ && full_screen && (mode == flat || small_picture))
            layers_.push_back({color, mode == flat ? 0 : finding_sprite_});
        else
            still_leading_ = false;
        return;
    }
    // Counts off the quads that stand for the layers already painted, one quad for each entry of
    // world_layers().
    if (quads_to_skip_ > 0) {
        --quads_to_skip_;
        return;
    }
    // A batch is drawn with a single program, so a change of mode sends out what is queued.
    // Alternating between pictures and text therefore costs a draw call each time.
    if (mode != batch_mode_) {
        flush();
        batch_mode_ = mode;
    }
    // The corners run anticlockwise from the bottom left, and the two triangles a-b-c and a-c-d
    // share the diagonal from a to c.
    const Vertex a{{min.x, min.y}, {uv_min.x, uv_min.y}, color};
    const Vertex b{{max.x, min.y}, {uv_max.x, uv_min.y}, color};
    const Vertex c{{max.x, max.y}, {uv_max.x, uv_max.y}, color};
    const Vertex d{{min.x, max.y}, {uv_min.x, uv_max.y}, color};
    batch_.insert(batch_.end(), {a, b, c, a, c, d});
}

// Draws the queued triangles with the program of batch_mode_ and the textures bound at the moment,
// so it has to run before either changes. It expects the vertex array bound by begin().
void UiRenderer::flush() {
    if (batch_.empty())
        return;
    glUseProgram(programs_[batch_mode_]);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    // Clearing keeps the vector's storage, so later batches can be built without allocating again.
    batch_.clear();
}

void UiRenderer::draw_canvases(const Scene& scene) {
    std::vector<const Canvas*> canvases;
    for (auto* canvas : scene.find_components<Canvas>()) {
        if (canvas->is_active_and_enabled())
            canvases.push_back(canvas);
    }
    // Higher sort orders are drawn later and so lie on top; the stable sort keeps canvases of
    // equal order as the scene listed them, which stops them from swapping places between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    // Read once before the walk, so that all the animators are judged at the same moment.
    now_ = scene.time().time();
    for (const Canvas* canvas : canvases)
        draw_object(canvas->game_object(), canvas->scale_factor(), 1.0f);
}

// `layers_drawn` is how many entries of world_layers() have already been painted by
// draw_world_layers(); that many quads are left out here, or translucent ones would be blended
// twice. Pass 0 when none were painted.
void UiRenderer::draw(const Scene& scene, glm::ivec2 viewport, std::size_t layers_drawn) {
    begin(viewport);
    quads_to_skip_ = layers_drawn;
    draw_canvases(scene);
    // Put back to zero in case the walk made fewer quads than expected; otherwise the remainder
    // would be taken from the next quads drawn, such as the help panel's.
    quads_to_skip_ = 0;
    flush();
    glBindVertexArray(0);
}

// Walks the canvases just as draw() does, but quad() collects the leading full-screen layers
// instead of batching. `viewport` decides what counts as full screen and `world_size` which
// pictures are small enough. The returned list is the renderer's own and is rewritten by the next
// call.
const std::vector<UiRenderer::WorldLayer>& UiRenderer::world_layers(const Scene& scene, glm::ivec2 viewport,
                                                                    glm::ivec2 world_size) {
    layers_.clear();
    finding_layers_ = still_leading_ = true;
    viewport_size_ = glm::vec2(viewport);
    world_size_ = world_size;
    // The sprite begin() would have bound, so both walks start from the same state.
    finding_sprite_ = white_;
    draw_canvases(scene);
    finding_layers_ = false;
    return layers_;
}

// Stretches each layer over the whole of `viewport`, in the order found. A texture of 0 marks a
// flat colour, as quad() stored it.
void UiRenderer::draw_world_layers(const std::vector<WorldLayer>& layers, glm::ivec2 viewport) {
    begin(viewport);
    for (const WorldLayer& layer : layers) {
        if (layer.texture) {
            use_sprite(layer.texture);
            quad({0.0f, 0.0f}, glm::vec2(viewport), layer.colour, picture, {0, 1}, {1, 0});
        } else {
            quad({0.0f, 0.0f}, glm::vec2(viewport), layer.colour, flat);
        }
    }
    flush();
    glBindVertexArray(0);
}

// Sets all the GL state the quads depend on, since what was drawn before may have left depth
// testing, culling or other textures on. It must come before the first quad, and the caller ends
// with flush() and unbinds the vertex array.
void UiRenderer::begin(glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin at the bottom left. On a 1280x720 viewport the point
    // (640, 360) lands at the centre of clip space.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(viewport.x), 0.0f, static_cast<float>(viewport.y));
    // Uniforms stay with their program, so the matrix is sent again only when the viewport's size
    // has changed.
    if (projection != projection_) {
        projection_ = projection;
        for (int mode = 0; mode < mode_count; ++mode) {
            glUseProgram(programs_[mode]);
            glUniformMatrix4fv(projection_at_[mode], 1, GL_FALSE, glm::value_ptr(projection));
        }
    }
    // Sprites on texture unit 0, the glyphs on unit 1.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, font_.texture());
    // Forgetting the sprite makes use_sprite() bind white_ for real, even if it was the last one
    // used, because other drawing may have changed the binding since.
    bound_sprite_ = 0;
    use_sprite(white_);
    batch_mode_ = flat;
    glBindVertexArray(vao_);
}

// The smaller of the two ratios keeps the panel's proportions: 1920x1080 gives a scale of 1.5, and
// 1600x720 gives min(1.25, 1), so 1.
void UiRenderer::draw_help(const std::string& title, const std::vector<HelpOverlay::Line>& lines,
                           glm::ivec2 viewport) {
    begin(viewport);
    // Laid out on the canvases' 1280x720 reference and scaled to the screen like them.
    const float scale =
        std::min(static_cast<float>(viewport.x) / 1280.0f, static_cast<float>(viewport.y) / 720.0f);
    const float row = 40.0f * scale, width = 1100.0f * scale;
    // The rows take 40 each and start 80 below the top edge (20 of margin and 60 for the title),
    // which leaves 10 at the bottom. Five lines make a panel 290 high before scaling.
    const float height = (90.0f + 40.0f * static_cast<float>(lines.size())) * scale;
    const glm::vec2 centre(static_cast<float>(viewport.x) * 0.5f, static_cast<float>(viewport.y) * 0.5f);
    const glm::vec2 min = centre - glm::vec2(width, height) * 0.5f,
                    max = centre + glm::vec2(width, height) * 0.5f;
    quad(min, max, {0.02f, 0.02f, 0.03f, 0.94f}, flat);
    const glm::vec4 white(1.0f), grey(0.75f, 0.75f, 0.78f, 1.0f);
    float top = max.y - 20.0f * scale;
    draw_string(title, false, white, 30.0f, "center", "top", {{min.x, top - row}, {max.x, top}}, scale, 1.0f);
    top -= 60.0f * scale;
    // Controls end 16 before this line and actions begin 16 after it, a gap of 32 reference pixels
    // between the columns.
    const float middle = min.x + width * 0.56f;
    for (const HelpOverlay::Line& line : lines) {
        draw_string(line.control, false, grey, 22.0f, "right", "middle",
                    {{min.x + 24.0f * scale, top - row}, {middle - 16.0f * scale, top}}, scale, 1.0f);
        draw_string(line.action, false, white, 22.0f, "left", "middle",
                    {{middle + 16.0f * scale, top - row}, {max.x - 24.0f * scale, top}}, scale, 1.0f);
        top -= row;
    }
    flush();
    glBindVertexArray(0);
}

// Draws the object first and its children after it, so children lie over their parent. An object
// that is inactive, faded to nothing or not meant for this player takes everything below it along.
// The walk also stops early once the search for layers has met its end.
void UiRenderer::draw_object(const GameObject& object, float scale, float opacity) {
    if (!object.active_in_hierarchy() || (finding_layers_ && !still_leading_))
        return;
    // Opacities multiply on the way down: a panel at 0.5 inside another at 0.5 is drawn at 0.25.
    opacity *= animator_opacity(object, now_);
    if (opacity <= 0.0f)
        return;
    const auto* rect_transform = object.get_component<RectTransform>();
    if (rect_transform && !shown(rect_transform->shown_for))
        return;
    // An object without a rect draws nothing itself, but its children are still visited.
    if (rect_transform) {
        const ScreenRect rect = rect_transform->screen_rect();
        if (const auto* image = object.get_component<Image>(); image && image->is_active_and_enabled()) {
            glm::vec4 colour = image->color();
            if (const auto* button = object.get_component<Button>();
                button && button->is_active_and_enabled()) {
                // Being disabled outranks being pressed, and the tint multiplies the image's own
                // colour, alpha included.
                const glm::vec4 tint = !button->interactable() ? button->disabled_color()
                                       : button->pressed()     ? button->pressed_color()
                                                               : button->normal_color();
                colour *= tint;
            }
            colour.a *= opacity;
            // An invisible image makes no quad at all, so it neither ends the run of leading
            // layers nor upsets the count that draw() skips.
            if (colour.a > 0.0f) {
                if (image->sprite().empty()) {
                    quad(rect.min, rect.max, colour, flat);
                } else {
                    use_sprite(sprite(image->sprite()));
                    // Pictures are stored top row first; the screen's y goes up.
                    quad(rect.min, rect.max, colour, picture, {0, 1}, {1, 0});
                }
            }
        }
        if (const auto* slider = object.get_component<Slider>(); slider && slider->is_active_and_enabled()) {
            // A slider whose ends are equal would divide by zero, so it is shown at its start.
            // With a range of 0 to 10, a value of 2.5 gives t = 0.25.
            const float span = slider->max_value() - slider->min_value();
            const float t =
                span > 0.0f ? std::clamp((slider->value() - slider->min_value()) / span, 0.0f, 1.0f) : 0.0f;
            // The bar is 30% of the rect's height and never thinner than 4 pixels. A rect 40 high
            // gives half = 6, a bar of 12 and a knob 24 on each side.
            const float mid = rect.center().y, half = std::max(2.0f, rect.size().y * 0.15f);
            quad({rect.min.x, mid - half}, {rect.max.x, mid + half}, {0.25f, 0.25f, 0.25f, 0.9f * opacity},
                 flat);
            quad({rect.min.x, mid - half}, {rect.min.x + rect.size().x * t, mid + half},
                 {0.85f, 0.85f, 0.85f, opacity}, flat);
            const float knob = rect.min.x + rect.size().x * t;
            quad({knob - half * 2, mid - half * 2}, {knob + half * 2, mid + half * 2}, {1, 1, 1, opacity},
                 flat);
        }
        if (const auto* text = object.get_component<Text>(); text && text->is_active_and_enabled())
            draw_text(*text, rect, scale, opacity);
        if (const auto* field = object.get_component<InputField>(); field && field->is_active_and_enabled()) {
            // The caret is an ordinary character put after the text while the field has the focus.
            // This local hides the member function shown() for the rest of the block.
            const std::string shown = field->text() + (field->focused() ? "|" : "");
            ScreenRect inner = rect;
            inner.min.x += 8.0f * scale;
            if (field->all_selected()) {
                // The selection behind the text, as wide as the text: what is typed next replaces it.
                const int pixel_size = std::max(4, static_cast<int>(std::lround(field_font_size * scale)));
                float width = 0.0f;
                for (char c : field->text())
                    width += font_.glyph(static_cast<unsigned char>(c), pixel_size).advance;
                const float mid = inner.center().y, half = 0.5f * font_.line_height(pixel_size);
                quad({inner.min.x, mid - half}, {inner.min.x + width, mid + half},
                     {0.45f, 0.65f, 1.0f, 0.9f * opacity}, flat);
            }
            draw_string(shown, false, {0.1f, 0.1f, 0.1f, 1.0f}, field_font_size, "left", "middle", inner,
                        scale, opacity);
        }
    }
    for (const GameObject* child : object.children())
        draw_object(*child, scale, opacity);
}

// Follows the choices held in shown_; what is meant for everyone falls out of the switch and is
// drawn.
bool UiRenderer::shown(ShownFor who) const {
    switch (who) {
        case ShownFor::touch:
            return shown_.touch_controls;
        case ShownFor::diagnostics:
            return shown_.diagnostics;
        case ShownFor::everyone:
            break;
    }
    return true;
}

void UiRenderer::draw_text(const Text& text, const ScreenRect& rect, float scale, float opacity) {
    draw_string(text.text(), text.rich(), text.color(), static_cast<float>(text.font_size()), text.align(),
                text.valign(), rect, scale, opacity);
}

// The canvases' order does not matter here, because all of them are drawn over the world.
bool UiRenderer::hides_world(const Scene& scene, glm::ivec2 viewport) const {
    for (auto* canvas : scene.find_components<Canvas>()) {
        if (canvas->is_active_and_enabled() && covers(canvas->game_object(), viewport, 1.0f))
            return true;
    }
    return false;
}

// An opaque flat panel over the whole screen, on this object or below it.
bool UiRenderer::covers(const GameObject& object, glm::ivec2 viewport, float opacity) const {
    if (!object.active_in_hierarchy())
        return false;
    // Takes the time from the scene rather than from now_, which holds the time of the last walk
    // over the canvases.
    opacity *= animator_opacity(object, object.scene().time().time());
    // The table's opacities never exceed 1, so nothing below a faded object can be opaque again
    // and the whole branch is passed over.
    if (opacity < 1.0f)
        return false;
    const auto* rect_transform = object.get_component<RectTransform>();
    const auto* image = object.get_component<Image>();
    // Only a plain opaque colour counts. A picture can have transparent pixels, and a button's
    // tint can lower the alpha.
    if (rect_transform && image && image->is_active_and_enabled() && image->sprite().empty() &&
        image->color().a >= 1.0f && !object.get_component<Button>()) {
        const ScreenRect rect = rect_transform->screen_rect();
        if (rect.min.x <= 0.0f && rect.min.y <= 0.0f && rect.max.x >= static_cast<float>(viewport.x) &&
            rect.max.y >= static_cast<float>(viewport.y))
            return true;
    }
    for (const GameObject* child : object.children()) {
        if (covers(*child, viewport, opacity))
            return true;
    }
    return false;
}

// Lays the runs out in lines broken at spaces to the rect's width (and at newlines), then places
// the block by the text's alignment. Sizes are reference pixels scaled to the screen, so text stays
// the same share of the screen from a phone to a 4K monitor.
void UiRenderer::draw_string(const std::string& content, bool rich, glm::vec4 color, float size,
                             const std::string& align, const std::string& valign, const ScreenRect& rect,
                             float scale, float opacity) {
    if (content.empty())
        return;
    // One laid-out character; x is its pen position from the left end of its line, before
    // alignment.
    struct Placed {
        char32_t code;
        int pixel_size;
        glm::vec4 color;
        float x;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> lines(1);
    const float max_width = std::max(1.0f, rect.size().x);
    std::size_t last_space = 0;  // index in the current line just after its last space; 0: none
    for (const TextRun& run : parse_rich_text(content, rich, color, size)) {
        // Rounded to whole pixels and kept at 4 or more. A size of 22 at a scale of 1.5 becomes
        // 33.
        const int pixel_size = std::max(4, static_cast<int>(std::lround(run.size * scale)));
        const float line_height = font_.line_height(pixel_size), ascent = font_.ascender(pixel_size);
        for (char32_t code : run.text) {
            Line* line = &lines.back();
            // Raised before the newline is looked at, so a line holding nothing but a newline
            // still takes the height of its run.
            line->height = std::max(line->height, line_height);
            line->ascent = std::max(line->ascent, ascent);
            if (code == U'\n') {
                lines.emplace_back();
                last_space = 0;
                continue;
            }
            const Glyph& g = font_.glyph(code, pixel_size);
            // Spaces never cause a break, and a line without one runs past the edge. The last test
            // makes sure there is at least one glyph to move, which front() below needs. With a
            // width of 100 and 10 per glyph, "aaaa bbbbbb" breaks at the sixth b: five b's move
            // down, the first line keeps a width of 50, and the sixth b is placed at x = 50 on the
            // new line.
            if (line->width + g.advance > max_width && code != U' ' && last_space > 0 &&
                last_space < line->glyphs.size()) {
                // Move the word after the last space to a new line.
                Line next;
                next.glyphs.assign(line->glyphs.begin() + static_cast<long>(last_space), line->glyphs.end());
                line->glyphs.resize(last_space);
                // The first moved glyph becomes x = 0 and the others keep their distance from it.
                const float shift = next.glyphs.front().x;
                for (auto& placed : next.glyphs)
                    placed.x -= shift;
                line->width =
                    line->glyphs.empty()
                        ? 0.0f
                        : line->glyphs.back().x +
                              font_.glyph(line->glyphs.back().code, line->glyphs.back().pixel_size).advance;
                next.width = 0;
                // The last glyph decides: the width ends as its x plus its advance.
                for (auto& placed : next.glyphs)
                    next.width = placed.x + font_.glyph(placed.code, placed.pixel_size).advance;
                next.height = line_height;
                next.ascent = ascent;
                lines.push_back(std::move(next));
                // push_back may move the lines in memory, so the old pointer cannot be used after
                // it.
                line = &lines.back();
                // The moved word came after the last space, so the new line has none yet.
                last_space = 0;
            }
            line->glyphs.push_back({code, pixel_size, run.color, line->width});
            line->width += g.advance;
            if (code == U' ')
                last_space = line->glyphs.size();
        }
    }
    float block_height = 0;
    for (auto& line : lines) {
        // A line that received no characters, such as the one after a final newline, takes the
        // height of the text's base size.
        if (line.height == 0) {
            line.height = font_.line_height(std::max(4, static_cast<int>(std::lround(size * scale))));
            line.ascent = font_.ascender(std::max(4, static_cast<int>(std::lround(size * scale))));
        }
        block_height += line.height;
    }
    // The screen's y goes up, so the block hangs down from `top`. Any other value of `valign`
    // leaves it at the rect's upper edge.
    float top = rect.max.y;
    if (valign == "middle")
        top = rect.center().y + block_height * 0.5f;
    else if (valign == "bottom")
        top = rect.min.y + block_height;
    for (const Line& line : lines) {
        // Trailing spaces do not count for centring.
        float width = line.width;
        // Each trailing space pulls the width back to its own x: "ab" and two spaces at 10 per
        // glyph shrink from 40 to 20.
        for (auto it = line.glyphs.rbegin(); it != line.glyphs.rend() && it->code == U' '; ++it)
            width = it->x;
        float left = rect.min.x;
        if (align == "center")
            left = rect.center().x - width * 0.5f;
        else if (align == "right")
            left = rect.max.x - width;
        // Baseline and left edge are rounded to whole pixels, so each glyph's bitmap falls on the
        // screen's pixels instead of being blurred between them.
        const float baseline = std::round(top - line.ascent);
        for (const Placed& placed : line.glyphs) {
            const Glyph& g = font_.glyph(placed.code, placed.pixel_size);
            // Characters with no picture, such as the space, have already moved the pen through
            // their advance.
            if (g.size.x == 0 || g.size.y == 0)
                continue;
            // bearing.y is the height of the glyph's top above the baseline. A glyph 15 high with
            // a bearing of 12 reaches 3 pixels below it.
            const glm::vec2 min(std::round(left + placed.x) + static_cast<float>(g.bearing.x),
                                baseline + static_cast<float>(g.bearing.y - g.size.y));
            const glm::vec2 max = min + glm::vec2(g.size);
            // The v coordinates are swapped because the glyphs' rows run top down while y goes up.
            // The opacity touches alpha alone, leaving the run's colour as it is.
            quad(min, max, placed.color * glm::vec4(1.0f, 1.0f, 1.0f, opacity), glyphs,
                 {g.uv_min.x, g.uv_max.y}, {g.uv_max.x, g.uv_min.y});
        }
        top -= line.height;
    }
}

}  // namespace velmora::desktop
