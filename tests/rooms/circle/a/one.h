// Outside the circle, leading into it.
#include "b/two.h"
