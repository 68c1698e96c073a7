/*
 * Shows the customers a customer search found, opens the one the user picks, and lets an
 * administrator delete all of them with their contact persons. DisplaySet hands the set to
 * SearchResult::Show and opens a single hit at once. A grid click opens the current row and closes
 * the search window "skund". openHit chooses "kontaktform" or "kundeform" from
 * Session().SearchOrigin; on a database from 5.6 it lets that window clone the set, otherwise it
 * passes the row's Firma_Nummer. DeleteAllFound keeps busy_ set for its whole run, and busy_
 * blocks both closing the window and a second start.
 */
#include "skres.h"

#include "Changes.h"
#include "CustomerReport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SearchResult.h"
#include "SessionState.h"
#include "kontaktk.h"
#include "kundeform.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_skres.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <vector>

namespace {

constexpr int kHelpContext = 316;

// The grid's columns: name and the field of the set it shows. The captions are
// the parts of the grid's text key, in this order.
struct ResultColumn {
  const char* field;
};
// Eleven fields, matched by position to the eleven captions below.
constexpr ResultColumn kColumns[] = {
    {"Firma_Firmanavn_1"},  {"Firma_Firmanavn_2"},   {"Firma_Adresse_1"},  {"Firma_Postnummer"},
    {"Firma_Postdistrikt"}, {"Firma_Telefonnummer"}, {"Brancher_branche"}, {"kategori_text"},
    {"Firma_Oprettet"},     {"firma_gruppe"},        {"Max_Kontakt_last"},
};
// The captions hold a non-ASCII letter, which is why setUpColumns reads them with fromUtf8.
constexpr const char* kDefaultCaptions =
    "Firmanavn 1|Firmanavn 2|Adresse|Postnummer|Postdistrikt|Telefon|Branche|Målgruppe|Oprettet|Gruppe|"
    "Max_Kontakt_last";

}  // namespace

skres::skres(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skres>()) {
  ui->setupUi(this);
  SearchResult::Wire(
      window(), kHelpContext, [this] { Report(); }, [this] { Cancel(); }, [this] { CampAttach(); },
      [this](int button, int x, int y) { gridMouseUp(button, x, y); });
  // The button is shown only to administrators, and DeleteAllFound checks the right again itself.
  connect(ui->SSCommand2, &QPushButton::clicked, this, [this] { DeleteAllFound(); });
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

SearchResult::Window skres::window() const {
  return {const_cast<skres*>(this), ui->Data1,      ui->SSDataGrid1, ui->Text1,
          ui->Command3D1,           ui->Command3D5, ui->Command3D7,  ui->cmdCampAttach};
}

skres::~skres() = default;

void skres::load() {
  ResumeNext(QStringLiteral("skres.Form_Load"), [this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
    setUpColumns();
    modStdDataCtl::UnbindDataControl(ui->Data1);
    ui->SSDataGrid1->SetDataSource(ui->Data1);
  });
  ui->SSCommand2->setVisible(Rights::Administrator());
  // Text2 is the progress counter of DeleteAllFound and stays hidden until a deletion runs.
  ui->Text2->hide();
}

void skres::setUpColumns() {
  QStringList fields;
  for (const ResultColumn& c : kColumns) fields << QString::fromLatin1(c.field);
  SearchResult::SetUpColumns(ui->SSDataGrid1, fields, QString::fromUtf8(kDefaultCaptions));
}

std::shared_ptr<Jet::Recordset> skres::ResultSet() const { return ui->Data1->Recordset(); }

// The second parameter is ignored here.
void skres::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  NvtLib::WorkScope work(QStringLiteral("skres.DisplaySet"));
  SearchResult::Show(window(), CurrentSet);
  singleHit();
}

// The order matters: the customer is opened while this window still holds the set, pending events
// run, and only then do the search window and this window go.
void skres::singleHit() {
  const std::shared_ptr<Jet::Recordset> rs = ResultSet();
  const bool one = SearchResult::IsSingleHit(rs, QStringLiteral("firma_nummer"));
  if (!one) return;
  ResumeNext([this] { openHit(); });
  QCoreApplication::processEvents();
  closeSearch();
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
}

