// The WASI command's start-up, in place of the C library's: it takes the space for the argument
// list by growing the module's memory, so that no allocator is linked, hands the list to run,
// writes each text with fd_write, and ends the process with run's status. A runtime that cannot
// give the arguments, or the memory to hold them, cannot run the program: it ends with the
// program's status for that, with the reason on standard error.
#include "entry.h"

#include <cstddef>
#include <cstdint>
#include <wasi/api.h>

namespace {

constexpr std::size_t PAGE_BYTES = 65536;

// Writes on where the runtime took part of the text; the runtime's errno values are the C
// library's.
int write_whole(int stream, const char *bytes, std::size_t length) {
    while (length > 0) {
        const __wasi_ciovec_t piece{reinterpret_cast<const std::uint8_t *>(bytes), length};
        __wasi_size_t written = 0;
        const __wasi_errno_t failure =
            __wasi_fd_write(static_cast<__wasi_fd_t>(stream), &piece, 1, &written);
        if (failure != __WASI_ERRNO_SUCCESS) {
            return failure;
        }
        if (written == 0) {
            return __WASI_ERRNO_IO; // no byte taken, and no reason given
        }
        bytes += written;
        length -= written;
    }
    return 0;
}

// The address of BYTES of new memory, or nullptr where the memory cannot grow by so much.
void *grown(std::size_t bytes) {
    const std::size_t pages = bytes / PAGE_BYTES + (bytes % PAGE_BYTES != 0 ? 1 : 0);
    const std::size_t before = __builtin_wasm_memory_grow(0, pages);
    return before == SIZE_MAX ? nullptr : reinterpret_cast<void *>(before * PAGE_BYTES);
}

[[noreturn]] void cannot_run(const char *why) {
    kestrav::Text text;
    kestrav::append(text, KESTRAV_PROGRAM_NAME ": ");
    kestrav::append(text, why);
    kestrav::append(text, "\n");
    write_whole(kestrav::STANDARD_ERROR, text.bytes.data(), text.length);
    __wasi_proc_exit(kestrav::EXIT_CANNOT_RUN);
}

} // namespace

// The linker makes this: it runs the constructors of the program and its library.
extern "C" void __wasm_call_ctors();

extern "C" [[noreturn]] void _start() {
    __wasm_call_ctors();
    __wasi_size_t count = 0;
    __wasi_size_t text_bytes = 0;
    if (__wasi_args_sizes_get(&count, &text_bytes) != __WASI_ERRNO_SUCCESS) {
        cannot_run("the runtime gives no arguments");
    }
    // The list of pointers, ended by a null one, and then the arguments' text, where the memory
    // can hold them at all.
    if (count >= SIZE_MAX / sizeof(char *) - 1 ||
        text_bytes > SIZE_MAX - (static_cast<std::size_t>(count) + 1) * sizeof(char *)) {
        cannot_run("not enough memory");
    }
    const std::size_t list_bytes = (static_cast<std::size_t>(count) + 1) * sizeof(char *);
    auto *const memory = static_cast<std::uint8_t *>(grown(list_bytes + text_bytes));
    if (memory == nullptr) {
        cannot_run("not enough memory");
    }
    auto **const list = reinterpret_cast<std::uint8_t **>(memory);
    if (__wasi_args_get(list, memory + list_bytes) != __WASI_ERRNO_SUCCESS) {
        cannot_run("the runtime gives no arguments");
    }
    list[count] = nullptr;
    const int status =
        kestrav::run(static_cast<int>(count), reinterpret_cast<char **>(list), write_whole);
    __wasi_proc_exit(static_cast<__wasi_exitcode_t>(status));
}
