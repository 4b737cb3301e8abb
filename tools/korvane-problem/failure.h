// The error that ends a command: main prints "korvane-problem: <message>" on standard error and
// exits with its code (1: the problem is not sound, 2: the command or the package cannot be used,
// 130: interrupted).
#ifndef KORVANE_PROBLEM_FAILURE_H
#define KORVANE_PROBLEM_FAILURE_H

#include <stdexcept>
#include <string>

namespace korvane_problem {

struct Failure : std::runtime_error {
  Failure(const std::string& message, int code = 1) : std::runtime_error(message), exitCode(code) {}
  int exitCode;
};

}  // namespace korvane_problem

#endif
