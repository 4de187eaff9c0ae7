/*
 * Checks how the state machine tells its listeners about a change and when it stores the new
 * value. SetState calls the listeners first and stores afterwards, so a listener that reads the
 * machine still finds the old state. The listener here either logs what it is told beside what it
 * reads, or writes a second state from inside the notification.
 */
#include "Assets/scripts/Race/Fsm.h"
#include "Assets/scripts/Race/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct StateListener
{
    explicit StateListener(Fsm<GameState>* f) : fsm(f) {}
    Fsm<GameState>* fsm;
    std::vector<std::string> log;
    void OnStateChanged(GameState next, GameState previous)
    {
        log.push_back(std::to_string(int(previous)) + ">" + std::to_string(int(next)) +
                      " read:" + std::to_string(int(fsm->State())));
    }
    void WriteNested(GameState next, GameState)
    {
        // The nested write notifies this method again, with FinishMode, and this condition ends
        // the recursion there.
        if (next == GameState::GameMode)
            fsm->SetState(GameState::FinishMode);
    }
};
} // namespace

TEST(Fsm, NotifiesOnChangeOnlyWithPreviousStateStillCurrent)
{
    Fsm<GameState> fsm(GameState::OffGame);
    StateListener a(&fsm);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.SetState(GameState::GameInit);
    fsm.SetState(GameState::GameMode);
    fsm.SetState(GameState::GameMode); // already current: nobody is told
    EXPECT_EQ(a.log, (std::vector<std::string>{"0>1 read:0", "1>2 read:1"}));
    EXPECT_EQ(fsm.State(), GameState::GameMode);
}

TEST(Fsm, DuplicateSubscriptionsAndNestedWriteStoresOuterValueLast)
{
    Fsm<GameState> fsm(GameState::GameInit);
    StateListener a(&fsm);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.SetState(GameState::OffGame);
    EXPECT_EQ(a.log.size(), 2u);
    // One call takes away one of the two equal entries, so the next change is logged once.
    fsm.Unsubscribe(&a, &StateListener::OnStateChanged);
    a.log.clear();
    fsm.SetState(GameState::GameInit);
    EXPECT_EQ(a.log.size(), 1u);

    Fsm<GameState> nested(GameState::GameInit);
    StateListener writer(&nested);
    nested.Subscribe(&writer, &StateListener::WriteNested);
    nested.SetState(GameState::GameMode);
    // FinishMode is stored first, inside the callback; the outer call then stores GameMode over
    // it.
    EXPECT_EQ(nested.State(), GameState::GameMode);
}
