// windows_launch.exe: starts a program with a command line of the test's own through
// CreateProcessW, as any Windows program can, lets it write to the standard handles it inherits,
// and ends with the program's exit status.
//
//     windows_launch [/CONIN | /CLOSEDPIPE | /DISCONNECTEDPIPE] PROGRAM COMMAND-LINE-FILE
//
// With /CONIN the program's standard output is the console's input buffer: a console handle,
// as GetConsoleMode finds, to which no write succeeds. With /CLOSEDPIPE it is an anonymous pipe
// whose reader has closed its end, and with /DISCONNECTEDPIPE the client end of a named pipe
// whose server has disconnected it: every write to either fails as Windows fails it for that
// kind of pipe.
//
// The file holds the whole command line in UTF-8, where a three-byte sequence may also stand for
// a lone surrogate: no Unix command line, and so no command line that Wine is given, can carry
// one. Status 125: the program could not be started.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int LAUNCH_FAILED = 125;

// The UTF-16 of UTF-8 text whose three-byte sequences may encode surrogates; false where the
// text is not of that form.
bool utf16_from_utf8(const std::string &text, std::wstring &converted) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80 && lead < 0xC0) {
            return false;
        }
        std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const std::uint32_t byte =
                at + next < text.size() ? static_cast<unsigned char>(text[at + next]) : 0U;
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            point = point << 6 | (byte & 0x3Fu);
        }
        if (point >= 0x10000) {
            converted.push_back(static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10)));
            point = 0xDC00 + (point & 0x3FF);
        }
        converted.push_back(static_cast<wchar_t>(point));
        at += length;
    }
    return true;
}

bool read_file(const wchar_t *name, std::string &contents) {
    std::FILE *file = _wfopen(name, L"rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) != 0;) {
        contents.append(buffer, count);
    }
    const bool whole = std::ferror(file) == 0;
    std::fclose(file);
    return whole;
}

// Sets client to the inheritable client end of a named pipe of this process's own, whose server
// end has connected it and disconnected it again; false where that fails. The server's handle
// stays open, so the pipe is disconnected, not closed.
bool disconnected_pipe_end(HANDLE &client) {
    const std::wstring name =
        L"\\\\.\\pipe\\kestrav-launch-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    if (server == INVALID_HANDLE_VALUE) {
        return false;
    }
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    client = CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    return client != INVALID_HANDLE_VALUE && DisconnectNamedPipe(server);
}

} // namespace

int wmain(int argc, wchar_t *argv[]) {
    const bool console_input = argc > 1 && std::wcscmp(argv[1], L"/CONIN") == 0;
    const bool closed_pipe = argc > 1 && std::wcscmp(argv[1], L"/CLOSEDPIPE") == 0;
    const bool disconnected_pipe = argc > 1 && std::wcscmp(argv[1], L"/DISCONNECTEDPIPE") == 0;
    const int first = console_input || closed_pipe || disconnected_pipe ? 2 : 1;
    std::string text;
    std::wstring command_line;
    if (argc != first + 2 || !read_file(argv[first + 1], text) ||
        !utf16_from_utf8(text, command_line)) {
        std::fputs("windows_launch: usage: windows_launch [/CONIN | /CLOSEDPIPE | "
                   "/DISCONNECTEDPIPE] PROGRAM COMMAND-LINE-FILE (in UTF-8)\n",
                   stderr);
        return LAUNCH_FAILED;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (console_input) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        startup.hStdOutput =
            CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inherited, OPEN_EXISTING, 0, nullptr);
        if (startup.hStdOutput == INVALID_HANDLE_VALUE) {
            std::fputs("launch: there is no console\n", stderr);
            return LAUNCH_FAILED;
        }
    }
    if (closed_pipe) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE reader = nullptr;
        if (!CreatePipe(&reader, &startup.hStdOutput, &inherited, 0)) {
            std::fputs("launch: cannot make a pipe\n", stderr);
            return LAUNCH_FAILED;
        }
        CloseHandle(reader);
    }
    if (disconnected_pipe && !disconnected_pipe_end(startup.hStdOutput)) {
        std::fputs("launch: cannot make a named pipe\n", stderr);
        return LAUNCH_FAILED;
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[first], command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        std::fprintf(stderr, "launch: cannot start the program (error %lu)\n", GetLastError());
        return LAUNCH_FAILED;
    }
    DWORD status = LAUNCH_FAILED;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
