#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Assets.h"

class Texture;

/// How a surface looks. Its colour multiplies the mesh's vertex colours and the texture.
/// Materials that differ only in colour, sheen or lighting still share a draw call.
class Material : public Asset {
public:
    Color color = Color::White;  ///< with alpha below 1 it is see-through, and casts no shadow
    Ref<Texture> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    float sheen = 0.25f;  ///< strength of the highlight: 0 is chalk, 1 lacquer
    bool lit = true;
    bool transparent = false;  ///< blend even at full alpha, for a texture or vertex colours that have their own
    bool doubleSided = false;

    static Ref<Material> Lit(Color color, float sheen = 0.25f);
    static Ref<Material> Unlit(Color color);
};
