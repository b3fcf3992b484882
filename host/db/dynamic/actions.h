// What a parameter of a dynamic block does to the block's entities when its value changes.
#pragma once

#include <vector>

#include "host/db/database.h"

// How far a parameter is from where it was drawn.
struct DvDbBlockMotion {
  DvGePoint3d base;
  double factor = 1;
  DvGeVector3d offset;
  double angle = 0;
  std::optional<double> mirrorAngle;  // of the line through the base
};

class DvDbBlockActions {
 public:
  // Scales, moves, rotates and flips, in this order, the copies of the entities.
  void apply(const DvDbBlockMotion& motion, const DvDbIdMapping& copies) const;
  void visitFields(DvDbFieldVisitor& visit);

 private:
  struct Action {
    DvDbObjectIdArray entities;  // empty for all
    // With the corners of a frame, the action stretches: it takes only the points inside.
    std::optional<DvGePoint3d> from;
    std::optional<DvGePoint3d> to;

    void apply(const DvGeMatrix3d& transform, const DvDbIdMapping& copies) const;
    void visitFields(DvDbFieldVisitor& visit);
  };

  struct Move : Action {
    double turn = 0;  // from the direction in which the parameter moves

    void visitFields(DvDbFieldVisitor& visit);
  };

  std::vector<Action> scales_;
  std::vector<Move> moves_;
  std::vector<Action> rotations_;
  std::vector<Action> flips_;
};
