/*
 * Registers factories for the documents area's four windows under the names that FormCalls::Get
 * and FormRegistry::Load look up. It also installs a Documents object as the area's DocumentsFace.
 * Documents forwards each call: a new document goes to the TDOC card, opening and deleting go to
 * modMailMerge, and template upkeep goes to frmTemplates.
 */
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
  void AddNew(const NewDocument& what) override {
    // If the lookup does not yield a TDOC, nothing happens. An empty case number is passed on as a
    // null QVariant.
    if (auto* card = qobject_cast<TDOC*>(FormCalls::Get(QStringLiteral("TDOC"))))
      card->DisplayAddNew(what.customer.Number(), what.user.Number(), what.attach, what.offer.toQVariant(),
                          what.caseNumber.isEmpty() ? QVariant() : QVariant(what.caseNumber));
  }
  void OpenDocument(const DocumentRow& row) override {
    modMailMerge::Zoom_Document(row.fileName, row.attachment, row.common, Vb::Variant(row.user));
  }
  int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                              const modMailMerge::DocumentColumns& columns) override {
    return modMailMerge::DeleteSelectedDocuments(grid, set, columns);
  }
  void ShowTemplates(int kind) override {
    const QString key = QString::number(kind);
    // The kind's number is the load key. The window is only displayed when the loaded form is an
    // frmTemplates.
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
