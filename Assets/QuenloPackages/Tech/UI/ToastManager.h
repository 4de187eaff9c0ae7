#pragma once
// Toasts built from code on a canvas of their own, drawn over every other UI. Several toasts may
// be up at once, stacked in the same place. The look comes from the "ToastData" asset; without
// it no toast is shown and an error is logged at each request.
#include "Assets/QuenloPackages/Tech/UI/Toast.h"
#include "Assets/QuenloPackages/Tech/UI/ToastData.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace QuenloPackages::Tech::UI
{
class ToastManager
{
public:
    static constexpr const char* MissingDataError =
        "ToastData is missing, generate a new one here : QuenloPackages/ToastManager/CreateToastData";
    /// The UI layer the toast canvas is drawn on.
    static constexpr int UiLayer = 5;

    /// Shows a toast with the message; none (logged) when there is no ToastData.
    static Toast* NewToast(const std::string& _Message);

    /// The asset, loaded on first use. The registry owns it: one it drops is loaded again.
    static std::shared_ptr<ToastData> GetToastData();
    /// The toast canvas, made on first use; it then lives for the rest of the run.
    static Platform::Canvas* Canvas();
    static void SetCanvas(Platform::Canvas* canvas);
    /// The toasts still up (destroyed ones are dropped on reading).
    static const std::vector<Platform::Handle<Toast>>& Toasts();
    static void SetToasts(std::vector<Platform::Handle<Toast>> toasts);

    static Toast& SetupToast(Platform::Canvas& _Canvas, const std::string& _Message, const ToastData& _Data);
    static Platform::Canvas& SetupCanvas(int _OrderInLayer);

private:
    static void Remove(const Platform::Handle<Toast>& toast);

    static inline Platform::Handle<Platform::Canvas> s_Canvas;
    static inline std::vector<Platform::Handle<Toast>> s_Toasts;
    static inline std::weak_ptr<ToastData> s_ToastData;
};
} // namespace QuenloPackages::Tech::UI
