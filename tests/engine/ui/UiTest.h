#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

/// An overlay canvas on a screen of the authored size, so that a unit is a pixel.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle = Ui::ReferenceSize / 2.f;

    UiTest() {
        Screen::SetSize(1080, 1920);
        canvas = Spawn<Ui::Canvas>();
    }

    /// A widget on an object of its own, at an offset from its parent's middle.
    template <class T>
    Ref<T> Make(std::string name, Vec2 size = Vec2(200), Vec2 offset = Vec2(0), Ref<Component> parent = nullptr) {
        const auto frame = Ui::Frame::Create(std::move(name), parent ? parent->Owner() : canvas->Owner(), size);
        frame->SetAnchoredPosition(offset);
        return frame->Owner().GetOrAdd<T>();
    }

    void Press(Vec2 point) {
        Input::Feed::Press(point);
        RunFrames();
    }
    void DragBy(Vec2 travel, int frames = 10) {
        const Vec2 from = Input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            Input::Feed::Move(from + travel * static_cast<float>(i) / static_cast<float>(frames));
            RunFrames();
        }
    }
    void Release() {
        Input::Feed::Release();
        RunFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    Ref<Ui::Canvas> canvas;
};
