/*
 * Builds toasts and their canvas from code and keeps a list of those still up. NewToast gets the
 * data asset, then the canvas, itself made from that data on first use; SetupToast assembles the
 * object and starts its fade. The toast's handle stays listed until OnToastHide leads to Remove.
 * Canvas, list and data reference are static, so all callers share them.
 */
#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"

#include "Assets/QuenloPackages/Tech/UI/RectTransformExtended.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <algorithm>

namespace QuenloPackages::Tech::UI
{
namespace
{
// Makes the object cover the given fractions of its parent; Reset does not touch the anchors set
// just before it.
Platform::RectTransform& Fill(Platform::GameObject& object, Platform::Vector2 anchorMin,
                              Platform::Vector2 anchorMax)
{
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    RectTransformExtended::Reset(rect);
    return rect;
}
} // namespace

Toast* ToastManager::NewToast(const std::string& _Message)
{
    const std::shared_ptr<ToastData> data = GetToastData();
    // Without data even an existing canvas is not used, since SetupToast needs the data for the
    // look.
    Platform::Canvas* canvas = data ? Canvas() : nullptr;
    if (!canvas)
    {
        Platform::Log::Error(MissingDataError);
        return nullptr;
    }
    Toast& toast = SetupToast(*canvas, _Message, *data);
    // The list and the callback hold equal handles, which is how Remove finds this entry.
    const Platform::Handle<Toast> handle(&toast);
    s_Toasts.push_back(handle);
    toast.OnToastHide.Add(Platform::Delegate<>::Entry(&toast, [handle] { Remove(handle); }));
    return &toast;
}

std::shared_ptr<ToastData> ToastManager::GetToastData()
{
    // The reference is weak, so this is null on first use and again once the asset's last owner
    // lets go.
    std::shared_ptr<ToastData> data = s_ToastData.lock();
    if (!data)
    {
        if (Platform::AssetRegistry::Has(ToastData::AssetName))
            data = Platform::AssetRegistry::Get<ToastData>(ToastData::AssetName);
        // After a failed lookup this stays empty, so the next call asks the registry again.
        s_ToastData = data;
        if (!data)
            Platform::Log::Error(MissingDataError);
    }
    return data;
}

Platform::Canvas* ToastManager::Canvas()
{
    // A destroyed canvas reads as null here and is replaced by a new one.
    if (!s_Canvas.Get())
        if (const std::shared_ptr<ToastData> data = GetToastData())
            s_Canvas = Platform::Handle<Platform::Canvas>(&SetupCanvas(data->m_OrderInLayer));
    return s_Canvas.Get();
}

void ToastManager::SetCanvas(Platform::Canvas* canvas)
{
    // Affects later toasts only; those already up stay children of their old canvas.
    s_Canvas = Platform::Handle<Platform::Canvas>(canvas);
}

const std::vector<Platform::Handle<Toast>>& ToastManager::Toasts()
{
    // A toast destroyed before its fade ends never raises OnToastHide, so its dead handle is
    // dropped here. The caller gets a reference to the shared list, which a later NewToast or
    // Remove changes under any loop over it.
    s_Toasts.erase(std::remove_if(s_Toasts.begin(), s_Toasts.end(),
                                  [](const Platform::Handle<Toast>& toast) { return !toast.Get(); }),
                   s_Toasts.end());
    return s_Toasts;
}

void ToastManager::SetToasts(std::vector<Platform::Handle<Toast>> toasts)
{
    s_Toasts = std::move(toasts);
}

void ToastManager::Remove(const Platform::Handle<Toast>& toast)
{
    s_Toasts.erase(std::remove(s_Toasts.begin(), s_Toasts.end(), toast), s_Toasts.end());
}

Platform::Canvas& ToastManager::SetupCanvas(int _OrderInLayer)
{
    Platform::GameObject& object = Platform::GameObject::Create("ToastCanvas");
    object.SetLayer(UiLayer);
    object.AddComponent<Platform::RectTransform>();
    auto& canvas = object.AddComponent<Platform::Canvas>();
    canvas.SetSortingOrder(_OrderInLayer);
    // Every canvas is hit-tested by the event system; the scaler's settings live on the canvas.
    canvas.SetScaleMode(Platform::Canvas::ScaleMode::MatchWidthOrHeight);
    canvas.SetReferenceResolution(Platform::Vector2(1080.f, 1920.f));
    // A match of 1 scales by height alone: a screen 2400 high gives 2400 / 1920 = 1.25 whatever
    // its width.
    canvas.SetMatchWidthOrHeight(1.f);
    // Toasts are children of this canvas, so one that is up during a scene load survives with it.
    object.GetWorld().KeepAcrossSceneLoads(object);
    return canvas;
}

Toast& ToastManager::SetupToast(Platform::Canvas& _Canvas, const std::string& _Message,
                                const ToastData& _Data)
{
    Platform::GameObject& root = Platform::GameObject::Create("Toast | " + _Message, &_Canvas.GetTransform());
    // On the 1080 x 1920 reference this is a box of 648 x 192.
    Fill(root, Platform::Vector2(0.2f, 0.75f), Platform::Vector2(0.8f, 0.85f));
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    auto& background = root.AddComponent<Platform::Image>();
    background.SetType(Platform::Image::Type::Sliced);
    background.SetSprite(_Data.m_BackgroundImage);
    background.SetColor(_Data.m_BackgroundColor);

    Platform::GameObject& message = Platform::GameObject::Create("Message", &root.GetTransform());
    // Leaves a margin of 5% of the box's width at each side and 10% of its height above and below.
    Fill(message, Platform::Vector2(0.05f, 0.1f), Platform::Vector2(0.95f, 0.9f));
    auto& label = message.AddComponent<Platform::Text>();
    label.SetAlignment(Platform::TextAnchor::MiddleCenter);
    label.SetBestFit(true, 30.f, 50.f);
    label.SetFont(_Data.m_FontAsset);
    label.SetColor(_Data.m_FontColor);

    Toast& toast = root.AddComponent<Toast>();
    toast.Init(group, label, _Data.m_Duration);
    // Must follow Init: SetMessage writes through the label handle stored there and does nothing
    // without it.
    toast.SetMessage(_Message);
    return toast;
}
} // namespace QuenloPackages::Tech::UI
