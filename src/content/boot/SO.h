#pragma once

#include "framework/settings/GlobalVariables.h"
#include "framework/settings/IColorManager.h"
#include "framework/settings/MenuSettings.h"

struct AnalyticsEventValidator;
class LevelManager;
class QvABTests;

namespace Quorvane::Internal::Settings {
class CurrentLevel;
class LevelManagerInterface;
class QvDrembleSettings;
}  // namespace Quorvane::Internal::Settings

namespace Quorvane::Internal {

/// The record that the game is to use of each kind of settings.
struct BootSettings {
    Ref<Settings::UI::MenuManagerSettings> _MenuManagerSettings;
    Ref<Settings::CurrentLevel> _CurrentLevel;
    Ref<Tarnhollow::Upgrade::ArmUpgradePack> _ArmUpgradePack;
    Ref<Tarnhollow::Upgrade::SplineSkinPack> _SplineSkinPack;
    Ref<Settings::ItemsByLevlelsNumHelper> _ItemsByLevlelsNumHelper;
    Ref<LevelManager> _LevelManager;
    Ref<Settings::LevelManagerInterface> _LevelManagerInterface;  ///< wins over `_LevelManager`
    Ref<Settings::IGlobalVariables> globalVariables;
    Ref<Settings::QvDrembleSettings> _QvDrembleSettings;
    Ref<Tarnhollow::ColorManager> _ColorManager;
    Ref<Settings::IColorManager> _IColorManager;  ///< wins over `_ColorManager`, and must be the game's kind
    Ref<Settings::UI::FeverSettings> _FeverSettings;
    Ref<QvABTests> _QvABTests;
    Ref<AnalyticsEventValidator> _AnalyticsEventValidator;
    Ref<Settings::UI::RewardManagerSettings> _RewardManagerSettings;
    Ref<Settings::UI::ButtonNextLevelSettings> _ButtonNextLevelSettings;
    Ref<UI::ButtonRvClaimSettings> _ButtonRvClaimSettings;
    Ref<UI::ButtonStartSettings> _ButtonStartSettings;
    Ref<UI::GridBonusSettings> _GridBonusSettings;
    Ref<UI::PanelGameOverSettings> _PanelGameOverSettings;
    Ref<Settings::UI::PanelSuccessSettings> _PanelSuccessSettings;
    Ref<Settings::UI::ProgressBarGridSettings> _ProgressBarGridSetting;
    Ref<UI::ProgressBarIconSettings> _ProgressBarIconSettings;
    Ref<Settings::UI::ProgressBarSettings> _ProgressBarSettings;
    Ref<Settings::UI::StarPanelSettings> _StarPanelSettings;
};

}  // namespace Quorvane::Internal

/// The boot object. It wakes before all else in the boot scene, makes the settings and the saved record available,
/// and moves on to the next scene once the A/B flags are known.
class SO : public Component, public BootSettings {
public:
    /// Has every settings record make itself its kind's instance.
    static void INIT();

private:
    int ExecutionOrder() const override { return -10; }
    void OnWake() override;
    void OnStart() override { StartRoutine(LeaveWhenReady()); }

    void AssignInstances() const;
    Routine LeaveWhenReady();
};
