#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The bridge to the phone's Java classes, which are reached by name.
namespace Java {

/// An unknown class, method or field, a wrong argument, or a call on null.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Instance;

/// Anything that crosses the bridge: null, a boxed primitive, a text, an object, or a class for its static members.
class Value {
public:
    Value(std::nullptr_t = nullptr) {}
    Value(bool flag) : content(flag) {}
    Value(int number) : content(number) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    explicit Value(std::shared_ptr<Instance> instance) : content(std::move(instance)) {}

    Value Call(std::string_view method, const std::vector<Value>& arguments = {}) const;
    Value Field(std::string_view name) const;

    bool IsNull() const { return content.index() == 0; }
    int AsInt() const;
    std::string AsText() const;
    std::vector<Value> AsArray() const;

    /// What `toString` would give.
    std::string ToString() const;

private:
    Instance& AsInstance() const;

    std::variant<std::monostate, bool, int, std::string, std::shared_ptr<Instance>> content;
};

Value New(std::string_view className, const std::vector<Value>& arguments = {});
Value Class(std::string_view className);
Value CurrentActivity();

}  // namespace Java
