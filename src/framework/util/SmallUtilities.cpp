/*
 * Small helpers that keep no state of their own: the night mode flag lives in the preferences, and
 * prices follow the test settings at each call. Both IsBehind overloads lead to one test and
 * differ only in the direction they look. Enable and Disable share SetShown.
 */
#include "framework/util/SmallUtilities.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "services/abtest/ABTestHandler.h"

using namespace Quorvane::Internal;

namespace {

// A target exactly level with the eye gives 0 and counts as behind.
bool IsBehindEye(Vec3 target, Vec3 eye, Vec3 forward) { return glm::dot(Math::Normalize(target - eye), forward) <= 0; }

void SetShown(Ui::Group& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksRaycasts = shown;
}

}  // namespace

Ref<Ui::Frame> ComponentExtensions::rectTransform(const Component& component) {
    return component.Owner().Get<Ui::Frame>();
}

bool VisibilityHelper::IsHidden(const std::string& name) {
    if (name.empty()) {
        Log::Error("The file name is null or empty, therefore the path is considered hidden");
        return true;
    }
    return name.ends_with('~');
}

void find::InitPortion() {
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
        if (renderer->material) renderer->material->lit = true;
    }
}

bool KitteringUtils::isNightMode() { return PreferenceCodec::GetBool("isNightMode"); }
void KitteringUtils::set_isNightMode(bool night) { PreferenceCodec::SetBool("isNightMode", night); }

int KitteringUtils::GetItemPrice(int i) {
    // This setting wins over the one below. Item 3 costs 250 here, and 450 or 250 below.
    if (ABTestHandler::instance->ABT3_MONET_TOMBRAL()) return i * 50 + 100;
    const int step = ABTestHandler::instance->ABT3_MONET_HOLMVETER() ? 150 : 50;
    return (i - 1) * step + 150;
}

bool KitteringUtils::IsBehind(Ref<Object> target, Ref<Object> viewer) {
    return IsBehindEye(target->Position(), viewer->Position(), viewer->Forward());
}

// With the viewer at (0, 0, 5), a target at (0, 0, 3) gives -5 and is behind.
bool KitteringUtils::IsBehind(Vec3 target, Vec3 viewer) { return IsBehindEye(target, viewer, viewer); }

void KitteringUtils::Enable(Ref<Ui::Group> group) { SetShown(*group, true); }
void KitteringUtils::Disable(Ref<Ui::Group> group) { SetShown(*group, false); }
