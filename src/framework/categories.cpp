/*
 * Answers the name, description and weight of a property category from one constant table. The
 * three answering functions take the same path: FindCategory turns the number into a row, and the
 * row gives a string to load or the weight. The table never changes, so they can be called in any
 * order.
 */
#include "src/framework/categories.h"

#include <algorithm>

#include "src/property/property_def.h"
#include "src/resources/resource_library.h"

namespace {

// The texts are loaded when they are asked for, so there is nothing for the host's clean-up to
// free.
struct DVTCTOOLS_CATEGORY_INFO {
  PropertyCategory id;
  int32_t weight;
  StringId name;
  StringId description;
};

// A category without a row here gets E_NOTIMPL from all three functions. The order of rows matters
// only if an id is repeated: the first one wins.
constexpr DVTCTOOLS_CATEGORY_INFO kCategories[] = {
    {kGeneralCategory, 9, IDS_CATEGORY_GENERAL, IDS_CATEGORY_GENERAL_HELP},
    {kBlockCategory, 8, IDS_CATEGORY_BLOCK, IDS_CATEGORY_BLOCK_HELP},
    {kHatchCategory, 8, IDS_CATEGORY_HATCH, IDS_CATEGORY_HATCH_HELP},
    {kCommandCategory, 8, IDS_CATEGORY_COMMAND, IDS_CATEGORY_COMMAND_HELP},
    {kRasterCategory, 8, IDS_CATEGORY_RASTER, IDS_CATEGORY_RASTER_HELP},
    {kTableCategory, 8, IDS_CATEGORY_TABLE, IDS_CATEGORY_TABLE_HELP},
    {kParameterCategory, 8, IDS_CATEGORY_PARAMETER, IDS_CATEGORY_PARAMETER_HELP},
    {kActionCategory, 8, IDS_CATEGORY_ACTION, IDS_CATEGORY_ACTION_HELP},
    {kDynamicCategory, 16, IDS_CATEGORY_DYNAMIC, IDS_CATEGORY_DYNAMIC_HELP},
    {kSectionCategory, 16, IDS_CATEGORY_SECTION, IDS_CATEGORY_SECTION_HELP},
    {kMLeaderCategory, 8, IDS_CATEGORY_MLEADER, IDS_CATEGORY_MLEADER_HELP},
    {kTableBreaksCategory, 9, IDS_CATEGORY_TABLE_BREAKS, IDS_CATEGORY_TABLE_BREAKS_HELP},
    {kTableInsertCategory, 16, IDS_CATEGORY_TABLE_INSERT, IDS_CATEGORY_TABLE_INSERT_HELP},
};

// The result points into the constant table, so it stays valid and must not be freed. Null means
// that no row has this id.
const DVTCTOOLS_CATEGORY_INFO* FindCategory(int32_t id) {
  const auto* found = std::ranges::find(kCategories, id, &DVTCTOOLS_CATEGORY_INFO::id);
  return found == std::end(kCategories) ? nullptr : found;
}

}  // namespace

HRESULT AnswerCategoryName(int32_t category, BSTR* name) {
  const auto* info = FindCategory(category);
  return info ? AnswerText(name, DvTcLoadString(info->name)) : E_NOTIMPL;
}

HRESULT AnswerCategoryDescription(int32_t category, BSTR* description) {
  const auto* info = FindCategory(category);
  return info ? AnswerText(description, DvTcLoadString(info->description)) : E_NOTIMPL;
}

// For kDynamicCategory the row holds 16, which is what the caller receives. An unknown category
// leaves the weight untouched.
HRESULT AnswerCategoryWeight(int32_t category, int32_t* weight) {
  const auto* info = FindCategory(category);
  return info ? Answer(weight, info->weight) : E_NOTIMPL;
}
