#pragma once

#include <string>

#include "framework/settings/SOSingleton.h"

namespace Quorvane::Internal::Settings {

enum class LanguageTextInEditor {
    English,
    French,
    Japanese,
    Chinese,
    German,
    Portugese,
    Spanish,
    Italian,
    Russian,
    Korean,
    Indonesian,
    Hindi,
    Hebrew,
    Arabic
};
enum class TextureGlobalQuality { FULL_RESOLUTION, HALF_RESOLUTION };
enum class APPSTORE_ACCOUNT { MORVEK };

/// How fast the game draws and steps.
struct FpsSettings {
    int targetFrameRate = 60;
    float fixedDeltaTime = 0.016666666f;
    float maximumDeltaTime = 0.33333334f;
};

/// The settings of the services wrapper. Identifiers and keys belong to a deployment, and start empty.
class QvDrembleSettings : public SOSingleton<QvDrembleSettings> {
public:
    LanguageTextInEditor CurrentLanguage = LanguageTextInEditor::English;

    std::string facebookId;
    std::string gameAnalyticsGameKey, gameAnalyticsSecretKey;
    std::string _name;
    std::string bundleVersion = "1.0.0";
    std::string bundleIdentifier = "com.example.tarnhollow";
    std::string iOS_appId, ios_leadrboard_id, Android_appId, Amazon_appId;
    std::string storeAccountId;

    /// For ordinary devices and for old ones. The wrapper overwrites both.
    FpsSettings _60fps, _30fps;

    int antiAliasing = 0;
    int anisotropicFiltering = 0;
    int shadowCascades = 0;
    bool useOldDiviceResolutionDown = false;
    int fullResolutionRatio = 100, lowResolutionRatio = 100;  ///< percent
    int pixelLightCount = 1;
    TextureGlobalQuality masterTextureLimit = TextureGlobalQuality::HALF_RESOLUTION;

    bool _MORVEK_TESTING = true;
    bool activateNotification = false;
    bool showPopupContinue = false;

    const std::string& appId() const { return Android_appId; }
    const std::string& appStoreAccountId() const { return storeAccountId; }
    static Settings::APPSTORE_ACCOUNT APPSTORE_ACCOUNT() { return Settings::APPSTORE_ACCOUNT::MORVEK; }
};

}  // namespace Quorvane::Internal::Settings
