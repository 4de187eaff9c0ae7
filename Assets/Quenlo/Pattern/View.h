#pragma once
// A UI component of the meta features. On its first frame it binds to the registry (once the
// data layer is ready), asks for the view models it needs in OnInitialization and is told in
// OnViewModelsReady when all of them are ready; never, when one is never registered.
// It fades in and out over `fadingDuration` seconds of real time.
#include "Assets/Quenlo/Pattern/FabricRetailer.h"
#include "Assets/Quenlo/Pattern/FadeInfo.h"
#include "Assets/Quenlo/Pattern/ViewModelWaiter.h"
#include "Assets/Quenlo/Pattern/Visibility.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"

#include <functional>

namespace Quenlo::Pattern
{
class View : public Platform::Component
{
public:
    View() : m_waiter([this] { OnViewModelsReady(); }) {}

    /// Seconds of a fade (scene data).
    float fadingDuration = 0.f;
    FadeInfo fadeInfo;
    Platform::Delegate<View*, Pattern::Visibility> visibilityChanged;

    virtual float Alpha() const { return m_alpha; }
    virtual void SetAlpha(float alpha) { m_alpha = alpha; }

    Pattern::Visibility Visibility() const { return visibility; }
    void SetVisibility(Pattern::Visibility value);

    /// Fades towards shown or hidden, unless it is already there or going there.
    virtual void SetVisibility(bool show);
    void FadeTo(bool isFadeIn, std::function<void()> callback, float fadeTime);
    bool IsFading() const { return m_fading; }

    int AwaitedViewModelCount() const { return m_waiter.AwaitedCount(); }

    /// Called by the registry when the view is bound.
    void Initialize(FabricRetailer& retailer);
    /// Unbinds and disposes once.
    void DisposeView();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void OnInitialization(FabricRetailer& retailer) = 0;
    virtual void OnViewModelsReady() = 0;
    virtual void DisposeManaged() {}
    virtual void DisposeUnmanaged() {}

    template <class T> T* WaitViewModel(FabricRetailer& retailer, T*& slot)
    {
        return m_waiter.Wait(retailer, slot);
    }

    void SetInitialVisibility();

    /// Scene data; the state the view starts in.
    Pattern::Visibility visibility = Pattern::Visibility::Visible;

private:
    void Bind();
    void OnFabricInitialized();
    void EndFade();

    ViewModelWaiter m_waiter;
    float m_alpha = 1.f;
    bool m_fading = false;
    float m_fadeElapsed = 0.f;
    float m_fadeDuration = 0.f;
    std::function<void()> m_fadeCallback;
    bool m_waitingForFabric = false;
    bool m_bound = false;
    bool disposed = false;
};
} // namespace Quenlo::Pattern
