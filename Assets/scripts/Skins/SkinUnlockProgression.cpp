/*
 * Runs the skin progress pop-up. OnInitialization comes first: it sets the view models and grants
 * overdue skins. ShowProgression then loads the record, adds one level and starts the animation,
 * but the new count stays in memory until OnButtonClick saves it, so each showing needs its
 * closing call. When the bar stops, OnBarFilled reveals the panel if it is full. The grant depends
 * on m_canCollect, not on the animation, so closing early still gives the skin.
 */
#include "Assets/scripts/Skins/SkinUnlockProgression.h"

#include "Assets/Quenlo/Collectibles/Collectible.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Skins/SkinIcon.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RenderTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Quenlo::Meta::Collectibles::Collectible;
using Quenlo::Meta::Collectibles::ICollectible;

// A skin that is not a Collectible counts as number 0 and is therefore due at any level above 0.
double SortNumberOf(const ICollectible& skin)
{
    const auto* sorted = dynamic_cast<const Collectible*>(&skin);
    return sorted ? sorted->SortNumber() : 0.0;
}

// The store keeps its values in memory until saved; the count must survive the app being killed.
void WriteStore()
{
    if (auto saved = Platform::SettingsStore::Global().Save(); !saved)
        Platform::Log::Error("SkinUnlockProgression: progress not saved: " + saved.Error());
}
} // namespace

void SkinUnlockProgression::OnInitialization(Quenlo::Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, shop);
    // With the shop flag off the view is only hidden; the steps below still run.
    SetVisibility(RemoteConfigLoader::ABTestingConfig.shop ? Quenlo::Pattern::Visibility::Visible
                                                           : Quenlo::Pattern::Visibility::Hidden);
    m_collectibleViewModel = retailer.GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    m_skinUnlockInfo = LoadProgress();
    // Needs the view model fetched above. While the shop is not ready the list is empty and
    // nothing is granted.
    UpdateSkinState(ProgressionSkins(), Master::SavedLevel());
}

void SkinUnlockProgression::DisposeManaged()
{
    for (const Platform::TweenHandle& tween : m_tweens)
        tween.Kill();
    m_tweens.clear();
    shop = nullptr;
    m_collectibleViewModel = nullptr;
}

std::vector<ICollectible*> SkinUnlockProgression::ProgressionSkins() const
{
    if (!shop || !shop->IsReady())
        return {};
    const Quenlo::Meta::Collectibles::ICategory* category = shop->GetCategory(m_idCategorie);
    if (!category)
    {
        Platform::Log::Warning("SkinUnlockProgression: no shop category " + std::to_string(m_idCategorie) +
                               ", nothing to unlock");
        return {};
    }
    return category->Collectibles();
}

void SkinUnlockProgression::UpdateSkinState(const std::vector<ICollectible*>& _Collectibles,
                                            int32_t _CurrentLevel)
{
    if (!m_collectibleViewModel)
        return;
    // At level 7 an unowned skin numbered 6 is granted and one numbered 7 must wait. The amount
    // test keeps owned skins from being collected twice.
    for (ICollectible* skin : _Collectibles)
        if (SortNumberOf(*skin) < _CurrentLevel && skin->Amount() <= 0)
            m_collectibleViewModel->Collect(skin->Id(), 1);
}

ICollectible* SkinUnlockProgression::DefineNextCollectible(const std::vector<ICollectible*>& collectibles)
{
    // The list's own order decides which skin comes next; sort numbers are not compared here.
    const auto next = std::find_if(collectibles.begin(), collectibles.end(),
                                   [](const ICollectible* c) { return c->Amount() < 1; });
    return next == collectibles.end() ? nullptr : *next;
}

void SkinUnlockProgression::ShowProgression(int32_t _currentLevel,
                                            const std::function<void(bool)>& _OnProgressionCanceled)
{
    // Resets what OnBarFilled left behind last time: the panel shown and the icon switched off.
    if (UnlockPanel* panel = m_UnlockPanel.Get())
        panel->Hide();
    if (Platform::Image* icon = m_iconSkin.Get())
        icon->GetGameObject().SetActive(true);
    const ICollectible* next = DefineNextCollectible(ProgressionSkins());
    // The caller is told before anything is loaded or counted; after true, the record stays as it
    // was.
    if (_OnProgressionCanceled)
        _OnProgressionCanceled(next == nullptr);
    if (!next)
        return;

    m_skinUnlockInfo = LoadProgress();
    // Progress belongs to the skin it was counted for. If that skin has since been obtained, the
    // next one starts from zero.
    if (m_skinUnlockInfo.m_IdCollectible == -1 || m_skinUnlockInfo.m_IdCollectible != next->Id())
    {
        m_skinUnlockInfo = ::SkinUnlockInfo();
        m_skinUnlockInfo.m_IdCollectible = next->Id();
        m_skinUnlockInfo.m_ProgressCurrent = 0;
        // Counts the levels from the current one through the skin's number, both included: number
        // 9 at level 5 needs 9 + 1 - 5 = 5, so this showing moves the bar from 0 to 0.2. An
        // overdue skin, say number 3 at level 5, gives -1, which is raised to 1 so that the
        // division has a positive divisor and the bar fills in one go.
        m_skinUnlockInfo.m_ProgressMax = std::max(1.0, SortNumberOf(*next) + 1 - _currentLevel);
    }
    const float from = m_skinUnlockInfo.Progress01();
    m_skinUnlockInfo.m_ProgressCurrent += 1;
    const float to = m_skinUnlockInfo.Progress01();

    const ICollectible* target =
        m_collectibleViewModel ? m_collectibleViewModel->FindWithConfigId(m_skinUnlockInfo.m_IdCollectible)
                               : nullptr;
    // An id the view model does not know can be neither shown nor granted; without its record the
    // next showing starts afresh.
    if (!target)
    {
        DeleteProgress();
        return;
    }
    // The mask gets the same picture but keeps its own colour.
    for (const auto& icon : {m_iconSkin, m_iconMask})
        if (Platform::Image* image = icon.Get())
            SkinIcon::Show(*image, *target, m_iconStandIn, image == m_iconSkin.Get());
    Animate(from, to, target->Id());

    m_idToCollect = m_skinUnlockInfo.m_IdCollectible;
    // Settled now rather than when the bar stops. The stored record goes, but the one in memory
    // stays full because OnBarFilled still tests it.
    m_canCollect = m_skinUnlockInfo.Progress01() >= 1.f;
    if (m_canCollect)
        DeleteProgress();
}

