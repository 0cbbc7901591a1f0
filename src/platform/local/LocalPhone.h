#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Device.h"

/// What a desktop has in place of a phone: how its stand-ins behave, for hosts and tests to set. The game itself only
/// knows `Ads`, `Analytics`, `Device` and `Java`.
struct LocalPhone {
    enum class AdSupply { Fill, NoFill, FailToShow };

    struct Package {
        std::string name;
        bool system = false;
    };

    static LocalPhone& Get();

    /// With `NoFill`, the ads already loaded run out as well.
    AdSupply adSupply = AdSupply::Fill;
    /// Units that find no ad, whatever the supply.
    std::set<std::string> emptyAdUnits;

    bool canVibrate = true;
    /// As in "fr_FR.UTF-8". Empty, it comes from the environment.
    std::string locale;
    Device::Reachability reachability = Device::Reachability::LocalNetwork;
    std::vector<Package> packages{{"com.android.vending", true}};
    /// Links only reach the journal unless this is set.
    bool opensLinks = false;
};

/// While it lives, sounds, web traffic and log lines reach the journal too. It starts from an empty journal and leaves
/// the phone and the settings as it would like to find them.
class StandIns {
public:
    StandIns();
    StandIns(const StandIns&) = delete;
    ~StandIns();

private:
    Subscription sounds;
    Subscription traffic;
};
