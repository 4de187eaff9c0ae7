#pragma once
// The screen during the race: the current and next level numbers, on the race-progress bar a
// marker for the player and one for the opponent (from level 2 on), and a "perfect" label rising
// on screen and at the target after each perfect hit of the player's ball.
#include "Assets/scripts/UI/RvButtonAttackOpponent.h"
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

class HitInfo;

class RunScreen : public ScreenView<RunScreen>
{
public:
    /// Where the bar starts and how long it is, UI units.
    static constexpr float BarStart = 25.f;
    static constexpr float BarLength = 340.f;

    // Scene data.
    Platform::Handle<Platform::Text> m_currentLevel;
    Platform::Handle<Platform::Text> m_nextLevel;
    Platform::Handle<RvButtonAttackOpponent> m_rvOpportunity;
    Platform::Handle<Platform::RectTransform> m_playerPosRect;
    Platform::Handle<Platform::RectTransform> m_opponentPosRect;
    Platform::Handle<Platform::GameObject> m_offScreenOpponentIndicator;
    /// Z of the player's finish line.
    float m_finishLine = 0.f;
    /// The on-screen label (it carries a UI text) and how far it rises, UI units.
    Platform::Handle<Platform::RectTransform> m_perfectTextUI;
    float m_perfectMovement = 250.f;
    /// The label shown in the world at the target (a 3D text).
    Platform::Handle<Platform::GameObject> m_perfectTextWorld;
    Platform::Vector3 m_perfectInitPosition{0.f};
    Platform::TweenHandle m_perfectTween;

    void Start() override;
    void Show(const std::string& callerFilePath = "") override;
    /// The level after `level` for the label; the last level has none after it and shows itself.
    static std::string NextLevelText(int32_t level);
    void Hide() override;
    void Update() override;

    void UpdatePositionRect(const Platform::Transform& _playerTrans,
                            const Platform::Transform& _opponentTrans);
    void SetFinishLine(float _finishLine) { m_finishLine = _finishLine; }
    void OnAnyTargetHit(const HitInfo& _HitInfo);

protected:
    void OnDestroySpecific() override;

private:
    /// Both markers at the bar's start; the opponent's only from level 2 on.
    void ResetMarkers();
};
