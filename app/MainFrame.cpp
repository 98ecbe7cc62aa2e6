#include "app/MainFrame.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/MapPreviewPanel.h"
#include "app/UserlevelsFile.h"
#include "level/LevelGeometry.h"
#include "render/SpriteSheets.h"
#include "script/ScriptHost.h"

namespace
{
// Movable, minimisable and closable, but with no resize border and no
// maximise box: the window is exactly as large as its layout.
constexpr long kFrameStyle = wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;
constexpr int kControlBorder = 2;
constexpr int kLabelFlags = wxFIXED_MINSIZE | wxALIGN_CENTER_VERTICAL | wxALL;
constexpr int kFieldFlags = wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL;

// Relative to the working directory, which the program never changes.
constexpr char kGeneratorScriptPath[] = "lua/generator.lua";
// Both commands report under the name of the first one.
constexpr char kGeneratorErrorCaption[] = "Generate New Level";

// Scripts hand over UTF-8; text that is not valid UTF-8, and a missing
// text, become the empty string.
wxString DecodeUtf8(const char* text)
{
    return text ? wxString(text, wxConvUTF8) : wxString();
}
} // namespace

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_BUTTON(ID_GENERATE_NEW, MainFrame::OnGenerateNewLevel)
    EVT_BUTTON(ID_GENERATE_SLOWLY, MainFrame::OnGenerateSlowly)
    EVT_BUTTON(ID_COPY_DATA, MainFrame::OnCopyData)
    EVT_BUTTON(ID_ADD_TO_USERLEVELS, MainFrame::OnAddToUserlevels)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, const wxPoint& position, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, position, size, kFrameStyle, "frame"),
      m_bmpMap(kMapWidth, kMapHeight, -1)
{
    CreateLayout();

    PrepareRenderer();
    // A failed render leaves a partial picture, which is still worth showing.
    RenderMap();

    // The controls sit on the frame itself, so give it the colour of a
    // button face around them.
    SetBackgroundColour(m_pBtnGenerateNew->GetBackgroundColour());
}

void MainFrame::CreateLayout()
{
    wxBoxSizer* topSizer = new wxBoxSizer(wxVERTICAL);
    topSizer->Add(CreatePreviewBox(), 0, wxEXPAND, 0);
    topSizer->Add(CreateAttributesBox(), 0, wxEXPAND, 0);
    topSizer->Add(CreateCommandsBox(), 0, wxEXPAND, 0);
    SetSizer(topSizer);
    topSizer->SetSizeHints(this);
}

wxSizer* MainFrame::CreatePreviewBox()
{
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxHORIZONTAL, this, "Map Preview");
    m_pPreview = new MapPreviewPanel(this, &m_bmpMap);
    box->Add(m_pPreview, 0, wxFIXED_MINSIZE | wxALL, kControlBorder);
    return box;
}

wxSizer* MainFrame::CreateAttributesBox()
{
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, this, "Attributes");
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->SetFlexibleDirection(wxHORIZONTAL);
    grid->AddGrowableCol(1, 1);

    const auto addField = [this, grid](const wxString& label, const wxString& value) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, kLabelFlags, kControlBorder);
        wxTextCtrl* field = new wxTextCtrl(this, wxID_ANY, value);
        grid->Add(field, 1, kFieldFlags, kControlBorder);
        return field;
    };
    m_pTxtName = addField("Name", "empty map");
    m_pTxtAuthor = addField("Author", "nobody");
    // One '0' (an empty cell) for each interior cell of the grid.
    m_pTxtData = addField("Data", wxString('0', kInteriorCellCount));

    box->Add(grid, 0, wxEXPAND, 0);
    return box;
}

wxSizer* MainFrame::CreateCommandsBox()
{
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxHORIZONTAL, this, "Commands");
    m_pBtnGenerateNew = new wxButton(this, ID_GENERATE_NEW, "Generate New Level");
    m_pBtnGenerateSlowly = new wxButton(this, ID_GENERATE_SLOWLY, "Generate Slowly");
    wxButton* copyData = new wxButton(this, ID_COPY_DATA, "Copy Data to Clipboard");
    wxButton* addToUserlevels = new wxButton(this, ID_ADD_TO_USERLEVELS, "Add to Userlevels");
    for (wxButton* button : {m_pBtnGenerateNew, m_pBtnGenerateSlowly, copyData, addToUserlevels})
        box->Add(button, 0, wxALL, kControlBorder);
    return box;
}

// The window shows whatever these achieve: a missing sheet or a failed
// render leaves a partial picture rather than no window.
void MainFrame::PrepareRenderer()
{
    m_Renderer.BuildTileAtlas();
    m_SheetsLoaded = m_Renderer.LoadSpriteSheets();
}

void MainFrame::ReportMissingFiles()
{
    wxString missing;
    if (!m_SheetsLoaded)
        for (const char* sheet : {kSpriteSheet0File, kSpriteSheet1File})
            missing += wxString("    ") + sheet + "\n";
    if (!wxFileExists(kGeneratorScriptPath))
        missing += wxString("    ") + kGeneratorScriptPath + "\n";
    if (missing.empty())
        return;
    wxMessageBox("These files were not found (or could not be read) in the folder " + wxGetCwd() + ":\n\n"
                     + missing
                     + "\nThe program looks for them in the folder it is started from. Start it from the "
                       "repository root, for example with \"bash tools/run.sh\" or \"build/vellmora\" there. "
                       "Until then the map is drawn without sprites, and generating a level fails.",
                 "Vellmora Level Generator", wxOK | wxICON_WARNING, this);
}

