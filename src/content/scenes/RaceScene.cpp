#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/race/RaceManager.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/BareButtons.h"

void BuildRaceScene(const Kit& kit) {
    AddTickManagers(kit);
    AddRace(kit);
    AddBareButtons(kit);
}
