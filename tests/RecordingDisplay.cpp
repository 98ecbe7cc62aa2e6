/*
 * Records each text that a script hands the display, with null recorded as "(null)".
 */
#include "tests/RecordingDisplay.h"

namespace
{
std::string Recorded(const char* text)
{
    return text ? text : "(null)";
}
} // namespace

bool RecordingDisplay::ApplyLevelData(const char* levelData)
{
    levels.push_back(Recorded(levelData));
    return true;
}

void RecordingDisplay::SetOverlayText(const char* text)
{
    overlays.push_back(Recorded(text));
}

void RecordingDisplay::SetLevelName(const char* text)
{
    names.push_back(Recorded(text));
}

void RecordingDisplay::SetLevelAuthor(const char* text)
{
    authors.push_back(Recorded(text));
}

bool RecordingDisplay::ConfirmAbort()
{
    ++questions;
    // The count goes up before the answer is asked for, so an answer that reads questions sees 1
    // on the first question.
    return answer();
}
