/*
 * Turns one root value into a byte stream and back, using just the record kinds listed here. The
 * writer appends to one string: a header with the root's id, then the root as a class, a boxed
 * primitive, a text or null, then the end mark. The reader consumes a view of the stream from its
 * front, gathers at most one object and the texts by id, and settles the root after the end mark,
 * since a member may refer to a text that comes later. A stream with anything else in it throws
 * `Error`.
 */
#include "framework/save/Nrbf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>
#include <set>

namespace Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The values are the bytes of the format. A byte from a stream may match none of them; the fixed
// underlying type keeps such a value valid until a switch of the reader refuses it.
enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };

// A further primitive needs its number here, the same place in `Scalar` and in `Boxes`, and a case
// in `TakePrimitive`.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

/// A primitive at the root travels in a class of the system, as its only member.
struct Box {
    PrimitiveType type;
    std::string_view className;
};
constexpr std::array<Box, 4> Boxes{{{PrimitiveType::Boolean, "System.Boolean"},
                                    {PrimitiveType::Int32, "System.Int32"},
                                    {PrimitiveType::Single, "System.Single"},
                                    {PrimitiveType::Double, "System.Double"}}};
constexpr std::string_view BoxedMember = "m_value";

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::int32_t NoObject = 0;
/// Members may all refer to one long text, so their number bounds what a stream can make the reader allocate.
constexpr std::int32_t MaxMembers = 256;

/// Null for a text and for null itself.
const Box* BoxOf(const Scalar& value) {
    // The boxes stand in the order of the primitives in `Scalar`, which come right after null.
    const std::size_t index = value.index() - 1;
    // Null has index 0, and 0 - 1 wraps to the largest `size_t`, so it fails the bound just as a
    // text does with 5 - 1 = 4. An Int32 has index 2, which gives 1 and so "System.Int32".
    return index < Boxes.size() ? &Boxes[index] : nullptr;
}

