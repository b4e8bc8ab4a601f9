// The plan store on a real plan file in a temporary host folder.
#include "plans/plan_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "plans/faulty_file_system.h"
#include "plans/plan_codec.h"
#include "plans/plan_file_fixture.h"
#include "test_support/temp_dir.h"

using catalogue::BuildPlan;
using catalogue::ChampionInfo;
using plans::PlanWriteStatus;

namespace {

// Runs the store's saves, clears, deletes and loads against an ini file on disk, and checks the
// outcome from several sides: the raw value as the Windows profile functions return it, the plans
// a load hands back, and the bytes of the file. Each fixture test gets a fresh host folder and
// makes the Config folder in it, because the store does not create that folder itself. Positions
// count from 0 but keys in the file from 1, so position 1 is key 2. A change that is refused or
// fails has to leave the file as it was. The last test works without the fixture, on a linked file
// prepared by a script.
const std::wstring kZeros(12, L'0');

// Puts the id into the first slot of the first line and the last slot of the fifth, so that losing
// or shifting either end of the grid shows up in a comparison. The default id 0 leaves the plan
// without items.
BuildPlan MakePlan(const std::wstring& name, int32_t firstId = 0) {
    BuildPlan plan;
    plan.name = name;
    plan.savedLines[0][0] = firstId;
    plan.savedLines[4][5] = firstId;
    return plan;
}

ChampionInfo MakeChampion(const std::wstring& key) {
    ChampionInfo champion;
    champion.Key = key;
    return champion;
}

std::vector<std::wstring> NamesOf(const ChampionInfo& champion) {
    std::vector<std::wstring> names;
    for (const BuildPlan& plan : champion.userPlans) names.push_back(plan.name);
    return names;
}

class PlanStoreTest : public ::testing::Test {
protected:
    // The store is built before this runs, so its constructor has to cope with a host folder that
    // has no Config folder yet.
    void SetUp() override { ASSERT_TRUE(::CreateDirectoryW((host_.path() + L"Config").c_str(), nullptr)); }

    // The raw value, or "<missing>" when the key is not in the file at all.
    std::wstring RawValue(const std::wstring& section, int key) const {
        // Holds 255 characters and the closing null, which is just the longest value a save
        // accepts: a name of 153 characters plus 102 for the rest.
        wchar_t buffer[256] = {};
        ::GetPrivateProfileStringW(section.c_str(), std::to_wstring(key).c_str(), L"<missing>", buffer, 256,
                                   store_.FilePath().c_str());
        return buffer;
    }
    std::vector<std::wstring> RawValues(const std::wstring& section) const {
        return {RawValue(section, 1), RawValue(section, 2), RawValue(section, 3), RawValue(section, 4)};
    }
    // The expected text comes from the codec, so tests that use it check which key holds which
    // plan, not the format. The format itself is pinned by the literal in
    // EmptyPlanIsWrittenAs102Characters.
    std::wstring ValueOf(const BuildPlan& plan) const {
        return plans::EncodePlanValue(plan.name, plan.savedLines).value;
    }
    // The plan at position n gets the id n + 1, so {a, b} are stored with ids 1 and 2; later
    // expectations such as MakePlan(L"kept", 1) count on that. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void SaveNamed(const std::wstring& key, std::initializer_list<const wchar_t*> names) {
        int position = 0;
        for (const wchar_t* name : names) {
            ASSERT_EQ(store_.SavePlan(MakePlan(name, position + 1), key, position), PlanWriteStatus::Written);
            ++position;
        }
    }

    // Has to be declared before store_, whose initializer reads its path.
    test_support::TempDir host_;
    plans::PlanStore store_{host_.path()};
};

TEST_F(PlanStoreTest, EmptyPlanIsWrittenAs102Characters) {
    ASSERT_EQ(store_.SavePlan(BuildPlan{}, L"Annie", 0), PlanWriteStatus::Written);
    const std::wstring value = RawValue(L"Annie", 1);
    EXPECT_EQ(value, L"()[kind_1]" + kZeros + L"[kind_2]" + kZeros + L"[kind_3]" + kZeros + L"[kind_4]" + kZeros +
                         L"[kind_5]" + kZeros);
    // 2 for the empty brackets, then five lines of 20 each: a marker of 8 characters and six slots
    // of two. That is 2 + 5 * 20 = 102.
    EXPECT_EQ(value.size(), 102u);
}

