// Copies of symbol table records that belong to no drawing and hold no id of one, so that they
// can outlive the drawing they were taken from and be added to any other.
#pragma once

#include <memory>

#include "host/db/dim_style.h"
#include "host/db/records.h"

// Without its linetype, and neither frozen nor off.
std::unique_ptr<DvDbLayerTableRecord> DvTcCopyLayerRecord(const DvDbLayerTableRecord& source);
// Without the text styles of its dashes.
std::unique_ptr<DvDbLinetypeTableRecord> DvTcCopyLinetypeRecord(
    const DvDbLinetypeTableRecord& source);
std::unique_ptr<DvDbTextStyleTableRecord> DvTcCopyTextStyleRecord(
    const DvDbTextStyleTableRecord& source);
// Without its text style and linetypes, and with its arrows by name.
std::unique_ptr<DvDbDimStyleTableRecord> DvTcCopyDimStyleRecord(
    const DvDbDimStyleTableRecord& source);
