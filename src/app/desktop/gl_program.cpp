// The window's shader programs: a shader's source for OpenGL 3.3 or GLES 3.0, compiled and linked.

#include "app/desktop/gl.h"

#include <vector>

namespace velmora::desktop {

// Turns a pair of shader bodies into a linked GL program. The version line for the build's dialect
// goes in front of each body, both are compiled, then linked; the first step to fail leaves its
// log in the error and gives 0, with the shaders made so far deleted. A GL context has to be
// current.
std::string shader_source(const std::string& body, ShaderDialect dialect) {
    if (dialect == ShaderDialect::gles_300)
        return "#version 300 es\nprecision highp float;\n" + body;
    return "#version 330 core\n" + body;
}

namespace {

GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0; the one zeroed byte then reads as an empty
        // string.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint build_program(const std::string& vertex_body, const std::string& fragment_body, std::string& error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, shader_source(vertex_body, native_dialect), error);
    if (!vertex)
        return 0;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, shader_source(fragment_body, native_dialect), error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Once attached, a shader is only marked for deletion and lives as long as the program holds
    // it, so this is right whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace velmora::desktop
