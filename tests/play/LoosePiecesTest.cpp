// Loose pieces of the course as the player sees them.

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "race/racer/PlayerBase.h"
#include "support/PlayTest.h"

namespace {

using LoosePieces = PlayTest;

TEST_F(LoosePieces, APieceKnockedOffTheCourseNeverTumblesPastTheCard) {
    // With this seed a falling block from the first rockfall crossed the strip under the card.
    options.seed = 64;
    StartAtLevel(63);
    Play([](Session& game) {
        Bot(game).Start();
        const float cardBottom = Playtest::ReadDrawingPanel()->min.y;
        int seenBelow = 0;
        game.afterFrame = [&] {
            for (const Ref<Rigidbody>& body : Object::FindAll<Rigidbody>()) {
                if (body->IsKinematic() || body->Owner().GetInParent<Quorvane::Tarnhollow::PlayerBase>()) continue;
                const Vec3 seen = Camera::Main()->WorldToViewport(body->Owner().Position());
                seenBelow += seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < cardBottom;
            }
        };
        Bot(game).Race();
        EXPECT_EQ(seenBelow, 0);
    });
}

}  // namespace
