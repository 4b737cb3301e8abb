// The report file: its name and form, and the verdict written there.
#include "verdicts/report.h"

#include <cstdio>
#include <utility>

std::string resultFileName;
bool appesMode = false;

namespace korvane::detail {

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

static void writeXml(std::FILE* file, Outcome result, const std::string& message) {
  std::fputs(kXmlDeclaration, file);
  if (result >= _pc(0)) {
    std::fprintf(file, "<result outcome = \"%s\" pctype = \"%d\">", outcomeNames[_pc(0)].c_str(),
                 result - _pc(0));
  } else {
    std::fprintf(file, "<result outcome = \"%s\">", outcomeNames[result].c_str());
  }
  writeXmlEscaped(file, message);
  // A text-mode file: the platform's line end.
  std::fputs("</result>\n", file);
}

void setReportTarget(std::string fileName, bool xml) {
  resultFileName = std::move(fileName);
  appesMode = xml;
}

bool reportNamed() { return !resultFileName.empty(); }

void forgetReport() { resultFileName.clear(); }

bool writeReport(Outcome result, const std::string& message) {
  std::FILE* file = std::fopen(resultFileName.c_str(), "w");
  if (file == nullptr) return false;
  if (appesMode) {
    writeXml(file, result, message);
  } else {
    std::fwrite(message.data(), 1, message.size(), file);
  }
  // A write that failed is not always seen again by fclose (a large block goes out unbuffered,
  // and its failure leaves nothing to flush), so the error indicator is asked first.
  const bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace korvane::detail

void writeXmlEscaped(std::FILE* file, const std::string& message) {
  for (const char c : message) {
    switch (c) {
      case '&':
        std::fputs("&amp;", file);
        break;
      case '<':
        std::fputs("&lt;", file);
        break;
      case '>':
        std::fputs("&gt;", file);
        break;
      case '"':
        std::fputs("&quot;", file);
        break;
      default:
        // The control characters, 0 to 31.
        const auto code = static_cast<unsigned char>(c);
        std::fputc(code < ' ' ? '.' : code, file);
    }
  }
}
