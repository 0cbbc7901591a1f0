#pragma once

#include <vector>

#include "framework/Vocabulary.h"

namespace Ui {
class Group;
class Image;
}  // namespace Ui

/// The icon of one shot.
class MunitionItem : public Component {
public:
    Ref<Ui::Image> image;
};

class PanelMunitionSettings : public Asset {
public:
    bool usePanelMunition = false;
    Ref<MunitionItem> itemPrefab;
    int poolCount = 20;
};

/// A row of icons that are spent one by one. It removes itself unless its settings ask for it.
class PanelMunition : public Component {
public:
    Ref<PanelMunitionSettings> settings;
    std::vector<Ref<MunitionItem>> listMunitionPooled, listMunitionCurrent;
    Ref<QvGameEvent_OnPanelMunitionEmpty> panelMunitionEmptyEvent;
    Ref<Ui::Group> canvasGroup;

    bool canUseMunition() const { return !listMunitionCurrent.empty(); }
    /// With no more than the pool holds.
    void Init(int count);
    void DOUseOneMunition();
    void Reset();

    void OnGameStarted(bool started);
    void OnLevelCompleted(int level, bool success, int score);
    void OnGameManagerStarted() {}
    void OnGridStepCompleted(bool isPerfect);
    void OnMainSceneWillBeReloaded() { Reset(); }

private:
    void OnWake() override;

    bool resetDone = false;
};
