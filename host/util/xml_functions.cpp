/*
 * Builds and searches XML trees by name, one child or a whole path at a time, and loads texts that
 * may come from a string resource. Null passes through each lookup, so a failed step makes the
 * rest of its path fail.
 */
#include "host/util/xml_functions.h"

#include <algorithm>

#include "platform/library/resources.h"

namespace DvUt {
namespace {

template <class Step>
XmlNode Descend(XmlNode node, std::wstring_view path, Step step) {
  // A trailing slash is ignored, but a leading or doubled one gives an empty name, on which both
  // steps used here fail.
  while (node && !path.empty()) {
    const size_t end = std::min(path.find(L'/'), path.size());
    node = step(node, path.substr(0, end));
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return node;
}

}  // namespace

XmlNode AddChildNode(IXMLDOMNode* node, std::wstring_view name, XmlNodeType type) {
  // An element must have a name, and a node of another type must have none.
  if (!node || name.empty() == (type == NODE_ELEMENT)) return nullptr;
  XmlNode child = IXMLDOMNode::Create(type, name);
  return node->AppendChild(child) ? child : nullptr;
}

XmlNode GetChildNode(const IXMLDOMNode* node, std::wstring_view name) {
  if (!node || name.empty()) return nullptr;
  for (const XmlNode& child : node->Children()) {
    if (child->IsNamed(name)) return child;
  }
  return nullptr;
}

XmlNode AddNestedChildNode(IXMLDOMNode* node, std::wstring_view path) {
  // Steps made before a failure stay: "a//b" adds a, then answers null.
  return Descend(node, path, [](IXMLDOMNode* parent, std::wstring_view name) {
    XmlNode child = GetChildNode(parent, name);
    return child ? child : AddChildNode(parent, name);
  });
}

XmlNode GetNestedChildNode(IXMLDOMNode* node, std::wstring_view path) {
  return Descend(node, path, GetChildNode);
}

std::vector<XmlNode> GetChildNodes(const IXMLDOMNode* node, std::wstring_view name) {
  std::vector<XmlNode> found;
  ForEachChildNode(node, name, [&](const XmlNode& child) {
    found.push_back(child);
    return true;
  });
  return found;
}

void RemoveChildren(IXMLDOMNode* node) {
  if (node) node->RemoveChildren();
}

void AppendSharedChild(IXMLDOMNode* node, const XmlNode& child) {
  if (node && child) node->AppendChild(child->Parent() ? child->Clone() : child);
}

}  // namespace DvUt

bool DvUtResString::Load(const IXMLDOMNode* node) {
  if (!node) return false;
  text_ = node->Text();
  const auto id = DvUt::GetAttributeValue<int32_t>(node, L"resource");
  const auto module = DvUt::GetAttributeValue<CString>(node, L"module");
  if (id && module) {
    const ScopedLibrary library(LoadLibraryExW(*module, LOAD_LIBRARY_AS_DATAFILE));
    // The node's own text remains unless the resource text is found and not empty. The copy is
    // made while the library is still loaded.
    if (const std::wstring_view text = LoadStringW(library.get(), *id); !text.empty()) text_ = text;
  }
  return true;
}
