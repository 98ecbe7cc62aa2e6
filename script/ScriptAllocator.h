#pragma once

#include <cstddef>
#include <cstdint>

// How much memory one script's interpreter may hold: plenty for any level
// generator (a full level with its working tables takes a few megabytes),
// yet a script that allocates without end is stopped with Lua's own memory
// error long before the machine runs out.
constexpr std::size_t kScriptMemoryLimit = std::size_t{256} * 1024 * 1024;

// What an interpreter's allocator grants. Tests use the last two fields to
// make an allocation fail at a chosen point.
struct ScriptMemoryLimits
{
    std::size_t maxBytesInUse = kScriptMemoryLimit;
    // The allocation with this number (counted from 0, growing requests
    // only) and every one after it fails.
    std::uint64_t failFromAllocation = UINT64_MAX;
    // Growing requests fail once this many bytes have been handed out in all.
    std::uint64_t failAfterTotalBytes = UINT64_MAX;
};

// The allocator of one Lua interpreter: the C library's realloc, within the
// limits above. It keeps count of what the interpreter holds, so that the
// memory is seen to come back when the interpreter is closed.
class ScriptAllocator
{
public:
    explicit ScriptAllocator(const ScriptMemoryLimits& limits = {});
    ScriptAllocator(const ScriptAllocator&) = delete;
    ScriptAllocator& operator=(const ScriptAllocator&) = delete;

    // A lua_Alloc; ud is the ScriptAllocator.
    static void* Allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize);

    // Lets the host go past the limit by a small reserve while it reports a
    // script's memory error, so that the report itself has room.
    void GrantReportReserve(bool granted) { m_ReserveGranted = granted; }

    std::size_t BytesInUse() const { return m_BytesInUse; }
    std::uint64_t Allocations() const { return m_Allocations; }

private:
    bool MayGrow(std::size_t oldSize, std::size_t newSize);

    ScriptMemoryLimits m_Limits;
    std::size_t m_BytesInUse = 0;
    std::uint64_t m_Allocations = 0;
    std::uint64_t m_TotalBytes = 0;
    bool m_ReserveGranted = false;
};
