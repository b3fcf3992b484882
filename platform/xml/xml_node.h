// A node of an XML tree. Nodes are counted COM objects that belong to no document: one outlives
// its parent and its removal, and can be appended anywhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/text/cstring.h"

class IXMLDOMNode;
using XmlNode = CComPtr<IXMLDOMNode>;

enum XmlNodeType : uint8_t { NODE_ELEMENT = 1, NODE_TEXT = 3, NODE_CDATA_SECTION = 4 };

class IXMLDOMNode final : public IUnknown {
 public:
  static constexpr IID kIid = "{2933BF80-7B36-11D2-B20E-00C04F983E60}"_guid;

  // Only an element has a name.
  static XmlNode Create(XmlNodeType type, std::wstring_view name = {});

  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  XmlNodeType Type() const { return type_; }
  CString Name() const;
  bool IsNamed(std::wstring_view name) const;
  bool IsNamedNoCase(std::wstring_view name) const;
  // The line of the start tag in the parsed text; 0 for a node that was made in memory.
  int Line() const { return line_; }

  // All the text in and below the node. Setting it removes the children.
  CString Text() const;
  void SetText(std::wstring_view text);

  std::optional<CString> Attribute(std::wstring_view name) const;
  CStringArray AttributeNames() const;
  // The place of an attribute among them. It is looked for from `from` on first, then before
  // it, so that a reader that knows the order finds each at once. Npos when there is none.
  size_t FindAttribute(std::wstring_view name, size_t from = 0) const;
  size_t AttributeCount() const { return attributes_.size(); }
  CString AttributeValue(size_t place) const;
  // Attributes keep the order in which they were first set.
  void SetAttribute(std::wstring_view name, std::wstring_view value);
  void RemoveAttribute(std::wstring_view name);

  // The live list. The text of an element that holds nothing else is not a child.
  const std::vector<XmlNode>& Children() const { return children_; }
  IXMLDOMNode* Parent() const { return parent_; }
  // Takes the child away from its present parent. Refuses null, this node and its ancestors.
  bool AppendChild(XmlNode child);
  void RemoveChild(IXMLDOMNode* child);
  void RemoveChildren();

  // A deep copy without a parent.
  XmlNode Clone() const;

 private:
  friend class XmlParser;
  friend class XmlWriter;

  // Names and texts are held as UTF-8: large palettes are mostly short ASCII words.
  struct NamedValue {
    std::string name;
    std::string value;
  };

  IXMLDOMNode(XmlNodeType type, std::string name) : type_(type), name_(std::move(name)) {}
  ~IXMLDOMNode();

  void Adopt(XmlNode child);

  ULONG references_ = 0;
  int line_ = 0;
  XmlNodeType type_;
  IXMLDOMNode* parent_ = nullptr;
  std::string name_;
  std::string text_;  // stands before the children
  std::vector<NamedValue> attributes_;
  std::vector<XmlNode> children_;
};
