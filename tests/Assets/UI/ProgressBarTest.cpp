/*
 * Checks that a ProgressBar builds the right number of markers and gives each the look that fits
 * the index written. Each test calls Init with a number of steps, mostly followed by
 * SetProgressIndex, then reads the looks from the markers' animators and counts the bar's active
 * children. Init must come first, because it makes the markers that an index acts on. The same bar
 * is initialised repeatedly, so markers left from an earlier row would be counted too.
 */
#include "Assets/scripts/UI/ProgressBar.h"
#include "Assets/Content/ProgressUnitTemplate.h"
#include "Assets/GameTestWorld.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ProgressBarTest : public ::testing::Test
{
protected:
    ProgressBarTest()
    {
        bar = &Platform::GameObject::Create("Bar").AddComponent<ProgressBar>();
        bar->m_ProgressUnitPrefab = ProgressUnitTemplate::Name;
    }

    // Each marker's look as a letter: T to do, A active, D done.
    std::string Looks() const
    {
        std::string looks;
        for (const auto& unit : bar->m_ProgressUnits)
        {
            const std::string state = unit.Get()->m_Animator.Get()->CurrentStateName(0);
            // An unexpected state becomes a question mark, so the comparison fails visibly.
            looks += state == "Todo" ? 'T' : state == "Active_Lerp" ? 'A' : state == "Done" ? 'D' : '?';
        }
        return looks;
    }

    // Markers still alive and shown under the bar, after the end of the frame.
    size_t ShownMarkers()
    {
        game.Frame();
        size_t n = 0;
        for (Platform::Transform* child : bar->GetTransform().Children())
            n += child->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    GameTestWorld game;
    ProgressBar* bar = nullptr;
};
} // namespace

TEST_F(ProgressBarTest, TheIndexIsClampedAndMarksTheMarkersBeforeItDoneAndAfterItToDo)
{
    struct Case
    {
        int steps;
        int written;
        int stored;
        const char* looks;
    };
    // With 5 steps the last index is 4, so 7 is stored as 4 and -1 as 0.
    const Case cases[] = {
        {5, 2, 2, "DDATT"}, {5, 7, 4, "DDDDA"}, {5, -1, 0, "ATTTT"}, {5, 4, 4, "DDDDA"}, {1, 3, 0, "A"},
    };
    for (const Case& c : cases)
    {
        bar->Init(c.steps);
        EXPECT_EQ(bar->m_IndexMax, c.steps - 1);
        bar->SetProgressIndex(c.written);
        EXPECT_EQ(bar->ProgressIndex(), c.stored) << c.steps << " steps, index " << c.written;
        EXPECT_EQ(Looks(), c.looks) << c.steps << " steps, index " << c.written;
        EXPECT_EQ(ShownMarkers(), static_cast<size_t>(c.steps)) << "the old markers are gone";
    }
}

TEST_F(ProgressBarTest, FreshMarkersShowToDoUntilAnIndexIsWritten)
{
    bar->Init(3);
    EXPECT_EQ(Looks(), "TTT");
    EXPECT_EQ(ShownMarkers(), 3u);
}

TEST_F(ProgressBarTest, AnIndexWrittenOnABarWithoutMarkersIsIgnored)
{
    bar->Init(4);
    bar->SetProgressIndex(2);
    bar->Init(0);
    bar->SetProgressIndex(3);
    EXPECT_TRUE(bar->m_ProgressUnits.empty());
    // Init(0) removes the markers but keeps the stored 2, and the 3 is dropped.
    EXPECT_EQ(bar->ProgressIndex(), 2) << "the write changed nothing";
    EXPECT_EQ(ShownMarkers(), 0u);
}
