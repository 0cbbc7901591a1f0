#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace Ui {
class Frame;
class Group;
}  // namespace Ui

struct ComponentExtensions {
    /// None when the component's object is no piece of interface.
    static Ref<Ui::Frame> rectTransform(const Component& component);
};

/// A file counts as hidden when its name ends in "~".
struct VisibilityHelper {
    /// An empty name is logged, and counts as hidden.
    static bool IsHidden(const std::string& name);
    static std::string Hide(const std::string& name) { return IsHidden(name) ? name : name + "~"; }
    static std::string Show(const std::string& name) { return IsHidden(name) ? name.substr(0, name.size() - 1) : name; }
    static std::string Toggle(const std::string& name, bool enable) { return enable ? Show(name) : Hide(name); }
};

/// Waits that many routines share.
struct WaitForSecondsRealTimeUtil {
    static constexpr Wait HalfSecond = WaitRealSeconds(0.5f);
    static constexpr Wait OneSecond = WaitRealSeconds(1);
};

/// Puts the materials below its object back to ordinary lighting.
class find : public Component {
public:
    void InitPortion();
};

/// Helpers shared with the studio's other games.
struct KitteringUtils {
    static bool isNightMode();
    static void set_isNightMode(bool night);
    static Vec3 Divide(Vec3 a, Vec3 b) { return a / b; }
    static int GetItemPrice(int i);
    static bool IsBehind(Ref<Object> target, Ref<Object> viewer);
    /// The viewer is taken to look away from the origin.
    static bool IsBehind(Vec3 target, Vec3 viewer);
    static void Enable(Ref<Ui::Group> group);
    static void Disable(Ref<Ui::Group> group);
};
