// The dimension variables: what a dimension style defines, and what a drawing holds as its current
// ones. Nothing ties the two together; making a style current copies no variables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "host/db/arrow.h"
#include "host/db/line_weight.h"

struct DvDbDimVariables {
  // Lines and symbols
  DvCmColor dimclrd{DvCmColor::kByBlock}, dimclre{DvCmColor::kByBlock};
  DvDbObjectId dimltype, dimltex1, dimltex2;
  LineWeight dimlwd = kLnWtByBlock, dimlwe = kLnWtByBlock;
  DvDbArrow dimblk, dimblk1, dimblk2, dimldrblk;
  double dimasz = 0.25, dimcen = 0.1, dimdle = 0, dimdli = 0.5, dimexe = 0.2, dimexo = 0.1;
  double dimtsz = 0, dimfixedextlen = 1, dimjogang = kPi / 4;
  double dimbreaksize = 0.125, dimjogsymbolsize = 0.27;
  int32_t dimarcsym = 0, dimfixedext = 0;
  bool dimsah = false, dimsd1 = false, dimsd2 = false, dimse1 = false, dimse2 = false;

  // The text and its place
  DvDbObjectId dimtxsty;
  DvCmColor dimclrt{DvCmColor::kByBlock}, dimtfillclr{DvCmColor::kByBlock};
  double dimscale = 1, dimtxt = 0.2, dimgap = 0.1, dimtvp = 0;
  int32_t dimatfit = 0, dimjust = 0, dimtad = 0, dimtfill = 0, dimtmove = 0;
  bool dimsoxd = false, dimtih = false, dimtix = false, dimtofl = false, dimtoh = false;
  bool dimupt = false;

  // Units
  CString dimpost;
  char16_t dimdsep = u'.';
  double dimlfac = 1, dimrnd = 0;
  int32_t dimadec = 0, dimaunit = 0, dimazin = 0, dimdec = 2, dimfrac = 0, dimlunit = 0, dimzin = 0;

  // Alternate units
  CString dimapost;
  double dimaltf = 1, dimaltrnd = 0;
  int32_t dimaltd = 2, dimalttd = 2, dimalttz = 0;
  bool dimalt = false;

  // Tolerances
  double dimtfac = 1, dimtm = 0, dimtp = 0;
  int32_t dimtdec = 2, dimtolalign = 0, dimtolj = 0, dimtzin = 0;
  bool dimlim = false, dimtol = false;

  void visitFields(DvDbFieldVisitor& visit);

  bool operator==(const DvDbDimVariables&) const = default;
};

inline constexpr DvDbArrow DvDbDimVariables::*kDimArrows[] = {
    &DvDbDimVariables::dimblk, &DvDbDimVariables::dimblk1, &DvDbDimVariables::dimblk2,
    &DvDbDimVariables::dimldrblk};

struct DvDbDimVariable {
  template <class... Values>
  using MemberOf = std::variant<Values DvDbDimVariables::*...>;

  std::wstring_view name;
  MemberOf<bool, char16_t, int32_t, LineWeight, double, CString, DvDbArrow> member;
};

// Every variable but the colours, the linetypes and the text style, in the order in which files
// hold them.
std::span<const DvDbDimVariable> dvdbDimVariables();
