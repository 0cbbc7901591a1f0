#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The analytics services: progression and design events, and custom events with properties. Nothing here throws.
namespace Analytics {

enum class Progression { Start, Complete, Fail };
enum class Store { Android, Ios };

void SetKeys(Store store, std::string_view gameKey, std::string_view secretKey);
void RemoveKeys(Store store);
void SetInfoLogging(bool on);
void Initialize();
bool IsInitialized();

/// The values that the first custom dimension may take.
std::vector<std::string>& CustomDimensions();

/// `names` go from the widest to the narrowest, three at most.
void ProgressionEvent(Progression status, const std::vector<std::string>& names, std::optional<int> score = {});
void DesignEvent(std::string_view id);
void CustomEvent(std::string_view name, const std::map<std::string, std::string>& properties = {});

}  // namespace Analytics

/// The statistics service, which counts events by id and label. Any thread may call it, and nothing here throws.
namespace Statistics {

void Start(std::string_view appKey, std::string_view channel);
void Count(std::string_view id, std::string_view label = {});

}  // namespace Statistics
