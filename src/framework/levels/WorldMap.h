#pragma once

// The map that can be shown between two levels.

#include "engine/core/Curve.h"
#include "engine/scene/Scenes.h"
#include "framework/Vocabulary.h"

class Material;
class ParticleSystem;
class Renderer;
namespace Ui {
class Text;
}

namespace Quorvane::Internal {

class IWorldMapTheme;

/// How far the player is with one level.
struct IThemeData {
    bool isCurrent = false, isCompleted = false, isLocked = false;
};

class IWorldMapThemeData : public Asset {
public:
    Ref<IWorldMapTheme> prefab;
    std::vector<IThemeData> datas;  ///< one for each marker
};

/// The themes of the map, which take turns.
class IWorldMapData : public Asset {
public:
    int levelsByTheme = 8;
    std::vector<Ref<IWorldMapThemeData>> themeDatas;
};

/// The marker of one level: a numbered column, and the path to the next.
class IWorldMapLevel : public Component {
public:
    int level = 0;
    IThemeData myData;
    Ref<IWorldMapLevel> before, after;

    Ref<Renderer> cylinderRenderer;
    Ref<Ui::Text> textLevel;
    Ref<ParticleSystem> particleCurrentLevel;
    /// It is stretched along its x to reach the next marker. Its child `rendererBetweenObstacle` is 1 long.
    Ref<Object> betweenLevel;
    Ref<Renderer> rendererBetweenObstacle;
    Vec3 lookAtVector = Math::Up;

    void ActivatePartice(bool active);
    void SetParticleColor(Color color);
    void SetData(const IThemeData& data) { myData = data; }
    void SetCylinderRenderer(Ref<Material> material);
    void SetRendererBetween(Ref<Material> material);
    void SetText(int i);
    void DOAnimScale();
    /// Puts its parts in their places, once it knows its neighbours.
    void LayOut();
};

/// One landscape with its markers.
class IWorldMapTheme : public Component {
public:
    std::vector<Ref<IWorldMapLevel>> levels;
    Ref<IWorldMapThemeData> datas;
    Ref<Material> matLocked, matCompleted, matCurrent, matGround;

    virtual void DOUpdate();
    /// `startCount` levels come before this theme, and `currentLevel` is an index into `levels`.
    void UpdateLevels(int startCount, int currentLevel);
};

/// Shows the theme of the level to play, while the race loads behind it.
class IWorldLevelManager : public Component {
public:
    Ref<Object> buttonPlay;
    AnimationCurve animCurveClickPlay;
    Ref<IWorldMapData> worldMapData;
    Ref<IWorldMapTheme> currentTheme;
    Ref<GlobalInt> currentLevel;
    int raceSceneIndex = 0;

    int levelsByTheme() const { return worldMapData->levelsByTheme; }
    int currentLevelToUse() const { return currentLevel->value - 1; }

    virtual void OnClickedButtonPlay();
    virtual void DOStart();
    void AllowSceneActivation() { _async.Hold(false); }

protected:
    void OnStart() override;

private:
    SceneLoad _async;
};

}  // namespace Quorvane::Internal

namespace Quorvane::Tarnhollow::WorldMap {

struct ThemeData : IThemeData {};
class WorldMapThemeData : public IWorldMapThemeData {};
class WorldMapData : public IWorldMapData {};
class WorldMapLevel : public IWorldMapLevel {};
class WorldMapTheme : public IWorldMapTheme {};
class WorldLevelManager : public IWorldLevelManager {};

}  // namespace Quorvane::Tarnhollow::WorldMap
