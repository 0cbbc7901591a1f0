#pragma once

// The services' share of the scenes.

#include "engine/scene/Object.h"

class GameAnalytics;
class Kit;

/// The publisher's settings asset and templates.
struct PublisherAssets {
    explicit PublisherAssets(const Kit& kit);

    Ref<GameAnalytics> gameAnalytics;
};

/// Returns its root, which outlives even a change of cohort.
Ref<Object> AddABTestHandler(const Kit& kit);
void AddPublisherRoot(const Kit& kit);
void AddMetaAnalytics();
void AddSceneAdvancer(const Kit& kit);
void AddWrapper(const Kit& kit);
void AddOldDeviceDetection(const Kit& kit);
void AddAdServices();
