// The Windows entry. A program's narrow arguments come from the command line converted to the
// ANSI code page, which maps many characters it lacks to look-alike ASCII ones (a full-width
// digit to a digit, the Kelvin sign to 'K'). This entry takes the arguments as the UTF-16 that
// was typed and hands them to run in UTF-8, so the program reads the same bytes as elsewhere.
// Each text leaves in one write, with CR LF line ends: to a console as the characters
// themselves, whatever its code page, the banner's square among them; to a file or a pipe in
// code page 437, as DOS text. A write to a pipe whose reader has gone fails as a broken pipe. A
// heap too small for the arguments in UTF-8 is a machine that cannot run the program.

#include "entry.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string_view>

namespace {

// A text of the program's, of at most TEXT_CAPACITY bytes, with a carriage return before each
// line feed, takes at most twice as many characters.
constexpr std::size_t WRITTEN_CAPACITY = 2 * kestrav::TEXT_CAPACITY;

// The arguments in UTF-8, with the null pointer that ends them, in one block of the process's
// heap, which lasts as long as the process; nullptr where the heap cannot hold them. A lone
// surrogate, which no character encoding can hold, becomes U+FFFD.
const char *const *utf8_arguments(int argc, const wchar_t *const *argv) {
    const auto count = static_cast<std::size_t>(argc);
    std::size_t bytes = (count + 1) * sizeof(char *);
    for (std::size_t at = 0; at < count; ++at) {
        bytes += static_cast<std::size_t>(
            WideCharToMultiByte(CP_UTF8, 0, argv[at], -1, nullptr, 0, nullptr, nullptr));
    }
    void *const block = HeapAlloc(GetProcessHeap(), 0, bytes);
    if (block == nullptr) {
        return nullptr;
    }
    auto **const list = static_cast<char **>(block);
    char *text = reinterpret_cast<char *>(list + count + 1);
    char *const end = static_cast<char *>(block) + bytes;
    for (std::size_t at = 0; at < count; ++at) {
        list[at] = text;
        text += WideCharToMultiByte(CP_UTF8, 0, argv[at], -1, text, static_cast<int>(end - text),
                                    nullptr, nullptr);
    }
    list[count] = nullptr;
    return list;
}

HANDLE handle_of(int stream) {
    return GetStdHandle(stream == kestrav::STANDARD_ERROR ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

// The errno value of a failed WriteFile. Windows fails a write to a pipe whose reader has gone
// with one of three codes, as the kind of pipe has it: ERROR_NO_DATA for a pipe being closed,
// ERROR_PIPE_NOT_CONNECTED for one whose other end is no longer connected, ERROR_BROKEN_PIPE for
// one that has ended; each is a broken pipe, as elsewhere.
int cause_of_failed_write(DWORD error) {
    switch (error) {
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
    case ERROR_BROKEN_PIPE:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    default:
        return EIO;
    }
}

// The text as UTF-16, every character itself, whatever the console's code page.
int write_to_console(HANDLE console, const char *bytes, std::size_t length) {
    std::array<wchar_t, WRITTEN_CAPACITY> characters;
    const int converted = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(length),
                                              characters.data(), kestrav::TEXT_CAPACITY);
    std::array<wchar_t, WRITTEN_CAPACITY> text;
    DWORD count = 0;
    for (int at = 0; at < converted; ++at) {
        if (characters[static_cast<std::size_t>(at)] == L'\n') {
            text[count++] = L'\r';
        }
        text[count++] = characters[static_cast<std::size_t>(at)];
    }
    DWORD written = 0;
    const bool whole =
        WriteConsoleW(console, text.data(), count, &written, nullptr) != FALSE && written == count;
    return whole ? 0 : EIO;
}

// The text as it stands, each line feed after a carriage return.
int write_to_file(HANDLE file, const char *bytes, std::size_t length) {
    std::array<char, WRITTEN_CAPACITY> text;
    DWORD count = 0;
    for (std::size_t at = 0; at < length; ++at) {
        if (bytes[at] == '\n') {
            text[count++] = '\r';
        }
        text[count++] = bytes[at];
    }
    for (DWORD at = 0; at < count;) {
        DWORD written = 0;
        if (WriteFile(file, text.data() + at, count - at, &written, nullptr) == FALSE) {
            return cause_of_failed_write(GetLastError());
        }
        if (written == 0) {
            return EIO; // no byte taken, and no reason given
        }
        at += written;
    }
    return 0;
}

int write_text(int stream, const char *bytes, std::size_t length) {
    const HANDLE handle = handle_of(stream);
    return is_console(handle) ? write_to_console(handle, bytes, length)
                              : write_to_file(handle, bytes, length);
}

} // namespace

// Windows gives the arguments as C's array of strings.
int wmain(int argc, wchar_t *argv[]) { // NOLINT(modernize-avoid-c-arrays)
    const char *const *const arguments = utf8_arguments(argc, argv);
    if (arguments == nullptr) {
        constexpr std::string_view WHY = KESTRAV_PROGRAM_NAME ": not enough memory\n";
        write_text(kestrav::STANDARD_ERROR, WHY.data(), WHY.size());
        return kestrav::EXIT_CANNOT_RUN;
    }
    const bool on_console = is_console(handle_of(kestrav::STANDARD_OUTPUT));
    return kestrav::run(argc, arguments, write_text,
                        on_console ? kestrav::SQUARE_IN_UTF8 : kestrav::SQUARE_IN_CODE_PAGE_437);
}
