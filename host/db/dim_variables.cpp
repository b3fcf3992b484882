#include "host/db/dim_variables.h"

#include "host/db/records.h"

namespace {

#define DIM_VARIABLE(name) \
  DvDbDimVariable { L## #name, &DvDbDimVariables::name }

constexpr DvDbDimVariable kDimVariables[] = {
    DIM_VARIABLE(dimadec),          DIM_VARIABLE(dimalt),         DIM_VARIABLE(dimaltd),
    DIM_VARIABLE(dimaltf),          DIM_VARIABLE(dimaltrnd),      DIM_VARIABLE(dimalttd),
    DIM_VARIABLE(dimalttz),         DIM_VARIABLE(dimapost),       DIM_VARIABLE(dimasz),
    DIM_VARIABLE(dimatfit),         DIM_VARIABLE(dimaunit),       DIM_VARIABLE(dimazin),
    DIM_VARIABLE(dimcen),           DIM_VARIABLE(dimdec),         DIM_VARIABLE(dimdle),
    DIM_VARIABLE(dimdli),           DIM_VARIABLE(dimdsep),        DIM_VARIABLE(dimexe),
    DIM_VARIABLE(dimexo),           DIM_VARIABLE(dimfrac),        DIM_VARIABLE(dimgap),
    DIM_VARIABLE(dimjust),          DIM_VARIABLE(dimlfac),        DIM_VARIABLE(dimlim),
    DIM_VARIABLE(dimlunit),         DIM_VARIABLE(dimlwd),         DIM_VARIABLE(dimlwe),
    DIM_VARIABLE(dimpost),          DIM_VARIABLE(dimrnd),         DIM_VARIABLE(dimsah),
    DIM_VARIABLE(dimscale),         DIM_VARIABLE(dimsd1),         DIM_VARIABLE(dimsd2),
    DIM_VARIABLE(dimse1),           DIM_VARIABLE(dimse2),         DIM_VARIABLE(dimsoxd),
    DIM_VARIABLE(dimtad),           DIM_VARIABLE(dimtdec),        DIM_VARIABLE(dimtfac),
    DIM_VARIABLE(dimtih),           DIM_VARIABLE(dimtix),         DIM_VARIABLE(dimtm),
    DIM_VARIABLE(dimtmove),         DIM_VARIABLE(dimtofl),        DIM_VARIABLE(dimtoh),
    DIM_VARIABLE(dimtol),           DIM_VARIABLE(dimtolj),        DIM_VARIABLE(dimtp),
    DIM_VARIABLE(dimtsz),           DIM_VARIABLE(dimtvp),         DIM_VARIABLE(dimtxt),
    DIM_VARIABLE(dimtzin),          DIM_VARIABLE(dimupt),         DIM_VARIABLE(dimzin),
    DIM_VARIABLE(dimfixedext),      DIM_VARIABLE(dimfixedextlen), DIM_VARIABLE(dimjogang),
    DIM_VARIABLE(dimarcsym),        DIM_VARIABLE(dimtfill),       DIM_VARIABLE(dimbreaksize),
    DIM_VARIABLE(dimjogsymbolsize), DIM_VARIABLE(dimtolalign),    DIM_VARIABLE(dimblk),
    DIM_VARIABLE(dimblk1),          DIM_VARIABLE(dimblk2),        DIM_VARIABLE(dimldrblk),
};

#undef DIM_VARIABLE

}  // namespace

std::span<const DvDbDimVariable> dvdbDimVariables() { return kDimVariables; }

void DvDbDimVariables::visitFields(DvDbFieldVisitor& visit) {
  for (const DvDbDimVariable& variable : kDimVariables) {
    std::visit([&](auto member) { visit(variable.name, this->*member); }, variable.member);
  }
  visit(L"dimclrd", dimclrd);
  visit(L"dimclre", dimclre);
  visit(L"dimclrt", dimclrt);
  visit(L"dimtfillclr", dimtfillclr);
  visit(L"dimtxsty", dimtxsty, DvDbTextStyleTableRecord::desc());
  visit(L"dimltype", dimltype, DvDbLinetypeTableRecord::desc());
  visit(L"dimltex1", dimltex1, DvDbLinetypeTableRecord::desc());
  visit(L"dimltex2", dimltex2, DvDbLinetypeTableRecord::desc());
}
