// A drawing in the group-code format.
#include "fuzz/harness/harness.h"

void FuzzOne(std::string_view input) {
  WriteInput(L"input.dxf", input);
  FuzzedHost().UseDrawingFile(L"input.dxf");
}
