/*
 * Parses JSON into one shared document that stays unchanged, and hands out views of the values in
 * it. `Load` reads the text and passes it to `Parse`, which makes the root view; indexing and
 * `Items` make child views that share the document and extend the path. The conversions check a
 * value's type before they read it, and a mismatch goes through `Reject`, which builds its message
 * from the document's name, the path and the value found.
 */
#include "engine/storage/Table.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/JsonDepth.h"

using Json = nlohmann::ordered_json;

struct Table::Node {
    struct Document {
        std::string name;
        Json root;
    };

    std::shared_ptr<const Document> document;
    // Points into the tree that `document` owns, so a node must hold both, and the tree must not
    // change once it is parsed.
    const Json& value;
    std::string path;  ///< as in `levels[3].name`; empty at the root

    std::string PathTo(std::string_view key) const { return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key); }
    Table Child(const Json& child, std::string childPath) const {
        return Table(std::make_shared<Node>(Node{document, child, std::move(childPath)}));
    }
};

namespace {

// Objects and lists are summed up, so that a message does not carry a whole subtree; other values
// appear as JSON, a text with its quotes.
std::string Describe(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return fmt::format("a list of {}", value.size());
    return value.dump();
}

template <class Vector>
Vector ReadVector(const Table& table) {
    // A value that is no list becomes an empty one, so that a wrong type and a wrong length end in
    // the same message.
    const std::vector<Table> items = table.IsList() ? table.Items() : std::vector<Table>();
    if (std::ssize(items) != Vector::length()) table.Reject(fmt::format("a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].template As<float>();
    return vector;
}

}  // namespace

Table Table::Load(std::string_view path) {
    const Files::Path file = Files::AssetsFolder() / path;
    const std::optional<std::string> json = Files::Read(file);
    if (!json) throw TableError(fmt::format("{}: expected a file that can be read", file.string()));
    return Parse(*json, path);
}

Table Table::Parse(std::string_view json, std::string_view name) {
    if (IsJsonTooDeep(json)) throw TableError(fmt::format("{}: expected JSON that is nested less deeply", name));
    try {
        // The document goes to the heap before the root node is made, since the node refers to
        // `root` at its final address.
        const auto document =
            std::make_shared<const Node::Document>(Node::Document{std::string(name), Json::parse(json)});
        return Table(std::make_shared<Node>(Node{document, document->root}));
    } catch (const Json::exception& error) {
        throw TableError(fmt::format("{}: expected JSON: {}", name, error.what()));
    }
}

bool Table::Has(std::string_view key) const {
    if (!IsObject()) Reject("an object");
    return node->value.contains(key);
}

Table Table::operator[](std::string_view key) const {
    if (!Has(key)) {
        throw TableError(
            fmt::format("{}: {}: expected a value, found no such key", node->document->name, node->PathTo(key)));
    }
    // `Has` has already thrown for a value that is no object, and a missing key has thrown above,
    // so `find` gives an entry here.
    return node->Child(*node->value.find(key), node->PathTo(key));
}

std::vector<std::string> Table::Keys() const {
    if (!IsObject()) Reject("an object");
    std::vector<std::string> keys;
    for (const auto& entry : node->value.items()) keys.push_back(entry.key());
    return keys;
}

std::vector<Table> Table::Items() const {
    if (!IsList()) Reject("a list");
    std::vector<Table> items;
    // The size before each push is the item's index: the first entry of `levels` gets the path
    // `levels[0]`.
    for (const Json& item : node->value)
        items.push_back(node->Child(item, fmt::format("{}[{}]", node->path, items.size())));
    return items;
}

bool Table::IsText() const { return node->value.is_string(); }
bool Table::IsNumber() const { return node->value.is_number(); }
bool Table::IsList() const { return node->value.is_array(); }
bool Table::IsObject() const { return node->value.is_object(); }

template <class T>
T Table::As() const {
    const Json& value = node->value;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) Reject("true or false");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // The comparison is made in double, which holds every 32-bit integer exactly. 3.0 is
        // refused too, as the parser stores it as a float.
        if (!value.is_number_integer() || value.get<double>() != Math::SaturateToInt(value.get<double>())) {
            Reject("a whole number of 32 bits");
        }
        return value.get<int>();
    } else if constexpr (std::is_floating_point_v<T>) {
        // 1e39 fits a double but not a float, so it is refused as a float and accepted as a
        // double.
        if (!IsNumber() || std::abs(value.get<double>()) > std::numeric_limits<T>::max()) Reject("a number");
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!IsText()) Reject("a text");
        return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        const std::optional<Color> color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
        if (!color) Reject("a colour as \"#rrggbb\"");
        return *color;
    } else {
        return ReadVector<T>(*this);
    }
}

// The body of `As` is visible in this file alone, so a type that callers elsewhere ask for needs a
// line here, or the program does not link.
template bool Table::As() const;
template int Table::As() const;
template float Table::As() const;
template double Table::As() const;
template std::string Table::As() const;
template Vec2 Table::As() const;
template Vec3 Table::As() const;
template Color Table::As() const;

int Table::IndexAmong(const std::vector<std::string_view>& names) const {
    // A value that is no text counts as not found, and so gets the same message, which lists the
    // names allowed.
    const auto found = IsText() ? std::ranges::find(names, As<std::string>()) : names.end();
    if (found == names.end()) Reject(fmt::format("one of \"{}\"", fmt::join(names, "\", \"")));
    return static_cast<int>(found - names.begin());
}

void Table::Reject(std::string_view expected) const {
    throw TableError(fmt::format("{}: {}: expected {}, found {}", node->document->name,
                                 node->path.empty() ? "top level" : node->path, expected, Describe(node->value)));
}
