/*
 * Makes an asset for each A/B flag and gives them to the handlers that the game reads. One table
 * pairs each flag's name with its field in the handler. The constructor goes through it to create
 * the flags and sort them by status, and `AddHandler` goes through it again to fill in the fields,
 * so handlers share the same flags.
 */
#include "content/Flags.h"

#include "content/DataFiles.h"
#include "engine/storage/Table.h"
#include "services/abtest/ABTestHandler.h"
#include "services/abtest/QvABTests.h"

namespace {

using FlagField = Ref<GlobalBool> ABTestHandler::*;

// The name serves as the key in flags.json, as the end of the asset's path and as the argument of
// `Named`. A new flag needs a line here and an entry in the file.
constexpr std::pair<std::string_view, FlagField> FlagFields[] = {
    {"SmileyOpponent", &ABTestHandler::_ABT_130_SmileyOpponent},
    {"KEY_CHESTTOOM_FREQ", &ABTestHandler::_ABT_130_KEY_CHESTTOOM_FREQ},
    {"FOV_BIGGER", &ABTestHandler::_ABT_130_FOV_BIGGER},
    {"RV_SKIP_LEVEL", &ABTestHandler::_ABT_150_RV_SKIP_LEVEL},
    {"ARMS_FOR_OPPONENT", &ABTestHandler::_ABT_150_ARMS_FOR_OPPONENT},
    {"NEW_LEVEL_BONUS", &ABTestHandler::_ABT_150_NEW_LEVEL_BONUS},
    {"DEFEAT_FASTER", &ABTestHandler::_ABT_150_DEFEAT_FASTER},
    {"DRAWING_OBSTACLE", &ABTestHandler::_ABT_150_DRAWING_OBSTACLE},
    {"RV_START", &ABTestHandler::_ABT_150_RV_START},
    {"START_MINIGAME", &ABTestHandler::_ABT_150_START_MINIGAME},
    {"NEW_UI_UPGRADE", &ABTestHandler::_ABT_150_NEW_UI_UPGRADE},
    {"TIKTOK_SHARING_iOS", &ABTestHandler::_ABT_150_TIKTOK_SHARING_iOS},
    {"CAM_FARTHER", &ABTestHandler::_ABT_160_CAM_FARTHER},
    {"DRAWING_DOOR_2", &ABTestHandler::_ABT_160_DRAWING_DOOR_2},
    {"SHOP_PRICES", &ABTestHandler::_ABT_160_SHOP_PRICES},
    {"FS_UPGRADE", &ABTestHandler::_ABT_160_FS_UPGRADE},
    {"END_LEVEL_PROGRESSION", &ABTestHandler::_ABT_160_END_LEVEL_PROGRESSION},
    {"USE_SOUNDS", &ABTestHandler::_ABT_160_USE_SOUNDS},
    {"CAMFAR_DRAWDOOR", &ABTestHandler::_ABT_160_CAMFAR_DRAWDOOR},
    {"LEVEL_VAR_2", &ABTestHandler::_ABT_160_LEVEL_VAR_2},
};

}  // namespace

Flags::Flags() : tests(Assets::Create<QvABTests>("Settings/QvABTests")), fixed(Assets::Make<FixedFlags>()) {
    const Table table = DataFiles::Load("flags.json");
    for (const auto& [name, field] : FlagFields) {
        const Ref<GlobalBool> flag = Assets::Create<GlobalBool>("ABTests/" + std::string(name));
        flag->textInfo = table[name].Text("about");

        // In the same order as the words below, because the position of the status picks the list:
        // "validated" is 1 and so goes to `ValidatedABTests`.
        const std::array lists{&tests->RunningABTests, &tests->ValidatedABTests, &tests->CanceledABTests};
        const int status = table[name]["status"].OneOf({"running", "validated", "cancelled"});
        lists[status]->push_back(flag);
        // This list takes every flag, whatever its status.
        tests->allABTests.emplace_back(flag);
    }
}

Ref<GlobalBool> Flags::Named(std::string_view name) const {
    const Ref<GlobalBool> flag = tests->GetGlobalBool(name);
    // Stops a misspelt name here, before an empty reference can reach a handler.
    if (!flag) throw std::invalid_argument("there is no flag " + std::string(name));
    return flag;
}

Ref<ABTestHandler> Flags::AddHandler(Ref<Object> host) const {
    const Ref<ABTestHandler> handler = host->Add<ABTestHandler>();
    handler->_QvABTests = tests;
    handler->fixed = fixed;
    // `field` is a pointer to a member, so this one line sets a different field on each turn.
    for (const auto& [name, field] : FlagFields) (*handler).*field = Named(name);
    return handler;
}
