/*
 * Builds a shader program from its text files and sets its uniforms by name. Construction compiles
 * and attaches both stages, links them, detaches the shaders and assigns the texture units. Later
 * `set` calls go through `locate`, which asks the driver once for each name and keeps the answer.
 */
#include "engine/render/gpu/program.h"

#include <array>

#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"

namespace engine::gpu {
namespace {

/// The first complaint of a compiler or linker.
std::string complaint(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    // Starts zeroed, so a log that the driver leaves empty reads as an empty string. Longer logs
    // are cut to fit.
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    // Without a line break `find` gives `npos`, and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) {
    attach(GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    attach(GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("shaders/{}: {}", name, complaint(program_, glGetProgramInfoLog));

    // The driver can now free all that it knows of their text.
    std::array<GLuint, 2> shaders{};
    // `attach` has already marked the shaders for deletion, so detaching them is what lets them
    // go.
    glGetAttachedShaders(program_, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program_, shader);

    // `glUniform` calls write to the program in use, so this must come before the two units are
    // set.
    use();
    set("picture", pictureUnit);
    set("shadowMap", shadowUnit);
}

void Program::attach(GLenum stage, const std::string& file, std::string_view defines) {
    const std::string source =
        fmt::format("#version 300 es\n{}{}#line 1\n{}", defines,
                    dataFolder().read("shaders/view.glsl"), dataFolder().read(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    glDeleteShader(shader);  // It lasts as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Error("{}: {}", file, complaint(shader, glGetShaderInfoLog));
}

GLint Program::locate(std::string_view uniform) const {
    // The map's transparent comparison finds a `string_view` without building a string; only a new
    // name costs one.
    if (const auto known = locations_.find(uniform); known != locations_.end())
        return known->second;
    const std::string name{uniform};
    // An unknown uniform is stored as -1, which `glUniform` calls ignore, so it is not looked up
    // again either.
    return locations_[name] = glGetUniformLocation(program_, name.c_str());
}

void Program::set(std::string_view uniform, int value) const {
    glUniform1i(locate(uniform), value);
}

void Program::set(std::string_view uniform, float value) const {
    glUniform1f(locate(uniform), value);
}

void Program::set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void Program::set(std::string_view uniform, const glm::mat3& value) const {
    // glm stores matrices by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix3fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view uniform, std::span<const Vec3> values) const {
    // Takes the address of the first element, so `values` must not be empty. The same holds for
    // the two below.
    glUniform3fv(locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::set(std::string_view uniform, std::span<const Vec4> values) const {
    glUniform4fv(locate(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::set(std::string_view uniform, std::span<const glm::mat3x4> values) const {
    // Each matrix is three columns of four floats, declared as `mat3x4` in the shader.
    glUniformMatrix3x4fv(locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                         &values[0][0].x);
}

}  // namespace engine::gpu
