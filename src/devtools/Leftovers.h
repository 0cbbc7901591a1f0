#pragma once

// Features that were given up, and components that came over from the studio's other games. No scene holds them.

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "framework/Vocabulary.h"

class Material;
class Renderer;
class Rigidbody;
namespace Quorvane::Internal::Settings {
class CurrentLevel;
}
namespace Ui {
class Group;
class Image;
}  // namespace Ui

namespace RovirChallenge {

class DailyChallengeBase : public Component {};

class DailyChallengeManager : public Component {
public:
    void OnDrawInSameLevelDone() {}
};

}  // namespace RovirChallenge

/// Would have put the player's face on the climber. Only its settings remain.
class OpenCVWebCam : public Component {
public:
    static constexpr std::string_view LBP_CASCADE_FILENAME = "lbpcascade_frontalface.xml";

    Ref<Material> playerHeadMaterial;
    Ref<Ui::Image> rawImage;
    bool isUsingRawImage = false;
    float lerpForScale = 0.1f, lerpForPos = 0.25f, zoomRatio = 1;
    int webCamWidth = 320, webCamHeight = 240;
};

namespace FaceCamera {

/// The face camera's button, which removes itself.
class CamButtonOnOffParent : public Component {
public:
    Ref<Ui::Group> container;
    Ref<GlobalBool> cameraState;
    Ref<Ui::Image> imageButton;

    void OnGameManagerStarted() { Destroy(Owner()); }
    void OnGameStarted(bool started);
    void OnClickedButtonCamOnOff() {}

private:
    void OnWake() override { Destroy(Owner()); }
};

}  // namespace FaceCamera

namespace TiKTok {

/// The switch for recording races, from level 2 on. It removes itself.
class TikTokManager : public Component {
public:
    Ref<Quorvane::Internal::Settings::CurrentLevel> _currentLevel;
    Ref<GlobalPlayerPrefsBool> tikTokRecordIsOn;
    std::vector<Ref<Ui::Image>> imagesON, imagesOFF;
    Ref<Object> containerStart, containerEnd;

    void OnClicked();
    void OnGameManagerStarted();
    void OnGameStarted(bool started);
    void OnLevelCompleted(int level, bool success, int score);

private:
    void OnWake() override { Destroy(Owner()); }
};

}  // namespace TiKTok

namespace Vorrent {

/// A chequered carpet of cubes that bursts when the player reaches it.
class EndScript : public Component {
public:
    Ref<Material> cubeWhite, cubeBlack;
    std::vector<Ref<Rigidbody>> list;
    float force = 1000, rot = 1000;

    void Build();
    void Explode(Vec3 playerPosition);

private:
    Owned<Asset> cube;
};

}  // namespace Vorrent

namespace Kittering {

/// Shows the mode that a press would switch to.
class ButtonNightMode : public Component {
public:
    Ref<Object> imageNight, imageSun;

    static bool isNightMode() { return PreferenceCodec::GetBool("isNightMode", false); }
    static void set_isNightMode(bool on) { PreferenceCodec::SetBool("isNightMode", on); }
    void OnClicked();

private:
    void OnStart() override { OnClicked(); }
};

/// A pooled step, which comes back as new.
class Step : public Component {
public:
    Ref<Renderer> renderer;
    Ref<Material> defaultMaterial;

private:
    void OnEnable() override;
};

/// Settings for moving a group of objects out from its centre.
class TweenModifier : public Component {
public:
    Vec3 originPosition, moveFactor{1};
    float moveDistance = 1, moveCoef = 1.5f, duration = 1;
    int loops = Tween::Forever;
    Loop loopType = Loop::Yoyo;
    Vec2 delayMinMax;
    Ease ease = Ease::OutQuad;
    bool useAnimationCurve = false, relative = true;
    AnimationCurve animationCurve = AnimationCurve::Smooth({{0, 0}, {1, 1}});

    void MoveObjectsFromCenter() {}
};

class TweenCallbacks : public Component {};
class GroundParent : public Component {};
class PlayerModel : public Component {};
class ShadowProjectorColor : public Component {};

}  // namespace Kittering

namespace MyNewGame {

struct CanvasLevelSelectionImage : Component {
    Ref<Ui::Image> image;
};

}  // namespace MyNewGame
