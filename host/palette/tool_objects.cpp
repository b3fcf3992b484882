/*
 * Creates the COM objects behind catalog tools and writes their data back. An object is made from
 * the tool's class, given a site and then loaded from the tool's XML, and saving goes the other
 * way.
 */
#include "host/palette/tool_objects.h"

#include "host/catalog/catalog_manager.h"
#include "host/palette/tool_site.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"

CComPtr<IDravTool> CreateBlankToolObject(DvTcTool& tool) {
  CComPtr<IUnknown> blank;
  if (const auto stock = CoCreateInstance<IDravStockTool>(tool.GetClass()))
    stock->CreateTool(blank.Out());
  const auto object = ComCast<IDravTool>(blank);
  if (object) object->SetSite(CreateToolSite(tool));
  return object;
}

CComPtr<IDravTool> LoadToolObject(DvTcTool& tool) {
  const auto object = CoCreateInstance<IDravTool>(tool.GetClass());
  if (!object) return nullptr;
  // The site comes before Load, so the object can already ask about its tool while it reads its
  // data.
  object->SetSite(CreateToolSite(tool));
  return SUCCEEDED(object->Load(tool.GetToolData())) ? object : nullptr;
}

CComPtr<IDravTool> DvTcGetDravToolToExecute(DvTcTool& tool) {
  // A flyout without a current shape runs as the tool itself.
  DvTcTool* shape = tool.IsFlyoutEnabled() ? tool.GetCurrentShape() : nullptr;
  if (!shape) return LoadToolObject(tool);
  const auto object = LoadToolObject(*shape);
  if (const auto flyoutShape = ComCast<IDravToolFlyoutShape>(object)) {
    flyoutShape->SetFlyoutShapes(CComVariant::Array(VT_BSTR, {DvUt::GuidToString(tool.GetID())}));
  }
  return object;
}

bool SaveToolObject(IDravTool& object, DvTcTool& tool) {
  // Saves into a new element of the same name, so a save that fails halfway cannot touch the old
  // data.
  XmlNode data = IXMLDOMNode::Create(NODE_ELEMENT, tool.GetToolData()->Name());
  if (FAILED(object.Save(data))) return false;
  tool.SetToolData(std::move(data));
  return true;
}

DvTcTool* DvTcFindTool(const GUID& id) {
  DvTcCatalogItem* item = DvTcGetManager()->FindItem(id);
  return item ? item->AsTool() : nullptr;
}

CString WhyToolDoesNotLoad(const DvTcTool& tool) {
  const bool known = DvTcGetManager()->FindStockTool(tool.GetClass());
  return Format(known ? L"tool \"%s\" cannot be loaded" : L"tool \"%s\" is of an unknown class",
                tool.GetName());
}

CComPtr<IDravTool> RequireToolObject(CComPtr<IDravTool> object, const DvTcTool& tool) {
  // Callers dereference the result unchecked, so Refuse must not return.
  if (!object) Refuse(L"%s", WhyToolDoesNotLoad(tool));
  return object;
}
