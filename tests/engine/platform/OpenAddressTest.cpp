#include "engine/platform/OpenAddress.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "ScopedEnv.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::OpenAddress;

class OpenAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenAddress::setLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launcherResult;
        });
    }
    void TearDown() override { OpenAddress::setLauncher({}); }

    std::vector<std::vector<std::string>> launched;
    bool launcherResult = true;
};

TEST_F(OpenAddressTest, WebAddressesGoToXdgOpenAsOneArgument) {
    const std::vector<std::string> accepted = {
        "http://example.com",
        "https://example.com/",
        "https://play.example.org/store/apps/details?id=com.ridgeline.sniper",
        "https://example.com/a;b?c=$(id)&d='x'#frag",
        "HTTPS://Example.COM/Path",
        "http://localhost:8080/x",
        "http://192.168.0.1/",
        "http://[::1]:8080/",
        "https://sub-domain.example.co.uk/%20encoded",
    };
    for (const std::string& url : accepted) {
        SCOPED_TRACE(url);
        launched.clear();
        EXPECT_TRUE(OpenAddress::isAllowed(url));
        EXPECT_TRUE(OpenAddress::open(url));
        EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
    }
}

TEST_F(OpenAddressTest, EverythingElseIsRefusedAndLogged) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "http://x y",
        "; rm -rf ~",
        "",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "http://",
        "https:///path",
        "http:example.com",
        "http://exa mple.com",
        "http://example.com/\nInjected: line",
        "http://example.com/\t",
        "http://example.com/\x7f",
        "https://ex\xC3\xA4mple.com",
        "http://user:pass@example.com/",
        "http://-leading.example.com",
        "http://a..b/",
        "http://example.com:99999/",
        "http://example.com:/",
        "http://example.com:80x/",
        "http://[::1/",
        "http://example.com/<script>",
        "http://example.com/`id`",
        "http://example.com/a|b",
        "http://example.com/%zz",
        "http://example.com/%2",
        "-https://example.com",
        " https://example.com",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        launched.clear();
        engine::log::Capture capture;
        EXPECT_FALSE(OpenAddress::isAllowed(url));
        EXPECT_FALSE(OpenAddress::open(url));
        EXPECT_TRUE(launched.empty());
        EXPECT_TRUE(capture.contains("open address: refused")) << capture.text();
        EXPECT_EQ(capture.text().find("Injected: line\n"), std::string::npos)
            << "control characters are escaped";
    }
}

TEST_F(OpenAddressTest, LauncherFailureIsReported) {
    launcherResult = false;
    EXPECT_FALSE(OpenAddress::open("https://example.com"));
    EXPECT_EQ(launched.size(), 1u);
}

class RealLauncherTest : public ::testing::Test {
protected:
    void SetUp() override { OpenAddress::setLauncher({}); }
    testing_support::TempDir bin;
};

TEST_F(RealLauncherTest, WithoutXdgOpenNothingStartsAndItSaysSo) {
    platform_test::ScopedEnv path("PATH", bin.str());
    engine::log::Capture capture;
    EXPECT_FALSE(OpenAddress::open("https://example.com"));
    EXPECT_TRUE(capture.contains("error: launcher: 'xdg-open' was not found")) << capture.text();
}

TEST_F(RealLauncherTest, StartsXdgOpenWithTheAddressAsItsOnlyArgument) {
    const fs::path out = bin / "args.txt";
    bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                              out.string() + ".tmp' '" + out.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    platform_test::ScopedEnv path("PATH", bin.str() + ":/usr/bin:/bin");

    const std::string url = "https://example.com/a;b?c=$(id)&d='x'";
    ASSERT_TRUE(OpenAddress::open(url));
    // The program runs detached; give it time to write its answer.
    for (int i = 0; i < 200 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    const std::string args(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(args, "1\n" + url + "\n");
}

}  // namespace
