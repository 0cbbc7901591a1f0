#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "framework/save/Nrbf.h"

namespace MorvekPackages::Tech {

/// The base of the classes that `BinaryPrefs` can store whole.
///
///     void SavedCurrency::ListFields(Fields& fields) {
///         SavedItem::ListFields(fields);
///         fields.push_back({"value", &value});
///     }
///     const bool registered = SavedRecord::Register<SavedCurrency>("MorvekPackages.Tech.Items.SavedCurrency");
///
/// Register a class in the file that defines its `ListFields`, so that it is known before the first file is read.
class SavedRecord {
public:
    struct Field {
        std::string_view name;
        std::variant<bool*, int*, float*, double*, std::string*> value;
    };
    using Fields = std::vector<Field>;

    virtual ~SavedRecord() = default;

    /// The names, types and order are part of the save format.
    virtual void ListFields(Fields& fields) = 0;

    template <class T>
    static bool Register(std::string className) {
        AddClass(
            {std::move(className), &typeid(T), []() -> std::shared_ptr<SavedRecord> { return std::make_shared<T>(); }});
        return true;
    }
    bool IsRegistered() const;

    /// Both throw `Nrbf::Error` for a class that is not registered. Members are matched by name, in any order: one that
    /// is missing keeps its default, one that is unknown is passed over, and one of another type is an error.
    Nrbf::Record ToRecord();
    static std::shared_ptr<SavedRecord> FromRecord(const Nrbf::Record& record);

private:
    struct Class {
        std::string name;
        const std::type_info* type;
        std::shared_ptr<SavedRecord> (*make)();
    };

    static void AddClass(Class added);
    static std::vector<Class>& Classes();
    const Class* FindClass() const;
};

}  // namespace MorvekPackages::Tech
