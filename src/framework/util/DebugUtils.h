/*
 * Builds log text by overload: ToString picks the form from the type, and the container templates
 * call it again for their elements, so nested containers work. Handles go through NameOf, and
 * pointers to classes through the overload of what they point to. The templates stay in the header
 * because they are instantiated where they are used.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"

/// Values as text, for the log.
struct DebugUtils {
    static std::string ToString(bool value);
    static std::string ToString(int value);
    static std::string ToString(float value);
    static std::string ToString(const std::string& value) { return value; }
    static std::string ToString(Vec3 value);
    static std::string ToString(Color value);
    static std::string ToString(const AnimationCurve& value);

    /// The target's name, or "null".
    template <class T>
    static std::string ToString(const Ref<T>& handle) {
        return NameOf(handle.template As<Entity>());
    }

    template <class T>
    static std::string ToString(const std::vector<T>& list) {
        std::vector<std::string> entries;
        for (const T& element : list) entries.push_back(ToString(element));
        return Braced(entries);
    }

    template <class Key, class Value>
    static std::string ToString(const std::map<Key, Value>& dictionary) {
        std::vector<std::string> entries;
        // The map yields its keys in order, so 2 and 1 mapped to true read {1:True, 2:True}.
        for (const auto& [key, value] : dictionary) entries.push_back(ToString(key) + ":" + ToString(value));
        return Braced(entries);
    }

    // For pointers to classes only; null becomes text instead of being dereferenced.
    template <class T>
        requires std::is_class_v<T>
    static std::string ToString(const T* optional) { return optional ? ToString(*optional) : "null"; }

    /// The name of a class as the source spells it.
    static std::string TypeName(const std::type_info& type);

private:
    static std::string NameOf(Ref<Entity> entity);
    static std::string Braced(const std::vector<std::string>& entries);
};
