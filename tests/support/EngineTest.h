#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/local/LocalPhone.h"
#include "support/TemporaryDataFolder.h"

/// An empty world at 60 frames a second. An error that the test didn't expect fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    ~EngineTest() override;

    void RunFrames(int frames = 1);
    void RunSeconds(double seconds);

    /// The number of errors since the last call, which are thereby expected.
    int TakeErrors();

    /// A component on a live object of its own, which has woken.
    template <class T>
    static Ref<T> Spawn() {
        return Object::Create("Test")->Add<T>();
    }

    /// The same, with its fields set before it wakes.
    template <class T, class SetUp>
    static Ref<T> Spawn(SetUp setUp) {
        const Ref<Object> object = Object::Create("Test");
        object->SetActive(false);
        const Ref<T> component = object->Add<T>();
        setUp(*component);
        object->SetActive(true);
        return component;
    }

    TemporaryDataFolder dataFolder;
    StandIns standIns;
    Engine engine;

private:
    int errorsSeen = Log::ErrorCount();
};
