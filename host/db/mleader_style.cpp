/*
 * Gives multileader styles their place in a drawing: they are entries of one named dictionary, and
 * a style's name is its key there. Posting a style, naming it and finding the dictionary all rest
 * on that, while the settings themselves are a plain struct that multileaders copy and override.
 */
#include "host/db/mleader_style.h"

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/records.h"

DV_DEFINE_CLASS(DvDbMLeaderStyle, DvDbObject);

// Ids are passed with the class of the object they refer to. Some names differ from their members,
// such as "linetype" for leaderLineTypeId and "block" for blockId, so renaming a member must not
// change its string.
void DvDbMLeaderSettings::visitFields(DvDbFieldVisitor& visit) {
  visit(L"contentType", contentType);
  visit(L"drawMLeaderOrderType", drawMLeaderOrderType);
  visit(L"drawLeaderOrderType", drawLeaderOrderType);
  visit(L"scale", scale);
  visit(L"annotative", annotative);
  visit(L"leaderLineType", leaderLineType);
  visit(L"leaderLineColor", leaderLineColor);
  visit(L"linetype", leaderLineTypeId, DvDbLinetypeTableRecord::desc());
  visit(L"leaderLineWeight", leaderLineWeight);
  visit(L"maxLeaderSegmentsPoints", maxLeaderSegmentsPoints);
  visit(L"firstSegmentAngleConstraint", firstSegmentAngleConstraint);
  visit(L"secondSegmentAngleConstraint", secondSegmentAngleConstraint);
  visit(L"Arrow", arrowSymbol);
  visit(L"arrowSize", arrowSize);
  visit(L"breakSize", breakSize);
  visit(L"enableLanding", enableLanding);
  visit(L"landingGap", landingGap);
  visit(L"enableDogleg", enableDogleg);
  visit(L"doglegLength", doglegLength);
  visit(L"defaultText", defaultText);
  visit(L"textStyle", textStyleId, DvDbTextStyleTableRecord::desc());
  visit(L"textColor", textColor);
  visit(L"textHeight", textHeight);
  visit(L"textLeftAttachment", textLeftAttachment);
  visit(L"textRightAttachment", textRightAttachment);
  visit(L"textAngleType", textAngleType);
  visit(L"textAlignmentType", textAlignmentType);
  visit(L"textAlignAlwaysLeft", textAlignAlwaysLeft);
  visit(L"enableFrameText", enableFrameText);
  visit(L"alignSpace", alignSpace);
  visit(L"block", blockId, DvDbBlockTableRecord::desc());
  visit(L"blockColor", blockColor);
  visit(L"blockConnectionType", blockConnectionType);
  visit(L"enableBlockScale", enableBlockScale);
  visit(L"enableBlockRotation", enableBlockRotation);
  visit(L"blockRotation", blockRotation);
}

void DvDbMLeaderStyle::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  settings_.visitFields(visit);
}

// The settings are taken by value and moved into the new style, so the caller's own stay
// independent of it.
DbPtr<DvDbMLeaderStyle> postMLeaderStyleToDb(DvDbDatabase& database, std::wstring_view name,
                                             DvDbMLeaderSettings settings) {
  return AddNamedObject(database, kMLeaderStyleDictionary, name,
                        std::make_unique<DvDbMLeaderStyle>(std::move(settings)));
}

CString MLeaderStyleName(DvDbObjectId style) {
  // An id that leads to no multileader style gives an empty name rather than an error.
  const auto* object = Peek<DvDbMLeaderStyle>(style);
  return object ? KeyOf(*object) : CString();
}

DvDbObjectId DvDbDatabase::mleaderStyleDictionaryId() const {
  // Only looks the dictionary up. completeFor in the multileader tests the result of peeking at it
  // before use.
  return FindNamedDictionary(*this, kMLeaderStyleDictionary);
}

ErrorStatus DvDbDatabase::setMLeaderstyle(DvDbObjectId style) {
  // Shares the checks of the other current settings: an id of another kind is refused, and the
  // current style stays.
  return setCurrent(header_.mleaderstyle, style, DvDbMLeaderStyle::desc());
}
