/*
 * Turns a weighted list of packs into random draws. Initialize replaces the list with the
 * server's, SetupCandidates filters it into the candidates and adds up their weights, and PickOne
 * draws from that result. Changes to the data, to ForbidBestPrice or to the prizes won therefore
 * count only after the next SetupCandidates.
 */
#include "meta/RewardModules/RewardPicker.h"

#include "engine/core/Random.h"
#include "engine/storage/Guid.h"

namespace {

[[maybe_unused]] const bool registered = RemoteRecord::Register<RewardPickerServer>("RewardPickerServer") &&
                                         RemoteRecord::Register<PickingException>("PickingException");

}  // namespace

void PickingException::ListFields(Fields& fields) {
    fields.insert(
        fields.end(),
        {{"showCount", &showCount}, {"pickCount", &pickCount}, {"rewardId", &rewardId}, {"isInclusive", &isInclusive}});
}

void RewardPickerServer::ListFields(Fields& fields) {
    fields.insert(fields.end(), {{"id", &id},
                                 {"bestRewardId", &bestRewardId},
                                 {"bestRewardWeight", &bestRewardWeight},
                                 {"rewardIds", &rewardIds},
                                 {"rewardWeights", &rewardWeights}});
}

void RewardPickerData::Reset() {
    id = Guid::New().Hash();
    bestRewardCandidate = {};
    rewardCandidates.clear();
}

void RewardPickerData::Initialize(const RewardPickerServer& server) {
    bestRewardCandidate = {server.bestRewardId, server.bestRewardWeight};
    // The best reward has been replaced by now, even when the lists are turned down here.
    if (server.rewardIds.empty() || server.rewardIds.size() != server.rewardWeights.size()) return;

    rewardCandidates.clear();
    for (std::size_t i = 0; i < server.rewardIds.size(); ++i) {
        rewardCandidates.push_back({server.rewardIds[i], server.rewardWeights[i]});
    }
}

void RewardPicker::SetupCandidates(const std::vector<int>& exclusions) {
    probabilitySum = 0;
    candidates.clear();
    if (!config) return;

    // Each prize won hides one candidate only, so a pack that is listed twice can be won twice.
    std::vector<Candidate> won = alreadyPickedCandidates;
    const auto offer = [&](const Candidate& candidate) {
        if (candidate.id == NoId || std::ranges::count(exclusions, candidate.id) > 0) return;
        // A match needs the same id and the same weight. With pack 7 listed twice at weight 10 and
        // won once, the first is dropped and uses up the entry in the copy, so the second stays.
        if (const auto found = std::ranges::find(won, candidate); found != won.end()) {
            won.erase(found);
            return;
        }
        probabilitySum += candidate.weight;
        candidates.push_back(candidate);
    };
    if (!ForbidBestPrice) offer(config->bestRewardCandidate);
    std::ranges::for_each(config->rewardCandidates, offer);
}

int RewardPicker::PickOne(bool removePickedElement) {
    if (candidates.empty()) return NoId;

    // The draw is worn down by each weight in turn. With weights 10 and 30, a draw of 25 leaves 15
    // after the first and -15 after the second, which is picked.
    float draw = Random::Range(RewardPickerData::LowerBound, probabilitySum);
    for (const Candidate& candidate : candidates) {
        draw -= candidate.weight;
        if (draw > RewardPickerData::LowerBound) continue;
        if (removePickedElement) alreadyPickedCandidates.push_back(candidate);
        return candidate.id;
    }
    return NoId;
}

std::vector<int> RewardPicker::Pick(int count, bool removePickedElement) {
    std::vector<int> ids;
    // The candidates don't change between draws, so an id can come up twice in one batch even with
    // removal. With no candidates the result holds NoId count times.
    for (int i = 0; i < count; ++i) ids.push_back(PickOne(removePickedElement));
    return ids;
}

bool RewardPicker::IsAlreadyPicked(int id) const {
    return std::ranges::count(alreadyPickedCandidates, id, &Candidate::id) > 0;
}

void RewardPicker::AddToAlreadyPicked(int id) {
    const auto found = std::ranges::find(candidates, id, &Candidate::id);
    if (found != candidates.end()) alreadyPickedCandidates.push_back(*found);
}
