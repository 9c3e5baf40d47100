#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

GLuint Compile(GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

}  // namespace

bool GlContextIsEs() { return !epoxy_is_desktop_gl(); }

std::string GlShaderSource(std::string_view body, bool es, std::string_view defines) {
    std::string text = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            "precision highp sampler2DShadow;\n"
                          : "#version 330 core\n";
    text += defines;
    text += body;
    return text;
}

void GlProgram::Build(std::string_view vertex, std::string_view fragment, std::string_view defines) {
    const bool es = GlContextIsEs();
    GLuint v = Compile(GL_VERTEX_SHADER, GlShaderSource(vertex, es, defines));
    GLuint f = Compile(GL_FRAGMENT_SHADER, GlShaderSource(fragment, es, defines));
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("program does not link: ") + log);
    }
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Loc(const char* name) {
    for (auto& [n, loc] : locations_)
        if (n == name) return loc;
    GLint loc = glGetUniformLocation(id_, name);
    locations_.emplace_back(name, loc);
    return loc;
}

void GlProgram::Set(const char* n, const Matrix4& m) { glUniformMatrix4fv(Loc(n), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::Set(const char* n, Vector4 v) { glUniform4f(Loc(n), v.x, v.y, v.z, v.w); }
void GlProgram::Set(const char* n, Vector3 v) { glUniform3f(Loc(n), v.x, v.y, v.z); }
void GlProgram::Set(const char* n, Vector2 v) { glUniform2f(Loc(n), v.x, v.y); }
void GlProgram::Set(const char* n, float v) { glUniform1f(Loc(n), v); }
void GlProgram::Set(const char* n, int v) { glUniform1i(Loc(n), v); }

void GlProgram::Destroy() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
}

}  // namespace eng
