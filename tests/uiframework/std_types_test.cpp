// The framework's string and arrays.
#include <gtest/gtest.h>

#include <string>

#include "uiframework/std_arrays.h"
#include "uiframework/std_string.h"

namespace {

// These tests pin down where the string keeps its characters, how it copes with being its own
// source, and how the two arrays grow, shrink and refuse bad indexes. Text builds strings of an
// exact length from a repeating alphabet, so lost or shifted characters show up in a comparison,
// and IsInline tells the storage from addresses alone.
std::wstring Text(int length, wchar_t first = L'a') {
    std::wstring text;
    for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(first + i % 26);
    return text;
}

// True when the string's characters live inside the object itself.
bool IsInline(const CStdString& s) {
    auto* begin = reinterpret_cast<const char*>(&s);
    auto* data = reinterpret_cast<const char*>(s.GetData());
    // The range is half open: the address just past the object already belongs to something else.
    return data >= begin && data < begin + sizeof(CStdString);
}

}  // namespace

TEST(CStdString, SwitchesBetweenInlineAndHeapAtSixtyThreeCharacters) {
    struct Case {
        int length;
        bool inlineExpected;
    };
    // The terminating null needs room too, so 62 characters fill 63 places and still fit, while 63
    // go to the heap.
    for (const Case& c :
         {Case{0, true}, Case{1, true}, Case{62, true}, Case{63, false}, Case{64, false}, Case{500, false}}) {
        const std::wstring text = Text(c.length);
        CStdString assigned(text.c_str());
        EXPECT_EQ(assigned.GetLength(), c.length);
        EXPECT_EQ(std::wstring(assigned.GetData()), text) << c.length;
        EXPECT_EQ(IsInline(assigned), c.inlineExpected) << c.length;

        // A copy must hold its own characters. One that kept pointing into the source's inline
        // buffer would have the right text but fail the storage check.
        CStdString copied(assigned);
        EXPECT_EQ(std::wstring(copied.GetData()), text);
        EXPECT_EQ(IsInline(copied), c.inlineExpected);
    }
}

TEST(CStdString, GrowsAndShrinksAcrossTheBoundaryKeepingItsText) {
    CStdString s(Text(60).c_str());
    s.Append(Text(5, L'A').c_str());  // 65: moves to the heap
    EXPECT_EQ(std::wstring(s.GetData()), Text(60) + Text(5, L'A'));
    EXPECT_FALSE(IsInline(s));
    s = L"short";  // back inside
    EXPECT_TRUE(IsInline(s));
    EXPECT_STREQ(s.GetData(), L"short");

    // Appending or assigning a string to itself, on both sides of the boundary.
    CStdString twice(Text(40).c_str());
    // The source is the string's own buffer, and growing from 40 to 80 characters moves the text
    // to the heap, so the old characters must stay readable until they are copied.
    twice += twice.GetData();
    EXPECT_EQ(std::wstring(twice.GetData()), Text(40) + Text(40));
    // Source and target overlap here; dropping the first 10 of 80 characters leaves 70.
    twice = twice.GetData() + 10;
    EXPECT_EQ(std::wstring(twice.GetData()), (Text(40) + Text(40)).substr(10));
    twice = twice;
    EXPECT_EQ(twice.GetLength(), 70);

    // The cast picks the overload that takes a text pointer.
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_TRUE(s.IsEmpty()) << "a null text assigns the empty text";
}

TEST(CStdString, ComparesAndFinds) {
    const CStdString s(L"ok cancel ok");
    EXPECT_TRUE(s == L"ok cancel ok");
    EXPECT_LT(CStdString(L"a").Compare(L"b"), 0);
    EXPECT_NE(s.Compare(L"OK CANCEL OK"), 0);
    EXPECT_EQ(s.CompareNoCase(L"OK CANCEL OK"), 0);
    EXPECT_EQ(s.Find(L'c'), 3);
    // The search starts at the given index but the result counts from the start of the string: the
    // c at 3 is passed over and the one at 6 found.
    EXPECT_EQ(s.Find(L'c', 4), 6);
    EXPECT_EQ(s.Find(L'z'), -1);
    EXPECT_EQ(s.Find(L"ok", 1), 10);
    EXPECT_EQ(s.Find(L"none"), -1);
    // A start beyond the 12 characters finds nothing instead of reading past the end.
    EXPECT_EQ(s.Find(L"ok", 99), -1);
    EXPECT_STREQ(s.Mid(3, 6).GetData(), L"cancel");
    EXPECT_STREQ(s.Left(2).GetData(), L"ok");
}

TEST(CStdPtrArray, KeepsASpareSlotAndReportsBadIndexes) {
    CStdPtrArray array;
    int items[30];
    EXPECT_TRUE(array.Add(&items[0]));
    EXPECT_EQ(array.GetCapacity(), 11);
    // Ten items in 11 slots still leave one spare, so the capacity must not change yet.
    for (int i = 1; i < 10; ++i) array.Add(&items[i]);
    EXPECT_EQ(array.GetCapacity(), 11);
    array.Add(&items[10]);  // the eleventh would leave no spare slot
    EXPECT_EQ(array.GetCapacity(), 22);
    EXPECT_EQ(array.GetSize(), 11);

    EXPECT_EQ(array.Find(&items[4]), 4);
    EXPECT_TRUE(array.Remove(4));
    EXPECT_EQ(array.GetAt(4), &items[5]) << "the tail moves down";
    EXPECT_EQ(array.Find(&items[4]), -1);
    EXPECT_FALSE(array.Remove(-1));
    // The size itself is the first invalid index, for Remove as for SetAt, which never extends the
    // array.
    EXPECT_FALSE(array.Remove(array.GetSize()));
    EXPECT_FALSE(array.SetAt(array.GetSize(), &items[0]));
    EXPECT_TRUE(array.SetAt(0, &items[29]));
    EXPECT_EQ(array[0], &items[29]);

    // Resize does not keep the old items: the five slots come back null.
    EXPECT_TRUE(array.Resize(5));
    EXPECT_EQ(array.GetSize(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], nullptr);
    array.Empty();
    EXPECT_TRUE(array.IsEmpty());
}

TEST(CStdValArray, CopiesElementsAndEmptyOnlyForgetsThem) {
    struct Record {
        int id;
        RECT rect;
    };
    CStdValArrayOf<Record> array;
    for (int i = 0; i < 25; ++i) array.Add(Record{i, RECT{i, i, i + 1, i + 1}});
    EXPECT_EQ(array.GetSize(), 25);
    EXPECT_EQ(array[24].id, 24);
    EXPECT_EQ(array[12].rect.right, 13);
    EXPECT_TRUE(array.Remove(0));
    EXPECT_EQ(array[0].id, 1);
    // Removing the first of 25 records left 24, so 23 is now the last valid index.
    EXPECT_FALSE(array.Remove(24));
    array.Empty();
    EXPECT_EQ(array.GetSize(), 0);
    // After Empty, adding starts again at index 0.
    array.Add(Record{7, {}});
    EXPECT_EQ(array[0].id, 7);
}
