/*
 * Recolours shared materials to suit a level by joining two tables on a colour's name: a palette
 * gives the name its colour, and dicoKeyMat gives it the materials that wear it. Both SetColors
 * overloads go through Recolor and differ just in how they apply a colour. Refresh derives the
 * names from the palettes and OnKeyListChanged fills the palettes from the names; both then make
 * sure that each name has a material list.
 */
#include "framework/settings/IColorManager.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "framework/util/SUtil.h"

namespace Quorvane::Internal::Settings {

IColorManager::LevelColors::LevelColors(const std::vector<std::string>& names) {
    for (const std::string& key : names) stringColorDictionary[key] = Color::White;
}

std::string IColorManager::QvMaterial::name() const { return material ? material->name : ""; }

bool IColorManager::ContainsColor(int colorIndex, const std::string& valueName) const {
    // An empty list is tested first, since it gives the index nothing to wrap around.
    return !levelColors.empty() && SUtil::Get(levelColors, colorIndex).stringColorDictionary.contains(valueName);
}

Color IColorManager::GetColor(int colorIndex, const std::string& valueName) const {
    return SUtil::Get(levelColors, colorIndex).stringColorDictionary.at(valueName);
}

const std::vector<IColorManager::QvMaterial>& IColorManager::GetMat(const std::string& valueName) const {
    return dicoKeyMat.at(valueName);
}

void IColorManager::SetColors(int currentLevel) {
    Recolor(currentLevel, [](Material& material, Color color) { material.color = color; });
}

void IColorManager::SetColors(int currentLevel, float duration) {
    Recolor(currentLevel,
            [duration](Material& material, Color color) { Tween::Field(material, material.color, color, duration); });
}

void IColorManager::Recolor(int currentLevel, const std::function<void(Material&, Color)>& apply) const {
    // Levels count from 1: with a frequency of 3, levels 1 to 3 get index 0 and levels 4 to 6 get
    // index 1. The max keeps a frequency of 0 from dividing by zero.
    const int colorIndex = (currentLevel - 1) / std::max(FREQUENCY(), 1);
    for (const auto& [key, materials] : dicoKeyMat) {
        if (!ContainsColor(colorIndex, key)) continue;
        for (const QvMaterial& entry : materials) {
            if (entry.material) apply(*entry.material, GetColor(colorIndex, key));
        }
    }
}

void IColorManager::Refresh() {
    keys.clear();
    for (const LevelColors& palette : levelColors) {
        for (const auto& [key, color] : palette.stringColorDictionary) {
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        }
    }
    AddMissingMaterialLists();
}

void IColorManager::OnKeyListChanged() {
    for (LevelColors& palette : levelColors) {
        for (const std::string& key : keys) palette.stringColorDictionary.try_emplace(key, Color::White);
    }
    AddMissingMaterialLists();
}

void IColorManager::AddMissingMaterialLists() {
    // A name that already has a list keeps it, so materials assigned earlier survive.
    for (const std::string& key : keys) dicoKeyMat.try_emplace(key);
}

void IColorManager::CreateNewEntryInDictionary() {
    Log::Info("On Clicked + button - CreateNewEntryInDictionary");
    if (levelColors.empty()) {
        Log::Error("{} has no palette to copy", name);
        return;
    }
    levelColors.push_back(levelColors.back());
}

}  // namespace Quorvane::Internal::Settings
