/*
 * Polls the primary pointer each frame and passes its down, hold and up to the current aiming
 * mode, then to the listeners. The mode comes first in each step, so listeners read an aim that
 * already includes this frame. State changes of the game master replace the mode, which drops the
 * old one's anchor and accumulated aim. The pixel conversions share one static width, so they hold
 * the same scale throughout a gesture.
 */
#include "Assets/scripts/Input/InputManager.h"

#include "Assets/scripts/Input/InputAutoShootPercentPosition.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Input/InputPercentPosition.h"
#include "Assets/scripts/Input/TapControl.h"
#include "Assets/scripts/Input/TapControlDrag.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"

void InputManager::FixScreenResolution()
{
    const float width = static_cast<float>(Platform::Input::ScreenWidth());
    m_ScreenResolution = Platform::Vector2(width, width);
}

float InputManager::ScreenWidth()
{
    return ScreenResolution().x;
}

Platform::Vector2 InputManager::ScreenResolution()
{
    // Zero or less means no width was taken yet; this also keeps callers from dividing by zero
    // before a manager has awoken.
    if (m_ScreenResolution.x <= 0.f)
        FixScreenResolution();
    return m_ScreenResolution;
}

Platform::Vector2 InputManager::ScreenToPercentPos(Platform::Vector2 _ScreenPos)
{
    // At a width of 1000, the pixel (500, 1500) gives (0, 2), so on a portrait screen y can go
    // past 1.
    return _ScreenPos / ScreenResolution() * 2.f - Platform::Vector2(1.f, 1.f);
}

Platform::Vector2 InputManager::RealScreenToPercentPos(Platform::Vector2 _ScreenPos)
{
    const Platform::Vector2 size(static_cast<float>(Platform::Input::ScreenWidth()),
                                 static_cast<float>(Platform::Input::ScreenHeight()));
    return _ScreenPos / size * 2.f - Platform::Vector2(1.f, 1.f);
}

void InputManager::Awake()
{
    FixScreenResolution();
    // A master on the same object wins over the shared instance.
    Master* master = GetGameObject().GetComponent<Master>();
    if (!master)
        master = Master::Instance();
    if (!master)
    {
        Platform::Log::Warning("InputManager: no game master to follow; the input mode stays unset");
        return;
    }
    m_master = Platform::Handle<Master>(master);
    master->Fsm().Subscribe(this, &InputManager::OnStateChanged);
}

void InputManager::OnDestroy()
{
    // Goes through the handle because the master may already be gone at teardown; otherwise the
    // subscription must be removed, since it points at this object.
    if (Master* master = m_master.Get())
        master->Fsm().Unsubscribe(this, &InputManager::OnStateChanged);
    m_master = nullptr;
}

void InputManager::Init()
{
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    // Either of these flags outranks tapControl, which counts only when both are off.
    if (ab.easyAiming || ab.aimCompensation)
        m_InputType = std::make_shared<InputDeltaSensitivity>(DeltaSensitivity);
    else if (!ab.tapControl)
        m_InputType = std::make_shared<InputPercentPosition>(
            PercentSensitivity, PercentSensitivity, PercentXMin, PercentXMax, PercentYMin, PercentYMax);
    else
        m_InputType = std::make_shared<TapControl>(MaxShootDistance);
}

void InputManager::OnStateChanged(GameState _NewState, GameState)
{
    if (_NewState == GameState::GameInit)
        Init();
    else if (_NewState == GameState::FinishMode)
    {
        // Tests tapControl alone, so a run with easyAiming and tapControl both on races with the
        // delta mode but finishes with the tap one. States other than these two keep the current
        // mode.
        if (RemoteConfigLoader::ABTestingConfig.tapControl)
            m_InputType = std::make_shared<TapControlDrag>(MaxShootDistance);
        else
            m_InputType = std::make_shared<InputAutoShootPercentPosition>(
                PercentSensitivity, PercentSensitivity, PercentXMin, PercentXMax, PercentYMin, PercentYMax,
                AutoshootStartHeight);
    }
}

bool InputManager::AnyTouchOverUI()
{
    // Looks at every touch, not just the primary one, so a second finger resting on UI also
    // suppresses the down. With no touches listed the result is false.
    for (const Platform::Touch& touch : Platform::Input::Touches())
        if (Platform::Input::IsPointerOverUI(touch.fingerId))
            return true;
    return false;
}

void InputManager::Update()
{
    using Platform::Input;
    // A listener may replace the mode; each step takes the one current then, and holds it
    // while it runs. Before the first race there is no mode, and the notifications still go.
    // A touch that starts over UI is a gesture too: its drag and up still reach the mode.
    if (Input::GetMouseButtonDown(0))
        FixScreenResolution();
    if (Input::GetMouseButtonDown(0) && !AnyTouchOverUI())
    {
        if (std::shared_ptr<::InputType> mode = m_InputType)
            mode->OnFingerDown();
        OnTouchDown.Invoke();
    }
    if (Input::GetMouseButton(0))
    {
        if (std::shared_ptr<::InputType> mode = m_InputType)
            mode->OnFingerMove();
        OnTouchDrag.Invoke();
    }
    if (Input::GetMouseButtonUp(0))
    {
        // Modes that reset on lift have done so by the time the up listeners run, so those
        // listeners see the reset aim.
        if (std::shared_ptr<::InputType> mode = m_InputType)
            mode->OnFingerUp();
        OnTouchUp.Invoke();
    }
}
