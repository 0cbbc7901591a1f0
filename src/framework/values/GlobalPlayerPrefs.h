#pragma once

// Values that live in the preferences, under a key made from the asset's name: renaming one loses what it stored.
// A write is durable only once the preferences are saved.

#include <string>
#include <vector>

#include "framework/values/GlobalValues.h"

namespace Quorvane::Internal {

/// How flags and lists are encoded among the preferences. A corrupt list is logged, and reads as empty.
namespace PreferenceCodec {

bool GetBool(const std::string& key, bool absent = false);
void SetBool(const std::string& key, bool value);
std::vector<int> GetInts(const std::string& key);
void SetInts(const std::string& key, const std::vector<int>& list);
std::vector<std::string> GetStrings(const std::string& key);
/// An entry longer than 255 UTF-16 units is logged, and refuses the whole write.
void SetStrings(const std::string& key, const std::vector<std::string>& list);

}  // namespace PreferenceCodec

class GlobalPlayerPrefsBool : public IGlobalValueSO {
public:
    bool defaultValue = true;

    std::string NAME() const { return "GlobalPlayerPrefsBool_" + name; }
    bool value() const { return PreferenceCodec::GetBool(NAME(), defaultValue); }
    void set_value(bool next) { PreferenceCodec::SetBool(NAME(), next); }
};

class GlobalPlayerPrefsInt : public IGlobalValueSO {
public:
    int defaultValue = 0;

    std::string NAME() const { return "GlobalPlayerPrefsInt_" + name; }
    int value() const;
    void set_value(int next);
    void SetDefaultValue(int absent) { defaultValue = absent; }
};

class GlobalPlayerPrefsFloat : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsFloat_" + name; }
    float value() const;
    void set_value(float next);
};

class GlobalPlayerPrefsListInt : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsLIST<INT>_" + name; }
    std::vector<int> Value() const { return PreferenceCodec::GetInts(NAME()); }
    void SetValue(const std::vector<int>& list) { PreferenceCodec::SetInts(NAME(), list); }
};

class GlobalPlayerPrefsListString : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsLIST<STRING>_" + name; }
    std::vector<std::string> Value() const { return PreferenceCodec::GetStrings(NAME()); }
    void SetValue(const std::vector<std::string>& list) { PreferenceCodec::SetStrings(NAME(), list); }
};

}  // namespace Quorvane::Internal
