/*
 * Checks that text written to stderr during a routed call becomes debug log lines, and that stderr
 * leads to its former target once the call returns. Both stdio and raw descriptor writes are
 * covered, so the redirection has to work on the descriptor itself.
 */
#include "engine/core/LibraryOutput.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace {

TEST(LibraryOutput, WhatALibraryPrintsOnStderrBecomesDebugLinesOfTheLog) {
    engine::log::Capture capture;
    engine::routeLibraryOutput("audio library", [] {
        std::fputs("ALSA lib pcm.c:2666: Unknown PCM default\n", stderr);
        // Written past stdio too, as C libraries may.
        const char raw[] = "AL lib: (EE) could not open\n\nno newline at the end";
        // The length leaves out the terminating zero that sizeof counts.
        EXPECT_GT(::write(STDERR_FILENO, raw, sizeof raw - 1), 0);
    });
    // The empty line is dropped, and the last line is logged although no newline ends it.
    EXPECT_EQ(capture.text(),
              "debug: audio library: ALSA lib pcm.c:2666: Unknown PCM default\n"
              "debug: audio library: AL lib: (EE) could not open\n"
              "debug: audio library: no newline at the end\n");
}

TEST(LibraryOutput, StderrIsTheTerminalAgainAfterTheCall) {
    // The duplicate keeps the original target open for comparison; equal inode and device numbers
    // mean the same file.
    const int before = ::dup(STDERR_FILENO);
    engine::routeLibraryOutput("quiet", [] {});
    engine::log::Capture capture;
    engine::routeLibraryOutput("quiet", [] {});
    EXPECT_EQ(capture.text(), "") << "a silent library adds nothing";
    struct stat a {
    }, b{};
    ASSERT_EQ(::fstat(before, &a), 0);
    ASSERT_EQ(::fstat(STDERR_FILENO, &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_dev, b.st_dev);
    ::close(before);
}

}  // namespace
