// The categories under which the property palette groups properties.
#pragma once

#include "platform/com/variant.h"

// Each answers E_NOTIMPL for an unknown category.
HRESULT AnswerCategoryName(int32_t category, BSTR* name);
HRESULT AnswerCategoryDescription(int32_t category, BSTR* description);
HRESULT AnswerCategoryWeight(int32_t category, int32_t* weight);
