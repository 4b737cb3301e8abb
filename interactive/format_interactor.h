// The package format's interactor: run as `<interactor> <input> <answer> <feedback-dir>`, it
// judges by its exit code, 42 accepted and 43 wrong answer, and says why in
// <feedback-dir>/judgemessage.txt.
#ifndef KORVANE_INTERACTIVE_FORMAT_INTERACTOR_H
#define KORVANE_INTERACTIVE_FORMAT_INTERACTOR_H

#include <sys/wait.h>

#include <string>

namespace format_interactor {

struct Verdict {
  bool accepted;
  bool wrong;  // neither: a judge error
  std::string message;
};

// The verdict of an interactor that ended with status, judgemessage its judgemessage.txt (empty
// where it wrote none); the message's line ends are shown as blanks, its last ones dropped.
inline Verdict verdictOf(int status, std::string judgemessage) {
  while (!judgemessage.empty() &&
         (judgemessage.back() == '\n' || judgemessage.back() == '\r' || judgemessage.back() == ' '))
    judgemessage.pop_back();
  for (char& c : judgemessage) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 42) return {true, false, judgemessage};
  if (WIFEXITED(status) && WEXITSTATUS(status) == 43) return {false, true, judgemessage};
  return {false, false, judgemessage};
}

}  // namespace format_interactor

#endif
