/*
 * Deals out words of praise by rotating a fixed queue, which must never be empty.
 */
#include "race/extras/PerfectMessages.h"

#include "race/extras/QvLocalizationManager.h"

std::deque<std::string> PerfectMessages::perfectMessages{"great",     "wonderful",   "awesome",   "perfect",
                                                         "gorgeous",  "terrific",    "marvelous", "fabulous",
                                                         "fantastic", "spectacular", "splendid"};

std::string PerfectMessages::GetPerfectMessage() {
    // The first call gives "great", the second "wonderful", and the twelfth "great" again.
    perfectMessages.push_back(perfectMessages.front());
    perfectMessages.pop_front();
    return Quorvane::Internal::Localization::QvLocalizationManager::Translate(perfectMessages.back());
}
