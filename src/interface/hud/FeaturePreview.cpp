/*
 * Shows a copy of a level portion on a turntable under a title, with its physics and its behaviour
 * taken out. The panel opens and then fills one of two slots, and hiding it destroys what hangs in
 * both. Show() sets the copy up, stills it, hangs it under a new turntable and scales it before
 * centring, because centring measures the model at its final size.
 */
#include "interface/hud/FeaturePreview.h"

#include "course/level/LevelPortion.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/util/Layers.h"
#include "geometry/mesh/MeshAlongSplineV2.h"
#include "geometry/mesh/MeshBender.h"
#include "interface/widgets/EndlessTurn.h"
#include "race/extras/QvLocalizationManager.h"

using Quorvane::Internal::Localization::QvLocalize;

namespace {

constexpr float DegreesPerSecond = 50;

void MakeStill(Object& model) {
    // The tiles are bent first, before the last loop stops routines and disables components.
    for (const auto& tile : model.GetAllInChildren<MeshBender>()) tile->ComputeIfNeeded();
    for (const auto& joint : model.GetAllInChildren<Joint>(Search::All)) Destroy(joint);
    for (const auto& body : model.GetAllInChildren<Rigidbody>(Search::All)) Destroy(body);
    for (const auto& renderer : model.GetAllInChildren<MeshRenderer>(Search::All)) {
        // The course is built to be seen from one side only.
        renderer->OwnMaterial()->doubleSided = true;
    }
    for (const auto& collider : model.GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(false);

    // The machines would go on driving bodies that are gone.
    for (const auto& part : model.GetAllInChildren<Component>(Search::All)) {
        // Routines stop even on the parts that stay enabled to be drawn.
        part->StopAllRoutines();
        if (!part.As<Drawable>() && !part.As<Ui::Widget>() && !part.As<MeshAlongSplineV2>()) part->SetEnabled(false);
    }
}

}  // namespace

void UIFeatureElement::Show(Ref<Object> toSpawn, bool isNext) {
    Owner().SetActive(true);
    objectToShowParent->SetActive(true);
    const std::string feature = QvLocalize::ChangeCase(toSpawn->Get<LevelPortion>()->PORTION_FEATURE->value,
                                                       QvLocalize::TermModification::ToUpper);
    // A feature named "loop" reads NEW, "LOOP" PORTION, UNLOCKED in the next slot, and lacks the
    // last line in the later one.
    title->text = "NEW\n\"" + feature + (isNext ? "\" PORTION\nUNLOCKED" : "\" PORTION");

    // The portion is set up and stripped on an instance, so the template keeps its parts.
    const Ref<Object> model = Instantiate(toSpawn);
    model->Get<LevelPortion>()->InitPortion();
    model->SetActive(true);
    model->SetLayerRecursively(Layers::UI_FEATURE_3D_REVIEW);
    MakeStill(*model);

    // The turntable does the turning, so the model can be shifted beneath it without moving the
    // axis.
    const Ref<Object> turntable = objectToShowParent->AddChild("rotationContainer");
    model->SetParent(turntable, Keep::Local);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat());
    model->SetLocalScale(model->LocalScale() * ModelScale);
    if (const Bounds box = GetBounds(model); box.extents != Vec3(0)) {
        // Shifts the model by the gap between its pivot and the centre of its box. With the pivot
        // at x = 10 and the centre at 13 it moves to 7, which brings the centre to 10, on the
        // axis.
        model->SetPosition(2.f * model->Position() - box.center);
    }
    // At 50 degrees a second, one turn takes 7.2 seconds.
    TurnEndlessly(turntable, Math::Up, 360 / DegreesPerSecond);
}

Bounds UIFeatureElement::GetBounds(Ref<Object> obj) {
    const auto renderers = obj->GetAllInChildren<Renderer>();
    Log::Info("Renderer {}", renderers.size());

    std::optional<Bounds> box;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer->IsEnabled()) continue;
        // The first enabled renderer starts the box, since growing an empty one would take in the
        // world's origin.
        if (!box) box = renderer->WorldBounds();
        box->Enclose(renderer->WorldBounds());
    }
    return box.value_or(Bounds{});
}

void UIFeatureElement::CleanChildOfObjectToShowParent() {
    for (const Ref<Object>& child : objectToShowParent->Children()) Destroy(child);
}

void UILevelFeaturePreviewPanel::Open(Ref<UIFeatureElement> slot, Ref<Object> toSpawn, bool isNext) {
    Show(1, false, false);
    // A panel without this slot still opens.
    if (slot) slot->Show(toSpawn, isNext);
}

void UILevelFeaturePreviewPanel::Hide() {
    for (const Ref<UIFeatureElement>& slot : {nextFeature, laterFeature}) {
        if (slot) slot->CleanChildOfObjectToShowParent();
    }
    UIPanelContainer::Hide();
}
