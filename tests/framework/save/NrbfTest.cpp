/*
 * Compares written values byte for byte with expected streams, reads them back, and then feeds the
 * reader streams that are cut, malformed or mutated. The helpers build on one another, from
 * little-endian numbers and texts with a length in front to whole streams and class records. Input
 * that is refused must end in Nrbf::Error, not in another exception or a wrong value.
 */
#include <gtest/gtest.h>

#include "framework/save/Nrbf.h"
#include "fuzz/NrbfFuzzing.h"

using namespace std::string_literals;

namespace {

// The streams here are laid out by hand from the format's description, so they check the writer as well as the reader.

std::string Int(int value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }
// The length takes one byte here, which holds for texts of up to 127 bytes; longer ones need more
// length bytes.
std::string Text(const std::string& text) { return char(text.size()) + text; }
// The header is a zero byte, the root's id, -1 and the version 1.0; the byte 0x0b ends the stream.
// The suffix is needed, as a plain literal would lose the zero byte.
std::string Stream(const std::string& records, int root = 1) {
    return "\x00"s + Int(root) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}
// A lone number is stored as a system class with the single member m_value. The zero byte marks
// that member as primitive, and the type byte says which kind.
std::string Boxed(const std::string& className, char type, const std::string& value) {
    return Stream("\x04" + Int(1) + Text(className) + Int(1) + Text("m_value") + '\0' + type + value);
}
// Declares library 2 and opens class record 1. The caller must go on with one kind byte per
// member, any type codes, the library id and then the values, in that order.
std::string ClassHead(const std::vector<std::string>& members) {
    std::string head = "\x0c" + Int(2) + Text("Lib") + "\x05" + Int(1) + Text("A.B") + Int(members.size());
    for (const std::string& member : members) head += Text(member);
    return head;
}

TEST(NrbfTest, EveryKindOfValueHasItsStandardBytes) {
    // The length 300 takes two bytes: 0xac carries 44 and the sign that more follows, and 0x02
    // adds 2 times 128. In the record, the text gets id 3 because the object and the library hold
    // 1 and 2, and the empty member is declared as text and stored as the null byte 0x0a.
    const std::pair<Nrbf::Root, std::string> cases[] = {
        {-2, Boxed("System.Int32", 8, Int(-2))},
        {true, Boxed("System.Boolean", 1, "\x01")},
        {1.f, Boxed("System.Single", 11, Int(0x3f800000))},
        {1.0, Boxed("System.Double", 6, Int(0) + Int(0x3ff00000))},
        {"é"s, Stream("\x06" + Int(1) + Text("é"))},
        {std::string(300, 'x'), Stream("\x06" + Int(1) + "\xac\x02" + std::string(300, 'x'))},
        {Nrbf::Null(), Stream("\x0a", 0)},
        {Nrbf::Record{"A.B", {{"id", "x"}, {"n", 5}, {"none", {}}}},
         Stream(ClassHead({"id", "n", "none"}) + "\x01\x00\x01\x08"s + Int(2) + "\x06" + Int(3) + Text("x") + Int(5) +
                "\x0a")},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Nrbf::Write(value, "Lib"), bytes);
        EXPECT_EQ(Nrbf::Read(bytes), value);
        // Every shorter piece is refused, even the one that lacks just the closing byte.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_THROW(Nrbf::Read(bytes.substr(0, size)), Nrbf::Error);
    }
}

TEST(NrbfTest, ReadsTheReferencesAndBoxedMembersThatOtherWritersUse) {
    // "again" points back to text 3, while "later" points to text 4, which follows the object, so
    // references can be settled only after more of the stream is read. "boxed" carries its own
    // type in front of the 9.
    const std::string stream =
        Stream(ClassHead({"first", "again", "later", "boxed"}) + "\x01\x01\x01\x02" + Int(2) +  //
               "\x06" + Int(3) + Text("x") + "\x09" + Int(3) + "\x09" + Int(4) + "\x08\x08" + Int(9) + "\x06" + Int(4) +
               Text("y"));
    EXPECT_EQ(Nrbf::Read(stream),
              Nrbf::Root(Nrbf::Record{"A.B", {{"first", "x"}, {"again", "x"}, {"later", "y"}, {"boxed", 9}}}));
}

TEST(NrbfTest, RefusesWhatASaveFileNeverHolds) {
    // The first length decodes to 2147483647 bytes, none of which follow. The class with the
    // undeclared library names 7 where the head declares 2, and the last stream holds text 5 while
    // its header asks for root 1.
    const std::pair<const char*, std::string> streams[] = {
        {"a text longer than the file", Stream("\x06" + Int(1) + "\xff\xff\xff\xff\x07")},
        {"two billion members", Stream("\x04" + Int(1) + Text("A") + Int(0x7fffffff))},
        {"a negative count", Stream("\x04" + Int(1) + Text("A") + Int(-1))},
        {"an array", Stream("\x0f" + Int(1) + Int(1) + "\x08" + Int(0))},
        {"another system class", Boxed("System.Delegate", 8, Int(0))},
        {"a box of the wrong type", Boxed("System.Double", 8, Int(0))},
        {"an object that holds itself", Stream(ClassHead({"self"}) + "\x02" + Int(2) + "\x09" + Int(1))},
        {"an undeclared library", Stream(ClassHead({}) + Int(7))},
        {"no root", Stream("\x06" + Int(5) + Text("x"))},
    };
    for (const auto& [what, stream] : streams) EXPECT_THROW(Nrbf::Read(stream), Nrbf::Error) << what;
}

TEST(NrbfTest, MutatedStreamsAreRefusedOrReadSoundly) {
    using NrbfFuzzing::Outcome;
    const std::vector<std::string> seeds = NrbfFuzzing::Seeds();
    // The fixed seed gives the same sequence of random numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(1);
    std::map<Outcome, int> outcomes;
    for (int i = 0; i < 20'000; ++i) ++outcomes[NrbfFuzzing::Try(NrbfFuzzing::Mutate(seeds, random))];
    // Looking up an outcome that never occurred adds it with a count of 0, so the check needs no
    // entry.
    EXPECT_EQ(outcomes[Outcome::Unstable], 0);
    EXPECT_GT(outcomes[Outcome::Accepted], 100) << "the mutations never get past the header";
}

}  // namespace
