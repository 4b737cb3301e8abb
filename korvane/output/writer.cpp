// The buffered writer of generated data.
#include <korvane>

#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

writer_t::writer_t(LineEnd lineEnd, std::FILE* file)
    : file_(file), buffer_(kCapacity), crlf_(lineEnd == LineEnd::crlf) {
#if defined(_WIN32)
  // Text mode would turn every line feed into CR LF behind the writer's back.
  std::fflush(file_);
  _setmode(_fileno(file_), _O_BINARY);
#endif
}

writer_t::~writer_t() { flush(); }

void writer_t::write(std::string_view text) {
  if (text.size() <= kCapacity) {
    reserve(text.size());
    std::memcpy(&buffer_[used_], text.data(), text.size());
    used_ += text.size();
    return;
  }
  drain();
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    failWith("writer_t: the output could not be written");
}

void writer_t::drain() {
  if (used_ != 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_)
    failWith("writer_t: the output could not be written");
  used_ = 0;
}

void writer_t::flush() {
  drain();
  if (std::fflush(file_) != 0) failWith("writer_t: the output could not be written");
}
