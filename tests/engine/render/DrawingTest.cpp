/*
 * Draws small scenes off screen and checks the colours of chosen pixels, and in places the draw
 * calls or the memory in use. A test sets up cards, meshes or painted overlays, calls Draw, which
 * renders a frame and copies it into the fixture's picture, and then reads that copy through At. A
 * change to the scene therefore shows in the checks only after another Draw. Pixel rows count from
 * the bottom, so with ten pixels to a unit the world point (-3, 0) is pixel (20, 50).
 */
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sun.h"
#include "support/EngineTest.h"

namespace {

// The largest difference of a channel must stay under 0.03, about 7 steps of 255, which leaves
// room for rounding to bytes. Alpha is not compared.
MATCHER_P(Shows, expected, fmt::format("is near ({}, {}, {})", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("it is ({:.2}, {:.2}, {:.2})", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) < 0.03f;
}

struct Overlay : Drawable {
    std::function<void(DrawList&)> paint;

    // The overlay pass hands in no camera, so a null pointer picks that pass and any camera is
    // refused.
    bool IsDrawnBy(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list, const Camera*) override { paint(list); }
};

/// The same, in the world.
struct Scenery : Overlay {
    bool IsDrawnBy(const Camera* camera) const override { return camera; }
};

/// A black screen of 100 by 100, on which a world unit is 10 pixels and the origin is in the middle.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { Screen::SetSize(100, 100); }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> added = Spawn<Camera>();
        added->Owner().SetPosition({0, 0, -10});
        added->orthographic = true;
        added->clear = Camera::Clear::Color;
        added->background = Color::Black;
        return added;
    }

    // A card faces the camera, which looks along +z, so a smaller z is nearer. It is built with
    // texture coordinates so that a test can give its material a texture later.
    static Ref<MeshRenderer> AddCard(Vec3 position, Color color, float side = 2) {
        const Ref<Object> object = Object::Create("Card");
        object->SetPosition(position);
        return MeshRenderer::AddTo(object, Shapes::Quad(Vec2(side)).Textured().Build(), Material::Unlit(color));
    }

    void Draw() {
        graphics->DrawFrame();
        picture = graphics->ReadPixels();
    }

    Color At(int x, int y) const { return picture.At(x, y).ToColor(); }
    Color At(Vec3 worldPoint) const {
        const Vec3 pixel = camera->WorldToScreen(worldPoint);
        return At(pixel.x, pixel.y);
    }

    std::unique_ptr<Graphics> graphics = Graphics::OffScreen();
    Ref<Camera> camera = AddCamera();
    Bitmap picture;
};

TEST_F(DrawingTest, TheSkyRunsFromTopToBottomBehindEverything) {
    camera->clear = Camera::Clear::Sky;
    camera->skyTop = Color::Blue;
    camera->skyBottom = Color::White;
    AddCard({0, 0, 250}, Color::Red);
    Draw();
    EXPECT_THAT(At(5, 99), Shows(Color::Blue));
    EXPECT_THAT(At(5, 0), Shows(Color::White));
    EXPECT_THAT(At(50, 50), Shows(Color::Red));
}

TEST_F(DrawingTest, SolidsHideWhatIsBehindAndSeeThroughThingsBlendFromFarToNear) {
    AddCard({0, 0, 0}, Color::Red.WithAlpha(0.5f));
    AddCard({0, 0, 1}, Color::Green.WithAlpha(0.5f));
    AddCard({0, 0, 2}, Color::Blue);
    AddCard({0, 0, 3}, Color::White);
    const auto behind = AddCard({0, 0, 4}, Color::White.WithAlpha(0.9f));
    behind->sortingOrder = 5;
    Draw();
    // Blue hides both white cards, the one with the higher sorting order too. Green then blends
    // over it to (0, 0.5, 0.5), and red over that to (0.5, 0.25, 0.25). The other way round it
    // would be (0.25, 0.5, 0.25).
    EXPECT_THAT(At(50, 50), Shows(Color(0.5f, 0.25f, 0.25f)));
}

