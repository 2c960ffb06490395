// windows_version_info.exe: prints what Windows reads of a program's resources, as its properties
// show them: the fixed file and product versions, each string of the version resource in US
// English and Unicode, and then the manifest that CreateProcess reads, as it stands.
//
//     windows_version_info PROGRAM
//
// Status 1: the program has no version resource or no manifest.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t *STRINGS[] = {L"ProductName",     L"ProductVersion", L"FileVersion",
                                      L"FileDescription", L"InternalName",   L"OriginalFilename",
                                      L"LegalCopyright"};

void print_version(const char *name, DWORD high, DWORD low) {
    std::printf("%s=%u.%u.%u.%u\n", name, unsigned{HIWORD(high)}, unsigned{LOWORD(high)},
                unsigned{HIWORD(low)}, unsigned{LOWORD(low)});
}

} // namespace

int wmain(int argc, wchar_t *argv[]) {
    if (argc != 2) {
        std::fputs("windows_version_info: usage: windows_version_info PROGRAM\n", stderr);
        return 1;
    }
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(argv[1], &ignored));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT size = 0;
    if (info.empty() ||
        !GetFileVersionInfoW(argv[1], 0, static_cast<DWORD>(info.size()), info.data()) ||
        !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &size)) {
        std::fputs("versioninfo: no version resource\n", stderr);
        return 1;
    }
    print_version("FILEVERSION", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    print_version("PRODUCTVERSION", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    for (const wchar_t *name : STRINGS) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        wchar_t *value = nullptr;
        if (VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void **>(&value), &size)) {
            std::printf("%ls=%ls\n", name, value);
        }
    }
    const HMODULE program = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC found = program == nullptr ? nullptr
                                           : FindResourceW(program, MAKEINTRESOURCEW(1),
                                                           MAKEINTRESOURCEW(24)); // RT_MANIFEST
    const HGLOBAL manifest = found == nullptr ? nullptr : LoadResource(program, found);
    if (manifest == nullptr) {
        std::fputs("versioninfo: no manifest\n", stderr);
        return 1;
    }
    std::fwrite(LockResource(manifest), 1, SizeofResource(program, found), stdout);
    return 0;
}
