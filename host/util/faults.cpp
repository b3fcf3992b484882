#include "host/util/faults.h"

namespace {

// Never destroyed, because destructors of static objects may still report.
CStringArray& Faults() {
  static auto& faults = *new CStringArray;
  return faults;
}

}  // namespace

void ReportFault(std::wstring_view description) { Faults().emplace_back(description); }

CStringArray TakeFaults() { return std::exchange(Faults(), {}); }
