// Byte classes of the readers, read from the public header's one table. The library's own
// tests, never <cctype>: the locale must not change what a validator accepts. A character is a
// signed 8-bit value or -1 for the end of file, which shares the class of the byte 0xFF.
#ifndef KORVANE_KERNEL_CHARS_H_
#define KORVANE_KERNEL_CHARS_H_

#include <korvane>

namespace korvane::detail {

constexpr int kEndOfFile = -1;
constexpr int kDosEnd = kDosEndByte;

constexpr bool hasClass(int c, unsigned char byteClasses) {
  return (kByteClasses.of[static_cast<unsigned char>(c)] & byteClasses) != 0;
}

// Space, tab, line feed and carriage return: what skipBlanks() and seekEof() skip.
constexpr bool isBlank(int c) { return hasClass(c, kBlankByte); }

// The digits are contiguous: two comparisons, cheaper than the table.
constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }

// What the C library's formatted input skips as white space in the C locale: the blanks, vertical
// tab and form feed.
constexpr bool isScanSpace(int c) { return hasClass(c, kScanSpaceByte); }

}  // namespace korvane::detail

#endif  // KORVANE_KERNEL_CHARS_H_
