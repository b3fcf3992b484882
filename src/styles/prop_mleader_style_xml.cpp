// A multileader style in the tool's XML: one element with the settings as attributes, and with the
// colours, the linetype and the text style as children.
#include "host/db/reserved_strings.h"
#include "host/db/symbol_services.h"
#include "src/styles/prop_color.h"
#include "src/styles/prop_mleader_style.h"
#include "src/styles/style_xml.h"

namespace {

constexpr std::wstring_view kStyleElement = L"MLeaderStyleInfo";
constexpr std::wstring_view kDefaultText = L"DefaultText";
constexpr std::wstring_view kAlwaysLeft = L"AlwaysLeftJustify";

// Names every part of a copy, in the order in which it is written and read.
template <class Copy, class Visitor>
void VisitParts(Copy& copy, Visitor visit) {
  auto& style = copy.settings;
  visit(L"ContentType", style.contentType);
  visit(L"DrawMLeaderOrderType", style.drawMLeaderOrderType);
  visit(L"DrawLeaderOrderType", style.drawLeaderOrderType);
  visit(L"MaxLeaderSegmentsPoints", style.maxLeaderSegmentsPoints);
  visit(L"FirstSegmentAngleConstraint", style.firstSegmentAngleConstraint);
  visit(L"SecondSegmentAngleConstraint", style.secondSegmentAngleConstraint);
  visit(L"LeaderLineType", style.leaderLineType);
  visit(L"LeaderLineColor", style.leaderLineColor);
  visit(copy.linetype);
  visit(L"LeaderLineWeight", style.leaderLineWeight);
  visit(L"EnableLanding", style.enableLanding);
  visit(L"LandingGap", style.landingGap);
  visit(L"EnableDogleg", style.enableDogleg);
  visit(L"DoglegLength", style.doglegLength);
  visit(L"ArrowSymbolName", style.arrowSymbol.name);
  visit(L"ArrowSize", style.arrowSize);
  visit(kDefaultText, style.defaultText);
  visit(copy.textStyle);
  visit(L"TextLeftAttachmentType", style.textLeftAttachment);
  visit(L"TextRightAttachmentType", style.textRightAttachment);
  visit(L"TextAngleType", style.textAngleType);
  visit(L"TextAlignmentType", style.textAlignmentType);
  visit(L"TextColor", style.textColor);
  visit(L"TextHeight", style.textHeight);
  visit(L"EnableFrameText", style.enableFrameText);
  visit(L"AlignSpace", style.alignSpace);
  visit(L"BlockColor", style.blockColor);
  visit(L"EnableBlockScale", style.enableBlockScale);
  visit(L"BlockRotation", style.blockRotation);
  visit(L"EnableBlockRotation", style.enableBlockRotation);
  visit(L"BlockConnectionType", style.blockConnectionType);
  visit(L"ContentBlockName", copy.contentBlockName);
  visit(L"ContentBlockFile", copy.contentBlockFile);
  visit(L"Scale", style.scale);
  visit(L"Annotative", style.annotative);
  visit(L"dimbreaksize", style.breakSize);
  visit(kAlwaysLeft, style.textAlignAlwaysLeft);
}

struct PartWriter {
  IXMLDOMNode* node;

  void operator()(std::wstring_view name, const auto& value) const {
    DvUt::SetAttributeValue(node, name, value);
  }
  void operator()(std::wstring_view name, const CString& text) const {
    if (name != kDefaultText || !text.IsEmpty()) DvUt::SetAttributeValue(node, name, text);
  }
  void operator()(std::wstring_view name, const AngleConstraint& steps) const {
    DvUt::SetAttributeValue(node, name, static_cast<int32_t>(steps) * kAngleConstraintStep);
  }
  void operator()(std::wstring_view name, const DvCmColor& value) const {
    CPropColor color(value);
    color.SetNodeName(name);
    color.WriteXml(node);
  }
  void operator()(const CProp& style) const { style.WriteXml(node); }
};

// Whatever is missing or unreadable keeps the host's default.
struct PartReader {
  IXMLDOMNode* node;

  void operator()(std::wstring_view name, auto& value) const {
    DvTcGetXmlAttribute(node, name, value);
  }
  void operator()(std::wstring_view name, AngleConstraint& steps) const {
    // Keeps an angle that was rounded down from losing a whole step.
    constexpr double kSlack = 0.0001;
    const auto angle = DvTcGetXmlAttribute<double>(node, name);
    const auto count = angle ? ToInt32(*angle / kAngleConstraintStep + kSlack) : std::nullopt;
    if (count) steps = static_cast<AngleConstraint>(*count);
  }
  void operator()(std::wstring_view name, DvCmColor& value) const {
    CPropColor color;
    color.SetNodeName(name);
    color.ReadXml(node);
    if (!color.IsUnspecified()) value = color.GetColor();
  }
  void operator()(CProp& style) const { style.ReadXml(node); }
};

}  // namespace

// The XML does not name the copy, so one of another style would be read back as this one.
bool CPropMLeaderStyle::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!HasCreateInfo()) return true;
  if (!toolNode) return false;
  VisitParts(*copy_, PartWriter{DvUt::AddChildNode(AddCreateInfo(toolNode), kStyleElement)});
  return true;
}

bool CPropMLeaderStyle::ReadCreateInfo(IXMLDOMNode* toolNode) {
  if (!toolNode) return false;
  ClearCreateInfo();
  const std::wstring_view standard = dvdbGetReservedString(ReservedString::kStandard);
  if (DvDbSymbolUtilities::servicesPtr106()->compareSymbolName(Text(), standard) == 0) return true;
  const XmlNode node = DvUt::GetChildNode(FindCreateInfo(toolNode), kStyleElement);
  if (!node) return false;
  VisitParts(copy_.emplace(Text()), PartReader{node});
  // Unlike the other switches, this one is set by any number but 0.
  copy_->settings.textAlignAlwaysLeft = IsNonZero(node, kAlwaysLeft);
  return true;
}
