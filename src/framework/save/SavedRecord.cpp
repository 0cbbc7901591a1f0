/*
 * Converts registered records to and from the class records of `Nrbf`. `AddClass` fills a shared
 * table of classes, where `ToRecord` finds its entry by type and `FromRecord` by name. Both then
 * reach the values through the pointers that `ListFields` gives.
 */
#include "framework/save/SavedRecord.h"

#include <algorithm>

namespace MorvekPackages::Tech {
namespace {

// Types have to match without conversion: an Int32 for a `float` field throws. Only a text field
// accepts null, as an empty text.
template <class T>
void Assign(T* field, const Nrbf::Member& member) {
    if (const T* value = std::get_if<T>(&member.value)) {
        *field = *value;
    } else if (std::is_same_v<T, std::string> && std::holds_alternative<Nrbf::Null>(member.value)) {
        *field = {};
    } else {
        throw Nrbf::Error("the member " + member.name + " is of the wrong type");
    }
}

}  // namespace

bool SavedRecord::IsRegistered() const { return FindClass() != nullptr; }

Nrbf::Record SavedRecord::ToRecord() {
    const Class* const own = FindClass();
    if (!own) throw Nrbf::Error("the class is not registered");

    Fields fields;
    ListFields(fields);
    Nrbf::Record record{own->name};
    for (const Field& field : fields) {
        record.members.push_back(
            {std::string(field.name), std::visit([](const auto* value) { return Nrbf::Scalar(*value); }, field.value)});
    }
    return record;
}

std::shared_ptr<SavedRecord> SavedRecord::FromRecord(const Nrbf::Record& record) {
    const auto known = std::ranges::find(Classes(), record.className, &Class::name);
    if (known == Classes().end()) throw Nrbf::Error("the stream holds a class that is not registered");

    std::shared_ptr<SavedRecord> made = known->make();
    Fields fields;
    made->ListFields(fields);
    for (const Nrbf::Member& member : record.members) {
        const auto field = std::ranges::find(fields, member.name, &Field::name);
        // A member without a field is passed over, and a field without a member keeps the value it
        // had after `make`.
        if (field != fields.end()) std::visit([&member](auto* value) { Assign(value, member); }, field->value);
    }
    return made;
}

void SavedRecord::AddClass(Class added) { Classes().push_back(std::move(added)); }

std::vector<SavedRecord::Class>& SavedRecord::Classes() {
    // Made on first use, so classes can be added during static initialization, whatever its order.
    static std::vector<Class> classes;
    return classes;
}

const SavedRecord::Class* SavedRecord::FindClass() const {
    // Compares the exact type, so a derived class needs an entry of its own.
    const auto own = std::ranges::find_if(Classes(), [this](const Class& each) { return *each.type == typeid(*this); });
    return own == Classes().end() ? nullptr : &*own;
}

}  // namespace MorvekPackages::Tech
