/*
 * Fills a shared list of names at start and deals them out in rotation. Until OnStart has set the
 * static list, GetRandomName has nothing to read from.
 */
#include "race/extras/Nickname.h"

#include "framework/util/QvRandom.h"
#include "race/extras/QvLocalizationManager.h"

namespace Quorvane::Internal {

std::string Nickname::GetRandomName() {
    std::vector<std::string>& list = nicknames->value;
    if (list.empty()) return {};
    // The front name moves to the back and is returned: {A, B, C} becomes {B, C, A} and gives A.
    std::rotate(list.begin(), list.begin() + 1, list.end());
    return list.back();
}

void NicknameManager::OnStart() {
    constexpr const char* FirstTimeKey = "NicknameManager_FirsTime";
    if (PreferenceCodec::GetBool(FirstTimeKey, true)) PreferenceCodec::SetBool(FirstTimeKey, false);

    nicknames->value.clear();
    if (Localization::QvLocalizationManager::isKorean) {
        AppendShuffled(Nickname::customsKOREAN);
    } else {
        // Added twice, shuffled apart, so these names come up twice in a round.
        AppendShuffled(Nickname::customs1);
        AppendShuffled(Nickname::customs1);
        AppendShuffled(Nickname::names);
    }
    Nickname::nicknames = nicknames;
}

void NicknameManager::AppendShuffled(std::vector<std::string> pool) {
    QvRandom::Shuffle(pool);
    nicknames->value.insert(nicknames->value.end(), pool.begin(), pool.end());
}

}  // namespace Quorvane::Internal
