/*
 * Converts the texts of a package: a Markdown statement to LaTeX, the line ends of a test, and a
 * program that opens named files to one on standard input and output. The statement is handled
 * line by line, with the open list as the only state carried between lines, and each line is split
 * into math, code and text that is escaped. The twin of a program is made in two passes: freopen
 * calls go first, then a scan over comments and literals rewrites the remaining names. A name that
 * can't be rewritten ends in a Failure, not in a twin that still opens the file.
 */
#include "export_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "files.h"

namespace korvane_problem {
namespace {

// Replaces every occurrence of from in text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a to that contains from is not replaced again.
  // from must not be empty: it would match at every position and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// Text outside math: LaTeX's special characters escaped, a few signs as math.
std::string latexText(const std::string& text) {
  // The signs are matched as byte sequences, since one of them can take several chars. The
  // backslash stands here too, and because output is not scanned again, the braces of
  // \textbackslash{} are not escaped in turn.
  static const std::pair<const char*, const char*> signs[] = {{"≤", "$\\le$"},
                                                              {"≥", "$\\ge$"},
                                                              {"≠", "$\\ne$"},
                                                              {"×", "$\\times$"},
                                                              {"⌈", "$\\lceil$"},
                                                              {"⌉", "$\\rceil$"},
                                                              {"⌊", "$\\lfloor$"},
                                                              {"⌋", "$\\rfloor$"},
                                                              {"₂", "$_2$"},
                                                              {"…", "\\ldots{}"},
                                                              {"\\", "\\textbackslash{}"}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool sign = false;
    for (const auto& [from, to] : signs) {
      const std::string f = from;
      if (text.compare(i, f.size(), f) == 0) {
        out += to;
        // The loop's ++i adds the last byte: a sign of three bytes moves i by 2 here and by 1
        // there.
        i += f.size() - 1;
        sign = true;
        break;
      }
    }
    if (sign) continue;
    const char c = text[i];
    if (c == '&' || c == '%' || c == '#' || c == '_' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '~' || c == '^') {
      out += c == '~' ? "\\textasciitilde{}" : "\\textasciicircum{}";
    } else if (c == '<' || c == '>') {
      out += c == '<' ? "\\textless{}" : "\\textgreater{}";
    } else {
      out += c;
    }
  }
  return out;
}

// One line of Markdown: $math$ kept, `code`, **bold** and *emphasis* converted, the rest escaped.
std::string latexLine(const std::string& line) {
  std::string out;
  std::string text;
  bool bold = false;
  bool emphasis = false;
  // Plain characters gather in text and are escaped together. This must run before any command is
  // appended to out, or the text would land behind it, and the commands themselves must stay out
  // of text, or their backslashes would be escaped.
  auto flush = [&] {
    out += latexText(text);
    text.clear();
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Math and code are taken whole up to the partner on the same line, so a star in $a*b$ starts
    // no emphasis. A backtick without a partner is plain text.
    const std::size_t close = c == '$' || c == '`' ? line.find(c, i + 1) : std::string::npos;
    if (close != std::string::npos) {
      flush();
      const std::string inner = line.substr(i + 1, close - i - 1);
      out += c == '$' ? "$" + inner + "$" : "\\texttt{" + latexText(inner) + "}";
      i = close;
    } else if (c == '*' && i + 1 < line.size() && line[i + 1] == '*') {
      flush();
      out += bold ? "}" : "\\textbf{";
      bold = !bold;
      ++i;
    } else if (c == '*' && (emphasis || (i + 1 < line.size() && line[i + 1] != ' '))) {
      flush();
      out += emphasis ? "}" : "\\emph{";
      emphasis = !emphasis;
    } else {
      text += c;
    }
  }
  flush();
  // Markup left open ends with its line, which keeps the braces balanced.
  if (bold) out += "}";
  if (emphasis) out += "}";
  return out;
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::string latexStatement(const std::string& markdown, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(markdown);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  // The title line is dropped because \problemname already shows the name. A later "# " line is
  // not a title here and goes through as text.
  if (first < lines.size() && startsWith(lines[first], "# ")) {
    ++first;
    while (first < lines.size() && lines[first].empty()) ++first;
  }
  std::string out = "\\problemname{" + latexText(name) + "}\n\n";
  bool list = false;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool item = startsWith(line, "- ") || startsWith(line, "* ");
    // An indented line stays inside the open item. An empty line doesn't, so "- a", "", "- b"
    // gives two itemize blocks with one item each.
    const bool continued = list && !line.empty() && (line[0] == ' ' || line[0] == '\t');
    if (list && !item && !continued) {
      out += "\\end{itemize}\n";
      list = false;
    }
    if (item) {
      if (!list) out += "\\begin{itemize}\n";
      list = true;
      out += "\\item " + latexLine(line.substr(2)) + "\n";
    } else if (startsWith(line, "### ")) {
      out += "\\subsection*{" + latexLine(line.substr(4)) + "}\n";
    } else if (startsWith(line, "## ")) {
      out += "\\section*{" + latexLine(line.substr(3)) + "}\n";
    } else {
      out += latexLine(line) + "\n";
    }
  }
  if (list) out += "\\end{itemize}\n";
  return out;
}

// Swaps the two line ends in one pass: "a\r\nb\n" becomes "a\nb\r\n". A CR without an LF behind it
// is kept.
std::string icpcLineEnds(const std::string& test) {
  std::string out;
  out.reserve(test.size());
  for (std::size_t i = 0; i < test.size(); ++i) {
    if (test[i] == '\r' && i + 1 < test.size() && test[i + 1] == '\n') {
      out += '\n';
      // The LF belongs to the pair just written; read again, it would add a CR LF.
      ++i;
    } else if (test[i] == '\n') {
      out += "\r\n";
    } else {
      out += test[i];
    }
  }
  return out;
}

namespace {

enum class Syntax { cLike, python, plain };

// The comparison is case-sensitive, and a name without an extension is plain.
Syntax syntaxOf(const std::string& name) {
  const std::string extension = fs::path(name).extension().string();
  for (const char* e : {".c", ".cc", ".cpp", ".cxx", ".h", ".hpp"}) {
    if (extension == e) return Syntax::cLike;
  }
  return extension == ".py" ? Syntax::python : Syntax::plain;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Stops at a line end, so a freopen call spread over several lines is not recognized. The result
// may be text.size(), where compare is still valid.
std::size_t skipBlanks(const std::string& text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The end of freopen("<file>", "<mode>", <stream>) whose name starts at at, blanks allowed between
// the parts; 0 when the text there is no such call.
std::size_t freopenEnd(const std::string& text, std::size_t at, const std::string& file,
                       const std::string& stream) {
  // Skips blanks, then moves at behind part only if it matches, so the parts must be asked for in
  // their order in the call.
  auto expect = [&](const std::string& part) {
    at = skipBlanks(text, at);
    if (text.compare(at, part.size(), part) != 0) return false;
    at += part.size();
    return true;
  };
  if (!expect("freopen") || !expect("(") || !expect("\"" + file + "\"") || !expect(",") ||
      !expect("\"")) {
    // 0 can't be a real end, since a match lies behind at least the word freopen.
    return 0;
  }
  while (at < text.size() && ((text[at] >= 'a' && text[at] <= 'z') || text[at] == '+')) ++at;
  return expect("\"") && expect(",") && expect(stream) && expect(")") ? at : 0;
}

// freopen("<file>", <mode>, <stream>) of C and C++, std:: or not: a statement alone on its line
// goes with the line, an expression becomes the stream.
std::string withoutFreopen(const std::string& source, const std::string& file,
                           const std::string& stream) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = source.find("freopen"); at != std::string::npos;
       at = source.find("freopen", at + 1)) {
    // A std:: prefix belongs to the call and must go with it, or "std::stdin" would be left.
    std::size_t start = at >= 5 && source.compare(at - 5, 5, "std::") == 0 ? at - 5 : at;
    if (start < copied) continue;
    const std::size_t end = freopenEnd(source, at, file, stream);
    if (end == 0) continue;
    const std::size_t lineStart =
        source.rfind('\n', start) == std::string::npos ? 0 : source.rfind('\n', start) + 1;
    std::size_t after = skipBlanks(source, end);
    // Alone means blanks before the call, and a semicolon and at most blanks after it. So a line
    // with just freopen("a.in", "r", stdin); disappears, while if (!freopen("a.in", "r", stdin))
    // becomes if (!stdin).
    const bool alone = skipBlanks(source, lineStart) == start && after < source.size() &&
                       source[after] == ';' &&
                       (skipBlanks(source, after + 1) == source.size() ||
                        source[skipBlanks(source, after + 1)] == '\n');
    if (alone) {
      out += source.substr(copied, lineStart - copied);
      copied = std::min(skipBlanks(source, after + 1) + 1, source.size());
    } else {
      out += source.substr(copied, start - copied) + stream;
      copied = end;
    }
    // The next search starts at at + 1, which is exactly copied. copied is at least 1 here, so
    // this can't wrap.
    at = copied - 1;
  }
  return out + source.substr(copied);
}

struct Names {
  std::string input;
  std::string output;
};

// Quoted names go first and take their quotes with them; the other way round, the quotes would
// stay around "standard input".
std::string named(std::string text, const Names& names) {
  text = replaced(text, "\"" + names.input + "\"", "standard input");
  text = replaced(text, "\"" + names.output + "\"", "standard output");
  return replaced(replaced(text, names.input, "standard input"), names.output, "standard output");
}

// Rewrites the names in comments and in string literals that hold more than a name; a literal that
// is a name alone is a file the program opens.
std::string renamed(const std::string& source, Syntax syntax, const Names& names,
                    const std::string& shownName) {
  const std::string lineComment = syntax == Syntax::cLike ? "//" : "#";
  std::string out;
  std::size_t i = 0;
  auto lineAt = [&](std::size_t at) {
    const std::size_t start =
        source.rfind('\n', at) == std::string::npos ? 0 : source.rfind('\n', at) + 1;
    std::size_t length = source.find('\n', at) - start;
    std::string line = source.substr(start, length);
    line.erase(0, line.find_first_not_of(" \t"));
    return line;
  };
  while (i < source.size()) {
    const char c = source[i];
    std::size_t end = i + 1;
    bool comment = false;
    bool literal = false;
    if (syntax != Syntax::plain && source.compare(i, lineComment.size(), lineComment) == 0) {
      // find gives npos when no line end follows, and min turns that into the end of the source.
      // The block comment and triple quote below subtract the closing mark's length first, so that
      // adding it back gives the same end.
      end = std::min(source.find('\n', i), source.size());
      comment = true;
    } else if (syntax == Syntax::cLike && source.compare(i, 2, "/*") == 0) {
      end = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
      comment = true;
    } else if (syntax != Syntax::plain && (c == '"' || c == '\'')) {
      const std::string triple(3, c);
      const bool isTriple = syntax == Syntax::python && source.compare(i, 3, triple) == 0;
      end = isTriple ? std::min(source.find(triple, i + 3), source.size() - 3) + 3 : i + 1;
      while (!isTriple && end < source.size() && source[end] != c && source[end] != '\n') {
        // An escape counts as two characters, so \" doesn't close the literal. This can step past
        // the end, which the min below corrects.
        end += source[end] == '\\' ? 2 : 1;
      }
      end = isTriple ? end : std::min(end + 1, source.size());
      literal = true;
    }
    const std::string piece = source.substr(i, end - i);
    if (comment) {
      out += named(piece, names);
    } else if (literal) {
      // The piece without its first and last character. If that is exactly a file name, the
      // program still opens the file by a way that was not rewritten, so the export stops.
      const std::string inner = piece.size() >= 2 ? piece.substr(1, piece.size() - 2) : "";
      if (inner == names.input || inner == names.output) {
        throw Failure("cannot make a standard-input twin of " + shownName + ": \"" + lineAt(i) +
                      "\" still names " + inner + " (only freopen(\"" + inner +
                      "\", ...) of stdin or stdout is rewritten)");
      }
      out += named(piece, names);
    } else {
      out += piece;
    }
    i = end;
  }
  // Plain text was copied unchanged, so a name found here stood in the source.
  if (syntax == Syntax::plain &&
      (out.find(names.input) != std::string::npos || out.find(names.output) != std::string::npos)) {
    throw Failure("cannot make a standard-input twin of " + shownName +
                  ": it names the files, in a language the export does not rewrite");
  }
  return out;
}

}  // namespace

std::string standardTwin(const std::string& source, const std::string& shownName,
                         const std::string& input, const std::string& output) {
  // A program that mentions neither file comes back unchanged, without the note.
  if (source.find(input) == std::string::npos && source.find(output) == std::string::npos) {
    return source;
  }
  const Syntax syntax = syntaxOf(shownName);
  std::string text = source;
  // This must come before renamed, which would throw on the file name inside a freopen call.
  if (syntax == Syntax::cLike) {
    text = withoutFreopen(withoutFreopen(text, input, "stdin"), output, "stdout");
  }
  text = renamed(text, syntax, {input, output}, shownName);
  const std::string mark = syntax == Syntax::python ? "# " : "// ";
  const std::string note =
      mark + "Made by korvane-problem export from " + shownName + ":\n" + mark +
      "the same program, reading standard input and writing standard output.\n";
  // A #! line works only as the first line, so the note goes below it.
  if (syntax == Syntax::python && text.compare(0, 2, "#!") == 0) {
    const std::size_t line = text.find('\n');
    return line == std::string::npos ? text + "\n" + note : text.insert(line + 1, note);
  }
  return note + text;
}

}  // namespace korvane_problem
