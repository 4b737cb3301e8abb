// The verdict globals, built at static initialisation and alive for the whole process.
#include <korvane>

const std::string outcomeNames[6] = {"accepted", "wrong-answer", "presentation-error",
                                     "fail",     "fail",         "partially-correct"};
std::string resultFileName;
bool appesMode = false;
std::string checkerName = "untitled checker";
