#pragma once
// The screen during the race: the current and next level numbers and, on the race-progress bar,
// a marker for the player and one for the opponent (from level 2 on).
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

class RunScreen : public ScreenView<RunScreen>
{
public:
    /// Where the bar starts and how long it is, UI units.
    static constexpr float BarStart = 25.f;
    static constexpr float BarLength = 340.f;

    // Scene data.
    Platform::Handle<Platform::Text> m_currentLevel;
    Platform::Handle<Platform::Text> m_nextLevel;
    /// The attack offer's place; the offer itself is not built yet.
    Platform::Handle<Platform::GameObject> m_rvOpportunity;
    Platform::Handle<Platform::RectTransform> m_playerPosRect;
    Platform::Handle<Platform::RectTransform> m_opponentPosRect;
    Platform::Handle<Platform::GameObject> m_offScreenOpponentIndicator;
    /// Z of the player's finish line.
    float m_finishLine = 0.f;

    void Show(const std::string& callerFilePath = "") override;
    void Hide() override;
    void Update() override;

    void UpdatePositionRect(const Platform::Transform& _playerTrans,
                            const Platform::Transform& _opponentTrans);
    void SetFinishLine(float _finishLine) { m_finishLine = _finishLine; }

private:
    /// Both markers at the bar's start; the opponent's only from level 2 on.
    void ResetMarkers();
};
