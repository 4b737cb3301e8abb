#include "d/four.h"
