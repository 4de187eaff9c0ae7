/*
 * Fills in the level numbers, moves two markers along a progress bar and plays a label animation
 * on the player's perfect hits. Show loads the saved level and the finish line, and Update then
 * turns the racers' z positions into marker positions on each frame while the screen is visible.
 * The finish line is the divisor in that step, so it has to be set before the markers mean
 * anything. Hits arrive separately through an event shared by the targets, joined in Start and
 * left in OnDestroySpecific.
 */
#include "Assets/scripts/UI/Screen/RunScreen.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Text.h"

#include <limits>

namespace
{
// Sets the alpha of a colour at once.
Platform::Color Opaque(Platform::Color c)
{
    c.a = 1.f;
    return c;
}
} // namespace

void RunScreen::Start()
{
    Cible::OnAnyTargetHit.Add(this, &RunScreen::OnAnyTargetHit);
    if (Platform::RectTransform* label = m_perfectTextUI.Get())
        label->GetGameObject().SetActive(false);
    if (Platform::GameObject* world = m_perfectTextWorld.Get())
    {
        world->GetTransform().SetPositionAndRotation(Platform::Vector3(0.f),
                                                     Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        world->SetActive(false);
    }
}

void RunScreen::OnDestroySpecific()
{
    ScreenView::OnDestroySpecific();
    // The event belongs to the class Cible, not to one target or screen, so the entry made in
    // Start is removed here with the same object and method.
    Cible::OnAnyTargetHit.Remove(this, &RunScreen::OnAnyTargetHit);
}

void RunScreen::OnAnyTargetHit(const HitInfo& _HitInfo)
{
    const Cible* target = _HitInfo.m_Target;
    // A hit without a target leaves the obstacle null too, so the test below rejects it and target
    // can be used further down without another check.
    const ::Obstacle* obstacle = target ? target->Obstacle() : nullptr;
    if (_HitInfo.m_Team != 1 || !_HitInfo.m_IsPerfectHit || !obstacle || !obstacle->HasPerfectHit())
        return;
    Platform::RectTransform* label = m_perfectTextUI.Get();
    Platform::GameObject* world = m_perfectTextWorld.Get();
    Platform::Text* text = label ? label->GetGameObject().GetComponent<Platform::Text>() : nullptr;
    Platform::TextMesh* mesh = world ? world->GetComponent<Platform::TextMesh>() : nullptr;
    if (!label || !text || !world || !mesh)
        return;
    // The earlier run has to end before the labels are set up again. Otherwise two sequences would
    // write the same position and colour, and the older one's last callback would hide the label
    // in the middle of the new run.
    if (m_perfectTween.IsActive())
        m_perfectTween.Complete();

    // A finished run leaves the label inactive, raised and at alpha 0, so all three are restored
    // before the next one starts.
    label->GetGameObject().SetActive(true);
    label->SetAnchoredPosition(Platform::Vector2(m_perfectInitPosition.x, m_perfectInitPosition.y));
    text->SetColor(Opaque(text->GetColor()));
    Platform::Transform& at = world->GetTransform();
    at.SetPositionAndRotation(target->PerfectPoint() - Platform::Vector3(0.f, 0.f, 0.3f),
                              Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    world->SetActive(true);
    mesh->SetColor(Opaque(mesh->GetColor()));

    // The sequence runs on after this function returns, so the lambdas copy handles and look the
    // component up at each step, doing nothing or returning a default when it is gone.
    const Platform::Handle<Platform::RectTransform> rect(label);
    const Platform::Handle<Platform::Text> uiText(text);
    const Platform::Handle<Platform::TextMesh> worldText(mesh);
    constexpr float Rise = 0.5f, Fade = 0.2f;
    auto rectY = [rect] { return rect.Get() ? rect.Get()->AnchoredPosition().y : 0.f; };
    auto setRectY = [rect](float y)
    {
        if (Platform::RectTransform* r = rect.Get())
            r->SetAnchoredPosition(Platform::Vector2(r->AnchoredPosition().x, y));
    };
    auto uiColor = [uiText] { return uiText.Get() ? uiText.Get()->GetColor() : Platform::Color{}; };
    auto setUiColor = [uiText](const Platform::Color& c)
    {
        if (Platform::Text* t = uiText.Get())
            t->SetColor(c);
    };
    auto worldColor = [worldText]
    { return worldText.Get() ? worldText.Get()->GetColor() : Platform::Color{}; };
    auto setWorldColor = [worldText](const Platform::Color& c)
    {
        if (Platform::TextMesh* t = worldText.Get())
            t->SetColor(c);
    };
    // Append starts a new step and Join runs beside it: both labels rise for 0.5 s, then both fade
    // for 0.2 s, 0.7 s in all. OutBack carries them a little past the end height before they
    // settle.
    m_perfectTween =
        Platform::Tween::NewSequence()
            .Append(Platform::Tween::MoveY(at, at.Position().y + 1.f, Rise).SetEase(Platform::Ease::OutBack))
            .Join(Platform::Tween::Float(rectY, setRectY, m_perfectInitPosition.y + m_perfectMovement, Rise)
                      .SetEase(Platform::Ease::OutBack))
            .Append(
                Platform::Tween::Fade(worldColor, setWorldColor, 0.f, Fade).SetEase(Platform::Ease::Linear))
            .Join(Platform::Tween::Fade(uiColor, setUiColor, 0.f, Fade).SetEase(Platform::Ease::Linear))
            .AppendCallback(
                [rect]
                {
                    if (Platform::RectTransform* r = rect.Get())
                        r->GetGameObject().SetActive(false);
                });
}

std::string RunScreen::NextLevelText(int32_t level)
{
    // The comparison comes first because adding 1 to the largest int32_t is undefined. Level 7
    // gives "8", while 2147483647 gives itself.
    return std::to_string(level < std::numeric_limits<int32_t>::max() ? level + 1 : level);
}

void RunScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    const int32_t level = Master::SavedLevel();
    if (Platform::Text* current = m_currentLevel.Get())
        current->SetText(std::to_string(level));
    if (Platform::Text* next = m_nextLevel.Get())
        next->SetText(NextLevelText(level));
    // Without a master the previous finish line stays in use.
    if (Master* master = Master::Instance())
        SetFinishLine(master->playerFinishLineZ);
    ResetMarkers();
    if (Platform::GameObject* indicator = m_offScreenOpponentIndicator.Get())
        indicator->SetActive(level > 1);
    if (RvButtonAttackOpponent* offer = m_rvOpportunity.Get())
        offer->Init();
}

void RunScreen::Hide()
{
    ScreenView::Hide();
    ResetMarkers();
}

void RunScreen::ResetMarkers()
{
    // A braced list of raw pointers lets one loop serve both markers; an unset one is null and
    // skipped.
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
    // Both racers are needed: while either is missing, neither marker moves.
    if (player && opponent)
        UpdatePositionRect(player->GetTransform(), opponent->GetTransform());
}

void RunScreen::UpdatePositionRect(const Platform::Transform& _playerTrans,
                                   const Platform::Transform& _opponentTrans)
{
    // The player's z runs from -1 at the bar's start to m_finishLine at its end, hence the extra 1
    // in the span. With a finish line at 99 the span is 100, and a player at z 49 gets 25 + 50 /
    // 100 * 340 = 195. Nothing clamps the result, and the finish line must not be -1, which would
    // make the span 0.
    const float span = m_finishLine + 1.f;
    if (Platform::RectTransform* player = m_playerPosRect.Get())
        player->SetAnchoredPosition(
            Platform::Vector2(BarStart + (_playerTrans.Position().z + 1.f) / span * BarLength, 0.f));
    // The opponent is measured from z 3 instead of -1 over the same span, so with that finish line
    // it reaches 195 at z 53.
    if (Platform::RectTransform* opponent = m_opponentPosRect.Get())
        opponent->SetAnchoredPosition(
            Platform::Vector2(BarStart + (_opponentTrans.Position().z - 3.f) / span * BarLength, 0.f));
}
