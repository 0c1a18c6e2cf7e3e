/*
 * Hands states to the thread and compares them with what a fake disk received. The disk's record
 * is plain data, which the tests read after `finish` or after the thread object is gone. As used
 * here, `finish` waits for the pending write and reports its success, and more can be handed over
 * afterwards.
 */
#include "platform/desktop/save_thread.h"

#include <gmock/gmock.h>

#include <future>

using testing::ElementsAre;

namespace {
/// Keeps what reaches the disk, and can hold the first write on it until the test lets it go.
struct Disk {
    bool write(const QByteArray& bytes)
    {
        // Only a first write may stop here, as a promise can be fulfilled just once.
        if (written.empty() && isHeld) {
            firstBegun.set_value();
            letGo.get_future().wait();
        }
        written.push_back(bytes.toStdString());
        return !bytes.startsWith("full");
    }

    bool isHeld = false;
    std::promise<void> firstBegun;
    std::promise<void> letGo;
    // Plain data, so that ThreadSanitizer reports any hand-over that the thread fails to order.
    std::vector<std::string> written;
};

TEST(SaveThread, WhatIsOvertakenWhileTheDiskIsBusyIsNeverWrittenAndTheNewestComesLast)
{
    Disk disk;
    disk.isHeld = true;
    SaveThread thread([&](const QByteArray& bytes) { return disk.write(bytes); });
    thread.hand("1");
    // Without this wait, "2" or "3" could replace "1" before its write began.
    disk.firstBegun.get_future().wait();
    thread.hand("2");
    thread.hand("3");
    disk.letGo.set_value();
    EXPECT_TRUE(thread.finish());
    EXPECT_THAT(disk.written, ElementsAre("1", "3"));

    for (int state = 4; state <= 2000; ++state)
        thread.hand(QByteArray::number(state));
    EXPECT_TRUE(thread.finish());
    // Timing decides how many of these states are written, so just their order and the last one
    // are checked.
    EXPECT_TRUE(
        std::ranges::is_sorted(disk.written, {}, [](const std::string& bytes) { return std::stoi(bytes); }));
    EXPECT_EQ(disk.written.back(), "2000");
}

TEST(SaveThread, AFailureIsReportedUntilAWriteSucceedsAndTheEndWritesWhatIsWaiting)
{
    Disk disk;
    {
        SaveThread thread([&](const QByteArray& bytes) { return disk.write(bytes); });
        thread.hand("full 1");
        EXPECT_FALSE(thread.finish());
        EXPECT_TRUE(thread.hasFailed());
        thread.hand("2");
        EXPECT_TRUE(thread.finish());
        EXPECT_FALSE(thread.hasFailed());
        // No `finish` follows, so writing this one is left to the destructor at the closing brace.
        // The disk is declared outside the block to outlive it.
        thread.hand("3");
    }
    EXPECT_EQ(disk.written.back(), "3");
}
} // namespace
