// The few Windows calls of the library, declared by hand as the system headers declare them: the
// same types, calling convention and import. <windows.h> and <io.h> would bring thousands of
// names and macros (min, max, ERROR, near, small, ...) into every program built from the single
// header; these declarations bring none, and agree with the system's own when a program includes
// them as well, before or after the library.
#ifndef KORVANE_PLATFORM_WIN32_H_
#define KORVANE_PLATFORM_WIN32_H_

#if defined(_WIN32)

namespace korvane::detail::win32 {

using Dword = unsigned long;  // DWORD
using Handle = void*;         // HANDLE
using Bool = int;             // BOOL

constexpr Dword kStdOutputHandle = static_cast<Dword>(-11);  // STD_OUTPUT_HANDLE
constexpr Dword kStdErrorHandle = static_cast<Dword>(-12);   // STD_ERROR_HANDLE
constexpr int kBinaryMode = 0x8000;                          // _O_BINARY

extern "C" {
__declspec(dllimport) Handle __stdcall GetStdHandle(Dword nStdHandle);
__declspec(dllimport) Bool
    __stdcall SetConsoleTextAttribute(Handle hConsoleOutput, unsigned short wAttributes);
__declspec(dllimport) int __cdecl _setmode(int fileHandle, int mode);
}

}  // namespace korvane::detail::win32

#endif

#endif  // KORVANE_PLATFORM_WIN32_H_
