#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "script/ScriptAllocator.h"
#include "script/ScriptHost.h"
#include "tests/RecordingDisplay.h"

// The interpreter's memory: the limit a script meets, and what the host
// does when an allocation fails at any point of a whole command.

namespace
{
struct Outcome
{
    std::string errorText;
    std::size_t bytesLeft = 0;
    std::size_t levelsShown = 0;
};

// One command's worth of host calls, as "Generate Slowly" makes them, with
// allocations limited as limits say; then the host is gone.
Outcome RunCommand(const std::string& fixture, const ScriptMemoryLimits& limits, std::uint64_t* allocations = nullptr)
{
    ScriptAllocator allocator(limits);
    RecordingDisplay display;
    FakeScriptClock clock;
    Outcome outcome;
    {
        ScriptHost host(clock, allocator);
        if (host.Load(("tests/scripts/" + fixture).c_str(), &display))
        {
            host.SetFeedbackSpeed(1);
            host.Run(&display);
        }
        outcome.errorText = wxString(host.GetErrorText()).utf8_string();
        // Closing the interpreter allocates too (a message that nobody
        // reads); those allocations are not the command's.
        if (allocations)
            *allocations = allocator.Allocations();
    }
    outcome.bytesLeft = allocator.BytesInUse();
    outcome.levelsShown = display.levels.size();
    return outcome;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

TEST(ScriptMemory, ScriptPastTheLimitGetsLuasMemoryErrorAndGivesTheMemoryBack)
{
    const Outcome outcome = RunCommand("grows_without_end.lua", {});
    // Lua's own message and errorcatch's traceback, which had room to be made.
    EXPECT_TRUE(StartsWith(outcome.errorText, "Memory error:\nnot enough memory\nstack traceback:\n"))
        << outcome.errorText;
    EXPECT_NE(outcome.errorText.find("grows_without_end.lua:5"), std::string::npos) << outcome.errorText;
    EXPECT_EQ(outcome.bytesLeft, 0u);
}

TEST(ScriptMemory, FailingEveryAllocationInTurnAlwaysEndsInADesignedText)
{
    // A script that shows four levels, and one that fails after showing one,
    // so that the sweep passes through errorcatch's report too.
    for (const char* fixture : {"yield_three_return_fourth.lua", "generate_error_after_yield.lua"})
    {
        SCOPED_TRACE(fixture);
        // A run with memory to spare tells how many allocations a whole
        // command makes and how it ends; then each allocation in turn is
        // made the first to fail. Only when none of them fails does the
        // command end as it did.
        std::uint64_t allocations = 0;
        const Outcome spare = RunCommand(fixture, {}, &allocations);
        ASSERT_GT(allocations, 100u);

        // When errorcatch itself runs out, the raised value is shown as it is.
        const char* const designed[] = {"Memory error during load:\nnot enough memory",
                                        "Memory error:\nnot enough memory", "Error handling error:\n"};
        std::vector<std::uint64_t> endedAsWithSpareMemory;
        for (std::uint64_t failing = 0; failing <= allocations; ++failing)
        {
            SCOPED_TRACE(testing::Message() << "allocation " << failing << " of " << allocations << " fails");
            ScriptMemoryLimits limits;
            limits.failFromAllocation = failing;
            const Outcome outcome = RunCommand(fixture, limits);
            EXPECT_EQ(outcome.bytesLeft, 0u);
            if (outcome.errorText == spare.errorText && outcome.levelsShown == spare.levelsShown)
            {
                endedAsWithSpareMemory.push_back(failing);
                continue;
            }
            bool known = false;
            for (const char* text : designed)
                known = known || StartsWith(outcome.errorText, text);
            EXPECT_TRUE(known) << outcome.errorText;
        }
        EXPECT_EQ(endedAsWithSpareMemory, std::vector<std::uint64_t>{allocations});
    }
}
