// A data link: where outside the drawing some cells of a table get their values from. The host
// keeps links but has no adapter that could fetch through one.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/database.h"

inline constexpr std::wstring_view kDataLinkDictionary = L"DataLinks";

struct DvDataLinkSettings {
  CString dataAdapterId;
  CString connectionString;
  int32_t updateOption = 0;
  CString description;
  CString toolTip;
};

class DvDbDataLink : public DvDbObject {
  DV_DECLARE_CLASS();

  DvDbDataLink() = default;
  explicit DvDbDataLink(DvDataLinkSettings settings) : settings_(std::move(settings)) {}

  CString name() const;
  const DvDataLinkSettings& settings() const { return settings_; }

  void visitFields(DvDbFieldVisitor& visit) override;
  // A link of the same name to another source would fill the cells with the wrong data.
  bool canStandInFor(const DvDbObject& other) const override;

 private:
  DvDataLinkSettings settings_;
};

// Refuses a name that is taken.
DbPtr<DvDbDataLink> AddDataLink(DvDbDatabase& database, std::wstring_view name,
                                DvDataLinkSettings settings);
