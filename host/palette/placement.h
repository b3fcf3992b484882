// How each kind of pasted content goes into a drawing. New entities take the drawing's current
// general properties. A placement that fails says why on the command line.
#pragma once

#include "host/editor/commands.h"
#include "host/palette/native_format.h"

// Asks for the insertion point, and for the rotation when the descriptor wants that, and answers
// the way from the content's origin to its place. Nothing when the user cancels.
std::optional<DvGeMatrix3d> PickPlacement(const CONTENT_DROP_DESCRIPTOR& descriptor);

// Why content that its scale takes beyond what a drawing can hold is refused.
inline constexpr std::wstring_view kScaleOutOfRange = L"Its scale is out of range.";

// Prints that the file could not be used, and answers a failure.
CommandOutcome FailPlacement(std::wstring_view file, std::wstring_view detail = {});

// The entities in the model space of the descriptor's drawing.
CommandOutcome PlaceDrawing(const CONTENT_DROP_DESCRIPTOR& descriptor, DvDbDatabase& target);

// The fill of the sample hatch in the descriptor's drawing, between two corners that the user
// picks.
CommandOutcome PlaceHatch(const CONTENT_DROP_DESCRIPTOR& descriptor, DvDbDatabase& target);
// The same for a drawing that is in memory.
CommandOutcome PlaceEntities(const DvDbDatabase& content, const CONTENT_DROP_DESCRIPTOR& descriptor,
                             DvDbDatabase& target);

// The descriptor's source file, as an external reference or as an image that is as wide as the
// scale.
CommandOutcome PlaceXref(const CONTENT_DROP_DESCRIPTOR& descriptor, DvDbDatabase& target);
CommandOutcome PlaceImageFile(const CONTENT_DROP_DESCRIPTOR& descriptor, DvDbDatabase& target);
