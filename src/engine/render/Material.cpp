/*
 * Makes materials from a few settings; `Unlit` builds on `Lit` with no sheen, then turns lighting
 * off.
 */
#include "engine/render/Material.h"

Ref<Material> Material::Lit(Color color, float sheen) {
    const Ref<Material> material = Assets::Make<Material>();
    material->color = color;
    material->sheen = sheen;
    return material;
}

Ref<Material> Material::Unlit(Color color) {
    const Ref<Material> material = Lit(color, 0);
    material->lit = false;
    return material;
}
