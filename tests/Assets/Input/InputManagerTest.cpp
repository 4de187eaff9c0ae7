// The input manager's notifications, the over-UI rule and the choice of mode by state.
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/Input/InputTestWorld.h"
#include "Assets/Race/RaceTestScene.h"
#include "Assets/scripts/Input/InputAutoShootPercentPosition.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Input/InputPercentPosition.h"
#include "Assets/scripts/Input/TapControl.h"
#include "Assets/scripts/Input/TapControlDrag.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Input/PointerOverUiProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace
{
using Events = std::vector<std::string>;

// A mode that logs what the manager asks of it, so the order against the notifications shows.
class LoggingMode : public InputType
{
public:
    // The log is held by reference, so it has to outlive any call into the mode. The tests pass
    // the world's own notified list, which puts the mode's calls and the manager's notifications
    // into a single sequence.
    explicit LoggingMode(Events& log) : m_log(log) {}
    void OnFingerDown() override { m_log.push_back("mode down"); }
    void OnFingerMove() override { m_log.push_back("mode move"); }
    void OnFingerUp() override { m_log.push_back("mode up"); }

private:
    Events& m_log;
};

// Returns the mode's exact class: typeid on a reference to a polymorphic type looks at the object,
// not at the declared type. The dereference needs a mode to be set, so check for null before the
// first call.
const std::type_info& ModeType(const InputManager& manager)
{
    const InputType& mode = *manager.InputType();
    return typeid(mode);
}

// Says which fingers lie over a button.
class Buttons : public Platform::PointerOverUiProvider
{
public:
    // Read at the moment of the query, so a test can change the list between two frames and the
    // next query sees the change.
    std::vector<int> fingersOverUi;
    bool IsPointerOverUI(int fingerId) const override
    {
        for (int f : fingersOverUi)
            if (f == fingerId)
                return true;
        return false;
    }
};
} // namespace

TEST(InputManager, EachFrameFeedsTheModeThenRaisesDownDragAndUp)
{
    InputTestWorld t;
    t.manager->SetInputType(std::make_shared<LoggingMode>(t.notified));
    t.Down(100.f, 100.f);
    // The touch-down frame is a drag frame as well, so one tick gives four entries. The mode comes
    // before the matching notification each time, so a listener that reads the aim gets this
    // frame's value.
    EXPECT_EQ(t.notified, (Events{"mode down", "down", "mode move", "drag"}));
    t.notified.clear();
    t.world.Tick(); // held still
    t.Move(120.f, 100.f);
    // Two pairs for two ticks: the first comes from the frame in which the finger did not move,
    // the second from the move. A drag is raised per frame of contact, not per change of position.
    EXPECT_EQ(t.notified, (Events{"mode move", "drag", "mode move", "drag"}));
    t.notified.clear();
    t.Up(120.f, 100.f);
    // The frame of the release raises no drag, only the up.
    EXPECT_EQ(t.notified, (Events{"mode up", "up"}));
    t.notified.clear();
    t.world.Tick();
    EXPECT_TRUE(t.notified.empty());
}

TEST(InputManager, BeforeAnyModeTheNotificationsStillGo)
{
    InputTestWorld t;
    ASSERT_EQ(t.manager->InputType(), nullptr);
    t.Down(100.f, 100.f);
    t.Up(100.f, 100.f);
    // The same order as with a mode, minus the mode's entries. A null mode must not stop the
    // listeners from being told.
    EXPECT_EQ(t.notified, (Events{"down", "drag", "up"}));
}

TEST(InputManager, ATouchStartingOverUiIsNotADownButItsDragAndUpAre)
{
    struct Case
    {
        const char* name;
        std::vector<int> overUi; // fingers over a button when finger 0 goes down
        bool secondFinger;
        bool down;
    };
    // The second row fixes the wider rule: finger 1 on a button suppresses the down of finger 0,
    // although finger 0 itself is clear. The third row shows that a second finger alone does not.
    const Case cases[] = {
        {"on a button", {0}, false, false},
        {"another finger on a button", {1}, true, false},
        {"another finger elsewhere", {}, true, true},
        {"nothing on a button", {}, false, true},
    };
    for (const Case& c : cases)
    {
        InputTestWorld t;
        Buttons buttons;
        buttons.fingersOverUi = c.overUi;
        t.input.SetPointerOverUiProvider(&buttons);
        t.manager->SetInputType(std::make_shared<LoggingMode>(t.notified));
        t.input.InjectDown(0, {100.f, 100.f});
        if (c.secondFinger)
            t.input.InjectDown(1, {900.f, 900.f}); // after finger 0, which stays the primary touch
        // Both fingers go down within this one tick, so the over-UI question is settled here with
        // the full list in place.
        t.world.Tick();
        buttons.fingersOverUi.clear(); // what the finger crosses later does not matter
        t.Move(150.f, 100.f);
        t.Up(150.f, 100.f);
        // The two move and drag pairs are the touch-down frame and the later move. Over UI, the
        // down is missing for the mode and the listeners alike, and it is not made up for once the
        // finger leaves the button.
        const Events expected =
            c.down ? Events{"mode down", "down", "mode move", "drag", "mode move", "drag", "mode up", "up"}
                   : Events{"mode move", "drag", "mode move", "drag", "mode up", "up"};
        EXPECT_EQ(t.notified, expected) << c.name;
        // The provider was handed over as a raw pointer, and buttons, declared after the world, is
        // destroyed before it. Detaching keeps the input system from holding a dangling pointer.
        t.input.SetPointerOverUiProvider(nullptr);
    }
}

