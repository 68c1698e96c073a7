/*
 * Builds four frames on the user table, each with a data control, a text box bound to that
 * control's User_ID, a "Tst" button and a different look-up control beside the text box. The
 * constructor connects each button to Test and each Reposition signal to showPosition, and
 * connects the calibrate box to a fresh Test of the frame without a combo. It then binds and fills
 * all the data controls through AssignSql. Test times 100 random moves and writes the result on
 * its own button.
 */
#include "frmDevTest.h"

#include "BoundControl.h"
#include "CampaignsFace.h"
#include "DataControl.h"
#include "FormCalls.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "ResumeNext.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

// Indexed by frame number, in the order of the switch in the constructor: 0 the plain combo, 1 the
// user combo, 2 the basic combo, 3 none.
const char* const kFrameKeys[] = {"DevTest.Classic", "DevTest.UserCombo", "DevTest.BasicCombo", "DevTest.NoCombo"};
const char* const kFrameCaptions[] = {"Classic method", "nvtUserCombo method", "nvtBasicCombo method", "without combo"};

const QString kRows = QStringLiteral("select * from user order by user_id");
const QString kPickList =
    QStringLiteral("select (User_ID & ' - ' & User_Navn) AS Displayfield, * from user order by user_id");
const QString kBasicList = QStringLiteral(
    "SELECT User_Nummer As ValueField, (User_ID & ' - ' & User_Navn) AS Displayfield FROM user ORDER BY user_id");

// Sets both text and title, so one helper captions a group box, which shows title, and a check
// box, which shows text.
void setTag(QWidget* w, const char* key, const char* caption) {
  modTranslateUtil::SetTag(w, QString::fromLatin1(key));
  w->setProperty("text", QString::fromUtf8(caption));
  w->setProperty("title", QString::fromUtf8(caption));
}

}  // namespace

frmDevTest::frmDevTest(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDevTest"));
  setWindowTitle(QStringLiteral("DevTest"));
  modTranslateUtil::SetTag(this, QStringLiteral("DevTest.Caption"));
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < kFrames; ++i) {
    const auto n = static_cast<size_t>(i);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fra_%1").arg(i));
    setTag(frame, kFrameKeys[i], kFrameCaptions[i]);
    auto* grid = new QGridLayout(frame);
    auto* dc = new Controls::DataControl(frame);
    dc->setObjectName(QStringLiteral("dat_%1").arg(i));
    auto* text = new QLineEdit(frame);
    text->setObjectName(QStringLiteral("txt_%1").arg(i));
    // DataSource holds the object name of this frame's data control, for example "dat_2" in frame
    // 2.
    text->setProperty("DataSource", dc->objectName());
    text->setProperty("DataField", QStringLiteral("User_ID"));
    // The form filters the keys of this text box, so Page Up and Page Down move this frame's data
    // control.
    text->installEventFilter(this);
    auto* button = new QPushButton(QStringLiteral("Tst"), frame);
    button->setObjectName(QStringLiteral("cmdTst_%1").arg(i));
    button->setAutoDefault(false);
    grid->addWidget(dc, 0, 0);
    grid->addWidget(text, 0, 1);
    grid->addWidget(button, 0, 3);
    switch (i) {
      // datList_ is a hidden data control whose rows only fill the plain combo's items.
      case 0: {
        datList_ = new Controls::DataControl(frame);
        datList_->setObjectName(QStringLiteral("datList"));
        datList_->setVisible(false);
        cboClassic_ = new QComboBox(frame);
        cboClassic_->setObjectName(QStringLiteral("cboClassic"));
        grid->addWidget(cboClassic_, 0, 2);
        break;
      }
      case 1: {
        auto* combo = new nvtUserCombo(frame);
        combo->setObjectName(QStringLiteral("cboUser"));
        grid->addWidget(combo, 0, 2);
        break;
      }
      case 2: {
        auto* combo = new nvtBasicCombo(frame);
        combo->setObjectName(QStringLiteral("cboBasic"));
        combo->setListsql(kBasicList);
        grid->addWidget(combo, 0, 2);
        break;
      }
      // Only frame 3 (kWithoutCombo) creates chkCalibrate_, and the connect after the loop depends
      // on it.
      default: {
        chkCalibrate_ = new QCheckBox(frame);
        chkCalibrate_->setObjectName(QStringLiteral("chkCalibrate"));
        setTag(chkCalibrate_, "DevTest.Calibrate", "Callibrate above measures with this.");
        grid->addWidget(chkCalibrate_, 1, 0, 1, 4);
        break;
      }
    }
    fra_[n] = frame;
    dat_[n] = dc;
    txt_[n] = text;
    tst_[n] = button;
    layout->addWidget(frame);
    // i is captured by value, so each button and each Reposition signal keeps its own frame
    // number.
    connect(button, &QPushButton::clicked, this, [this, i] { Test(i); });
    connect(dc, &Controls::DataControl::Reposition, this, [this, i] { showPosition(i); });
  }
  auto* select = new QPushButton(QStringLiteral("frmCCSelect"), this);
  select->setObjectName(QStringLiteral("cmdCCSelect"));
  select->setAutoDefault(false);
  layout->addWidget(select);
  connect(select, &QPushButton::clicked, this, [] { Areas::Campaigns().OpenCriteriaSelection(); });
  connect(chkCalibrate_, &QCheckBox::toggled, this, [this] { Test(kWithoutCombo); });

  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  for (Controls::DataControl* dc : dat_) dc->BindFormControls(this);
  AssignSql(kRows);
}

