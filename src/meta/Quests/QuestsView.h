#pragma once

// The quests screen, its lines, and the home button that opens it.

#include <vector>

#include "framework/components/View.h"
#include "meta/Upgrades/CanvasHomeButton.h"

class Sprite;
struct QuestState;
namespace Ui {
class Image;
class Text;
}  // namespace Ui

/// One slot's line: the goal, how far it has come, and a button to claim it or to skip it for a video.
class QuestUIElement : public Component {
public:
    Ref<Ui::Text> Desc, RewardQuantity;
    Ref<Ui::Frame> ProgressFiller, ProgressParent;
    Ref<Object> DefaultDock, ClaimDock;
    /// Until it is first needed, none; then "TipsPanel5", beside the list.
    Ref<Object> tips;
    Ref<Ui::Text> progressText;
    Ref<Ui::Image> icon;
    std::vector<Ref<Sprite>> iconOfType;

    void Refresh(int slot, const QuestState& state);
    void OnClaimClicked();
    void OnSkipClicked();
    void OnRVDone(bool success);
    void HideTips();

private:
    void OnVideoClosed(bool earned);

    int _index = 0;
};

/// Lists the active quests over the global one, and pays their rewards.
class QuestsView : public MorvekPackages::Tech::View<QuestsView> {
public:
    Ref<Ui::Frame> QuestsParent;
    Ref<Ui::Text> GlobalQuestDesc, GlobalQuestReward;
    Ref<Object> GlobalQuestDefaultDock, GlobalQuestClaimDock;
    Ref<QuestUIElement> QuestUIElementTemplate;
    Ref<Sprite> UndoneSprite, DoneSprite;
    Ref<Ui::Image> DefaultGlobalQuestToggle;
    Ref<Ui::Frame> GlobalQuestToggleParent;
    Ref<Ui::Frame> CoinParent, CoinDestination;

    void Open();
    void Refresh();
    /// The coins are owed from this call on, and arrive with their flight.
    void ShowReward(int amount);
    void ClaimGlobalReward();
    void Close();
    /// A shortcut for testers, which completes the active quests.
    void ValidateQuests();

private:
    void OnStart() override { m_Group->Owner().SetActive(true); }
    void CreateElements();

    std::vector<Ref<QuestUIElement>> _UIElements;
    std::vector<Ref<Ui::Image>> _globalQuestElements;
};

/// Opens the quests, and is marked while one waits to be claimed.
class QuestsButton : public CanvasHomeButton {
public:
    Ref<Object> questsView;

    void ShowButton() override;
    void DisplayQuests();
    void OnABTesstInitialized();

private:
    bool IsAvailable() const override;
};
