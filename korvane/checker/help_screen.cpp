// The checker's name and its help screen: banner, name, features and the command line.
#include "checker/help_screen.h"

#include <korvane>

#include <cstdarg>
#include <cstdio>

#include "platform/console.h"
#include "verdicts/exit.h"
#include "verdicts/format.h"

namespace korvane::detail {

// Keeps the checker's name and prints the help screen, which shows that name and then ends the
// process. The two are joined only by checkerName: setName replaces it, and showHelpScreen prints
// whatever it holds at that moment. Registration calls showHelpScreen as soon as it sees "--help",
// so a name set after registration never appears there.
constexpr std::uint16_t kBannerAttribute = kCyanAttribute;

// Printed through "%s" as data: row 5's "%d" is text.
constexpr const char* kFeatures[] = {
    "Renamed class random -> class random_t",
    "Supported name parameter for read-and-validation methods, like readInt(1, 2, \"n\")",
    "Fixed bug in readDouble()",
    "Improved ensuref(), fixed nextLine to work in case of EOF, added startTest()",
    "Supported \"partially correct\", example: quitf(_pc(13), \"result=%d\", result)",
    "Added shuffle(begin, end), use it instead of random_shuffle(begin, end)",
    "Added readLine(const string& ptrn), fixed the logic of readLine() in the validation mode",
    "Package extended with samples of generators and validators",
    "Written the documentation for classes and public methods in korvane",
    "Implemented random routine to support generators, use registerGen() to switch it on",
    "Implemented strict mode to validate tests, use registerValidation() to switch it on",
    "Now gorvet and hesmid are return WA if answer is suffix or prefix of the output",
    "Added InStream::readLong() and removed InStream::readLongint()",
    "Now no footer added to each report by default (use directive FOOTER to switch on)",
    "Now every checker has a name, use setName(const char* format, ...) to set it",
    "Now it is compatible with TTS (by Kittens Computing)",
    "Added 'ensure(condition, message = \"\")' feature, it works like assert()",
    "Fixed compatibility with MS C++ 7.1",
    "Added footer with exit code information",
    "Added compatibility with EJUDGE (compile with EJUDGE directive)",
};

}  // namespace korvane::detail

std::string checkerName = "untitled checker";

// Formats the arguments printf-style through formatList and replaces the whole name, so a second
// call overrides the first.
void setName(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  checkerName = korvane::detail::formatList(format, arguments);
  va_end(arguments);
}

// The topic changes only the kind on the name line and the command line at the end. With
// kInteractorHelp and no earlier setName, the name line reads: Interactor name: "untitled
// checker".
void korvane::detail::showHelpScreen(const HelpTopic& topic) {
  textColor(kBannerAttribute);
  std::printf("KORVANE %s, ", KORVANE_VERSION);
  std::printf("https://korvane.example/ ");
  std::printf("by the korvane developers\n");
  std::printf("%s name: \"%s\"\n", topic.kind, checkerName.c_str());
  // Ends the banner colour before the plain part of the screen.
  textColor(kNormalAttribute);
  std::printf("\n");
  std::printf("Latest features: \n");
  for (const char* feature : kFeatures) std::printf("*) %s\n", feature);
  std::printf("\n");
  std::printf("Program must be run with the following arguments: \n");
  std::printf("    %s\n\n", topic.arguments);
  // Registration relies on this not returning: with "--help" alone argc is 2, and its next check
  // would end with _fail.
  korvane::detail::exitProcess(0);
}
