#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/Racers/RacerFixture.h"

#include "Assets/scripts/Obstacles/Door.h"
#include "Platform/Core/GameObject.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace
{
class RaceTraceTest : public RacerFixture
{
protected:
    ~RaceTraceTest() override { RaceTrace::Path.clear(); }

    std::vector<nlohmann::json> Lines() const
    {
        std::ifstream file(RaceTrace::Path);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
} // namespace

TEST_F(RaceTraceTest, TracesWhoAnObstacleStunsAndForHowLongAndEveryDoorToggle)
{
    RaceTrace::Path = dir.File("trace.jsonl");
    Platform::GameObject::Create("Trace").AddComponent<RaceTrace>();
    Racer& player = Spawn();
    Racer& opponent =
        *Platform::Templates::Instantiate(RacerModel::OpponentTemplate, Platform::Vector3(-2.4f, 0.f, 0.f),
                                          Platform::Quaternion(1.f, 0.f, 0.f, 0.f))
             ->GetComponent<Racer>();
    Door& door = Platform::GameObject::Create("Door").AddComponent<Door>();
    door.playerTrack = false;
    door.doorMat = {Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Closed"),
                    Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{}, "Open")};
    Frame();
    Obstacle::OnAnyStun.Invoke(player, 1.25f);
    Obstacle::OnAnyStun.Invoke(opponent, 0.5f);
    door.Action(); // closed at its first frame: this opens it
    door.Action();

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "stun");
    EXPECT_EQ(lines[0]["who"], "player");
    EXPECT_DOUBLE_EQ(lines[0]["seconds"].get<double>(), 1.25);
    EXPECT_EQ(lines[1]["who"], "opponent");
    EXPECT_DOUBLE_EQ(lines[1]["seconds"].get<double>(), 0.5);
    EXPECT_EQ(lines[2]["event"], "door");
    EXPECT_EQ(lines[2]["track"], "opponent");
    EXPECT_EQ(lines[2]["open"], true);
    EXPECT_EQ(lines[3]["open"], false);
}
