#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Ui {

class Text;

/// One line that the player types, from a click on it until Return or a touch elsewhere.
class TextInput : public Control {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Ref<Text> label;
    /// In characters; 0 is no limit.
    int characterLimit = 0;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    void SetValueSilently(std::string text);
    bool IsEditing() const { return *editing; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisable() override;
    void Type(const std::string& keys);
    void EndEdit();
    void ShowValue();

    std::string value;
    Transient<bool> editing;
};

}  // namespace Ui
