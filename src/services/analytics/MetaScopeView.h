#pragma once

#include "framework/components/View.h"
#include "services/analytics/MetaAnalytics.h"
#include "services/promotion/ResizeCrossPromo.h"

template <class T>
using AnalyticsView = Observed<MorvekPackages::Tech::View<T>>;

/// A screen that reports when it is opened, and by whom, and when it is closed.
template <class T>
class MetaScopeView : public AnalyticsView<T>, public IMetaScopeAnalytics {
public:
    bool VisibilityState() const override { return this->IsVisible(); }

    void Show(std::string_view callerFile = {}) override {
        SetOpenedBy(callerFile);
        AnalyticsView<T>::Show(callerFile);
        showStateChanged.Raise(*this);
    }

    void Hide() override {
        AnalyticsView<T>::Hide();
        showStateChanged.Raise(*this);
        if (this->Owner().name == "ShopView") ResizeCrossPromo::PushItemEvent.Raise(true);
    }
};
