#pragma once
// Prepares the player's runner: its movement tuning for the cohort, a fresh start at every level
// (no fever ball, the skins in use), and the fever ball with its look after the start-boost video.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/IntEvent.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Platform/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>

class Player;
class PlayerController;
class ShopSkinViewer;

class PlayerManager : public Quenlo::Pattern::SingletonMB<PlayerManager>
{
public:
    // --- Fields (scene data) ---
    /// The player's runner object.
    Platform::Handle<Platform::Transform> m_player;
    std::shared_ptr<const Game::Data::MovementData> m_FixedObstacleMoveData;
    std::shared_ptr<const Game::Data::MovementData> m_NewObstacleMoveData;
    std::shared_ptr<const Game::Data::MovementData> m_ABMoveData;
    /// Raised with true when the start-boost video completes.
    std::shared_ptr<BoolEvent> m_viewRVEvent;
    /// Gives the current and the default skin of a label.
    Platform::Handle<ShopSkinViewer> m_skinViewer;
    int32_t m_ballLabel = 0;
    int32_t m_skinLabel = 0;
    /// Template of the fever ball.
    std::string m_feverBall;
    /// Raised with the label of a collectible newly chosen in the shop.
    std::shared_ptr<IntEvent> m_selectBallSkinEvent;

    /// The body found on m_player when this component was created.
    ::Racer* Racer() const { return m_racer.Get(); }
    ::PlayerController* Controller() const;

    void Awake() override;
    void Start() override;

    /// Dresses the runner in the skins in use (the default ones without the shop): its ball and
    /// its body.
    void LoadSkin();
    /// After the start-boost video: the fever look, the fever ball and the default body.
    void ViewFeverBallRV(bool _complete);
    /// A collectible of `_skinIndex`'s label was chosen in the shop; ignored under the fever ball.
    void OnChangeSkin(int32_t _skinIndex);
    void OnStateChanged(GameState _newState, GameState _previousState);

protected:
    void OnDestroySpecific() override;

private:
    ::Player* ManagedPlayer() const;
    /// The ball skin's template becomes the runner's ball; an empty name changes nothing.
    void UseBall(const std::string& ball);
    /// A fresh copy of the body skin template dresses the runner; an empty name changes nothing.
    void UseBody(const std::string& body);

    Platform::Handle<::Racer> m_racer;
    Platform::Handle<::PlayerController> m_controller;
    bool m_stateSubscribed = false;
    bool m_eventsSubscribed = false;
    /// The viewer whose readiness LoadSkin listens to.
    Platform::Handle<ShopSkinViewer> m_subscribedViewer;
};
