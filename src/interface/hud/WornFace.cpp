/*
 * Looks up the mesh of the player's skin in the list and shows the matching picture; without a
 * match, the picture stays.
 */
#include "interface/hud/WornFace.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

void WornFace::OnSkinUpdated(Ref<Object> skin, bool isPlayer) {
    const Ref<MeshRenderer> renderer = isPlayer && skin ? skin->Get<MeshRenderer>() : nullptr;
    if (!renderer) return;
    const auto worn = std::ranges::find(faces, renderer->mesh, &Face::body);
    if (worn != faces.end()) image->sprite = worn->picture;
}
