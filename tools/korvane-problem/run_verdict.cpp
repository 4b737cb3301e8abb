#include "run_verdict.h"

#include <signal.h>

#include <cmath>
#include <cstdio>

namespace korvane_problem {

std::optional<Verdict> runVerdict(const RunResult& run, double timeLimit, long long memoryBytes) {
  if (!run.startError.empty()) return Verdict::JE;
  if (run.processLimitHit) return Verdict::RTE;
  if (run.wallLimitHit || run.cpuSeconds > timeLimit) return Verdict::TLE;
  if (!run.exited && run.termSignal == SIGXCPU) return Verdict::TLE;
  if (!run.exited && run.termSignal == SIGXFSZ) return Verdict::OLE;
  if (!run.failed()) return std::nullopt;
  return outOfMemory(run, memoryBytes) ? Verdict::MLE : Verdict::RTE;
}

bool outOfMemory(const RunResult& run, long long memoryBytes) {
  return memoryBytes > 0 && (run.memoryLimitHit || run.peakMemoryBytes * 2 >= memoryBytes);
}

std::string juryLimitHit(const RunResult& run, const Limits& limits) {
  char seconds[32];
  if (run.interrupted || !run.startError.empty()) return "";
  if (run.wallLimitHit) {
    std::snprintf(seconds, sizeof seconds, "%g", limits.wallSeconds);
    return "timed out at its limit of " + std::string(seconds) + " s of wall time";
  }
  // The kernel kills at the CPU limit, in whole seconds, and the CPU time it then accounts for may
  // fall short of it (by a tenth on a loaded machine): a kill after half of it is taken for it.
  const bool killed = !run.exited && (run.termSignal == SIGKILL || run.termSignal == SIGXCPU);
  if (killed && limits.cpuSeconds > 0 && run.cpuSeconds * 2 >= std::ceil(limits.cpuSeconds)) {
    std::snprintf(seconds, sizeof seconds, "%g", limits.cpuSeconds);
    return "timed out at its limit of " + std::string(seconds) + " s of CPU time";
  }
  if (!run.exited && run.termSignal == SIGXFSZ) {
    return "wrote a file beyond its limit of " + std::to_string(limits.outputBytes >> 20) + " MiB";
  }
  if (run.failed() && outOfMemory(run, limits.memoryBytes)) {
    return "ran out of memory at its limit of " + std::to_string(limits.memoryBytes >> 20) + " MiB";
  }
  return "";
}

}  // namespace korvane_problem
