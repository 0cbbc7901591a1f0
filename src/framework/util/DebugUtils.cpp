/*
 * Turns single values, curves and entity names into short text, with Braced giving curves here and
 * the header's containers the same form.
 */
#include "framework/util/DebugUtils.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/Assets.h"

std::string DebugUtils::ToString(bool value) { return value ? "True" : "False"; }
std::string DebugUtils::ToString(int value) { return fmt::to_string(value); }
std::string DebugUtils::ToString(float value) { return fmt::to_string(value); }
std::string DebugUtils::ToString(Vec3 value) { return fmt::format("({}, {}, {})", value.x, value.y, value.z); }

std::string DebugUtils::ToString(Color value) {
    return fmt::format("({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

std::string DebugUtils::ToString(const AnimationCurve& value) {
    std::vector<std::string> keys;
    for (const AnimationCurve::Key& key : value.keys) keys.push_back(fmt::format("{}:{}", key.time, key.value));
    return Braced(keys);
}

std::string DebugUtils::TypeName(const std::type_info& type) {
    // The demangler allocates the buffer with malloc, so it must go back through free; when it
    // fails it returns null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string DebugUtils::NameOf(Ref<Entity> entity) {
    if (const auto object = entity.As<Object>()) return object->name;
    if (const auto asset = entity.As<Asset>()) return asset->name;
    // A component answers with the name of its owner.
    if (const auto component = entity.As<Component>()) return component->Owner().name;
    return "null";
}

std::string DebugUtils::Braced(const std::vector<std::string>& entries) {
    // Doubled braces print as one, so a and b give {a, b}.
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}
