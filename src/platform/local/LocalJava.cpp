// The few Java classes that the game calls, played by plain objects.

#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/Device.h"
#include "platform/Java.h"
#include "platform/Journal.h"
#include "platform/local/LocalPhone.h"

namespace Java {

using Arguments = std::vector<Value>;

// Plays an object, a class or an array alike. The text is what ToString gives and what errors call
// it, and elements are filled for arrays. The brace lists below rely on the order of these
// members. The transparent std::less lets a string_view be looked up without making a string.
struct Instance {
    std::string text;
    std::map<std::string, Value, std::less<>> fields;
    std::map<std::string, std::function<Value(Instance& self, const Arguments&)>, std::less<>> methods;
    std::vector<Value> elements;
};

namespace {

// The packages' flags and both FLAG_SYSTEM fields use this one value, so testing a package's flags
// against the constant works as it does on Android.
constexpr int FlagSystem = 1;
constexpr const char* ActionView = "android.intent.action.VIEW";

// The value holds a shared pointer, so its copies refer to one object, and a put through one copy
// shows in the others.
Value Make(Instance instance) { return Value(std::make_shared<Instance>(std::move(instance))); }

// Arguments beyond those a method asks for are ignored; a missing one throws.
const Value& Argument(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw Error("too few arguments");
    return arguments[index];
}

/// A method that takes no notice of its arguments.
auto Gives(std::function<Value()> result) {
    return [result = std::move(result)](Instance&, const Arguments&) { return result(); };
}

// Reads the phone's packages at each call, so a change to them shows in the next list but not in
// one already handed out.
Value InstalledPackages() {
    Instance array{"PackageInfo[]"};
    for (const LocalPhone::Package& package : LocalPhone::Get().packages) {
        const Value application = Make(
            {"ApplicationInfo",
             {{"packageName", package.name}, {"flags", package.system ? FlagSystem : 0}, {"FLAG_SYSTEM", FlagSystem}}});
        array.elements.push_back(
            Make({"PackageInfo", {{"packageName", package.name}, {"applicationInfo", application}}}));
    }
    // The lambda keeps its own copy of the array, and each toArray call makes a new array object
    // around the same elements.
    return Make({"List", {}, {{"toArray", Gives([array] { return Make(array); })}}});
}

Value PackageManager() { return Make({"PackageManager", {}, {{"getInstalledPackages", Gives(InstalledPackages)}}}); }

/// A window has no status bar, nor any other system resource.
Value Resources() {
    // Android's getIdentifier gives 0 when it finds no such resource.
    return Make({"Resources", {}, {{"getIdentifier", Gives([] { return 0; })}}});
}

Value StartActivity(Instance&, const Arguments& arguments) {
    const Value& intent = Argument(arguments, 0);
    // The action must be a text, or AsText throws. The data may be a Uri object or a plain text,
    // since ToString gives the address for both.
    if (intent.Field("action").AsText() != ActionView) throw Error("no activity handles that intent");
    Device::OpenLink(intent.Field("data").ToString());
    // A null value stands for the result of a Java method that returns nothing.
    return nullptr;
}

Value StatisticsSource() {
    Instance source{"StatisticsSource"};
    // The first argument is passed over. The second must be a text, while the third may be of any
    // kind, as it is written with ToString.
    source.methods["initAppStatistics"] = [](Instance&, const Arguments& arguments) {
        Journal::Write(Journal::Kind::Analytics, fmt::format("initAppStatistics {} {}", Argument(arguments, 1).AsText(),
                                                             Argument(arguments, 2).ToString()));
        return nullptr;
    };
    source.methods["sendEvent"] = [](Instance&, const Arguments& arguments) {
        // A null pair adds nothing to the entry, not even the space. One from CreatePair is
        // written as "first=second".
        const Value& pair = Argument(arguments, 2);
        Journal::Write(Journal::Kind::Analytics, fmt::format("sendEvent {}{}", Argument(arguments, 1).AsText(),
                                                             pair.IsNull() ? "" : " " + pair.ToString()));
        return nullptr;
    };
    return Make(source);
}

Value Put(Instance& map, const Arguments& arguments) {
    // Gives back the value that was there before, as Java's put does. Keys are turned into text,
    // so the number 1 and the text "1" are the same key.
    return std::exchange(map.fields[Argument(arguments, 0).ToString()], Argument(arguments, 1));
}

// The address becomes the object's own text, which is how StartActivity gets it back through
// ToString.
Value ParseUri(Instance&, const Arguments& arguments) { return Make({Argument(arguments, 0).AsText()}); }

Value CreatePair(Instance&, const Arguments& arguments) {
    const Value& first = Argument(arguments, 0);
    const Value& second = Argument(arguments, 1);
    // "level" and 3 make a pair whose text is "level=3", with both values still to be had as
    // fields.
    return Make({fmt::format("{}={}", first.ToString(), second.ToString()), {{"first", first}, {"second", second}}});
}

// Serves fields and methods alike. The result is a reference into the instance's map, and an
// unknown name throws rather than giving null.
template <class Members>
auto& Member(const Instance& instance, Members& members, std::string_view name) {
    const auto member = members.find(name);
    if (member == members.end()) throw Error(fmt::format("{} has no member {}", instance.text, name));
    return member->second;
}

}  // namespace

Value Value::Call(std::string_view method, const Arguments& arguments) const {
    Instance& instance = AsInstance();
    // The method gets the instance itself, which is how put can change a map although Call is
    // const.
    return Member(instance, instance.methods, method)(instance, arguments);
}

Value Value::Field(std::string_view name) const { return Member(AsInstance(), AsInstance().fields, name); }

// Nothing is converted: true or the text "5" throws, just as null does.
int Value::AsInt() const {
    if (const int* number = std::get_if<int>(&content)) return *number;
    throw Error(ToString() + " is not a number");
}

std::string Value::AsText() const {
    if (const std::string* text = std::get_if<std::string>(&content)) return *text;
    throw Error(ToString() + " is not a text");
}

// An object that is not an array gives an empty list; a value that is no object throws.
std::vector<Value> Value::AsArray() const { return AsInstance().elements; }

// The reference is good only while some value still shares the instance.
Instance& Value::AsInstance() const {
    if (const auto* instance = std::get_if<std::shared_ptr<Instance>>(&content)) return **instance;
    throw Error(ToString() + " is not an object");
}

// The accessors call this to word their errors, so each kind of content must be told apart before
// its accessor is used. A new kind needs a branch of its own above the last line, or AsInstance
// and ToString would call each other without end.
std::string Value::ToString() const {
    if (IsNull()) return "null";
    if (const bool* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";
    if (std::holds_alternative<int>(content)) return std::to_string(AsInt());
    return std::holds_alternative<std::string>(content) ? AsText() : AsInstance().text;
}

Value New(std::string_view className, const Arguments& arguments) {
    // A Java String is a plain text value here, not an instance, so that AsText accepts it.
    if (className == "java.lang.String") return Argument(arguments, 0).AsText();
    if (className == "java.util.HashMap") return Make({"HashMap", {}, {{"put", Put}}});
    if (className == "com.quenlith.game.analyse.StatisticsSource") return StatisticsSource();
    if (className == "android.content.Intent") {
        return Make({"Intent", {{"action", Argument(arguments, 0)}, {"data", Argument(arguments, 1)}}});
    }
    throw Error(fmt::format("cannot make a {}", className));
}

// The object made here carries a class's static members. It is new at each call, and a name not
// listed throws.
Value Class(std::string_view className) {
    if (className == "android.content.Intent") return Make({"Intent", {{"ACTION_VIEW", ActionView}}});
    if (className == "android.content.pm.ApplicationInfo")
        return Make({"ApplicationInfo", {{"FLAG_SYSTEM", FlagSystem}}});
    if (className == "android.net.Uri") return Make({"Uri", {}, {{"parse", ParseUri}}});
    if (className == "android.util.Pair") return Make({"Pair", {}, {{"create", CreatePair}}});
    throw Error(fmt::format("there is no class {}", className));
}

// The context is again an activity, made only when asked for: Gives keeps the function, not its
// result. Calling it here instead would never come to an end.
Value CurrentActivity() {
    return Make({"Activity",
                 {},
                 {{"getApplicationContext", Gives(CurrentActivity)},
                  {"getPackageManager", Gives(PackageManager)},
                  {"getResources", Gives(Resources)},
                  {"startActivity", StartActivity}}});
}

}  // namespace Java
