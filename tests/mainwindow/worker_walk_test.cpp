// The order in which a worker gives its records their strips: cells the window
// asks for first, then the rest in grid order; the ready report after the records
// the window waits for, one arrival notice at a time after it, and the stop flag
// before every record.
#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/picture_workers/ready_messages.h"
#include "mainwindow/picture_workers/worker_job.h"
#include "worker_test_support.h"

namespace {

using mainwindow::PictureWorkerJob;
using mainwindow::ReportBy;
using mainwindow::StripRequests;
using mainwindow::WalkRecords;

constexpr int kRecords = 6;

bool Queued(HWND window, UINT message) {
    MSG pending;
    return ::PeekMessageW(&pending, window, message, message, PM_NOREMOVE) != FALSE;
}

class WorkerWalk : public ::testing::Test {
protected:
    void SetUp() override {
        job_.window = receiver_.Window();
        job_.stop = &stop_;
        job_.requests = &requests_;
        job_.arrivalPending = &arrivalPending_;
        for (int i = 0; i < kRecords; ++i) order_.push_back(&records_[i]);
        worker_test::PumpPending();
    }
    // Walks on this thread, so the posted messages wait in its queue.
    bool Walk(const std::function<void(size_t)>& also = nullptr) {
        return WalkRecords(
            job_, order_,
            [&](size_t index) {
                visited_.push_back(static_cast<int>(index));
                readyQueuedAtVisit_.push_back(Queued(job_.window, mainwindow::WM_ITEMS_READY));
                if (also) also(index);
            },
            mainwindow::WM_ITEMS_READY, ReportBy::Post);
    }

    worker_test::ReadyReceiver receiver_;
    std::atomic<int> stop_{0};
    std::atomic<bool> arrivalPending_{false};
    StripRequests requests_;
    int records_[kRecords] = {};
    std::vector<const void*> order_;
    PictureWorkerJob job_;
    std::vector<int> visited_;
    std::vector<bool> readyQueuedAtVisit_;
};

TEST_F(WorkerWalk, AskedRecordsComeFirstThenTheRestInOrder) {
    requests_.Ask(&records_[3]);
    const bool wentThrough = Walk([&](size_t index) {
        if (index == 3) {
            requests_.Ask(&records_[5]);
            requests_.Ask(&records_[3]);  // already made: not made again
            requests_.Ask(&visited_);     // not a record of this table
        }
    });
    EXPECT_TRUE(wentThrough);
    EXPECT_EQ(visited_, (std::vector<int>{3, 5, 0, 1, 2, 4}));
}

TEST_F(WorkerWalk, ReadyFollowsTheFirstRecordsAndOneArrivalNoticeWaitsAtATime) {
    const struct {
        int readyAfter;
        std::vector<bool> readyQueued;  // at each visit
        bool arrivalQueued;
    } cases[] = {
        {-1, {false, false, false, false, false, false}, false},  // classic: the caller reports at the end
        {kRecords, {false, false, false, false, false, false}, false},
        {2, {false, false, true, true, true, true}, true},
        {0, {true, true, true, true, true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ready after " << c.readyAfter);
        worker_test::ReadyReceiver receiver;
        job_.window = receiver.Window();
        job_.readyAfter = c.readyAfter;
        job_.reported = false;
        arrivalPending_ = false;
        visited_.clear();
        readyQueuedAtVisit_.clear();
        worker_test::PumpPending();
        EXPECT_TRUE(Walk());
        EXPECT_EQ(readyQueuedAtVisit_, c.readyQueued);
        EXPECT_EQ(job_.reported, c.arrivalQueued);
        EXPECT_EQ(Queued(job_.window, mainwindow::WM_STRIPS_ARRIVED), c.arrivalQueued);
        EXPECT_EQ(arrivalPending_.load(), c.arrivalQueued);
        worker_test::PumpPending();
        EXPECT_EQ(receiver.CountOf(mainwindow::WM_ITEMS_READY), c.arrivalQueued ? 1 : 0);
        EXPECT_EQ(receiver.ArrivalNotices(), c.arrivalQueued ? 1 : 0);
    }
}

TEST_F(WorkerWalk, TheStopFlagEndsTheWalkBeforeTheNextRecordAndSilencesTheReport) {
    job_.readyAfter = 2;
    const bool wentThrough = Walk([&](size_t index) {
        if (index == 1) stop_ = 1;
    });
    EXPECT_FALSE(wentThrough);
    EXPECT_EQ(visited_, (std::vector<int>{0, 1}));
    EXPECT_FALSE(Queued(job_.window, mainwindow::WM_ITEMS_READY)) << "a stopped worker reports nothing";
    EXPECT_FALSE(job_.reported);
}

}  // namespace