TEST_F(PlanStoreTest, SavedPlansReadBackWithTheirNamesAndEverySlot) {
    BuildPlan plans[4];
    plans[0].name = L"方案 1";
    // The zeros between 2003 and 5 are empty slots that must keep their places, since lines are
    // compared slot by slot. The ids 4095 here and 4096 in the third plan lie on either side of
    // 2^12.
    plans[0].savedLines = {{{1001, 2003, 0, 0, 0, 5}, {3006}, {63, 64}, {}, {0, 0, 0, 0, 0, 4095}}};
    plans[1].name = L"";
    plans[2].name = L"  spaces and (brackets ";
    plans[2].savedLines = {{{4096, 6672}, {}, {223172}, {}, {plans::kLargestStorableItemId}}};
    // The longest name that fits beside small ids: 153 + 102 = 255. One character more is refused,
    // as RefusedPlansLeaveTheFileAsItWas shows.
    plans[3].name = std::wstring(153, L'x');
    plans[3].savedLines[1] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(store_.SavePlan(plans[i], L"Annie", i), PlanWriteStatus::Written) << i;

    ChampionInfo annie = MakeChampion(L"Annie");
    annie.userPlans.push_back(MakePlan(L"stale"));
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    ASSERT_EQ(annie.userPlans.size(), 4u) << "an empty name is still a plan; the stale entry is gone";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(annie.userPlans[i].name, plans[i].name) << i;
        EXPECT_EQ(annie.userPlans[i].savedLines, plans[i].savedLines) << i;
        // Only the saved lines come from the file. A loaded plan starts with blank edited lines
        // and counts as unmodified.
        EXPECT_EQ(annie.userPlans[i].editedLines, catalogue::ItemLines{}) << i;
        EXPECT_EQ(annie.userPlans[i].modified, 0) << i;
    }
    EXPECT_EQ(annie.hasPlans, 1);
}

TEST_F(PlanStoreTest, LoadSkipsEmptyKeysAndSaveAllMovesPlansUp) {
    const BuildPlan second = MakePlan(L"second", 1001), fourth = MakePlan(L"fourth", 6672);
    // Makes two kinds of gap: key 1 is present but empty, while key 3 is never written. Loading
    // has to pass over both.
    ASSERT_EQ(store_.ClearPlan(L"Annie", 0), PlanWriteStatus::Written);
    ASSERT_EQ(store_.SavePlan(second, L"Annie", 1), PlanWriteStatus::Written);
    ASSERT_EQ(store_.SavePlan(fourth, L"Annie", 3), PlanWriteStatus::Written);

    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"second", L"fourth"}));
    EXPECT_EQ(annie.userPlans[1].savedLines, fourth.savedLines);

    ASSERT_EQ(store_.SaveAllPlans(annie), PlanWriteStatus::Written);
    // The keys left over are emptied. If key 4 kept its old text, the fourth plan would be loaded
    // twice, from key 2 and from key 4.
    EXPECT_EQ(RawValues(L"Annie"), (std::vector<std::wstring>{ValueOf(second), ValueOf(fourth), L"", L""}));
}

TEST_F(PlanStoreTest, DeletingTheMiddleOfThreeClosesTheGap) {
    SaveNamed(L"Annie", {L"a", L"b", L"c"});
    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    // Taken before the deletion, so the check below shows that the third plan's text moves to key
    // 2 unchanged.
    const std::wstring first = RawValue(L"Annie", 1), third = RawValue(L"Annie", 3);

    // Changes both sides: the file closes the gap and empties key 3, and the champion's own list
    // loses the same entry, so the two still agree on positions.
    ASSERT_EQ(store_.DeletePlan(annie, 1), PlanWriteStatus::Written);
    EXPECT_EQ(RawValues(L"Annie"), (std::vector<std::wstring>{first, third, L"", L""}));
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"a", L"c"}));
    EXPECT_EQ(annie.hasPlans, 1);
}

TEST_F(PlanStoreTest, DeletingTheLastPlanEmptiesEveryKey) {
    SaveNamed(L"Annie", {L"only"});
    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    ASSERT_EQ(annie.hasPlans, 1);

    ASSERT_EQ(store_.DeletePlan(annie, 0), PlanWriteStatus::Written);
    EXPECT_EQ(RawValues(L"Annie"), (std::vector<std::wstring>{L"", L"", L"", L""}));
    EXPECT_TRUE(annie.userPlans.empty());
    // The flag follows the list: it stays 1 while a plan remains, as in the test above, and falls
    // to 0 with the last one.
    EXPECT_EQ(annie.hasPlans, 0);
    EXPECT_EQ(store_.DeletePlan(annie, 4), PlanWriteStatus::InvalidPosition);
}

