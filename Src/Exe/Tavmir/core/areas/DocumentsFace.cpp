#include "DocumentsFace.h"

#include "AreaCalls.h"

#include <QObject>

void DocumentsFace::NewDocument(int customer, int userNo, bool attach, const QVariant& offer, const QVariant& caseNo) {
  AreaCalls::Call("TDOC", "DisplayAddNew", {customer, userNo, attach, offer, caseNo});
}

void DocumentsFace::OpenDocument(const QVariant& fileName, const QVariant& attachment, bool common,
                                 const QVariant& documentUser) {
  AreaCalls::Call("modMailMerge", "Zoom_Document", {fileName, attachment, common, documentUser});
}

int DocumentsFace::DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                                           const QString& table, const QString& keyField, const QString& fileNameField,
                                           const QString& commonField, const QString& userField,
                                           const QString& attachmentField, const QString& movedField) {
  AreaCalls::Call("modMailMerge", "DeleteSelectedDocuments",
                  {QVariant::fromValue(grid), AreaCalls::SetArg(set), table, keyField, fileNameField, commonField,
                   userField, attachmentField, movedField});
  return 0;
}

void DocumentsFace::DisplayCampMerge(long campaign, long element, const QVariant& user, const QString& mergeTemplate,
                                     const QString& attention) {
  // The campaign merge is the mail merge window's.
  AreaCalls::Call("flet", "DisplayCampMerge",
                  {QVariant::fromValue(campaign), QVariant::fromValue(element), user, mergeTemplate, attention});
}

void DocumentsFace::ShowTemplates(int kind) {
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
