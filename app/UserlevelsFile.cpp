/*
 * Appends one entry to an existing userlevels file so that the file either gains the whole entry
 * or goes back to its old size. Open keeps both the stream and the path in the system encoding.
 * Append converts the entry and passes it to WriteAll, which closes the stream and, on failure,
 * truncates the file by its path. Every return from Append leaves the file closed.
 */
#include "app/UserlevelsFile.h"

#include <unistd.h>

#include <wx/strconv.h>

UserlevelsFile::~UserlevelsFile()
{
    Close();
}

wxString UserlevelsFile::FormatEntry(const wxString& name, const wxString& author, const wxString& data)
{
    return "\n$" + name + "#" + author + "#Action#" + data + "#\n";
}

bool UserlevelsFile::Open(const wxString& path)
{
    Close();
    const wxCharBuffer converted = path.mb_str(wxConvLibc);
    // An empty result means the path was empty or could not be converted.
    if (converted.length() == 0)
        return false;
    // Binary mode, so that the line breaks written are the ones we chose;
    // "r+" so that a missing file is reported rather than created.
    m_pFile = std::fopen(converted.data(), "rb+");
    if (m_pFile == nullptr)
        return false;
    m_path.assign(converted.data(), converted.length());
    return true;
}

UserlevelsFile::AppendResult UserlevelsFile::Append(const wxString& entry)
{
    wxString text = entry;
    text.Replace("\n", "\r\n");
    const wxCharBuffer bytes = text.mb_str(wxConvLibc);
    // A non-empty entry that converts to no bytes could not be encoded, so nothing is written.
    if (!text.empty() && bytes.length() == 0)
    {
        Close();
        return AppendResult::Unrepresentable;
    }
    return WriteAll(std::string(bytes.data(), bytes.length())) ? AppendResult::Written
                                                                : AppendResult::WriteFailed;
}

bool UserlevelsFile::WriteAll(const std::string& bytes)
{
    // The size before writing is the point a failed write is cut back to.
    const long originalSize = std::fseek(m_pFile, 0, SEEK_END) == 0 ? std::ftell(m_pFile) : -1;
    if (originalSize < 0)
    {
        Close();
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), m_pFile) == bytes.size()
                         && std::fflush(m_pFile) == 0;
    // The stream is closed before any truncation, so no buffered bytes reach the file after the
    // cut. A failed close counts as a failed write.
    const bool closed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    if (written && closed)
        return true;
    // Half an entry would corrupt the user's level list for the game.
    RestoreSize(originalSize);
    return false;
}

bool UserlevelsFile::RestoreSize(long size) const
{
    // The truncation goes through the saved path, because the stream is closed by now. WriteAll
    // does not check its result.
    return truncate(m_path.c_str(), size) == 0;
}

void UserlevelsFile::Close()
{
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
    m_pFile = nullptr;
}
