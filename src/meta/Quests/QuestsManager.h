#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Vocabulary.h"

namespace MorvekPackages::Tech::Items {
class Reward;
}

enum class QuestType {
    DrawXTime,
    DrawXSmall,
    DrawXLong,
    WinXTime,
    EndXTime,
    GrabXCoins,
    BreakXArms,
    DrawOnlyOnceXTime,
    StayFirstXTime,
    ComeBackXTime,
    PlayXMinutes,
};

/// One goal of the catalogue.
struct QuestData : Asset {
    QuestType Type = QuestType::DrawXTime;
    float ObjectiveParameter = 1;
    /// A long stroke has more points than this. A small one has fewer than its negation.
    float SecondaryParameter = 0;
    /// Its first amount is paid in coins, whatever the item.
    Ref<MorvekPackages::Tech::Items::Reward> Reward;
    std::string QuickText;
    std::string LongText;  ///< "{0}" stands for the objective
};

/// The catalogue, and the global quest that counts the others.
struct QuestsConfig : Asset {
    int GlobalQuestQuantity = 0;
    Ref<MorvekPackages::Tech::Items::Reward> GlobalQuestReward;
    std::string GlobalQuestText;
    std::vector<Ref<QuestData>> Quests;  ///< at least one
    int QuestQuantity = 0;               ///< slots
};

/// The quest in one slot.
struct QuestState {
    Ref<QuestData> Data;  ///< not saved
    int DataIndex = 0;
    float Progress = 0;

    bool IsCompleted() const { return Progress >= Data->ObjectiveParameter; }
};

struct QuestsSave {
    std::vector<QuestState> CurrentQuests;
    int GlobalQuestProgress = 0;
    int CurrentQuestIndex = 0;  ///< quests handed out so far

    std::string ToJson() const;
    /// None for a text that is damaged or holds an impossible number. The slots come without their `Data`.
    static std::optional<QuestsSave> FromJson(const std::string& text);
};

/// Keeps the slots filled, turns what happens in a race into their progress, and pays through `QuestsView`.
class QuestsManager : public Component {
public:
    static constexpr const char* QUEST_SAVE_NEW_TAG = "MorvekQuestSave";
    static constexpr const char* QUEST_SAVE_OLD_TAG = "Morvek:Quest_save";
    static inline Ref<QuestsManager> Instance;

    Ref<QuestsConfig> Config;
    /// Each level adds a tenth to every reward.
    Ref<GlobalPlayerPrefsInt> OfflineEarningsLevel;

    /// The flags are ready, and have quests on.
    static bool IsSwitchedOn();

    const QuestsSave& CurrentSave() const { return _currentSave; }
    int QuestRealPrice(const QuestData& quest) const;
    int GlobalQuestRealPrice() const;
    bool HasQuestToClaim() const;

    /// Does nothing unless the quest is completed.
    void Claim(int slot);
    /// Pays as a claim does.
    void Skip(int slot);
    /// Pays whatever the progress: the screen decides when to offer it.
    void ClaimGlobalQuest();

    void TriggerEvent(QuestType type, float amount);
    /// Only for quests whose `SecondaryParameter` is below `value`.
    void TriggerEventWithSecondaryParameter(QuestType type, float amount, float value);

    // Listeners
    void OnGameStart();
    void OnDrawEnded();
    void OnCollectCoin();
    void OnArmBroken();
    void OnRankChanged(int rank);
    void OnGameEnded(int level, bool win, int score);
    void OnChronoGameEnded(bool success);

    void Save() const;

private:
    /// The home button looks for it as it wakes.
    int ExecutionOrder() const override { return -1; }
    void OnWake() override;
    void OnDestroy() override;

    void Load();
    QuestState GetNextQuest();
    bool IsActive(QuestType type) const;
    int RealPrice(const MorvekPackages::Tech::Items::Reward& reward, float multiple) const;
    void EndRun();
    /// Saves, and writes the store to the disk at once.
    void Commit() const;

    QuestsSave _currentSave;

    // Of this level
    int _drawCount = 0;
    float _initialTime = 0;
    int _twicePositionTime = 0;  ///< how often the player fell to second place
};
