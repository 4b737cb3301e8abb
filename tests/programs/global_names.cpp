// A user program that takes for itself, at global scope, every name that the library's sources
// declare for their own use, the names that <windows.h> makes macros of (ERROR, DELETE, IN, OUT,
// near, far, small, min, max, interface) and those that <unistd.h> and <io.h> declare (read,
// write, close, ...). Each is a variable initialised in parentheses, so that a macro of either
// kind breaks the line. It compiles only while the library, in either build, keeps its internal
// names in korvane::detail and the platform's headers out of the program.
//
//   global_names < test     one integer n from 1 to 10, then CR LF; prints n and the sum of the
//   names
#include <korvane>

#include <cstdio>

// The public include folder holds the public header alone.
#if __has_include("kernel/chars.h") || __has_include("verdicts/exit.h")
#error "a private header of the library is reachable from a program"
#endif

// The Windows macros that programs commonly use as names.
int ERROR(1), DELETE(1), IN(1), OUT(1), near(1), far(1), small(1), min(1), max(1), interface(1);
// What the C runtime's POSIX headers declare.
int read(1), write(1), close(1), link(1), sleep(1), access(1), dup(1), pipe(1);
// Every name the library's sources declare in korvane::detail (its types and constants included).
int Word(1), add(1), addBytes(1), addRange(1), beyondLimit(1), byteClass(1), classOf(1),
    closeHandle(1), compileText(1), contains(1), depthChange(1), exitProcess(1), failMismatch(1),
    failedReports(1), formatList(1), has(1), isBlank(1), isDigit(1), isNan(1), isScanSpace(1),
    isUnescapedChar(1), kAddend(1), kArgumentEnd(1), kBannerAttribute(1), kBlankByte(1),
    kBoundNotPositive(1), kByteClasses(1), kCyanAttribute(1), kDosEnd(1), kDoubleAtEnd(1),
    kEndOfFile(1), kExpectedDouble(1), kExpectedEof(1), kExpectedEoln(1), kExpectedInt32(1),
    kExpectedInt64(1), kExpectedInteger(1), kExpectedLine(1), kFeatures(1), kFormatBufferSize(1),
    kGreenAttribute(1), kHelpHint(1), kIllegalPattern(1), kInitialSeed(1), kInt32AtEnd(1),
    kInt64AtEnd(1), kLeastInt64(1), kLimit(1), kMask(1), kMaxIntegerLength(1), kMultiplier(1),
    kNoPending(1), kNone(1), kNormalAttribute(1), kPartiallyCorrectAttribute(1), kRedAttribute(1),
    kRelativeThreshold(1), kReportAttempts(1), kSpecial(1), kTokenAtBlank(1), kTokenAtEnd(1),
    kTopBit(1), kUnbounded(1), kUnboundedGeneration(1), kUsage(1), kVerdictWords(1),
    kXmlDeclaration(1), kYellowAttribute(1), messages(1), nonNegative(1), overflows(1),
    parseCharSet(1), parseRepetition(1), printVerdictWord(1), readBraces(1), readCharSet(1),
    readCharacter(1), readClass(1), readRepetition(1), registerArguments(1), removeBlanks(1),
    renderDecimal(1), same(1), scanCount(1), setBinaryMode(1), showHelpScreen(1), signedValue(1),
    streamBlockSize(1), writeEscape(1), writeReport(1), writeXml(1), Source(1), Part(1),
    Sequence(1), SequenceElement(1), Form(1), Count(1), PlainText(1), EscapedText(1),
    SpecialBytes(1), VerdictWord(1), ByteClasses(1), win32(1), detail(1), kBlueBit(1), kGreenBit(1),
    kRedBit(1), kIntensityBit(1), hasClass(1), kScanSpaceByte(1), kDosEndByte(1), kEndOfFileByte(1),
    StreamMessage(1), kStreamMessages(1), textOf(1), MessageRow(1), messageRows(1), indexedById(1),
    fill(1), RandomMessage(1), GuardMessage(1), kRandomMessages(1), kGuardMessages(1), nextState(1),
    seedOf(1), kMaxBits(1), failShuffleTooLong(1), VerdictMessage(1), kVerdictMessages(1),
    OutcomeRow(1), kOutcomes(1), rowsFollowTheOutcomes(1), rowOf(1), Verdict(1), settleVerdict(1),
    report(1), scratchBuffer(1), setReportTarget(1), reportNamed(1), forgetReport(1),
    CheckerMessage(1), kCheckerMessages(1), Handle(1), Bool(1), Dword(1), kStdOutputHandle(1),
    kBinaryMode(1), verdictsToStandardError(1), verdictStream(1), readAvailable(1),
    ignoreBrokenPipe(1), isArgument(1), HelpTopic(1), kCheckerHelp(1), kInteractorHelp(1),
    kBrokenPipe(1), kStdErrorHandle(1), drawBelow(1), drawBelowWide(1), failToolbox(1),
    isNegative(1), ToolboxMessage(1), kToolboxMessages(1), OutputMessage(1), kOutputMessages(1),
    Offsets(1), sampleDistinct(1), shuffleItems(1), layOut(1), decodedRandomTree(1),
    checkVertexCount(1), kTwoTo53(1), draw53(1), OffsetSet(1), skewedOffset(1), treeOfParents(1),
    PairIndex(1), failEdgeCount(1), checkEdgeCount(1), sampledEdges(1), ArgumentMessage(1),
    kArgumentMessages(1), kStopByte(1), loadEight(1), nonDigitMarks(1), bytesBeforeMark(1),
    fewDigitsValue(1), digitsValue(1), kLeastOfDigits(1), wordScan(1), vectorScan(1), scan(1),
    kOnes(1), kHigh(1), equalMarks(1), belowMarks(1), nonBlankMarks(1), firstMarked(1), blankRun(1),
    tokenRun(1), lineRun(1), tokenStopMarks(1), lineStopMarks(1), atLeastMarks(1), Lanes(1),
    LaneMarks(1), loadLanes(1), bitsOf(1), ByteRanges(1), restoreMovedReturns(1);
// The names of the patterns' grammar, compiled forms and kept texts.
int PatternSource(1), PatternPart(1), CharSetList(1), takeCharSet(1), takeRepetition(1),
    PlainSequenceText(1), EscapedSequenceText(1), ElementBytes(1), MatchChoice(1), MatchChoices(1),
    charSetHolds(1), ReadForm(1), readFormOf(1), TextCache(1), sameText(1), sameBytes(1),
    forEachCharacter(1), CountPiece(1), RunBounds(1), runBounds(1), takeRun(1), kUnboundedCount(1),
    kPatternSpecialByte(1), PatternMessage(1), kPatternMessages(1);
// The names of long number tokens, cut messages and the end-of-run file.
int NumberFold(1), kSignificantDigits(1), kWordBytes(1), kExponentCap(1), kShownExponent(1),
    isPayloadByte(1), opensNanPayload(1), textToDouble(1), fixedPointValue(1), kMessageLimit(1),
    cutMessage(1), endOfRunWrite(1), exitUnderway(1), writeEndOfRunFile(1),
    writeConstraintsAtExit(1);

int main() {
  registerValidation();
  const int n = inputFile.readInt(1, 10, "n");
  inputFile.readEoln();
  inputFile.readEof();
  const int names = ERROR + DELETE + IN + OUT + near + far + small + min + max + interface + read +
                    write + close + link + sleep + access + dup + pipe + Word + messages + Source +
                    detail;
  std::printf("%d %d\n", n, names);
}
