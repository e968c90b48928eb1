#pragma once
// A disk that is full, for tests of the code that keeps files in SQLite.

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace kh::test {

// An SQLite file layer over the default one whose files refuse every write,
// resize and shared-memory map, as on a full disk; reads pass through.
struct FullDisk {
    struct File {
        sqlite3_file base;  // must come first: SQLite sees this
        sqlite3_file* real;
    };
    static constexpr const char* kName = "kh-full-disk";
    static sqlite3_vfs* lower() {
        static sqlite3_vfs* const unix = sqlite3_vfs_find("unix");
        return unix;
    }
    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int close(sqlite3_file* f) {
        int rc = self(f)->real->pMethods ? self(f)->real->pMethods->xClose(self(f)->real) : SQLITE_OK;
        sqlite3_free(self(f)->real);
        return rc;
    }
    static int read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return self(f)->real->pMethods->xRead(self(f)->real, b, n, o);
    }
    static int write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; }
    static int truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; }
    static int sync(sqlite3_file*, int) { return SQLITE_IOERR_FSYNC; }
    static int size(sqlite3_file* f, sqlite3_int64* s) { return self(f)->real->pMethods->xFileSize(self(f)->real, s); }
    static int lock(sqlite3_file* f, int l) { return self(f)->real->pMethods->xLock(self(f)->real, l); }
    static int unlock(sqlite3_file* f, int l) { return self(f)->real->pMethods->xUnlock(self(f)->real, l); }
    static int reserved(sqlite3_file* f, int* r) {
        return self(f)->real->pMethods->xCheckReservedLock(self(f)->real, r);
    }
    static int control(sqlite3_file* f, int op, void* arg) {
        return self(f)->real->pMethods->xFileControl(self(f)->real, op, arg);
    }
    static int sector(sqlite3_file* f) { return self(f)->real->pMethods->xSectorSize(self(f)->real); }
    static int device(sqlite3_file* f) { return self(f)->real->pMethods->xDeviceCharacteristics(self(f)->real); }
    static int shmMap(sqlite3_file*, int, int, int, void volatile**) { return SQLITE_IOERR_SHMSIZE; }
    static int shmLock(sqlite3_file*, int, int, int) { return SQLITE_IOERR_SHMLOCK; }
    static void shmBarrier(sqlite3_file*) {}
    static int shmUnmap(sqlite3_file*, int) { return SQLITE_OK; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        static const sqlite3_io_methods methods = {2,        close,   read,    write,   truncate, sync,
                                                   size,     lock,    unlock,  reserved, control, sector,
                                                   device,   shmMap,  shmLock, shmBarrier, shmUnmap, nullptr, nullptr};
        File* file = self(f);
        file->base.pMethods = nullptr;
        file->real = static_cast<sqlite3_file*>(sqlite3_malloc(lower()->szOsFile));
        std::memset(file->real, 0, static_cast<std::size_t>(lower()->szOsFile));
        // Nothing new can be made on a full disk.
        if ((flags & SQLITE_OPEN_CREATE) != 0 && name != nullptr && ::access(name, F_OK) != 0) {
            sqlite3_free(file->real);
            return SQLITE_CANTOPEN;
        }
        int rc = lower()->xOpen(lower(), name, file->real, flags, outFlags);
        if (rc != SQLITE_OK) {
            sqlite3_free(file->real);
            return rc;
        }
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }
    static int remove(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
    static int access(sqlite3_vfs*, const char* name, int flags, int* out) {
        return lower()->xAccess(lower(), name, flags, out);
    }
    static int fullPath(sqlite3_vfs*, const char* name, int n, char* out) {
        return lower()->xFullPathname(lower(), name, n, out);
    }

    // asDefault: every SQLite file the process opens from now on goes
    // through it (a test of the whole client, whose store names no layer).
    explicit FullDisk(bool asDefault = false) {
        vfs = *lower();
        vfs.szOsFile = static_cast<int>(sizeof(File));
        vfs.zName = kName;
        vfs.pNext = nullptr;
        vfs.xOpen = open;
        vfs.xDelete = remove;
        vfs.xAccess = access;
        vfs.xFullPathname = fullPath;
        sqlite3_vfs_register(&vfs, asDefault ? 1 : 0);
    }
    ~FullDisk() { sqlite3_vfs_unregister(&vfs); }
    sqlite3_vfs vfs{};
};

}  // namespace kh::test
