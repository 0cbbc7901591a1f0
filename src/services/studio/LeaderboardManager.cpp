#include "services/studio/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "services/studio/QvDremble.h"

std::string LeaderboardManager::LEADERBOARDID() { return QvDremble::settings()->ios_leadrboard_id; }

void LeaderboardManager::serviceReadyHandler() { Log::Info("Service is ready"); }
void LeaderboardManager::serviceNotReadyHandler(const std::string&) { Log::Info("Service is not ready"); }
