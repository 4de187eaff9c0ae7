#pragma once
// A World with touch input on a 1000 x 2000 pixel screen and an input manager (no game master:
// tests set or pick the mode themselves). One finger; each helper injects one event and runs
// one frame. The A/B flags start at their defaults. The manager logs, in order, the notifications it raised.
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"

#include <memory>
#include <string>
#include <vector>

class InputTestWorld
{
public:
    static constexpr int Width = 1000;
    static constexpr int Height = 2000;

    InputTestWorld()
    {
        RemoteConfigLoader::RestoreDefaults();
        input.SetScreenSize(Width, Height);
        Platform::Screen::SetSize(Width, Height);
        {
            Platform::Log::Capture quiet; // no game master to follow here
            manager = &Platform::GameObject::Create("Input").AddComponent<InputManager>();
        }
        manager->OnTouchDown.Add(Platform::Delegate<>::Entry(this, [this] { notified.push_back("down"); }));
        manager->OnTouchDrag.Add(Platform::Delegate<>::Entry(this, [this] { notified.push_back("drag"); }));
        manager->OnTouchUp.Add(Platform::Delegate<>::Entry(this, [this] { notified.push_back("up"); }));
    }

    ~InputTestWorld() { RemoteConfigLoader::RestoreDefaults(); }
    InputTestWorld(const InputTestWorld&) = delete;
    InputTestWorld& operator=(const InputTestWorld&) = delete;

    void Down(float x, float y, int finger = 0)
    {
        input.InjectDown(finger, {x, y});
        world.Tick();
    }
    void Move(float x, float y, int finger = 0)
    {
        input.InjectMove(finger, {x, y});
        world.Tick();
    }
    void Up(float x, float y, int finger = 0)
    {
        input.InjectUp(finger, {x, y});
        world.Tick();
    }
    Platform::Vector2 Aim() const { return manager->InputType()->EstimatedCurrentAim(); }
    template <class T> T& Mode() const { return dynamic_cast<T&>(*manager->InputType()); }

    Platform::World world;
    Platform::Input& input = world.AddSystem<Platform::Input>();
    InputManager* manager = nullptr;
    std::vector<std::string> notified;
};
