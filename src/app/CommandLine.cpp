/*
 * Reads a program's arguments one by one and turns bad ones into `UsageError`. `Next` makes a word
 * the current option, `Value` takes the word after it, and the reject methods name both in their
 * message. `Run` wraps the whole of it and turns exceptions into exit statuses, so options should
 * be parsed inside its body.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "engine/storage/Strings.h"

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = ParseNumber<int>(text);
    // An empty optional compares less than any number, so text that is no number fails the first
    // test.
    return side >= SmallestSide && side <= LargestSide ? side : std::nullopt;
}

glm::ivec2 TakeSize(CommandLine& line) {
    const std::string_view text = line.Value();
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    // Also reached when there is no "x". It throws, so the function needs no return here.
    line.RejectValue(fmt::format("WIDTHxHEIGHT, each from {} to {}", SmallestSide, LargestSide));
}

}  // namespace

bool CommandLine::Next() {
    if (rest.empty()) return false;
    option = rest.front();
    rest = rest.subspan(1);
    return true;
}

std::string_view CommandLine::Value() {
    value = rest.empty() ? "" : rest.front();
    // A word that starts with "--" isn't taken as a value: `--data --size` complains about
    // `--data` and doesn't swallow the next option.
    if (value.empty() || value.starts_with("--")) throw UsageError(fmt::format("{} needs a value", option));
    rest = rest.subspan(1);
    return value;
}

void CommandLine::RejectOption() const { throw UsageError(fmt::format("unknown option \"{}\"", option)); }

void CommandLine::RejectValue(std::string_view expected) const {
    throw UsageError(fmt::format("{} takes {}, not \"{}\"", option, expected, value));
}

int CommandLine::Run(std::string_view program, std::string_view usage, const std::function<int()>& body) const {
    // Looks through all the words that are left, so help wins over an error in an earlier option.
    // It has to come before the body, which uses them up.
    if (std::ranges::any_of(rest, [](std::string_view word) { return word == "--help" || word == "-h"; })) {
        fmt::print("{}", usage);
        return 0;
    }
    try {
        // `UsageError` is a `runtime_error` too, so its handler must come first.
        return body();
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {}\n{}", program, error.what(), usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
}

bool GameOptions::Take(CommandLine& line) {
    if (line.Option() == "--data") {
        dataFolder = line.Value();
    } else if (line.Option() == "--settings") {
        settingsFile = line.Value();
        // Read here just to check it, so that a bad path is reported as a usage error.
        if (!Files::Read(settingsFile)) line.RejectValue("a file that can be read");
    } else if (line.Option() == "--size") {
        size = TakeSize(line);
    } else {
        return false;
    }
    return true;
}
