/*
 * Times plain GDI+ work on picture strips, with the folder handling and small statistics that this
 * needs. One path composes strips from the tables and writes them as PNGs to a folder it then
 * deletes. The other lists PNGs already in the two cache folders and decodes them, on one thread
 * or two, so those folders must be filled beforehand. Folder set-up, listing and clean-up stay
 * outside the measured spans. GDI+ must be running before any strip is composed or decoded.
 */
#include "picture_baselines.h"

#include <algorithm>
#include <memory>

#include "mainwindow/picture_workers/picture_cache_paths.h"
#include "mainwindow/picture_workers/picture_decoding.h"
#include "mainwindow/picture_workers/png_encoder.h"
#include "mainwindow/picture_workers/strip_painter.h"
#include "uiframework/framework_resources.h"
#include "uiframework/gdiplus_include.h"

namespace bench {

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's order is kept. An even count yields the upper of the two
// middle values: 4, 1, 3, 2 gives 3. Empty input gives 0, which callers must mind before dividing
// by it.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void RemoveFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            // Skips "." and ".." along with real subfolders. A folder that holds a subfolder
            // therefore loses its files but stays, since RemoveDirectoryW only removes empty ones.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
}

// Whatever files `scratch` already holds are deleted too, so pass a folder used for nothing else.
// Reading the source pictures counts towards the time.
double ComposeAndEncode(HMODULE pictures, const std::wstring& gamePath, const catalogue::ItemTable& items,
                        const catalogue::ChampionTable& champions, const std::wstring& scratch) {
    mainwindow::EnsureFolder(scratch);
    const Clock::time_point start = Clock::now();
    HDC screen = ::GetDC(nullptr);
    {
        // Both painters are given the screen DC, so this inner scope ends them before the DC is
        // released.
        const mainwindow::StripPainter itemPainter(mainwindow::kItemStrip, screen, nullptr, pictures);
        for (const auto& [id, item] : items) {
            std::unique_ptr<Gdiplus::Bitmap> icon;
            LoadJpgPicture(icon, static_cast<UINT>(id), pictures);
            auto strip = itemPainter.ComposeItem(icon.get(), item->name, item->totalPrice);
            if (strip) mainwindow::SaveAsPng(*strip, scratch + L"\\" + std::to_wstring(id) + L".png");
        }
        const mainwindow::StripPainter championPainter(mainwindow::kChampionStrip, screen, nullptr, pictures);
        // Loaded once and shared by all champions whose portrait has no path or can't be loaded.
        std::unique_ptr<Gdiplus::Bitmap> standIn;
        LoadPngPicture(standIn, mainwindow::kMissingPortraitPicture, pictures);
        for (const auto& [key, champion] : champions) {
            auto path = mainwindow::PortraitPath(gamePath, champion->Key);
            auto portrait = path ? mainwindow::LoadPictureFile(*path) : nullptr;
            auto strip = championPainter.ComposeChampion(portrait ? portrait.get() : standIn.get(),
                                                         mainwindow::ChampionCaption(champion->Name));
            if (strip) mainwindow::SaveAsPng(*strip, scratch + L"\\" + champion->Key + L".png");
        }
    }
    ::ReleaseDC(nullptr, screen);
    const double milliseconds = MillisecondsSince(start);
    RemoveFolder(scratch);
    return milliseconds;
}

namespace {

std::vector<std::wstring> CachedStripFiles(const std::wstring& cacheDirectory) {
    std::vector<std::wstring> files;
    for (const std::wstring& folder :
         {mainwindow::ItemCacheFolderPath(cacheDirectory), mainwindow::ChampionCacheFolderPath(cacheDirectory)}) {
        WIN32_FIND_DATAW found;
        HANDLE find = ::FindFirstFileW((folder + L"\\*.png").c_str(), &found);
        // A missing or empty cache folder adds nothing and doesn't stop the other from being
        // listed.
        if (find == INVALID_HANDLE_VALUE) continue;
        do files.push_back(folder + L"\\" + found.cFileName);
        while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    return files;
}

// Files first, first + step, ... decoded with their pixels read once.
void DecodeEvery(const std::vector<std::wstring>& files, size_t first, size_t step) {
    // With five files, first 1 and step 2 visit 1 and 3. A first beyond the end does nothing.
    for (size_t i = first; i < files.size(); i += step) {
        Gdiplus::Bitmap bitmap(files[i].c_str());
        Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap.GetWidth()), static_cast<INT>(bitmap.GetHeight()));
        Gdiplus::BitmapData data;
        // Locking in a fixed 32-bit format makes GDI+ deliver the pixels, as opening a file alone
        // needn't decode it. A file that fails to open fails here too and is passed over.
        if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) == Gdiplus::Ok)
            bitmap.UnlockBits(&data);
    }
}

// Work for one thread. The list is borrowed, so it must outlive the thread and stay unchanged
// meanwhile.
struct DecodeShare {
    const std::vector<std::wstring>* files;
    size_t first;
};

DWORD WINAPI DecodeShareThread(void* argument) {
    const DecodeShare& share = *static_cast<DecodeShare*>(argument);
    DecodeEvery(*share.files, share.first, 2);
    return 0;
}

}  // namespace

double DecodeCachedStrips(const std::wstring& cacheDirectory, size_t* count) {
    const std::vector<std::wstring> files = CachedStripFiles(cacheDirectory);
    // Counts the files listed, including any that then fail to decode.
    if (count) *count = files.size();
    const Clock::time_point start = Clock::now();
    DecodeEvery(files, 0, 1);
    return MillisecondsSince(start);
}

double DecodeCachedStripsOnTwoThreads(const std::wstring& cacheDirectory) {
    const std::vector<std::wstring> files = CachedStripFiles(cacheDirectory);
    DecodeShare shares[2] = {{&files, 0}, {&files, 1}};
    const Clock::time_point start = Clock::now();
    HANDLE second = ::CreateThread(nullptr, 0, DecodeShareThread, &shares[1], 0, nullptr);
    // The calling thread takes the even positions. If the second thread couldn't be created, step
    // 1 makes this one decode the whole list.
    DecodeEvery(files, 0, second ? 2 : 1);
    // The wait belongs to the measured time, and it also keeps `files` and `shares`, which live on
    // this stack, valid until the thread is done with them.
    if (second) {
        ::WaitForSingleObject(second, INFINITE);
        ::CloseHandle(second);
    }
    return MillisecondsSince(start);
}

}  // namespace bench
