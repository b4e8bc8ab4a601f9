/*
 * Turns the outcome of writing or reading the plan file into the text shown to the user. The write
 * notices join a lead saying what failed to a shared reason chosen by the status, while read
 * failures have their own texts. A status with nothing to report gives an empty string, which
 * callers can use as the sign to show no message. No state is kept between calls.
 */
#include "mainwindow/plan_write_notices.h"

namespace mainwindow {
namespace {

// The line break belongs to the path, so without a path the message does not end in an empty line.
std::wstring Where(const std::wstring& planFile) {
    return planFile.empty() ? std::wstring() : L"\n" + planFile;
}

// The path is added just for a full disk and for the general text, where the file itself matters.
// InvalidPosition and WriteFailed leave the switch for that general text, as would a value outside
// the enumerators.
std::wstring Reason(plans::PlanWriteStatus status, const std::wstring& planFile) {
    switch (status) {
        case plans::PlanWriteStatus::Written:
            return std::wstring();
        case plans::PlanWriteStatus::NameNotStorable:
            return L"方案名称含有方案文件不能保存的字符（如“)”或换行）。";
        case plans::PlanWriteStatus::ItemIdNotStorable:
            return L"方案中有方案文件不能保存的物品编号。";
        case plans::PlanWriteStatus::TooLong:
            return L"方案名称太长。";
        case plans::PlanWriteStatus::DiskFull:
            return L"磁盘空间不足，方案文件保持原样。请清理磁盘后重试。" + Where(planFile);
        case plans::PlanWriteStatus::HostDirectoryUnknown:
            return L"不知道客户端所在的目录，找不到方案文件。请从客户端启动本工具。";
        case plans::PlanWriteStatus::InvalidPosition:
        case plans::PlanWriteStatus::WriteFailed:
            break;
    }
    return L"方案文件不能写入，请检查方案文件是否可以写入。" + Where(planFile);
}

std::wstring Notice(const wchar_t* lead, plans::PlanWriteStatus status, const std::wstring& planFile) {
    // Needed because Reason is empty for Written, and the lead alone would read as a failure.
    if (status == plans::PlanWriteStatus::Written) return std::wstring();
    return lead + Reason(status, planFile);
}

std::wstring QuotedList(const std::vector<std::wstring>& names) {
    std::wstring list;
    // The separator goes before each name but the first: A and B become “A”、“B”.
    for (const std::wstring& name : names) list += (list.empty() ? L"“" : L"、“") + name + L"”";
    return list;
}

}  // namespace

std::wstring PlanNotSavedText(plans::PlanWriteStatus status, const std::wstring& planFile) {
    return Notice(L"方案未能保存：", status, planFile);
}

std::wstring PlanNotRenamedText(plans::PlanWriteStatus status, const std::wstring& planFile) {
    return Notice(L"方案名称未能修改：", status, planFile);
}

std::wstring PlanNotDeletedText(plans::PlanWriteStatus status, const std::wstring& planFile) {
    return Notice(L"方案未能从方案文件中删除：", status, planFile);
}

std::wstring PlansNotSavedText(plans::PlanWriteStatus status, const std::vector<std::wstring>& unsavedNames,
                               const std::wstring& planFile) {
    if (status == plans::PlanWriteStatus::Written) return std::wstring();
    // Without names a general sentence is used, since the list would leave a gap after the colon.
    const std::wstring which = unsavedNames.empty() ? std::wstring(L"方案未能保存。")
                                                    : L"以下方案未能保存：" + QuotedList(unsavedNames) + L"。";
    return which + L"\n" + Reason(status, planFile);
}

std::wstring PlansUnreadableText(plans::PlanReadStatus status, const std::wstring& planFile) {
    switch (status) {
        case plans::PlanReadStatus::Read:
        // A missing champion is not a read failure, so it is as silent as a successful read.
        case plans::PlanReadStatus::NoChampion:
            return std::wstring();
        case plans::PlanReadStatus::InUse:
            return L"方案文件正被其他程序占用，读不到这个英雄的方案。方案暂时只能查看，不能修改；"
                   L"关闭占用它的程序后重新打开这个英雄即可。" +
                   Where(planFile);
        case plans::PlanReadStatus::ReadFailed:
            break;
    }
    return L"方案文件读取失败，读不到这个英雄的方案。方案暂时只能查看，不能修改；请稍后重新打开这个英雄。" +
           Where(planFile);
}

std::wstring PlansNotRewrittenText(plans::PlanWriteStatus status, const std::wstring& planFile) {
    return Notice(L"这个英雄的方案在方案文件中未能整理好，为免保存到别的方案上，方案暂时只能查看，不能修改：", status,
                  planFile);
}

}  // namespace mainwindow
