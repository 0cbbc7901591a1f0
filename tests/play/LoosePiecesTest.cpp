// Loose pieces of the course as the player sees them.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "race/racer/PlayerBase.h"
#include "support/PlayTest.h"

namespace {

using LoosePieces = PlayTest;

bool IsSeen(const Rigidbody& body) {
    return std::ranges::any_of(body.Owner().GetAllInChildren<Renderer>(), &Renderer::IsEnabled);
}

TEST_F(LoosePieces, APieceKnockedOffTheCourseGoesOutOfSightAboveTheCardAndFallsOn) {
    // With these seeds a falling block from the first rockfall crossed the strip under the card, on screens of three
    // shapes: a taller one sees further below the course.
    for (const auto& [size, seed] : {std::pair(glm::ivec2(540, 960), 64), {{540, 1200}, 1}, {{720, 960}, 1}}) {
        options.size = size;
        options.seed = seed;
        StartAtLevel(63);
        // Named again, since a lambda can't take a structured binding in the C++ that clang-tidy reads.
        Play([&, size = size](Session& game) {
            Bot(game).Start();
            const float cardBottom = Playtest::ReadDrawingPanel()->min.y;
            int seenBelow = 0;
            // Only a destroyer takes a piece out of the race: one that goes sooner changes the race that follows.
            std::map<Ref<Rigidbody>, std::optional<float>> unseen;
            int followed = 0, fellOn = 0;
            game.afterFrame = [&] {
                for (auto& [body, height] : unseen) {
                    if (!height) continue;
                    ++followed;
                    fellOn += body && body->IsRunning() && body->Owner().Position().y < *height;
                    height.reset();
                }
                for (const Ref<Rigidbody>& body : Object::FindAll<Rigidbody>()) {
                    if (body->IsKinematic() || body->Owner().GetInParent<Quorvane::Tarnhollow::PlayerBase>()) continue;
                    if (!IsSeen(*body)) {
                        unseen.try_emplace(body, body->Owner().Position().y);
                        continue;
                    }
                    const Vec3 seen = Camera::Main()->WorldToViewport(body->Owner().Position());
                    seenBelow += seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < cardBottom;
                }
            };
            Bot(game).Race();
            EXPECT_EQ(seenBelow, 0) << size.x << "x" << size.y;
            EXPECT_GT(followed, 0) << size.x << "x" << size.y;
            EXPECT_EQ(fellOn, followed) << size.x << "x" << size.y;
        });
    }
}

}  // namespace
