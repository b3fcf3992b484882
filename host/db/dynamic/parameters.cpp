#include "host/db/dynamic/parameters.h"

#include <algorithm>

DV_DEFINE_CLASS(DvDbBlockParameter, DvDbObject);
DV_DEFINE_CLASS(DvDbBlockLinearParameter, DvDbBlockParameter);
DV_DEFINE_CLASS(DvDbBlockXYParameter, DvDbBlockParameter);
DV_DEFINE_CLASS(DvDbBlockRotationParameter, DvDbBlockParameter);
DV_DEFINE_CLASS(DvDbBlockPolarParameter, DvDbBlockParameter);
DV_DEFINE_CLASS(DvDbBlockFlipParameter, DvDbBlockParameter);
DV_DEFINE_CLASS(DvDbBlockLookupParameter, DvDbBlockParameter);

using Descriptor = DvDbBlkParamPropertyDescriptor;
using Descriptors = DvDbBlockParameter::Descriptors;
using Motion = std::optional<DvDbBlockMotion>;

namespace {

Descriptor Describe(Descriptor descriptor) {
  for (const double value : descriptor.valueSet.list) {
    descriptor.allowedValues.push_back(descriptor.variantOf(value));
  }
  return descriptor;
}

Descriptor Distance(const DvDbBlockProperty& property, std::wstring_view connection, double drawn) {
  return Describe({property, connection, kDxfReal, Descriptor::kDistance, drawn});
}

Descriptor Angle(const DvDbBlockProperty& property, double drawn) {
  return Describe({property, kUpdatedAngle, kDxfReal, Descriptor::kAngular, drawn});
}

}  // namespace

void DvDbBlockProperty::visitFields(DvDbFieldVisitor& visit) {
  visit(L"name", name);
  visit(L"description", description);
  visit(L"inPalette", inPalette);
  visit(L"visible", visible);
  visit(L"readOnly", readOnly);
  valueSet.visitFields(visit);
}

DvDbEvalVariant Descriptor::variantOf(double number) const {
  if (type == kDxfInt16) return {type, int16_t{number != 0}};
  return {type, number};
}

Motion DvDbBlockParameter::polarMotion(double distance, double angle) const {
  if (!(distance > 0)) return std::nullopt;
  const double factor = distance / span().length(), turn = angle - span().angle();
  return DvDbBlockMotion{.base = base_,
                         .factor = factor,
                         .offset = (span().normal() * distance).rotatedBy(turn) - span(),
                         .angle = turn};
}

void DvDbBlockParameter::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"base", base_);
  visit(L"end", end_);
  actions_.visitFields(visit);
}

bool DvDbBlockParameter::hasSoundFields() const {
  return std::isnormal(span().length()) &&
         std::ranges::all_of(properties(), [](const Descriptor& property) {
           return !property.name.IsEmpty() && property.valueSet.isSound();
         });
}

Descriptors DvDbBlockLinearParameter::properties() const {
  return {Distance(distance_, kUpdatedDistance, distance())};
}

Motion DvDbBlockLinearParameter::motion(std::span<const double> values) const {
  return polarMotion(values[0], span().angle());
}

void DvDbBlockLinearParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"Distance", distance_);
  DvDbBlockParameter::visitFields(visit);
}

Descriptors DvDbBlockXYParameter::properties() const {
  return {Distance(x_, kUpdatedDistanceX, xDistance()),
          Distance(y_, kUpdatedDistanceY, yDistance())};
}

Motion DvDbBlockXYParameter::motion(std::span<const double> values) const {
  return DvDbBlockMotion{.base = base(),
                         .offset = {values[0] - xDistance(), values[1] - yDistance()}};
}

void DvDbBlockXYParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"X", x_);
  visit(L"Y", y_);
  DvDbBlockParameter::visitFields(visit);
}

Descriptors DvDbBlockRotationParameter::properties() const { return {Angle(angle_, angle())}; }

Motion DvDbBlockRotationParameter::motion(std::span<const double> values) const {
  return polarMotion(span().length(), values[0]);
}

void DvDbBlockRotationParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"Angle", angle_);
  DvDbBlockParameter::visitFields(visit);
}

Descriptors DvDbBlockPolarParameter::properties() const {
  return {Distance(distance_, kUpdatedDistance, distance()), Angle(angle_, angle())};
}

Motion DvDbBlockPolarParameter::motion(std::span<const double> values) const {
  return polarMotion(values[0], values[1]);
}

void DvDbBlockPolarParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"Distance", distance_);
  visit(L"Angle", angle_);
  DvDbBlockParameter::visitFields(visit);
}

Descriptors DvDbBlockFlipParameter::properties() const {
  Descriptor state{state_, L"UpdatedFlip", kDxfInt16};
  state.valueSet = {.list = {kNotFlipped, kFlipped}};
  return {Describe(std::move(state))};
}

Motion DvDbBlockFlipParameter::motion(std::span<const double> values) const {
  DvDbBlockMotion motion{.base = base()};
  if (values[0] != 0) motion.mirrorAngle = span().angle();
  return motion;
}

void DvDbBlockFlipParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"notFlipped", notFlipped_);
  visit(L"flipped", flipped_);
  visit(L"State", state_);
  DvDbBlockParameter::visitFields(visit);
}

void DvDbBlockLookupParameter::Setting::visitFields(DvDbFieldVisitor& visit) {
  visit(L"property", property);
  visit(L"to", value);
}

void DvDbBlockLookupParameter::Row::visitFields(DvDbFieldVisitor& visit) {
  visit(L"name", name);
  visit(L"Set", settings);
}

Descriptors DvDbBlockLookupParameter::properties() const {
  Descriptor choice{choice_, L"UpdatedLookup", kDxfText};
  for (const Row& row : rows_) choice.allowedValues.push_back({kDxfText, row.name});
  return {choice};
}

Motion DvDbBlockLookupParameter::motion(std::span<const double>) const { return DvDbBlockMotion(); }

void DvDbBlockLookupParameter::visitFields(DvDbFieldVisitor& visit) {
  visit(L"Choice", choice_);
  visit(L"Row", rows_);
  DvDbBlockParameter::visitFields(visit);
}
