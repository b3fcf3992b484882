// The entities that the .dxf reader knows, as far as they are made of geometry and text.
#pragma once

#include <memory>

#include "host/db/entity.h"
#include "host/db/files/dxf_groups.h"

// Null for a type that is not known. References to records are left to the caller.
std::unique_ptr<DvDbEntity> MakeDxfEntity(const DxfRecord& record);

// The colour of an entity or a layer.
DvCmColor DxfColor(const DxfRecord& record, const DvCmColor& fallback);
LineWeight DxfLineWeight(const DxfRecord& record, LineWeight fallback);
