// A multileader: a leader from an arrow to a text or a block. It looks as its style says, except
// where it overrides the style.
#pragma once

#include <optional>

#include "host/db/entity.h"
#include "host/db/mleader_style.h"

struct DvDbMLeaderOverrides {
  std::optional<MLeaderContent> contentType;
  std::optional<LeaderType> leaderLineType;
  std::optional<bool> enableDogleg;
  std::optional<double> landingGap;
  std::optional<TextAttachment> textLeftAttachment;
  std::optional<TextAttachment> textRightAttachment;
  std::optional<BlockConnection> blockConnectionType;
  std::optional<double> scale;
  DvDbObjectId blockId;

  void visitFields(DvDbFieldVisitor& visit);
};

class DvDbMLeader : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbObjectId MLeaderStyle() const { return style_; }
  void setMLeaderStyle(DvDbObjectId style) { write(style_, style); }
  const DvDbMLeaderOverrides& overrides() const { return overrides_; }
  DvDbMLeaderOverrides& editOverrides() { return edit(overrides_); }
  // The settings that it is drawn with.
  DvDbMLeaderSettings getOverridedMLeaderStyle() const;

  // From the tip of the arrow to the landing.
  void setVertices(DvGePoint3dArray vertices) { write(vertices_, std::move(vertices)); }
  const CString& text() const { return text_; }
  void setText(std::wstring_view text) { write(text_, text); }

  void completeFor(const DvDbDatabase& database) override;

 private:
  DvDbObjectId style_;
  DvDbMLeaderOverrides overrides_;
  DvGePoint3dArray vertices_;
  CString text_;
};
