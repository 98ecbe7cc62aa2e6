#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "script/Watchdog.h"
#include "tests/FrameTestSupport.h"
#include "tests/RecordingDisplay.h"
#include "tests/ScriptTestSupport.h"
#include "tests/TestSupport.h"

// Many commands in one window, as a long working session makes them: what
// a command takes from the process, it gives back.

namespace
{
// The process's resident memory, in kilobytes.
long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// AddressSanitizer holds freed memory back in its quarantine (256 MB by
// default) to catch late uses of it, so under it resident memory grows
// whatever the program gives back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsHeldBack = true;
#elif defined(__has_feature)
constexpr bool kFreedMemoryIsHeldBack = __has_feature(address_sanitizer);
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

struct SoakCommand
{
    const char* script;
    bool runaway;
    bool showsError;
};
} // namespace

TEST(Soak, FiveHundredCommandsKeepResidentMemoryFlat)
{
    ShownFrame shown;
    MainFrame* frame = shown.frame;
    const std::string bundled = std::string(VELLMORA_SOURCE_DIR) + "/lua/generator.lua";
    InstalledGenerator generator(bundled);
    // A clock that stands still for the honest scripts, and one on which
    // every watchdog check finds the stretch too long for the runaway one.
    FakeScriptClock standing;
    FakeScriptClock racing(kWatchdogTimeLimitMs + 1);
    int errorBoxes = 0;
    ModalDialogRecorder recorder([&](wxDialog* dialog) {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box && (box->GetMessageDialogStyle() & wxYES_NO))
            return wxID_YES;
        ++errorBoxes;
        return wxID_OK;
    });
    recorder.shown.reserve(1000);

    const SoakCommand commands[] = {
        {nullptr, false, false}, // the bundled generator
        {"return_without_yield.lua", false, false},
        {"generate_error_after_yield.lua", false, true},
        {"runaway_generate.lua", true, true},
    };
    constexpr int kCommands = 500;
    constexpr int kWarmUp = 40;
    long startKilobytes = 0;
    int expectedBoxes = 0;
    for (int i = 0; i < kCommands; ++i)
    {
        if (i == kWarmUp)
            startKilobytes = ResidentKilobytes();
        const SoakCommand& command = commands[i % 4];
        generator.Replace(command.script ? ScriptFixture(command.script) : bundled);
        frame->UseScriptClock(command.runaway ? racing : standing);
        ClickButton(frame, i % 2 == 0 ? ID_GENERATE_NEW : ID_GENERATE_SLOWLY);
        expectedBoxes += command.showsError ? 1 : 0;
        recorder.shown.clear();
    }
    const long endKilobytes = ResidentKilobytes();

    EXPECT_EQ(errorBoxes, expectedBoxes);
    std::printf("resident memory after %d commands: %ld kB; after %d: %ld kB\n", kWarmUp, startKilobytes, kCommands,
                endKilobytes);
    RecordProperty("resident_kb_start", static_cast<int>(startKilobytes));
    RecordProperty("resident_kb_end", static_cast<int>(endKilobytes));
    // Flat, allowing for the toolkit's own caches settling. Under
    // AddressSanitizer, LeakSanitizer checks at exit that nothing was lost.
    if (!kFreedMemoryIsHeldBack)
    {
        EXPECT_LT(endKilobytes - startKilobytes, 4 * 1024);
    }
}
