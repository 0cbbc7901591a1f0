/*
 * Hands the wiring to the game's manager, then passes the menus' events on to it. DOAwake has to
 * come first, since everything else goes through iGM without a check.
 */
#include "framework/flow/GameManagerEventHandler.h"

#include "framework/flow/IGameManager.h"

namespace Quorvane::Internal {

void GameManagerEventHandler::DOAwake(Ref<IGameManager> iGameManager) {
    iGM = iGameManager;
    DOiT();
}

void GameManagerEventHandler::DOiT() {
    // The cast assigns the wiring part alone. It is a copy, so a field changed on the handler
    // later reaches the manager only when this runs again.
    static_cast<GameManagerWiring&>(*iGM) = *this;
    iGM->SetGameHasStartedGB(gameHasStarted);
}

void GameManagerEventHandler::ProgressionCompleted() { iGM->OnUiProgessionCompletedEventCallback(); }
void GameManagerEventHandler::OnClickedStartButton() { iGM->OnClickedButtonStart(); }
void GameManagerEventHandler::OnClickedNextLevelButton() { iGM->ReloadLevel(); }
void GameManagerEventHandler::OnFeverStart() { iGM->OnFeverTriggered(); }

}  // namespace Quorvane::Internal
