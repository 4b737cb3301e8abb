# What must be the same bytes on every platform, and, on Windows only, the library's header after
# a full <windows.h> and the console layer on a redirected standard output.

# The C99 conversions of messages (Windows: C99 too, not the Microsoft runtime's).
korvane_case(platform-format-conversions PROGRAM format_conversions
             STDOUT [[42 -9 -9223372036854775808 18446744073709551615 -56 1.500000 1.235e+04 1e-05\nFAIL 2a 9223372036854775807   1.5|200 |\n]]
             EXIT 3)

if(NOT WIN32)
  return()
endif()

# Standard output is text mode, so each line ends in CR LF.
korvane_case(windows-headers-even PROGRAM windows_headers STDIN [[260\r\n]] STDOUT [[130 disk\n]])
korvane_case(windows-headers-odd PROGRAM windows_headers STDIN [[7\r\n]]
             STDOUT [[FAIL n = 7 is odd\n]] EXIT 3)
korvane_case(windows-headers-range PROGRAM windows_headers STDIN [[261\r\n]]
             STDOUT [[FAIL Integer parameter [name=n] equals to 261, violates the range [1, 260] (stdin)\n]]
             EXIT 3)
korvane_case(windows-headers-lf-end PROGRAM windows_headers STDIN [[8\n]]
             STDOUT [[FAIL Expected EOLN (stdin)\n]] EXIT 3)

# No escape sequence, no stray byte, nothing on standard error (Wine's own notes included).
korvane_case(windows-console-redirected PROGRAM windows_console
             STDOUT [[0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 red\n]] STDERR_REGEX "^$")