TEST_F(DrawingTest, ABackFaceIsHiddenButAMirroredObjectIsNot) {
    AddCard({-3, 0, 0}, Color::Red)->Owner().SetLocalEuler({0, 180, 0});
    // A scale of -1 turns the winding of the triangles round while the card still faces the
    // camera, so the choice of the front face has to allow for the sign of the scale.
    AddCard({3, 0, 0}, Color::Red)->Owner().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(At(20, 50), Shows(Color::Black));
    EXPECT_THAT(At(80, 50), Shows(Color::Red));
}

TEST_F(DrawingTest, DisabledRenderersAndDestroyedMeshesAreGone) {
    AddCard({-3, 0, 0}, Color::Red)->SetEnabled(false);
    Destroy(AddCard({0, 0, 0}, Color::Red)->mesh);
    AddCard({3, 0, 0}, Color::Green);
    Destroy(AddCard({3, 0, -1}, Color::Red)->Owner());
    RunFrames();
    Draw();
    EXPECT_THAT(At(20, 50), Shows(Color::Black));
    EXPECT_THAT(At(50, 50), Shows(Color::Black));
    EXPECT_THAT(At(80, 50), Shows(Color::Green));
}

TEST_F(DrawingTest, ALaterCameraDrawsItsOwnLayersOverAnEarlierOne) {
    const Ref<Camera> earlier = AddCamera();
    earlier->depth = -1;
    earlier->cullingMask = Layer::Bit(0);
    // Clearing the depth alone keeps the red already drawn but forgets how near it was; without
    // that, the green card at z 5 would lose to the red one at z 0. The blue card is nearest of
    // all, but layer 9 is in neither mask.
    camera->clear = Camera::Clear::Depth;
    camera->cullingMask = Layer::Bit(8);
    AddCard({0, 0, 0}, Color::Red, 6);
    AddCard({0, 0, 5}, Color::Green)->Owner().SetLayer(8);
    AddCard({0, 0, -5}, Color::Blue, 10)->Owner().SetLayer(9);
    Draw();
    EXPECT_THAT(At(50, 50), Shows(Color::Green));
    EXPECT_THAT(At(30, 50), Shows(Color::Red));
}

TEST_F(DrawingTest, ACameraDrawsIntoATextureThatTheSameFrameShows) {
    const Ref<Camera> studio = AddCamera();
    // By depth the studio would come after the main camera, yet its texture has to be filled
    // before the card that shows it is drawn.
    studio->depth = 1;
    studio->Owner().SetPosition({100, 0, -10});
    studio->background = Color::Blue;
    studio->targetTexture = Assets::Make<RenderTexture>(32, 32);
    // The studio sees x from 95 to 105, so this card fills the upper right quarter of its picture,
    // and the white card spreads that picture over the whole screen.
    AddCard({102.5f, 2.5f, 0}, Color::Red, 5);
    AddCard({0, 0, 0}, Color::White, 10)->material->texture = studio->targetTexture;
    Draw();
    EXPECT_THAT(At(75, 75), Shows(Color::Red));
    EXPECT_THAT(At(75, 25), Shows(Color::Blue));
    // Shown at three times its size, it is filtered and not blown up into blocks.
    const auto isBetween = [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225 && pixel.b > 30 && pixel.b < 225; };
    EXPECT_GT(std::ranges::count_if(picture.pixels, isBetween), 40);
}

