#pragma once

#include <vector>

#include "interface/menu/UIPanelContainer.h"
#include "meta/Upgrades/IncrementalPanelView.h"

namespace Quorvane::Internal {

/// Shows the upgrades on the home screen, from level 2 on. The menu has two of these, one with a row of buttons and
/// one with the tabbed panel, and the one that the flags don't ask for removes itself.
class UpgradeManager : public UIPanelContainer {
public:
    Ref<Tarnhollow::IncrementalPanelConfig> incrementalPanelConfigINK;
    Ref<GlobalBool> useUpgradeManager;
    Ref<GlobalBool> gameHasStarted;
    std::vector<Ref<UpgradeButton>> buttons;
    Ref<Tarnhollow::IncrementalPanelView> IncrementalPanelView;  ///< may be absent

    using UIPanelContainer::Show;
    void Show() override;

    void OnGameManagerStarted() { Show(); }
    void OnGameStarted(bool isStarted);
    void CHRONO_OnSpecificLevelClicked(int /*level*/) { OnGameStarted(true); }
    /// The panel makes way for the camera's zoom.
    void OnUpgrade(const std::string& name);
    void OnAnimCamUpgradeCompleted();
    void ONRvAvailable(bool available);

private:
    void OnWake() override;
    void OnDisable() override { awaitsVideo = false; }

    /// On the first level it hides instead.
    void Reveal();
    void AwaitVideo();

    bool awaitsVideo = false;
};

}  // namespace Quorvane::Internal
