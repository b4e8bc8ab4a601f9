// What the player is told when saving every modified plan failed, and why a
// champion's plans are shown read only.
#include "mainwindow/plan_write_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mainwindow::PlansNotRewrittenText;
using mainwindow::PlansNotSavedText;
using mainwindow::PlansUnreadableText;
using plans::PlanReadStatus;
using plans::PlanWriteStatus;

// The path handed to each text function; Has looks for it verbatim, so a shortened or reformatted
// path in a message would count as missing.
const std::wstring kFile = L"C:\\Host\\Config\\ItemConfigS3.ini";

bool Has(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

// Each failing status must give its own reason and name the plans left unsaved. Two names come out
// each in Chinese quotation marks with the enumeration comma between them, in the order of the
// vector.
TEST(PlansNotSavedTextTest, SaysWhyAndWhichPlansStayedUnsaved) {
    const std::vector<std::wstring> unsaved{L"方案 1", L"对线"};
    const struct {
        PlanWriteStatus status;
        const wchar_t* reason;
        // True where the message must show the path, false where it must not: an unknown host
        // directory and a too long name are reported without it.
        bool namesFile;
    } cases[] = {
        {PlanWriteStatus::DiskFull, L"磁盘空间不足", true},
        {PlanWriteStatus::HostDirectoryUnknown, L"不知道客户端所在的目录", false},
        {PlanWriteStatus::WriteFailed, L"方案文件不能写入", true},
        {PlanWriteStatus::TooLong, L"方案名称太长", false},
    };
    for (const auto& c : cases) {
        const std::wstring text = PlansNotSavedText(c.status, unsaved, kFile);
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_TRUE(Has(text, L"“方案 1”、“对线”")) << "which plans stayed unsaved";
        EXPECT_TRUE(Has(text, c.reason));
        // Compared for equality, so a path that turns up in the TooLong text fails just as one
        // missing from the DiskFull text does.
        EXPECT_EQ(Has(text, kFile), c.namesFile);
    }
    // With no plan names to list, the reason must still be given.
    EXPECT_TRUE(Has(PlansNotSavedText(PlanWriteStatus::DiskFull, {}, kFile), L"磁盘空间不足"));
    // A successful write gives no text even though names are passed in: the status decides, not
    // the list.
    EXPECT_TRUE(PlansNotSavedText(PlanWriteStatus::Written, unsaved, kFile).empty());
}

TEST(PlansReadOnlyTextTest, SaysWhyThePlansCannotBeChanged) {
    const std::wstring inUse = PlansUnreadableText(PlanReadStatus::InUse, kFile);
    const std::wstring failed = PlansUnreadableText(PlanReadStatus::ReadFailed, kFile);
    EXPECT_TRUE(Has(inUse, L"其他程序占用"));
    // Checked on the other status too, so that one shared wording for both failures could not
    // pass.
    EXPECT_FALSE(Has(failed, L"其他程序占用"));
    for (const std::wstring& text : {inUse, failed}) {
        EXPECT_TRUE(Has(text, L"只能查看"));
        EXPECT_TRUE(Has(text, kFile));
    }
    // Neither a completed read nor the absence of a champion is a failure to report, so both give
    // an empty text.
    EXPECT_TRUE(PlansUnreadableText(PlanReadStatus::Read, kFile).empty());
    EXPECT_TRUE(PlansUnreadableText(PlanReadStatus::NoChampion, kFile).empty());

    const std::wstring notRewritten = PlansNotRewrittenText(PlanWriteStatus::DiskFull, kFile);
    EXPECT_TRUE(Has(notRewritten, L"只能查看"));
    EXPECT_TRUE(Has(notRewritten, L"磁盘空间不足"));
    EXPECT_TRUE(Has(notRewritten, kFile));
    EXPECT_TRUE(PlansNotRewrittenText(PlanWriteStatus::Written, kFile).empty());
}

}  // namespace
