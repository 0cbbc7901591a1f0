#include "content/course/Palettes.h"

#include "content/DataFiles.h"
#include "content/GameSettings.h"
#include "content/Kit.h"
#include "content/course/CourseKit.h"
#include "engine/storage/Table.h"

Palettes::Palettes(const Kit& kit)
    : manager(kit.Get<GameSettings>()._ColorManager), hills(Material::Unlit(Color::White)) {
    const CourseMaterials& materials = kit.Get<CourseKit>().materials;
    manager->dicoKeyMat = {{"gradient_1", {}},
                           {"gradient_2", {}},
                           {"hills", {{hills}}},
                           {"ground_1", {{materials.ground}}},
                           {"ground_2", {{materials.groundStripe}}},
                           {"wood", {{materials.wood}}},
                           {"accent_1", {{materials.accent}}},
                           {"accent_2", {{materials.accentStripe}}}};

    const Table table = DataFiles::Load("palettes.json");
    for (const Table& palette : table["palettes"].Items()) {
        std::map<std::string, Color> colors;
        for (const auto& named : manager->dicoKeyMat) colors[named.first] = palette.Colour(named.first);
        manager->levelColors.emplace_back(std::move(colors));
    }
    if (manager->levelColors.empty()) table["palettes"].Reject("at least one palette");
    manager->Refresh();
    manager->SetColors(1);
}
