#include "mainwindow/plan_write_notices.h"

namespace mainwindow {
namespace {

std::wstring Reason(plans::PlanWriteStatus status) {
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
        case plans::PlanWriteStatus::InvalidPosition:
        case plans::PlanWriteStatus::WriteFailed:
            break;
    }
    return L"方案文件不能写入，请检查方案文件是否可以写入。";
}

}  // namespace

std::wstring PlanNotSavedText(plans::PlanWriteStatus status) {
    if (status == plans::PlanWriteStatus::Written) return std::wstring();
    return L"方案未能保存：" + Reason(status);
}

std::wstring PlanNotRenamedText(plans::PlanWriteStatus status) {
    if (status == plans::PlanWriteStatus::Written) return std::wstring();
    return L"方案名称未能修改：" + Reason(status);
}

}  // namespace mainwindow
