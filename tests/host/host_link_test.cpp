// The shared record as this program reads and writes it, on records with test-only
// names so that no real host client is ever touched.
#include "host/host_link.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "host/local_info.h"

using host::HostLink;
using host::SharedRecordLayout;

namespace {

// A record of the real layout under a unique name, written the way a host would.
class TestRecord {
public:
    // Construct this before the HostLink that is to read it, so that the link opens this record
    // instead of creating its own. The mutex name is just kept for passing on; no mutex is created
    // here.
    explicit TestRecord(const wchar_t* name) : name_(name), mutexName_(std::wstring(name) + L" Mutex") {
        // INVALID_HANDLE_VALUE asks for memory backed by the page file, not by a file on disk.
        // Windows hands it out zero-filled, so slots a test does not write read as 0.
        mapping_ =
            ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, SharedRecordLayout::kSize, name);
        bytes_ = static_cast<unsigned char*>(::MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    }
    ~TestRecord() {
        ::UnmapViewOfFile(bytes_);
        ::CloseHandle(mapping_);
    }
    // Fills the 260-unit field; a text of 260 units has no terminator.
    void WriteDirectory(const std::wstring& text) {
        unsigned char* field = bytes_ + SharedRecordLayout::kHostDirectoryOffset;
        // 520 bytes are 260 units of two bytes. Clearing them first keeps the end of a longer
        // earlier text from showing behind a shorter one.
        std::memset(field, 0, 520);
        for (size_t i = 0; i < text.size() && i < 260; ++i) {
            const uint16_t unit = static_cast<uint16_t>(text[i]);
            // Copied bytewise, so the field's offset needs no particular alignment.
            std::memcpy(field + 2 * i, &unit, 2);
        }
    }
    // The offset counts bytes from the start of the record. Four bytes are written even in a
    // 64-bit build, where an HWND is wider.
    void WriteSlot(size_t offset, uint32_t value) { std::memcpy(bytes_ + offset, &value, 4); }
    uint32_t ReadSlot(size_t offset) const {
        uint32_t v;
        std::memcpy(&v, bytes_ + offset, 4);
        return v;
    }
    const std::wstring& name() const { return name_; }
    const std::wstring& mutexName() const { return mutexName_; }

private:
    std::wstring name_, mutexName_;
    HANDLE mapping_;
    unsigned char* bytes_;
};

}  // namespace

// Window handles are stored as 32 bits and widened on reading. The two slots get different values,
// so swapped offsets would show.
TEST(HostLink, ReadsBothWindowSlotsAsThirtyTwoBitValues) {
    TestRecord record(L"RecItemTest Slots");
    record.WriteSlot(SharedRecordLayout::kHostWindowOffset, 0x00012345u);
    record.WriteSlot(SharedRecordLayout::kOwnWindowOffset, 0x00054321u);
    HostLink link(record.name().c_str(), record.mutexName().c_str());
    ASSERT_TRUE(link.IsMapped());
    EXPECT_EQ(HandleToULong(link.HostWindow()), 0x00012345u);
    EXPECT_EQ(HandleToULong(link.OwnWindow()), 0x00054321u);

    EXPECT_TRUE(link.SetOwnWindow(static_cast<HWND>(ULongToHandle(0x00077777u))));
    // Read through the record's own view, not through the link, which proves that the value
    // reached the shared memory.
    EXPECT_EQ(record.ReadSlot(SharedRecordLayout::kOwnWindowOffset), 0x00077777u);
    EXPECT_EQ(record.ReadSlot(SharedRecordLayout::kHostWindowOffset), 0x00012345u) << "host slot untouched";
}

TEST(HostLink, SecondOpenOnAMappedLinkFailsAndKeepsTheMapping) {
    TestRecord record(L"RecItemTest Reopen");
    HostLink link(record.name().c_str(), record.mutexName().c_str());
    ASSERT_TRUE(link.IsMapped());
    // Opening twice returns false, but that must not be taken for a lost mapping: the link stays
    // usable until Close.
    EXPECT_FALSE(link.Open());
    EXPECT_TRUE(link.IsMapped());
    link.Close();
    EXPECT_FALSE(link.IsMapped());
    // After Close the accessor answers null instead of reading through the old view.
    EXPECT_EQ(link.HostWindow(), nullptr);
    EXPECT_TRUE(link.Open()) << "a closed link opens again";
}

