// A block placed in a drawing, with its own values for the block's attributes.
#pragma once

#include <memory>

#include "host/db/text.h"

// Follows the last attribute of a reference. It draws nothing.
class DvDbSequenceEnd : public DvDbEntity {
  DV_DECLARE_CLASS();

  void worldDraw(DvGiWorldDraw&) const override {}
  void transformBy(const DvGeMatrix3d&) override {}
  DvDbDescription describe() const override { return {L"seqend"}; }
};

class DvDbBlockReference : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbBlockReference() = default;
  DvDbBlockReference(const DvGePoint3d& position, DvDbObjectId block)
      : block_(block), position_(position) {}

  DvDbObjectId blockTableRecord() const { return block_; }
  void setBlockTableRecord(DvDbObjectId block) { write(block_, block); }
  // The same, unless the reference shows a representation: then the dynamic block behind that.
  DvDbObjectId originalBlockTableRecord() const;
  const DvGePoint3d& position() const { return position_; }
  double rotation() const { return rotation_; }
  void setRotation(double rotation) { write(rotation_, rotation); }

  // The reference's own factors, and those times the magnification of its annotation scale.
  const DvGeScale3d& nonAnnotationScaleFactors() const { return scale_; }
  DvGeScale3d scaleFactors() const;
  // Refuses a factor that is zero or no number.
  ErrorStatus setScaleFactors(const DvGeScale3d& scale);
  bool annotative() const;
  void setAnnotationScale(DvDbObjectId scale) { write(annotationScale_, scale); }

  // From the coordinates of the block to those of the reference's owner.
  DvGeMatrix3d blockTransform() const;

  DvDbObjectIdArray attributeIds() const;
  // The first attribute also gives the reference its sequence end.
  DbPtr<DvDbAttribute> appendAttribute(std::unique_ptr<DvDbAttribute> attribute);
  DvDbObjectId sequenceEndId() const;

  // Appends copies of the block's entities, as they appear, to the block that owns the reference,
  // which stays. Refuses an uneven scale, an external reference and a block that is not explodable.
  ErrorStatus explodeToOwnerSpace() const;

  bool hasSoundFields() const override;

 private:
  DvDbObjectId block_;
  DvGePoint3d position_;
  DvGeScale3d scale_;
  double rotation_ = 0;
  DvDbObjectId annotationScale_;
};
