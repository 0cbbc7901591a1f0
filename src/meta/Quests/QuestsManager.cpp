/*
 * Runs the quest slots: loads them at wake, moves their progress with race events, and pays and
 * replaces them when claimed or skipped. Race listeners first check the switch, then feed
 * `TriggerEvent`, which changes the slots in memory only; `EndRun` stores them at the end of a
 * run. Payment goes out through `QuestsView`, and `Commit` then forces the store to disk. Each
 * slot points at its catalogue entry through `Data`, which `Load` must restore from `DataIndex`
 * before anything reads a slot.
 */
#include "meta/Quests/QuestsManager.h"

#include <nlohmann/json.hpp>

#include "economy/items/Pack.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonDepth.h"
#include "framework/save/BinaryPrefs.h"
#include "meta/Quests/QuestsView.h"
#include "race/drawing/QvLineDrawingExtrusion.h"
#include "race/flow/GameManager.h"
#include "services/abtest/ABTestHandler.h"
#include "services/publisher/MorvekDremble.h"

using Json = nlohmann::ordered_json;
using MorvekPackages::Tech::BinaryPrefs;
using Quorvane::Tarnhollow::GameManager;

namespace {

/// Far more than anyone can play, and far enough from overflowing.
constexpr double LargestCount = 1e9;
/// Draws that may be turned down for a type that a slot already holds.
constexpr int MostRedraws = 6;

// Throws when the value is not a number or lies outside the bounds, ends included; `FromJson`
// turns that into an empty result.
double NumberWithin(const Json& number, double low, double high) {
    const auto value = number.get<double>();
    if (value < low || value > high) throw std::out_of_range("a saved number");
    return value;
}

// The range check comes before the cast, so the value always fits an int. A fraction is cut off:
// 2.7 becomes 2.
int CountOf(const Json& number) { return static_cast<int>(NumberWithin(number, 0, LargestCount)); }

}  // namespace

std::string QuestsSave::ToJson() const {
    // An explicit array, so that a save without slots is written as `[]` and not as null, which
    // `FromJson` would refuse.
    Json slots = Json::array();
    for (const QuestState& slot : CurrentQuests) {
        slots.push_back({{"DataIndex", slot.DataIndex}, {"Progress", slot.Progress}});
    }
    const Json save{{"CurrentQuests", slots},
                    {"GlobalQuestProgress", GlobalQuestProgress},
                    {"CurrentQuestIndex", CurrentQuestIndex}};
    return save.dump();
}

