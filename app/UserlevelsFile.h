#pragma once

#include <cstdio>
#include <string>

#include <wx/string.h>

// The game's userlevels.txt, to which the program only ever appends one
// whole entry. The file is never created, read or rewritten: a user's level
// list either gains a complete entry or stays byte for byte as it was.
class UserlevelsFile
{
public:
    enum class AppendResult
    {
        Written,
        Unrepresentable, // the entry holds characters the system encoding lacks
        WriteFailed
    };

    // The file's name, looked up first in the working directory.
    static constexpr const char* kFileName = "userlevels.txt";

    UserlevelsFile() = default;
    UserlevelsFile(const UserlevelsFile&) = delete;
    UserlevelsFile& operator=(const UserlevelsFile&) = delete;
    ~UserlevelsFile();

    // One entry: a line break, "$", name, "#", author, "#Action#", the level
    // data, "#" and a line break. Nothing inside the fields is escaped.
    static wxString FormatEntry(const wxString& name, const wxString& author, const wxString& data);

    // Opens an existing file for reading and writing; false when it is
    // missing, not accessible, or its path has no form in the system encoding.
    bool Open(const wxString& path);

    // Appends entry at the end of the opened file, every line break as CR LF
    // on every platform, and closes the file. When any part of the write
    // fails the file is cut back to its previous size.
    AppendResult Append(const wxString& entry);

private:
    bool WriteAll(const std::string& bytes);
    bool RestoreSize(long size) const;
    void Close();

    std::FILE* m_pFile = nullptr;
    std::string m_path;
};
