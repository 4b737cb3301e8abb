// The name=value arguments of validators and generators.
#ifndef KORVANE_ARGUMENTS_PARAMETERS_H_
#define KORVANE_ARGUMENTS_PARAMETERS_H_

namespace korvane::detail {

// Keeps the parameters among argv[1] .. argv[argc - 1]. A generator's other arguments are
// positional and ignored here, and nothing fails at registration; a validator's flags are acted
// on, and an unknown argument or a parameter given twice ends with _fail.
enum class ArgumentRules { validator, generator };
void readArguments(int argc, char* argv[], ArgumentRules rules);

// A validator was given parameters: the end of its input checks that it has read them all.
extern bool parametersToCheck;
// Ends with _fail "Parameter [name=n] is given but never read" for the first such parameter.
void checkParametersRead();

}  // namespace korvane::detail

#endif  // KORVANE_ARGUMENTS_PARAMETERS_H_
