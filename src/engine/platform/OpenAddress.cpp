/*
 * Vets a web address and hands it to the current launcher as an argument of xdg-open. problem()
 * checks the characters, the percent escapes, the scheme and then the host and port, stopping at
 * the first failure; its text is the reason, and an empty text means the address passed.
 * isAllowed() and open() both rely on it, so they agree on every address. The launcher is
 * process-wide and starts as the real one.
 */
#include "engine/platform/OpenAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/ProcessLauncher.h"

namespace engine {
namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

OpenAddress::Launcher& launcher() {
    static OpenAddress::Launcher current = ProcessLauncher::spawnDetached;
    return current;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

// The characters RFC 3986 allows in an address; anything else is refused rather than guessed at.
bool isUrlChar(char c) {
    static constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
    return std::isalnum(static_cast<unsigned char>(c)) || kMarks.find(c) != std::string_view::npos;
}

bool percentEscapesValid(std::string_view url) {
    for (std::size_t i = url.find('%'); i != std::string_view::npos; i = url.find('%', i + 1)) {
        // Both digits must exist: in "%4" the index i + 2 equals the size, so the escape is
        // refused before url[i + 2] is read.
        if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            return false;
        }
    }
    return true;
}

bool isLabelChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

bool validHostName(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    std::size_t start = 0;
    // The `<=` gives a trailing dot one more pass: for "a." the second label starts at 2, is empty
    // and fails. For "a" the start becomes 2, past the size of 1, and the loop ends.
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(), isLabelChar)) {
            return false;
        }
        start = dot + 1;
    }
    return true;
}

// Tests the characters only, without parsing the groups; dots are let in for an embedded IPv4
// tail.
bool validIpv6(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
}

bool validPort(std::string_view port) {
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first non-digit, so the `end` test refuses "80x". An overflowing
    // number sets `ec`, and "-1" parses but fails the range test.
    return !port.empty() && ec == std::errc{} && end == port.data() + port.size() && value > 0 &&
           value <= 65535;
}

// Why the host[:port] part may not be opened, or empty when it may.
std::string authorityProblem(std::string_view authority) {
    // Text before '@' is user information, so the host actually contacted would be the part after
    // it.
    if (authority.find('@') != std::string_view::npos) return "user names in addresses are not opened";
    std::string_view host = authority;
    std::optional<std::string_view> port;
    bool hostOk = false;
    // Brackets keep the colons of an IPv6 address apart from the port's colon: "[::1]:80" gives
    // host "::1" and port "80".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return "unclosed '[' in host";
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return "bad text after host";
        if (!after.empty()) port = after.substr(1);
        hostOk = validIpv6(host);
    } else {
        // Splitting at the last colon leaves any earlier one in the host, where isLabelChar
        // refuses it. A colon with nothing after it yields an empty port, which validPort refuses.
        if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        hostOk = validHostName(host);
    }
    if (!hostOk) return "bad host name";
    if (port && !validPort(*port)) return "bad port";
    return {};
}

// Why `url` may not be opened, or empty when it may.
std::string problem(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), isUrlChar)) return "characters that do not belong in an address";
    if (!percentEscapesValid(url)) return "a broken %-escape";
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return "only http and https addresses are opened";
    }
    // With no '/', '?' or '#', find_first_of returns npos and the whole rest is taken: "host:80/x"
    // and "host:80" both yield "host:80".
    return authorityProblem(rest.substr(0, rest.find_first_of("/?#")));
}

// Control characters would let a refused address forge extra log lines.
std::string printableForLog(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += fmt::format("\\x{:02x}", u);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool OpenAddress::isAllowed(const std::string& url) {
    return problem(url).empty();
}

bool OpenAddress::open(const std::string& url) {
    if (const std::string why = problem(url); !why.empty()) {
        log::warnf("open address: refused '{}': {}", printableForLog(url), why);
        return false;
    }
    // Logged as it is: an address that passed problem() holds no control characters.
    log::infof("open address: {}", url);
    return launcher()({"xdg-open", url});
}

void OpenAddress::setLauncher(Launcher l) {
    // Calling an empty std::function would throw, so the real launcher takes its place.
    launcher() = l ? std::move(l) : Launcher(ProcessLauncher::spawnDetached);
}

}  // namespace engine
