// A section: an upright cutting plane through two points, which looks to the left of the way from
// the first to the second. A drawing shows it from above, as a line with two arrows and its name.
#pragma once

#include "host/db/entity.h"
#include "host/db/section_settings.h"

class DvDbSection : public DvDbEntity {
  DV_DECLARE_ENTITY();

  static constexpr int32_t kFullyTransparent = 100;

  DvDbSection() = default;
  DvDbSection(const DvGePoint3d& start, const DvGePoint3d& end) : start_(start), end_(end) {}

  const CString& getName() const { return name_; }
  void setName(std::wstring_view name) { write(name_, name); }
  // In per cent. A value beyond the range is taken as its nearer end.
  int32_t indicatorTransparency() const { return transparency_; }
  void setIndicatorTransparency(int32_t transparency);
  const DvCmColor& indicatorFillColor() const { return fillColor_; }
  void setIndicatorFillColor(const DvCmColor& color) { write(fillColor_, color); }

  const DvDbSectionSettings& getSettings() const { return settings_; }
  void setSettings(const DvDbSectionSettings& settings) { write(settings_, settings); }

  bool hasSoundFields() const override;

 private:
  DvGePoint3d start_;
  DvGePoint3d end_{1, 0};
  CString name_ = L"Section";
  int32_t transparency_ = 70;
  DvCmColor fillColor_;
  DvDbSectionSettings settings_;
};