TEST(InputManager, PicksAFreshModeOnGameInitAndFinishModeByTheFlags)
{
    struct Case
    {
        bool easyAiming, aimCompensation, tapControl;
        // Held by reference because type_info cannot be copied; the objects typeid refers to last
        // until the program ends.
        const std::type_info& race;
        const std::type_info& finish;
    };
    // For the race, easyAiming or aimCompensation alone is enough for the delta mode, and the last
    // row shows easyAiming winning over tapControl. The finish mode depends on tapControl only.
    const Case cases[] = {
        {false, false, false, typeid(InputPercentPosition), typeid(InputAutoShootPercentPosition)},
        {true, false, false, typeid(InputDeltaSensitivity), typeid(InputAutoShootPercentPosition)},
        {false, true, false, typeid(InputDeltaSensitivity), typeid(InputAutoShootPercentPosition)},
        {false, false, true, typeid(TapControl), typeid(TapControlDrag)},
        {true, false, true, typeid(InputDeltaSensitivity), typeid(TapControlDrag)},
    };
    for (const Case& c : cases)
    {
        const std::string name = std::string("easy ") + (c.easyAiming ? "1" : "0") + " compensation " +
                                 (c.aimCompensation ? "1" : "0") + " tap " + (c.tapControl ? "1" : "0");
        RaceTestScene scene(2);
        RemoteConfigLoader::ABTestingConfig.easyAiming = c.easyAiming;
        RemoteConfigLoader::ABTestingConfig.aimCompensation = c.aimCompensation;
        RemoteConfigLoader::ABTestingConfig.tapControl = c.tapControl;
        InputManager& manager = scene.master->GetGameObject().AddComponent<InputManager>();
        EXPECT_EQ(manager.InputType(), nullptr) << name;

        scene.Frame(); // the master's first frame: GameInit
        ASSERT_NE(manager.InputType(), nullptr) << name;
        EXPECT_TRUE(ModeType(manager) == c.race) << name << ": " << ModeType(manager).name();
        const std::shared_ptr<InputType> race = manager.InputType(); // kept alive: no address reuse

        scene.Launch(); // GameMode keeps the race mode
        EXPECT_EQ(manager.InputType(), race) << name;

        scene.crossLine->EventGeneral.Invoke(true); // the player wins: FinishMode
        ASSERT_EQ(scene.master->GameState(), GameState::FinishMode) << name;
        EXPECT_TRUE(ModeType(manager) == c.finish) << name << ": " << ModeType(manager).name();
        // The cast succeeds in the two tapControl rows, since the drag variant is a TapControl
        // too, and gives null for the auto-shoot mode, which has no distance to check.
        if (auto* tap = dynamic_cast<TapControl*>(manager.InputType().get()))
        {
            EXPECT_FLOAT_EQ(tap->MaxShootDistance(), 50.f) << name;
        }

        scene.master->Retry(); // the next GameInit: a new race mode
        EXPECT_TRUE(ModeType(manager) == c.race) << name << ": " << ModeType(manager).name();
        EXPECT_NE(manager.InputType(), race) << name;
    }
}

TEST(InputManager, ADestroyedManagerNoLongerFollowsTheMaster)
{
    RaceTestScene scene(2);
    InputManager& manager = scene.master->GetGameObject().AddComponent<InputManager>();
    // Counted with the manager already subscribed, so the expected drop is exactly its own entry,
    // whatever else listens to the master. An entry left behind would have the master call into a
    // destroyed component.
    const size_t withManager = scene.master->Fsm().OnStateChanged.Count();
    scene.world->DestroyImmediate(&manager);
    EXPECT_EQ(scene.master->Fsm().OnStateChanged.Count(), withManager - 1);
}

TEST(InputManager, TheMainSceneHasOneOnTheMastersObjectWithTheRaceModeAfterGameInit)
{
    GameTestWorld game;
    game.world->LoadScene("main");
    game.Frames(2);
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->GameState(), GameState::GameInit);
    InputManager* manager = master->GetGameObject().GetComponent<InputManager>();
    ASSERT_NE(manager, nullptr);
    // The world restored the default configuration, and those defaults lead to the percent mode,
    // as in the table row with the three flags off.
    EXPECT_NE(dynamic_cast<InputPercentPosition*>(manager->InputType().get()), nullptr);
}
