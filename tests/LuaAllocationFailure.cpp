#include "tests/LuaAllocationFailure.h"

#include <atomic>
#include <cstdint>
#include <dlfcn.h>

#include <lua.hpp>

// The Lua library allocates through the C library's realloc (its default
// allocator calls nothing else to obtain memory). The test program defines
// realloc itself, which the dynamic linker prefers for every library, and
// hands each call on to the C library's implementation unless a
// LuaAllocationFailure is active and the call comes from the Lua library.

extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace
{
std::atomic<std::size_t> g_smallestFailingSize{SIZE_MAX};
const void* g_luaLibraryBase = nullptr;

bool IsInLuaLibrary(const void* codeAddress)
{
    Dl_info info;
    return dladdr(codeAddress, &info) != 0 && info.dli_fbase == g_luaLibraryBase;
}
} // namespace

extern "C" void* realloc(void* block, std::size_t size)
{
    if (size >= g_smallestFailingSize.load(std::memory_order_relaxed)
        && IsInLuaLibrary(__builtin_return_address(0)))
        return nullptr;
    return __libc_realloc(block, size);
}

LuaAllocationFailure::LuaAllocationFailure(std::size_t smallestFailingSize)
{
    Dl_info info;
    if (dladdr(reinterpret_cast<const void*>(&lua_newstate), &info) != 0)
        g_luaLibraryBase = info.dli_fbase;
    g_smallestFailingSize = smallestFailingSize;
}

LuaAllocationFailure::~LuaAllocationFailure()
{
    g_smallestFailingSize = SIZE_MAX;
}
