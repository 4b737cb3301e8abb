// The stream object: binding, opening and the buffer behind every read.
#include <korvane>

#include <cstring>

#include "platform/platform.h"
#include "streams/block_size.h"
#include "streams/chars.h"
#include "streams/messages.h"

std::size_t korvane::detail::streamBlockSize = std::size_t{1} << 17;

InStream inputFile;
InStream outputFile;
InStream answerFile;

InStream::InStream() = default;

InStream::~InStream() = default;

void InStream::init(const std::string& fileName, StreamMode streamMode) {
  // A file opened before is closed, not left open behind the new binding; a standard handle is
  // not the stream's to close.
  if (!standardHandle) close();
  opened = false;
  standardHandle = false;
  boundToHandle_ = false;
  interactive_ = false;
  name = fileName;
  mode = streamMode;
  reset();
}

void InStream::init(std::FILE* handle, StreamMode streamMode) {
  if (!standardHandle && file != handle) close();
  opened = false;
  boundToHandle_ = true;
  interactive_ = false;
  name = "untitled";
  if (handle == stdin) {
    name = "stdin";
    standardHandle = true;
  } else if (handle == stdout) {
    name = "stdout";
    standardHandle = true;
  } else if (handle == stderr) {
    name = "stderr";
    standardHandle = true;
  }
  file = handle;
  mode = streamMode;
  reset();
}

void InStream::reset() {
  if (opened) {
    if (standardHandle) quit(_fail, textOf(korvane::detail::StreamMessage::kResetStandardHandle));
    close();
  }
  if (!boundToHandle_) {
    file = std::fopen(name.c_str(), "rb");
    if (file == nullptr && mode == _output) {
      quit(_pe,
           korvane::detail::fill(textOf(korvane::detail::StreamMessage::kFileNotFound), {name}));
    }
  }
  opened = true;
  if (file != nullptr) korvane::detail::setBinaryMode(file);
  resetBuffer();
}

void InStream::close() {
  if (!opened) return;
  if (file != nullptr) std::fclose(file);
  file = nullptr;
  opened = false;
  resetBuffer();
}

void InStream::resetBuffer() {
  if (file == nullptr) {
    buffer_ = std::vector<char>();
  } else {
    buffer_.resize(kReserve + korvane::detail::streamBlockSize);
  }
  cur_ = end_ = buffer_.data() + (buffer_.empty() ? 0 : kReserve);
  exhausted_ = file == nullptr;
}

int InStream::refill() {
  if (exhausted_) return korvane::detail::kEndOfFile;
  char* const block = buffer_.data() + kReserve;
  const std::size_t wanted = buffer_.size() - kReserve;
  std::size_t got;
  if (interactive_) {
    // The other side may be waiting for what was written to it before it writes again.
    std::fflush(stdout);
    got = korvane::detail::readAvailable(file, block, wanted);
    exhausted_ = got == 0;
  } else {
    got = std::fread(block, 1, wanted, file);
    // fread returns short only at the end or on an error: either way nothing more will come.
    exhausted_ = got < wanted;
  }
  cur_ = block;
  end_ = block + got;
  if (got == 0) return korvane::detail::kEndOfFile;
  return static_cast<signed char>(*cur_++);
}

void InStream::growReserve() {
  // More bytes given back than the reserve holds: move what is unread further in.
  const std::size_t unread = static_cast<std::size_t>(end_ - cur_);
  std::vector<char> larger(buffer_.size() + kReserve);
  std::memcpy(larger.data() + kReserve, cur_, unread);
  buffer_.swap(larger);
  cur_ = buffer_.data() + kReserve;
  end_ = cur_ + unread;
}

void registerValidation() {
  inputFile.init(stdin, _input);
  inputFile.strict = true;
}
