/*
 * Carries a tool's properties through their life: made from tables, loaded from and saved to XML,
 * captured from an entity, applied to a drawing and refreshed from it. Fixed properties live in
 * properties_, and flags decide which of them take part in a step. Dynamic ones live in COM
 * wrappers that others may hold too, so they are tied to the tool by an owner pointer that must be
 * cleared before the tool goes. Load starts with Reset, and Save rebuilds the node's children from
 * nothing.
 */
#include "src/framework/prop_tool.h"

#include "host/db/entity.h"
#include "host/db/host_services.h"
#include "host/editor/documents.h"
#include "host/util/utilities.h"
#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"
#include "src/manager/tools_manager.h"
#include "src/styles/property_factory.h"

namespace {

// Does not ask for PROPF_ENABLED, as IsWritten does, so a saved value is read back whatever that
// flag is at the time.
bool IsRead(const CProp& property) {
  return property.IsFlagSet(PROPF_PERSIST) || property.IsFlagSet(PROPF_PERSIST_IF_ENABLED);
}

bool IsWritten(const CProp& property) {
  return property.IsFlagSet(PROPF_PERSIST) ||
         property.IsFlagSet(PROPF_PERSIST_IF_ENABLED | PROPF_ENABLED);
}

}  // namespace

// The derived part is already gone here, so OnDynamicPropertyDeleted reaches the empty version of
// this class. A tool that needs the notice has to remove its dynamic properties in its own
// destructor.
CDravPropTool::~CDravPropTool() { RemoveDynamicProperties(kAllGroups); }

CProp& CDravPropTool::CreateProperty(const PropertyDef& definition) {
  std::unique_ptr<CProp> property = MakeProperty(definition);
  property->InitWithResourceName(definition);
  return properties_.Add(std::move(property));
}

void CDravPropTool::CreateProperties(std::span<const PropertyDef> definitions) {
  for (const PropertyDef& definition : definitions) CreateProperty(definition);
}

void CDravPropTool::CreateProperties(std::span<const PropertyDef> definitions,
                                     PropertyCategory category, std::wstring_view path) {
  for (PropertyDef definition : definitions) {
    definition.category = category;
    definition.path = path;
    CreateProperty(definition);
  }
}

std::vector<CProp*> CDravPropTool::PropertiesWith(DVTCTOOLS_PROPFLAG flag) const {
  std::vector<CProp*> flagged;
  for (const auto& property : properties_) {
    if (property->IsFlagSet(flag)) flagged.push_back(property.get());
  }
  return flagged;
}

void CDravPropTool::StoreText(DISPID id, const CString& text) {
  // The qualified name switches off virtual dispatch: the text is stored by CProp itself, without
  // any override in the property's class.
  if (CProp* property = FindProperty(id)) property->CProp::SetValueString(text);
}

HRESULT CDravPropTool::Load(IXMLDOMNode* toolNode) {
  if (!toolNode) return E_FAIL;
  // Gives properties that the XML lacks their defaults, and drops the old dynamic properties,
  // which a second Load would otherwise double. A null node returns earlier and leaves the tool as
  // it was.
  Reset();
  const DvTcUnreadableItems unreadable;
  for (const auto& property : properties_) {
    if (IsRead(*property)) property->ReadXml(toolNode);
  }
  for (const auto& [path, groupId] : groups_) {
    const XmlNode group = DvUt::GetNestedChildNode(toolNode, path);
    for (const XmlNode& element : DvUt::GetChildNodes(group, kDynamicPropertyElement)) {
      std::unique_ptr<CPropDynamic> property = CreateDynamicProperty(PROPTYPE_NONE, groupId);
      if (!property) continue;
      property->SetGroupId(groupId);
      // The group and the owner are set before ReadXml, because that passes the key to the owner
      // and skips it when there is none.
      AddDynamicProperty(std::move(property)).ReadXml(element);
    }
  }
  ReportUnreadableItems(unreadable.Names());
  return S_OK;
}

void CDravPropTool::ReportUnreadableItems(std::span<const CString> names) const {
  GUID id{};
  // FirstNoticeOfUnreadableValues stands last so that it is asked only when there is something to
  // report and the tool has an id.
  if (names.empty() || !Site() || FAILED(Site()->GetToolId(&id)) ||
      !ToolsManager().FirstNoticeOfUnreadableValues(id)) {
    return;
  }
  CComBSTR name;
  Site()->GetToolName(name.Out());
  PrintMessage({kMessageValueNotReadable, {name.Text(), DvUt::MakeDelimitedString(names, L", ")}});
}

HRESULT CDravPropTool::Save(IXMLDOMNode* toolNode) {
  if (!toolNode) return E_FAIL;
  DvUt::RemoveChildren(toolNode);
  for (const auto& property : properties_) {
    if (IsWritten(*property)) property->WriteXml(toolNode);
  }
  // Without this return, a tool that has no dynamic properties would get an element for each
  // group. With groups 1 and 2 and a single property in group 2, both elements are made and the
  // first stays empty.
  if (dynamicProperties_.empty()) return S_OK;
  for (const auto& [path, groupId] : groups_) {
    const XmlNode group = DvUt::AddNestedChildNode(toolNode, path);
    for (const CPropDynamic* property : DynamicProperties()) {
      if (property->GetGroupId() == groupId && !property->IsUnspecified() && IsWritten(*property)) {
        property->WriteXml(DvUt::AddChildNode(group, kDynamicPropertyElement));
      }
    }
  }
  return S_OK;
}

