#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Targets.h"
#include "engine/ui/Text.h"

namespace Ui {

void TextInput::SetValue(std::string text) {
    const std::string before = value;
    SetValueSilently(std::move(text));
    if (value != before) onValueChanged.Raise(value);
}

void TextInput::SetValueSilently(std::string text) {
    std::vector<Letter> letters = ReadLetters(text, false);
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) letters.resize(characterLimit);
    value = Spell(letters);
    ShowValue();
}

void TextInput::OnPointerClick(const PointerEvent&) {
    *editing = IsInteractable();
    ShowValue();
}

void TextInput::OnFrame() {
    if (!*editing) return;
    const bool touchedElsewhere =
        Input::PointerWentDown() && NearestWith<PressHandler>(HitTest(Input::PointerPosition())).Get() != &Owner();
    const std::string& typed = Input::TypedText();
    const std::size_t enter = typed.find('\n');
    if (!typed.empty()) Type(typed.substr(0, enter));
    if (touchedElsewhere || enter != std::string::npos || !IsInteractable()) EndEdit();
}

void TextInput::Type(const std::string& keys) {
    std::string text = value;
    for (const char key : keys) {
        if (key != '\b') {
            text += key;
        } else if (std::vector<Letter> letters = ReadLetters(text, false); !letters.empty()) {
            letters.pop_back();
            text = Spell(letters);
        }
    }
    SetValue(text);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextInput::EndEdit() {
    if (!std::exchange(*editing, false)) return;
    ShowValue();
    onEndEdit.Raise(value);
}

void TextInput::ShowValue() {
    if (!label) return;
    label->richText = false;
    label->text = *editing ? value + "|" : value;
}

}  // namespace Ui
