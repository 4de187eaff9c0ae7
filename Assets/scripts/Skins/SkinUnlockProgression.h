#pragma once
// Finishing levels unlocks the skins of one shop category in turn: each showing counts one level
// towards the first skin not owned yet, fills the bar and, once full, grants the skin when the
// pop-up closes. The count lives in the settings store under "SkinUnlockInfoKey" and is written
// when the pop-up closes. At start-up every skin due before the saved level is granted.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/scripts/Skins/SkinUnlockInfo.h"
#include "Assets/scripts/Skins/UnlockPanel.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SkinUnlockProgression : public Quenlo::Pattern::View
{
public:
    using ICollectible = Quenlo::Meta::Collectibles::ICollectible;

    static constexpr const char* c_SkinUnlockInfoKey = "SkinUnlockInfoKey";

    Quenlo::Meta::Shop::Shop* shop = nullptr;
    /// The shop category whose skins are unlocked by finishing levels.
    int32_t m_idCategorie = 19;
    /// Seconds of the bar's animation.
    float m_ProgressDuration = 1.f;
    // Scene data.
    Platform::Handle<Platform::Image> m_iconSkin;
    Platform::Handle<Platform::Image> m_iconMask;
    Platform::Handle<Platform::Image> m_maskProgression;
    Platform::Handle<Platform::Image> m_progressBarAnim;
    Platform::Handle<Platform::Text> m_textUnlock;
    Platform::Handle<UnlockPanel> m_UnlockPanel;
    Platform::Handle<Platform::Text> m_collectText;
    /// Shown, in the skin's colour, for a skin without an icon.
    std::shared_ptr<Platform::Sprite> m_iconStandIn;

    Quenlo::Meta::Collectibles::CollectibleViewModel* m_collectibleViewModel = nullptr;
    /// The skin granted when the pop-up closes, while m_canCollect.
    int32_t m_idToCollect = -1;
    /// The bar is full.
    bool m_canCollect = false;

    const ::SkinUnlockInfo& GetSkinUnlockInfo() const { return m_skinUnlockInfo; }

    /// Counts one level towards the next skin and shows it; `_OnProgressionCanceled(true)` at once
    /// when there is no skin left to unlock (or no category to unlock from), false otherwise.
    void ShowProgression(int32_t _currentLevel, const std::function<void(bool)>& _OnProgressionCanceled);
    /// The pop-up closes: the count is written and a full bar grants its skin, once.
    void OnButtonClick();

    /// The stored record; the default one when none is stored or it does not read.
    static ::SkinUnlockInfo LoadProgress();
    static void SaveProgress(const ::SkinUnlockInfo& _SkinUnlockInfo);
    /// The first of `collectibles` not owned yet; none when all are.
    static ICollectible* DefineNextCollectible(const std::vector<ICollectible*>& collectibles);
    /// Grants every skin of `_Collectibles` due before `_CurrentLevel` and not owned.
    void UpdateSkinState(const std::vector<ICollectible*>& _Collectibles, int32_t _CurrentLevel);

protected:
    void OnInitialization(Quenlo::Pattern::FabricRetailer& retailer) override;
    void OnViewModelsReady() override {}
    void DisposeManaged() override;

private:
    /// The skins of the progression's category; none while the shop is not ready or has no such
    /// category.
    std::vector<ICollectible*> ProgressionSkins() const;
    void Animate(float from, float to, int32_t targetId);
    void OnBarFilled(int32_t targetId);
    static void DeleteProgress();

    ::SkinUnlockInfo m_skinUnlockInfo;
    float m_shownProgress = 0.f;
    std::vector<Platform::TweenHandle> m_tweens;
};
