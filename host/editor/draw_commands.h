// What every command that draws something ends with.
#pragma once

#include <memory>

#include "host/db/entity.h"
#include "host/editor/commands.h"

// Puts the entity into the current drawing's model space, with the drawing's current settings.
CommandOutcome dvedDrawEntity(std::unique_ptr<DvDbEntity> entity);
