// A window onto the drawing, which can hide layers that are shown elsewhere. It is drawn as its
// frame.
#pragma once

#include <algorithm>

#include "host/db/entity.h"

class DvDbViewport : public DvDbEntity {
  DV_DECLARE_ENTITY();

  bool isLayerFrozenInViewport(DvDbObjectId layer) const {
    return std::ranges::find(frozenLayers_, layer, &FrozenLayer::layer) != frozenLayers_.end();
  }

  // The entity whose outline bounds the view; null when the frame does.
  DvDbObjectId nonRectClipEntityId() const { return clipEntity_; }

 private:
  struct FrozenLayer {
    DvDbObjectId layer;

    void visitFields(DvDbFieldVisitor& visit);
  };

  DvGePoint3d corner_;
  DvGePoint3d oppositeCorner_{1, 1};
  DvDbObjectId clipEntity_;
  std::vector<FrozenLayer> frozenLayers_;
};
