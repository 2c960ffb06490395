// The Windows entry. A program's narrow arguments come from the command line converted to the
// ANSI code page, which maps many characters it lacks to look-alike ASCII ones (a full-width
// digit to a digit, the Kelvin sign to 'K'). This entry takes the arguments as the UTF-16 that
// was typed and hands them to run in UTF-8, so the program reads the same bytes as elsewhere.
// On a console it writes the banner's square as the character itself, whatever the console's
// code page, and a write to a pipe whose reader has gone fails as a broken pipe.

#include "entry.h"

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A lone surrogate, which no character encoding can hold, becomes U+FFFD.
std::string utf8_from_utf16(const wchar_t *text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.pop_back(); // the NUL that ended the text
    return converted;
}

// On a console, U+25A0 through WriteConsoleW, after what the stream holds; in a file or a pipe,
// code page 437's square, like the DOS text around it. The console's code page stays as it is.
int write_square() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode) == FALSE) {
        return kestrav::write_square_in_code_page_437();
    }
    std::fflush(stdout);
    DWORD written = 0;
    if (WriteConsoleW(output, L"\u25A0", 1, &written, nullptr) == FALSE || written != 1) {
        return EIO;
    }
    return 0;
}

// Windows fails a write to a pipe whose reader has gone with one of three codes, as the kind of
// pipe has it: ERROR_NO_DATA for a pipe being closed, ERROR_PIPE_NOT_CONNECTED for one whose
// other end is no longer connected, ERROR_BROKEN_PIPE for one that has ended. The C runtime
// reports the first two as EINVAL; each is a broken pipe, as elsewhere.
int cause_of_failed_write(int reported) {
    switch (GetLastError()) {
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
    case ERROR_BROKEN_PIPE:
        return reported == EINVAL || reported == EPIPE ? EPIPE : reported;
    default:
        return reported;
    }
}

} // namespace

// Windows gives the arguments as C's array of strings.
int wmain(int argc, wchar_t *argv[]) { // NOLINT(modernize-avoid-c-arrays)
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(utf8_from_utf16(argv[i]));
    }
    std::vector<const char *> pointers;
    pointers.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    pointers.push_back(nullptr);
    return kestrav::run(argc, pointers.data(), write_square, cause_of_failed_write);
}