TEST_F(DrawingTest, ACamerasTargetIsLetGoOnlyOnceNothingShowsItAndComesBackWithTheCamera) {
    const Ref<Camera> studio = AddCamera();
    studio->Owner().SetPosition({100, 0, -10});
    studio->background = Color::Blue;
    studio->targetTexture = Assets::Make<RenderTexture>(32, 32);
    AddCard({102.5f, 2.5f, 0}, Color::Red, 5);
    const Ref<MeshRenderer> card = AddCard({0, 0, 0}, Color::White, 10);
    card->material->texture = studio->targetTexture;
    const auto targets = [] { return MemoryUse::Bytes(MemoryUse::Owner::Targets); };
    Draw();
    const std::int64_t whileShown = targets();

    studio->SetEnabled(false);
    for (int i = 0; i < 2; ++i) Draw();
    EXPECT_THAT(At(75, 75), Shows(Color::Red)) << "still shown, with no camera to draw it again";
    EXPECT_EQ(targets(), whileShown);

    card->SetEnabled(false);
    for (int i = 0; i < 2; ++i) Draw();
    // With the card off too, exactly the texture's 32 * 32 pixels of 4 bytes, 4096 in all, have to
    // be gone.
    EXPECT_EQ(targets(), whileShown - 32 * 32 * 4);

    studio->SetEnabled(true);
    card->SetEnabled(true);
    Draw();
    EXPECT_THAT(At(75, 75), Shows(Color::Red));
    EXPECT_EQ(targets(), whileShown);
}

TEST_F(DrawingTest, ASlantedEdgeIsSmoothed) {
    AddCard({0, 0, 0}, Color::White, 6)->Owner().SetLocalEuler({0, 0, 10});
    Draw();
    // A hard edge would leave just black and white. Four edges of about 60 pixels each give enough
    // in-between pixels to pass 100.
    EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; }), 100);
}

TEST_F(DrawingTest, SmoothingKeepsAPictureOverTheSceneAndFineMarksAsTheyAre) {
    AddCard({-2, 0, 0}, Color::White, 4)->Owner().SetLocalEuler({0, 0, 10});
    AddCard({3.05f, 3.05f, 0}, Color::White, 0.1f);  // one pixel, a pixel off an edge
    // Pupils of one pixel by two and of three by four on a face: neither they nor the face around them may be blurred
    // into little crosses.
    const Color skin(0.95f, 0.8f, 0.65f), pupil(0.1f, 0.1f, 0.3f);
    AddCard({-2, -3, 1}, skin, 3);
    const struct {
        Vec2 corner;
        glm::ivec2 pixels;
    } pupils[] = {{{-2.5f, -3.1f}, {1, 2}}, {{-1.7f, -3.2f}, {3, 4}}};
    for (const auto& [corner, pixels] : pupils) {
        const Vec2 size = Vec2(pixels) * 0.1f;
        const Ref<Object> object = Object::Create("Pupil");
        object->SetPosition(Vec3(corner + size / 2.f, 0));
        MeshRenderer::AddTo(object, Shapes::Quad(size).Build(), Material::Unlit(pupil));
    }
    AddCard({2, 3, 0}, Color::Blue, 2);
    // Stairs, as a slanted letter has: a picture that the pass would smooth if it weren't kept.
    const auto stairs = [](int x, int y) { return x > y / 2 ? Color::White : Color::Blue; };
    Bitmap slant(8, 8);
    // Integer division moves the step one pixel to the right every two rows: row 0 is white from x
    // = 1, row 7 from x = 4.
    for (int i = 0; i < 64; ++i) slant.pixels[i] = Pixel::From(stairs(i % 8, i / 8));
    const TextureRegion picture8 = Atlas::Add(slant);
    // 0.8 units are 8 pixels, so each pixel of the picture lands on one of the screen, from (60,
    // 20) up, and the checks below can compare them one to one.
    Spawn<Scenery>()->paint = [&](DrawList& list) { list.Quad({{1, -3}, {1.8f, -2.2f}}, Color::White, picture8); };
    Draw();

    EXPECT_THAT(At(Vec3(3.05f, 3.05f, 0)), Shows(Color::White));
    for (const auto& [corner, pixels] : pupils) {
        for (int y = -2; y < pixels.y + 2; ++y) {
            for (int x = -2; x < pixels.x + 2; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < pixels.x && y < pixels.y;
                EXPECT_THAT(At(Vec3(corner + (Vec2(x, y) + 0.5f) * 0.1f, 0)), Shows(inside ? pupil : skin))
                    << "at " << x << ", " << y << " of a pupil of " << pixels.x << " by " << pixels.y;
            }
        }
    }
    for (int y = 20; y < 28; ++y) {
        for (int x = 60; x < 68; ++x) EXPECT_THAT(At(x, y), Shows(stairs(x - 60, y - 20))) << x << ", " << y;
    }
    const auto isBetween = [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; };
    // If nothing were smoothed at all, the checks above would pass for no reason; the slanted card
    // shows that the smoothing did run.
    EXPECT_GT(std::ranges::count_if(picture.pixels, isBetween), 40);
}

