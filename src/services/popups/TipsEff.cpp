/*
 * Shows short messages that go away by themselves. A tip is one reused object that is scaled up,
 * held and scaled down, whereas a toast is a fresh copy that drifts upward and is destroyed. Both
 * drop a new message while the old one is still up, so nothing queues.
 */
#include "services/popups/TipsEff.h"

#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Text.h"
#include "framework/time/GlobalTaskQueue.h"
#include "framework/util/SUtil.h"
#include "services/popups/UIManager.h"

namespace {

constexpr float PopSeconds = 0.3f;
constexpr float TipSeconds = 1.2f;
/// On a screen of this many pixels, a toast is as tall as its template.
constexpr float ToastScreenHeight = 1136;

}  // namespace

Ref<TipsEff> TipsEff::Instance() {
    if (!_instance) {
        _instance = Object::Create("TipsEff")->Add<TipsEff>();
        _instance->Owner().KeepAcrossScenes();
    }
    return _instance;
}

void TipsEff::ShowTipsPanel(const std::string& txt) {
    if (!Tips) {
        Tips = Instantiate(Assets::Load<Object>("UIPanel/TipsPanel"), UIManager::Instance()->Owner());
        Tips->SetLocalPosition(Vec3(0));
        // Show returns early for an active object, so a new panel must start inactive or its first
        // tip would be lost.
        Tips->SetActive(false);
    }
    Show(Tips, txt);
}

void TipsEff::Show(Ref<Object> tip, const std::string& txt) {
    if (tip->IsActiveSelf()) return;
    tip->SetAsLastSibling();
    tip->SetActive(true);
    tip->Child(0)->Get<Ui::Text>()->text = txt;
    SUtil::SetAndDoScale(tip, 0, 1, PopSeconds);
    // Counted from the start of the pop: shrinking begins after 1.2 seconds and ends after 1.5,
    // and until then further tips are ignored.
    Tween::After(tip, TipSeconds, [tip] { Hide(tip); });
}

void TipsEff::Hide(Ref<Object> tip) {
    if (tip) Tween::Scale(tip, Vec3(0), PopSeconds).OnComplete([tip] { tip->SetActive(false); });
}

void ToastPanel::ShowToast(const std::string& data) {
    if (clone) return;
    clone = Instantiate(Toast, Toast->Parent());
    clone->GetInChildren<Ui::Text>(Search::All)->text = data;
    clone->SetActive(true);
    clone->SetLocalScale(Vec3(1));

    Ui::Frame& frame = *clone->Get<Ui::Frame>();
    frame.SetAnchoredPosition({0, 26});
    // A template 80 high becomes 160 on a screen 2272 pixels high.
    frame.SetSizeDelta(Screen::Size() * Vec2(1, frame.Size().y / ToastScreenHeight));
    Tween::LocalMove(clone, Axis::Y, 300, 1.5f);
    // Fires just after the 1.5 second move. Emptying clone is what lets the next toast through.
    GlobalTaskQueue::AddTask(
        this, [this] { Destroy(std::exchange(clone, nullptr)); }, 1.6f);
}
