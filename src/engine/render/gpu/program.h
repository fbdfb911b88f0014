#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat3x4.hpp>
#include <glm/mat4x4.hpp>
#include <map>
#include <span>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/gpu/gl.h"

namespace engine::gpu {

/// The shaders NAME.vert and NAME.frag of data/shaders, linked.
class Program {
public:
    /// `defines` is source text that goes before both. A shader that fails is an `Error`.
    explicit Program(std::string_view name, std::string_view defines = {});
    ~Program() { glDeleteProgram(program_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(program_); }

    /// These need the program in use. A uniform that it does not have is ignored.
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, Vec2 value) const;
    void set(std::string_view uniform, Vec4 value) const;
    void set(std::string_view uniform, const glm::mat3& value) const;
    void set(std::string_view uniform, const glm::mat4& value) const;
    void set(std::string_view uniform, std::span<const Vec3> values) const;
    void set(std::string_view uniform, std::span<const Vec4> values) const;
    void set(std::string_view uniform, std::span<const glm::mat3x4> values) const;

private:
    void attach(GLenum stage, const std::string& file, std::string_view defines);
    GLint locate(std::string_view uniform) const;

    GLuint program_ = glCreateProgram();
    mutable std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace engine::gpu
