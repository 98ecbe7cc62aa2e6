#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "level/LevelMap.h"
#include "render/MapRenderer.h"
#include "script/ScriptAllocator.h"
#include "script/ScriptClock.h"
#include "script/ScriptDisplay.h"

class MapPreviewPanel;
class ScriptHost;
class wxButton;
class wxTextCtrl;

enum
{
    ID_GENERATE_NEW = 6000,
    ID_GENERATE_SLOWLY = 6001,
    ID_COPY_DATA = 6002,
    ID_ADD_TO_USERLEVELS = 6003
};

// The program's one window: the map preview, the Name, Author and Data
// fields, and the four command buttons. It is the display of the generator
// scripts that its commands run.
class MainFrame : public wxFrame, public ScriptDisplay
{
public:
    MainFrame(const wxString& title, const wxPoint& position, const wxSize& size);

    LevelMap* GetLevelMap() { return &m_LevelMap; }
    wxTextCtrl* GetNameCtrl() { return m_pTxtName; }
    wxTextCtrl* GetAuthorCtrl() { return m_pTxtAuthor; }

    const MapRenderer& GetRenderer() const { return m_Renderer; }

    // Clears the map bitmap and draws the level model into it.
    bool RenderMap();

    // Shows one level data string: parses it into the model, redraws the
    // map bitmap and paints it on the screen, puts the string into the Data
    // field, then lets pending events run with every window disabled, as
    // a safe yield does. Returns whether they could run.
    bool ApplyLevelData(const char* levelData) override;

    // While a script shows levels one after another, every window stays
    // disabled from BeginLiveView to EndLiveView instead of only during each
    // level's yield: input is dropped all the same, since events run only
    // in those yields, but disabling and enabling the window repaints all of
    // it, which costs several times the rest of showing a level. The
    // generation commands wrap their scripts' runs in these.
    void BeginLiveView();
    void EndLiveView();

    void SetOverlayText(const char* text) override;
    void SetLevelName(const char* text) override;
    void SetLevelAuthor(const char* text) override;
    // Asks with a message box of its own, parented to no window.
    bool ConfirmAbort() override;

    // When the sprite sheets or the generator script were not found in the
    // working directory, says once which files were looked for where and
    // how to start the program so that it finds them.
    void ReportMissingFiles();

    // The generation commands measure their scripts' stretches on clock from
    // now on instead of on the real clock; clock must outlive the window.
    void UseScriptClock(ScriptClock& clock) { m_pScriptClock = &clock; }
    // The generation commands give their scripts these limits from now on.
    void UseScriptMemoryLimits(const ScriptMemoryLimits& limits) { m_ScriptMemoryLimits = limits; }

    // While a generation command runs, the script, its bindings and the
    // command handler all use this window, and events run in the middle of
    // the command; a destruction requested then waits until the command ends.
    bool Destroy() override;

private:
    void CreateLayout();
    void PrepareRenderer();
    wxSizer* CreatePreviewBox();
    wxSizer* CreateAttributesBox();
    wxSizer* CreateCommandsBox();

    void OnGenerateNewLevel(wxCommandEvent& event);
    void OnGenerateSlowly(wxCommandEvent& event);
    void OnCopyData(wxCommandEvent& event);
    void OnAddToUserlevels(wxCommandEvent& event);
    void ShowExportError(const wxString& message);

    // Loads the generator script into a fresh host and runs it; with slowly
    // set, the script is told to show its progress. A failure is shown in an
    // error box.
    void RunGeneratorScript(bool slowly);
    void ShowGeneratorError(const wxString& intro, const ScriptHost& host);
    void EndGeneration();

    // Child windows, owned by the window tree.
    MapPreviewPanel* m_pPreview = nullptr;
    wxButton* m_pBtnGenerateNew = nullptr;
    wxButton* m_pBtnGenerateSlowly = nullptr;
    wxTextCtrl* m_pTxtName = nullptr;
    wxTextCtrl* m_pTxtAuthor = nullptr;
    wxTextCtrl* m_pTxtData = nullptr;

    LevelMap m_LevelMap;
    MapRenderer m_Renderer;
    wxBitmap m_bmpMap;
    MonotonicClock m_RealScriptClock;
    // Not owned: the real clock above, or one that a test handed in.
    ScriptClock* m_pScriptClock = &m_RealScriptClock;
    ScriptMemoryLimits m_ScriptMemoryLimits;
    bool m_SheetsLoaded = false;

    // True while a generation command runs. Events run during a command (in
    // the safe yield of ApplyLevelData and in modal boxes), so a click that
    // arrives then must not start a second, nested command.
    bool m_Generating = false;
    bool m_DestroyAfterGeneration = false;
    // Set during a live view.
    std::unique_ptr<wxWindowDisabler> m_pLiveViewDisabler;

    wxDECLARE_EVENT_TABLE();
};
