#pragma once
// A full-screen panel shown in one state of the race (m_mainState) and hidden in the others. It
// follows the game master's state holder from creation, so the master must exist first; without
// one the screen stays hidden.
#include "Assets/QuenloPackages/Tech/View.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/UI/ScreenShows.h"
#include "Platform/Core/TypeName.h"

template <class T> class ScreenView : public QuenloPackages::Tech::View<T>
{
public:
    static constexpr const char* CallerPath = "Assets/scripts/UI/ScreenView";

    GameState m_mainState = GameState::GameInit; // scene data

    void Awake() override
    {
        QuenloPackages::Tech::View<T>::Awake();
        if (Master* master = Master::Instance())
        {
            master->Fsm().Subscribe(this, &ScreenView::OnGameStateChange);
            m_subscribed = true;
        }
    }

    virtual void OnGameStateChange(GameState _gameState, GameState /*_previousState*/)
    {
        if (_gameState == m_mainState)
            this->Show(CallerPath);
        else
            this->Hide();
    }

    void Show(const std::string& callerFilePath = "") override
    {
        QuenloPackages::Tech::View<T>::Show(callerFilePath);
        ScreenShows::OnAnyScreenShow.Invoke(Platform::TypeName<T>());
    }

protected:
    void OnDestroySpecific() override
    {
        if (!m_subscribed)
            return;
        m_subscribed = false;
        if (Master* master = Master::Instance())
            master->Fsm().Unsubscribe(this, &ScreenView::OnGameStateChange);
    }

private:
    bool m_subscribed = false;
};
