#pragma once
// What the other areas ask of the campaigns and the criteria queries: adding
// participants (one customer or contact, or a whole found set), a response, the
// refresh of an open campaign, the criteria selection. The campaigns area installs
// its own face in RegisterCampaigns(); until then the default below answers.
#include "Variant.h"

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
  // The same on a clone of a found set: the whole set; the fields name its customer
  // and contact columns ("" for customers without contacts); the caption describes it.
  virtual void AddParticipantsFromSet(const std::shared_ptr<Jet::Recordset>& set, const QString& customerField,
                                      const QString& contactField, const QString& caption);
  // A participant's response to a campaign element.
  virtual void DisplayResponse(const Vb::Variant& customer, const Vb::Variant& contact, const Vb::Variant& campaign,
                               const Vb::Variant& element);
  // An open campaign window reads its participants again; withElements: an open
  // campaign element window too.
  virtual void ParticipantsChanged(bool withElements);
  // The criteria selection window.
  virtual void OpenCriteriaSelection();
};

namespace Areas {
// Installs the campaigns' face (nothing: the default again).
void InstallCampaigns(std::unique_ptr<CampaignsFace> face);
CampaignsFace& Campaigns();
}  // namespace Areas
