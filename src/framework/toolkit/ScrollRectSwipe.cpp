/*
 * Pages a scroll view: the base class follows a drag, and its end becomes a slide to a page.
 * OnBeginDrag decides whether the drag belongs to this view or its ancestors, OnDrag keeps the
 * latest positions with their times, and OnEndDrag has Swipe choose the page from them. ChangePage
 * then moves the content, at once or through LerpTo, and both ways end in Arrive. Content
 * positions count pages downwards from 0 and page indices upwards, so the sign flips between the
 * two.
 */
#include "framework/toolkit/ScrollRectSwipe.h"

#include "engine/core/Time.h"

namespace MorvekPackages::Tech {

using Ui::PointerEvent;

float ScrollRectSwipe::PageWidth() const {
    return PageCount() > 0 ? content->Size().x / static_cast<float>(PageCount()) : 0;
}

float ScrollRectSwipe::InPages(float x) const {
    const float width = PageWidth();
    return width > 0 ? x / width : 0;
}

void ScrollRectSwipe::ChangePage(int index, bool instant) {
    if (horizontal) index = Math::Clamp(index, 0, std::max(PageCount() - 1, 0));
    // With pages 300 wide, page 2 puts the content at x -600.
    const Vec2 target(-PageWidth() * static_cast<float>(index), content->AnchoredPosition().y);

    currentPage = index;
    // An older slide would go on pulling towards its own page.
    StopAllRoutines();
    StopMovement();
    if (instant) {
        Arrive(target);
    } else {
        StartRoutine(LerpTo(target));
    }
    OnPageChanged.Raise(index);
}

Routine ScrollRectSwipe::LerpTo(Vec2 target) {
    constexpr float SnapDistance = 5;
    // Each step covers a share of what is left and may never quite arrive, so the last 5 units are
    // jumped.
    while (glm::distance(content->AnchoredPosition(), target) >= SnapDistance) {
        content->SetAnchoredPosition(Math::Lerp(content->AnchoredPosition(), target, decelerationRate));
        co_await NextFrame();
    }
    Arrive(target);
}

void ScrollRectSwipe::Arrive(Vec2 target) {
    // Springing back from past an end leaves a speed, which would carry the content off its page.
    StopMovement();
    content->SetAnchoredPosition(target);
    const float page = InPages(target.x);
    // A drag that falls back to the page it began on leaves the nested views where they were.
    if (m_ResetVerticalScrollOnSwipe && page != currentItemPositionIndex) ResetVerticalNormalizedPosition(page);
}

void ScrollRectSwipe::ResetVerticalNormalizedPosition(float pagePosition) {
    if (m_ScrollRectSwipeChilds.empty()) {
        m_ScrollRectSwipeChilds = Owner().GetAllInChildren<ScrollRectSwipe>(Search::All);
        std::erase(m_ScrollRectSwipeChilds, Ref(this));
    }
    const int shown = Math::RoundToInt(std::abs(pagePosition));
    int index = 0;
    for (const Ref<ScrollRectSwipe>& nested : m_ScrollRectSwipeChilds) {
        if (index++ != shown && nested) nested->SetVerticalNormalizedPosition(1);
    }
}

void ScrollRectSwipe::OnPotentialDrag(const PointerEvent& event) {
    Ui::SendToAncestors(Owner(), &DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectSwipe::OnBeginDrag(const PointerEvent& event) {
    if (!m_Interactable) return;

    const Vec2 reach = glm::abs(event.delta);
    // The larger part of the first movement settles the route for the whole drag, which OnDrag and
    // OnEndDrag then follow.
    routeToParent = (!horizontal && reach.x > reach.y) || (!vertical && reach.y > reach.x);
    if (routeToParent) {
        Ui::SendToAncestors(Owner(), &DragHandler::OnBeginDrag, event);
    } else {
        // A page that is still sliding into place would fight the finger.
        StopAllRoutines();
        ScrollView::OnBeginDrag(event);
    }

    if (!m_Swipe) return;
    currentItemPositionIndex = InPages(content->AnchoredPosition().x);
    previousTimePositions.clear();
}

void ScrollRectSwipe::OnDrag(const PointerEvent& event) {
    if (!m_Interactable) return;

    if (routeToParent) {
        Ui::SendToAncestors(Owner(), &DragHandler::OnDrag, event);
    } else {
        ScrollView::OnDrag(event);
    }

    if (!m_Swipe) return;
    previousTimePositions.push_back({content->AnchoredPosition().x, Time::Now()});
    if (std::ssize(previousTimePositions) > m_QueueSize) previousTimePositions.pop_front();
}

void ScrollRectSwipe::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(routeToParent, false)) {
        Ui::SendToAncestors(Owner(), &DragHandler::OnEndDrag, event);
    } else {
        ScrollView::OnEndDrag(event);
    }

    if (m_Swipe && horizontal && !previousTimePositions.empty()) Swipe();
    previousTimePositions.clear();
}

void ScrollRectSwipe::Swipe() {
    int page = Math::RoundToInt(InPages(content->AnchoredPosition().x));
    // A strong flick turns the page even if the content has moved less than half a page. Content
    // moving right uncovers an earlier page, hence +1.
    if (CoastingDistance() > PageWidth()) {
        page += previousTimePositions.back().x > previousTimePositions.front().x ? 1 : -1;
    }

    // At most one page from where the drag began: from -2 among 5 pages the limits are -3 and -1,
    // so the index ends between 1 and 3.
    const int lowest = std::max(Math::RoundToInt(currentItemPositionIndex) - 1, 1 - PageCount());
    const int highest = std::min(Math::RoundToInt(currentItemPositionIndex + 1), 0);
    ChangePage(-Math::Clamp(page, lowest, highest));
}

float ScrollRectSwipe::CoastingDistance() const {
    // The sum of the speeds and not their mean, so that a long drag counts for more than a twitch.
    float speed = 0;
    for (std::size_t i = 1; i < previousTimePositions.size(); ++i) {
        const Sample &from = previousTimePositions[i - 1], &to = previousTimePositions[i];
        if (to.time > from.time) speed += (to.x - from.x) / (to.time - from.time);
    }

    const float window = previousTimePositions.back().time - previousTimePositions.front().time;
    // The share of the speed that is left after one more window of the same length.
    const float decay = std::pow(decelerationRate, window);
    const auto slowed = [decay](float v) { return v * decay < 1 ? 0 : v * decay; };

    speed = slowed(std::abs(speed));
    float distance = speed * window;
    // At 0.025 this is 12.975, so up to 13 steps; a ratio of 1 allows 480.
    const float steps = 1 + 479 * m_AccuracyRatio;
    for (int step = 0; static_cast<float>(step) < steps && speed > 1; ++step) {
        speed = slowed(speed);
        distance += speed * window;
    }
    return distance;
}

}  // namespace MorvekPackages::Tech
