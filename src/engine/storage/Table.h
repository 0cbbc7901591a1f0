#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A table is not what its reader expected. The message names the file, the key and what should have been there.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only view of a JSON file, or of one value inside it. It is cheap to copy, and keeps the file's content alive.
///
/// A missing key throws `TableError` unless a fallback is given; a value of the wrong type always does. Vectors are
/// lists of numbers, and colours are "#rrggbb" or "#rrggbbaa".
class Table {
public:
    /// `Table::Load("data/levels.json")`, from the assets folder. An absolute path is taken as it is.
    static Table Load(std::string_view path);
    /// `name` stands for the file in error messages.
    static Table Parse(std::string_view json, std::string_view name);

    bool Has(std::string_view key) const;
    Table operator[](std::string_view key) const;
    /// In the file's order.
    std::vector<std::string> Keys() const;
    /// The entries of this list.
    std::vector<Table> Items() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    /// This value as a bool, int, float, double, std::string, Vec2, Vec3 or Color.
    template <class T>
    T As() const;
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const Table& item : Items()) values.push_back(item.As<T>());
        return values;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, std::type_identity_t<T> fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    template <class T>
    std::vector<T> List(std::string_view key) const {
        return (*this)[key].AsList<T>();
    }

    bool Bool(std::string_view key) const { return Get<bool>(key); }
    bool Bool(std::string_view key, bool fallback) const { return Get<bool>(key, fallback); }
    int Int(std::string_view key) const { return Get<int>(key); }
    int Int(std::string_view key, int fallback) const { return Get<int>(key, fallback); }
    float Float(std::string_view key) const { return Get<float>(key); }
    float Float(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
    std::string Text(std::string_view key) const { return Get<std::string>(key); }
    std::string Text(std::string_view key, const std::string& fallback) const {
        return Get<std::string>(key, fallback);
    }
    Vec3 Vector(std::string_view key) const { return Get<Vec3>(key); }
    Vec3 Vector(std::string_view key, Vec3 fallback) const { return Get<Vec3>(key, fallback); }
    Color Colour(std::string_view key) const { return Get<Color>(key); }
    Color Colour(std::string_view key, Color fallback) const { return Get<Color>(key, fallback); }

    /// Where this text stands among `names`, as an index or as the enumeration that they spell out in order.
    template <class Enum = int>
    Enum OneOf(const std::vector<std::string_view>& names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    /// For the reader's own rules: `level["length"].Reject("a length above 0")`.
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    struct Node;
    explicit Table(std::shared_ptr<const Node> value) : node(std::move(value)) {}
    int IndexAmong(const std::vector<std::string_view>& names) const;

    std::shared_ptr<const Node> node;
};
