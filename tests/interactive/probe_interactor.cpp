// An interactor that does what the first token of its input file says, for the runner's rules:
//   reject            ends with _wa "rejected" at once
//   partial           ends with _pc(7) "seven" at once
//   escapes           ends with _wa and a message that XML escapes
//   accept            writes "hello", then ends with _ok "accepted" (waits for the output's end)
//   ask               writes "hello", reads one token, then ends with _ok "answered <token>"
//   close             writes "hello" and closes its output, then ends as accept does
//   read-then-flood   reads one token, then writes 1 MiB (the solution has gone), then _wa
//   crash             aborts
//   no-verdict        returns from main without a verdict
//   hang-after-eof    reads to the end of the solution's output, then sleeps for ever
#include <korvane>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char* argv[]) {
  registerInteraction(argc, argv);
  const std::string action = inputFile.readToken();
  if (action == "reject") quitf(_wa, "rejected");
  if (action == "partial") quitf(_pc(7), "seven");
  if (action == "escapes") quitf(_wa, "a<b & \"c\" > d&amp;");
  if (action == "accept") {
    std::printf("hello\n");
    quitf(_ok, "accepted");
  }
  if (action == "ask") {
    std::printf("hello\n");
    quitf(_ok, "answered %s", outputFile.readToken().c_str());
  }
  if (action == "close") {
    std::printf("hello\n");
    std::fclose(stdout);
    quitf(_ok, "accepted");
  }
  if (action == "read-then-flood") {
    const std::string token = outputFile.readToken();
    const std::string block(1 << 20, 'x');
    const std::size_t written = std::fwrite(block.data(), 1, block.size(), stdout);
    const bool flushed = std::fflush(stdout) == 0;
    quitf(_wa, "read %s, wrote %s", token.c_str(),
          written == block.size() && flushed ? "everything" : "into a closed pipe");
  }
  if (action == "crash") std::abort();
  if (action == "no-verdict") return 0;
  if (action == "hang-after-eof") {
    while (!outputFile.seekEof()) outputFile.readToken();
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  quitf(_fail, "unknown action %s", action.c_str());
}
