// Data files in the host directory that are too large or nested too deep are refused:
// the built-in champions stay and no fix is applied, instead of a crash or a hang.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "catalogue/catalogue_loader.h"
#include "catalogue/champion_key.h"
#include "catalogue/host_xml_file.h"
#include "catalogue/xml_limits.h"
#include "platform/app_directory.h"
#include "platform/scoped_win.h"
#include "test_support/temp_dir.h"

namespace catalogue {
namespace {

// Writes host files on either side of the size and depth limits and checks both the status
// ReadHostXmlFile reports and what the loader makes of it. A file refused for size or depth has no
// effect: the built-in champions stay and no fix is applied. A file that exists but cannot be
// opened is treated like one that does not parse, so the built-in set is dropped and fixes still
// apply. The fixture loads the built-in table before each test for comparison.
std::string Nested(int depth, const std::string& inner) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<e>";
    xml += inner;
    for (int i = 0; i < depth; ++i) xml += "</e>";
    return xml;
}

// A well-formed file of exactly `size` bytes holding one champion.
std::string PaddedHeroXml(size_t size) {
    std::string xml = "<h><champion Key='Padded'/>";
    // The opening part is 27 bytes and the end tag 4, so a size of 100 gets 69 spaces. The size
    // must be at least 31, since the unsigned subtraction would wrap below that.
    xml.append(size - xml.size() - 4, ' ');
    return xml + "</h>";
}

class HostXmlLimits : public ::testing::Test {
protected:
    // The baseline is loaded with an empty host directory, so files a test writes later cannot
    // affect it.
    void SetUp() override {
        module_.Reset(::LoadLibraryW((platform::GetAppDirectory() + L"CommRes.dll").c_str()));
        ASSERT_TRUE(module_) << "CommRes.dll beside the test";
        ASSERT_TRUE(LoadChampionTable(builtIn_, kChampionDataResource, module_.Get(), L""));
    }
    std::wstring Path(const wchar_t* name) const { return host_.path() + name; }
    void Write(const wchar_t* name, const std::string& bytes) { test_support::WriteFileBytes(Path(name), bytes); }
    // Loading has to succeed even when a host file is refused. Each call starts from an empty
    // table, so nothing remains from the previous file.
    ChampionTable Load() {
        ChampionTable table;
        EXPECT_TRUE(LoadChampionTable(table, kChampionDataResource, module_.Get(), host_.path()));
        return table;
    }

