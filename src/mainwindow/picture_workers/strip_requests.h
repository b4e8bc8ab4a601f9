// The records the window wants next: grid cells on the screen whose strip has not
// arrived yet. The UI thread adds them while it paints; the worker takes them
// before each record, so what the player looks at is made first.
#pragma once
#include <mutex>
#include <vector>

namespace mainwindow {

class StripRequests {
public:
    void Ask(const void* record) {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A cell repainted while its strip is still missing asks again; one entry
        // per record is enough.
        for (const void* asked : asked_)
            if (asked == record) return;
        asked_.push_back(record);
    }
    std::vector<const void*> Take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<const void*> taken;
        taken.swap(asked_);
        return taken;
    }

private:
    std::mutex mutex_;
    std::vector<const void*> asked_;
};

}  // namespace mainwindow
