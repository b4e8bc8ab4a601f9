// The floors the start-up and picture-worker benchmarks are measured against: the
// least work that preparing every picture strip can cost, done in one plain loop.
#pragma once
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "catalogue/champion_table.h"
#include "catalogue/item_table.h"

namespace bench {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);
double Median(std::vector<double> values);

// Deletes the files of one folder level and the folder itself.
void RemoveFolder(const std::wstring& folder);

// Composes every item and champion strip of the tables and PNG-encodes each into
// `scratch` (removed again afterwards): no threads, no sleeps, no cache look-ups.
// `gamePath` ends with a backslash. Returns milliseconds.
double ComposeAndEncode(HMODULE pictures, const std::wstring& gamePath, const catalogue::ItemTable& items,
                        const catalogue::ChampionTable& champions, const std::wstring& scratch);

// Decodes every cached strip under `cacheDirectory` (ItemBlue and HeroBlue, the
// directory ends with a backslash) with GDI+, reading its pixels once so that the
// decoder has really run. Returns milliseconds; `count` gets the number of files.
double DecodeCachedStrips(const std::wstring& cacheDirectory, size_t* count = nullptr);

// The same decoding split between two threads (every other file each), to show how
// much two threads decoding at once gain on this system. Returns milliseconds.
double DecodeCachedStripsOnTwoThreads(const std::wstring& cacheDirectory);

}  // namespace bench
