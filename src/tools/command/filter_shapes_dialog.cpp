/*
 * Lets the user choose which shapes the selected flyouts offer, and resolves the ids kept at a
 * palette site to tools in a catalog. Each lookup goes from the site's catalog item to its scheme,
 * from there to the shape catalog and then to the shape, and gives null as soon as one step fails.
 * The dialog starts from the union of the flyouts' filters and writes one common filter back to
 * all of them.
 */
#include "src/tools/command/filter_shapes_dialog.h"

#include <algorithm>

#include "host/catalog/catalog_manager.h"
#include "host/palette/filter_shapes_dialog.h"
#include "host/palette/tool_interfaces.h"
#include "host/util/utilities.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"

namespace {

using Sites = std::vector<CComPtr<IDravToolSite>>;

DvTcCatalogItem* FindShapeCatalog(IDravToolSite& site) {
  DvTcCatalogItem* item = nullptr;
  GUID id;
  site.GetCatalogItem(&item);
  site.GetShapeCatalogId(&id);
  DvTcScheme* scheme = item ? item->GetScheme() : nullptr;
  return scheme ? scheme->FindItem(id, DvTcCatalogItem::kPackage) : nullptr;
}

DvTcTool* FindShape(IDravToolSite& site, const GUID& id) {
  DvTcCatalogItem* catalog = FindShapeCatalog(site);
  DvTcCatalogItem* shape = catalog ? catalog->Find(id) : nullptr;
  return shape ? shape->AsTool() : nullptr;
}

// Of the tools that have shapes.
Sites FlyoutSites(const VARIANT& tools) {
  Sites sites;
  for (IUnknown* object : DvUt::CopySafeArrayToUnknownArray(tools)) {
    CComPtr<IUnknown> unknown;
    // For an object that is no tool, unknown stays empty, and the test of site below drops it.
    if (const auto tool = ComCast<IDravTool>(object)) tool->GetSite(unknown.Out());
    const auto site = ComCast<IDravToolSite>(unknown);
    if (site && FindShapeCatalog(*site)) sites.push_back(site);
  }
  return sites;
}

// What any of the filters names.
std::vector<DvTcTool*> FilteredShapes(const Sites& sites) {
  std::vector<DvTcTool*> shapes;
  for (IDravToolSite* site : sites) {
    CComVariant filter;
    site->GetShapeFilter(filter.Out());
    for (const VARIANT& element : ElementsOf(filter)) {
      const auto id = DvUt::StringToGuid(TextOf(element).value_or(L""));
      DvTcTool* shape = id ? FindShape(*site, *id) : nullptr;
      // Ids that cannot be parsed or found are passed over. A shape that several flyouts offer is
      // listed once, in the order of first sight.
      if (shape && std::ranges::count(shapes, shape) == 0) shapes.push_back(shape);
    }
  }
  return shapes;
}

// Writes the ids as text in variants, the form that FilteredShapes reads back.
CComVariant BuildFilterArray(const std::vector<DvTcTool*>& shapes) {
  std::vector<CComVariant> ids;
  for (const DvTcTool* shape : shapes) ids.emplace_back(DvUt::GuidToString(shape->GetID()));
  return CComVariant::Array(VT_VARIANT, std::move(ids));
}

}  // namespace

DvTcTool* FindCurrentShape(IDravToolSite& site) {
  GUID id;
  site.GetCurrentShapeId(&id);
  return FindShape(site, id);
}

// Each way out answers true, a cancelled dialog included, and the text value is left alone, since
// the result goes straight to the sites.
bool CFilterShapesDialog::Edit(BSTR*, const VARIANT& tools) {
  const Sites sites = FlyoutSites(tools);
  if (sites.empty()) return true;
  const DvTcCatalogItem* catalog = FindShapeCatalog(*sites.front());
  // One dialog can show one catalog only, so all flyouts must share that of the first.
  for (IDravToolSite* site : sites) {
    if (FindShapeCatalog(*site) == catalog) continue;
    AfxMessageBox(DvTcLoadString(IDS_DIFFERENT_SHAPE_CATALOGS));
    return true;
  }

  const DvTcShapeChoice present{FilteredShapes(sites), FindCurrentShape(*sites.front())};
  if (!present.current) return true;
  const auto chosen =
      DvTcUiFilterShapesDialog(*catalog, present, ToolsManager().PropertiesWindow());
  if (!chosen) return true;
  for (IDravToolSite* site : sites) {
    site->SetShapeFilter(BuildFilterArray(chosen->offered));
    // A flyout keeps its current shape if that is still offered. With A and C chosen, one that
    // stands at C stays there, while one at B moves to the shape chosen as current.
    if (std::ranges::count(chosen->offered, FindCurrentShape(*site)) == 0) {
      site->SetCurrentShapeId(chosen->current->GetID());
    }
  }
  return true;
}
