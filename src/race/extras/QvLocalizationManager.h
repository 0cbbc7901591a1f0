#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Ui {
class Text;
}

namespace Quorvane::Internal::Localization {

/// The player's language. Exactly one flag is set once it has been checked.
class QvLocalizationManager {
public:
    static inline std::string translation;
    static inline bool isEnglishLangage = false, isChinese = false, isJapanese = false, isFrench = false,
                       isKorean = false;

    static void CheckIfEnglishOrChineseOrJapanese();
    /// `chosen` is a language's name or code, and `device` its name in English.
    static void CheckIfEnglishOrChineseOrJapanese(std::string_view chosen, std::string_view device);

    /// There is no table yet: texts are shown as they are.
    static std::string Translate(const std::string& text) { return text; }
};

/// Changes the case of a text's Latin letters when it starts.
class QvLocalize : public Component {
public:
    enum class TermModification { DontModify, ToUpper, ToLower, ToUpperFirst, ToTitle };

    Ref<Ui::Text> text;
    TermModification termModification = TermModification::DontModify;

    static std::string ChangeCase(std::string words, TermModification change);

private:
    void OnStart() override;
};

}  // namespace Quorvane::Internal::Localization
