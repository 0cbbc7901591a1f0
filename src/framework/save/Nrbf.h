#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Streams in the MS-NRBF format, as far as save files use it: one root that is null, a primitive, a text, or an object
/// whose members are those. Anything more, arrays and nested objects above all, is refused.
namespace Nrbf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Null = std::monostate;
using Scalar = std::variant<Null, bool, std::int32_t, float, double, std::string>;

struct Member {
    std::string name;
    Scalar value;

    bool operator==(const Member&) const = default;
};

struct Record {
    std::string className;
    std::vector<Member> members;

    bool operator==(const Record&) const = default;
};

using Root = std::variant<Scalar, Record>;

/// A record is written as a class of `library`.
std::string Write(const Root& root, std::string_view library);

/// Safe on any bytes: it throws `Error`, and never allocates more than their length justifies.
Root Read(std::string_view stream);

}  // namespace Nrbf
