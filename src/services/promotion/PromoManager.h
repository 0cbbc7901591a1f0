#pragma once

#include "services/ads/SDKManager.h"

namespace QuenlithTools {

/// The list of other apps to promote.
// TODO: download and cache the list.
class PromoManager : public Singleton<PromoManager> {};

}  // namespace QuenlithTools
