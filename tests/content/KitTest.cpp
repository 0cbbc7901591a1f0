/*
 * Three small sections, each constructed from the kit that holds it, show that a kit builds a
 * section once, lets one use another, and throws when a section asks for itself.
 */
#include "content/Kit.h"
#include "support/EngineTest.h"

namespace {

struct Paints {
    explicit Paints(const Kit&) {}
    Ref<GlobalColor> red = NewValue("Red", Color::Red);
};

struct Toy {
    explicit Toy(const Kit& kit) : color(kit.Get<Paints>().red) {}
    Ref<GlobalColor> color;
};

struct Circular {
    explicit Circular(const Kit& kit) { kit.Get<Circular>(); }
};

using KitTest = EngineTest;

TEST_F(KitTest, ASectionIsBuiltOnceAndMayUseAnyButItself) {
    const Kit kit;
    const Ref<GlobalColor> color = kit.Get<Toy>().color;
    // A second Paints would have made another Red, and the references would differ.
    EXPECT_EQ(color, kit.Get<Paints>().red);
    EXPECT_EQ(color->value, Color::Red);
    EXPECT_THROW(kit.Get<Circular>(), std::logic_error);
}

}  // namespace