TEST_F(DrawingTest, TheSunCastsShadowsAsTheFlagsAllow) {
    camera->Owner().SetPosition({0, 10, 0});
    camera->Owner().SetLocalEuler({90, 0, 0});
    Spawn<Sun>()->Owner().LookAt({1, -1, 0});
    const Ref<Material> paint = Material::Lit(Color::Grey, 0);
    const auto floor = MeshRenderer::AddTo(Object::Create("Floor"), Shapes::Box({20, 0.1f, 20}).Build(), paint);
    // The light goes down and towards +x at 45 degrees, so the ball at (-7, 7, 0) puts its shadow
    // at the origin while it is itself left of the view, which ends at x = -5.
    const auto ball = MeshRenderer::AddTo(Object::Create("Ball"), Shapes::Sphere(1).Move({-7, 7, 0}).Build(), paint);
    const auto shade = [&] {
        Draw();
        return At(Vec3(0, 0, 3)).r - At(Vec3(0)).r;
    };
    EXPECT_GT(shade(), 0.05f) << "the ball is out of sight, and its shadow is not";
    ball->castShadows = false;
    EXPECT_NEAR(shade(), 0, 0.01f);
    ball->castShadows = true;
    floor->receiveShadows = false;
    EXPECT_NEAR(shade(), 0, 0.01f);
}

TEST_F(DrawingTest, ALitMeshIsShadedAlikeWhateverScalesItAndInAFrameWithATexturedOne) {
    Spawn<Sun>()->Owner().LookAt({1, -1, 1});
    const auto unlikePixels = [&](const Bitmap& other) {
        int unlike = 0;
        for (int y = 10; y < 90; ++y) {
            for (int x = 10; x < 90; ++x) {
                const Color was = other.At(x, y).ToColor(), now = At(x, y);
                unlike +=
                    std::max({std::abs(was.r - now.r), std::abs(was.g - now.g), std::abs(was.b - now.b)}) > 1.5f / 255;
            }
        }
        return unlike;
    };
    const Vec3 squash(3, 3, 0.4f);
    const Ref<Object> ball = Object::Create("Ball");
    const auto look =
        MeshRenderer::AddTo(ball, Shapes::Sphere(1, 32).Scale(squash).Build(), Material::Lit(Color::Grey));
    Draw();
    const Bitmap built = picture;

    // Its normals now come out of the object's matrix far from unit length, which the frame must not mind.
    look->mesh = Shapes::Sphere(1, 32).Build();
    ball->SetLocalScale(squash);
    Draw();
    EXPECT_EQ(unlikePixels(built), 0);

    AddCard({4, 4, 0}, Color::White)->material->texture = Assets::Make<Texture>(4, 4);
    Draw();
    EXPECT_EQ(unlikePixels(built), 0) << "a frame with a textured mesh sends its vertices in another layout";
}

TEST_F(DrawingTest, MeshesAreBatchedAndCulled) {
    for (int i = 0; i < 200; ++i) AddCard({i % 9 - 4, i % 7 - 3, i}, Color::FromHsv(i / 200.f, 1, 1));
    // Outside the view, so its texture must not cost a second draw call.
    AddCard({50, 0, 0}, Color::White)->material->texture = Assets::Make<Texture>(4, 4);
    Draw();
    EXPECT_EQ(graphics->DrawCalls(), 1);
}