TEST_F(PlanStoreTest, LoadNeedsAChampionWithAKey) {
    EXPECT_EQ(store_.LoadPlans(nullptr), plans::PlanReadStatus::NoChampion);
    // An empty key names no section to read. The load then leaves the list alone, whereas a load
    // that succeeds replaces whatever was in it.
    ChampionInfo nameless = MakeChampion(L"");
    nameless.userPlans.push_back(MakePlan(L"kept"));
    EXPECT_EQ(store_.LoadPlans(&nameless), plans::PlanReadStatus::NoChampion);
    EXPECT_EQ(nameless.userPlans.size(), 1u);
}

// Wine takes its 8-bit code page from the Linux locale, which is not Chinese here (the
// test's environment pins it), so this is the situation of a Western Windows.
TEST_F(PlanStoreTest, ChineseNameSurvivesOnANonChineseCodePage) {
    // The three numbers are Chinese code pages. They could hold the name in 8 bits, and the test
    // would then prove nothing.
    const UINT codePage = ::GetACP();
    ASSERT_NE(codePage, 936u);
    ASSERT_NE(codePage, 54936u);
    ASSERT_NE(codePage, 950u);

    // The fault being mended: the bare profile functions lose the name in a new file.
    const std::wstring bare = host_.path() + L"Config\\bare.ini";
    ::WritePrivateProfileStringW(L"Annie", L"1", L"(方案 1)", bare.c_str());
    wchar_t buffer[256] = {};
    ::GetPrivateProfileStringW(L"Annie", L"1", L"", buffer, 256, bare.c_str());
    ASSERT_NE(std::wstring(buffer), L"(方案 1)") << "the environment does not show the fault";

    ASSERT_EQ(store_.SavePlan(MakePlan(L"方案 1", 3006), L"Annie", 0), PlanWriteStatus::Written);
    // FF FE is the byte order mark of little-endian UTF-16. With it in place the profile functions
    // treat the file as Unicode and keep the name.
    EXPECT_EQ(test_support::ReadFileBytes(store_.FilePath()).substr(0, 2), "\xFF\xFE");

    ChampionInfo annie = MakeChampion(L"Annie");
    // A second store object, so that the name has to come from the disk and not from anything
    // store_ might remember.
    ASSERT_EQ(plans::PlanStore(host_.path()).LoadPlans(&annie), plans::PlanReadStatus::Read);
    ASSERT_EQ(annie.userPlans.size(), 1u);
    EXPECT_EQ(annie.userPlans[0].name, L"方案 1");
    EXPECT_EQ(annie.userPlans[0].savedLines[0][0], 3006);
}

// An 8-bit file stays 8-bit while its code page holds every name; the first name it
// cannot hold turns the whole file into UTF-16 text, every section, value and comment
// kept (Western code page 1252 here: "é" is byte E9).
TEST_F(PlanStoreTest, AnExisting8BitFileTurnsUtf16ForANameItCannotHold) {
    // Holds one of each thing that could get lost in a conversion: a comment before the first
    // section, a value with a non-ASCII byte, a line without an equals sign, and a key in Annie's
    // own section that is no plan.
    const std::string ansi = "; the player's note\r\n[Other]\r\nkeep=caf\xE9\r\nloose line\r\n[Annie]\r\nx=1\r\n";
    test_support::WriteFileBytes(store_.FilePath(), ansi);
    ASSERT_EQ(store_.SavePlan(MakePlan(L"Plan 1", 1001), L"Annie", 0), PlanWriteStatus::Written);
    EXPECT_EQ(test_support::ReadFileBytes(store_.FilePath()).substr(0, 13), "; the player'") << "still 8-bit";
    const std::string ansiNow = test_support::ReadFileBytes(store_.FilePath());
    // One byte never decodes to more than one UTF-16 unit, so a buffer as long as the file is
    // enough; it is then cut to the length really used.
    std::wstring wide(ansiNow.size(), L'\0');
    wide.resize(static_cast<size_t>(::MultiByteToWideChar(CP_ACP, 0, ansiNow.data(), static_cast<int>(ansiNow.size()),
                                                          wide.data(), static_cast<int>(wide.size()))));
    const plans::IniContent before = plans::ParseIniText(wide);
    // The text has two section headers, so the third entry is the note that stands before them.
    ASSERT_EQ(before.size(), 3u);

    ASSERT_EQ(store_.SavePlan(MakePlan(L"方案 2", 3006), L"Annie", 1), PlanWriteStatus::Written);
    const std::string bytes = test_support::ReadFileBytes(store_.FilePath());
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // Built from the content before the save plus the one new key, so that comparing for equality
    // covers all the rest of the file as well.
    plans::IniContent expected = before;
    plans::SetIniValues(expected, L"Annie", {{L"2", ValueOf(MakePlan(L"方案 2", 3006))}});
    EXPECT_TRUE(plan_fixture::ReadContent(store_.FilePath()) == expected) << "a section, value or line was lost";
    wchar_t keep[16] = {};
    ::GetPrivateProfileStringW(L"Other", L"keep", L"", keep, 16, store_.FilePath().c_str());
    EXPECT_EQ(std::wstring(keep), L"caf\u00E9");

    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"Plan 1", L"方案 2"}));
    EXPECT_EQ(annie.userPlans[1].savedLines[0][0], 3006);
}

