#pragma once
// Answers whether a finger is over a UI element that catches the pointer (the UI event system
// implements it). Input and provider unlink each other when either is destroyed, so neither
// dangles whatever order they go in.
namespace Platform
{
class Input;

class PointerOverUiProvider
{
public:
    virtual ~PointerOverUiProvider();
    PointerOverUiProvider(const PointerOverUiProvider&) = delete;
    PointerOverUiProvider& operator=(const PointerOverUiProvider&) = delete;

    /// Whether the current position of that finger lies over a pointer-catching UI element.
    virtual bool IsPointerOverUI(int fingerId) const = 0;

protected:
    PointerOverUiProvider() = default;

private:
    friend class Input;
    Input* m_input = nullptr; // the Input this provider is installed in
};
} // namespace Platform
