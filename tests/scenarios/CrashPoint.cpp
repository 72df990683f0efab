/*
 * Puts a counting layer between SQLite and its default VFS. install copies the default VFS, swaps
 * in its own xOpen and registers the copy as the new default, so databases opened afterwards get
 * files whose methods are the wrappers here. Each wrapper forwards to the real file stored behind
 * its header, and xWrite, xTruncate and xSync pass through tick first. The kill number, the
 * counter and the watched prefix are globals shared by install, xOpen and tick; connections opened
 * before install keep the VFS they started with and are not counted.
 */
#include "CrashPoint.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace crashpoint {
namespace {

sqlite3_vfs* real = nullptr;
// SQLite keeps the address of a registered VFS instead of copying it, so this has to have static
// lifetime.
sqlite3_vfs shim;
sqlite3_io_methods methods;
std::string watched;
long count = 0;
long killAt = 0;

// The shim's file: its own header, then the real layer's file in the same allocation.
struct File {
    sqlite3_file base;
    // Decided once in xOpen and read by tick on each write, sync and truncation.
    bool counted;
    // The first byte past this header; it is valid only because install adds sizeof(File) to
    // szOsFile.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

void tick(File* f) {
    if (!f->counted) return;
    // The wrappers call this before they forward, so with killAt 3 two operations reach the real
    // layer and the third does not. With killAt 0 the count, which starts at 1 here, never matches
    // and the layer only counts.
    if (++count == killAt) raise(SIGKILL);
}

int xClose(sqlite3_file* f) {
    return of(f)->inner()->pMethods->xClose(of(f)->inner());
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return of(f)->inner()->pMethods->xRead(of(f)->inner(), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    tick(of(f));
    return of(f)->inner()->pMethods->xWrite(of(f)->inner(), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    tick(of(f));
    return of(f)->inner()->pMethods->xTruncate(of(f)->inner(), size);
}
int xSync(sqlite3_file* f, int flags) {
    tick(of(f));
    return of(f)->inner()->pMethods->xSync(of(f)->inner(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->inner()->pMethods->xFileSize(of(f)->inner(), size);
}
int xLock(sqlite3_file* f, int level) {
    return of(f)->inner()->pMethods->xLock(of(f)->inner(), level);
}
int xUnlock(sqlite3_file* f, int level) {
    return of(f)->inner()->pMethods->xUnlock(of(f)->inner(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return of(f)->inner()->pMethods->xCheckReservedLock(of(f)->inner(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->inner()->pMethods->xFileControl(of(f)->inner(), op, arg);
}
int xSectorSize(sqlite3_file* f) {
    return of(f)->inner()->pMethods->xSectorSize(of(f)->inner());
}
int xDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->inner()->pMethods->xDeviceCharacteristics(of(f)->inner());
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return of(f)->inner()->pMethods->xShmMap(of(f)->inner(), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return of(f)->inner()->pMethods->xShmLock(of(f)->inner(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
    of(f)->inner()->pMethods->xShmBarrier(of(f)->inner());
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
    return of(f)->inner()->pMethods->xShmUnmap(of(f)->inner(), deleteFlag);
}
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    return of(f)->inner()->pMethods->xFetch(of(f)->inner(), off, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return of(f)->inner()->pMethods->xUnfetch(of(f)->inner(), off, p);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = of(f);
    // SQLite passes a null name for temporary files, which stay uncounted. The test is a prefix
    // match, so a database's journal and WAL beside it count as well.
    file->counted = name && std::strncmp(name, watched.c_str(), watched.size()) == 0;
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    // SQLite closes a file only when its methods are set; a failed open leaves them unset.
    f->pMethods = file->inner()->pMethods ? &methods : nullptr;
    return rc;
}

}  // namespace

void install(const std::string& folder, long kill) {
    sqlite3_initialize();
    // Must come before the shim is registered as default: after that, a null name would find the
    // shim itself.
    real = sqlite3_vfs_find(nullptr);
    watched = folder;
    killAt = kill;
    count = 0;
    // Everything but the name, the file size and xOpen stays the real VFS's own, so deleting a
    // journal, for instance, is not counted.
    shim = *real;
    shim.zName = "crashpoint";
    shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    shim.xOpen = xOpen;
    // The list is positional and has to follow the member order of sqlite3_io_methods. Version 3
    // is the one that ends with xFetch and xUnfetch.
    methods = {3,
               xClose,
               xRead,
               xWrite,
               xTruncate,
               xSync,
               xFileSize,
               xLock,
               xUnlock,
               xCheckReservedLock,
               xFileControl,
               xSectorSize,
               xDeviceCharacteristics,
               xShmMap,
               xShmLock,
               xShmBarrier,
               xShmUnmap,
               xFetch,
               xUnfetch};
    // The 1 makes the shim the default, so code that opens a database without naming a VFS goes
    // through it.
    sqlite3_vfs_register(&shim, 1);
}

long ioCount() {
    return count;
}

}  // namespace crashpoint
