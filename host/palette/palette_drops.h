// What the user can drag onto the palette, and the drop that turns it into tools.
#pragma once

#include <span>

#include "host/db/object_id.h"
#include "host/palette/palette.h"
#include "platform/com/data_object.h"

// Each answers how many tools were made.

// Offers the data to every kind of tool until one takes it. A list of files goes on to the other
// kinds too, since each picks its own from it.
size_t DropOnPalette(Palette& palette, IDataObject* data, uint32_t keyState = MK_LBUTTON);

size_t DropFiles(Palette& palette, std::span<const CString> paths);
size_t DropUrls(Palette& palette, std::span<const CString> urls);

struct ToolbarButton {
  CString name;
  CString macro;
  CString id;
  CString description;
  CString image;  // a file, or a resource of the library
  CString imageLibrary;
};
Bytes EncodeToolbarButtons(std::span<const ToolbarButton> buttons);
size_t DropButtons(Palette& palette, std::span<const ToolbarButton> buttons);

// Entities of one drawing, as one drag.
size_t DropEntities(Palette& palette, std::span<const DvDbObjectId> entities);
