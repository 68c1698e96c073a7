#include "RegisterDocuments.h"

#include "DocumentsFace.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "MailMergeHolder.h"
#include "TDOC.h"
#include "frmDocument.h"
#include "frmTemplates.h"
#include "modMailMerge.h"

namespace {

class Documents : public DocumentsFace {
 public:
  void NewDocument(int customer, int userNo, bool attach, const QVariant& offer, const QVariant& caseNo) override {
    if (auto* card = qobject_cast<TDOC*>(FormCalls::Get(QStringLiteral("TDOC"))))
      card->DisplayAddNew(customer, userNo, attach, offer, caseNo);
  }
  void OpenDocument(const QVariant& fileName, const QVariant& attachment, bool common,
                    const QVariant& documentUser) override {
    modMailMerge::Zoom_Document(Vb::Variant(fileName), Vb::Variant(attachment), common, Vb::Variant(documentUser));
  }
  int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set, const QString& table,
                              const QString& keyField, const QString& fileNameField, const QString& commonField,
                              const QString& userField, const QString& attachmentField,
                              const QString& movedField) override {
    return modMailMerge::DeleteSelectedDocuments(
        grid, set, {table, keyField, fileNameField, commonField, userField, attachmentField, movedField});
  }
  void ShowTemplates(int kind) override {
    const QString key = QString::number(kind);
    if (auto* window = qobject_cast<frmTemplates*>(FormRegistry::Load(QStringLiteral("frmTemplates"), key)))
      window->Display(kind);
  }
};

}  // namespace

void RegisterDocuments() {
  FormRegistry::Register(QStringLiteral("TDOC"), [] { return new TDOC; });
  FormRegistry::Register(QStringLiteral("frmDocument"), [] { return new frmDocument; });
  FormRegistry::Register(QStringLiteral("modMailMerge"), [] { return new MailMergeHolder; });
  FormRegistry::Register(QStringLiteral("frmTemplates"), [] { return new frmTemplates; });
  Areas::InstallDocuments(std::make_unique<Documents>());
}
