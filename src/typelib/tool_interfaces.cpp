/*
 * Holds the tables of the basic interfaces from which the chains of the tools start. IDravPropTool
 * links to IDravBaseTool, while IDravWrapper stands alone.
 */
#include "src/typelib/tool_interfaces.h"

namespace {

// AutoDelete is the one property here; GetObject and SetObject are plain methods, and their names
// are exposed in full.
constexpr DispatchMember kWrapperMembers[] = {
    Method<&IDravWrapper::GetObject>(L"GetObject", DISPID_WRAPPER_GET_OBJECT),
    Method<&IDravWrapper::SetObject>(L"SetObject", DISPID_WRAPPER_SET_OBJECT),
    Property<&IDravWrapper::get_AutoDelete, &IDravWrapper::put_AutoDelete>(
        L"AutoDelete", DISPID_WRAPPER_AUTO_DELETE),
};

constexpr DispatchMember kBaseToolMembers[] = {
    Method<&IDravBaseTool::ApplyPropertiesTo>(L"ApplyPropertiesTo", DISPID_APPLY_PROPERTIES_TO),
};

constexpr DispatchMember kPropToolMembers[] = {
    Method<&IDravPropTool::HasProperty>(L"HasProperty", DISPID_HAS_PROPERTY),
    Method<&IDravPropTool::GetValue>(L"GetValue", DISPID_GET_VALUE),
    Method<&IDravPropTool::SetValue>(L"SetValue", DISPID_SET_VALUE),
};

}  // namespace

// A null base ends the chain. The wrapper is no base of the tool interfaces, so its members are
// not part of a tool's chain.
const ITypeInfo IDravWrapper::kTypeInfo = {L"IDravWrapper", nullptr, kWrapperMembers};
const ITypeInfo IDravBaseTool::kTypeInfo = {L"IDravBaseTool", nullptr, kBaseToolMembers};
const ITypeInfo IDravPropTool::kTypeInfo = {L"IDravPropTool", &IDravBaseTool::kTypeInfo,
                                            kPropToolMembers};
