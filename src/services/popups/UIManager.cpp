/*
 * Shows and hides panels that are loaded on first use and then kept in a map by type. ShowPanel
 * finds or loads a panel and lets it animate itself in; those marked for the back key also go on a
 * stack. A press of that key closes the top of the stack through Close, which then resumes the
 * panel beneath. Hiding only deactivates a panel, so a later show can use it again.
 */
#include "services/popups/UIManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tweens.h"

namespace {

struct PanelKind {
    const char* resource;
    bool closesByBack = false;
};

/// In the order of `UIManager::UIType`.
constexpr std::array<PanelKind, 21> UInames{{
    {"SetPanel", true}, {"GradePanel", true}, {"CoinShopPanel", true}, {"LifeShopPanel", true},
    {"MainView"},       {"ThemePanel"},       {"GameOverPanel"},       {"RevivePanel"},
    {"DownLoadPanel"},  {"TipPanel"},         {"MoreGamePanel", true}, {"RankPanel", true},
    {"RatePanel"},      {"DailyPanel"},       {"VIPPanel", true},      {"TaskPanel", true},
    {"TrialPanel"},     {"MatchPanel"},       {"BattleEndPanel"},      {"ChallengePanel", true},
    {"NoticePanel"},
}};

// The type's number is the index into UInames, so a new type needs its row at the same place. A
// number past the end makes at() throw.
const PanelKind& KindOf(UIManager::UIType type) { return UInames.at(static_cast<std::size_t>(type)); }

}  // namespace

void UIBase::OnShow(bool animation) {
    KillTweens();
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    RefreshUI();

    // Only a panel with a canvasGroup fades. Without one, seconds is 0, bgform starts at full size
    // and Tint3D sets its colour at once.
    const bool fades = animation && canvasGroup;
    const float seconds = !fades ? 0 : bgform ? 0.3f : 0.2f;
    if (canvasGroup) canvasGroup->alpha = fades ? 0 : 1;
    if (bgform) bgform->SetLocalScale(Vec3(fades ? 0.5f : 1));
    if (fades) Ui::Fade(canvasGroup, 1, seconds);
    if (fades && bgform) Tween::Scale(bgform, Vec3(1), 0.35f).Ease(Ease::OutBack);
    Tint3D(Color::White, seconds);
}

void UIBase::OnHide(bool animation) {
    KillTweens();
    // Without a canvasGroup there is no fade whose end could call PutAway, so the panel goes at
    // once even when an animation was asked for.
    if (!animation || !canvasGroup) {
        PutAway();
        return;
    }
    // The panel stays active until this fade ends, so IsActive still says yes in the meantime.
    Ui::Fade(canvasGroup, 0, bgform ? 0.35f : 0.2f).Owner(this).OnComplete([this] { PutAway(); });
    if (bgform) Tween::Scale(bgform, Vec3(0.3f), 0.35f).Ease(Ease::InBack);

    for (const Ref<Object>& object : objs3D) {
        if (const Ref<ParticleSystem> particles = object->Get<ParticleSystem>()) {
            particles->Stop();
            particles->Clear();
        }
    }
    Tint3D(Color::White.WithAlpha(0), bgform ? 0.3f : 0.2f);
}

