/*
 * Checks that a point near a segment is matched to the segment's inside or to one of its ends.
 */
#include <gtest/gtest.h>

#include "framework/toolkit/Geometry.h"

using MorvekPackages::Tech::Geometry;

TEST(GeometryTest, TheOuterTwentiethsOfASegmentCountAsItsEnds) {
    const auto nearest = [](Vec2 end, Vec2 point) {
        const Geometry::Nearest found = Geometry::NearestPointOnSegment({0, 0}, end, point);
        return std::tuple(found.distance, found.isFirstEnd, found.isSecondEnd, found.projection.x);
    };
    // 3 lies within the first twentieth of 100, so the distance is measured to the end itself, 5
    // by the 3-4-5 triangle, and not the 4 straight down to the line.
    EXPECT_EQ(nearest({100, 0}, {3, 4}), std::tuple(5, true, false, 0));
    EXPECT_EQ(nearest({100, 0}, {50, 4}), std::tuple(4, false, false, 50));
    EXPECT_EQ(nearest({100, 0}, {97, 4}), std::tuple(5, false, true, 0));
    // A segment of no length has no direction to project on and counts as its first end.
    EXPECT_EQ(nearest({0, 0}, {3, 4}), std::tuple(5, true, false, 0));
}
