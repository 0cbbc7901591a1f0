/*
 * Chooses one mediation adapter for the installation by a random draw, keeps its index in the
 * preferences, and holds the static conditions for showing interstitials.
 */
#include "services/publisher/MorvekAds.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace {

class MoPubAdapter : public IMediationAdapter {
public:
    bool IsInterstitialAvailable() const override { return false; }
};

MoPubAdapter moPub;
const std::array<IMediationAdapter*, 1> adapters{&moPub};

}  // namespace

MorvekAds::DisplayConditions MorvekAds::displayConditions;
MorvekAds::LaunchConditions MorvekAds::launchConditions;

IMediationAdapter& MorvekAds::Adapter() {
    constexpr std::string_view Key = "MorvekAds_MediationType";
    const int count = static_cast<int>(adapters.size());
    int index = Preferences::GetInt(Key, -1);
    // An index outside the array, such as a stored 1 while there is one adapter, is drawn again
    // like the -1 of a missing key.
    if (index < 0 || index >= count) {
        Log::Info("MorvekAds: First time app launch, selecting mediation...");
        index = Random::Range(0, count);
        Preferences::SetInt(Key, index);
    }
    return *adapters[index];
}
