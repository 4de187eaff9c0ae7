// The ring the collect effect's particles spread to: every point within the range and the radii,
// on the plane of the ring, whatever its normal.
#include "Assets/Quenlo/Collectibles/Disc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using Platform::Vector3;
using Quenlo::Meta::Collectibles::Disc;

// Multiplying by this turns the radians from acos into the degrees that range is given in.
constexpr float Degrees = 180.f / 3.14159265f;

TEST(Disc, PointsLieOnTheRingWithinTheRangeAndTheRadii)
{
    struct Case
    {
        const char* what;
        Disc disc;
    };
    Disc full;
    // Radii of 0.5 and 2 times the factor of 40 put the points 20 to 80 units from the centre, up
    // to 45 degrees to either side of up.
    Disc arc;
    arc.range = 90.f;
    arc.radiusMin = 0.5f;
    arc.radiusMax = 2.f;
    arc.radiusFactor = 40.f;
    arc.center = Vector3(10.f, -20.f, 0.f);
    Disc tilted = arc;
    // This normal is not of unit length, so the disc has to cope with any length.
    tilted.normal = Vector3(0.f, 3.f, 3.f);
    Disc flat = arc;
    // A normal along the y axis is the awkward case: y then has no part lying in the ring's plane,
    // so up has to be found from another direction.
    flat.normal = Vector3(0.f, -1.f, 0.f);
    const std::vector<Case> cases = {
        {"the defaults", full}, {"a quarter arc, moved", arc}, {"tilted", tilted}, {"facing down", flat}};
    for (const Case& c : cases)
    {
        const Vector3 n = glm::normalize(c.disc.normal);
        const Vector3 up = c.disc.Up();
        EXPECT_NEAR(glm::dot(up, n), 0.f, 1e-5f) << c.what;
        float widest = 0.f;
        // The grid includes 0 and 1 for both arguments, so the ends of the arc and both radii are
        // reached exactly.
        for (int a = 0; a <= 20; ++a)
            for (int r = 0; r <= 4; ++r)
            {
                const Vector3 offset = c.disc.PointAt(a / 20.f, r / 4.f) - c.disc.center;
                const float distance = glm::length(offset);
                EXPECT_NEAR(glm::dot(offset, n), 0.f, 1e-3f) << c.what << ": on the ring's plane";
                EXPECT_GE(distance, c.disc.radiusMin * c.disc.radiusFactor - 1e-3f) << c.what;
                EXPECT_LE(distance, c.disc.radiusMax * c.disc.radiusFactor + 1e-3f) << c.what;
                // Rounding can push the dot product a little past 1, where acos gives NaN; the
                // clamp prevents that.
                const float angle =
                    std::acos(std::clamp(glm::dot(offset / distance, up), -1.f, 1.f)) * Degrees;
                EXPECT_LE(angle, c.disc.range / 2.f + 0.01f) << c.what << ": within the range about up";
                widest = std::max(widest, angle);
            }
        // The checks in the loop would also pass if all points were bunched in the middle. The
        // widest angle has to reach half the range, 45 degrees for the arcs; 180 is the most acos
        // can measure.
        EXPECT_NEAR(widest, std::min(c.disc.range / 2.f, 180.f), 0.01f)
            << c.what << ": the whole range is used";
    }
    // On the screen's plane the middle of the range points up the screen.
    const Vector3 top = arc.PointAt(0.5f, 0.f) - arc.center;
    EXPECT_NEAR(top.x, 0.f, 1e-4f);
    // The smallest radius, 0.5 × 40 = 20, straight up from the centre.
    EXPECT_NEAR(top.y, 20.f, 1e-4f);
}

TEST(Disc, ANormalWithoutDirectionOrRadiiTheWrongWayRoundTakeTheDefaults)
{
    // Two separate mistakes, so two lines are expected. For the radii both values go back to their
    // defaults, since the pair is wrong and not one of them; the range of 120 is right and has to
    // survive the repair.
    Disc disc;
    disc.normal = Vector3(0.f);
    disc.radiusMin = 3.f;
    disc.radiusMax = 2.f;
    disc.range = 120.f;
    std::vector<std::string> lines;
    disc.Check("fx: disc", lines);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(disc.normal, Disc().normal);
    EXPECT_FLOAT_EQ(disc.radiusMin, 1.f);
    EXPECT_FLOAT_EQ(disc.radiusMax, 1.2f);
    EXPECT_FLOAT_EQ(disc.range, 120.f) << "what was right stays";
}
} // namespace
