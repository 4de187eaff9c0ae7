#include "Assets/scripts/UI/Screen/RunScreen.h"

#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"

void RunScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    const int32_t level = Master::SavedLevel();
    if (Platform::Text* current = m_currentLevel.Get())
        current->SetText(std::to_string(level));
    if (Platform::Text* next = m_nextLevel.Get())
        next->SetText(std::to_string(level + 1));
    if (Master* master = Master::Instance())
        SetFinishLine(master->playerFinishLineZ);
    ResetMarkers();
    if (Platform::GameObject* indicator = m_offScreenOpponentIndicator.Get())
        indicator->SetActive(level > 1);
}

void RunScreen::Hide()
{
    ScreenView::Hide();
    ResetMarkers();
}

void RunScreen::ResetMarkers()
{
    for (Platform::RectTransform* marker : {m_playerPosRect.Get(), m_opponentPosRect.Get()})
        if (marker)
            marker->SetAnchoredPosition(Platform::Vector2(BarStart, 0.f));
    if (Platform::RectTransform* opponent = m_opponentPosRect.Get())
        opponent->GetGameObject().SetActive(Master::SavedLevel() > 1);
}

void RunScreen::Update()
{
    ScreenView::Update();
    if (!m_Visible)
        return;
    PlayerManager* players = PlayerManager::Instance();
    OpponentManager* opponents = OpponentManager::Instance();
    Racer* player = players ? players->Racer() : nullptr;
    Racer* opponent = opponents ? opponents->Racer() : nullptr;
    if (player && opponent)
        UpdatePositionRect(player->GetTransform(), opponent->GetTransform());
}

void RunScreen::UpdatePositionRect(const Platform::Transform& _playerTrans,
                                   const Platform::Transform& _opponentTrans)
{
    const float span = m_finishLine + 1.f;
    if (Platform::RectTransform* player = m_playerPosRect.Get())
        player->SetAnchoredPosition(
            Platform::Vector2(BarStart + (_playerTrans.Position().z + 1.f) / span * BarLength, 0.f));
    if (Platform::RectTransform* opponent = m_opponentPosRect.Get())
        opponent->SetAnchoredPosition(
            Platform::Vector2(BarStart + (_opponentTrans.Position().z - 3.f) / span * BarLength, 0.f));
}
