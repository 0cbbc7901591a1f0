/*
 * Works out which language flag to set from a chosen name and the device's language, and changes
 * the case of texts. The flags are shared statics, so the check has to run before code that reads
 * them, such as the choice of nicknames.
 */
#include "race/extras/QvLocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace Quorvane::Internal::Localization {

void QvLocalizationManager::CheckIfEnglishOrChineseOrJapanese() {
    // The player chooses no language of their own.
    CheckIfEnglishOrChineseOrJapanese("", Device::Language());
}

void QvLocalizationManager::CheckIfEnglishOrChineseOrJapanese(std::string_view chosen, std::string_view device) {
    struct Rule {
        bool& flag;
        std::string_view device;
        std::vector<std::string_view> fragments;
    };
    const Rule rules[] = {{isEnglishLangage, "English", {"english"}},
                          {isJapanese, "Japanese", {"japan"}},
                          {isChinese, "Chinese", {"chine", "zh"}},
                          {isFrench, "French", {"fr"}},
                          {isKorean, "Korean", {"ko"}}};

    const std::string name = QvLocalize::ChangeCase(std::string(chosen), QvLocalize::TermModification::ToLower);
    const auto inName = [&](std::string_view fragment) { return name.find(fragment) != std::string::npos; };
    bool found = false;
    for (const Rule& rule : rules) {
        // The first rule that matches wins. The others are written as false, which also clears an
        // earlier check. With nothing chosen and a "Korean" device, only the last rule matches.
        rule.flag = !found && (device == rule.device || std::ranges::any_of(rule.fragments, inName));
        found |= rule.flag;
    }
    if (!found) isEnglishLangage = true;
}

std::string QvLocalize::ChangeCase(std::string words, TermModification change) {
    using enum TermModification;
    // Without this return the loop would turn the text to lower case.
    if (change == DontModify) return words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool startsWord = i == 0 || words[i - 1] == ' ' || words[i - 1] == '\n';
        // "big RED car" becomes "Big red car" with ToUpperFirst and "Big Red Car" with ToTitle.
        const bool upper = change == ToUpper || (change == ToUpperFirst && i == 0) || (change == ToTitle && startsWord);
        // The C case functions need a non-negative value, and a plain char may be negative.
        const auto letter = static_cast<unsigned char>(words[i]);
        words[i] = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return words;
}

void QvLocalize::OnStart() {
    if (text) text->text = ChangeCase(text->text, termModification);
}

}  // namespace Quorvane::Internal::Localization
