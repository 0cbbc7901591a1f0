/*
 * Fills an Options in one pass over the command line: the inherited options get first pick of each
 * argument, and what they leave is matched here, with values checked by small helpers. A bad value
 * or an unknown option ends the parse with a UsageError.
 */
#include "playtest/Options.h"

#include "engine/core/Calendar.h"
#include "engine/storage/Strings.h"

namespace Playtest {
namespace {

std::uint64_t TakeSeed(CommandLine& line) {
    const std::string_view text = line.Value();
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    // A negative seed wraps round into the unsigned range: -1 becomes 18446744073709551615.
    if (const auto negative = ParseNumber<std::int64_t>(text)) return static_cast<std::uint64_t>(*negative);
    line.RejectValue("a whole number");
}

std::int64_t TakeDate(CommandLine& line) {
    const auto seconds = ParseNumber<std::int64_t>(line.Value());
    // Text that is no number leaves the optional empty, and that compares less than any value, so
    // the first test refuses it too.
    if (seconds >= DateTime{}.UnixSeconds() && seconds <= DateTime{DateTime::MaxTicks}.UnixSeconds()) return *seconds;
    line.RejectValue("Unix seconds between the years 1 and 9999");
}

void TakeFlag(CommandLine& line, std::map<std::string, bool>& flags) {
    const std::string_view text = line.Value();
    // The setting keeps its equals sign: "a=on" splits into "a" and "=on". With no sign in the
    // text the setting is empty, and is refused.
    const std::string_view name = text.substr(0, text.find('=')), setting = text.substr(name.size());
    if (name.empty() || (setting != "=on" && setting != "=off")) line.RejectValue("NAME=on or NAME=off");
    flags[std::string(name)] = setting == "=on";
}

}  // namespace

Options Options::Parse(CommandLine& line) {
    Options options;
    while (line.Next()) {
        if (options.Take(line)) continue;
        const std::string_view option = line.Option();
        if (option == "--seed") {
            options.seed = TakeSeed(line);
        } else if (option == "--now") {
            options.now = TakeDate(line);
        } else if (option == "--flag") {
            TakeFlag(line, options.flags);
        } else if (option == "--render") {
            options.render = true;
        } else if (!option.starts_with('-') && options.script.empty()) {
            options.script = option;
        } else {
            line.RejectOption();
        }
    }
    return options;
}

}  // namespace Playtest