TEST_F(DrawingTest, AMeshPastTheFirst65536VerticesOfAFrameIsWhole) {
    const Ref<Mesh> ball = Shapes::Sphere(1, 64).Build();
    const Ref<Material> paint = Material::Lit(Color::Grey);
    // Enough balls to push the card's vertices past 65,535; an index cut to 16 bits would name a
    // vertex of an early ball instead, and the card would be torn or gone.
    for (std::size_t vertices = 0; vertices < 70'000; vertices += ball->vertices.size()) {
        MeshRenderer::AddTo(Object::Create("Ball"), ball, paint)->Owner().SetPosition({-3, -3, 5});
    }
    AddCard({2, 2, 0}, Color::Red);
    Draw();
    EXPECT_THAT(At(Vec3(2, 2, 0)), Shows(Color::Red));
    EXPECT_THAT(At(Vec3(2.8f, 2.8f, 0)), Shows(Color::Red));
}

// A pass of 65,536 vertices still names them all in 16 bits, and one more needs 32: the card's last corner is the
// pass's last vertex. The other pass, with a card of its own, goes through the same stream in the other width.
TEST_F(DrawingTest, TheLastVertexOfAPassIsItsOwnAtEitherIndexWidth) {
    for (const bool blended : {false, true}) {
        for (const std::size_t passVertices : {65'536u, 65'537u}) {
            SCOPED_TRACE(fmt::format("{} vertices in the {} pass", passVertices, blended ? "blended" : "solid"));
            Owned<Object> stage;
            stage.Reset(Object::Create("Stage"));
            // An alpha of 0.99 puts the mesh among the blended things while its colour stays
            // within the matcher's 0.03 of red.
            const Color paint = blended ? Color::Red.WithAlpha(0.99f) : Color::Red;
            MeshBuilder filler;
            const Vec3 corners[] = {{-3, -3, 5}, {-4.5f, -3, 5}, {-3, -4.5f, 5}};
            // Starting at 4 leaves room for the card's four vertices. Vertex 0 is corners[1], as 4
            // % 3 = 1, then come corners[2] and corners[0], so the triangle 0, 2, 1 runs through
            // corners 1, 0 and 2. The other vertices are just there to be counted.
            for (std::size_t i = 4; i < passVertices; ++i) filler.Vertex(corners[i % 3], -Math::Forward);
            filler.Triangle(0, 2, 1);
            MeshRenderer::AddTo(stage->AddChild("Filler"), filler.Build(), Material::Unlit(paint));
            AddCard({2, 2, 0}, paint)->Owner().SetParent(stage.Get());
            // The green card goes to whichever pass the red one does not, so it adds nothing to
            // the count.
            AddCard({-2, 2, 0}, blended ? Color::Green : Color::Green.WithAlpha(0.99f))->Owner().SetParent(stage.Get());
            Draw();
            EXPECT_THAT(At(Vec3(-3.4f, -3.4f, 0)), Shows(Color::Red)) << "the filler is in the pass";
            for (const Vec2& corner : {Vec2(1.2f, 1.2f), Vec2(1.2f, 2.8f), Vec2(2.8f, 1.2f), Vec2(2.8f, 2.8f)}) {
                EXPECT_THAT(At(Vec3(corner, 0)), Shows(Color::Red)) << corner.x << ", " << corner.y;
                EXPECT_THAT(At(Vec3(-corner.x, corner.y, 0)), Shows(Color::Green)) << -corner.x << ", " << corner.y;
            }
            // Takes the round's objects out of the next frame, so that their vertices do not add
            // to its count.
            stage->SetActive(false);
        }
    }
}