TEST_F(PlanStoreTest, RefusedPlansLeaveTheFileAsItWas) {
    const BuildPlan good = MakePlan(L"good", 1001);
    ASSERT_EQ(store_.SavePlan(good, L"Annie", 0), PlanWriteStatus::Written);
    // One plan that must be refused, with the reason expected. A name with a closing bracket, a
    // line marker or a line break could not be told apart from the value's own structure when read
    // back. The ids lie just outside the storable range, the name of 154 characters makes 154 +
    // 102 = 256, one too many, and the positions lie on either side of 0 to 3.
    struct Case {
        BuildPlan plan;
        int position;
        PlanWriteStatus status;
    } cases[] = {
        {MakePlan(L"a)b"), 0, PlanWriteStatus::NameNotStorable},
        {MakePlan(L"x[kind_2]"), 0, PlanWriteStatus::NameNotStorable},
        {MakePlan(L"two\r\nlines"), 0, PlanWriteStatus::NameNotStorable},
        {MakePlan(L"id", -1), 0, PlanWriteStatus::ItemIdNotStorable},
        {MakePlan(L"id", plans::kLargestStorableItemId + 1), 0, PlanWriteStatus::ItemIdNotStorable},
        {MakePlan(std::wstring(154, L'n')), 0, PlanWriteStatus::TooLong},
        {MakePlan(L"pos"), 4, PlanWriteStatus::InvalidPosition},
        {MakePlan(L"pos"), -1, PlanWriteStatus::InvalidPosition},
    };
    for (const Case& c : cases) EXPECT_EQ(store_.SavePlan(c.plan, L"Annie", c.position), c.status) << c.position;
    // The other keys must be missing, not merely empty: no refused save may have written anything
    // at all.
    EXPECT_EQ(RawValues(L"Annie"),
              (std::vector<std::wstring>{ValueOf(good), L"<missing>", L"<missing>", L"<missing>"}));
    EXPECT_EQ(store_.ClearPlan(L"Annie", 4), PlanWriteStatus::InvalidPosition);
}

TEST_F(PlanStoreTest, WritesThatDoNotHappenAreReported) {
    test_support::TempDir noConfig;
    const plans::PlanStore store(noConfig.path());
    EXPECT_EQ(store.SavePlan(MakePlan(L"p"), L"Annie", 0), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(store.ClearPlan(L"Annie", 0), PlanWriteStatus::WriteFailed);
    ChampionInfo annie = MakeChampion(L"Annie");
    // Filled by hand, since there is no file to load from. Position 0 is therefore valid, and the
    // deletion fails only at the write.
    annie.userPlans = {MakePlan(L"a"), MakePlan(L"b")};
    annie.hasPlans = 1;
    EXPECT_EQ(store.SaveAllPlans(annie), PlanWriteStatus::WriteFailed);
    // The list may lose its entry only once the file has been written. Otherwise the champion
    // would show one plan fewer than the file holds.
    EXPECT_EQ(store.DeletePlan(annie, 0), PlanWriteStatus::WriteFailed);
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"a", L"b"})) << "nothing was deleted";
    EXPECT_FALSE(test_support::FileExists(noConfig.path() + L"Config")) << "the folder is not ours to create";

    // A plan file that another program holds open without sharing.
    SaveNamed(L"Annie", {L"kept"});
    {
        // Share mode 0 makes other attempts to open the file fail while this handle is open, even
        // from the same process. It has to be closed before the raw value is read below.
        HANDLE held = ::CreateFileW(store_.FilePath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(store_.SavePlan(MakePlan(L"new"), L"Annie", 0), PlanWriteStatus::WriteFailed);
        EXPECT_EQ(store_.ClearPlan(L"Annie", 0), PlanWriteStatus::WriteFailed);
        ::CloseHandle(held);
    }
    EXPECT_EQ(RawValue(L"Annie", 1), ValueOf(MakePlan(L"kept", 1)));
}

