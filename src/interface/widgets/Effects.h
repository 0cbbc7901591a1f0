#pragma once

// Small helpers of the picture: the cover of the first frames, particles, and the photo tool.

#include <vector>

#include "framework/Vocabulary.h"

class ParticleSystem;
class Renderer;
class Texture;
namespace Ui {
class Image;
class Slider;
}  // namespace Ui

/// Covers the screen with its group from the first frame, and goes when the loading page starts to move.
class CanvasFixBlueBackgroundShopAtRun : public Component {
public:
    int sceneCount = 0;  ///< changes of scene seen, up to two

    void OnUILoadingAnimStart();

private:
    void OnStart() override;
    void CountScene();
};

/// Makes the particles of its object known as the background's.
class ParticleBackgroundLogic : public Component {
public:
    static inline Ref<ParticleBackgroundLogic> instance;
    static inline Ref<ParticleSystem> particle;
    static inline float playbackSpeed = 0;

private:
    void OnWake() override;
};

/// Hands its object back to the pool manager when the last particle has died.
class ParticleDespawn : public Component {
public:
    Ref<ParticleSystem> emitter;  ///< none: the one on its object

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Watch();
};

/// The tool for putting a photo on the climber. There is no camera, so it removes itself.
class CanvasTakePhoto : public Component {
public:
    Ref<Ui::Slider> sliderScale;
    bool useSnapShot = false;
    float snapShotScale = 1;

    void Init() {}
    void Reset();
    void OnClickedTurnOnCam() {}
    void OnClickedSavePic(bool /*save*/) {}
    void UseSnapShot(bool /*use*/) {}
    void ScaleSnapshot(float /*scale*/) {}

private:
    void OnWake() override { Destroy(Owner()); }
};

/// Shows a photo in place of a model.
class CanvasPhotoPlayer : public Component {
public:
    Ref<Object> canvas;
    Ref<Ui::Image> imagePhoto;
    std::vector<Ref<Renderer>> _renderersToHide;

    void ChangePhotoAndHide3dRenderer(Ref<Texture> texture);
    void HidePhoto() { SetPhotoShown(false); }

private:
    void SetPhotoShown(bool shown);
};

/// Marks an object as a diamond.
class Diamond : public Component {};
