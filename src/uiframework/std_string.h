// The framework's wide string: short text lives inside the object, longer text
// in one heap block of exactly the needed size.
#pragma once
#include <windows.h>

class CStdString {
public:
    // Text shorter than this many characters is kept inline.
    static constexpr int kInlineLimit = 63;

    CStdString();
    CStdString(const wchar_t* text, int length = -1);  // null means empty
    CStdString(const CStdString& other);
    ~CStdString();
    CStdString& operator=(const CStdString& other);
    CStdString& operator=(const wchar_t* text);

    void Assign(const wchar_t* text, int length = -1);
    void Append(const wchar_t* text);
    CStdString& operator+=(const wchar_t* text);
    CStdString& operator+=(wchar_t ch);
    void Empty();

    int GetLength() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }
    const wchar_t* GetData() const { return data_; }
    operator const wchar_t*() const { return data_; }
    wchar_t GetAt(int index) const { return data_[index]; }

    // <0, 0, >0 like wcscmp (a null text compares as empty).
    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;
    bool operator==(const wchar_t* text) const { return Compare(text) == 0; }
    bool operator!=(const wchar_t* text) const { return Compare(text) != 0; }

    // Index of the first match at or after start, or -1.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* text, int start = 0) const;

    CStdString Left(int count) const;
    CStdString Mid(int start, int count = -1) const;

private:
    bool OnHeap() const { return data_ != inline_; }

    wchar_t* data_;
    int length_ = 0;
    wchar_t inline_[kInlineLimit + 1];
};
