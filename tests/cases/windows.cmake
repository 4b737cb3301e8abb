# Windows only: the library's header after a full <windows.h>, and the console layer on a
# redirected standard output. Standard output is text mode, so each line ends in CR LF.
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
