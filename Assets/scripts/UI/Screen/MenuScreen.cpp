/*
 * Runs the wait before a race along one of two paths, a tap or a countdown routine, which both end
 * in LaunchRun. Entering the main state refreshes the level caption and, with m_autoStart set,
 * starts the countdown. LaunchRun recomputes that flag before it asks the master to start, so the
 * new value counts for later entries into the menu, not for the launch in progress.
 */
#include "Assets/scripts/UI/Screen/MenuScreen.h"

#include "Assets/QuenloPackages/Localization/Translator.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Tween/Tween.h"

void MenuScreen::Start()
{
    if (Platform::RectTransform* countdown = m_countdownTransform.Get())
        countdown->GetGameObject().SetActive(false);
    if (Platform::GameObject* you = m_youIndicator.Get(); you && Master::SavedLevel() == 1)
        you->SetActive(false);
}

void MenuScreen::OnGameStateChange(GameState _gameState, GameState _previousState)
{
    ScreenView::OnGameStateChange(_gameState, _previousState);
    if (_gameState == GameState::GameInit)
        m_countDown = 3;
    if (_gameState != m_mainState)
        return;
    const int32_t level = Master::SavedLevel();
    if (Platform::GameObject* you = m_youIndicator.Get())
        you->SetActive(level > 1);
    if (Platform::Text* caption = m_CurrentLevelTxt.Get())
        caption->SetText(QuenloPackages::Localization::Translator::Translation(LevelKey) + " " +
                         std::to_string(level));
    if (m_autoStart)
        StartRoutine(CountDownToStart());
}

void MenuScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    if (RvButtonStartBoost* offer = m_RvStartBoost.Get())
        offer->Init();
}

void MenuScreen::Hide(bool _instant)
{
    // A false argument takes the ordinary Hide(). The instant path bypasses it, so the state flags
    // and the three canvas group settings are set by hand here and have to stay in step.
    if (!_instant)
    {
        Hide();
        return;
    }
    m_Visible = false;
    m_InTransition = false;
    if (Platform::CanvasGroup* group = Group())
    {
        group->SetAlpha(0.f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void MenuScreen::TapToStart()
{
    // With m_autoStart set the countdown owns the launch; letting a tap through as well would
    // launch the same race twice.
    if (!m_autoStart)
        LaunchRun();
}

void MenuScreen::LaunchRun()
{
    m_autoStart = Master::SavedLevel() < 2 ? false : RemoteConfigLoader::ABTestingConfig.autoStart;
    if (Master* master = Master::Instance())
        master->LaunchRun();
}

void MenuScreen::AnimateNumber(const std::string& text, bool deactivateAtEnd)
{
    Platform::RectTransform* container = m_countdownTransform.Get();
    Platform::Text* number = m_countdownText.Get();
    if (!container || !number)
        return;
    number->SetText(text);
    // The previous number ended at scale 0 and alpha 0, so both are restored before the new tweens
    // start. With the defaults a number shrinks for 0.75 s and the next one comes after 1 s, so
    // the tweens do not overlap.
    container->GetTransform().SetLocalScale(Platform::Vector3(1.f));
    number->SetColor(Platform::Color{1.f, 1.f, 1.f, 1.f});
    Platform::TweenHandle shrink =
        Platform::Tween::Scale(container->GetTransform(), 0.f, m_numberAnimationDuration)
            .SetEase(Platform::Ease::InCirc)
            .SetLink(container->GetGameObject());
    if (deactivateAtEnd)
        shrink.OnComplete(
            [handle = Platform::Handle<Platform::GameObject>(&container->GetGameObject())]
            {
                if (Platform::GameObject* object = handle.Get())
                    object->SetActive(false);
            });
    Platform::Handle<Platform::Text> label(number);
    Platform::Tween::Fade([label] { return label.Get() ? label.Get()->GetColor() : Platform::Color{}; },
                          [label](const Platform::Color& c)
                          {
                              if (Platform::Text* t = label.Get())
                                  t->SetColor(c);
                          },
                          0.f, m_numberAnimationDuration)
        .SetEase(Platform::Ease::InCirc)
        .SetLink(number->GetGameObject());
}

Platform::Routine MenuScreen::CountDownToStart()
{
    m_countDown = 3;
    // The closing "GO !" animation of an earlier countdown leaves this container inactive, so each
    // countdown has to switch it back on.
    if (Platform::RectTransform* container = m_countdownTransform.Get())
        container->GetGameObject().SetActive(true);
    if (Platform::Text* prompt = m_tapToStartText.Get())
        prompt->GetGameObject().SetActive(false);
    // Shows 3, 2 and 1 with a wait of m_virtualTime after each, so 3 s in all with the default of
    // 1.
    while (m_countDown > 0)
    {
        AnimateNumber(std::to_string(m_countDown), false);
        co_await Platform::WaitSeconds(m_virtualTime);
        --m_countDown;
    }
    co_await Platform::NextFrame();
    AnimateNumber("GO !", true);
    LaunchRun();
}
