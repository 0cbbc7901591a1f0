#include "content/Kit.h"
#include "content/scenes/GameScenes.h"
#include "content/services/ServiceObjects.h"

void BuildStartupScene(const Kit& kit) {
    AddWrapper(kit);
    AddOldDeviceDetection(kit);
    AddAdServices();
}
