/*
 * Gives the campaigns' default face, which reaches the campaign windows by name through AreaCalls
 * and keeps no state of its own; Areas::Campaigns() returns the installed face or this default.
 */
#include "CampaignsFace.h"

#include "AreaCalls.h"

#include <QByteArray>
#include <QList>

void CampaignsFace::AddParticipant(const Vb::Variant& campaign, const Vb::Variant& customer,
                                   const Vb::Variant& contact) {
  AreaCalls::Call("frmCampParticipAdd", "Display",
                  {campaign.toQVariant(), customer.toQVariant(), contact.toQVariant()});
}

void CampaignsFace::AddParticipantsFromSet(const std::shared_ptr<Jet::Recordset>& set, const QString& customerField,
                                           const QString& contactField, const QString& caption,
                                           const QList<QByteArray>& selection) {
  // The selection goes second in the call, ahead of the field names and the caption, unlike the
  // method's parameter order.
  AreaCalls::Call("frmCampParticipAdd", "DisplayFromSet",
                  {AreaCalls::SetArg(set), QVariant::fromValue(selection), customerField, contactField, caption});
}

void CampaignsFace::DisplayResponse(const Vb::Variant& customer, const Vb::Variant& contact,
                                    const Vb::Variant& campaign, const Vb::Variant& element, const QString& caption) {
  AreaCalls::Call("frmCampResp", "Display",
                  {customer.toQVariant(), contact.toQVariant(), campaign.toQVariant(), element.toQVariant(), caption});
}

// Asks the registry only, so a missing window is neither logged nor reported.
bool CampaignsFace::ResponsesAvailable() { return AreaCalls::Available("frmCampResp"); }

// The default has no dialog to remember, so it always answers Null.
Vb::Variant CampaignsFace::LastAttachedCampaign() { return Vb::Variant::null(); }

void CampaignsFace::NewElement(const Vb::Variant& campaign, const std::shared_ptr<Jet::Recordset>& elements) {
  AreaCalls::Call("frmCampElm", "DisplayNew", {campaign.toQVariant(), AreaCalls::SetArg(elements)});
}

void CampaignsFace::ShowElement(const std::shared_ptr<Jet::Recordset>& elements) {
  // Goes through the record-form protocol rather than a named member; the lambda holds elements by
  // reference, which works because it runs within this call.
  AreaCalls::Record("frmCampElm", "DisplaySet", [&](RecordForm& f) { f.DisplaySet(elements); });
}

void CampaignsFace::BrowseResponses(const Vb::Variant& campaign, const Vb::Variant& element,
                                    const Vb::Variant& response) {
  AreaCalls::Call("frmCampBrowser", "DisplayCER", {campaign.toQVariant(), element.toQVariant(), response.toQVariant()});
}

void CampaignsFace::OpenCriteriaSelection() { AreaCalls::Open("frmCCSelect"); }

namespace Areas {

namespace {
std::unique_ptr<CampaignsFace>& installed() {
  static std::unique_ptr<CampaignsFace> face;
  return face;
}
}  // namespace

void InstallCampaigns(std::unique_ptr<CampaignsFace> face) { installed() = std::move(face); }

// Falls back to a default built on first use when no face is installed.
CampaignsFace& Campaigns() {
  static CampaignsFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