void SkinUnlockProgression::Animate(float from, float to, int32_t targetId)
{
    // Tweens of an earlier showing would go on writing to the same images and text.
    for (const Platform::TweenHandle& tween : m_tweens)
        tween.Kill();
    m_tweens.clear();
    for (const auto& fill : {m_maskProgression, m_progressBarAnim})
        if (Platform::Image* image = fill.Get())
        {
            // These images show the share still to go, so progress from 0.4 to 0.6 runs their fill
            // from 0.6 down to 0.4.
            image->SetFillAmount(1.f - from);
            m_tweens.push_back(Platform::RenderTweens::FillAmount(*image, 1.f - to, m_ProgressDuration));
        }
    m_shownProgress = from;
    // The callbacks hold a handle instead of a raw pointer and test it at each use, since the
    // object may be destroyed while a tween runs.
    const Platform::Handle<SkinUnlockProgression> self(this);
    const auto write = [self](float value)
    {
        SkinUnlockProgression* progression = self.Get();
        if (!progression)
            return;
        progression->m_shownProgress = value;
        if (Platform::Text* text = progression->m_textUnlock.Get())
            text->SetText(std::to_string(static_cast<int>(std::lround(value * 100.f))) + "%");
    };
    // Puts the starting percentage on screen before the first tween step; 0.4 reads as 40%.
    write(from);
    m_tweens.push_back(Platform::Tween::Float([self]
                                              { return self.Get() ? self.Get()->m_shownProgress : 0.f; },
                                              write, to, m_ProgressDuration)
                           .SetLink(*this)
                           .OnComplete(
                               [self, targetId]
                               {
                                   if (SkinUnlockProgression* progression = self.Get())
                                       progression->OnBarFilled(targetId);
                               }));
}

void SkinUnlockProgression::OnBarFilled(int32_t targetId)
{
    // A bar that stopped short ends here, as does one whose record has moved on to another skin.
    if (m_skinUnlockInfo.m_IdCollectible != targetId || m_skinUnlockInfo.Progress01() < 1.f)
        return;
    const ICollectible* target =
        m_collectibleViewModel ? m_collectibleViewModel->FindWithConfigId(targetId) : nullptr;
    if (UnlockPanel* panel = m_UnlockPanel.Get())
        panel->DisplayUnlockOf(target);
    if (Platform::Image* icon = m_iconSkin.Get())
        icon->GetGameObject().SetActive(false);
}

void SkinUnlockProgression::OnButtonClick()
{
    // After a full bar this stores the finished record again. Once the skin is owned, that id no
    // longer matches the next skin's and ShowProgression starts a new count.
    SaveProgress(m_skinUnlockInfo);
    if (!m_canCollect)
        return;
    // Cleared first: a later close (or one with nothing to show) must not grant it again.
    const int32_t granted = m_idToCollect;
    m_canCollect = false;
    m_idToCollect = -1;
    if (m_collectibleViewModel)
        m_collectibleViewModel->Collect(granted, 1);
}

SkinUnlockInfo SkinUnlockProgression::LoadProgress()
{
    const Platform::SettingsStore& store = Platform::SettingsStore::Global();
    if (!store.Has(c_SkinUnlockInfoKey))
        return {};
    if (auto info = ::SkinUnlockInfo::FromJson(store.GetString(c_SkinUnlockInfoKey)))
        return *info;
    Platform::Log::Warning(std::string("SkinUnlockProgression: the record under ") + c_SkinUnlockInfoKey +
                           " does not read; progress starts over");
    return {};
}

void SkinUnlockProgression::SaveProgress(const ::SkinUnlockInfo& _SkinUnlockInfo)
{
    Platform::SettingsStore::Global().Set(c_SkinUnlockInfoKey, _SkinUnlockInfo.ToJson());
    WriteStore();
}

void SkinUnlockProgression::DeleteProgress()
{
    // With the key gone, LoadProgress returns the default record, whose id of -1 forces a new
    // count.
    Platform::SettingsStore::Global().Delete(c_SkinUnlockInfoKey);
    WriteStore();
}