void skres::gridMouseUp(int button, int x, int y) {
  if (!SearchResult::RowClickWanted(ui->SSDataGrid1, ResultSet(), button, x, y, clickGuard_,
                                    QStringLiteral("skres.ssdatagrid1.mouseup")))
    return;
  clickGuard_ = true;
  // Pending events run before the row is opened and again before the search window closes.
  QCoreApplication::processEvents();
  {
    NvtLib::WorkScope work(QStringLiteral("skres.RowClick"));
    ResumeNext(QStringLiteral("skres.ssdatagrid1.mouseup"), [this] { openHit(); });
    QCoreApplication::processEvents();
    closeSearch();
  }
  clickGuard_ = false;
}

void skres::openHit() {
  const std::shared_ptr<Jet::Recordset> rs = ResultSet();
  // Nothing opens without a set or when it stands off a row.
  if (!rs || rs->EOF() || rs->BOF()) return;
  // 1 opens the card; every other origin the editor.
  const QString form = Session().SearchOrigin == 1 ? QStringLiteral("kontaktform") : QStringLiteral("kundeform");
  if (modVersionCheck::DbVersionAtLeast(5, 6)) {
    // The receiving window clones this set and stands on its current row.
    SearchResult::OpenRow(rs, form);
  } else if (RecordForm* target = FormRegistry::IsAvailable(form) ? FormRegistry::Record(form) : nullptr) {
    // Only the Firma_Nummer key goes to the target, with two empty strings.
    target->Display(Vb::Variant(rs->Fields(QStringLiteral("Firma_Nummer")).Value()), QString(), QString());
  } else {
    // Reached when the chosen form is not registered.
    FormCalls::NotAvailable(form);
  }
}

void skres::closeSearch() { SearchResult::CloseSearch(QStringLiteral("skund")); }

void skres::Report() {
  ui->cmdCampAttach->hide();
  // The customer list is printed from where_, the where text, while the contact result window
  // prints from its condition text.
  ResumeNext(QStringLiteral("skres.Command3D1_Click"), [this] { CustomerReport::PrintCustomerList(where_); });
}

void skres::CampAttach() {
  // Customers without contact persons.
  SearchResult::OfferToCampaign(ResultSet(), QString(), windowTitle(), QStringLiteral("skres.cmdCampAttach_Click"));
}

void skres::Cancel() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
  // The window is unloaded first, then the report output is closed.
  ResumeNext([] { Areas::Reports().CloseReportOutput(); });
}

