#pragma once

#include <cstddef>

// While one of these lives, every allocation that the Lua library asks for
// of at least smallestFailingSize bytes fails, as if memory had run out.
// Allocations of the toolkit and of the tests themselves are not touched.
// With 0, even the interpreter itself cannot be created.
class LuaAllocationFailure
{
public:
    explicit LuaAllocationFailure(std::size_t smallestFailingSize);
    ~LuaAllocationFailure();
    LuaAllocationFailure(const LuaAllocationFailure&) = delete;
    LuaAllocationFailure& operator=(const LuaAllocationFailure&) = delete;
};
