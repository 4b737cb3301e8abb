#include "diagnostics.h"

#include <cstdio>

namespace korvane_problem {
namespace {

std::string warningLine(const std::string& text) { return "warning: " + text; }

}  // namespace

void Diagnostics::fault(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  ++faults_;
}

void Diagnostics::fault(const std::string& line) { fault(std::vector<std::string>{line}); }

void Diagnostics::warning(const std::string& text) {
  lines_.push_back(warningLine(text));
  ++warnings_;
}

void Diagnostics::note(const std::string& line) { lines_.push_back(line); }

void Diagnostics::print() const {
  for (const std::string& line : lines_) std::printf("%s\n", line.c_str());
}

void warn(const std::string& text) {
  // One call writes the line under the stream's lock; the flush shows it before a long wait.
  std::printf("%s\n", warningLine(text).c_str());
  std::fflush(stdout);
}

}  // namespace korvane_problem
