/*
 * Takes write access away from a path and gives it back in lift() or the destructor. Each step is
 * judged by really trying to write, since permission bits alone do not tell what this process may
 * do.
 */
#include "support/WriteProtect.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

bool writable(const fs::path& path) {
    if (fs::is_directory(path)) {
        // A folder cannot be opened for writing, so creating and removing a file inside it is the
        // test.
        std::string probe = (path / "probe-XXXXXX").string();
        const int fd = mkstemp(probe.data());
        if (fd < 0) return false;
        close(fd);
        unlink(probe.c_str());
        return true;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool setImmutable(const fs::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only this one bit changes; the file's other flags are written back as read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

}  // namespace

WriteProtect::WriteProtect(fs::path path) : path_(std::move(path)) {
    std::error_code ec;
    // Saved before the change so that lift() can restore them.
    perms_ = fs::status(path_, ec).permissions();
    fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    if (writable(path_)) immutable_ = setImmutable(path_, true);
    active_ = !writable(path_);
}

WriteProtect::~WriteProtect() {
    lift();
}

void WriteProtect::lift() {
    // The flag goes first, because permissions cannot be changed on an immutable file.
    if (immutable_) setImmutable(path_, false);
    immutable_ = false;
    std::error_code ec;
    fs::permissions(path_, perms_, ec);
    active_ = false;
}

}  // namespace testing_support
