#pragma once
// Turns the primary touch into three notifications per gesture (down, drag, up) and feeds the
// current input mode, whose aim the player's aiming reads. Lives on the game master's object and
// picks the mode on the master's state changes: the race mode at GameInit, the finish-mode one
// at FinishMode, each time a fresh object.
//
// Screen positions are pixels from the bottom-left corner, y up; W is the screen width.
#include "Assets/scripts/Input/InputType.h"
#include "Assets/scripts/Race/GameState.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <memory>

class Master;

class InputManager : public Platform::Component
{
public:
    // Construction values of the modes.
    static constexpr float DeltaSensitivity = 1.3f;
    static constexpr float PercentSensitivity = 2.5f;
    static constexpr float PercentXMin = -0.9f;
    static constexpr float PercentXMax = 0.8f;
    static constexpr float PercentYMin = -0.9f;
    static constexpr float PercentYMax = 0.9f;
    static constexpr float AutoshootStartHeight = 0.25f;
    static constexpr float MaxShootDistance = 50.f;

    /// The frame the primary touch starts, unless a touch is then over a UI element.
    Platform::Delegate<> OnTouchDown;
    /// Every frame the primary touch is held, its first frame included.
    Platform::Delegate<> OnTouchDrag;
    /// The frame the primary touch ends.
    Platform::Delegate<> OnTouchUp;

    /// The current mode; none until the first GameInit.
    const std::shared_ptr<::InputType>& InputType() const { return m_InputType; }
    void SetInputType(std::shared_ptr<::InputType> mode) { m_InputType = std::move(mode); }

    /// The screen width as a float, as it was when the current gesture started (or when the
    /// class was first used), so a window resized mid-drag does not make the aim jump.
    static float ScreenWidth();
    /// (W, W): both axes are scaled by the width.
    static Platform::Vector2 ScreenResolution();
    /// pos / (W, W) x 2 - (1, 1): x runs from -1 to 1 across the screen, y by the same scale.
    static Platform::Vector2 ScreenToPercentPos(Platform::Vector2 _ScreenPos);
    /// pos / (W, H) x 2 - (1, 1) with the screen's size now: each axis runs from -1 to 1 across it.
    static Platform::Vector2 RealScreenToPercentPos(Platform::Vector2 _ScreenPos);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Picks the race mode from the A/B flags.
    void Init();
    void OnStateChanged(GameState _NewState, GameState _PreviousState);

private:
    static bool AnyTouchOverUI();
    /// Takes the screen width anew: at each touch-down and when a manager is made.
    static void FixScreenResolution();

    /// (W, W); (0, 0) until first fixed.
    static inline Platform::Vector2 m_ScreenResolution{0.f, 0.f};

    std::shared_ptr<::InputType> m_InputType;
    Platform::Handle<Master> m_master;
};
