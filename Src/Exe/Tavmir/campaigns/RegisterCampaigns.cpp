#include "RegisterCampaigns.h"

#include "CampaignsFace.h"
#include "FormRegistry.h"
#include "frmCamp.h"
#include "frmCampParticipAdd.h"
#include "frmCamps.h"

namespace {

// What the other areas ask of the campaigns: the add-participants dialog, called
// by its class. Elements, responses and the response search are not built yet
// and answer through the default face.
class Campaigns : public CampaignsFace {
 public:
  void AddParticipant(const Vb::Variant& campaign, const Vb::Variant& customer, const Vb::Variant& contact) override {
    if (auto* dialog = participantDialog())
      dialog->Display(campaign.toQVariant(), customer.toQVariant(), contact.toQVariant());
  }
  void AddParticipantsFromSet(const std::shared_ptr<Jet::Recordset>& set, const QString& customerField,
                              const QString& contactField, const QString& caption,
                              const QList<QByteArray>& selection) override {
    if (auto* dialog = participantDialog())
      dialog->DisplayFromSet(set, selection, customerField, contactField, caption);
  }
  Vb::Variant LastAttachedCampaign() override {
    auto* dialog = qobject_cast<frmCampParticipAdd*>(FormRegistry::Loaded(QStringLiteral("frmCampParticipAdd")));
    return dialog ? Vb::Variant(dialog->LastCamp()) : Vb::Variant::null();
  }

 private:
  static frmCampParticipAdd* participantDialog() {
    return qobject_cast<frmCampParticipAdd*>(FormRegistry::Load(QStringLiteral("frmCampParticipAdd")));
  }
};

}  // namespace

void RegisterCampaigns() {
  FormRegistry::Register(QStringLiteral("frmCamps"), [] { return new frmCamps; });
  FormRegistry::Register(QStringLiteral("frmCamp"), [] { return new frmCamp; });
  FormRegistry::Register(QStringLiteral("frmCampParticipAdd"), [] { return new frmCampParticipAdd; });
  Areas::InstallCampaigns(std::make_unique<Campaigns>());
}
