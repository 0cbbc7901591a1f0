/*
 * Builds a shared text from code, which logs a warning but still stores the text.
 */
#include "framework/values/GlobalValues.h"

#include "engine/core/Log.h"

namespace Quorvane::Internal {

GlobalString::GlobalString(std::string text) {
    Log::Warning("tu n es pas censé creer par code un scriiptable object en mémoire");
    value = std::move(text);
}

}  // namespace Quorvane::Internal
