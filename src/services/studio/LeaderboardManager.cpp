/*
 * Logs the two service callbacks and connects PostScore's button, so that a click hands its score
 * to LeaderboardManager::ReportScore, which has an empty body.
 */
#include "services/studio/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "services/studio/OpenLeaderboard.h"
#include "services/studio/QvDremble.h"

std::string LeaderboardManager::LEADERBOARDID() { return QvDremble::settings()->ios_leadrboard_id; }

void LeaderboardManager::serviceReadyHandler() { Log::Info("Service is ready"); }
void LeaderboardManager::serviceNotReadyHandler(const std::string&) { Log::Info("Service is not ready"); }

// Needs a Ui::Button on the same object.
void PostScore::OnWake() { Owner().Get<Ui::Button>()->onClick.Subscribe(this, &PostScore::OnClicked); }

void PostScore::OnClicked() { LeaderboardManager::ReportScore(static_cast<float>(score)); }