TEST(HostLink, UnmappedLinkReadsNullAndRefusesToWrite) {
    // An event holding the record's name makes the mapping fail, as any name clash would.
    HANDLE clash = ::CreateEventW(nullptr, TRUE, FALSE, L"RecItemTest Clash");
    // Without the event the name would be free, the link would map normally and the test would
    // check nothing.
    ASSERT_NE(clash, nullptr);
    HostLink link(L"RecItemTest Clash", L"RecItemTest Clash Mutex");
    EXPECT_FALSE(link.IsMapped());
    EXPECT_EQ(link.HostWindow(), nullptr);
    EXPECT_EQ(link.OwnWindow(), nullptr);
    // Returns false rather than writing through a view that does not exist.
    EXPECT_FALSE(link.SetOwnWindow(static_cast<HWND>(ULongToHandle(0x1234u))));
    EXPECT_EQ(link.RawHostDirectory(), L"");
    ::CloseHandle(clash);
}

TEST(HostLink, MissingRecordIsCreatedZeroFilled) {
    // No TestRecord here: the link itself has to create the record. The name must stay unique to
    // this test, or values from another record could show up.
    HostLink link(L"RecItemTest Fresh", L"RecItemTest Fresh Mutex");
    ASSERT_TRUE(link.IsMapped());
    EXPECT_EQ(link.HostWindow(), nullptr);
    EXPECT_EQ(link.OwnWindow(), nullptr);
    EXPECT_EQ(link.RawHostDirectory(), L"");
}

TEST(HostDirectory, EndsInExactlyOneBackslash) {
    // None, one or three backslashes at the end all come out as one. The last case checks that
    // characters outside ASCII pass through unchanged.
    struct Case {
        const wchar_t* field;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\Host", L"C:\\Host\\"},
        {L"C:\\Host\\", L"C:\\Host\\"},
        {L"C:\\Host\\\\\\", L"C:\\Host\\"},
        {L"D:\\游戏\\助手", L"D:\\游戏\\助手\\"},
    };
    // One record serves all the cases; each rewrites the field and then opens a fresh link, which
    // is closed before the next case.
    TestRecord record(L"RecItemTest Dir");
    for (const Case& c : cases) {
        record.WriteDirectory(c.field);
        HostLink link(record.name().c_str(), record.mutexName().c_str());
        EXPECT_EQ(host::HostDirectoryFrom(link), c.expected) << c.field;
    }
}

// The known directory outlives the link it was read from, so this state is shared by later calls
// in the same process. A test that expects an empty result would therefore depend on which tests
// ran before it.
TEST(HostDirectory, EmptyFieldKeepsTheLastKnownDirectory) {
    TestRecord record(L"RecItemTest Remember");
    record.WriteDirectory(L"E:\\Known\\");
    {
        HostLink link(record.name().c_str(), record.mutexName().c_str());
        EXPECT_EQ(host::HostDirectoryFrom(link), L"E:\\Known\\");
    }
    record.WriteDirectory(L"");
    // A new link on the same record, now with an empty field, so the answer cannot come from the
    // record.
    HostLink link(record.name().c_str(), record.mutexName().c_str());
    EXPECT_EQ(host::HostDirectoryFrom(link), L"E:\\Known\\");
    HostLink unmapped(L"RecItemTest Remember Unmapped", L"x");
    // The constructor maps a record, creating it if needed, so the link has to be closed to become
    // the unmapped case.
    unmapped.Close();
    EXPECT_EQ(host::HostDirectoryFrom(unmapped), L"E:\\Known\\");
}

TEST(HostDirectory, UnterminatedFieldIsReadAsItsFullWidthOnly) {
    TestRecord record(L"RecItemTest Full");
    // Exactly as long as the field, so no terminator fits.
    const std::wstring full(260, L'a');
    record.WriteDirectory(full);
    // The slot right after the field must not leak into the text.
    record.WriteSlot(SharedRecordLayout::kOwnWindowOffset, 0x00420042u);
    HostLink link(record.name().c_str(), record.mutexName().c_str());
    EXPECT_EQ(link.RawHostDirectory(), full);
    // The added backslash makes 261 units, one more than the field holds, so the result must not
    // be cut back to the field's width.
    EXPECT_EQ(host::HostDirectoryFrom(link), full + L"\\");
}