bool MainFrame::RenderMap()
{
    // The renderer clears the bitmap itself.
    wxMemoryDC dc(m_bmpMap);
    return m_Renderer.Render(m_LevelMap, dc);
}

bool MainFrame::ApplyLevelData(const char* levelData)
{
    m_LevelMap.ParseLevelData(levelData);
    // Nothing is done with a failed render: the preview shows what was drawn.
    RenderMap();
    // GTK paints on its next frame, which the safe yield below need not
    // reach: levels that a script yields in quick succession would never
    // be seen. Painting now shows every level before the script goes on.
    m_pPreview->Refresh();
    m_pPreview->Update();
    // Text that is not valid UTF-8 decodes to the empty string. Setting the
    // field lays its text out and repaints it, which a field that already
    // shows the string can do without.
    const wxString data(levelData, wxConvUTF8);
    if (m_pTxtData->GetValue() != data)
        m_pTxtData->ChangeValue(data);
    // During a live view every window is disabled already, as a safe yield
    // would disable it.
    return m_pLiveViewDisabler ? wxYield() : wxSafeYield(nullptr, false);
}

void MainFrame::BeginLiveView()
{
    if (!m_pLiveViewDisabler)
        m_pLiveViewDisabler = std::make_unique<wxWindowDisabler>(static_cast<wxWindow*>(nullptr));
}

void MainFrame::EndLiveView()
{
    m_pLiveViewDisabler.reset();
}

void MainFrame::SetOverlayText(const char* text)
{
    m_LevelMap.SetOverlayText(text ? text : "");
}

void MainFrame::SetLevelName(const char* text)
{
    m_pTxtName->SetValue(DecodeUtf8(text));
}

void MainFrame::SetLevelAuthor(const char* text)
{
    m_pTxtAuthor->SetValue(DecodeUtf8(text));
}

bool MainFrame::ConfirmAbort()
{
    return wxMessageBox("The generator script is taking a long time; it may be stuck in an infinite loop.\n"
                        "Do you want to abort it?",
                        "Level Generator", wxYES_NO | wxICON_QUESTION, nullptr)
        == wxYES;
}

void MainFrame::OnCopyData(wxCommandEvent&)
{
    // A clipboard that another program holds is not worth a message.
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(m_pTxtData->GetValue()));
    wxTheClipboard->Close();
}

void MainFrame::OnAddToUserlevels(wxCommandEvent&)
{
    UserlevelsFile file;
    if (!file.Open(UserlevelsFile::kFileName))
    {
        // Without wxFD_CHANGE_DIR: the program finds its script and sprite
        // sheets relative to the working directory.
        const wxString path = wxFileSelector("Locate Userlevels.txt", wxEmptyString, UserlevelsFile::kFileName,
                                             "txt", "Text files (*.txt)|*.txt|All files (*.*)|*.*",
                                             wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
        if (path.empty())
            return;
        if (!file.Open(path))
        {
            ShowExportError("Unable to load userlevels.txt");
            return;
        }
    }

    const wxString entry = UserlevelsFile::FormatEntry(m_pTxtName->GetValue(), m_pTxtAuthor->GetValue(),
                                                       m_pTxtData->GetValue());
    switch (file.Append(entry))
    {
    case UserlevelsFile::AppendResult::Written:
        break;
    case UserlevelsFile::AppendResult::Unrepresentable:
        ShowExportError("Unable to write userlevels.txt: the name, author or data holds characters "
                        "that the system's encoding cannot represent");
        break;
    case UserlevelsFile::AppendResult::WriteFailed:
        ShowExportError("Unable to write userlevels.txt");
        break;
    }
}

void MainFrame::ShowExportError(const wxString& message)
{
    wxMessageBox(message, "Add to Userlevels", wxICON_ERROR, this);
}

void MainFrame::OnGenerateNewLevel(wxCommandEvent&)
{
    if (m_Generating)
        return;
    m_Generating = true;
    RunGeneratorScript(false);
    EndGeneration();
}

void MainFrame::OnGenerateSlowly(wxCommandEvent&)
{
    if (m_Generating)
        return;
    m_Generating = true;
    m_pBtnGenerateNew->Enable(false);
    m_pBtnGenerateSlowly->Enable(false);
    RunGeneratorScript(true);
    m_pBtnGenerateNew->Enable(true);
    m_pBtnGenerateSlowly->Enable(true);
    EndGeneration();
}

void MainFrame::RunGeneratorScript(bool slowly)
{
    ScriptAllocator allocator(m_ScriptMemoryLimits);
    ScriptHost host(*m_pScriptClock, allocator);
    if (!host.Load(kGeneratorScriptPath, this))
    {
        ShowGeneratorError("Error initialising the generator: ", host);
        return;
    }
    if (slowly)
        host.SetFeedbackSpeed(1);
    BeginLiveView();
    const bool ran = host.Run(this);
    EndLiveView();
    if (!ran)
        ShowGeneratorError("Error running the generator: ", host);
}

void MainFrame::ShowGeneratorError(const wxString& intro, const ScriptHost& host)
{
    wxMessageBox(intro + host.GetErrorText(), kGeneratorErrorCaption, wxOK | wxICON_ERROR, this);
}

void MainFrame::EndGeneration()
{
    m_Generating = false;
    if (m_DestroyAfterGeneration)
        wxFrame::Destroy();
}

bool MainFrame::Destroy()
{
    if (!m_Generating)
        return wxFrame::Destroy();
    m_DestroyAfterGeneration = true;
    return true;
}
