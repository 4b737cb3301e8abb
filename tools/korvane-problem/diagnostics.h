// What the tool finds wrong with a problem, or worth a look, besides the results it was asked for:
// faults, which make a command fail, and warnings, which let it go on. All of them go to standard
// output, one line each, a warning as "warning: <text>". A command's own are kept in a Diagnostics
// in the order it finds them, counted, and its exit code comes from them.
#ifndef KORVANE_PROBLEM_DIAGNOSTICS_H
#define KORVANE_PROBLEM_DIAGNOSTICS_H

#include <cstddef>
#include <string>
#include <vector>

namespace korvane_problem {

class Diagnostics {
 public:
  // A fault told in one line or more (those of one test), counted once.
  void fault(const std::vector<std::string>& lines);
  void fault(const std::string& line);
  void warning(const std::string& text);
  // A line among them that is neither: a count, the bound coverage, a submission as expected.
  void note(const std::string& line);

  std::size_t faults() const { return faults_; }
  std::size_t warnings() const { return warnings_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // Each line, in order.
  void print() const;
  // 1 with a fault, else 0.
  int exitCode() const { return faults_ ? 1 : 0; }

 private:
  std::vector<std::string> lines_;
  std::size_t faults_ = 0;
  std::size_t warnings_ = 0;
};

// A warning of the tool's own, of the problem folder or of the machine, printed at once (and
// whole, whatever thread gives it); the command goes on.
void warn(const std::string& text);

}  // namespace korvane_problem

#endif
