// The built Resources.dll answers every number the program asks for: string texts,
// picture sizes and layouts (state frames that really differ), and an item picture
// for every item of every catalogue edition.
#include <gtest/gtest.h>
#include <tinyxml.h>
// gdiplus.h needs the stream declarations of objidl.h first.
// clang-format off
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app_directory.h"
#include "platform/resource_string.h"
#include "platform/scoped_win.h"

namespace {

using platform::ScopedModule;

// GDI+ has to be running before the first Bitmap is made and until the last is gone. A global
// environment brackets all tests of the program, so no test starts it itself.
class GdiplusSession : public ::testing::Environment {
public:
    void SetUp() override {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};
// The initialiser registers the environment before main runs the tests. Google Test takes
// ownership of the object, so it is never deleted here; the pointer exists just to have something
// to initialise.
const auto* const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusSession);

// Loaded as a data file: resources can be read, but the module's code is not run. The name is
// taken relative to the application directory, so it may carry a subfolder such as "current\".
ScopedModule LoadModule(const std::wstring& name) {
    return ScopedModule(
        ::LoadLibraryExW((platform::GetAppDirectory() + name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

std::string ResourceBytes(HMODULE module, int id, const wchar_t* type) {
    // MAKEINTRESOURCEW keeps the low 16 bits of the id, so 70000 is looked up as 4464.
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!found) return {};
    HGLOBAL loaded = ::LoadResource(module, found);
    // The locked bytes belong to the loaded module and need no freeing. They are copied into the
    // string below, so the result stays usable after the module is unloaded.
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    // The length is given explicitly, since picture data contains zero bytes that would otherwise
    // end the string early.
    return std::string(static_cast<const char*>(bytes), ::SizeofResource(module, found));
}

// Decodes picture bytes the way the program does: a stream on global memory.
std::unique_ptr<Gdiplus::Bitmap> Decode(const std::string& bytes) {
    // ResourceBytes returns an empty string for a resource it cannot find, so a missing picture
    // also ends up as a null bitmap.
    if (bytes.empty()) return nullptr;
    // CreateStreamOnHGlobal needs a moveable block, hence the lock and unlock around the copy.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
    ::GlobalUnlock(memory);
    IStream* stream = nullptr;
    // TRUE makes the stream free the block with its last release. If no stream was made, the block
    // is still ours and is freed here.
    if (FAILED(::CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        ::GlobalFree(memory);
        return nullptr;
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
    // The bitmap keeps its own reference to the stream, so this gives up just the local one and
    // the data stays available for later decoding.
    stream->Release();
    // FromStream can return an object even for bytes it could not decode, so the status is checked
    // as well as the pointer.
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok) return nullptr;
    return bitmap;
}

// ARGB pixels of a rectangle of the picture, row by row.
std::vector<UINT32> Pixels(Gdiplus::Bitmap& bitmap, int x, int y, int width, int height) {
    // The cast comes before the product, so that it is computed in size_t.
    std::vector<UINT32> pixels(static_cast<size_t>(width) * height);
    Gdiplus::Rect area(x, y, width, height);
    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    // Four bytes per pixel and no padding, so the rows lie end to end in the vector.
    data.Stride = width * 4;
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = pixels.data();
    // The user buffer flag makes GDI+ write straight into the vector instead of a buffer of its
    // own. On failure the result is empty, not a block of zero pixels.
    if (bitmap.LockBits(&area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppARGB,
                        &data) != Gdiplus::Ok) {
        return {};
    }
    bitmap.UnlockBits(&data);
    return pixels;
}

// Compares up to the shorter length. An empty vector from a failed Pixels call therefore gives 0,
// which the callers' "greater than" checks reject.
int CountDifferent(const std::vector<UINT32>& a, const std::vector<UINT32>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
    return count;
}

struct StringCase {
    int id;
    const wchar_t* text;
};

TEST(ResourceModule, StringsHaveTheirTexts) {
    const StringCase cases[] = {
        {244, L"全部"},     {245, L"战士"},     {246, L"坦克"},         {247, L"法师"},       {248, L"刺客"},
        {249, L"射手"},     {320, L"辅助"},     {250, L"近战"},         {251, L"远程"},       {252, L"新手"},
        {253, L"高手"},     {254, L"无蓝"},     {319, L"全部英雄"},     {324, L"已有方案"},   {330, L"生命值"},
        {331, L"生命回复"}, {332, L"护甲"},     {333, L"魔法抗性"},     {436, L"韧性"},       {334, L"攻击力"},
        {335, L"暴击"},     {336, L"攻击速度"}, {337, L"生命偷取"},     {338, L"法力值"},     {341, L"法术强度"},
        {339, L"法力回复"}, {340, L"冷却缩减"}, {437, L"法术吸血"},     {441, L"鞋子"},       {442, L"其他移速"},
        {438, L"消耗品"},   {439, L"金币收益"}, {440, L"视野"},         {342, L"价格"},       {343, L"默认出装"},
        {344, L"推荐出装"}, {353, L"我的方案"}, {347, L"方案已保存。"}, {348, L"应用到游戏"},
    };
    ScopedModule module = LoadModule(L"Resources.dll");
    ASSERT_TRUE(module);
    for (const StringCase& c : cases) {
        EXPECT_EQ(platform::LoadResourceStringFrom(module.Get(), c.id), c.text) << "string " << c.id;
    }
}

// Selects which frame checks run. Single and NineGrid pictures are checked for size and format
// alone.
enum class Layout { Single, Strip4, Strip4TwoRows, ScrollGrid, NineGrid };

struct PictureCase {
    const wchar_t* type;
    int id;
    int width;
    int height;
    Layout layout;
};

// Width and height are those of the whole picture, not of one frame: picture 102 is 344 wide and
// so has four frames of 86.
const PictureCase kPictures[] = {
    {L"PNG", 102, 344, 30, Layout::Strip4},       {L"PNG", 103, 400, 30, Layout::Strip4},
    {L"PNG", 104, 56, 28, Layout::Strip4TwoRows}, {L"PNG", 105, 208, 22, Layout::Strip4},
    {L"PNG", 106, 90, 90, Layout::NineGrid},      {L"PNG", 112, 51, 108, Layout::ScrollGrid},
    {L"PNG", 191, 288, 91, Layout::Strip4},       {L"PNG", 330, 648, 42, Layout::Strip4},
    {L"PNG", 331, 88, 22, Layout::Strip4},        {L"PNG", 332, 496, 37, Layout::Strip4},
    {L"PNG", 333, 798, 69, Layout::Single},       {L"PNG", 334, 800, 600, Layout::Single},
    {L"PNG", 336, 284, 23, Layout::Strip4},       {L"PNG", 338, 30, 30, Layout::NineGrid},
    {L"PNG", 341, 232, 33, Layout::Strip4},       {L"PNG", 342, 68, 18, Layout::Strip4},
    {L"PNG", 343, 300, 26, Layout::Strip4},       {L"PNG", 345, 208, 22, Layout::Strip4},
    {L"PNG", 346, 68, 17, Layout::Strip4},        {L"PNG", 347, 248, 22, Layout::Strip4},
    {L"PNG", 351, 56, 28, Layout::Strip4TwoRows}, {L"PNG", 362, 360, 22, Layout::Strip4},
    {L"PNG", 392, 61, 63, Layout::Single},        {L"PNG", 393, 800, 600, Layout::Single},
    {L"PNG", 394, 360, 30, Layout::Strip4},       {L"PNG", 427, 66, 66, Layout::Single},
    {L"PNG", 432, 386, 54, Layout::Single},       {L"JPG", 100, 64, 64, Layout::Single},
};

// Every frame of a state strip must look different from every other, or the
// control would not show its state.
void ExpectFramesDiffer(Gdiplus::Bitmap& bitmap, int id, int top, int height) {
    const int frameWidth = static_cast<int>(bitmap.GetWidth()) / 4;
    std::vector<std::vector<UINT32>> frames;
    for (int k = 0; k < 4; ++k) frames.push_back(Pixels(bitmap, k * frameWidth, top, frameWidth, height));
    // Visits each unordered pair once, six pairs for four frames.
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            // More than a fiftieth of the pixels must differ. For picture 102 a frame has 86 * 30
            // = 2580 pixels and 2580 / 50 gives 51, so 52 differing pixels are the least that
            // pass.
            EXPECT_GT(CountDifferent(frames[a], frames[b]), frameWidth * height / 50)
                << "picture " << id << " row at " << top << ": frames " << a << " and " << b << " look alike";
        }
    }
}

TEST(ResourceModule, PicturesHaveTheirSizesAndStateFrames) {
    ScopedModule module = LoadModule(L"Resources.dll");
    ASSERT_TRUE(module);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(testing::Message() << "picture " << c.id);
        std::unique_ptr<Gdiplus::Bitmap> bitmap = Decode(ResourceBytes(module.Get(), c.id, c.type));
        // Ends the whole test at the first undecodable picture, because the lines below use the
        // pointer.
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(static_cast<int>(bitmap->GetWidth()), c.width);
        EXPECT_EQ(static_cast<int>(bitmap->GetHeight()), c.height);
        GUID format{};
        bitmap->GetRawFormat(&format);
        // Converting to std::wstring compares the type's characters; two plain pointers would
        // compare addresses.
        EXPECT_TRUE(format == (c.type == std::wstring(L"PNG") ? Gdiplus::ImageFormatPNG : Gdiplus::ImageFormatJPEG));
        if (c.layout == Layout::Strip4) ExpectFramesDiffer(*bitmap, c.id, 0, c.height);
        // For the 56 by 28 pictures this means two rows 14 high, each with four frames 14 wide.
        // The frames are compared within a row first, then one row against the other.
        if (c.layout == Layout::Strip4TwoRows) {
            ExpectFramesDiffer(*bitmap, c.id, 0, c.height / 2);
            ExpectFramesDiffer(*bitmap, c.id, c.height / 2, c.height / 2);
            EXPECT_GT(CountDifferent(Pixels(*bitmap, 0, 0, c.width, c.height / 2),
                                     Pixels(*bitmap, 0, c.height / 2, c.width, c.height / 2)),
                      0)
                << "checked and unchecked rows look alike";
        }
        // A width of 51 gives three columns of 17, starting at 0, 17 and 34.
        if (c.layout == Layout::ScrollGrid) {
            // Columns are normal, hot and pressed parts: each must differ from the others.
            const std::vector<UINT32> columns[] = {Pixels(*bitmap, 0, 0, 17, 108), Pixels(*bitmap, 17, 0, 17, 108),
                                                   Pixels(*bitmap, 34, 0, 17, 108)};
            EXPECT_GT(CountDifferent(columns[0], columns[1]), 0);
            EXPECT_GT(CountDifferent(columns[1], columns[2]), 0);
        }
    }
}

int Alpha(Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color colour;
    bitmap.GetPixel(x, y, &colour);
    return colour.GetA();
}

// The loading overlay lets the window show through its mask, and the spinner turns
// about its centre without dragging a square with it.
TEST(ResourceModule, OverlayPicturesAreTranslucent) {
    ScopedModule module = LoadModule(L"Resources.dll");
    ASSERT_TRUE(module);
    std::unique_ptr<Gdiplus::Bitmap> mask = Decode(ResourceBytes(module.Get(), 393, L"PNG"));
    std::unique_ptr<Gdiplus::Bitmap> spinner = Decode(ResourceBytes(module.Get(), 392, L"PNG"));
    ASSERT_TRUE(mask && spinner);
    // Three points spread over the 800 by 600 mask. Alpha must lie strictly between 0 (clear) and
    // 255 (opaque).
    for (const POINT& p : {POINT{100, 100}, POINT{400, 300}, POINT{700, 500}}) {
        EXPECT_GT(Alpha(*mask, p.x, p.y), 0) << p.x << "," << p.y;
        EXPECT_LT(Alpha(*mask, p.x, p.y), 255) << p.x << "," << p.y;
    }
    // The spinner is 61 by 63, so (0, 0) and (60, 62) are opposite corners and (30, 31) is the
    // exact centre.
    EXPECT_EQ(Alpha(*spinner, 0, 0), 0);
    EXPECT_EQ(Alpha(*spinner, 60, 62), 0);
    EXPECT_EQ(Alpha(*spinner, 30, 31), 0);  // the hub is clear; only the ring is drawn
}

// Item ids of an item data set (RECORD elements under the root).
std::set<int> ItemIds(const std::string& xml) {
    // A set, so an id repeated within one data set or across several counts once when the results
    // are merged.
    std::set<int> ids;
    TiXmlDocument document;
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.RootElement();
    // Without a root element, as after a failed parse, the loop does not run and the result is
    // empty.
    for (const TiXmlElement* record = root ? root->FirstChildElement("RECORD") : nullptr; record;
         record = record->NextSiblingElement("RECORD")) {
        int id = 0;
        // Records whose id is absent, not a number, zero or negative are passed over.
        if (record->QueryIntAttribute("id", &id) == TIXML_SUCCESS && id > 0) ids.insert(id);
    }
    return ids;
}

std::string FileText(const std::wstring& path) {
    platform::ScopedHandle file(
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        // Given up before returning, so the wrapper no longer holds the failed value when it goes
        // out of scope.
        file.Release();
        return {};
    }
    std::string text(::GetFileSize(file.Get(), nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    // Cut to what was really read; if the read fails, the count stays 0 and the text is empty.
    text.resize(read);
    return text;
}

// Every "item.xml" below a folder, at any depth: one per catalogue edition.
void FindItemSets(const std::wstring& folder, std::vector<std::wstring>& found) {
    WIN32_FIND_DATAW entry;
    // The mask is appended directly, so the folder has to end with a backslash; the recursive call
    // below adds one for that reason.
    HANDLE search = ::FindFirstFileW((folder + L"*").c_str(), &entry);
    // A folder that cannot be searched adds nothing. The calling test notices an empty result
    // overall.
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = entry.cFileName;
        // Following "." or ".." would search the same folders again without end.
        if (name == L"." || name == L"..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            FindItemSets(folder + name + L"\\", found);
        } else if (name == L"item.xml") {
            found.push_back(folder + name);
        }
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
}

// For the default (classic) modules and for the current edition's beside them.
TEST(ResourceModule, EveryItemOfEveryEditionHasItsPicture) {
    for (const std::wstring folder : {L"", L"current\\"}) {
        SCOPED_TRACE(testing::PrintToString(folder));
        ScopedModule resources = LoadModule(folder + L"Resources.dll");
        ScopedModule catalogue = LoadModule(folder + L"CommRes.dll");
        ASSERT_TRUE(resources && catalogue);

        // Starts with the items built into this folder's catalogue; those of the edition files are
        // added below, so each Resources.dll is checked against the union.
        std::set<int> ids = ItemIds(ResourceBytes(catalogue.Get(), 102, L"XML"));
        const size_t builtIn = ids.size();
        EXPECT_GT(builtIn, 0u);
        std::vector<std::wstring> editions;
        FindItemSets(RECITEM_CATALOGUE_DIR L"\\", editions);
        ASSERT_FALSE(editions.empty());
        for (const std::wstring& path : editions) {
            const std::set<int> more = ItemIds(FileText(path));
            // An empty set would add nothing and let an unreadable or wrongly shaped file go
            // unnoticed.
            EXPECT_FALSE(more.empty()) << "no items in an item data set";
            ids.insert(more.begin(), more.end());
        }

        // Resources are found by 16-bit numbers, so an id above 65535 is looked up by its
        // low 16 bits: no two items (nor the empty slot, 100) may share those.
        std::set<WORD> numbers{100};
        // insert reports false in second when the number is taken. An id of 65636 would be cut to
        // 100 and clash with the empty slot.
        for (int id : ids) EXPECT_TRUE(numbers.insert(static_cast<WORD>(id)).second) << "item " << id;

        for (int id : ids) {
            std::unique_ptr<Gdiplus::Bitmap> icon = Decode(ResourceBytes(resources.Get(), id, L"JPG"));
            // Stops at the first item without a picture, since the size checks need the bitmap.
            ASSERT_NE(icon, nullptr) << "item " << id;
            EXPECT_EQ(icon->GetWidth(), 64u) << "item " << id;
            EXPECT_EQ(icon->GetHeight(), 64u) << "item " << id;
        }
    }
}

// Champion keys of a champion data set (champion elements under the root).
std::vector<std::string> ChampionKeys(const std::string& xml) {
    std::vector<std::string> keys;
    TiXmlDocument document;
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* champion = root ? root->FirstChildElement("champion") : nullptr; champion;
         champion = champion->NextSiblingElement("champion")) {
        // A champion without a Key attribute is skipped, as no portrait name could be formed for
        // it.
        if (const char* key = champion->Attribute("Key")) keys.push_back(key);
    }
    return keys;
}

// The stand-in game folder has a portrait of the game's size for nearly every
// champion, and lacks a few on purpose so that the missing-picture path shows.
TEST(ResourceModule, DemoGameFolderHasPortraitsWithAFewLeftOut) {
    ScopedModule catalogue = LoadModule(L"CommRes.dll");
    ASSERT_TRUE(catalogue);
    const std::vector<std::string> keys = ChampionKeys(ResourceBytes(catalogue.Get(), 101, L"XML"));
    // With more than 100 keys, the limit of five missing portraits at the end really does mean
    // nearly all are there.
    ASSERT_GT(keys.size(), 100u);
    int missing = 0;
    for (const std::string& key : keys) {
        // Each byte of the key becomes one wide character, which is correct for ASCII keys.
        const std::wstring path = RECITEM_DEMO_GAME_DIR L"\\Air\\assets\\images\\champions\\" +
                                  std::wstring(key.begin(), key.end()) + L"_Square_0.png";
        // Only an absent file counts as missing. One that exists but does not decode, or has
        // another size, fails the checks below.
        if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            ++missing;
            continue;
        }
        Gdiplus::Bitmap portrait(path.c_str());
        EXPECT_EQ(portrait.GetLastStatus(), Gdiplus::Ok) << key;
        EXPECT_EQ(portrait.GetWidth(), 120u) << key;
        EXPECT_EQ(portrait.GetHeight(), 120u) << key;
    }
    // None missing would leave the missing-picture path without an example, so zero fails just as
    // six does.
    EXPECT_GE(missing, 1);
    EXPECT_LE(missing, 5);
}

}  // namespace
