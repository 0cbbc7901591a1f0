/*
 * Fills the boot scene. The object that AddABTestHandler returns is passed to the sound manager
 * and the fade overlay, so it has to be made before them.
 */
#include "content/FrameworkObjects.h"
#include "content/Kit.h"
#include "content/race/RaceExtras.h"
#include "content/scenes/GameScenes.h"
#include "content/screens/LoadingScreen.h"
#include "content/services/ServiceObjects.h"
#include "content/sound/Sounds.h"

void BuildBootScene(const Kit& kit) {
    AddBootObject(kit);
    const Ref<Object> keeper = AddABTestHandler(kit);
    AddSoundManager(kit, keeper);
    AddFadeOverlay(kit, keeper);
    AddPublisherRoot(kit);
    AddMetaAnalytics();
    AddNicknameManager(kit);
    AddStartupCover(kit);
    Instantiate(kit.Get<LoadingScreen>().canvas);
}
