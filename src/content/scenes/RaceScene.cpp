/*
 * Fills the race scene, then completes what AddRace returns: it is given the catalogue's skins and
 * handed to AddCreativeTestTarget, so both steps must follow AddRace.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/meta/MetaScreens.h"
#include "content/meta/TimeAttack.h"
#include "content/race/RaceManager.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/TestTools.h"
#include "content/shop/Catalogue.h"
#include "race/flow/GameManager.h"

void BuildRaceScene(const Kit& kit) {
    AddTickManagers(kit);
    AddRunDisplay(kit);
    AddHomeButtonRule(kit);
    const auto race = AddRace(kit);
    race->skinShopCategory = kit.Get<Catalogue>().skins;
    AddCreativeTestTarget(*race);
}
