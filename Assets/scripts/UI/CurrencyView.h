#pragma once
// The coin counter's panel: it fades in in the race states listed in m_showInView and out in the
// others, following the game master's state holder from creation (without one it stays hidden).
#include "Assets/QuenloPackages/Tech/View.h"
#include "Assets/scripts/Race/GameState.h"

#include <vector>

class CurrencyView : public QuenloPackages::Tech::View<CurrencyView>
{
public:
    static constexpr const char* CallerPath = "Assets/scripts/UI/CurrencyView";

    /// The states in which the panel shows; scene data.
    std::vector<GameState> m_showInView;

    void Awake() override;
    virtual void OnGameStateChange(GameState _gameState, GameState _previousState);

protected:
    void OnDestroySpecific() override;

private:
    bool m_subscribed = false;
};
