// The position of a failing reader: line feeds counted once a block as it is passed, the line
// and column worked out only when a reader fails, and the line that tells a person where.
#include "streams/position.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace korvane::detail {

namespace {

constexpr std::size_t kBefore = 32;  // bytes of the excerpt before the position, at most
constexpr std::size_t kAfter = 32;   // and after it

void writeToStandardError(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 32 || byte > 126) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
}

// The last line feed in [begin, end), or null.
const char* lastLineFeed(const char* begin, const char* end) {
  for (const char* p = end; p != begin;) {
    if (*--p == '\n') return p;
  }
  return nullptr;
}

}  // namespace

void (*positionLineSink)(const std::string& line) = writeToStandardError;

long long countLineFeeds(const char* begin, const char* end) {
  long long total = 0;
#if defined(__GNUC__) || defined(__clang__)
  // Sixteen lanes at a time; a lane's count stays below 256 by summing every 255 rounds.
  using Lanes = unsigned char __attribute__((vector_size(16)));
  const Lanes lineFeeds = Lanes{} + static_cast<unsigned char>('\n');
  while (end - begin >= 16) {
    Lanes counts{};
    for (int round = 0; round < 255 && end - begin >= 16; ++round, begin += 16) {
      Lanes lanes;
      std::memcpy(&lanes, begin, sizeof lanes);
      counts -= reinterpret_cast<Lanes>(lanes == lineFeeds);
    }
    for (int lane = 0; lane < 16; ++lane) total += counts[lane];
  }
#endif
  for (; begin != end; ++begin) total += *begin == '\n';
  return total;
}

void Position::passBlock(InStream& in) {
  const char* const begin = in.block_;
  const char* const end = in.end_;
  if (begin == nullptr || end <= begin) return;
  in.blockLine_ += countLineFeeds(begin, end);
  const char* const lineFeed = lastLineFeed(begin, end);
  in.blockColumn_ = lineFeed != nullptr ? end - lineFeed - 1 : in.blockColumn_ + (end - begin);
  in.blockOffset_ += end - begin;
  const std::size_t size = static_cast<std::size_t>(end - begin);
  if (size >= kBefore) {
    in.history_.assign(end - kBefore, end);
  } else {
    in.history_.append(begin, end);
    if (in.history_.size() > kBefore) in.history_.erase(0, in.history_.size() - kBefore);
  }
}

std::string Position::describe(InStream& in, const char* at) {
  long long offset = 0;
  long long line = 1;
  long long column = 1;
  std::string before;
  std::string after;
  if (in.block_ != nullptr) {
    // Bytes before the block are known from the history only, and the buffer's own start bounds
    // what was given back in front of it.
    const char* const lowest = std::max(in.block_ - static_cast<std::ptrdiff_t>(in.history_.size()),
                                        static_cast<const char*>(in.buffer_.data()));
    at = std::clamp(at, lowest, static_cast<const char*>(in.end_));
    const std::ptrdiff_t fromBlock = at - in.block_;
    offset = std::max(0LL, in.blockOffset_ + fromBlock);
    // What came before the position: the history, then the block up to it.
    std::string seen = in.history_;
    const std::size_t index = seen.size() +
                              static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, fromBlock)) -
                              static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, -fromBlock));
    if (fromBlock > 0) seen.append(in.block_, at);
    seen.resize(index);
    if (fromBlock >= 0) {
      line = in.blockLine_ + countLineFeeds(in.block_, at) + 1;
      const char* const lineFeed = lastLineFeed(in.block_, at);
      column = lineFeed != nullptr ? at - lineFeed : in.blockColumn_ + fromBlock + 1;
    } else {
      const std::string_view given(in.history_.data() + index, in.history_.size() - index);
      const long long lineFeeds = std::count(given.begin(), given.end(), '\n');
      line = std::max(1LL, in.blockLine_ - lineFeeds + 1);
      if (lineFeeds == 0) {
        column = std::max(1LL, in.blockColumn_ + fromBlock + 1);
      } else {
        const std::size_t last = seen.rfind('\n');
        column = last == std::string::npos ? 1 : static_cast<long long>(index - last);
      }
    }
    const std::size_t lineStart = [&] {
      const std::size_t last = seen.rfind('\n');
      return last == std::string::npos ? 0 : last + 1;
    }();
    const std::size_t shownStart = std::max(lineStart, index > kBefore ? index - kBefore : 0);
    if (static_cast<long long>(index - shownStart) < column - 1) before = "...";
    appendEscaped(before, std::string_view(seen).substr(shownStart));

    // What follows: the buffer, then the file itself, through the line feed.
    std::string rest;
    bool lineEnded = false;
    for (const char* p = at; p != in.end_ && rest.size() <= kAfter && !lineEnded; ++p) {
      rest += *p;
      lineEnded = *p == '\n';
    }
    if (!lineEnded && rest.size() <= kAfter && !in.exhausted_ && in.file != nullptr) {
      for (int c; rest.size() <= kAfter && !lineEnded && (c = std::getc(in.file)) != EOF;) {
        rest += static_cast<char>(c);
        lineEnded = c == '\n';
      }
    }
    const bool longer = rest.size() > kAfter;
    if (longer) rest.resize(kAfter);
    appendEscaped(after, rest);
    if (longer) after += "...";
  }
  std::string text = in.name;
  text += ':' + std::to_string(line) + ':' + std::to_string(column) + ": offset " +
          std::to_string(offset) + ": \"" + before + "\" here \"" + after + '"';
  return text;
}

}  // namespace korvane::detail

void InStream::failAt(const char* at, const std::string& message) {
  korvane::detail::positionLineSink(korvane::detail::Position::describe(*this, at));
  quit(_pe, message);
}

void InStream::failHere(const std::string& message) { failAt(cur_, message); }
