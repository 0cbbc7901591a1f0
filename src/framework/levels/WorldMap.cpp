/*
 * Builds the map around the level to play and holds the race scene back until the player presses
 * play. On start, the manager picks or creates a theme, and the theme collects and links its
 * markers. Only then can it number and colour them, since `UpdateLevels` walks the list that
 * `DOUpdate` fills. Pressing play starts a fade, and its end lets the loaded scene take over.
 */
#include "framework/levels/WorldMap.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/flow/FadeManager.h"
#include "framework/util/SUtil.h"

namespace Quorvane::Internal {

void IWorldMapLevel::ActivatePartice(bool active) { particleCurrentLevel->Owner().SetActive(active); }
void IWorldMapLevel::SetParticleColor(Color color) { particleCurrentLevel->startColor = color; }
void IWorldMapLevel::SetCylinderRenderer(Ref<Material> material) { cylinderRenderer->material = material; }
void IWorldMapLevel::SetRendererBetween(Ref<Material> material) { rendererBetweenObstacle->material = material; }

void IWorldMapLevel::SetText(int i) {
    level = i;
    textLevel->text = std::to_string(i);
}

void IWorldMapLevel::DOAnimScale() {
    Tween::Scale(cylinderRenderer->Owner(), {2, 0, 2}, 1).Relative().Loops(Tween::Forever, Loop::Yoyo);
}

void IWorldMapLevel::LayOut() {
    Owner().SetRotation(Quat());
    cylinderRenderer->Owner().SetLocalPosition({0.237f, 1.65f, -0.45f});
    rendererBetweenObstacle->Owner().SetLocalScale(Vec3(1));
    rendererBetweenObstacle->Owner().SetLocalPosition({0.5f, 1.2f, 0});
    textLevel->Owner().SetLocalEuler({90, 0, 0});

    if (!betweenLevel) return;
    betweenLevel->SetActive(static_cast<bool>(after));
    if (!after) return;

    SUtil::Y(Owner(), 0);
    const Vec3 way = after->Owner().Position() - Owner().Position();
    betweenLevel->SetLocalPosition(Vec3(0));
    // `LookRotation` turns z towards the next marker, and the quarter turn about y brings x there,
    // the axis that is then stretched to the distance.
    betweenLevel->SetRotation(Math::LookRotation(way, lookAtVector) * Math::Euler(0, -90, 0));
    betweenLevel->SetLocalScale({glm::length(way), 1, 1});
}

void IWorldMapTheme::DOUpdate() {
    levels = Owner().GetAllInChildren<IWorldMapLevel>();
    for (std::size_t i = 1; i < levels.size(); ++i) {
        levels[i - 1]->after = levels[i];
        levels[i]->before = levels[i - 1];
    }
    // The links must be complete first, as a marker without `after` hides its path.
    for (const Ref<IWorldMapLevel>& marker : levels) marker->LayOut();
}

void IWorldMapTheme::UpdateLevels(int startCount, int currentLevel) {
    for (int i = 0; i < std::ssize(levels); ++i) {
        IWorldMapLevel& marker = *levels[i];
        // `at` throws when the asset has fewer entries than the theme has markers.
        IThemeData& data = datas->datas.at(i);
        data = {.isCurrent = i == currentLevel, .isCompleted = (i < currentLevel), .isLocked = (i > currentLevel)};

        marker.SetText(Math::SaturateToInt(1.0 + startCount + i));
        marker.SetData(data);
        marker.SetCylinderRenderer(data.isCompleted ? matCompleted : data.isCurrent ? matCurrent : matLocked);
        if (data.isCurrent) {
            marker.SetParticleColor(matCurrent->color);
            marker.DOAnimScale();
        }
        marker.ActivatePartice(data.isCurrent);
        // The path belongs to the marker before, so it is coloured from here: completed up to the
        // current level, ground beyond it.
        if (marker.before) marker.before->SetRendererBetween(data.isLocked ? matGround : matCompleted);
    }
}

void IWorldLevelManager::OnStart() {
    FadeManager::instance->DOFadeOut();
    DOStart();
    currentTheme->DOUpdate();

    // With 8 levels to a theme, level 11 gives 10 % 8 = 2, so 8 levels come before this theme and
    // its third marker shows 1 + 8 + 2 = 11.
    const int place = currentLevelToUse() % levelsByTheme();
    currentTheme->UpdateLevels(currentLevelToUse() - place, place);

    _async = Scenes::LoadAsync(raceSceneIndex);
    _async.Hold(true);
}

void IWorldLevelManager::DOStart() {
    const auto wanted = SUtil::Get(worldMapData->themeDatas, currentLevelToUse() / levelsByTheme())->prefab;
    for (const Ref<IWorldMapTheme>& theme : Owner().GetAllInChildren<IWorldMapTheme>()) {
        // A theme of the wanted name that is already a child is kept, and `currentTheme` stays as
        // it was set.
        if (theme->Owner().name == wanted->Owner().name) return;
        Destroy(theme->Owner());
    }

    currentTheme = Instantiate(wanted);
    Object& theme = currentTheme->Owner();
    theme.SetActive(true);
    theme.SetParent(Owner());
    theme.SetLocalPosition(Vec3(0));
    theme.SetRotation(Quat());
}

void IWorldLevelManager::OnClickedButtonPlay() {
    if (!IsEnabled()) return;
    Tween::Scale(buttonPlay, Vec3(0), 1).Ease(animCurveClickPlay);
    // The fade ends later, when this component may be gone, so the callback tests its reference
    // first.
    FadeManager::instance->DOFadeIn([self = Ref(this)] {
        if (self) self->AllowSceneActivation();
    });
    // A second press is then turned away by the check at the top.
    SetEnabled(false);
}

}  // namespace Quorvane::Internal
