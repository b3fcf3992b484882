/*
 * Routes a run-time property's key, value and change notices through its owner, and falls back on
 * CProp when there is none or it declines.
 */
#include "src/framework/prop_dynamic.h"

#include "host/util/xml_functions.h"
#include "src/framework/prop_tool.h"

namespace {

constexpr std::wstring_view kKeyElement = L"PropKey";

}  // namespace

void CPropDynamic::SetOwner(CDravPropTool* owner) {
  // Runs before owner_ changes, so the old owner still sees itself in GetOwner. Setting the same
  // owner again notifies nobody.
  if (owner_ && owner_ != owner) owner_->OnDynamicPropertyDeleted(*this);
  owner_ = owner;
}

bool CPropDynamic::ReadXml(IXMLDOMNode* node) {
  if (!CProp::ReadXml(node)) return false;
  const XmlNode key = DvUt::GetChildNode(node, kKeyElement);
  return !owner_ || !key || owner_->ReadDynamicPropertyKey(key, *this);
}

bool CPropDynamic::WriteXml(IXMLDOMNode* node) const {
  if (!CProp::WriteXml(node)) return false;
  return !owner_ ||
         owner_->WriteDynamicPropertyKey(DvUt::AddNestedChildNode(node, kKeyElement), *this);
}

bool CPropDynamic::IsPropertyReadOnly() const {
  return (owner_ && owner_->IsSiteReadOnly()) || !IsEditable();
}

VARTYPE CPropDynamic::GetCurrentValueType() const {
  const VARTYPE type = GetVariant().vt;
  if (type == VT_INT) return VT_I4;
  // Only the reported type changes for an angle: GetVariant still holds a VT_R8.
  return type == VT_R8 && IsFlagSet(PROPF_ANGLE) ? VARTYPE{VT_USERDEFINED} : type;
}

CComVariant CPropDynamic::GetCurrentValueData() const {
  auto taken = owner_ ? owner_->GetDynamicPropertyValue(*this) : std::nullopt;
  return taken ? std::move(*taken) : GetVariant();
}

void CPropDynamic::SetCurrentValueData(const VARIANT& value) {
  if (!owner_ || !owner_->SetDynamicPropertyValue(*this, value)) SetVariant(value);
  // Sent also when the owner took the value over and SetVariant was skipped.
  if (owner_) owner_->OnDynamicPropertyChanged(*this);
}
