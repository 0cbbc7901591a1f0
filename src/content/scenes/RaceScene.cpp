#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/race/RaceManager.h"
#include "content/scenes/GameScenes.h"

void BuildRaceScene(const Kit& kit) {
    AddTickManagers(kit);
    AddRace(kit);
}
