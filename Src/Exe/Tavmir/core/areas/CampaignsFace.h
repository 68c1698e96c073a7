#pragma once
// What the other areas ask of the campaigns and the criteria queries: adding
// participants (one customer or contact, or a whole found set), a response, an
// element, the response search, the criteria selection. The campaigns area installs
// its own face in RegisterCampaigns(); until then the default below answers.
#include "Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace Jet {
class Recordset;
}

class CampaignsFace {
 public:
  virtual ~CampaignsFace() = default;

  // The add-participants dialog with the campaign, customer and contact preset (Null: blank).
  virtual void AddParticipant(const Vb::Variant& campaign, const Vb::Variant& customer, const Vb::Variant& contact);
  // The same on a clone of a found set: the chosen rows (none: the whole set); the fields
  // name its customer and contact columns ("" for customers without contacts); the
  // caption describes it.
  virtual void AddParticipantsFromSet(const std::shared_ptr<Jet::Recordset>& set, const QString& customerField,
                                      const QString& contactField, const QString& caption,
                                      const QList<QByteArray>& selection = {});
  // A participant's response to a campaign element (the caption names the caller).
  virtual void DisplayResponse(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                               const Vb::Variant& element, const QString& caption = {});
  // Whether a response can be registered (the response window exists).
  virtual bool ResponsesAvailable();
  // The campaign the add-participants dialog last attached to; Null when none (or cancelled).
  virtual Vb::Variant LastAttachedCampaign();
  // The element card on a new element of the campaign, within the campaign's element list.
  virtual void NewElement(const Vb::Variant& campaign, const std::shared_ptr<Jet::Recordset>& elements);
  // The element card on the current row of an element list.
  virtual void ShowElement(const std::shared_ptr<Jet::Recordset>& elements);
  // The response search on a campaign and element (and response type; Null: any).
  virtual void BrowseResponses(const Vb::Variant& campaign, const Vb::Variant& element, const Vb::Variant& response);
  // The criteria selection window.
  virtual void OpenCriteriaSelection();
};

namespace Areas {
// Installs the campaigns' face (nothing: the default again).
void InstallCampaigns(std::unique_ptr<CampaignsFace> face);
CampaignsFace& Campaigns();
}  // namespace Areas
