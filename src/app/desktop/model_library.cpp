// The scene's named models (content/models/NAME.glb), read and uploaded the first time one is drawn.

#include "app/desktop/model_library.h"

#include <cstddef>
#include <fstream>
#include <iterator>

#include <iostream>

namespace velmora::desktop {

// Loads a named model on its first request and answers later ones from memory. find() looks among
// the uploaded models, then among the failed names, and only then reads and parses the file and
// uploads each surface into its own vertex array. The layout function works on whatever vertex
// array and array buffer are bound, so both must be bound before it is called.
void describe_model_vertex() {
    const auto stride = static_cast<GLsizei>(sizeof(ModelVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, tangent)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, joints)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ModelVertex, weights)));
}

// Deleting GL objects needs their context to be current, so the library has to be destroyed before
// the context is.
ModelLibrary::~ModelLibrary() {
    for (auto& [name, model] : models_) {
        for (auto& surface : model.surfaces) {
            glDeleteBuffers(1, &surface.vbo);
            if (surface.ebo)
                glDeleteBuffers(1, &surface.ebo);
            glDeleteVertexArrays(1, &surface.vao);
        }
    }
}

// The name alone is the key, so content_dir matters only until the model is loaded. Map entries do
// not move when others are added, so a returned pointer stays good while the library lives.
const UploadedModel* ModelLibrary::find(const std::filesystem::path& content_dir, const std::string& name) {
    if (const auto found = models_.find(name); found != models_.end())
        return &found->second;
    // Without this a missing model would be opened and reported again on every request.
    if (failed_.count(name))
        return nullptr;
    const auto file = content_dir / "models" / (name + ".glb");
    std::ifstream in(file, std::ios::binary);
    std::string error = "cannot be opened";
    std::optional<Model> model;
    if (in) {
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        model = parse_glb(bytes, error);
    }
    if (!model) {
        failed_[name] = true;
        // The iterators read the stream's buffer directly and leave the stream's own state alone,
        // so `in` still tells an unopened file from one that failed to parse.
        std::cerr << "velmora: the model " << file.string() << " " << (in ? "cannot be read: " : "") << error
                  << "; it is drawn as its box\n";
        return nullptr;
    }
    // The entry is made only after a successful parse, so a failed model never leaves an empty one
    // to be found.
    UploadedModel& uploaded = models_[name];
    uploaded.min = model->min;
    uploaded.max = model->max;
    uploaded.joints = model->joints;
    for (const ModelSurface& surface : model->surfaces) {
        UploadedModel::Surface s;
        glGenVertexArrays(1, &s.vao);
        glGenBuffers(1, &s.vbo);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
        s.indexed = !surface.indices.empty();
        const auto& vertices = s.indexed ? surface.vertices : surface.triangles;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ModelVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        describe_model_vertex();
        s.count = static_cast<GLsizei>(vertices.size());
        if (s.indexed) {
            glGenBuffers(1, &s.ebo);
            // The vertex array bound above records this binding, so binding the surface's vertex
            // array later brings its indices along.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ebo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(surface.indices.size() * sizeof(std::uint32_t)),
                         surface.indices.data(), GL_STATIC_DRAW);
            // Replaces the vertex count: a quad of 4 vertices and 6 indices draws 6 corners.
            s.count = static_cast<GLsizei>(surface.indices.size());
        }
        s.material = surface.material;
        s.slot = surface.slot;
        s.own_when_solid = surface.own_when_solid;
        s.shown_with = surface.shown_with;
        s.double_sided = surface.double_sided;
        uploaded.surfaces.push_back(std::move(s));
    }
    // Unbinds the last surface's vertex array, so that an index buffer bound elsewhere later does
    // not replace its own.
    glBindVertexArray(0);
    return &uploaded;
}

}  // namespace velmora::desktop
