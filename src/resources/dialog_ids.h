// The ids of the dialog templates in the resource library, and of their controls.
#pragma once

#include <cstdint>

enum DialogId : int32_t {
  kNoDialog = 0,
  IDD_HATCH_PATTERN_TYPE = 141,
  IDD_ADD_ACTIONS = 185,
};

enum ControlId : int32_t {
  IDC_BROWSE_PATTERNS = 1044,
  IDC_CUSTOM_PATTERN = 1045,
  IDC_PREDEFINED_PATTERN = 1046,
  IDC_PATTERN_TYPE = 1047,
  IDC_CUSTOM_PATTERN_LABEL = 1050,

  IDC_ALLOWED_ACTIONS = 1051,
  IDC_CHOSEN_ACTIONS = 1052,
  IDC_ADD_ACTION = 1054,
  IDC_REMOVE_ACTION = 1055,
  IDC_ACTIONS_HELP = 1056,
};
