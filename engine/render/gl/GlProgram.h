#pragma once
// A linked shader program with its uniform locations looked up once by name.
#include <string>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace bm {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `version` is the first line ("#version 300 es" or "#version 330 core"), `defines` lines
    // such as "#define LIT". False (and logged) when compiling or linking fails.
    bool build(const std::string& name, const std::string& version, const std::string& defines,
               const char* vertexSource, const char* fragmentSource);
    bool ok() const { return program_ != 0; }
    GLuint id() const { return program_; }
    // -1 for a uniform the program does not use.
    GLint uniform(const char* name);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace bm
