#pragma once
// A value or the message that says why there is none; what readers of outside bytes return
// instead of throwing.
#include "Platform/Core/Check.h"

#include <optional>
#include <string>
#include <utility>

namespace Platform
{
template <class T> class Result
{
public:
    static Result Ok(T value)
    {
        Result r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    static Result Fail(std::string message)
    {
        Result r;
        r.m_error = message.empty() ? std::string("unknown error") : std::move(message);
        return r;
    }

    bool IsOk() const { return m_value.has_value(); }
    explicit operator bool() const { return IsOk(); }

    /// Only valid when IsOk().
    const T& Value() const&
    {
        PLATFORM_ASSERT(IsOk(), None());
        return *m_value;
    }
    T& Value() &
    {
        PLATFORM_ASSERT(IsOk(), None());
        return *m_value;
    }
    T&& Value() &&
    {
        PLATFORM_ASSERT(IsOk(), std::move(None()));
        return std::move(*m_value);
    }

    /// Empty when IsOk().
    const std::string& Error() const { return m_error; }

private:
    Result() = default;
    // What Value() gives a failed result in a release build: a fresh default value.
    static T& None()
    {
        static T none{};
        none = T{};
        return none;
    }

    std::optional<T> m_value;
    std::string m_error;
};

/// Success or a message, for operations that produce nothing.
template <> class Result<void>
{
public:
    static Result Ok() { return Result(); }
    static Result Fail(std::string message)
    {
        Result r;
        r.m_error = message.empty() ? std::string("unknown error") : std::move(message);
        return r;
    }

    bool IsOk() const { return m_error.empty(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return m_error; }

private:
    Result() = default;
    std::string m_error;
};
} // namespace Platform
