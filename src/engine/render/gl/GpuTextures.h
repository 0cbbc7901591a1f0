#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Target.h"

class AtlasPage;

/// The graphics side of every texture that has been drawn: premultiplied, mip-mapped but for atlas pages, and kept up
/// to date.
class GpuTextures {
public:
    /// To the first texture unit. A render texture that no camera has drawn is clear.
    void Bind(Ref<Texture> texture);
    /// In the texture's proportions, and no larger than `largest`.
    Target& TargetOf(Ref<RenderTexture> texture, glm::ivec2 largest);
    /// Between frames. A target that no camera drew and nothing showed in the frame before is let go too: a camera
    /// draws into its texture before anything shows it, and making a target again costs next to nothing. So is an
    /// atlas page of one picture that nothing has shown for 300 frames of the game, which its sprite paints again when
    /// shown.
    void ForgetUnused();

private:
    struct Copy {
        Gl::Texture name;
        glm::ivec2 size{-1};
        MemoryUse::Share ours{MemoryUse::Owner::Textures}, sent{MemoryUse::Owner::TexturesSent};
        int lastShown = 0;  ///< the game's frame
    };

    static void SendPatches(AtlasPage& page, Copy& copy);
    static void SendChanges(Texture& texture, Copy& copy);

    std::map<Ref<Texture>, Copy> copies;
    struct Drawn {
        explicit Drawn(glm::ivec2 size) : target(size) {}

        Target target;
        bool isUsed = true;  ///< since the last frame began
    };

    std::map<Ref<Texture>, Drawn> targets;
};
