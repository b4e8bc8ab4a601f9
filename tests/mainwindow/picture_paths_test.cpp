// Cache and portrait paths, the champion caption rule and the encoder lookup.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/png_encoder.h"
#include "worker_test_support.h"

namespace {

using namespace mainwindow;

// The directory already ends in a backslash, so the path is plain joining: directory, ItemBlue,
// id, extension. Ids of four and six digits show that the number is neither padded nor cut.
TEST(PictureCachePaths, ItemStripsLiveInItemBlueByDecimalId) {
    EXPECT_EQ(ItemCachePath(L"C:\\app\\", 1001), L"C:\\app\\ItemBlue\\1001.png");
    EXPECT_EQ(ItemCachePath(L"C:\\app\\", 100001), L"C:\\app\\ItemBlue\\100001.png");
}

TEST(PictureCachePaths, PathsFromAKeyExistOnlyForSafeKeysAndAKnownGame) {
    struct Case {
        const wchar_t* key;
        const wchar_t* gamePath;
        // An empty optional means the function must return no path at all, not an empty string.
        std::optional<std::wstring> cache;
        std::optional<std::wstring> portrait;
    };
    const Case cases[] = {
        {L"MonkeyKing", L"D:\\LoL\\", L"C:\\app\\HeroBlue\\MonkeyKing.png",
         L"D:\\LoL\\Air\\assets\\images\\champions\\MonkeyKing_Square_0.png"},
        // An unknown game folder would make the portrait path relative.
        {L"Ahri", L"", L"C:\\app\\HeroBlue\\Ahri.png", std::nullopt},
        {L"", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"..\\..\\Windows\\x", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"..", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"a/b", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"C:x", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"Annie.", L"D:\\LoL\\", std::nullopt, std::nullopt},
        {L"nul", L"D:\\LoL\\", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key \"" << ::testing::PrintToString(std::wstring(c.key)) << "\"");
        // The cache path depends on the key alone, so Ahri keeps one even when the game folder is
        // empty.
        EXPECT_EQ(ChampionCachePath(L"C:\\app\\", c.key), c.cache);
        EXPECT_EQ(PortraitPath(c.gamePath, c.key), c.portrait);
    }
}

// A name without a parenthesis gives an empty caption, not the whole name. A(B(C) is cut at index
// 1, leaving A.
TEST(ChampionCaption, IsTheNamePartBeforeTheFirstParenthesis) {
    const struct {
        const wchar_t* name;
        const wchar_t* caption;
    } cases[] = {
        {L"九尾妖狐(阿狸)", L"九尾妖狐"},
        {L"Annie", L""},
        {L"(Annie)", L""},
        {L"A(B(C)", L"A"},
        {L"全角（括号）", L""},  // only the ASCII parenthesis counts
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChampionCaption(c.name), c.caption) << ::testing::PrintToString(std::wstring(c.name));
}

TEST(EncoderForMime, FindsAnEncoderOnlyByItsExactMimeType) {
    // GDI+ must be started before any encoder call and stay up until the last one, so the session
    // comes first.
    worker_test::GdiplusSession gdiplus;
    UINT count = 0, bytes = 0;
    ASSERT_EQ(Gdiplus::GetImageEncodersSize(&count, &bytes), Gdiplus::Ok);
    // GDI+ puts the codec records and the strings they point to in one block, so it is sized in
    // bytes, not by count, and must outlive every read through codecs.
    std::vector<unsigned char> block(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.data());
    ASSERT_EQ(Gdiplus::GetImageEncoders(count, bytes, codecs), Gdiplus::Ok);

    for (const wchar_t* mime : {L"image/png", L"image/jpeg"}) {
        CLSID found{};
        const int index = EncoderForMime(mime, &found);
        ASSERT_GE(index, 0) << ::testing::PrintToString(std::wstring(mime));
        // Both bounds are asserted because the index is used to read codecs just below.
        ASSERT_LT(index, static_cast<int>(count));
        EXPECT_STREQ(codecs[index].MimeType, mime);
        EXPECT_TRUE(IsEqualCLSID(found, codecs[index].Clsid));
    }
    // Different case, a mere prefix, an empty string and an unknown type must all miss.
    for (const wchar_t* mime : {L"image/PNG", L"image/pn", L"", L"image/x-recitem"}) {
        CLSID untouched{};
        // A nonzero marker shows that a failed lookup leaves the caller's CLSID alone, even
        // against zeroing.
        untouched.Data1 = 0x12345678;
        EXPECT_EQ(EncoderForMime(mime, &untouched), -1) << ::testing::PrintToString(std::wstring(mime));
        EXPECT_EQ(untouched.Data1, 0x12345678u);
    }
}

}  // namespace
