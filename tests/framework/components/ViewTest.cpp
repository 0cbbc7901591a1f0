/*
 * Checks how a page is found through its static Instance, and how showing and hiding drive its
 * group's alpha and touch flags over time.
 */
#include "framework/components/View.h"
#include "support/EngineTest.h"

namespace {

struct Page : MorvekPackages::Tech::View<Page> {};

class ViewTest : public EngineTest {
protected:
    static Ref<Page> AddPage() {
        return Spawn<Page>([](Page& page) { page.m_Group = page.Owner().Add<Ui::Group>(); });
    }
};

TEST_F(ViewTest, TheInstanceIsLookedUpAgainOnceItIsGone) {
    EXPECT_FALSE(Page::Instance());
    const Ref<Page> first = AddPage(), second = AddPage();
    EXPECT_EQ(Page::Instance(), first);

    Page::SetActive(false);
    // Switching the page off doesn't make Instance move on to the second one; only destruction
    // does.
    EXPECT_EQ(Page::Instance(), first);
    Destroy(first->Owner());
    RunFrames();
    EXPECT_EQ(Page::Instance(), second);
}

TEST_F(ViewTest, TakesTouchesOnlyWhenFullyShown) {
    const Ref<Page> page = AddPage();
    const Ui::Group& group = *page->m_Group;
    std::string events;
    page->OnShow.Bind([&] { events += "show "; });
    page->OnHide.Bind([&] { events += "hide "; });
    page->OnTransitionFinished.Bind([&] { events += "done "; });

    page->Hide();
    RunSeconds(1);
    EXPECT_EQ(group.alpha, 0);

    page->Show();
    RunSeconds(0.15);
    EXPECT_NEAR(group.alpha, 0.5f, 0.06f);
    // Halfway through the fade, touches are blocked from what lies behind but can't work the page
    // yet.
    EXPECT_TRUE(!group.interactable && group.blocksRaycasts);
    RunSeconds(0.2);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);

    page->m_FadeOutDuration = 0;
    page->Hide();
    RunFrames();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);
    // The first Hide reports no finished transition, while the Show and the Hide after it report
    // one each.
    EXPECT_EQ(events, "hide show done hide done ");
}

}  // namespace
