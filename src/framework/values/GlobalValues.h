#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Assets.h"
#include "framework/util/DebugUtils.h"

class Material;
class RenderTexture;

namespace Quorvane::Internal {

/// An asset that stands for one value, shared by components that don't know each other. A change raises nothing.
class IGlobalValueSO : public Asset {};

/// A value held in memory, with notes on what it is for.
template <class T>
class IGlobalValue_ReadOnly : public IGlobalValueSO {
public:
    T value{};
    T editorValue{};
    bool showDefaultValue = false;
    bool isReadOnly = false;
    bool showTextInfo = false;
    std::string textInfo;

    virtual std::string ToString() const { return DebugUtils::ToString(value); }

    void ToogleShowDefaultValue() { showDefaultValue = !showDefaultValue; }
    void ShowTextInfo() { showTextInfo = !showTextInfo; }
};

/// A value that keeps what was last written for as long as the game runs, across scenes.
template <class T>
class IGlobalValue : public IGlobalValue_ReadOnly<T> {
public:
    IGlobalValue() = default;
    explicit IGlobalValue(T initial) { this->value = std::move(initial); }

    virtual const T& Get() const { return this->value; }
    virtual void Set(T next) { this->value = std::move(next); }
};

using GlobalBool = IGlobalValue<bool>;
using GlobalInt = IGlobalValue<int>;
using GlobalFloat = IGlobalValue<float>;
using GlobalColor = IGlobalValue<Color>;
using GlobalVector3 = IGlobalValue<Vec3>;
using GlobalGameObject = IGlobalValue<Ref<Object>>;
using GlobalRenderTexture = IGlobalValue<Ref<RenderTexture>>;
using GlobalAnimationCurved = IGlobalValue<AnimationCurve>;
using GlobalListColor = IGlobalValue<std::vector<Color>>;
using GlobalListFloat = IGlobalValue<std::vector<float>>;
using GlobalListGameObject = IGlobalValue<std::vector<Ref<Object>>>;
using GlobalListInt = IGlobalValue<std::vector<int>>;
using GlobalListMaterial = IGlobalValue<std::vector<Ref<Material>>>;
using GlobalListString = IGlobalValue<std::vector<std::string>>;
using GlobalListVector3 = IGlobalValue<std::vector<Vec3>>;

/// A shared text. It reads as its text, but no text converts to one.
class GlobalString : public IGlobalValue<std::string> {
public:
    GlobalString() = default;
    /// Warns: content makes an empty one and sets its value, and behaviour makes none.
    explicit GlobalString(std::string text);

    std::string ToString() const override { return Get(); }
    operator const std::string&() const { return Get(); }
};

}  // namespace Quorvane::Internal
