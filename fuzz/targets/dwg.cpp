// A drawing in the host's own format.
#include "fuzz/harness/harness.h"

void FuzzOne(std::string_view input) {
  WriteInput(L"input.dwg", input);
  FuzzedHost().UseDrawingFile(L"input.dwg");
}
