/*
 * Keeps a terminated wide string either in the object's own buffer or in a heap block, and
 * switches between the two as the length changes. Assign and Append do all the storing, and both
 * keep the rule that text is on the heap exactly when it has kInlineLimit or more characters.
 */
#include "uiframework/std_string.h"

#include <cwchar>
#include <cwctype>

CStdString::CStdString() : data_(inline_) {
    inline_[0] = L'\0';
}

// The default constructor runs first because Assign asks OnHeap(), which needs data_ to be set
// already.
CStdString::CStdString(const wchar_t* text, int length) : CStdString() {
    Assign(text, length);
}

// The text is copied, not the pointer: data_ may point into the other object's inline buffer.
CStdString::CStdString(const CStdString& other) : CStdString() {
    Assign(other.data_, other.length_);
}

CStdString::~CStdString() {
    if (OnHeap()) delete[] data_;
}

CStdString& CStdString::operator=(const CStdString& other) {
    if (this != &other) Assign(other.data_, other.length_);
    return *this;
}

CStdString& CStdString::operator=(const wchar_t* text) {
    Assign(text);
    return *this;
}

// A negative or too large length means the whole text, so "abc" with length 10 stores 3
// characters. The text must be terminated even when a length is given, since it is measured first.
void CStdString::Assign(const wchar_t* text, int length) {
    if (!text) text = L"";
    const int available = static_cast<int>(std::wcslen(text));
    if (length < 0 || length > available) length = available;
    wchar_t* target = inline_;
    // 62 characters stay inline; 63 take a heap block of 64, terminator included.
    if (length >= kInlineLimit) target = new wchar_t[length + 1];
    // The source may be this string's own buffer: copy before freeing it.
    std::wmemmove(target, text, length);
    target[length] = L'\0';
    if (OnHeap() && data_ != target) delete[] data_;
    data_ = target;
    length_ = length;
}

void CStdString::Append(const wchar_t* text) {
    if (!text || !*text) return;
    const int extra = static_cast<int>(std::wcslen(text));
    const int total = length_ + extra;
    // A total below the limit means the present text is inline too, so it can be extended in
    // place. 60 + 2 characters stay inline, 60 + 3 move to the heap.
    if (total < kInlineLimit) {
        std::wmemmove(inline_ + length_, text, extra);
        inline_[total] = L'\0';
    } else {
        // The block has no spare room, so each append that ends here copies the whole text again.
        wchar_t* block = new wchar_t[total + 1];
        std::wmemcpy(block, data_, length_);
        std::wmemcpy(block + length_, text, extra);  // text may point into the old block
        block[total] = L'\0';
        if (OnHeap()) delete[] data_;
        data_ = block;
    }
    length_ = total;
}

CStdString& CStdString::operator+=(const wchar_t* text) {
    Append(text);
    return *this;
}

// A zero character appends nothing, because Append ignores empty text.
CStdString& CStdString::operator+=(wchar_t ch) {
    const wchar_t text[2] = {ch, L'\0'};
    Append(text);
    return *this;
}

void CStdString::Empty() {
    Assign(L"");
}

int CStdString::Compare(const wchar_t* text) const {
    return std::wcscmp(data_, text ? text : L"");
}

int CStdString::CompareNoCase(const wchar_t* text) const {
    // lstrcmpiW compares by the user's locale, so the order can differ from that of Compare.
    return ::lstrcmpiW(data_, text ? text : L"");
}

int CStdString::Find(wchar_t ch, int start) const {
    if (start < 0 || start > length_) return -1;
    const wchar_t* hit = std::wcschr(data_ + start, ch);
    // wcschr also finds the terminator when ch is zero; that is not counted as a match.
    return hit && ch ? static_cast<int>(hit - data_) : -1;
}

int CStdString::Find(const wchar_t* text, int start) const {
    if (!text || start < 0 || start > length_) return -1;
    const wchar_t* hit = std::wcsstr(data_ + start, text);
    return hit ? static_cast<int>(hit - data_) : -1;
}

// A negative count yields the whole string, as in Mid.
CStdString CStdString::Left(int count) const {
    return Mid(0, count);
}

CStdString CStdString::Mid(int start, int count) const {
    if (start < 0) start = 0;
    if (start > length_) start = length_;
    // Comparing with the remaining length avoids adding start and count, which could overflow.
    // Mid(4, 10) of "abcdef" is cut to 2 characters, "ef".
    if (count < 0 || count > length_ - start) count = length_ - start;
    return CStdString(data_ + start, count);
}
