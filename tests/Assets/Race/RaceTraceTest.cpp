/*
 * Checks that each throw announced through Controller::OnAnyThrow leaves one line in the trace
 * file, naming the thrower by its tag. The static Path is set before the RaceTrace component is
 * created.
 */
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

TEST(RaceTraceTest, EveryThrowIsTracedWithItsThrower)
{
    GameTestWorld game;
    const std::string path = game.dir.Path() + "/trace.jsonl";
    RaceTrace::Path = path;
    Platform::GameObject::Create("Trace").AddComponent<RaceTrace>();
    struct Case
    {
        const char* tag;
        const char* who;
    };
    std::string expected;
    for (const Case& c : {Case{"player", "player"}, Case{"opponent", "opponent"}})
    {
        Platform::GameObject& runner = Platform::GameObject::Create(c.tag);
        runner.SetTag(c.tag);
        Controller::OnAnyThrow(runner.AddComponent<Controller>());
        expected += std::string("\"event\":\"throw\",\"who\":\"") + c.who + "\"}\n";
    }
    // Path is static, so it is emptied to keep later tests from tracing into this file.
    RaceTrace::Path.clear();
    const std::string text = TempDir::ReadText(path);
    std::string events;
    // Keeps each line from "event" through its newline and drops the fields before it, whose
    // values the test does not fix.
    for (size_t at = text.find("\"event\""); at != std::string::npos; at = text.find("\"event\"", at + 1))
        events += text.substr(at, text.find('\n', at) + 1 - at);
    EXPECT_EQ(events, expected);
}
