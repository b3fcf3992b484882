#include "host/db/xrecord.h"

#include <algorithm>

DV_DEFINE_CLASS(DvDbXrecord, DvDbObject);

namespace {

struct CodeRange {
  int32_t first;
  int32_t last;
  DwgDataType type;
};

constexpr CodeRange kCodeRanges[] = {
    {0, 0, kDwgNull},
    {1, 4, kDwgText},
    {5, 5, kDwgHandle},
    {6, 9, kDwgText},
    {10, 18, kDwgPoint},
    {38, 59, kDwgReal},
    {60, 79, kDwgInt16},
    {90, 99, kDwgInt32},
    {100, 102, kDwgText},
    {140, 149, kDwgReal},
    {160, 169, kDwgInt64},
    {170, 179, kDwgInt16},
    {210, 210, kDwgPoint},
    {270, 279, kDwgInt16},
    {280, 299, kDwgInt8},
    {300, 309, kDwgText},
    {310, 319, kDwgBinary},
    {320, 329, kDwgHandle},
    {330, 339, kDwgSoftPointerId},
    {340, 349, kDwgHardPointerId},
    {350, 359, kDwgSoftOwnerId},
    {360, 369, kDwgHardOwnerId},
};

bool IsOfItsType(const resbuf& value) {
  return value.resval.index() == dvutNewRb(value.restype).resval.index();
}

}  // namespace

DwgDataType dvdbGroupCodeToType(int32_t code) {
  for (const auto& [first, last, type] : kCodeRanges) {
    if (code >= first && code <= last) return type;
  }
  return kDwgUnknown;
}

resbuf dvutNewRb(int16_t code) {
  switch (dvdbGroupCodeToType(code)) {
    case kDwgReal:
      return {code, 0.0};
    case kDwgInt32:
      return {code, int32_t{0}};
    case kDwgInt16:
    case kDwgInt8:
      return {code, int16_t{0}};
    case kDwgText:
      return {code, CString()};
    case kDwgHandle:
      return {code, DvDbHandle()};
    case kDwgHardOwnerId:
    case kDwgSoftOwnerId:
    case kDwgHardPointerId:
    case kDwgSoftPointerId:
      return {code, DvDbObjectId()};
    case kDwgPoint:
      return {code, DvGePoint3d()};
    default:
      return {code};
  }
}

ErrorStatus DvDbXrecord::setFromRbChain(const std::vector<resbuf>& chain) {
  if (!std::ranges::all_of(chain, IsOfItsType)) return eInvalidInput;
  edit(values_).clear();
  for (const resbuf& value : chain) values_.push_back({value});
  return eOk;
}

void DvDbXrecord::Value::visitFields(DvDbFieldVisitor& visit) {
  visit(L"code", restype);
  if (!IsOfItsType(*this)) resval = dvutNewRb(restype).resval;
  std::visit(
      [&]<class Type>(Type& value) {
        if constexpr (!std::same_as<Type, std::monostate>) visit(L"is", value);
      },
      resval);
}

void DvDbXrecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"mergeStyle", mergeStyle_);
  visit(L"Value", values_);
}
