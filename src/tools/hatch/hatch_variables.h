// While the host places a hatch tool's content, the tool's values are the host's hatch settings.
#pragma once

#include <list>

#include "host/editor/system_variables.h"
#include "src/tools/hatch/hatch_fill.h"

// Sets the variables of a fill for as long as it lives. It puts back exactly those, whatever has
// become of the tool meanwhile.
class DVTCTOOLS_HATCH_SYSVARS {
 public:
  explicit DVTCTOOLS_HATCH_SYSVARS(const HatchFill& fill);

 private:
  void SetGradient(const HatchFill& fill);
  void SetPattern(const HatchFill& fill);
  void Set(std::wstring_view name, const resbuf& value) { saved_.emplace_back(name, value); }

  std::list<DvEdScopedVariable> saved_;
};
