/*
 * Feeds made-up finger events into an Input system and checks what the next World tick turns them
 * into: a list of touches with phases, and mouse-style answers drawn from that list. Nearly every
 * case repeats the same cycle of inject, Tick, then compare, because an injected event shows up in
 * the static queries after the following tick. The script table compares whole touch lists as
 * text, so order, phase and position are checked together. The static Input calls answer for the
 * current World, so the tests also depend on which World was created last and is still alive.
 */
#include "Platform/Input/Input.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// A value outside the listed phases falls out of the switch and reads as "?", so a bad phase shows
// up in the failing text.
const char* PhaseName(TouchPhase phase)
{
    switch (phase)
    {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "stationary";
    case TouchPhase::Ended:
        return "ended";
    }
    return "?";
}

// "finger:phase@x,y" for each touch of this frame, in list order.
std::string Describe(const std::vector<Touch>& touches)
{
    std::string out;
    for (const Touch& t : touches)
    {
        // The separator goes in from the second touch on, and an empty list stays "", which is how
        // the scripts write a frame without touches.
        if (!out.empty())
            out += " ";
        // The casts drop any fraction, so 1.9 would read as 1. The tests using this text keep to
        // whole coordinates, and a sub-pixel error would go unnoticed here.
        out += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y));
    }
    return out;
}

// gtest builds a new fixture for each test, so no touch carries over from one test to the next.
class InputTest : public ::testing::Test
{
protected:
    World world;
    // Must stay below world: members are initialised in declaration order, and this line calls
    // into the finished World.
    Input& input = world.AddSystem<Input>();

    // Ticks before reading, so the text reflects events injected since the last call. Each call
    // uses up one frame, so two calls in a row can give different answers.
    std::string Frame()
    {
        world.Tick();
        return Describe(Input::Touches());
    }
};

// before[i] runs just ahead of tick i and frames[i] is compared right after it, so both vectors
// need the same length.
struct Script
{
    const char* name;
    // Events fed before each frame, and what that frame's touch list must read.
    std::vector<std::function<void(Input&)>> before;
    std::vector<std::string> frames;
};

// Returns a closure instead of injecting at once, since the script table is built before the Input
// it will run against exists. Capturing by value keeps the coordinates alive until then.
auto Down(int id, float x, float y)
{
    return [=](Input& in) { in.InjectDown(id, {x, y}); };
}
auto Move(int id, float x, float y)
{
    return [=](Input& in) { in.InjectMove(id, {x, y}); };
}
auto Up(int id, float x, float y)
{
    return [=](Input& in) { in.InjectUp(id, {x, y}); };
}
// Runs a and then b with no tick in between, so both events land in the same gap between frames.
auto Both(std::function<void(Input&)> a, std::function<void(Input&)> b)
{
    return [=](Input& in)
    {
        a(in);
        b(in);
    };
}
// The parameter is a vector of std::function because Down, Move and Up each return a different
// closure type, which a plain braced list could not hold together.
auto All(std::vector<std::function<void(Input&)>> steps)
{
    return [=](Input& in)
    {
        for (const auto& s : steps)
            s(in);
    };
}
// Fills a slot of the script so that a frame passes without events and the two vectors stay
// aligned.
const std::function<void(Input&)> Nothing = [](Input&) {};
} // namespace

