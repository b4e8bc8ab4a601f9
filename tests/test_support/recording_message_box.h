// A message box that records what it was asked to show and answers with a set result.
#pragma once
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace test_support {

class RecordingMessageBox : public platform::IMessageBox {
public:
    struct Shown {
        std::wstring text;
        std::wstring caption;
        UINT style;
    };

    explicit RecordingMessageBox(int answer = IDOK) : answer_(answer) {}

    int Show(const std::wstring& text, const std::wstring& caption, UINT style) override {
        shown.push_back({text, caption, style});
        return answer_;
    }

    std::vector<Shown> shown;

private:
    int answer_;
};

}  // namespace test_support
