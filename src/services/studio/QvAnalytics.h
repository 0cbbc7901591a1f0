#pragma once

#include <optional>

#include "framework/Vocabulary.h"
#include "services/publisher/EventProperties.h"

/// Counts games, keeps the high score, and reports the start and end of each level.
class QvAnalytics : public Component {
public:
    static inline Ref<QvAnalytics> instance;
    /// Empty until the network has been verified.
    static inline std::string UNIQUEID;

    static std::optional<std::string> GetPlayerTestGroup();
    static void CreateUniqueID();
    static void OnClickedCrossPromo(const std::string& thisGame, const std::string& gameClicked);
    static void OnShowCrossPromo(const std::string& thisGame, const std::string& gameShowed);

    static int gameCount();
    static void set_gameCount(int count);

    void DOStart() { CreateUniqueID(); }
    void OnGameStarted(int currentLevel);
    void OnGameFinished(int currentLevel, bool levelComplete, int score, const EventProperties& properties = {});

private:
    void OnStart() override {
        // A second wrapper starts too, in the frame in which it goes.
        if (!instance) instance = this;
    }
};

/// Where analytics would find the win/loss balance.
struct AnalyticsEventValidator : SOSingleton<AnalyticsEventValidator> {
    Ref<GlobalPlayerPrefsInt> totalLoseCount;
};