void skres::closeEvent(QCloseEvent* event) {
  // While a deletion runs, the close is ignored and the window stays.
  if (busy_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void skres::DeleteAllFound() {
  // Returns at once when a deletion is already running or the user is not an administrator.
  if (busy_ || !Rights::Administrator()) return;
  const std::shared_ptr<Jet::Recordset> rs = ResultSet();
  const auto& db = DatabaseContext::instance().Database();
  if (!rs || !db) return;
  busy_ = true;
  // The keys first: the set is read again once the customers are gone.
  std::vector<Vb::Variant> customers;
  ResumeNext(QStringLiteral("skres.sscommand2.click"), [&] {
    // A clone is walked, so the grid's own set keeps its current row.
    auto walk = rs->Clone();
    // MoveFirst runs only when the set is not empty; both BOF and EOF true means no rows.
    if (!walk->BOF() || !walk->EOF()) walk->MoveFirst();
    for (; !walk->EOF(); walk->MoveNext()) customers.emplace_back(walk->Fields(QStringLiteral("Firma_Nummer")).Value());
  });
  // The question is asked even for zero keys; an empty list or any answer other than Yes clears
  // busy_ and changes nothing.
  const int answer = modTranslateUtil::ShowTextMessageArg(
      QStringLiteral("Text.363"), QStringLiteral("Delete all %1 found customers and their contact persons?"),
      QString::number(customers.size()), Desktop::MsgBox::YesNo | Desktop::MsgBox::Question);
  if (customers.empty() || answer != static_cast<int>(Desktop::MsgResult::Yes)) {
    busy_ = false;
    return;
  }
  // During the run the grid is hidden, the four buttons are disabled and the counter takes their
  // place.
  ui->SSDataGrid1->hide();
  for (QWidget* w : {static_cast<QWidget*>(ui->Command3D1), static_cast<QWidget*>(ui->Command3D5),
                     static_cast<QWidget*>(ui->Command3D7), static_cast<QWidget*>(ui->SSCommand2)})
    w->setEnabled(false);
  ui->Text2->show();
  long visited = 0, kept = 0, contacts = 0;
  for (const Vb::Variant& customer : customers) {
    // The counter shows the number of the customer being visited, and pending events let it
    // repaint.
    ui->Text2->setText(QString::number(++visited));
    QCoreApplication::processEvents();
    const QString key = modDBUtil::SqlValue(customer, Vb::vbLong);
    bool deleted = false;
    long gone = 0;
    ResumeNext(QStringLiteral("skres.sscommand2.click"), [&] {
      // The customer editor's guard, but the contact persons go with the customer
      // unless something refers to one of them.
      if (!kundeform::CustomerInUseKey(customer, false).isEmpty()) return;
      const auto own =
          db->Select(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_Kundenummer = ") + key).rows;
      for (const auto& row : own)
        if (!kontaktk::ContactInUseKey(Vb::Variant(row.front())).isEmpty()) return;
      // Links, contact persons, customer links and the customer go in one transaction. An
      // exception before Commit leaves deleted false, so the customer counts as kept.
      Jet::Transaction transaction(*db);
      for (const auto& row : own)
        db->Execute(QStringLiteral("DELETE FROM Kontaktlink WHERE Kontaktnr = ") +
                    modDBUtil::SqlValue(Vb::Variant(row.front()), Vb::vbLong));
      db->Execute(QStringLiteral("DELETE FROM Kontakt WHERE Kontakt_Kundenummer = ") + key);
      // Read right after the contact delete, before later statements run, so it counts only this
      // customer's contact persons.
      gone = static_cast<long>(db->RecordsAffected());
      kundeform::DeleteCustomerLinks(*db, customer);
      db->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Nummer = ") + key);
      transaction.Commit();
      deleted = true;
    });
    if (deleted)
      contacts += gone;
    else
      ++kept;
  }
  ui->Text2->hide();
  ResumeNext(QStringLiteral("skres.sscommand2.click"), [&] {
    // The set is queried again so the deleted customers drop out, then shown anew.
    rs->Requery();
    SearchResult::Show(window(), rs);
  });
  // Deleted is visited minus kept: 10 visited with 3 kept reports 7 deleted, 3 kept and the
  // contact persons removed.
  Desktop::Dialogs().messageBox(
      QString::number(visited - kept) + u' ' + modTranslateUtil::GetText(QStringLiteral("text.364")) + u' ' +
          QString::number(kept) + u' ' + modTranslateUtil::GetText(QStringLiteral("text.365")) + u' ' +
          QString::number(contacts) + u' ' + modTranslateUtil::GetText(QStringLiteral("text.366")),
      windowTitle(), Desktop::MsgButtons::Ok);
  ui->SSDataGrid1->show();
  for (QWidget* w : {static_cast<QWidget*>(ui->Command3D1), static_cast<QWidget*>(ui->Command3D5),
                     static_cast<QWidget*>(ui->Command3D7), static_cast<QWidget*>(ui->SSCommand2)})
    w->setEnabled(true);
  // Many customers went: announced once, for none in particular.
  Changes::Announce(Changes::Record::Customer);
  // busy_ clears only after the grid and buttons are back, so closing is blocked until then.
  busy_ = false;
}
