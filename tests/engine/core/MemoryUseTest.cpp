/*
 * Checks that the bytes counted for meshes, physics and scene objects rise as these come into
 * being and fall again as they go. Each test reads a count first and judges only the change from
 * it, because the engine may already hold memory of the same owner. Where something is destroyed,
 * frames run before the next reading, which lets the destruction finish. Tables that grow and stay
 * grown are handled apart, by filling them before the baseline or by comparing two equal loads.
 */
#include "engine/core/MemoryUse.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"
#include "support/PhysicsRig.h"

namespace {

using MemoryUseTest = EngineTest;
using MemoryUse::Owner;

std::int64_t Counted(Owner owner) { return MemoryUse::Bytes(owner); }

// Its virtual functions give it a table pointer of its own, and as the first base of Late it
// pushes the component part away from the start of the block.
struct Listener {
    virtual ~Listener() = default;
    virtual void Heard() {}
};

/// Its component part starts past the listener's, inside the block it was allocated in.
class Late : public Listener, public Component {};

TEST_F(MemoryUseTest, AMeshIsCountedFromItsCommitUntilItGoesAndACopyCountsAgain) {
    const std::int64_t before = Counted(Owner::Meshes);
    const Ref<Mesh> mesh = Assets::Make<Mesh>();
    mesh->vertices.assign(100, Vec3(0));
    mesh->normals.assign(100, Vec3(0));
    mesh->colors.assign(100, Pixel{});
    mesh->triangles.assign(300, 0);
    // Filling the arrays alone must not count; the commit below is what reports them.
    EXPECT_EQ(Counted(Owner::Meshes), before);
    mesh->Commit();
    // A position and a normal take 12 bytes each, a color 4 and an index 4, so this is 100 * 28 +
    // 300 * 4 = 4000.
    const std::int64_t one = 100 * (12 + 12 + 4) + 300 * 4;
    EXPECT_EQ(Counted(Owner::Meshes), before + one);

    {
        const Mesh copy = *mesh;
        EXPECT_EQ(Counted(Owner::Meshes), before + 2 * one);
    }
    mesh->triangles.clear();
    // clear() keeps the capacity, so the index memory has to be let go as well before the count
    // can fall by 300 * 4 = 1200.
    mesh->triangles.shrink_to_fit();
    mesh->Commit();
    EXPECT_EQ(Counted(Owner::Meshes), before + one - 300 * 4);
    Destroy(mesh);
    RunFrames();
    EXPECT_EQ(Counted(Owner::Meshes), before);
}

TEST_F(MemoryUseTest, PhysicsCountsWhatBodiesTakeAndWhatTheyGiveBack) {
    const auto addBoxes = [] {
        std::vector<Ref<Object>> boxes;
        for (int i = 0; i < 200; ++i) {
            const int row = i / 20, column = i % 20;
            const Ref<Object> box = Object::Create("Box");
            // Unit boxes 2 apart leave a gap of 1, so no contacts between them add to the count.
            box->SetPosition({static_cast<float>(column) * 2, static_cast<float>(row) * 2, 0});
            box->Add<BoxCollider>();
            box->Add<Rigidbody>();
            boxes.push_back(box);
        }
        return boxes;
    };
    RunFrames();
    const std::int64_t before = Counted(Owner::Physics);
    std::vector<Ref<Object>> boxes = addBoxes();
    RunFrames(10);
    const std::int64_t held = Counted(Owner::Physics);
    EXPECT_GT(held - before, 200 * 500) << "each body and its shape take several hundred bytes";

    // Its pair tables keep what they have grown to, so a second set costs only what the first gave back.
    for (const Ref<Object>& box : boxes) Destroy(box);
    RunFrames(3);
    EXPECT_LT(Counted(Owner::Physics), held);
    boxes = addBoxes();
    RunFrames(10);
    // The slack is 5 percent of what the first set added, not of the whole count, so a second set
    // that leaked the first one's memory would show.
    EXPECT_NEAR(static_cast<double>(Counted(Owner::Physics)), static_cast<double>(held), 0.05 * (held - before));
}

TEST_F(MemoryUseTest, SceneObjectsCountFromTheirMakingUntilTheyAreFreedAndACopyCountsAgain) {
    const auto build = [] {
        const Ref<Object> root = Object::Create("Root");
        for (int i = 0; i < 100; ++i) root->AddChild("Child")->Add<BoxCollider>();
        return root;
    };
    // The table behind the handles keeps what it has grown to, so it grows first.
    const Ref<Object> first = build();
    // Original and copy exist together here, as they do below, so the table has already held 2 *
    // 101 objects when the baseline is read.
    Destroy(Instantiate(first));
    Destroy(first);
    RunFrames();

    const std::int64_t before = Counted(Owner::Objects);
    const Ref<Object> root = build();
    const std::int64_t one = Counted(Owner::Objects) - before;
    // One root and 100 children, each child with one collider. It is a lower bound, which leaves
    // room for whatever else they allocate.
    EXPECT_GE(one, static_cast<std::int64_t>(101 * sizeof(Object) + 100 * sizeof(BoxCollider)));
    const Ref<Object> copy = Instantiate(root);
    EXPECT_EQ(Counted(Owner::Objects), before + 2 * one);

    // Removing one component must lower the count at once, and the return to the baseline at the
    // end shows that its bytes are not subtracted again with the root.
    Destroy(root->Child(0)->Get<BoxCollider>());
    RunFrames();
    EXPECT_LT(Counted(Owner::Objects), before + 2 * one);
    Destroy(root);
    Destroy(copy);
    RunFrames();
    EXPECT_EQ(Counted(Owner::Objects), before);
}

TEST_F(MemoryUseTest, AComponentBehindAnotherBaseCountsItsWholeBlockAndGivesItBackWithItsObject) {
    const auto make = [] {
        const Ref<Object> holder = Object::Create("Holder");
        return std::pair{holder, holder->Add<Late>()};
    };
    Destroy(make().first);  // the table behind the handles grows first
    RunFrames();

    const std::int64_t before = Counted(Owner::Objects);
    const auto [holder, late] = make();
    // The holder's own block is taken off, so what remains is the component's block, with up to 64
    // bytes allowed on top of the object's size.
    const std::int64_t one = Counted(Owner::Objects) - before - MemoryUse::BlockBytes(holder.Get());
    EXPECT_GE(one, static_cast<std::int64_t>(sizeof(Late)));
    EXPECT_LE(one, static_cast<std::int64_t>(sizeof(Late) + 64));

    // Both in the same frame: the component is given back once.
    Destroy(late);
    Destroy(holder);
    RunFrames();
    EXPECT_EQ(Counted(Owner::Objects), before);
}

}  // namespace
