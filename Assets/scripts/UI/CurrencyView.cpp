/*
 * Shows or hides the coin panel at each state change of the master, subscribed in Awake and
 * dropped in OnDestroySpecific if that subscription was made.
 */
#include "Assets/scripts/UI/CurrencyView.h"

#include "Assets/scripts/Race/Master.h"

#include <algorithm>

void CurrencyView::Awake()
{
    View::Awake();
    if (Master* master = Master::Instance())
    {
        master->Fsm().Subscribe(this, &CurrencyView::OnGameStateChange);
        m_subscribed = true;
    }
}

void CurrencyView::OnGameStateChange(GameState _gameState, GameState /*_previousState*/)
{
    // An empty list matches no state, so the panel is then hidden on every change.
    if (std::find(m_showInView.begin(), m_showInView.end(), _gameState) != m_showInView.end())
        Show(CallerPath);
    else
        Hide();
}

void CurrencyView::OnDestroySpecific()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &CurrencyView::OnGameStateChange);
}
