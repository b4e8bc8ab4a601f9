#include "mainwindow/plan_write_notices.h"

namespace mainwindow {
namespace {

std::wstring Reason(plans::PlanWriteStatus status, const std::wstring& planFile) {
    const std::wstring where = planFile.empty() ? std::wstring() : L"\n" + planFile;
    switch (status) {
        case plans::PlanWriteStatus::Written:
            return std::wstring();
        case plans::PlanWriteStatus::NameNotStorable:
            return L"方案名称含有方案文件不能保存的字符（如“)”或换行）。";
        case plans::PlanWriteStatus::NameNotInCodePage:
            return L"方案文件的编码不能保存方案名称中的某些字符。";
        case plans::PlanWriteStatus::ItemIdNotStorable:
            return L"方案中有方案文件不能保存的物品编号。";
        case plans::PlanWriteStatus::TooLong:
            return L"方案名称太长。";
        case plans::PlanWriteStatus::DiskFull:
            return L"磁盘空间不足，方案文件保持原样。请清理磁盘后重试。" + where;
        case plans::PlanWriteStatus::HostDirectoryUnknown:
            return L"不知道客户端所在的目录，找不到方案文件。请从客户端启动本工具。";
        case plans::PlanWriteStatus::InvalidPosition:
        case plans::PlanWriteStatus::WriteFailed:
            break;
    }
    return L"方案文件不能写入，请检查方案文件是否可以写入。" + where;
}

std::wstring Notice(const wchar_t* lead, plans::PlanWriteStatus status, const std::wstring& planFile) {
    if (status == plans::PlanWriteStatus::Written) return std::wstring();
    return lead + Reason(status, planFile);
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

}  // namespace mainwindow
