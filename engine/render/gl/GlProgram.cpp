/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations by name. build() stores the program only once linking has succeeded, so ok() stays
 * false after a failed first build. A uniform should be asked for only after a successful build,
 * because the answer is cached even when it is -1.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace bm {
namespace {

// Returns 0 on failure, which GL does not use as a shader name, so build() can test for it.
GLuint compile(GLenum type, const std::string& source, const std::string& name) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so the log reads as an empty string when the driver reports no
        // length.
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        Log::error("shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const std::string& name, const std::string& version, const std::string& defines,
                      const char* vertexSource, const char* fragmentSource) {
    const std::string head = version + "\n" + defines;
    // Both stages are compiled before either result is tested, so one run logs the errors of both.
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertexSource, name);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragmentSource, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it goes when the program does, so these calls
    // cover the failing path too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::error("shader " + name + " does not link: " + log);
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint loc = program_ ? glGetUniformLocation(program_, name) : -1;
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace bm
