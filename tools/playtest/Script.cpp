/*
 * Runs a script against a session, one command a line, and answers each with one line of JSON.
 * RunScript reads the lines, Words cuts them up, and Interpreter finds the command, calls the
 * session or a player, and merges any report into the answer. A command that throws is answered
 * with the reason, and the script goes on, but the exit status becomes 1. After the last line, or
 * a command that ends the run, the session is quit or killed.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>

#include <fmt/format.h>

#include "engine/storage/Strings.h"
#include "playtest/Newcomer.h"
#include "playtest/Reports.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// A command line, read a word at a time. What doesn't fit throws `Failure`, before anything has been done.
class Words {
public:
    // Trailing blanks go first, with the carriage return of a CRLF line among them. On a line of
    // blanks alone the search gives npos, and npos + 1 is 0, which leaves nothing. The words are
    // views, so the line must outlive them.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }

    std::string_view Word() {
        // At the end of the line this gives an empty word, which Number then refuses, so a missing
        // number is reported like a wrong one.
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    double Number() {
        std::string_view word = Word();
        if (word.starts_with('+')) word.remove_prefix(1);
        if (const std::optional<double> number = ParseNumber<double>(word)) return *number;
        throw Failure(fmt::format("expected a number, not \"{}\"", word));
    }

    double Duration() {
        constexpr double Longest = 1e7;
        const double seconds = Number();
        if (seconds < 0 || seconds > Longest) throw Failure(fmt::format("cannot wait {} s", seconds));
        return seconds;
    }

    /// The rest of the line, as it stands.
    std::string_view Text() {
        if (AtEnd()) throw Failure("expected a text");
        // Taking the whole rest leaves the line at its end. Blanks inside the text are kept.
        return std::exchange(rest, {});
    }

    /// The rest of the line, as pairs of numbers.
    std::vector<Vec2> Points() {
        std::vector<Vec2> points;
        do {
            // Two declarations in a row fix the order of reading, which function arguments would
            // not. An odd count such as "1 2 3" throws when the second pair looks for its y.
            const double x = Number(), y = Number();
            points.emplace_back(x, y);
        } while (!AtEnd());
        return points;
    }

    /// The rest of the line is exactly two numbers.
    bool IsPoint() const {
        // Reads ahead on a copy, so the words are still there for Points or Text to take.
        Words ahead = *this;
        return ParseNumber<double>(ahead.Word()) && ParseNumber<double>(ahead.Word()) && ahead.AtEnd();
    }

    /// The rest of the line, as one of a few names.
    template <class Value>
    Value OneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
        std::vector<std::string_view> names;
        for (const auto& [name, value] : choices) {
            // The whole rest must match, so "on now" is refused, and callers need no End
            // afterwards.
            if (name == rest) return value;
            names.push_back(name);
        }
        throw Failure(fmt::format("expected {}, not \"{}\"", fmt::join(names, " or "), rest));
    }

    void End() const {
        if (!AtEnd()) throw Failure(fmt::format("unexpected \"{}\"", rest));
    }

private:
    // With nothing but blanks left the search gives npos, and removing more than the view holds is
    // undefined, hence the clamp to its size.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size())); }

    std::string_view rest;
};

class Interpreter {
public:
    enum class Ending { None, Quit, Kill };

    explicit Interpreter(Session& driven) : session(driven) {}

    Json Answer(Words words) {
        answer = {{"ok", true}};
        try {
            const std::string_view command = words.Word();
            if (!RunWithArguments(command, words)) RunPlain(command, words);
        } catch (const std::exception& error) {
            // Replaces the whole answer, so a failed command never shows "ok" as true or half a
            // report.
            answer = {{"ok", false}, {"why", error.what()}};
            failed = true;
        }
        return answer;
    }

    // Never reset, so one failed command marks the whole run.
    bool failed = false;
    Ending ending = Ending::None;

private:
    // Returns false, with no word taken, for a command that it doesn't know, and RunPlain then
    // tries it. Each branch reads its arguments in full before it acts, so a malformed line
    // changes nothing in the session.
    bool RunWithArguments(std::string_view command, Words& words) {
        if (command == "wait") {
            const double seconds = words.Duration();
            words.End();
            session.Wait(seconds);
        } else if (command == "until") {
            const double seconds = words.Duration();
            session.Until(seconds, words.Text());
        } else if (command == "tap") {
            // "tap 120 340" is a point, while "tap 3" and "tap 1 2 3" are texts.
            words.IsPoint() ? session.Tap(words.Points().front()) : session.Tap(words.Text());
        } else if (command == "drag") {
            session.Drag(words.Points());
        } else if (command == "stroke") {
            session.Stroke(words.Points());
        } else if (command == "focus") {
            session.SetFocus(words.OneOf<bool>({{"on", true}, {"off", false}}));
        } else if (command == "clock") {
            // A plain number and not a duration, so the clock can be given a negative one.
            const double seconds = words.Number();
            words.End();
            session.MoveClock(seconds);
        } else if (command == "ads") {
            using enum LocalPhone::AdSupply;
            session.SetAds(
                words.OneOf<LocalPhone::AdSupply>({{"fill", Fill}, {"nofill", NoFill}, {"fail", FailToShow}}));
        } else if (command == "race" && !words.AtEnd()) {
            using namespace Strokes;
            // Reached only with a further word; a bare "race" falls through to RunPlain.
            const Shape* only = words.OneOf<const Shape*>({{"scythe", &Scythe},
                                                           {"sabre", &Sabre},
                                                           {"pole", &Pole},
                                                           {"bow", &Bow},
                                                           {"curl", &Curl},
                                                           {"stub", &Stub}});
            answer.update(Report(Bot(session).Race(only)));
        } else if (command == "shot") {
            session.Shot(words.Text());
        } else {
            return false;
        }
        return true;
    }

    void RunPlain(std::string_view command, const Words& words) {
        const std::map<std::string_view, std::function<void()>> commands{
            {"back", [this] { session.Back(); }},
            {"state", [this] { answer.update(Report(session.State())); }},
            {"journal", [this] { answer.update(Report(session.TakeJournal())); }},
            {"stats", [this] { answer.update(Report(session.TakeStats())); }},
            {"home", [this] { Bot(session).Home(); }},
            {"start", [this] { Bot(session).Start(); }},
            {"race", [this] { answer.update(Report(Bot(session).Race())); }},
            {"newcomer", [this] { answer.update(Report(TheNewcomer().Race())); }},
            {"quit", [this] { Quit(); }},
            {"kill", [this] { ending = Ending::Kill; }},
        };
        const auto found = commands.find(command);
        if (found == commands.end()) throw Failure(fmt::format("unknown command \"{}\"", command));
        // Checked before the command runs, so "quit now" is an error and doesn't quit.
        words.End();
        found->second();
    }

    void Quit() {
        session.Quit();
        // Set only once the session has quit: if that throws, the failure is answered and the
        // script goes on.
        ending = Ending::Quit;
    }

    /// One player over the whole script, who remembers from race to race what it has learnt.
    Newcomer& TheNewcomer() {
        // Made at the first "newcomer" command and then kept, whereas a Bot is made afresh for
        // each command.
        if (!newcomer) newcomer.emplace(session);
        return *newcomer;
    }

    Session& session;
    Json answer;
    std::optional<Newcomer> newcomer;
};

}  // namespace

int RunScript(Session& session, std::istream& commands, std::ostream& answers) {
    Interpreter interpreter(session);
    // The ending is tested before the next line is read, so after "quit" or "kill" the loop
    // doesn't wait for more input.
    for (std::string line; interpreter.ending == Interpreter::Ending::None && std::getline(commands, line);) {
        if (Words(line).AtEnd() || Words(line).Word().starts_with('#')) continue;
        // Bytes that aren't valid UTF-8 are replaced, since dump would otherwise throw here,
        // outside the try in Answer. The flush lets a program that waits for each answer read it
        // at once.
        answers << interpreter.Answer(Words(line)).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }

    const int status = interpreter.failed ? 1 : 0;
    // Killing waits until here so that the answer to "kill" has been written first.
    if (interpreter.ending == Interpreter::Ending::Kill) session.Kill(status);
    // After a "quit" command this is the second call, so Session::Quit has to bear being called
    // twice.
    session.Quit();
    return status;
}

}  // namespace Playtest
