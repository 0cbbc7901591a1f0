#pragma once

#include "framework/Vocabulary.h"

namespace Quorvane::Internal {

/// The names that opponents go by.
struct Nickname {
    /// The list in play.
    static inline Ref<GlobalListString> nicknames;
    /// What it is drawn from: Korean names, full names from anywhere, and Chinese names. The content fills them.
    static inline std::vector<std::string> customsKOREAN, customs1, names;

    /// Goes through the whole list before a name comes back.
    static std::string GetRandomName();
};

/// Shuffles the names that suit the player's language into the list, once a run.
class NicknameManager : public QvMonoBehaviour {
public:
    Ref<GlobalListString> nicknames;

private:
    void OnWake() override { Owner().KeepAcrossScenes(); }
    void OnStart() override;
    void AppendShuffled(std::vector<std::string> pool);
};

}  // namespace Quorvane::Internal
