// The texts an export rewrites: a Markdown statement as LaTeX, a test's line ends as the package
// format wants them, and a file-based submission as its standard-input/standard-output twin.
#ifndef KORVANE_PROBLEM_EXPORT_TEXT_H
#define KORVANE_PROBLEM_EXPORT_TEXT_H

#include <string>

namespace korvane_problem {

// The statement for version legacy: \problemname{<name>}, then the Markdown without its "# "
// title line; "## " and "### " headings become \section* and \subsection*, "- " lists itemize,
// `code`, **bold** and *emphasis* their LaTeX forms. Math between $ signs is kept as it is; outside
// it LaTeX's special characters are escaped and a few mathematical signs (≤, ≥, ≠, ×, ⌈, ⌉, ⌊, ⌋,
// ₂) become math.
std::string latexStatement(const std::string& markdown, const std::string& name);

// A CR LF test in the package format's form: each CR LF becomes LF, and each LF without a CR
// before it becomes CR LF, so that a line end wrong for a validator of CR LF stays wrong for one of
// LF (the bridge's input mode undoes the first rule exactly). A CR before no LF stays.
std::string icpcLineEnds(const std::string& test);

// The twin of a submission that reads the file input and writes the file output in its working
// folder: the same program on standard input and output. In C and C++ a statement
// freopen("<input>", <mode>, stdin); (std:: or not) goes, the expression freopen("<input>", <mode>,
// stdin) becomes stdin, and the same for the output and stdout; in comments, and in string
// literals that hold more than the name, a name (in quotes or not) becomes "standard input" or
// "standard output". A source that names neither file is returned as it is; one that still names a
// file after the rewrite (as ifstream("<input>") does) fails, naming the line. shownName is the
// source's name in messages and in the comment the twin starts with.
std::string standardTwin(const std::string& source, const std::string& shownName,
                         const std::string& input, const std::string& output);

}  // namespace korvane_problem

#endif
