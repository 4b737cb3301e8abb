// korvane-problem: builds, generates, validates and judges a problem folder in the ICPC/Kattis
// package layout (version 2025-09) with korvane's extensions. See help below.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "box.h"
#include "commands.h"
#include "companions.h"

namespace {

using namespace korvane_problem;

// Turns the command line into one command's run and its exit code. main calls parse, which fills
// Options and the command's name, then dispatch, which answers help and new directly and otherwise
// prepares the runner and the box, opens a Session and runs the command from its table. Usage
// errors are thrown as Failure with code 2 from wherever they are found, and main alone prints
// them and turns them into the exit status; an interrupt turns a command's result or a Failure
// into 130. The help text is a raw string, so a closing parenthesis directly followed by a double
// quote would end it early.
const char* const help = R"(Usage: korvane-problem [options] <command> [arguments]

Works on a problem folder in the ICPC/Kattis package layout, version legacy (the default),
2023-07-draft or 2025-09 as problem_format_version says, each in its own layout and keys
(problem.yaml, statement/ or problem_statement/, data/sample, data/secret, data/invalid_input,
input_validators/, output_validator/ or output_validators/, submissions/<expected verdict>/, the
test groups' testdata.yaml or test_group.yaml), with two extensions: generators/script.txt, one
test a line (a program of generators/ and its arguments, led by the test's name if it has one of
its own, secret/<group>/<name> for a test group's), and a .verdict file beside an invalid test
holding the exact verdict line a korvane validator must print for it. BAPCtools'
generators/generators.yaml is read beside the script. The tests' line ends are declared
(korvane.line_ends: lf or crlf, else LF when a korvane validator reads LF data, CR LF when the
korvane validators read CR LF); a korvane validator of CR LF gets each LF of an LF test as CR LF.

Commands:
  new [--type pass-fail|interactive] <folder>
                    make a skeleton problem (validator, checker or interactor, generator and its
                    script, reference and wrong solutions, a sample, invalid tests) that verify
                    passes: the sum of two integers, or interactive, guessing a number
  build             compile every program once, in parallel, into a cache keyed by its sources;
                    a cached binary is checked against the digest of its bytes before it is
                    used, and one changed since its build is built again, with a warning
  generate          run the script into data/secret/gen-*.in, validate each test, answer it with
                    the reference (the first program of submissions/accepted), and give hand-made
                    tests without an answer the reference's; two identical tests are an error
  validate          every input validator on every test (all must accept) and on every invalid
                    test (one must reject it, and every korvane validator, with its .verdict
                    line where one is given; the others' acceptance is a warning); then
                    one-defect mutants of each valid test, which all must reject (a spelling
                    that validators not on korvane accept is a warning), and the bound
                    coverage from the constraints files of the validators that write one; then
                    every answer by each answer validator (answer_validators/), and the tests of
                    data/invalid_answer, data/invalid_output and data/valid_output
  run [<submission>...]
                    every submission (or those named, as accepted/sum or accepted/sum.cpp) on
                    every test, and each against its folder's expectation, at the time limit
                    and with the margin (problem.yaml's, or from the slowest accepted run)
  verify            build, generate, validate and run; the exit code says whether it is sound
  report [<file.html>]
                    validate and run, then write one self-contained HTML file (default:
                    <problem>/.korvane/report.html): the verdict matrix with CPU times and test
                    sizes, the assessment, mutants accepted, bound coverage, and a chart of time
                    per test against the time limit
  stress <solution> <reference> -- <generator> [<argument>...]
                    draw tests (the arguments, then stress-1, stress-2, ... for a fresh seed)
                    until the solution is not accepted on the reference's answer; shrink the
                    test (each integer argument, 5000 or n=5000, by binary search, then lines
                    removed in halves, quarters, ... and each number by binary search, while
                    the validators accept it and it still fails; at most 600 checks a stage)
                    and save it in stress/ with its answer and command line; exit 1 when one
                    is found
  export [--format legacy|2023-07-draft|2025-09] [--zip] <out-dir>
                    write the problem as a package in that version of the format (default
                    legacy), <out-dir> named as its short name: problem.yaml in the version's
                    keys, the statement (legacy: LaTeX made from the Markdown), data/sample and
                    data/secret with LF line ends (a CR LF test converted, a bare LF becoming
                    CR LF) and their answers, data/invalid_input and the tests of answers
                    and outputs with answer_validators/ in 2025-09 alone, no generators/; each
                    korvane validator, checker or interactor as its sources with the header,
                    the bridge or interactor adapter and sh build and run scripts; other
                    programs as they are; with korvane.input_file, every
                    submission as its standard-input/standard-output twin. The package's own
                    input validators, built by their build scripts, must accept every test and
                    reject every invalid test (one at least, and each korvane one with its
                    .verdict line) before <out-dir>, and with
                    --zip <out-dir>.zip, appear; <out-dir> must not exist, or be empty

Options:
  --problem <folder>   the problem folder (default: the current folder)
  -j, --jobs <n>       parallel jobs (default: one per core)
  --time-limit <s>     instead of problem.yaml's limits.time_limit
  --draws <n>          stress: tests to draw (default 500)
  --cache <folder>     the build cache (default: <problem>/.korvane/cache)
  --korvane-include <folder>
                       the folder holding the single-file header korvane that C++ programs are
                       compiled against (default: the one installed beside this program)
  --unboxed            run every program with the tool's own rights, outside the box (below);
                       every verdict matrix then says so
  --programs <folder>  take every program ready-made from <folder>/<its name> (output_validator,
                       submissions/accepted/percent...) instead of building it; a Windows build
                       as <name>.exe, its verdict lines and report in CR LF read as in LF
  --launcher <command> start every program through the command, its words split at blanks (wine
                       for a Windows build); needs --unboxed: Wine keeps its prefix and server
                       outside the run, where no box sees them. The address space is then not
                       capped (the launcher's own reservations would meet the cap), and only a
                       memory cgroup holds limits.memory. Neither option applies to new or export
  --help               this screen

Programs are C++17 (g++, against korvane), C (gcc), both at -O2 and linked statically, Python 3
(python3, or pypy3 by submissions.yaml's language), Java or Kotlin (a JVM, its heap capped at the
memory limit), Bash (bash, .sh or .bash), each one source file or a folder of sources; a jury
program may also be a folder with build and run scripts, an input validator a checktestdata
script (.ctd). A korvane validator exits 0 or 3, a format one 42 or 43, checktestdata 0 or 1; a
korvane checker or interactor runs with its own command line and report file, a format one with
the format's; without an output validator, the format's default output validation
(default-output-validator, without flags) judges. Each built program is reachable by name in
<problem>/.korvane/bin. A file or folder whose name ends in .disabled or .template is set aside,
as BAPCtools sets it aside, and left out of an export.

problem.yaml's own korvane keys, under korvane:
  input_file, output_file   both or neither, plain file names: each submission (the reference
                            too) runs in a folder holding only the test, under input_file, with
                            an empty standard input, and its output is read from output_file;
                            writing none is WA
  script_generator          every line of generators/script.txt is this generator's arguments

problem.yaml is read as strictly as a test: at most 1 MiB, each key once in its map, a key that
its version does not define warned of and ignored. time_limit, time_resolution and
validation_time (and --time-limit) are numbers of seconds above 0 and at most 3600; memory,
output, validation_memory and validation_output whole MiB from 1 to 1048576 (1 TiB); the time
multipliers from 1 to 100. A test's name is printed with each control byte as \xNN.

Each submission runs in its own process group. More CPU time than the time limit is TLE; it is
stopped at the limit times time_limit_to_tle of CPU time (rounded up to whole seconds) or twice
that of wall time. limits.memory caps its address space and, where the tool may make a memory
cgroup (v2 with memory enabled beside pids, or the v1 memory hierarchy), everything it is charged
(its /tmp and /dev/shm, its output, page cache), 16 MiB of the box's own besides; without one the
address space alone. limits.output caps each file it writes.
The whole group is killed when it ends, at a limit or on Ctrl-C. Verdicts: AC, WA, PE, TLE, RTE,
MLE (a failure after using half the memory limit or more), OLE, JE (the judge failed).
At most 64 processes and threads run at once (interact and the interactor besides). Where the
tool may make a cgroup (v2 with pids enabled for its cgroup's or an ancestor's children,
delegated or as root, else the v1 pids hierarchy), each run has its own: a fork refused there
stops the run, RTE "killed at the process limit", and every process in it is killed at the end,
those that left the group too. Otherwise, for a user other than root, RLIMIT_NPROC holds: 64 in
a user namespace of the run's own, else the user's processes plus 256 shared by all runs; a
refused fork is then the program's own failure (a bomb that sleeps on is TLE). Root without a
cgroup has no such limit. A process that left its group without a cgroup is killed as the tool
ends.
Every program but the compilers runs in a box (korvane-box, beside interact): a session of its
own, without a terminal; namespaces of its own for mounts and processes, and one empty network
and IPC namespace that every box shares, so no network; a root where the system's folders
(/usr, /etc, /bin, /lib...) are read-only and, of the tool's files, only the program and the
absolute paths on its command line (the test, the answer, the output) are seen, read-only, and its
run folder, writable; private /tmp and /dev/shm of the memory limit each; as root it runs as
nobody, otherwise as the tool's user without capabilities in a user namespace of its own; a
seccomp filter refuses TIOCSTI, ptrace, kernel keys, mounts, new namespaces, memfd_create,
System V IPC and POSIX message queues.
When the box's first process sees the program end, it kills what the program left and adds its
CPU time to the run's. Where no box can be made (no user namespaces, say), the tool says why and
stops; --unboxed then runs the programs with the tool's own rights.
An interactive problem (type: interactive) runs each submission with its interactor (a korvane
one, or one of the format's) through interact, by its rules, under the same limits; times and
memory are then the pair's.
Validators, the output validator and generators run under limits.validation_time of CPU time
(default 60 s) and twice that of wall time, and limits.validation_memory of address space
(default 2048 MiB); each file a validator or checker writes is capped at validation_output
(default 8 MiB, at least limits.output), each test a generator writes at 1 GiB. One stopped at a
limit is named with it: "timed out at its limit of 60 s of CPU time".

Runs work in a scratch folder in $TMPDIR, or /dev/shm when TMPDIR is not set, or /tmp.
A command changes data/ only by renaming its own files into place: a file that a program wrote
there meanwhile is removed, and the command fails naming it (and naming a test written over,
whose old bytes are gone). generate and verify hold the problem folder alone, the other commands
share it with each other; one that has to wait says so.

Warnings and faults go to standard output, one line each, a warning as "warning: <text>"; the
error that stops a command goes to standard error as "korvane-problem: <message>".

Exit codes: 0 done and sound; 1 not sound, or a step failed; 2 a usage error or a package that
cannot be read; 130 interrupted.
)";

// Splits at any run of white space and knows no quoting, so a word cannot itself hold a blank.
// Text that is empty or all blanks gives an empty list, which the caller has to check for.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> split;
  for (std::string word; in >> word;) split.push_back(word);
  return split;
}

// Reads the whole text as one positive number or fails with a usage error naming the option.
// strtod leaves end at the first character it did not use: "2.5" ends at the terminator and
// passes, "2.5s" ends at the s and is refused. Writing !(value > 0) instead of value <= 0 refuses
// NaN too, since every comparison with NaN is false.
double number(const std::string& option, const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (!*text || *end || !(value > 0)) throw Failure(option + " needs a positive number", 2);
  return value;
}

// Reads the words from left to right. The first that is neither an option nor an option's value
// becomes the command, later ones its arguments, so options may stand before or after the command.
// Rules that join an option to a command or to another option are therefore checked after the
// loop, when all words are known. command must be empty on entry, or its name would be taken for
// an argument.
Options parse(int argc, char* argv[], std::string& command) {
  Options options;
  // hardware_concurrency may return 0 when the number of cores is unknown; at least one job is
  // then still used.
  options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  options.korvaneInclude = korvaneHeaderFolder();
  // Each stream is asked on its own: with standard output sent to a file, colour goes off while
  // progress still follows standard error.
  options.colour = isatty(1);
  options.progress = isatty(2);
  std::string exportOnly;  // --format or --zip, which only export takes
  std::string newOnly;     // --type, which only new takes
  std::string runsOnly;    // --programs or --launcher, for the commands that run the programs
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next word as the current option's value. It moves the loop's own i, so the word is
    // not read again as an option or argument; call it once per value. The word is taken as it is,
    // even when it begins with a dash.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) throw Failure(a + " needs a value", 2);
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      // Replaces a command already read, so "run --help" shows the help. Words after it no longer
      // find command empty and become arguments, which help ignores.
      command = "help";
    } else if (a == "--problem") {
      options.problem = value();
    } else if (a == "-j" || a == "--jobs") {
      options.jobs = static_cast<int>(number(a, value()));
    } else if (a == "--time-limit") {
      options.timeLimit = number(a, value());
      // The same ceiling as for problem.yaml's limits.time_limit, so the option cannot set a limit
      // that the file could not.
      if (*options.timeLimit > mostSeconds) {
        throw Failure(a + " is at most " + std::to_string(static_cast<int>(mostSeconds)) +
                          " seconds, as limits.time_limit is",
                      2);
      }
    } else if (a == "--draws") {
      options.draws = static_cast<int>(number(a, value()));
    } else if (a == "--") {
      // The marker itself is kept, so that the command can tell what stood before it from what
      // came after. The rest is copied unread: "stress a b -- gen -n 5" gives the arguments a, b,
      // --, gen, -n and 5, and -n is not refused as an unknown option.
      options.arguments.push_back(a);
      while (++i < argc) options.arguments.push_back(argv[i]);
    } else if (a == "--format") {
      // Kept as typed; unlike --type, the value is not checked here.
      options.format = value();
      exportOnly = a;
    } else if (a == "--zip") {
      options.zip = true;
      exportOnly = a;
    } else if (a == "--type") {
      options.type = value();
      // Checked while parsing, so a misspelt type fails before any folder is made.
      if (options.type != "pass-fail" && options.type != "interactive")
        throw Failure("--type is pass-fail or interactive, not " + options.type, 2);
      newOnly = a;
    } else if (a == "--cache") {
      // Made absolute against the folder the tool was started in, so the path means the same
      // wherever it is used later.
      options.cache = fs::absolute(value());
    } else if (a == "--korvane-include") {
      options.korvaneInclude = value();
    } else if (a == "--unboxed") {
      options.unboxed = true;
    } else if (a == "--programs") {
      options.programs = fs::absolute(value());
      runsOnly = a;
    } else if (a == "--launcher") {
      options.launcher = words(value());
      // A value of blanks alone yields no words. Left in, it would look the same as no --launcher
      // at all, because an empty list is how the check after the loop and later code see that none
      // was given.
      if (options.launcher.empty()) throw Failure("--launcher needs a command", 2);
      runsOnly = a;
    } else if (a.size() > 1 && a[0] == '-') {
      // Reached by a word of two or more characters that begins with a dash and matched nothing
      // above. A lone dash goes on to the branches below as a command or argument; an argument
      // such as -5 has to come after --.
      throw Failure("unknown option " + a + " (see --help)", 2);
    } else if (command.empty()) {
      command = a;
    } else {
      options.arguments.push_back(a);
    }
  }
  // help is let through here, so that adding --help to a wrong line shows the help instead of an
  // error. With no command at all, "--zip" alone is reported here, before dispatch can say that
  // none was given.
  if (!exportOnly.empty() && command != "export" && command != "help") {
    throw Failure(exportOnly + " belongs to export (see --help)", 2);
  }
  if (!newOnly.empty() && command != "new" && command != "help") {
    throw Failure(newOnly + " belongs to new (see --help)", 2);
  }
  // export builds the package's own programs as a judge would, from their sources.
  if (!runsOnly.empty() && (command == "new" || command == "export")) {
    // Only the last of the two options is remembered, so the message names that one when both were
    // given.
    throw Failure(runsOnly + " does not apply to " + command + " (see --help)", 2);
  }
  // Possible only now, as --unboxed may follow --launcher on the line.
  if (!options.launcher.empty() && !options.unboxed && command != "help") {
    throw Failure("--launcher needs --unboxed (see --help)", 2);
  }
  return options;
}

// Runs the named command and returns its exit code. The name and the arguments are checked before
// anything is prepared, and the runner and the box are prepared before the Session exists, so a
// usage error or a machine without boxes stops the tool before the problem is opened.
int dispatch(const std::string& command, const Options& options) {
  if (command == "help") {
    // Goes to standard output with code 0, since help was asked for; usage errors only point to
    // it.
    std::fputs(help, stdout);
    return 0;
  }
  // Handled before the table because it has no existing problem to open a Session on: it takes the
  // options alone.
  if (command == "new") return newProblem(options);
  // One row per command that works on an existing problem. takesArguments false makes any leftover
  // word an error here; a command that takes them checks their number itself, as reportCommand
  // does. writesTests is handed to the Session and is true for generate and verify, the two that
  // the help says hold the problem folder alone.
  struct Entry {
    const char* name;
    int (*run)(Session&);
    bool takesArguments;
    bool writesTests;
  };
  // A new command needs its row here and its entry in the help text, which is written by hand and
  // not made from this table.
  const Entry entries[] = {
      {"build", buildCommand, false, false},       {"generate", generateCommand, false, true},
      {"validate", validateCommand, false, false}, {"run", runCommand, true, false},
      {"verify", verifyCommand, false, true},      {"report", reportCommand, true, false},
      {"stress", stressCommand, true, false},      {"export", exportCommand, true, false}};
  for (const Entry& entry : entries) {
    if (command != entry.name) continue;
    // Without this, "build foo" would build everything and silently drop foo.
    if (!entry.takesArguments && !options.arguments.empty()) {
      throw Failure(command + " takes no arguments (see --help)", 2);
    }
    prepareRunner();
    // Set for the whole process and not kept in the Session: judge_run.cpp asks boxing() without
    // one while it puts a command line together. It must therefore be settled before the first
    // program is started.
    setBoxing(!options.unboxed);
    if (!options.unboxed) {
      // An empty text means that boxes can be made, anything else is the reason why not. There is
      // no quiet fall back to running unboxed: the user has to ask for that with --unboxed.
      const std::string why = prepareBox();
      if (!why.empty())
        throw Failure("the programs cannot be boxed here: " + why +
                          " (--unboxed runs them with the tool's own rights)",
                      2);
    }
    // A local of this block, so it is destroyed when the command returns and also when it throws,
    // before main prints the error.
    Session session(options, entry.writesTests);
    return runGuarded(session, entry.run);
  }
  // An empty command matches no row and so arrives here, where it gets a message of its own rather
  // than "unknown command" with a blank name.
  if (command.empty()) throw Failure("no command given (see --help)", 2);
  throw Failure("unknown command " + command + " (see --help)", 2);
}

}  // namespace

// The one place where exceptions end and exit codes are settled: the command's own result, a
// Failure's code, 2 for any other standard exception, and 130 after an interrupt.
int main(int argc, char* argv[]) {
  try {
    std::string command;
    const Options options = parse(argc, argv, command);
    const int code = dispatch(command, options);
    std::fflush(stdout);
    // Asked after the command has returned, so a run cut short is reported as 130 even if the
    // command itself came back with 0.
    return interruptRequested() ? 130 : code;
  } catch (const Failure& failure) {
    // Standard output is buffered, standard error is not. Flushing first keeps the command's
    // findings ahead of the error line when both go to the same terminal or file.
    std::fflush(stdout);
    std::fprintf(stderr, "korvane-problem: %s\n", failure.what());
    // An interrupt can surface as the failure of whatever step it stopped; the message is still
    // printed, but the code tells the caller that the run was interrupted.
    return interruptRequested() ? 130 : failure.exitCode;
  } catch (const std::exception& error) {
    // For exceptions of the standard library, such as a filesystem error from a call made without
    // an error code. They carry no exit code, so 2 is given.
    std::fflush(stdout);
    std::fprintf(stderr, "korvane-problem: %s\n", error.what());
    return 2;
  }
}
