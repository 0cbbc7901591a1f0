/*
 * Drives small visual helpers that work independently of each other. The cover fades out and
 * destroys itself, the particle helpers publish the background's emitter or return a finished
 * effect to its pool, and the photo helpers swap a picture for a model's renderers.
 */
#include "interface/widgets/Effects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tweens.h"
#include "framework/pools/IQvPoolManager.h"

void CanvasFixBlueBackgroundShopAtRun::OnStart() {
    Scenes::activeSceneChanged.Subscribe(this, &CanvasFixBlueBackgroundShopAtRun::CountScene);
}

void CanvasFixBlueBackgroundShopAtRun::CountScene() {
    if (++sceneCount >= 2) Scenes::activeSceneChanged.UnsubscribeAll(this);
}

void CanvasFixBlueBackgroundShopAtRun::OnUILoadingAnimStart() {
    // Loading may start to move before two scene changes have been counted, and the object is
    // destroyed after the fade.
    Scenes::activeSceneChanged.UnsubscribeAll(this);
    Ui::Fade(Owner().Get<Ui::Group>(), 0, 0.15f).Ease(Ease::Linear).Unscaled().OnComplete([this] { Destroy(Owner()); });
}

void ParticleBackgroundLogic::OnWake() {
    instance = this;
    particle = Owner().Get<ParticleSystem>();
    playbackSpeed = particle->playbackSpeed;
}

void ParticleDespawn::OnEnable() {
    if (!emitter) emitter = Owner().Get<ParticleSystem>();
    StartRoutine(Watch());
}

void ParticleDespawn::OnDisable() {
    StopAllRoutines();
    if (emitter) emitter->Clear();
}

Routine ParticleDespawn::Watch() {
    // The emitter is first asked whether it is alive after its start delay has passed.
    co_await WaitSeconds(emitter->startDelay);
    while (emitter->IsAlive()) {
        // An emitter switched off on a child object is cleared, and the watch ends without a
        // despawn.
        if (!emitter->Owner().IsActive()) {
            emitter->Clear();
            co_return;
        }
        co_await NextFrame();
    }
    if (const auto pools = Object::FindFirst<IQvPoolManager>()) pools->Despawn(Owner());
}

void CanvasTakePhoto::Reset() {
    snapShotScale = 1;
    useSnapShot = false;
    if (sliderScale) sliderScale->SetNormalizedValue(0.5f);
}

void CanvasPhotoPlayer::ChangePhotoAndHide3dRenderer(Ref<Texture> texture) {
    SetPhotoShown(true);
    imagePhoto->texture = texture;
}

void CanvasPhotoPlayer::SetPhotoShown(bool shown) {
    // Renderers and canvas switch in opposite directions, so the model and the photo are not shown
    // together.
    for (const Ref<Renderer>& renderer : _renderersToHide) renderer->SetEnabled(!shown);
    canvas->SetActive(shown);
}
