#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The debug log. Game texts are written verbatim (they may carry markup such as "<color=red>").
// Error lines are counted so that headless reports can say how many happened. The terminal shows
// warnings and errors only; the log file also keeps info and debug lines.
namespace log {

// Chatter that helps whoever reads the log file and nobody at the terminal.
void debug(std::string_view text);
void info(std::string_view text);
void warn(std::string_view text);
void error(std::string_view text);

template <typename... Args>
void debugf(fmt::format_string<Args...> f, Args&&... args) {
    debug(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void infof(fmt::format_string<Args...> f, Args&&... args) {
    info(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void warnf(fmt::format_string<Args...> f, Args&&... args) {
    warn(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void errorf(fmt::format_string<Args...> f, Args&&... args) {
    error(fmt::format(f, std::forward<Args>(args)...));
}

std::size_t errorCount();
void resetErrorCount();

// Adds a rotating file sink under `dir`; the console sink is always present.
void openFile(const std::string& dir);

// Lines seen since the last call, for tests that check what was logged.
struct Capture {
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string text() const;
    bool contains(std::string_view needle) const;

private:
    std::string buffer_;
};

}  // namespace log
}  // namespace engine
