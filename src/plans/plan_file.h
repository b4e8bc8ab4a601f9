// One INI file read and written through the system's profile-string functions, with
// two guarantees the bare functions lack: a file created here holds UTF-16 text (so
// names in any script survive on any system), and a write counts only when the
// value reads back exactly as written.
#pragma once
#include <string>

namespace plans {

class PlanFile {
public:
    explicit PlanFile(std::wstring path) : path_(std::move(path)) {}

    const std::wstring& Path() const { return path_; }

    // Empty when the key is missing or empty. At most 255 characters, as the file is
    // always read with 256-character buffers.
    std::wstring Read(const std::wstring& section, const std::wstring& key) const;

    // Whether the file would keep this text as it is: always for a UTF-16 file or one
    // that does not exist yet; for an existing 8-bit file only when every character
    // has a place in the system's code page.
    bool CanHold(const std::wstring& text) const;

    // Creates the file first when it is missing (holding only the UTF-16LE byte-order
    // mark, which makes the profile functions write Unicode); an existing file is left
    // in its encoding. Never creates the folder. True only when the value now reads back.
    bool Write(const std::wstring& section, const std::wstring& key, const std::wstring& value) const;

private:
    bool IsUtf16() const;
    bool CreateIfMissing() const;

    std::wstring path_;
};

}  // namespace plans
