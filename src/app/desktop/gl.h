#pragma once

// OpenGL 3.3 core entry points. Desktop Linux exports them straight from libGL; the shaders keep to
// the GLES 3.0 subset so the same renderer serves the browser (WebGL 2 is OpenGL ES 3.0) and the
// Android port.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

#include <string>

namespace velmora::desktop {

enum class ShaderDialect { desktop_330, gles_300 };

#ifdef __EMSCRIPTEN__
constexpr ShaderDialect native_dialect = ShaderDialect::gles_300;
#else
constexpr ShaderDialect native_dialect = ShaderDialect::desktop_330;
#endif

// Puts the right #version line (and a precision line on GLES) in front of a shader body.
std::string shader_source(const std::string& body, ShaderDialect dialect);

// Compiles and links a program; on a problem returns 0 and sets error.
GLuint build_program(const std::string& vertex_body, const std::string& fragment_body, std::string& error);

}  // namespace velmora::desktop
