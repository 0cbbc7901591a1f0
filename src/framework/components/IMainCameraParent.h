#pragma once

#include "framework/Vocabulary.h"

class Camera;

namespace Quorvane::Internal {

/// A camera rig, and the moments of a level that it may react to.
class IMainCameraParent : public QvMonoBehaviour {
public:
    Ref<Camera> mainCamera;
    Ref<GlobalFloat> screenWidth, screenHeight, screenRatioWidthHeight, screenRatioHeightWidth;

    virtual void OnGameManagerStarted() {}
    virtual void OnGameHasStarted(bool /*isStarted*/) {}
    virtual void OnFeverStart() {}
    virtual void OnFeverEnd() {}
    virtual void OnLevelCompleted(int /*level*/, bool isSucces, int /*score*/) {
        isSucces ? OnSuccess() : OnGameOver();
    }
    virtual void OnGameOver() {}
    virtual void OnSuccess() {}
    virtual void OnClickedStartButton() {}
    virtual void OnClickedNextButton() {}
};

}  // namespace Quorvane::Internal