// A finger shows at most one phase per frame, and events that would need a second one wait for the
// next tick. Two taps in one gap therefore take four frames: began@1,1, ended@1,1, began@2,2,
// ended@2,2. Moves do not queue up this way: 4,4 and then 8,8 come out as a single moved@8,8.
TEST_F(InputTest, EventsBecomePhasesOneFrameAtATime)
{
    const Script scripts[] = {
        {"press, hold, move, hold, release",
         {Down(0, 10, 20), Nothing, Move(0, 15, 20), Nothing, Up(0, 16, 21), Nothing},
         {"0:began@10,20", "0:stationary@10,20", "0:moved@15,20", "0:stationary@15,20", "0:ended@16,21", ""}},
        {"press and release between two frames still shows both",
         {Both(Down(0, 5, 5), Up(0, 7, 7)), Nothing, Nothing},
         {"0:began@5,5", "0:ended@7,7", ""}},
        {"a move after the release does not move the released touch",
         {All({Down(0, 5, 5), Up(0, 7, 7), Move(0, 9, 9)}), Nothing, Nothing},
         {"0:began@5,5", "0:ended@7,7", ""}},
        {"two taps between two frames are both seen",
         {All({Down(0, 1, 1), Up(0, 1, 1), Down(0, 2, 2), Up(0, 2, 2)}), Nothing, Nothing, Nothing, Nothing},
         {"0:began@1,1", "0:ended@1,1", "0:began@2,2", "0:ended@2,2", ""}},
        {"release and press again of a held finger: ended, then a new touch",
         {Down(3, 0, 0), Both(Up(3, 1, 1), Down(3, 9, 9)), Nothing, Nothing},
         {"3:began@0,0", "3:ended@1,1", "3:began@9,9", "3:stationary@9,9"}},
        {"moves on the press frame wait: began keeps where the finger went down",
         {All({Down(0, 0, 0), Move(0, 4, 4), Move(0, 8, 8)}), Nothing, Nothing},
         {"0:began@0,0", "0:moved@8,8", "0:stationary@8,8"}},
        {"moving away and back within a frame is stationary",
         {Down(0, 3, 3), Both(Move(0, 50, 50), Move(0, 3, 3))},
         {"0:began@3,3", "0:stationary@3,3"}},
        {"moves and releases of a finger that is not down are ignored",
         {Both(Move(1, 4, 4), Up(1, 4, 4)), Down(2, 6, 6)},
         {"", "2:began@6,6"}},
        {"a second press of a held finger moves it",
         {Down(0, 1, 1), Down(0, 2, 2)},
         {"0:began@1,1", "0:moved@2,2"}},
        {"fingers are listed in press order and end on their own",
         {Down(4, 1, 1), Down(2, 2, 2), Up(4, 1, 1), Move(2, 3, 3)},
         {"4:began@1,1", "4:stationary@1,1 2:began@2,2", "4:ended@1,1 2:stationary@2,2", "2:moved@3,3"}},
    };
    for (const Script& s : scripts)
    {
        World scriptWorld; // each script starts from no touches
        // The fixture's world is still alive here, but the static Input calls below answer for
        // scriptWorld, the newer one.
        Input& in = scriptWorld.AddSystem<Input>();
        // An ASSERT, because with unequal lengths the loop below could index past the end of
        // before.
        ASSERT_EQ(s.before.size(), s.frames.size()) << s.name;
        for (size_t f = 0; f < s.frames.size(); ++f)
        {
            s.before[f](in);
            scriptWorld.Tick();
            EXPECT_EQ(Describe(Input::Touches()), s.frames[f]) << s.name << ", frame " << f;
        }
    }
}

TEST_F(InputTest, DeltaIsTheMovementSinceLastFrame)
{
    input.InjectDown(0, {100.f, 100.f});
    world.Tick();
    // A new touch has no earlier position to compare with, so its delta is zero rather than the
    // distance from the origin.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.f, 0.f));
    // Both moves fall in one frame, so the delta spans from 100,100 to the last position 130,95,
    // giving 30,-5. The stop at 110,90 leaves no trace.
    input.InjectMove(0, {110.f, 90.f});
    input.InjectMove(0, {130.f, 95.f});
    world.Tick();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.f, -5.f));
    // The release carries a position of its own, and it counts as movement: 131 - 130 = 1 on X.
    input.InjectUp(0, {131.f, 95.f});
    world.Tick();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(1.f, 0.f));
}