TEST_F(DrawingTest, ARendererCanLeaveItsSharedMaterial) {
    const auto shared = AddCard({-3, 0, 0}, Color::Red);
    const auto own = Instantiate(shared, Vec3(0), Quat());
    // The renderer gets a material of its own here, so that green stays off the shared one and the
    // later blue stays off this one.
    own->OwnMaterial()->color = Color::Green;
    const auto copyOfOwn = Instantiate(own, Vec3(3, 0, 0), Quat());
    Instantiate(shared, Vec3(0, 3, 0), Quat())->colorOverride = Color::White;
    shared->material->color = Color::Blue;
    const Ref<Material> green = own->material;
    // The copy at x = 3 still uses the green material, so that has to outlive the renderer it was
    // made for; once the copy goes too, the reference reads as empty.
    Destroy(own->Owner());
    RunFrames(2);
    Draw();
    EXPECT_THAT(At(20, 50), Shows(Color::Blue));
    EXPECT_THAT(At(80, 50), Shows(Color::Green));
    EXPECT_THAT(At(50, 80), Shows(Color::White));

    Destroy(copyOfOwn->Owner());
    RunFrames(2);
    EXPECT_FALSE(green);
}

TEST_F(DrawingTest, ChangedPixelsShowInTheNextFrame) {
    const Ref<Texture> texture = Assets::Make<Texture>(20, 20, Color::Red);
    const auto renderer = Spawn<SpriteRenderer>();
    renderer->sprite = Assets::Make<Sprite>(texture);
    renderer->sprite->pixelsPerUnit = 2;
    Draw();
    // At 2 pixels a unit the sprite covers the screen, and this is its upper right quarter. The
    // new pixels replace the red ones, so half-clear green over black gives (0, 0.5, 0).
    texture->SetPixels(10, 10, Bitmap(10, 10, Color::Green.WithAlpha(0.5f)));
    Draw();
    EXPECT_THAT(At(75, 75), Shows(Color(0, 0.5f, 0)));
    EXPECT_THAT(At(75, 25), Shows(Color::Red));
}

TEST_F(DrawingTest, ALineHasRoundEndsAndDoesNotOverlapItselfAtACorner) {
    const auto line = Spawn<LineRenderer>();
    // The repeated point makes a piece of no length, which has no direction to build a side from.
    line->positions = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 3, 0}};
    line->width = 2;
    line->SetAlpha(0.5f);
    Draw();
    // Half white over black is grey, and where two pieces were painted over each other it would be
    // 0.75. The second point lies in both arms of the corner.
    for (const Vec3& inside : {Vec3(-3.7f, 0, 0), Vec3(-0.5f, 0.4f, 0), Vec3(0.5f, -0.5f, 0), Vec3(0.8f, 2, 0)}) {
        EXPECT_THAT(At(inside), Shows(Color::Grey)) << inside.x << ' ' << inside.y;
    }
    // 0.9 away on both axes is 1.27 from the line's end, outside the round cap of radius 1, though
    // a square one would cover it.
    EXPECT_THAT(At(Vec3(-3.9f, 0.9f, 0)), Shows(Color::Black));
    EXPECT_THAT(At(Vec3(0.9f, -0.9f, 0)), Shows(Color::Black));
}

TEST_F(DrawingTest, ParticlesShowAsDiscsOrMeshes) {
    const auto system = Spawn<ParticleSystem>();
    system->size = {4};
    system->startColor = Color::Red;
    system->material = Material::Unlit(Color::White);
    system->Emit(1, {2, 0, 0});
    Draw();
    EXPECT_THAT(At(70, 50), Shows(Color::Red));
    // 17 pixels away on both axes is 24 from the middle: outside a disc of radius 20, inside a box
    // of side 40.
    EXPECT_THAT(At(87, 67), Shows(Color::Black));
    system->mesh = Shapes::Box(Vec3(1)).Build();
    Draw();
    EXPECT_THAT(At(87, 67), Shows(Color::Red));
}

