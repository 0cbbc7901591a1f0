/*
 * Shader pairs are read from the assets, compiled and linked into programs, and streams carry
 * vertices and indices to the graphics driver. A family turns its flags into a block of defines
 * and uses that text as the key of its programs, so a combination is compiled once and then
 * reused. A stream records its vertex layout once; Send then fills both buffers, and Draw can be
 * called repeatedly for parts of what was sent. Both bind the layout themselves, so streams can
 * take turns.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace Gl {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    const std::optional<std::string> body = Files::Read(Files::AssetsFolder() / "shaders" / file);
    if (!body) throw std::runtime_error("The shader " + file + " is missing");
    // The version has to come first in a shader, so the defines follow it. The line directive
    // restarts the count, so that a compile error gives the line in the file and not in the joined
    // text.
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n" + *body;
    const char* text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when DropShaders detaches
    // it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("The shader " + file + " does not compile: " + log.data());
}

/// A linked program needs its shaders no longer, and each holds its whole syntax tree.
void DropShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

/// The buffer only ever grows: a software driver would allocate and clear a new one for each new size.
void Refill(GLenum target, std::span<const std::byte> bytes, std::size_t& capacity) {
    // OpenGL ES treats mapping zero bytes as an error.
    if (bytes.empty()) return;
    // Room for a quarter more than asked: 1000 bytes reserve 1250, so 1200 bytes fit next time,
    // while 1300 reserve 1625.
    if (bytes.size() > capacity) glBufferData(target, capacity = bytes.size() * 5 / 4, nullptr, GL_STREAM_DRAW);
    // Invalidating lets the driver hand out fresh memory instead of waiting for draws that still
    // read the old contents.
    if (void* room = glMapBufferRange(target, 0, bytes.size(), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(room, bytes.data(), bytes.size());
        glUnmapBuffer(target);
    }
}

}  // namespace

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetSampling(GLenum minify, GLenum magnify, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Program::Program(const std::string& name, const std::string& defines) : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(program, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(program);
    DropShaders(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error("The shader " + name + " does not link: " + log.data());
}

const Program& ProgramFamily::Use(std::initializer_list<bool> on) {
    std::string defines;
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (std::data(on)[i]) defines += "#define " + features[i] + "\n";
    }
    // With features A, B and C and the flags true, false, true, the key defines A and C. The
    // program is built in place only if the key is new, and map entries don't move, so the
    // returned reference stays good as long as the family.
    const Program& program = programs.try_emplace(defines, name, defines).first->second;
    program.Use();
    return program;
}

Stream::Stream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        // Later attributes count on from a given location: none, none, 3, none gives 0, 1, 3, 4.
        if (attribute.location >= 0) location = attribute.location;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT, vertexSize,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Stream::Send(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indices) {
    Send(vertexBytes, std::as_bytes(indices), GL_UNSIGNED_INT);
}

void Stream::Send(std::span<const std::byte> vertexBytes, std::span<const std::uint16_t> indices) {
    Send(vertexBytes, std::as_bytes(indices), GL_UNSIGNED_SHORT);
}

void Stream::Send(std::span<const std::byte> vertexBytes, std::span<const std::byte> indexBytes, GLenum type) {
    glBindVertexArray(layout);
    // The layout remembers its index buffer but not this binding, which Refill needs.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Refill(GL_ARRAY_BUFFER, vertexBytes, vertexCapacity);
    Refill(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexCapacity);
    indexType = type;
    held.Set(static_cast<std::int64_t>(vertexCapacity + indexCapacity));
}

void Stream::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) {
    glBindVertexArray(layout);
    const std::size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    // OpenGL wants an offset in bytes: index 30 is at byte 60 with short indices and at 120 with
    // long ones.
    glDrawElements(GL_TRIANGLES, indexCount, indexType, reinterpret_cast<const void*>(firstIndex * indexSize));
    ++drawCalls;
}

}  // namespace Gl
