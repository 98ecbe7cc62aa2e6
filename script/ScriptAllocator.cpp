#include "script/ScriptAllocator.h"

#include <cstdlib>

namespace
{
// Enough for errorcatch's text and traceback after a script hit the limit.
constexpr std::size_t kReportReserve = std::size_t{4} * 1024 * 1024;
} // namespace

ScriptAllocator::ScriptAllocator(const ScriptMemoryLimits& limits) : m_Limits(limits)
{
}

void* ScriptAllocator::Allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto* allocator = static_cast<ScriptAllocator*>(ud);
    // Lua passes the old size only for a block it owns; a fresh block's
    // "old size" says what kind of object it is for, and counts for nothing.
    const std::size_t owned = block ? oldSize : 0;
    if (newSize == 0)
    {
        std::free(block);
        allocator->m_BytesInUse -= owned;
        return nullptr;
    }
    // Lua relies on a shrinking block never failing; only growth is limited.
    if (newSize > owned && !allocator->MayGrow(owned, newSize))
        return nullptr;
    void* resized = std::realloc(block, newSize);
    if (!resized)
        return nullptr;
    allocator->m_BytesInUse = allocator->m_BytesInUse - owned + newSize;
    return resized;
}

bool ScriptAllocator::MayGrow(std::size_t oldSize, std::size_t newSize)
{
    const std::uint64_t number = m_Allocations++;
    const std::size_t growth = newSize - oldSize;
    m_TotalBytes += growth;
    if (number >= m_Limits.failFromAllocation || m_TotalBytes > m_Limits.failAfterTotalBytes)
        return false;
    const std::size_t limit = m_Limits.maxBytesInUse + (m_ReserveGranted ? kReportReserve : 0);
    return m_BytesInUse <= limit && growth <= limit - m_BytesInUse;
}
