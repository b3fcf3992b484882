// The host's nine gradients: their names, how the user sees them, and their numbers in GFNAME.
#pragma once

#include <cstdint>
#include <map>

#include "platform/text/cstring.h"

struct DVTCTOOLS_GRADIENT_NAME {
  CString name;
  CString displayName;
  int32_t index;  // from 1
};

// By name. Built when first needed and again after the manager's clean-up; empty when the resource
// library does not have a display name for each.
const std::map<CString, DVTCTOOLS_GRADIENT_NAME>& GradientNames();

// Null, or empty, for an unknown name.
const DVTCTOOLS_GRADIENT_NAME* FindGradientName(const CString& name);
CString GetGradientDisplayName(const CString& name);