namespace
{
// Reads the input during its frame reaction, and injects a release from there.
struct TouchReader : Component
{
    std::vector<std::string> seen;
    void Update() override
    {
        seen.push_back(Describe(Input::Touches()));
        // The size equals 2 in one Update alone, so the release is injected once, after that
        // frame's list has been recorded.
        if (seen.size() == 2)
            World::Current().GetSystem<Input>()->InjectUp(0, {1.f, 1.f});
    }
};
} // namespace

// Input has to build its touch list before components update, or the first entry would be empty.
// The release injected during the second frame must wait: that frame reads stationary, the third
// ended and the fourth nothing.
TEST_F(InputTest, ComponentsSeeThisFramesPhasesAndTheirInjectionsLandNextFrame)
{
    input.InjectDown(0, {1.f, 1.f});
    TouchReader& reader = GameObject::Create().AddComponent<TouchReader>();
    for (int i = 0; i < 4; ++i)
        world.Tick();
    const std::vector<std::string> expected = {"0:began@1,1", "0:stationary@1,1", "0:ended@1,1", ""};
    EXPECT_EQ(reader.seen, expected);
}

TEST_F(InputTest, PrimaryPointerIsTheFirstTouch)
{
    // Nothing down: no button, the pointer rests at the origin.
    world.Tick();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(0.f, 0.f));

    input.InjectDown(0, {10.f, 20.f});
    world.Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Button 1 stays up even with a finger down: touches drive button 0.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vector2(10.f, 20.f));

    // A second finger is not the primary pointer: no new down, the pointer stays on the first.
    input.InjectDown(1, {500.f, 600.f});
    world.Tick();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(10.f, 20.f));

    // On the release frame the ended touch is still listed first, so the pointer takes the release
    // position 12,22 even though finger 1 is down.
    input.InjectUp(0, {12.f, 22.f});
    world.Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0)); // not held on its release frame
    EXPECT_EQ(Input::MousePosition(), Vector2(12.f, 22.f));

    // The remaining finger becomes the primary pointer, held but not newly pressed.
    world.Tick();
    // Finger 0 has now left the list and finger 1 moves to the front. Its began phase was two
    // frames ago, so the button reads as held without a new press.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(500.f, 600.f));

    input.InjectUp(1, {505.f, 605.f});
    world.Tick();
    // The first tick shows the ended touch, and this one drops it from the list.
    world.Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(505.f, 605.f)); // last position is kept
}

// Finger 0 is already down, so its waiting move and its release merge into ended@2,2. Fingers 1
// and 2 have not been shown yet, so they begin first and end one frame later: finger 1 where it
// went down, finger 2 at its own release point 8,8.
TEST_F(InputTest, ReleaseAllEndsEveryFingerDownOrAboutToBe)
{
    input.InjectDown(0, {1.f, 1.f});
    world.Tick();
    input.InjectMove(0, {2.f, 2.f});
    input.InjectDown(1, {5.f, 5.f});
    input.InjectDown(2, {7.f, 7.f});
    input.InjectUp(2, {8.f, 8.f}); // already released: gets no second release
    input.ReleaseAll();
    EXPECT_EQ(Frame(), "0:ended@2,2 1:began@5,5 2:began@7,7");
    EXPECT_EQ(Frame(), "1:ended@5,5 2:ended@8,8");
    // Two empty frames in a row show that no event is still waiting.
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame(), "");
}

// The 20000 moves and the release all fit into one frame instead of spreading over later ones. The
// Y of 1 comes from the release alone, which proves that its position wins over the last move.
TEST_F(InputTest, AFloodOfMovesKeepsTheLatestPosition)
{
    input.InjectDown(0, {0.f, 0.f});
    world.Tick();
    for (int i = 1; i <= 20000; ++i)
        input.InjectMove(0, {static_cast<float>(i), 0.f});
    input.InjectUp(0, {20000.f, 1.f});
    EXPECT_EQ(Frame(), "0:ended@20000,1");
}

