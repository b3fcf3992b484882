// The entities that are lettering: one line, a paragraph, and the attributes of blocks.
#pragma once

#include <string_view>

#include "host/db/entity.h"

// What the two kinds of text have in common.
class DvDbLettering : public DvDbEntity {
  DV_DECLARE_CLASS();

  const DvGePoint3d& position() const { return position_; }
  void setPosition(const DvGePoint3d& position) { write(position_, position); }
  double height() const { return height_; }
  void setHeight(double height) { write(height_, height); }
  double rotation() const { return rotation_; }
  void setRotation(double rotation) { write(rotation_, rotation); }
  DvDbObjectId textStyle() const { return style_; }
  void setTextStyle(DvDbObjectId style) { write(style_, style); }

  void completeFor(const DvDbDatabase& database) override;
  void transformBy(const DvGeMatrix3d& transform) override;
  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override { return height_ >= 0; }

 protected:
  DvDbDescription describeAs(std::wstring_view kind, CString text) const;

 private:
  DvGePoint3d position_;
  double height_ = 0.2;
  double rotation_ = 0;
  DvDbObjectId style_;
};

// Its position is the left end of the base line.
class DvDbText : public DvDbLettering {
  DV_DECLARE_CLASS();

  const CString& textString() const { return text_; }
  void setTextString(std::wstring_view text) { write(text_, text); }

  void worldDraw(DvGiWorldDraw& draw) const override;
  DvDbDescription describe() const override { return describeAs(L"text", text_); }
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  CString text_;
};

class DvDbMText : public DvDbLettering {
  DV_DECLARE_ENTITY();

  // The point of the paragraph's box that lies at its position, row by row from the top left.
  enum AttachmentPoint : int32_t { kTopLeft = 1, kMiddleCenter = 5, kBottomRight = 9 };

  // "\P" starts a new line. Other formatting codes are kept but not shown.
  const CString& contents() const { return contents_; }
  void setContents(std::wstring_view contents) { write(contents_, contents); }
  void setAttachment(AttachmentPoint attachment) { write(attachment_, attachment); }
  // Lines are broken to fit a width that is not zero.
  void setWidth(double width) { write(width_, width); }

  bool hasSoundFields() const override;

 private:
  CStringArray lines() const;

  CString contents_;
  AttachmentPoint attachment_ = kTopLeft;
  double width_ = 0;
};

// In a block, a text whose value each reference has for itself. The text string is the default.
class DvDbAttributeDefinition : public DvDbText {
  DV_DECLARE_CLASS();

  struct Settings {
    CString tag;
    CString prompt;
    bool invisible = false;
    bool constant = false;  // the same in every reference
    bool preset = false;    // not asked for
  };

  const Settings& settings() const { return settings_; }
  Settings& editSettings() { return edit(settings_); }
  bool isConstant() const { return settings_.constant; }
  bool isPreset() const { return settings_.preset; }

  void worldDraw(DvGiWorldDraw& draw) const override;
  DvDbDescription describe() const override;
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  Settings settings_;
};

// Owned by a block reference, and placed in the coordinates of the reference's own block.
class DvDbAttribute : public DvDbText {
  DV_DECLARE_CLASS();

  const CString& tag() const { return tag_; }
  void setAttributeFromBlock(const DvDbAttributeDefinition& definition,
                             const DvGeMatrix3d& blockTransform);

  void worldDraw(DvGiWorldDraw& draw) const override;
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  CString tag_;
  bool invisible_ = false;
};
