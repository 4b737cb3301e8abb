#include "a/five.h"
