#include "engine/ui/RichText.h"

#include <bit>

#include "engine/storage/Strings.h"

namespace Ui {
namespace {

constexpr char32_t Replacement = 0xfffd;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : Replacement;
}

void AppendUtf8(std::string& text, char32_t character) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    const unsigned lead = following == 0 ? 0 : 0xff80u >> following;
    text += static_cast<char>(lead | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

/// Gathers letters, in the style of the tags that are open.
class Reader {
public:
    explicit Reader(float textFontSize) : fontSize(textFontSize) {}

    void Add(char32_t character, int icon = -1) {
        letters.push_back({character, icon, scales.empty() ? 1 : scales.back(),
                           colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    /// False when `tag`, given without its brackets, isn't one.
    bool Obey(std::string_view tag) {
        if (tag == "br") {
            Add('\n');
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!scales.empty()) scales.pop_back();
        } else if (const std::size_t equals = tag.find('='); equals != std::string_view::npos) {
            return Obey(tag.substr(0, equals), tag.substr(equals + 1));
        } else {
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

    std::vector<Letter> letters;

private:
    bool Obey(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = Color::Parse(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const bool isShare = value.ends_with('%');
            const float size = ParseNumber<float>(value.substr(0, value.size() - isShare)).value_or(0);
            if (size <= 0 || !std::isfinite(size)) return false;
            scales.push_back(size / (isShare ? 100 : fontSize));
            return true;
        }
        const int icon = name == "sprite" || name == "sprite index" ? ParseNumber<int>(value).value_or(-1) : -1;
        if (icon >= 0) Add(0, icon);
        return icon >= 0;
    }

    float fontSize;
    std::vector<float> scales;
    std::vector<Color> colors;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool readTags, float fontSize) {
    Reader reader(fontSize);
    while (!text.empty()) {
        const std::size_t close = readTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && reader.Obey(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t character = TakeCharacter(text); character >= ' ' || character == '\n') {
            reader.Add(character);
        } else if (character == '\t') {
            reader.Add(' ');
        }
    }
    return std::move(reader.letters);
}

std::string Spell(const std::vector<Letter>& letters) {
    std::string text;
    for (const Letter& letter : letters) {
        if (letter.character != 0) AppendUtf8(text, letter.character);
    }
    return text;
}

}  // namespace Ui
