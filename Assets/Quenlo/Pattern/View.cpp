/*
 * Binds a view to the registry and runs its fades. Start binds at once or waits for the registry's
 * initialized event; Initialize then sets the opening state and completes when nothing is awaited.
 * A fade is set up by FadeTo, advanced by Update and closed by EndFade, with m_fading telling
 * whether one is running. DisposeView undoes whichever stage the view has reached.
 */
#include "Assets/Quenlo/Pattern/View.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"

#include <algorithm>

namespace Quenlo::Pattern
{
void View::Start()
{
    Fabric& fabric = FabricFacade::Instance();
    if (fabric.IsInit())
    {
        Bind();
        return;
    }
    m_waitingForFabric = true;
    fabric.initialized.Add(this, &View::OnFabricInitialized);
}

void View::OnFabricInitialized()
{
    FabricFacade::Instance().initialized.Remove(this, &View::OnFabricInitialized);
    m_waitingForFabric = false;
    Bind();
}

void View::Bind()
{
    m_bound = true;
    disposed = false;
    FabricFacade::BindView(*this);
}

void View::Initialize(FabricRetailer& retailer)
{
    m_fading = false;
    OnInitialization(retailer);
    SetInitialVisibility();
    // With models still awaited, the waiter makes this call when the last one is ready.
    if (m_waiter.AwaitedCount() == 0)
        OnViewModelsReady();
}

void View::SetInitialVisibility()
{
    // A fading state starts at its end: FadingIn as shown, FadingOut as hidden. No fade runs.
    if (visibility == Pattern::Visibility::FadingIn || visibility == Pattern::Visibility::Visible)
    {
        SetAlpha(1.f);
        return;
    }
    SetAlpha(0.f);
    GetGameObject().SetActive(false);
}

void View::SetVisibility(Pattern::Visibility value)
{
    visibility = value;
    visibilityChanged(this, value);
}

void View::SetVisibility(bool show)
{
    // The object is active during a fade in either direction, so the fade's own direction decides
    // here. A reversal starts from the opacity reached: hiding at 0.4 fades from 0.4 to 0 over the
    // full fadingDuration, and the interrupted fade's callback is dropped.
    if (m_fading)
    {
        if (fadeInfo.isFadeIn == show)
            return;
        m_fading = false;
    }
    else if (GetGameObject().ActiveSelf() == show)
        return;
    FadeTo(show, nullptr, fadingDuration);
}

void View::FadeTo(bool isFadeIn, std::function<void()> callback, float fadeTime)
{
    // An inactive object gets no Update, so it must be active even before a fade in.
    GetGameObject().SetActive(true);
    fadeInfo = FadeInfo(Alpha(), isFadeIn);
    SetVisibility(isFadeIn ? Pattern::Visibility::FadingIn : Pattern::Visibility::FadingOut);
    m_fadeCallback = std::move(callback);
    m_fadeElapsed = 0.f;
    m_fadeDuration = fadeTime;
    m_fading = true;
    if (fadeTime <= 0.f)
        EndFade();
}

void View::Update()
{
    if (!m_fading)
        return;
    m_fadeElapsed += Platform::Time::UnscaledDeltaTime();
    // FadeTo ends fades of zero or negative length itself, so the divisor is positive. From 0.25
    // towards 1 over 2 seconds, 1 second gives a fraction of 0.5 and an opacity of 0.625.
    const float fraction = std::min(1.f, m_fadeElapsed / m_fadeDuration);
    SetAlpha(fadeInfo.source + (fadeInfo.target - fadeInfo.source) * fraction);
    if (fraction >= 1.f)
        EndFade();
}

void View::EndFade()
{
    m_fading = false;
    SetAlpha(fadeInfo.target);
    SetVisibility(fadeInfo.isFadeIn ? Pattern::Visibility::Visible : Pattern::Visibility::Hidden);
    GetGameObject().SetActive(fadeInfo.isFadeIn);
    // Moved to a local and run last, so a callback that calls FadeTo can store its own callback
    // and start a new fade.
    if (auto callback = std::move(m_fadeCallback))
        callback();
}

void View::DisposeView()
{
    // Destroyed before the registry was ready: there is only the subscription to undo.
    if (m_waitingForFabric)
    {
        FabricFacade::Instance().initialized.Remove(this, &View::OnFabricInitialized);
        m_waitingForFabric = false;
    }
    if (!m_bound || disposed)
        return;
    // Both flags change before the calls below, so a nested DisposeView returns early.
    disposed = true;
    m_bound = false;
    FabricFacade::UnbindView(*this);
    m_waiter.Stop();
    DisposeManaged();
    DisposeUnmanaged();
}

void View::OnDestroy()
{
    DisposeView();
}
} // namespace Quenlo::Pattern
