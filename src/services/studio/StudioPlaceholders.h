#pragma once

// The studio's slots for services that this game gets from the publisher, or does without.

#include "engine/scene/Component.h"
#include "framework/settings/QvDrembleSettings.h"

namespace Ui {
class Image;
class Text;
}  // namespace Ui

class RemoteConfig : public Component {};
class RestClient : public Component {};
class CrossPromo : public Component {};
class AdviewCrossPromo : public Component {};

struct GameAnalyticsInit : Component {
    Ref<Quorvane::Internal::Settings::QvDrembleSettings> settings;
};

struct RawImageCrossPromo : Component {
    Ref<Ui::Image> rawImage;
};

struct GameNameCrossPromo : Component {
    Ref<Ui::Text> text;
};
