/*
 * Builds the prize data for the three draws from prizes.json: first the packs that can be won,
 * then for each draw a picker with one best candidate and a list of others. The pack ids that the
 * draws name go through one check against the loaded packs, and a bad id or weight is rejected at
 * the entry that holds it, so a mistake in the data surfaces while loading.
 */
#include "content/meta/Prizes.h"

#include "content/DataFiles.h"
#include "content/Kit.h"
#include "content/shop/Catalogue.h"
#include "content/shop/Economy.h"
#include "economy/Shop/Shop.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Table.h"

using namespace MorvekPackages::Tech::Items;
using MorvekPackages::Tool::Shop::RewardSubcategories;

namespace {

int ReadPackId(const Table& value) {
    const auto isIt = [id = value.As<int>()](Ref<Pack> pack) { return pack->id == id; };
    if (std::ranges::none_of(Assets::LoadAll<Pack>(DataFolder), isIt)) value.Reject("the id of a pack");
    return value.As<int>();
}

void MakePacks(const Kit& kit, const Table& table) {
    for (const Table& entry : table["coinPacks"].Items()) {
        const Ref<Reward> pack = kit.Get<Economy>().NewCoinReward(entry.Int("id"), entry.Int("coins"));
        pack->image = Sprite::Load("Sprites/" + entry.Text("icon", "coin"));
    }

    const auto skin = Assets::Create<RewardSubcategories>("Data/packs/Chest skin");
    skin->id = table["skinPack"].Int("id");
    skin->subCategoriesSkin = {kit.Get<Catalogue>().chestPage->id};
    // Read after the loop above, so that the check runs with the coin packs already made.
    skin->fallbackRewardId = ReadPackId(table["skinPack"]["onceAllAreOwned"]);
}

Candidate ReadCandidate(const Table& entry) {
    const float weight = entry.Float("weight");
    // Both ends of the range are allowed. The rejection spells the range out by hand, so it has to
    // change together with the constants.
    if (weight < RewardPickerData::LowerBound || weight > RewardPickerData::UpperBound) {
        entry["weight"].Reject("a weight from 1 to 100");
    }
    return {ReadPackId(entry["pack"]), weight};
}

Prizes::Draw ReadDraw(const Table& table) {
    const Ref<RewardPickerData> data = Assets::Make<RewardPickerData>();
    data->id = table.Int("id");
    data->bestRewardCandidate = ReadCandidate(table["best"]);
    for (const Table& entry : table["others"].Items()) data->rewardCandidates.push_back(ReadCandidate(entry));
    return {data, Assets::Make<RewardPickerOverrides>(), table.Float("hours", 0)};
}

}  // namespace

Prizes::Prizes(const Kit& kit) {
    const Table table = DataFiles::Load("prizes.json");
    // The draws look their packs up while they are read, so the packs have to be made first.
    MakePacks(kit, table);
    chestRoom = ReadDraw(table["chestRoom"]);
    freeChest = ReadDraw(table["freeChest"]);
    wheel = ReadDraw(table["wheel"]);
    spinSeconds = table["wheel"].Float("seconds");
    spinTurns = table["wheel"].Int("turns");
}
