// Pictures in drawings. A definition, an entry of the drawing's image dictionary, names the file;
// any number of entities place it.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/entity.h"
#include "host/imaging/image.h"

inline constexpr std::wstring_view kImageDictionary = L"DRAV_IMAGE_DICT";

class DvDbRasterImageDef : public DvDbObject {
  DV_DECLARE_CLASS();

  DvDbRasterImageDef() = default;
  // A copy remembers where the file was found, as it may go to a drawing in another folder.
  DvDbRasterImageDef(const DvDbRasterImageDef& other);

  // Null for a drawing that has none; creating answers one that exists.
  static DvDbObjectId imageDictionary(const DvDbDatabase& database);
  static DvDbObjectId createImageDictionary(DvDbDatabase& database);

  // The path as it is saved, and the full path of the file that it leads to, or else empty.
  const CString& sourceFileName() const { return sourceFileName_; }
  CString activeFileName() const;
  // Both refuse an empty path with eInvalidInput and a missing file with eFileNotFound.
  ErrorStatus setSourceFileName(std::wstring_view path);
  ErrorStatus setActiveFileName(std::wstring_view path);

  ErrorStatus load() const { return image() ? eOk : eInvalidImage; }
  // Read when first needed. Null when the file is missing or no picture.
  const HvImage* image() const;
  // Why image() gave none, as a sentence without its full stop.
  const CString& loadProblem() const { return loadProblem_; }

  void visitFields(DvDbFieldVisitor& visit) override;
  bool canStandInFor(const DvDbObject& other) const override;

 private:
  ErrorStatus setPath(CString& field, std::wstring_view path);

  CString sourceFileName_;
  CString foundAt_;
  mutable std::shared_ptr<const HvImage> image_;
  mutable CString loadProblem_;
};

class DvDbRasterImage : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbObjectId imageDefId() const { return definition_; }
  // Also makes the image one unit wide, with the picture's own proportions.
  ErrorStatus setImageDefId(DvDbObjectId definition);

  const DvGiImageFrame& orientation() const { return frame_; }
  void setOrientation(const DvGiImageFrame& frame) { write(frame_, frame); }
  // The width and the height in drawing units.
  DvGeVector3d scale() const { return {frame_.u.length(), frame_.v.length()}; }

  bool hasSoundFields() const override { return definition_.isValid(); }

 private:
  DvDbObjectId definition_;
  DvGiImageFrame frame_;
};
