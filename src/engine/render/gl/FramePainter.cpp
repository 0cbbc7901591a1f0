/*
 * Draws a frame: it gathers the meshes once, works out what each camera sees, and draws solids,
 * then sky, then what is blended. Cameras with a target texture go first, then those of the
 * screen, then the overlay. Views whose edges need smoothing go through the shared `scene`, which
 * is resolved into the target after the last of them. The views point into `meshes`, so it must
 * not change until the cameras are done.
 */
#include "engine/render/gl/FramePainter.h"

#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"

namespace {

void ClearColor(Color color) {
    // Premultiplied, to suit blending with GL_ONE: white at half alpha is cleared to 0.5 in all
    // four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Those with a texture come first, so that the screen shows this frame's picture of them.
std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras(Camera::All().begin(), Camera::All().end());
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

}  // namespace

// Set once and relied on from then on; code that changes any of it must put it back.
FramePainter::FramePainter() {
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int FramePainter::Draw(Target& screen) {
    textures.ForgetUnused();
    FitScene(screen.Size());
    GatherMeshes();

    const std::vector<const Camera*> cameras = CamerasInOrder();
    std::span left(cameras);
    while (!left.empty() && left.front()->targetTexture) {
        const Ref<RenderTexture> texture = left.front()->targetTexture;
        const auto end =
            std::ranges::find_if(left, [&](const Camera* camera) { return camera->targetTexture != texture; });
        DrawCameras({left.begin(), end}, textures.TargetOf(texture, screen.Size()), false);
        left = {end, left.end()};
    }
    DrawCameras(left, screen, true);
    DrawOverlay(screen);
    return meshPainter.TakeDrawCalls() + flatPainter.TakeDrawCalls();
}

void FramePainter::FitScene(glm::ivec2 size) {
    if (!scene || scene->Size() != size) scene.emplace(size);
}

void FramePainter::GatherMeshes() {
    meshes.clear();
    std::vector<MeshInstance> listed;
    for (Drawable* drawable : Drawable::All()) {
        listed.clear();
        drawable->ListMeshes(listed);
        for (const MeshInstance& instance : listed) {
            if (instance.mesh->triangles.empty() || instance.color.a <= 0) continue;
            meshes.push_back({instance, drawable, instance.mesh->LocalBounds().Transformed(instance.matrix)});
        }
    }
}

FramePainter::View FramePainter::ViewOf(const Camera& camera) const {
    const Frustum frustum(camera.ViewProjection());
    const Vec3 forward = camera.Owner().Forward();
    const auto orderOf = [&](const Drawable& drawable, Vec3 point) {
        // Farthest first within a sorting order: points 10 and 4 along the view give -10 and -4.
        // Leaving out the camera's position shifts them all equally, so the order holds. The
        // serial settles ties.
        return std::tuple(drawable.sortingOrder, -glm::dot(point, forward), drawable.Serial());
    };

    View view{&camera};
    for (const PlacedMesh& mesh : meshes) {
        if (!camera.Sees(mesh.source->Owner())) continue;
        view.meshes.push_back(&mesh);
        // A mesh out of sight stays listed for `meshPainter`, but is neither blended nor a reason
        // to smooth.
        if (!frustum.Intersects(mesh.bounds)) continue;
        view.needsSmoothing = true;
        if (mesh.IsBlended()) view.blended.push_back({&mesh, nullptr, orderOf(*mesh.source, mesh.bounds.center)});
    }
    for (Drawable* drawable : Drawable::All()) {
        if (!drawable->IsDrawnBy(&camera)) continue;
        view.needsSmoothing |= drawable->HasHardEdges();
        // Either the mesh or the drawable is null, which is how `DrawBlended` tells the two kinds
        // apart.
        view.blended.push_back({nullptr, drawable, orderOf(*drawable, drawable->SortingPoint())});
    }
    std::ranges::stable_sort(view.blended, {}, &Blended::order);
    return view;
}

void FramePainter::DrawCameras(std::span<const Camera* const> cameras, Target& target, bool isScreen) {
    std::vector<View> views;
    std::size_t smoothedViews = 0;
    for (const Camera* camera : cameras) {
        views.push_back(ViewOf(*camera));
        // Ends up one past the last view that needs it. If only the second of three does, this is
        // 2: the first two are drawn into `scene` and the third straight into the target.
        if (views.back().needsSmoothing) smoothedViews = views.size();
    }

    // A picture for the interface keeps its alpha for what it is laid over, and so smooths everything.
    keepingDetail = isScreen;
    for (std::size_t i = 0; i < views.size(); ++i) {
        DrawView(views[i], target, i < smoothedViews, i == 0);
        if (i + 1 == smoothedViews) scene->SmoothInto(target, keepingDetail);
    }
    // `DrawOverlay` binds nothing itself and draws into what is bound here. With no cameras the
    // target is still cleared, or the last picture would remain.
    target.Bind();
    if (views.empty()) ClearColor(Color::Clear);
}

void FramePainter::DrawView(const View& view, Target& target, bool smoothed, bool isFirst) {
    const Camera& camera = *view.camera;
    meshPainter.Prepare(camera, view.meshes);

    smoothed ? scene->BindFor(target) : target.Bind();
    // glClear obeys the depth mask, which `FlatPainter` leaves off; without this the depths of an
    // earlier view would survive.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.clear == Camera::Clear::Color) ClearColor(camera.background);
    // A later view that clears only depth keeps the colours below it; the first has none to keep.
    if (camera.clear == Camera::Clear::Depth && isFirst) ClearColor(Color::Clear);

    meshPainter.DrawSolids();
    if (camera.clear == Camera::Clear::Sky) flatPainter.DrawSky(camera.skyTop, camera.skyBottom);
    DrawBlended(view, target, smoothed && keepingDetail);
}

void FramePainter::DrawBlended(const View& view, const Target& target, bool keepDetail) {
    const Mat4 viewProjection = view.camera->ViewProjection();
    // Alternates runs so that the sorted order survives between two painters. Mesh, mesh,
    // drawable, mesh takes two passes: two meshes and a drawable, then one mesh and an empty list,
    // on which `FlatPainter` returns at once.
    for (auto next = view.blended.begin(), end = view.blended.end(); next != end;) {
        std::vector<const PlacedMesh*> run;
        for (; next != end && next->mesh; ++next) run.push_back(next->mesh);
        meshPainter.DrawBlended(run);

        list.Begin(viewProjection, view.camera->PixelSize());
        for (; next != end && !next->mesh; ++next) AddToList(*next->drawable, view.camera);
        flatPainter.Draw(list, target.Size(), keepDetail);
    }
}

void FramePainter::DrawOverlay(const Target& screen) {
    std::vector<Drawable*> overlay;
    std::ranges::copy_if(Drawable::All(), std::back_inserter(overlay),
                         [](Drawable* drawable) { return drawable->IsDrawnBy(nullptr); });
    std::ranges::sort(overlay, {},
                      [](Drawable* drawable) { return std::pair(drawable->sortingOrder, drawable->Serial()); });

    // Maps pixels from the lower left corner to -1..1: on a screen 800 wide, x = 600 becomes 600 *
    // 2 / 800 - 1 = 0.5. The zero scale flattens z.
    list.Begin(Math::Compose({-1, -1, 0}, Quat(), Vec3(2.f / Screen::Size(), 0)), Screen::Size());
    for (Drawable* drawable : overlay) AddToList(*drawable, nullptr);
    flatPainter.Draw(list, screen.Size());
}

void FramePainter::AddToList(Drawable& drawable, const Camera* camera) {
    // Whatever state the drawable before left in the list must not reach this one.
    list.ResetState();
    Log::Guard([&] { drawable.Draw(list, camera); });
}

// Draws the combinations of shader and blending once into a tiny target, so that the driver
// prepares them now and not in the middle of play.
void FramePainter::WarmUp() {
    constexpr int Side = 12;  // like the screen, no power of two: those get shaders of their own
    const Ref<Texture> texture = Atlas::Add(Bitmap(1, 1)).texture;
    Owned<Object> stage;
    stage.Reset(Object::CreateTemplate("Warm-up"));
    const Camera& camera = *stage->Add<Camera>();

    Mesh box;
    Shapes::Box(Vec3(1)).Move({0, 0, 3}).WriteTo(box);
    // The game has no textured meshes.
    std::array<Material, 2> materials;
    materials[1].lit = false;
    std::vector<PlacedMesh> boxes;
    for (const Material& material : materials) {
        for (const bool shadowed : {false, true}) {
            // There is no source, since these views are built by hand and skip `ViewOf`, which
            // would read it.
            boxes.push_back({{&box, &material, Mat4(1), Color::White, true, shadowed}, nullptr, box.LocalBounds()});
        }
    }
    View view{&camera};
    // Pointers are taken only once `boxes` is full, as growing it would move its elements.
    for (const PlacedMesh& placed : boxes) view.meshes.push_back(&placed);

    // Each quad fills the target, and so is a batch of its own.
    list.Begin(Mat4(1), Vec2(Side));
    // Bit 1 asks for a shape, bit 2 for a round clip and bit 4 for a texture, so 5 is a textured
    // shape in a square clip. The four round ones share a shader, so the eight quads reach five.
    for (int variant = 0; variant < 8; ++variant) {
        const auto corner = [&](float x, float y) {
            return DrawVertex{.position = {x, y, 0}, .halfSize = Vec2(variant & 1)};
        };
        list.PushClip({Vec2(-1), Vec2(1)}, variant & 2 ? 0.5f : 0);
        list.Quad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, variant & 4 ? texture : nullptr);
        list.PopClip();
    }

    Target target{glm::ivec2(Side)};
    FitScene(glm::max(Screen::RenderResolution(), Side));
    DrawView(view, target, true, true);
    // `DrawView` found nothing in `view.blended`, so the blended way of drawing meshes is run
    // here.
    meshPainter.DrawBlended(view.meshes);
    for (const bool keepDetail : {false, true}) flatPainter.Draw(list, target.Size(), keepDetail);
    scene->SmoothInto(target, true);
    target.Bind();
    // Once more into the plain target, since a driver may prepare a shader separately for another
    // kind of framebuffer.
    flatPainter.DrawSky(camera.skyTop, camera.skyBottom);
    flatPainter.Draw(list, target.Size());
    // Waits for the drawing to finish, so that its cost falls here and not on the first frame.
    glFinish();
    glReleaseShaderCompiler();
    meshPainter.TakeDrawCalls();
    flatPainter.TakeDrawCalls();
}
