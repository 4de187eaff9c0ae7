/*
 * DisplayProgressionSkin stores the closing action and, after the delay, asks the skin progression
 * whether there is anything to show. If so the screen appears and waits for ClosePopUp; if not,
 * ClosePopUp runs at once. Either way the caller's callback runs through OnPopUpClosed, so the
 * game flow that waits on it can continue.
 */
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

void BallProgressScreen::Awake()
{
    ScreenView<BallProgressScreen>::Awake();
    m_unlockProgression = Platform::Handle<SkinUnlockProgression>(
        GetGameObject().GetComponentInChildren<SkinUnlockProgression>(true));
}

void BallProgressScreen::Start()
{
    Hide();
}

void BallProgressScreen::DisplayProgressionSkin(std::function<void()> _OnPopUpClosed, double _DisplayDelay)
{
    // With the shop off the pop-up is left out, but the callback still runs after the same delay.
    if (!RemoteConfigLoader::ABTestingConfig.shop)
    {
        StartRoutine(AfterDelay(_DisplayDelay, std::move(_OnPopUpClosed)));
        return;
    }
    const Platform::Handle<BallProgressScreen> self(this);
    // Hides the screen before calling back, so the caller's action starts with the pop-up already
    // gone. The callback runs even if the screen no longer exists.
    OnPopUpClosed = [self, closed = std::move(_OnPopUpClosed)]
    {
        if (BallProgressScreen* screen = self.Get())
            screen->Hide();
        if (closed)
            closed();
    };
    StartRoutine(AfterDelay(_DisplayDelay,
                            [self]
                            {
                                if (BallProgressScreen* screen = self.Get())
                                    screen->CheckProgressionSkin();
                            }));
}

void BallProgressScreen::CheckProgressionSkin()
{
    SkinUnlockProgression* progression = m_unlockProgression.Get();
    if (!progression)
    {
        // Nothing to show it with: the game goes on as when there is nothing to unlock.
        ClosePopUp();
        return;
    }
    const Platform::Handle<BallProgressScreen> self(this);
    // The answer comes through a callback, so the screen is looked up again through its handle
    // before use.
    progression->ShowProgression(Master::SavedLevel(),
                                 [self](bool nothingToUnlock)
                                 {
                                     BallProgressScreen* screen = self.Get();
                                     if (!screen)
                                         return;
                                     if (nothingToUnlock)
                                         screen->ClosePopUp();
                                     else
                                         screen->Show(CallerPath);
                                 });
}

void BallProgressScreen::ClosePopUp()
{
    if (SkinUnlockProgression* progression = m_unlockProgression.Get())
        progression->OnButtonClick();
    // The action is moved out and the member cleared before the call, so a second close does
    // nothing and an action that opens the pop-up again keeps its new callback.
    if (std::function<void()> closed = std::move(OnPopUpClosed))
    {
        OnPopUpClosed = nullptr;
        closed();
    }
}

// The action is taken by value so that it lives in the coroutine while it waits; a reference could
// dangle once the caller returns. An empty action is skipped.
Platform::Routine BallProgressScreen::AfterDelay(double seconds, std::function<void()> action)
{
    co_await Platform::WaitRealSeconds(seconds);
    if (action)
        action();
}
