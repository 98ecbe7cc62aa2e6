#pragma once

// What a running generator script acts on. The script host knows nothing of
// windows: whoever runs a script (the main window, a test, a checker)
// implements this, and decides what showing a level means.
class ScriptDisplay
{
public:
    virtual ~ScriptDisplay() = default;

    // Shows one level data string that the script yielded or returned; the
    // script stays suspended until this returns. The bytes are the script's,
    // up to their first NUL. The result says whether the display could let
    // pending events run; the host has no use for it.
    virtual bool ApplyLevelData(const char* levelData) = 0;

    // Replaces the overlay texts, one byte per interior cell, column by
    // column; they show from the next level on. Null, for a value that has
    // no text form, clears them as an empty text does.
    virtual void SetOverlayText(const char* text) = 0;

    // Sets the level's name or author from UTF-8 text; null stands for a
    // value that has no text form.
    virtual void SetLevelName(const char* text) = 0;
    virtual void SetLevelAuthor(const char* text) = 0;

    // Asks the user whether to abort a script that has run for a long time
    // without yielding; true means abort. The script is suspended meanwhile.
    virtual bool ConfirmAbort() = 0;
};
