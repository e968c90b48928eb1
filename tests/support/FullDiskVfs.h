#pragma once
// A disk that is full, for tests of the code that keeps files in SQLite.

#include <dlfcn.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kh::test {

// An SQLite file layer over the default one whose files refuse every write,
// resize and shared-memory map, as on a full disk; reads pass through. The
// client loads SQLite only while it uses it: the layer keeps the library
// loaded while it lives, so that its registration holds. One at a time.
// While `full` is false the layer is a healthy disk (writes pass through).
struct FullDisk {
    struct File {
        sqlite3_file base;  // must come first: SQLite sees this
        sqlite3_file* real;
    };
    struct Sqlite {
        void* library = nullptr;
        decltype(&sqlite3_vfs_find) vfs_find = nullptr;
        decltype(&sqlite3_vfs_register) vfs_register = nullptr;
        decltype(&sqlite3_vfs_unregister) vfs_unregister = nullptr;
        decltype(&sqlite3_malloc) malloc = nullptr;
        decltype(&sqlite3_free) free = nullptr;
        sqlite3_vfs* unix = nullptr;
    };
    static Sqlite& sql() {
        static Sqlite s;
        return s;
    }
    static inline bool full = true;
    static constexpr const char* kName = "kh-full-disk";
    static sqlite3_vfs* lower() { return sql().unix; }
    static File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    static int close(sqlite3_file* f) {
        int rc = self(f)->real->pMethods ? self(f)->real->pMethods->xClose(self(f)->real) : SQLITE_OK;
        sql().free(self(f)->real);
        return rc;
    }
    static int read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return self(f)->real->pMethods->xRead(self(f)->real, b, n, o);
    }
    static int write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return full ? SQLITE_FULL : self(f)->real->pMethods->xWrite(self(f)->real, b, n, o);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 s) {
        return full ? SQLITE_FULL : self(f)->real->pMethods->xTruncate(self(f)->real, s);
    }
    static int sync(sqlite3_file* f, int flags) {
        return full ? SQLITE_IOERR_FSYNC : self(f)->real->pMethods->xSync(self(f)->real, flags);
    }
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
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
        return full ? SQLITE_IOERR_SHMSIZE : self(f)->real->pMethods->xShmMap(self(f)->real, page, size, extend, p);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return full ? SQLITE_IOERR_SHMLOCK : self(f)->real->pMethods->xShmLock(self(f)->real, offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) {
        if (!full) self(f)->real->pMethods->xShmBarrier(self(f)->real);
    }
    static int shmUnmap(sqlite3_file* f, int drop) {
        return full ? SQLITE_OK : self(f)->real->pMethods->xShmUnmap(self(f)->real, drop);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        static const sqlite3_io_methods methods = {2,        close,   read,    write,   truncate, sync,
                                                   size,     lock,    unlock,  reserved, control, sector,
                                                   device,   shmMap,  shmLock, shmBarrier, shmUnmap, nullptr, nullptr};
        File* file = self(f);
        file->base.pMethods = nullptr;
        file->real = static_cast<sqlite3_file*>(sql().malloc(lower()->szOsFile));
        std::memset(file->real, 0, static_cast<std::size_t>(lower()->szOsFile));
        // Nothing new can be made on a full disk.
        if (full && (flags & SQLITE_OPEN_CREATE) != 0 && name != nullptr && ::access(name, F_OK) != 0) {
            sql().free(file->real);
            return SQLITE_CANTOPEN;
        }
        int rc = lower()->xOpen(lower(), name, file->real, flags, outFlags);
        if (rc != SQLITE_OK) {
            sql().free(file->real);
            return rc;
        }
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }
    static int remove(sqlite3_vfs*, const char* name, int sync) {
        return full ? SQLITE_IOERR_DELETE : lower()->xDelete(lower(), name, sync);
    }
    static int access(sqlite3_vfs*, const char* name, int flags, int* out) {
        return lower()->xAccess(lower(), name, flags, out);
    }
    static int fullPath(sqlite3_vfs*, const char* name, int n, char* out) {
        return lower()->xFullPathname(lower(), name, n, out);
    }

    // asDefault: every SQLite file the process opens from now on goes
    // through it (a test of the whole client, whose store names no layer).
    explicit FullDisk(bool asDefault = false, bool startFull = true) {
        full = startFull;
        Sqlite& s = sql();
        s.library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
        if (s.library == nullptr) std::abort();
        s.vfs_find = reinterpret_cast<decltype(s.vfs_find)>(dlsym(s.library, "sqlite3_vfs_find"));
        s.vfs_register = reinterpret_cast<decltype(s.vfs_register)>(dlsym(s.library, "sqlite3_vfs_register"));
        s.vfs_unregister = reinterpret_cast<decltype(s.vfs_unregister)>(dlsym(s.library, "sqlite3_vfs_unregister"));
        s.malloc = reinterpret_cast<decltype(s.malloc)>(dlsym(s.library, "sqlite3_malloc"));
        s.free = reinterpret_cast<decltype(s.free)>(dlsym(s.library, "sqlite3_free"));
        s.unix = s.vfs_find("unix");
        vfs = *lower();
        vfs.szOsFile = static_cast<int>(sizeof(File));
        vfs.zName = kName;
        vfs.pNext = nullptr;
        vfs.xOpen = open;
        vfs.xDelete = remove;
        vfs.xAccess = access;
        vfs.xFullPathname = fullPath;
        s.vfs_register(&vfs, asDefault ? 1 : 0);
    }
    ~FullDisk() {
        sql().vfs_unregister(&vfs);
        dlclose(sql().library);
        sql() = Sqlite{};
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    sqlite3_vfs vfs{};
};

}  // namespace kh::test