void UIBase::OnPause() {
    // The panel stays visible and merely stops taking input.
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void UIBase::OnResume() {
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
}

void UIBase::Tint3D(Color color, float seconds) {
    for (const Ref<Object>& object : objs3D) {
        const Ref<Renderer> renderer = object->Get<Renderer>();
        if (!renderer) continue;
        const Ref<Material> material = renderer->OwnMaterial();
        // An earlier tint still running would go on pulling the colour its own way.
        Tween::Kill(material);
        if (seconds > 0) {
            Tween::Field(material, material->color, color, seconds);
        } else {
            material->color = color;
        }
    }
}

void UIBase::KillTweens() {
    if (canvasGroup) Tween::Kill(canvasGroup);
    if (bgform) Tween::Kill(bgform);
}

void UIBase::PutAway() {
    Owner().SetActive(false);
    Owner().SetSiblingIndex(0);
}

Ref<UIManager> UIManager::Instance() {
    if (!instance) instance = Object::Create("UIManager")->Add<UIManager>();
    return instance;
}

void UIManager::OnWake() {
    instance = this;
    Owner().KeepAcrossScenes();
    Owner().GetOrAdd<Ui::Canvas>();
}

void UIManager::OnFrame() {
    if (!Input::BackPressed()) return;
    // Null entries go first, since Close calls OnHide on whatever back() returns.
    std::erase(panelStack, nullptr);
    if (!panelStack.empty()) {
        Close(panelStack.back(), true);
    } else if (IsActive(UIType::MAIN) && !IsActive(UIType::DOWNLOAD)) {
        ShowPanel(UIType::RATE, true);
    }
}

bool UIManager::IsCloseByBack(UIType type) { return KindOf(type).closesByBack; }

Ref<UIBase> UIManager::Loaded(UIType type) const {
    const auto found = panelDict->find(type);
    // An entry that holds null also counts as not loaded, so ShowPanel loads the panel anew and
    // Load overwrites the entry.
    return found == panelDict->end() ? nullptr : found->second;
}

Ref<UIBase> UIManager::Load(UIType type) {
    Ui::Canvas& canvas = *Owner().Get<Ui::Canvas>();
    // Looked up again at each load for as long as the canvas has no camera.
    if (!canvas.worldCamera) {
        if (const Ref<Object> camera = Object::FindByName("UICamera")) canvas.worldCamera = camera->Get<Camera>();
    }
    const Ref<UIBase> original = Assets::Load<UIBase>(std::string("UIPanel/") + KindOf(type).resource);
    if (!original) {
        Log::Error("There is no panel \"{}\"", KindOf(type).resource);
        return nullptr;
    }
    return (*panelDict)[type] = Instantiate(original, Ref<Object>(Owner()));
}

Ref<UIBase> UIManager::ShowPanel(UIType type, bool animation) {
    const Ref<UIBase> panel = Loaded(type) ? Loaded(type) : Load(type);
    if (!panel) return nullptr;
    // A panel shown twice is pushed twice, but Close erases both entries together. The panel
    // beneath is not paused here; that takes a call to PausePanel.
    if (IsCloseByBack(type)) panelStack.push_back(panel);
    panel->OnShow(animation);
    Log::Info("显示:{}", panel->Owner().name);
    return panel;
}

void UIManager::HidePanel(UIType type, bool animation) {
    const Ref<UIBase> panel = Loaded(type);
    if (!panel || (IsCloseByBack(type) && panelStack.empty())) return;
    Close(panel, animation);
    Log::Info("隐藏界面:{}", panel->Owner().name);
}

void UIManager::Close(Ref<UIBase> panel, bool animation) {
    panel->OnHide(animation);
    // With settings below VIP on the stack, closing VIP resumes settings. A panel that was not on
    // the stack, such as the main view, resumes nothing.
    if (std::erase(panelStack, panel) > 0 && !panelStack.empty() && panelStack.back()) panelStack.back()->OnResume();
}

void UIManager::HideAllPanel(bool animation) {
    // HidePanel changes the stack but not the map, so the walk over the map stays valid.
    for (const auto& [type, panel] : *panelDict) HidePanel(type, animation);
}

void UIManager::PausePanel(UIType type) {
    if (const Ref<UIBase> panel = Loaded(type)) panel->OnPause();
}

void UIManager::ResumePanel(UIType type) {
    if (const Ref<UIBase> panel = Loaded(type)) panel->OnResume();
}

bool UIManager::IsActive(UIType type) const { return Loaded(type) && Loaded(type)->Owner().IsActiveSelf(); }
