#include "languages.h"

#include <algorithm>

namespace korvane_problem {
namespace {

// Compiled at -O2 in the GNU dialects (M_PI, __int128's limits) and linked statically, as judges
// do: a run of a small program then costs half the time, which a dynamic one spends loading the
// C++ library. A JVM runs with one garbage collector thread and no performance data file, as
// judges run it. checktestdata's and a build folder's lines are made by the build itself.
// clang-format off
const LanguageRow rows[] = {
    {Language::c, "c", {".c"},
     {{"gcc", "-std=gnu11", "-O2", "-pipe", "-static", "{sources}", "-lm", "-o", "{binary}"}},
     {"{binary}"}, "program", false},
    {Language::cpp, "cpp", {".cpp", ".cc", ".cxx", ".c++", ".C"},
     {{"g++", "-std=gnu++17", "-O2", "-pipe", "-static", "-I", "{include}", "{sources}", "-o",
       "{binary}"}},
     {"{binary}"}, "program", false},
    {Language::python3, "python3", {".py", ".py3"}, {}, {"python3", "{entry}"}, "", false},
    {Language::pypy3, "pypy3", {}, {}, {"pypy3", "{entry}"}, "", false},
    {Language::java, "java", {".java"},
     {{"javac", "-encoding", "UTF-8", "-d", "classes", "{sources}"},
      {"jar", "--create", "--file", "{binary}", "-C", "classes", "."}},
     {"java", "-XX:+UseSerialGC", "-XX:-UsePerfData", "{heap}", "{stack}", "-cp", "{binary}",
      "{entry}"},
     "program.jar", true},
    {Language::kotlin, "kotlin", {".kt"},
     {{"kotlinc", "-nowarn", "{sources}", "-include-runtime", "-d", "{binary}"}},
     {"java", "-XX:+UseSerialGC", "-XX:-UsePerfData", "{heap}", "{stack}", "-cp", "{binary}",
      "{entry}"},
     "program.jar", true},
    {Language::bash, "bash", {".sh", ".bash"}, {}, {"bash", "{entry}"}, "", false},
    {Language::checktestdata, "checktestdata", {".ctd"}, {}, {}, "", false},
    {Language::buildRun, "build-run", {}, {}, {}, "", false},
};
// clang-format on

// -Xss beyond a gibibyte is refused by the JVM.
constexpr long long mostStackMiB = 1024;

}  // namespace

const LanguageRow& languageRow(Language language) {
  for (const LanguageRow& row : rows) {
    if (row.language == language) return row;
  }
  return rows[0];
}

std::optional<Language> languageOfFile(const fs::path& file) {
  const std::string extension = file.extension().string();
  for (const LanguageRow& row : rows) {
    if (std::find(row.extensions.begin(), row.extensions.end(), extension) != row.extensions.end())
      return row.language;
  }
  return std::nullopt;
}

std::optional<Language> languageOfCode(const std::string& code) {
  for (const LanguageRow& row : rows) {
    if (code == row.code) return row.language;
  }
  return std::nullopt;
}

std::string submissionLanguages() {
  std::string text;
  for (const LanguageRow& row : rows) {
    if (row.language == Language::checktestdata || row.language == Language::buildRun) continue;
    text += std::string(text.empty() ? "" : ", ") + row.code;
    for (std::size_t i = 0; i < row.extensions.size(); ++i)
      text += (i ? " " : " (") + row.extensions[i] + (i + 1 == row.extensions.size() ? ")" : "");
  }
  return text;
}

std::vector<std::string> expandLine(const std::vector<std::string>& line,
                                    const std::vector<std::string>& sources,
                                    const std::string& entry, const std::string& binary,
                                    const std::string& include, long long memoryBytes) {
  const long long mebibytes = memoryBytes >> 20;
  std::vector<std::string> words;
  for (const std::string& word : line) {
    if (word == "{sources}") {
      words.insert(words.end(), sources.begin(), sources.end());
    } else if (word == "{entry}") {
      words.push_back(entry);
    } else if (word == "{binary}") {
      words.push_back(binary);
    } else if (word == "{include}") {
      words.push_back(include);
    } else if ((word == "{heap}" || word == "{stack}") && memoryBytes < 0) {
      words.push_back(word);
    } else if (word == "{heap}") {
      if (mebibytes > 0) words.push_back("-Xmx" + std::to_string(mebibytes) + "m");
    } else if (word == "{stack}") {
      if (mebibytes > 0)
        words.push_back("-Xss" + std::to_string(std::min(mebibytes, mostStackMiB)) + "m");
    } else {
      words.push_back(word);
    }
  }
  return words;
}

}  // namespace korvane_problem
