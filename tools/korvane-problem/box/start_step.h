// What a run failed at before its program started, as the child that starts it, or the box's
// launcher, writes it to the report pipe: the step and errno as two ints, the launcher's
// description of what it was doing after them.
#ifndef KORVANE_PROBLEM_BOX_START_STEP_H
#define KORVANE_PROBLEM_BOX_START_STEP_H

namespace korvane_problem {

enum class StartStep : int { exec, cgroup, userNamespace, box };

}  // namespace korvane_problem

#endif
