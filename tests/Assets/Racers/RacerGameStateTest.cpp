#include "RacerFixture.h"

#include "Assets/scripts/Race/Master.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

using Platform::Vector3;

namespace
{
struct LateStarter
{
    Racer* racer = nullptr;
    void OnChanged(GameState, GameState) { racer->SetRun(true, false); }
};
} // namespace

// No frame runs here: the master's first frame would lay out a whole level.
TEST_F(RacerFixture, StartingToRunIsRefusedOnceTheRaceIsOverJudgedByTheStoredState)
{
    Master& master = Platform::GameObject::Create("Master").AddComponent<Master>();
    Racer& racer = Spawn();
    struct Case
    {
        GameState state;
        bool runs;
    };
    const Case cases[] = {{GameState::GameInit, true},
                          {GameState::GameMode, true},
                          {GameState::OffGame, false},
                          {GameState::FinishMode, false}};
    for (const Case& c : cases)
    {
        master.Fsm().m_State = c.state; // stored without notifying
        racer.m_run = false;
        racer.SetRun(true, false);
        EXPECT_EQ(racer.Run(), c.runs) << int(c.state);
    }
    // The body follows the state: running in GameMode only.
    master.Fsm().m_State = GameState::GameInit;
    master.SetGameState(GameState::GameMode);
    EXPECT_TRUE(racer.Run());
    // Inside the notification of the change to FinishMode the stored state is still GameMode, so
    // a listener after the body may start it again.
    LateStarter late{&racer};
    master.Fsm().Subscribe(&late, &LateStarter::OnChanged);
    master.SetGameState(GameState::FinishMode);
    EXPECT_TRUE(racer.Run());
    master.Fsm().Unsubscribe(&late, &LateStarter::OnChanged);
    world->DestroyImmediate(&racer.GetGameObject());
    EXPECT_EQ(master.Fsm().OnStateChanged.Count(), 0u);
}

// The runner's body is dynamic with every axis locked, so hazards moved by code reach it.
TEST_F(RacerFixture, AMovingKillerHazardKnocksTheRunnerDownThroughPhysics)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    Racer& racer = Spawn(Vector3(0.f, 0.f, 5.f));
    Platform::GameObject& hammer = Platform::GameObject::Create("Hammer");
    hammer.SetTag("killer");
    hammer.GetTransform().SetPosition(Vector3(3.f, 1.f, 5.f));
    hammer.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
    hammer.AddComponent<Platform::Rigidbody>().SetIsKinematic(true);
    Frame();
    for (int i = 0; i < 30 && !racer.IsDizzy(); ++i)
    {
        hammer.GetTransform().SetPosition(Vector3(3.f - 0.15f * float(i), 1.f, 5.f));
        Frame();
    }
    EXPECT_TRUE(racer.IsDizzy());
    EXPECT_NEAR(racer.GetTransform().Position().x, 0.f, 1e-5f);
    EXPECT_NEAR(racer.GetTransform().Position().z, 5.f, 1e-5f);
}
