#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/MemoryUse.h"

/// OpenGL's objects, as values that free themselves. Only the renderer's own sources include this folder.
namespace Gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

void Switch(GLenum capability, bool on);
/// Of the texture that is bound.
void SetSampling(GLenum minify, GLenum magnify, GLenum wrap);

/// A pair of shaders from assets/shaders, compiled with some of its `#ifdef` features on.
class Program {
public:
    /// Throws when they don't compile.
    Program(const std::string& name, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }

    // Of the program in use.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(program, uniform); }

    GLuint program;
};

/// One program for each choice of features, compiled when first asked for.
class ProgramFamily {
public:
    ProgramFamily(std::string shaderName, std::vector<std::string> featureNames)
        : name(std::move(shaderName)), features(std::move(featureNames)) {}

    /// `on` has a flag for each feature.
    const Program& Use(std::initializer_list<bool> on);

private:
    std::string name;
    std::vector<std::string> features;
    std::map<std::string, Program> programs;
};

/// Indexed triangles that are sent anew each time they are drawn.
class Stream {
public:
    struct Attribute {
        int count;
        GLenum type;  ///< bytes are read as 0..1, packed signed 10-bit numbers as -1..1
        std::size_t offset;
        int location = -1;  ///< the one after the last, unless given
    };

    Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    void Send(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indices);
    /// Half the bytes, for up to 65,536 vertices.
    void Send(std::span<const std::byte> vertexBytes, std::span<const std::uint16_t> indices);
    /// With the indices of the last `Send`.
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount);

    /// Draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls, 0); }

private:
    VertexArray layout;
    Buffer vertexBuffer, indexBuffer;
    void Send(std::span<const std::byte> vertexBytes, std::span<const std::byte> indexBytes, GLenum type);

    std::size_t vertexCapacity = 0, indexCapacity = 0;  ///< in bytes
    GLenum indexType = GL_UNSIGNED_INT;
    MemoryUse::Share held{MemoryUse::Owner::MeshesSent};
    int drawCalls = 0;
};

}  // namespace Gl
