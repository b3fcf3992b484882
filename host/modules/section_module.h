// The section module, which is loaded when section settings are first to be edited.
#pragma once

#include <span>
#include <string_view>

#include "host/db/section_settings.h"

inline constexpr std::wstring_view kSectionModule = L"DvSection.dvx";
inline constexpr std::wstring_view kSectionService = L"DvSection";

struct SectionObjectEntry {
  DvDbSectionSettings* settings = nullptr;
};

// What the user changes is changed in all the entries, and only when they accept the dialog.
extern "C" bool DvSectionInvokeSectionSettingsDialog(std::span<const SectionObjectEntry> entries);