void CDravPropTool::Reset() {
  CDravBaseTool::Reset();
  for (const auto& property : properties_) property->ResetToDefault();
  RemoveDynamicProperties(kAllGroups);
}

CPropDynamic& CDravPropTool::AddDynamicProperty(std::unique_ptr<CPropDynamic> property) {
  property->SetOwner(this);
  // The wrapper takes ownership. The vector holds pointers to wrappers, so its growth does not
  // move the property, and the returned reference stays valid.
  return *dynamicProperties_.emplace_back(CComObject<CCoPropDynamic>::Create(std::move(property)))
              ->Wrapped();
}

void CDravPropTool::RemoveDynamicProperties(int32_t groupId) {
  std::erase_if(dynamicProperties_, [&](const auto& wrapper) {
    CPropDynamic* property = wrapper->Wrapped();
    // A negative id takes every wrapper, a positive one takes its own group, and 0 takes nothing.
    // So a property left in group 0, where it starts, goes only with kAllGroups.
    const bool goes = groupId < 0 || (groupId > 0 && property && property->GetGroupId() == groupId);
    // The palette may hold the wrapper for longer than this tool lives.
    if (goes && property) property->SetOwner(nullptr);
    return goes;
  });
}

std::vector<CPropDynamic*> CDravPropTool::DynamicProperties() const {
  std::vector<CPropDynamic*> properties;
  for (const auto& wrapper : dynamicProperties_) {
    if (wrapper->Wrapped()) properties.push_back(wrapper->Wrapped());
  }
  return properties;
}

bool CDravPropTool::CaptureFromEntity(const DvDbEntity* entity, DvDbDatabase* database) {
  if (entity && !database) database = entity->database();
  if (!database) return false;
  bool captured = true;
  for (CProp* property : PropertiesWith(PROPF_CAPTURE)) {
    // &= does not short-circuit: after a failure the refresh and the remaining properties still
    // run, and only the result remembers it.
    captured &= property->CaptureFromEntity(entity, *database);
    captured &= property->RefreshFromDatabase(database);
  }
  return captured;
}

bool CDravPropTool::OnBeforeExecute() {
  AttachShapeTool(FindShapeCatalogItem());
  return true;
}

ApplyResult CDravPropTool::ApplyPropertiesToDatabase(DvDbDatabase& database) {
  ApplyResult all = true;
  for (CProp* property : PropertiesWith(PROPF_APPLY_CURRENT)) {
    const ApplyResult one = property->ApplyToDatabase(
        &database, APPLY_CREATE | APPLY_MAKE_CURRENT | APPLY_SAVE_CURRENT);
    all.ok &= one.ok;
    // Can be overwritten because the loop ends at the first stop, whereas ok gathers failures. If
    // three properties answer ok, not ok, and ok with stop, the result is not ok with stop, and a
    // fourth is not applied.
    all.stop = one.stop;
    if (all.stop) break;
  }
  return all;
}

bool CDravPropTool::RestorePropertiesInDatabase(DvDbDatabase& database) {
  bool restored = true;
  for (CProp* property : PropertiesWith(PROPF_APPLY_CURRENT))
    restored &= property->RestoreDatabase(&database);
  return restored;
}

bool CDravPropTool::OnBeginEdit(EditMode) {
  DvDbDatabase* drawing = dvActiveDatabase();
  if (!drawing || drawing != dvdbHostApplicationServices()->workingDatabase()) return true;
  for (CProp* property : PropertiesWith(PROPF_CURRENT_SETTING))
    property->SetCurrentSetting(drawing);
  return true;
}

bool CDravPropTool::OnEndEdit(EditMode, bool cancelled) {
  DvDbDatabase* drawing = dvActiveDatabase();
  if (cancelled || !drawing) return true;
  for (CProp* property : PropertiesWith(PROPF_CURRENT_SETTING))
    property->RestoreCurrentSetting(drawing);
  RefreshPropertiesFromDatabase(drawing);
  return true;
}

void CDravPropTool::RefreshPropertiesFromDatabase(DvDbDatabase* database) {
  for (CProp* property : PropertiesWith(PROPF_REFRESH))
    RefreshPropertyFromDatabase(*property, database);
}

bool CDravPropTool::RefreshPropertyFromDatabase(CProp& property, DvDbDatabase* database) {
  const CDvTcToolsManager& manager = ToolsManager();
  const bool several = manager.GetEditMode() == EditMode::kSeveralTools;
  // True here means that there is nothing to look up: the property has no single value, or some of
  // the edited tools lack it.
  if (property.IsUnspecified() ||
      (several && !manager.AllApplyToolsHaveProperty(property.GetId()))) {
    return true;
  }
  if (property.RefreshFromDatabase(database)) return true;
  if (!several) return false;

  // The drawing lacks the style, but the name may have been chosen from another tool of the group.
  for (IUnknown* unknown : manager.EditedTools()) {
    const auto* tool = dynamic_cast<CDravPropTool*>(DvTcGetToolObject(unknown));
    const CProp* source = tool ? tool->FindProperty(property.GetId()) : nullptr;
    // The first other tool that has create info and the same name wins. Case is ignored, so
    // "Walls" matches "WALLS".
    if (source && source != &property && source->HasCreateInfo() &&
        EqualsNoCase(source->Text(), property.Text())) {
      return property.CopyFrom(*source);
    }
  }
  return false;
}
