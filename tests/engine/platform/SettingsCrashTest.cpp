/*
 * Proves that a setting survives a SIGKILL once its set has returned. In each round a forked child
 * writes a rising counter and reports every finished set through a pipe, while the parent waits
 * for a first report, kills the child at a random moment and drains the pipe. The parent then
 * reopens the store and compares the stored counter with the highest one reported.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "RawSqlite.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using engine::SettingsStore;
using Clock = std::chrono::steady_clock;

// Runs in the forked child: every value is reported on `ackFd` only after its set has returned.
[[noreturn]] void writeForever(const std::string& saveDir, int first, int ackFd) {
    // Opened after the fork, because an SQLite connection must not be carried across one.
    auto store = SettingsStore::open(saveDir);
    for (int i = first;; ++i) {
        store->setInt("counter", i);
        // _exit skips the exit handlers and test state copied from the parent. The parent then
        // sees a normal exit instead of a SIGKILL and fails the round.
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
    }
}

// Collects acknowledgements from a pipe; keeps the highest value seen.
class AckReader {
public:
    explicit AckReader(int fd) : fd_(fd) {}

    // Reads what is available within `wait`; false at end of file.
    bool readFor(std::chrono::milliseconds wait) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout counts as still open, so callers need a deadline of their own or an end of
        // file to stop.
        if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
        char chunk[4096];
        const ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        pending_.insert(pending_.end(), chunk, chunk + n);
        std::size_t used = 0;
        // A read may end inside an int: with 10 pending bytes and 4-byte ints, two values are
        // taken and 2 bytes wait for the next read.
        for (; used + sizeof(int) <= pending_.size(); used += sizeof(int)) {
            int value = 0;
            std::memcpy(&value, pending_.data() + used, sizeof value);
            last_ = std::max(last_, value);
            ++count_;
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
        return true;
    }

    int last() const { return last_; }
    long count() const { return count_; }

private:
    int fd_;
    std::vector<char> pending_;
    int last_ = 0;
    long count_ = 0;
};

TEST(SettingsCrashTest, AcknowledgedValuesSurviveKillNine) {
    testing_support::TempDir dir;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> killAfterMs(5, 80);
    int next = 1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeForever(dir.str(), next, fds[1]);
        }
        // The parent must drop its copy of the write end, or the draining loop below would never
        // see end of file.
        close(fds[1]);
        AckReader acks(fds[0]);
        // The kill must land inside the write loop, so wait for the first acknowledgement.
        const auto firstDeadline = Clock::now() + std::chrono::seconds(30);
        while (acks.count() == 0 && Clock::now() < firstDeadline &&
               acks.readFor(std::chrono::milliseconds(100))) {
        }
        const auto killAt = Clock::now() + std::chrono::milliseconds(killAfterMs(random));
        while (Clock::now() < killAt && acks.readFor(std::chrono::milliseconds(1))) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports sent before the kill may still sit in the pipe; leaving them unread would make
        // last() too low and break the upper bound.
        while (acks.readFor(std::chrono::milliseconds(1000))) {
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        ASSERT_GT(acks.count(), 0) << "the writer never acknowledged a write";

        const int stored = SettingsStore::open(dir.str())->getInt("counter", -1);
        // At most the one set that committed but was not yet acknowledged can be ahead.
        EXPECT_GE(stored, acks.last());
        EXPECT_LE(stored, acks.last() + 1);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        }
        platform_test::RawSqlite raw(dir / "settings.db");
        EXPECT_EQ(raw.scalar("PRAGMA integrity_check"), "ok");
        // Each round starts above the stored value, so a counter left by the previous round fails
        // the lower bound.
        next = stored + 1;
    }
}

}  // namespace
