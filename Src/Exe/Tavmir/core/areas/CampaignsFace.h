#pragma once
// What the other areas ask of the campaigns and the criteria queries: adding
// participants (one customer or contact, or a whole found set), a response, an
// element, the response search, the criteria selection. The campaigns area installs
// its own face in RegisterCampaigns(); until then the default below answers.
//
//   Areas::Campaigns().AddParticipant(CampaignNo(), CustomerNo(RecordID()), ContactNo());
#include "Keys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace Jet {
class Recordset;
}

// Whose responses, and to what: a customer or one of its contact persons (none:
// the customer itself), a campaign and an element (none: every one).
struct Participation {
  CustomerNo customer{};
  ContactNo contact{};
  CampaignNo campaign{};
  ElementNo element{};
};

// The rows of a found set to add as participants: the chosen rows (none: the whole
// set), the set's customer and contact columns ("" for customers without contacts),
// and a caption that describes the set.
struct ParticipantSet {
  std::shared_ptr<Jet::Recordset> set{};
  QString customerField{};
  QString contactField{};
  QString caption{};
  QList<QByteArray> selection{};
};

class CampaignsFace {
 public:
  virtual ~CampaignsFace() = default;

  // The add-participants dialog with the campaign, customer and contact preset (none: blank).
  virtual void AddParticipant(CampaignNo campaign, CustomerNo customer, ContactNo contact);
  // The same on a clone of a found set.
  virtual void AddParticipantsFromSet(const ParticipantSet& participants);
  // A participant's responses (the caption names the caller).
  virtual void DisplayResponse(const Participation& participation, const QString& caption = {});
  // Whether a response can be registered (the response window exists).
  virtual bool ResponsesAvailable();
  // The campaign the add-participants dialog last attached to; none when none (or cancelled).
  virtual CampaignNo LastAttachedCampaign();
  // The element card on a new element of the campaign, within the campaign's element list.
  virtual void NewElement(CampaignNo campaign, const std::shared_ptr<Jet::Recordset>& elements);
  // The element card on the current row of an element list.
  virtual void ShowElement(const std::shared_ptr<Jet::Recordset>& elements);
  // The response search on a campaign and element (and response type; Null: any).
  virtual void BrowseResponses(CampaignNo campaign, ElementNo element, const Vb::Variant& response);
  // The criteria selection window.
  virtual void OpenCriteriaSelection();
};

namespace Areas {
// Installs the campaigns' face (nothing: the default again).
void InstallCampaigns(std::unique_ptr<CampaignsFace> face);
CampaignsFace& Campaigns();
}  // namespace Areas
