/*
 * Drives the main window's export commands through real button clicks and checks what they leave
 * behind, byte for byte: the entry that "Add to Userlevels" appends to userlevels.txt, the file
 * dialog it shows when that file is not in the working directory, the error boxes for files that
 * cannot be opened or written, and the text the copy-data command puts on the clipboard. Each test
 * gets a fresh ExportCommands fixture. A ModalDialogRecorder answers every modal box and keeps
 * what each one showed, so a test both steers the dialogs and asserts on them afterwards.
 */
#include <clocale>
#include <csignal>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/MainFrame.h"
#include "level/LevelGeometry.h"
#include "tests/FrameTestSupport.h"
#include "tests/TestSupport.h"

namespace
{
// The entry a freshly made window appends: a leading CR LF and '$', then the name, the author, the
// word Action and the data joined by '#', then a closing '#' and CR LF. The data is
// kInteriorCellCount '0' characters with no object section, which is what a new window holds.
const std::string kInitialEntry =
    "\r\n$empty map#nobody#Action#" + std::string(kInteriorCellCount, '0') + "#\r\n";

// A main window whose working directory is a fresh temporary directory, the
// place where "Add to Userlevels" looks for userlevels.txt first. The window
// is made first, in the repository root, where it finds its sprite sheets.
class ExportCommands : public testing::Test
{
protected:
    // ClickButton runs the handler to its end before returning, so each check after a click sees
    // everything the command did, including any boxes it showed.
    void Click(int id) { ClickButton(frame, id); }
    // Path of userlevels.txt inside the temporary working directory; tests that want the file to
    // be found create it here first.
    std::string Userlevels() const { return dir.File("userlevels.txt"); }

    // Members are built in declaration order, so the window exists before dir changes the working
    // directory, and destroyed in reverse, so dir is torn down before the window goes.
    ShownFrame shown;
    // Borrowed from shown, which owns the window; valid here because shown is declared, and so
    // built, first.
    MainFrame* frame = shown.frame;
    TempWorkingDirectory dir;
};

// Dialog answer that cancels whatever box comes up; a file dialog cancelled this way locates no
// file, and a test that expects no box uses it so that an unexpected box changes nothing.
int Cancel(wxDialog*)
{
    return wxID_CANCEL;
}

// A plain error message under the command's title: the error icon set, and neither Yes/No nor
// Cancel among its style flags.
void ExpectErrorBox(const ShownDialog& shown, const wxString& message)
{
    EXPECT_EQ(shown.kind, "message");
    EXPECT_EQ(shown.message, message);
    EXPECT_EQ(shown.title, "Add to Userlevels");
    EXPECT_TRUE(shown.style & wxICON_ERROR);
    EXPECT_FALSE(shown.style & (wxYES_NO | wxCANCEL));
}
} // namespace

// Each click must add exactly one entry behind the file's last byte, leaving the bytes before it
// as they were.
TEST_F(ExportCommands, AppendsOneEntryPerClickAfterTheLastByte)
{
    // A file that does not end with a line break: the entry's own leading
    // CR LF starts a new line.
    const std::string existing = "\r\n$old#someone#Action#0#";
    WriteFileBytes(Userlevels(), existing);
    ModalDialogRecorder recorder(Cancel);

    Click(ID_ADD_TO_USERLEVELS);
    EXPECT_EQ(ReadFileBytes(Userlevels()), existing + kInitialEntry);
    // The second click appends behind the first entry, so the file grows by one kInitialEntry per
    // click.
    Click(ID_ADD_TO_USERLEVELS);
    EXPECT_EQ(ReadFileBytes(Userlevels()), existing + kInitialEntry + kInitialEntry);
    EXPECT_TRUE(recorder.shown.empty()) << "a successful append shows nothing";
}

