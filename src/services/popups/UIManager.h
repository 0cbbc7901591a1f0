#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transient.h"
#include "engine/scene/Object.h"

namespace Ui {
class Group;
}

/// A panel that can spring up and shrink away.
class UIBase : public Component {
public:
    // All three are optional.
    Ref<Object> bgform;
    Ref<Ui::Group> canvasGroup;
    /// Renderers and particles among the widgets, which the group can't fade.
    std::vector<Ref<Object>> objs3D;
    int PanelID = 0;

    virtual void OnShow(bool animation);
    virtual void OnHide(bool animation);
    /// Another panel has come in front.
    virtual void OnPause();
    virtual void OnResume();
    virtual void RefreshUI() {}

protected:
    void OnPause(bool /*paused*/) override {}

private:
    void Tint3D(Color color, float seconds);
    void KillTweens();
    void PutAway();
};

/// Loads panels by name from "UIPanel/", and closes them with the back key in the reverse order of their opening.
class UIManager : public Component {
public:
    enum class UIType {
        SETTING,
        GRADE,
        COINSHOP,
        LIFESHOP,
        MAIN,
        THEME_MAIN,
        GAMEOVER,
        REVIVE,
        DOWNLOAD,
        TIP,
        MOREGAME,
        RANK,
        RATE,
        DAILY,
        VIP,
        TASK,
        TRIAL,
        MATCH,
        BATTLEEND,
        CHALLENGE,
        NOTICE,
    };
    using Panels = std::map<UIType, Ref<UIBase>>;

    /// Made on first use, and kept across scenes.
    static Ref<UIManager> Instance();
    static bool IsCloseByBack(UIType type);
    static bool IsAlwaysPanel(UIType /*type*/) { return false; }

    /// None when there is no such resource.
    Ref<UIBase> ShowPanel(UIType type, bool animation);
    void HidePanel(UIType type, bool animation);
    void HideAllPanel(bool animation);
    void PausePanel(UIType type);
    void ResumePanel(UIType type);
    void ShowTip(const std::string& /*text*/, float /*time*/) { ShowPanel(UIType::TIP, true); }

    bool IsActive(UIType type) const;
    const Panels& PanelDict() const { return *panelDict; }

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<UIBase> Loaded(UIType type) const;
    Ref<UIBase> Load(UIType type);
    void Close(Ref<UIBase> panel, bool animation);

    static inline Ref<UIManager> instance;
    Transient<Panels> panelDict;
    std::vector<Ref<UIBase>> panelStack;
};
