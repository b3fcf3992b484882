/*
 * Lets the user draw a multileader from a request made by another module. The exported function
 * needs a current database and turns the outcome into a status; between them the request is
 * checked, points are asked for, and an entity is built from the current style plus the overrides
 * that the mask names.
 */
#include "host/modules/dim_module.h"

#include <cmath>

#include "host/db/mleader.h"
#include "host/editor/draw_commands.h"
#include "host/editor/editor.h"
#include "host/modules/service_module.h"

namespace {

using Request = DvDimMLeaderRequest;

// An arrow and a landing need a point each.
constexpr int32_t kFewestPoints = 2;

// A request can hold any number in its enumeration fields, so the range from zero to the last
// choice is tested.
template <class Choice>
bool IsUpTo(Choice last, Choice value) {
  return value >= Choice{} && value <= last;
}

// All these fields are checked, even those that the mask does not name. The finite test catches a
// product with the style's scale that overflows; the comparison with zero also refuses NaN.
bool IsSound(const Request& request, double scale) {
  return IsUpTo(MLeaderContent::kText, request.contentType) &&
         IsUpTo(TextAttachment::kUnderlineAll, request.textLeftAttachment) &&
         IsUpTo(TextAttachment::kUnderlineAll, request.textRightAttachment) &&
         IsUpTo(BlockConnection::kBasePoint, request.blockAttachment) &&
         IsUpTo(LeaderType::kSpline, request.leaderType) && std::isfinite(scale) &&
         request.scale > 0;
}

DvDbMLeaderOverrides OverridesFor(const Request& request, double scale) {
  DvDbMLeaderOverrides overrides;
  const auto take = [&](Request::Given given, auto& setting, const auto& value) {
    // An override that is not set leaves the style in force. A mask of 0x101 sets the content type
    // and the scale and nothing else.
    if (request.mask & given) setting = value;
  };
  take(Request::kContentType, overrides.contentType, request.contentType);
  // One bit covers both sides, so they are overridden together.
  take(Request::kTextAttachments, overrides.textLeftAttachment, request.textLeftAttachment);
  take(Request::kTextAttachments, overrides.textRightAttachment, request.textRightAttachment);
  take(Request::kBlockAttachment, overrides.blockConnectionType, request.blockAttachment);
  take(Request::kLeaderType, overrides.leaderLineType, request.leaderType);
  take(Request::kLandingGap, overrides.landingGap, request.landingGap);
  take(Request::kHorizontalLanding, overrides.enableDogleg, request.horizontalLanding);
  take(Request::kBlock, overrides.blockId, request.block);
  take(Request::kScale, overrides.scale, scale);
  return overrides;
}

CommandOutcome PlaceMLeader(const Request& request) {
  const DvDbObjectId styleId = dvCurrentDatabase()->mleaderstyle();
  const DvDbMLeaderSettings& style = Peek<DvDbMLeaderStyle>(styleId)->settings();
  // The request's scale is relative: 1.5 with a style scale of 2 gives an override of 3.
  const double scale = style.scale * request.scale;
  // Checked before any point is asked for, so the user does not pick points in vain.
  if (!IsSound(request, scale)) {
    dvutPrintf(L"\nThese are not the settings of a multileader.\n");
    return CommandOutcome::kFailed;
  }
  DvGePoint3dArray points =
      DvEdInput(L"").getPoints(std::max(style.maxLeaderSegmentsPoints, kFewestPoints));
  if (points.size() < kFewestPoints) return CommandOutcome::kCancelled;

  auto mleader = std::make_unique<DvDbMLeader>();
  mleader->setMLeaderStyle(styleId);
  mleader->setVertices(std::move(points));
  mleader->editOverrides() = OverridesFor(request, scale);
  // The text must be named in the mask, present and not empty; failing any of these, the style's
  // default text is used.
  const bool hasText = (request.mask & Request::kDefaultText) && request.defaultText &&
                       !request.defaultText->contents().IsEmpty();
  mleader->setText(hasText ? request.defaultText->contents() : style.defaultText);
  return dvedDrawEntity(std::move(mleader));
}

}  // namespace

extern "C" AppResult dvrxEntryPoint(AppMessage message, DvRxModule* module) {
  return OfferService(kDimService, message, module);
}

ErrorStatus dvdimCreateMLeaderFromMleaderTool(const DvDimMLeaderRequest& request) {
  // PlaceMLeader uses the current database without testing it, so this has to come first.
  if (!dvCurrentDatabase()) return eNoDatabase;
  const CommandOutcome outcome = PlaceMLeader(request);
  // Failure and cancellation both become eNotCreated below; the running command learns here which
  // it was.
  DvEdCommandScope::report(outcome);
  return outcome == CommandOutcome::kDone ? eOk : eNotCreated;
}
