/*
 * Leaves the whole scene to one call, AddSceneAdvancer.
 */
#include "content/scenes/GameScenes.h"
#include "content/services/ServiceObjects.h"

void BuildAdvancerScene(const Kit& kit) { AddSceneAdvancer(kit); }
