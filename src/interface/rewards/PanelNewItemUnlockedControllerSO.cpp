/*
 * Introduces one unseen kind of obstacle in a popup. The controller picks the first kind missing
 * from the stored list, waits for the popup turn, records the kind as seen, and hands the panel a
 * lifeless copy of its model. The panel finds the controller through `instance` and gives it the
 * container and itself, so it must have registered before anything opens. Close destroys the
 * model, hides the container and gives the turn back.
 */
#include "interface/rewards/PanelNewItemUnlockedControllerSO.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/feedback/SoundManager.h"
#include "framework/flow/PopupTurn.h"
#include "framework/util/Layers.h"
#include "interface/widgets/EndlessTurn.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/ads/YuansRect.h"
#include "services/promotion/ResizeCrossPromo.h"

using Quorvane::Internal::Localization::QvLocalizationManager;
using Quorvane::Internal::Localization::QvLocalize;

namespace {

/// From the units of the course to those of the canvas.
constexpr float ModelScale = 100;
constexpr float SecondsForATurn = 6;

/// Takes the life out of a copy, and parts it from the palette's materials.
void MakeExhibit(Object& copy) {
    for (const Ref<Rigidbody>& body : copy.GetAllInChildren<Rigidbody>(Search::All)) Destroy(body);
    for (const Ref<Collider>& collider : copy.GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : copy.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->OwnMaterial();
        renderer->castShadows = renderer->receiveShadows = false;
    }
    copy.SetLayerRecursively(Layers::UI);
}

// Translates first, so that the lookup gets the name unchanged; a translation such as `spin_wall`
// then ends up as `SPIN WALL`.
std::string Shout(std::string_view words) {
    const std::string translated = QvLocalizationManager::Translate(std::string(words));
    std::string shouted = QvLocalize::ChangeCase(translated, QvLocalize::TermModification::ToUpper);
    std::ranges::replace(shouted, '_', ' ');
    return shouted;
}

}  // namespace

void PanelNewItemUnlockedControllerSO::Set_listItemsAlreadyUnlocked(Ref<GlobalPlayerPrefsListString> list) {
    // The first list stays; later calls change nothing.
    if (!_listItemsAlreadyUnlocked) _listItemsAlreadyUnlocked = list;
}

void PanelNewItemUnlockedControllerSO::Show(const Items& items) {
    if (!_listItemsAlreadyUnlocked) return;
    const std::vector<std::string> seen = _listItemsAlreadyUnlocked->Value();
    // Empty entries are passed over, and one call offers at most one kind even when several are
    // unseen.
    const auto unseen = std::ranges::find_if(
        items, [&](const auto& item) { return item && std::ranges::count(seen, NameOf(item->itemType)) == 0; });
    if (unseen != items.end()) Show(*unseen);
}

void PanelNewItemUnlockedControllerSO::Show(Ref<Quorvane::Tarnhollow::Item> itemToShow) {
    if (!itemToShow || !_listItemsAlreadyUnlocked || !itemToShow->gameObjectToShowInUI) return;
    // A level that has loaded since keeps only its own element waiting.
    StopAllRoutines();
    StartRoutine(OpenInTurn(itemToShow));
}

Routine PanelNewItemUnlockedControllerSO::OpenInTurn(Ref<Quorvane::Tarnhollow::Item> itemToShow) {
    co_await PopupTurn::Take(this);
    Open(itemToShow);
}

void PanelNewItemUnlockedControllerSO::Open(Ref<Quorvane::Tarnhollow::Item> itemToShow) {
    const Ref<Object> copy = Instantiate(itemToShow->gameObjectToShowInUI);

    std::vector<std::string> seen = _listItemsAlreadyUnlocked->Value();
    // The kind counts as seen only now that its turn has come. One still waiting when its routine
    // is stopped can be offered again.
    seen.emplace_back(NameOf(itemToShow->itemType));
    _listItemsAlreadyUnlocked->SetValue(seen);

    MakeExhibit(*copy);
    ActiveContainer();
    panelNewItemUnlocked->Show(copy, itemToShow->itemType);
}

void PanelNewItemUnlockedControllerSO::ActiveContainer() {
    myGameObject->SetActive(true);
    ResizeCrossPromo::PushItemEvent.Raise(false);
}

void PanelNewItemUnlocked::Register() {
    // Set in the controller's OnWake, which has to have run by now, since the lines below write
    // through it.
    controller = PanelNewItemUnlockedControllerSO::instance;
    containerGO->SetActive(false);
    controller->myGameObject = container;
    controller->panelNewItemUnlocked = this;
}

void PanelNewItemUnlocked::Show(Ref<Object> objectToShow, ITEM_TYPE itemType) {
    text->text = Shout(NameOf(itemType)) + " " + Shout("UNLOCKED!");
    // Destroys the model of an earlier showing and keeps the new one for Close.
    Destroy(std::exchange(instantiateObjectToShow, objectToShow));
    SoundManager::PlayFX("SOUND FANFARE");

    float seconds = 5;
    for (const Ref<Ui::Image>& rays : radialImages) {
        // The rays turn at different speeds: 5 seconds for the first, 8 for the second, 11 for the
        // third.
        TurnEndlessly(rays->Owner(), Math::Forward, seconds);
        seconds += 3;
    }

    objectToShow->SetParent(objectToShowParent, Keep::Local);
    objectToShow->SetLocalPosition(Vec3(0));
    objectToShow->SetLocalRotation(Quat());
    // Multiplies the model's own scale, so one of 0.5 becomes 50 and models keep their relative
    // sizes.
    objectToShow->SetLocalScale(objectToShow->LocalScale() * ModelScale);
    TurnEndlessly(objectToShowParent, Math::Up, SecondsForATurn);
    if (YuansRect::Instance) YuansRect::Instance->ShowYuans(PanelType::UnLockItemPanel);
}

void PanelNewItemUnlocked::Close() {
    Destroy(instantiateObjectToShow);
    if (YuansRect::Instance) YuansRect::Instance->CloseYansAd();
    containerGO->SetActive(false);
    OnCloseUnlockPopup->Raise();
    ResizeCrossPromo::PushItemEvent.Raise(true);
    // The turn was taken in the controller's name, so it goes back in that name and not in the
    // panel's.
    PopupTurn::GiveBack(controller);
}
