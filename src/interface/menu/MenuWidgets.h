#pragma once

// The small fixtures of the menu canvas.

#include <functional>

#include "framework/Vocabulary.h"
#include "framework/components/GridTopLeftElement.h"

namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// Gives up the running level and starts it again.
class ButtonBackInGame : public Component {
public:
    static inline Ref<ButtonBackInGame> Instance;

    Ref<QvGameEvent_OnMainSceneWillBeReloaded> _mainSceneWillBeReloaded;
    Ref<Object> container;
    Ref<QvGameEventInt> OnSpecificLevelSelected;
    Ref<GlobalBool> IN_CHRONO_MODE;
    Ref<GlobalInt> LEVEL_CHRONO_MODE;

    void Show();
    void Hide() { container->SetActive(false); }
    void OnGameManagerStarted() { Hide(); }
    void OnGameStarted(bool isStarted) { isStarted ? Show() : Hide(); }
    void OnClickedButtonBackInGame();
    void MyIntyersitialComeBack();
    void RestGame();

private:
    void OnWake() override;
};

/// The privacy button of the gear's column.
class ButtonGDPR : public GridTopLeftElement {
public:
    void OnClicked() {}
    void OnClicked1() {}
};

/// Shows the privacy button only where the privacy rules apply.
class GDPRHandler : public Component {
public:
    Ref<Object> buttonGDPR;

    void TestGDPR();
    void OnGameManagerHasStarted() { TestGDPR(); }

private:
    void OnWake() override;
    void OnStart() override { TestGDPR(); }
};

/// The game's name on the home screen.
class UILogo : public Component {
public:
    Ref<Ui::Group> canvasGroup;
    Ref<Ui::Text> text;

    void Hide();
};

/// Runs something from 0 to 1.
class TransitionHelper : public Component {
public:
    /// Calls `transition` once a frame for `totalTime` of scaled time, last with exactly 1, and then `callback`.
    static Routine Transition(float totalTime, std::function<void(float)> transition,
                              std::function<void()> callback = {});
};

// Markers, with no behaviour of their own.

class FadeSample : public Component {};

class ButtonNoThanksVisibility : public Component {
public:
    Ref<Ui::Text> text;
};

class ImageBlink : public Component {
public:
    Ref<Ui::Image> image;
};