// Whatever the three fields hold goes into the entry verbatim: a name holding the '#' and '$'
// field marks is not escaped, and an empty author leaves two '#' side by side.
TEST_F(ExportCommands, WritesTheFieldsAsTheyStandUnescaped)
{
    // An empty but existing file is found in the working directory, so no file dialog appears.
    WriteFileBytes(Userlevels(), "");
    ModalDialogRecorder recorder(Cancel);

    // What a generation left, then edited by the user before exporting.
    frame->ApplyLevelData((std::string(kInteriorCellCount, '1') + "|5,30,40").c_str());
    frame->GetNameCtrl()->SetValue("Caves #2 $pecial");
    frame->GetAuthorCtrl()->SetValue("");
    // The Data field's own text is exported, not the level applied above it: this edit replaces
    // that text entirely.
    DataField(frame)->SetValue("edited|0,1,2");

    Click(ID_ADD_TO_USERLEVELS);
    EXPECT_EQ(ReadFileBytes(Userlevels()), "\r\n$Caves #2 $pecial##Action#edited|0,1,2#\r\n");
    EXPECT_TRUE(recorder.shown.empty());
}

// When userlevels.txt is not in the working directory, each click asks for it afresh with a file
// dialog and appends to the chosen file; a cancelled dialog writes nothing anywhere.
TEST_F(ExportCommands, MissingFileAsksEveryTimeAndCancelChangesNothing)
{
    const std::string elsewhere = dir.File("levels-elsewhere.txt");
    // A file of one byte with no line break, so the expected content shows the entries appended
    // right behind it.
    WriteFileBytes(elsewhere, "x");
    {
        ModalDialogRecorder recorder(ChooseFile(elsewhere));
        Click(ID_ADD_TO_USERLEVELS);
        Click(ID_ADD_TO_USERLEVELS);
        ASSERT_EQ(recorder.shown.size(), 2u) << "a located file is not remembered";
        for (const ShownDialog& shown : recorder.shown)
        {
            EXPECT_EQ(shown.kind, "file");
            EXPECT_EQ(shown.message, "Locate Userlevels.txt");
            EXPECT_EQ(shown.defaultFile, "userlevels.txt");
            EXPECT_EQ(shown.wildcard, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
            EXPECT_TRUE(shown.style & wxFD_OPEN);
            EXPECT_TRUE(shown.style & wxFD_FILE_MUST_EXIST);
            // wxFD_CHANGE_DIR would let the dialog move the working directory to the chosen
            // folder; the working-directory check after the loop relies on it being absent.
            EXPECT_FALSE(shown.style & wxFD_CHANGE_DIR);
        }
    }
    EXPECT_EQ(ReadFileBytes(elsewhere), "x" + kInitialEntry + kInitialEntry);
    EXPECT_EQ(wxGetCwd(), wxString(dir.Path())) << "the working directory stays where it was";
    // The located file is written where it is; nothing is created where the command looked first.
    EXPECT_FALSE(wxFileExists(Userlevels())) << "the file is never created";

    // A second recorder, now cancelling: the dialog still comes up, and neither file changes.
    ModalDialogRecorder recorder(Cancel);
    Click(ID_ADD_TO_USERLEVELS);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].kind, "file");
    EXPECT_EQ(ReadFileBytes(elsewhere), "x" + kInitialEntry + kInitialEntry);
    EXPECT_FALSE(wxFileExists(Userlevels()));
}

// A chosen path that cannot be opened gets an error box after the file dialog, and nothing is
// written.
TEST_F(ExportCommands, FileThatCannotBeOpenedForWritingIsReported)
{
    // A directory cannot be opened for writing, not even by root.
    ASSERT_TRUE(wxMkdir(Userlevels()));
    // Because the path is a directory rather than a file, the command still falls back to the file
    // dialog, recorded first, and the chooser answers with that same path.
    ModalDialogRecorder recorder(ChooseFile(Userlevels()));
    Click(ID_ADD_TO_USERLEVELS);

    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].kind, "file");
    ExpectErrorBox(recorder.shown[1], "Unable to load userlevels.txt");
    // The failure removes nothing: the directory is still there.
    EXPECT_TRUE(wxDirExists(Userlevels()));
}