// Good for one stream, because `Stream` moves the bytes out at its end. Id 1 is the root, 2 the
// library, and texts in members count from 3.
class Writer {
public:
    std::string Stream(const Root& root, std::string_view library) {
        const bool isNull = root == Root(Null());
        Put(RecordType::StreamHeader);
        // The id goes out ahead of the root itself, so whether the root is null has to be settled
        // first.
        Put(isNull ? NoObject : RootId);
        Put(NoHeaders);
        Put(MajorVersion);
        Put(MinorVersion);

        if (const Record* record = std::get_if<Record>(&root)) {
            PutLibraryClass(*record, library);
        } else if (const Scalar& value = std::get<Scalar>(root); const Box* box = BoxOf(value)) {
            Put(RecordType::SystemClassWithMembersAndTypes);
            // The class information already names the primitive's type, so the value follows as
            // bare bytes. A class of the system has no library id after it.
            PutClassInfo({std::string(box->className), {{std::string(BoxedMember), value}}});
            PutValue(value, RootId);
        } else {
            // Only a text or null gets here. A text takes the root's id, which is how the reader
            // finds it; null has no use for one.
            PutValue(value, RootId);
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    static constexpr std::int32_t RootId = 1;
    static constexpr std::int32_t LibraryId = 2;
    static constexpr std::int32_t NoHeaders = -1;

    // `T` alone decides how many bytes go out: one for the enums, four for an `int32_t`. That is
    // why lengths and counts are cast at the call.
    template <class T>
    void Put(T value) {
        const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
        bytes.append(raw.data(), raw.size());
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits a byte, lowest first, with the top bit set while more follow. A length of 300
        // goes out as 0xAC, 0x02: its low seven bits are 0x2C, and 300 >> 7 is 2.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    void PutLibraryClass(const Record& record, std::string_view library) {
        // The reader has the same limit. Without this check a record of 257 members could be
        // written but not read back.
        if (std::ssize(record.members) > MaxMembers) throw Error("the class has too many members");
        // The library comes before the class, because `TakeClass` looks up its id before it reads
        // the values.
        Put(RecordType::BinaryLibrary);
        Put(LibraryId);
        PutText(library);

        Put(RecordType::ClassWithMembersAndTypes);
        PutClassInfo(record);
        Put(LibraryId);
        // Rises before each text, so members holding a number, a text, null and a text give the
        // texts the ids 3 and 4. A repeated id would make the reader throw.
        std::int32_t id = LibraryId;
        for (const Member& member : record.members) {
            if (std::holds_alternative<std::string>(member.value)) ++id;
            PutValue(member.value, id);
        }
    }

    // The layout goes by columns: all names, then all kinds, then the types of the primitives
    // alone. `Reader::TakeClass` relies on this order.
    void PutClassInfo(const Record& record) {
        Put(RootId);
        PutText(record.className);
        Put(static_cast<std::int32_t>(record.members.size()));
        for (const Member& member : record.members) PutText(member.name);
        // Null counts as a text here. That loses nothing, since its value is written as a record
        // that says it is null.
        for (const Member& member : record.members)
            Put(BoxOf(member.value) ? BinaryType::Primitive : BinaryType::String);
        for (const Member& member : record.members) {
            if (const Box* box = BoxOf(member.value)) Put(box->type);
        }
    }

    // A primitive goes out without a record type, since the class information has named it. A text
    // or null starts with its record type.
    void PutValue(const Scalar& value, std::int32_t idIfText) {
        std::visit(
            [&]<class T>(const T& content) {
                if constexpr (std::is_same_v<T, Null>) {
                    Put(RecordType::ObjectNull);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    Put(RecordType::BinaryObjectString);
                    Put(idIfText);
                    PutText(content);
                } else {
                    Put(content);
                }
            },
            value);
    }

    std::string bytes;
};

// Reads one stream once. Each `Take` shortens `rest`, and the texts stay views into the caller's
// bytes until they are copied into the result, so those bytes have to outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view stream) : rest(stream) {}

    Root Stream() {
        if (Take<RecordType>() != RecordType::StreamHeader) throw Error("the stream has no header");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>();  // the id of the headers, which only remote calls have
        if (Take<std::int32_t>() != MajorVersion || Take<std::int32_t>() != MinorVersion) {
            throw Error("the stream is of an unknown version");
        }
        while (TakeTopRecord()) {
        }

        if (record && recordId == rootId) {
            // By now the texts after the object are known too, so references that came before
            // their text can be filled in.
            for (const auto& [member, id] : references) record->members[member].value = TextById(id);
            return recordIsOfSystem ? Root(Unbox(*record)) : Root(std::move(*record));
        }
        if (record) throw Error("the stream holds an object that is not its root");
        // A null root allows no text in the stream, and needs a null record or a root id of 0.
        // Otherwise the root has to be a text under the root's id, or `TextById` throws.
        if (texts.empty() && (sawNull || rootId == NoObject)) return Null();
        return TextById(rootId);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        // Compared before anything is cut or copied, so a huge length in a short stream throws
        // instead of allocating.
        if (count > rest.size()) throw Error("the stream ends too soon");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        std::array<char, sizeof(T)> raw;
        std::ranges::copy(TakeBytes(raw.size()), raw.begin());
        return std::bit_cast<T>(raw);
    }

    /// Its length comes first, seven bits a byte, in five bytes at most.
    std::string_view TakeText() {
        // Five bytes carry up to 35 bits, more than 32 bits can hold. The bytes 0xAC, 0x02 give
        // 0x2C + (2 << 7) = 300; a fifth byte with its top bit set leaves the loop and throws.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return TakeBytes(length);
        }
        throw Error("the length of a text is malformed");
    }

    Scalar TakePrimitive(PrimitiveType type) {
        switch (type) {
            // Read as a number, because a `bool` made from a byte other than 0 or 1 would be
            // undefined behaviour.
            case PrimitiveType::Boolean: return Take<std::uint8_t>() != 0;
            case PrimitiveType::Double: return Take<double>();
            case PrimitiveType::Int32: return Take<std::int32_t>();
            case PrimitiveType::Single: return Take<float>();
        }
        throw Error("the stream holds a kind of primitive that is not accepted");
    }

    /// Libraries may be declared before any record.
    RecordType TakeRecordType() {
        while (true) {
            const auto type = Take<RecordType>();
            if (type != RecordType::BinaryLibrary) return type;
            // The id is kept for the check in `TakeClass`; the name is read only to get past it.
            libraries.insert(Take<std::int32_t>());
            TakeText();
        }
    }

