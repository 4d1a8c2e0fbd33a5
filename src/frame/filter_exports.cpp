#include "frame/boundary.h"

static_assert(sizeof(FilterParameters) == 514);
static_assert(sizeof(FilterInfo) == 56);
