/*
 * Implements a tree whose parents own their children through counted pointers, while a child knows
 * its parent by a plain pointer. Whatever detaches a child must therefore clear that pointer, or
 * it would dangle once the parent is gone. Names and texts are converted to and from UTF-8 at the
 * public methods, and lookups try to compare without converting.
 */
#include "platform/xml/xml_node.h"

#include <algorithm>

#include "platform/text/encoding.h"

namespace {

constexpr wchar_t kLastAscii = 0x7F;

// Compares without converting as long as the wide name is ASCII, which it nearly always is.
bool IsSameName(std::string_view stored, std::wstring_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] > kLastAscii) return stored == ToUtf8(name);
    // A stored name that is only the beginning of the other fails here; the opposite case fails at
    // the final size comparison.
    if (i == stored.size() || stored[i] != name[i]) return false;
  }
  return stored.size() == name.size();
}

// As long as both are ASCII, without converting either; a letter beyond ASCII can equal one
// within it when case is ignored, so any other name is compared as wide text.
bool IsSameNameNoCase(std::string_view stored, std::wstring_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    // A stored name that has ended counts as ASCII here, so that the next test can answer false
    // without converting.
    const bool ascii = name[i] <= kLastAscii &&
                       (i == stored.size() || static_cast<unsigned char>(stored[i]) <= kLastAscii);
    if (!ascii) return EqualsNoCase(FromUtf8(stored), name);
    if (i == stored.size() || ToLower(static_cast<wchar_t>(stored[i])) != ToLower(name[i]))
      return false;
  }
  return stored.size() == name.size();
}

}  // namespace

XmlNode IXMLDOMNode::Create(XmlNodeType type, std::wstring_view name) {
  return new IXMLDOMNode(type, ToUtf8(name));
}

// Children held elsewhere live on, so their parent pointers must be cleared.
IXMLDOMNode::~IXMLDOMNode() { RemoveChildren(); }

// A match hands the caller a reference of their own, which they must release. Any other identifier
// stores null.
HRESULT IXMLDOMNode::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = iid == kIid || iid == IUnknown::kIid ? XmlNode(this).Detach() : nullptr;
  return OkOr(E_NOINTERFACE, *object);
}

// The count is a plain integer, so two threads must not take or drop references to the same node
// at once.
ULONG IXMLDOMNode::AddRef() { return ++references_; }

// Never inlined, so that the compiler does not mistake a counted release for a use after free.
[[gnu::noinline]] ULONG IXMLDOMNode::Release() {
  if (--references_ > 0) return references_;
  // No member may be used after this, hence the constant result.
  delete this;
  return 0;
}

CString IXMLDOMNode::Name() const { return FromUtf8(name_); }

bool IXMLDOMNode::IsNamed(std::wstring_view name) const { return IsSameName(name_, name); }

bool IXMLDOMNode::IsNamedNoCase(std::wstring_view name) const {
  return IsSameNameNoCase(name_, name);
}

CString IXMLDOMNode::Text() const {
  CString text = FromUtf8(text_);
  for (const XmlNode& child : children_) text += child->Text();
  return text;
}

void IXMLDOMNode::SetText(std::wstring_view text) {
  RemoveChildren();
  text_ = ToUtf8(text);
}

std::optional<CString> IXMLDOMNode::Attribute(std::wstring_view name) const {
  const size_t place = FindAttribute(name);
  return place == std::string::npos ? std::nullopt : std::optional(AttributeValue(place));
}

size_t IXMLDOMNode::FindAttribute(std::wstring_view name, size_t from) const {
  const size_t count = attributes_.size();
  // With four attributes and a start at 2, the places tried are 2, 3, 0 and 1. Without attributes
  // the loop never runs, so the remainder is never taken by zero.
  for (size_t step = 0; step < count; ++step) {
    const size_t place = (from + step) % count;
    if (IsSameName(attributes_[place].name, name)) return place;
  }
  return std::string::npos;
}

CString IXMLDOMNode::AttributeValue(size_t place) const {
  // A place out of range, npos included, throws std::out_of_range.
  return FromUtf8(attributes_.at(place).value);
}

CStringArray IXMLDOMNode::AttributeNames() const {
  CStringArray names;
  for (const NamedValue& attribute : attributes_) names.push_back(FromUtf8(attribute.name));
  return names;
}

void IXMLDOMNode::SetAttribute(std::wstring_view name, std::wstring_view value) {
  const auto found = std::ranges::find_if(
      attributes_, [&](const NamedValue& attribute) { return IsSameName(attribute.name, name); });
  if (found == attributes_.end()) {
    attributes_.push_back({ToUtf8(name), ToUtf8(value)});
  } else {
    found->value = ToUtf8(value);
  }
}

void IXMLDOMNode::RemoveAttribute(std::wstring_view name) {
  std::erase_if(attributes_,
                [&](const NamedValue& attribute) { return IsSameName(attribute.name, name); });
}

bool IXMLDOMNode::AppendChild(XmlNode child) {
  if (!child || type_ != NODE_ELEMENT) return false;
  // The walk starts at this node itself. A node placed below itself would make a ring of counted
  // pointers that is never freed.
  for (const IXMLDOMNode* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) return false;
  }
  // The parameter holds a reference, so the child survives its removal from the old parent.
  // Appending a child to its present parent moves it to the end.
  if (child->parent_) child->parent_->RemoveChild(child);
  Adopt(std::move(child));
  return true;
}

// Makes no checks: the child must have no parent and must not be an ancestor of this node.
void IXMLDOMNode::Adopt(XmlNode child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void IXMLDOMNode::RemoveChild(IXMLDOMNode* child) {
  if (!child || child->parent_ != this) return;
  // Must precede the erasure, which may drop the last reference and destroy the child. The
  // comparison after it uses only the address.
  child->parent_ = nullptr;
  std::erase_if(children_, [&](const XmlNode& node) { return node.Get() == child; });
}

void IXMLDOMNode::RemoveChildren() {
  for (const XmlNode& child : children_) child->parent_ = nullptr;
  children_.clear();
  text_.clear();
}

// Copies the whole subtree by recursion. The line number is not copied, so a clone reports 0.
XmlNode IXMLDOMNode::Clone() const {
  XmlNode copy = new IXMLDOMNode(type_, name_);
  copy->text_ = text_;
  copy->attributes_ = attributes_;
  copy->children_.reserve(children_.size());
  for (const XmlNode& child : children_) copy->Adopt(child->Clone());
  return copy;
}
