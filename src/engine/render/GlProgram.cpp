/*
 * Builds a GLSL program from vertex and fragment source and logs the driver's message when a stage
 * fails. build() puts the defines into both sources, compiles them and links the result; use() and
 * uniform() depend on its success. Locations are cached by name as they are asked for.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine {
namespace {

// Returns 0 on failure, which is never a valid shader name. The log is read before the shader is
// deleted, as it goes with it.
GLuint compile(const char* name, GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed character, so the text is terminated even when the driver has no
        // log.
        std::vector<char> logText(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, logText.data());
        log::errorf("shader {} ({}) does not compile: {}", name,
                    type == GL_VERTEX_SHADER ? "vertex" : "fragment", logText.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

std::string withDefines(const std::string& source, const std::string& defines) {
    if (defines.empty()) return source;
    // GLSL wants #version before other code, so the defines go after the first newline. They must
    // end in a newline themselves, or they run into the next source line.
    auto eol = source.find('\n');
    return source.substr(0, eol + 1) + defines + source.substr(eol + 1);
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const std::string& vertex, const std::string& fragment,
                      const std::string& defines) {
    // Both stages compile before either is checked, so one run reports the errors of both.
    GLuint vs = compile(name, GL_VERTEX_SHADER, withDefines(vertex, defines));
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, withDefines(fragment, defines));
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(id_, sizeof text, nullptr, text);
        log::errorf("shader {} does not link: {}", name, text);
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A location of -1 is kept too; GL ignores uniform writes to it.
    locations_.emplace(name, loc);
    return loc;
}

}  // namespace engine
