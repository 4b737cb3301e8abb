// The languages the tool builds and runs programs in: one row each, with the file extensions that
// make a source one of its own, the package format's language code, the lines that compile it and
// the line that runs the result, and how a memory limit applies to it.
#ifndef KORVANE_PROBLEM_LANGUAGES_H
#define KORVANE_PROBLEM_LANGUAGES_H

#include <optional>
#include <string>
#include <vector>

#include "files.h"

namespace korvane_problem {

// checktestdata: a script run by the checktestdata program. buildRun: a folder with the package
// format's build and run scripts.
enum class Language { c, cpp, python3, pypy3, java, kotlin, bash, checktestdata, buildRun };

// In the lines, a word that is a placeholder stands for:
//   {sources}  every source of the program (several words)
//   {entry}    the entry point: a source file (Python, Bash) or a class (Java, Kotlin)
//   {binary}   the build's output: a file, its name ending as the row's output says
//   {include}  the folder holding the korvane header
//   {heap} and {stack}  the JVM's -Xmx and -Xss, from the memory limit of the run
struct LanguageRow {
  Language language;
  const char* code;                               // as in the package format's languages table
  std::vector<std::string> extensions;            // none: only chosen by name (submissions.yaml)
  std::vector<std::vector<std::string>> compile;  // none: run from its sources
  std::vector<std::string> run;
  const char* output;  // the build output's file name
  // A JVM reserves far more address space than it uses: its heap is capped by -Xmx from the
  // memory limit instead of the address space.
  bool ownHeapLimit;
};

const LanguageRow& languageRow(Language language);
// The language a source file's extension names; nothing for a file of none of the rows'.
std::optional<Language> languageOfFile(const fs::path& file);
// By the package format's code (and pypy3, Python 3 run by PyPy); nothing for an unknown code.
std::optional<Language> languageOfCode(const std::string& code);

// The languages a submission can be in, for a message: "c (.c), cpp (.cpp .cc ...), ..., pypy3".
std::string submissionLanguages();

// A line with its placeholders replaced; {heap} and {stack} from memoryBytes (0: no limit, the
// JVM's own defaults; below 0: left for later).
std::vector<std::string> expandLine(const std::vector<std::string>& line,
                                    const std::vector<std::string>& sources,
                                    const std::string& entry, const std::string& binary,
                                    const std::string& include, long long memoryBytes);

}  // namespace korvane_problem

#endif
