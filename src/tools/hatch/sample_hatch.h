// The sample in which a hatch tool hands its fill to the host, and from which its images are made:
// a hatched square in a block of its own.
#pragma once

#include <memory>

#include "host/db/database.h"
#include "src/tools/hatch/hatch_fill.h"

class CSampleHatch {
 public:
  // The side of a sample that is as large in the current view as a tool's small image.
  static double SideInCurrentView();

  // The fill's pattern file is a path that exists.
  ErrorStatus SetFill(const HatchFill& fill);

  // Both answer eHatchTooDense for a square with too many lines.
  ErrorStatus SetSide(double side);
  // Grows the square until there are enough lines to recognise the pattern by.
  ErrorStatus FindSide();
  double Side() const { return side_; }

  // Defines the block and inserts it into model space.
  ErrorStatus WriteTo(DvDbDatabase& database, const DvCmColor& color) const;

 private:
  void SetGradient(const HatchFill& fill);
  ErrorStatus SetPattern(const HatchFill& fill);
  void Resize(double side);

  DvDbHatch hatch_;
  double side_ = 0;
};