// A plain TEST without the fixture, so no World exists when the first checks run.
TEST(InputScreen, SizeDefaultsAndRefusesNonPositiveValues)
{
    // With no World, or a World without Input, the defaults answer.
    EXPECT_EQ(Input::ScreenWidth(), 1080);
    EXPECT_EQ(Input::ScreenHeight(), 1920);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    {
        World bare;
        EXPECT_EQ(Input::Current(), nullptr);
        EXPECT_EQ(Input::ScreenWidth(), 1080);
    }

    World world;
    Input& input = world.AddSystem<Input>();
    EXPECT_EQ(Input::Current(), &input);
    input.SetScreenSize(540, 960);
    EXPECT_EQ(Input::ScreenWidth(), 540);
    EXPECT_EQ(Input::ScreenHeight(), 960);
    Log::Capture log;
    // Each call has one bad side, and that is enough to refuse the whole size: the old 540 by 960
    // stays, and each refusal logs one line.
    input.SetScreenSize(0, 960);
    input.SetScreenSize(540, -1);
    EXPECT_EQ(log.Count("screen size"), 2u);
    EXPECT_EQ(Input::ScreenWidth(), 540);
    EXPECT_EQ(Input::ScreenHeight(), 960);
}

namespace
{
// Stands in for a UI layer: a finger is over UI when its id is in the list, which a test can
// change at will.
struct FakeUi : PointerOverUiProvider
{
    std::vector<int> over;
    bool IsPointerOverUI(int fingerId) const override
    {
        return std::find(over.begin(), over.end(), fingerId) != over.end();
    }
};
} // namespace

TEST(InputOverUi, AnsweredByTheProviderPerFinger)
{
    World world;
    Input& input = world.AddSystem<Input>();
    EXPECT_FALSE(Input::IsPointerOverUI(0)); // no provider: nothing is over UI

    FakeUi ui;
    ui.over = {2};
    input.SetPointerOverUiProvider(&ui);
    EXPECT_TRUE(Input::IsPointerOverUI(2));
    EXPECT_FALSE(Input::IsPointerOverUI(0));

    // The new provider has an empty list, so finger 2 turning false shows that the old one is no
    // longer asked.
    FakeUi other;
    input.SetPointerOverUiProvider(&other);
    EXPECT_FALSE(Input::IsPointerOverUI(2));
    input.SetPointerOverUiProvider(nullptr);
    EXPECT_EQ(input.GetPointerOverUiProvider(), nullptr);
}

TEST(InputOverUi, ProviderAndInputMayGoInEitherOrder)
{
    World world;
    Input& input = world.AddSystem<Input>();
    {
        auto ui = std::make_unique<FakeUi>();
        ui->over = {0};
        input.SetPointerOverUiProvider(ui.get());
        EXPECT_TRUE(Input::IsPointerOverUI(0));
    }
    // The provider died at the closing brace without being unset by hand, so its destruction must
    // have cleared the Input's pointer. Otherwise the next query would call into a dead object.
    EXPECT_EQ(input.GetPointerOverUiProvider(), nullptr);
    EXPECT_FALSE(Input::IsPointerOverUI(0));

    // A provider moved to another Input is no longer the first one's.
    FakeUi ui;
    input.SetPointerOverUiProvider(&ui);
    {
        World inner;
        Input& second = inner.AddSystem<Input>();
        // A provider serves one Input at a time: setting it here takes it away from the first.
        second.SetPointerOverUiProvider(&ui);
        EXPECT_EQ(input.GetPointerOverUiProvider(), nullptr);
        EXPECT_EQ(second.GetPointerOverUiProvider(), &ui);
    } // the inner World and its Input go first; the provider then outlives both safely
    // Locals are destroyed in reverse order, so at the end of the test ui goes before world, the
    // opposite of the inner block.
    input.SetPointerOverUiProvider(&ui);
    EXPECT_EQ(input.GetPointerOverUiProvider(), &ui);
}
