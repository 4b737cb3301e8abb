// What a box's first process reports of the box's processes once they have all been reaped: the
// launcher writes it to its --usage-fd, the tool reads it (process.cpp).
#ifndef KORVANE_PROBLEM_BOX_USAGE_H
#define KORVANE_PROBLEM_BOX_USAGE_H

namespace korvane_problem {

struct BoxUsage {
  long long cpuMicroseconds;  // user and system time
  long maxResidentKiB;        // of the largest process
};

}  // namespace korvane_problem

#endif
