// What a drawing that came from a file must pass before anyone uses it.
#pragma once

#include "host/db/database.h"

// Why the drawing cannot be drawn in bounded time and stack: a block that contains itself, or
// blocks that are nested too deeply or multiply too far. Empty when it can.
CString FindNestingProblem(const DvDbDatabase& database);
