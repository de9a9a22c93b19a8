// A malloc to LD_PRELOAD under a replay: small blocks come from the top of one large mapping
// downwards, and freed blocks are reused last-in first-out per size class. Objects made one
// after the other so get falling addresses, the opposite of glibc's, and reuse follows another
// order: a story that reads pointer order, pointer hashes or stale memory tells it differently.
// tools/heap-order-check.sh runs the replays with it. Setting REVERSED_HEAP_REPORT to a file
// name writes the number of blocks it served there at exit, so a check knows it was in use.
#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {

constexpr std::size_t Arena = std::size_t(4) << 30;
constexpr std::size_t Largest = 4096; // larger blocks are glibc's
constexpr std::size_t Header = 16;    // the block's size class, kept before it

char* base = nullptr;
char* top = nullptr;
void* freeLists[Largest / 16 + 1] = {};
unsigned long long served = 0;
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

bool ours(const void* p) {
    return base && static_cast<const char*>(p) >= base && static_cast<const char*>(p) < base + Arena;
}

std::size_t classOf(const void* p) {
    return *reinterpret_cast<const std::size_t*>(static_cast<const char*>(p) - Header);
}

void* take(std::size_t n) {
    if (n > Largest) return __libc_malloc(n);
    const std::size_t c = n == 0 ? 1 : (n + 15) / 16;
    pthread_mutex_lock(&lock);
    if (!base) {
        void* m =
            mmap(nullptr, Arena, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (m == MAP_FAILED) {
            pthread_mutex_unlock(&lock);
            return __libc_malloc(n);
        }
        base = static_cast<char*>(m);
        top = base + Arena;
    }
    void* r;
    if (freeLists[c]) {
        r = freeLists[c];
        freeLists[c] = *static_cast<void**>(r);
    } else if (static_cast<std::size_t>(top - base) >= c * 16 + Header) {
        top -= c * 16 + Header;
        *reinterpret_cast<std::size_t*>(top) = c;
        r = top + Header;
    } else {
        pthread_mutex_unlock(&lock);
        return __libc_malloc(n);
    }
    ++served;
    pthread_mutex_unlock(&lock);
    return r;
}

struct Report {
    ~Report() {
        if (const char* path = std::getenv("REVERSED_HEAP_REPORT"))
            if (std::FILE* f = std::fopen(path, "w")) {
                std::fprintf(f, "%llu\n", served);
                std::fclose(f);
            }
    }
} report;

} // namespace

extern "C" {

void* malloc(std::size_t n) {
    return take(n);
}

void free(void* p) {
    if (!p) return;
    if (!ours(p)) {
        __libc_free(p);
        return;
    }
    const std::size_t c = classOf(p);
    pthread_mutex_lock(&lock);
    *static_cast<void**>(p) = freeLists[c];
    freeLists[c] = p;
    pthread_mutex_unlock(&lock);
}

void* calloc(std::size_t count, std::size_t size) {
    if (size && count > std::size_t(-1) / size) return nullptr;
    const std::size_t n = count * size;
    void* p = take(n);
    if (p) std::memset(p, 0, n);
    return p;
}

void* realloc(void* p, std::size_t n) {
    if (!p) return take(n);
    if (!ours(p)) return __libc_realloc(p, n);
    const std::size_t have = classOf(p) * 16;
    if (n <= have) return p;
    void* q = take(n);
    if (!q) return nullptr;
    std::memcpy(q, p, have);
    free(p);
    return q;
}

std::size_t malloc_usable_size(void* p) {
    if (ours(p)) return classOf(p) * 16;
    using Fn = std::size_t (*)(void*);
    static Fn glibc = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "malloc_usable_size"));
    return p && glibc ? glibc(p) : 0;
}

} // extern "C"
