// The buffered writer of generated data.
#include <korvane>

#include <charconv>
#include <cstdio>

#include "output/messages.h"
#include "platform/platform.h"

// Gathers output in a buffer whose first used_ bytes are still pending. Short texts and
// fixed-point numbers are added there; drain writes the pending bytes to file_, and flush, which
// the destructor calls, also empties the stream's own buffer. A short fwrite or a failed fflush
// goes to failWith.
writer_t::writer_t() : writer_t(_crlf) {}

writer_t::writer_t(LineEnd lineEnd, std::FILE* file)
    : file_(file), buffer_(kCapacity), crlf_(lineEnd == _crlf) {
  // Text mode would turn every line feed into CR LF behind the writer's back.
  std::fflush(file_);
  korvane::detail::setBinaryMode(file_);
}

writer_t::~writer_t() { flush(); }

void writer_t::writeText(std::string_view text) {
  if (text.size() <= kCapacity) {
    reserve(text.size());
    std::memcpy(&buffer_[used_], text.data(), text.size());
    used_ += text.size();
    return;
  }
  // The pending bytes go out first to keep the output in order; the long text then bypasses the
  // buffer.
  drain();
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    failWith(textOf(korvane::detail::OutputMessage::kWriteFailed));
}

fixed_real_t fixedReal(double value, int decimals) {
  if (decimals < 0 || decimals > 60) failWith(textOf(korvane::detail::OutputMessage::kBadDecimals));
  return {value, decimals};
}

void writer_t::write(fixed_real_t real) {
  // The longest text: a sign, 309 digits, a point and 60 decimals.
  constexpr std::size_t kLongest = 1 + 309 + 1 + 60;
  // With decimals at most 60, as fixedReal checks, 371 characters hold any double, so to_chars
  // cannot run out of room.
  reserve(kLongest);
  char* const start = &buffer_[used_];
  const std::to_chars_result end =
      std::to_chars(start, start + kLongest, real.value, std::chars_format::fixed, real.decimals);
  used_ += static_cast<std::size_t>(end.ptr - start);
}

void writer_t::drain() {
  if (used_ != 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_)
    failWith(textOf(korvane::detail::OutputMessage::kWriteFailed));
  used_ = 0;
}

void writer_t::flush() {
  drain();
  if (std::fflush(file_) != 0) failWith(textOf(korvane::detail::OutputMessage::kWriteFailed));
}
