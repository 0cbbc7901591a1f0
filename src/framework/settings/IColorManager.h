#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Vocabulary.h"

namespace Quorvane::Internal::Settings {

/// The palettes, and the shared materials that take their colours. A few levels in a row share one palette.
class IColorManager : public SOSingleton<IColorManager> {
public:
    using StringColorDictionary = std::map<std::string, Color>;

    /// One palette.
    struct LevelColors {
        StringColorDictionary stringColorDictionary;

        explicit LevelColors(StringColorDictionary colors) : stringColorDictionary(std::move(colors)) {}
        /// All white.
        explicit LevelColors(const std::vector<std::string>& names);
    };

    struct QvMaterial {
        Ref<Material> material;

        std::string name() const;
    };

    /// A colour's name, out of those that the palettes know.
    struct MyStructKEY {
        std::string key;

        static std::vector<std::string> FilteredEnum() { return instance()->keys; }
    };

    Ref<GlobalInt> changeColorFrequency;
    std::vector<std::string> keys;
    std::vector<LevelColors> levelColors;
    std::map<std::string, std::vector<QvMaterial>> dicoKeyMat;

    int FREQUENCY() const { return changeColorFrequency->value; }
    static Color GetButtonColor() { return Color::Blue; }

    /// `colorIndex` wraps around the palettes.
    virtual bool ContainsColor(int colorIndex, const std::string& valueName) const;
    /// Throws for a name that the palette lacks.
    virtual Color GetColor(int colorIndex, const std::string& valueName) const;
    virtual const std::vector<QvMaterial>& GetMat(const std::string& valueName) const;

    /// A material whose name the level's palette lacks keeps its colour.
    virtual void SetColors(int currentLevel);
    virtual void SetColors(int currentLevel, float duration);

    // For whoever authors the palettes.

    /// Gathers `keys` from the palettes.
    void Refresh();
    /// Gives every palette, in white, the `keys` that it lacks.
    void OnKeyListChanged();
    /// Appends a copy of the last palette.
    virtual void CreateNewEntryInDictionary();

private:
    void Recolor(int currentLevel, const std::function<void(Material&, Color)>& apply) const;
    void AddMissingMaterialLists();
};

}  // namespace Quorvane::Internal::Settings

namespace Quorvane::Tarnhollow {

namespace Upgrade {
class ArmUpgradePack;
class SplineSkinPack;
}  // namespace Upgrade

/// The game's palettes, beside the looks that its upgrades bring.
class ColorManager : public Internal::Settings::IColorManager {
public:
    Ref<Upgrade::ArmUpgradePack> armUpgrades;
    Ref<Upgrade::SplineSkinPack> splineSkins;
};

}  // namespace Quorvane::Tarnhollow