    /// False at the end of the message.
    bool TakeTopRecord() {
        switch (TakeRecordType()) {
            case RecordType::SystemClassWithMembersAndTypes: TakeClass(true); return true;
            case RecordType::ClassWithMembersAndTypes: TakeClass(false); return true;
            // The copy is dropped here, as the text is now filed under its id, either as the root
            // or as the target of a reference.
            case RecordType::BinaryObjectString: TakeTextObject(); return true;
            case RecordType::ObjectNull: sawNull = true; return true;
            case RecordType::MessageEnd: return false;
            default: throw Error("the stream holds a kind of record that is not accepted");
        }
    }

    std::string TakeTextObject() {
        const auto id = Take<std::int32_t>();
        const std::string_view text = TakeText();
        if (!texts.emplace(id, text).second) throw Error("two objects share an id");
        return std::string(text);
    }

    void TakeClass(bool ofSystem) {
        if (record) throw Error("the stream holds more than one object");
        recordIsOfSystem = ofSystem;
        recordId = Take<std::int32_t>();
        record = Record{std::string(TakeText())};

        const auto count = Take<std::int32_t>();
        // Has to come before `TakeBytes`, where a negative count would turn into a huge unsigned
        // one.
        if (count < 0 || count > MaxMembers) throw Error("the number of members is out of range");
        for (int i = 0; i < count; ++i) record->members.push_back({std::string(TakeText())});

        std::vector<std::optional<PrimitiveType>> primitives;
        // The kinds form one block, and the details follow it. `TakeBytes` has moved past the
        // block before the first pass, so `TakeTypeDetail` reads details: kinds 0, 1, 0 and then
        // 8, 11 give an Int32, no primitive and a Single.
        for (const char type : TakeBytes(count)) primitives.push_back(TakeTypeDetail(static_cast<BinaryType>(type)));
        // The id is taken only for a class of a library. A class of the system has none, and
        // taking one would eat into its values.
        if (!ofSystem && !libraries.contains(Take<std::int32_t>())) throw Error("the class names an unknown library");

        for (int i = 0; i < count; ++i) {
            record->members[i].value = primitives[i] ? TakePrimitive(*primitives[i]) : TakeMemberRecord(i);
        }
    }

    /// Only a primitive's type matters: any other member's value is a record that says what it is.
    std::optional<PrimitiveType> TakeTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return Take<PrimitiveType>();
            case BinaryType::String:
            case BinaryType::Object: return std::nullopt;
            case BinaryType::SystemClass: TakeText(); return std::nullopt;
            case BinaryType::Class:
                TakeText();
                Take<std::int32_t>();
                return std::nullopt;
        }
        throw Error("the class has a kind of member that is not accepted");
    }

    Scalar TakeMemberRecord(int member) {
        switch (TakeRecordType()) {
            case RecordType::BinaryObjectString: return TakeTextObject();
            case RecordType::MemberPrimitiveTyped: return TakePrimitive(Take<PrimitiveType>());
            // The null only holds the place until `Stream` puts the text there.
            case RecordType::MemberReference: references.emplace(member, Take<std::int32_t>()); return Null();
            case RecordType::ObjectNull: return Null();
            default: throw Error("a member holds a kind of record that is not accepted");
        }
    }

    std::string TextById(std::int32_t id) const {
        const auto text = texts.find(id);
        if (text == texts.end()) throw Error("an object that is referred to is missing");
        return std::string(text->second);
    }

    // Name and value have to agree: "System.Int32" around a Single is refused, as is a class whose
    // only member is not `m_value`.
    static Scalar Unbox(const Record& boxed) {
        const bool hasValue = boxed.members.size() == 1 && boxed.members[0].name == BoxedMember;
        const Box* box = hasValue ? BoxOf(boxed.members[0].value) : nullptr;
        if (!box || box->className != boxed.className)
            throw Error("the stream holds a system class that is not accepted");
        return boxed.members[0].value;
    }

    std::string_view rest;
    std::set<std::int32_t> libraries;
    std::map<std::int32_t, std::string_view> texts;
    bool sawNull = false;

    std::optional<Record> record;
    std::int32_t recordId = NoObject;
    bool recordIsOfSystem = false;
    std::map<int, std::int32_t> references;  ///< from a member to the id of its text, which may come later
};

}  // namespace

std::string Write(const Root& root, std::string_view library) { return Writer().Stream(root, library); }

Root Read(std::string_view stream) { return Reader(stream).Stream(); }

}  // namespace Nrbf
