// The console layer with standard output redirected: every colour change is a failed console
// call and prints nothing, the text around it comes out whole and in order.
//
//   windows_console             prints each attribute 0 to 15 under itself, then a coloured word
#include <windows.h>

#include <korvane>

#include <cstdint>
#include <cstdio>
#include <string>

int main() {
  // The premise: standard output is not a console.
  DWORD consoleMode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &consoleMode)) {
    std::printf("standard output is a console\n");
    return 1;
  }
  for (std::uint16_t attribute = 0; attribute < 16; ++attribute) {
    textColor(attribute);
    std::printf("%d ", attribute);
  }
  printColored(0x0C, "red");
  printColored(0x07, std::string("\n"));
  textColor(0x07);
}
