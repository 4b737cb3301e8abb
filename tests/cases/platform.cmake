# What must be the same bytes on every platform, and, on Windows only, the library's header after
# a full <windows.h> and the console layer on a redirected standard output. Run for the library
# build and for the single header (case_prefix, and <program>_program naming each target).

# The C99 conversions of messages (Windows: C99 too, not the Microsoft runtime's).
korvane_case(${case_prefix}platform-format-conversions PROGRAM ${format_conversions_program}
             STDOUT [[42 -9 -9223372036854775808 18446744073709551615 -56 1.500000 1.235e+04 1e-05\nFAIL 2a 9223372036854775807   1.5|200 |\n]]
             EXIT 3)

# A program's own names at global scope (its text lists them), and the platform's headers after
# the library's.
korvane_case(${case_prefix}platform-global-names PROGRAM ${global_names_program}
             STDIN [[7\r\n]] STDOUT [[7 22\n]])
korvane_case(${case_prefix}platform-global-names-range PROGRAM ${global_names_program}
             STDIN [[11\r\n]]
             STDOUT [[FAIL Integer parameter [name=n] equals to 11, violates the range [1, 10] (stdin)\n]]
             EXIT 3)
korvane_case(${case_prefix}platform-headers-after PROGRAM ${platform_headers_program}
             STDOUT [[redirected\n]] STDERR_REGEX "^$")

if(NOT WIN32)
  return()
endif()

# Standard output is text mode, so each line ends in CR LF.
korvane_case(${case_prefix}windows-headers-even PROGRAM ${windows_headers_program}
             STDIN [[260\r\n]] STDOUT [[130 disk\n]])
korvane_case(${case_prefix}windows-headers-odd PROGRAM ${windows_headers_program}
             STDIN [[7\r\n]]
             STDOUT [[FAIL n = 7 is odd\n]] EXIT 3)
korvane_case(${case_prefix}windows-headers-range PROGRAM ${windows_headers_program}
             STDIN [[261\r\n]]
             STDOUT [[FAIL Integer parameter [name=n] equals to 261, violates the range [1, 260] (stdin)\n]]
             EXIT 3)
korvane_case(${case_prefix}windows-headers-lf-end PROGRAM ${windows_headers_program}
             STDIN [[8\n]]
             STDOUT [[FAIL Expected EOLN (stdin)\n]] EXIT 3)

# No escape sequence, no stray byte, nothing on standard error (Wine's own notes included).
korvane_case(${case_prefix}windows-console-redirected PROGRAM ${windows_console_program}
             STDOUT [[0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 red\n]] STDERR_REGEX "^$")
