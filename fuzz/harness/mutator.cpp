// Random bytes seldom get past a parser, so XML is mutated as a tree, and in any text the numbers
// are swapped for the ones that break arithmetic.
#include <algorithm>
#include <random>

#include "platform/text/bytes.h"
#include "platform/text/encoding.h"
#include "platform/xml/xml_text.h"

// The fuzzer library provides this. It mutates in place, may grow the data up to maxSize and
// returns the new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// clang-format off
constexpr std::string_view kHostileNumbers[] = {
    "0", "-0", "1", "-1", "2", "3", "4", "5", "7", "16", "255", "256", "1000", "32767", "65536",
    "1000000", "2147483647", "-2147483648", "4294967295", "9223372036854775807", "0.5", "0.001",
    "1e-9", "1e-160", "5e-324", "1e9", "1e18", "1e160", "1.7e308", "-1.7e308", "nan", "inf"};
// clang-format on
constexpr size_t kRoomToGrow = 16;
constexpr size_t kMostEdits = 4;
constexpr size_t kOneInputInThisManyAsBytes = 10;

// The element itself comes before its descendants, so the list is never empty when the walk starts
// at an element. AnyElement relies on that.
void CollectElements(const XmlNode& node, std::vector<XmlNode>& elements) {
  if (node->Type() == NODE_ELEMENT) elements.push_back(node);
  for (const XmlNode& child : node->Children()) CollectElements(child, elements);
}

// Made anew for each call from the fuzzer's seed, so that its own choices can be repeated.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(std::string input) {
    // Below gives 0 for about one input in ten, which is then mutated as text even if it is XML.
    // Input that does not parse goes the same way.
    const XmlNode root = Below(kOneInputInThisManyAsBytes) ? ParseXml(input).root : nullptr;
    if (!root) return MutateText(std::move(input));
    for (size_t edits = 1 + Below(kMostEdits); edits > 0; --edits) Edit(root);
    return WriteXml(*root);
  }

  // Gives the first a part of the second.
  std::string Cross(std::string_view first, std::string_view second) {
    const XmlNode root = ParseXml(first).root;
    const XmlNode donor = ParseXml(second).root;
    if (!root || !donor) {
      // The added 1 lets a cut fall at the very end and keeps the limit above 0 for an empty
      // input.
      return std::string(first.substr(0, Below(first.size() + 1)))
          .append(second.substr(Below(second.size() + 1)));
    }
    const XmlNode part = AnyElement(donor);
    // The part goes under an element named like its old parent, where a reader is likely to look
    // for it. A part without a parent goes under one of its own name, and the root takes it if no
    // element fits.
    const CString parentName = part->Parent() ? part->Parent()->Name() : part->Name();
    std::vector<XmlNode> homes;
    CollectElements(root, homes);
    std::erase_if(homes, [&](const XmlNode& home) { return !home->IsNamed(parentName); });
    (homes.empty() ? root : AnyOf(homes))->AppendChild(part->Clone());
    return WriteXml(*root);
  }

 private:
  enum Change : size_t { kRemove, kRepeat, kMoveToEnd, kBorrowValue };
  // The choices beyond those give a field a new value.
  static constexpr size_t kChoices = 10;

  // The limit must not be 0, so AnyOf needs a list that is not empty.
  size_t Below(size_t limit) { return random_() % limit; }
  template <class Items>
  std::ranges::range_value_t<Items> AnyOf(const Items& items) {
    return items[Below(std::size(items))];
  }

  XmlNode AnyElement(const XmlNode& root) {
    std::vector<XmlNode> elements;
    CollectElements(root, elements);
    return AnyOf(elements);
  }

  std::string MutateText(std::string text) {
    constexpr std::string_view kOfANumber = "-.0123456789";
    // The search starts at a random place, so that later numbers get their turn too. Two times in
    // three the number found is replaced whole; otherwise the bytes are mutated.
    const size_t digit = text.find_first_of(kOfANumber, Below(text.size() + 1));
    if (digit != text.npos && Below(3)) {
      // In "a=-12.5;" a hit on the 2 gives start 2 and length 5, so "-12.5" is replaced. For a
      // number at the start of the text, npos + 1 wraps to 0; for one at the end, the count is too
      // large and replace stops at the end.
      const size_t start = text.find_last_not_of(kOfANumber, digit) + 1;
      return text.replace(start, text.find_first_not_of(kOfANumber, digit) - start,
                          AnyOf(kHostileNumbers));
    }
    const size_t size = text.size();
    // The text is first stretched to give the library room, then cut to the size it returns. Even
    // an empty text gets 16 bytes to grow into.
    text.resize(2 * size + kRoomToGrow);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    return text;
  }

  // The name of one of the element's attributes; empty for its text.
  CString AnyField(const XmlNode& element) {
    const CStringArray names = element->AttributeNames();
    // An element without attributes gives its text, one without text gives an attribute, and one
    // with both gives either with equal chance.
    return names.empty() || (!element->Text().IsEmpty() && Below(2)) ? CString() : AnyOf(names);
  }

  static CString ValueOf(const XmlNode& element, const CString& field) {
    return element->Attribute(field).value_or(element->Children().empty() ? element->Text() : L"");
  }

  static void SetValue(const XmlNode& element, const CString& field, const CString& value) {
    if (!field.IsEmpty()) return element->SetAttribute(field, value);
    // An element with children keeps them: its text is neither set here nor read by ValueOf.
    if (element->Children().empty()) element->SetText(value);
  }

  void Edit(const XmlNode& root) {
    const XmlNode element = AnyElement(root);
    const CString field = AnyField(element);
    IXMLDOMNode* parent = element->Parent();
    // Four numbers of ten choose a named change, the other six a mutated value. Without a parent
    // an element cannot be removed, repeated or moved, though it can still lose an attribute.
    switch (Below(kChoices)) {
      case kRemove:
        if (!field.IsEmpty() && Below(2)) return element->RemoveAttribute(field);
        if (parent) parent->RemoveChild(element);
        return;
      case kRepeat:
        // The clone is complete before it is appended, so the element may even receive its own
        // copy.
        if (parent) (Below(2) ? XmlNode(parent) : AnyElement(root))->AppendChild(element->Clone());
        return;
      case kMoveToEnd:
        if (parent) parent->AppendChild(element);
        return;
      case kBorrowValue: {
        const XmlNode lender = AnyElement(root);
        return SetValue(element, field, ValueOf(lender, AnyField(lender)));
      }
      default:
        return SetValue(element, field, FromUtf8(MutateText(ToUtf8(ValueOf(element, field)))));
    }
  }

  std::minstd_rand random_;
};

size_t Deliver(std::string_view mutant, uint8_t* out, size_t room) {
  // Copies at most room bytes, so a longer mutant is cut off, if need be in the middle of a tag.
  return mutant.copy(reinterpret_cast<char*>(out), room);
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
  // The data is both input and output, so it is copied into a string before the mutant is written
  // over it.
  return Deliver(Mutator(seed).Mutate(std::string(AsChars({data, size}))), data, room);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize,
                                            const uint8_t* second, size_t secondSize, uint8_t* out,
                                            size_t room, unsigned seed) {
  return Deliver(Mutator(seed).Cross(AsChars({first, firstSize}), AsChars({second, secondSize})),
                 out, room);
}