frmDevTest::~frmDevTest() = default;

// The pick list always uses kPickList, whatever sql is. The combo is cleared and then refilled
// with each row's Displayfield. No items are added when the pick control has no recordset.
void frmDevTest::AssignSql(const QString& sql) {
  ResumeNext([&] {
    modStdDataCtl::Std_Pick_Data_Assign_Sql(datList_, kPickList);
    cboClassic_->clear();
    if (const auto& rs = datList_->Recordset())
      for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
        cboClassic_->addItem(rs->Fields(QStringLiteral("Displayfield")).Value().toString());
  });
  for (Controls::DataControl* dc : dat_) ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(dc, sql); });
}

void frmDevTest::showPosition(int frame) {
  ResumeNext([&] {
    Controls::DataControl* dc = Data(frame);
    const auto& rs = dc->Recordset();
    if (!rs) return;
    // Edit mode 2 is a new row and is shown as "*". Otherwise AbsolutePosition counts from 0, so
    // the fifth of 12 rows reads " [5/12]".
    const QString place = rs->EditMode() == 2 ? QStringLiteral("* ") : QString::number(rs->AbsolutePosition() + 1);
    dc->SetCaption(QStringLiteral(" [%1/%2]").arg(place).arg(rs->RecordCount()));
  });
}

void frmDevTest::Test(int frame) {
  QPushButton* button = TestButton(frame);
  Controls::DataControl* dc = Data(frame);
  // The old result is cleared first, so a failed run shows only the error and not a stale time.
  button->setText(QString());
  button->setToolTip(QString());
  QElapsedTimer clock;
  try {
    // The move to the last row comes before the clock starts, so it is not part of the measured
    // time.
    dc->MoveLast();
    clock.start();
    const auto& rs = dc->Recordset();
    for (int k = 0; k < 100; ++k) {
      // The count is read again before each move. bounded(count) gives 0 to count-1, for example 0
      // to 9 for ten rows.
      const long long count = rs ? rs->RecordCount() : 0;
      // An empty set has no position to move to; the move raises the engine's error.
      dc->SetAbsolutePosition(count > 0 ? QRandomGenerator::global()->bounded(count) : 0);
    }
  } catch (const std::exception& e) {
    // A failing move ends the test with the error number on the button and its description as the
    // tooltip.
    button->setText(QStringLiteral("ERR #%1").arg(modTavmirLog::ErrorNumber(e)));
    button->setToolTip(modTavmirLog::ErrorDescription(e));
    return;
  }
  double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  // The frame without a combo stores its total as the calibration. Any other frame subtracts it
  // only while the box is checked: 250 ms less 50 ms gives 200 / 100 = "2.000 ms/pos".
  if (frame == kWithoutCombo)
    calibration_ = elapsed;
  else if (chkCalibrate_->isChecked())
    elapsed -= calibration_;
  button->setText(QString::number(elapsed / 100.0, 'f', 3) + QStringLiteral(" ms/pos"));
}

bool frmDevTest::eventFilter(QObject* watched, QEvent* event) {
  // Only Page Up and Page Down on one of the four text boxes go to DataNavigateKey, whose answer
  // decides whether the key is consumed. All other events go to QWidget.
  if (event->type() == QEvent::KeyPress)
    for (int i = 0; i < kFrames; ++i)
      if (watched == txt_[static_cast<size_t>(i)]) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
          return modStdDataCtl::DataNavigateKey(Data(i), key);
      }
  return QWidget::eventFilter(watched, event);
}
