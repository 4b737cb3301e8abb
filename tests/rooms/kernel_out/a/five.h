// Includes nothing: only the kernel reaches out.
#include <string>
