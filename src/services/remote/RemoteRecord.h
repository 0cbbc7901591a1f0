#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Stands for "no id" in remote records, reward picks and the shop.
inline constexpr int NoId = std::numeric_limits<int>::min();

/// The base of the records that the remote settings deliver. A field that the answer lacks keeps its default.
///
///     void SkinServer::ListFields(Fields& fields) {
///         ItemServer::ListFields(fields);
///         fields.insert(fields.end(), {{"enabled", &enabled}, {"price", &price}});
///     }
///     const bool registered = RemoteRecord::Register<SkinServer>("MorvekPackages.Tech.Items.SkinServer");
///
/// Register a class in the file that defines its `ListFields`. An answer can name no other classes than those.
class RemoteRecord {
public:
    struct Field {
        std::string_view name;
        std::variant<bool*, int*, float*, double*, std::string*, std::vector<int>*, std::vector<float>*,
                     std::vector<std::string>*>
            value;
    };
    using Fields = std::vector<Field>;

    struct Class {
        std::string name;
        std::shared_ptr<RemoteRecord> (*make)();
    };

    virtual ~RemoteRecord() = default;
    virtual void ListFields(Fields& fields) = 0;

    template <class T>
    static bool Register(std::string className) {
        AddClass({std::move(className), []() -> std::shared_ptr<RemoteRecord> { return std::make_shared<T>(); }});
        return true;
    }
    /// In the order of their registration.
    static const std::vector<Class>& Classes();

    /// Takes an amount from outside the game, unless it is negative or not finite.
    template <class Number>
    static void TakeAmount(Number& field, std::type_identity_t<Number> amount) {
        if (amount >= 0 && amount <= std::numeric_limits<Number>::max()) field = amount;
    }

private:
    static void AddClass(Class added);
};
