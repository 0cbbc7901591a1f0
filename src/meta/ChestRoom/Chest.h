#pragma once

// What stands in the chest room: the chests, the covers that show their prizes, the keys and the best prize.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

class Animator;
class Sprite;
namespace Ui {
class Button;
class Image;
class Text;
}  // namespace Ui

namespace MorvekPackages::Tech::ChestRoom {

/// A chest's look. It giggles until it is opened.
class ChestVisual : public Component {
public:
    static constexpr const char* open = "Open";
    static constexpr const char* giggle = "Giggle";

    Ref<Animator> animator;
    float timeBetweenLoop = 2;
    bool isAlive = true;

    void IdleLoop(float delay) { StartRoutine(Giggle(delay)); }
    void SetUp(float delay) { IdleLoop(delay); }
    void Open();
    void Clean() { isAlive = false; }

private:
    Routine Giggle(float delay);
};

/// The card that covers an opened chest with its prize.
class ChestHidder : public Component {
public:
    static constexpr const char* open = "Open";
    static constexpr float delayItemAnimator = 0.01f;

    Ref<Animator> animator;
    Ref<Ui::Text> text;  ///< none on the cover without a count
    Ref<Ui::Image> image;

    void Set(const std::string& count, Ref<Sprite> sprite, Color color);
    void Open();
    /// For the opening clip.
    void OnOpened() { StartRoutine(WaitBeforeItemAnimator()); }

private:
    Routine WaitBeforeItemAnimator();
};

class Chest : public Component {
public:
    bool isOpen = false;
    Ref<ChestVisual> chestVisual;
    Ref<Object> chestHidderBig, chestHidderText;  ///< templates of the cover without a count, and with one

    /// `delay` keeps the chests from all giggling at once.
    void SetUp(float delay);
    void OnClick();
    void OpenChest();
    void ShowContent(Ref<Sprite> sprite, Color color, int amount);
    void Clean();

private:
    Ref<ChestHidder> chestHidder;
    Ref<Ui::Button> button;
};

class ChestArea : public Component {
public:
    Ref<Chest> chest;  ///< template
    Ref<Object> chestGrid;

    void FillGrid(int numberOfChests);
    bool IsChestAvailable() const;
    void Clean();

private:
    std::vector<Ref<Chest>> chests;
};

class KeyVisual : public Component {
public:
    Ref<Ui::Image> image;
    Ref<Sprite> keyEnable, keyDisable;
    Color disableColor = Color::Grey;
    Ref<Ui::Image> fadeLight;
    bool isKeyEnable = false;

    void Enable() { SetAvailable(true); }
    void Disable() { SetAvailable(false); }
    /// Each says whether it changed anything.
    bool CanBeEnable();
    bool CanBeDisable();
    void CheckImage();

private:
    void SetAvailable(bool available);
};

/// The row of keys. They are made on the first visit, and stay.
class KeyArea : public Component {
public:
    Ref<KeyVisual> keyTemplate;

    void SetKeys(int numberOfKeys);
    /// Spends the last one available.
    bool UseAKey();
    bool IsAKeyAvailable() const;

private:
    std::vector<Ref<KeyVisual>> keys;
};

class BestRewardArea : public Component {
public:
    Ref<Ui::Image> image;

    void SetUp(Ref<Sprite> sprite, Color color);
};

class ChestAnimationTrigger : public Component {
public:
    /// For the end of a chest's opening clip.
    void ReadyToHide();
};

/// Lets a clip raise whatever is bound to it.
class AnimationEventTrigger : public Component {
public:
    Event<> triggeredEvent;

    void AnimationTriggered() { triggeredEvent.Raise(); }
};

}  // namespace MorvekPackages::Tech::ChestRoom
