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

// The file that the run writes as it ends (the constraints file), null while none is named. The
// first ending takes and runs it before the verdict is shown, or else the handler of a return
// from main does; it gives the message of its failure, or an empty one.
extern std::string (*endOfRunWrite)();

}  // namespace korvane::detail

#endif  // KORVANE_VERDICTS_ENDING_H_
