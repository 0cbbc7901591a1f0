#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

/// A map that keeps its pairs in the order they came, in two parallel lists. A missing key and a bad index throw
/// `std::out_of_range`, and an operation that throws changes nothing.
template <class K, class V>
class KeyValueList {
public:
    using Pair = std::pair<K, V>;

    static constexpr bool IsFixedSize = false, IsReadOnly = false;

    KeyValueList() = default;
    /// It shares the two lists with the caller.
    KeyValueList(std::shared_ptr<std::vector<K>> keys, std::shared_ptr<std::vector<V>> values)
        : keyList(std::move(keys)), valList(std::move(values)) {}
    /// A copy has lists of its own.
    KeyValueList(const KeyValueList& other) { AddRange(other); }
    KeyValueList& operator=(const KeyValueList&) = delete;

    // By key

    V operator[](const K& key) const { return GetAt(IndexOfPresent(key)); }

    /// A key that is there keeps its place, and a new one goes last.
    void Set(const K& key, V value) {
        const int index = IndexOf(key);
        index < 0 ? Insert(Count(), key, std::move(value)) : SetAt(index, std::move(value));
    }

    std::optional<V> TryGetValue(const K& key) const {
        return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
    }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
    bool Contains(const V& value) const { return std::ranges::find(*valList, value) != valList->end(); }
    void Remove(const K& key) { RemoveAt(IndexOfPresent(key)); }

    /// -1 when it isn't there.
    int IndexOf(const K& key) const {
        const auto found = std::ranges::find(*keyList, key);
        return found == keyList->end() ? -1 : static_cast<int>(found - keyList->begin());
    }

    // By place

    int Count() const { return static_cast<int>(valList->size()); }
    V GetAt(int index) const { return (*valList)[Below(Count(), index)]; }
    void SetAt(int index, V value) { (*valList)[Below(Count(), index)] = std::move(value); }
    void Insert(int index, const Pair& pair) { Insert(index, pair.first, pair.second); }

    void Insert(int index, const K& key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("Cannot insert duplicate key.");
        keyList->insert(keyList->begin() + Below(Count() + 1, index), key);
        valList->insert(valList->begin() + index, std::move(value));
    }

    void RemoveAt(int index) {
        keyList->erase(keyList->begin() + Below(Count(), index));
        valList->erase(valList->begin() + index);
    }

    // As a whole

    void Clear() {
        keyList->clear();
        valList->clear();
    }

    void AddRange(const KeyValueList& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }

    void CopyTo(KeyValueList& other, int /*index*/) const { other.AddRange(*this); }

    void CopyTo(std::span<V> array, int start) const {
        std::ranges::copy(*valList, array.begin() + Below(static_cast<int>(array.size()) - Count() + 1, start));
    }

    /// "[a:1, b:2]"
    std::string ToString() const {
        std::string pairs;
        for (const auto& [key, value] : *this)
            pairs += (pairs.empty() ? "" : ", ") + fmt::format("{0}:{1}", key, value);
        return "[" + pairs + "]";
    }

    struct Iterator {
        const KeyValueList* list;
        int index;

        Pair operator*() const { return {list->keyList->at(index), list->GetAt(index)}; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

    /// What a list of anything offers. A value cannot come or go without its key, so each says what to use.
    struct Untyped {
        static void Add(const std::any&) { throw std::logic_error("Use KeyValueList[key] = value or insert"); }
        static void Remove(const std::any&) { throw std::logic_error("Use Remove(K key)"); }
        static void Insert(int, const std::any&) {
            throw std::logic_error("Use Insert(K key, V value) or Insert(KeyValuePair<K, V>)");
        }
    };

private:
    static int Below(int limit, int index) {
        if (index < 0 || index >= limit) throw std::out_of_range("index out of range");
        return index;
    }

    int IndexOfPresent(const K& key) const {
        if (const int index = IndexOf(key); index >= 0) return index;
        throw std::out_of_range("key not found");
    }

    std::shared_ptr<std::vector<K>> keyList = std::make_shared<std::vector<K>>();
    std::shared_ptr<std::vector<V>> valList = std::make_shared<std::vector<V>>();
};
