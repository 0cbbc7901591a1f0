/*
 * Turns the entries of `skins.json` into skins and face pictures, two lists that share their
 * order. An entry's id is checked first, then its body, shoe and icon are made in that order,
 * because the pictures take their meshes from the finished templates. The painting itself is
 * passed on as functions that hold those meshes. Bad data ends in `Reject`.
 */
#include "content/shop/Wardrobe.h"

#include <fmt/core.h>

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/race/Arms.h"
#include "content/race/Climber.h"
#include "content/shop/Figure.h"
#include "content/ui/Theme.h"
#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"

using MorvekPackages::Tech::Items::Skin;

namespace {

constexpr int FirstSkinId = 100, LastSkinId = 999;
constexpr int IconSide = 320;

Ref<Object> BuildShoe(const MeshBuilder& shape) {
    const Ref<Object> shoe = Object::CreateTemplate("Shoe");
    MeshRenderer::AddTo(shoe, shape.Build(), Material::Lit(Color::White, 0.4f))->receiveShadows = false;
    AddHandCollider(shoe);
    return shoe;
}

/// A picture of the very meshes that race, with a shoe standing beside the body.
Ref<Sprite> IconOf(const Skin& skin) {
    const Ref<Mesh> body = skin.previewTemplate->Get<MeshRenderer>()->mesh;
    const Ref<Mesh> shoe = skin.shoe ? skin.shoe->Get<MeshRenderer>()->mesh : nullptr;
    // The function holds the meshes themselves, since `skin` is only a reference and may be gone
    // by the time the picture is painted.
    return Assets::Create<Sprite>("Sprites/skins/" + skin.name, Vec2(IconSide), [body, shoe] {
        MeshBuilder scene(*body);
        // The shoe is turned, scaled and moved before it joins the body, so the slight tilt below
        // applies to both as one.
        if (shoe) scene.Add(MeshBuilder(*shoe).Rotate({0, 20, 180}).Scale(Vec3(1.25f)).Move({0.95f, -0.6f, -1.6f}));
        Mesh posed;
        scene.Rotate({-6, 0, 0}).WriteTo(posed);
        // A small screen gets 192 pixels in place of 320. The last argument shrinks from 6 to 3.6
        // with them, so the proportions hold, while the sprite's own size stays `IconSide`.
        const float detail = Atlas::IsScreenSmall() ? 0.6f : 1;
        return PaintPortrait(posed, Math::RoundToInt(IconSide * detail), Theme::Ink, 6 * detail);
    });
}

/// The head and shoulders, seen from the front: every skin keeps its face above y = 0.6.
Ref<Sprite> FaceOf(const Skin& skin) {
    constexpr int Side = 128;
    constexpr float Neck = 0.25f;
    const Ref<Mesh> body = skin.previewTemplate->Get<MeshRenderer>()->mesh;
    return Assets::Create<Sprite>("Sprites/faces/" + skin.name, Vec2(Side), [body] {
        Mesh head;
        // All vertices are kept, even those below the neck, so that the body's triangle indices
        // still fit.
        head.vertices = body->vertices;
        head.normals = body->normals;
        head.colors = body->colors;
        for (std::size_t i = 0; i + 2 < body->triangles.size(); i += 3) {
            const auto above = [&](std::size_t corner) { return body->vertices[body->triangles[corner]].y > Neck; };
            // One low corner drops the whole triangle: heights of 0.3, 0.3 and 0.2 are out. The
            // cut therefore follows the mesh's own edges, well below the face.
            if (!above(i) || !above(i + 1) || !above(i + 2)) continue;
            head.triangles.insert(head.triangles.end(), body->triangles.begin() + static_cast<std::ptrdiff_t>(i),
                                  body->triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
        head.Commit();
        const float detail = Atlas::IsScreenSmall() ? 0.6f : 1;
        return PaintPortrait(head, Math::RoundToInt(Side * detail), Theme::Ink, 4 * detail);
    });
}

Ref<Skin> ReadSkin(const Climber& climber, const Table& entry, const Table& shoes) {
    const Ref<Skin> skin = Assets::Create<Skin>("Data/skins/" + entry.Text("name"));
    skin->id = entry.Int("id");
    skin->itemName = skin->name;
    // The default skin wears the climber's own body, so its "parts" are not read. `isUsed` is also
    // what the constructor counts to find the defaults.
    if (entry.Bool("default", false)) {
        skin->unlockAtStart = skin->isCollected = skin->isUsed = true;
        skin->previewTemplate = climber.playerBody;
    } else {
        skin->previewTemplate = climber.BuildBody(skin->name, CarveFigure(entry["parts"]));
    }
    if (entry.Has("shoes")) skin->shoe = BuildShoe(CarveFigure(shoes[entry.Text("shoes")], entry.Colour("shoeColor")));
    // Comes last, as `IconOf` reads both the body's template and the shoe.
    skin->icon = IconOf(*skin);
    return skin;
}

}  // namespace

Wardrobe::Wardrobe(const Kit& kit) {
    const Table table = DataFiles::Load("skins.json");
    for (const Table& entry : table["skins"].Items()) {
        const int id = entry.Int("id");
        // Both ends of the range are allowed. Only skins already read are compared, so of two
        // equal ids the second is rejected.
        if (id < FirstSkinId || id > LastSkinId || std::ranges::count(skins, id, &Skin::id) > 0) {
            entry["id"].Reject(fmt::format("an id of its own, from {} to {}", FirstSkinId, LastSkinId));
        }
        skins.push_back(ReadSkin(kit.Get<Climber>(), entry, table["shoes"]));
        faces.push_back({skins.back()->previewTemplate->Get<MeshRenderer>()->mesh, FaceOf(*skins.back())});
    }
    // Can only be told after the loop. It turns away an empty list as well as two defaults.
    if (std::ranges::count_if(skins, &Skin::isUsed) != 1) table["skins"].Reject("exactly one default skin");
}