TEST_F(PlanStoreTest, OldNamesThatCannotBeWrittenBackAreCutToWhatCan) {
    const std::wstring lines = L"[kind_1]01" + std::wstring(10, L'0') + L"[kind_2][kind_3][kind_4][kind_5]";
    // This value takes 2 + 200 + 52 = 254 characters and can still be read whole, because four of
    // its lines are bare markers. Written back with all slots spelled out it would take 200 + 102
    // = 302, so the name is cut to 255 - 102 = 153.
    const std::wstring longName(200, L'n');
    const std::string ini = "[Annie]\r\n1=(a[kind_3]b)" + std::string(lines.begin(), lines.end()) + "\r\n2=(" +
                            std::string(longName.begin(), longName.end()) + ")" +
                            std::string(lines.begin(), lines.end()) + "\r\n";
    test_support::WriteFileBytes(store_.FilePath(), ini);

    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    ASSERT_EQ(annie.userPlans.size(), 2u);
    // The name is cut where the marker begins, so the b behind it is given up too.
    EXPECT_EQ(annie.userPlans[0].name, L"a");
    EXPECT_EQ(annie.userPlans[1].name, std::wstring(153, L'n'));

    ASSERT_EQ(store_.SaveAllPlans(annie), PlanWriteStatus::Written);
    // Loading once more shows that the cut happens only once: names already shortened come back
    // the same, and the items with them.
    ChampionInfo again = MakeChampion(L"Annie");
    ASSERT_EQ(store_.LoadPlans(&again), plans::PlanReadStatus::Read);
    EXPECT_EQ(NamesOf(again), NamesOf(annie));
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(again.userPlans[i].savedLines, annie.userPlans[i].savedLines);
}

// The UTF-8 code page (the "Beta: Unicode UTF-8" system setting) holds every name;
// Windows refuses the usual check there (WC_NO_BEST_FIT_CHARS with a used-default
// flag), which once made every save into an 8-bit file fail.
TEST_F(PlanStoreTest, CodePagesHoldWhatComesBackFromThem) {
    test_support::WriteFileBytes(store_.FilePath(), "[Other]\r\nkeep=1\r\n");
    BOOL usedDefault = FALSE;
    // Only printed with a failure. No expectation rests on it, so the test holds whether or not
    // the system refuses this combination.
    const bool refusedThere =
        ::WideCharToMultiByte(CP_UTF8, WC_NO_BEST_FIT_CHARS, L"Plan 1", 6, nullptr, 0, nullptr, &usedDefault) == 0;

    plan_fixture::FaultyFileSystem utf8;
    utf8.codePage = CP_UTF8;
    const plans::PlanStore onUtf8(host_.path(), utf8);
    EXPECT_EQ(onUtf8.SavePlan(MakePlan(L"Plan 1", 1001), L"Annie", 0), PlanWriteStatus::Written)
        << "the usual check refuses here: " << refusedThere;
    // The profile functions still write in Wine's real (Western) code page, so the
    // check of the copy from disk catches the name it cannot hold.
    EXPECT_EQ(onUtf8.SavePlan(MakePlan(L"方案 2"), L"Annie", 1), PlanWriteStatus::WriteFailed);

    plan_fixture::FaultyFileSystem western;
    western.codePage = 1252;
    const plans::PlanStore onWestern(host_.path(), western);
    // Position 1 is free to use again, because the failed save above left key 2 unwritten.
    EXPECT_EQ(onWestern.SavePlan(MakePlan(L"Café"), L"Annie", 1), PlanWriteStatus::Written);
    EXPECT_EQ(test_support::ReadFileBytes(store_.FilePath()).substr(0, 7), "[Other]") << "1252 holds Café";
    // A best-fit look-alike ("a" for "ā") would come back as a different name: the file
    // turns UTF-16 for it rather.
    EXPECT_EQ(onWestern.SavePlan(MakePlan(L"Plan \u0101"), L"Annie", 2), PlanWriteStatus::Written);
    EXPECT_EQ(test_support::ReadFileBytes(store_.FilePath()).substr(0, 2), "\xFF\xFE");
    // The two plans saved while the file was still 8-bit have to survive its conversion, and the
    // key that was never written stays missing.
    EXPECT_EQ(RawValues(L"Annie"),
              (std::vector<std::wstring>{ValueOf(MakePlan(L"Plan 1", 1001)), ValueOf(MakePlan(L"Café")),
                                         ValueOf(MakePlan(L"Plan \u0101")), L"<missing>"}));
}

