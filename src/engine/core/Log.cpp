/*
 * Sends each line two ways: first into the buffers of the live captures, then to one shared logger
 * that is built on first use. Errors also raise an atomic counter, before either step. The text
 * goes in as an argument to a fixed "{}" format, so braces in game text are printed rather than
 * parsed.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

std::atomic<std::size_t> errors{0};
std::mutex captureMutex;
// Every live capture sees every line, so captures may nest.
std::vector<std::string*> captureBuffers;

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        // stderr keeps stdout clean for the JSON report of headless runs.
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        console->set_level(spdlog::level::warn);
        auto l = std::make_shared<spdlog::logger>("ridgeline", console);
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // The logger filters before its sinks do, so this level must stay as low as the lowest
        // sink's, or debug lines would not reach the log file.
        l->set_level(spdlog::level::debug);
        l->flush_on(spdlog::level::warn);
        return l;
    }();
    return *instance;
}

void capture(std::string_view level, std::string_view text) {
    // Held for the whole append, because Capture::text copies the same buffers under this lock.
    std::lock_guard lock(captureMutex);
    for (std::string* b : captureBuffers) b->append(level).append(": ").append(text).append("\n");
}

}  // namespace

void debug(std::string_view text) {
    capture("debug", text);
    logger().debug("{}", text);
}

void info(std::string_view text) {
    capture("info", text);
    logger().info("{}", text);
}

void warn(std::string_view text) {
    capture("warn", text);
    logger().warn("{}", text);
}

void error(std::string_view text) {
    ++errors;
    capture("error", text);
    logger().error("{}", text);
}

std::size_t errorCount() {
    return errors.load();
}
void resetErrorCount() {
    errors = 0;
}

void openFile(const std::string& dir) {
    std::error_code ec;
    // With an error code, a failure here does not throw; the sink's constructor then fails and is
    // handled below.
    std::filesystem::create_directories(dir, ec);
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(dir + "/ridgeline.log",
                                                                           2 * 1024 * 1024, 3);
        file->set_level(spdlog::level::debug);
        logger().sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        warn(std::string("log file unavailable: ") + e.what());
    }
}

Capture::Capture() {
    std::lock_guard lock(captureMutex);
    captureBuffers.push_back(&buffer_);
}

Capture::~Capture() {
    std::lock_guard lock(captureMutex);
    // Matches by address, so captures may end in any order.
    std::erase(captureBuffers, &buffer_);
}

std::string Capture::text() const {
    std::lock_guard lock(captureMutex);
    return buffer_;
}

bool Capture::contains(std::string_view needle) const {
    return text().find(needle) != std::string::npos;
}

}  // namespace engine::log
