// A colour: a tool's own, or one inside another style. The value is neither a text nor a number,
// so it stands under "CreateInfo" and reaches the palette as the host's colour object.
#pragma once

#include "host/db/com_color.h"
#include "src/styles/current_value.h"

class CPropColor final
    : public CPropCurrentValue<DvCmColor, &DvDbDatabase::cecolor, &DvDbDatabase::setCecolor> {
 public:
  CPropColor() : CPropCurrentValue(PROPTYPE_NONE, L"Color") {}
  explicit CPropColor(const DvCmColor& color) : CPropColor() { SetColor(color); }

  const DvCmColor& GetColor() const { return color_; }
  // Also makes the property specified.
  void SetColor(const DvCmColor& color);

  // Null, or empty, when the host cannot make the object.
  CComPtr<IDravColor> CreateComColor() const { return ToComColor(color_); }
  CComVariant GetColorVariant() const;
  // These leave it to the palette to say whether the property is specified.
  bool SetFromComColor(IDravColor* object) { return Take(FromComColor(object)); }
  bool SetFromVariant(const VARIANT& value);

  bool HasCreateInfo() const override { return true; }
  void ClearCreateInfo() override { color_ = {}; }
  bool ReadCreateInfo(IXMLDOMNode* toolNode) override;
  bool WriteCreateInfo(IXMLDOMNode* toolNode) const override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;

 private:
  DvCmColor AsSetting() const override { return color_; }
  bool Take(const std::optional<DvCmColor>& color);

  DvCmColor color_;
};