std::optional<QuestsSave> QuestsSave::FromJson(const std::string& text) {
    if (IsJsonTooDeep(text)) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        QuestsSave save{.GlobalQuestProgress = CountOf(json.at("GlobalQuestProgress")),
                        .CurrentQuestIndex = CountOf(json.at("CurrentQuestIndex"))};
        // The conversion to a vector throws for anything but an array, while looping over the JSON
        // value directly would also accept an object or null.
        for (const Json& slot : json.at("CurrentQuests").get<std::vector<Json>>()) {
            save.CurrentQuests.push_back(
                {.DataIndex = static_cast<int>(NumberWithin(slot.at("DataIndex"), -LargestCount, LargestCount)),
                 .Progress = static_cast<float>(NumberWithin(slot.at("Progress"), 0, LargestCount))});
        }
        return save;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// `instance` is touched only once `isInit` is true.
bool QuestsManager::IsSwitchedOn() { return ABTestHandler::isInit && ABTestHandler::instance->QUESTS(); }

void QuestsManager::OnWake() {
    // With the flags not ready yet the manager stays, and its listeners remain idle until
    // `IsSwitchedOn` holds.
    if (ABTestHandler::isInit && !IsSwitchedOn()) return Destroy(Owner());
    Instance = this;

    // Moves a save from the old key to the new one, replacing what is there. It has to happen
    // before `Load`, which reads only the new key, and the deletion keeps it from happening again
    // at the next wake.
    if (const std::string legacy = BinaryPrefs::GetString(QUEST_SAVE_OLD_TAG); !legacy.empty()) {
        BinaryPrefs::SetString(QUEST_SAVE_NEW_TAG, legacy);
        BinaryPrefs::DeleteKey(QUEST_SAVE_OLD_TAG);
    }
    Load();
}

void QuestsManager::OnDestroy() {
    // A later manager may have taken over `Instance`, and must not be cleared by this one.
    if (Instance == Ref(this)) Instance = nullptr;
}

// The slots

void QuestsManager::Load() {
    _currentSave = QuestsSave::FromJson(BinaryPrefs::GetString(QUEST_SAVE_NEW_TAG)).value_or(QuestsSave());

    std::vector<QuestState>& slots = _currentSave.CurrentQuests;
    // The catalogue may be shorter than when the save was written. Slots that point outside it go
    // first, because the loop below indexes without a check.
    std::erase_if(slots, [this](const QuestState& slot) {
        return slot.DataIndex < 0 || slot.DataIndex >= std::ssize(Config->Quests);
    });
    // Must come before the filling: `GetNextQuest` may call `IsActive`, which reads `Data` in each
    // slot present.
    for (QuestState& slot : slots) slot.Data = Config->Quests[slot.DataIndex];
    // A surplus is cut from the front: with five saved and three wanted, the first two go.
    if (std::ssize(slots) > Config->QuestQuantity) slots.erase(slots.begin(), slots.end() - Config->QuestQuantity);
    while (std::ssize(slots) < Config->QuestQuantity) slots.push_back(GetNextQuest());
}

void QuestsManager::Save() const {
    try {
        BinaryPrefs::SetString(QUEST_SAVE_NEW_TAG, _currentSave.ToJson());
    } catch (const std::exception& error) {
        Log::Error("Something went wrong in Quest saving {}", error.what());
    }
}

// Hands out the catalogue in order once, then at random. With 12 quests, indices 0 to 11 come in
// turn and the thirteenth call is the first to draw. A type that is already active is redrawn up
// to six times, and the seventh draw is kept whatever its type. During `Skip` the outgoing quest
// still sits in its slot, so its type counts as active too.
QuestState QuestsManager::GetNextQuest() {
    const int size = static_cast<int>(Config->Quests.size());
    int index = _currentSave.CurrentQuestIndex++;
    if (index >= size) {
        int redraws = 0;
        do {
            index = Random::Range(0, size);
        } while (IsActive(Config->Quests.at(index)->Type) && ++redraws <= MostRedraws);
    }
    return {.Data = Config->Quests[index], .DataIndex = index};
}

bool QuestsManager::IsActive(QuestType type) const {
    return std::ranges::any_of(_currentSave.CurrentQuests,
                               [type](const QuestState& slot) { return slot.Data->Type == type; });
}

// Rewards

int QuestsManager::RealPrice(const MorvekPackages::Tech::Items::Reward& reward, float multiple) const {
    // Level 2 gives a scale of 1.2, so 55 coins become 66, and rounding down to a multiple of 5
    // pays 65.
    const float scale = static_cast<float>(OfflineEarningsLevel->value()) / 10 + 1;
    const float coins = scale * static_cast<float>(reward.contents.at(0).amount);
    return Math::SaturateToInt(std::nearbyint(coins - std::fmod(coins, multiple)));
}

int QuestsManager::QuestRealPrice(const QuestData& quest) const { return RealPrice(*quest.Reward, 5); }

int QuestsManager::GlobalQuestRealPrice() const { return RealPrice(*Config->GlobalQuestReward, 10); }

bool QuestsManager::HasQuestToClaim() const {
    return std::ranges::any_of(_currentSave.CurrentQuests, &QuestState::IsCompleted);
}

void QuestsManager::Claim(int slot) {
    if (_currentSave.CurrentQuests.at(slot).IsCompleted()) Skip(slot);
}

void QuestsManager::Skip(int slot) {
    QuestState& quest = _currentSave.CurrentQuests.at(slot);
    // Comes before the slot is replaced, since `quest` refers to the slot itself, and before
    // `Commit`, so that the debt is part of what is forced to disk.
    QuestsView::Instance()->ShowReward(QuestRealPrice(*quest.Data));
    quest = GetNextQuest();
    ++_currentSave.GlobalQuestProgress;
    Commit();
}

void QuestsManager::ClaimGlobalQuest() {
    QuestsView::Instance()->ShowReward(GlobalQuestRealPrice());
    // Progress beyond the required quantity is not carried over.
    _currentSave.GlobalQuestProgress = 0;
    Commit();
}

void QuestsManager::Commit() const {
    Save();
    // With the coins it pays, which are stored as owed until they land: the player has seen the claim done.
    BinaryPrefs::ForceSave();
}

// Progress

void QuestsManager::TriggerEvent(QuestType type, float amount) {
    // Infinity lets every finite `SecondaryParameter` pass the comparison.
    TriggerEventWithSecondaryParameter(type, amount, std::numeric_limits<float>::infinity());
}

void QuestsManager::TriggerEventWithSecondaryParameter(QuestType type, float amount, float value) {
    for (QuestState& slot : _currentSave.CurrentQuests) {
        // Progress goes on past the objective, and slots of the same type all advance.
        if (slot.Data->Type == type && slot.Data->SecondaryParameter < value) slot.Progress += amount;
    }
}

void QuestsManager::OnGameStart() {
    if (!IsSwitchedOn()) return;
    _drawCount = _twicePositionTime = 0;
    _initialTime = Time::Now();
    MorvekDremble::TrackCustomEvent("StartWithQuestsToClaim");
}

void QuestsManager::OnDrawEnded() {
    if (!IsSwitchedOn()) return;
    const auto points = static_cast<float>(GameManager::instance->lineDrawingExtrusion->pointList.size());
    TriggerEvent(QuestType::DrawXTime, 1);
    TriggerEventWithSecondaryParameter(QuestType::DrawXLong, 1, points);
    // Both sides are negated to turn "more than" into "fewer than". With a parameter of -30, a
    // stroke of 20 points counts because -30 < -20, and one of 40 does not.
    TriggerEventWithSecondaryParameter(QuestType::DrawXSmall, 1, -points);
    ++_drawCount;
}

void QuestsManager::OnCollectCoin() {
    if (IsSwitchedOn()) TriggerEvent(QuestType::GrabXCoins, 1);
}

void QuestsManager::OnArmBroken() {
    if (IsSwitchedOn() && GameManager::instance->gameHasStarted()) TriggerEvent(QuestType::BreakXArms, 1);
}

void QuestsManager::OnRankChanged(int rank) {
    if (!IsSwitchedOn()) return;
    if (rank == 2) ++_twicePositionTime;
    // Counts each report of first place once second place has been reported in this run.
    if (rank == 1 && _twicePositionTime > 0) TriggerEvent(QuestType::ComeBackXTime, 1);
}

void QuestsManager::OnGameEnded(int, bool win, int) {
    if (!IsSwitchedOn()) return;
    if (win) TriggerEvent(QuestType::WinXTime, 1);
    // One report of second place is tolerated, two are not.
    if (win && _twicePositionTime <= 1) TriggerEvent(QuestType::StayFirstXTime, 1);
    EndRun();
}

void QuestsManager::OnChronoGameEnded(bool) {
    if (IsSwitchedOn()) EndRun();
}

void QuestsManager::EndRun() {
    TriggerEvent(QuestType::EndXTime, 1);
    if (_drawCount == 1) TriggerEvent(QuestType::DrawOnlyOnceXTime, 1);
    // Counted in fractions: a run of 90 seconds adds 1.5.
    TriggerEvent(QuestType::PlayXMinutes, (Time::Now() - _initialTime) / 60);
    Save();
}
