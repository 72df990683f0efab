#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL program. Uniform locations are looked up once and kept.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `defines` lines go right after the #version line, so one source gives several variants.
    bool build(const char* name, const std::string& vertex, const std::string& fragment,
               const std::string& defines = {});
    void use() const { glUseProgram(id_); }
    GLuint id() const { return id_; }
    GLint uniform(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
