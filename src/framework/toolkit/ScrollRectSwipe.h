#pragma once

#include <deque>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace MorvekPackages::Tech {

/// A scroll view that comes to rest on a page. The content's children are the pages, side by side and equally wide.
/// A drag across its own direction goes to the views around it.
class ScrollRectSwipe : public Ui::ScrollView {
public:
    using PageEvent = Event<int>;

    bool m_Interactable = true;
    bool m_Swipe = true;
    /// 0..1: the higher, the lighter the flick that turns a page.
    float m_AccuracyRatio = 0.025f;
    int m_QueueSize = 10;
    bool m_ResetVerticalScrollOnSwipe = true;
    /// Raised when a page is chosen, before the content has arrived.
    PageEvent OnPageChanged;

    int CurrentPage() const { return currentPage; }
    void ChangePage(int index, bool instant = false);

    void OnPotentialDrag(const Ui::PointerEvent& event) override;
    void OnBeginDrag(const Ui::PointerEvent& event) override;
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent& event) override;

private:
    struct Sample {
        float x;
        float time;
    };

    int PageCount() const { return content->Owner().ChildCount(); }
    float PageWidth() const;
    /// Later pages lie to the right, so the content's position in pages is 0 or negative.
    float InPages(float x) const;

    void Swipe();
    float CoastingDistance() const;
    Routine LerpTo(Vec2 target);
    void Arrive(Vec2 target);
    void ResetVerticalNormalizedPosition(float pagePosition);

    int currentPage = 0;
    bool routeToParent = false;
    float currentItemPositionIndex = 0;  ///< where the last drag began, in pages
    std::deque<Sample> previousTimePositions;
    std::vector<Ref<ScrollRectSwipe>> m_ScrollRectSwipeChilds;
};

}  // namespace MorvekPackages::Tech
