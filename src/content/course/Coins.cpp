#include "content/course/Coins.h"

#include "content/Kit.h"
#include "content/Listen.h"
#include "engine/render/Shapes.h"
#include "framework/util/Layers.h"
#include "interface/rewards/Coin3DSpawnablManager.h"

namespace {

/// A coin of radius 1 that faces along z, with a raised rim and a star on each side.
MeshBuilder CoinShape() {
    const std::vector<Vec2> profile{{0, -0.1f}, {0.7f, -0.1f},  {0.78f, -0.19f}, {1, -0.15f},
                                    {1, 0.15f}, {0.78f, 0.19f}, {0.7f, 0.1f},    {0, 0.1f}};
    MeshBuilder coin = Shapes::Lathe(profile, 16);
    coin.Rotate({90, 0, 0}).Paint([](Vec3 position, Vec3) {
        return glm::length(Vec2(position)) < 0.74f ? Color::Hex(0xffa81b) : Color::Hex(0xffd234);
    });
    return coin.Add(Shapes::Extrude(Shapes::StarOutline(5, 0.55f, 0.27f), 0.36f).Paint(Color::Hex(0xfff0a8)));
}

}  // namespace

CourseCoin::CourseCoin(const Kit& kit) {
    constexpr float Size = Radius / Coin3DSpawnable::CoinScale;
    // The trigger is wide enough for the arms, which turn beside the body.
    const Prop coin = Prop::Template("Coin").OnLayer(Layers::COIN).Trigger(Vec3(3, 2.2f, 3) * Size);
    coin->tag = Tags::COIN;
    coin.Look(CoinShape().Scale(Vec3(Size)), Material::Lit(Color::White.Shaded(1.15f), 0.8f));
    prefab = coin.Add<Coin3D>();
    prefab->onCollectCoinEvent = kit.channels.collectCoin;
}

void AddCoinLayouts(const Kit& kit, Prop parent, const std::vector<std::vector<Vec2>>& layouts) {
    const Prop holder = parent.Child("Coins");
    const auto manager = holder.Add<Coin3DSpawnablManager>();
    for (const std::vector<Vec2>& points : layouts) {
        const auto layout = holder.Child("Layout").Add<Coin3DSpawnable>();
        layout->prefab = kit.Get<CourseCoin>().prefab;
        for (const Vec2& point : points) layout->localPositions.emplace_back(point, 0);
        layout->SetActive(false);
        Listen(layout, kit.channels.sceneWillReload, &Coin3DSpawnable::MainSceneWillBeReloaded);
        manager->list.push_back(layout);
    }
}
