#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

/// Bytes that each owner holds, counted where it takes and gives back memory, so that a report can say where the
/// memory went. It costs a relaxed addition a change, and nothing reads it but a report.
namespace MemoryUse {

enum class Owner : std::uint8_t {
    Meshes,        ///< every mesh's vertices and indices
    MeshesPlaced,  ///< this frame's meshes, moved into the world to be sent as one
    MeshesSent,    ///< the driver's copy of that, and of the interface's quads
    Physics,       ///< what the physics library allocates: shapes, bodies, pairs, contacts
    Sounds,        ///< samples, as the mixer reads them
    Text,          ///< what the fonts have measured and drawn, but not the font library's own
    Textures,      ///< our pixels of the textures that have been drawn
    TexturesSent,  ///< the driver's copy of textures, with their mip levels, and of atlas pages, which have none
    Targets,       ///< what cameras draw into, the scene buffer and the shadow map
    BackBuffer,    ///< the window's pictures, as the driver keeps them in our memory
    Objects,       ///< scene objects and their components as allocated, and the table behind every handle
};
inline constexpr int OwnerCount = 11;

void Add(Owner owner, std::int64_t bytes);
/// What the allocator took for `block`, which it allocated: the rounding and its own header included.
std::int64_t AllocatedBytes(const void* block);
/// The same for the block that holds `object`: a base may start inside it, so it goes by the whole object.
template <class T>
std::int64_t BlockBytes(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return AllocatedBytes(dynamic_cast<const void*>(object));
    } else {
        return AllocatedBytes(object);
    }
}
std::int64_t Bytes(Owner owner);
std::string_view Name(Owner owner);

/// One holder's part of an owner's count. It follows the holder: a copy counts again, a move takes the count along.
class Share {
public:
    explicit Share(Owner owner, std::int64_t bytes = 0) : owner(owner) { Set(bytes); }
    Share(const Share& other) : owner(other.owner) { Set(other.bytes); }
    Share(Share&& other) noexcept : owner(other.owner), bytes(std::exchange(other.bytes, 0)) {}
    Share& operator=(const Share& other) {
        if (this != &other) Set(other.bytes);
        return *this;
    }
    Share& operator=(Share&& other) noexcept {
        if (this == &other) return *this;
        Add(owner, -bytes);
        bytes = std::exchange(other.bytes, 0);
        return *this;
    }
    ~Share() { Set(0); }

    void Set(std::int64_t now) {
        Add(owner, now - bytes);
        bytes = now;
    }
    std::int64_t Bytes() const { return bytes; }

private:
    Owner owner;
    std::int64_t bytes = 0;
};

}  // namespace MemoryUse
