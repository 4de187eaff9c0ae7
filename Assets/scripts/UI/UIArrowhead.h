#pragma once
// A pointer with two looks: inside the screen, an arrow over what it points at with an optional
// name, rank medal, counter and experience bar; outside, an arrow at the screen edge with its own
// counter. Which look shows, and where, is up to whoever places it.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UIArrowhead : public Platform::Component
{
public:
    /// Pixel height of the canvas at which the inside arrow shows at half its size.
    static constexpr float ReferenceHeight = 2208.f;

    /// The parts of both looks; scene data.
    struct EditorReferences
    {
        Platform::Handle<Platform::GameObject> InsideScreenObject;
        Platform::Handle<Platform::Image> InsideArrowImage;
        Platform::Handle<Platform::Text> InsideCounter;
        Platform::Handle<Platform::Image> InsideCounterBackground;
        Platform::Handle<Platform::Text> InsidePlayerName;
        Platform::Handle<Platform::Image> InsideRank;
        Platform::Handle<Platform::GameObject> OutsideScreenObject;
        Platform::Handle<Platform::Text> OutsideCounter;
        Platform::Handle<Platform::Image> OutsideArrowImage;
        Platform::Handle<Platform::Image> OutsideCounterBackground;
        /// Indexed by rank.
        std::vector<std::shared_ptr<Platform::Sprite>> medals;
        Platform::Handle<Platform::Image> xpBar;
        Platform::Handle<Platform::RectTransform> xpBarParent;
        Platform::Handle<Platform::Image> flash;
    };

    EditorReferences references;
    std::string playerName;

    /// Hides the name, rank and both counters until they are given.
    void Awake() override;
    /// Sizes the inside arrow to the canvas's height in screen pixels.
    void Start() override;

    void SetPlayerName(const std::string& n);
    const std::string& GetPlayerName() const { return playerName; }
    /// The medal of `rank`; a rank without a medal changes nothing.
    void SetRank(int32_t rank);
    void SetColor(const Platform::Color& c);
    void SetCounter(int32_t count);
    /// With one decimal.
    void SetCounter(float count);
    void SetXpRatio(float ratio);
    /// A white flash fading out and the experience bar shrinking back from 1.5 times its size.
    void LevellUp();

private:
    void ShowCounters(const std::string& text);
};
