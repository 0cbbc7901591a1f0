/*
 * Keeps the crown's model at the height of its wearer's head: the top is measured in the mesh's
 * space, carried through world space into the holder's, and approached by a share each frame.
 */
#include "race/extras/CrownSeat.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "race/extras/Crown.h"
#include "race/racer/PlayerBase.h"

namespace Quorvane::Tarnhollow {

void CrownSeat::OnLate() {
    const Ref<PlayerBase> wearer = crown->currentPlayer;
    const Ref<Object> body = wearer ? wearer->playerBody : nullptr;
    const Ref<MeshRenderer> look = body ? body->Get<MeshRenderer>() : nullptr;
    if (!look || !look->mesh) return;

    const Vec3 head = body->ToWorld({0, HeadTop(look->mesh), 0});
    const Ref<Object> holder = Owner().Parent();
    const float wanted = holder->ToLocal(head).y - crownBase;
    const Vec3 at = Owner().LocalPosition();
    // The first placement jumps straight to the height; later ones glide.
    Owner().SetLocalPosition({at.x, seated ? Math::Lerp(at.y, wanted, lerp) : wanted, at.z});
    seated = true;
}

float CrownSeat::HeadTop(const Ref<Mesh>& body) {
    if (lastBody == body) return lastTop;
    // The centre's height stands in when no higher vertex lies within the rim's square.
    float top = body->LocalBounds().center.y;
    for (const Vec3& point : body->vertices) {
        if (std::abs(point.x) < crownRadius && std::abs(point.z) < crownRadius) top = std::max(top, point.y);
    }
    lastBody = body;
    return lastTop = top;
}

}  // namespace Quorvane::Tarnhollow
