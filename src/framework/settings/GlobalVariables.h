#pragma once

// Kinds of settings to which this game gives no fields.

#include "framework/settings/SOSingleton.h"

enum class ITEM_TYPE;

namespace Quorvane::Internal {

namespace Settings {

class IGlobalVariables : public SOSingleton<IGlobalVariables> {};
class RemoteConfigDefaultValue : public SOSingleton<RemoteConfigDefaultValue> {};
class ItemsByLevlelsNumHelper : public SOSingleton<ItemsByLevlelsNumHelper> {};

/// The first level in which a kind of item appears.
struct ItemLevelNum {
    ITEM_TYPE type;
    int levelFirstTime;
};

}  // namespace Settings

class CustomWindowsWithScriptableObjectIWantToAddToFavorite
    : public SOSingleton<CustomWindowsWithScriptableObjectIWantToAddToFavorite> {};

}  // namespace Quorvane::Internal

class GlobalVariables : public Quorvane::Internal::Settings::IGlobalVariables {};
