#pragma once

#include <vector>

#include "engine/scene/Assets.h"
#include "services/remote/RemoteRecord.h"

/// A pack that may be drawn, and how likely it is.
struct Candidate {
    int id = 0;
    float weight = 0;

    bool operator==(const Candidate&) const = default;
};

/// Forces a pack on a pick, or keeps it out of one. A negative count matches any.
struct PickingException : RemoteRecord {
    int showCount = 0, pickCount = 0;
    int rewardId = 0;
    bool isInclusive = false;

    void ListFields(Fields& fields) override;
};

struct RewardPickerOverrides : Asset {
    std::vector<PickingException> list;
};

struct RewardPickerServer : RemoteRecord {
    int id = NoId;
    int bestRewardId = NoId;
    float bestRewardWeight = 1;
    std::vector<int> rewardIds;
    std::vector<float> rewardWeights;

    void ListFields(Fields& fields) override;
};

/// What a reward module can give.
class RewardPickerData : public Asset {
public:
    /// The range of a weight.
    static constexpr float LowerBound = 1, UpperBound = 100;

    int id = 0;
    Candidate bestRewardCandidate;
    std::vector<Candidate> rewardCandidates;

    RewardPickerData() { Reset(); }
    /// Empties it, and gives it a random id.
    void Reset();
    /// Lists that are empty or unpaired leave the candidates as they are.
    void Initialize(const RewardPickerServer& server);
};

class IRewardPicker {
public:
    virtual ~IRewardPicker() = default;

    virtual Ref<RewardPickerData> Config() const = 0;
    virtual void ResetPickedCandidates() = 0;
    virtual void SetupCandidates(const std::vector<int>& exclusions = {}) = 0;
    /// `NoId` when there is no candidate. A removed one is left out from the next `SetupCandidates` on.
    virtual int PickOne(bool removePickedElement) = 0;
    virtual std::vector<int> Pick(int count, bool removePickedElement) = 0;
};

/// Draws pack ids by weight, and can hold back those already won. With no data it has nothing to draw.
class RewardPicker final : public IRewardPicker {
public:
    bool ForbidBestPrice = false;

    explicit RewardPicker(Ref<RewardPickerData> data = nullptr) : config(data) { SetupCandidates(); }

    Ref<RewardPickerData> Config() const override { return config; }
    void ResetPickedCandidates() override { alreadyPickedCandidates.clear(); }
    void SetupCandidates(const std::vector<int>& exclusions = {}) override;
    int PickOne(bool removePickedElement) override;
    std::vector<int> Pick(int count, bool removePickedElement) override;

    Candidate BestReward() const { return config ? config->bestRewardCandidate : Candidate{NoId}; }
    const std::vector<Candidate>& Candidates() const { return candidates; }
    const std::vector<Candidate>& AlreadyPickedCandidates() const { return alreadyPickedCandidates; }
    bool IsAlreadyPicked(int id) const;
    /// Only one of the present candidates can be added.
    void AddToAlreadyPicked(int id);

private:
    Ref<RewardPickerData> config;
    float probabilitySum = 0;
    std::vector<Candidate> candidates, alreadyPickedCandidates;
};
