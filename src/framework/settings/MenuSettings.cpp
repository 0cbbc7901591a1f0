/*
 * Reads two menu switches from shared boolean assets, looking each one up by its path on every
 * call.
 */
#include "framework/settings/MenuSettings.h"

namespace Quorvane::Internal::Settings::UI {

bool MenuManagerSettings::_displayTextLevel() {
    return Assets::Load<GlobalBool>("MenuManager/Global Varialbles/Display Text Level")->value;
}

bool MenuManagerSettings::_displayTextScore() {
    return Assets::Load<GlobalBool>("MenuManager/Global Varialbles/Display Text Score")->value;
}

}  // namespace Quorvane::Internal::Settings::UI