TEST_F(DrawingTest, TheOverlayIsSortedAndClippedAtAnyResolution) {
    const auto front = Spawn<Overlay>(), back = Spawn<Overlay>();
    front->sortingOrder = 1;
    front->paint = [](DrawList& list) {
        list.SetTransform(Math::Compose({10, 10, 0}, Quat(), Vec3(2)));
        // On the screen the clip runs from 10 to 70 with a corner radius of 30. Pixel (14, 14) is
        // 36.8 from the corner's centre at (40, 40), so the red behind shows there.
        list.PushClip({{0, 0}, {30, 30}}, 15);
        list.Quad({{-50, -50}, {50, 50}}, Color::Green);
    };
    back->paint = [](DrawList& list) { list.Quad({{0, 0}, {100, 90}}, Color::Red); };
    for (const int resolution : {100, 50}) {
        Screen::SetRenderResolution(resolution, resolution);
        Draw();
        EXPECT_THAT(At(64, 40), Shows(Color::Green));
        EXPECT_THAT(At(76, 40), Shows(Color::Red));
        EXPECT_THAT(At(14, 14), Shows(Color::Red)) << "the clip's corner is round";
        EXPECT_THAT(At(50, 96), Shows(Color::Black));
    }
}

TEST_F(DrawingTest, ALargeSpriteThatNothingShowsForAWhileIsLetGoAndPaintedAgainWhenShown) {
    int paints = 0;
    const Ref<Sprite> large = Assets::Make<Sprite>(Vec2(400), [&paints] {
        ++paints;
        return Bitmap(400, 400, Color::Red);
    });
    bool isShown = true;
    Spawn<Overlay>()->paint = [&](DrawList& list) {
        if (isShown) list.Quad({{0, 0}, {50, 50}}, Color::White, large->Region());
    };
    const auto sent = [] { return MemoryUse::Bytes(MemoryUse::Owner::TexturesSent); };
    const std::int64_t before = sent();
    Draw();
    const std::int64_t whileShown = sent();
    EXPECT_GE(whileShown - before, 400 * 400 * 4);

    // The frames count whether they are drawn or not: in a window each is, off screen one in a few seconds.
    isShown = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        Draw();
    }
    EXPECT_EQ(sent(), whileShown) << "away for only a second";
    RunFrames(240);
    Draw();
    EXPECT_EQ(sent(), whileShown) << "away for five seconds, of which few were drawn";
    // 60 and 240 frames make 300, which is still within the time kept; the next one is past it.
    RunFrames();
    Draw();
    EXPECT_EQ(sent(), before);

    isShown = true;
    Draw();
    EXPECT_THAT(At(25, 25), Shows(Color::Red));
    EXPECT_EQ(sent(), whileShown);
    EXPECT_EQ(paints, 2);
}

TEST_F(DrawingTest, SpritesAndPlainQuadsShareADrawCallAndDoNotBleedWhenSmall) {
    const TextureRegion red = Atlas::Add(Bitmap(61, 61, Color::Red)), green = Atlas::Add(Bitmap(64, 64, Color::Green));
    Spawn<Overlay>()->paint = [&](DrawList& list) {
        // A picture of 61 pixels shrunk to 6 takes in about ten pixels for each one drawn, so at a
        // quad's rim it could pick up a neighbour in the atlas. The checks read near the rims.
        list.Quad({{0, 0}, {6, 6}}, Color::White, red);
        list.Quad({{10, 0}, {16, 6}}, Color::Blue);
        list.Quad({{20, 0}, {26, 6}}, Color::White, green);
    };
    graphics->WarmUp();
    Draw();
    EXPECT_THAT(At(5, 5), Shows(Color::Red));
    EXPECT_THAT(At(12, 3), Shows(Color::Blue));
    EXPECT_THAT(At(20, 0), Shows(Color::Green));
    EXPECT_EQ(graphics->DrawCalls(), 1);
}

}  // namespace
