#pragma once
// The one place that picks the coroutine header: the web toolchain's libc++ 13 still ships it
// as <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Platform::co
{
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace Platform::co
#else
#include <experimental/coroutine>
namespace Platform::co
{
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace Platform::co
#endif
