// The position of a failing reader: line feeds counted once a block as it is passed, the line
// and column worked out only when a reader fails, and the line that tells a person where.
#include "streams/position.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "streams/messages.h"

namespace korvane::detail {

constexpr std::size_t kExcerptBefore = 32;  // bytes of the excerpt before the position, at most
// Bytes kept from before the buffer: the excerpt's, and as many again for characters given back
// in front of a block, so that the excerpt stays whole up to 32 of them beyond the reserve.
constexpr std::size_t kHistory = 2 * kExcerptBefore;
constexpr std::size_t kExcerptAfter = 32;  // and after it

static void writeLineToStandardError(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

static void appendEscapedExcerpt(std::string& out, std::string_view bytes) {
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
static const char* lastLineFeed(const char* begin, const char* end) {
  for (const char* p = end; p != begin;) {
    if (*--p == '\n') return p;
  }
  return nullptr;
}

void (*positionLineSink)(const std::string& line) = writeLineToStandardError;

long long countLineFeeds(const char* begin, const char* end, const char** last) {
  long long total = 0;
  const char* lastGroup = nullptr;  // the start of the last group of lanes holding a line feed
  const char* lastGroupEnd = nullptr;
#if defined(__GNUC__) || defined(__clang__)
  // Sixteen lanes, four vectors at a time; a lane's count stays below 256 by summing often.
  using Lanes = unsigned char __attribute__((vector_size(16)));
  const Lanes lineFeeds = Lanes{} + static_cast<unsigned char>('\n');
  while (end - begin >= 64) {
    const char* const group = begin;
    Lanes counts{};
    // Four vectors a round, 63 rounds: at most 252 in a lane.
    for (int round = 0; round < 63 && end - begin >= 64; ++round, begin += 64) {
      Lanes lanes[4];
      std::memcpy(lanes, begin, sizeof lanes);
      counts -= reinterpret_cast<Lanes>(lanes[0] == lineFeeds);
      counts -= reinterpret_cast<Lanes>(lanes[1] == lineFeeds);
      counts -= reinterpret_cast<Lanes>(lanes[2] == lineFeeds);
      counts -= reinterpret_cast<Lanes>(lanes[3] == lineFeeds);
    }
    long long found = 0;
    for (int lane = 0; lane < 16; ++lane) found += counts[lane];
    if (found > 0) {
      lastGroup = group;
      lastGroupEnd = begin;
    }
    total += found;
  }
#endif
  const char* const tail = begin;
  for (; begin != end; ++begin) total += *begin == '\n';
  if (last != nullptr) {
    *last = lastLineFeed(tail, end);
    if (*last == nullptr && lastGroup != nullptr) *last = lastLineFeed(lastGroup, lastGroupEnd);
  }
  return total;
}

void Position::passBlock(InStream& in, const char* to) {
  const char* const from = in.buffer_.data();
  if (to <= from) return;
  // The new history is the tail of the old one and the bytes passed: its first byte's column
  // comes from the old history's when it starts there, else from the bytes before it.
  const char* last = nullptr;  // the last line feed passed
  const long long lineFeeds = countLineFeeds(from, to, &last);
  const std::size_t passed = static_cast<std::size_t>(to - from);
  const std::size_t kept = std::min(kHistory, in.history_.size() + passed);
  if (kept > passed) {
    const std::size_t dropped = in.history_.size() - (kept - passed);
    const std::size_t lineFeed = in.history_.rfind('\n', dropped == 0 ? 0 : dropped - 1);
    if (dropped > 0) {
      in.historyColumn_ = lineFeed == std::string::npos
                              ? in.historyColumn_ + static_cast<long long>(dropped)
                              : static_cast<long long>(dropped - lineFeed - 1);
    }
    in.history_.erase(0, dropped);
    in.history_.append(from, to);
  } else {
    const char* const start = to - kept;
    const char* const lineFeed = last == nullptr || last < start ? last : lastLineFeed(from, start);
    in.historyColumn_ =
        lineFeed != nullptr ? start - lineFeed - 1 : in.baseColumn_ + (start - from);
    in.history_.assign(start, to);
  }
  in.baseLine_ += lineFeeds;
  in.baseColumn_ = last != nullptr ? to - last - 1 : in.baseColumn_ + (to - from);
  in.baseOffset_ += to - from;
}

void Position::moveBack(InStream& in, std::size_t count) {
  // Bytes from before the history are unknown: nothing read stands there.
  std::string moved(count, '\0');
  const std::size_t known = std::min(count, in.history_.size());
  std::copy(in.history_.end() - static_cast<std::ptrdiff_t>(known), in.history_.end(),
            moved.end() - static_cast<std::ptrdiff_t>(known));
  in.history_.resize(in.history_.size() - known);
  std::copy(moved.begin(), moved.end(), in.buffer_.begin());
  in.baseOffset_ -= static_cast<long long>(count);
  in.baseLine_ -= std::count(moved.begin(), moved.end(), '\n');
  const std::size_t lineFeed = in.history_.rfind('\n');
  if (known < count) {
    in.baseColumn_ = in.historyColumn_ - static_cast<long long>(count - known);
    in.historyColumn_ = in.baseColumn_;
  } else {
    in.baseColumn_ = lineFeed == std::string::npos
                         ? in.historyColumn_ + static_cast<long long>(in.history_.size())
                         : static_cast<long long>(in.history_.size() - lineFeed - 1);
  }
}

void Position::noteMovedReturn(InStream& in) {
  const long long here = in.baseOffset_ + (in.cur_ - in.buffer_.data());
  auto& moved = in.movedReturns_;
  // The carriage return read again where the last one moved to moves on; any other is new.
  if (!moved.empty() && moved.back().second == here) {
    moved.back().second = here + 1;
    return;
  }
  // Older ones lie beyond the excerpt's reach: the reserve and the history before the position.
  const long long reach = here - static_cast<long long>(kHistory + 2 * kExcerptBefore);
  moved.erase(moved.begin(), std::find_if(moved.begin(), moved.end(),
                                          [reach](const auto& m) { return m.second >= reach; }));
  moved.emplace_back(here, here + 1);
}

// The bytes the reader has seen, from firstOffset on, with the carriage returns that eoln() moved
// back where the file holds them (latest first, each only while it stands where it was moved to).
static void restoreMovedReturns(std::string& bytes, long long firstOffset,
                                const std::vector<std::pair<long long, long long>>& moved) {
  for (auto m = moved.rbegin(); m != moved.rend(); ++m) {
    const long long from = std::max(m->first, firstOffset) - firstOffset;
    const long long to = m->second - firstOffset;
    if (to < 0 || to >= static_cast<long long>(bytes.size())) continue;
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    const auto back = bytes.begin() + static_cast<std::ptrdiff_t>(to);
    if (*back == '\r') std::rotate(first, back, back + 1);
  }
}

std::string Position::describe(InStream& in, const char* at) {
  long long offset = 0;
  long long line = 1;
  long long column = 1;
  std::string before;
  std::string after;
  const char* const base = in.buffer_.data();
  if (base != nullptr) {
    at = std::clamp(at, base, static_cast<const char*>(in.end_));
    offset = std::max(0LL, in.baseOffset_ + (at - base));
    const char* lineFeed = nullptr;
    line = std::max(1LL, in.baseLine_ + countLineFeeds(base, at, &lineFeed) + 1);
    column = std::max(1LL, lineFeed != nullptr ? at - lineFeed : in.baseColumn_ + (at - base) + 1);

    // What the reader has seen, the history and the buffer, in the file's order.
    const long long firstOffset = in.baseOffset_ - static_cast<long long>(in.history_.size());
    std::string bytes = in.history_ + std::string(base, static_cast<const char*>(in.end_));
    restoreMovedReturns(bytes, firstOffset, in.movedReturns_);
    const std::size_t here = in.history_.size() + static_cast<std::size_t>(at - base);

    // What came before the position, from the start of the file on.
    const std::string seen = bytes.substr(0, here);
    std::size_t lineStart = firstOffset < 0 ? static_cast<std::size_t>(-firstOffset) : 0;
    lineStart = std::min(lineStart, seen.size());
    const std::size_t lastInSeen = seen.rfind('\n');
    if (lastInSeen != std::string::npos && lastInSeen + 1 > lineStart) lineStart = lastInSeen + 1;
    const std::size_t shownStart =
        std::max(lineStart, seen.size() > kExcerptBefore ? seen.size() - kExcerptBefore : 0);
    if (static_cast<long long>(seen.size() - shownStart) < column - 1) before = "...";
    appendEscapedExcerpt(before, std::string_view(seen).substr(shownStart));

    // What follows: the buffer, then the file itself, through the line feed.
    std::string rest;
    bool lineEnded = false;
    for (std::size_t i = here; i != bytes.size() && rest.size() <= kExcerptAfter && !lineEnded;
         ++i) {
      rest += bytes[i];
      lineEnded = bytes[i] == '\n';
    }
    // An interactive stream is not read ahead: the other side may be waiting for this one.
    if (!lineEnded && rest.size() <= kExcerptAfter && !in.exhausted_ && !in.interactive_ &&
        in.file != nullptr) {
      for (int c; rest.size() <= kExcerptAfter && !lineEnded && (c = std::getc(in.file)) != EOF;) {
        rest += static_cast<char>(c);
        lineEnded = c == '\n';
      }
    }
    const bool longer = rest.size() > kExcerptAfter;
    if (longer) rest.resize(kExcerptAfter);
    appendEscapedExcerpt(after, rest);
    if (longer) after += "...";
  }
  return fill(textOf(StreamMessage::kPosition),
              {in.name, std::to_string(line), std::to_string(column), std::to_string(offset),
               before, after});
}

}  // namespace korvane::detail

void InStream::failAt(const char* at, const std::string& message) {
  // An interactor's verdict is the one line on standard error: nothing goes before it.
  if (!korvane::detail::verdictsToStandardError) {
    korvane::detail::positionLineSink(korvane::detail::Position::describe(*this, at));
  }
  quit(_pe, message);
}

void InStream::failHere(const std::string& message) { failAt(cur_, message); }
