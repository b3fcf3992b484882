// A palette file.
#include "fuzz/harness/harness.h"

void FuzzOne(std::string_view input) {
  WriteInput(L"input.dtc", input);
  FuzzedHost host;
  if (!host.Run(L"palette input.dtc")) return;
  host.UseTools();
  // Saving may be refused, but a palette that was saved must open again.
  if (host.Run(L"save-palette")) Require(host.Run(L"palette input.dtc"), L"a saved palette opens");
}
