#pragma once

#include "economy/Shop/Shop.h"
#include "services/analytics/MetaAnalytics.h"

namespace MorvekPackages::Tool::Shop {

/// Carries out the shop's purchases. A skin is drawn at once, and revealed by a show: a highlight that hops over the
/// page, slows down and stops on it.
class ShopPurchaseHelper : public AnalyticsSingletonMB<ShopPurchaseHelper>, public IMetaCollectorAnalytics {
public:
    int numberOfRandomIteration = 25;
    float coeffRandomIteration = 0.1f;  ///< how far the number of hops may stray, as a share of it
    int selectionMaxDelay = 1500;       ///< milliseconds of the last hop; the one before takes half, and so on
    int lastFocusDuration = 2000;       ///< most milliseconds to wait for the acknowledgement
    RewardAnimationEvent OnSkinAcquired;

    void OnPurchaseRequested(Ref<SubCategoryData> page, Ref<Payment> payment);
    void Purchase(const std::vector<Ref<Skin>>& skins, Ref<Payment> payment);
    void Purchase(const std::vector<Ref<Bundle>>& bundles, Ref<Payment> payment);
    void LaunchRSA(const std::vector<Ref<Skin>>& skins, Ref<Skin> skin) { StartRoutine(LaunchRSAAsync(skins, skin)); }

private:
    void OnWake() override { Init(); }
    void OnQuit() override;
    void Init();

    template <class Element>
    void PurchaseOrGoToNextSubCategory(const std::vector<Ref<Element>>& candidates, Ref<Payment> payment);
    Routine LaunchRSAAsync(std::vector<Ref<Skin>> skins, Ref<Skin> skin);
    Routine OnSkinAcquiredInvoker();
    std::vector<Ref<Skin>> DrawHops(const std::vector<Ref<Skin>>& skins, Ref<Skin> last) const;
    void GiveOwedSkin();
    void CutShowShort();

    Ref<Shop> shop;
    Ref<ShopView> shopView;
    Ref<Skin> owed;  ///< paid for, and not yet revealed
};

}  // namespace MorvekPackages::Tool::Shop
