// The rules by which one ending turns into another, before anything is shown.
#ifndef KORVANE_VERDICTS_ENDING_H_
#define KORVANE_VERDICTS_ENDING_H_

#include <korvane>

#include <string>

namespace korvane::detail {

struct Verdict {
  Outcome result;
  std::string message;
};

// The verdict that quit(result, message) on a stream of the role and name comes to, by the rules
// in their order: the role rule (an outcome other than _fail on a stream not in the _output role
// becomes _fail, naming the stream), the extra-output rule (an _ok whose output holds more than
// blanks becomes _extra; extraOutput is asked only then) and the rule of negative codes. The
// report rule comes later, when the report is written.
Verdict settleVerdict(Outcome result, std::string message, StreamMode mode, const std::string& name,
                      bool (*extraOutput)());

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_ENDING_H_