// A write that stops part-way must leave the file with exactly the bytes it had before.
TEST_F(ExportCommands, FailedWriteLeavesTheFileAsItWas)
{
    const std::string existing = "\r\n$kept#me#Action#0#\r\n";
    WriteFileBytes(Userlevels(), existing);

    // Let only ten more bytes onto the disk: the write fails part-way.
    signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored above because going past the size limit would otherwise kill the test
    // process; ignored, the write returns an error instead. The old limit is kept so it can be put
    // back.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Ten bytes past the existing content is fewer than one entry needs, so the entry can only be
    // partly written.
    limited.rlim_cur = existing.size() + 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    ModalDialogRecorder recorder(Cancel);
    Click(ID_ADD_TO_USERLEVELS);
    // Restored straight after the click and before any ASSERT, which would return early and leave
    // later tests unable to grow files.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);

    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectErrorBox(recorder.shown[0], "Unable to write userlevels.txt");
    // Nothing of the partly written entry remains in the file.
    EXPECT_EQ(ReadFileBytes(Userlevels()), existing);
}

// /dev/full opens for writing but every write to it fails for lack of space, so this reaches the
// write error without filling a disk.
TEST_F(ExportCommands, FullDeviceIsReportedAsAFailedWrite)
{
    // Not in the working directory, so the path comes through the file dialog, recorded as the
    // first box.
    ModalDialogRecorder recorder(ChooseFile("/dev/full"));
    Click(ID_ADD_TO_USERLEVELS);
    ASSERT_EQ(recorder.shown.size(), 2u);
    ExpectErrorBox(recorder.shown[1], "Unable to write userlevels.txt");
}

// The entry is converted to the encoding of the C locale in force at the click; when a character
// cannot be represented, no byte is written and the failure is reported.
TEST_F(ExportCommands, EntryIsWrittenInTheSystemEncodingOrNotAtAll)
{
    WriteFileBytes(Userlevels(), "");
    frame->GetNameCtrl()->SetValue(wxString::FromUTF8("Zo\xC3\xAB's cave"));
    ModalDialogRecorder recorder(Cancel);
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);

    // Stops the test when the system has no C.UTF-8 locale.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    Click(ID_ADD_TO_USERLEVELS);
    // Under this locale the name's bytes go out exactly as UTF-8.
    const std::string utf8Entry = "\r\n$Zo\xC3\xAB's cave#nobody#Action#" + std::string(kInteriorCellCount, '0') + "#\r\n";
    EXPECT_EQ(ReadFileBytes(Userlevels()), utf8Entry);
    EXPECT_TRUE(recorder.shown.empty());

    // Plain ASCII has no 'ë': nothing at all is written.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    Click(ID_ADD_TO_USERLEVELS);
    // Restored before the checks, so a failed ASSERT below cannot leave the process in the C
    // locale.
    std::setlocale(LC_ALL, previousLocale.c_str());

    // The file still holds only the first entry: the failed export added nothing.
    EXPECT_EQ(ReadFileBytes(Userlevels()), utf8Entry);
    ASSERT_EQ(recorder.shown.size(), 1u);
    ExpectErrorBox(recorder.shown[0], "Unable to write userlevels.txt: the name, author or data holds "
                                      "characters that the system's encoding cannot represent");
}

// The copy command puts the Data field text on the clipboard unchanged, non-ASCII characters and
// object section included.
TEST_F(ExportCommands, CopyPutsExactlyTheDataTextOnTheClipboard)
{
    const wxString data = wxString::FromUTF8("Zo\xC3\xAB \xE2\x98\x85 |5,1,2");
    DataField(frame)->SetValue(data);
    Click(ID_COPY_DATA);

    // The clipboard has to be opened to read it; it is closed again before the comparison.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject text;
    ASSERT_TRUE(wxTheClipboard->GetData(text));
    wxTheClipboard->Close();
    EXPECT_EQ(text.GetText(), data);
}
