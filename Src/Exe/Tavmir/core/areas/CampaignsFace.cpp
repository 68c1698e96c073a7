#include "CampaignsFace.h"

#include "AreaCalls.h"

#include <QByteArray>
#include <QList>

void CampaignsFace::AddParticipant(CampaignNo campaign, CustomerNo customer, ContactNo contact) {
  AreaCalls::Call("frmCampParticipAdd", "Display",
                  {campaign.toQVariant(), customer.toQVariant(), contact.toQVariant()});
}

void CampaignsFace::AddParticipantsFromSet(const ParticipantSet& p) {
  AreaCalls::Call(
      "frmCampParticipAdd", "DisplayFromSet",
      {AreaCalls::SetArg(p.set), QVariant::fromValue(p.selection), p.customerField, p.contactField, p.caption});
}

void CampaignsFace::DisplayResponse(const Participation& p, const QString& caption) {
  AreaCalls::Call(
      "frmCampResp", "Display",
      {p.customer.toQVariant(), p.contact.toQVariant(), p.campaign.toQVariant(), p.element.toQVariant(), caption});
}

bool CampaignsFace::ResponsesAvailable() { return AreaCalls::Available("frmCampResp"); }

CampaignNo CampaignsFace::LastAttachedCampaign() { return {}; }

void CampaignsFace::NewElement(CampaignNo campaign, const std::shared_ptr<Jet::Recordset>& elements) {
  AreaCalls::Call("frmCampElm", "DisplayNew", {campaign.toQVariant(), AreaCalls::SetArg(elements)});
}

void CampaignsFace::ShowElement(const std::shared_ptr<Jet::Recordset>& elements) {
  AreaCalls::Record("frmCampElm", "DisplaySet", [&](RecordForm& f) { f.DisplaySet(elements); });
}

void CampaignsFace::BrowseResponses(CampaignNo campaign, ElementNo element, const Vb::Variant& response) {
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

CampaignsFace& Campaigns() {
  static CampaignsFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
