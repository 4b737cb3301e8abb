// The stream object: binding, opening and the buffer behind every read.
#include <korvane>

#include <cstring>

#include "kernel/chars.h"
#include "platform/platform.h"
#include "streams/block_size.h"
#include "streams/messages.h"
#include "streams/position.h"

std::size_t korvane::detail::streamBlockSize = std::size_t{1} << 17;

InStream inputFile;
InStream outputFile;
InStream answerFile;

char InStream::noBuffer_[kSlack] = {};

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
    cur_ = end_ = noBuffer_;
  } else {
    buffer_.resize(kReserve + korvane::detail::streamBlockSize + kSlack);
    cur_ = end_ = buffer_.data() + kReserve;
    *end_ = '\0';
  }
  exhausted_ = file == nullptr;
  baseOffset_ = -static_cast<long long>(kReserve);
  baseLine_ = 0;
  baseColumn_ = historyColumn_ = -static_cast<long long>(kReserve);
  history_.clear();
  movedReturns_.clear();
}

bool InStream::fill() {
  if (exhausted_) return false;
  // The last bytes read become the reserve in front of the new block.
  korvane::detail::Position::passBlock(*this, end_ - kReserve);
  std::memmove(buffer_.data(), end_ - kReserve, kReserve);
  char* const block = buffer_.data() + kReserve;
  const std::size_t wanted = buffer_.size() - kReserve - kSlack;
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
  *end_ = '\0';
  return got != 0;
}

int InStream::refill() {
  if (!fill()) return korvane::detail::kEndOfFile;
  return static_cast<signed char>(*cur_++);
}

void InStream::growReserve() {
  // More bytes given back than the reserve holds: move what is unread further in, and the bytes
  // read before it back into the new reserve.
  const std::size_t unread = static_cast<std::size_t>(end_ - cur_);
  std::vector<char> larger(buffer_.size() + kReserve);
  std::memcpy(larger.data() + kReserve, cur_, unread);
  buffer_.swap(larger);
  cur_ = buffer_.data() + kReserve;
  end_ = cur_ + unread;
  *end_ = '\0';
  korvane::detail::Position::moveBack(*this, kReserve);
}

void korvane::detail::setLineFeeds(InStream& in, bool lineFeeds) { in.lineFeeds_ = lineFeeds; }

void registerValidation() {
  inputFile.init(stdin, _input);
  inputFile.strict = true;
}
