/*
 * The default documents face passes each entry's presets as plain values, in a fixed order, to a
 * documents, mail-merge or template window named by its form name through AreaCalls.
 * Areas::Documents() returns the installed face, or this default while none is installed.
 */
#include "DocumentsFace.h"

#include "AreaCalls.h"

#include <QObject>

void DocumentsFace::AddNew(const NewDocument& what) {
  // Keys are passed by Number(), so a key that is none arrives as 0. An empty case number is
  // passed as an invalid QVariant rather than as an empty text.
  AreaCalls::Call("TDOC", "DisplayAddNew",
                  {what.customer.Number(), what.user.Number(), what.attach, what.offer.toQVariant(),
                   what.caseNumber.isEmpty() ? QVariant() : QVariant(what.caseNumber)});
}

void DocumentsFace::OpenDocument(const DocumentRow& row) {
  AreaCalls::Call("modMailMerge", "Zoom_Document",
                  {row.fileName.toQVariant(), row.attachment.toQVariant(), row.common, row.user.toQVariant()});
}

int DocumentsFace::DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                                           const modMailMerge::DocumentColumns& c) {
  AreaCalls::Call("modMailMerge", "DeleteSelectedDocuments",
                  {QVariant::fromValue(grid), AreaCalls::SetArg(set), c.table, c.keyField, c.fileNameField,
                   c.commonField, c.userField, c.attachmentField, c.movedField});
  return 0;
}

void DocumentsFace::DisplayCampMerge(const CampaignMerge& merge) {
  // The campaign merge is the mail merge window's.
  AreaCalls::Call(
      "flet", "DisplayCampMerge",
      {QVariant::fromValue(long(merge.campaign.Number())), QVariant::fromValue(long(merge.element.Number())),
       merge.user.toQVariant(), merge.mergeTemplate, merge.attention});
}

void DocumentsFace::ShowTemplates(int kind) {
  // The kind as text keys the call, so each kind has its own frmTemplates window: kind 2 is keyed
  // "2".
  AreaCalls::CallKeyed("frmTemplates", QString::number(kind), "Display", {kind});
}

namespace Areas {

namespace {
std::unique_ptr<DocumentsFace>& installed() {
  static std::unique_ptr<DocumentsFace> face;
  return face;
}
}  // namespace

void InstallDocuments(std::unique_ptr<DocumentsFace> face) { installed() = std::move(face); }

DocumentsFace& Documents() {
  static DocumentsFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