    platform::ScopedModule module_;
    test_support::TempDir host_;
    ChampionTable builtIn_;
};

TEST_F(HostXmlLimits, ReadsFilesWithinTheLimitsAndRefusesTheRest) {
    struct Case {
        std::string bytes;
        HostXmlStatus status;
    };
    // Each limit is tried at its exact value, which is still accepted, and at one more, which is
    // not.
    const Case cases[] = {
        {PaddedHeroXml(kMaxHostXmlBytes), HostXmlStatus::Accepted},
        {PaddedHeroXml(kMaxHostXmlBytes + 1), HostXmlStatus::TooLarge},
        {Nested(kMaxHostXmlDepth, ""), HostXmlStatus::Accepted},
        {Nested(kMaxHostXmlDepth + 1, ""), HostXmlStatus::TooDeep},
        {"<h><champion Key='x'>", HostXmlStatus::Accepted},  // malformed is for the parser to judge
    };
    for (const Case& c : cases) {
        Write(L"data.xml", c.bytes);
        const HostXmlFile file = ReadHostXmlFile(Path(L"data.xml"));
        EXPECT_EQ(file.status, c.status) << c.bytes.size() << " bytes";
        // A refused file comes back without bytes, so there is nothing for a caller to parse by
        // mistake. An accepted one comes back unchanged, even if malformed.
        EXPECT_EQ(file.bytes, c.status == HostXmlStatus::Accepted ? c.bytes : std::string());
    }
    EXPECT_EQ(ReadHostXmlFile(Path(L"absent.xml")).status, HostXmlStatus::Missing);
    // Windows reports a missing folder with a different error than a missing file; both must count
    // as Missing.
    EXPECT_EQ(ReadHostXmlFile(Path(L"no folder\\data.xml")).status, HostXmlStatus::Missing);
}

TEST_F(HostXmlLimits, RefusedHeroXmlLeavesTheBuiltInSet) {
    // Deep enough to overflow the parser's stack, if it were ever parsed.
    const std::string hostile[] = {
        Nested(200000, "<champion Key='Deep'/>"),
        "<h><champion Key='Inside'/>" + Nested(kMaxHostXmlDepth, "") + "</h>",
        PaddedHeroXml(kMaxHostXmlBytes + 1),
    };
    // In the second text the outer h element adds one level to a nesting that is itself at the
    // limit. Its champion stands before the deep part and still must not be loaded.
    for (const std::string& xml : hostile) {
        Write(L"hero.xml", xml);
        const ChampionTable table = Load();
        EXPECT_EQ(table.size(), builtIn_.size()) << xml.size() << " bytes";
        // Together with the size, finding Annie shows that these are the built-in champions.
        EXPECT_NE(FindChampion(table, L"Annie"), nullptr);
    }

    Write(L"hero.xml", PaddedHeroXml(kMaxHostXmlBytes));
    const ChampionTable atTheLimit = Load();
    EXPECT_EQ(atTheLimit.size(), 1u) << "a file just within the limits still replaces the built-in set";
    EXPECT_NE(FindChampion(atTheLimit, L"Padded"), nullptr);
}

TEST_F(HostXmlLimits, RefusedFixFileAppliesNoFix) {
    // The root is left open so that filler can go in before the end tag. The hostile texts are
    // thus well formed, and only the limits can keep the fix out.
    const std::string fixes = "<f><RecItemFix><champion Key='Added'/></RecItemFix>";
    const std::string hostile[] = {
        fixes + Nested(100000, "") + "</f>",
        fixes + std::string(kMaxHostXmlBytes, ' ') + "</f>",
    };
    for (const std::string& xml : hostile) {
        Write(L"RecItemFix.xml", xml);
        const ChampionTable table = Load();
        EXPECT_EQ(table.size(), builtIn_.size()) << xml.size() << " bytes";
        EXPECT_EQ(FindChampion(table, L"Added"), nullptr);
    }
    Write(L"RecItemFix.xml", fixes + "</f>");
    // The same fix without filler is applied, so its absence above is due to the refusal. The
    // table is a temporary, so the pointer is only compared with null and not kept.
    EXPECT_NE(FindChampion(Load(), L"Added"), nullptr);
}

TEST_F(HostXmlLimits, HeroXmlThatCannotBeReadCountsAsNotParsing) {
    Write(L"hero.xml", "<h><champion Key='Locked'/></h>");
    Write(L"RecItemFix.xml", "<f><RecItemFix><champion Key='Added'/></RecItemFix></f>");
    // Held open without sharing, so the loader cannot open it.
    HANDLE opened = ::CreateFileW(Path(L"hero.xml").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(opened, INVALID_HANDLE_VALUE);
    // Keeps the file locked through both the direct read and the load. It is released when the
    // test body ends, before the fixture's temporary directory is destroyed.
    platform::ScopedHandle lock(opened);
    EXPECT_EQ(ReadHostXmlFile(Path(L"hero.xml")).status, HostXmlStatus::Unreadable);
    const ChampionTable table = Load();
    // Neither Locked nor a built-in champion is present, which sets this case apart from a file
    // refused by the limits.
    ASSERT_EQ(table.size(), 1u) << "only the fix";
    EXPECT_NE(FindChampion(table, L"Added"), nullptr);
}

}  // namespace
}  // namespace catalogue