// Without a host directory there is no plan file: nothing beside the current folder
// is read or written.
TEST_F(PlanStoreTest, NoPlanFileWithoutAHostDirectory) {
    // The current folder belongs to the whole process, so it is put back at the end. The store
    // checks after the change are EXPECT and not ASSERT, because a failed ASSERT would return
    // before that.
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(host_.path().c_str()));
    // Bait: with an empty host folder, a path put together carelessly would be relative and lead
    // to exactly this file.
    test_support::WriteFileBytes(host_.path() + L"Config\\ItemConfigS3.ini",
                                 "[Annie]\r\n1=(" + std::string("here") + ")\r\n");
    const std::string before = test_support::ReadFileBytes(host_.path() + L"Config\\ItemConfigS3.ini");

    const plans::PlanStore unknown(L"");
    EXPECT_EQ(unknown.FilePath(), L"");
    ChampionInfo annie = MakeChampion(L"Annie");
    annie.userPlans.push_back(MakePlan(L"stale"));
    // For a load, an unknown host folder counts as having no plans and not as a failure; the
    // changes below report it with a status of their own.
    EXPECT_EQ(unknown.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_TRUE(annie.userPlans.empty()) << "read from the current folder";
    // Gives the deletion a valid position, so that it is refused for the missing host folder and
    // not for the position.
    annie.userPlans = {MakePlan(L"a")};
    EXPECT_EQ(unknown.SavePlan(MakePlan(L"p"), L"Annie", 0), PlanWriteStatus::HostDirectoryUnknown);
    EXPECT_EQ(unknown.ClearPlan(L"Annie", 0), PlanWriteStatus::HostDirectoryUnknown);
    EXPECT_EQ(unknown.SaveAllPlans(annie), PlanWriteStatus::HostDirectoryUnknown);
    EXPECT_EQ(unknown.DeletePlan(annie, 0), PlanWriteStatus::HostDirectoryUnknown);
    EXPECT_EQ(annie.userPlans.size(), 1u);
    EXPECT_EQ(test_support::ReadFileBytes(host_.path() + L"Config\\ItemConfigS3.ini"), before);
    ::SetCurrentDirectoryW(previous);
}

// A copy left behind by a process killed in the middle of a change is made anew.
TEST_F(PlanStoreTest, ACopyLeftBehindIsMadeAnew) {
    SaveNamed(L"Annie", {L"kept"});
    // Had the save carried on with this leftover, key 1 would read as the half value and no longer
    // as the kept plan.
    test_support::WriteFileBytes(store_.FilePath() + L".new", "[Annie]\r\n1=(half");
    ASSERT_EQ(store_.SavePlan(MakePlan(L"second", 7), L"Annie", 1), PlanWriteStatus::Written);
    EXPECT_EQ(RawValues(L"Annie"),
              (std::vector<std::wstring>{ValueOf(MakePlan(L"kept", 1)), ValueOf(MakePlan(L"second", 7)), L"<missing>",
                                         L"<missing>"}));
    EXPECT_FALSE(test_support::FileExists(store_.FilePath() + L".new"));
}

