// The WASI command's start-up, in place of the C library's: it takes the space for the argument
// list by growing the module's memory, so that no allocator is linked, hands the list to run and
// ends the process with its status. Where the arguments cannot be had it ends as the C
// library's start-up ends.
#include "entry.h"

#include <cstddef>
#include <cstdint>
#include <sysexits.h>
#include <wasi/api.h>

namespace {

constexpr std::size_t PAGE_BYTES = 65536;

// The address of BYTES of new memory, or nullptr where the memory cannot grow by so much.
void *grown(std::size_t bytes) {
    const std::size_t pages = (bytes + PAGE_BYTES - 1) / PAGE_BYTES;
    const std::size_t before = __builtin_wasm_memory_grow(0, pages);
    return before == SIZE_MAX ? nullptr : reinterpret_cast<void *>(before * PAGE_BYTES);
}

} // namespace

// The linker makes this: it runs the constructors of the program and its library.
extern "C" void __wasm_call_ctors();

extern "C" [[noreturn]] void _start() {
    __wasm_call_ctors();
    __wasi_size_t count = 0;
    __wasi_size_t text_bytes = 0;
    if (__wasi_args_sizes_get(&count, &text_bytes) != __WASI_ERRNO_SUCCESS) {
        __wasi_proc_exit(EX_OSERR);
    }
    // The list of pointers, ended by a null one, and then the arguments' text.
    const std::size_t list_bytes = (static_cast<std::size_t>(count) + 1) * sizeof(char *);
    auto *const memory = static_cast<std::uint8_t *>(grown(list_bytes + text_bytes));
    if (memory == nullptr) {
        __wasi_proc_exit(EX_SOFTWARE);
    }
    auto **const list = reinterpret_cast<std::uint8_t **>(memory);
    if (__wasi_args_get(list, memory + list_bytes) != __WASI_ERRNO_SUCCESS) {
        __wasi_proc_exit(EX_OSERR);
    }
    list[count] = nullptr;
    const int status = kestrav::run(static_cast<int>(count), reinterpret_cast<char **>(list));
    __wasi_proc_exit(static_cast<__wasi_exitcode_t>(status));
}
