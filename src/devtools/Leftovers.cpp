/*
 * Holds the handlers of several small components that don't call one another. The recording switch
 * draws itself from a stored flag and the current level. The cube carpet has to be built before it
 * can burst, because Explode works on the bodies that Build puts in the list. The others hide a
 * container, swap two images or reset a pooled step.
 */
#include "devtools/Leftovers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/levels/CurrentLevel.h"
#include "framework/util/QvRandom.h"

void FaceCamera::CamButtonOnOffParent::OnGameStarted(bool started) {
    if (started) container->Owner().SetActive(false);
}

namespace TiKTok {

void TikTokManager::OnClicked() {
    // The flag is flipped first, since the redraw below reads it to choose the images.
    tikTokRecordIsOn->set_value(!tikTokRecordIsOn->value());
    OnGameManagerStarted();
}

void TikTokManager::OnGameManagerStarted() {
    const bool offered = _currentLevel->currentLevel() >= 2;
    containerStart->SetActive(offered);
    containerEnd->SetActive(false);
    if (!offered) return;

    const auto show = [](const std::vector<Ref<Ui::Image>>& images, bool on) {
        for (const Ref<Ui::Image>& image : images) {
            if (image) image->Owner().SetActive(on);
        }
    };
    show(imagesON, tikTokRecordIsOn->value());
    show(imagesOFF, !tikTokRecordIsOn->value());
}

void TikTokManager::OnGameStarted(bool started) {
    // On level 1 both containers are hidden even when started is false.
    if (!started && _currentLevel->currentLevel() != 1) return;
    containerStart->SetActive(false);
    containerEnd->SetActive(false);
}

void TikTokManager::OnLevelCompleted(int level, bool, int) {
    containerStart->SetActive(false);
    if (_currentLevel->currentLevel() <= 1 || level <= 1) containerEnd->SetActive(false);
}

}  // namespace TiKTok

namespace Vorrent {

void EndScript::Build() {
    constexpr int Reach = 50;
    const Ref<Mesh> mesh = Shapes::Box(Vec3(1)).Build("Cube");
    cube.Reset(mesh);
    // Three rows of 101 cubes, 303 in all, centred on x = 0. An odd sum leaves 1 or -1, neither of
    // them 0, so the colours alternate across negative x as well.
    for (int z = -1; z <= 1; ++z) {
        for (int x = -Reach; x <= Reach; ++x) {
            const Ref<Object> piece = Owner().AddChild("Cube", Vec3(x, 0, z));
            piece->SetLayer(std::max(Layer::ByName("END"), 0));
            MeshRenderer::AddTo(piece, mesh, (x + z) % 2 == 0 ? cubeWhite : cubeBlack);
            piece->Add<BoxCollider>();
            list.push_back(piece->Add<Rigidbody>());
            list.back()->SetKinematic(true);
        }
    }
}

void EndScript::Explode(Vec3 playerPosition) {
    const auto tumble = [this](Rigidbody& body) {
        body.AddTorque(Vec3{QvRandom::RandomValue(), QvRandom::RandomValue(), QvRandom::RandomValue()} * rot);
    };
    for (const Ref<Rigidbody>& body : list) {
        // A kinematic body ignores forces, so this has to come before the pushes.
        body->SetKinematic(false);
        body->AddForce((Math::Normalize(body->Position() - playerPosition) + Math::Right) * force);
        tumble(*body);
        // With a force of 1000 the lift lies between 300 and 1000, while the two pushes after it
        // can go either way.
        body->AddForce(Math::Up * QvRandom::RandomRange(0.3f * force, force));
        body->AddForce(Math::Right * QvRandom::RandomRange(-force, force));
        body->AddForce(Math::Forward * QvRandom::RandomRange(-force, force));
        tumble(*body);
    }
}

}  // namespace Vorrent

namespace Kittering {

// Reads the stored mode without changing it, since OnStart runs this too.
void ButtonNightMode::OnClicked() {
    imageNight->SetActive(!isNightMode());
    imageSun->SetActive(isNightMode());
}

void Step::OnEnable() {
    // The tweens are stopped before the resets, or a running one would write over them. The
    // material's tween must be killed while the renderer still holds that material.
    Tween::Kill(Owner());
    Owner().SetLocalScale(Vec3(1));
    Tween::Kill(renderer->material);
    renderer->material = defaultMaterial;
}

}  // namespace Kittering