// A plan file another program holds open without sharing: the plans are unknown, not
// none, and the next read after the program lets go finds them.
TEST_F(PlanStoreTest, AFileHeldByAnotherProgramIsReadAgainLater) {
    SaveNamed(L"Annie", {L"a", L"b"});
    const std::string before = test_support::ReadFileBytes(store_.FilePath());
    ChampionInfo annie = MakeChampion(L"Annie");
    // Set as if an earlier load had found plans. A load that cannot open the file empties the list
    // but must leave this flag alone, since nothing shows that the plans are gone.
    annie.hasPlans = 1;
    {
        HANDLE held = ::CreateFileW(store_.FilePath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::InUse);
        EXPECT_TRUE(annie.userPlans.empty());
        EXPECT_EQ(annie.hasPlans, 1);
        // The list is empty at this point, so a rewrite that went through would empty all four
        // keys and cost the player both plans.
        EXPECT_EQ(store_.SaveAllPlans(annie), PlanWriteStatus::WriteFailed) << "the rewrite on opening";
        ::CloseHandle(held);
    }
    EXPECT_TRUE(test_support::ReadFileBytes(store_.FilePath()) == before);
    ASSERT_EQ(store_.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"a", L"b"}));

    // No Config folder is no file: no plans, and no failure to read.
    test_support::TempDir noConfig;
    ChampionInfo other = MakeChampion(L"Annie");
    EXPECT_EQ(plans::PlanStore(noConfig.path()).LoadPlans(&other), plans::PlanReadStatus::Read);
    EXPECT_TRUE(other.userPlans.empty());
}

// The plans are read from the file's bytes, so that a file that cannot be read is told
// apart from an empty one; what is read must still be what the profile functions
// would hand over, on the shapes of file they read in their own way.
TEST_F(PlanStoreTest, PlansReadAsTheProfileFunctionsReadThem) {
    // Encodes a one-item plan as narrow text; the names are plain ASCII, so copying character by
    // character is enough. The ids all differ, so a plan taken from the wrong line shows up.
    auto value = [](const std::string& name, int32_t id) {
        plans::ItemLines lines{};
        lines[0][0] = id;
        const std::wstring wide = plans::EncodePlanValue(std::wstring(name.begin(), name.end()), lines).value;
        return std::string(wide.begin(), wide.end());
    };
    // Values in double and in single quotes, spaces around key and value, an overlong name, a
    // repeated key, a section that comes twice in different case, and a quote that is never
    // closed.
    const std::string file =
        "[annie]\r\n"
        "1=\"" +
        value("quoted", 1001) +
        "\"\r\n"
        "  2  =   " +
        value("spaced", 1002) +
        "   \r\n"
        "3='" +
        value("single", 1003) +
        "'\r\n"
        "4=" +
        value(std::string(200, 'n'), 1004) +
        "\r\n"
        "4=" +
        value("second 4", 1005) +
        "\r\n"
        "[ANNIE]\r\n1=" +
        value("second section", 1006) +
        "\r\n"
        "[Other]\r\n1=\"" +
        value("half quoted", 1007) + "\r\n";
    test_support::WriteFileBytes(store_.FilePath(), file);
    for (const wchar_t* key : {L"Annie", L"Other"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(key)));
        std::vector<std::wstring> names;
        std::vector<int32_t> ids;
        // No result is written down here: the profile functions are asked for the same four keys,
        // and their answers are the expectation. Missing and empty values are skipped and names
        // cut to what can be stored, because a load does both.
        for (int k = 1; k <= 4; ++k) {
            const std::wstring raw = RawValue(key, k);
            if (raw == L"<missing>" || raw.empty()) continue;
            const plans::DecodedPlan decoded = plans::DecodePlanValue(raw);
            names.push_back(plans::MakeStorableName(decoded.name, decoded.lines));
            ids.push_back(decoded.lines[0][0]);
        }
        ChampionInfo champion = MakeChampion(key);
        ASSERT_EQ(store_.LoadPlans(&champion), plans::PlanReadStatus::Read);
        EXPECT_EQ(NamesOf(champion), names);
        std::vector<int32_t> loadedIds;
        for (const BuildPlan& plan : champion.userPlans) loadedIds.push_back(plan.savedLines[0][0]);
        EXPECT_EQ(loadedIds, ids);
    }
}

