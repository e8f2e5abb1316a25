// Draws the scene's mesh renderers from its camera.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/desktop/baked_lighting.h"
#include "app/desktop/gl.h"
#include "app/desktop/model_library.h"
#include "app/desktop/particle_renderer.h"
#include "app/desktop/primitive_meshes.h"
#include "app/desktop/surface_textures.h"

namespace velmora {
class LightmapSettings;
struct Material;
class MeshRenderer;
class Scene;
}  // namespace velmora

namespace velmora::desktop {

// Draws the scene's mesh renderers from its camera: the ward's static surfaces with the light baked
// into the lightmap set in use plus the real-time lights the bake does not hold, everything else
// with the real-time lights by intensity and a dim ambient term, the night's darkness and fog,
// transparent materials sorted back to front and the hand layer over the world.
//
// A software renderer spends nearly all of a frame shading pixels, so the opaque world is laid
// down in depth first and shaded once per pixel (the people, lit at their vertices and cheap to
// shade, lay down their own depth as they are drawn), each mesh is lit only by the lights that reach
// it, back faces of closed meshes are culled, and meshes outside the view are not sent at all.
class SceneRenderer {
public:
    bool init(std::string& error);
    ~SceneRenderer();
    void draw(const Scene& scene, glm::ivec2 viewport);
    // The frame's background alone, for frames a full-screen panel hides the world in.
    void clear(glm::ivec2 viewport);

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        // Each wears a material slot of its renderer.
        std::vector<MeshPart> parts;
    };
    struct Uniforms {
        GLint model = -1, view_projection = -1, normal_matrix = -1, color = -1, emission = -1, ambient = -1,
              eye = -1, fog_color = -1, fog_density = -1, light_count = -1, light_position = -1,
              light_color = -1, light_direction = -1;
        GLint surface = -1, colour_map = -1, normal_map = -1;
        // The baked surfaces' program only.
        GLint lightmap = -1, lightmap_faces = -1, colour_range = -1;
        // The skinned models' program only.
        GLint joints = -1;
    };
    // One real-time light as the shader takes it.
    struct FrameLight {
        glm::vec4 position_range;
        glm::vec4 color_cone;  // rgb * intensity, cos of the spot's half angle (-2: point)
        glm::vec3 direction;
        // What a baked surface adds of it: all of it if the bake does not hold it, else the change
        // from the intensity it was baked at (a flickering lamp dims what it lit).
        glm::vec3 baked_surface_color;
    };
    using LightMask = std::uint64_t;
    // How a mesh is shaded, each with a program of its own: a static surface of the bake with the real-
    // time lights that reach it or with none, a round primitive lit at its vertices, a skinned model
    // (the people) moved by its joints and lit at its vertices, and everything else lit per pixel.
    enum class Shading { per_pixel, vertex_lit, baked, baked_unlit, skinned };
    static constexpr int shading_count = 5;
    struct DrawItem {
        GLuint vao;
        // The triangles' corners it draws.
        MeshPart part;
        glm::mat4 model;
        const Material* material;
        float distance;
        LightMask lights;
        Shading shading = Shading::per_pixel;
        // A static surface of the bake is drawn with its atlas instead of the baked lights.
        const LightmapCharts* charts = nullptr;
        GLuint atlas = 0;
        // Drawn with its back faces culled.
        bool cull = false;
        // A model's surface has its own texture coordinates; a primitive's are laid from the world.
        bool model_uv = false;
        const SurfaceMaps* maps = nullptr;
        // A skinned model's joints this frame (an index into palettes_), and the box round the pose it
        // may take (a unit box's transform) that stands for it where the lights and culling ask.
        int palette = -1;
        glm::mat4 bounds{1.0f};
        // Its corners are drawn by the index buffer bound with its vertex array.
        bool indexed = false;
    };
    // The joint matrices of one skinned model this frame: bind pose to world.
    struct Palette {
        std::array<glm::mat4, max_skin_joints> joints;
        int count = 0;
    };
    // Which items a pass draws: those of one shading, the depth of all but the people (who lay down
    // their own), or every item in the list's order with its own program (what is blended, the hands).
    struct Pass {
        enum Kind { one_shading, depth, in_order } kind;
        Shading shading = Shading::per_pixel;
        bool draws(Shading item) const {
            switch (kind) {
                case one_shading:
                    return item == shading;
                case depth:
                    return item != Shading::vertex_lit && item != Shading::skinned;
                case in_order:
                    break;
            }
            return true;
        }
    };
    struct ShadingProgram {
        GLuint id = 0;
        Uniforms uniforms;
    };

    const Mesh& mesh(const std::string& name, MeshDetail detail);
    // Fills a palette with where the joints of a skinned model stand now; returns its index.
    int pose_palette(const MeshRenderer& renderer, const UploadedModel& model);
    // Sorts one mesh (a primitive, or a surface of a model) into the frame's lists.
    void add_item(DrawItem item, const MeshRenderer& renderer, bool closed, glm::vec3 eye, float near_plane,
                  const LightmapSettings* lightmaps);
    void gather_lights(const Scene& scene, glm::vec3 eye);
    LightMask lights_reaching(glm::mat4 model, LightMask candidates) const;
    static bool culls_back_faces(bool closed, const glm::mat4& model, glm::vec3 eye, float near_plane);
    void use_lights(LightMask mask);
    void use_program(Shading shading);
    void draw_items(const std::vector<DrawItem>& items, Pass pass);

    ShadingProgram programs_[shading_count];
    // The shading program in use.
    Shading shading_ = Shading::per_pixel;
    ParticleRenderer particles_;
    ModelLibrary models_;
    SurfaceTextures textures_;
    std::vector<std::string> unread_textures_;  // this frame's, not read yet
    BakedLighting baked_;
    const LightmapLayout* layout_ = nullptr;
    // This frame's lights that shine, and those that add anything to a baked surface.
    LightMask shining_lights_ = 0;
    LightMask baked_surface_lights_ = 0;
    // The intensity each baked lamp (by object id) had when first seen: the one it was baked at.
    std::map<int, float> baked_intensity_;
    const Scene* baked_intensity_scene_ = nullptr;
    // The scene drawn last, by address and name: a scene loaded since is drawn with another try at
    // the content that was missing before.
    const Scene* drawn_scene_ = nullptr;
    std::string drawn_scene_name_;
    GLuint depth_program_ = 0;
    GLint depth_model_ = -1, depth_view_projection_ = -1;
    std::map<std::pair<std::string, MeshDetail>, Mesh> meshes_;
    // Kept from frame to frame so a frame allocates nothing once the scene has been seen.
    std::vector<FrameLight> lights_;
    std::vector<DrawItem> opaque_, transparent_, hands_;
    std::vector<Palette> palettes_;
    std::vector<glm::vec4> light_positions_, light_colours_;
    std::vector<glm::vec3> light_directions_;
    LightMask uploaded_lights_ = 0;
    bool lights_uploaded_ = false;
    bool culling_ = false;
};

}  // namespace velmora::desktop