// Replacing the file keeps what the player or an administrator set on it: a hidden
// file stays hidden, its access list stays, and a read-only file is not replaced.
TEST_F(PlanStoreTest, TheReplacedFileKeepsItsAttributesAndSecurity) {
    SaveNamed(L"Annie", {L"a"});
    const std::wstring& file = store_.FilePath();
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    // An access list of its own, unlike a new file's: only the player, nobody else.
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    BYTE aclBuffer[256], userBuffer[256];
    PACL acl = reinterpret_cast<PACL>(aclBuffer);
    ASSERT_TRUE(::InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION));
    HANDLE token = nullptr;
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD userSize = 0;
    // The result is kept and checked only after the token is closed, so that a failed check does
    // not leak the handle.
    const BOOL gotUser = ::GetTokenInformation(token, TokenUser, userBuffer, sizeof userBuffer, &userSize);
    ::CloseHandle(token);
    ASSERT_TRUE(gotUser);
    ASSERT_TRUE(
        ::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, reinterpret_cast<TOKEN_USER*>(userBuffer)->User.Sid));
    // The descriptor only points to the list and does not copy it, so aclBuffer must stay in scope
    // until SetFileSecurityW has run.
    ASSERT_TRUE(::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE));
    ASSERT_TRUE(::SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, &descriptor));
    // The first call only asks for the size, the second fetches the bytes. A failure gives an
    // empty string, which is why the value from before is checked for being non-empty: two
    // failures would otherwise compare as equal.
    auto security = [&file] {
        DWORD size = 0;
        ::GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        std::string bytes(size, '\0');
        if (!::GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, bytes.data(), size, &size)) bytes.clear();
        return bytes;
    };
    const std::string securityBefore = security();
    ASSERT_FALSE(securityBefore.empty());

    ASSERT_EQ(store_.SavePlan(MakePlan(L"b", 2), L"Annie", 1), PlanWriteStatus::Written);
    EXPECT_EQ(RawValue(L"Annie", 2), ValueOf(MakePlan(L"b", 2)));
    EXPECT_EQ(::GetFileAttributesW(file.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_TRUE(security() == securityBefore) << "the access list changed";

    // Sets the attributes anew, so the file is no longer hidden. The read-only mark is taken off
    // again at the end, because Windows does not delete a file that carries it.
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string before = test_support::ReadFileBytes(file);
    EXPECT_EQ(store_.SavePlan(MakePlan(L"c", 3), L"Annie", 2), PlanWriteStatus::WriteFailed);
    EXPECT_TRUE(test_support::ReadFileBytes(file) == before);
    EXPECT_FALSE(test_support::FileExists(file + L".new"));
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH);
    // On success the length comes without the closing null. 0 means there is no such variable or
    // it is empty, and MAX_PATH or more is the size a longer value would need; both end up as an
    // empty string, which skips the test.
    return length > 0 && length < MAX_PATH ? std::wstring(value) : std::wstring();
}

// A plan file that is a symbolic link (link_test.sh makes one) is changed where the
// link points; the link stays a link (the script checks that from outside).
TEST(PlanStoreLinkTest, ChangesGoThroughASymbolicLinkToItsTarget) {
    const std::wstring host = Environment(L"RECITEM_LINKED_HOST"), target = Environment(L"RECITEM_LINK_TARGET");
    if (host.empty() || target.empty()) GTEST_SKIP() << "no linked plan file: run by link_test.sh";
    const plans::PlanStore store(host);
    ASSERT_EQ(store.SavePlan(MakePlan(L"linked", 1001), L"Annie", 0), PlanWriteStatus::Written);
    // The second save also tests the first: had that one put a plain file in place of the link,
    // this plan would never reach the target, and key 2 would be missing there.
    ASSERT_EQ(store.SavePlan(MakePlan(L"方案 2", 3006), L"Annie", 1), PlanWriteStatus::Written);
    ChampionInfo annie = MakeChampion(L"Annie");
    ASSERT_EQ(store.LoadPlans(&annie), plans::PlanReadStatus::Read);
    EXPECT_EQ(NamesOf(annie), (std::vector<std::wstring>{L"linked", L"方案 2"}));
    // Read where the link points, not through the link.
    const plans::IniContent content = plan_fixture::ReadContent(target);
    EXPECT_EQ(plans::IniValue(content, L"Annie", L"2"),
              plans::EncodePlanValue(L"方案 2", MakePlan(L"", 3006).savedLines).value);
    // Comes from the file the script prepared, and shows that the two saves kept a section that is
    // not theirs.
    EXPECT_EQ(plans::IniValue(content, L"Other", L"keep"), L"1");
}

}  // namespace
